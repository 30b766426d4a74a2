// The user's mimeapps.list edited in place: only the lines of the types set
// change; whatever else the file holds stays byte for byte.
#include "platform/desktop/MimeApps.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using desktop::MimeAppsFile;

namespace {
QByteArray edited(const QByteArray &content, const QString &type, const QStringList &ids)
{
    MimeAppsFile file(content);
    file.setDefaults(type, ids);
    return file.content();
}

const QString Jpeg = QStringLiteral("image/jpeg");
const QStringList Ours{QStringLiteral("ours.desktop")};
} // namespace

TEST(MimeAppsFile, EditsKeepEveryOtherLine)
{
    struct Case {
        const char *what;
        QByteArray before;
        QStringList ids;
        QByteArray after;
    };
    const Case cases[] = {
        {"empty file", "", Ours, "[Default Applications]\nimage/jpeg=ours.desktop;\n"},
        {"replaced in place",
         "# mine\n[Default Applications]\nimage/png=a.desktop;\nimage/jpeg=old.desktop;b.desktop\n[Added "
         "Associations]\n",
         {QStringLiteral("ours.desktop"), QStringLiteral("old.desktop")},
         "# mine\n[Default Applications]\nimage/png=a.desktop;\nimage/jpeg=ours.desktop;old.desktop;\n[Added "
         "Associations]\n"},
        {"added after the group's last line, before blank lines and the next group",
         "[Default Applications]\nimage/png=a.desktop;\n\n[Added Associations]\nimage/jpeg=x.desktop;\n", Ours,
         "[Default Applications]\nimage/png=a.desktop;\nimage/jpeg=ours.desktop;\n\n[Added "
         "Associations]\nimage/jpeg=x.desktop;\n"},
        {"no groups: the lines stay, a group is added", "image/jpeg=stray.desktop\nnot a line at all", Ours,
         "image/jpeg=stray.desktop\nnot a line at all\n[Default Applications]\nimage/jpeg=ours.desktop;\n"},
        {"duplicate keys: the first rewritten, the others dropped",
         "[Default Applications]\nimage/jpeg=a.desktop;\nx=y\nimage/jpeg = b.desktop;\n", Ours,
         "[Default Applications]\nimage/jpeg=ours.desktop;\nx=y\n"},
        {"CRLF file: its line ends kept and used", "[Default Applications]\r\nimage/png=a.desktop;\r\n", Ours,
         "[Default Applications]\r\nimage/png=a.desktop;\r\nimage/jpeg=ours.desktop;\r\n"},
        {"bytes that are no UTF-8 stay", "# caf\xe9\n[Default Applications]\ntext/plain=\xff\xfe.desktop;\n", Ours,
         "# caf\xe9\n[Default Applications]\ntext/plain=\xff\xfe.desktop;\nimage/jpeg=ours.desktop;\n"},
        {"removed",
         "[Default Applications]\nimage/jpeg=ours.desktop;\nimage/png=a.desktop;\n",
         {},
         "[Default Applications]\nimage/png=a.desktop;\n"},
        {"removing what is not there changes nothing", "# only a comment", {}, "# only a comment"},
        {"two default groups: the last gets the line",
         "[Default Applications]\na/b=x.desktop;\n[Other]\n[Default Applications]\nc/d=y.desktop;\n", Ours,
         "[Default Applications]\na/b=x.desktop;\n[Other]\n[Default Applications]\nc/d=y.desktop;\nimage/"
         "jpeg=ours.desktop;\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(edited(c.before, Jpeg, c.ids), c.after) << c.what;
}

TEST(MimeAppsFile, ReadsTheLastLineOfATypeInTheDefaultGroupOnly)
{
    const MimeAppsFile file(QByteArray("image/jpeg=stray.desktop\n"
                                       "[Added Associations]\nimage/png=added.desktop;\n"
                                       "[Default Applications]\r\n"
                                       "image/jpeg = a.desktop ; b.desktop;;\r\n"
                                       "# image/gif=comment.desktop\n"
                                       "image/jpeg=c.desktop;d.desktop\n"
                                       "broken line\n"));
    EXPECT_EQ(file.defaults(Jpeg), (QStringList{"c.desktop", "d.desktop"}));
    EXPECT_TRUE(file.defaults(QStringLiteral("image/png")).isEmpty());
    EXPECT_TRUE(file.defaults(QStringLiteral("image/gif")).isEmpty());
    EXPECT_EQ(MimeAppsFile(file.content()).content(), file.content());
}

TEST(DefaultApplications, TheFirstFileNamingAnInstalledProgramDecides)
{
    support::DesktopFolders folders;
    folders.setSystemDefault(Jpeg, QStringLiteral("viewer.desktop"));
    folders.setSystemDefault(QStringLiteral("image/png"), QStringLiteral("viewer.desktop"));
    folders.addSystemProgram(QStringLiteral("painter.desktop"));
    // The user's file names a program that is gone first, then one that is there.
    support::WriteFile(folders.userMimeApps(),
                       "[Default Applications]\nimage/jpeg=gone.desktop;painter.desktop;\nimage/png=gone.desktop;\n");

    const desktop::DefaultApplications defaults;
    EXPECT_EQ(defaults.currentDefault(Jpeg), QStringLiteral("painter.desktop"));
    EXPECT_EQ(defaults.currentDefault(QStringLiteral("image/png")), QStringLiteral("viewer.desktop"));
    EXPECT_EQ(defaults.currentDefault(QStringLiteral("image/gif")), QString());
    MimeAppsFile user = defaults.user();
    user.setDefaults(Jpeg, {});
    EXPECT_EQ(defaults.currentDefault(Jpeg, &user), QStringLiteral("viewer.desktop"));
    EXPECT_TRUE(defaults.installed(QStringLiteral("viewer.desktop")));
    EXPECT_FALSE(defaults.installed(QStringLiteral("gone.desktop")));
}

TEST(EditUserMimeApps, WritesOnlyChangesAndThroughALinkToItsTarget)
{
    support::DesktopFolders folders;
    const QString target = folders.dataHome() + QStringLiteral("/dotfiles/mimeapps.list");
    support::Touch(target);
    support::WriteFile(target, "# kept\n");
    ASSERT_TRUE(QFile::link(target, folders.userMimeApps()));

    const auto set = [](const QStringList &ids) {
        return desktop::EditUserMimeApps([&](MimeAppsFile &file) { file.setDefaults(Jpeg, ids); });
    };
    EXPECT_EQ(set(Ours), desktop::WriteResult::Written);
    EXPECT_TRUE(QFileInfo(folders.userMimeApps()).isSymLink());
    EXPECT_EQ(support::ContentsOf(target), "# kept\n[Default Applications]\nimage/jpeg=ours.desktop;\n");
    const QString stamp = support::FileStamp(target);
    EXPECT_EQ(set(Ours), desktop::WriteResult::Unchanged);
    EXPECT_EQ(support::FileStamp(target), stamp);
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".lock")));
}

TEST(EditUserMimeApps, ANewFileIsTheUsersAloneAndOneThereKeepsItsMode)
{
    support::DesktopFolders folders;
    const support::ScopedUmask umask(0);
    const auto set = [](const QStringList &ids) {
        return desktop::EditUserMimeApps([&](MimeAppsFile &file) { file.setDefaults(Jpeg, ids); });
    };
    QFile::remove(folders.userMimeApps());
    ASSERT_EQ(set(Ours), desktop::WriteResult::Written);
    EXPECT_EQ(support::ModeOf(folders.userMimeApps()), 0600);

    // The desktop's own file, as the user keeps it.
    ASSERT_TRUE(QFile::setPermissions(folders.userMimeApps(), QFileDevice::Permissions(0x6644)));
    ASSERT_EQ(set({}), desktop::WriteResult::Written);
    EXPECT_EQ(support::ModeOf(folders.userMimeApps()), 0644);
}

TEST(EditUserMimeApps, AnotherProgramWritingMeanwhileKeepsItsLines)
{
    support::DesktopFolders folders;
    support::WriteFile(folders.userMimeApps(), "[Default Applications]\n");
    int writes = 0;
    desktop::SetMimeAppsWriteHook([&] {
        // Another program replaces the file, twice, while ours is being written.
        if (++writes <= 2)
            support::WriteFile(folders.userMimeApps(), support::ContentsOf(folders.userMimeApps()) + "text/x-"
                                                           + QByteArray::number(writes) + "=other.desktop;\n");
    });
    const desktop::WriteResult result =
        desktop::EditUserMimeApps([&](MimeAppsFile &file) { file.setDefaults(Jpeg, Ours); });
    desktop::SetMimeAppsWriteHook({});
    EXPECT_EQ(result, desktop::WriteResult::Written);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(support::ContentsOf(folders.userMimeApps()),
              "[Default Applications]\ntext/x-1=other.desktop;\ntext/x-2=other.desktop;\nimage/jpeg=ours.desktop;\n");
}

TEST(EditUserMimeApps, AFileItCannotWriteOrReadIsLeftAsItWas)
{
    support::DesktopFolders folders;
    // The configuration folder is a file.
    const QString blocker = folders.dataHome() + QStringLiteral("/not-a-folder");
    support::WriteFile(blocker, "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
    support::LogCapture log;
    EXPECT_EQ(desktop::EditUserMimeApps([&](MimeAppsFile &file) { file.setDefaults(Jpeg, Ours); }),
              desktop::WriteResult::Failed);
    EXPECT_EQ(support::ContentsOf(blocker), "x");
    EXPECT_EQ(log.warnings(QStringLiteral("quorvane.desktop")).size(), 1);

    // A folder where the file should be: not readable as a file, not replaced.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.configHome()));
    ASSERT_TRUE(QDir().mkpath(folders.userMimeApps()));
    EXPECT_EQ(desktop::EditUserMimeApps([&](MimeAppsFile &file) { file.setDefaults(Jpeg, Ours); }),
              desktop::WriteResult::Failed);
    EXPECT_TRUE(QFileInfo(folders.userMimeApps()).isDir());
}
