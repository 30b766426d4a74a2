#pragma once
// The two shortcuts that start the player program: its entry in the user's
// autostart folder (it starts when the user logs in) and its entry in the
// applications menu. Only the user's own files are found, made and removed:
// the system's folders are never written.
#include <QString>

// The user's own configuration folder ($XDG_CONFIG_HOME) and the first of
// the system's ($XDG_CONFIG_DIRS), which is only ever read.
QString UserProfileFolder();
QString AllUsersProfileFolder();

// The autostart entry of `linkName`: $XDG_CONFIG_HOME/autostart/ and the
// name in lower case with ".desktop" ("tessivo.desktop" for "Tessivo"),
// whether or not it exists. Empty for a name that is no plain file name.
QString FindStartupShortcut(const QString &linkName);
// Makes (or replaces) the autostart entry `linkName` that starts
// `targetPath` with `arguments` (one argument; none when empty). The first
// argument is not used. False, logged, when it was not written.
bool CreateStartupShortcut(const QString &reserved, const QString &linkName, const QString &targetPath,
                           const QString &arguments);
// Removes the autostart entry `linkName`; false only when one is there and
// stays.
bool DeleteStartupShortcut(const QString &linkName);

// The menu entry: $XDG_DATA_HOME/applications/tessivo-launcher.desktop,
// whatever `linkName` is.
QString QuickLaunchShortcutPath(const QString &linkName);
// Makes the menu entry "Tessivo" that starts `targetPath` with `arguments`,
// replacing an older one whole. The first two arguments are not used.
bool CreateQuickLaunchShortcut(const QString &reserved, const QString &linkName, const QString &targetPath,
                               const QString &arguments);
