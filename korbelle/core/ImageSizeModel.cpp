#include "korbelle/core/ImageSizeModel.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureLimits.h"

#include <algorithm>
#include <cmath>

namespace korbelle {

namespace {
int wholeSide(double v)
{
    if (!std::isfinite(v))
        return 0;
    return nearest(std::clamp(v, 0.0, 1e9));
}
} // namespace

int ImageSizeModel::HeightForWidth(double width) const
{
    if (m_picture.width() <= 0)
        return 0;
    return wholeSide(double(m_picture.height()) * width / m_picture.width());
}

int ImageSizeModel::WidthForHeight(double height) const
{
    if (m_picture.height() <= 0)
        return 0;
    return wholeSide(double(m_picture.width()) * height / m_picture.height());
}

bool ImageSizeModel::Acceptable(QSize size)
{
    return WithinPictureLimits(size);
}

QString ImageSizeModel::RefusedMessage()
{
    return QStringLiteral("The picture must be 1 to 32767 pixels wide and high, and at most 64 megapixels.");
}

} // namespace korbelle
