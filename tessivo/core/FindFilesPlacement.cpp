#include "tessivo/core/FindFilesPlacement.h"

#include "common/SettingValues.h"
#include "platform/core/Twips.h"

namespace tessivo::findfilesplacement {

namespace {

// The rectangle as seen from the work area's top left corner.
Rect inside(const Rect &r, const Rect &workArea)
{
    return {r.left - workArea.left, r.top - workArea.top, r.width, r.height};
}

Position onScreen(const Position &p, const Rect &workArea)
{
    return {p.left + workArea.left, p.top + workArea.top};
}

// One edge of `a` lies within `b`'s extent, or `a` starts before `b` and
// reaches it; touching ends count.
bool overlaps(double aStart, double aLength, double bStart, double bLength)
{
    return (aStart >= bStart && aStart <= bStart + bLength) || (aStart < bStart && aStart + aLength >= bStart);
}

} // namespace

Position Centred(const Rect &workArea, double width, double height)
{
    return {workArea.left + (workArea.width - width) / 2, workArea.top + (workArea.height - height) / 2};
}

Position AtLoad(const QString &storedTop, const QString &storedLeft, const Rect &workArea, double width, double height)
{
    const Position centred = Centred(workArea, width, height);
    const Position p{NumberOf(storedLeft).value_or(centred.left), NumberOf(storedTop).value_or(centred.top)};
    const bool seen = p.left < workArea.left + workArea.width && p.left + width > workArea.left
                      && p.top < workArea.top + workArea.height && p.top + height > workArea.top;
    return seen ? p : centred;
}

std::optional<Position> MoveAsideFor(bool movedAside, const Rect &opened, const Rect &own, const Rect &workArea)
{
    const std::optional<Position> p =
        searchplacement::MoveAsideFor(movedAside, inside(opened, workArea), inside(own, workArea),
                                      QSizeF(workArea.width, workArea.height));
    if (!p)
        return std::nullopt;
    return onScreen(*p, workArea);
}

std::optional<Position> MoveBesidePlayer(bool movedAside, const Rect &player, const Rect &own, const Rect &workArea)
{
    if (movedAside)
        return std::nullopt;
    const Rect p = inside(player, workArea);
    const Rect o = inside(own, workArea);
    if (!overlaps(o.top, o.height, p.top, p.height) || !overlaps(o.left, o.width, p.left, p.width))
        return std::nullopt;
    const int right = twips::roundHalfEven(p.left + p.width);
    const double left = workArea.width >= o.width + right ? right : twips::roundHalfEven(p.left - o.width);
    return onScreen({left, o.top}, workArea);
}

} // namespace tessivo::findfilesplacement
