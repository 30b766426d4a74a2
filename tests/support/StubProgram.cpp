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
    // also adds a line to "<name>.starts".
    stub.write("#!/bin/sh\nout=\"$(dirname \"$0\")/$(basename \"$0\").args\"\n"
               ": > \"$out.tmp\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
               "echo started >> \"$(dirname \"$0\")/$(basename \"$0\").starts\"\n"
               "mv \"$out.tmp\" \"$out\"\n");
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

int StubStarts(const QString &folder, const QString &name)
{
    QFile starts(QDir(folder).filePath(name + QStringLiteral(".starts")));
    if (!starts.open(QIODevice::ReadOnly))
        return 0;
    return int(starts.readAll().count('\n'));
}

} // namespace support
