#pragma once
// Reading the colours of rendered pictures in the terms the controls paint
// in (Colour values, system colours resolved).
#include "platform/core/Colours.h"

#include <QImage>
#include <QRect>

namespace support {

// The colour of one pixel of `image`.
Colour PixelAt(const QImage &image, int x, int y);

// `c` (a system colour resolved) as a QRgb without its alpha, as
// `image.pixel(x, y) & 0xFFFFFF` reads it.
QRgb RgbOf(Colour c);

// The smallest rectangle holding every pixel of `colour` inside `area`
// (the whole picture when `area` is empty); empty when there is none.
QRect BoundsOf(const QImage &image, Colour colour, QRect area = {});

// How many pixels of `image` are `colour`.
int CountColour(const QImage &image, Colour colour);

} // namespace support
