#include "tessivo/AlarmClock.h"

#include "common/DvdAvailability.h"
#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "tessivo/FormFrame.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/VolumeMessage.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/AlarmSchedule.h"
#include "tessivo/core/Clock.h"
#include "tessivo/core/SleepTimerLogic.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

namespace tessivo {

namespace {

ClockFrame::Values alarmValues()
{
    ClockFrame::Values v;
    v.topKey = keys::AlarmClockTop;
    v.leftKey = keys::AlarmClockLeft;
    v.centringHeight = AlarmClock::RingingHeight;
    v.lightLine = RGB(218, 218, 218);
    v.darkLine = RGB(91, 91, 91);
    v.idleText = QStringLiteral("Quorvane alarm clock");
    v.timersFromLoad = false;
    return v;
}

// The platform's own dialog, kept to its own folder's files whatever the
// case of their extensions.
std::optional<QString> chooseWithDialog(QWidget *parent, const QString &filter)
{
    QFileDialog dialog(parent, QStringLiteral("Open"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

AlarmClock::FileChooser &fileChooser()
{
    static AlarmClock::FileChooser chooser = chooseWithDialog;
    return chooser;
}

} // namespace

void AlarmClock::SetFileChooser(FileChooser chooser)
{
    fileChooser() = chooser ? std::move(chooser) : FileChooser(chooseWithDialog);
}

AlarmClock::AlarmClock()
    : ClockFrame(QStringLiteral("AlarmClock"), QStringLiteral(" Alarm Clock"), QStringLiteral("Alarm Clock"),
                 WindowWidth, QuietHeight, alarmValues())
{

    Label3 = NewLabel(this, "Label3", QStringLiteral("Alarm time:"), 300, 1200, 1080);
    AlarmTime = new QTimeEdit(this);
    AlarmTime->setObjectName(QStringLiteral("AlarmTime"));
    AlarmTime->setDisplayFormat(QStringLiteral("hh:mm AP"));
    AlarmTime->setFont(WindowFont());
    PlaceControl(AlarmTime, 1410, 1140, 1500, 345);
    Label2 = NewLabel(this, "Label2", QStringLiteral("Alarm set:"), 300, 1650, 1080);
    AlarmImage = new QLabel(this);
    AlarmImage->setObjectName(QStringLiteral("AlarmImage"));
    PlaceControl(AlarmImage, 1410, 1605, 300, 300);
    alarmButton = new QPushButton(QStringLiteral("Turn &On"), this);
    alarmButton->setObjectName(QStringLiteral("alarmButton"));
    alarmButton->setFont(WindowFont());
    PlaceControl(alarmButton, 1800, 1590, 1320, 345);

    PlaceControl(Frame1, 180, 2070, 3390, 1260);
    Label1 = NewLabel(Frame1, "Label1", QStringLiteral("Alarm days:"), 120, 195, 1080);
    const char *dayNames[8] = {nullptr, "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 1; i <= 7; ++i) {
        Days[size_t(i)] = new QCheckBox(QString::fromLatin1(dayNames[i]), Frame1);
        Days[size_t(i)]->setObjectName(QStringLiteral("Days%1").arg(i));
        Days[size_t(i)]->setFont(WindowFont());
        const int column = i <= 4 ? 0 : 1;
        const int row = i <= 4 ? i - 1 : i - 5;
        PlaceControl(Days[size_t(i)], 1080 + column * 1230, 165 + row * 255, column == 0 ? 1230 : 1050, 255);
        connect(Days[size_t(i)], &QCheckBox::clicked, this, [this, i] { Days_Click(i); });
    }

    PlaceControl(Frame2, 180, 3420, 3390, 1680);
    Label4 = NewLabel(Frame2, "Label4", QStringLiteral("Play:"), 120, 195, 600);
    const char *captions[5] = {"Alarm", "Audio playlist", "Compact disk (CD)", "Audio file", "DVD movie"};
    const int widths[5] = {1530, 1530, 2280, 1110, 2280};
    auto *group = new QButtonGroup(this);
    for (int i = 0; i <= 4; ++i) {
        PlayOption[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), Frame2);
        PlayOption[size_t(i)]->setObjectName(QStringLiteral("PlayOption%1").arg(i));
        PlayOption[size_t(i)]->setFont(WindowFont());
        PlaceControl(PlayOption[size_t(i)], 720, 165 + i * 300, widths[i], 255);
        group->addButton(PlayOption[size_t(i)], i);
        connect(PlayOption[size_t(i)], &QRadioButton::clicked, this, [this, i] { PlayOption_Click(i); });
    }
    playlistButton->setParent(Frame2);
    PlaceControl(playlistButton, 2550, 405, 660, 330);
    playlistButton->show();
    fileButton = new QPushButton(QStringLiteral("..."), Frame2);
    fileButton->setObjectName(QStringLiteral("fileButton"));
    PlaceControl(fileButton, 1860, 1035, 390, 300);
    lblFileName = new QLabel(Frame2);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setFont(WindowFont());
    PlaceControl(lblFileName, 2310, 1065, 1020, 255);

    snoozeButton = new QPushButton(QStringLiteral("Snooze"), this);
    snoozeButton->setObjectName(QStringLiteral("snoozeButton"));
    snoozeButton->setFont(WindowFont());
    PlaceControl(snoozeButton, 210, 5190, 1965, 375);
    resetButton = new QPushButton(QStringLiteral("Reset"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setFont(WindowFont());
    PlaceControl(resetButton, 2250, 5190, 1290, 375);
    for (QPushButton *button : {snoozeButton, resetButton}) {
        button->hide();
        button->setEnabled(false);
    }

    QWidget *order[] = {AlarmTime,     alarmButton,   Days[1],    Days[2],       Days[3],       Days[4],
                        Days[5],       Days[6],       Days[7],    PlayOption[0], PlayOption[1], playlistButton,
                        PlayOption[2], PlayOption[3], fileButton, PlayOption[4], snoozeButton,  resetButton};
    for (QWidget *w : order)
        w->raise();
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);
    Timer3->setTimerType(Qt::PreciseTimer);
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    Timer5 = new QTimer(this);
    Timer5->setInterval(60000);
    connect(Timer5, &QTimer::timeout, this, [this] { Timer5_Timer(); });
    Timer6 = new QTimer(this);
    Timer6->setInterval(1000);
    connect(Timer6, &QTimer::timeout, this, [this] { Timer6_Timer(); });

    connect(alarmButton, &QPushButton::clicked, this, [this] { alarmButton_Click(); });
    connect(fileButton, &QPushButton::clicked, this, [this] { fileButton_Click(); });
    connect(snoozeButton, &QPushButton::clicked, this, [this] { snoozeButton_Click(); });
    connect(resetButton, &QPushButton::clicked, this, [this] { resetButton_Click(); });
    connect(AlarmTime, &QTimeEdit::timeChanged, this, [this] {
        if (!m_loading)
            AlarmTime_Change();
    });
}

AlarmClock::~AlarmClock() = default;

// ---- Load.

void AlarmClock::Form_Load()
{
    m_loading = true;
    LoadFrame();
    PaintAlarmWindow();
    NoticeShown = false;
    m_lastChosen.clear();
    SelectedPlaylistAtLoad = sleeptimer::CheckedPlaylistId(GetSetting(keys::AudioPlaylistSelected));
    CheckAlarmPlaylist();
    PlayOption[4]->setEnabled(::DvdPlayerAvailable());
    AlarmTime->setTime(alarm::TimeFromSetting(GetSetting(keys::AlarmTime)));

    AlarmDaysText = GetSetting(keys::AlarmDays);
    LoadingDays = true;
    const std::array<bool, 7> days = alarm::DaysFromSetting(AlarmDaysText);
    for (int i = 1; i <= 7; ++i)
        Days[size_t(i)]->setChecked(days[size_t(i - 1)]);
    LoadingDays = false;

    const int option = alarm::PlayOptionFromSetting(GetSetting(keys::AlarmPlayOption));
    QButtonGroup *group = PlayOption[0]->group();
    group->setExclusive(false);
    for (int i = 0; i <= 4; ++i)
        PlayOption[size_t(i)]->setChecked(i == option);
    group->setExclusive(true);

    AlarmFilePath = GetSetting(keys::AlarmFile);
    if (!AlarmFilePath.isEmpty() && QFileInfo(AlarmFilePath).isFile())
        lblFileName->setText(QLatin1Char('(') + FileNamePart(AlarmFilePath) + QLatin1Char(')'));

    SetNextAlarm();
    m_loading = false;
    if (alarm::StatusIsOn(GetSetting(keys::AlarmStatus))) {
        SetOn(true);
        if (MediaCommand.isEmpty())
            ShowNotice();
    } else {
        SetOn(false);
    }
}

void AlarmClock::PaintAlarmWindow()
{
    PaintGradient(this, 255, 255, 255, 1);
    DrawFormFrame(this);
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2)})
        Tint(w, MediumGrey);
    for (int i = 1; i <= 7; ++i)
        Tint(Days[size_t(i)], MediumGrey);
    for (QRadioButton *option : PlayOption)
        Tint(option, MediumGrey);
    Tint(Picture3, values().lightLine);
    Tint(Picture4, values().darkLine);
    for (QPushButton *button : {alarmButton, playlistButton, fileButton})
        Tint(button, LightGrey);
    Frame1->update();
    Frame2->update();
}

void AlarmClock::CheckAlarmPlaylist()
{
    PlayOption[1]->setEnabled(SelectedPlaylistAtLoad != 0 && playlistHasEntries(SelectedPlaylistAtLoad));
}

void AlarmClock::AddBalloonTips()
{
    const BalloonTip tips[] = {
        {alarmButton, "Turn On/Off", "Click here to turn the alarm on or off"},
        {AlarmTime, "Alarm Time", "Sets the alarm time"},
        {PlayOption[0], "Alarm Play Option", "Click to set the alarm to play a standard alarm-clock sound"},
        {PlayOption[1], "Alarm Play Option", "Click to set the alarm to start playing from your audio playlist"},
        {PlayOption[2], "Alarm Play Option", "Click to set the alarm to start playing from a music CD"},
        {PlayOption[4], "Alarm Play Option", "Click to set the alarm to start playing from a DVD movie"},
        {PlayOption[3], "Alarm Play Option", "Click to set the alarm to play a selected audio file"},
        {playlistButton, "Open Playlist", "Click here to open/set your audio playlist"},
        {fileButton, "Audio File Selection", "Click here to find/select an audio file"},
        {snoozeButton, "Snooze",
         "Click here to stop your alarm.  The alarm will restart after the number of 'snooze' minutes you select "
         "(see Options)."},
        {resetButton, "Reset", "Click here to stop your alarm.  The alarm will restart on the next alarm day."},
    };
    for (int i = 1; i <= 7; ++i)
        BalloonOCX.AddTip(Days[size_t(i)], QStringLiteral("Select the days you want the alarm to play"), 1,
                          QStringLiteral("Alarm Days"), 1, 65535, 0);
    AddTipTable(BalloonOCX, tips);
}

// ---- The alarm time and the state.

bool AlarmClock::IsOn() const
{
    return alarmButton->text() == QLatin1String("Turn &Off");
}

std::array<bool, 7> AlarmClock::TickedDays() const
{
    std::array<bool, 7> days{};
    for (int i = 1; i <= 7; ++i)
        days[size_t(i - 1)] = Days[size_t(i)]->isChecked();
    return days;
}

int AlarmClock::SelectedOption() const
{
    for (int i = 0; i <= 4; ++i)
        if (PlayOption[size_t(i)]->isChecked())
            return i;
    return -1;
}

bool AlarmClock::IsRinging() const
{
    return resetButton->isEnabled();
}

void AlarmClock::SetNextAlarm()
{
    Timer3->stop();
    const QTime picked = AlarmTime->time();
    AlarmTimeOfDay = QTime(picked.hour(), picked.minute(), 0);
    NextAlarm = alarm::NextAlarmAfter(CurrentClock().now(), AlarmTimeOfDay);
    if (alarm::StatusIsOn(GetSetting(keys::AlarmStatus))) {
        qCInfo(lcAlarm, "The next alarm is at %s", qPrintable(NextAlarm.toString(Qt::ISODate)));
        Timer3->start();
    }
}

void AlarmClock::SetOn(bool on)
{
    alarmButton->setText(on ? QStringLiteral("Turn &Off") : QStringLiteral("Turn &On"));
    AlarmImage->setPixmap(QPixmap::fromImage(pictures::AlarmPicture(on, 20)));
    if (on)
        Timer3->start();
    else
        Timer3->stop();
}

void AlarmClock::ShowNotice()
{
    if (NoticeShown)
        return;
    NoticeShown = true;
    ShowVolumeMessage();
}

// ---- Editing.

void AlarmClock::alarmButton_Click()
{
    if (!IsOn()) {
        SetOn(true);
        ShowNotice();
        SaveSetting(keys::AlarmStatus, QStringLiteral("On"));
        // A NextAlarm that passed while the alarm was off is not kept.
        SetNextAlarm();
        return;
    }
    SetOn(false);
    UnloadVolumeMessage();
    SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
    if (resetButton->isEnabled())
        resetButton_Click();
}

void AlarmClock::AlarmTime_Change()
{
    SetNextAlarm();
    SaveSetting(keys::AlarmTime, alarm::TimeSettingText(AlarmTime->time()));
}

void AlarmClock::Days_Click(int)
{
    if (LoadingDays)
        return;
    AlarmDaysText = alarm::DaysSettingText(TickedDays());
    SaveSetting(keys::AlarmDays, AlarmDaysText);
}

void AlarmClock::PlayOption_Click(int index)
{
    if (index == 1)
        playlistButton->setFocus();
    else if (index == 3)
        fileButton->setFocus();
    const int option = SelectedOption();
    SaveSetting(keys::AlarmPlayOption, QString::number(option < 0 ? 5 : option));
}

void AlarmClock::fileButton_Click()
{
    // The dialog's own filter matches the patterns in any case.
    const std::optional<QString> chosen = fileChooser()(this, QStringLiteral("Audio Files (*.wav *.mp3)"));
    if (chosen && !chosen->isEmpty())
        m_lastChosen = *chosen;
    AlarmFilePath = chosen ? *chosen : m_lastChosen;
    if (!AlarmFilePath.isEmpty()) {
        lblFileName->setText(QLatin1Char('(') + FileNamePart(AlarmFilePath) + QLatin1Char(')'));
        // The file is what the alarm is to play now.
        if (!PlayOption[3]->isChecked()) {
            PlayOption[3]->setChecked(true);
            PlayOption_Click(3);
        }
        PlayOption[3]->setFocus();
    }
    SaveSetting(keys::AlarmFile, AlarmFilePath);
}

void AlarmClock::Timer5_Timer()
{
    CheckAlarmPlaylist();
}

// ---- Activation, size, closing.

void AlarmClock::Form_Activate()
{
    ClockFrame::Form_Activate();
    if (!Timer2->isActive())
        StartFrameTimers();
    Timer5->start();
}

void AlarmClock::Form_Resize()
{
    if (windowStateCode() != ui::state::Minimized) {
        AlarmClockShown = isVisible();
        setCaption(QStringLiteral(" Alarm Clock"));
        if (!Timer2->isActive())
            StartFrameTimers();
        return;
    }
    Timer2->stop();
    Timer5->stop();
    AlarmClockShown = false;
    if (IsOn()) {
        Timer1->stop();
        setCaption(alarm::MinimisedCaption(true, AlarmTime->time()));
    } else {
        setCaption(alarm::MinimisedCaption(false, AlarmTime->time()));
        if (!Timer1->isActive())
            Timer1->start();
    }
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && windowStateCode() == ui::state::Minimized)
            Hide();
    });
}

void AlarmClock::showEvent(QShowEvent *event)
{
    ClockFrame::showEvent(event);
    AlarmClockShown = isLoaded() && windowStateCode() != ui::state::Minimized;
}

void AlarmClock::hideEvent(QHideEvent *event)
{
    ClockFrame::hideEvent(event);
    AlarmClockShown = false;
}

void AlarmClock::Form_QueryUnload(int &cancel, int)
{
    Timer1->stop();
    Timer2->stop();
    Timer5->stop();
    StorePlace();
    if (!ProgramClosing) {
        // Only hidden: the check keeps running.
        cancel = 1;
        Hide();
        AlarmClockShown = false;
        setWindowStateCode(ui::state::Minimized);
        return;
    }
    Timer3->stop();
    Timer6->stop();
    UnloadVolumeMessage();
    StopAlarmSound();
    AlarmClockShown = false;
    BalloonOCX.RemoveAllTips();
    TipsState = false;
}

// ---- The face.

AlarmClockWindow::AlarmClockWindow() : PlayerFace(QStringLiteral("AlarmClock")) {}

AlarmClockWindow::~AlarmClockWindow() = default;

AlarmClock *AlarmClockWindow::window() const
{
    return m_window && m_window->isLoaded() ? m_window.get() : nullptr;
}

AlarmClock *AlarmClockWindow::make()
{
    if (m_window && !m_window->isLoaded())
        m_window.release()->deleteLater();
    if (!m_window)
        m_window = std::make_unique<AlarmClock>();
    if (!m_window->isLoaded())
        m_window->Load();
    return window();
}

ui::Form *AlarmClockWindow::loadedForm() const
{
    return window();
}

ui::Form *AlarmClockWindow::form()
{
    return make();
}

bool AlarmClockWindow::load()
{
    return make() != nullptr;
}

} // namespace tessivo
