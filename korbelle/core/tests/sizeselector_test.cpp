// The size selector's arithmetic: the block's place and the setting's value
// both ways, the track's ends, the presses on the block, the track and the
// window, and where the selector opens.
#include "korbelle/core/SizeSelector.h"

#include <gtest/gtest.h>

using namespace korbelle;

TEST(SizeSelector, TheBlockAndTheValueMapBothWays)
{
    const ToolSetting oneToHundred{1, 100, 0}, zeroToHundred{0, 100, 0};
    EXPECT_EQ(SelectorGeometry().range(), 116);
    EXPECT_DOUBLE_EQ(BlockToValue(4, oneToHundred), 1);
    EXPECT_DOUBLE_EQ(BlockToValue(120, oneToHundred), 100);
    EXPECT_DOUBLE_EQ(BlockToValue(62, oneToHundred), 50.5);
    EXPECT_EQ(nearest(BlockToValue(62, oneToHundred)), 50) << "the number box shows 50";
    EXPECT_DOUBLE_EQ(BlockToValue(33, zeroToHundred), 25);
    EXPECT_DOUBLE_EQ(ValueToBlock(25, zeroToHundred), 33);
    EXPECT_DOUBLE_EQ(ValueToBlock(50.5, oneToHundred), 62);
    EXPECT_DOUBLE_EQ(ValueToBlock(7, ToolSetting{5, 5, 7}), 4) << "no range";
}

TEST(SizeSelector, PressesAndDragsMoveTheBlockWithinTheTrack)
{
    const struct {
        SelectorPart part;
        double x;
        int blockLeft, grab, place;
    } cases[] = {
        {SelectorPart::Track, 0, 50, 0, 4},      // 4 + 0 - 2.25 rounds to 2, held at 4
        {SelectorPart::Track, 60, 50, 0, 62},    // 61.75
        {SelectorPart::Track, 1000, 50, 0, 120}, // past the right end
        {SelectorPart::Window, -300, 50, 0, 4},  // past the left end
        {SelectorPart::Window, 70, 50, 0, 68},   // 67.75
        {SelectorPart::Block, 15, 30, 5, 40},    // grabbed at 5, moved 10
        {SelectorPart::Block, -100, 30, 5, 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BlockPlaceFor(c.part, c.x, c.blockLeft, c.grab), c.place) << int(c.part) << " at " << c.x;
    EXPECT_EQ(ClampBlockLeft(3.4), 4);
    EXPECT_EQ(ClampBlockLeft(120.5), 120);
    EXPECT_EQ(ClampBlockLeft(130), 120);
    EXPECT_EQ(ClampBlockLeft(62.5), 62) << "halves to even";
}

TEST(SizeSelector, TheSelectorOpensBesideItsButtonButNotOverTheLeftBar)
{
    // (100 + 20 + 16) x 15 - 1995 = 45; a left bar of 600 twips wins with 540.
    EXPECT_EQ(SelectorLeftTwips(100, 20, 1995, 600), 540);
    EXPECT_EQ(SelectorLeftTwips(300, 20, 1995, 600), 3045);
}
