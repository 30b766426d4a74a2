#include "korbelle/core/GradientMath.h"

#include "korbelle/core/DrawingState.h"

#include <algorithm>
#include <cmath>

namespace korbelle {

double GetLineAngle(double x1, double y1, double x2, double y2)
{
    const double a = x2 == x1 ? 90 : std::abs(std::atan((y2 - y1) / (x2 - x1))) * 180 / GradientPi;
    if (x2 > x1) {
        if (y2 < y1)
            return a;
        if (y2 > y1)
            return 360 - a;
        return 0;
    }
    if (x2 < x1) {
        if (y2 < y1)
            return 180 - a;
        if (y2 > y1)
            return 180 + a;
        return 180;
    }
    return y2 > y1 ? 270 : 90;
}

Colour GradientColourBetween(Colour from, Colour to, int n, int i)
{
    if (n < 1)
        return from;
    const ColourChannels f = SplitColor(qint32(from)), b = SplitColor(qint32(to));
    auto channel = [n, i](int fc, int bc) {
        const double step = fc == bc ? 0 : double(fc - bc) / n;
        return nearest(std::clamp(fc - i * step, 0.0, 255.0));
    };
    return colour(channel(f.R, b.R), channel(f.G, b.G), channel(f.B, b.B));
}

Colour GetGradientColor(int n, int i)
{
    return GradientColourBetween(Drawing().SelColor[0], Drawing().SelColor[1], n, i);
}

QString AngleCaption(double angle)
{
    return QString::number(nearest(angle)) + QStringLiteral(" \u00B0 ");
}

} // namespace korbelle
