#include "korbelle/core/actions/PenTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Raster.h"
#include "platform/ui/Surface.h"

#include <algorithm>

namespace korbelle {

namespace {

constexpr int Freehand = 0;
constexpr int StraightLine = 1;

// Whether a point lies more than half a pixel from (x, y), in single precision.
bool movedFrom(double cx, double cy, int x, int y)
{
    const float fx = float(cx), fy = float(cy);
    return fx > float(x) + 0.5f || fx < float(x) - 0.5f || fy > float(y) + 0.5f || fy < float(y) - 0.5f;
}

QPoint wholePoint(double x, double y)
{
    return QPoint(nearest(std::clamp(x, -1e9, 1e9)), nearest(std::clamp(y, -1e9, 1e9)));
}

void setWidth(PictureDocument &doc, int width)
{
    doc.Buffer.setDrawWidth(width);
    doc.BufferSelected.setDrawWidth(width);
}

// A segment from the target's current point, or a dot, at the target point;
// the current point goes there.
void paint(PictureDocument &doc, const ToolCall &at, bool moved, bool dot)
{
    ui::Surface &target = TargetLayer(doc);
    const QPoint origin = TargetOrigin(doc);
    const QPoint to(at.X - origin.x(), at.Y - origin.y());
    if (moved || dot) {
        const QPoint from = moved ? wholePoint(target.currentX(), target.currentY()) : to;
        RasterLine(target, from, to, target.drawWidth(), target.foreColor());
        target.setCurrentX(to.x());
        target.setCurrentY(to.y());
    }
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace

void FreehandStep(PictureDocument &doc, const ToolCall &at, int width)
{
    setWidth(doc, width);
    // Against the target's own current point, in picture pixels: inside a
    // selection each step then joins the last one.
    const ui::Surface &target = TargetLayer(doc);
    const QPoint origin = TargetOrigin(doc);
    const bool moved = movedFrom(target.currentX() + origin.x(), target.currentY() + origin.y(), at.X, at.Y);
    paint(doc, at, moved, !moved && at.DrawingFlag);
}

void PenTool::call(PictureDocument &doc, const ToolCall &at)
{
    const int width = nearest(Drawing().settingValue(setting::PenWidth));
    const double k = at.Zoom / 100.0;
    switch (Drawing().PenStyle) {
    case Freehand: FreehandStep(doc, at, width); return;
    case StraightLine:
        if (at.DrawingFlag) {
            // Only the band follows; the picture waits for the release.
            doc.FollowLine.line = QLineF(doc.Buffer.currentX() * k, doc.Buffer.currentY() * k, at.X * k, at.Y * k);
            doc.FollowLine.shown = true;
            doc.viewChanged();
            return;
        }
        doc.FollowLine.shown = false;
        setWidth(doc, width);
        {
            const bool moved = movedFrom(doc.Buffer.currentX(), doc.Buffer.currentY(), at.X, at.Y);
            paint(doc, at, moved, !moved);
        }
        return;
    default: return;
    }
}

} // namespace korbelle
