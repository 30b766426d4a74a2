#include "korbelle/DrawingTools.h"

#include "korbelle/EffectsMenu.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/actions/TextTool.h"

namespace korbelle {

void DrawingTools::PaintAreaMouse(PictureDocument &doc, qint16 &X, qint16 &Y, double &Zoom, bool &Drawing)
{
    korbelle::PaintAreaMouse(doc, X, Y, Zoom, Drawing);
}

void DrawingTools::LoadEffectsMenu()
{
    if (MainForm *main = MainForm::instance())
        korbelle::LoadEffectsMenu(*main);
}

void DrawingTools::ApplyText()
{
    if (PictureWindow *window = Windows().ActivePaintWindow())
        korbelle::ApplyText(window->document());
}

void DrawingTools::CancelText()
{
    if (PictureWindow *window = Windows().ActivePaintWindow())
        korbelle::CancelText(window->document());
}

namespace {
DrawingTools *installed = nullptr;
} // namespace

DrawingTools &Tools()
{
    static DrawingTools defaults;
    return installed ? *installed : defaults;
}

void SetDrawingTools(DrawingTools *tools)
{
    installed = tools;
}

} // namespace korbelle
