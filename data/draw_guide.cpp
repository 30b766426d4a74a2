// Draws the guided tour's figure: a sheet of frames, one row per animation
// of platform/speech/AnimatedGuide (rest, greet, magic, read, the four
// gestures, wave), four frames each, on a transparent ground.
//   draw_guide <output.png>
#include "platform/speech/AnimatedGuide.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

using speech::AnimatedGuide;

// One arm from the shoulder at an angle (degrees, 0 pointing right, 90 down).
void arm(QPainter &p, QPointF shoulder, double degrees, double length)
{
    const double r = qDegreesToRadians(degrees);
    const QPointF hand = shoulder + QPointF(std::cos(r) * length, std::sin(r) * length);
    p.setPen(QPen(QColor(40, 60, 150), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 205, 170));
    p.drawEllipse(hand, 5, 5);
}

// The figure with its arms at these angles (left, right) and a sway.
void figure(QPainter &p, double left, double right, double sway, bool book, bool sparkle)
{
    const double cx = 48 + sway;
    p.setRenderHint(QPainter::Antialiasing);
    // Robe.
    QPainterPath robe;
    robe.moveTo(cx, 42);
    robe.lineTo(cx + 26, 108);
    robe.lineTo(cx - 26, 108);
    robe.closeSubpath();
    p.setPen(QPen(QColor(20, 30, 90), 2));
    p.setBrush(QColor(60, 80, 190));
    p.drawPath(robe);
    // Beard and face.
    p.setBrush(QColor(245, 205, 170));
    p.setPen(QPen(QColor(120, 80, 50), 1));
    p.drawEllipse(QPointF(cx, 36), 11, 12);
    p.setBrush(QColor(235, 235, 235));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    QPainterPath beard;
    beard.moveTo(cx - 10, 38);
    beard.quadTo(cx, 70, cx + 10, 38);
    beard.closeSubpath();
    p.drawPath(beard);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx - 4, 33), 1.6, 1.6);
    p.drawEllipse(QPointF(cx + 4, 33), 1.6, 1.6);
    // Hat.
    QPainterPath hat;
    hat.moveTo(cx - 18, 27);
    hat.lineTo(cx + 18, 27);
    hat.lineTo(cx + 4, 2);
    hat.closeSubpath();
    p.setPen(QPen(QColor(20, 30, 90), 2));
    p.setBrush(QColor(60, 80, 190));
    p.drawPath(hat);
    p.setBrush(QColor(250, 220, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx + 1, 17), 3, 3);
    // Arms.
    arm(p, QPointF(cx - 9, 52), left, 26);
    arm(p, QPointF(cx + 9, 52), right, 26);
    if (book) {
        p.setBrush(QColor(150, 40, 40));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(cx - 14, 66, 28, 18));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(cx, 66), QPointF(cx, 84));
    }
    if (sparkle) {
        p.setPen(QPen(QColor(255, 230, 80), 2));
        for (int i = 0; i < 6; ++i) {
            const double r = qDegreesToRadians(60.0 * i);
            const QPointF c(cx + 34, 26);
            p.drawLine(c, c + QPointF(std::cos(r) * 9, std::sin(r) * 9));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_guide <output.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList &rows = AnimatedGuide::Animations();
    const int w = AnimatedGuide::FrameWidth, h = AnimatedGuide::FrameHeight, n = AnimatedGuide::FramesPerRow;
    QImage sheet(w * n, h * int(rows.size()), QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int row = 0; row < rows.size(); ++row) {
        const QString &name = rows[row];
        for (int f = 0; f < n; ++f) {
            const double t = double(f) / (n - 1); // 0 to 1 over the row
            double left = 110, right = 70, sway = 0;
            bool book = false, sparkle = false;
            if (name == QLatin1String("Greet")) {
                right = 70 - 130 * t;
            } else if (name == QLatin1String("DoMagic1")) {
                right = -60 - 20 * t;
                left = 200 + 20 * t;
                sparkle = f >= 2;
            } else if (name == QLatin1String("ReadContinued")) {
                left = 60;
                right = 120;
                book = true;
            } else if (name == QLatin1String("GestureDown")) {
                right = 70 + 20 * t;
                left = 110 - 20 * t;
            } else if (name == QLatin1String("GestureUp")) {
                right = 10 - 80 * t;
            } else if (name == QLatin1String("GestureLeft")) {
                left = 110 + 70 * t;
                sway = -3 * t;
            } else if (name == QLatin1String("GestureRight")) {
                right = 70 - 70 * t;
                sway = 3 * t;
            } else if (name == QLatin1String("Wave")) {
                right = f % 2 ? -80 : -40;
            } else {
                sway = f % 2 ? 1 : 0;
            }
            p.save();
            p.translate(f * w, row * h);
            figure(p, left, right, sway, book, sparkle);
            p.restore();
        }
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "draw_guide: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
