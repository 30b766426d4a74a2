#pragma once
// The main window's swatch panel, on its `Picture3`: the named colours kept
// in the data file (table ColorSwatches), shown as a grid of small cells in
// a viewport with a scroll bar beside it. Pressing a cell makes its colour
// the foreground (left button) or the background colour (any other); a
// click on the viewport outside the rows of cells opens " New Swatch",
// which adds the foreground colour under a name. Swatches are only added:
// each addition stores its one row after the others.
#include "platform/core/Colours.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QScrollBar;

namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

namespace korbelle {

class MainForm;
class SwatchCells;

class SwatchPanel {
public:
    struct Cell {
        Colour colour = 0;
        QString name; // as typed (trimmed when loaded)
        QPoint place; // top left in the display
    };

    explicit SwatchPanel(MainForm &main);
    ~SwatchPanel();
    SwatchPanel(const SwatchPanel &) = delete;
    SwatchPanel &operator=(const SwatchPanel &) = delete;

    std::unique_ptr<ui::LabelControl> Label1; // "Swatches:"
    ui::PictureBox *Background;               // the viewport
    SwatchCells *Display;                     // the cells
    ui::PictureBox *SwatchScroll;             // the add area under them
    QScrollBar *ScrollSwatch;

    const std::vector<Cell> &Swatch() const { return m_cells; }
    // The cell at a point of the display (the one in front), or -1.
    int CellAt(QPoint displayPoint) const;
    QRect CellRect(int index) const;
    // A cell's tool tip: its name as plain text, blanks kept.
    QString ToolTipOf(int index) const;

    // The cells from the data file (once, at the start).
    void LoadColorSwatches();
    // The scroll bar's row: the display moved to it.
    void ScrollSwatches();
    // A press on a cell with a mouse button (1 left).
    void Swatch_MouseDown(int index, int button);
    // A click on the viewport or the add area: " New Swatch" opens.
    void OpenNewSwatch();
    // Adds the cell and stores it after the others; a failure to store it
    // takes the cell away again and answers false.
    bool AddSwatch(Colour colour, const QString &name);

private:
    void LayOut();

    MainForm &m_main;
    std::vector<Cell> m_cells;
    int m_rowsBegun = 1;
};

// The main window's swatch panel, or null while there is none.
SwatchPanel *TheSwatchPanel();

} // namespace korbelle
