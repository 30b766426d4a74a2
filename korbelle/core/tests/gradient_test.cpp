// The gradient tool: the line's angle and the colour steps, and the band it
// paints through the document's mouse steps at several zooms and inside a
// floating selection.
#include "korbelle/core/GradientMath.h"
#include "tests/support/PaintToolsFixture.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

using namespace korbelle;
using support::Back;
using support::Fore;
using support::White;

TEST(GradientMath, TheLineAngleGoesCounterClockwiseFromTheRight)
{
    const struct {
        double x, y, angle;
    } cases[] = {{10, 0, 0},     {10, -10, 45}, {0, -10, 90},  {-10, -10, 135}, {-10, 0, 180},
                 {-10, 10, 225}, {0, 10, 270},  {10, 10, 315}, {0, 0, 90}};
    for (const auto &c : cases)
        EXPECT_NEAR(GetLineAngle(0, 0, c.x, c.y), c.angle, 1e-9) << c.x << ", " << c.y;
    EXPECT_EQ(AngleCaption(45), QStringLiteral("45 \u00B0 "));
    EXPECT_EQ(AngleCaption(359.5), QStringLiteral("360 \u00B0 "));
    EXPECT_EQ(AngleCaption(GetLineAngle(0, 0, 1000, 1)), QStringLiteral("360 \u00B0 "));
}

TEST(GradientMath, TheColourStepsFromTheForegroundToTheBackground)
{
    Drawing().SelColor = {RGB(255, 0, 0), RGB(0, 0, 255)};
    const Colour expected[] = {RGB(255, 0, 0),  RGB(191, 0, 64), RGB(128, 0, 128),
                               RGB(64, 0, 191), RGB(0, 0, 255),  RGB(0, 0, 255)};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(GetGradientColor(4, i), expected[i]) << i;
        EXPECT_EQ(GetGradientColor(0, i), RGB(255, 0, 0)) << i;
    }
    EXPECT_EQ(GetGradientColor(-3, 2), RGB(255, 0, 0));
}

namespace {

class GradientToolTest : public support::PaintToolsTest {
protected:
    void SetUp() override
    {
        support::PaintToolsTest::SetUp();
        blank({60, 40});
        use(tool::Gradient);
    }
    // Every pixel outside `area` is white.
    static void untouchedOutside(const QImage &image, QRect area)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!area.contains(x, y))
                    ASSERT_EQ(support::PixelAt(image, x, y), White) << x << ", " << y;
    }
};

} // namespace

TEST_F(GradientToolTest, AClickPaintsOneForegroundLineAcrossThePicture)
{
    QStringList captions;
    const int key = AddDrawingListener([&captions](DrawingChange) { captions << Drawing().lblAngleCaption; });
    drag({QPoint(20, 15)});
    RemoveDrawingListener(key);
    const QImage image = picture();
    for (int x = 0; x < 60; ++x)
        for (int y = 14; y <= 16; ++y)
            ASSERT_EQ(support::PixelAt(image, x, y), Fore) << x << ", " << y;
    untouchedOutside(image, QRect(0, 14, 60, 3));
    EXPECT_EQ(captions, QStringList({QStringLiteral("90 \u00B0 "), QStringLiteral("N/A")}));
    EXPECT_EQ(Drawing().lblAngleAlignment, Qt::AlignHCenter);
    EXPECT_FALSE(doc.FollowLine.shown);
    EXPECT_TRUE(doc.Dirty);
}

TEST_F(GradientToolTest, ADragPaintsTheBandFromTheForegroundToTheBackgroundBetweenItsCrossLines)
{
    doc.paintAreaMouseDown(1, 10, 20);
    doc.paintAreaMouseMove(30, 20);
    EXPECT_TRUE(doc.FollowLine.shown);
    EXPECT_EQ(Drawing().lblAngleCaption, QStringLiteral("0 \u00B0 "));
    EXPECT_EQ(Drawing().lblAngleAlignment, Qt::AlignRight);
    EXPECT_EQ(picture(), doc.Undo.image()) << "nothing is drawn while dragging";
    doc.paintAreaMouseMove(50, 20);
    doc.paintAreaMouseUp(1, 50, 20);
    const QImage image = picture();
    // The first cross line alone reaches x 9, the last one x 51.
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(support::PixelAt(image, 9, y), Fore) << y;
        EXPECT_EQ(support::PixelAt(image, 51, y), Back) << y;
    }
    // Half way, half way between the colours.
    EXPECT_EQ(support::PixelAt(image, 30, 5), GradientColourBetween(Fore, Back, 40, 21)) << "the last line over it";
    untouchedOutside(image, QRect(9, 0, 43, 40));
}

TEST_F(GradientToolTest, AtFourHundredPercentTheBandReachesTheFarCorner)
{
    zoom(400);
    dragPixels({QPoint(1, 1), QPoint(40, 1)});
    const QImage image = picture();
    for (QPoint p : {QPoint(20, 0), QPoint(20, 39), QPoint(39, 39), QPoint(2, 39)})
        EXPECT_NE(support::PixelAt(image, p.x(), p.y()), White) << p.x() << ", " << p.y();
    EXPECT_EQ(support::PixelAt(image, 59, 39), White) << "beyond the end cross line";
}

TEST_F(GradientToolTest, ADiagonalDragFromFarOutsideStaysOnThePicture)
{
    zoom(800);
    // From far up and left to the bottom right: nothing outside the picture
    // is written (the layer would grow or the test would crash).
    doc.paintAreaMouseDown(1, -3000, -2000);
    doc.paintAreaMouseMove(470, 310);
    doc.paintAreaMouseUp(1, 470, 310);
    EXPECT_EQ(doc.pictureSize(), QSize(60, 40));
    EXPECT_NE(support::PixelAt(picture(), 30, 20), White);
}

TEST_F(GradientToolTest, WithAFloatingSelectionOnlyTheSelectionChanges)
{
    select(QRect(10, 10, 20, 15));
    use(tool::Gradient);
    dragPixels({QPoint(0, 5), QPoint(59, 30)});
    const QImage image = picture();
    untouchedOutside(image, QRect(10, 10, 20, 15));
    EXPECT_NE(support::PixelAt(image, 20, 17), White);
}
