#pragma once
// The palette window (the colours of the active picture), reached through
// this interface; the default opens the program's frmPalette. Tests
// install fakes.
namespace korbelle {

class PaletteWindow {
public:
    virtual ~PaletteWindow() = default;
    // Shows it, without waiting for it.
    virtual void Show();
};

// The program's palette window; never null (the default until one is installed).
PaletteWindow &Palette();
// Installs it (not owned); null restores the default.
void SetPaletteWindow(PaletteWindow *window);

} // namespace korbelle
