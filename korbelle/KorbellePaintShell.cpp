#include "korbelle/KorbellePaintShell.h"

#include "common/MsgBoxEnhanced.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"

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

} // namespace korbelle
