// The display windows' rules without windows: paging past deleted entries
// (with the slideshow's wrap), the picture fitted to its room, the printed
// page's layout and copies, the target game's shots and the magnifier's
// part of the screen.
#include "quorvane/core/DisplayPaging.h"
#include "quorvane/core/MagnifierView.h"
#include "quorvane/core/PictureFit.h"
#include "quorvane/core/PrintLayout.h"
#include "quorvane/core/TargetGame.h"

#include <QList>
#include <gtest/gtest.h>

using namespace quorvane;

TEST(DisplayPaging, DeletedEntriesAreSkippedAndOnlyASlideshowWraps)
{
    // The lists keep a spare last element, which is never shown.
    const QStringList list = {"a", "", "c", "d", "spare"};
    const int count = 4;
    EXPECT_EQ(paging::NextEntry(list, count, 0), 2);
    EXPECT_EQ(paging::LastEntry(list, count), 3);
    EXPECT_EQ(paging::FirstEntry(list, count), 0);
    EXPECT_EQ(paging::PreviousEntry(list, count, 2), 0);
    EXPECT_EQ(paging::NextEntry(list, count, 3), -1);
    EXPECT_EQ(paging::PreviousEntry(list, count, 0), -1);
    EXPECT_EQ(paging::NextEntry(list, count, 3, true), 0);
    EXPECT_EQ(paging::PreviousEntry(list, count, 0, true), 3);

    const QStringList deleted = {"(Deleted)", "", "(Deleted)", ""};
    EXPECT_EQ(paging::FirstEntry(deleted, 4), -1);
    EXPECT_EQ(paging::NextEntry(deleted, 4, 0, true), -1) << "a slideshow of deleted entries stops";
    EXPECT_EQ(paging::FirstEntry({}, 0), -1);
    // The one entry left: a slideshow stays on it.
    EXPECT_EQ(paging::NextEntry({"", "b", ""}, 3, 1, true), 1);
    // A count beyond the list is the list.
    EXPECT_EQ(paging::LastEntry({"a", "b"}, 10), 1);
}

TEST(PictureFit, PicturesShrinkToTheirRoomAndNeverGrow)
{
    const struct {
        QSize natural, room, shown;
    } cases[] = {
        {{4000, 3000}, {600, 400}, {533, 400}},
        {{300, 200}, {600, 400}, {300, 200}},
        {{600, 400}, {600, 400}, {600, 400}},
        {{3000, 4000}, {600, 400}, {300, 400}},
        {{10000, 10}, {600, 400}, {600, 1}},
        {{0, 100}, {600, 400}, {}},
        {{100, 100}, {0, 400}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PictureFit(c.natural, c.room), c.shown) << c.natural.width() << "x" << c.natural.height();
}

TEST(PrintLayout, WidePicturesPrintLandscapeFittedAndCentred)
{
    EXPECT_EQ(printing::OrientationFor({400, 100}), printing::Orientation::Landscape);
    EXPECT_EQ(printing::OrientationFor({100, 400}), printing::Orientation::Portrait);
    EXPECT_EQ(printing::OrientationFor({100, 100}), printing::Orientation::Portrait);
    // A small picture is enlarged to the page, proportions kept, centred.
    EXPECT_EQ(printing::PictureRect({400, 100}, {1000, 700}), QRect(0, 225, 1000, 250));
    EXPECT_EQ(printing::PictureRect({100, 400}, {700, 1000}), QRect(225, 0, 250, 1000));
    EXPECT_EQ(printing::PictureRect({5000, 5000}, {700, 1000}), QRect(0, 150, 700, 700));
    EXPECT_TRUE(printing::PictureRect({}, {700, 1000}).isEmpty());
    for (const auto &[asked, copies] : QList<std::pair<int, int>>{{0, 1}, {-3, 1}, {1, 1}, {99, 99}, {100, 99}})
        EXPECT_EQ(printing::CopiesOf(asked), copies) << asked;
    EXPECT_EQ(printing::PagesToDraw(2, false), 2);
    EXPECT_EQ(printing::PagesToDraw(2, true), 1);
}

TEST(TargetGame, ShotsHitWithinTheBullsEyeAndAGameIsTenShots)
{
    QList<int> draws = {50, 30};
    // Draws answered in order, 0 once they are used up.
    TargetGame game({300, 200}, 20, [&draws](int bound) {
        const int d = draws.isEmpty() ? 0 : draws.takeFirst();
        EXPECT_GE(d, 0);
        EXPECT_LT(d, bound);
        return d;
    });
    EXPECT_EQ(game.Centre(), QPoint(70, 50)) << "radius + the draw, inside the field";
    EXPECT_EQ(game.Fire(QPoint(70, 50)), TargetGame::Shot::Hit);            // the centre
    EXPECT_EQ(game.Fire(QPoint(70 + 12, 50 + 16)), TargetGame::Shot::Hit);  // inside: 20 away
    EXPECT_EQ(game.Fire(QPoint(70 + 15, 50 + 15)), TargetGame::Shot::Miss); // outside: 21.2 away
    for (int i = 3; i < TargetGame::ShotsPerGame; ++i)
        game.Fire(QPoint(0, 0));
    EXPECT_TRUE(game.Over());
    EXPECT_EQ(game.Fire(QPoint(70, 50)), TargetGame::Shot::Ignored) << "the 11th shot";
    EXPECT_EQ(game.Score(), QStringLiteral("Hits: 2 of 10"));
    EXPECT_EQ(game.Holes().size(), 10);
    EXPECT_EQ(game.Holes().first(), QPoint(70, 50));

    game.NewGame();
    EXPECT_EQ(game.Shots(), 0);
    EXPECT_EQ(game.Score(), QStringLiteral("Hits: 0 of 0"));
    EXPECT_EQ(game.Centre(), QPoint(20, 20)) << "the draws used up: 0";

    // A field smaller than the bull's-eye: its centre; a shrinking field keeps it inside.
    TargetGame tiny({30, 10}, 20, SystemRandom());
    EXPECT_EQ(tiny.Centre(), QPoint(15, 5));
    TargetGame wide({1000, 1000}, 20, SystemRandom());
    wide.Resize({100, 60});
    EXPECT_GE(wide.Centre().x(), 20);
    EXPECT_LE(wide.Centre().x(), 80);
    EXPECT_GE(wide.Centre().y(), 20);
    EXPECT_LE(wide.Centre().y(), 40);
}

TEST(MagnifierView, TheShownPartStaysInsideTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize view(200, 100);
    EXPECT_EQ(magnifier::SourceRect({640, 512}, view, screen), QRect(590, 487, 100, 50));
    EXPECT_EQ(magnifier::SourceRect({0, 0}, view, screen), QRect(0, 0, 100, 50));
    EXPECT_EQ(magnifier::SourceRect({1279, 1023}, view, screen), QRect(1180, 974, 100, 50));
    EXPECT_EQ(magnifier::SourceRect({-50, 5000}, view, screen), QRect(0, 974, 100, 50));
    // A second screen to the right.
    EXPECT_EQ(magnifier::SourceRect({1300, 10}, view, QRect(1280, 0, 800, 600)), QRect(1280, 0, 100, 50));
    EXPECT_TRUE(magnifier::SourceRect({1, 1}, QSize(), screen).isEmpty());
}
