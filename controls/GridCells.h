#pragma once
// What the list and grid controls share beside their slots (GridSlots.h):
// the heading cells, light grey with black text, centred, in the sunken
// frame (a heading of width 0 is hidden and flat); the text cells' reset; the
// scroll bar at the right edge; and the members and stored properties both
// controls have under one name.
#include "platform/core/Colours.h"
#include "platform/ui/GraphicControls.h"

#include <QString>
#include <memory>

class PropertyBag;
class QScrollBar;
class QWidget;

namespace ui {
class SurfaceWidget;
}

std::unique_ptr<ui::LabelControl> MakeHeading(ui::SurfaceWidget *control, const QString &caption);

// Shows (three-dimensional) or hides (flat) a heading, in the heading colours.
void ShowHeading(ui::LabelControl &heading, bool shown);

// A text cell made ready for a new row: no caption, placed, aligned, in its
// plain colours and shown.
void ResetCell(ui::LabelControl &cell, double left, double top, double width, double height, int alignment, Colour back,
               Colour fore);

// The vertical scroll bar "VScroll", at position 0 of the range 0 to 0, one row a step.
QScrollBar *MakeRowScrollBar(QWidget *control);
// Its place in a control `width` by `height` twips: 300 in from the right
// edge, `barWidth` wide, from the top to 60 above the bottom.
void PlaceRowScrollBar(QScrollBar &bar, int width, int height, int barWidth, int pageStep);

// CellData as both controls read it: the column and row brought into range;
// row 0 reads the column's heading caption, another row its text as the
// model reads it.
template <class Model, class Cells>
QString ReadCellData(const Model &model, const Cells &cells, int column, int row)
{
    column = model.ClampColumn(column);
    row = model.ClampRow(row);
    return row == 0 ? cells.headingCaption(column) : model.ReadText(column, row);
}

// The names under which both controls notify and store their members.
namespace gridkeys {
extern const QString Cols, Rows, Col, Row, ColWidth, ColAlignment, CellData, Enabled;
}

// The stored properties both controls keep, with their defaults; the
// control stores and reads its own beside them.
struct GridStoredProperties {
    int Cols = 1;
    int Rows = 0; // a negative count reads as 0
    int Col = 0;
    int Row = 1;
    bool Enabled = true;

    static GridStoredProperties Read(const PropertyBag &bag);
    void Write(PropertyBag &bag) const;
};
