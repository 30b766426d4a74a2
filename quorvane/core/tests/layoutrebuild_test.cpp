// The layout keeping's choices as tables: the resize tick, the work-area
// change, the child windows' places and the tabs' last pages.
#include "quorvane/core/LayoutRebuild.h"

#include <gtest/gtest.h>

using namespace quorvane;

using namespace layout;

namespace {
const WorkArea Screen{0, 0, 19200, 14400};
}

TEST(LayoutRebuild, TheResizeTickCorrectsOneThingAtATimeAndRebuildsOnlyForANewSize)
{
    struct Case {
        const char *name;
        Box window;
        WorkArea work;
        Box after;
        bool rebuild;
    };
    const Case cases[] = {
        {"too narrow", {0, 0, 8000, 5000}, Screen, {0, 0, 9600, 5000}, false},
        {"wider than the work area", {0, 0, 20000, 9000}, Screen, {0, 0, 19200, 9000}, false},
        {"a work area below the minimum", {0, 0, 12000, 9000}, {0, 0, 8000, 6000}, {0, 0, 9600, 9000}, false},
        {"too low", {0, 0, 9600, 5000}, Screen, {0, 0, 9600, 6780}, false},
        {"taller than the work area", {0, 0, 9600, 15000}, Screen, {0, 0, 9600, 14400}, false},
        {"past the right and bottom edges", {15000, 9000, 9600, 7000}, Screen, {9600, 7400, 9600, 7000}, true},
        {"the size the layout was made for", {100, 100, 9600, 7200}, Screen, {100, 100, 9600, 7200}, false},
        {"a new size", {100, 100, 9900, 7200}, Screen, {100, 100, 9900, 7200}, true},
        {"a panel at the top", {0, 8000, 9600, 7200}, {0, 600, 19200, 13800}, {0, 7200, 9600, 7200}, false},
        {"negative left stays for the tick", {-300, 0, 9600, 7200}, Screen, {-300, 0, 9600, 7200}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResizeTick(c.window, c.work, 9600, 7200), (TickStep{c.after, c.rebuild}));
    }
}

TEST(LayoutRebuild, AWorkAreaChangeFitsTheWindowUnlessItIsMaximised)
{
    EXPECT_EQ(WorkAreaChanged({0, 0, 20000, 15000}, true, false, Screen), std::nullopt);
    struct Case {
        const char *name;
        Box window;
        bool minimised;
        WorkArea work;
        WorkAreaStep step;
    };
    const Case cases[] = {
        {"fits", {200, 200, 9600, 7200}, false, Screen, {false, {200, 200, 9600, 7200}, false}},
        {"minimised: restored first", {200, 200, 9600, 7200}, true, Screen, {true, {200, 200, 9600, 7200}, false}},
        {"past the edge: moved back", {15000, 0, 9600, 7200}, false, Screen, {false, {9600, 0, 9600, 7200}, false}},
        {"smaller than the window",
         {500, 400, 12000, 9000},
         false,
         {0, 0, 10000, 8000},
         {true, {0, 0, 10000, 8000}, true}},
        {"negative origin: 0",
         {500, 400, 12000, 9000},
         false,
         {-200, -100, 10000, 8000},
         {true, {0, 0, 10000, 8000}, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorkAreaChanged(c.window, false, c.minimised, c.work), c.step);
    }
}

TEST(LayoutRebuild, ChildWindowsAreKeptInsideAndSizedToTheChildWindowArea)
{
    // The thumbnail window 9405 wide, the client area 6000 high.
    struct Case {
        const char *name;
        Box window;
        Box kept;
        Box sized; // SizeForms after KeepFormInside
    };
    const Case cases[] = {
        {"inside", {300, 200, 4000, 3000}, {300, 200, 4000, 3000}, {300, 200, 4000, 3000}},
        {"negative", {-500, -20, 4000, 3000}, {0, 0, 4000, 3000}, {0, 0, 4000, 3000}},
        {"too far right", {6000, 200, 4000, 3000}, {0, 200, 4000, 3000}, {0, 200, 4000, 3000}},
        {"too wide even at 0", {2000, 200, 9600, 3000}, {0, 200, 9600, 3000}, {0, 200, 9285, 3000}},
        {"too low", {300, 4000, 4000, 3000}, {300, 0, 4000, 3000}, {300, 0, 4000, 3000}},
        {"too tall even at 0", {300, 1000, 4000, 7000}, {300, 0, 4000, 7000}, {300, 0, 4000, 5940}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Box kept = KeepInside(c.window, 9405, 6000);
        EXPECT_EQ(kept, c.kept);
        const Box sized = SizeToFit(kept, 9405, 6000);
        EXPECT_EQ(sized, c.sized);
        // A window that was sized passes the test it failed.
        EXPECT_LE(sized.left + sized.width + RightMargin, 9405);
        EXPECT_LE(sized.top + sized.height + BottomMargin, 6000);
    }
}

TEST(LayoutRebuild, TheLastPageAndTheRefreshFollowTheCountsAndTheSelection)
{
    const int pages[][3] = {{0, 12, 0}, {1, 12, 0}, {12, 12, 0}, {13, 12, 1}, {24, 12, 1}, {25, 12, 2}, {5, 0, 0}};
    for (const auto &p : pages)
        EXPECT_EQ(LastPageIndex(p[0], p[1]), p[2]) << p[0] << " in pages of " << p[1];
    EXPECT_TRUE(RefreshAfterRebuild(false, 11, 12));
    EXPECT_FALSE(RefreshAfterRebuild(false, 12, 12));
    EXPECT_FALSE(RefreshAfterRebuild(false, 30, 12));
    EXPECT_TRUE(RefreshAfterRebuild(true, 30, 12));
}
