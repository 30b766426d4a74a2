#include "platform/desktop/XdgFolders.h"

#include <QDir>

namespace desktop {

namespace {
QString homeFolder(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

QStringList folderList(const char *variable, const QStringList &fallback)
{
    QStringList folders;
    for (const QString &folder : qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    return folders.isEmpty() ? fallback : folders;
}
} // namespace

QString ConfigHome()
{
    return homeFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString DataHome()
{
    return homeFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QStringList ConfigDirs()
{
    return folderList("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

QStringList DataDirs()
{
    return folderList("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

QStringList CurrentDesktops()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace desktop
