#include "korbelle/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace korbelle {

namespace {

const QColor Ink(32, 32, 32);
const QColor Accent(40, 90, 180);
const QColor Warm(200, 70, 40);

// Each glyph is drawn on a 24-unit square.
void drawGlyph(QPainter &p, int tool)
{
    QPen pen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (tool) {
    case 0: { // cursor: an arrow
        const QPolygonF arrow{{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15.5, 20}, {12.5, 14}, {18, 14}};
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        break;
    }
    case 1: { // pen: a slanted pencil
        p.save();
        p.translate(12, 12);
        p.rotate(45);
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(-2.5, -10, 5, 15));
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF{{-2.5, 5}, {2.5, 5}, {0, 10}});
        p.restore();
        break;
    }
    case 2: // magnifier: a lens and a handle
        p.setPen(QPen(Ink, 2));
        p.setBrush(QColor(210, 230, 250));
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        break;
    case 3: { // flood fill: a tipped bucket and a drop
        p.save();
        p.translate(10, 13);
        p.rotate(-30);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(-5, -5, 10, 10));
        p.restore();
        p.setBrush(Accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(18.5, 17), 2.5, 3.2);
        break;
    }
    case 4: { // gradient: a bar from dark to light
        QLinearGradient g(3, 0, 21, 0);
        g.setColorAt(0, Ink);
        g.setColorAt(1, Qt::white);
        p.setBrush(g);
        p.drawRect(QRectF(3, 7, 18, 10));
        break;
    }
    case 5: // select area: a dotted frame
        p.setPen(QPen(Ink, 1.4, Qt::DotLine));
        p.drawRect(QRectF(4, 5, 16, 14));
        break;
    case 6: // airbrush: a nozzle and a cloud of dots
        p.setBrush(Ink);
        p.drawRect(QRectF(3, 13, 8, 5));
        p.drawLine(QPointF(11, 15.5), QPointF(13, 15.5));
        p.setPen(Qt::NoPen);
        for (const QPointF dot : {QPointF(16, 10), QPointF(19, 12), QPointF(17, 14), QPointF(20, 16), QPointF(16, 17),
                                  QPointF(19, 19), QPointF(21, 9)})
            p.drawEllipse(dot, 0.9, 0.9);
        break;
    case 7: // crop: two crossed corners
        p.setPen(QPen(Ink, 2));
        p.drawPolyline(QPolygonF{{7, 2}, {7, 17}, {22, 17}});
        p.drawPolyline(QPolygonF{{2, 7}, {17, 7}, {17, 22}});
        break;
    case 8: // eyedropper: a slanted pipette
        p.save();
        p.translate(12, 12);
        p.rotate(45);
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(-3, -10, 6, 5), 1.5, 1.5);
        p.setBrush(QColor(220, 235, 250));
        p.drawRect(QRectF(-1.6, -5, 3.2, 11));
        p.drawLine(QPointF(0, 6), QPointF(0, 10));
        p.restore();
        break;
    case 9: // rectangle
        p.setPen(QPen(Ink, 2));
        p.drawRect(QRectF(4, 6, 16, 12));
        break;
    case 10: // circle
        p.setPen(QPen(Ink, 2));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        break;
    case 11: // brighten: a small sun
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, 6.5), QPointF(0, 9.5));
            p.restore();
        }
        break;
    case 12: { // text: a serif letter A
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(19);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 13: { // blur: a soft drop
        QPainterPath drop;
        drop.moveTo(12, 3);
        drop.cubicTo(18, 11, 19, 14, 19, 16);
        drop.arcTo(QRectF(5, 9, 14, 14), 0, -180);
        drop.cubicTo(5, 14, 6, 11, 12, 3);
        QRadialGradient g(12, 16, 8);
        g.setColorAt(0, QColor(120, 150, 210));
        g.setColorAt(1, QColor(220, 230, 250));
        p.setBrush(g);
        p.drawPath(drop);
        break;
    }
    case 14: { // eraser: a slanted block, half coloured
        p.save();
        p.translate(12, 12);
        p.rotate(-35);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-8, -4.5, 16, 9));
        p.setBrush(Warm);
        p.drawRect(QRectF(-8, -4.5, 6, 9));
        p.restore();
        break;
    }
    default: break;
    }
}

} // namespace

QImage ToolPicture(int tool, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 24.0, side / 24.0);
    drawGlyph(p, tool);
    return picture;
}

QString ToolName(int tool)
{
    static const char *const names[] = {
        "Cursor",           "Pen Tool",      "Magnifying Tool", "Floodfill Tool",  "Gradient Tool",
        "Select Area Tool", "Airbrush Tool", "Crop Tool",       "Eyedropper Tool", "Rectangle Tool",
        "Circle Tool",      "Brighten Tool", "Text Tool",       "Blur Tool",       "Eraser Tool",
    };
    return tool >= 0 && tool < 15 ? QString::fromLatin1(names[tool]) : QString();
}

} // namespace korbelle
