#include "korbelle/core/SizeSelector.h"

namespace korbelle {

double BlockToValue(double blockLeft, const ToolSetting &setting, const SelectorGeometry &g)
{
    return (blockLeft - g.trackLeft) / g.range() * (setting.MaxValue - setting.MinValue) + setting.MinValue;
}

double ValueToBlock(double value, const ToolSetting &setting, const SelectorGeometry &g)
{
    const int span = setting.MaxValue - setting.MinValue;
    // A setting without a range sits at the track's left.
    if (span == 0)
        return g.trackLeft;
    return g.trackLeft + g.range() * (value - setting.MinValue) / span;
}

int ClampBlockLeft(double left, const SelectorGeometry &g)
{
    if (left < g.trackLeft)
        left = nearest(g.trackLeft);
    if (left <= g.trackLeft + g.range())
        return nearest(left);
    return nearest(g.trackLeft + g.range());
}

int BlockPlaceFor(SelectorPart pressed, double x, int blockLeft, int grab, const SelectorGeometry &g)
{
    double place = 0;
    switch (pressed) {
    case SelectorPart::Block: place = blockLeft + x - grab; break;
    case SelectorPart::Track: place = g.trackLeft + x - g.blockWidth / 4.0; break;
    case SelectorPart::Window: place = x - g.blockWidth / 4.0; break;
    }
    return ClampBlockLeft(nearest(place), g);
}

int SelectorLeftTwips(int buttonLeft, int buttonWidth, int selectorWidthTwips, int leftBarWidthTwips)
{
    const int left = nearest(double(buttonLeft + buttonWidth + 16) * 15 - selectorWidthTwips);
    return leftBarWidthTwips - 60 > left ? leftBarWidthTwips - 60 : left;
}

} // namespace korbelle
