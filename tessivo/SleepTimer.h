#pragma once
// The sleep timer " Sleep Timer": a clock window (tessivo/ClockFrame.h)
// that starts music or a DVD and, after the chosen minutes, hands over to
// the last minute's countdown (tessivo/SleepExecute.h), which stops the
// players and shuts the computer down when asked. The timer runs only
// while the window is loaded; it counts by the clock (tessivo/core/Clock.h), so
// a clock put forward or a machine that slept still ends it. The rules
// that need no window are tessivo/core/SleepTimerLogic.h.
#include "tessivo/ClockFrame.h"
#include "tessivo/PlayerWindows.h"

#include <QDateTime>
#include <array>
#include <memory>

class Ciferra;
class QCheckBox;
class QRadioButton;
class UpDown;

namespace tessivo {

class SleepTimer : public ClockFrame {
    Q_OBJECT
public:
    SleepTimer();
    ~SleepTimer() override;

    static constexpr int WindowWidth = 3480;
    static constexpr int WindowHeight = 3660;

    // ---- Controls, by their names.
    QLabel *Label2; // "Start timer:"
    QPushButton *sleepButton;
    QLabel *SleepImage;
    QLabel *Label3; // "Sleep minutes:"
    Ciferra *SleepTime;
    UpDown *UpDown1;
    QPushButton *resetButton;
    QCheckBox *Check1;
    QLabel *Label4; // "Play:"
    // PlayOption[1] to [3] (index 0 unused).
    std::array<QRadioButton *, 4> PlayOption{};
    QTimer *Timer3; // 60000 ms: the minute tick while on

    // ---- State.
    QDateTime SleepEnd;
    bool HandedOver = false;
    int SleepPlaylistID = 0;

    // The timer is on ("Turn &Off" shows and the minute tick runs).
    bool IsOn() const;
    int Minutes() const;

    // ---- Handlers.
    void sleepButton_Click();
    void resetButton_Click();
    void Timer3_Timer();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void Check1_Click();
    void PlayOption_Click(int index);

    // ---- The sources.
    void PlaySleepPlaylist();
    void PlaySleepCD();
    void PlaySleepDVD();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_KeyDown(int &KeyCode, int &Shift) override;
    void AddBalloonTips() override;

private:
    void CheckPlayOptions();
    void ShowSleepTitle();
    void SetSleepEnd();
    void ShowMinutesRemaining();
    void StartSleepPlayback();
    void StartOption(int index);
    void StartFinalCountdown();
    void Message(const QString &text);
    void setMinutes(int minutes);
    bool m_loading = false;
};

// The face through which the shell reaches the sleep timer.
class SleepTimerWindow : public PlayerFace {
public:
    SleepTimerWindow();
    ~SleepTimerWindow() override;
    ui::Form *loadedForm() const override;
    ui::Form *form() override;
    bool load() override;
    // The window while it is loaded, else null.
    SleepTimer *window() const;

private:
    SleepTimer *make();
    std::unique_ptr<SleepTimer> m_window;
};

} // namespace tessivo
