#include "quorvane/core/PictureFit.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

QSize PictureFit(QSize natural, QSize room)
{
    if (natural.width() <= 0 || natural.height() <= 0 || room.width() <= 0 || room.height() <= 0)
        return QSize();
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return natural;
    const double scale = std::min(double(room.width()) / natural.width(), double(room.height()) / natural.height());
    return QSize(std::max(1, int(std::floor(natural.width() * scale + 1e-9))),
                 std::max(1, int(std::floor(natural.height() * scale + 1e-9))));
}

} // namespace quorvane
