#pragma once
// The sleep timer's last minute: a window above all others, without a
// title bar, that counts 60 seconds down with a Cancel button and then
// closes the players, puts the speakers' mute back and either closes or
// shuts the computer down and ends the program. Cancel goes back to the
// sleep timer. It holds the shut-down routines too: they go through the
// desktop's login manager (platform/desktop/SystemPower.h), never forced.
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace tessivo {

// The answer of a shut-down request: accepted, or the error's number,
// text and source.
struct ShutdownResult {
    bool ok = false;
    quint32 number = 0;
    QString text;
    QString source;
};

class SleepExecute : public ui::Form {
    Q_OBJECT
public:
    SleepExecute();
    ~SleepExecute() override;

    static constexpr int WindowWidth = 4800;
    static constexpr int WindowHeight = 3495;
    // The window without the shut-down line.
    static constexpr int ShortHeight = 2976;

    QLabel *Label1;
    QLabel *CounterDisplay;
    QLabel *Label2;
    QLabel *ShutdownMessage;
    QPushButton *CancelButton;
    QTimer *Timer1; // 1000 ms, started by the sleep timer

    int SecondsLeft = 61;

    // One second less; below 0 the display stays at "0" and Cancel goes.
    void StepCountdown();
    void Timer1_Timer();
    void CancelButton_Click();
    // The window shows the shut-down line (the only record of the choice).
    bool ShutsDown() const;
    // Leaves out the shut-down line: Cancel higher up, the window shorter.
    void WithoutShutdown();

    // Asks for the end of the session, a restart or powering off by the
    // flag word `mode` (0 end the session, 1 shut down, 2 restart; 4 and 16
    // would force and are never passed on, 8 power off).
    static ShutdownResult ShutdownSystem(qint64 mode);
    static bool IsNT();
    static QString WinError(int code);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

// The one countdown window while it is loaded, else null.
SleepExecute *LoadedSleepExecute();
// Loads it (a new one when none is loaded).
SleepExecute *LoadSleepExecute();
// Unloads it when it is loaded (nothing is stopped).
void UnloadSleepExecute();

} // namespace tessivo
