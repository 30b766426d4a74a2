#include "korbelle/core/actions/GradientTool.h"

#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/GradientMath.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Raster.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace korbelle {

namespace {

constexpr int CrossWidth = 3;
constexpr int SideMargin = 4;

double FollowLineAngle(const PictureDocument &doc)
{
    const QLineF &line = doc.FollowLine.line;
    return GetLineAngle(nearest(line.x1()), nearest(line.y1()), nearest(line.x2()), nearest(line.y2()));
}

void SetAngleCaption(const QString &caption, Qt::Alignment alignment)
{
    DrawingState &state = Drawing();
    state.lblAngleCaption = caption;
    state.lblAngleAlignment = alignment;
    NotifyDrawing(DrawingChange::Captions);
}

QPoint Rounded(QPointF p)
{
    return {nearest(p.x()), nearest(p.y())};
}

// The part of the segment inside the rectangle (Liang-Barsky); false when
// none of it is.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &area)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

void Drag(PictureDocument &doc, const ToolCall &at)
{
    const double k = at.Zoom / 100;
    const QPointF start(doc.Buffer.currentX(), doc.Buffer.currentY());
    const QPointF end(at.X, at.Y);
    doc.FollowLine.line = QLineF(start * k, end * k);
    doc.FollowLine.shown = true;
    const double angle = FollowLineAngle(doc);
    SetAngleCaption(AngleCaption(angle), Qt::AlignRight);

    const QSize size = doc.pictureSize();
    double maxd = 0;
    for (QPointF corner :
         {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()), QPointF(size.width(), size.height())})
        maxd = std::max(maxd, QLineF(start, corner).length());
    const double r = angle * GradientPi / 180;
    const QPointF u(std::sin(r), std::cos(r));
    doc.Temp.line = QLineF((start - maxd * u) * k, (start + maxd * u) * k);
    doc.Temp2.line = QLineF((end - maxd * u) * k, (end + maxd * u) * k);
    doc.viewChanged();
}

void Release(PictureDocument &doc, const ToolCall &at)
{
    SetAngleCaption(QStringLiteral("N/A"), Qt::AlignHCenter);
    doc.Buffer.setDrawWidth(CrossWidth);
    doc.BufferSelected.setDrawWidth(CrossWidth);
    const double angle = FollowLineAngle(doc);
    doc.FollowLine.shown = false;

    const double back = 100 / at.Zoom;
    const QLineF startCross(doc.Temp.line.p1() * back, doc.Temp.line.p2() * back);
    const QLineF endCross(doc.Temp2.line.p1() * back, doc.Temp2.line.p2() * back);
    const double dist = QLineF(startCross.p1(), endCross.p1()).length();
    const double r = angle * GradientPi / 180;
    const QPointF v(std::cos(-r), std::sin(-r));
    const int W = doc.pictureSize().width();
    const int n = nearest(dist);

    ui::Surface &layer = TargetLayer(doc);
    const QPoint origin = TargetOrigin(doc);
    layer.editPixels([&](ui::PixelRows &pixels) {
        // A cross line is 2 maxd long and mostly off the layer: only its
        // part within reach of the layer (its half width, and a pixel for
        // the rounding) is rasterised. A line CrossWidth wide covers
        // CrossWidth / 2 whole pixels beside its centre.
        const int margin = CrossWidth / 2 + 2;
        const QRectF reach(-margin, -margin, pixels.width() + 2 * margin, pixels.height() + 2 * margin);
        QPoint last(0, 0);
        for (double i = 0; i <= dist; i += 0.5) {
            const QPoint p1 = Rounded(startCross.p1() + i * v), p2 = Rounded(startCross.p2() + i * v);
            if (p1 == last)
                continue;
            if ((p1.x() < -SideMargin && p2.x() < -SideMargin) || (p1.x() > W + SideMargin && p2.x() > W + SideMargin))
                continue;
            last = p1;
            QPointF a = p1 - origin, b = p2 - origin;
            if (ClipSegment(a, b, reach))
                RasterLine(pixels, Rounded(a), Rounded(b), CrossWidth, GetGradientColor(n, nearest(i)));
        }
    });
    RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
}

} // namespace

void GradientTool::call(PictureDocument &doc, const ToolCall &at)
{
    if (at.DrawingFlag)
        Drag(doc, at);
    else
        Release(doc, at);
}

} // namespace korbelle
