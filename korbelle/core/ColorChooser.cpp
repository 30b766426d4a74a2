#include "korbelle/core/ColorChooser.h"

#include "korbelle/core/DrawingState.h"
#include "platform/core/Twips.h"
#include "platform/ui/Surface.h"

#include <algorithm>

namespace korbelle {

std::vector<Colour> HueStripRows(int height)
{
    std::vector<Colour> rows(size_t(std::max(height, 0)), RGB(0, 0, 0));
    if (height <= 0)
        return rows;
    const double sixth = height / 6.0;
    const double s = 255 / sixth;
    const int n = nearest(sixth);
    // A box from row y1 to y2 covers the rows their nearest whole numbers span.
    auto box = [&rows, height](double y1, double y2, Colour c) {
        const int from = std::max(nearest(y1), 0), to = std::min(nearest(y2), height - 1);
        for (int y = from; y <= to; ++y)
            rows[size_t(y)] = c;
    };
    for (int i = 0; i <= n; ++i) {
        const int rising = nearest(s * i), falling = nearest(255 - s * i);
        box(i, i, colour(255, 0, rising));
        box(sixth + i, sixth + i + 2, colour(falling, 0, 255));
        box(2 * sixth + i, 2 * sixth + i + 2, colour(0, rising, 255));
        box(3 * sixth + i, 3 * sixth + i + 2, colour(0, 255, falling));
        box(4 * sixth + i, 4 * sixth + i + 2, colour(rising, 255, 0));
        box(5 * sixth + i, 5 * sixth + i + 2, colour(255, falling, 0));
    }
    return rows;
}

void PaintShadeField(ui::PixelRows &field, Colour hue)
{
    const int W = field.width(), H = field.height();
    if (W <= 0 || H <= 0)
        return;
    const ColourChannels c = SplitColor(qint32(hue));
    double top[3] = {255, 255, 255};
    // A field one pixel wide or high has no steps.
    const double columns = W > 1 ? W - 1 : 1, rowsDown = H > 1 ? H - 1 : 1;
    const double columnStep[3] = {(255 - c.R) / columns, (255 - c.G) / columns, (255 - c.B) / columns};
    for (int x = 0; x <= nearest(W - 1); ++x) {
        double value[3] = {top[0], top[1], top[2]};
        const double rowStep[3] = {top[0] / rowsDown, top[1] / rowsDown, top[2] / rowsDown};
        for (int y = 0; y <= nearest(H - 1); ++y) {
            field.set(x, y, colour(nearest(value[0]), nearest(value[1]), nearest(value[2])));
            for (int i = 0; i < 3; ++i)
                value[i] -= rowStep[i];
        }
        for (int i = 0; i < 3; ++i)
            top[i] -= columnStep[i];
    }
}

QPoint HoldOnField(double x, double y, int width, int height)
{
    const double right = std::max(width - 1, 0), bottom = std::max(height - 1, 0);
    return QPoint(nearest(std::clamp(x, 0.0, right)), nearest(std::clamp(y, 0.0, bottom)));
}

int ChooserTop(int panelTopPixels, double mainTop, double titleBarHeight, double dialogHeight, double workAreaBottom)
{
    int t = nearest(panelTopPixels * double(twips::perPixelY()) + mainTop + titleBarHeight + 720);
    if (workAreaBottom < dialogHeight + t)
        t = nearest(workAreaBottom - dialogHeight - 30);
    return t;
}

} // namespace korbelle
