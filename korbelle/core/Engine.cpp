#include "korbelle/core/Engine.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/actions/ToolTable.h"

#include <algorithm>
#include <cstring>

namespace korbelle {

Colour ToolColour()
{
    const DrawingState &state = Drawing();
    return state.MouseButtonHeld == 1 ? state.SelColor[0] : state.SelColor[1];
}

void PaintAreaMouse(PictureDocument &doc, qint16 &X, qint16 &Y, double &Zoom, bool &DrawingFlag)
{
    const int current = Drawing().CurrentTool;
    if (current != tool::SelectArea && doc.CropArea.shown) {
        doc.CropArea.shown = false;
        doc.viewChanged();
    }
    const Colour pen = ToolColour();
    doc.Buffer.setForeColor(pen);
    doc.BufferSelected.setForeColor(pen);
    if (Tool *branch = DrawingToolTable().tool(current))
        branch->call(doc, ToolCall{X, Y, Zoom, DrawingFlag});
}

ui::Surface &TargetLayer(PictureDocument &doc)
{
    return doc.SelectArea.shown ? doc.BufferSelected : doc.Buffer;
}

QPoint TargetOrigin(const PictureDocument &doc)
{
    return doc.SelectArea.shown ? doc.BufferSelectedRect.topLeft() : QPoint(0, 0);
}

void StampSelection(PictureDocument &doc)
{
    const QImage &selection = doc.BufferSelected.image();
    if (selection.isNull() || doc.Buffer.image().isNull())
        return;
    const QPoint at = doc.BufferSelectedRect.topLeft();
    // The part of the selection that lies on the picture.
    const QRect onPicture = QRect(at, selection.size()) & QRect(QPoint(0, 0), doc.pictureSize());
    if (onPicture.isEmpty())
        return;
    const QImage source =
        selection.format() == QImage::Format_RGB32 ? selection : selection.convertToFormat(QImage::Format_RGB32);
    doc.Buffer.editPixels([&](ui::PixelRows &rows) {
        for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y - at.y()));
            std::memcpy(rows.row(y) + onPicture.left(), from + (onPicture.left() - at.x()),
                        size_t(onPicture.width()) * sizeof(QRgb));
        }
    });
}

void RefreshZoomedView(PictureDocument &doc, int, int, double)
{
    if (doc.SelectArea.shown)
        StampSelection(doc);
    doc.viewChanged();
}

} // namespace korbelle
