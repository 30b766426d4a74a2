#pragma once
// The volume part of the players (the audio and the video window): a volume
// slider, a label with the volume in percent and a mute button, on the
// computer's mixer rather than on the song. The window's own timer (500 ms)
// runs Timer2_Timer, which follows the mixer, so changes made elsewhere (the
// hot keys, other programs) show; the slider, moved by the user, sets the
// volume heard (the speakers'; SetHeardVolume).
#include <QImage>
#include <QString>
#include <functional>

class NewSlider;
class QAbstractButton;
class QTimer;

namespace ui {
class LabelControl;
}

namespace tessivo {

// The volume as the label shows it: "##0%" of v / 100 ("35%").
QString VolumeText(int volume);

// The mute button's pictures: the main window's Picture1 (sound on) and
// Picture2 (muted), or the same pictures drawn when it is not there.
QImage MutePicture(bool muted);

class VolumeDisplay {
public:
    VolumeDisplay(NewSlider *slider, ui::LabelControl *label, QAbstractButton *muteButton, QTimer *timer);
    // The volume shown otherwise: `show` gets the volume and whether the
    // speakers are muted (the DVD player's sound panel).
    using Shown = std::function<void(int volume, bool muted)>;
    VolumeDisplay(NewSlider *slider, QAbstractButton *muteButton, QTimer *timer, Shown show);

    // The window sets its volume slider itself (the slider's events then
    // set no volume).
    bool VolumeUpdating = false;

    // The slider moved by the user (Scroll, Changed): the volume heard.
    void SetVolume(int volume);
    // Follows the mixer: the mute picture, the slider (unless it is dragged)
    // and the label; the CD and wave volumes stay at full. A mixer
    // that does not answer leaves everything as it was.
    void Timer2_Timer();
    void muteButton_Click();

private:
    void showMute(bool muted);

    NewSlider *m_slider;
    Shown m_show;
    QAbstractButton *m_muteButton;
    QTimer *m_timer;
};

} // namespace tessivo
