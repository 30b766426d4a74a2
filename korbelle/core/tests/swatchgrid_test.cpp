// The swatch grid: ten cells a row at a pitch of 12, a full row beginning
// the next, the scroll bar from the eighth row begun, 12 pixels a row.
#include "korbelle/core/SwatchGrid.h"

#include <gtest/gtest.h>

using namespace korbelle;

TEST(SwatchGrid, CellsFillRowsOfTenAndAFullRowBeginsTheNext)
{
    EXPECT_TRUE(LayOutSwatches(0).cells.empty());
    EXPECT_EQ(LayOutSwatches(0).rowsBegun(), 1);
    const SwatchGridLayout one = LayOutSwatches(1);
    EXPECT_EQ(one.cells, std::vector<QPoint>({QPoint(0, 0)}));
    EXPECT_EQ(one.rowsBegun(), 1);
    const SwatchGridLayout ten = LayOutSwatches(10);
    EXPECT_EQ(ten.cells[9], QPoint(108, 0));
    EXPECT_EQ(ten.rowsBegun(), 2) << "a full row already begins the next";
    EXPECT_EQ(ten.displayHeight, 25);
    const SwatchGridLayout eleven = LayOutSwatches(11);
    EXPECT_EQ(eleven.cells[10], QPoint(0, 12));
    EXPECT_EQ(eleven.addAreaHeight, 39 + 12);
    const struct {
        int count, rows, maximum;
    } cases[] = {{69, 7, 0}, {70, 8, 1}, {71, 8, 1}, {80, 9, 2}};
    for (const auto &c : cases) {
        EXPECT_EQ(LayOutSwatches(c.count).rowsBegun(), c.rows) << c.count;
        EXPECT_EQ(SwatchScrollMaximum(LayOutSwatches(c.count).rowsBegun()), c.maximum) << c.count;
    }
    EXPECT_EQ(LayOutSwatches(71).cells[70], QPoint(0, 84));
}

TEST(SwatchGrid, EachScrollRowMovesTheCellsTwelvePixels)
{
    EXPECT_EQ(SwatchDisplayTop(0), 0);
    EXPECT_EQ(SwatchDisplayTop(3), -36);
    EXPECT_EQ(SwatchDisplayTop(-2), 0);
}
