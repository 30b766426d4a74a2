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

// A piece of one column of a ring: the offsets (i, j) for j from j0 to j1.
struct ColumnRun {
    int i, j0, j1, ring;
};

// The dab's disc as column runs in the walk's order: ring by ring, column by
// column from the left, each column from the top. A pixel lies in ring k
// when it is within ring k's radius and beyond ring k - 1's (the radii never
// fall), which is what the walk over a coverage mask gives, without the
// mask. The runs depend on the size alone and are kept for the next dab.
const std::vector<ColumnRun> &RunsOf(int S, int n, const std::vector<int> &radii)
{
    thread_local int keptS = -1, keptN = -1;
    thread_local std::vector<ColumnRun> kept;
    if (S == keptS && n == keptN)
        return kept;
    kept.clear();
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
            if (jin < 0) {
                kept.push_back({i, -jmax, jmax, k});
            } else if (jin < jmax) {
                kept.push_back({i, -jmax, -jin - 1, k});
                kept.push_back({i, jin + 1, jmax, k});
            }
        }
        inner = outer;
    }
    keptS = S;
    keptN = n;
    return kept;
}

// The dab's rounded columns and rows, for the offsets -reach to reach.
struct DabPlaces {
    int reach = 0;
    std::vector<int> columns, rows;
    // Each column one right of the one before, each row one below.
    bool columnsInStep = true, rowsInStep = true;

    DabPlaces(double X, double Y, int reach) : reach(reach), columns(size_t(2 * reach + 1)), rows(columns.size())
    {
        columnsInStep = Round(X, columns);
        rowsInStep = Round(Y, rows);
    }
    int column(int i) const { return columns[index(i)]; }
    int row(int j) const { return rows[index(j)]; }

private:
    // The places centre + d, rounded; true when they are one apart.
    bool Round(double centre, std::vector<int> &places) const
    {
        if (centre == std::floor(centre) && std::abs(centre) < 1e9) {
            // A whole number rounds to itself.
            const int first = int(centre) - reach;
            for (size_t d = 0; d < places.size(); ++d)
                places[d] = first + int(d);
            return true;
        }
        bool inStep = true;
        for (int d = -reach; d <= reach; ++d) {
            places[index(d)] = nearest(centre + d);
            if (d > -reach && places[index(d)] != places[index(d - 1)] + 1)
                inStep = false;
        }
        return inStep;
    }
    // The place of offset d (-reach to reach) in the lists.
    size_t index(int d) const
    {
        const int at = d + reach;
        return static_cast<size_t>(at);
    }
};

// Walks the dab's disc, calling visit(x, y, ring) for each pixel once, in
// the rings' order.
template <typename Visit>
void WalkRings(double X, double Y, int S, int n, Visit visit)
{
    if (n < 1)
        return;
    const std::vector<int> radii = RingRadii(S, n);
    const DabPlaces places(X, Y, std::max(S, radii.back()));
    for (const ColumnRun &run : RunsOf(S, n, radii)) {
        const int x = places.column(run.i);
        for (int j = run.j0; j <= run.j1; ++j)
            visit(x, places.row(j), run.ring);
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

// The blur works on the three channels of a pixel at once: each in a lane of
// 16 bits, so that the sum of four pixels (at most 1020 a channel) does not
// spill into the next lane.
constexpr quint64 LaneOnes = 0x0000'0001'0001'0001ULL;

inline quint64 Spread(QRgb pixel)
{
    return quint64(pixel & 0xFF) | (quint64(pixel & 0xFF00) << 8) | (quint64(pixel & 0xFF0000) << 16);
}

inline QRgb Packed(quint64 lanes)
{
    return QRgb(0xFF000000u | (lanes & 0xFF) | ((lanes >> 8) & 0xFF00) | ((lanes >> 16) & 0xFF0000));
}

// A quarter of each lane's sum, the halves to even: one more when the rest
// is 3, or 2 with an odd quarter.
inline quint64 QuarterRounded(quint64 sum)
{
    const quint64 quarter = (sum >> 2) & (LaneOnes * 0x3FFF);
    const quint64 half = (sum >> 1) & LaneOnes, rest = sum & LaneOnes, odd = quarter & LaneOnes;
    return quarter + (half & (rest | odd));
}

} // namespace

void PaintBlurBrush(ui::PixelRows &pixels, double X, double Y, int S, int n)
{
    if (n < 1)
        return;
    const int w = pixels.width(), h = pixels.height();
    // Each visit writes its average to the row above and to its own row. The
    // next visit of a column run (the pixel below) writes its own row's pair
    // again, so that pair waits until it is known that no such visit comes:
    // the visit below reads it from here instead of the layer. Every other
    // visit writes the waiting pair out first, so the layer reads as the
    // plain walk leaves it.
    bool waiting = false;
    int waitingX = 0, waitingY = 0;
    quint64 waitingAverage = 0;
    auto writeWaiting = [&] {
        if (!waiting)
            return;
        QRgb *row = pixels.row(waitingY);
        row[waitingX] = row[waitingX - 1] = Packed(waitingAverage);
        waiting = false;
    };
    auto visit = [&](int x, int y) {
        // A visit just right of or below the layer still writes its upper
        // and left neighbours.
        if (x < 0 || y < 0 || x > w || y > h)
            return;
        if (x >= 1 && y >= 1 && x < w && y < h) {
            // All four inside: straight on the scanlines.
            QRgb *row = pixels.row(y), *above = pixels.row(y - 1);
            quint64 sum;
            if (waiting && waitingX == x && waitingY == y - 1) {
                sum = Spread(row[x]) + Spread(row[x - 1]) + (waitingAverage << 1);
            } else {
                writeWaiting();
                sum = Spread(row[x]) + Spread(above[x]) + Spread(above[x - 1]) + Spread(row[x - 1]);
            }
            waitingAverage = QuarterRounded(sum);
            above[x] = above[x - 1] = Packed(waitingAverage);
            waiting = true;
            waitingX = x;
            waitingY = y;
            return;
        }
        writeWaiting();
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
    };

    const std::vector<int> radii = RingRadii(S, n);
    const DabPlaces places(X, Y, std::max(S, radii.back()));
    const std::vector<ColumnRun> &runs = RunsOf(S, n, radii);
    if (!places.rowsInStep || !places.columnsInStep || places.columns.front() < 1 || places.columns.back() >= w
        || places.rows.front() < 1 || places.rows.back() >= h) {
        for (const ColumnRun &run : runs) {
            const int x = places.column(run.i);
            for (int j = run.j0; j <= run.j1; ++j)
                visit(x, places.row(j));
        }
        writeWaiting();
        return;
    }
    // The whole dab inside the layer, its rows and columns one apart: each
    // run straight on the scanlines, each visit after the first taking the
    // pair above from the one before.
    const int left = places.column(0), top = places.row(0);
    for (const ColumnRun &run : runs) {
        const int x = left + run.i, y0 = top + run.j0, y1 = top + run.j1;
        QRgb *above = pixels.row(y0 - 1), *row = pixels.row(y0);
        quint64 average;
        if (waiting && waitingX == x && waitingY == y0 - 1) {
            average = QuarterRounded(Spread(row[x]) + Spread(row[x - 1]) + (waitingAverage << 1));
        } else {
            writeWaiting();
            average = QuarterRounded(Spread(row[x]) + Spread(above[x]) + Spread(above[x - 1]) + Spread(row[x - 1]));
        }
        above[x] = above[x - 1] = Packed(average);
        for (int y = y0 + 1; y <= y1; ++y) {
            above = row;
            row = pixels.row(y);
            average = QuarterRounded(Spread(row[x]) + Spread(row[x - 1]) + (average << 1));
            above[x] = above[x - 1] = Packed(average);
        }
        waiting = true;
        waitingX = x;
        waitingY = y1;
        waitingAverage = average;
    }
    writeWaiting();
}

} // namespace korbelle
