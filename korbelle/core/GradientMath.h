#pragma once
// The arithmetic of the gradient tool: the direction of the dragged line and
// the colour at each step between the foreground and the background colour.
#include "platform/core/Colours.h"

#include <QString>

namespace korbelle {

inline constexpr double GradientPi = 3.14159265358979;

// The direction in degrees (0 up to 360) of the line from (x1, y1) to
// (x2, y2) on the screen (y grows downward), counter-clockwise from the
// rightward direction; 90 for two equal points.
double GetLineAngle(double x1, double y1, double x2, double y2);

// The colour at step i of n from the foreground colour (step 0) to the
// background colour (step n); steps beyond stay at the ends; n below 1
// gives the foreground colour.
Colour GetGradientColor(int n, int i);
// The same between two given colours.
Colour GradientColourBetween(Colour from, Colour to, int n, int i);

// The angle as the tool panel shows it: the whole degrees and " ° ".
QString AngleCaption(double angle);

} // namespace korbelle
