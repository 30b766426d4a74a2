// The browser window's placement and layout as arithmetic.
#include "tessivo/core/BrowserLayout.h"

#include <gtest/gtest.h>

using namespace tessivo::browserlayout;

namespace {

const WorkArea Area{0, 0, 19200, 14400};

WindowState Window(double width, double height, int state = 0, double top = 300, double left = 450, int lastState = 0)
{
    WindowState w;
    w.width = width;
    w.height = height;
    w.state = state;
    w.top = top;
    w.left = left;
    w.lastState = lastState;
    w.frameWidth = 120;
    w.frameHeight = 420;
    w.captionHeight = 360;
    return w;
}

TEST(BrowserLayout, ArrangesTheWindowAndItsControls)
{
    const struct {
        const char *name;
        WindowState window;
        WorkArea area;
        double width, height, top, left; // where the window goes (or stays, maximised)
        bool moves;
    } cases[] = {
        {"a window that fits stays", Window(12000, 8000), Area, 12000, 8000, 300, 450, true},
        {"below the minimum it grows", Window(5000, 4000), Area, 9600, 6000, 300, 450, true},
        {"larger than the work area it is cut", Window(30000, 20000), Area, 19200, 14400, 300, 450, true},
        {"a small work area never cuts below the minimum", Window(12000, 8000), WorkArea{0, 0, 8000, 5000}, 9600, 6000,
         300, 450, true},
        {"restored from maximised at the origin: the stored place", Window(12000, 8000, 0, 0, -15, 2), Area, 12000,
         8000, 1200, 2400, true},
        {"restored from maximised elsewhere: where it is", Window(12000, 8000, 0, 30, 0, 2), Area, 12000, 8000, 30, 0,
         true},
        {"at the origin without a maximised state before", Window(12000, 8000, 0, 0, 0, 0), Area, 12000, 8000, 0, 0,
         true},
        {"maximised: its own size, no move", Window(25000, 16000, 2, -60, -60), Area, 25000, 16000, -60, -60, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Arrangement a = ArrangeBrowser(c.window, c.area, 1200, 2400);
        EXPECT_EQ(a.moveWidth.has_value(), c.moves);
        if (c.moves) {
            EXPECT_EQ(*a.moveWidth, c.width);
            EXPECT_EQ(*a.moveHeight, c.height);
            EXPECT_EQ(*a.moveTop, c.top);
            EXPECT_EQ(*a.moveLeft, c.left);
        }
        EXPECT_EQ(a.lastWidth, c.width);
        EXPECT_EQ(a.lastHeight, c.height);
        const double w = c.width, h = c.height;
        // Right-anchored controls, from the right edge leftwards.
        EXPECT_EQ(a.check1Left, w - 3015 - 180);
        EXPECT_EQ(a.removeLeft, w - 750 - 180);
        EXPECT_EQ(a.addLeft, a.removeLeft - 750 - 15);
        EXPECT_EQ(a.combo2Width, std::min(a.addLeft - 6555, 3600.0));
        EXPECT_EQ(a.combo2Left + a.combo2Width, a.addLeft);
        EXPECT_EQ(a.label2Left, a.combo2Left - 990);
        EXPECT_EQ(a.deleteAllLeft, w - 225 - 180);
        EXPECT_EQ(a.deleteLeft, a.deleteAllLeft - 225 - 60);
        EXPECT_EQ(a.makerLeft, a.deleteLeft - 315 - 240);
        EXPECT_EQ(a.openLeft, a.makerLeft - 735 - 15);
        EXPECT_EQ(810 + a.combo1Width + 15, a.openLeft);
        // The status row: the label ends 465 twips under the images.
        const double innerWidth = w - 120;
        EXPECT_EQ(a.statusTop, h - 420 - 255);
        EXPECT_EQ(a.progressLeft + 2055, innerWidth);
        EXPECT_EQ(a.lockedLeft + 255, a.progressLeft);
        EXPECT_EQ(a.connectLeft + 255, a.lockedLeft);
        EXPECT_EQ(a.statusWidth - a.connectLeft, 465);
        // Strip and frame.
        EXPECT_EQ(a.stripWidth, w - 90);
        EXPECT_EQ(a.stripHeight, h - 1140 - 360 - 330);
        EXPECT_EQ(a.frameWidth, a.stripWidth - 45);
        EXPECT_EQ(a.frameHeight, a.stripHeight - 360);
    }
    // The saved-links box is capped at 3600 twips wide.
    EXPECT_EQ(ArrangeBrowser(Window(19200, 8000), Area, 0, 0).combo2Width, 3600);
    EXPECT_LT(ArrangeBrowser(Window(9600, 8000), Area, 0, 0).combo2Width, 3600);
}

TEST(BrowserLayout, FitsAShrunkWorkAreaButNeverBelowTheMinimum)
{
    const struct {
        int state;
        double height, width;
        WorkArea area;
        std::optional<Size> fit;
    } cases[] = {
        {0, 8000, 12000, WorkArea{0, 0, 19200, 5000}, std::nullopt},
        {0, 8000, 12000, WorkArea{0, 0, 19200, 7000}, Size{7000, 12000}},
        {0, 8000, 12000, WorkArea{0, 0, 10000, 7000}, Size{7000, 10000}},
        {0, 8000, 12000, WorkArea{0, 0, 9000, 14400}, std::nullopt},
        {2, 8000, 12000, WorkArea{0, 0, 10000, 7000}, std::nullopt},
        {0, 8000, 12000, WorkArea{0, 0, 19200, 14400}, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<Size> fit = FitToWorkArea(c.state, c.height, c.width, c.area);
        ASSERT_EQ(fit.has_value(), c.fit.has_value()) << c.area.width << "x" << c.area.height;
        if (fit) {
            EXPECT_EQ(fit->height, c.fit->height);
            EXPECT_EQ(fit->width, c.fit->width);
        }
    }
}

TEST(BrowserLayout, ThePlacementReadAtLoad)
{
    const WorkArea area{150, 450, 18000, 13000};
    // Nothing stored: the work area, not maximised.
    Placement p = LoadPlacement({}, area);
    EXPECT_FALSE(p.maximized);
    EXPECT_EQ(p.height, 13000);
    EXPECT_EQ(p.width, 18000);
    EXPECT_EQ(p.top, 450);
    EXPECT_EQ(p.left, 150);
    // One value that is no number keeps the design's; the others are read.
    p = LoadPlacement({QStringLiteral("No"), QStringLiteral("abc"), QStringLiteral("5000"), QStringLiteral("30"),
                       QStringLiteral("-45")},
                      area);
    EXPECT_EQ(p.height, DesignHeight);
    EXPECT_EQ(p.width, 5000);
    EXPECT_EQ(p.top, 30);
    EXPECT_EQ(p.left, -45);
    EXPECT_TRUE(
        LoadPlacement({QStringLiteral("Yes"), QStringLiteral("1"), QString(), QString(), QString()}, area).maximized);
}

TEST(BrowserLayout, ThePlacementStoredAtClosing)
{
    // Maximised: only "Yes".
    PlacementToStore s = ClosingPlacement(true, 2, 0, 0, 9000, 9000);
    EXPECT_EQ(s.maximized, QStringLiteral("Yes"));
    EXPECT_FALSE(s.height || s.width || s.top || s.left);
    s = ClosingPlacement(true, 1, 0, 0, 9000, 9000); // minimised from maximised
    EXPECT_EQ(s.maximized, QStringLiteral("Yes"));
    EXPECT_FALSE(s.height);
    // Minimised from normal: "No", height and width, not the place.
    s = ClosingPlacement(false, 1, 500, 600, 7000.4, 11000);
    EXPECT_EQ(s.maximized, QStringLiteral("No"));
    EXPECT_EQ(s.height, QStringLiteral("7000"));
    EXPECT_EQ(s.width, QStringLiteral("11000"));
    EXPECT_FALSE(s.top || s.left);
    // Normal: all four; a top or left of 0 or less is "0".
    s = ClosingPlacement(false, 0, -30, 615, 7000, 11000);
    EXPECT_EQ(s.top, QStringLiteral("0"));
    EXPECT_EQ(s.left, QStringLiteral("615"));
}

} // namespace
