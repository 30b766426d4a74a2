#pragma once
// Settings read as numbers and Booleans. The store keeps text; these read it
// the way the programs always have: "1.0" is the number 1, "True" and
// "False" in any case are Booleans, and so is a number (non-zero is true).
// A value that cannot be read so gives the key's declared default.
#include "platform/settings/SettingKeys.h"

#include <QString>
#include <optional>

// The text as a finite number ("1.0", " 2 ", "-500", "1e3"); nothing for
// any other text.
std::optional<double> NumberOf(const QString &text);
// The text as a whole number of 32 bits, rounded half to even; nothing when
// it is no number or lies outside that range.
std::optional<int> WholeNumberOf(const QString &text);
// The text as a Boolean: "True"/"False" in any case, or a number; nothing
// for any other text.
std::optional<bool> BooleanOf(const QString &text);

// The stored value as a number; missing or no number: the key's default (0
// when the default is no number either).
double SettingNumber(const SettingKey &key);
// The stored value as a whole number; missing, no number or out of range:
// `fallback` (for keys whose default is worked out when it is read).
int SettingWholeNumber(const SettingKey &key, int fallback);
// The stored value as a Boolean; missing or no Boolean: the key's default.
bool SettingBoolean(const SettingKey &key);
