#include "korbelle/PaletteWindow.h"

#include "korbelle/frmPalette.h"

namespace korbelle {

void PaletteWindow::Show()
{
    ShowPaletteWindow();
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
