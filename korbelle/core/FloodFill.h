#pragma once
// The flood fill of the fill tool: the area of one colour around a pixel
// painted in another, its pixels connected through their four neighbours
// (a fill stays inside an outline of 8-connected one-pixel strokes), the
// colours matched exactly. A span fill with a stack of its own: any area,
// however winding, needs no deep call chain.
#include "platform/core/Colours.h"

namespace ui {
class PixelRows;
}

namespace korbelle {

// Fills the area of (x, y)'s colour with `fill`; answers the pixels painted
// (0 for a point outside, or when the area has the fill colour already).
long long FloodFill(ui::PixelRows &pixels, int x, int y, Colour fill);

} // namespace korbelle
