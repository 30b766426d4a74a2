#pragma once
// The tool panel: one option strip per drawing tool (docked in the main
// window's top bar, only the current tool's shown) with the tool's number
// boxes and their size buttons, the option buttons of the three option
// groups, the zoom list, the eyedropper's colour display, the gradient's
// angle, the text tool's font, style, apply and cancel, and the eraser's
// "Clear"; the tools' pointers; and the size selector that opens beside a
// size button. The font lists are reached through FontLists.h.
//
// The option buttons, like the main window's tool buttons, look flat,
// raised under the pointer and sunken while pressed; the hover follows the
// pointer's enter and leave events.
#include "korbelle/ToolPanelFace.h"
#include "korbelle/frmSelector.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class Ciferra;
class QCheckBox;
class QPushButton;

namespace ui {
class PictureBox;
}

namespace korbelle {

class frmControls : public QObject, public ToolPanelFace {
    Q_OBJECT
public:
    static constexpr int SettingBoxCount = 10;

    frmControls();
    ~frmControls() override;

    // ---- The tool panel's face (ToolSelection.h does the choosing).
    void InitToolSettings() override;
    void SelectTool(qint16 &tool) override;
    void SelectShapeFill(qint16 &option) override;
    void SelectPenStyle(qint16 &option) override;
    void SelectBrightenMode(qint16 &option) override;
    void TrackToolButtonHover(QPoint globalPos) override;
    void DrawButton(int index, bool down) override;
    void UnClickButton() override;
    void ShowHideFonts() override;
    void ShowHideFontStyle() override;

    ui::SurfaceWidget *DrawToolbar(int tool) override;
    ui::SurfaceWidget *ToolIcon(int tool) override;
    int CmdButtonCount() const override { return 2; }
    ui::SurfaceWidget *CmdButton(int index) override;
    int CmdDropDownCount() const override { return SettingBoxCount; }
    ui::SurfaceWidget *CmdDropDown(int index) override;
    ui::SurfaceWidget *CmdFont() override;
    ui::SurfaceWidget *CmdFontStyle() override;
    ui::SurfaceWidget *frmSelector() override;
    ui::SurfaceWidget *frmFonts() override;
    ui::SurfaceWidget *frmFontStyle() override;
    QComboBox *comboZoom() override;
    ui::SurfaceWidget *ColorPick() override;
    ui::LabelControl *lblRed() override;
    ui::LabelControl *lblGreen() override;
    ui::LabelControl *lblBlue() override;
    QCursor MyCursor(int tool) override;

    // ---- The panel's own.
    // A size button pressed: a pressed one releases every button and hides
    // the selector; another is pressed alone and the selector opens beside it.
    void PressSizeButton(int index);
    // Places, primes and shows the size selector for setting `index`.
    void ShowSizeSelector(int index);
    // Places and shows the font list (the style list) under its button.
    void ShowFontList();
    void ShowFontStyleList();
    // "Clear": the active picture cleared to its background colour, with an
    // undo copy first; the picture counts as changed. No picture: nothing.
    void clearButton_Click();
    // A key in any control of the panel: F2 minimises the main window, any
    // other key goes to CloseOnEscape with it.
    void Form_KeyDown(int keyCode, int shift);

    // The size selector's window.
    korbelle::frmSelector &selector() { return *m_selector; }

    // ---- Controls (pixel scale), by the strip that holds them.
    std::array<Ciferra *, SettingBoxCount> pixelSelector{};
    std::array<ui::PictureBox *, 3> Cmd{};  // shape fill, rectangle strip
    std::array<ui::PictureBox *, 3> Cmd2{}; // shape fill, circle strip
    std::array<ui::PictureBox *, 2> Cmd3{}; // pen style
    std::array<ui::PictureBox *, 2> Cmd4{}; // brighten mode
    ui::LabelControl *lblAngle = nullptr;
    ui::LabelControl *lblFont = nullptr;
    ui::LabelControl *lblFontStyle = nullptr;
    QCheckBox *RoundCorners = nullptr;
    QPushButton *clearButton = nullptr;

    // ---- State.
    std::array<bool, SettingBoxCount + 1> DropDownPressed{};
    bool FontListShown = false;
    bool FontStyleListShown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStrips();
    void buildSettingBox(int entry, int stripIndex, int left, int width = 60);
    ui::PictureBox *buildSizeButton(ui::PictureBox *strip, int left);
    void buildOptionGroups();
    void buildDisplays();
    void showDrawingState();
    // The strips (and all they hold) went with the window they were docked in.
    bool gone() const { return !m_strips[0]; }
    void relayKeys(QWidget *control);

    std::array<QPointer<ui::PictureBox>, ToolCount> m_strips{};
    std::array<ui::PictureBox *, ToolCount> m_icons{};
    std::array<ui::PictureBox *, SettingBoxCount> m_dropDown{};
    std::array<ui::PictureBox *, 2> m_cmdButton{};
    ui::PictureBox *m_cmdFont = nullptr;
    ui::PictureBox *m_cmdFontStyle = nullptr;
    ui::PictureBox *m_colorPick = nullptr;
    ui::LabelControl *m_lblRed = nullptr;
    ui::LabelControl *m_lblGreen = nullptr;
    ui::LabelControl *m_lblBlue = nullptr;
    QComboBox *m_zoom = nullptr;
    QPointer<korbelle::frmSelector> m_selector;
    // Each tool's pointer, made when the tool is first used over a picture.
    std::array<std::optional<QCursor>, ToolCount> m_cursors;
    std::vector<std::unique_ptr<ui::LabelControl>> m_labels;
    int m_listener = -1;
};

} // namespace korbelle
