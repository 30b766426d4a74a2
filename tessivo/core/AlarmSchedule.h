#pragma once
// The alarm clock's rules that need no window: when the alarm next sounds,
// what the once-a-second check decides, the snooze button's text, the
// minimised window's caption, and the stored settings read back safely.
// Times are instants in the clock's time zone; "the next day" is the same
// time of day on the next calendar day, never 24 hours later.
#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>

namespace tessivo::alarm {

// The stored alarm time "hh:mm:ss", read by its positions: hours 0 to 23 in
// the first two characters, minutes 0 to 59 in the fourth and fifth; 08:00
// for anything else. Seconds are always 0.
QTime TimeFromSetting(const QString &text);
// The picker's time as stored: "hh:mm:ss".
QString TimeSettingText(const QTime &time);
// The seven day boxes, Sunday first: box i is ticked when character i is
// "1"; characters past the seventh do not count.
std::array<bool, 7> DaysFromSetting(const QString &text);
QString DaysSettingText(const std::array<bool, 7> &days);
// Whether the alarm is on: anything but "Off".
bool StatusIsOn(const QString &text);
// "AlarmPlayOption": 0 to 4; -1 (no option) for another number; 0 for no number.
int PlayOptionFromSetting(const QString &text);
// "AlarmVolume": 0 to 100, 100 for no number.
int VolumeFromSetting(const QString &text);
// "AlarmSnoozeMinutes": 1 to 1440, 10 for no number or less than 1.
int SnoozeMinutesFromSetting(const QString &text);

// The next alarm at `timeOfDay` after now: today, or the next day when the
// current minute is the alarm's minute or later. A time skipped by the
// change to summer time falls where the zone puts it (after the gap).
QDateTime NextAlarmAfter(const QDateTime &now, const QTime &timeOfDay);

// How late the check may find the alarm's time and still sound it.
constexpr qint64 LateLimitSeconds = 60 * 60;

enum class Decision {
    Wait,   // not yet
    Ring,   // its time, on a ticked day: sound it
    Skip,   // its time on a day not ticked: move on, sound nothing
    Missed, // found more than an hour late: move on, sound nothing
};
// The check at `now` for an alarm due at `nextAlarm`: due from its second
// on, up to an hour late (a busy second, drift or a short suspend still
// sound it).
Decision Check(const QDateTime &now, const QDateTime &nextAlarm, const std::array<bool, 7> &days);

// The snooze button: "Snooze (m:ss)" of the time left once the end is an
// hour boundary away or nearer, else "Snooze".
QString SnoozeText(const QDateTime &now, const QDateTime &snoozeEnd);
// The minimised window's caption: the alarm time "hh:mm AM" while on, else
// " Alarm Clock".
QString MinimisedCaption(bool on, const QTime &timeOfDay);

} // namespace tessivo::alarm
