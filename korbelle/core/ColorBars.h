#pragma once
// The colour panel's arithmetic without its widgets: a channel's marker
// under its bar and the number it stands for, the marker's drag and the
// click on a bar, the number boxes' colour, and the columns of a gradient
// bar or strip. Pixels of the panel; design sizes by default.
#include "platform/core/Colours.h"

#include <vector>

namespace korbelle {

struct BarGeometry {
    double BL = 12;  // the bar's left
    double BW = 101; // the bar's width
    double MW = 9;   // the marker's width
};

// The number a marker's left stands for: its centre's place on the bar
// times 256, 0 at or left of the bar's start. A marker at the right end
// would read 256: the channel holds at most 255.
int MarkerValue(double markerLeft, const BarGeometry &g = {});
// Where the marker of a number lies (single precision, not rounded).
float MarkerLeft(int value, const BarGeometry &g = {});
// The marker's left after a drag step: the pointer's x in the marker less
// where it was grabbed, its centre held on the bar.
int DragMarker(double markerLeft, double x, int grabOffset, const BarGeometry &g = {});
// The marker's left after a click (or a drag) at x on the bar: its left
// edge on the clicked pixel.
int ClickBar(double x, const BarGeometry &g = {});

// The colour after the marker of `channel` (0 red, 1 green, 2 blue) was
// dragged to `markerLeft`: only that channel is read from its marker; the
// others keep their values (the markers placed from the square would read
// one higher from 128 on).
Colour ColourAfterDrag(Colour current, int channel, double markerLeft, const BarGeometry &g = {});

// The colour of the three number boxes: each above 255 held to 255, rounded.
Colour ColourOfBoxes(double red, double green, double blue);

// The W + 1 columns of a gradient bar from c0 to c1: each column one step
// further (the step subtracted before the first column), each channel held
// to 0..255 and carried held.
std::vector<Colour> GradientBarColumns(int W, Colour c0, Colour c1);

} // namespace korbelle
