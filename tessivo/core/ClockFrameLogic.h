#pragma once
// The arithmetic of the clock windows' frame (the sleep timer and the alarm
// clock), in twips: where the window goes without a stored place or on Home,
// and how the message strip moves.
#include <QPointF>
#include <QString>

namespace tessivo::clockframe {

// The strip's speed: twips a second, right to left.
constexpr double StripTwipsPerSecond = 320;
// How often the strip is drawn again, in milliseconds (about 60 a second).
constexpr int StripIntervalMs = 16;

// The window centred in the work area (left, top, width, height in twips),
// `raise` twips above the middle; `height` is the height the centring uses.
QPointF DefaultPlace(double areaLeft, double areaTop, double areaWidth, double areaHeight, double width, double height,
                     double raise = 600);

// The stored place: each coordinate a number, else its default.
QPointF StoredPlace(const QString &top, const QString &left, const QPointF &fallback);

// The strip label's Left after `elapsedMs` more milliseconds: it moves left
// at the strip's speed; once its right edge has passed the strip's left
// edge it re-enters at the strip's right edge (stripWidth - 1) and moves on
// from there.
double StripLeft(double left, double labelWidth, double stripWidth, qint64 elapsedMs);

} // namespace tessivo::clockframe
