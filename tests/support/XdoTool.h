#pragma once
// Playing the user at an X server with xdotool: finding the mapped windows
// by name and sending keys to the window that has the input focus.
#include <QString>
#include <QStringList>

namespace support {

// Runs xdotool with the arguments; its output, trimmed (empty when it failed).
QString Xdotool(const QStringList &arguments);
// Runs xdotool and answers whether it succeeded.
bool XdotoolSucceeds(const QStringList &arguments);
// The ids of the mapped windows whose name matches the pattern.
QStringList MappedWindows(const QString &namePattern = QStringLiteral("."));

} // namespace support
