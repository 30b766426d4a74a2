#include "common/ShortcutMaintenance.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/XdgFolders.h"

#include <QStringList>

namespace {
QByteArray LaunchEntry(const QString &name, const QString &targetPath, const QString &arguments, bool menu)
{
    desktop::DesktopEntryText entry;
    entry.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setString(QStringLiteral("Name"), name);
    QStringList command{targetPath};
    if (!arguments.isEmpty())
        command << arguments;
    entry.setExec(command);
    entry.setBoolean(QStringLiteral("Terminal"), false);
    if (menu)
        entry.setList(QStringLiteral("Categories"), {QStringLiteral("AudioVideo"), QStringLiteral("Player")});
    return entry.content();
}

bool written(desktop::WriteResult result)
{
    return result != desktop::WriteResult::Failed;
}
} // namespace

QString UserProfileFolder()
{
    return desktop::ConfigHome();
}

QString AllUsersProfileFolder()
{
    return desktop::ConfigDirs().value(0);
}

QString FindStartupShortcut(const QString &linkName)
{
    if (linkName.isEmpty() || linkName.contains(u'/') || linkName == u"." || linkName == u"..")
        return {};
    return desktop::ConfigHome() + QStringLiteral("/autostart/") + linkName.toLower() + QStringLiteral(".desktop");
}

bool CreateStartupShortcut(const QString &, const QString &linkName, const QString &targetPath,
                           const QString &arguments)
{
    const QString path = FindStartupShortcut(linkName);
    return !path.isEmpty()
           && written(desktop::WriteFileIfChanged(path, LaunchEntry(linkName, targetPath, arguments, false)));
}

bool DeleteStartupShortcut(const QString &linkName)
{
    const QString path = FindStartupShortcut(linkName);
    return path.isEmpty() || written(desktop::RemoveFileIfThere(path));
}

QString QuickLaunchShortcutPath(const QString &)
{
    return desktop::DataHome() + QStringLiteral("/applications/tessivo-launcher.desktop");
}

bool CreateQuickLaunchShortcut(const QString &, const QString &linkName, const QString &targetPath,
                               const QString &arguments)
{
    return written(desktop::WriteFileIfChanged(QuickLaunchShortcutPath(linkName),
                                               LaunchEntry(QStringLiteral("Tessivo"), targetPath, arguments, true)));
}
