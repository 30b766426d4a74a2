// The video window over the real player on the private sound server, with
// fake windows around it and a video playlist window played by a list of
// paths: sizing to the movie and fitting it to the window, the playlist's
// misses and ends, continuous play, the transport, keys, placement, files
// that cannot be played, balloon help and closing.
#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/BalloonTips.h"
#include "controls/NewSlider.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/SingleVideo.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/Files.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TipChecks.h"
#include "tests/support/VideoPlayerFixture.h"
#include "tests/support/Waiting.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

using SingleVideoTest = support::VideoPlayerFixture;

QRectF workArea()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return QRectF(area.left() * 15.0, area.top() * 15.0, area.width() * 15.0, area.height() * 15.0);
}

// The player control fills the window below the transport, as the fit sizes it (to the pixel).
::testing::AssertionResult fills(SingleVideo *w)
{
    const double width = w->Width() - 90;
    const double height = w->Height() - SingleVideo::PlayerTop - MeasureTitleHeight(w) - 30;
    if (std::abs(w->VideoPlayer1->widthUnits() - width) < 15 && std::abs(w->VideoPlayer1->heightUnits() - height) < 15)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the control is " << w->VideoPlayer1->widthUnits() << " x "
                                         << w->VideoPlayer1->heightUnits() << ", the window leaves " << width << " x "
                                         << height;
}

} // namespace

TEST_F(SingleVideoTest, TheWindowWrapsTheMovieInsideTheWorkAreaAndItsOwnFitRunsOnce)
{
    const QRectF area = workArea();
    const struct {
        const char *name;
        QSize size;
        double width, height;
    } cases[] = {
        {"small.avi", {160, 120}, 5355, 2850},
        {"large.avi", {1920, 1080}, area.right(), area.bottom()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SingleVideo *w = play(movie(QString::fromLatin1(c.name), 3, c.size));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(playing(w));
        support::Settle(100);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Left(), area.left());
        EXPECT_EQ(w->Top(), area.top());
        EXPECT_EQ(w->Width(), c.width);
        EXPECT_EQ(w->Height(), c.height);
        // The movie fills the window below the transport.
        EXPECT_TRUE(fills(w));
        EXPECT_EQ(w->caption(), QStringLiteral(" Video Tessivo"));
        EXPECT_EQ(w->ShownWidth, w->Width());
        EXPECT_EQ(w->ShownHeight, w->Height());
        support::SaveSnapshot(w, QStringLiteral("singlevideo_") + QString::fromLatin1(c.name).section('.', 0, 0));
        // A resize of the user's, restored, fits at once and once.
        const int fits = w->FitCount;
        w->Move(w->Left(), w->Top(), 7000, 5000);
        EXPECT_EQ(w->FitCount, fits + 1);
        support::Settle(400);
        EXPECT_EQ(w->FitCount, fits + 1);
        EXPECT_TRUE(fills(w));
        w->Unload();
    }
}

TEST_F(SingleVideoTest, TooSmallAWindowGrowsAndMaximisedTheFitWaitsForTheLastResize)
{
    SingleVideo *w = play(movie(QStringLiteral("fit.avi")));
    ASSERT_TRUE(playing(w));
    support::Settle(100);
    w->Move(w->Left(), w->Top(), 3000, 1500);
    EXPECT_EQ(w->Width(), 5355) << "widened first";
    EXPECT_EQ(w->Height(), 2850) << "then heightened";

    const int fits = w->FitCount;
    w->setWindowStateCode(ui::state::Maximized);
    ASSERT_TRUE(support::WaitFor([&] { return w->Width() > 5355; }, 2000));
    EXPECT_EQ(w->windowStateCode(), ui::state::Maximized);
    EXPECT_EQ(w->FitCount, fits) << "not yet";
    EXPECT_TRUE(w->ResizeTimer->isActive());
    EXPECT_TRUE(support::WaitFor([&] { return w->FitCount == fits + 1; }, 2000));
    support::Settle(400);
    EXPECT_EQ(w->FitCount, fits + 1);
    EXPECT_TRUE(fills(w));
}

TEST_F(SingleVideoTest, ALongNameWidensTheWindowUpToTheWorkAreaBeforeItIsShortened)
{
    const QRectF area = workArea();
    const QString longer = QString(60, QLatin1Char('w')) + QStringLiteral(".avi");
    const QString longest = QString(200, QLatin1Char('w')) + QStringLiteral(".avi");
    SingleVideo *w = play(movie(longer));
    ASSERT_TRUE(playing(w));
    const double wide = w->Width();
    EXPECT_GT(wide, 5355);
    EXPECT_LT(wide, area.right());
    EXPECT_EQ(w->DescriptionLabel->caption(), QStringLiteral(" ") + longer) << "it fits whole";
    w->Unload();

    w = play(movie(longest));
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(w->Width(), area.right() - w->Left());
    EXPECT_NE(w->DescriptionLabel->caption(), QStringLiteral(" ") + longest);
    EXPECT_LE(w->surface().textWidth(w->DescriptionLabel->caption()), w->DescriptionLabel->width());
}

TEST_F(SingleVideoTest, APlaylistOfMissingFilesTriesEachRowOnceThenSaysSoOnce)
{
    playList({missing(QStringLiteral("1.avi")), missing(QStringLiteral("2.avi")), missing(QStringLiteral("3.avi")),
              file(QStringLiteral("text.avi"), "no movie at all\n")},
             true);
    support::Settle(300);
    EXPECT_EQ(windows.list.handed.size(), 4) << "one attempt per row";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Video Tessivo\tAll the files in your playlist are invalid")});
    SingleVideo *w = windows.video.window();
    ASSERT_NE(w, nullptr) << "the window stays loaded";
    EXPECT_FALSE(w->isVisible()) << "nothing was ever shown";
    EXPECT_EQ(w->InvalidCount, 0);
}

TEST_F(SingleVideoTest, InAPlaylistStopDoesNotMoveOnAndTheEndOfAVideoDoes)
{
    const QString first = movie(QStringLiteral("first.avi"), 1.5);
    const QString second = movie(QStringLiteral("second.avi"), 1.5);
    playList({first, missing(QStringLiteral("between.avi")), second});
    SingleVideo *w = windows.video.window();
    ASSERT_TRUE(playing(w));
    w->stopButton->click();
    support::Settle(300);
    EXPECT_EQ(windows.list.handed, QStringList{first}) << "Stop does not advance";
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 0);

    w->playButton->click();
    ASSERT_TRUE(support::WaitFor([&] { return w->CurrentFile == second; }, 8000)) << "the end does";
    EXPECT_EQ(windows.list.handed, (QStringList{first, missing(QStringLiteral("between.avi")), second}));
    EXPECT_TRUE(playing(w));
    EXPECT_TRUE(messages().isEmpty());
    // The next button asks the playlist too.
    w->nextButton->click();
    EXPECT_EQ(windows.calls.count(QStringLiteral("PlayList1.GetNextItem")), 4);
}

TEST_F(SingleVideoTest, ContinuousPlayRepeatsWithoutEndAlsoInAPlaylistAndStartsAStoppedVideo)
{
    const QString clip = movie(QStringLiteral("loop.avi"), 1);
    playList({clip, movie(QStringLiteral("after.avi"), 1)});
    SingleVideo *w = windows.video.window();
    ASSERT_TRUE(playing(w));
    w->Check1->click();
    EXPECT_EQ(GetSetting(keys::ContinuousPlayVideo), QStringLiteral("True"));
    support::Settle(2600);
    EXPECT_EQ(w->CurrentFile, clip) << "the same video again";
    EXPECT_EQ(windows.list.handed.size(), 1);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 2);

    w->Check1->click();
    EXPECT_EQ(GetSetting(keys::ContinuousPlayVideo), QStringLiteral("False"));
    w->stopButton->click();
    ASSERT_EQ(w->VideoPlayer1->PlayState(), 0);
    // F12 ticks it, and a stopped video starts.
    QTest::keyClick(w->playButton, Qt::Key_F12);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(playing(w, 2000));
    EXPECT_TRUE(w->VideoPlayer1->Repeat());
}

TEST_F(SingleVideoTest, AStoredContinuousPlayIsTickedAtLoad)
{
    SaveSetting(keys::ContinuousPlayVideo, QStringLiteral("True"));
    SingleVideo *w = play(movie(QStringLiteral("stored.avi"), 1));
    ASSERT_TRUE(playing(w));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->VideoPlayer1->Repeat());
}

TEST_F(SingleVideoTest, TheTransportMovesThePositionByWholeSeconds)
{
    SingleVideo *w = play(movie(QStringLiteral("thirty.avi"), 30, QSize(160, 120), false));
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(w->Slider1->Max(), 3000);
    EXPECT_EQ(w->Slider1->LargeChange(), 100);
    w->pauseButton->click();
    ASSERT_EQ(w->VideoPlayer1->PlayState(), 1);
    w->Slider1->setValue(1000);
    EXPECT_EQ(w->VideoPlayer1->CurrentPosition(), 10);
    for (int i = 0; i < 3; ++i)
        w->ffButton->click();
    EXPECT_EQ(w->VideoPlayer1->CurrentPosition(), 13) << "each jump moves a second";
    w->fbButton->click();
    EXPECT_EQ(w->VideoPlayer1->CurrentPosition(), 12);
    w->restartButton->click();
    EXPECT_EQ(w->VideoPlayer1->CurrentPosition(), 0);
    // The timer's own moves of the slider move nothing.
    w->playButton->click();
    ASSERT_TRUE(playing(w));
    w->Timer1_Timer();
    EXPECT_LE(w->VideoPlayer1->CurrentPosition(), 2);
    // Skip to End outside a playlist: the video finished and stopped, its
    // slider back at the start as its time.
    w->nextButton->click();
    EXPECT_TRUE(support::WaitFor([&] { return w->VideoPlayer1->PlayState() == 0; }, 3000));
    EXPECT_TRUE(support::WaitFor([&] { return w->Slider1->value() == 0; }, 3000));
    support::Settle(200);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 0) << "and it stays finished";
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(SingleVideoTest, HomeF2AndTheAltLetters)
{
    SingleVideo *w = play(movie(QStringLiteral("keys.avi"), 10));
    ASSERT_TRUE(playing(w));
    const double width = w->ShownWidth, height = w->ShownHeight;
    w->Move(900, 600, 8000, 6000);
    QTest::keyClick(w->playButton, Qt::Key_Home);
    EXPECT_EQ(w->Left(), workArea().left());
    EXPECT_EQ(w->Top(), workArea().top());
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);

    w->stopButton->setEnabled(false);
    QTest::keyClick(w->playButton, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 2) << "Alt+S with Stop disabled does nothing";
    w->stopButton->setEnabled(true);
    QTest::keyClick(w->playButton, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 1);
    QTest::keyClick(w->playButton, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 2);
    QTest::keyClick(w->playButton, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w->VideoPlayer1->PlayState(), 0);

    QTest::keyClick(w->playButton, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    EXPECT_EQ(w->caption(), QStringLiteral(" keys.avi"));
    QTest::keyClick(w->playButton, Qt::Key_Escape);
    EXPECT_EQ(windows.video.loadedForm(), nullptr) << "Esc closes it";
}

TEST_F(SingleVideoTest, FilesThatCannotBePlayedCloseTheWindowWithAMessageOrAreSkippedInAPlaylist)
{
    QByteArray noise(40000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QString whole = movie(QStringLiteral("whole.mp4"), 2);
    const QByteArray bytes = support::ContentsOf(whole);
    QString error;
    const QString sound = media->filePath(QStringLiteral("sound.wav"));
    ASSERT_TRUE(support::MakeTone(sound, 1, &error)) << error.toStdString();
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"missing", missing(QStringLiteral("none.avi"))},
        {"a text file", file(QStringLiteral("text.avi"), "These are notes, not a movie.\n")},
        {"empty", file(QStringLiteral("empty.avi"), QByteArray())},
        {"noise", file(QStringLiteral("noise.avi"), noise)},
        {"cut in half", file(QStringLiteral("cut.mp4"), bytes.left(bytes.size() / 2))},
        {"sound without pictures", file(QStringLiteral("sound.avi"), support::ContentsOf(sound))},
        {"a folder", media->path()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messageLog.clear();
        tessivo::VideoPlaylistOpen = false;
        EXPECT_EQ(play(c.path), nullptr) << "the window is gone";
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Video Tessivo\tAn invalid video file was selected")});
    }
    // Inside a playlist they are passed over.
    messageLog.clear();
    QStringList rows;
    for (const auto &c : cases)
        rows << c.path;
    const QString good = movie(QStringLiteral("good.avi"), 2);
    rows << good;
    playList(rows);
    ASSERT_TRUE(
        support::WaitFor([&] { return windows.video.window() && windows.video.window()->CurrentFile == good; }, 8000));
    EXPECT_TRUE(playing(windows.video.window()));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SingleVideoTest, AFileRemovedWhileItPlaysLeavesTheWindowStanding)
{
    const QString path = movie(QStringLiteral("removed.avi"), 2);
    const QString copy = media->filePath(QStringLiteral("removed-copy.avi"));
    ASSERT_TRUE(QFile::copy(path, copy));
    SingleVideo *w = play(copy);
    ASSERT_TRUE(playing(w));
    ASSERT_TRUE(QFile::remove(copy));
    support::Settle(2500);
    EXPECT_EQ(windows.video.window(), w);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SingleVideoTest, ItOpensAtTheWorkAreasCornerUnlessItsStoredPlaceShows)
{
    const QRectF area = workArea();
    const struct {
        const char *top, *left;
        double expectTop, expectLeft;
    } cases[] = {
        {nullptr, nullptr, area.top(), area.left()},
        {"abc", "300", area.top(), area.left()},
        {"1e9", "300", area.top(), area.left()},
        {"600", "-90000", area.top(), area.left()},
        {"600", "300", 600, 300},
    };
    const QString clip = movie(QStringLiteral("place.avi"), 5);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.top ? c.top : "none") + " " + (c.left ? c.left : "none"));
        if (c.top) {
            SaveSetting(keys::VideoTop, QString::fromLatin1(c.top));
            SaveSetting(keys::VideoLeft, QString::fromLatin1(c.left));
        }
        SingleVideo *w = play(clip);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Top(), c.expectTop);
        EXPECT_EQ(w->Left(), c.expectLeft);
        w->Unload();
    }
    // Closing stores the place, unless the window is minimised.
    SingleVideo *w = play(clip);
    w->Move(1200, 900);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::VideoTop), QStringLiteral("900"));
    EXPECT_EQ(GetSetting(keys::VideoLeft), QStringLiteral("1200"));
    w = play(clip);
    w->Move(2400, 1800);
    w->setWindowStateCode(ui::state::Minimized);
    w->Unload();
    EXPECT_EQ(GetSetting(keys::VideoTop), QStringLiteral("900"));
}

TEST_F(SingleVideoTest, TheTransportTipsSpeakOfTheVideoFile)
{
    SingleVideo *w = play(movie(QStringLiteral("transporttips.avi"), 3));
    ASSERT_TRUE(playing(w));
    ShowPopupHelpFlag = true;
    w->Form_Activate();
    EXPECT_TRUE(support::HasTips(
        w->BalloonOCX,
        {
            {w->playButton, "Play", "Click here to start the current video file playing"},
            {w->pauseButton, "Pause", "Click here to pause the current video file from playing"},
            {w->stopButton, "Stop", "Click here to stop the current video file from playing"},
            {w->restartButton, "Restart", "Click here to return to the beginning of the current video file"},
            {w->fbButton, "Jump Backwards", "Click here to jump backwards in the current video file"},
            {w->ffButton, "Jump Forwards", "Click here to jump forwards in the current video file"},
        }));
    ShowPopupHelpFlag = false;
    w->Form_Activate();
}

TEST_F(SingleVideoTest, BalloonHelpFollowsTheOptionAndTheCloseStopsThePlayer)
{
    SingleVideo *w = play(movie(QStringLiteral("tips.avi"), 5));
    ASSERT_TRUE(playing(w));
    ShowPopupHelpFlag = true;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 11);
    const auto tip = w->BalloonOCX.Tip(w->Check1);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->title, QStringLiteral("Continuous Play"));
    EXPECT_EQ(tip->text,
              QStringLiteral(
                  "Check this option to cause the player to restart\nautomatically when it reaches the end"));
    ShowPopupHelpFlag = false;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 0);
    EXPECT_EQ(ActiveForm, w);

    // Another player closing it: the player stops, the playlist does not move on.
    tessivo::VideoPlaylistOpen = true;
    w->Unload();
    EXPECT_EQ(windows.calls.count(QStringLiteral("PlayList1.GetNextItem")), 0);
    EXPECT_TRUE(support::WaitFor([&] { return server->list(QStringLiteral("sink-inputs")).isEmpty(); }, 3000));
}
