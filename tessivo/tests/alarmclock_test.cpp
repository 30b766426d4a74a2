// The alarm clock in this process: the real window over a clock the test
// sets and moves (Europe/Berlin), the real audio player and mixer on a
// private sound server, fakes for the CD, DVD and video playlist windows, a
// copy of the data file and a settings store of the test's own. The check's
// ticks are mostly called by the test.
#include "common/Mixer.h"
#include "controls/NewHeader.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "tessivo/AlarmClock.h"
#include "tessivo/VolumeMessage.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessivo;

namespace {

const QTimeZone Berlin("Europe/Berlin");

QDateTime berlin(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Berlin);
}

class AlarmClockTest : public support::AudioPlayerFixture {
protected:
    void SetUp() override
    {
        AudioPlayerFixture::SetUp();
        windows.alarm = &face;
        drives = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(drives);
        ShowPopupHelpFlag = false;
        AlarmClock::SetFileChooser(nullptr);
    }
    void TearDown() override
    {
        UnloadVolumeMessage();
        ProgramClosing = true;
        if (ui::Form *w = face.loadedForm())
            w->Unload();
        ProgramClosing = false;
        QCoreApplication::processEvents();
        AlarmClock::SetFileChooser(nullptr);
        windows.alarm = nullptr;
        FileSystem = nullptr;
        DriveEntry = nullptr;
        AudioPlayerFixture::TearDown();
    }

    // Alarm at 07:00 on Monday to Friday, on, the alarm sound.
    void standardAlarm(const QString &option = QStringLiteral("0"))
    {
        SaveSetting(keys::AlarmTime, QStringLiteral("07:00:00"));
        SaveSetting(keys::AlarmDays, QStringLiteral("0111110"));
        SaveSetting(keys::AlarmStatus, QStringLiteral("On"));
        SaveSetting(keys::AlarmPlayOption, option);
    }
    // Loaded as the program's start loads it (hidden), or shown as the tray's item shows it.
    AlarmClock *load()
    {
        face.load();
        return face.window();
    }
    AlarmClock *open()
    {
        if (ui::Form *form = face.form()) {
            form->setWindowStateCode(ui::state::Normal);
            form->Show();
        }
        return face.window();
    }
    // One tick of the check at `when`.
    void tickAt(AlarmClock *w, const QDateTime &when)
    {
        clock.set(when);
        w->Timer3_Timer();
    }
    int alarmStreams() const { return int(server->streamsOf(::getpid(), QStringLiteral("Alarm")).size()); }
    bool soundHeard() const
    {
        return support::WaitFor([&] { return alarmStreams() == 1; }, 8000);
    }
    bool soundGone() const
    {
        return support::WaitFor([&] { return alarmStreams() == 0; }, 5000);
    }

    support::ScopedConfigHome config;
    support::FakeClock clock{berlin(2026, 3, 2, 6, 59, 50), Berlin};
    std::shared_ptr<support::FakeDriveSource> drives;
    AlarmClockWindow face;
};

} // namespace

TEST_F(AlarmClockTest, WithoutSettingsItOpensQuietAtEightOnWorkdaysWithTheAlarmSound)
{
    AlarmClock *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caption(), QStringLiteral(" Alarm Clock"));
    EXPECT_EQ(w->AlarmTime->time(), QTime(8, 0));
    EXPECT_EQ(w->AlarmTime->text(), QStringLiteral("08:00 AM"));
    EXPECT_EQ(w->TickedDays(), (std::array<bool, 7>{false, true, true, true, true, true, false}));
    EXPECT_EQ(w->SelectedOption(), 0);
    EXPECT_EQ(w->PlayOption[0]->text(), QStringLiteral("Alarm"));
    EXPECT_TRUE(w->lblFileName->text().isEmpty());
    EXPECT_FALSE(w->IsOn());
    EXPECT_EQ(w->alarmButton->text(), QStringLiteral("Turn &On"));
    EXPECT_FALSE(w->Timer3->isActive());
    EXPECT_EQ(w->Timer3->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(w->PlayOption[1]->isEnabled()) << "no entries in the chosen playlist";
    EXPECT_NEAR(w->Height(), AlarmClock::QuietHeight, 15);
    EXPECT_TRUE(w->snoozeButton->isHidden());
    EXPECT_TRUE(w->resetButton->isHidden());
    EXPECT_EQ(LoadedVolumeMessage(), nullptr) << "no notice while the alarm is off";
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 2, 8, 0));
    EXPECT_TRUE(AlarmClockShown);
    support::SaveSnapshot(w, QStringLiteral("tessivo_alarmclock_quiet"));
}

TEST_F(AlarmClockTest, StoredSettingsAreReadBackSafely)
{
    const struct {
        const char *time, *days, *option, *status;
        QTime picked;
        std::array<bool, 7> ticked;
        int selected;
        bool on;
    } cases[] = {
        {"07:05:00", "01", "5", "off", QTime(7, 5), {false, true, false, false, false, false, false}, -1, true},
        {"7:5", "0111110111", "9", "ON", QTime(8, 0), {false, true, true, true, true, true, false}, -1, true},
        {"abc", "x1y", "x", "Off", QTime(8, 0), {false, true, false, false, false, false, false}, 0, false},
        {"25:61:00", "1111111", "3", "Off", QTime(8, 0), {true, true, true, true, true, true, true}, 3, false},
    };
    for (const auto &c : cases) {
        SaveSetting(keys::AlarmTime, QString::fromLatin1(c.time));
        SaveSetting(keys::AlarmDays, QString::fromLatin1(c.days));
        SaveSetting(keys::AlarmPlayOption, QString::fromLatin1(c.option));
        SaveSetting(keys::AlarmStatus, QString::fromLatin1(c.status));
        AlarmClock *w = load();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->AlarmTime->time(), c.picked) << c.time;
        EXPECT_EQ(w->TickedDays(), c.ticked) << c.days;
        EXPECT_EQ(w->SelectedOption(), c.selected) << c.option;
        EXPECT_EQ(w->IsOn(), c.on) << c.status;
        EXPECT_EQ(w->Timer3->isActive(), c.on) << c.status;
        UnloadVolumeMessage();
        ProgramClosing = true;
        w->Unload();
        ProgramClosing = false;
    }
}

TEST_F(AlarmClockTest, ItRingsOnceAtItsTimeWithTheSoundLoopingAndTheSnoozeButtonFocused)
{
    standardAlarm();
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible()) << "loaded hidden, as at the program's start";
    EXPECT_TRUE(w->Timer3->isActive());
    ASSERT_EQ(w->NextAlarm, berlin(2026, 3, 2, 7, 0));
    UnloadVolumeMessage();

    tickAt(w, berlin(2026, 3, 2, 6, 59, 59));
    EXPECT_FALSE(w->IsRinging());
    EXPECT_FALSE(w->isVisible());
    tickAt(w, berlin(2026, 3, 2, 7, 0, 0));
    ASSERT_TRUE(w->IsRinging());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowStateCode(), ui::state::Normal);
    EXPECT_NEAR(w->Height(), AlarmClock::RingingHeight, 15);
    EXPECT_TRUE(w->snoozeButton->isVisible());
    EXPECT_TRUE(w->resetButton->isVisible());
    EXPECT_TRUE(w->snoozeButton->isDefault());
    EXPECT_EQ(w->focusWidget(), w->snoozeButton);
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 7, 0));
    ASSERT_TRUE(soundHeard()) << "a stream on the null output";
    EXPECT_EQ(server->streamsOf(::getpid(), QStringLiteral("Alarm")).first()[QStringLiteral("sink")].toInt(),
              server->list(QStringLiteral("sinks")).first()[QStringLiteral("index")].toInt());
    support::SaveSnapshot(w, QStringLiteral("tessivo_alarmclock_ringing"));

    // More ticks in the same minute ring nothing more.
    for (int s = 1; s <= 3; ++s)
        tickAt(w, berlin(2026, 3, 2, 7, 0, s));
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 7, 0));
    // The sound (1.3 s) is still playing well after its end.
    support::Settle(3000);
    EXPECT_EQ(alarmStreams(), 1);
    w->resetButton->click();
    EXPECT_TRUE(soundGone());
}

TEST_F(AlarmClockTest, TheCheckRingsLateTicksButNotMissedOrUntickedDays)
{
    standardAlarm();
    support::LogCapture log;
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    // 07:00:00 had no tick (a busy second): the next one still rings.
    tickAt(w, berlin(2026, 3, 2, 7, 0, 2));
    EXPECT_TRUE(w->IsRinging());
    w->resetButton->click();

    // Found more than an hour late (a long suspend): no ring, told once.
    tickAt(w, berlin(2026, 3, 3, 8, 5));
    EXPECT_FALSE(w->IsRinging());
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 4, 7, 0));
    tickAt(w, berlin(2026, 3, 3, 8, 5, 1));
    EXPECT_EQ(log.warnings(QStringLiteral("tessivo.alarm")).size(), 1);

    // Saturday is not ticked: nothing is shown or played.
    w->Header->FormClose();
    w->NextAlarm = berlin(2026, 3, 7, 7, 0);
    tickAt(w, berlin(2026, 3, 7, 7, 0));
    EXPECT_FALSE(w->IsRinging());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->SoundPlaying());
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 8, 7, 0));
    EXPECT_TRUE(windows.calls.isEmpty()) << windows.calls.join(' ').toStdString();
}

TEST_F(AlarmClockTest, TurningOnAndChangingTheTimeSetTheNextAlarmFromNow)
{
    SaveSetting(keys::AlarmTime, QStringLiteral("07:00:00"));
    clock.set(berlin(2026, 3, 2, 6, 0));
    AlarmClock *w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->NextAlarm, berlin(2026, 3, 2, 7, 0));
    // Off past 07:00; turned on at 07:30 the alarm is tomorrow's.
    clock.set(berlin(2026, 3, 2, 7, 30));
    w->alarmButton->click();
    EXPECT_TRUE(w->IsOn());
    EXPECT_EQ(GetSetting(keys::AlarmStatus), QStringLiteral("On"));
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 7, 0));
    EXPECT_TRUE(w->Timer3->isActive());

    // The current minute is tomorrow; the next minute is today.
    clock.set(berlin(2026, 3, 2, 9, 41, 30));
    w->AlarmTime->setTime(QTime(9, 41));
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 9, 41));
    EXPECT_EQ(GetSetting(keys::AlarmTime), QStringLiteral("09:41:00"));
    w->AlarmTime->setTime(QTime(9, 42));
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 2, 9, 42));
    EXPECT_EQ(GetSetting(keys::AlarmTime), QStringLiteral("09:42:00"));

    // The day boxes and options are stored as they are clicked.
    w->Days[1]->click();
    w->Days[2]->click();
    EXPECT_EQ(GetSetting(keys::AlarmDays), QStringLiteral("1011110"));
    w->PlayOption[2]->click();
    EXPECT_EQ(GetSetting(keys::AlarmPlayOption), QStringLiteral("2"));
}

TEST_F(AlarmClockTest, AfterTheSpringChangeTheNextRingIsTheSameLocalTimeTwentyThreeHoursLater)
{
    standardAlarm();
    SaveSetting(keys::AlarmDays, QStringLiteral("1111111"));
    clock.set(berlin(2026, 3, 28, 6, 0));
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    tickAt(w, berlin(2026, 3, 28, 7, 0));
    ASSERT_TRUE(w->IsRinging());
    w->resetButton->click();
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 29, 7, 0));
    EXPECT_EQ(berlin(2026, 3, 28, 7, 0).secsTo(w->NextAlarm), 23 * 3600);
}

TEST_F(AlarmClockTest, SnoozeCountsDownAndRingsAgainWhileResetWaitsForTheNextAlarmDay)
{
    standardAlarm();
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    tickAt(w, berlin(2026, 3, 2, 7, 0));
    ASSERT_TRUE(soundHeard());
    w->snoozeButton->click();
    EXPECT_EQ(w->snoozeButton->text(), QStringLiteral("Snooze (10:00)"));
    EXPECT_TRUE(soundGone()) << "Snooze stops the sound";
    EXPECT_TRUE(w->Timer6->isActive());
    EXPECT_TRUE(w->snoozeButton->isVisible()) << "the buttons stay";
    EXPECT_EQ(GetSetting(keys::ContinuousPlayAudio), QStringLiteral("False"));
    clock.advanceSeconds(1);
    w->Timer6_Timer();
    EXPECT_EQ(w->snoozeButton->text(), QStringLiteral("Snooze (9:59)"));
    // The snooze ends: it rings again, and tomorrow's alarm stays at 07:00.
    tickAt(w, berlin(2026, 3, 2, 7, 10));
    EXPECT_TRUE(w->SoundPlaying());
    EXPECT_FALSE(w->Timer6->isActive());
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 7, 0));
    // Reset after a snooze: tomorrow at 07:00, the window quiet again.
    w->snoozeButton->click();
    w->resetButton->click();
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 3, 7, 0));
    EXPECT_FALSE(w->SoundPlaying());
    EXPECT_FALSE(w->Timer6->isActive());
    EXPECT_NEAR(w->Height(), AlarmClock::QuietHeight, 15);
    EXPECT_TRUE(w->snoozeButton->isHidden());
    EXPECT_FALSE(w->resetButton->isEnabled());
    EXPECT_FALSE(w->snoozeButton->isDefault());
    EXPECT_EQ(w->focusWidget(), w->AlarmTime);

    // A 150-minute snooze shows no count until an hour boundary is left.
    SaveSetting(keys::AlarmSnoozeMinutes, QStringLiteral("150"));
    tickAt(w, berlin(2026, 3, 3, 7, 0, 5));
    ASSERT_TRUE(w->IsRinging());
    w->snoozeButton->click();
    EXPECT_EQ(w->snoozeButton->text(), QStringLiteral("Snooze"));
    clock.set(berlin(2026, 3, 3, 7, 59, 59));
    w->Timer6_Timer();
    EXPECT_EQ(w->snoozeButton->text(), QStringLiteral("Snooze"));
    clock.set(berlin(2026, 3, 3, 8, 0, 0));
    w->Timer6_Timer();
    EXPECT_EQ(w->snoozeButton->text(), QStringLiteral("Snooze (90:05)"));
}

TEST_F(AlarmClockTest, ASnoozeEndingOnADayNotTickedRingsNothingAndStopsTheCount)
{
    standardAlarm();
    SaveSetting(keys::AlarmTime, QStringLiteral("23:55:00"));
    clock.set(berlin(2026, 3, 6, 23, 0)); // Friday
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    tickAt(w, berlin(2026, 3, 6, 23, 55));
    ASSERT_TRUE(w->IsRinging());
    w->snoozeButton->click();
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 7, 0, 5));
    tickAt(w, berlin(2026, 3, 7, 0, 5));
    EXPECT_FALSE(w->SoundPlaying());
    EXPECT_FALSE(w->Timer6->isActive());
    EXPECT_TRUE(w->snoozeButton->isVisible());
    EXPECT_TRUE(w->resetButton->isEnabled());
    EXPECT_EQ(w->NextAlarm, berlin(2026, 3, 7, 23, 55));
}

TEST_F(AlarmClockTest, AWeekOfUnevenTicksWithAGapOverOneAlarmRingsEachTickedDayOnce)
{
    standardAlarm();
    clock.set(berlin(2026, 3, 1, 6, 50)); // Sunday
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    std::mt19937 random(60);
    std::uniform_int_distribution<int> step(200, 1900);
    QList<QDate> rang;
    for (int day = 0; day < 7; ++day) {
        const QDate date = QDate(2026, 3, 1).addDays(day);
        clock.set(QDateTime(date, QTime(6, 50), Berlin));
        const QDateTime end(date, QTime(7, 50), Berlin);
        while (clock.now() < end) {
            // Wednesday's machine sleeps for 40 minutes over its 07:00.
            if (date.dayOfWeek() == 3 && clock.now() >= QDateTime(date, QTime(6, 59, 30), Berlin)
                && clock.now() < QDateTime(date, QTime(7, 1), Berlin))
                clock.advanceMinutes(40);
            clock.advanceMs(step(random));
            const bool before = w->IsRinging();
            w->Timer3_Timer();
            if (!before && w->IsRinging()) {
                rang << date;
                w->resetButton->click();
            }
        }
    }
    const QList<QDate> expected = {QDate(2026, 3, 2), QDate(2026, 3, 3), QDate(2026, 3, 4), QDate(2026, 3, 5),
                                   QDate(2026, 3, 6)};
    EXPECT_EQ(rang, expected);
}

TEST_F(AlarmClockTest, TheSourcesPlayOrFallBackToTheAlarmSound)
{
    const QString songPath = song(QStringLiteral("morning.mp3"));
    QTemporaryDir files;
    const QString fifo = files.filePath(QStringLiteral("fifo.mp3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString deleted = files.filePath(QStringLiteral("deleted.mp3"));
    const auto audioDisc = support::MakeAudioCdImage(files.path(), QStringLiteral("songs"), {{1.0, 1.0}});
    const auto dataDisc =
        support::MakeAudioCdImage(files.path(), QStringLiteral("data"), {{1.0}, support::CdDataTrack::First});
    ASSERT_TRUE(audioDisc && dataDisc);

    enum Source { Sound, Audio, Cd, Dvd, Nothing };
    const struct {
        const char *name;
        int option;
        std::function<void()> arrange;
        Source plays;
    } cases[] = {
        {"playlist with entries", 1, [&] { playlistOf({songPath}); }, Audio},
        {"playlist with none", 1, [&] { SaveSetting(keys::AudioPlaylistSelected, QStringLiteral("9999")); }, Sound},
        {"playlist whose first file is empty", 1,
         [&] {
             playlistOf({QString(), songPath});
         },
         Sound},
        {"image drive with an audio CD", 2,
         [&] {
             audioDisc->addTo(*drives);
             windows.playCD.discLoaded = true;
         },
         Cd},
        {"no CD drive", 2, [] {}, Sound},
        {"a disc whose first track is data", 2, [&] { dataDisc->addTo(*drives); }, Sound},
        {"the player fails to load the disc", 2,
         [&] {
             audioDisc->addTo(*drives);
             windows.playCD.discLoaded = false;
         },
         Sound},
        {"the audio file", 3, [&] { SaveSetting(keys::AlarmFile, songPath); }, Audio},
        {"a deleted file", 3, [&] { SaveSetting(keys::AlarmFile, deleted); }, Sound},
        {"a folder", 3, [&] { SaveSetting(keys::AlarmFile, files.path()); }, Sound},
        {"a FIFO", 3, [&] { SaveSetting(keys::AlarmFile, fifo); }, Sound},
        {"4,000 characters", 3, [&] { SaveSetting(keys::AlarmFile, QString(4000, QLatin1Char('a'))); }, Sound},
        {"a DVD ready", 4, [&] { DVDReady = true; }, Dvd},
        {"no DVD", 4, [&] { DVDReady = false; }, Sound},
        {"no option", 5, [] {}, Nothing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        standardAlarm(QString::number(c.option));
        DeleteSetting(keys::AlarmFile);
        DeleteSetting(keys::ContinuousPlayAudio);
        drives->list.clear();
        drives->audioDiscs.clear();
        DriveEntry = nullptr;
        clock.set(berlin(2026, 3, 2, 6, 59, 50));
        c.arrange();
        windows.calls.clear();
        AlarmClock *w = load();
        ASSERT_TRUE(w);
        UnloadVolumeMessage();
        tickAt(w, w->NextAlarm);
        EXPECT_TRUE(w->IsRinging());
        EXPECT_TRUE(w->isVisible()) << "the window shows whatever plays";
        EXPECT_EQ(w->SoundPlaying(), c.plays == Sound);
        SingleAudio *audio = windows.audio.window();
        EXPECT_EQ(audio != nullptr, c.plays == Audio);
        if (c.plays == Audio && audio) {
            EXPECT_TRUE(playing(audio));
            EXPECT_EQ(audio->AudioPlayer1->FileName(), songPath);
            if (c.option == 1) {
                EXPECT_TRUE(audio->LargeSize);
                EXPECT_EQ(audio->focusWidget(), audio->pauseButton);
            } else {
                EXPECT_TRUE(audio->Check1->isChecked()) << "continuous play";
            }
        }
        const bool cdAsked = std::any_of(drives->list.begin(), drives->list.end(),
                                         [&](const DriveRecord &d) { return d.path == audioDisc->cuePath; });
        EXPECT_EQ(windows.calls.contains(QStringLiteral("PlayCD.LoadAudio ") + audioDisc->cuePath + QLatin1Char(' ')),
                  cdAsked)
            << windows.calls.join(' ').toStdString();
        if (cdAsked)
            EXPECT_TRUE(DriveEntry && DriveEntry->Path() == audioDisc->cuePath);
        EXPECT_EQ(windows.playDVD.loadedForm() != nullptr, c.option == 4);
        EXPECT_EQ(DvdStartedByAlarm, c.option == 4);
        // Snooze unloads every player and writes back the continuous play read before the file alarm.
        w->snoozeButton->click();
        EXPECT_FALSE(w->SoundPlaying());
        EXPECT_EQ(windows.audio.window(), nullptr);
        EXPECT_EQ(windows.playDVD.loadedForm(), nullptr);
        EXPECT_EQ(GetSetting(keys::ContinuousPlayAudio), QStringLiteral("False"));
        ProgramClosing = true;
        w->Unload();
        ProgramClosing = false;
        DvdStartedByAlarm = false;
        QCoreApplication::processEvents();
    }
}

TEST_F(AlarmClockTest, TheRingSetsTheAlarmVolumeAndUnmutesTheSpeakers)
{
    for (const int volume : {40, 0}) {
        SCOPED_TRACE(volume);
        clock.set(berlin(2026, 3, 2, 6, 59, 50));
        standardAlarm();
        SaveSetting(keys::AlarmVolume, QString::number(volume));
        server->pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(), QStringLiteral("1")});
        server->pactl(
            {QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("90%")});
        ASSERT_TRUE(support::WaitFor([&] { return GetMixerMute(mixer::SpeakersMute); }, 3000));
        AlarmClock *w = load();
        ASSERT_TRUE(w);
        UnloadVolumeMessage();
        tickAt(w, w->NextAlarm);
        ASSERT_TRUE(soundHeard());
        EXPECT_FALSE(server->outputMuted());
        EXPECT_EQ(server->outputPercent(), volume);
        EXPECT_EQ(GetMixerVolume(mixer::CdAudio), 100);
        EXPECT_TRUE(support::WaitFor(
            [&] {
                const QList<QJsonObject> streams = server->streamsOf(::getpid(), QStringLiteral("Alarm"));
                return streams.size() == 1
                       && support::PercentOfVolume(streams.first()[QStringLiteral("volume")]) == 100;
            },
            3000))
            << "the wave output adds no attenuation to the speakers' volume";
        ProgramClosing = true;
        w->Unload();
        ProgramClosing = false;
        EXPECT_TRUE(soundGone()) << "the program's end stops the sound";
    }
}

TEST_F(AlarmClockTest, LoadedAsAtAPlainStartItsOwnCheckRingsAtItsMinuteAtItsVolume)
{
    // What the start-up test's real program is given (it checks that the
    // start sets the alarm for that minute); here the window's own timer
    // ticks, on the clock the test moves.
    SaveSetting(keys::AlarmStatus, QStringLiteral("On"));
    SaveSetting(keys::AlarmDays, QStringLiteral("1111111"));
    SaveSetting(keys::AlarmPlayOption, QStringLiteral("0"));
    SaveSetting(keys::AlarmVolume, QStringLiteral("30"));
    SaveSetting(keys::AlarmTime, QStringLiteral("07:00:00"));
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    clock.set(berlin(2026, 3, 2, 6, 59, 59));
    support::Settle(1500);
    EXPECT_EQ(alarmStreams(), 0) << "not before its time";
    EXPECT_FALSE(w->IsRinging());
    clock.set(berlin(2026, 3, 2, 7, 0));
    ASSERT_TRUE(soundHeard()) << "rung by the window's own check";
    EXPECT_TRUE(w->IsRinging());
    EXPECT_EQ(server->outputPercent(), 30);
    support::Settle(3000);
    EXPECT_EQ(alarmStreams(), 1) << "the sound (1.3 s) goes on";
}

TEST_F(AlarmClockTest, TheUsersCloseHidesAndMinimisesAndTheCheckStillRings)
{
    standardAlarm();
    clock.set(berlin(2026, 3, 2, 0, 1));
    SaveSetting(keys::AlarmTime, QStringLiteral("00:05:00"));
    AlarmClock *w = open();
    ASSERT_TRUE(w);
    UnloadVolumeMessage();
    w->Header->FormClose();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isLoaded());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    EXPECT_FALSE(AlarmClockShown);
    EXPECT_TRUE(w->Timer3->isActive());
    EXPECT_FALSE(GetSetting(keys::AlarmClockTop).isEmpty()) << "the place is stored";
    // Minimised, the caption is the alarm time while on, the title while off.
    const struct {
        QTime time;
        const char *caption;
    } captions[] = {{QTime(0, 5), "12:05 AM"}, {QTime(12, 0), "12:00 PM"}, {QTime(13, 30), "01:30 PM"}};
    for (const auto &c : captions) {
        w->AlarmTime->setTime(c.time);
        w->setWindowStateCode(ui::state::Normal);
        w->setWindowStateCode(ui::state::Minimized);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->caption(), QString::fromLatin1(c.caption));
    }
    w->AlarmTime->setTime(QTime(0, 5));
    tickAt(w, berlin(2026, 3, 2, 0, 5));
    EXPECT_TRUE(w->IsRinging());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowStateCode(), ui::state::Normal);
    EXPECT_TRUE(AlarmClockShown);
    // Turning the alarm off while it sounds resets it.
    w->alarmButton->click();
    EXPECT_FALSE(w->SoundPlaying());
    EXPECT_FALSE(w->IsRinging());
    EXPECT_EQ(GetSetting(keys::AlarmStatus), QStringLiteral("Off"));
    w->setWindowStateCode(ui::state::Minimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->caption(), QStringLiteral(" Alarm Clock"));
}

TEST_F(AlarmClockTest, TheVolumeNoticeShowsOncePerWindowLifeAndClosesByItself)
{
    // Loaded with the alarm on and no command: the notice comes.
    standardAlarm();
    AlarmClock *w = load();
    ASSERT_TRUE(w);
    VolumeMessage *notice = LoadedVolumeMessage();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Label[1]->text(), QStringLiteral("The Quorvane alarm clock"));
    EXPECT_EQ(notice->Label[4]->text(), QStringLiteral("is loud enough to get your attention."));
    EXPECT_EQ(notice->Timer1->interval(), 7000);
    EXPECT_TRUE(notice->Timer1->isActive());
    {
        const WorkAreaInfo area(notice);
        EXPECT_NEAR(notice->Left(), area.WorkAreaLeft() + (area.WorkAreaWidth() - notice->Width()) / 2, 30);
        EXPECT_NEAR(notice->Top(), area.WorkAreaTop() + area.WorkAreaHeight() - notice->Height() - 300, 30);
    }
    support::SaveSnapshot(notice, QStringLiteral("tessivo_volumemessage"));
    // Its time runs out.
    notice->Timer1->start(20);
    EXPECT_TRUE(support::WaitFor([] { return LoadedVolumeMessage() == nullptr; }, 3000));
    // Off and on again in the same window life: no second notice.
    w->alarmButton->click();
    w->alarmButton->click();
    EXPECT_EQ(LoadedVolumeMessage(), nullptr);
    ProgramClosing = true;
    w->Unload();
    ProgramClosing = false;

    // Started with a command: none at load; "Turn &On" shows it; a key, a
    // click on a line, "Turn &Off" close it.
    MediaCommand = QStringLiteral("//cd");
    w = load();
    ASSERT_TRUE(w);
    MediaCommand.clear();
    EXPECT_EQ(LoadedVolumeMessage(), nullptr);
    w->alarmButton->click();
    w->alarmButton->click();
    ASSERT_TRUE(LoadedVolumeMessage());
    w->alarmButton->click();
    EXPECT_EQ(LoadedVolumeMessage(), nullptr) << "Turn &Off";
    for (int how = 0; how < 2; ++how) {
        VolumeMessage *again = ShowVolumeMessage();
        ASSERT_TRUE(again);
        if (how == 0)
            QTest::keyClick(again, Qt::Key_A);
        else
            QTest::mouseClick(again->Label[2], Qt::LeftButton);
        EXPECT_TRUE(support::WaitFor([] { return LoadedVolumeMessage() == nullptr; }, 3000)) << how;
    }
}

TEST_F(AlarmClockTest, TheFileButtonKeepsTheLastNameChosenWhenCancelled)
{
    const QString songPath = song(QStringLiteral("wake.MP3"));
    std::optional<QString> answer;
    QString filter;
    AlarmClock::SetFileChooser([&](QWidget *, const QString &f) {
        filter = f;
        return answer;
    });
    SaveSetting(keys::AlarmFile, QStringLiteral("/old/gone.mp3"));
    AlarmClock *w = open();
    ASSERT_TRUE(w);
    // Cancelled before anything was chosen: empty, the label unchanged.
    w->fileButton->click();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.wav"))) << filter.toStdString();
    EXPECT_EQ(GetSetting(keys::AlarmFile), QString());
    EXPECT_TRUE(w->lblFileName->text().isEmpty());
    answer = songPath;
    w->fileButton->click();
    EXPECT_EQ(GetSetting(keys::AlarmFile), songPath);
    EXPECT_EQ(w->lblFileName->text(), QStringLiteral("(wake.MP3)"));
    EXPECT_TRUE(w->PlayOption[3]->isChecked());
    EXPECT_EQ(GetSetting(keys::AlarmPlayOption), QStringLiteral("3"));
    answer.reset();
    w->fileButton->click();
    EXPECT_EQ(GetSetting(keys::AlarmFile), songPath) << "a cancel keeps the file chosen";
}
