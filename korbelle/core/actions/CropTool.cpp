#include "korbelle/core/actions/CropTool.h"

#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"

namespace korbelle {

namespace {
constexpr int YesNoExclamation = 52;
constexpr int Yes = 6;
} // namespace

void CropTool::call(PictureDocument &doc, const ToolCall &at)
{
    doc.SelectArea.shown = false;
    if (at.DrawingFlag) {
        PlaceFrame(doc, doc.CropArea, DraggedRect(PressPixel(doc), QPoint(at.X, at.Y), doc.pictureSize()));
        doc.viewChanged();
        return;
    }
    const double px = doc.Buffer.currentX(), py = doc.Buffer.currentY();
    const QRect rect = FrameRect(doc, doc.CropArea) & QRect(QPoint(0, 0), doc.pictureSize());
    const bool near = px >= at.X - 1 && px <= at.X + 1 && py >= at.Y - 1 && py <= at.Y + 1;
    const auto done = [&doc] {
        doc.CropArea = ViewFrame();
        doc.viewChanged();
    };
    // A frame of no pixels would crop the picture to nothing: not asked.
    if (near || rect.isEmpty()) {
        done();
        return;
    }
    // The frame shows while the question is open.
    doc.CropArea.shown = true;
    doc.viewChanged();
    const int answer =
        Shell().MsgBox(QStringLiteral("Are you sure you wish to crop?"), YesNoExclamation, QStringLiteral("Crop?"));
    if (answer != Yes) {
        done();
        return;
    }
    doc.BufferSelectedRect = rect;
    doc.BufferSelected.setImage(doc.Buffer.image().copy(rect));
    doc.Buffer.setImage(doc.BufferSelected.image());
    doc.FitPaintAreaToZoom();
    doc.CropArea = ViewFrame();
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
    // The view goes to its top left (the bars take fractions of their ranges).
    Shell().RealignZoom(doc, 0, 0);
}

} // namespace korbelle
