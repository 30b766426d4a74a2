#include "korbelle/core/Shapes.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/ui/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korbelle {

namespace {

// A rounded box of `width` x `height` pixels with corner radii rx, ry: how
// many pixels row i (from its nearer edge, 0 the outermost) leaves out at
// each end, or -1 when the row is empty.
class RoundedRows {
public:
    RoundedRows(qint64 width, qint64 height, double rx, double ry)
        : m_width(width), m_height(height), m_rx(std::min(rx, width / 2.0)), m_ry(std::min(ry, height / 2.0))
    {
    }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    // Row i counted from the nearer of the top and bottom edges.
    qint64 inset(qint64 i) const
    {
        if (empty())
            return -1;
        const double d = i + 0.5; // the pixel centre's distance from the edge
        if (m_ry <= 0 || m_rx <= 0 || d >= m_ry)
            return 0;
        const double t = (m_ry - d) / m_ry;
        const double in = m_rx - m_rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        // Pixels whose centres lie left of the curve: ceil(in - 1/2).
        const qint64 skip = qint64(std::ceil(in - 0.5));
        return std::max<qint64>(skip, 0) * 2 >= m_width ? -1 : std::max<qint64>(skip, 0);
    }

private:
    qint64 m_width, m_height;
    double m_rx, m_ry;
};

} // namespace

void DrawRoundBox(ui::PixelRows &pixels, QPoint corner1, QPoint corner2, QSize corner, int border, Colour outline,
                  std::optional<Colour> fill)
{
    const qint64 left = std::min(corner1.x(), corner2.x()), right = std::max(corner1.x(), corner2.x());
    const qint64 top = std::min(corner1.y(), corner2.y()), bottom = std::max(corner1.y(), corner2.y());
    const qint64 width = right - left + 1, height = bottom - top + 1;
    // Nothing of the box on the layer: nothing to do.
    if (right < 0 || bottom < 0 || left >= pixels.width() || top >= pixels.height())
        return;
    const double ew = std::min<double>(std::abs(corner.width()), width);
    const double eh = std::min<double>(std::abs(corner.height()), height);
    const qint64 w = std::max(border, 1);
    const RoundedRows outer(width, height, ew / 2, eh / 2);
    const RoundedRows inner(width - 2 * w, height - 2 * w, std::max(0.0, ew / 2 - w), std::max(0.0, eh / 2 - w));

    const qint64 firstRow = std::max<qint64>(top, 0), lastRow = std::min<qint64>(bottom, pixels.height() - 1);
    for (qint64 y = firstRow; y <= lastRow; ++y) {
        const qint64 i = std::min(y - top, bottom - y);
        const qint64 skip = outer.inset(i);
        if (skip < 0)
            continue;
        const qint64 a = left + skip, b = right - skip;
        // The inner box's row, in its own rows.
        qint64 innerSkip = -1;
        if (y - top >= w && bottom - y >= w)
            innerSkip = inner.inset(std::min(y - top - w, bottom - w - y));
        const auto span = [&](qint64 from, qint64 to, Colour c) {
            if (from <= to)
                pixels.fillSpan(int(y), int(std::clamp<qint64>(from, -1, pixels.width())),
                                int(std::clamp<qint64>(to, -1, pixels.width())), c);
        };
        if (innerSkip < 0) {
            span(a, b, outline);
            continue;
        }
        const qint64 c = left + w + innerSkip, d = right - w - innerSkip;
        span(a, std::min(c - 1, b), outline);
        span(std::max(d + 1, a), b, outline);
        if (fill)
            span(std::max(c, a), std::min(d, b), *fill);
    }
}

void PlaceRubberBand(const PictureDocument &doc, ViewFrame &band, int x, int y, double zoom)
{
    const double k = zoom / 100.0;
    const double x0 = doc.Buffer.currentX(), y0 = doc.Buffer.currentY();
    const double left = x > x0 ? x0 * k : k * x;
    const double width = x > x0 ? k * x - x0 * k : x0 * k - k * x;
    const double top = y > y0 ? y0 * k : k * y;
    const double height = y > y0 ? k * y - y0 * k : y0 * k - k * y;
    band.rect = QRectF(left, top, width, height);
    band.shown = true;
}

ShapeLook ApplyShapeLook(PictureDocument &doc, int borderEntry)
{
    const DrawingState &state = Drawing();
    ShapeLook look;
    look.outline = ToolColour();
    look.border = nearest(state.settingValue(borderEntry));
    switch (state.ShapeFillStyle) {
    case 1: look.fill = state.MouseButtonHeld == 1 ? state.SelColor[1] : state.SelColor[0]; break;
    case 2:
        look.border = 1;
        look.fill = look.outline;
        break;
    default: break;
    }
    for (ui::Surface *layer : {&doc.Buffer, &doc.BufferSelected}) {
        layer->setDrawWidth(look.border);
        layer->setFillStyle(look.fill ? ui::FillStyle::Solid : ui::FillStyle::Transparent);
        if (look.fill)
            layer->setFillColor(*look.fill);
    }
    return look;
}

} // namespace korbelle
