#include "tessivo/core/ClockFrameLogic.h"

#include "common/SettingValues.h"

#include <cmath>

namespace tessivo::clockframe {

QPointF DefaultPlace(double areaLeft, double areaTop, double areaWidth, double areaHeight, double width, double height,
                     double raise)
{
    return {areaLeft + (areaWidth - width) / 2, areaTop + (areaHeight - height) / 2 - raise};
}

QPointF StoredPlace(const QString &top, const QString &left, const QPointF &fallback)
{
    return {NumberOf(left).value_or(fallback.x()), NumberOf(top).value_or(fallback.y())};
}

double StripLeft(double left, double labelWidth, double stripWidth, qint64 elapsedMs)
{
    if (elapsedMs <= 0)
        return left;
    const double travel = StripTwipsPerSecond * double(elapsedMs) / 1000.0;
    double next = left - travel;
    if (next + labelWidth >= 0)
        return next;
    // Out on the left: in again at the right, with what is left of the travel.
    const double cycle = stripWidth - 1 + labelWidth;
    if (cycle <= 0)
        return stripWidth - 1;
    const double beyond = -(next + labelWidth); // twips travelled since it left
    return stripWidth - 1 - std::fmod(beyond, cycle);
}

} // namespace tessivo::clockframe
