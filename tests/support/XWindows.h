#pragma once
// The windows of a program under test on the test's X server, through
// xdotool: its commands, and the visible windows with a given name.
#include <QString>
#include <QStringList>

namespace support {

// Runs xdotool with the arguments; answers its standard output, trimmed.
QString Xdotool(const QStringList &arguments);
// The ids of the visible windows whose name matches the pattern.
QStringList VisibleWindows(const QString &namePattern);

} // namespace support
