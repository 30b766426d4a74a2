#include "tests/support/StubProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace support {

bool WriteStubProgram(const QString &folder, const QString &name, int exitCode)
{
    QFile stub(QDir(folder).filePath(name));
    if (!stub.open(QIODevice::WriteOnly))
        return false;
    // The record appears whole: written aside, then renamed. Each start
    // then adds a line to "<name>.starts", so a counted start's record is
    // already in place.
    stub.write(
        "#!/bin/sh\nout=\"$(dirname \"$0\")/$(basename \"$0\").args\"\n"
        ": > \"$out.tmp\"\n: > \"$out.z\"\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; printf '%s\\000' \"$a\" >> \"$out.z\"; done\n"
        "mv \"$out.z\" \"$out\"z\nmv \"$out.tmp\" \"$out\"\n"
        "echo started >> \"$(dirname \"$0\")/$(basename \"$0\").starts\"\n");
    stub.write(QByteArrayLiteral("exit ") + QByteArray::number(exitCode) + '\n');
    stub.close();
    return stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QStringList> StubArguments(const QString &folder, const QString &name, int timeoutMs)
{
    QFile record(QDir(folder).filePath(name + QStringLiteral(".args")));
    if (!QTest::qWaitFor([&] { return record.exists(); }, timeoutMs) || !record.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QList<QByteArray>> StubArgumentBytes(const QString &folder, const QString &name, int timeoutMs)
{
    QFile done(QDir(folder).filePath(name + QStringLiteral(".args")));
    QFile record(QDir(folder).filePath(name + QStringLiteral(".argsz")));
    if (!QTest::qWaitFor([&] { return done.exists(); }, timeoutMs) || !record.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QByteArray> arguments = record.readAll().split('\0');
    arguments.removeLast(); // after the last argument's end
    return arguments;
}

int StubStarts(const QString &folder, const QString &name)
{
    QFile starts(QDir(folder).filePath(name + QStringLiteral(".starts")));
    if (!starts.open(QIODevice::ReadOnly))
        return 0;
    return int(starts.readAll().count('\n'));
}

} // namespace support
