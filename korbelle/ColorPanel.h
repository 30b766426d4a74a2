#pragma once
// The main window's colour panel, on its `SwatchesBg`: the foreground and
// background squares, three colour bars (red, green, blue) each with a
// marker under it and a number box beside it that show and edit one of the
// two colours, the swap and reset buttons, and the gradient strip from the
// foreground to the background colour, from which a colour can be picked.
// A double-click on a square opens the colour chooser. The panel redraws
// whenever the drawing state tells that the colours changed.
#include "platform/core/Colours.h"

#include <QtGlobal>
#include <array>
#include <memory>

class Ciferra;

namespace ui {
class ImageControl;
class LabelControl;
class PictureBox;
} // namespace ui

namespace korbelle {

class MainForm;

class ColorPanel {
public:
    explicit ColorPanel(MainForm &main);
    ~ColorPanel();
    ColorPanel(const ColorPanel &) = delete;
    ColorPanel &operator=(const ColorPanel &) = delete;

    // ---- Controls (on the main window's SwatchesBg).
    std::unique_ptr<ui::LabelControl> Label1;                  // "Color:"
    std::array<std::unique_ptr<ui::LabelControl>, 2> SelColor; // 0 foreground, 1 background
    std::unique_ptr<ui::ImageControl> ShiftColors;             // swap
    std::unique_ptr<ui::ImageControl> RestoreColors;           // black and white
    ui::PictureBox *Gradient;                                  // the strip
    std::array<std::unique_ptr<ui::LabelControl>, 3> Label2;   // "R", "G", "B"
    std::array<ui::PictureBox *, 3> ColorBar{};
    std::array<ui::PictureBox *, 3> ColorScroll{}; // the markers
    std::array<Ciferra *, 3> lblColor{};

    // ---- State.
    qint16 ActiveColorIndex = 0; // which colour the bars show and edit
    bool ColorBarDragging = false;
    qint16 ColorDragOffset = 0;

    // Bars, markers, boxes and the edited square brought into agreement:
    // from the marker being dragged while a drag runs, else from the square.
    void SetColorBars();
    // Which colour the bars edit (0 foreground, 1 background).
    int GetSelectedColor() const { return ActiveColorIndex; }
    // The strip redrawn from the foreground to the background colour.
    void DrawColorGradient();
    // A left-to-right gradient from c0 to c1 over the box's inner width.
    static void DrawGradientBar(ui::PictureBox &box, Colour c0, Colour c1);

    // The marker's left (panel pixels, as placed: unrounded from the square).
    double markerLeft(int bar) const { return m_markerLeft[size_t(bar)]; }

    // ---- The handlers.
    void ColorScroll_MouseDown(int bar, double x);
    void ColorScroll_MouseMove(int bar, double x);
    void ColorBar_MouseDown(int bar, double x);
    void ColorBar_MouseMove(int bar, double x);
    void Bar_MouseUp();
    // Enter in, or the focus leaving, a number box.
    void ApplyColorValue();
    void SelColor_Click(int square);
    void SelColor_DblClick(int square);
    void ShiftColors_Click();
    void RestoreColors_Click();
    void Gradient_MouseDown(int button, double x, double y);

private:
    void Build();
    void ShowSquares();
    void PlaceMarker(int bar, double left);
    void DragStep(int bar, double x);

    MainForm &m_main;
    std::array<double, 3> m_markerLeft{};
    int m_dragBar = -1; // the bar whose marker the drag moves
    int m_listener = -1;
};

// The main window's colour panel, or null while there is none.
ColorPanel *TheColorPanel();

} // namespace korbelle
