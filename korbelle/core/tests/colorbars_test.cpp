// The colour panel's arithmetic: the markers' ends and the numbers they give,
// a click on a bar, the drag that reads only its own channel, the number
// boxes' bound and the gradient bar's columns.
#include "korbelle/core/ColorBars.h"

#include <gtest/gtest.h>

using namespace korbelle;

TEST(ColorBars, AMarkerDraggedPastEitherEndStopsWithItsCentreOnTheBarsEdge)
{
    EXPECT_EQ(DragMarker(50, -500, 0), 8);
    EXPECT_EQ(MarkerValue(8), 0);
    EXPECT_EQ(DragMarker(50, 500, 0), 108) << "108.5 rounds to the even 108";
    EXPECT_EQ(MarkerValue(108), 255);
    EXPECT_EQ(DragMarker(50, 12, 2), 60) << "moved by the pointer less the grab";
    // Every place in between gives 0 to 255, never 256.
    for (int left = 8; left <= 108; ++left) {
        EXPECT_GE(MarkerValue(left), 0);
        EXPECT_LE(MarkerValue(left), 255);
    }
    EXPECT_EQ(MarkerValue(MarkerLeft(255) + 0.5), 255) << "what reads 256 is held";
}

TEST(ColorBars, AClickPutsTheMarkersLeftOnThePixelAndGivesItsCentresNumber)
{
    EXPECT_EQ(ClickBar(0), 12);
    EXPECT_GT(MarkerValue(ClickBar(0)), 0) << "the centre lies inside the bar";
    EXPECT_LT(MarkerValue(ClickBar(0)), 20);
    EXPECT_EQ(ClickBar(50), 62);
    EXPECT_EQ(ClickBar(200), 108);
}

TEST(ColorBars, ADragReadsOnlyItsOwnChannel)
{
    Colour c = RGB(10, 200, 128);
    // Repeated red drags leave green at 200 and blue at 128.
    for (int left : {30, 60, 90, 20, 108}) {
        c = ColourAfterDrag(c, 0, left);
        EXPECT_EQ(GreenOf(c), 200);
        EXPECT_EQ(BlueOf(c), 128);
        EXPECT_EQ(RedOf(c), MarkerValue(left));
    }
    // A marker placed from a number reads it back within one.
    for (int value : {0, 1, 127, 128, 200, 254, 255})
        EXPECT_NEAR(MarkerValue(MarkerLeft(value)), value, 1) << value;
}

TEST(ColorBars, TheBoxesHoldTheirChannelsTo255)
{
    EXPECT_EQ(ColourOfBoxes(300, 0, 254.5), RGB(255, 0, 254));
    EXPECT_EQ(ColourOfBoxes(12.5, 13.5, 255), RGB(12, 14, 255));
}

TEST(ColorBars, TheGradientBarStepsBeforeItsFirstColumnAndHoldsItsEnds)
{
    const std::vector<Colour> columns = GradientBarColumns(100, RGB(0, 0, 0), RGB(200, 100, 50));
    ASSERT_EQ(columns.size(), 101u);
    EXPECT_EQ(columns[0], RGB(2, 1, 0)) << "one step from the first colour";
    EXPECT_EQ(columns[99], RGB(200, 100, 50));
    EXPECT_EQ(columns[100], RGB(202, 101, 50)) << "one step beyond (50.5 to the even 50)";
    const std::vector<Colour> held = GradientBarColumns(10, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(held.back(), RGB(255, 255, 255)) << "held to 255";
    for (Colour c : GradientBarColumns(20, RGB(5, 6, 7), RGB(5, 6, 7)))
        EXPECT_EQ(c, RGB(5, 6, 7)) << "equal colours give a flat bar";
    EXPECT_TRUE(GradientBarColumns(0, 0, 0).empty());
}
