#pragma once
// The per-user settings store shared by the three programs: application
// "Quorvane", section "Settings", string values. It lives in
// $XDG_CONFIG_HOME/Quorvane/Quorvane.conf. Every read goes to the file, so a
// value written by one program is seen by the next read in another.
#include "platform/settings/SettingKeys.h"

#include <QString>
#include <QStringList>

// The stored value of `key`, or `defaultValue` when there is none.
QString GetSetting(const QString &key, const QString &defaultValue = QString());

// Stores `value` under `key`. Answers false when the store cannot be written.
bool SaveSetting(const QString &key, const QString &value);

// The same through a declared key: a missing value reads as the key's default.
QString GetSetting(const SettingKey &key);
bool SaveSetting(const SettingKey &key, const QString &value);
bool DeleteSetting(const SettingKey &key);

// Removes `key`; a missing key is not an error.
bool DeleteSetting(const QString &key);

// Every key that has a value, in stored order.
QStringList SettingKeys();

// The file behind the store.
QString SettingsFilePath();
