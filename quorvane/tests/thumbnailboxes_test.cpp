// The thumbnail window's position and size boxes on the real window: the
// size rule into the settings, the position rule, the clicks that close a
// display window, and the timer after a slideshow's Stop.
#include "common/Background.h"
#include "controls/Ciferra.h"
#include "controls/NewTabControl.h"
#include "platform/settings/Settings.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {
using ThumbnailBoxesTest = support::ThumbnailsFixture;
} // namespace

TEST_F(ThumbnailBoxesTest, TheSizeBoxStoresTheClampedSizeAndLaysTheWindowOutAgain)
{
    load();
    showFolder({QStringLiteral("a.png"), QStringLiteral("b.gif")});
    // A frame too low for 3-inch cells caps the size.
    const int capTwips = thumbnails::ThumbnailTwipsForInches(3, window->FrameInnerHeight);
    const struct {
        double typed;
        int stored;
    } cases[] = {{5, 4320}, {0.25, 720}, {0.75, 1080}, {2.3, 3312}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        window->ThumbnailSize->setValue(c.typed);
        window->ApplyThumbnailSize();
        const int expected = std::min(c.stored, capTwips);
        EXPECT_EQ(GetSetting(keys::ThumbnailSize), QString::number(expected));
        EXPECT_EQ(ThumbnailTwips, expected);
        EXPECT_EQ(window->TotalImages, 2);
    }
}

TEST_F(ThumbnailBoxesTest, AStoredSizeIsShownUnchanged)
{
    SaveSetting(keys::ThumbnailSize, QStringLiteral("600"));
    load();
    EXPECT_EQ(ThumbnailTwips, 600);
    EXPECT_NEAR(window->ThumbnailSize->value(), 0.417, 0.0005);
}

TEST_F(ThumbnailBoxesTest, ThePositionRuleKeepsTheEntryInsideTheList)
{
    load();
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
    showFolder(names);
    const struct {
        double typed;
        int entry;
    } cases[] = {{0, 1}, {5, 5}, {12, 12}, {13, 12}, {40000, 12}};
    for (const auto &c : cases) {
        window->PositionNumber[1]->setValue(c.typed);
        EXPECT_EQ(window->PositionBoxEntry(1), c.entry) << c.typed;
    }
    EXPECT_EQ(window->PositionBoxEntry(2), 0);
}

TEST_F(ThumbnailBoxesTest, AClickOnThePositionBoxClosesTheTabsDisplayWindowOnly)
{
    load();
    showFolder({QStringLiteral("a.avi"), QStringLiteral("b.mp3")});
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SingleVideo), nullptr);
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SingleAudio), nullptr);
    window->ThumbnailTabs->setCurrentTab(3);
    QTest::mouseClick(window->PositionNumber[3]->findChild<QWidget *>(), Qt::LeftButton);
    EXPECT_TRUE(SingleAudioOpen);
    EXPECT_TRUE(SingleVideoOpen);
    window->ThumbnailTabs->setCurrentTab(2);
    QTest::mouseClick(window->PositionNumber[2]->findChild<QWidget *>(), Qt::LeftButton);
    EXPECT_FALSE(SingleVideoOpen);
    EXPECT_TRUE(SingleAudioOpen);
}

TEST_F(ThumbnailBoxesTest, TheTimerAfterAStoppedSlideshowClosesItsWindows)
{
    load();
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SlideshowController), nullptr);
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SingleImage), nullptr);
    Background backdrop;
    backdrop.Load();
    backdrop.Show();
    EXPECT_TRUE(SlideshowRunning);
    window->Timer1->start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SlideshowRunning; }, 5000));
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_FALSE(backdrop.isLoaded());
    EXPECT_FALSE(window->Timer1->isActive());
}
