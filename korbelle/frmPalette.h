#pragma once
// The palette window " Image Palette": the distinct colours of the active
// picture (of its floating selection while one shows), up to 2000, as a
// grid of cells in the order a scan from the top left meets them; pure
// black is left out. A view only: the cells do nothing. It sits near the
// picture window's bottom right corner and closes on Esc and as soon as
// another window is activated; each opening scans anew.
#include "platform/ui/Form.h"

#include <vector>

class QScrollBar;

namespace korbelle {

class SwatchCells;

class frmPalette : public ui::Form {
    Q_OBJECT
public:
    frmPalette();
    ~frmPalette() override;

    QWidget *Background;
    QScrollBar *VScroll1;
    SwatchCells *Display;

    std::vector<Colour> PaletteColors;
    int PaletteRows = 1;

    void ScrollPalette();

protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void PlaceWindow();
};

// Image > Image Palette: the window opened for the active picture.
void ShowPaletteWindow();

} // namespace korbelle
