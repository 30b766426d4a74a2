#include "korbelle/core/actions/FillTools.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/FloodFill.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"

namespace korbelle {

void FloodFillTool::call(PictureDocument &doc, const ToolCall &at)
{
    const Colour fill = ToolColour();
    doc.Buffer.setFillColor(fill);
    doc.BufferSelected.setFillColor(fill);
    doc.Buffer.setFillStyle(ui::FillStyle::Solid);
    doc.BufferSelected.setFillStyle(ui::FillStyle::Solid);
    const QPoint point = QPoint(at.X, at.Y) - TargetOrigin(doc);
    TargetLayer(doc).editPixels([&](ui::PixelRows &pixels) { FloodFill(pixels, point.x(), point.y(), fill); });
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

void EyedropperTool::call(PictureDocument &doc, const ToolCall &at)
{
    const QImage &picture = doc.Buffer.image();
    if (at.X < 0 || at.Y < 0 || at.X >= picture.width() || at.Y >= picture.height())
        return;
    // The picture itself, also while a selection floats over it.
    const QRgb pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(at.Y))[at.X];
    DrawingState &state = Drawing();
    state.SelColor[state.MouseButtonHeld == 1 ? 0 : 1] = ui::PixelRows::FromPixel(pixel);
    NotifyDrawing(DrawingChange::Colours);
    SyncPictureColors(Shell());
}

} // namespace korbelle
