#pragma once
// What the magnifier shows, without any window: the part of the screen
// round the pointer that, doubled pixel for pixel, fills the view. The part
// stays inside the screen, so a pointer near an edge or in a corner sees
// the screen's edge rather than beyond it.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvane::magnifier {

inline constexpr int Zoom = 2;

// The screen rectangle to grab for a view of `view` pixels round `pointer`
// on `screen`; empty when there is nothing to show.
QRect SourceRect(QPoint pointer, QSize view, const QRect &screen, int zoom = Zoom);

} // namespace quorvane::magnifier
