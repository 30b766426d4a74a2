// The round brushes: the ring radii, each brush against the walk over a
// coverage mask as written out plainly, the airbrush and brighten values in
// closed form on uniform pictures, the blends' bounds, the blur's edges, and
// the three tools through the document's mouse steps.
#include "korbelle/core/Brushes.h"
#include "tests/support/PaintToolsFixture.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace korbelle;
using support::Back;
using support::Fore;
using support::White;

namespace {

// The walk as a coverage mask gives it: ring by ring, column by column.
void MaskWalk(double X, double Y, int S, int n, const std::function<void(int, int, int)> &visit)
{
    if (n < 1)
        return;
    std::vector<bool> mask(size_t((2 * S + 1) * (2 * S + 1)), false);
    for (int k = 1; k <= n; ++k) {
        const int r = nearest(double(S) / n * k);
        for (int i = -r; i <= r; ++i)
            for (int j = -r; j <= r; ++j) {
                const size_t at = size_t(i + S) * size_t(2 * S + 1) + size_t(j + S);
                if (!mask[at] && i * i + j * j <= r * r) {
                    visit(nearest(X + i), nearest(Y + j), k);
                    mask[at] = true;
                }
            }
    }
}

// The blur's one step as written out plainly: the 2 x 2 square ending at
// (x, y) takes the rounded average of its four pixels.
void BlurAt(ui::PixelRows &expected, int x, int y)
{
    const QPoint at[4] = {{x, y}, {x, y - 1}, {x - 1, y - 1}, {x - 1, y}};
    int sum[3] = {0, 0, 0};
    for (QPoint q : at) {
        const ColourChannels c = SplitColor(qint32(expected.get(q.x(), q.y())));
        sum[0] += std::clamp(c.R, 0, 255);
        sum[1] += std::clamp(c.G, 0, 255);
        sum[2] += std::clamp(c.B, 0, 255);
    }
    for (QPoint q : at)
        expected.set(q.x(), q.y(), colour(nearest(sum[0] / 4.0), nearest(sum[1] / 4.0), nearest(sum[2] / 4.0)));
}

QImage Uniform(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The ring of offset (i, j): the smallest k whose radius reaches it; 0 outside the disc.
int RingOf(int i, int j, int S, int n)
{
    const std::vector<int> radii = RingRadii(S, n);
    for (int k = 1; k <= n; ++k)
        if (radii[size_t(k - 1)] * radii[size_t(k - 1)] >= i * i + j * j)
            return k;
    return 0;
}

} // namespace

TEST(Brushes, TheRingRadiiOfEachSize)
{
    const struct {
        int S;
        std::vector<int> radii;
    } cases[] = {{1, {}}, {2, {2}}, {3, {2, 3}}, {5, {2, 5}}, {7, {2, 4, 5, 7}}, {10, {2, 4, 6, 8, 10}}};
    for (const auto &c : cases)
        EXPECT_EQ(RingRadii(c.S, nearest(c.S / 2.0)), c.radii) << c.S;
}

TEST(Brushes, EachBrushEqualsTheWalkOverACoverageMask)
{
    Drawing().SelColor = {RGB(250, 20, 90), RGB(5, 200, 30)};
    Drawing().MouseButtonHeld = 1;
    const QImage start = support::NoisePicture({48, 40});
    for (int S : {1, 2, 3, 5, 7, 10, 13}) {
        const int n = nearest(S / 2.0);
        for (QPoint centre : {QPoint(20, 20), QPoint(0, 0), QPoint(47, 39), QPoint(-3, 41)}) {
            for (int brush = 0; brush < 4; ++brush) {
                QImage ours = start.copy(), reference = start.copy();
                ui::PixelRows rows(ours), expected(reference);
                const double p = brush == 0 ? Drawing().settingValue(setting::AirbrushPressure)
                                            : Drawing().settingValue(setting::BrightenPressure);
                auto blend = [&](int x, int y, int k) {
                    if (!expected.contains(x, y))
                        return;
                    const qint32 P = qint32(expected.get(x, y));
                    if (brush == 0)
                        expected.set(x, y,
                                     BlendWithToolColor(P, nearest((11 - p / 10) * n), nearest((10 - p / 10) * n + k)));
                    else
                        expected.set(x, y,
                                     BlendLightDark(P, nearest((101 - p) * n), nearest((100 - p) * n + k), brush == 2));
                };
                auto blur = [&](int x, int y, int) { BlurAt(expected, x, y); };
                if (brush == 3) {
                    MaskWalk(centre.x(), centre.y(), S, n, blur);
                    PaintBlurBrush(rows, centre.x(), centre.y(), S, n);
                } else {
                    MaskWalk(centre.x(), centre.y(), S, n, blend);
                    if (brush == 0)
                        PaintAirbrush(rows, centre.x(), centre.y(), S, n);
                    else
                        PaintBrightenBrush(rows, centre.x(), centre.y(), S, n, brush == 2);
                }
                ASSERT_EQ(ours, reference)
                    << "S " << S << " brush " << brush << " at " << centre.x() << ", " << centre.y();
            }
        }
    }
}

TEST(Brushes, ABlurStrokeOfOverlappingDabsEqualsTheWalkOverACoverageMask)
{
    // Dabs at a pitch below their size, on whole and half pixels (whose rows
    // round to even, so that two offsets can land on one row), near the
    // edges and inside.
    const QImage start = support::NoisePicture({90, 70});
    for (int S : {3, 10, 24}) {
        const int n = nearest(S / 2.0);
        QImage ours = start.copy(), reference = start.copy();
        ui::PixelRows rows(ours), expected(reference);
        auto blur = [&](int x, int y, int) { BlurAt(expected, x, y); };
        for (double t = -5; t < 100; t += S / 2.0 + 0.5) {
            const double X = t, Y = 0.5 + t * 0.6;
            MaskWalk(X, Y, S, n, blur);
            PaintBlurBrush(rows, X, Y, S, n);
        }
        ASSERT_EQ(ours, reference) << "S " << S;
    }
}

TEST(Brushes, OnAUniformPictureEachPixelTakesItsRingsShareOfTheToolColour)
{
    const Colour P = RGB(40, 120, 200);
    for (int button : {1, 2}) {
        Drawing().MouseButtonHeld = qint16(button);
        const Colour T = button == 1 ? Drawing().SelColor[0] : Drawing().SelColor[1];
        for (double pressure : {0.0, 50.0, 100.0}) {
            Drawing().ToolSettings[setting::AirbrushPressure].Value = pressure;
            for (int S : {2, 3, 5, 7, 10}) {
                const int n = nearest(S / 2.0);
                QImage image = Uniform({31, 31}, ui::PixelRows::ToPixel(P));
                ui::PixelRows rows(image);
                PaintAirbrush(rows, 15, 15, S, n);
                const int m = nearest((11 - pressure / 10) * n);
                for (int i = -15; i <= 15; ++i)
                    for (int j = -15; j <= 15; ++j) {
                        const int k = RingOf(i, j, S, n);
                        Colour expected = P;
                        if (k > 0) {
                            const int step = nearest((10 - pressure / 10) * n + k);
                            auto value = [&](int t, int p) { return nearest(t - double(step) * (t - p) / m); };
                            expected = colour(value(RedOf(T), RedOf(P)), value(GreenOf(T), GreenOf(P)),
                                              value(BlueOf(T), BlueOf(P)));
                        }
                        ASSERT_EQ(rows.get(15 + i, 15 + j), expected)
                            << "S " << S << " p " << pressure << " (" << i << ", " << j << ")";
                    }
                // The outermost ring keeps its pixels; the centre changes most.
                EXPECT_EQ(rows.get(15 + RingRadii(S, n).back(), 15), P);
                if (n > 1)
                    EXPECT_NE(rows.get(15, 15), P);
            }
        }
    }
    // Size 1 paints nothing.
    QImage image = Uniform({5, 5}, 0xFF808080);
    const QImage before = image.copy();
    ui::PixelRows rows(image);
    PaintAirbrush(rows, 2, 2, 1, 0);
    PaintBrightenBrush(rows, 2, 2, 1, 0, false);
    PaintBlurBrush(rows, 2, 2, 1, 0);
    EXPECT_EQ(image, before);
}

TEST(Brushes, TheBlendsKeepTheirBounds)
{
    Drawing().MouseButtonHeld = 1;
    const qint32 P = qint32(RGB(10, 128, 250));
    for (int m : {0, -5})
        for (int i : {0, 3}) {
            EXPECT_EQ(BlendWithToolColor(P, m, i), Colour(P));
            EXPECT_EQ(BlendLightDark(P, m, i, true), Colour(P));
        }
    EXPECT_EQ(BlendLightDark(qint32(RGB(255, 255, 255)), 255, 251, false), RGB(255, 255, 255));
    EXPECT_EQ(BlendLightDark(qint32(RGB(0, 0, 0)), 255, 251, true), RGB(0, 0, 0));
    // A step beyond m overshoots and is held to 0..255.
    EXPECT_EQ(BlendLightDark(qint32(RGB(200, 10, 128)), 4, 12, false), RGB(90, 0, 0));
    EXPECT_EQ(BlendLightDark(P, 4, 0, false), RGB(255, 255, 255));
    EXPECT_EQ(BlendLightDark(P, 4, 4, true), Colour(P));
}

TEST(Brushes, TheBlurKeepsAUniformAreaAndDarkensTheTopAndLeftEdges)
{
    QImage image = Uniform({60, 60}, 0xFF808080);
    ui::PixelRows rows(image);
    PaintBlurBrush(rows, 30, 30, 10, 5);
    EXPECT_EQ(image, Uniform({60, 60}, 0xFF808080));
    // At the corner: the outside counts as black.
    PaintBlurBrush(rows, 0, 0, 10, 5);
    EXPECT_LT(qRed(image.pixel(0, 0)), 0x80);
    EXPECT_LT(qRed(image.pixel(0, 5)), 0x80);
    EXPECT_EQ(image.pixel(12, 0), 0xFF808080u) << "beyond the disc plus one pixel";
    EXPECT_EQ(image.pixel(0, 12), 0xFF808080u);
    // At the bottom right the visits just outside still darken the edge.
    PaintBlurBrush(rows, 59, 59, 10, 5);
    EXPECT_LT(qRed(image.pixel(59, 59)), 0x80);
    EXPECT_EQ(image.pixel(47, 59), 0xFF808080u);
}

TEST(Brushes, SizeOneHundredOnEveryCornerWritesNothingOutside)
{
    Drawing().MouseButtonHeld = 1;
    QImage image = support::NoisePicture({7, 5});
    for (QPoint corner : {QPoint(0, 0), QPoint(6, 0), QPoint(0, 4), QPoint(6, 4)}) {
        ui::PixelRows rows(image);
        PaintAirbrush(rows, corner.x(), corner.y(), 100, 50);
        PaintBrightenBrush(rows, corner.x(), corner.y(), 100, 50, true);
        PaintBlurBrush(rows, corner.x(), corner.y(), 100, 50);
    }
    EXPECT_EQ(image.size(), QSize(7, 5));
}

namespace {

class BrushToolTest : public support::PaintToolsTest {};

} // namespace

TEST_F(BrushToolTest, TheToolsLayADabAtEachPressAndDragAndOnlyInsideASelection)
{
    blank({60, 40}, RGB(128, 128, 128));
    Drawing().ToolSettings[setting::AirbrushSize].Value = 5;
    use(tool::Airbrush);
    dragPixels({QPoint(20, 20)}, 2);
    EXPECT_NE(support::PixelAt(picture(), 20, 20), RGB(128, 128, 128));
    const Colour sprayed = support::PixelAt(picture(), 20, 20);
    EXPECT_LT(std::abs(BlueOf(sprayed) - BlueOf(Back)), std::abs(128 - BlueOf(Back))) << "towards the background";
    EXPECT_EQ(support::PixelAt(picture(), 30, 20), RGB(128, 128, 128));
    EXPECT_TRUE(doc.Dirty);

    use(tool::Brighten);
    Drawing().ToolSettings[setting::BrightenSize].Value = 5;
    Drawing().BrightenMode = 1;
    dragPixels({QPoint(40, 20)});
    EXPECT_LT(RedOf(support::PixelAt(picture(), 40, 20)), 128) << "darkened";
    Drawing().BrightenMode = 0;
    dragPixels({QPoint(40, 30)});
    EXPECT_GT(RedOf(support::PixelAt(picture(), 40, 30)), 128) << "brightened";

    // In a selection: nothing outside it changes, whatever the disc covers.
    blank({60, 40}, RGB(128, 128, 128));
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({60, 40})));
    select(QRect(10, 10, 10, 10));
    const QImage before = picture();
    use(tool::Blur);
    Drawing().ToolSettings[setting::BlurSize].Value = 10;
    dragPixels({QPoint(10, 10), QPoint(19, 19)});
    const QImage after = picture();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (!QRect(10, 10, 10, 10).contains(x, y))
                ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
    EXPECT_NE(after, before);
    support::SaveSnapshot(after, QStringLiteral("korbelle_blur_in_selection"));
}
