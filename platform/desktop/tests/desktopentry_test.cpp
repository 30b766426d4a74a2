// Desktop entries: command lines quoted so that any path reaches the program
// exactly, read back by our parser and by the desktop's own launcher.
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopFiles.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/Files.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using desktop::ExecValue;
using desktop::ParseExecValue;

TEST(ExecLine, AnyArgumentIsReadBackExactly)
{
    const QStringList cases = {
        QStringLiteral("/usr/bin/tessivo"),
        QStringLiteral("/opt/a b\"$%\\é/tessivo"),
        QStringLiteral("/home/u/`cmd`/x;y|z&w"),
        QStringLiteral("tab\there"),
        QStringLiteral("new\nline"),
        QStringLiteral("100%"),
        QStringLiteral("it's (here) <1> ~ * ? #"),
        QStringLiteral(" leading blank"),
        QStringLiteral(""),
        QStringLiteral("/dvd"),
    };
    for (const QString &argument : cases) {
        for (const QString &field : {QString(), QStringLiteral("%f")}) {
            const QString value = ExecValue({argument, QStringLiteral("second arg")}, field);
            QStringList expected{argument, QStringLiteral("second arg")};
            if (!field.isEmpty())
                expected << field;
            EXPECT_EQ(ParseExecValue(value), std::optional<QStringList>(expected)) << value.toStdString();
            EXPECT_FALSE(value.contains(u'\n')) << value.toStdString();
        }
    }
}

TEST(ExecLine, IsWrittenByTheRules)
{
    struct Case {
        QString argument;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("/usr/bin/tessivo"), QStringLiteral("/usr/bin/tessivo")},
        {QStringLiteral("/a b/x"), QStringLiteral("\"/a b/x\"")},
        {QStringLiteral("/a%b"), QStringLiteral("/a%%b")},
        // Inside quotes "\" and "$" are escaped, and the escape's "\" is
        // doubled once more by the string rules.
        {QStringLiteral("/a b\\$"), QStringLiteral("\"/a b\\\\\\\\\\\\$\"")},
        {QStringLiteral("q\"q"), QStringLiteral("\"q\\\\\"q\"")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExecValue({c.argument}), c.stored) << c.argument.toStdString();
    EXPECT_EQ(ExecValue({QStringLiteral("/p")}, QStringLiteral("%u")), QStringLiteral("/p %u"));
}

TEST(ExecLine, ValuesTheRulesForbidAreRefused)
{
    for (const QString &value : {QStringLiteral("\"open"), QStringLiteral("a;b"), QStringLiteral("a$b"),
                                 QStringLiteral("\"\\\\q\""), QStringLiteral("end\\")})
        EXPECT_EQ(ParseExecValue(value), std::nullopt) << value.toStdString();
    EXPECT_EQ(ParseExecValue(QStringLiteral("  a   b  ")), std::optional<QStringList>(QStringList{"a", "b"}));
}

TEST(DesktopEntryText, PassesTheValidatorAndTheLauncherRunsExactlyItsProgram)
{
    // GLib looks the program up before it expands "%%", so the folder the
    // launcher runs from has every other awkward character.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("c d\"$\\é`x'(1)"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(support::WriteStubProgram(folder, QStringLiteral("tessivo")));

    desktop::DesktopEntryText entry;
    entry.setString(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setString(QStringLiteral("Name"), QStringLiteral("Tessivo"));
    entry.setExec({folder + QStringLiteral("/tessivo"), QStringLiteral("a;b $HOME")}, QStringLiteral("%f"));
    entry.setBoolean(QStringLiteral("NoDisplay"), true);
    entry.setList(QStringLiteral("MimeType"), {QStringLiteral("image/jpeg"), QStringLiteral("x-content/video-dvd")});
    const QString path = root.filePath(QStringLiteral("tessivo-test.desktop"));
    support::WriteFile(path, entry.content());
    EXPECT_EQ(support::DesktopEntryProblems(path), QString());

    const QString file = root.filePath(QStringLiteral("picture 1.jpg"));
    support::WriteFile(file, "x");
    QProcess launcher;
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), path, file});
    ASSERT_TRUE(launcher.waitForFinished(30000));
    ASSERT_EQ(launcher.exitCode(), 0) << launcher.readAll().toStdString();
    EXPECT_EQ(support::StubArguments(folder, QStringLiteral("tessivo")),
              std::optional<QStringList>(QStringList{QStringLiteral("a;b $HOME"), file}));
}

TEST(DesktopFiles, IdsAndTheirFilesAreFoundInTheDataFoldersOnly)
{
    support::DesktopFolders folders;
    folders.addSystemProgram(QStringLiteral("viewer.desktop"));
    support::Touch(folders.systemData() + QStringLiteral("/applications/kde/editor.desktop"));
    support::Touch(folders.userApplications() + QStringLiteral("/mine.desktop"));

    EXPECT_EQ(desktop::FindDesktopFile(QStringLiteral("viewer.desktop")),
              folders.systemData() + QStringLiteral("/applications/viewer.desktop"));
    EXPECT_EQ(desktop::FindDesktopFile(QStringLiteral("kde-editor.desktop")),
              folders.systemData() + QStringLiteral("/applications/kde/editor.desktop"));
    EXPECT_EQ(desktop::FindDesktopFile(QStringLiteral("mine.desktop")),
              folders.userApplications() + QStringLiteral("/mine.desktop"));
    for (const QString &id : {QStringLiteral("absent.desktop"), QStringLiteral("../applications/viewer.desktop"),
                              QStringLiteral("viewer"), QStringLiteral("a b.desktop"), QString()})
        EXPECT_EQ(desktop::FindDesktopFile(id), QString()) << id.toStdString();
}

TEST(DesktopFiles, AFileIsWrittenOnlyWhenItsContentChanges)
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("deep/er/file.desktop"));
    EXPECT_EQ(desktop::WriteFileIfChanged(path, "one\n"), desktop::WriteResult::Written);
    const QString stamp = support::FileStamp(path);
    EXPECT_EQ(desktop::WriteFileIfChanged(path, "one\n"), desktop::WriteResult::Unchanged);
    EXPECT_EQ(support::FileStamp(path), stamp);
    EXPECT_EQ(desktop::WriteFileIfChanged(path, "two\n"), desktop::WriteResult::Written);
    EXPECT_EQ(support::ContentsOf(path), "two\n");

    // A folder where the file's folder should be: nothing is written.
    support::Touch(root.filePath(QStringLiteral("blocked")));
    EXPECT_EQ(desktop::WriteFileIfChanged(root.filePath(QStringLiteral("blocked/file")), "x"),
              desktop::WriteResult::Failed);

    EXPECT_EQ(desktop::RemoveFileIfThere(path), desktop::WriteResult::Written);
    EXPECT_EQ(desktop::RemoveFileIfThere(path), desktop::WriteResult::Unchanged);
}

TEST(DesktopFiles, WhatIsWrittenIsTheUsersAloneWhateverTheUmask)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("there"))));
    ASSERT_TRUE(QFile::setPermissions(root.filePath(QStringLiteral("there")), QFileDevice::Permissions(0x7755)));
    const support::ScopedUmask umask(0);
    // A launcher says what runs: no one else may write it, nor read it.
    const QString path = root.filePath(QStringLiteral("there/made/autostart/tessivo.desktop"));
    ASSERT_EQ(desktop::WriteFileIfChanged(path, "one\n"), desktop::WriteResult::Written);
    EXPECT_EQ(support::ModeOf(path), 0600);
    EXPECT_EQ(support::ModeOf(root.filePath(QStringLiteral("there/made/autostart"))), 0700);
    EXPECT_EQ(support::ModeOf(root.filePath(QStringLiteral("there/made"))), 0700);
    EXPECT_EQ(support::ModeOf(root.filePath(QStringLiteral("there"))), 0755) << "a folder that was there is kept";
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6666)));
    ASSERT_EQ(desktop::WriteFileIfChanged(path, "two\n"), desktop::WriteResult::Written);
    EXPECT_EQ(support::ModeOf(path), 0600) << "a rewrite narrows it";
}
