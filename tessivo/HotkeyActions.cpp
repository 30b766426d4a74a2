#include "tessivo/HotkeyActions.h"

#include "common/CDAudio.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/SingleAudio.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>

namespace tessivo {

namespace {

SingleAudio *audioPlayer()
{
    return qobject_cast<SingleAudio *>(Windows().SingleAudio().loadedForm());
}

// The CD player's face while the window is loaded.
PlayCDFace *cdPlayer()
{
    PlayCDFace &face = Windows().PlayCD();
    return face.loadedForm() ? &face : nullptr;
}

void cdRewind(PlayCDFace &cd)
{
    const bool atStart = cd.TrackElapsed() < 2 || cd.cTimeLabel() == QLatin1String("00:00");
    if (atStart) {
        cd.setSongListRow(cd.CurrentTrack() == 1 ? cd.TrackCount() : cd.CurrentTrack() - 1);
    } else {
        cd.setSlider1(0);
        cd.ChangeCDPosition();
    }
}

} // namespace

std::optional<PlayerTarget> HotkeyTarget()
{
    if (AudioPlayerOpen)
        return PlayerTarget::Audio;
    if (PlayCDLoaded)
        return PlayerTarget::CD;
    return std::nullopt;
}

void HotkeyActions::Play(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        if (SingleAudio *audio = audioPlayer()) {
            audio->AudioPlayer1->Play();
            audio->Timer1->start();
        }
    } else if (PlayCDFace *cd = cdPlayer()) {
        cd->setStatusLabel(QStringLiteral("Playing"));
        PlayCDAudio();
        QCoreApplication::processEvents();
        if ((cd = cdPlayer()))
            cd->setTimer1(true);
    }
}

void HotkeyActions::Pause(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        SingleAudio *audio = audioPlayer();
        if (!audio)
            return;
        if (audio->AudioPlayer1->PlayState() == 1) {
            Play(target);
            return;
        }
        audio->Timer1->stop();
        audio->AudioPlayer1->Pause();
    } else if (PlayCDFace *cd = cdPlayer()) {
        if (cd->StatusLabel() == QLatin1String("Paused")) {
            Play(target);
            return;
        }
        cd->setTimer1(false);
        cd->setStatusLabel(QStringLiteral("Paused"));
        PauseCDAudio();
    }
}

void HotkeyActions::Stop(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        SingleAudio *audio = audioPlayer();
        if (!audio)
            return;
        audio->Timer1->stop();
        audio->Slider1->setValue(0);
        audio->PressedStop = true;
        audio->AudioPlayer1->StopPlay();
        QCoreApplication::processEvents();
        if ((audio = audioPlayer()))
            audio->PressedStop = false;
    } else if (PlayCDFace *cd = cdPlayer()) {
        cd->setTimer1(false);
        cd->setStatusLabel(QStringLiteral("Stopped"));
        cd->setSlider1(0);
        cd->setcTimeLabel(QStringLiteral("00:00"));
        StopCDAudio();
        SeekCDAudio(cd->CurrentDiscTrack());
        QCoreApplication::processEvents();
    }
}

void HotkeyActions::Rewind(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        if (SingleAudio *audio = audioPlayer())
            audio->Slider1->setValue(0);
    } else if (PlayCDFace *cd = cdPlayer()) {
        cdRewind(*cd);
    }
}

void HotkeyActions::JumpBack(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        // The window's own jump: back by the slider's step, not before the start.
        if (SingleAudio *audio = audioPlayer())
            audio->fbButton_Click();
    } else if (PlayCDFace *cd = cdPlayer()) {
        const int step = cd->Slider1LargeChange();
        if (cd->Slider1() - step > 0)
            JumpCDBackward(step * 1000);
        else
            cdRewind(*cd);
    }
}

void HotkeyActions::JumpForward(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        // Forward by the slider's step, not past the end.
        if (SingleAudio *audio = audioPlayer())
            audio->ffButton_Click();
    } else if (PlayCDFace *cd = cdPlayer()) {
        const int step = cd->Slider1LargeChange();
        if (cd->Slider1() + step < cd->Slider1Max())
            JumpCDForward(step * 1000);
        else
            NextTrackStep();
    }
}

void HotkeyActions::Next(PlayerTarget target)
{
    if (target == PlayerTarget::Audio) {
        SingleAudio *audio = audioPlayer();
        if (!audio)
            return;
        if (audio->AudioPlaylistMode)
            audio->GetNextItem();
        else
            audio->Slider1->setValue(audio->Slider1->Max());
    } else if (PlayCDFace *cd = cdPlayer()) {
        // Only this key makes the next start seek; the menu's Next Track does not.
        cd->setLastStartedTrack(0);
        NextTrackStep();
    }
}

void HotkeyActions::NextTrackStep()
{
    PlayCDFace *cd = cdPlayer();
    if (!cd)
        return;
    const int current = cd->CurrentTrack(), count = cd->TrackCount();
    switch (cd->SequenceOption()) {
    case 0:
        if (current < count)
            cd->setSongListRow(current + 1);
        break;
    case 1: cd->setSongListRow(current == count ? 1 : current + 1); break;
    case 2: cd->StartRandomTrack(); break;
    case 3: cd->StartSelectedTrack(); break;
    default: break;
    }
}

} // namespace tessivo
