// The hot keys' actions over the real audio window, a CD player fake with
// the CD routines on an image, and the real mixer on a private sound server.
#include "common/CDAudio.h"
#include "common/Mixer.h"
#include "controls/GlobalHotkeyControl.h"
#include "controls/NewSlider.h"
#include "platform/desktop/AtomTable.h"
#include "tessivo/HotkeyActions.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/CdImages.h"
#include "tests/support/RecordingActions.h"

#include <QTest>

using namespace tessivo;

namespace {

class HotkeyActionsTest : public support::AudioPlayerFixture {
protected:
    void SetUp() override
    {
        support::AudioPlayerFixture::SetUp();
        if (!disc) {
            QString error;
            images = new QTemporaryDir;
            const auto made = support::MakeAudioCdImage(images->path(), QStringLiteral("disc"), {{4, 4, 4}}, &error);
            ASSERT_TRUE(made) << error.toStdString();
            disc = new support::CdImage(*made);
        }
        auto drives = std::make_shared<support::FakeDriveSource>();
        disc->addTo(*drives);
        FileSystem = std::make_shared<FileSystemObject>(drives);
        DriveEntry = FileSystem->Drives().front();
        InitCDDevice();
        SetMciCommandHook([this](const QString &command) { sent << command; });
        // The CD player is loaded: the fake stands in for its window.
        windows.playCD.form();
        cd.trackCount = 3;
        cd.currentTrack = 1;
        cd.sliderMax = 4;
        cd.largeChange = 1;
    }
    void TearDown() override
    {
        SetMciCommandHook(nullptr);
        CloseAllMCIDevices();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        support::AudioPlayerFixture::TearDown();
    }
    static void TearDownTestSuite()
    {
        delete disc;
        delete images;
        disc = nullptr;
        support::AudioPlayerFixture::TearDownTestSuite();
    }

    QStringList cdCalls() const
    {
        QStringList out;
        for (const QString &call : windows.calls)
            if (call.startsWith(QLatin1String("PlayCD.")) && call != QLatin1String("PlayCD.form"))
                out << call.mid(7);
        return out;
    }
    void setSpeakers(int percent)
    {
        server->pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(),
                       QString::number(percent) + QLatin1Char('%')});
    }

    static inline QTemporaryDir *images = nullptr;
    static inline support::CdImage *disc = nullptr;
    support::FakePlayCD &cd = windows.playCD;
    QStringList sent;
    HotkeyActions actions;
};

} // namespace

TEST_F(HotkeyActionsTest, ThePlaybackKeysChooseTheAudioPlayerFirst)
{
    support::RecordingActions recorded;
    const struct {
        bool audio, cd;
        QStringList calls;
    } cases[] = {
        {true, false, {QStringLiteral("Play audio"), QStringLiteral("Next audio")}},
        {false, true, {QStringLiteral("Play CD"), QStringLiteral("Next CD")}},
        {true, true, {QStringLiteral("Play audio"), QStringLiteral("Next audio")}},
        {false, false, {}},
    };
    for (const auto &c : cases) {
        AudioPlayerOpen = c.audio;
        PlayCDLoaded = c.cd;
        recorded.calls.clear();
        menu.HotkeyPlay_HotkeyPressed();
        menu.HotkeyNext_HotkeyPressed();
        EXPECT_EQ(recorded.calls, c.calls) << c.audio << c.cd;
    }
    // The volume keys act with no player open.
    AudioPlayerOpen = PlayCDLoaded = false;
    setSpeakers(35);
    menu.HotkeyIncreaseVol2_HotkeyPressed();
    EXPECT_EQ(server->outputPercent(), 36);
}

TEST_F(HotkeyActionsTest, TheAudioPlayersActions)
{
    SingleAudio *w = playSingle(tone(QStringLiteral("thirty.mp3"), 30));
    ASSERT_TRUE(playing(w));
    ASSERT_EQ(w->Slider1->LargeChange(), 3);

    // Pause, and Pause again resumes as Play does.
    actions.Pause(PlayerTarget::Audio);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 1);
    EXPECT_FALSE(w->Timer1->isActive());
    actions.Pause(PlayerTarget::Audio);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2);
    EXPECT_TRUE(w->Timer1->isActive());

    // Jump back from 2 seconds in by 3: the start; from 5 by 5 too.
    w->Slider1->setValue(2);
    actions.JumpBack(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 0);
    w->Slider1->setLargeChange(5);
    w->Slider1->setValue(5);
    actions.JumpBack(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 0) << "5 - 5 is not above 0";
    w->Slider1->setValue(12);
    actions.JumpBack(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 7);
    EXPECT_NEAR(w->AudioPlayer1->CurrentPosition(), 7, 1);
    actions.JumpForward(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 12);
    actions.Rewind(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 0);

    // Stop does not count as the song's end; Next puts a single song at its end.
    actions.Stop(PlayerTarget::Audio);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 0);
    EXPECT_FALSE(w->PressedStop);
    actions.Play(PlayerTarget::Audio);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 2);
    w->Timer1->stop();
    actions.Next(PlayerTarget::Audio);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 0);
    EXPECT_TRUE(support::WaitFor([&] { return w->Slider1->value() == 0; })) << "finished: back at the start";
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 0);

    // Near the end, forward goes to the end.
    actions.Play(PlayerTarget::Audio);
    w->Timer1->stop();
    w->Slider1->setValue(27);
    actions.JumpForward(PlayerTarget::Audio);
    EXPECT_EQ(w->Slider1->value(), 30);
}

TEST_F(HotkeyActionsTest, TheCdPlayersActions)
{
    // Play, and Pause with the status "Paused" resumes.
    actions.Play(PlayerTarget::CD);
    EXPECT_EQ(cd.statusLabel, QStringLiteral("Playing"));
    EXPECT_TRUE(cd.timer);
    EXPECT_TRUE(IsCDPlaying());
    actions.Pause(PlayerTarget::CD);
    EXPECT_EQ(cd.statusLabel, QStringLiteral("Paused"));
    EXPECT_FALSE(cd.timer);
    EXPECT_FALSE(IsCDPlaying());
    sent.clear();
    actions.Pause(PlayerTarget::CD);
    EXPECT_EQ(cd.statusLabel, QStringLiteral("Playing"));
    EXPECT_TRUE(sent.contains(QStringLiteral("play cd")));
    EXPECT_TRUE(IsCDPlaying());

    // Stop: the labels, the slider, and the disc back at the start of its track.
    cd.currentTrack = 2;
    cd.slider = 3;
    sent.clear();
    actions.Stop(PlayerTarget::CD);
    EXPECT_EQ(cd.statusLabel, QStringLiteral("Stopped"));
    EXPECT_EQ(cd.timeLabel, QStringLiteral("00:00"));
    EXPECT_EQ(cd.slider, 0);
    EXPECT_EQ(sent, (QStringList{QStringLiteral("stop cd wait"), QStringLiteral("seek cd to  2")}));

    // Rewind: in the first second of track 1 the last track; later the start of the track.
    struct Rewind {
        int track, elapsed;
        const char *time;
        QStringList calls;
    } rewinds[] = {
        {1, 0, "00:00", {QStringLiteral("SongList.Row 3")}},
        {1, 1, "00:01", {QStringLiteral("SongList.Row 3")}},
        {3, 5, "00:00", {QStringLiteral("SongList.Row 2")}},
        {2, 3, "00:03", {QStringLiteral("ChangeCDPosition")}},
    };
    for (const Rewind &r : rewinds) {
        windows.calls.clear();
        cd.currentTrack = r.track;
        cd.trackElapsed = r.elapsed;
        cd.timeLabel = QString::fromLatin1(r.time);
        cd.slider = r.elapsed;
        actions.Rewind(PlayerTarget::CD);
        EXPECT_EQ(cdCalls(), r.calls) << r.track << " " << r.time;
    }
    EXPECT_EQ(cd.slider, 0);

    // Jump back and forward by the slider's step, through the CD routines.
    cd.currentTrack = 2;
    cd.trackElapsed = 3;
    cd.timeLabel = QStringLiteral("00:03");
    cd.slider = 3;
    sent.clear();
    actions.JumpBack(PlayerTarget::CD);
    EXPECT_TRUE(sent.contains(QStringLiteral("set cd time format milliseconds"))) << sent.join('|').toStdString();
    cd.slider = 1;
    windows.calls.clear();
    actions.JumpBack(PlayerTarget::CD);
    EXPECT_EQ(cdCalls(), QStringList{QStringLiteral("ChangeCDPosition")}) << "as Rewind";
    cd.slider = 1;
    sent.clear();
    actions.JumpForward(PlayerTarget::CD);
    EXPECT_TRUE(sent.contains(QStringLiteral("set cd time format tmsf wait")));
}

TEST_F(HotkeyActionsTest, TheNextTrackFollowsTheSequenceOption)
{
    cd.currentTrack = 3; // the last
    cd.slider = 3;
    cd.sliderMax = 4;
    const struct {
        int option;
        QStringList calls;
    } table[] = {
        {0, {}},
        {1, {QStringLiteral("SongList.Row 1")}},
        {2, {QStringLiteral("StartRandomTrack")}},
        {3, {QStringLiteral("StartSelectedTrack")}},
    };
    for (const auto &row : table) {
        cd.sequenceOption = row.option;
        // Next, and Forward within the last step of the last track.
        for (const auto &act : {std::function<void()>([&] { actions.Next(PlayerTarget::CD); }),
                                std::function<void()>([&] { actions.JumpForward(PlayerTarget::CD); })}) {
            windows.calls.clear();
            act();
            EXPECT_EQ(cdCalls(), row.calls) << "option " << row.option;
        }
    }
    cd.sequenceOption = 0;
    cd.currentTrack = 1;
    windows.calls.clear();
    actions.Next(PlayerTarget::CD);
    EXPECT_EQ(cdCalls(), QStringList{QStringLiteral("SongList.Row 2")});

    // Only Next makes the next start seek.
    cd.lastStartedTrack = 2;
    actions.JumpForward(PlayerTarget::CD);
    actions.NextTrackStep();
    EXPECT_EQ(cd.lastStartedTrack, 2);
    actions.Next(PlayerTarget::CD);
    EXPECT_EQ(cd.lastStartedTrack, 0);
}

TEST_F(HotkeyActionsTest, TheVolumeAndMuteKeys)
{
    const struct {
        int from;
        void (Menu::*key)();
        int to;
    } table[] = {
        {0, &Menu::HotkeyDecreaseVol_HotkeyPressed, 0},   {100, &Menu::HotkeyIncreaseVol_HotkeyPressed, 100},
        {35, &Menu::HotkeyIncreaseVol_HotkeyPressed, 36}, {35, &Menu::HotkeyIncreaseVol2_HotkeyPressed, 36},
        {35, &Menu::HotkeyDecreaseVol_HotkeyPressed, 34}, {35, &Menu::HotkeyDecreaseVol2_HotkeyPressed, 34},
    };
    for (const auto &row : table) {
        setSpeakers(row.from);
        (menu.*row.key)();
        EXPECT_EQ(server->outputPercent(), row.to) << row.from;
        if (row.from != row.to)
            EXPECT_EQ(GetMixerVolume(mixer::CdAudio), 100) << "the parts add no attenuation of their own";
    }
    // Held down: each press once, and no further than 100.
    setSpeakers(95);
    for (int press = 0; press < 100; ++press)
        menu.HotkeyIncreaseVol_HotkeyPressed();
    EXPECT_EQ(server->outputPercent(), 100);

    const bool before = server->outputMuted();
    menu.HotkeyMute_HotkeyPressed();
    EXPECT_EQ(server->outputMuted(), !before);
    menu.HotkeyMute2_HotkeyPressed();
    EXPECT_EQ(server->outputMuted(), before);
}

TEST_F(HotkeyActionsTest, TheThirteenControlsAndTheirCombinations)
{
    menu.RegisterHotkeys();
    const QList<GlobalHotkeyControl *> controls = menu.Hotkeys();
    const struct {
        const char *name;
        const char *atom;
    } table[] = {
        {"HotkeyPlay", "CONTROL+ALT+089"},         {"HotkeyPause", "CONTROL+ALT+080"},
        {"HotkeyStop", "CONTROL+ALT+083"},         {"HotkeyRewind", "CONTROL+ALT+082"},
        {"HotkeyFastBack", "CONTROL+ALT+066"},     {"HotkeyFastForward", "CONTROL+ALT+070"},
        {"HotkeyNext", "CONTROL+ALT+078"},         {"HotkeyDecreaseVol", "CONTROL+ALT+068"},
        {"HotkeyDecreaseVol2", "CONTROL+ALT+117"}, {"HotkeyIncreaseVol", "CONTROL+ALT+073"},
        {"HotkeyIncreaseVol2", "CONTROL+ALT+118"}, {"HotkeyMute", "CONTROL+ALT+077"},
        {"HotkeyMute2", "CONTROL+ALT+116"},
    };
    ASSERT_EQ(controls.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const GlobalHotkeyControl *control = controls[i];
        EXPECT_EQ(control->objectName(), QString::fromLatin1(table[i].name));
        EXPECT_EQ(desktop::AtomTable::global().atomName(std::uint16_t(control->hAtom())),
                  QString::fromLatin1(table[i].atom))
            << table[i].name;
        EXPECT_TRUE(control->CtrlKey() && control->AltKey() && control->Enabled());
        EXPECT_FALSE(control->WinKey() || control->ShiftKey());
    }
    for (GlobalHotkeyControl *control : controls)
        control->StopHotkey();
}
