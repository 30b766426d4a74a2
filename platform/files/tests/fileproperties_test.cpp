// A file's attributes and times for the properties dialog, on real files:
// Read-Only as the write bits, the hidden name, the birth time, and the
// modification time set in local time of a zone with summer time.
#include "platform/files/FileProperties.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/Files.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

mode_t ModeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

} // namespace

TEST(FileProperties, ReadOnlyIsTheWriteBits)
{
    support::ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("picture.jpg"), "x");
    const struct {
        mode_t before;
        bool readOnly;
        mode_t after;
    } cases[] = {
        {0664, true, 0444},  {0666, true, 0444},  {0644, true, 0444}, {0444, false, 0644},
        {0404, false, 0604}, {0640, false, 0640}, {0400, true, 0400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
        EXPECT_EQ(files::ReadFileProperties(path)->readOnly, !(c.before & S_IWUSR));
        EXPECT_TRUE(files::SetReadOnly(path, c.readOnly));
        EXPECT_EQ(ModeOf(path), c.after);
        EXPECT_EQ(files::ReadFileProperties(path)->readOnly, c.readOnly);
    }
    // Through a link the file itself changes, the link stays a link.
    const QString link = folder.path(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(files::SetReadOnly(link, true));
    EXPECT_EQ(ModeOf(path), 0400u);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(files::SetReadOnly(folder.path(QStringLiteral("gone.jpg")), true));
}

TEST(FileProperties, HiddenNamesBirthTimeAndMissingFiles)
{
    support::ScratchFolder folder;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QString hidden = folder.write(QStringLiteral(".secret.jpg"), "x");
    const QString plain = folder.write(QStringLiteral("plain.jpg"), "x");
    const std::optional<files::FileProperties> shown = files::ReadFileProperties(hidden);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->hidden);
    EXPECT_FALSE(files::ReadFileProperties(plain)->hidden);
    EXPECT_FALSE(shown->compressed);
    EXPECT_EQ(shown->modified.timeSpec(), Qt::LocalTime);
    EXPECT_GE(shown->modified, before);
    // The birth time, where the file system keeps one (ext4, btrfs, tmpfs do).
    if (shown->created.isValid()) {
        EXPECT_GE(shown->created, before);
        EXPECT_LE(shown->created, QDateTime::currentDateTime().addSecs(2));
    }
    EXPECT_FALSE(files::ReadFileProperties(folder.path(QStringLiteral("gone.jpg"))));
    EXPECT_FALSE(files::ReadFileProperties(QString()));
}

TEST(FileProperties, ModifiedTimesReadBackAsSetAcrossSummerTime)
{
    support::ScopedTimeZone zone(QStringLiteral("Europe/Berlin"));
    support::ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("song.mp3"), "x");
    ASSERT_EQ(QDateTime({2024, 7, 1}, {12, 0}, Qt::LocalTime).offsetFromUtc(), 7200) << "the zone is in force";
    // The access time stays as it was.
    struct timespec access[2] = {{123456789, 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), access, 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    const struct {
        const char *name;
        QDate date;
        QTime time;
        QDateTime expected; // the instant, in UTC
    } cases[] = {
        {"winter time", {2024, 1, 15}, {10, 20, 30}, QDateTime({2024, 1, 15}, {9, 20, 30}, Qt::UTC)},
        {"before the change to summer time",
         {2024, 3, 31},
         {1, 59, 59},
         QDateTime({2024, 3, 31}, {0, 59, 59}, Qt::UTC)},
        {"after the change to summer time", {2024, 3, 31}, {3, 0, 0}, QDateTime({2024, 3, 31}, {1, 0, 0}, Qt::UTC)},
        {"summer time", {2024, 7, 1}, {23, 59, 58}, QDateTime({2024, 7, 1}, {21, 59, 58}, Qt::UTC)},
        {"in the hour that comes twice", {2024, 10, 27}, {2, 30, 0}, QDateTime()},
        {"after the change back", {2024, 10, 27}, {3, 30, 0}, QDateTime({2024, 10, 27}, {2, 30, 0}, Qt::UTC)},
        {"before 1970", {1965, 6, 15}, {12, 0, 1}, QDateTime({1965, 6, 15}, {11, 0, 1}, Qt::UTC)},
        {"after 2038", {2040, 2, 29}, {0, 0, 1}, QDateTime({2040, 2, 28}, {23, 0, 1}, Qt::UTC)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime local = files::LocalDateTime(c.date, c.time);
        ASSERT_TRUE(files::SetModifiedTime(path, local)) << "the owner sets the times of a read-only file";
        const struct stat info = support::StatOf(path);
        if (c.expected.isValid()) {
            EXPECT_EQ(qint64(info.st_mtim.tv_sec), c.expected.toSecsSinceEpoch());
        }
        EXPECT_EQ(info.st_atim.tv_sec, 123456789);
        const QDateTime read = files::ReadFileProperties(path)->modified;
        EXPECT_EQ(read.date(), c.date);
        EXPECT_EQ(read.time(), c.time);
    }
    // A time in the gap of the change to summer time moves forward by the gap.
    EXPECT_EQ(files::LocalDateTime({2024, 3, 31}, {2, 30, 0}), QDateTime({2024, 3, 31}, {1, 30, 0}, Qt::UTC));
    ASSERT_TRUE(files::SetModifiedTime(path, files::LocalDateTime({2024, 3, 31}, {2, 30, 0})));
    EXPECT_EQ(files::ReadFileProperties(path)->modified.time(), QTime(3, 30, 0));
    // Milliseconds are kept.
    ASSERT_TRUE(files::SetModifiedTime(path, QDateTime({2020, 5, 5}, {5, 5, 5, 250}, Qt::LocalTime)));
    EXPECT_EQ(support::StatOf(path).st_mtim.tv_nsec, 250000000);
}

TEST(FileProperties, AFailedTimeChangeChangesNothing)
{
    support::ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("song.mp3"), "x");
    const struct stat before = support::StatOf(path);
    support::FaultyFileLayer layer;
    layer.FailEvery(files::FileCall::Times, EPERM);
    EXPECT_FALSE(files::SetModifiedTime(path, QDateTime({2001, 1, 1}, {0, 0}, Qt::LocalTime)));
    EXPECT_EQ(support::StatOf(path).st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_FALSE(files::SetModifiedTime(folder.path(QStringLiteral("gone.mp3")), QDateTime::currentDateTime()));
    EXPECT_FALSE(files::SetModifiedTime(path, QDateTime()));
    layer.FailEvery(files::FileCall::Chmod, EROFS);
    EXPECT_FALSE(files::SetReadOnly(path, true));
    EXPECT_EQ(ModeOf(path), before.st_mode & 07777);
}
