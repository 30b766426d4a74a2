// The title editor's heights, without the window.
#include "tessivo/core/CdTitleLayout.h"

#include <gtest/gtest.h>

using tessivo::CdTitleLayout;

TEST(CdTitleLayout, TheGridFollowsTheTracksUpTo20AndTheWorkArea)
{
    // Grid heights as the grid settles them: 1230 at the least, whole rows above.
    const auto settle = [](int asked) { return asked < 1230 ? 1230 : (asked - 330) / 225 * 225 + 330; };
    const struct {
        int tracks, workArea;
        int rows, asked, buttonsTop, window;
    } cases[] = {
        {25, 15360, 20, 4830, 6435, 7275},
        {20, 15360, 20, 4830, 6435, 7275},
        {5, 15360, 5, 1455, 3060, 3900},
        {3, 15360, 3, 1005, 2835, 3675}, // below the grid's least height: buttons under 1230
        {1, 15360, 1, 555, 2835, 3675},
        {0, 15360, 0, 330, 2835, 3675},
        // A short work area: the window exactly as tall as it.
        {25, 6000, 20, 3555, 5160, 6000},
        {12, 4400, 12, 1955, 3560, 4400},
        // Too short for even the least grid: the grid keeps its least height.
        {12, 2000, 12, 0, 2835, 3675},
    };
    for (const auto &c : cases) {
        const CdTitleLayout layout = CdTitleLayout::For(c.tracks, c.workArea);
        const int settled = settle(layout.gridHeight);
        EXPECT_EQ(layout.rowsShown, c.rows) << c.tracks << " tracks";
        EXPECT_EQ(layout.gridHeight, c.asked) << c.tracks << " tracks, work area " << c.workArea;
        EXPECT_EQ(layout.buttonsTop(settled), c.buttonsTop) << c.tracks << " tracks, work area " << c.workArea;
        EXPECT_EQ(layout.windowHeight(settled), c.window) << c.tracks << " tracks, work area " << c.workArea;
        EXPECT_EQ(layout.shortened, c.workArea < 15360) << c.tracks << " tracks, work area " << c.workArea;
    }
}
