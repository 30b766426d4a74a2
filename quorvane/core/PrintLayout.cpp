#include "quorvane/core/PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace quorvane::printing {

Orientation OrientationFor(QSize picture)
{
    return picture.width() > picture.height() ? Orientation::Landscape : Orientation::Portrait;
}

QRect PictureRect(QSize picture, QSize page)
{
    if (picture.width() <= 0 || picture.height() <= 0 || page.width() <= 0 || page.height() <= 0)
        return QRect();
    const double scale = std::min(double(page.width()) / picture.width(), double(page.height()) / picture.height());
    const int width = std::clamp(int(std::lround(picture.width() * scale)), 1, page.width());
    const int height = std::clamp(int(std::lround(picture.height() * scale)), 1, page.height());
    return QRect((page.width() - width) / 2, (page.height() - height) / 2, width, height);
}

int CopiesOf(int asked)
{
    return std::clamp(asked, 1, 99);
}

int PagesToDraw(int copies, bool targetMakesCopies)
{
    return targetMakesCopies ? 1 : CopiesOf(copies);
}

} // namespace quorvane::printing
