#pragma once
// A box of colour cells 13 x 13 pixels with a one-pixel single border, each
// at its own place (the later one in front where they overlap), drawn in
// one paint: the swatch panel's and the palette window's cells. A press on
// a cell and the tool tip of one go to the owner when it asks for them.
#include "platform/core/Colours.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace korbelle {

class SwatchCells : public QWidget {
    Q_OBJECT
public:
    struct Cell {
        Colour colour = 0;
        QPoint place; // top left in the box
    };

    explicit SwatchCells(QWidget *parent = nullptr);

    const std::vector<Cell> &cells() const { return m_cells; }
    void setCells(std::vector<Cell> cells);
    // The cell at a point of the box (the one in front), or -1.
    int CellAt(QPoint point) const;
    QRect CellRect(int index) const;

    // A press on a cell with its mouse button code (1 left, 2 right, 4 middle).
    std::function<void(int index, int button)> onPress;
    // The tool tip of a cell (rich text), none when empty.
    std::function<QString(int index)> toolTip;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::vector<Cell> m_cells;
};

} // namespace korbelle
