#pragma once
// Lengths of windows and controls are kept in twips (1440 to the inch).
// Every conversion between twips and pixels goes through here.

namespace twips {

// Nearest integer, halves to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int roundHalfEven(double value);

// Twips per pixel across and down: 1440 / logical DPI of the primary screen
// (15 at 96 DPI), unless fixed with setTwipsPerPixel.
int perPixelX();
int perPixelY();

// Fixes the twips per pixel (tests fix them at 15); 0 returns to the screen's value.
void setTwipsPerPixel(int x, int y);

int toPixelsX(double twips);
int toPixelsY(double twips);
int fromPixelsX(double pixels);
int fromPixelsY(double pixels);

} // namespace twips
