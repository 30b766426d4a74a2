#include "tests/support/Pixels.h"

#include <QColor>

namespace support {

Colour PixelAt(const QImage &image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

QRgb RgbOf(Colour c)
{
    return ToQColor(c).rgb() & 0xFFFFFF;
}

QRect BoundsOf(const QImage &image, Colour colour, QRect area)
{
    if (area.isEmpty())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int CountColour(const QImage &image, Colour colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) == colour;
    return n;
}

} // namespace support
