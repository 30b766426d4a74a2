// The DVD player while it plays: the state routines, the buttons' commands,
// the volume and mute, the status panels and the three timers. A command
// the control refuses changes nothing; the handlers go on with their next
// step.
#include "common/FormUtilities.h"
#include "common/Mixer.h"
#include "controls/NewSlider.h"
#include "platform/settings/Settings.h"
#include "tessivo/DVDModule.h"
#include "tessivo/DVDOptions.h"
#include "tessivo/DVDTitle.h"
#include "tessivo/DvdButtonState.h"
#include "tessivo/DvdControl.h"
#include "tessivo/PlayDVD.h"
#include "tessivo/VolumeDisplay.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

namespace {

const QString NoTime = QStringLiteral("Time: 00:00:00");

bool onTopSetting()
{
    return GetSetting(keys::DVDOnTop).trimmed() == QLatin1String("1");
}

} // namespace

bool PlayDVD::PlaybackStarted() const
{
    return TimeText != NoTime && !TimeText.isEmpty();
}

void PlayDVD::setButtons(const std::vector<int> &enabled, const std::vector<int> &disabled)
{
    for (int i : enabled)
        actionButton[size_t(i)]->setEnabled(true);
    for (int i : disabled)
        actionButton[size_t(i)]->setEnabled(false);
}

// ---- The state routines.

void PlayDVD::SetDVDScanState()
{
    setButtons(dvdstate::Halted.enabled, dvdstate::Halted.disabled);
}

void PlayDVD::PauseDVD()
{
    m_control->Pause();
    setButtons(dvdstate::Halted.enabled, dvdstate::Halted.disabled);
}

void PlayDVD::StopDVD()
{
    if (!m_control->Stop())
        return;
    DVDWindow->hide();
    setButtons(dvdstate::Halted.enabled, dvdstate::Halted.disabled);
}

void PlayDVD::ResumeDVD()
{
    DVDWindow->show();
    if (!m_control->Play())
        return;
    setButtons(dvdstate::Playing.enabled, dvdstate::Playing.disabled);
}

// ---- The buttons.

void PlayDVD::actionButton_Click(int index)
{
    const double speed = DvdScanSpeed();
    switch (index) {
    case 0: m_control->SelectUpperButton(); break;
    case 1: m_control->SelectLowerButton(); break;
    case 2: m_control->SelectLeftButton(); break;
    case 3: m_control->SelectRightButton(); break;
    case 4:
        if (PlaybackStarted())
            m_control->PlayPrevChapter();
        break;
    case 5:
    case 9:
        if (PlaybackStarted()) {
            if (index == 5)
                m_control->PlayBackwards(speed);
            else
                m_control->PlayForwards(speed);
            SetDVDScanState();
            actionButton[7]->setFocus();
        }
        break;
    case 6:
        StopDVD();
        actionButton[7]->setFocus();
        break;
    case 7: PlayOrResume(); break;
    case 8:
        if (PlaybackStarted()) {
            PauseDVD();
            actionButton[7]->setFocus();
        } else {
            m_control->Pause();
            setButtons({7}, {6, 8});
        }
        break;
    case 10:
        if (PlaybackStarted())
            m_control->PlayNextChapter();
        break;
    case 11:
        m_control->Stop();
        m_control->Eject();
        Unload();
        break;
    case 12: m_control->ShowMenu(7); break;
    case 13: m_control->ShowMenu(2); break;
    case 14:
        SetFormOnTop(this, false);
        m_onTopApplied = 0;
        m_control->setFullScreenMode(true);
        break;
    case 15: {
        DVDOptions dialog;
        DialogSequence(dialog);
        break;
    }
    case 16:
        actionButton[7]->setEnabled(true);
        m_control->Step(1);
        break;
    default: break;
    }
}

void PlayDVD::titleButton_Click()
{
    DVDTitle dialog(this, Panel[1]);
    DialogSequence(dialog);
}

void PlayDVD::DialogSequence(ui::Form &dialog)
{
    PauseDVD();
    if (onTopSetting()) {
        SetFormOnTop(this, false);
        m_onTopApplied = 0;
    }
    QPointer<PlayDVD> alive(this);
    dialog.Show(true);
    if (!alive || !isLoaded())
        return;
    ApplyOnTop();
    PlayOrResume();
}

void PlayDVD::PlayOrResume()
{
    if (PlaybackStarted()) {
        ResumeDVD();
        actionButton[8]->setFocus();
    } else {
        m_control->Play();
        setButtons({6, 8}, {7});
    }
}

// ---- Volume and mute.

void PlayDVD::showSound(int volume, bool muted)
{
    SoundText = muted ? QStringLiteral("Sound: Off") : QStringLiteral("Sound: ") + VolumeText(volume);
    setPanelRaised(6, muted);
    Panel[6]->setText(SoundText);
}

void PlayDVD::muteButton_Click()
{
    m_volume->muteButton_Click();
}

void PlayDVD::setPanelRaised(int panel, bool raised)
{
    Panel[size_t(panel)]->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
}

// ---- The timers.

void PlayDVD::Timer1_Timer()
{
    if (const std::optional<QString> time = m_control->CurrentTime())
        TimeText = QStringLiteral("Time: ") + time->left(8);
    if (const std::optional<int> title = m_control->CurrentTitle())
        TitleText = QStringLiteral("Title: ") + QString::number(*title);
    if (const std::optional<int> chapter = m_control->CurrentChapter())
        ChapterText = QStringLiteral("Chapter: ") + QString::number(*chapter);
    if (const std::optional<QString> length = m_control->TotalTitleTime())
        LengthText = QStringLiteral("Length: ") + length->left(8);
    if (const std::optional<int> state = m_control->PlayState()) {
        switch (*state) {
        case 1:
            StateText = QStringLiteral("Paused");
            setPanelRaised(5, true);
            Panel[5]->setEnabled(true);
            break;
        case 2:
            StateText = QStringLiteral("Playing");
            setPanelRaised(5, false);
            Panel[5]->setEnabled(true);
            break;
        case 0:
            StateText = QStringLiteral("Stopped");
            setPanelRaised(5, true);
            Panel[5]->setEnabled(false);
            break;
        default: StateText.clear(); break;
        }
    }
    m_volume->Timer2_Timer();
    Panel[2]->setText(TimeText);
    Panel[3]->setText(LengthText);
    if (PlaybackStarted())
        Panel[4]->setText(TitleText + QStringLiteral("  ") + ChapterText);
    Panel[5]->setText(StateText);
}

void PlayDVD::Timer2_Timer()
{
    Timer2->stop();
    m_control->Play();
    RestorePointer();
}

void PlayDVD::TimerMain_Timer()
{
    TimerMain->stop();
    QPointer<PlayDVD> alive(this);
    QCoreApplication::processEvents();
    if (!alive || !isLoaded())
        return;
    DVDWindow->show();
    if (m_control->PlayState() == 2) {
        setButtons({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {7});
        titleButton->setEnabled(true);
    }
    if (GetSetting(keys::DVDFullScreen).trimmed() == QLatin1String("1")) {
        SetFormOnTop(this, false);
        m_onTopApplied = 0;
        m_control->setFullScreenMode(true);
    } else {
        m_control->setFullScreenMode(false);
    }
    if (AlarmClockShown)
        if (ui::Form *alarm = Windows().AlarmClock().loadedForm()) {
            alarm->activateWindow();
            alarm->setFocus();
        }
}

} // namespace tessivo
