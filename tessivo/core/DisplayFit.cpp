#include "tessivo/core/DisplayFit.h"

#include "platform/core/Twips.h"

#include <algorithm>

namespace tessivo::displayfit {

namespace {

double whole(double value)
{
    return twips::roundHalfEven(value);
}

} // namespace

int VideoLargeChange(int max)
{
    int step = 100;
    if (max >= 3000)
        step = twips::roundHalfEven(max / 1000.0);
    else if (max >= 1000)
        step = twips::roundHalfEven(max / 500.0);
    else if (max >= 600)
        step = twips::roundHalfEven(max / 200.0);
    return std::max(step, 100);
}

QSizeF VideoWindowSize(QPointF place, double controlTop, QSizeF controlSize, double titleHeight, const QRectF &workArea)
{
    double w = whole(controlSize.width() + 90);
    if (w <= VideoMinWidth)
        w = VideoMinWidth;
    else if (workArea.right() < place.x() + w)
        w = workArea.right() - place.x();
    double h = whole(controlTop + controlSize.height() + titleHeight + 30);
    if (workArea.bottom() <= place.y() + h)
        h = workArea.bottom() - place.y();
    return QSizeF(w, h);
}

QSizeF FitPicture(QSizeF natural, QSizeF room)
{
    const double H = natural.height(), W = natural.width();
    if (H <= 0 || W <= 0)
        return QSizeF(0, 0);
    double height = H, width = W;
    bool reduced = false;
    if (height > room.height()) {
        height = room.height();
        reduced = true;
    }
    if (width > room.width()) {
        width = room.width();
        reduced = true;
    }
    if (reduced) {
        if (H > W)
            height = width * H / W;
        else
            width = height * W / H;
        if (height > room.height()) {
            height = room.height();
            width = height * W / H;
        }
        if (width > room.width()) {
            width = room.width();
            height = width * H / W;
        }
    }
    return QSizeF(std::max(0.0, whole(width)), std::max(0.0, whole(height)));
}

QSizeF FitPictureToWindow(QSizeF shown, QSizeF window, double verticalChrome, double horizontalMargin)
{
    if (shown.width() <= 0 || shown.height() <= 0)
        return QSizeF(0, 0);
    const double ratio = shown.height() / shown.width();
    double height = window.height() - verticalChrome;
    double width = height / ratio;
    if (width + horizontalMargin > window.width()) {
        width = window.width() - horizontalMargin;
        height = width * ratio;
    }
    return QSizeF(std::max(0.0, whole(width)), std::max(0.0, whole(height)));
}

} // namespace tessivo::displayfit
