#include "korbelle/core/ZoomedView.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "platform/core/Twips.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace korbelle {

namespace {

// The mask's values: a pixel of a solid outline, and of a dotted one.
constexpr uchar Solid = 255;
constexpr uchar Dotted = 128;

// A frame's pixels: its outline from (left, top) to (left + width - 1,
// top + height - 1), in view pixels rounded.
QRect outlineOf(const QRectF &r)
{
    const int left = twips::roundHalfEven(r.left());
    const int top = twips::roundHalfEven(r.top());
    const int right = twips::roundHalfEven(r.left() + r.width()) - 1;
    const int bottom = twips::roundHalfEven(r.top() + r.height()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
}

bool anyOverlay(const PictureDocument &doc)
{
    return doc.SelectArea.shown || doc.CropArea.shown || doc.DrawBox.shown || doc.DrawCircle.shown
           || doc.FollowLine.shown;
}

void drawOverlays(const PictureDocument &doc, QPoint scroll, QImage &out)
{
    if (!anyOverlay(doc))
        return;
    QImage mask(out.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-scroll);
        p.setBrush(Qt::NoBrush);
        auto frame = [&p](const ViewFrame &f, uchar value, bool oval) {
            if (!f.shown)
                return;
            const QRect r = outlineOf(f.rect);
            p.setPen(QPen(QColor(value, value, value), 0));
            if (oval)
                p.drawEllipse(r);
            else if (r.width() <= 1 || r.height() <= 1)
                p.drawLine(r.topLeft(), r.bottomRight());
            else
                p.drawRect(r.adjusted(0, 0, -1, -1));
        };
        frame(doc.SelectArea, Dotted, false);
        frame(doc.CropArea, Dotted, false);
        frame(doc.DrawBox, Solid, false);
        frame(doc.DrawCircle, Solid, true);
        if (doc.FollowLine.shown) {
            p.setPen(QPen(QColor(Solid, Solid, Solid), 0));
            p.drawLine(doc.FollowLine.line);
        }
    }
    for (int y = 0; y < out.height(); ++y) {
        const uchar *m = mask.constScanLine(y);
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (m[x] == Solid || (m[x] == Dotted && ((x + scroll.x() + y + scroll.y()) & 1) == 0))
                row[x] ^= 0x00FFFFFF;
        }
    }
}

// One row of k x k blocks: columns [begin, end) of `row` show view pixels
// from `vx` on, each picture pixel k of them.
template <int K>
void fillWholeBlocks(QRgb *row, const QRgb *source, qint64 i, qint64 end, qint64 sx)
{
    for (; i + K <= end; i += K, ++sx) {
        const QRgb colour = source[sx];
        for (int r = 0; r < K; ++r)
            row[i + r] = colour;
    }
    if (i < end)
        std::fill(row + i, row + end, source[sx]);
}

void fillBlocks(QRgb *row, const QRgb *source, qint64 i, qint64 end, qint64 vx, int k)
{
    // The part of a block the viewport's edge cuts.
    if (const int into = int(vx % k); into != 0) {
        const qint64 run = std::min<qint64>(k - into, end - i);
        std::fill(row + i, row + i + run, source[vx / k]);
        i += run;
        vx += run;
    }
    const qint64 sx = vx / k;
    switch (k) {
    case 2: fillWholeBlocks<2>(row, source, i, end, sx); return;
    case 3: fillWholeBlocks<3>(row, source, i, end, sx); return;
    case 4: fillWholeBlocks<4>(row, source, i, end, sx); return;
    case 5: fillWholeBlocks<5>(row, source, i, end, sx); return;
    case 6: fillWholeBlocks<6>(row, source, i, end, sx); return;
    case 7: fillWholeBlocks<7>(row, source, i, end, sx); return;
    case 8: fillWholeBlocks<8>(row, source, i, end, sx); return;
    default: break;
    }
    for (qint64 x = sx; i < end; ++x) {
        const qint64 run = std::min<qint64>(k, end - i);
        std::fill(row + i, row + i + run, source[x]);
        i += run;
    }
}

} // namespace

bool ViewIsPicture(const PictureDocument &doc)
{
    return doc.ZoomFactor == 100 && !anyOverlay(doc);
}

QImage RenderView(const PictureDocument &doc, QPoint scroll, QSize viewport)
{
    QImage out;
    RenderView(doc, scroll, viewport, out);
    return out;
}

void RenderView(const PictureDocument &doc, QPoint scroll, QSize viewport, QImage &out)
{
    viewport = viewport.expandedTo(QSize(0, 0));
    if (out.size() != viewport || out.format() != QImage::Format_RGB32 || !out.isDetached())
        out = QImage(viewport, QImage::Format_RGB32);
    if (out.isNull())
        return;
    const QImage &picture = doc.Buffer.image();
    const int k = std::max(1, nearest(doc.ZoomFactor / 100.0));
    const qint64 viewWidth = qint64(picture.width()) * k;
    const qint64 viewHeight = qint64(picture.height()) * k;
    const int width = out.width();
    // The columns of the viewport that show the picture.
    const qint64 firstX = std::clamp<qint64>(-qint64(scroll.x()), 0, width);
    const qint64 endX = std::clamp<qint64>(viewWidth - scroll.x(), firstX, width);
    int lastSourceRow = -1;
    for (int j = 0; j < out.height(); ++j) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(j));
        const qint64 vy = qint64(scroll.y()) + j;
        if (vy < 0 || vy >= viewHeight || firstX >= endX) {
            std::fill(row, row + width, OutsideColour);
            lastSourceRow = -1;
            continue;
        }
        const int sy = int(vy / k);
        // The rows of one block are alike.
        if (sy == lastSourceRow) {
            std::memcpy(row, out.constScanLine(j - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        lastSourceRow = sy;
        const auto *source = reinterpret_cast<const QRgb *>(picture.constScanLine(sy));
        std::fill(row, row + firstX, OutsideColour);
        qint64 vx = qint64(scroll.x()) + firstX;
        if (k == 1)
            std::memcpy(row + firstX, source + vx, size_t(endX - firstX) * sizeof(QRgb));
        else
            fillBlocks(row, source, firstX, endX, vx, k);
        std::fill(row + endX, row + width, OutsideColour);
    }
    drawOverlays(doc, scroll, out);
}

} // namespace korbelle
