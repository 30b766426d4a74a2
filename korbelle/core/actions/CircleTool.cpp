#include "korbelle/core/actions/CircleTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Shapes.h"
#include "platform/ui/Surface.h"

#include <algorithm>

namespace korbelle {

void CircleTool::call(PictureDocument &doc, const ToolCall &at)
{
    if (at.DrawingFlag) {
        PlaceRubberBand(doc, doc.DrawCircle, at.X, at.Y, at.Zoom);
        doc.viewChanged();
        return;
    }
    const bool banded = doc.DrawCircle.shown;
    doc.DrawCircle.shown = false;
    const ShapeLook look = ApplyShapeLook(doc, setting::CircleBorder);
    if (!banded) {
        // A release without a band (no press before it): nothing to draw.
        doc.viewChanged();
        return;
    }
    ui::Surface &target = TargetLayer(doc);
    const QPointF origin = TargetOrigin(doc);
    const QRectF band = doc.DrawCircle.rect;
    const double s = 100.0 / at.Zoom;
    const auto whole = [](double v) { return nearest(std::clamp(v, -1e9, 1e9)); };
    const QPoint from(whole(s * band.left() - origin.x()), whole(s * band.top() - origin.y()));
    const QPoint to(whole(s * band.left() + s * band.width() - origin.x()),
                    whole(s * band.top() + s * band.height() - origin.y()));
    // A corner as large as the box: the ellipse inscribed in it.
    const QSize corner(std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1);
    target.editPixels(
        [&](ui::PixelRows &pixels) { DrawRoundBox(pixels, from, to, corner, look.border, look.outline, look.fill); });
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace korbelle
