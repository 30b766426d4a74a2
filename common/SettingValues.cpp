#include "common/SettingValues.h"

#include "platform/settings/Settings.h"

#include <QLocale>
#include <cmath>
#include <limits>

std::optional<double> NumberOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> WholeNumberOf(const QString &text)
{
    const std::optional<double> value = NumberOf(text);
    if (!value)
        return std::nullopt;
    // The default rounding mode rounds halves to the even neighbour.
    const double whole = std::nearbyint(*value);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<bool> BooleanOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> value = NumberOf(t))
        return *value != 0;
    return std::nullopt;
}

double SettingNumber(const SettingKey &key)
{
    if (const std::optional<double> value = NumberOf(GetSetting(key)))
        return *value;
    return NumberOf(key.Default()).value_or(0);
}

int SettingWholeNumber(const SettingKey &key, int fallback)
{
    return WholeNumberOf(GetSetting(key)).value_or(fallback);
}

bool SettingBoolean(const SettingKey &key)
{
    if (const std::optional<bool> value = BooleanOf(GetSetting(key)))
        return *value;
    return BooleanOf(key.Default()).value_or(false);
}
