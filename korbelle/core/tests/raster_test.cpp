// The rasteriser of dots and wide lines against a plain reference: the union
// of the discs at every point of the 8-connected line, clipped to the layer.
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Raster.h"
#include "platform/ui/Surface.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"

#include <QImage>
#include <QRandomGenerator>
#include <cmath>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Ink = RGB(200, 0, 0);

QImage Blank(QSize size)
{
    return PictureDocument::BlankLayer(size, White);
}

// The distance of a point from the segment a-b.
double Distance(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// The reference, pixel by pixel: width 1 the 8-connected line; wider, the
// pixels whose centres lie within w / 2 of the segment between the ends'
// centres (odd widths) or top-left corners (even widths). Pixels within a
// hair of the edge take the drawn colour (either answer is right there).
QImage Reference(const QImage &drawn, QPoint a, QPoint b, int w)
{
    QImage out = Blank(drawn.size());
    if (w <= 1) {
        for (const QPoint &p : LinePoints(a, b))
            if (out.rect().contains(p))
                out.setPixel(p, qRgb(200, 0, 0));
        return out;
    }
    const double shift = w % 2 == 0 ? 0.0 : 0.5;
    const QPointF ca(a.x() + shift, a.y() + shift), cb(b.x() + shift, b.y() + shift);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const double d = Distance(QPointF(x + 0.5, y + 0.5), ca, cb);
            if (std::abs(d - w / 2.0) < 1e-9)
                out.setPixel(x, y, drawn.pixel(x, y));
            else if (d < w / 2.0)
                out.setPixel(x, y, qRgb(200, 0, 0));
        }
    return out;
}

QImage Drawn(QSize size, QPoint a, QPoint b, int w)
{
    ui::Surface layer;
    layer.setImage(Blank(size));
    RasterLine(layer, a, b, w, Ink);
    return layer.image();
}

} // namespace

TEST(RasterTest, DotsAreDiscsAsWideAsThePen)
{
    struct Case {
        int width;
        int pixels;
        QRect bounds;
    } cases[] = {
        {1, 1, QRect(10, 10, 1, 1)}, {2, 4, QRect(9, 9, 2, 2)},  {3, 9, QRect(9, 9, 3, 3)},
        {4, 12, QRect(8, 8, 4, 4)},  {5, 21, QRect(8, 8, 5, 5)}, {10, 80, QRect(5, 5, 10, 10)},
    };
    for (const Case &c : cases) {
        ui::Surface layer;
        layer.setImage(Blank({21, 21}));
        RasterDot(layer, QPoint(10, 10), c.width, Ink);
        EXPECT_EQ(support::CountColour(layer.image(), Ink), c.pixels) << c.width;
        EXPECT_EQ(support::BoundsOf(layer.image(), Ink), c.bounds) << c.width;
    }
}

TEST(RasterTest, AThinLineIsEightConnectedWithBothEnds)
{
    const std::vector<QPoint> points = LinePoints(QPoint(2, 3), QPoint(12, 7));
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), QPoint(2, 3));
    EXPECT_EQ(points.back(), QPoint(12, 7));
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(std::abs(points[i].x() - points[i - 1].x()), 1);
        EXPECT_LE(std::abs(points[i].y() - points[i - 1].y()), 1);
        EXPECT_NE(points[i], points[i - 1]);
    }
    // The reversed line covers the same ends and as many pixels.
    EXPECT_EQ(LinePoints(QPoint(12, 7), QPoint(2, 3)).size(), 11u);
    EXPECT_EQ(LinePoints(QPoint(4, 4), QPoint(4, 4)), std::vector<QPoint>{QPoint(4, 4)});
}

TEST(RasterTest, WideLinesAreTheDiscSweptFromEndToEnd)
{
    QRandomGenerator random(46);
    const QSize size(60, 40);
    for (int i = 0; i < 200; ++i) {
        // Ends inside and well outside the layer, every width from 1 to 20.
        const QPoint a(random.bounded(-30, 90), random.bounded(-30, 70));
        const QPoint b(random.bounded(-30, 90), random.bounded(-30, 70));
        const int w = 1 + i % 20;
        const QImage drawn = Drawn(size, a, b, w);
        const QImage expected = Reference(drawn, a, b, w);
        ASSERT_TRUE(support::SamePixels(drawn, expected, QStringLiteral("raster-line")))
            << "(" << a.x() << ", " << a.y() << ") to (" << b.x() << ", " << b.y() << ") width " << w;
    }
}

TEST(RasterTest, NothingIsWrittenOutsideTheLayer)
{
    // Pen 100 along the edges of tiny and very long layers, and ends far out.
    struct Case {
        QSize size;
        QPoint a, b;
        int width;
    } cases[] = {
        {{1, 1}, {0, 0}, {0, 0}, 100},
        {{1, 1}, {-32768, -32768}, {32767, 32767}, 100},
        {{3, 3}, {-1, 1}, {3, 1}, 100},
        {{32767, 1}, {0, 0}, {32766, 0}, 100},
        {{32767, 1}, {-32768, 5}, {32767, -5}, 3},
        {{50, 50}, {0, 0}, {49, 0}, 100},
        {{50, 50}, {-200, -200}, {-150, -100}, 100},
    };
    for (const Case &c : cases) {
        const QImage drawn = Drawn(c.size, c.a, c.b, c.width);
        EXPECT_EQ(drawn.size(), c.size);
        if (c.size.width() * c.size.height() <= 2500) {
            EXPECT_TRUE(
                support::SamePixels(drawn, Reference(drawn, c.a, c.b, c.width), QStringLiteral("raster-clipped")))
                << c.size.width() << " x " << c.size.height();
        }
    }
    // The long thin layer: every pixel of its one row is covered.
    EXPECT_EQ(support::CountColour(Drawn({32767, 1}, {0, 0}, {32766, 0}, 100), Ink), 32767);
}

TEST(RasterTest, AStrokeOnARealPictureLooksLikeOne)
{
    ui::Surface layer;
    layer.setImage(Blank({160, 100}));
    const QPoint path[] = {{10, 80}, {40, 20}, {70, 70}, {100, 15}, {150, 60}};
    int w = 1;
    for (size_t i = 1; i < std::size(path); ++i, w += 4)
        RasterLine(layer, path[i - 1], path[i], w, RGB(30 * int(i), 0, 120));
    support::SaveSnapshot(layer.image(), QStringLiteral("raster-stroke"));
    EXPECT_EQ(support::PixelAt(layer.image(), 10, 80), RGB(30, 0, 120));
    EXPECT_EQ(support::PixelAt(layer.image(), 150, 60), RGB(120, 0, 120));
}
