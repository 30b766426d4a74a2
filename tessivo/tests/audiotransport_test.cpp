// The audio player's transport buttons, position slider, continuous play,
// volume and mute, against the real player and the mixer of a private
// sound server.
#include "common/CDAudio.h"
#include "common/Mixer.h"
#include "controls/DarkGrid.h"
#include "controls/NewSlider.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/VolumeDisplay.h"
#include "tests/support/AudioPlayerFixture.h"
#include "tests/support/CdImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>
#include <unistd.h>

using namespace tessivo;

namespace {

class AudioTransport : public support::AudioPlayerFixture {
protected:
    void setSpeakers(const QString &percent)
    {
        server->pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), percent});
    }
    void setSpeakersMuted(bool on)
    {
        server->pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(),
                       on ? QStringLiteral("1") : QStringLiteral("0")});
    }
    // The volume of this program's playing song (the wave output) on the server.
    int songVolume()
    {
        const QString pid = QString::number(::getpid());
        for (const QJsonValue &stream : server->list(QStringLiteral("sink-inputs"))) {
            const QJsonObject object = stream.toObject();
            if (object[QStringLiteral("properties")].toObject()[QStringLiteral("application.process.id")].toString()
                == pid)
                return support::PercentOfVolume(object[QStringLiteral("volume")]);
        }
        return -1;
    }
    static QImage iconPicture(const QPushButton *button)
    {
        return button->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static QImage mutePicture(bool muted)
    {
        return MutePicture(muted).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The player in its compact layout with a single song, or in the full
    // layout playing the first of two songs (continuous play of the list).
    SingleAudio *start(bool full, const QString &first, const QString &second)
    {
        if (!full)
            return playSingle(first);
        playlistOf({first, second}, 1);
        SingleAudio *w = open();
        w->SetLarge();
        w->GetNextItem();
        return w;
    }
};

} // namespace

TEST_F(AudioTransport, TheButtonsInBothLayouts)
{
    const QString first = tone(QStringLiteral("twentyfive.mp3"), 25);
    const QString second = tone(QStringLiteral("twentyfive again.mp3"), 25);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "compact");
        SingleAudio *w = start(full, first, second);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(playing(w));
        ASSERT_EQ(w->Slider1->Max(), 25);
        ASSERT_EQ(w->Slider1->LargeChange(), 5);

        // Back from 2 seconds in by a step of 5: the start.
        w->Slider1->setValue(2);
        w->fbButton->click();
        EXPECT_EQ(w->Slider1->value(), 0);
        EXPECT_LE(w->AudioPlayer1->CurrentPosition(), 1);
        // Forward near the end: the end.
        w->Slider1->setValue(22);
        w->Timer1->stop();
        w->ffButton->click();
        if (full) {
            EXPECT_EQ(w->CurrentFile, second) << "the end moves on to the next song";
            EXPECT_LE(w->Slider1->value(), 1);
        } else {
            EXPECT_EQ(w->AudioPlayer1->PlayState(), 0);
            support::Settle(200);
            EXPECT_EQ(w->Slider1->value(), 0) << "the finished song's slider back at the start, as its time";
            EXPECT_EQ(w->AudioPlayer1->PlayState(), 0) << "and it stays finished";
        }

        // Stop never moves the playlist on.
        w->playButton->click();
        ASSERT_TRUE(playing(w));
        const QString stopped = w->CurrentFile;
        w->stopButton->click();
        support::Settle(300);
        EXPECT_EQ(w->CurrentFile, stopped);
        EXPECT_EQ(w->AudioPlayer1->PlayState(), 0);
        EXPECT_EQ(w->Slider1->value(), 0);

        // Continuous play ticked while stopped starts the song.
        w->Check1->click();
        EXPECT_TRUE(playing(w));
        EXPECT_TRUE(w->AudioPlayer1->Repeat());
        EXPECT_EQ(GetSetting(keys::ContinuousPlayAudio), QStringLiteral("True"));

        // Next: the end of the song, which starts again; in the full layout the next song.
        const QString before = w->CurrentFile;
        w->nextButton->click();
        if (full) {
            EXPECT_NE(w->CurrentFile, before);
        } else {
            EXPECT_TRUE(support::WaitFor([&] { return w->AudioPlayer1->CurrentPosition() < 3; }));
            EXPECT_EQ(w->AudioPlayer1->PlayState(), 2) << "continuous play starts it again";
        }
        w->Check1->click();
        EXPECT_EQ(GetSetting(keys::ContinuousPlayAudio), QStringLiteral("False"));
        w->Unload();
    }
}

TEST_F(AudioTransport, ThePositionSliderFollowsTheSongButNotTheUsersHand)
{
    SingleAudio *w = playSingle(tone(QStringLiteral("ten.mp3"), 10));
    ASSERT_TRUE(playing(w));
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(support::WaitFor([&] { return w->Slider1->value() >= 1; }, 4000)) << "Timer1 moves it";

    // The thumb held by the mouse stays where it is held.
    const QPoint thumb(int(w->Slider1->ThumbLeft() / 15) + 2, w->Slider1->height() / 2);
    QTest::mousePress(w->Slider1, Qt::LeftButton, Qt::NoModifier, thumb);
    ASSERT_TRUE(w->Slider1->Scrolling());
    const int held = w->Slider1->value();
    support::Settle(1300);
    EXPECT_EQ(w->Slider1->value(), held);
    QTest::mouseRelease(w->Slider1, Qt::LeftButton, Qt::NoModifier, thumb);
    EXPECT_FALSE(w->Slider1->Scrolling());

    // The slider takes no focus: it goes on to pause while playing, to play otherwise.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Slider1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->pauseButton);
    w->pauseButton->click();
    w->Slider1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->playButton);
}

TEST_F(AudioTransport, TheVolumeSliderSetsTheMixerAndTheMixerShowsInTheWindow)
{
    setSpeakers(QStringLiteral("80%"));
    setSpeakersMuted(false);
    SingleAudio *w = playSingle(song(QStringLiteral("volume.mp3")));
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(w->Slider2->value(), 80) << "shown at load";
    EXPECT_EQ(w->Volume->caption(), QStringLiteral("80%"));

    // The user moves the slider to 35.
    w->Slider2->setValue(35);
    EXPECT_EQ(server->outputPercent(), 80) << "setting the value alone is not the user";
    w->Slider2->Changed(35);
    EXPECT_EQ(w->Volume->caption(), QStringLiteral("35%"));
    EXPECT_EQ(server->outputPercent(), 35);
    EXPECT_EQ(GetMixerVolume(mixer::CdAudio), 100);
    EXPECT_TRUE(support::WaitFor([&] { return songVolume() == 100; })) << "the song's own stream adds nothing";

    // Changes made elsewhere show at the next round.
    setSpeakersMuted(true);
    setSpeakers(QStringLiteral("60%"));
    EXPECT_TRUE(support::WaitFor([&] { return w->Slider2->value() == 60; }, 2000));
    EXPECT_EQ(w->Volume->caption(), QStringLiteral("60%"));
    EXPECT_TRUE(support::WaitFor([&] { return w->muteButton->property("muted").toBool(); }, 2000));
    EXPECT_EQ(iconPicture(w->muteButton), mutePicture(true));
    EXPECT_TRUE(support::WaitFor([&] { return songVolume() == 100; })) << "the song's stream stays at full";

    // Not while the user drags the slider.
    w->show();
    const QPoint thumb(int(w->Slider2->ThumbLeft() / 15) + 2, w->Slider2->height() / 2);
    QTest::mousePress(w->Slider2, Qt::LeftButton, Qt::NoModifier, thumb);
    const int held = w->Slider2->value();
    setSpeakers(QStringLiteral("45%"));
    EXPECT_TRUE(support::WaitFor([&] { return w->Volume->caption() == QLatin1String("45%"); }, 2000));
    EXPECT_EQ(w->Slider2->value(), held);
    QTest::mouseRelease(w->Slider2, Qt::LeftButton, Qt::NoModifier, thumb);

    // Above 100 % elsewhere: shown as 100 %, and the speakers are left as they are.
    setSpeakers(QStringLiteral("150%"));
    EXPECT_TRUE(support::WaitFor([&] { return w->Volume->caption() == QLatin1String("100%"); }, 2000));
    support::Settle(1200);
    EXPECT_EQ(server->outputPercent(), 150);
    setSpeakers(QStringLiteral("80%"));
    setSpeakersMuted(false);
}

TEST_F(AudioTransport, TheMuteButtonSwitchesTheSpeakersMute)
{
    setSpeakersMuted(false);
    SingleAudio *w = playSingle(song(QStringLiteral("mute.mp3")));
    ASSERT_NE(w, nullptr);
    w->muteButton->click();
    EXPECT_TRUE(server->outputMuted());
    EXPECT_EQ(iconPicture(w->muteButton), mutePicture(true));
    EXPECT_EQ(MutePicture(true), menu.Picture2->picture()) << "the main window's picture";
    w->muteButton->click();
    EXPECT_FALSE(server->outputMuted());
    EXPECT_EQ(iconPicture(w->muteButton), mutePicture(false));
}

TEST_F(AudioTransport, TheEjectOpensTheDoorAndStopsTheSongWithoutMovingOn)
{
    QTemporaryDir images;
    QString error;
    const auto disc = support::MakeAudioCdImage(images.path(), QStringLiteral("disc"), {{2, 2}}, &error);
    ASSERT_TRUE(disc) << error.toStdString();
    auto drives = std::make_shared<support::FakeDriveSource>();
    disc->addTo(*drives);
    FileSystem = std::make_shared<FileSystemObject>(drives);
    DriveEntry = FileSystem->Drives().front();
    support::FakeDoors doors;

    const QString first = song(QStringLiteral("e1.mp3"));
    SingleAudio *w = start(true, first, song(QStringLiteral("e2.mp3")));
    ASSERT_TRUE(playing(w));
    w->ejectButton->click();
    EXPECT_EQ(doors.door(disc->cuePath)->opened, 1);
    EXPECT_EQ(w->AudioPlayer1->PlayState(), 0) << "every device of the program was closed";
    support::Settle(500);
    EXPECT_EQ(w->CurrentFile, first) << "the next song did not start";
    w->Unload();
    DriveEntry = nullptr;
    FileSystem = nullptr;
}

TEST_F(AudioTransport, ContinuousPlayStoredOnAsksThePlayerToPlayBeforeItHasASong)
{
    SaveSetting(keys::ContinuousPlayAudio, QStringLiteral("True"));
    windows.audio.load();
    SingleAudio *w = windows.audio.window();
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->AudioPlayer1->statusText(), QStringLiteral("File not loaded"));
    EXPECT_TRUE(messages().isEmpty());
    w = playSingle(song(QStringLiteral("repeat.mp3")));
    EXPECT_TRUE(playing(w));
    EXPECT_TRUE(w->AudioPlayer1->Repeat());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(AudioTransport, ASoundServerThatWentAwayLeavesTheLastValuesShown)
{
    SingleAudio *w = nullptr;
    QString gone;
    support::SavedEnvironment environment({"PULSE_SERVER"});
    {
        support::PrivateSoundServer other;
        gone = other.address();
        ASSERT_TRUE(other.isRunning()) << other.error().toStdString();
        other.pactl(
            {QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("42%")});
        ASSERT_TRUE(OpenMixer(0));
        w = open();
        EXPECT_EQ(w->Volume->caption(), QStringLiteral("42%"));
    }
    // Looked for again, the server is still gone.
    qputenv("PULSE_SERVER", gone.toUtf8());
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 3; ++round)
        w->Timer2_Timer();
    w->muteButton->click();
    EXPECT_LT(clock.elapsed(), 3000) << "no handler waits longer than the mixer's time-out";
    EXPECT_EQ(w->Volume->caption(), QStringLiteral("42%"));
    EXPECT_EQ(w->Slider2->value(), 42);
}

TEST(VolumeText, IsThePercentWithoutDecimals)
{
    for (const auto &[volume, text] :
         std::initializer_list<std::pair<int, const char *>>{{0, "0%"}, {5, "5%"}, {35, "35%"}, {100, "100%"}})
        EXPECT_EQ(VolumeText(volume), QString::fromLatin1(text));
}
