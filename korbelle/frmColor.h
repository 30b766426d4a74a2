#pragma once
// The colour chooser " Color Picker": a hue strip, the shade field of the
// chosen hue, the colour the dialog started from and the colour picked so
// far with its red, green and blue numbers. OK makes the picked colour the
// current colour the dialog edits (ChooserColorIndex); picking already shows
// it in the active picture's pen and text. The main window is disabled
// while it shows. It is loaded once and afterwards only hidden (keeping its
// hue, field, marker and pick) until the program closes.
#include "korbelle/KeptDialog.h"
#include "platform/core/Colours.h"

#include <QPoint>
#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace ui {
class LineControl;
class PictureBox;
class ShapeControl;
} // namespace ui

namespace korbelle {

class frmColor : public KeptDialog {
    Q_OBJECT
public:
    frmColor();
    ~frmColor() override;

    QLabel *lblTitle;
    ui::PictureBox *ColorSel; // the shade field, 255 x 255 inside
    std::array<std::unique_ptr<ui::ShapeControl>, 2> SelObject;
    ui::PictureBox *ColorMap; // the hue strip, 255 high inside
    std::unique_ptr<ui::LineControl> Line1;
    ui::PictureBox *Picture1;
    ui::PictureBox *NewColor;
    ui::PictureBox *OldColor;
    std::array<QLabel *, 3> Label1{};
    std::array<QLabel *, 3> lblRGB{};
    std::array<QPushButton *, 2> Command1{}; // 1 "&OK", 0 "Cancel"

    bool HueTracking = false;
    bool ShadeTracking = false;
    // How often the shade field was drawn (each hue pick draws it once).
    int ShadeFieldDrawings = 0;

    void PlaceColorDialog();
    void DrawHueStrip();
    void DrawShadeField(Colour hue);
    void PickShade(double x, double y);
    void Command1_Click(int index);

    void ColorMap_MouseDown();
    void ColorMap_MouseMove(double y);
    void ColorMap_MouseUp(double y);
    void ColorSel_MouseDown(double x, double y);
    void ColorSel_MouseMove(double x, double y);
    void ColorSel_MouseUp(double x, double y);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void MoveHueLine(double y);
    void ShowPicked(Colour c);
};

// A double-click on square k (0 foreground, 1 background): the chooser set
// to edit it, the main window disabled, the dialog shown with the square's
// colour as the old colour and its prompt.
void ShowColorChooser(int square);

} // namespace korbelle
