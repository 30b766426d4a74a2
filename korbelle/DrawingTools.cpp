#include "korbelle/DrawingTools.h"

namespace korbelle {

void DrawingTools::PaintAreaMouse(PictureDocument &, qint16 &, qint16 &, double &, bool &) {}

void DrawingTools::LoadEffectsMenu() {}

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
