#include "common/StartCommand.h"

#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

QString AbsoluteIfPresent(const QString &path, const QString &workingFolder)
{
    if (path.isEmpty() || path.contains(QChar(0)) || !QFileInfo(path).isRelative())
        return path;
    // Asked by the name's bytes (a name that is no UTF-8 is found too), as
    // written: "x/.." is there only when x is, though the cleaned name may be.
    const QString joined = QDir(workingFolder).filePath(path);
    struct stat st {};
    if (::stat(files::NameBytes(joined).constData(), &st) != 0)
        return path;
    return QFileInfo(joined).absoluteFilePath();
}

QString CommandOfArguments(const QStringList &arguments, const QString &workingFolder)
{
    return AbsoluteIfPresent(arguments.join(QLatin1Char(' ')), workingFolder);
}
