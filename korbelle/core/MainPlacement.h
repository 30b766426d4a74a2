#pragma once
// The arithmetic of the paint program's main window, without widgets: the
// stored placement it starts with, the least size of the normal state, the
// fit to a smaller work area and how the Window menu tiles the picture
// windows (what its closing stores is common/MainPlacement.h). Lengths are
// twips unless a name says pixels.
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace korbelle::placement {

// The least outer size of the normal window, and the size it starts with.
constexpr int MinimumWidth = 9600;
constexpr int MinimumHeight = 6780;

// The stored texts of "KorbelleWidth", "KorbelleHeight", "KorbelleLeft" and
// "KorbelleTop" (an empty text: not stored, the default is used).
struct StoredPlacement {
    QString width, height, left, top;
};

// What the load applies, in the order width, height, left, top: the values
// up to the first that is no number (as the run-time read numbers) or lies
// beyond 32 bits; that one and the ones after it stay unset, and the window
// keeps its design size and place for them.
struct Placement {
    std::optional<double> width, height, left, top;
    bool operator==(const Placement &) const = default;
};
Placement RestoredPlacement(const StoredPlacement &stored, int workAreaWidth, int workAreaHeight);

// The normal window's outer size after a resize: the least size first in
// width, then in height (each change brings a resize of its own); nothing
// when the size may stay.
std::optional<QSize> RaisedToMinimum(QSize outer);

// The outer size that fits a changed work area: a side above its least
// size is cut to the work area when that is smaller; nothing when neither
// changes.
std::optional<QSize> FittedToWorkArea(QSize outer, QSize workArea);

// The picture windows tiled in `area` (pixels): "Tile Horizontal" gives
// full-width rows one above the other, "Tile Vertical" columns side by
// side; the rest of a division goes to the first ones.
QList<QRect> TileRows(const QRect &area, int count);
QList<QRect> TileColumns(const QRect &area, int count);

} // namespace korbelle::placement
