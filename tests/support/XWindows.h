#pragma once
// For the tests that run a program for real on an X server of their own:
// xdotool's view of the mapped windows, the environment a program needs to
// show its windows there and play on a private sound server, and that
// program's stream on the server.
#include <QString>
#include <QStringList>
#include <optional>

namespace support {

class PrivateSoundServer;
class ProgramProcess;

// Runs xdotool; answers its standard output, trimmed.
QString Xdotool(const QStringList &arguments);
// Runs xdotool and answers whether it succeeded.
bool XdotoolSucceeds(const QStringList &arguments);
// The visible windows whose name matches the pattern (xdotool's --name).
QStringList VisibleWindows(const QString &namePattern);
// "Geometry: 304x232" and the like, of a window of VisibleWindows.
QString WindowGeometry(const QString &window);

// The program shows its windows on this X server (xcb) and plays on the
// server; its start-up lines are logged.
void PrepareForDisplayAndSound(ProgramProcess &program, const PrivateSoundServer &server);

// Whether the server holds a stream of the process and it is corked
// (paused); nothing without one.
std::optional<bool> ProgramStreamCorked(const PrivateSoundServer &server, qint64 pid);

} // namespace support
