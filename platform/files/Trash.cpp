#include "platform/files/Trash.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


namespace files {

namespace {

// The home Trash with its two folders, made where they are missing.
bool HomeTrashReady()
{
    const QString trash = HomeTrashFolder();
    for (const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        const QFileInfo info(folder);
        if (info.isSymLink() || (info.exists() && !info.isDir())) {
            qCWarning(lcFiles) << "the Trash cannot be used:" << folder << "is no folder";
            return false;
        }
        if (!info.exists() && !QDir().mkpath(folder)) {
            qCWarning(lcFiles) << "the Trash folder" << folder << "cannot be made";
            return false;
        }
    }
    QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

} // namespace

QString HomeTrashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

bool MoveToTrash(const QString &path)
{
    if (!HomeTrashReady())
        return false;
    if (!QFile::moveToTrash(path)) {
        qCWarning(lcFiles) << "the Trash did not take" << path;
        return false;
    }
    return true;
}

} // namespace files
