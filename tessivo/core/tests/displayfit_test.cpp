// The video and picture windows' arithmetic without a window.
#include "tessivo/core/DisplayFit.h"

#include <gtest/gtest.h>

using namespace tessivo::displayfit;

TEST(DisplayFit, TheVideoJumpIsAtLeastAWholeSecond)
{
    const struct {
        int seconds, step;
    } cases[] = {
        {0, 100}, {5, 100}, {8, 100}, {20, 100}, {30, 100}, {60, 100}, {7200, 720}, {36000, 3600},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VideoLargeChange(c.seconds * 100), c.step) << c.seconds << " s";
}

TEST(DisplayFit, TheVideoWindowWrapsTheMovieInsideTheWorkArea)
{
    const QRectF area(0, 0, 19200, 14400); // 1280 x 960 pixels
    const struct {
        const char *what;
        QPointF place;
        QSizeF control;
        double title;
        QSizeF window;
    } cases[] = {
        {"160 x 120: the smallest width", {0, 0}, {2400, 1800}, 0, {5355, 2790}},
        {"a title bar adds its height", {0, 0}, {2400, 1800}, 300, {5355, 3090}},
        {"640 x 480 at its size", {0, 0}, {9600, 7200}, 0, {9690, 8190}},
        {"1920 x 1080 ends at the edges", {0, 0}, {28800, 16200}, 0, {19200, 14400}},
        {"from further in", {1500, 3000}, {28800, 16200}, 0, {17700, 11400}},
        {"a work area that starts lower", {0, 600}, {28800, 16200}, 0, {19200, 13800}},
    };
    for (const auto &c : cases) {
        QRectF work = area;
        if (c.place.y() == 600)
            work = QRectF(0, 600, 19200, 13800);
        EXPECT_EQ(VideoWindowSize(c.place, 960, c.control, c.title, work), c.window) << c.what;
    }
}

TEST(DisplayFit, APictureShowsAtItsOwnSizeOrScaledDownInProportion)
{
    const struct {
        const char *what;
        QSizeF natural, room, shown;
    } cases[] = {
        {"fits", {1500, 1200}, {10000, 10000}, {1500, 1200}},
        {"exactly the room", {10000, 5000}, {10000, 5000}, {10000, 5000}},
        {"too wide", {20000, 10000}, {10000, 10000}, {10000, 5000}},
        {"too high", {10000, 20000}, {10000, 10000}, {5000, 10000}},
        {"too large both ways, wide", {40000, 20000}, {12000, 9000}, {12000, 6000}},
        {"too large both ways, tall", {20000, 40000}, {12000, 9000}, {4500, 9000}},
        {"square into a flat room", {30000, 30000}, {16000, 8000}, {8000, 8000}},
        {"thin line", {60000, 15}, {16000, 8000}, {16000, 4}},
        {"no width", {0, 1500}, {10000, 10000}, {0, 0}},
        {"no height", {1500, 0}, {10000, 10000}, {0, 0}},
    };
    for (const auto &c : cases) {
        const QSizeF shown = FitPicture(c.natural, c.room);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_LE(shown.width(), std::max(c.room.width(), 0.0)) << c.what;
        EXPECT_LE(shown.height(), std::max(c.room.height(), 0.0)) << c.what;
    }
}

TEST(DisplayFit, ThePictureFollowsTheWindowKeepingItsProportions)
{
    const struct {
        const char *what;
        QSizeF shown, window, result;
    } cases[] = {
        {"the height fills", {4000, 2000}, {10120, 2330}, {4000, 2000}},
        {"a higher window", {4000, 2000}, {10120, 4330}, {8000, 4000}},
        {"the width limits", {4000, 2000}, {4120, 9000}, {4000, 2000}},
        {"narrower", {4000, 2000}, {2120, 9000}, {2000, 1000}},
        {"nothing shown", {0, 0}, {4000, 4000}, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitPictureToWindow(c.shown, c.window, 330, 120), c.result) << c.what;
}
