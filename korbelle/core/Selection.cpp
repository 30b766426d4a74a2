#include "korbelle/core/Selection.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace korbelle {

namespace {

int zoomStep(const PictureDocument &doc)
{
    return std::max(1, nearest(doc.ZoomFactor / 100.0));
}

} // namespace

void CopyPixels(const QImage &from, QPoint fromAt, ui::PixelRows &to, QPoint toAt, QSize size)
{
    if (from.isNull() || from.format() != QImage::Format_RGB32)
        return;
    QRect area(QPoint(0, 0), size);
    area &= QRect(-fromAt, from.size());
    area &= QRect(-toAt, QSize(to.width(), to.height()));
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(from.constScanLine(y + fromAt.y()));
        std::memcpy(to.row(y + toAt.y()) + area.left() + toAt.x(), source + area.left() + fromAt.x(),
                    size_t(area.width()) * sizeof(QRgb));
    }
}

QRect DraggedRect(QPoint press, QPoint to, QSize picture)
{
    const auto axis = [](int p, int x, int extent, int &start, int &length) {
        qint64 s = x > p ? p : x;
        qint64 n = x > p ? qint64(x) - p : qint64(p) - x;
        if (s + n > extent)
            n = extent - s;
        if (s < 0) {
            n += s;
            s = 0;
        }
        start = int(std::clamp<qint64>(s, 0, extent));
        length = int(std::clamp<qint64>(n, 0, extent));
    };
    int left, width, top, height;
    axis(press.x(), to.x(), picture.width(), left, width);
    axis(press.y(), to.y(), picture.height(), top, height);
    return QRect(left, top, width, height);
}

QPoint PressPixel(const PictureDocument &doc)
{
    const auto whole = [](double v) { return nearest(std::clamp(v, -1e9, 1e9)); };
    return QPoint(whole(doc.Buffer.currentX()), whole(doc.Buffer.currentY()));
}

void PlaceFrame(const PictureDocument &doc, ViewFrame &frame, QRect rect)
{
    const int k = zoomStep(doc);
    frame.rect =
        QRectF(double(rect.x()) * k, double(rect.y()) * k, double(rect.width()) * k, double(rect.height()) * k);
    frame.shown = true;
}

QRect FrameRect(const PictureDocument &doc, const ViewFrame &frame)
{
    const double k = zoomStep(doc);
    return QRect(nearest(frame.rect.x() / k), nearest(frame.rect.y() / k), nearest(frame.rect.width() / k),
                 nearest(frame.rect.height() / k));
}

bool LiftSelection(PictureDocument &doc)
{
    const QRect rect = FrameRect(doc, doc.SelectArea) & QRect(QPoint(0, 0), doc.pictureSize());
    if (rect.isEmpty()) {
        doc.SelectArea.shown = false;
        doc.viewChanged();
        return false;
    }
    doc.BufferSelectedRect = rect;
    PlaceFrame(doc, doc.SelectArea, rect);
    doc.BufferSelected.setImage(doc.Buffer.image().copy(rect));
    doc.SelectedBack.setImage(PictureDocument::BlankLayer(rect.size(), Drawing().SelColor[1]));
    const double px = doc.Buffer.currentX() - rect.x();
    const double py = doc.Buffer.currentY() - rect.y();
    doc.BufferSelected.setCurrentX(px);
    doc.BufferSelected.setCurrentY(py);
    doc.SelectedBack.setCurrentX(px);
    doc.SelectedBack.setCurrentY(py);
    doc.SelectionOrigin = QPoint(nearest(doc.SelectArea.rect.x()), nearest(doc.SelectArea.rect.y()));
    doc.viewChanged();
    return true;
}

void ClearAndDropSelection(PictureDocument &doc)
{
    doc.BufferSelected.setImage(PictureDocument::BlankLayer(doc.BufferSelectedRect.size(), Drawing().SelColor[1]));
    StampSelection(doc);
    doc.SelectArea.shown = false;
    // The picture changed: closing it must ask.
    doc.Dirty = true;
    doc.viewChanged();
}

void KeepBackground(PictureDocument &doc)
{
    const QRect rect = doc.BufferSelectedRect;
    QImage back = PictureDocument::BlankLayer(rect.size(), Drawing().SelColor[1]);
    ui::PixelRows rows(back);
    CopyPixels(doc.Buffer.image(), rect.topLeft(), rows, QPoint(0, 0), rect.size());
    doc.SelectedBack.setImage(back);
}

void PutBackground(PictureDocument &doc)
{
    const QImage &back = doc.SelectedBack.image();
    if (back.isNull())
        return;
    const QPoint at = doc.BufferSelectedRect.topLeft();
    if ((QRect(at, back.size()) & QRect(QPoint(0, 0), doc.pictureSize())).isEmpty())
        return;
    doc.Buffer.editPixels([&](ui::PixelRows &rows) { CopyPixels(back, QPoint(0, 0), rows, at, back.size()); });
}

} // namespace korbelle
