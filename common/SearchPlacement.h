#pragma once
// Where the media search windows go, as arithmetic in twips: centred on the
// main window a little above the middle, and once per run out of the way of
// a result window that opened over them.
#include <QSizeF>
#include <optional>

namespace searchplacement {

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Position {
    double left = 0;
    double top = 0;
    bool operator==(const Position &) const = default;
};

// Top: half the height left over by the window on the main window, less
// 300, rounded halves to even and never above the area (not below 0);
// Left: half the width left over, as it comes (it may be negative).
Position PositionForm(const QSizeF &mainWindow, const QSizeF &own);

// The move of the search window `own` aside for the window `opened` just
// shown: only when it has not moved aside yet, only for a window at 0,0,
// and only when that window reaches past its left or its top edge. It then
// goes to the bottom right of `reference` (Top rounded and not below 0, Left
// as it comes). Nothing when it stays.
std::optional<Position> MoveAsideFor(bool movedAside, const Rect &opened, const Rect &own, const QSizeF &reference);

} // namespace searchplacement
