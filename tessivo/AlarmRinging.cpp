// The alarm clock's working half: the check once a second, the ringing
// (the volume, the players closed, the chosen source started, the window
// shown with Snooze and Reset), the snooze with its countdown, the reset.
// Every source falls back to the alarm sound when it cannot start.
#include "common/CDAudio.h"
#include "common/FileSearch.h"
#include "common/Mixer.h"
#include "common/Paths.h"
#include "common/PlaylistTables.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "tessivo/AlarmClock.h"
#include "tessivo/core/AlarmSchedule.h"
#include "tessivo/core/Clock.h"
#include "tessivo/core/SleepTimerLogic.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

namespace tessivo {

namespace {

// A file the alarm can play: a regular file that can be read.
bool playableFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

// ---- The check.

void AlarmClock::Timer3_Timer()
{
    if (!IsOn()) {
        Timer3->stop();
        return;
    }
    const QDateTime now = CurrentClock().now();
    const alarm::Decision decision = alarm::Check(now, NextAlarm, TickedDays());
    if (decision == alarm::Decision::Wait)
        return;
    if (decision == alarm::Decision::Missed && m_missedTold != NextAlarm) {
        m_missedTold = NextAlarm;
        qCWarning(lcAlarm, "The alarm of %s was not sounded: the clock found it %lld minutes late",
                  qPrintable(NextAlarm.toString(Qt::ISODate)), qlonglong(NextAlarm.secsTo(now) / 60));
    }
    // A snooze's countdown ends; the next alarm is the next alarm time after now.
    Timer6->stop();
    NextAlarm = alarm::NextAlarmAfter(now, AlarmTimeOfDay);
    if (decision == alarm::Decision::Ring)
        Ring();
}

void AlarmClock::Ring()
{
    if (GetMixerMute(mixer::SpeakersMute))
        SetMixerMute(mixer::SpeakersMute, false);
    const int volume = alarm::VolumeFromSetting(GetSetting(keys::AlarmVolume));
    SetHeardVolume(volume);

    QPointer<AlarmClock> alive(this);
    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.PlayList1());
    CloseWindow(windows.SingleAudio());
    QCoreApplication::processEvents();
    if (!alive)
        return;
    StartAlarmSource(SelectedOption());
    QCoreApplication::processEvents();
    if (!alive || !isLoaded())
        return;

    setWindowStateCode(ui::state::Normal);
    Show();
    Move(Left(), Top(), Width(), RingingHeight);
    PaintAlarmWindow();
    Tint(Picture4, RGB(112, 112, 112));
    snoozeButton->setText(QStringLiteral("Snooze"));
    for (QPushButton *button : {snoozeButton, resetButton}) {
        button->show();
        button->setEnabled(true);
    }
    snoozeButton->setDefault(true);
    activateWindow();
    snoozeButton->setFocus();
}

// ---- The sources.

void AlarmClock::StartAlarmSource(int option)
{
    switch (option) {
    case 0: PlayAlarmSound(); break;
    case 1:
        CheckAlarmPlaylist();
        if (PlayOption[1]->isEnabled())
            StartAlarmPlaylist();
        else
            PlayAlarmSound();
        break;
    case 2:
        ListCdDrives();
        if (CdDriveCount == 0)
            PlayAlarmSound();
        else
            StartAlarmCd();
        break;
    case 3: StartAlarmFile(); break;
    case 4: StartAlarmDvd(); break;
    default: break; // no option: the window alone
    }
}

void AlarmClock::PlayAlarmSound()
{
    if (AlarmSoundData.isEmpty()) {
        QFile resource(QStringLiteral(":/sounds/alarm.wav"));
        if (resource.open(QIODevice::ReadOnly))
            AlarmSoundData = resource.readAll();
    }
    m_sound.play(AlarmSoundData);
}

void AlarmClock::StopAlarmSound()
{
    m_sound.stop();
}

void AlarmClock::StartAlarmPlaylist()
{
    CurrentPlaylistID = 1;
    CurrentPlaylistType = QStringLiteral("A");
    // A chosen list that is no number of a list plays none (bound, never spliced).
    const int wanted = sleeptimer::CheckedPlaylistId(GetSetting(keys::AudioPlaylistSelected));
    for (const PlaylistChoice &list : playlistsByKey(QStringLiteral("A"))) {
        if (!list.PlaylistName.isEmpty() && list.PlaylistID == wanted) {
            CurrentPlaylistID = list.PlaylistID;
            break;
        }
    }
    const QList<PlaylistEntry> entries = playlistEntries(CurrentPlaylistID);
    if (entries.isEmpty() || entries.first().PlaylistFile.isEmpty()) {
        PlayAlarmSound();
        return;
    }
    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayList1());
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.SingleAudio());
    CloseWindow(windows.SingleVideo());
    CloseWindow(windows.SingleImage());
    SingleAudioFace &audio = windows.SingleAudio();
    audio.SetLarge();
    audio.GetNextItem();
    if (ui::Form *player = audio.loadedForm()) {
        player->Show();
        player->setWindowStateCode(ui::state::Normal);
    } else {
        PlayAlarmSound();
        return;
    }
    audio.focusPauseButton();
}

void AlarmClock::StartAlarmCd()
{
    std::shared_ptr<Drive> hit;
    if (FileSystem) {
        for (const std::shared_ptr<Drive> &drive : FileSystem->Drives()) {
            if (!drive || drive->DriveType() != drivetype::CdRom)
                continue;
            MediaCommand = CdTrackAddress(*drive, 1);
            if (drive->IsReady() && DiscHasAudioTrack(*drive, 1)) {
                hit = drive;
                break;
            }
        }
    }
    if (!hit) {
        PlayAlarmSound();
        return;
    }
    DriveEntry = hit;
    MediaCommand.clear();
    PlayCDFace &cd = Windows().PlayCD();
    cd.LoadAudio();
    // A disc the player could not load is no alarm: the sound plays.
    if (!cd.loadedForm() || !cd.DiscLoaded())
        PlayAlarmSound();
}

void AlarmClock::StartAlarmFile()
{
    if (!playableFile(AlarmFilePath)) {
        PlayAlarmSound();
        return;
    }
    SavedContinuousPlay = SettingBoolean(keys::ContinuousPlayAudio);
    MediaCommand = AlarmFilePath;
    MediaCommandFileName = FileNamePart(AlarmFilePath);
    MediaCommandFolder = FolderPart(AlarmFilePath);
    SingleAudioFace &audio = Windows().SingleAudio();
    audio.setContinuousPlay(true);
    audio.LoadAudio();
    MediaCommand.clear();
    if (!audio.loadedForm())
        PlayAlarmSound();
}

void AlarmClock::StartAlarmDvd()
{
    DvdStartedByAlarm = true;
    QPointer<AlarmClock> alive(this);
    if (ui::Form *dvd = Windows().PlayDVD().form())
        dvd->Show();
    QCoreApplication::processEvents();
    if (alive && !DVDReady)
        PlayAlarmSound();
}

// ---- Snooze and reset.

void AlarmClock::StopPlayers()
{
    PlayerWindows &windows = Windows();
    CloseWindow(windows.PlayCD());
    CloseWindow(windows.PlayList1());
    CloseWindow(windows.SingleAudio());
    CloseWindow(windows.PlayDVD());
}

void AlarmClock::WriteContinuousPlay()
{
    SaveSetting(keys::ContinuousPlayAudio, SavedContinuousPlay ? QStringLiteral("True") : QStringLiteral("False"));
}

void AlarmClock::snoozeButton_Click()
{
    StopAlarmSound();
    Timer6->stop();
    SnoozeMinutesLeft = alarm::SnoozeMinutesFromSetting(GetSetting(keys::AlarmSnoozeMinutes));
    SnoozeSecondsLeft = 0;
    const QDateTime now = CurrentClock().now();
    NextAlarm = now.addSecs(qint64(SnoozeMinutesLeft) * 60);
    snoozeButton->setText(alarm::SnoozeText(now, NextAlarm));
    Timer6->start();
    StopPlayers();
    WriteContinuousPlay();
}

void AlarmClock::Timer6_Timer()
{
    const QDateTime now = CurrentClock().now();
    const qint64 s = now.secsTo(NextAlarm);
    SnoozeMinutesLeft = int(s / 60);
    SnoozeSecondsLeft = int(s % 60);
    snoozeButton->setText(alarm::SnoozeText(now, NextAlarm));
}

void AlarmClock::resetButton_Click()
{
    StopAlarmSound();
    Timer6->stop();
    // The next alarm day, from the alarm time (not a day after the snooze).
    NextAlarm = alarm::NextAlarmAfter(CurrentClock().now(), AlarmTimeOfDay);
    StopPlayers();
    ShowQuiet();
    WriteContinuousPlay();
}

void AlarmClock::ShowQuiet()
{
    Move(Left(), Top(), Width(), QuietHeight);
    PaintAlarmWindow();
    for (QPushButton *button : {snoozeButton, resetButton}) {
        button->hide();
        button->setEnabled(false);
    }
    snoozeButton->setDefault(false);
    snoozeButton->setText(QStringLiteral("Snooze"));
    AlarmTime->setFocus();
}

} // namespace tessivo
