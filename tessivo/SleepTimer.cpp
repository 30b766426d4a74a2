#include "tessivo/SleepTimer.h"

#include "common/CDAudio.h"
#include "common/DvdAvailability.h"
#include "common/FormUtilities.h"
#include "common/Mixer.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/UpDown.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/SleepExecute.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/Clock.h"
#include "tessivo/core/SleepTimerLogic.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tessivo {

namespace {

ClockFrame::Values sleepValues()
{
    ClockFrame::Values v;
    v.topKey = keys::SleepTimerTop;
    v.leftKey = keys::SleepTimerLeft;
    v.lightLine = RGB(187, 187, 187);
    v.darkLine = RGB(85, 85, 85);
    v.idleText = QStringLiteral("Quorvane sleep timer");
    v.timersFromLoad = true;
    return v;
}

void unloadFace(PlayerFace &face)
{
    if (ui::Form *form = face.loadedForm())
        form->Unload();
}

// The tray's audio item is enabled: no audio window is open.
bool audioItemEnabled()
{
    Menu *menu = Menu::instance();
    return !menu || menu->mnuAudio->isEnabled();
}

} // namespace

SleepTimer::SleepTimer()
    : ClockFrame(QStringLiteral("SleepTimer"), QStringLiteral(" Sleep Timer"), QStringLiteral("Sleep Timer"),
                 WindowWidth, WindowHeight, sleepValues())
{
    PlaceControl(Frame1, 180, 1110, 3120, 1395);
    PlaceControl(Frame2, 180, 2595, 3120, 960);

    Label2 = NewLabel(Frame1, "Label2", QStringLiteral("Start timer:"), 120, 240, 1080);
    SleepImage = new QLabel(Frame1);
    SleepImage->setObjectName(QStringLiteral("SleepImage"));
    PlaceControl(SleepImage, 1230, 195, 300, 300);
    sleepButton = new QPushButton(QStringLiteral("Turn &On"), Frame1);
    sleepButton->setObjectName(QStringLiteral("sleepButton"));
    PlaceControl(sleepButton, 1620, 180, 1320, 345);
    Label3 = NewLabel(Frame1, "Label3", QStringLiteral("Sleep minutes:"), 120, 660, 1080);
    SleepTime = new Ciferra(Frame1);
    SleepTime->setObjectName(QStringLiteral("SleepTime"));
    SleepTime->setFormat(QStringLiteral("##0"));
    SleepTime->setMinValue(sleeptimer::MinMinutes);
    SleepTime->setMaxValue(sleeptimer::MaxMinutes);
    SleepTime->setUseMaxMinValues(true);
    SleepTime->setPositiveOnly(true);
    SleepTime->setFont(WindowFont());
    SleepTime->textBox()->setFont(WindowFont());
    PlaceControl(SleepTime, 1230, 615, 600, 315);
    UpDown1 = new UpDown(Frame1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    PlaceControl(UpDown1, 1830, 615, 255, 315);
    resetButton = new QPushButton(QStringLiteral("&Reset"), Frame1);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    PlaceControl(resetButton, 2220, 600, 720, 345);
    Check1 = new QCheckBox(QStringLiteral("Shutdown computer?"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(WindowFont());
    PlaceControl(Check1, 120, 1035, 2820, 255);

    Label4 = NewLabel(Frame2, "Label4", QStringLiteral("Play:"), 120, 195, 600);
    const char *captions[4] = {nullptr, "Audio playlist", "Compact disk (CD)", "DVD movie"};
    auto *group = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i) {
        PlayOption[i] = new QRadioButton(QString::fromLatin1(captions[i]), Frame2);
        PlayOption[i]->setObjectName(QStringLiteral("PlayOption%1").arg(i));
        PlayOption[i]->setFont(WindowFont());
        PlaceControl(PlayOption[i], 720, 165 + (i - 1) * 255, i == 1 ? 1530 : 2280, 255);
        group->addButton(PlayOption[i], i);
        connect(PlayOption[i], &QRadioButton::clicked, this, [this, i] { PlayOption_Click(i); });
    }
    playlistButton->setParent(Frame2);
    PlaceControl(playlistButton, 2280, 135, 660, 330);
    playlistButton->show();

    for (QWidget *w : std::initializer_list<QWidget *>{sleepButton, SleepTime, UpDown1, resetButton, Check1,
                                                       PlayOption[1], PlayOption[2], PlayOption[3], playlistButton})
        w->raise();
    setTabOrder(sleepButton, SleepTime);
    setTabOrder(SleepTime, resetButton);
    setTabOrder(resetButton, Check1);
    setTabOrder(Check1, PlayOption[1]);
    setTabOrder(PlayOption[1], playlistButton);

    Timer3 = new QTimer(this);
    Timer3->setInterval(60000);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connect(sleepButton, &QPushButton::clicked, this, [this] { sleepButton_Click(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { resetButton_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    UpDown1->UpClick.connect([this] { UpDown1_UpClick(); });
    UpDown1->DownClick.connect([this] { UpDown1_DownClick(); });
    SleepTime->Change.connect([this] {
        if (!m_loading)
            SaveSetting(keys::SleepMinutes, QString::number(Minutes()));
    });
}

SleepTimer::~SleepTimer() = default;

// ---- Load.

void SleepTimer::Form_Load()
{
    m_loading = true;
    UnloadSleepExecute();
    LoadFrame();
    for (QWidget *w : std::initializer_list<QWidget *>{Check1, PlayOption[1], PlayOption[2], PlayOption[3]})
        Tint(w, MediumGrey);
    for (QWidget *w : std::initializer_list<QWidget *>{sleepButton, resetButton})
        Tint(w, LightGrey);
    SleepImage->setPixmap(QPixmap::fromImage(pictures::SleepPicture(false, 20)));
    HandedOver = false;
    SleepPlaylistID = sleeptimer::CheckedPlaylistId(GetSetting(keys::AudioPlaylistSelected));
    CheckPlayOptions();
    ShowSleepTitle();
    setMinutes(sleeptimer::MinutesFromSetting(GetSetting(keys::SleepMinutes)));
    Check1->setChecked(sleeptimer::ShutdownFromSetting(GetSetting(keys::SleepWindowsShutdown)));
    const int option = sleeptimer::PlayOptionFromSetting(GetSetting(keys::SleepPlayOption));
    QButtonGroup *group = PlayOption[1]->group();
    group->setExclusive(false);
    for (int i = 1; i <= 3; ++i)
        PlayOption[i]->setChecked(i == option);
    group->setExclusive(true);
    resetButton->setEnabled(false);
    SavedSpeakerMute = GetMixerMute(mixer::SpeakersMute);
    m_loading = false;
}

void SleepTimer::CheckPlayOptions()
{
    PlayOption[1]->setEnabled(SleepPlaylistID != 0 && playlistHasEntries(SleepPlaylistID));
    PlayOption[2]->setEnabled(true);
    PlayOption[3]->setEnabled(::DvdPlayerAvailable());
}

void SleepTimer::AddBalloonTips()
{
    const BalloonTip tips[] = {
        {sleepButton, "Turn On/Off", "Click here to turn the sleep timer on or off"},
        {SleepTime, "Sleep Minutes", "Sets the sleep timer minutes"},
        {UpDown1, "Sleep Minutes", "Sets the sleep timer minutes"},
        {PlayOption[1], "Sleep Timer Play Option", "Click to set the sleep timer to play from your audio playlist"},
        {PlayOption[2], "Sleep Timer Play Option", "Click to set the sleep timer to play from a music CD"},
        {PlayOption[3], "Sleep Timer Play Option", "Click to set the sleep timer to play from a DVD movie"},
        {playlistButton, "Open Playlist", "Click here to open/set your audio playlist"},
        {resetButton, "Reset",
         "Click here to reset your sleep timer\r\nto the number of minutes entered\r\nin 'Sleep minutes'"},
        {Check1, "Shutdown Computer?",
         "Select this option to shutdown your computer after the sleep timer has expired"},
    };
    AddTipTable(BalloonOCX, tips);
}

// ---- On and off.

bool SleepTimer::IsOn() const
{
    return Timer3->isActive();
}

int SleepTimer::Minutes() const
{
    return int(SleepTime->value());
}

void SleepTimer::setMinutes(int minutes)
{
    SleepTime->setValue(minutes);
}

void SleepTimer::ShowSleepTitle()
{
    SetStripText(QStringLiteral("Quorvane sleep timer"));
}

void SleepTimer::SetSleepEnd()
{
    const int minutes = std::clamp(Minutes(), sleeptimer::MinMinutes, sleeptimer::MaxMinutes);
    SleepEnd = CurrentClock().now().addSecs(qint64(minutes) * 60);
}

void SleepTimer::ShowMinutesRemaining()
{
    SetStripText(sleeptimer::CountMessage(sleeptimer::RemainingMinutes(CurrentClock().now(), SleepEnd)));
}

void SleepTimer::sleepButton_Click()
{
    if (IsOn()) {
        Timer3->stop();
        sleepButton->setText(QStringLiteral("Turn &On"));
        SleepImage->setPixmap(QPixmap::fromImage(pictures::SleepPicture(false, 20)));
        ShowSleepTitle();
        setCaption(QStringLiteral(" Sleep Timer"));
        resetButton->setEnabled(false);
        return;
    }
    sleepButton->setText(QStringLiteral("Turn &Off"));
    SleepImage->setPixmap(QPixmap::fromImage(pictures::SleepPicture(true, 20)));
    SetSleepEnd();
    ShowMinutesRemaining();
    Timer3->start();
    QPointer<SleepTimer> alive(this);
    Timer3_Timer();
    if (!alive || !isLoaded())
        return;
    StartSleepPlayback();
    if (!alive || !isLoaded())
        return;
    resetButton->setEnabled(true);
    QCoreApplication::processEvents();
    if (alive && isVisible())
        activateWindow();
}

void SleepTimer::Timer3_Timer()
{
    const int n = sleeptimer::RemainingMinutes(CurrentClock().now(), SleepEnd);
    if (sleeptimer::HandsOver(n)) {
        StartFinalCountdown();
        return;
    }
    if (!IsOn())
        return;
    SetStripText(sleeptimer::CountMessage(n));
    setCaption(sleeptimer::CountCaption(n));
}

void SleepTimer::resetButton_Click()
{
    Timer3->stop();
    SetSleepEnd();
    ShowMinutesRemaining();
    Timer3->start();
}

void SleepTimer::StartFinalCountdown()
{
    Timer3->stop();
    HandedOver = true;
    SleepExecute *countdown = LoadSleepExecute();
    if (countdown) {
        if (!Check1->isChecked())
            countdown->WithoutShutdown();
        countdown->Timer1->start();
        countdown->Show();
    }
    Unload();
}

// ---- The minutes and the options.

void SleepTimer::UpDown1_UpClick()
{
    setMinutes(sleeptimer::StepUp(Minutes()));
    SleepTime->setFocus();
}

void SleepTimer::UpDown1_DownClick()
{
    setMinutes(sleeptimer::StepDown(Minutes()));
    SleepTime->setFocus();
}

void SleepTimer::Check1_Click()
{
    SaveSetting(keys::SleepWindowsShutdown, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void SleepTimer::PlayOption_Click(int index)
{
    if (index == 1)
        playlistButton->setFocus();
    for (int i = 1; i <= 3; ++i)
        if (PlayOption[i]->isChecked()) {
            SaveSetting(keys::SleepPlayOption, QString::number(i));
            break;
        }
    if (!IsOn())
        return;
    PlayerWindows &windows = Windows();
    unloadFace(windows.SingleAudio());
    unloadFace(windows.PlayCD());
    unloadFace(windows.PlayDVD());
    QCoreApplication::processEvents();
    StartOption(index);
}

// ---- Playing.

void SleepTimer::StartSleepPlayback()
{
    SavedSpeakerMute = GetMixerMute(mixer::SpeakersMute);
    if (SavedSpeakerMute)
        SetMixerMute(mixer::SpeakersMute, false);
    unloadFace(Windows().SingleVideo());
    for (int i = 1; i <= 3; ++i)
        if (PlayOption[i]->isChecked()) {
            StartOption(i);
            return;
        }
}

void SleepTimer::StartOption(int index)
{
    switch (index) {
    case 1: PlaySleepPlaylist(); break;
    case 2: PlaySleepCD(); break;
    case 3: PlaySleepDVD(); break;
    default: break;
    }
}

void SleepTimer::Message(const QString &text)
{
    ShowFormMessage(this, text, 48, QStringLiteral("Sleep Timer"));
}

void SleepTimer::PlaySleepPlaylist()
{
    CurrentPlaylistType = QStringLiteral("A");
    // The chosen list; one that is no list of this program plays nothing.
    const int chosen = sleeptimer::CheckedPlaylistId(GetSetting(keys::AudioPlaylistSelected));
    CurrentPlaylistID = 0;
    for (const PlaylistChoice &list : playlistsByKey(QStringLiteral("A"))) {
        if (list.PlaylistName.isEmpty())
            continue;
        if (list.PlaylistID == chosen) {
            CurrentPlaylistID = chosen;
            break;
        }
    }
    const QList<PlaylistEntry> entries =
        CurrentPlaylistID != 0 ? playlistEntries(CurrentPlaylistID) : QList<PlaylistEntry>();
    if (entries.isEmpty() || entries.first().PlaylistFile.isEmpty()) {
        Message(QStringLiteral("No playlists are available"));
        return;
    }
    PlayerWindows &windows = Windows();
    unloadFace(windows.PlayCD());
    unloadFace(windows.PlayDVD());
    SingleAudioFace &audio = windows.SingleAudio();
    if (!audioItemEnabled()) {
        audio.resumePlay();
        return;
    }
    audio.SetLarge();
    audio.GetNextItem();
    if (ui::Form *player = audio.loadedForm())
        player->Show();
    audio.focusPauseButton();
}

void SleepTimer::PlaySleepCD()
{
    bool anyCdDrive = false;
    std::shared_ptr<Drive> taken;
    if (FileSystem)
        for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
            if (drive->DriveType() != drivetype::CdRom)
                continue;
            anyCdDrive = true;
            if (!drive->IsReady())
                continue;
            MediaCommand = CdTrackAddress(*drive, 1);
            if (DiscHasAudioTrack(*drive, 1)) {
                taken = drive;
                break;
            }
        }
    if (!anyCdDrive) {
        Message(QStringLiteral("No CD drives are available"));
        return;
    }
    if (!taken) {
        Message(QStringLiteral("The CD drive is not ready"));
        return;
    }
    DriveEntry = taken;
    PlayerWindows &windows = Windows();
    unloadFace(windows.SingleAudio());
    unloadFace(windows.PlayDVD());
    PlayCDFace &cd = windows.PlayCD();
    if (PlayCDLoaded) {
        cd.setStatusLabel(QStringLiteral("Playing"));
        PlayCDAudio();
        QCoreApplication::processEvents();
        cd.setTimer1(true);
        return;
    }
    MediaCommand.clear();
    cd.LoadAudio();
}

void SleepTimer::PlaySleepDVD()
{
    DvdStartedByAlarm = false;
    if (ui::Form *dvd = Windows().PlayDVD().form())
        dvd->Show();
    QCoreApplication::processEvents();
    if (DVDReady) {
        unloadFace(Windows().SingleAudio());
        unloadFace(Windows().PlayCD());
    }
}

// ---- Size, keys, closing.

void SleepTimer::Form_Resize()
{
    FrameResize();
    if (IsOn())
        Timer3_Timer();
    else
        setCaption(QStringLiteral(" Sleep Timer"));
}

void SleepTimer::Form_KeyDown(int &KeyCode, int &Shift)
{
    // The arrows in the minutes box step it as the up-down control does.
    if (Shift == 0 && (KeyCode == vk::Up || KeyCode == vk::Down) && SleepTime->isAncestorOf(focusWidget())) {
        if (KeyCode == vk::Up)
            UpDown1_UpClick();
        else
            UpDown1_DownClick();
        KeyCode = 0;
        return;
    }
    ClockFrame::Form_KeyDown(KeyCode, Shift);
}

void SleepTimer::Form_QueryUnload(int &, int)
{
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    StorePlace();
    BalloonOCX.RemoveAllTips();
    TipsState = false;
    if (audioItemEnabled() && !HandedOver && !PlayCDLoaded && !DVDWindowShown)
        SetMixerMute(mixer::SpeakersMute, SavedSpeakerMute);
    Menu::enableItem(&Menu::mnuSleep, true);
}

// ---- The face.

SleepTimerWindow::SleepTimerWindow() : PlayerFace(QStringLiteral("SleepTimer")) {}

SleepTimerWindow::~SleepTimerWindow() = default;

SleepTimer *SleepTimerWindow::window() const
{
    return m_window && m_window->isLoaded() ? m_window.get() : nullptr;
}

SleepTimer *SleepTimerWindow::make()
{
    if (m_window && !m_window->isLoaded())
        m_window.release()->deleteLater();
    if (!m_window)
        m_window = std::make_unique<SleepTimer>();
    m_window->Load();
    return window();
}

ui::Form *SleepTimerWindow::loadedForm() const
{
    return window();
}

ui::Form *SleepTimerWindow::form()
{
    return make();
}

bool SleepTimerWindow::load()
{
    return make() != nullptr;
}

} // namespace tessivo
