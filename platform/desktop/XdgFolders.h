#pragma once
// The folders of the freedesktop base-directory rules, read from the
// environment at every call: a value that is empty or not absolute gives
// the rules' default.
#include <QString>
#include <QStringList>

namespace desktop {

// $XDG_CONFIG_HOME, else ~/.config.
QString ConfigHome();
// $XDG_DATA_HOME, else ~/.local/share.
QString DataHome();
// $XDG_CONFIG_DIRS, else /etc/xdg: the system's configuration folders, most
// important first.
QStringList ConfigDirs();
// $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
QStringList DataDirs();
// The desktops named by $XDG_CURRENT_DESKTOP, lower-cased, in its order.
QStringList CurrentDesktops();

} // namespace desktop
