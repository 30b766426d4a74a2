#include "korbelle/PrepareGui.h"

#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "korbelle/DrawingTools.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/ToolPanelFace.h"
#include "korbelle/core/DrawingState.h"
#include "platform/ui/PictureBox.h"

namespace korbelle {

namespace {

constexpr Colour Shadow = SystemColour::ButtonShadow;
constexpr Colour Highlight = SystemColour::ButtonHighlight;

void SplashStep(const QString &text)
{
    if (!SplashShown)
        return;
    Services().SetSplashStatus(text);
    WaitSeconds(1);
}

// A drop-down of the tool panel as a hidden child of the main window.
void dockHidden(ui::SurfaceWidget *dropDown, MainForm &main)
{
    if (!dropDown)
        return;
    dropDown->setParent(&main);
    dropDown->hide();
}

void faceAndRaise(ui::SurfaceWidget *button)
{
    if (!button)
        return;
    button->setBackColor(SystemColour::ButtonFace);
    button->surface().cls();
    DrawRaisedEdge(button->surface());
}

} // namespace

void DrawGrooveTop(ui::Surface &s)
{
    const double w = s.scaleWidth();
    s.line(0, 0, w, 0, Shadow);
    s.line(0, 1, w, 1, Highlight);
}

void DrawGrooveLeft(ui::Surface &s)
{
    const double h = s.scaleHeight();
    s.line(0, 0, 0, h, Shadow);
    s.line(1, 0, 1, h, Highlight);
}

void DrawGrooveRight(ui::Surface &s)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    s.line(w - 2, 0, w - 2, h, Shadow);
    s.line(w - 1, 0, w - 1, h, Highlight);
}

void DrawRaisedEdge(ui::Surface &s)
{
    DrawEdge(s, Highlight, Shadow);
}

void DrawEdge(ui::Surface &s, Colour topLeft, Colour bottomRight)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    s.line(0, 0, w, 0, topLeft);
    s.line(0, 0, 0, h, topLeft);
    s.line(w - 1, 1, w - 1, h, bottomRight);
    s.line(1, h - 1, w, h - 1, bottomRight);
}

void DrawFramedEdge(ui::Surface &s)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    s.box(0, 0, w - 1, h - 1, SystemColour::WindowFrame);
    s.line(0, 0, w - 1, 0, Highlight);
    s.line(0, 0, 0, h - 1, Highlight);
    s.line(2, h - 2, w - 1, h - 2, Shadow);
    s.line(w - 2, 2, w - 2, h - 2, Shadow);
}

void PrepareGui(MainForm &main)
{
    ToolPanelFace &panel = Panel();
    DrawGrooveTop(main.ColorsBg->surface());
    DrawGrooveTop(main.TopBar->surface());
    DrawGrooveLeft(main.CoordsInfo->surface());

    // One strip for each tool button, whatever the panel holds.
    for (int i = 0; i < int(main.Cmd.size()); ++i) {
        // Hidden until SelectTool shows the current tool's strip.
        if (ui::SurfaceWidget *strip = panel.DrawToolbar(i)) {
            strip->setParent(main.TopBar);
            strip->move(5, 3);
            strip->hide();
        }
        if (ui::SurfaceWidget *icon = panel.ToolIcon(i))
            DrawGrooveRight(icon->surface());
    }
    for (ui::PictureBox *line : main.SplitH)
        DrawGrooveTop(line->surface());

    SplashStep(QStringLiteral("Loading Colors..."));
    dockHidden(panel.frmSelector(), main);
    SplashStep(QStringLiteral("Loading Fonts..."));
    dockHidden(panel.frmFonts(), main);
    SplashStep(QStringLiteral("Loading Fontstyles..."));
    dockHidden(panel.frmFontStyle(), main);
    SplashStep(QStringLiteral("Loading Effects..."));
    Tools().LoadEffectsMenu();
    for (ui::SurfaceWidget *dropDown : {panel.frmSelector(), panel.frmFonts(), panel.frmFontStyle()}) {
        if (dropDown)
            dropDown->hide();
    }
    panel.InitToolSettings();
    SplashStep(QStringLiteral("Preparing GUI..."));

    faceAndRaise(panel.CmdFont());
    faceAndRaise(panel.CmdFontStyle());
    for (int i = 0; i < panel.CmdButtonCount(); ++i)
        faceAndRaise(panel.CmdButton(i));
    if (ui::SurfaceWidget *selector = panel.frmSelector()) {
        DrawFramedEdge(selector->surface());
        if (auto *block = selector->findChild<ui::SurfaceWidget *>(QStringLiteral("ScrollBlock")))
            DrawFramedEdge(block->surface());
    }
    Drawing().SelColor = {RGB(0, 0, 0), RGB(255, 255, 255)};
    panel.DrawColorGradient();
    for (int i = 0; i < panel.CmdDropDownCount(); ++i)
        panel.DrawButton(i, false);
}

} // namespace korbelle
