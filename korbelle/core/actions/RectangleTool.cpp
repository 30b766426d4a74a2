#include "korbelle/core/actions/RectangleTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Shapes.h"
#include "platform/ui/Surface.h"

#include <algorithm>

namespace korbelle {

void RectangleTool::call(PictureDocument &doc, const ToolCall &at)
{
    if (at.DrawingFlag) {
        PlaceRubberBand(doc, doc.DrawBox, at.X, at.Y, at.Zoom);
        doc.viewChanged();
        return;
    }
    doc.DrawBox.shown = false;
    const ShapeLook look = ApplyShapeLook(doc, setting::RectangleBorder);
    ui::Surface &target = TargetLayer(doc);
    const QPoint origin = TargetOrigin(doc);
    const auto whole = [](double v) { return nearest(std::clamp(v, -1e9, 1e9)); };
    const double x0 = doc.Buffer.currentX(), y0 = doc.Buffer.currentY();
    const QPoint from(whole(x0 - origin.x()), whole(y0 - origin.y()));
    const QPoint to(at.X - origin.x(), at.Y - origin.y());
    // The corner ellipse is a quarter of the dragged size.
    const QSize corner = Drawing().RoundCorners ? QSize(whole((at.X - x0) * 0.25), whole((at.Y - y0) * 0.25)) : QSize();
    target.editPixels(
        [&](ui::PixelRows &pixels) { DrawRoundBox(pixels, from, to, corner, look.border, look.outline, look.fill); });
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace korbelle
