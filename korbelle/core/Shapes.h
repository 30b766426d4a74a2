#pragma once
// The box, rounded box and ellipse of the rectangle and circle tools, on a
// layer's pixels. A box includes both corners; its outline lies inside it
// (a border of width w takes w pixels inward), so no shape leaves its box.
// Each row is one span computed from pixel centres, the lower half mirrored
// from the upper and the right side from the left, so every shape is
// symmetric. Clipped to the layer.
#include "platform/core/Colours.h"

#include <QRect>
#include <QSize>
#include <optional>

namespace ui {
class PixelRows;
}

namespace korbelle {

class PictureDocument;
struct ViewFrame;

// A rounded box between two corners given in either order. `corner` is the
// corner ellipse's width and height, taken by magnitude and at most the
// box's (a corner as large as the box gives the ellipse inscribed in it;
// (0, 0) a plain box). The outline is `border` pixels wide in `outline`;
// the inside is filled with `fill` when there is one.
void DrawRoundBox(ui::PixelRows &pixels, QPoint corner1, QPoint corner2, QSize corner, int border, Colour outline,
                  std::optional<Colour> fill);

// The rectangle and circle tools' rubber band from the press point to
// (x, y), in unrounded view pixels, shown.
void PlaceRubberBand(const PictureDocument &doc, ViewFrame &band, int x, int y, double zoom);

// How a shape is drawn by the fill style: the outline width and colour
// (the tool colour) and the fill (none, the other colour, or the tool colour).
struct ShapeLook {
    int border = 1;
    Colour outline = 0;
    std::optional<Colour> fill;
};
// The look for the style and border setting entry, with the button held;
// both layers take its pen width, fill style and fill colour.
ShapeLook ApplyShapeLook(PictureDocument &doc, int borderEntry);

} // namespace korbelle
