#pragma once
// The one rasteriser of the drawing tools' dots and wide lines, on a layer's
// pixels (clipped: nothing is written outside them).
//
// A dot of width w is a disc w pixels across: the pixels whose centres lie
// within w / 2 of its centre, which is the pixel's centre for an odd width
// and the corner above and to the left of it for an even one (widths 1 and
// 2 are squares). A line sweeps the disc from one end to the other, both
// ends included: the pixels whose centres lie within w / 2 of the segment
// between the two centres, one span a row. A line of width 1 is the plain
// 8-connected line.
#include "platform/core/Colours.h"

#include <QPoint>
#include <QPointF>
#include <vector>

namespace ui {
class PixelRows;
class Surface;
} // namespace ui

namespace korbelle {

// The 8-connected line from a to b, both ends included, a first.
std::vector<QPoint> LinePoints(QPoint a, QPoint b);

void RasterDot(ui::PixelRows &pixels, QPoint centre, int width, Colour colour);
void RasterLine(ui::PixelRows &pixels, QPoint a, QPoint b, int width, Colour colour);

// The same on a layer (one edit, one change notice).
void RasterDot(ui::Surface &layer, QPoint centre, int width, Colour colour);
void RasterLine(ui::Surface &layer, QPoint a, QPoint b, int width, Colour colour);

} // namespace korbelle
