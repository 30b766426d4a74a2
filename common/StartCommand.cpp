#include "common/StartCommand.h"

#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

QString AbsoluteIfPresent(const QString &path, const QString &workingFolder)
{
    if (path.isEmpty() || path.contains(QChar(0)) || !QFileInfo(path).isRelative())
        return path;
    // Asked by the name's bytes: a name that is no UTF-8 is found too.
    const QString there = QFileInfo(QDir(workingFolder), path).absoluteFilePath();
    struct stat st {};
    return ::stat(files::NameBytes(there).constData(), &st) == 0 ? there : path;
}

QString CommandOfArguments(const QStringList &arguments, const QString &workingFolder)
{
    return AbsoluteIfPresent(arguments.join(QLatin1Char(' ')), workingFolder);
}
