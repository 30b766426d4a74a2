#include "korbelle/core/Raster.h"

#include "platform/ui/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace korbelle {

namespace {

constexpr int MaxWidth = 32767;

// The columns of row y whose pixel centres lie within r of the segment from
// a to b (continuous coordinates, pixel i's centre at i + 1/2): an interval,
// since the swept disc is convex; lo > hi when the row misses it.
struct Capsule {
    QPointF a, b;
    double r;

    std::pair<double, double> row(double py) const
    {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        const auto disc = [&](QPointF c) {
            const double dy = py - c.y();
            if (std::abs(dy) <= r) {
                const double h = std::sqrt(r * r - dy * dy);
                lo = std::min(lo, c.x() - h);
                hi = std::max(hi, c.x() + h);
            }
        };
        disc(a);
        disc(b);
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length > 0) {
            // The band beside the segment: 0 <= (p - a).u <= length and
            // |(p - a).n| <= r, each linear in x along the row.
            const double ux = d.x() / length, uy = d.y() / length;
            const double nx = -uy, ny = ux;
            double from = -std::numeric_limits<double>::infinity(), to = -from;
            const auto within = [&](double coefficient, double offset, double low, double high) {
                // low <= coefficient * (x - a.x) + offset <= high
                if (std::abs(coefficient) < 1e-12) {
                    if (offset < low || offset > high)
                        from = std::numeric_limits<double>::infinity();
                    return;
                }
                double x1 = (low - offset) / coefficient + a.x(), x2 = (high - offset) / coefficient + a.x();
                if (x1 > x2)
                    std::swap(x1, x2);
                from = std::max(from, x1);
                to = std::min(to, x2);
            };
            within(ux, (py - a.y()) * uy, 0, length);
            within(nx, (py - a.y()) * ny, -r, r);
            if (from <= to) {
                lo = std::min(lo, from);
                hi = std::max(hi, to);
            }
        }
        return {lo, hi};
    }
};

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
    if (width <= 1) {
        for (const QPoint &p : LinePoints(a, b))
            pixels.set(p.x(), p.y(), colour);
        return;
    }
    width = std::min(width, MaxWidth);
    // Odd widths are centred on the pixels' centres, even ones on their
    // top-left corners.
    const double shift = width % 2 == 0 ? 0.0 : 0.5;
    const Capsule capsule{QPointF(a.x() + shift, a.y() + shift), QPointF(b.x() + shift, b.y() + shift), width / 2.0};
    const double top = std::min(capsule.a.y(), capsule.b.y()) - capsule.r;
    const double bottom = std::max(capsule.a.y(), capsule.b.y()) + capsule.r;
    const int firstRow = int(std::clamp(std::floor(top), 0.0, double(pixels.height())));
    const int lastRow = int(std::clamp(std::ceil(bottom), -1.0, double(pixels.height() - 1)));
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto [lo, hi] = capsule.row(y + 0.5);
        if (!(lo <= hi))
            continue;
        const double left = std::ceil(lo - 0.5), right = std::floor(hi - 0.5);
        if (left > right || right < 0 || left >= pixels.width())
            continue;
        pixels.fillSpan(y, int(std::max(left, 0.0)), int(std::min(right, double(pixels.width() - 1))), colour);
    }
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
