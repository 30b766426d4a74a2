#pragma once
// What the shell asks of the tool panel and the colour panels: the option
// strip of each tool (docked in the main window's top bar), the size, font
// and font-style drop-downs, the tool choice and option choices, the colour
// bars, the gradient strip and the swatches. The default is a stand-in until
// the panel is built: fifteen empty strips (each with its tool's icon),
// hidden empty drop-downs, a SelectTool that sets the current tool and shows
// its strip alone, and a plain zoom list on the magnifier's strip; the rest
// (pointers) does nothing. The colour calls reach the main window's colour
// and swatch panels (ColorPanel.h, SwatchPanel.h). Tests install fakes.
#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QtGlobal>
#include <vector>

class QComboBox;
class QWidget;

namespace ui {
class LabelControl;
class SurfaceWidget;
} // namespace ui

namespace korbelle {

class ToolPanelFace {
public:
    // The drawing tools, and with them the option strips.
    static constexpr int ToolCount = 15;

    virtual ~ToolPanelFace();

    // The tool settings and the number boxes of the strips.
    virtual void InitToolSettings();
    // Makes the tool current and shows its strip (option choices alike).
    virtual void SelectTool(qint16 &tool);
    virtual void SelectShapeFill(qint16 &option);
    virtual void SelectPenStyle(qint16 &option);
    virtual void SelectBrightenMode(qint16 &option);
    // The pointer (screen pixels) moved over, into or out of a tool button.
    virtual void TrackToolButtonHover(QPoint globalPos);
    // The swatches from the data file; the colour bars and the gradient strip
    // redrawn for the current colours.
    virtual void LoadColorSwatches();
    virtual void SetColorBars();
    virtual void DrawColorGradient();
    // Draws size button `index` sunken (down) or raised; a raised drawing
    // also closes an open font list and then an open font-style list.
    virtual void DrawButton(int index, bool down);
    // Every size button released (drawn raised) and the size selector hidden.
    virtual void UnClickButton();
    // Opens or closes the font list, and the font-style list (the lists
    // call them too after a choice).
    virtual void ShowHideFonts();
    virtual void ShowHideFontStyle();

    // The panel's controls that the set-up docks and draws on; null for one
    // that does not exist.
    virtual ui::SurfaceWidget *DrawToolbar(int tool);
    virtual ui::SurfaceWidget *ToolIcon(int tool);
    virtual int CmdButtonCount() const;
    virtual ui::SurfaceWidget *CmdButton(int index);
    virtual int CmdDropDownCount() const;
    virtual ui::SurfaceWidget *CmdDropDown(int index);
    virtual ui::SurfaceWidget *CmdFont();
    virtual ui::SurfaceWidget *CmdFontStyle();
    virtual ui::SurfaceWidget *frmSelector();
    virtual ui::SurfaceWidget *frmFonts();
    virtual ui::SurfaceWidget *frmFontStyle();

    // The magnifier's zoom list, entries "100%" to "800%" (entry n is
    // (n + 1) x 100 %): picking one calls the active picture window's
    // ChangeZoomFactor.
    virtual QComboBox *comboZoom();
    // The eyedropper's colour box and its red, green and blue labels; null
    // while the panel has none.
    virtual ui::SurfaceWidget *ColorPick();
    virtual ui::LabelControl *lblRed();
    virtual ui::LabelControl *lblGreen();
    virtual ui::LabelControl *lblBlue();
    // The pointer of tool n over a picture.
    virtual QCursor MyCursor(int tool);

private:
    void makeStandIns();
    std::vector<QPointer<ui::SurfaceWidget>> m_strips;
    std::vector<QPointer<ui::SurfaceWidget>> m_icons;
    QPointer<ui::SurfaceWidget> m_selector, m_fonts, m_fontStyles;
    QPointer<QComboBox> m_zoom;
};

// The program's tool panel; never null (the stand-in until one is installed).
ToolPanelFace &Panel();
// Installs it (not owned); null restores the stand-in.
void SetToolPanel(ToolPanelFace *panel);

} // namespace korbelle
