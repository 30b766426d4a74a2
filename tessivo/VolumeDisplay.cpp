#include "tessivo/VolumeDisplay.h"

#include "common/Mixer.h"
#include "controls/NewSlider.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerPictures.h"

#include <QAbstractButton>
#include <QTimer>

namespace tessivo {

QString VolumeText(int volume)
{
    return QString::number(volume) + QLatin1Char('%');
}

QImage MutePicture(bool muted)
{
    if (Menu *menu = Menu::instance()) {
        const ui::PictureBox *box = muted ? menu->Picture2 : menu->Picture1;
        if (!box->picture().isNull())
            return box->picture();
    }
    return pictures::SpeakerPicture(muted);
}

VolumeDisplay::VolumeDisplay(NewSlider *slider, ui::LabelControl *label, QAbstractButton *muteButton, QTimer *timer)
    : VolumeDisplay(slider, muteButton, timer, [label](int volume, bool) { label->setCaption(VolumeText(volume)); })
{
}

VolumeDisplay::VolumeDisplay(NewSlider *slider, QAbstractButton *muteButton, QTimer *timer, Shown show)
    : m_slider(slider), m_show(std::move(show)), m_muteButton(muteButton), m_timer(timer)
{
    auto userMoved = [this](int value) {
        if (!VolumeUpdating)
            SetVolume(value);
    };
    m_slider->Scroll.connect(userMoved);
    m_slider->Changed.connect(userMoved);
}

void VolumeDisplay::SetVolume(int volume)
{
    m_timer->stop();
    m_show(volume, false);
    SetHeardVolume(volume);
    m_timer->start();
}

void VolumeDisplay::showMute(bool muted)
{
    m_muteButton->setIcon(QIcon(QPixmap::fromImage(MutePicture(muted))));
    m_muteButton->setProperty("muted", muted);
}

void VolumeDisplay::Timer2_Timer()
{
    const std::optional<bool> muted = ReadMixerMute(mixer::SpeakersMute);
    const std::optional<int> volume = ReadMixerVolume(mixer::Speakers);
    if (!muted || !volume)
        return;
    showMute(*muted);
    VolumeUpdating = true;
    if (!m_slider->Scrolling())
        m_slider->setValue(*volume);
    VolumeUpdating = false;
    m_show(*volume, *muted);
    KeepPartVolumesFull();
}

void VolumeDisplay::muteButton_Click()
{
    const bool muted = GetMixerMute(mixer::SpeakersMute);
    showMute(!muted);
    SetMixerMute(mixer::SpeakersMute, !muted);
    m_show(m_slider->value(), !muted);
}

} // namespace tessivo
