#include "korbelle/core/MainPlacement.h"

#include "common/MainPlacement.h"
#include "common/NumericText.h"

#include <cmath>
#include <limits>

namespace korbelle::placement {

namespace {

// A stored value as the load takes it; nothing ends the placement.
std::optional<double> storedNumber(const QString &text, double fallback)
{
    if (text.isEmpty())
        return fallback;
    if (!IsNumericText(text))
        return std::nullopt;
    const double value = NumericValue(text);
    if (!std::isfinite(value) || value < double(std::numeric_limits<qint32>::min())
        || value > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return value;
}

QList<QRect> tile(const QRect &area, int count, bool rows)
{
    QList<QRect> out;
    if (count <= 0 || area.isEmpty())
        return out;
    const int length = rows ? area.height() : area.width();
    const int each = length / count;
    int extra = length % count;
    int at = rows ? area.top() : area.left();
    for (int i = 0; i < count; ++i) {
        const int size = each + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
        out << (rows ? QRect(area.left(), at, area.width(), size) : QRect(at, area.top(), size, area.height()));
        at += size;
    }
    return out;
}

} // namespace

Placement RestoredPlacement(const StoredPlacement &stored, int workAreaWidth, int workAreaHeight)
{
    Placement p;
    p.width = storedNumber(stored.width, MinimumWidth);
    if (!p.width)
        return p;
    p.height = storedNumber(stored.height, MinimumHeight);
    if (!p.height)
        return p;
    p.left = storedNumber(stored.left, mainplacement::Centred(workAreaWidth, MinimumWidth));
    if (!p.left)
        return p;
    p.top = storedNumber(stored.top, mainplacement::Centred(workAreaHeight, MinimumHeight));
    return p;
}

std::optional<QSize> RaisedToMinimum(QSize outer)
{
    if (outer.width() < MinimumWidth)
        return QSize(MinimumWidth, outer.height());
    if (outer.height() < MinimumHeight)
        return QSize(outer.width(), MinimumHeight);
    return std::nullopt;
}

std::optional<QSize> FittedToWorkArea(QSize outer, QSize workArea)
{
    QSize fitted = outer;
    if (outer.height() > MinimumHeight && workArea.height() < outer.height())
        fitted.setHeight(workArea.height());
    if (outer.width() > MinimumWidth && workArea.width() < outer.width())
        fitted.setWidth(workArea.width());
    if (fitted == outer)
        return std::nullopt;
    return fitted;
}

QList<QRect> TileRows(const QRect &area, int count)
{
    return tile(area, count, true);
}

QList<QRect> TileColumns(const QRect &area, int count)
{
    return tile(area, count, false);
}

} // namespace korbelle::placement
