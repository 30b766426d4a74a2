// Where the player's search window goes, as window rectangles in twips.
#include "tessivo/core/FindFilesPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace searchplacement {
void PrintTo(const Position &p, std::ostream *os)
{
    *os << '(' << p.left << ", " << p.top << ')';
}
} // namespace searchplacement

using namespace tessivo::findfilesplacement;

namespace {

// A screen of 1280 by 1024 pixels without panels, and the window's size.
const Rect Screen{0, 0, 19200, 15360};
constexpr double W = 5550, H = 5955;

} // namespace

TEST(FindFilesPlacement, CentredInTheWorkAreaWithoutRounding)
{
    EXPECT_EQ(Centred(Screen, W, H), (Position{6825, 4702.5}));
    // A panel at the top and one at the left.
    EXPECT_EQ(Centred({900, 450, 18300, 14910}, W, H), (Position{900 + 6375, 450 + 4477.5}));
}

TEST(FindFilesPlacement, AStoredPlaceIsUsedWhileTheWindowCanBeSeen)
{
    const Position centred = Centred(Screen, W, H);
    struct Case {
        const char *top;
        const char *left;
        Position expected;
    };
    const Case cases[] = {
        {"", "", centred},
        {"300", "450", {450, 300}},
        {" 300", "450 ", {450, 300}},
        {"1.5e3", "-0", {0, 1500}},
        {"abc", "450", {450, centred.top}},
        {"300", "", {centred.left, 300}},
        // Partly off the screen: kept.
        {"-5000", "-5000", {-5000, -5000}},
        {"15000", "19000", {19000, 15000}},
        // Wholly outside (an edge touching the work area is outside): centred as a whole.
        {"-99999", "450", centred},
        {"300", "1e9", centred},
        {"300", "19200", centred},
        {"-5955", "450", centred},
        {"1e308", "1e308", centred},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.left);
        EXPECT_EQ(AtLoad(QString::fromUtf8(c.top), QString::fromUtf8(c.left), Screen, W, H), c.expected);
    }
    // Seen from a work area below a panel: the top 0 still reaches into it.
    const Rect belowPanel{0, 450, 19200, 14910};
    EXPECT_EQ(AtLoad(QStringLiteral("0"), QStringLiteral("0"), belowPanel, W, H), (Position{0, 0}));
    EXPECT_EQ(AtLoad(QStringLiteral("-5600"), QStringLiteral("0"), belowPanel, W, H), Centred(belowPanel, W, H));
}

TEST(FindFilesPlacement, MovesAsideForAWindowAtTheWorkAreasCornerReachingIn)
{
    const Rect own{6825, 4702.5, W, H};
    struct Case {
        const char *what;
        bool movedAside;
        Rect opened;
        Rect workArea;
        std::optional<Position> expected;
    };
    const Case cases[] = {
        {"at 0,0 reaching in", false, {0, 0, 9000, 6000}, Screen, Position{19200 - W, 15360 - H}},
        {"at 0,0 reaching in from above only", false, {0, 0, 3000, 6000}, Screen, Position{19200 - W, 15360 - H}},
        {"at 0,0 ending before it", false, {0, 0, 6825, 4702.5}, Screen, std::nullopt},
        {"elsewhere", false, {15, 0, 9000, 6000}, Screen, std::nullopt},
        {"already moved once", true, {0, 0, 9000, 6000}, Screen, std::nullopt},
        {"at the corner below a panel",
         false,
         {900, 450, 9000, 6000},
         {900, 450, 18300, 14910},
         Position{900 + 18300 - W, 450 + 14910 - H}},
        {"at the screen's 0,0 above the panel", false, {0, 0, 9000, 6000}, {900, 450, 18300, 14910}, std::nullopt},
        // A work area lower than the window: its top, never above it.
        {"in a low work area", false, {0, 0, 9000, 6000}, {0, 0, 19200, 4000}, Position{19200 - W, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveAsideFor(c.movedAside, c.opened, own, c.workArea), c.expected);
    }
}

TEST(FindFilesPlacement, MovesBesideAPlayerThatCoversIt)
{
    const Rect player{0, 0, 4560, 3480};
    struct Case {
        const char *what;
        bool movedAside;
        Rect player;
        Rect own;
        Rect workArea;
        std::optional<Position> expected;
    };
    const Case cases[] = {
        {"overlapping, room on the right", false, player, {3000, 2000, W, H}, Screen, Position{4560, 2000}},
        {"starting above and to the left of it",
         false,
         {3000, 3000, 4560, 3480},
         {0, 0, W, H},
         Screen,
         Position{7560, 0}},
        {"no room on the right: to its left",
         false,
         {6000, 0, 4560, 3480},
         {7000, 1000, W, H},
         {0, 0, 12000, 15360},
         Position{450, 1000}},
        {"no room on the right: off the screen",
         false,
         player,
         {3000, 2000, W, H},
         {0, 0, 9000, 15360},
         Position{-W, 2000}},
        {"exactly room on the right", false, player, {3000, 2000, W, H}, {0, 0, 4560 + W, 15360}, Position{4560, 2000}},
        {"below it", false, player, {3000, 3481, W, H}, Screen, std::nullopt},
        {"right of it", false, player, {4561, 2000, W, H}, Screen, std::nullopt},
        {"left of it", false, {6000, 0, 4560, 3480}, {0, 1000, W, H}, Screen, std::nullopt},
        {"its top on the player's bottom", false, player, {3000, 3480, W, H}, Screen, Position{4560, 3480}},
        {"its left on the player's right", false, player, {4560, 2000, W, H}, Screen, Position{4560, 2000}},
        {"its bottom on the player's top",
         false,
         {3000, 6000, 4560, 3480},
         {100, 45, W, H},
         Screen,
         Position{7560, 45}},
        {"already moved once", true, player, {3000, 2000, W, H}, Screen, std::nullopt},
        {"a right edge on a half: to even",
         false,
         {0, 0, 4560.5, 3480},
         {3000, 2000, W, H},
         Screen,
         Position{4560, 2000}},
        {"a right edge on the next half: to even",
         false,
         {0, 0, 4561.5, 3480},
         {3000, 2000, W, H},
         Screen,
         Position{4562, 2000}},
        {"a left side on a half: to even",
         false,
         {6000.5, 0, 4560, 3480},
         {7000, 1000, W, H},
         {0, 0, 12000, 15360},
         Position{450, 1000}},
        {"a work area right of a panel",
         false,
         {900, 0, 4560, 3480},
         {2000, 500, W, H},
         {900, 0, 10110, 15360},
         Position{5460, 500}},
        {"the same without room for the panel",
         false,
         {900, 0, 4560, 3480},
         {2000, 500, W, H},
         {900, 0, 10109, 15360},
         Position{900 - W, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveBesidePlayer(c.movedAside, c.player, c.own, c.workArea), c.expected);
    }
}
