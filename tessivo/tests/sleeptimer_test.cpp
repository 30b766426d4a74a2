// The sleep timer and its last minute in this process: the real windows over
// a clock the test sets and moves, fake players, a mixer and a login manager
// of the test's own, a copy of the data file, the real settings store, and
// the messages written to a log. The timers' handlers are called by the test.
#include "common/DataFile.h"
#include "common/MsgBoxEnhanced.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/BalloonTips.h"
#include "controls/Ciferra.h"
#include "controls/UpDown.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/ProgramExit.h"
#include "tessivo/SleepExecute.h"
#include "tessivo/SleepTimer.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakeMixer.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/FakeSystemPower.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class SleepWindows : public support::FakePlayerWindows {
public:
    SleepTimerWindow timer;
    PlayerFace &SleepTimer() override { return timer; }
};

class SleepTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDataFile());
        drives = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(drives);
        ShowPopupHelpFlag = false;
        SetProgramExitHook([this](int status) { exits << status; });
        GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
    }
    void TearDown() override
    {
        UnloadSleepExecute();
        if (ui::Form *w = windows.timer.loadedForm())
            w->Unload();
        QCoreApplication::processEvents();
        SetProgramExitHook(nullptr);
        CloseDataFile();
        FileSystem = nullptr;
        DriveEntry = nullptr;
        MediaCommand.clear();
    }

    // An audio playlist of these files, chosen.
    int playlist(const QStringList &files, const QString &name = QStringLiteral("Night"))
    {
        const std::optional<int> id = addPlaylist(name, QStringLiteral("A"), false, false);
        EXPECT_TRUE(id);
        QList<PlaylistEntry> entries;
        for (int i = 0; i < files.size(); ++i)
            entries.append({files[i], false, i + 1});
        EXPECT_TRUE(savePlaylistEntries(*id, entries));
        SaveSetting(keys::AudioPlaylistSelected, QString::number(*id));
        return *id;
    }
    // Opened as the tray's item opens it (its sound device check is the
    // end-to-end test's).
    SleepTimer *open()
    {
        if (ui::Form *form = windows.timer.form()) {
            menu.mnuSleep->setEnabled(false);
            form->Show();
        }
        SleepTimer *w = windows.timer.window();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The last minute, handed over.
    SleepExecute *countdown() const { return LoadedSleepExecute(); }
    void turnOn(SleepTimer *w)
    {
        ASSERT_EQ(w->sleepButton->text(), QStringLiteral("Turn &On"));
        w->sleepButton->click();
    }

    support::ScopedConfigHome config;
    support::MessageLogFile log;
    support::TempProgramFolder program;
    support::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(21, 0, 30))};
    support::FakeMixer mixerFake;
    support::FakeSystemPower power;
    std::shared_ptr<support::FakeDriveSource> drives;
    SleepWindows windows;
    Menu menu;
    QList<int> exits;
};

const QString SleepTitle = QStringLiteral("Sleep Timer\t");

} // namespace

TEST_F(SleepTimerTest, ItCountsTheMinutesByTheClockAndHandsOverAtTheLast)
{
    SaveSetting(keys::SleepMinutes, QStringLiteral("5"));
    SaveSetting(keys::SleepPlayOption, QStringLiteral("0"));
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(menu.mnuSleep->isEnabled());
    EXPECT_EQ(w->caption(), QStringLiteral(" Sleep Timer"));
    EXPECT_EQ(w->StripText(), QStringLiteral("Quorvane sleep timer"));
    EXPECT_FALSE(w->resetButton->isEnabled());
    support::SaveSnapshot(w, QStringLiteral("tessivo_sleeptimer_off"));

    turnOn(w);
    EXPECT_TRUE(w->IsOn());
    EXPECT_EQ(w->sleepButton->text(), QStringLiteral("Turn &Off"));
    EXPECT_EQ(w->caption(), QStringLiteral("Sleep in 5 minutes"));
    EXPECT_EQ(w->StripText(), QStringLiteral("5 minutes remaining"));
    EXPECT_TRUE(w->resetButton->isEnabled());
    support::SaveSnapshot(w, QStringLiteral("tessivo_sleeptimer_on"));
    for (int n : {4, 3, 2}) {
        clock.advanceMinutes(1);
        w->Timer3_Timer();
        EXPECT_EQ(w->caption(), QStringLiteral("Sleep in %1 minutes").arg(n));
        EXPECT_EQ(countdown(), nullptr);
    }
    // Reset at 2: the end moves to now plus the minutes.
    w->resetButton->click();
    EXPECT_EQ(w->SleepEnd, clock.now().addSecs(5 * 60));
    EXPECT_EQ(w->StripText(), QStringLiteral("5 minutes remaining"));
    EXPECT_EQ(w->Timer3->remainingTime() > 59000, true) << "the next tick a minute later";
    // A clock put back counts on; one put forward hands over at the next tick.
    clock.advanceMinutes(-10);
    w->Timer3_Timer();
    EXPECT_EQ(w->caption(), QStringLiteral("Sleep in 15 minutes"));
    EXPECT_EQ(countdown(), nullptr);
    clock.advanceMinutes(15);
    w->Timer3_Timer();
    ASSERT_NE(countdown(), nullptr) << "a count that jumped from 15 to 0 still hands over";
    EXPECT_FALSE(windows.timer.loadedForm()) << "the timer window closes";
    EXPECT_TRUE(menu.mnuSleep->isEnabled());
    EXPECT_EQ(countdown()->CounterDisplay->text(), QStringLiteral("60"));
    EXPECT_FALSE(countdown()->ShutsDown());
    EXPECT_NEAR(countdown()->Height(), SleepExecute::ShortHeight, 15);
    EXPECT_TRUE(countdown()->Timer1->isActive());
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

TEST_F(SleepTimerTest, TurningOffStopsTheCountAndNothingThatPlays)
{
    const int id = playlist({QStringLiteral("/music/a.mp3")});
    Q_UNUSED(id);
    SaveSetting(keys::SleepPlayOption, QStringLiteral("1"));
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    turnOn(w);
    windows.calls.clear();
    w->sleepButton->click();
    EXPECT_FALSE(w->IsOn());
    EXPECT_EQ(w->caption(), QStringLiteral(" Sleep Timer"));
    EXPECT_EQ(w->StripText(), QStringLiteral("Quorvane sleep timer"));
    EXPECT_FALSE(w->resetButton->isEnabled());
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();
}

TEST_F(SleepTimerTest, TheMinutesBoxStepsAndStoresEachChange)
{
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    const struct {
        int from;
        bool up;
        int to;
    } cases[] = {{30, true, 45}, {30, false, 15},  {15, false, 5},   {7, true, 15},
                 {7, false, 5},  {890, true, 900}, {900, true, 900}, {5, false, 5}};
    for (const auto &c : cases) {
        w->SleepTime->setValue(c.from);
        if (c.up)
            w->UpDown1->upButton()->click();
        else
            w->UpDown1->downButton()->click();
        EXPECT_EQ(w->Minutes(), c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(GetSetting(keys::SleepMinutes), QString::number(c.to));
    }
    // The arrow keys in the box do the same.
    w->SleepTime->setValue(30);
    w->SleepTime->textBox()->setFocus();
    QTest::keyClick(w->SleepTime->textBox(), Qt::Key_Up);
    EXPECT_EQ(w->Minutes(), 45);
    QTest::keyClick(w->SleepTime->textBox(), Qt::Key_Down);
    QTest::keyClick(w->SleepTime->textBox(), Qt::Key_Down);
    EXPECT_EQ(w->Minutes(), 15);
}

TEST_F(SleepTimerTest, StoredValuesThatMakeNoSenseAreReadSafely)
{
    const struct {
        const char *minutes, *option, *shutdown, *playlist;
        int shownMinutes;
        bool audioEnabled;
    } cases[] = {
        {"abc", "0", "2", "x", 30, false},
        {"3", "4", "1", "-3", 5, false},
        {"9999", "2", "0", "99999999999", 900, false},
        {"45", "1", "1", "77", 45, false}, // no such list
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minutes);
        SaveSetting(keys::SleepMinutes, QString::fromLatin1(c.minutes));
        SaveSetting(keys::SleepPlayOption, QString::fromLatin1(c.option));
        SaveSetting(keys::SleepWindowsShutdown, QString::fromLatin1(c.shutdown));
        SaveSetting(keys::AudioPlaylistSelected, QString::fromLatin1(c.playlist));
        SleepTimer *w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Minutes(), c.shownMinutes);
        EXPECT_EQ(w->PlayOption[1]->isEnabled(), c.audioEnabled);
        const int option = QString::fromLatin1(c.option).toInt();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(w->PlayOption[i]->isChecked(), i == option) << i;
        EXPECT_EQ(w->Check1->isChecked(), QString::fromLatin1(c.shutdown) == QLatin1String("1"));
        if (option == 1) {
            // The list is no list: the message at the start, the timer runs on.
            turnOn(w);
            EXPECT_EQ(log.messages().last(), SleepTitle + QStringLiteral("No playlists are available"));
            EXPECT_TRUE(w->IsOn());
        }
        w->Unload();
    }
}

TEST_F(SleepTimerTest, EachSourceStartsAsItsSituationAllows)
{
    // 1: a playable list, no audio window open: the large player plays the next song.
    playlist({QStringLiteral("/music/a.mp3"), QStringLiteral("/music/b.mp3")});
    SaveSetting(keys::SleepPlayOption, QStringLiteral("1"));
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->PlayOption[1]->isEnabled());
    turnOn(w);
    EXPECT_EQ(CurrentPlaylistType, QStringLiteral("A"));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("SingleAudio.SetLarge")));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("SingleAudio.GetNextItem")));
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("SingleAudio.focusPauseButton")));
    w->sleepButton->click();

    // An audio window open already: it plays on.
    menu.mnuAudio->setEnabled(false);
    windows.calls.clear();
    turnOn(w);
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("SingleAudio.resumePlay")));
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("SingleAudio.SetLarge")));
    menu.mnuAudio->setEnabled(true);

    // An option clicked while on: the three players close, the new source starts.
    windows.singleAudio.form();
    windows.playCD.form();
    windows.calls.clear();
    w->PlayOption[2]->click();
    EXPECT_EQ(GetSetting(keys::SleepPlayOption), QStringLiteral("2"));
    EXPECT_FALSE(windows.singleAudio.loadedForm());
    EXPECT_EQ(log.messages().last(), SleepTitle + QStringLiteral("No CD drives are available"));

    // 2: an empty drive; an audio CD image; the CD player already open.
    drives->list = {support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom, false)};
    w->PlayOption[2]->click();
    EXPECT_EQ(log.messages().last(), SleepTitle + QStringLiteral("The CD drive is not ready"));
    QTemporaryDir images;
    auto disc = support::MakeAudioCdImage(images.path(), QStringLiteral("night"), {std::vector<double>(2, 1.0)});
    ASSERT_TRUE(disc);
    drives->list.clear();
    disc->addTo(*drives);
    windows.calls.clear();
    w->PlayOption[2]->click();
    ASSERT_TRUE(DriveEntry);
    EXPECT_EQ(DriveEntry->Path(), disc->cuePath);
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("PlayCD.LoadAudio ") + disc->cuePath + QLatin1Char(' ')))
        << windows.calls.join('\n').toStdString();
    PlayCDLoaded = true;
    windows.playCD.timer = false;
    w->PlayOption[2]->click();
    EXPECT_EQ(windows.playCD.statusLabel, QStringLiteral("Playing"));
    EXPECT_TRUE(windows.playCD.timer);
    PlayCDLoaded = false;

    // 3: without a DVD player on this desktop the option is off; with one
    // the DVD player shows, and with its disc ready the others close, else they stay.
    EXPECT_FALSE(w->PlayOption[3]->isEnabled());
    w->PlayOption[3]->setEnabled(true);
    w->PlayOption[3]->click();
    EXPECT_TRUE(windows.calls.contains(QStringLiteral("PlayDVD.form")));
    windows.singleAudio.form();
    windows.playCD.form();
    DVDReady = false;
    DvdStartedByAlarm = true;
    w->PlaySleepDVD();
    EXPECT_FALSE(DvdStartedByAlarm) << "the DVD player says what is wrong";
    EXPECT_TRUE(windows.singleAudio.loadedForm());
    EXPECT_TRUE(windows.playCD.loadedForm());
    DVDReady = true;
    w->PlaySleepDVD();
    EXPECT_FALSE(windows.singleAudio.loadedForm());
    EXPECT_FALSE(windows.playCD.loadedForm());

    // While off an option is only stored.
    w->sleepButton->click();
    windows.calls.clear();
    w->PlayOption[1]->click();
    EXPECT_EQ(GetSetting(keys::SleepPlayOption), QStringLiteral("1"));
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();
}

TEST_F(SleepTimerTest, TheSpeakersAreUnmutedToPlayAndTheirMuteComesBack)
{
    SaveSetting(keys::SleepPlayOption, QStringLiteral("0"));
    mixerFake.mutes[mixer::SpeakersMute] = true;
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    turnOn(w);
    EXPECT_FALSE(mixerFake.mutes[mixer::SpeakersMute]);
    EXPECT_TRUE(SavedSpeakerMute);
    w->Unload();
    EXPECT_TRUE(mixerFake.mutes[mixer::SpeakersMute]) << "closed with nothing playing: the mute comes back";

    // With an audio window open the mute stays as it is.
    w = open();
    ASSERT_TRUE(w);
    turnOn(w);
    menu.mnuAudio->setEnabled(false);
    w->Unload();
    EXPECT_FALSE(mixerFake.mutes[mixer::SpeakersMute]);
    menu.mnuAudio->setEnabled(true);
}

namespace {

// The last minute, counted to its end.
class CountdownTest : public SleepTimerTest {
protected:
    SleepExecute *handOver(bool shutDown)
    {
        SaveSetting(keys::SleepMinutes, QStringLiteral("5"));
        SaveSetting(keys::SleepPlayOption, QStringLiteral("0"));
        SaveSetting(keys::SleepWindowsShutdown, shutDown ? QStringLiteral("1") : QStringLiteral("0"));
        SleepTimer *w = open();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        turnOn(w);
        clock.advanceMinutes(4);
        w->Timer3_Timer();
        return countdown();
    }
    // Ticks to the end.
    void tickToTheEnd(SleepExecute *e)
    {
        for (int i = 0; i < 60; ++i)
            e->Timer1_Timer();
        EXPECT_EQ(e->CounterDisplay->text(), QStringLiteral("0"));
        EXPECT_TRUE(e->CancelButton->isEnabled()) << "Cancel works until the end";
        e->Timer1_Timer();
    }
};

} // namespace

TEST_F(CountdownTest, WithoutShutDownThePlayersCloseAndTheProgramRunsOn)
{
    SleepExecute *e = handOver(false);
    ASSERT_TRUE(e);
    for (PlayerFace *face : std::initializer_list<PlayerFace *>{&windows.playCD, &windows.playList1,
                                                                &windows.singleAudio, &windows.playDVD})
        face->form();
    SavedSpeakerMute = true;
    support::SaveSnapshot(e, QStringLiteral("tessivo_sleepexecute_short"));
    tickToTheEnd(e);
    for (PlayerFace *face : std::initializer_list<PlayerFace *>{&windows.playCD, &windows.playList1,
                                                                &windows.singleAudio, &windows.playDVD})
        EXPECT_EQ(face->loadedForm(), nullptr) << face->name().toStdString();
    EXPECT_TRUE(mixerFake.mutes[mixer::SpeakersMute]);
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_TRUE(power.calls.isEmpty());
    EXPECT_TRUE(exits.isEmpty());
}

TEST_F(CountdownTest, WithShutDownTheLoginManagerIsAskedOnceAndTheProgramEnds)
{
    SleepExecute *e = handOver(true);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->ShutsDown());
    EXPECT_EQ(e->ShutdownMessage->text(), QStringLiteral("(The computer will be shut down)"));
    EXPECT_EQ(e->Height(), SleepExecute::WindowHeight);
    support::SaveSnapshot(e, QStringLiteral("tessivo_sleepexecute"));
    tickToTheEnd(e);
    EXPECT_EQ(power.calls, (QStringList{"CanPowerOff", "PowerOff"}));
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(CountdownTest, ARefusedShutDownIsShownAndTheProgramRunsOn)
{
    const struct {
        const char *can;
        bool refuse;
        QStringList calls;
        quint32 number;
    } cases[] = {
        {"no", false, {"CanPowerOff"}, 0x8004062e},
        {"na", false, {"CanPowerOff"}, 0x8004062e},
        {"yes", true, {"CanPowerOff", "PowerOff"}, 0x8004062b},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.can);
        power.calls.clear();
        power.can = QString::fromLatin1(c.can);
        power.refuse = c.refuse;
        const ShutdownResult result = SleepExecute::ShutdownSystem(13);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(result.source, QStringLiteral("tessivo.mShutDown"));
        EXPECT_EQ(power.calls, c.calls);
    }
    EXPECT_EQ(SleepExecute::ShutdownSystem(13).text, QStringLiteral("ShutdownSystem failed: Operation not permitted"));
    power.can = QStringLiteral("no");
    EXPECT_EQ(SleepExecute::ShutdownSystem(13).text,
              QStringLiteral("Can't enable shutdown: You do not have the privileges to shutdown this system. [no]"));

    // At the end of a countdown: shown once, the window closes, the program runs on.
    power.can = QStringLiteral("yes");
    power.refuse = true;
    SleepExecute *e = handOver(true);
    ASSERT_TRUE(e);
    tickToTheEnd(e);
    EXPECT_EQ(log.messages(),
              QStringList{SleepTitle + QStringLiteral("ShutdownSystem failed: Operation not permitted")});
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(countdown(), nullptr);
}

TEST_F(CountdownTest, TheModesGoToTheirRequestsAndOutOfRangeAsksNothing)
{
    const struct {
        qint64 mode;
        QStringList calls;
        bool ok;
    } cases[] = {
        {2, {"CanPowerOff", "Reboot"}, true},
        {0, {"TerminateSession"}, true},
        {32, {}, false},
        {-1, {}, false},
    };
    for (const auto &c : cases) {
        power.calls.clear();
        const ShutdownResult result = SleepExecute::ShutdownSystem(c.mode);
        EXPECT_EQ(result.ok, c.ok) << c.mode;
        EXPECT_EQ(power.calls, c.calls) << c.mode;
        if (!c.ok) {
            EXPECT_EQ(result.number, 0x8004062fu);
            EXPECT_EQ(result.text, QStringLiteral("Invalid parameter to ShutdownSystem: %1").arg(c.mode));
        }
    }
    EXPECT_EQ(SleepExecute::WinError(0), QString());
    EXPECT_FALSE(SleepExecute::WinError(1).isEmpty());
    EXPECT_TRUE(SleepExecute::IsNT());
}

TEST_F(CountdownTest, CancelGoesBackToTheTimerAndOpeningTheTimerEndsTheCountdown)
{
    SleepExecute *e = handOver(false);
    ASSERT_TRUE(e);
    for (int i = 0; i < 59; ++i)
        e->Timer1_Timer();
    windows.singleAudio.form();
    e->CancelButton->click();
    EXPECT_EQ(countdown(), nullptr);
    SleepTimer *w = windows.timer.window();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->IsOn()) << "the timer opens off";
    EXPECT_FALSE(menu.mnuSleep->isEnabled());
    EXPECT_TRUE(windows.singleAudio.loadedForm()) << "the players play on";

    // Handed over again, then the timer opened from the tray: the countdown goes.
    w->Unload();
    e = handOver(false);
    ASSERT_TRUE(e);
    open();
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_TRUE(power.calls.isEmpty());
}

TEST_F(SleepTimerTest, TheFrameKeysPlaceMinimiseAndCloseIt)
{
    SleepTimer *w = open();
    ASSERT_TRUE(w);
    w->Show();
    const QPointF home = w->DefaultPlace();
    EXPECT_EQ(w->Left(), twips::fromPixelsX(twips::toPixelsX(home.x())));
    w->Move(90000, 90000);
    w->sleepButton->setFocus();
    QTest::keyClick(w->sleepButton, Qt::Key_Home);
    EXPECT_EQ(GetSetting(keys::SleepTimerTop), QString::number(twips::roundHalfEven(w->Top())));
    EXPECT_EQ(GetSetting(keys::SleepTimerLeft), QString::number(twips::roundHalfEven(w->Left())));
    EXPECT_LT(w->Top(), 90000);
    QTest::keyClick(w->sleepButton, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    EXPECT_FALSE(w->Timer2->isActive()) << "the strip stands still while minimised";
    w->setWindowStateCode(ui::state::Normal);
    EXPECT_TRUE(w->Timer2->isActive());

    // The strip moves by time.
    const double before = w->StripLeft();
    clock.advanceSteadyMs(1000);
    w->Timer2_Timer();
    EXPECT_NEAR(before - w->StripLeft(), 320, 1);

    // Balloons follow the option at the next activation.
    ShowPopupHelpFlag = true;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 9);
    ShowPopupHelpFlag = false;
    w->Form_Activate();
    EXPECT_EQ(w->BalloonOCX.TipCount(), 0);

    QTest::keyClick(w->sleepButton, Qt::Key_Escape);
    EXPECT_FALSE(windows.timer.loadedForm());
    EXPECT_TRUE(menu.mnuSleep->isEnabled());
}
