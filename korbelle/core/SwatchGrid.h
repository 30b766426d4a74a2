#pragma once
// The swatch panel's grid without its widgets: cells of 13 x 13 pixels that
// overlap by one (a pitch of 12), placed row by row in an add area 121
// pixels wide (10 a row), the rows begun (a full last row already begins the
// next), the scroll bar's range (7 rows shown) and the display's top for a
// scroll value.
#include <QPoint>
#include <vector>

namespace korbelle {

struct SwatchGridLayout {
    std::vector<QPoint> cells; // each cell's top-left corner
    int rowBreaks = 0;         // rows filled
    int rowsBegun() const { return 1 + rowBreaks; }
    int displayHeight = 13; // the box carrying the cells
    int addAreaHeight = 39; // the add area under them
};

inline constexpr int SwatchCell = 13;
inline constexpr int SwatchPitch = SwatchCell - 1;
inline constexpr int SwatchAreaWidth = 121;
inline constexpr int SwatchRowsShown = 7;

// The places of `count` cells.
SwatchGridLayout LayOutSwatches(int count);
// The scroll bar's maximum (rows begun beyond those shown), 0 when it is off.
int SwatchScrollMaximum(int rowsBegun);
// The top of the cells' box for the scroll bar's row.
int SwatchDisplayTop(int row);

} // namespace korbelle
