#include "tests/support/UserFileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace support {

namespace {

QString modeText(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("gone");
    return QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// `folder` (named `shown`) and, when `below`, what lies directly in it.
void add(QStringList &lines, const QString &folder, const QString &shown, bool below)
{
    if (!QFileInfo::exists(folder))
        return;
    lines << shown + QLatin1Char(' ') + modeText(folder);
    if (!below)
        return;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        lines << shown + QLatin1Char('/') + name + QLatin1Char(' ') + modeText(dir.filePath(name));
}

} // namespace

QStringList UserFileModes()
{
    QStringList lines;
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    add(lines, config + QStringLiteral("/Quorvane"), QStringLiteral("config/Quorvane"), true);
    add(lines, data + QStringLiteral("/Quorvane"), QStringLiteral("data/Quorvane"), true);
    for (const QString &name :
         QDir(runtime).entryList({QStringLiteral("quorvane*")}, QDir::AllEntries | QDir::Hidden | QDir::System))
        add(lines, runtime + QLatin1Char('/') + name, QStringLiteral("runtime/") + name, false);
    lines.sort();
    return lines;
}

QStringList OpenToOthers(const QStringList &modes)
{
    QStringList open;
    for (const QString &line : modes) {
        const int mode = line.section(QLatin1Char(' '), -1).toInt(nullptr, 8);
        if ((mode & 077) != 0)
            open << line;
    }
    return open;
}

} // namespace support
