// The audio player's transport buttons, position slider, continuous play,
// volume and mute.
#include "common/CDAudio.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "platform/settings/Settings.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/VolumeDisplay.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

void SingleAudio::ConnectTransport()
{
    m_volume = std::make_unique<VolumeDisplay>(Slider2, Volume.get(), muteButton, Timer2);
    Slider1->Changed.connect([this](int) { SeekToSlider(); });
    Slider1->ValueSet.connect([this](int) { SeekToSlider(); });
    Slider1->GotFocus.connect([this] { Slider1_GotFocus(); });
}

bool SingleAudio::VolumeUpdating() const
{
    return m_volume->VolumeUpdating;
}

// ---- Transport.

void SingleAudio::playButton_Click()
{
    AudioPlayer1->Play();
    pauseButton->setFocus();
    Timer1->start();
}

void SingleAudio::pauseButton_Click()
{
    Timer1->stop();
    AudioPlayer1->Pause();
    playButton->setFocus();
}

void SingleAudio::stopButton_Click()
{
    Timer1->stop();
    Slider1->setValue(0);
    PressedStop = true;
    AudioPlayer1->StopPlay();
    QCoreApplication::processEvents();
    PressedStop = false;
    playButton->setFocus();
}

void SingleAudio::restartButton_Click()
{
    Slider1->setValue(0);
}

void SingleAudio::fbButton_Click()
{
    const int back = Slider1->value() - Slider1->LargeChange();
    Slider1->setValue(back < 1 ? 0 : back);
    AudioPlayer1->setCurrentPosition(Slider1->value());
}

void SingleAudio::ffButton_Click()
{
    const int on = Slider1->value() + Slider1->LargeChange();
    Slider1->setValue(on < Slider1->Max() ? on : Slider1->Max());
    AudioPlayer1->setCurrentPosition(Slider1->value());
}

void SingleAudio::nextButton_Click()
{
    if (AudioPlaylistMode)
        GetNextItem();
    else
        Slider1->setValue(Slider1->Max());
}

void SingleAudio::ejectButton_Click()
{
    // Closing every device of the program cuts the song off too; that stop
    // does not move the playlist on.
    PressedStop = true;
    InitCDDevice();
    OpenCDDoor();
    CloseAllMCIDevices();
    PressedStop = false;
}

// ---- Position.

void SingleAudio::SeekToSlider()
{
    if (!SelfChange)
        AudioPlayer1->setCurrentPosition(Slider1->value());
}

void SingleAudio::Timer1_Timer()
{
    if (Slider1->Scrolling())
        return;
    const bool was = SelfChange;
    SelfChange = true;
    Slider1->setValue(AudioPlayer1->CurrentPosition());
    SelfChange = was;
}

void SingleAudio::Slider1_GotFocus()
{
    if (windowStateCode() == ui::state::Minimized)
        return;
    if (AudioPlayer1->PlayState() == 2)
        pauseButton->setFocus();
    else
        playButton->setFocus();
}

// ---- Volume and mute.

void SingleAudio::Timer2_Timer()
{
    m_volume->Timer2_Timer();
}

void SingleAudio::muteButton_Click()
{
    m_volume->muteButton_Click();
}

// ---- Continuous play.

void SingleAudio::Check1_Click()
{
    if (Check1->isChecked()) {
        AudioPlayer1->setRepeat(true);
        if (AudioPlayer1->PlayState() == 0)
            AudioPlayer1->Play();
    } else {
        AudioPlayer1->setRepeat(false);
    }
    SaveSetting(keys::ContinuousPlayAudio, Check1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace tessivo
