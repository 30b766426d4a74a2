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
// Anything but exactly "Off" means an alarm is set.
inline constexpr SettingKey AlarmStatus{"AlarmStatus", "Off"};
// Whether the CD-title server may be asked ("1" or "0").
inline constexpr SettingKey CddbAccess{"CddbAccess", "1"};
// The contact address the CD-title requests carry (user@host); empty: the
// login name @ this machine's host name.
inline constexpr SettingKey CddbHelloAddress{"CddbHelloAddress", ""};
// The proxy's password, enciphered with the settings cipher under CddbPasswordKey.
inline constexpr SettingKey CddbPassword{"CddbPassword", ""};
// The key of the settings cipher (the CD-title server's stored password).
inline constexpr SettingKey CddbPasswordKey{"CddbPasswordKey", "tilvardo318"};
// The HTTP proxy for the CD-title server: its host and port.
inline constexpr SettingKey CddbProxyAddress{"CddbProxyAddress", ""};
inline constexpr SettingKey CddbProxyPort{"CddbProxyPort", "0"};
// Whether the CD-title server is reached through the proxy ("1" or "0").
inline constexpr SettingKey CddbProxyServer{"CddbProxyServer", "0"};
// The CD-title (CDDB over HTTP) server's host and port.
inline constexpr SettingKey CddbServerAddress{"CddbServerAddress", "gnudb.gnudb.org"};
inline constexpr SettingKey CddbServerPort{"CddbServerPort", "80"};
// The proxy's user name.
inline constexpr SettingKey CddbUserName{"CddbUserName", ""};
// The address the about box's e-mail link writes to.
inline constexpr SettingKey ContactEmailAddress{"ContactEmailAddress", "comments@example.invalid"};
// The data file's password.
inline constexpr SettingKey DataPassword{"DataPassword", "tandrel48215"};
// The folder the thumbnails open on; empty: the program folder's "MyMedia".
inline constexpr SettingKey DefaultFolder{"DefaultFolder", ""};
// "Yes" once the options have been saved.
inline constexpr SettingKey Defined{"Defined", "No"};
// The album program's main window: outer size and position in twips (no
// stored position: centred in the work area), maximised when exactly "Yes".
inline constexpr SettingKey MainHeight{"MainHeight", "6780"};
inline constexpr SettingKey MainLeft{"MainLeft", ""};
inline constexpr SettingKey MainMaximized{"MainMaximized", "Yes"};
inline constexpr SettingKey MainTop{"MainTop", ""};
inline constexpr SettingKey MainWidth{"MainWidth", "9600"};
// "Yes" once the guided tour has run.
inline constexpr SettingKey MerlinShown{"MerlinShown", ""};
// Whether the search windows and the album editor search subfolders too:
// "True" or "False".
inline constexpr SettingKey SearchSubfolders{"SearchSubfolders", "True"};
// Pop-up file data on the thumbnails and balloon help (Booleans).
inline constexpr SettingKey ShowPopupData{"ShowPopupData", "1"};
inline constexpr SettingKey ShowPopupHelp{"ShowPopupHelp", "1"};
// The splash window shows only when this reads as the number 1.
inline constexpr SettingKey ShowSplashScreen{"ShowSplashScreen", "1"};
// The system-information program: an argument list, empty for the first installed one.
inline constexpr SettingKey SystemInfoCommand{"SystemInfoCommand", ""};
// The volume-control program: an argument list, empty for the first installed one.
inline constexpr SettingKey VolumeControlCommand{"VolumeControlCommand", ""};
// The about box's web link.
inline constexpr SettingKey WebSiteAddress{"WebSiteAddress", "https://www.example.invalid/"};
} // namespace keys
