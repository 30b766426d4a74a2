#pragma once
// Every setting key the three programs read or write, declared once with its
// default. Routines read and write settings through these declarations, never
// through a key spelled out where it is used.
//
// Keep the list in alphabetical order of the key's text: it keeps additions
// from different places apart.
#include <QString>

struct SettingKey {
    const char *name;
    const char *defaultValue;

    QString Name() const { return QString::fromLatin1(name); }
    QString Default() const { return QString::fromLatin1(defaultValue); }
};

namespace keys {
// The key of the settings cipher (the CD-title server's stored password).
inline constexpr SettingKey CddbPasswordKey{"CddbPasswordKey", "tilvardo318"};
// The address the about box's e-mail link writes to.
inline constexpr SettingKey ContactEmailAddress{"ContactEmailAddress", "comments@example.invalid"};
// The data file's password.
inline constexpr SettingKey DataPassword{"DataPassword", "tandrel48215"};
// The system-information program: an argument list, empty for the first installed one.
inline constexpr SettingKey SystemInfoCommand{"SystemInfoCommand", ""};
// The volume-control program: an argument list, empty for the first installed one.
inline constexpr SettingKey VolumeControlCommand{"VolumeControlCommand", ""};
// The about box's web link.
inline constexpr SettingKey WebSiteAddress{"WebSiteAddress", "https://www.example.invalid/"};
} // namespace keys
