#include "common/StartCommand.h"

#include <QDir>
#include <QFileInfo>

QString AbsoluteIfPresent(const QString &path, const QString &workingFolder)
{
    if (path.isEmpty() || path.contains(QChar(0)) || !QFileInfo(path).isRelative())
        return path;
    const QFileInfo there(QDir(workingFolder), path);
    return there.exists() ? there.absoluteFilePath() : path;
}

QString CommandOfArguments(const QStringList &arguments, const QString &workingFolder)
{
    return AbsoluteIfPresent(arguments.join(QLatin1Char(' ')), workingFolder);
}
