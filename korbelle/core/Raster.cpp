#include "korbelle/core/Raster.h"

#include "platform/ui/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace korbelle {

namespace {

constexpr int MaxWidth = 32767;

// The disc's rows: for each row offset from the centre pixel, the columns it
// covers (offsets from the centre pixel, both included).
struct Disc {
    int top = 0; // the first row's offset
    std::vector<std::pair<int, int>> rows;

    explicit Disc(int width)
    {
        width = std::clamp(width, 1, MaxWidth);
        const double r = width / 2.0;
        // Odd widths are centred on the pixel, even ones on its top-left corner.
        const double shift = (width % 2 == 0) ? 0.5 : 0.0;
        const double r2 = r * r;
        const int reach = width / 2 + 1;
        top = std::numeric_limits<int>::max();
        for (int dy = -reach; dy <= reach; ++dy) {
            const double cy = dy + shift;
            const double rest = r2 - cy * cy;
            if (rest < 0)
                continue;
            const double half = std::sqrt(rest);
            // Columns with |dx + shift| <= half.
            const int lo = int(std::ceil(-half - shift));
            const int hi = int(std::floor(half - shift));
            if (lo > hi)
                continue;
            if (top == std::numeric_limits<int>::max())
                top = dy;
            rows.emplace_back(lo, hi);
        }
    }
    int bottom() const { return top + int(rows.size()) - 1; }
};

// What a sweep covers, row by row of the layer.
class Coverage {
public:
    Coverage(int width, int height)
        : m_width(width), m_left(size_t(std::max(height, 0)), Empty), m_right(m_left.size(), -1)
    {
    }

    void add(const Disc &disc, QPoint c)
    {
        const qint64 first = std::max<qint64>(0, qint64(c.y()) + disc.top);
        const qint64 last = std::min<qint64>(qint64(m_left.size()) - 1, qint64(c.y()) + disc.bottom());
        for (qint64 y = first; y <= last; ++y) {
            const auto &[lo, hi] = disc.rows[size_t(y - (qint64(c.y()) + disc.top))];
            const qint64 left = std::max<qint64>(qint64(c.x()) + lo, 0);
            const qint64 right = std::min<qint64>(qint64(c.x()) + hi, m_width - 1);
            if (left > right)
                continue;
            m_left[size_t(y)] = std::min(m_left[size_t(y)], int(left));
            m_right[size_t(y)] = std::max(m_right[size_t(y)], int(right));
        }
    }

    void paint(ui::PixelRows &pixels, Colour colour) const
    {
        for (size_t y = 0; y < m_left.size(); ++y) {
            if (m_left[y] <= m_right[y])
                pixels.fillSpan(int(y), m_left[y], m_right[y], colour);
        }
    }

private:
    static constexpr int Empty = std::numeric_limits<int>::max();
    int m_width;
    std::vector<int> m_left, m_right;
};

// Whether a disc at c can touch the layer at all.
bool mayTouch(const Disc &disc, QPoint c, int width, int height, int reach)
{
    return qint64(c.x()) + reach >= 0 && qint64(c.x()) - reach < width && qint64(c.y()) + disc.bottom() >= 0
           && qint64(c.y()) + disc.top < height;
}

} // namespace

std::vector<QPoint> LinePoints(QPoint a, QPoint b)
{
    const qint64 dx = std::llabs(qint64(b.x()) - a.x());
    const qint64 dy = std::llabs(qint64(b.y()) - a.y());
    const int sx = b.x() >= a.x() ? 1 : -1;
    const int sy = b.y() >= a.y() ? 1 : -1;
    std::vector<QPoint> points;
    points.reserve(size_t(std::max(dx, dy) + 1));
    qint64 x = a.x(), y = a.y();
    qint64 err = dx - dy;
    while (true) {
        points.emplace_back(int(x), int(y));
        if (x == b.x() && y == b.y())
            break;
        const qint64 e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    return points;
}

void RasterLine(ui::PixelRows &pixels, QPoint a, QPoint b, int width, Colour colour)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return;
    const Disc disc(width);
    const int reach = std::clamp(width, 1, MaxWidth) / 2 + 1;
    if (width <= 1) {
        for (const QPoint &p : LinePoints(a, b))
            pixels.set(p.x(), p.y(), colour);
        return;
    }
    Coverage coverage(pixels.width(), pixels.height());
    for (const QPoint &p : LinePoints(a, b)) {
        if (mayTouch(disc, p, pixels.width(), pixels.height(), reach))
            coverage.add(disc, p);
    }
    coverage.paint(pixels, colour);
}

void RasterDot(ui::PixelRows &pixels, QPoint centre, int width, Colour colour)
{
    RasterLine(pixels, centre, centre, width, colour);
}

void RasterDot(ui::Surface &layer, QPoint centre, int width, Colour colour)
{
    layer.editPixels([&](ui::PixelRows &pixels) { RasterDot(pixels, centre, width, colour); });
}

void RasterLine(ui::Surface &layer, QPoint a, QPoint b, int width, Colour colour)
{
    layer.editPixels([&](ui::PixelRows &pixels) { RasterLine(pixels, a, b, width, colour); });
}

} // namespace korbelle
