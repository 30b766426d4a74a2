#pragma once
// The paint program's main window with the real tool panel installed, and
// what the panel's tests read off its buttons: the look drawn on a button
// (flat, raised or sunken), from the colour of its top left pixel.
// Header only: the paint program's tests link its libraries themselves.
#include "korbelle/ToolSelection.h"
#include "korbelle/frmControls.h"
#include "platform/ui/SurfaceWidget.h"
#include "tests/support/KorbelleShell.h"

#include <memory>

namespace support {

inline korbelle::ButtonLook LookOf(ui::SurfaceWidget *button)
{
    const QRgb corner = button->surface().image().pixel(0, 0) & 0xFFFFFF;
    if (corner == (ToQColor(SystemColour::ButtonHighlight).rgb() & 0xFFFFFF))
        return korbelle::ButtonLook::Raised;
    if (corner == (ToQColor(SystemColour::ButtonShadow).rgb() & 0xFFFFFF))
        return korbelle::ButtonLook::Sunken;
    return korbelle::ButtonLook::Flat;
}

class ToolPanelTest : public KorbelleShellTest {
protected:
    std::unique_ptr<korbelle::frmControls> panel;

    void SetUp() override
    {
        KorbelleShellTest::SetUp();
        panel = std::make_unique<korbelle::frmControls>();
        korbelle::SetToolPanel(panel.get());
    }
    // A new main window with a new panel (the strips go with the window
    // they were docked in).
    korbelle::MainForm &reload()
    {
        closeForm();
        korbelle::SetToolPanel(nullptr);
        panel = std::make_unique<korbelle::frmControls>();
        korbelle::SetToolPanel(panel.get());
        return load();
    }
    void TearDown() override
    {
        KorbelleShellTest::TearDown();
        korbelle::SetToolPanel(nullptr);
        panel.reset();
    }
};

} // namespace support
