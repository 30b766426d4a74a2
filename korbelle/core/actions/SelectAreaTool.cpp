#include "korbelle/core/actions/SelectAreaTool.h"

#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"

#include <cmath>

namespace korbelle {

void SelectAreaTool::call(PictureDocument &doc, const ToolCall &at)
{
    if (doc.CropArea.shown)
        doc.CropArea.shown = false;
    const QPoint press = PressPixel(doc);
    if (at.DrawingFlag) {
        PlaceFrame(doc, doc.SelectArea, DraggedRect(press, QPoint(at.X, at.Y), doc.pictureSize()));
        doc.viewChanged();
        return;
    }
    // A click, or a drag within one pixel both ways: no selection.
    const double px = doc.Buffer.currentX(), py = doc.Buffer.currentY();
    const bool near = px >= at.X - 1 && px <= at.X + 1 && py >= at.Y - 1 && py <= at.Y + 1;
    if (press == QPoint(at.X, at.Y) || near) {
        doc.SelectArea.shown = false;
        doc.viewChanged();
        return;
    }
    LiftSelection(doc);
}

} // namespace korbelle
