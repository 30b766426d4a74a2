#pragma once
// The alarm clock " Alarm Clock": a clock window (tessivo/ClockFrame.h)
// that keeps one daily alarm: its time, its weekdays, what it plays (the
// alarm sound, the chosen audio playlist, a CD, an audio file or a DVD) and
// whether it is on, all kept in the settings. Once loaded it stays loaded
// until the program ends: the user's close hides and minimises it, and its
// once-a-second check keeps running. AlarmClock.cpp holds the window and
// its editing, AlarmRinging.cpp what happens when the alarm comes, the
// snooze and the reset. The rules that need no window are
// tessivo/core/AlarmSchedule.h.
#include "platform/media/SoundLoop.h"
#include "tessivo/ClockFrame.h"
#include "tessivo/PlayerWindows.h"

#include <QDateTime>
#include <QTime>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QRadioButton;
class QTimeEdit;

namespace tessivo {

class AlarmClock : public ClockFrame {
    Q_OBJECT
public:
    AlarmClock();
    ~AlarmClock() override;

    static constexpr int WindowWidth = 3750;
    static constexpr int QuietHeight = 5730;
    static constexpr int RingingHeight = 6150;

    // ---- Controls, by their names.
    QLabel *Label3; // "Alarm time:"
    QTimeEdit *AlarmTime;
    QLabel *Label2; // "Alarm set:"
    QPushButton *alarmButton;
    QLabel *AlarmImage;
    QLabel *Label1; // "Alarm days:"
    // Days[1] (Sunday) to Days[7] (Saturday); index 0 unused.
    std::array<QCheckBox *, 8> Days{};
    QLabel *Label4; // "Play:"
    // PlayOption[0] "Alarm" to [4] "DVD movie".
    std::array<QRadioButton *, 5> PlayOption{};
    QPushButton *fileButton;
    QLabel *lblFileName;
    QPushButton *snoozeButton, *resetButton;
    QTimer *Timer3; // 1000 ms, precise: the alarm check while on
    QTimer *Timer5; // 60000 ms: the playlist option checked again
    QTimer *Timer6; // 1000 ms: the snooze countdown

    // ---- State.
    bool LoadingDays = false;
    bool NoticeShown = false;
    bool SavedContinuousPlay = false;
    QString AlarmFilePath;
    QByteArray AlarmSoundData;
    QString AlarmDaysText;
    QDateTime NextAlarm;
    QTime AlarmTimeOfDay;
    int SelectedPlaylistAtLoad = 0;
    int SnoozeMinutesLeft = 0, SnoozeSecondsLeft = 0;

    // The alarm is on ("Turn &Off" shows).
    bool IsOn() const;
    // The day boxes as they stand, Sunday first.
    std::array<bool, 7> TickedDays() const;
    // The option that decides what plays: the first selected, -1 for none.
    int SelectedOption() const;
    // The alarm sounds or snoozes (Snooze and Reset are up).
    bool IsRinging() const;
    // The alarm sound is playing.
    bool SoundPlaying() const { return m_sound.isPlaying(); }

    void SetNextAlarm();
    void CheckAlarmPlaylist();
    void PaintAlarmWindow();

    // ---- Handlers.
    void alarmButton_Click();
    void AlarmTime_Change();
    void Days_Click(int index);
    void PlayOption_Click(int index);
    void fileButton_Click();
    void snoozeButton_Click();
    void resetButton_Click();
    void Timer3_Timer();
    void Timer5_Timer();
    void Timer6_Timer();

    // ---- The ringing (AlarmRinging.cpp).
    void PlayAlarmSound();
    void StopAlarmSound();
    void StartAlarmPlaylist();
    void StartAlarmCd();

    // The file dialog: answers the file chosen, nothing when cancelled.
    // Tests put their own in its place.
    using FileChooser = std::function<std::optional<QString>(QWidget *parent, const QString &filter)>;
    static void SetFileChooser(FileChooser chooser);

    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void AddBalloonTips() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Ring();
    void StartAlarmSource(int option);
    void StartAlarmFile();
    void StartAlarmDvd();
    void ShowNotice();
    void ShowQuiet();
    void SetOn(bool on);
    void StopPlayers();
    void WriteContinuousPlay();
    bool m_loading = false;
    // The name chosen last in this window's life: a cancelled dialog gives it.
    QString m_lastChosen;
    // The alarm time last found too late, told once.
    QDateTime m_missedTold;
    sound::SoundLoop m_sound;
};

// The face through which the shell reaches the alarm clock.
class AlarmClockWindow : public PlayerFace {
public:
    AlarmClockWindow();
    ~AlarmClockWindow() override;
    ui::Form *loadedForm() const override;
    ui::Form *form() override;
    bool load() override;
    // The window while it is loaded, else null.
    AlarmClock *window() const;

private:
    AlarmClock *make();
    std::unique_ptr<AlarmClock> m_window;
};

} // namespace tessivo
