#pragma once
// The sleep timer's rules that need no window: the minutes left, the steps
// of the minutes box, when the final countdown takes over, and the stored
// values read back safely.
#include <QDateTime>
#include <QString>

namespace tessivo::sleeptimer {

constexpr int MinMinutes = 5;
constexpr int MaxMinutes = 900;
constexpr int DefaultMinutes = 30;

// The minute boundaries between now and the end (both taken to the whole
// minute, end minus now); negative once the end has passed.
int RemainingMinutes(const QDateTime &now, const QDateTime &end);

// The final countdown takes over at a count of 1, and also when the count
// jumped past it (a clock put forward, a machine that slept).
bool HandsOver(int remaining);

// Up: to the next multiple of 15, at most the maximum. Down: to the
// multiple of 15 below (or 15 less on a multiple), at least the minimum.
int StepUp(int minutes);
int StepDown(int minutes);

// "SleepMinutes" as the box shows it: a number held between 5 and 900;
// 30 for a text that is no number.
int MinutesFromSetting(const QString &text);
// "SleepPlayOption": 1, 2 or 3; 0 (no option) for anything else.
int PlayOptionFromSetting(const QString &text);
// "SleepWindowsShutdown": ticked only for "1".
bool ShutdownFromSetting(const QString &text);

// A playlist id as stored: a whole number 1 to 2^31 - 1, else 0.
int CheckedPlaylistId(const QString &text);

// The window caption while the timer runs.
QString CountCaption(int remaining);
// The strip's text while the timer runs.
QString CountMessage(int remaining);

// What the countdown asks of the login manager for a shut-down mode (bit 2
// restart; bit 1 or 8 power off; neither: end the session; 4 and 16, which
// would force, are never passed on).
enum class ShutdownAction { Invalid, TerminateSession, PowerOff, Reboot };
ShutdownAction ActionOfMode(qint64 mode);

} // namespace tessivo::sleeptimer
