#include "platform/core/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips {
namespace {
int fixedX = 0;
int fixedY = 0;

int fromDpi(double dpi)
{
    if (dpi <= 0)
        return 15;
    int value = roundHalfEven(1440.0 / dpi);
    return value > 0 ? value : 1;
}

QScreen *screen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
} // namespace

int roundHalfEven(double value)
{
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5)
        return static_cast<int>(floor) + 1;
    if (diff < 0.5)
        return static_cast<int>(floor);
    long whole = static_cast<long>(floor);
    return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

int perPixelX()
{
    if (fixedX > 0)
        return fixedX;
    QScreen *s = screen();
    return s ? fromDpi(s->logicalDotsPerInchX()) : 15;
}

int perPixelY()
{
    if (fixedY > 0)
        return fixedY;
    QScreen *s = screen();
    return s ? fromDpi(s->logicalDotsPerInchY()) : 15;
}

void setTwipsPerPixel(int x, int y)
{
    fixedX = x > 0 ? x : 0;
    fixedY = y > 0 ? y : 0;
}

int toPixelsX(double value)
{
    return roundHalfEven(value / perPixelX());
}
int toPixelsY(double value)
{
    return roundHalfEven(value / perPixelY());
}
int fromPixelsX(double pixels)
{
    return roundHalfEven(pixels * perPixelX());
}
int fromPixelsY(double pixels)
{
    return roundHalfEven(pixels * perPixelY());
}

} // namespace twips
