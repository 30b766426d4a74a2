#pragma once
// The three round brushes: the airbrush, the brighten (or darken) brush and
// the blur brush. A dab of size S (its radius) is walked in n = S / 2 rings,
// innermost first: ring k reaches the radius S / n x k, and each pixel of
// the disc is visited once, by the innermost ring that reaches it; within a
// ring column by column from the left, each column from the top. The
// brushes differ in what a visited pixel becomes. Nothing is written outside
// the layer; reads outside it answer -1, which counts as black.
#include "platform/core/Colours.h"

#include <QtGlobal>
#include <vector>

namespace ui {
class PixelRows;
}

namespace korbelle {

// The ring radii of a dab: S / n x k for k = 1 to n, each rounded (halves to even).
std::vector<int> RingRadii(int S, int n);

// One dab centred on (X, Y) of the layer; size 1 (n 0) paints nothing.
// The airbrush blends towards the colour of the button held at the airbrush
// pressure; the brighten brush towards white (or black when darkening) at
// the brighten pressure; the blur averages each pixel with its upper, upper
// left and left neighbours and writes the average to all four.
void PaintAirbrush(ui::PixelRows &pixels, double X, double Y, int S, int n);
void PaintBrightenBrush(ui::PixelRows &pixels, double X, double Y, int S, int n, bool darken);
void PaintBlurBrush(ui::PixelRows &pixels, double X, double Y, int S, int n);

// P keeps the fraction i / m of itself and takes the rest from the tool
// colour (the colour of the button held), each channel held to 0..255 and
// rounded; m <= 0 gives P unchanged.
Colour BlendWithToolColor(qint32 P, int m, int i);
// The same towards white, or black when darkening.
Colour BlendLightDark(qint32 P, int m, int i, bool darken);
// The blend towards any colour.
Colour BlendTowards(qint32 P, Colour target, int m, int i);

} // namespace korbelle
