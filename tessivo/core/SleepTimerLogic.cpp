#include "tessivo/core/SleepTimerLogic.h"

#include "common/SettingValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessivo::sleeptimer {

namespace {

qint64 wholeMinute(const QDateTime &t)
{
    const qint64 s = t.toSecsSinceEpoch();
    return s >= 0 ? s / 60 : -((-s + 59) / 60);
}

} // namespace

int RemainingMinutes(const QDateTime &now, const QDateTime &end)
{
    const qint64 n = wholeMinute(end) - wholeMinute(now);
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool HandsOver(int remaining)
{
    return remaining <= 1;
}

int StepUp(int minutes)
{
    return std::min((minutes / 15 + 1) * 15, MaxMinutes);
}

int StepDown(int minutes)
{
    const int v = minutes % 15 != 0 ? minutes / 15 * 15 : minutes - 15;
    return std::max(v, MinMinutes);
}

int MinutesFromSetting(const QString &text)
{
    const std::optional<double> n = NumberOf(text);
    if (!n)
        return DefaultMinutes;
    return int(std::clamp(std::round(*n), double(MinMinutes), double(MaxMinutes)));
}

int PlayOptionFromSetting(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3"))
        return t.toInt();
    return 0;
}

bool ShutdownFromSetting(const QString &text)
{
    return text.trimmed() == QLatin1String("1");
}

int CheckedPlaylistId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok && id >= 1 && id <= std::numeric_limits<int>::max() ? int(id) : 0;
}

QString CountCaption(int remaining)
{
    return QStringLiteral("Sleep in %1 minutes").arg(remaining);
}

QString CountMessage(int remaining)
{
    return QStringLiteral("%1 minutes remaining").arg(remaining);
}

ShutdownAction ActionOfMode(qint64 mode)
{
    if (mode < 0 || mode > 31)
        return ShutdownAction::Invalid;
    if (mode & 2)
        return ShutdownAction::Reboot;
    if (mode & (1 | 8))
        return ShutdownAction::PowerOff;
    return ShutdownAction::TerminateSession;
}

} // namespace tessivo::sleeptimer
