#include "tessivo/core/BrowserLayout.h"

#include "common/SettingValues.h"
#include "platform/core/Twips.h"

#include <algorithm>

namespace tessivo::browserlayout {

namespace {

double ValueOf(const QString &stored, double missing, double design)
{
    if (stored.isNull())
        return missing;
    return NumberOf(stored).value_or(design);
}

QString Twips(double value)
{
    return QString::number(twips::roundHalfEven(value));
}

} // namespace

Placement LoadPlacement(const StoredPlacement &stored, const WorkArea &area)
{
    Placement placement;
    if (stored.maximized == QLatin1String("Yes")) {
        placement.maximized = true;
        return placement;
    }
    placement.height = ValueOf(stored.height, area.height, DesignHeight);
    placement.width = ValueOf(stored.width, area.width, DesignWidth);
    placement.top = ValueOf(stored.top, area.top, DesignTop);
    placement.left = ValueOf(stored.left, area.left, DesignLeft);
    return placement;
}

PlacementToStore ClosingPlacement(bool wasMaximized, int state, double top, double left, double lastHeight,
                                  double lastWidth)
{
    PlacementToStore store;
    if (wasMaximized) {
        store.maximized = QStringLiteral("Yes");
        return store;
    }
    store.maximized = QStringLiteral("No");
    if (state == 0) {
        store.top = top > 0 ? Twips(top) : QStringLiteral("0");
        store.left = left > 0 ? Twips(left) : QStringLiteral("0");
    }
    store.height = Twips(lastHeight);
    store.width = Twips(lastWidth);
    return store;
}

Arrangement ArrangeBrowser(const WindowState &window, const WorkArea &area, double storedTop, double storedLeft)
{
    Arrangement a;
    double h = window.height, w = window.width, t = window.top, l = window.left;
    if (window.state != 2) {
        h = std::min(h, area.height);
        w = std::min(w, area.width);
        // The minimum wins over the work area.
        h = std::max(h, MinimumHeight);
        w = std::max(w, MinimumWidth);
        // Just restored from maximised at the screen's origin: back to its place.
        if (window.state == 0 && window.lastState == 2 && t <= 0 && l <= 0) {
            t = storedTop;
            l = storedLeft;
        }
        a.moveLeft = l;
        a.moveTop = t;
        a.moveWidth = w;
        a.moveHeight = h;
    }
    a.lastHeight = h;
    a.lastWidth = w;

    a.check1Left = w - Check1Width - 180;
    a.removeLeft = w - RemoveWidth - 180;
    a.addLeft = a.removeLeft - AddWidth - 15;
    a.combo2Width = std::min(a.addLeft - 6555, 3600.0);
    a.combo2Left = a.addLeft - a.combo2Width;
    a.label2Left = a.combo2Left - 990;
    a.deleteAllLeft = w - DeleteAllWidth - 180;
    a.deleteLeft = a.deleteAllLeft - DeleteWidth - 60;
    a.makerLeft = a.deleteLeft - MakerWidth - 240;
    a.openLeft = a.makerLeft - OpenWidth - 15;
    a.combo1Width = a.openLeft - Combo1Left - 15;

    const double innerWidth = w - window.frameWidth;
    const double innerHeight = h - window.frameHeight;
    a.statusWidth = innerWidth - 2100;
    a.statusTop = innerHeight - StatusHeight;
    a.progressLeft = innerWidth - ProgressWidth;
    a.lockedLeft = a.progressLeft - LockedWidth;
    a.connectLeft = a.lockedLeft - ConnectWidth;

    a.stripWidth = w - 90;
    a.stripHeight = h - StripTop - window.captionHeight - 330;
    a.frameWidth = a.stripWidth - 45;
    a.frameHeight = a.stripHeight - window.captionHeight;
    return a;
}

std::optional<Size> FitToWorkArea(int state, double height, double width, const WorkArea &area)
{
    if (state == 2)
        return std::nullopt;
    Size size{height, width};
    if (area.height < height && area.height >= MinimumHeight)
        size.height = area.height;
    if (area.width < width && area.width >= MinimumWidth)
        size.width = area.width;
    if (size.height == height && size.width == width)
        return std::nullopt;
    return size;
}

} // namespace tessivo::browserlayout
