#pragma once
// Stand-ins for the suite's programs: a small script under a program's name
// that records the arguments it was started with, one a line, in
// "<name>.args" beside itself (and each ended by a NUL byte in
// "<name>.argsz", byte for byte), and counts its starts in "<name>.starts"
// once that record is in place.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace support {

// Writes the stand-in `folder`/`name`, which ends with `exitCode`; false
// when it cannot be written.
bool WriteStubProgram(const QString &folder, const QString &name, int exitCode = 0);
// The arguments the stand-in recorded, waiting up to `timeoutMs` for its
// start; nothing when it did not start in that time.
std::optional<QStringList> StubArguments(const QString &folder, const QString &name, int timeoutMs = 5000);
// The same, each argument exactly as the stand-in was given it.
std::optional<QList<QByteArray>> StubArgumentBytes(const QString &folder, const QString &name, int timeoutMs = 5000);
// How often the stand-in has been started so far.
int StubStarts(const QString &folder, const QString &name);

} // namespace support
