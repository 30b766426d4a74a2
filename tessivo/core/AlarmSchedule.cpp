#include "tessivo/core/AlarmSchedule.h"

#include "common/SettingValues.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace tessivo::alarm {

namespace {

// Two digits at `at`, or -1.
int twoDigits(const QString &text, int at)
{
    if (text.size() < at + 2 || !text.at(at).isDigit() || !text.at(at + 1).isDigit())
        return -1;
    return text.mid(at, 2).toInt();
}

qint64 wholeUnits(const QDateTime &t, qint64 unit)
{
    const qint64 s = t.toSecsSinceEpoch();
    return s >= 0 ? s / unit : -((-s + unit - 1) / unit);
}

} // namespace

QTime TimeFromSetting(const QString &text)
{
    const int hour = twoDigits(text, 0);
    const int minute = twoDigits(text, 3);
    if (text.size() < 5 || text.at(2) != QLatin1Char(':') || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QTime(8, 0);
    return QTime(hour, minute);
}

QString TimeSettingText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

std::array<bool, 7> DaysFromSetting(const QString &text)
{
    std::array<bool, 7> days{};
    for (int i = 0; i < 7 && i < text.size(); ++i)
        days[size_t(i)] = text.at(i) == QLatin1Char('1');
    return days;
}

QString DaysSettingText(const std::array<bool, 7> &days)
{
    QString text;
    for (bool day : days)
        text += day ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

bool StatusIsOn(const QString &text)
{
    return text != QLatin1String("Off");
}

int PlayOptionFromSetting(const QString &text)
{
    const std::optional<int> n = WholeNumberOf(text);
    if (!n)
        return 0;
    return *n >= 0 && *n <= 4 ? *n : -1;
}

int VolumeFromSetting(const QString &text)
{
    const std::optional<double> n = NumberOf(text);
    if (!n)
        return 100;
    return int(std::clamp(std::round(*n), 0.0, 100.0));
}

int SnoozeMinutesFromSetting(const QString &text)
{
    const std::optional<double> n = NumberOf(text);
    if (!n || std::round(*n) < 1)
        return 10;
    return int(std::min(std::round(*n), 1440.0));
}

QDateTime NextAlarmAfter(const QDateTime &now, const QTime &timeOfDay)
{
    const auto onDay = [&](const QDate &day) {
        QDateTime t(day, timeOfDay, now.timeZone());
        // A time the change to summer time skips: as far past midnight as the time says.
        if (!t.isValid())
            t = QDateTime(day, QTime(0, 0), now.timeZone()).addSecs(QTime(0, 0).secsTo(timeOfDay));
        return t;
    };
    QDateTime next = onDay(now.date());
    if (wholeUnits(next, 60) - wholeUnits(now, 60) <= 0)
        next = onDay(now.date().addDays(1));
    return next;
}

Decision Check(const QDateTime &now, const QDateTime &nextAlarm, const std::array<bool, 7> &days)
{
    const qint64 lateMs = nextAlarm.msecsTo(now);
    if (lateMs < 0)
        return Decision::Wait;
    if (lateMs > LateLimitSeconds * 1000)
        return Decision::Missed;
    // Sunday is box 0; Qt counts Monday 1 to Sunday 7.
    const int day = nextAlarm.date().dayOfWeek() % 7;
    return days[size_t(day)] ? Decision::Ring : Decision::Skip;
}

QString SnoozeText(const QDateTime &now, const QDateTime &snoozeEnd)
{
    if (wholeUnits(snoozeEnd, 3600) - wholeUnits(now, 3600) > 1)
        return QStringLiteral("Snooze");
    const qint64 s = now.secsTo(snoozeEnd);
    const qint64 minutes = s / 60;
    const qint64 seconds = std::abs(s % 60);
    return QStringLiteral("Snooze (%1:%2)").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString MinimisedCaption(bool on, const QTime &timeOfDay)
{
    if (!on)
        return QStringLiteral(" Alarm Clock");
    return timeOfDay.toString(QStringLiteral("hh:mm AP"));
}

} // namespace tessivo::alarm
