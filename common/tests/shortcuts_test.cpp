// The player's autostart entry and menu entry, in the test's own folders.
#include "common/ShortcutMaintenance.h"
#include "platform/desktop/DesktopEntry.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString Name = QStringLiteral("Tessivo");

std::optional<QStringList> execOf(const QString &path)
{
    return desktop::ParseExecValue(support::DesktopEntryValue(path, QStringLiteral("Exec")));
}
} // namespace

TEST(Shortcuts, TheStartupEntryIsMadeOnceAndRemoved)
{
    support::DesktopFolders folders;
    const QString path = FindStartupShortcut(Name);
    EXPECT_EQ(path, folders.configHome() + QStringLiteral("/autostart/tessivo.desktop"));
    EXPECT_FALSE(QFile::exists(path));
    const QString target = QStringLiteral("/opt/suite/tessivo");

    ASSERT_TRUE(CreateStartupShortcut(QString(), Name, target, QString()));
    EXPECT_EQ(support::DesktopEntryProblems(path), QString());
    EXPECT_EQ(execOf(path), std::optional<QStringList>(QStringList{target}));
    EXPECT_EQ(support::DesktopEntryValue(path, QStringLiteral("Name")), Name);
    const QString stamp = support::FileStamp(path);
    ASSERT_TRUE(CreateStartupShortcut(QString(), Name, target, QString()));
    EXPECT_EQ(support::FileStamp(path), stamp);
    EXPECT_EQ(support::FolderEntries(folders.configHome() + QStringLiteral("/autostart")),
              QStringList{QStringLiteral("tessivo.desktop")});

    EXPECT_TRUE(DeleteStartupShortcut(Name));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(DeleteStartupShortcut(Name));
    EXPECT_EQ(FindStartupShortcut(QStringLiteral("../x")), QString());
    EXPECT_FALSE(CreateStartupShortcut(QString(), QStringLiteral("a/b"), target, QString()));
}

TEST(Shortcuts, TheMenuEntryIsReplacedWhole)
{
    support::DesktopFolders folders;
    const QString path = QuickLaunchShortcutPath(QString());
    EXPECT_EQ(path, folders.userApplications() + QStringLiteral("/tessivo-launcher.desktop"));
    ASSERT_TRUE(CreateQuickLaunchShortcut(QString(), QString(), QStringLiteral("/old/tessivo"), QString()));
    EXPECT_EQ(support::DesktopEntryProblems(path), QString());
    EXPECT_EQ(support::DesktopEntryValue(path, QStringLiteral("Name")), Name);
    ASSERT_TRUE(CreateQuickLaunchShortcut(QString(), QString(), QStringLiteral("/new/tessivo"), QString()));
    EXPECT_EQ(execOf(path), std::optional<QStringList>(QStringList{QStringLiteral("/new/tessivo")}));
    EXPECT_EQ(support::FolderEntries(folders.userApplications()),
              QStringList{QStringLiteral("tessivo-launcher.desktop")});
}

TEST(Shortcuts, AnyProgramFolderIsReadBackExactly)
{
    support::DesktopFolders folders;
    const QString target = QStringLiteral("/tmp/a b\"$%\\\u00e9/tessivo");
    ASSERT_TRUE(CreateStartupShortcut(QString(), Name, target, QString()));
    ASSERT_TRUE(CreateQuickLaunchShortcut(QString(), QString(), target, QString()));
    for (const QString &path : {FindStartupShortcut(Name), QuickLaunchShortcutPath(Name)}) {
        EXPECT_EQ(execOf(path), std::optional<QStringList>(QStringList{target})) << path.toStdString();
        EXPECT_EQ(support::DesktopEntryProblems(path), QString()) << path.toStdString();
    }
}

TEST(Shortcuts, TheSystemsAutostartEntryIsNeverFoundNorRemoved)
{
    support::DesktopFolders folders;
    EXPECT_EQ(AllUsersProfileFolder(), folders.systemConfig());
    EXPECT_EQ(UserProfileFolder(), folders.configHome());
    const QString system = folders.systemConfig() + QStringLiteral("/autostart/tessivo.desktop");
    support::Touch(system);
    support::WriteFile(system, "[Desktop Entry]\nType=Application\nName=Tessivo\nExec=/usr/bin/tessivo\n");
    EXPECT_NE(FindStartupShortcut(Name), system);
    EXPECT_FALSE(QFile::exists(FindStartupShortcut(Name)));
    EXPECT_TRUE(DeleteStartupShortcut(Name));
    EXPECT_TRUE(QFile::exists(system));
}
