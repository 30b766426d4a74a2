#include "quorvane/core/MagnifierView.h"

#include <algorithm>

namespace quorvane::magnifier {

QRect SourceRect(QPoint pointer, QSize view, const QRect &screen, int zoom)
{
    if (zoom < 1 || view.isEmpty() || screen.isEmpty())
        return QRect();
    const int width = std::min(std::max(1, view.width() / zoom), screen.width());
    const int height = std::min(std::max(1, view.height() / zoom), screen.height());
    const int left = std::clamp(pointer.x() - width / 2, screen.left(), screen.right() + 1 - width);
    const int top = std::clamp(pointer.y() - height / 2, screen.top(), screen.bottom() + 1 - height);
    return QRect(left, top, width, height);
}

} // namespace quorvane::magnifier
