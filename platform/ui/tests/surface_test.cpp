#include "platform/ui/Surface.h"
#include "tests/support/Snapshot.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

using ui::Surface;

namespace {
std::set<std::pair<int, int>> pixelsOf(const QRegion &region)
{
    std::set<std::pair<int, int>> out;
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                out.insert({x, y});
    return out;
}

// A white surface of w x h pixels in twips.
Surface whiteSurface(int w, int h)
{
    Surface s;
    s.resize(QSize(w, h));
    s.setBackColor(RGB(255, 255, 255));
    return s;
}

constexpr QRgb rgb(int r, int g, int b)
{
    return static_cast<QRgb>((r << 16) | (g << 8) | b);
}

QRgb at(const Surface &s, int x, int y)
{
    return s.image().pixel(x, y) & 0xFFFFFF;
}
} // namespace

TEST(LinePixels, LeavesOutTheEndPoint)
{
    using P = std::set<std::pair<int, int>>;
    const struct {
        QPoint a, b;
        int width;
        P expected;
    } cases[] = {
        {{0, 0}, {4, 0}, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{4, 0}, {0, 0}, 1, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {{2, 1}, {2, 4}, 1, {{2, 1}, {2, 2}, {2, 3}}},
        {{0, 0}, {3, 3}, 1, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, 1, {{3, 0}, {2, 1}, {1, 2}}},
        {{0, 0}, {4, 2}, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {{5, 5}, {5, 5}, 1, {}},
        // Two pixels wide: the extra row above the line.
        {{0, 5}, {3, 5}, 2, {{-1, 4}, {0, 4}, {1, 4}, {2, 4}, {-1, 5}, {0, 5}, {1, 5}, {2, 5}}},
        // Three wide: centred.
        {{1, 1},
         {1, 3},
         3,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pixelsOf(ui::LinePixels(c.a, c.b, c.width)), c.expected)
            << c.a.x() << "," << c.a.y() << " - " << c.b.x() << "," << c.b.y() << " w" << c.width;
    }
}

TEST(Surface, LinesInTwipsStopBeforeTheirEnd)
{
    Surface s = whiteSurface(20, 20);
    s.line(0, 15, 150, 15, RGB(255, 0, 0)); // pixels 0..9 of row 1
    EXPECT_EQ(at(s, 0, 1), rgb(255, 0, 0));
    EXPECT_EQ(at(s, 9, 1), rgb(255, 0, 0));
    EXPECT_EQ(at(s, 10, 1), 0xFFFFFFu);
    EXPECT_EQ(at(s, 5, 0), 0xFFFFFFu);
    EXPECT_EQ(s.currentX(), 150);

    s.setDrawWidth(2);
    s.line(0, 150, 150, 150, RGB(0, 0, 255)); // rows 9 and 10
    EXPECT_EQ(at(s, 3, 9), rgb(0, 0, 255));
    EXPECT_EQ(at(s, 3, 10), rgb(0, 0, 255));
    EXPECT_EQ(at(s, 3, 11), 0xFFFFFFu);
    EXPECT_EQ(at(s, 3, 8), 0xFFFFFFu);
    support::SaveSnapshot(s.image(), QStringLiteral("surface_lines"));
}

TEST(Surface, BoxesIncludeBothCorners)
{
    Surface s = whiteSurface(20, 20);
    s.box(15, 15, 150, 150, RGB(0, 0, 0)); // outline from pixel 1 to 10
    for (auto [x, y] : {std::pair{1, 1}, {10, 1}, {1, 10}, {10, 10}, {5, 1}, {10, 5}})
        EXPECT_EQ(at(s, x, y), 0u) << x << "," << y;
    EXPECT_EQ(at(s, 5, 5), 0xFFFFFFu); // transparent fill
    EXPECT_EQ(at(s, 11, 11), 0xFFFFFFu);
    EXPECT_EQ(at(s, 0, 0), 0xFFFFFFu);

    s.setFillStyle(ui::FillStyle::Solid);
    s.setFillColor(RGB(0, 255, 0));
    s.box(15, 15, 150, 150, RGB(0, 0, 0));
    EXPECT_EQ(at(s, 5, 5), rgb(0, 255, 0));
    EXPECT_EQ(at(s, 1, 1), 0u);

    s.box(30, 30, 90, 60, RGB(255, 0, 0), true); // filled in the line colour
    EXPECT_EQ(at(s, 2, 2), rgb(255, 0, 0));
    EXPECT_EQ(at(s, 6, 4), rgb(255, 0, 0));
    EXPECT_EQ(at(s, 7, 4), rgb(0, 255, 0));

    // A two-pixel outline is centred on the edge, its extra pixel above and to the left.
    Surface w = whiteSurface(20, 20);
    w.setDrawWidth(2);
    w.box(75, 75, 150, 150, RGB(0, 0, 0)); // edges at pixels 5 and 10
    for (int p : {4, 5, 9, 10})
        EXPECT_EQ(at(w, p, 7), 0u) << p;
    for (int p : {3, 6, 8, 11})
        EXPECT_EQ(at(w, p, 7), 0xFFFFFFu) << p;
    support::SaveSnapshot(s.image(), QStringLiteral("surface_boxes"));
}

TEST(Surface, EllipsesFollowTheirAspect)
{
    Surface s = whiteSurface(101, 101);
    s.setScaleMode(ui::ScaleMode::Pixels);
    s.circle(50, 50, 40, RGB(0, 0, 0), std::nullopt, std::nullopt, 0.5); // 40 across, 20 down
    EXPECT_EQ(at(s, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(at(s, 90, 50), 0u);
    EXPECT_EQ(at(s, 10, 50), 0u);
    EXPECT_EQ(at(s, 50, 30), 0u);
    EXPECT_EQ(at(s, 50, 70), 0u);
    EXPECT_EQ(at(s, 50, 15), 0xFFFFFFu);

    Surface tall = whiteSurface(101, 101);
    tall.setScaleMode(ui::ScaleMode::Pixels);
    tall.circle(50, 50, 40, RGB(0, 0, 0), std::nullopt, std::nullopt, 2.0); // 20 across, 40 down
    EXPECT_EQ(at(tall, 50, 10), 0u);
    EXPECT_EQ(at(tall, 70, 50), 0u);
    EXPECT_EQ(at(tall, 85, 50), 0xFFFFFFu);
    support::SaveSnapshot(s.image(), QStringLiteral("surface_ellipse_wide"));
    support::SaveSnapshot(tall.image(), QStringLiteral("surface_ellipse_tall"));
}

TEST(Surface, ArcsRunCounterClockwise)
{
    Surface s = whiteSurface(101, 101);
    s.setScaleMode(ui::ScaleMode::Pixels);
    // From the right (0) up over the top to the left (pi): the upper half only.
    s.circle(50, 50, 40, RGB(0, 0, 0), 0.0, std::numbers::pi);
    EXPECT_EQ(at(s, 50, 10), 0u);
    EXPECT_EQ(at(s, 50, 90), 0xFFFFFFu);
    // The stored angles of the round button: 3.927 on round to 0.785 covers the lower right.
    Surface t = whiteSurface(101, 101);
    t.setScaleMode(ui::ScaleMode::Pixels);
    t.circle(50, 50, 40, RGB(0, 0, 0), 3.927, 0.785);
    EXPECT_EQ(at(t, 50, 90), 0u);
    EXPECT_EQ(at(t, 90, 50), 0u);
    EXPECT_EQ(at(t, 50, 10), 0xFFFFFFu);
    EXPECT_EQ(at(t, 10, 50), 0xFFFFFFu);
}

TEST(Surface, RasterOperations)
{
    Surface s = whiteSurface(10, 10);
    s.setScaleMode(ui::ScaleMode::Pixels);
    s.box(0, 0, 9, 9, RGB(0x12, 0x34, 0x56), true);
    s.setDrawMode(ui::DrawMode::XorPen);
    s.box(2, 2, 5, 5, RGB(0xFF, 0x00, 0xFF), true);
    EXPECT_EQ(at(s, 3, 3), rgb(0x12 ^ 0xFF, 0x34, 0x56 ^ 0xFF));
    s.box(2, 2, 5, 5, RGB(0xFF, 0x00, 0xFF), true); // twice gives the old pixels back
    EXPECT_EQ(at(s, 3, 3), rgb(0x12, 0x34, 0x56));
    s.setDrawMode(ui::DrawMode::Invert);
    s.line(0, 0, 5, 0);
    EXPECT_EQ(at(s, 1, 0), rgb(0xED, 0xCB, 0xA9));
    s.setDrawMode(ui::DrawMode::Nop);
    s.box(0, 0, 9, 9, RGB(0, 0, 0), true);
    EXPECT_EQ(at(s, 8, 8), rgb(0x12, 0x34, 0x56));
}

TEST(Surface, PrintsTextTransparentlyAtTheCurrentPosition)
{
    Surface s = whiteSurface(200, 60);
    s.setBackColor(RGB(255, 255, 0));
    s.box(0, 0, 3000, 900, RGB(0, 255, 0), true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    s.setFont(font);
    s.setForeColor(RGB(0, 0, 0));
    s.setCurrentX(150);
    s.setCurrentY(150);
    const double w = s.textWidth(QStringLiteral("Hello")), h = s.textHeight(QStringLiteral("Hello"));
    EXPECT_EQ(w, s.fontMetrics().horizontalAdvance(QStringLiteral("Hello")) * 15.0);
    EXPECT_EQ(h, s.fontMetrics().height() * 15.0);
    EXPECT_EQ(s.textHeight(QStringLiteral("a\nb")), 2 * h);
    s.print(QStringLiteral("Hello"));
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 150 + h);
    // Transparent: the green behind the letters stays, nothing yellow appears.
    bool dark = false, yellow = false;
    for (int y = 10; y < 10 + static_cast<int>(h / 15); ++y) {
        for (int x = 10; x < 10 + static_cast<int>(w / 15); ++x) {
            const QRgb p = at(s, x, y);
            dark |= qGreen(p) < 100;
            yellow |= p == (rgb(255, 255, 0));
        }
    }
    EXPECT_TRUE(dark);
    EXPECT_FALSE(yellow);

    s.setFontTransparent(false);
    s.setCurrentX(150);
    s.setCurrentY(450);
    s.print(QStringLiteral("Hi"), false);
    EXPECT_EQ(s.currentY(), 450);
    EXPECT_EQ(s.currentX(), 150 + s.textWidth(QStringLiteral("Hi")));
    EXPECT_EQ(at(s, 10, 30), rgb(255, 255, 0)); // opaque: back colour behind the text
    support::SaveSnapshot(s.image(), QStringLiteral("surface_print"));
}

TEST(Surface, ScalesMapUnitsToPixels)
{
    Surface s = whiteSurface(200, 100);
    EXPECT_EQ(s.scaleMode(), ui::ScaleMode::Twips);
    EXPECT_EQ(s.scaleWidth(), 3000);
    EXPECT_EQ(s.scaleHeight(), 1500);
    EXPECT_EQ(s.pixelX(22.5), 2); // 1.5 -> 2
    EXPECT_EQ(s.pixelX(37.5), 2); // 2.5 -> 2

    s.setScaleMode(ui::ScaleMode::Pixels);
    s.setScaleHeight(256);
    s.setScaleWidth(256);
    EXPECT_EQ(s.scaleMode(), ui::ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.toPixelX(128), 100);
    EXPECT_DOUBLE_EQ(s.toPixelY(128), 50);
    s.setScale(-10, -10, 10, 10);
    EXPECT_DOUBLE_EQ(s.toPixelX(0), 100);
    EXPECT_DOUBLE_EQ(s.toPixelY(0), 50);
    s.setScaleMode(ui::ScaleMode::Points);
    EXPECT_EQ(s.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 150);
    EXPECT_DOUBLE_EQ(ui::ConvertScale(1440, ui::ScaleMode::Twips, ui::ScaleMode::Inches), 1.0);
    EXPECT_DOUBLE_EQ(ui::ConvertScale(96, ui::ScaleMode::Pixels, ui::ScaleMode::Twips), 1440);

    // A fixed scale follows the size; a user scale keeps its numbers.
    s.setScaleMode(ui::ScaleMode::Twips);
    s.resize(QSize(100, 100));
    EXPECT_EQ(s.scaleWidth(), 1500);
    s.setScaleWidth(10);
    s.resize(QSize(50, 50));
    EXPECT_EQ(s.scaleWidth(), 10);
}

TEST(Surface, ClearingAndGrowingKeepThePicture)
{
    Surface s = whiteSurface(10, 10);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    s.setPicture(picture);
    EXPECT_EQ(at(s, 3, 3), rgb(0, 0, 255));
    EXPECT_EQ(at(s, 4, 4), 0xFFFFFFu);
    s.line(0, 105, 150, 105, RGB(255, 0, 0));
    s.resize(QSize(20, 20));
    EXPECT_EQ(at(s, 5, 7), rgb(255, 0, 0)); // kept
    EXPECT_EQ(at(s, 15, 15), 0xFFFFFFu);    // new area in the back colour
    s.cls();
    EXPECT_EQ(at(s, 5, 7), 0xFFFFFFu);
    EXPECT_EQ(at(s, 1, 1), rgb(0, 0, 255));
    EXPECT_EQ(s.point(15, 15), RGB(0, 0, 255));
    EXPECT_EQ(s.point(-15, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s.currentX(), 0);
}

TEST(Surface, KeepsNoPixelsUntilDrawnOnAndReadsAsItsBackColourMeanwhile)
{
    Surface drawn = whiteSurface(300, 200);
    drawn.pset(0, 0); // its pixels are made
    Surface plain = whiteSurface(300, 200);
    EXPECT_TRUE(plain.plain());
    EXPECT_FALSE(drawn.plain());
    // Text is measured alike, with or without the pixels.
    for (const QString &text : {QStringLiteral("Some text"), QStringLiteral("Two\nlines")}) {
        EXPECT_EQ(plain.textWidth(text), drawn.textWidth(text));
        EXPECT_EQ(plain.textHeight(text), drawn.textHeight(text));
    }
    plain.resize(QSize(400, 250));
    plain.cls();
    EXPECT_TRUE(plain.plain());
    EXPECT_EQ(plain.scaleWidth(), 400 * ui::UnitsPerPixel(ui::ScaleMode::Twips, false));
    EXPECT_EQ(plain.point(399 * 15, 249 * 15), RGB(255, 255, 255));
    EXPECT_EQ(plain.point(400 * 15, 0), 0xFFFFFFFFu);

    // Asked for, the pixels are the back colour; drawing goes on from there.
    Surface asked = whiteSurface(40, 30);
    ASSERT_EQ(asked.image().size(), QSize(40, 30));
    EXPECT_EQ(at(asked, 39, 29), 0xFFFFFFu);
    EXPECT_FALSE(asked.plain());
    Surface lined = whiteSurface(40, 30);
    lined.line(0, 15, 300, 15, RGB(255, 0, 0));
    EXPECT_EQ(at(lined, 5, 1), rgb(255, 0, 0));
    EXPECT_EQ(at(lined, 5, 2), 0xFFFFFFu);
    lined.resize(QSize(60, 30));
    EXPECT_EQ(at(lined, 5, 1), rgb(255, 0, 0));
    EXPECT_EQ(at(lined, 50, 1), 0xFFFFFFu);

    // Emptied, a surface keeps nothing, and grown again it is plain.
    lined.resize(QSize(0, 0));
    EXPECT_TRUE(lined.image().isNull());
    lined.resize(QSize(10, 10));
    EXPECT_TRUE(lined.plain());
    EXPECT_EQ(at(lined, 5, 1), 0xFFFFFFu);
}
