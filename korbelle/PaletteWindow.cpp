#include "korbelle/PaletteWindow.h"

#include "common/MessageSink.h"

namespace korbelle {

void PaletteWindow::Show()
{
    ShowMessage(QStringLiteral("frmPalette is not there yet."));
}

namespace {
PaletteWindow *installed = nullptr;
} // namespace

PaletteWindow &Palette()
{
    static PaletteWindow defaults;
    return installed ? *installed : defaults;
}

void SetPaletteWindow(PaletteWindow *window)
{
    installed = window;
}

} // namespace korbelle
