#include "tessivo/BrowserPictures.h"

#include "tessivo/PictureDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace tessivo::pictures {

namespace {

const QColor Ink(24, 24, 24);

// A picture drawn in a 20 x 20 grid, scaled to `size`, with an ink pen.
template <typename Draw>
QImage drawn(int size, Draw draw)
{
    return DrawnPicture(size, 20, [&draw](QPainter &p) {
        p.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        draw(p);
    });
}

void page(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(12, 2), QPointF(16, 6), QPointF(16, 18), QPointF(5, 18)}));
    p.drawPolyline(QPolygonF({QPointF(12, 2), QPointF(12, 6), QPointF(16, 6)}));
    p.setBrush(Qt::NoBrush);
}

void arrow(QPainter &p, bool right)
{
    p.setBrush(QColor(40, 150, 40));
    p.setPen(QPen(QColor(20, 80, 20), 1));
    const double s = right ? 1 : -1, c = 10;
    p.drawPolygon(
        QPolygonF({QPointF(c - 7 * s, 8), QPointF(c + 1 * s, 8), QPointF(c + 1 * s, 4), QPointF(c + 8 * s, 10),
                   QPointF(c + 1 * s, 16), QPointF(c + 1 * s, 12), QPointF(c - 7 * s, 12)}));
}

void cross(QPainter &p, double x, double y, double r, const QColor &colour)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - r, y - r), QPointF(x + r, y + r));
    p.drawLine(QPointF(x - r, y + r), QPointF(x + r, y - r));
}

void magnifier(QPainter &p, double x, double y, double r)
{
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + r * 0.7, y + r * 0.7), QPointF(x + r * 1.8, y + r * 1.8));
}

} // namespace

QImage BrowserButtonPicture(BrowserButton kind, int size)
{
    return drawn(size, [kind](QPainter &p) {
        switch (kind) {
        case BrowserButton::NewPage:
            page(p);
            p.setPen(QPen(QColor(230, 160, 0), 1.6));
            p.drawLine(QPointF(3, 12), QPointF(9, 12));
            p.drawLine(QPointF(6, 9), QPointF(6, 15));
            break;
        case BrowserButton::Back: arrow(p, false); break;
        case BrowserButton::Forward: arrow(p, true); break;
        case BrowserButton::Stop: {
            p.setBrush(QColor(210, 30, 30));
            QPolygonF octagon;
            for (int i = 0; i < 8; ++i) {
                const double a = (i * 45 + 22.5) * 3.14159265 / 180;
                octagon << QPointF(10 + 8 * std::cos(a), 10 + 8 * std::sin(a));
            }
            p.drawPolygon(octagon);
            cross(p, 10, 10, 3.2, Qt::white);
            break;
        }
        case BrowserButton::Refresh: {
            p.setPen(QPen(QColor(30, 110, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 290 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 110, 200));
            p.drawPolygon(QPolygonF({QPointF(12, 1), QPointF(17, 4.5), QPointF(11.5, 7.5)}));
            break;
        }
        case BrowserButton::Home:
            p.setBrush(QColor(230, 200, 140));
            p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(10, 3), QPointF(18, 10)}));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5, 10, 10, 7));
            p.setBrush(QColor(140, 90, 40));
            p.drawRect(QRectF(9, 12, 3, 5));
            break;
        case BrowserButton::Search: magnifier(p, 8, 8, 5); break;
        case BrowserButton::Find:
            page(p);
            magnifier(p, 9, 10, 3.5);
            break;
        case BrowserButton::Print:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 2, 8, 6));
            p.setBrush(QColor(170, 170, 170));
            p.drawRoundedRect(QRectF(2, 8, 16, 7), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 12, 8, 6));
            break;
        case BrowserButton::Test:
            p.setBrush(QColor(250, 210, 0));
            p.drawPolygon(QPolygonF(
                {QPointF(12, 1), QPointF(4, 11), QPointF(9, 11), QPointF(7, 19), QPointF(16, 8), QPointF(11, 8)}));
            break;
        case BrowserButton::Options: {
            p.setBrush(QColor(150, 150, 150));
            QPolygonF gear;
            for (int i = 0; i < 16; ++i) {
                const double a = i * 22.5 * 3.14159265 / 180, r = i % 2 ? 6 : 8.5;
                gear << QPointF(10 + r * std::cos(a), 10 + r * std::sin(a));
            }
            p.drawPolygon(gear);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
            break;
        }
        case BrowserButton::Block:
            p.setPen(QPen(QColor(200, 20, 20), 2.4));
            p.drawEllipse(QPointF(10, 10), 7, 7);
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            break;
        case BrowserButton::Clean:
            p.setPen(QPen(QColor(140, 90, 40), 2));
            p.drawLine(QPointF(15, 2), QPointF(9, 11));
            p.setPen(QPen(Ink, 1));
            p.setBrush(QColor(230, 200, 80));
            p.drawPolygon(QPolygonF({QPointF(7, 9), QPointF(12, 12), QPointF(9, 19), QPointF(2, 15)}));
            break;
        case BrowserButton::MakerSite:
            p.setBrush(QColor(120, 180, 240));
            p.drawEllipse(QPointF(10, 10), 8, 8);
            p.drawEllipse(QRectF(6, 2, 8, 16));
            p.drawLine(QPointF(2, 10), QPointF(18, 10));
            break;
        case BrowserButton::ClosePage: cross(p, 10, 10, 5, QColor(60, 60, 60)); break;
        case BrowserButton::CloseAll:
            cross(p, 7, 10, 4, QColor(60, 60, 60));
            cross(p, 13, 10, 4, QColor(60, 60, 60));
            break;
        }
    });
}

QImage ConnectionPicture(bool connected, int size)
{
    return drawn(size * 20 / 16,
                 [connected](QPainter &p) {
                     p.setBrush(connected ? QColor(0, 170, 0) : QColor(200, 30, 30));
                     p.drawEllipse(QPointF(10, 10), 6, 6);
                     if (!connected)
                         cross(p, 10, 10, 2.5, Qt::white);
                 })
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LockPicture(bool secure, int size)
{
    return drawn(size * 20 / 16,
                 [secure](QPainter &p) {
                     if (!secure)
                         return;
                     p.drawArc(QRectF(6, 3, 8, 10), 0, 180 * 16);
                     p.setBrush(QColor(230, 180, 30));
                     p.drawRect(QRectF(4, 9, 12, 9));
                 })
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace tessivo::pictures
