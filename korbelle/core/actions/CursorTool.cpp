#include "korbelle/core/actions/CursorTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"

#include <algorithm>

namespace korbelle {

void CursorTool::call(PictureDocument &doc, const ToolCall &at)
{
    if (!doc.SelectArea.shown)
        return;
    const int k = std::max(1, nearest(doc.ZoomFactor / 100.0));
    if (at.DrawingFlag) {
        // Where the selection was at rest, moved by the pointer's whole pixels.
        const QPoint press = PressPixel(doc);
        const QPoint rest(nearest(double(doc.SelectionOrigin.x()) / k), nearest(double(doc.SelectionOrigin.y()) / k));
        const QPoint place = rest + QPoint(at.X - press.x(), at.Y - press.y());
        PutBackground(doc);
        doc.BufferSelectedRect.moveTopLeft(place);
        PlaceFrame(doc, doc.SelectArea, doc.BufferSelectedRect);
    } else {
        // At rest where the last move left it.
        PutBackground(doc);
        doc.SelectionOrigin = QPoint(nearest(doc.SelectArea.rect.x()), nearest(doc.SelectArea.rect.y()));
    }
    KeepBackground(doc);
    const QPoint corner = doc.BufferSelectedRect.topLeft();
    doc.SelectedBack.setCurrentX(doc.Buffer.currentX() - corner.x());
    doc.SelectedBack.setCurrentY(doc.Buffer.currentY() - corner.y());
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace korbelle
