#include "korbelle/core/FloodFill.h"

#include "platform/ui/Surface.h"

#include <vector>

namespace korbelle {

long long FloodFill(ui::PixelRows &pixels, int x, int y, Colour fill)
{
    if (!pixels.contains(x, y))
        return 0;
    const QRgb target = pixels.row(y)[x];
    const QRgb paint = ui::PixelRows::ToPixel(fill);
    if (paint == target)
        return 0;
    const int width = pixels.width(), height = pixels.height();
    long long painted = 0;
    std::vector<QPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        QRgb *row = pixels.row(seed.y());
        if (row[seed.x()] != target)
            continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && row[left - 1] == target)
            --left;
        while (right < width - 1 && row[right + 1] == target)
            ++right;
        for (int i = left; i <= right; ++i)
            row[i] = paint;
        painted += right - left + 1;
        // One seed for each run of the colour above and below the span.
        for (int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            const QRgb *next = pixels.row(ny);
            for (int i = left; i <= right; ++i) {
                if (next[i] == target && (i == left || next[i - 1] != target))
                    seeds.emplace_back(i, ny);
            }
        }
    }
    return painted;
}

} // namespace korbelle
