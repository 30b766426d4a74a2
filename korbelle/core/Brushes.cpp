#include "korbelle/core/Brushes.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "platform/ui/Surface.h"

#include <algorithm>
#include <cmath>

namespace korbelle {

namespace {

// The largest j with j * j <= limit (limit >= 0).
int rootFloor(long long limit)
{
    auto j = static_cast<long long>(std::sqrt(double(limit)));
    while (j * j > limit)
        --j;
    while ((j + 1) * (j + 1) <= limit)
        ++j;
    return int(j);
}

// Walks the dab's disc, calling visit(x, y, ring) for each pixel once, in
// the rings' order. A pixel lies in ring k when it is within ring k's
// radius and beyond ring k - 1's (the radii never fall), which is what the
// walk over a coverage mask gives, without the mask.
template <typename Visit>
void WalkRings(double X, double Y, int S, int n, Visit visit)
{
    if (n < 1)
        return;
    const std::vector<int> radii = RingRadii(S, n);
    long long inner = -1; // the squared radius already covered
    for (int k = 1; k <= n; ++k) {
        const int r = radii[size_t(k - 1)];
        const long long outer = (long long)r * r;
        if (outer <= inner)
            continue;
        for (int i = -r; i <= r; ++i) {
            const long long ii = (long long)i * i;
            const int jmax = rootFloor(outer - ii);
            const int jin = inner >= ii ? rootFloor(inner - ii) : -1;
            const int x = nearest(X + i);
            for (int j = -jmax; j <= jmax; ++j) {
                if (j >= -jin && j <= jin) {
                    j = jin;
                    continue;
                }
                visit(x, nearest(Y + j), k);
            }
        }
        inner = outer;
    }
}

} // namespace

std::vector<int> RingRadii(int S, int n)
{
    std::vector<int> radii;
    for (int k = 1; k <= n; ++k)
        radii.push_back(nearest(double(S) / n * k));
    return radii;
}

Colour BlendTowards(qint32 P, Colour target, int m, int i)
{
    if (m <= 0)
        return Colour(P);
    const ColourChannels p = SplitColor(P), t = SplitColor(qint32(target));
    auto channel = [m, i](int tc, int pc) {
        const double value = tc == pc ? tc : tc - double(i) * (tc - pc) / m;
        return nearest(std::clamp(value, 0.0, 255.0));
    };
    return colour(channel(t.R, p.R), channel(t.G, p.G), channel(t.B, p.B));
}

Colour BlendWithToolColor(qint32 P, int m, int i)
{
    return BlendTowards(P, ToolColour(), m, i);
}

Colour BlendLightDark(qint32 P, int m, int i, bool darken)
{
    return BlendTowards(P, darken ? RGB(0, 0, 0) : RGB(255, 255, 255), m, i);
}

void PaintAirbrush(ui::PixelRows &pixels, double X, double Y, int S, int n)
{
    const double p = Drawing().settingValue(setting::AirbrushPressure);
    const Colour tool = ToolColour();
    WalkRings(X, Y, S, n, [&](int x, int y, int k) {
        if (!pixels.contains(x, y))
            return;
        const int m = nearest((11 - p / 10) * n), i = nearest((10 - p / 10) * n + k);
        pixels.set(x, y, BlendTowards(qint32(pixels.get(x, y)), tool, m, i));
    });
}

void PaintBrightenBrush(ui::PixelRows &pixels, double X, double Y, int S, int n, bool darken)
{
    const double p = Drawing().settingValue(setting::BrightenPressure);
    WalkRings(X, Y, S, n, [&](int x, int y, int k) {
        if (!pixels.contains(x, y))
            return;
        const int m = nearest((101 - p) * n), i = nearest((100 - p) * n + k);
        pixels.set(x, y, BlendLightDark(qint32(pixels.get(x, y)), m, i, darken));
    });
}

namespace {

// A quarter of the sum, the halves to even.
inline unsigned QuarterRounded(unsigned sum)
{
    unsigned q = sum >> 2;
    const unsigned rest = sum & 3;
    if (rest > 2 || (rest == 2 && (q & 1)))
        ++q;
    return q;
}

} // namespace

void PaintBlurBrush(ui::PixelRows &pixels, double X, double Y, int S, int n)
{
    const int w = pixels.width(), h = pixels.height();
    WalkRings(X, Y, S, n, [&](int x, int y, int) {
        // A visit just right of or below the layer still writes its upper
        // and left neighbours.
        if (x < 0 || y < 0 || x > w || y > h)
            return;
        if (x >= 1 && y >= 1 && x < w && y < h) {
            // All four inside: straight on the scanlines.
            QRgb *row = pixels.row(y), *above = pixels.row(y - 1);
            const QRgb a = row[x], b = above[x], c = above[x - 1], d = row[x - 1];
            const unsigned red = QuarterRounded(qRed(a) + qRed(b) + qRed(c) + qRed(d));
            const unsigned green = QuarterRounded(qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d));
            const unsigned blue = QuarterRounded(qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d));
            const QRgb average = qRgb(int(red), int(green), int(blue));
            row[x] = above[x] = above[x - 1] = row[x - 1] = average;
            return;
        }
        const QPoint at[4] = {{x, y}, {x, y - 1}, {x - 1, y - 1}, {x - 1, y}};
        int sum[3] = {0, 0, 0};
        for (const QPoint &q : at) {
            const ColourChannels c = SplitColor(qint32(pixels.get(q.x(), q.y())));
            sum[0] += std::clamp(c.R, 0, 255);
            sum[1] += std::clamp(c.G, 0, 255);
            sum[2] += std::clamp(c.B, 0, 255);
        }
        const Colour average = colour(nearest(sum[0] / 4.0), nearest(sum[1] / 4.0), nearest(sum[2] / 4.0));
        for (const QPoint &q : at)
            pixels.set(q.x(), q.y(), average);
    });
}

} // namespace korbelle
