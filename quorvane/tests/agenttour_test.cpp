// The guided tour over the real thumbnail window and command bar, with the
// real character window (offscreen), a fake voice that finishes each line
// when the test says, a wait clock the test moves and a fake mixer: the
// requests issued, the lines of the tour text, the wait, the hide event and
// what comes after the tour.
#include "common/DataFile.h"
#include "common/HelpFileTable.h"
#include "controls/NewTabControl.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/speech/AnimatedGuide.h"
#include "quorvane/AgentHelp.h"
#include "quorvane/AgentModule.h"
#include "quorvane/CommandBar.h"
#include "tests/support/FakeMixer.h"
#include "tests/support/FakeSpeech.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class TourWindows : public support::FakeAlbumWindows {
public:
    int optionsShown = 0;
    void optionsButton_Click() override { ++optionsShown; }
};

class AgentTourTest : public support::ThumbnailsFixture {
protected:
    TourWindows tourWindows;
    support::FakeMixer mixer;
    qint64 ticks = 0;
    std::function<void()> onTick;

    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        // The fixture's windows stay installed; the tour's record the options.
        tourWindows.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
        tourWindows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        tourWindows.RegisterWindow(AlbumWindow::AgentHelp, [] { return std::make_unique<AgentHelp>(); });
        SetAlbumWindows(&tourWindows);
        AgentHelp::VoiceMaker = [] { return std::make_unique<support::FakeSpeech>(); };
        support::FakeSpeech::said().clear();
        AgentCharacterPath = QStringLiteral(GUIDE_SHEET);
        mixer.volumes[0] = 50;
        // Each reading of the wait's clock moves it a second on.
        agent::SetWaitClock([this] {
            if (onTick)
                onTick();
            return ticks += 1000;
        });
        ASSERT_NE(tourWindows.LoadWindow(AlbumWindow::Thumbnails), nullptr);
        ASSERT_NE(tourWindows.LoadWindow(AlbumWindow::CommandBar), nullptr);
    }
    void TearDown() override
    {
        tourWindows.UnloadWindow(AlbumWindow::AgentHelp);
        for (AlbumWindow id : AllAlbumWindows)
            tourWindows.UnloadWindow(id);
        agent::SetWaitClock(nullptr);
        AgentHelp::VoiceMaker = [] { return speech::MakeFliteSpeech(); };
        TourActive = false;
        SetAlbumWindows(&windows);
        ThumbnailsFixture::TearDown();
    }
    void setTourText(const QList<QPair<int, QString>> &rows)
    {
        ASSERT_TRUE(DataConnection.execute(QStringLiteral("DELETE FROM HelpFile")));
        for (const auto &[line, text] : rows) {
            Statement insert = DataConnection.prepare(
                QStringLiteral("INSERT INTO HelpFile (HelpID, HelpLine, HelpText) VALUES (?, ?, ?)"));
            insert.bind(1, QStringLiteral("Main"));
            insert.bind(2, line);
            insert.bind(3, text);
            ASSERT_TRUE(insert.run());
        }
    }
    void pressTourButton() { tourWindows.CommandBarWindow()->HelpButton_Click(); }
    speech::AnimatedGuide *guide() const { return AgentCharacter(); }
    QStringList requests() const { return guide() ? guide()->Requests() : QStringList(); }
    // The voice finishes every line until the character has gone.
    bool playToTheEnd()
    {
        return QTest::qWaitFor(
            [] {
                if (support::FakeSpeech *voice = support::FakeSpeech::current())
                    voice->finish();
                return tourWindowsGone();
            },
            60000);
    }
    static bool tourWindowsGone() { return Windows().Window(AlbumWindow::AgentHelp) == nullptr; }
    // A place of the table in pixels at 15 twips per pixel (the fixture's
    // main window stands at 0, 0).
    static int px(double twipsValue) { return twips::roundHalfEven(twipsValue / 15); }
    QStringList intro() const
    {
        QStringList lines{QStringLiteral("Play Greet"), QStringLiteral("Play RestPose"),
                          QStringLiteral("Speak Greetings, I am your Quorvane guide."),
                          QStringLiteral("Play DoMagic1")};
        for (int i = 0; i < agent::IntroLineCount(); ++i)
            lines << QStringLiteral("Speak ") + QString::fromUtf8(agent::IntroLines()[i]);
        return lines;
    }
};

} // namespace

TEST_F(AgentTourTest, TheTourIssuesTheIntroEachLineWithItsActionAndTheFarewell)
{
    ASSERT_EQ(twips::perPixelX(), 15);
    setTourText({{10, QStringLiteral("Opening")},
                 {20, QString()},
                 {33, QStringLiteral("Not in the table")},
                 {40, QStringLiteral("The middle")},
                 {90, QStringLiteral("Home again")}});
    pressTourButton();
    const Thumbnails &t = *tourWindows.ThumbnailsWindow();
    const QString home = QStringLiteral("MoveTo %1 %2").arg(px(t.Width()) - 112).arg(px(t.Top()) + 10);
    const QString middle = QStringLiteral("MoveTo %1 %2").arg(px(t.Width()) - 155).arg(px(t.Height() / 2) - 62);
    QStringList expected{home, QStringLiteral("Show")};
    expected << intro();
    expected << QStringList{"Play ReadContinued",
                            "Speak Opening",
                            "Speak Not in the table",
                            middle,
                            "Play RestPose",
                            "Speak The middle",
                            home,
                            "Speak Home again",
                            "Speak Goodbye",
                            "Play Wave",
                            "Hide"};
    EXPECT_EQ(requests(), expected);
    EXPECT_EQ(GetSetting(keys::MerlinShown), QStringLiteral("Yes"));
    EXPECT_FALSE(TourActive);
    EXPECT_EQ(t.ThumbnailTabs->CurrentTab(), 1);

    // F1 while the character is on screen: the sound only, no second tour.
    mixer.mutes[7] = true;
    pressTourButton();
    EXPECT_EQ(requests(), expected);
    EXPECT_FALSE(mixer.mutes[7]);

    // After the last line the options open, the options never saved.
    ASSERT_TRUE(playToTheEnd());
    EXPECT_EQ(tourWindows.optionsShown, 1);
    EXPECT_EQ(support::FakeSpeech::said().last(), QStringLiteral("Goodbye"));
}

TEST_F(AgentTourTest, WithTheOptionsDefinedTheEndGoesBackToTheThumbnails)
{
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    setTourText({{10, QStringLiteral("Only line")}});
    pressTourButton();
    ASSERT_TRUE(playToTheEnd());
    EXPECT_EQ(tourWindows.optionsShown, 0);
    EXPECT_FALSE(TourActive);
}

TEST_F(AgentTourTest, HiddenDuringTheIntroTheTourBodyDoesNotRun)
{
    int reads = 0;
    onTick = [&] {
        if (++reads == 5 && guide())
            guide()->HideByUser();
    };
    pressTourButton();
    QTest::qWait(50);
    EXPECT_EQ(tourWindows.optionsShown, 1);
    EXPECT_TRUE(GetSetting(keys::MerlinShown.Name()).isEmpty());
    EXPECT_FALSE(TourActive);
    EXPECT_TRUE(tourWindowsGone());
    EXPECT_LT(reads, 30) << "the wait ended when the character went";
}

TEST_F(AgentTourTest, WithoutTheTourTextTheCharacterSaysGoodbyeAndTheTourEnds)
{
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DROP TABLE HelpFile")));
    pressTourButton();
    const QStringList r = requests();
    ASSERT_GE(r.size(), 4);
    EXPECT_EQ(r.mid(r.size() - 4), (QStringList{"Play ReadContinued", "Speak Goodbye", "Play Wave", "Hide"}));
    EXPECT_FALSE(TourActive);
}

TEST_F(AgentTourTest, SilentSpeakersAreRaisedToTheAlarmVolumeAndOthersLeftAlone)
{
    SaveSetting(keys::AlarmVolume, QStringLiteral("40"));
    for (const int before : {0, 40}) {
        SCOPED_TRACE(before);
        mixer.calls.clear();
        mixer.volumes[0] = before;
        StartAgentTour(nullptr); // no host: only the sound is seen to
        EXPECT_EQ(mixer.calls, before == 0 ? (QStringList{"0=40", "4=100", "5=100"}) : QStringList());
    }
}

TEST_F(AgentTourTest, TheWaitRunsOnItsSteadyClockAndNotWithoutACharacterShown)
{
    const qint64 before = ticks;
    AgentWait(33);
    EXPECT_LE(ticks - before, 2000) << "no character shown: no wait";
    // With the character shown the introduction's wait lasts its 33 seconds
    // of the steady clock (the time of day is never read).
    pressTourButton();
    EXPECT_GE(ticks - before, 33000);
    EXPECT_LE(ticks - before, 40000);
}

TEST_F(AgentTourTest, TheDeliveredTourTextSpeaksAtEveryActionLine)
{
    const QList<HelpLineRow> rows = helpLines();
    for (int line : {20, 25, 30, 35, 40, 41, 42, 50, 51, 60, 61, 62, 70, 71, 80, 90}) {
        const bool spoken = std::any_of(rows.begin(), rows.end(), [line](const HelpLineRow &row) {
            return row.HelpLine == line && !row.HelpText.trimmed().isEmpty();
        });
        EXPECT_TRUE(spoken) << line;
    }
}
