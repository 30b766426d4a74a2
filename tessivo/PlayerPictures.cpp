#include "tessivo/PlayerPictures.h"

#include "tessivo/PictureDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tessivo::pictures {

namespace {

const QColor Ink(24, 24, 24);

// A picture drawn in a 16 x 16 grid, scaled to `size`, in ink.
template <typename Draw>
QImage drawn(int size, Draw draw)
{
    return DrawnPicture(size, 16, [&draw](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        draw(p);
    });
}

void triangle(QPainter &p, double left, double right, bool pointsRight)
{
    const double tip = pointsRight ? right : left, base = pointsRight ? left : right;
    p.drawPolygon(QPolygonF({QPointF(base, 3), QPointF(tip, 8), QPointF(base, 13)}));
}

} // namespace

QImage TransportPicture(Transport kind, int size)
{
    return drawn(size, [kind](QPainter &p) {
        switch (kind) {
        case Transport::Play: triangle(p, 4, 13, true); break;
        case Transport::Pause:
            p.drawRect(QRectF(4, 3, 3, 10));
            p.drawRect(QRectF(9, 3, 3, 10));
            break;
        case Transport::Stop: p.drawRect(QRectF(4, 4, 8, 8)); break;
        case Transport::Restart:
            p.drawRect(QRectF(3, 3, 2, 10));
            triangle(p, 5, 13, false);
            break;
        case Transport::JumpBack:
            triangle(p, 1, 8, false);
            triangle(p, 8, 15, false);
            break;
        case Transport::JumpForward:
            triangle(p, 1, 8, true);
            triangle(p, 8, 15, true);
            break;
        case Transport::Next:
            triangle(p, 3, 11, true);
            p.drawRect(QRectF(11, 3, 2, 10));
            break;
        case Transport::Eject:
            p.drawPolygon(QPolygonF({QPointF(2, 9), QPointF(8, 3), QPointF(14, 9)}));
            p.drawRect(QRectF(2, 11, 12, 2));
            break;
        }
    });
}

QImage SpeakerPicture(bool muted, int size)
{
    return drawn(size, [muted](QPainter &p) {
        p.drawPolygon(
            QPolygonF({QPointF(1, 6), QPointF(4, 6), QPointF(8, 2), QPointF(8, 14), QPointF(4, 10), QPointF(1, 10)}));
        QPen pen(muted ? QColor(200, 0, 0) : Ink, 1.4);
        pen.setCapStyle(Qt::RoundCap);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        if (muted) {
            p.drawLine(QPointF(10, 5), QPointF(15, 11));
            p.drawLine(QPointF(15, 5), QPointF(10, 11));
        } else {
            p.drawArc(QRectF(6, 5, 5, 6), -60 * 16, 120 * 16);
            p.drawArc(QRectF(6, 2, 9, 12), -60 * 16, 120 * 16);
        }
    });
}

QImage ArrowPicture(bool up, int size)
{
    return drawn(size, [up](QPainter &p) {
        if (up)
            p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(8, 4), QPointF(14, 11)}));
        else
            p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 12), QPointF(14, 5)}));
    });
}

QImage AudioIcon(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setBrush(QColor(255, 200, 40));
        p.drawEllipse(QRectF(1, 10, 6, 5));
        p.drawEllipse(QRectF(9, 8, 6, 5));
        p.drawRect(QRectF(5.5, 2, 1.5, 11));
        p.drawRect(QRectF(13.5, 1, 1.5, 10));
        p.drawPolygon(QPolygonF({QPointF(5.5, 2), QPointF(15, 0), QPointF(15, 3), QPointF(5.5, 5)}));
    });
}

QImage CdIcon(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setBrush(QColor(200, 200, 210));
        p.setPen(QPen(QColor(90, 90, 100), 0.8));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 190, 255));
        p.drawPie(QRectF(2.5, 2.5, 11, 11), 30 * 16, 50 * 16);
        p.setBrush(QColor(255, 220, 150));
        p.drawPie(QRectF(2.5, 2.5, 11, 11), 210 * 16, 50 * 16);
        p.setBrush(QColor(90, 90, 100));
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        p.setBrush(Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QRectF(7, 7, 2, 2));
    });
}

} // namespace tessivo::pictures

namespace tessivo::pictures {

QImage ClockIcon(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setBrush(QColor(250, 250, 235));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
        p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
    });
}

QImage SleepPicture(bool on, int size)
{
    return drawn(size, [on](QPainter &p) {
        // A moon, lit while the timer runs.
        p.setBrush(on ? QColor(255, 210, 60) : QColor(130, 130, 130));
        QPainterPath moon;
        moon.addEllipse(QRectF(2, 2, 12, 12));
        QPainterPath bite;
        bite.addEllipse(QRectF(6, 0, 11, 11));
        p.drawPath(moon.subtracted(bite));
    });
}

QImage AlarmPicture(bool on, int size)
{
    return drawn(size, [on](QPainter &p) {
        // A bell, lit while the alarm is set.
        p.setBrush(on ? QColor(255, 210, 60) : QColor(130, 130, 130));
        QPainterPath bell;
        bell.moveTo(8, 2);
        bell.cubicTo(12.5, 2, 12, 8, 13, 10);
        bell.lineTo(14.5, 12.5);
        bell.lineTo(1.5, 12.5);
        bell.lineTo(3, 10);
        bell.cubicTo(4, 8, 3.5, 2, 8, 2);
        p.drawPath(bell);
        p.drawEllipse(QRectF(6.5, 12, 3, 3));
    });
}

} // namespace tessivo::pictures
