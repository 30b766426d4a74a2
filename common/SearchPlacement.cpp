#include "common/SearchPlacement.h"

#include "platform/core/Twips.h"

#include <algorithm>

namespace searchplacement {

Position PositionForm(const QSizeF &mainWindow, const QSizeF &own)
{
    Position p;
    p.top = std::max(0, twips::roundHalfEven((mainWindow.height() - own.height()) / 2 - 300));
    p.left = (mainWindow.width() - own.width()) / 2;
    return p;
}

std::optional<Position> MoveAsideFor(bool movedAside, const Rect &opened, const Rect &own, const QSizeF &reference)
{
    if (movedAside || opened.top != 0 || opened.left != 0)
        return std::nullopt;
    if (!(opened.left + opened.width > own.left || opened.top + opened.height > own.top))
        return std::nullopt;
    Position p;
    p.top = std::max(0, twips::roundHalfEven(reference.height() - own.height));
    p.left = reference.width() - own.width;
    return p;
}

} // namespace searchplacement
