#include "common/UserFolders.h"

#include "platform/settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserMediaFolder(MediaFolderKind kind)
{
    QStandardPaths::StandardLocation location = QStandardPaths::PicturesLocation;
    switch (kind) {
    case MediaFolderKind::Pictures: location = QStandardPaths::PicturesLocation; break;
    case MediaFolderKind::Music: location = QStandardPaths::MusicLocation; break;
    case MediaFolderKind::Videos: location = QStandardPaths::MoviesLocation; break;
    }
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QDir::homePath();
}

QString DefaultFolderOr(MediaFolderKind kind)
{
    const QString stored = GetSetting(keys::DefaultFolder);
    return !stored.isEmpty() && QDir::isAbsolutePath(stored) && QFileInfo(stored).isDir() ? stored
                                                                                          : UserMediaFolder(kind);
}
