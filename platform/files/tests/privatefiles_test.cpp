#include "platform/files/PrivateFiles.h"

#include "tests/support/Files.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using privatefiles::CreatePrivateFile;
using privatefiles::MakePrivateFolder;
using privatefiles::NarrowToUser;
using support::ModeOf;

void setMode(const QString &path, int mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0) << path.toStdString();
}

TEST(PrivateFiles, FoldersAreTheUsersAloneWhateverTheUmask)
{
    for (const unsigned mask : {0u, 022u, 0277u}) {
        support::ScratchFolder scratch;
        const support::ScopedUmask umask(mask);
        const QString outer = scratch.path(QStringLiteral("share"));
        const QString folder = outer + QStringLiteral("/Quorvane");
        QString why;
        ASSERT_TRUE(MakePrivateFolder(folder, &why)) << mask << why.toStdString();
        EXPECT_EQ(ModeOf(outer), 0700) << "a folder made on the way, umask " << mask;
        EXPECT_EQ(ModeOf(folder), 0700) << mask;
        // Again: nothing to do.
        EXPECT_TRUE(MakePrivateFolder(folder));
        EXPECT_EQ(ModeOf(folder), 0700);
    }
}

TEST(PrivateFiles, AnOpenFolderIsNarrowedAndThoseOnTheWayAreLeft)
{
    support::ScratchFolder scratch;
    const QString outer = scratch.path(QStringLiteral("share"));
    const QString folder = outer + QStringLiteral("/Quorvane");
    ASSERT_TRUE(QDir().mkpath(folder));
    setMode(outer, 0755);
    setMode(folder, 0755);
    EXPECT_TRUE(MakePrivateFolder(folder));
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(outer), 0755);
}

TEST(PrivateFiles, AFileWhereTheFolderShouldBeFails)
{
    support::ScratchFolder scratch;
    const QString path = scratch.write(QStringLiteral("Quorvane"), "not a folder");
    QString why;
    EXPECT_FALSE(MakePrivateFolder(path, &why));
    EXPECT_TRUE(why.contains(path)) << why.toStdString();
    EXPECT_FALSE(MakePrivateFolder(path + QStringLiteral("/below"), &why));
}

TEST(PrivateFiles, FilesAreNarrowedToTheUsersBits)
{
    struct Case {
        int before;
        int after;
    };
    const Case cases[] = {{0644, 0600}, {0666, 0600}, {0600, 0600}, {0400, 0400}, {0755, 0700}, {0604, 0600}};
    support::ScratchFolder scratch;
    for (const Case &c : cases) {
        const QString path = scratch.write(QStringLiteral("file"), "x");
        setMode(path, c.before);
        EXPECT_TRUE(NarrowToUser(path));
        EXPECT_EQ(ModeOf(path), c.after) << std::oct << c.before;
    }
    EXPECT_TRUE(NarrowToUser(scratch.path(QStringLiteral("missing"))));
}

TEST(PrivateFiles, ANewFileIsTheUsersAloneWhateverTheUmask)
{
    for (const unsigned mask : {0u, 0277u}) {
        support::ScratchFolder scratch;
        const support::ScopedUmask umask(mask);
        const QString path = scratch.path(QStringLiteral("new"));
        const int fd = CreatePrivateFile(path);
        ASSERT_GE(fd, 0) << mask;
        EXPECT_EQ(::write(fd, "data", 4), 4) << "writable, umask " << mask;
        ::close(fd);
        EXPECT_EQ(ModeOf(path), 0600) << mask;

        // Never over anything already there.
        QString why;
        EXPECT_EQ(CreatePrivateFile(path, &why), -1);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(support::ContentsOf(path), QByteArray("data"));
    }
}

} // namespace
