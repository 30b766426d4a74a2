#include "korbelle/core/ColorBars.h"

#include "korbelle/core/DrawingState.h"

#include <algorithm>

namespace korbelle {

int MarkerValue(double markerLeft, const BarGeometry &g)
{
    if (markerLeft - (g.BL - nearest(g.MW / 2)) <= 0)
        return 0;
    return std::min(255, nearest((markerLeft - (g.BL - g.MW / 2)) / g.BW * 256));
}

float MarkerLeft(int value, const BarGeometry &g)
{
    return float(value) / 255.0f * float(g.BW) + float(g.BL) - float(g.MW) / 2.0f;
}

int DragMarker(double markerLeft, double x, int grabOffset, const BarGeometry &g)
{
    int n = nearest(markerLeft + x - grabOffset);
    const float low = float(g.BL - g.MW / 2), high = float(g.BL + g.BW - g.MW / 2);
    if (low > float(n))
        n = nearest(g.BL - g.MW / 2);
    if (high < float(n))
        n = nearest(g.BL + g.BW - g.MW / 2);
    return n;
}

int ClickBar(double x, const BarGeometry &g)
{
    return DragMarker(g.BL + x, x, nearest(x), g);
}

Colour ColourAfterDrag(Colour current, int channel, double markerLeft, const BarGeometry &g)
{
    const ColourChannels c = SplitColor(qint32(current));
    int rgb[3] = {std::clamp(c.R, 0, 255), std::clamp(c.G, 0, 255), std::clamp(c.B, 0, 255)};
    if (channel >= 0 && channel <= 2)
        rgb[channel] = MarkerValue(markerLeft, g);
    return colour(rgb[0], rgb[1], rgb[2]);
}

Colour ColourOfBoxes(double red, double green, double blue)
{
    return colour(nearest(std::min(red, 255.0)), nearest(std::min(green, 255.0)), nearest(std::min(blue, 255.0)));
}

std::vector<Colour> GradientBarColumns(int W, Colour c0, Colour c1)
{
    std::vector<Colour> columns;
    if (W < 1)
        return columns;
    const ColourChannels from = SplitColor(qint32(c0)), to = SplitColor(qint32(c1));
    double value[3] = {double(from.R), double(from.G), double(from.B)};
    const int start[3] = {from.R, from.G, from.B}, end[3] = {to.R, to.G, to.B};
    double step[3];
    for (int i = 0; i < 3; ++i)
        step[i] = start[i] != end[i] ? double(start[i] - end[i]) / W : 0;
    columns.reserve(size_t(W) + 1);
    for (int x = 0; x <= W; ++x) {
        for (int i = 0; i < 3; ++i)
            value[i] = std::clamp(value[i] - step[i], 0.0, 255.0);
        columns.push_back(colour(nearest(value[0]), nearest(value[1]), nearest(value[2])));
    }
    return columns;
}

} // namespace korbelle
