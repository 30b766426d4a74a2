#include "korbelle/KorbellePaintShell.h"

#include "common/MsgBoxEnhanced.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/PictureDocument.h"

namespace korbelle {

PictureDocument *KorbellePaintShell::ActiveForm()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    return window ? &window->document() : nullptr;
}

int KorbellePaintShell::MsgBox(const QString &prompt, int buttons, const QString &title)
{
    return GlobalMsgBox().MsgBox(prompt, buttons, title);
}

void KorbellePaintShell::RealignZoom(PictureDocument &doc, double x, double y)
{
    for (PictureWindow *window : Windows().PaintWindows()) {
        if (&window->document() == &doc) {
            window->RealignZoom(x, y);
            return;
        }
    }
}

PictureDocument *KorbellePaintShell::NewPaintWindow(const QImage &picture, const QString &name)
{
    PictureWindow *window = Windows().NewPaintWindow();
    if (!window)
        return nullptr;
    if (!window->document().setPicture(picture)) {
        window->Unload();
        return nullptr;
    }
    window->setTag(name);
    window->setCaption(name + QStringLiteral(" - 100%"));
    window->Form_Resize();
    window->Show();
    return &window->document();
}

} // namespace korbelle
