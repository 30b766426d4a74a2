// The careful file steps on real files: copies that are complete or absent,
// moves that keep their source until the target is complete, the same file
// under every spelling, and the wipe's passes and names, watched through
// the test file layer.
#include "quorvane/core/FileSteps.h"
#include "tests/support/FaultyFileLayer.h"
#include "tests/support/Files.h"
#include "tests/support/PrivateMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvane;

using files::FileCall;
using filesteps::Chunk;
using filesteps::Outcome;
using filesteps::Target;
using support::ContentsOf;
using support::EntryExists;
using support::FaultyFileLayer;
using support::FolderEntries;
using Call = support::FaultyFileLayer::Call;

namespace {

// Bytes that differ from position to position and from seed to seed.
QByteArray Pattern(qint64 size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242U + quint32(seed);
    for (qint64 i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x);
    }
    return bytes;
}

QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat StatOf(const QString &path, bool follow = true)
{
    struct stat info {};
    const QByteArray name = Encoded(path);
    EXPECT_EQ(follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info), 0) << path.toStdString();
    return info;
}

// Gives a file fixed times in the past.
void AgeFile(const QString &path)
{
    const struct timespec times[2] = {{1000000000, 5000}, {1000000000, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Encoded(path).constData(), times, 0), 0);
}

bool SameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool IsTmpFileOpen(const Call &c)
{
    return (c.flags & O_TMPFILE) == O_TMPFILE;
}

bool HasFlags(const Call &c)
{
    return c.flags != 0;
}

class FileStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("from")));
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("to")));
        source = from(QStringLiteral("picture.jpg"));
        target = to(QStringLiteral("picture.jpg"));
        content = Pattern(2 * Chunk + Chunk / 2, 1);
        support::WriteFile(source, content);
        AgeFile(source);
        ::chmod(Encoded(source).constData(), 0444);
    }
    // Puts the source back as it was made, however it was left.
    void remakeSource()
    {
        ::unlink(Encoded(source).constData());
        support::WriteFile(source, content);
    }
    // The source's rename reports another file system, as a move to another mount sees it.
    void acrossFileSystems(FaultyFileLayer &layer) const
    {
        const QByteArray name = Encoded(source);
        layer.FailIf(
            FileCall::Rename, [name](const Call &c) { return c.path == name; }, EXDEV);
    }
    QString from(const QString &name) const { return root + QStringLiteral("/from/") + name; }
    QString to(const QString &name) const { return root + QStringLiteral("/to/") + name; }
    QStringList targetEntries() const { return FolderEntries(root + QStringLiteral("/to")); }

    QTemporaryDir dir;
    QString root, source, target;
    QByteArray content;
};

} // namespace

// ---- Copies: every way of making and placing the copy gives the same file.

struct CopyWay {
    const char *name;
    std::function<void(FaultyFileLayer &)> setUp;
};

void PrintTo(const CopyWay &way, std::ostream *os)
{
    *os << way.name;
}

class CopyWays : public FileStepsTest, public ::testing::WithParamInterface<CopyWay> {};

TEST_P(CopyWays, ANewCopyIsTheSourceWithItsTimeAndMode)
{
    FaultyFileLayer layer;
    GetParam().setUp(layer);
    const struct stat before = StatOf(source);

    const Outcome outcome = filesteps::copyFile(source, target, false);

    ASSERT_TRUE(outcome.ok) << outcome.reason.toStdString();
    EXPECT_TRUE(ContentsOf(target) == content);
    EXPECT_TRUE(ContentsOf(source) == content);
    const struct stat made = StatOf(target);
    const struct stat after = StatOf(source);
    EXPECT_TRUE(SameTime(made.st_mtim, before.st_mtim));
    EXPECT_EQ(made.st_mode & 07777, 0644U) << "the source's mode plus write for the owner";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_TRUE(SameTime(after.st_mtim, before.st_mtim));
    EXPECT_EQ(targetEntries(), QStringList{QStringLiteral("picture.jpg")});
    for (const Call &c : layer.calls()) {
        if (c.kind == FileCall::Write || c.kind == FileCall::CopyRange || c.kind == FileCall::Read) {
            EXPECT_LE(c.count, size_t(Chunk));
        }
    }
}

TEST_P(CopyWays, AReplacementIsWholeAndAnUnconfirmedOneIsRefused)
{
    FaultyFileLayer layer;
    GetParam().setUp(layer);
    const QByteArray old = Pattern(3 * Chunk + 17, 2); // longer than the source
    support::WriteFile(target, old);

    const Outcome refused = filesteps::copyFile(source, target, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, EEXIST);
    EXPECT_TRUE(ContentsOf(target) == old);

    const Outcome replaced = filesteps::copyFile(source, target, true);
    ASSERT_TRUE(replaced.ok) << replaced.reason.toStdString();
    EXPECT_TRUE(ContentsOf(target) == content);
    EXPECT_EQ(targetEntries(), QStringList{QStringLiteral("picture.jpg")});
}

INSTANTIATE_TEST_SUITE_P(
    FileSteps, CopyWays,
    ::testing::Values(CopyWay{"InTheKernel", [](FaultyFileLayer &) {}},
                      CopyWay{"ThroughABuffer", [](FaultyFileLayer &l) { l.FailEvery(FileCall::CopyRange, ENOSYS); }},
                      CopyWay{"UnderAHiddenName",
                              [](FaultyFileLayer &l) { l.FailIf(FileCall::Open, IsTmpFileOpen, EOPNOTSUPP); }},
                      CopyWay{"WithoutNoReplace",
                              [](FaultyFileLayer &l) {
                                  l.FailIf(FileCall::Open, IsTmpFileOpen, EOPNOTSUPP);
                                  l.FailIf(FileCall::Rename, HasFlags, EINVAL);
                              }},
                      CopyWay{"WithoutNoReplaceOrLinks",
                              [](FaultyFileLayer &l) {
                                  l.FailIf(FileCall::Open, IsTmpFileOpen, EOPNOTSUPP);
                                  l.FailIf(FileCall::Rename, HasFlags, EINVAL);
                                  l.FailEvery(FileCall::Link, EPERM);
                              }}),
    [](const ::testing::TestParamInfo<CopyWay> &info) { return std::string(info.param.name); });

TEST_F(FileStepsTest, AShortWriteIsWrittenOnAndTheCopyIsWhole)
{
    FaultyFileLayer layer;
    layer.FailEvery(FileCall::CopyRange, ENOSYS);
    layer.WriteShort(2);
    ASSERT_TRUE(filesteps::copyFile(source, target, false).ok);
    EXPECT_TRUE(ContentsOf(target) == content);
}

// ---- Copies that fail: nothing half made is ever left.

struct CopyFault {
    const char *name;
    std::function<void(FaultyFileLayer &)> setUp;
};

void PrintTo(const CopyFault &fault, std::ostream *os)
{
    *os << fault.name;
}

class CopyFaults : public FileStepsTest, public ::testing::WithParamInterface<CopyFault> {};

TEST_P(CopyFaults, AFailedCopyLeavesTheOldTargetAndNoTemporaryFile)
{
    const QByteArray old = Pattern(Chunk / 3, 3);
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing target" : "a new target");
        QFile::remove(target);
        if (existing)
            support::WriteFile(target, old);
        const QStringList entries = targetEntries();
        FaultyFileLayer layer;
        GetParam().setUp(layer);

        const Outcome outcome = filesteps::copyFile(source, target, existing);

        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.reason.isEmpty());
        EXPECT_EQ(targetEntries(), entries);
        if (existing) {
            EXPECT_TRUE(ContentsOf(target) == old);
        }
        EXPECT_TRUE(ContentsOf(source) == content);
    }
}

TEST_P(CopyFaults, AFailedMoveAcrossFileSystemsKeepsItsSource)
{
    FaultyFileLayer layer;
    GetParam().setUp(layer);
    const QByteArray from = Encoded(source);
    acrossFileSystems(layer);

    bool copied = true;
    const Outcome outcome = filesteps::moveFile(source, target, false, &copied);

    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(ContentsOf(source) == content);
    EXPECT_TRUE(targetEntries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    FileSteps, CopyFaults,
    ::testing::Values(CopyFault{"EioAtTheSecondWrite",
                                [](FaultyFileLayer &l) {
                                    l.FailEvery(FileCall::CopyRange, ENOSYS);
                                    l.FailCall(FileCall::Write, 2, EIO);
                                }},
                      CopyFault{"EioAtTheSecondKernelCopy",
                                [](FaultyFileLayer &l) { l.FailCall(FileCall::CopyRange, 2, EIO); }},
                      CopyFault{"NoSpaceAtTheSync", [](FaultyFileLayer &l) { l.FailCall(FileCall::Sync, 1, ENOSPC); }},
                      CopyFault{"AShortWriteThenAFullMedium",
                                [](FaultyFileLayer &l) {
                                    l.FailEvery(FileCall::CopyRange, ENOSYS);
                                    l.WriteShort(2);
                                    l.FailCall(FileCall::Write, 3, ENOSPC);
                                }},
                      CopyFault{"AFailingWriteUnderAHiddenName",
                                [](FaultyFileLayer &l) {
                                    l.FailIf(FileCall::Open, IsTmpFileOpen, EOPNOTSUPP);
                                    l.FailEvery(FileCall::CopyRange, ENOSYS);
                                    l.FailCall(FileCall::Write, 3, EIO);
                                }},
                      CopyFault{"APlacementThatFails",
                                [](FaultyFileLayer &l) {
                                    l.FailIf(FileCall::Open, IsTmpFileOpen, EOPNOTSUPP);
                                    l.FailIf(
                                        FileCall::Rename, [](const Call &c) { return c.path2.endsWith("picture.jpg"); },
                                        EIO);
                                }}),
    [](const ::testing::TestParamInfo<CopyFault> &info) { return std::string(info.param.name); });

TEST_F(FileStepsTest, AFolderThatCannotBeSyncedFailsTheCopyAndKeepsTheSourceOfAMove)
{
    FaultyFileLayer layer;
    const QByteArray from = Encoded(source);
    acrossFileSystems(layer);
    layer.FailCall(FileCall::Sync, 2, EIO); // the file's sync passes, its folder's fails
    const Outcome outcome = filesteps::moveFile(source, target, false);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, EIO);
    EXPECT_TRUE(ContentsOf(source) == content);
    EXPECT_EQ(layer.count(FileCall::Unlink), 0);
}

TEST_F(FileStepsTest, ASourceThatGrowsDuringTheCopyFails)
{
    for (const bool inKernel : {true, false}) {
        SCOPED_TRACE(inKernel ? "in the kernel" : "through a buffer");
        remakeSource();
        FaultyFileLayer layer;
        if (!inKernel)
            layer.FailEvery(FileCall::CopyRange, ENOSYS);
        const QString grown = source;
        layer.OnCall(inKernel ? FileCall::CopyRange : FileCall::Read, [grown](const Call &c) {
            if (c.number != 2)
                return;
            QFile file(grown);
            file.setPermissions(file.permissions() | QFile::WriteOwner);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("more");
        });
        const Outcome outcome = filesteps::copyFile(source, target, false);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, QStringLiteral("The file changed while it was being copied."));
        EXPECT_TRUE(targetEntries().isEmpty());
    }
}

// ---- Sources and targets that are refused.

TEST_F(FileStepsTest, SourcesThatAreNoRegularFileAreRefusedWithoutWaiting)
{
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("from/folder.jpg")));
    ASSERT_EQ(::mkfifo(Encoded(from(QStringLiteral("pipe.mp3"))).constData(), 0644), 0);
    const struct {
        QString path;
        int error;
    } cases[] = {
        {from(QStringLiteral("missing.jpg")), ENOENT},
        {from(QStringLiteral("folder.jpg")), EISDIR},
        {from(QStringLiteral("pipe.mp3")), 0},
        {QStringLiteral("/dev/null"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Outcome copy = filesteps::copyFile(c.path, to(QStringLiteral("x.jpg")), false);
        EXPECT_FALSE(copy.ok);
        EXPECT_EQ(copy.error, c.error);
        EXPECT_FALSE(copy.reason.isEmpty());
        const Outcome move = filesteps::moveFile(c.path, to(QStringLiteral("x.jpg")), false);
        EXPECT_FALSE(move.ok);
        EXPECT_TRUE(targetEntries().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(from(QStringLiteral("folder.jpg"))).isDir());
    EXPECT_TRUE(EntryExists(from(QStringLiteral("pipe.mp3"))));
}

TEST_F(FileStepsTest, ASymbolicLinkIsCopiedAndMovedAsItsContent)
{
    const QString link = from(QStringLiteral("link.jpg"));
    ASSERT_EQ(::symlink("picture.jpg", Encoded(link).constData()), 0);

    ASSERT_TRUE(filesteps::copyFile(link, to(QStringLiteral("copy.jpg")), false).ok);
    EXPECT_FALSE(QFileInfo(to(QStringLiteral("copy.jpg"))).isSymLink());
    EXPECT_TRUE(ContentsOf(to(QStringLiteral("copy.jpg"))) == content);

    // Renamed into another folder, the relative link would point at nothing.
    ASSERT_TRUE(filesteps::moveFile(link, to(QStringLiteral("moved.jpg")), false).ok);
    EXPECT_FALSE(QFileInfo(to(QStringLiteral("moved.jpg"))).isSymLink());
    EXPECT_TRUE(ContentsOf(to(QStringLiteral("moved.jpg"))) == content);
    EXPECT_FALSE(EntryExists(link));
    EXPECT_TRUE(ContentsOf(source) == content) << "the file the link showed stays";
}

TEST_F(FileStepsTest, TheSameFileUnderAnotherSpellingIsRefused)
{
    ASSERT_EQ(::link(Encoded(source).constData(), Encoded(to(QStringLiteral("hard.jpg"))).constData()), 0);
    ASSERT_EQ(::symlink(Encoded(root + QStringLiteral("/from")).constData(),
                        Encoded(root + QStringLiteral("/linked")).constData()),
              0);
    ASSERT_EQ(::symlink("../from/picture.jpg", Encoded(to(QStringLiteral("points.jpg"))).constData()), 0);
    const QStringList spellings = {
        root + QStringLiteral("/from/./picture.jpg"),
        root + QStringLiteral("//from//picture.jpg"),
        root + QStringLiteral("/to/../from/picture.jpg"),
        root + QStringLiteral("/linked/picture.jpg"),
        to(QStringLiteral("hard.jpg")),
        to(QStringLiteral("points.jpg")),
    };
    for (const QString &spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        EXPECT_EQ(filesteps::inspectTarget(source, spelling), Target::SameFile);
        for (const bool replace : {false, true}) {
            const Outcome copy = filesteps::copyFile(source, spelling, replace);
            EXPECT_FALSE(copy.ok);
            EXPECT_EQ(copy.reason, QStringLiteral("The source and the destination are the same file."));
            EXPECT_FALSE(filesteps::moveFile(source, spelling, replace).ok);
        }
        EXPECT_TRUE(ContentsOf(source) == content);
    }
    EXPECT_EQ(StatOf(source).st_nlink, 2U);
}

TEST_F(FileStepsTest, AnyEntryOfTheTargetsNameIsSeenAndAFolderIsNeverReplaced)
{
    support::WriteFile(to(QStringLiteral(".hidden.jpg")), "old");
    ASSERT_EQ(::symlink("nowhere", Encoded(to(QStringLiteral("dangling.jpg"))).constData()), 0);
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("to/folder.jpg/inner")));
    support::WriteFile(to(QStringLiteral("folder.jpg/inner/keep.jpg")), "keep");

    EXPECT_EQ(filesteps::inspectTarget(source, to(QStringLiteral(".hidden.jpg"))), Target::File);
    EXPECT_EQ(filesteps::inspectTarget(source, to(QStringLiteral("dangling.jpg"))), Target::File);
    EXPECT_EQ(filesteps::inspectTarget(source, to(QStringLiteral("folder.jpg"))), Target::Folder);
    EXPECT_EQ(filesteps::inspectTarget(source, to(QStringLiteral("new.jpg"))), Target::None);

    EXPECT_FALSE(filesteps::copyFile(source, to(QStringLiteral(".hidden.jpg")), false).ok);
    EXPECT_EQ(ContentsOf(to(QStringLiteral(".hidden.jpg"))), QByteArray("old"));
    for (const bool replace : {false, true}) {
        EXPECT_FALSE(filesteps::copyFile(source, to(QStringLiteral("folder.jpg")), replace).ok);
        EXPECT_FALSE(filesteps::moveFile(source, to(QStringLiteral("folder.jpg")), replace).ok);
    }
    EXPECT_EQ(ContentsOf(to(QStringLiteral("folder.jpg/inner/keep.jpg"))), QByteArray("keep"));
    EXPECT_FALSE(filesteps::deleteFile(to(QStringLiteral("folder.jpg"))).ok) << "nothing is removed recursively";
    EXPECT_TRUE(EntryExists(to(QStringLiteral("folder.jpg/inner/keep.jpg"))));
    EXPECT_TRUE(ContentsOf(source) == content);
}

TEST_F(FileStepsTest, NamesWithANewlineOrBytesThatAreNoUtf8LoseNothing)
{
    const QString newline = from(QStringLiteral("two\nlines.jpg"));
    support::WriteFile(newline, "lines");
    ASSERT_TRUE(filesteps::copyFile(newline, to(QStringLiteral("two\nlines.jpg")), false).ok);
    EXPECT_EQ(ContentsOf(to(QStringLiteral("two\nlines.jpg"))), QByteArray("lines"));

    const QByteArray raw = Encoded(root) + "/from/bad\xff\xfe.jpg";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "raw", 3), 3);
    ::close(fd);
    // Qt's names cannot hold such bytes: the name that comes through names
    // no file, and the file stays as it is.
    const QString named = QFile::decodeName(raw);
    const Outcome copy = filesteps::copyFile(named, to(QStringLiteral("bad.jpg")), false);
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.error, ENOENT);
    EXPECT_FALSE(filesteps::moveFile(named, to(QStringLiteral("bad.jpg")), false).ok);
    EXPECT_EQ(targetEntries(), QStringList{QStringLiteral("two\nlines.jpg")});
    struct stat info {};
    EXPECT_EQ(::lstat(raw.constData(), &info), 0);
    EXPECT_EQ(info.st_size, 3);
    ::unlink(raw.constData()); // the temporary folder's removal cannot name it either
}

// ---- Moves.

TEST_F(FileStepsTest, AMoveOnOneFileSystemIsARenameOfTheSameFile)
{
    const ino_t inode = StatOf(source).st_ino;
    bool copied = false;
    ASSERT_TRUE(filesteps::moveFile(source, target, false, &copied).ok);
    EXPECT_TRUE(copied);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_EQ(StatOf(target).st_ino, inode);
    EXPECT_TRUE(ContentsOf(target) == content);
}

TEST_F(FileStepsTest, AMoveOverAnExistingTargetNeedsTheConfirmation)
{
    support::WriteFile(target, "old");
    EXPECT_FALSE(filesteps::moveFile(source, target, false).ok);
    EXPECT_EQ(ContentsOf(target), QByteArray("old"));
    EXPECT_TRUE(ContentsOf(source) == content);
    ASSERT_TRUE(filesteps::moveFile(source, target, true).ok);
    EXPECT_TRUE(ContentsOf(target) == content);
    EXPECT_FALSE(EntryExists(source));
}

TEST_F(FileStepsTest, AMoveAcrossFileSystemsIsAVerifiedCopyThenTheSourceRemoved)
{
    // The real crossing is below on a tmpfs; here the rename reports it.
    FaultyFileLayer layer;
    const QByteArray from = Encoded(source);
    acrossFileSystems(layer);
    const struct stat before = StatOf(source);
    bool copied = false;
    ASSERT_TRUE(filesteps::moveFile(source, target, false, &copied).ok);
    EXPECT_TRUE(copied);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_TRUE(ContentsOf(target) == content);
    EXPECT_TRUE(SameTime(StatOf(target).st_mtim, before.st_mtim));
    // The source went only after the copy's sync.
    const auto &calls = layer.calls();
    const auto synced =
        std::find_if(calls.begin(), calls.end(), [](const Call &c) { return c.kind == FileCall::Sync; });
    const auto removed = std::find_if(calls.begin(), calls.end(),
                                      [from](const Call &c) { return c.kind == FileCall::Unlink && c.path == from; });
    ASSERT_NE(synced, calls.end());
    ASSERT_NE(removed, calls.end());
    EXPECT_LT(synced - calls.begin(), removed - calls.begin());
}

TEST_F(FileStepsTest, ASourceThatCannotBeRemovedAfterTheCopyIsKept)
{
    FaultyFileLayer layer;
    const QByteArray from = Encoded(source);
    acrossFileSystems(layer);
    layer.FailIf(
        FileCall::Unlink, [from](const Call &c) { return c.path == from; }, EACCES);
    bool copied = false;
    const Outcome outcome = filesteps::moveFile(source, target, false, &copied);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(copied);
    EXPECT_TRUE(ContentsOf(source) == content);
    EXPECT_TRUE(ContentsOf(target) == content);
}

// ---- The write test.

TEST_F(FileStepsTest, TheWriteTestLeavesNothingBehind)
{
    EXPECT_TRUE(filesteps::folderWritable(root + QStringLiteral("/to")));
    EXPECT_TRUE(targetEntries().isEmpty());
    EXPECT_FALSE(filesteps::folderWritable(root + QStringLiteral("/missing")));
    EXPECT_FALSE(filesteps::folderWritable(source)) << "a file is no folder";
}

// ---- Real file systems: a small tmpfs of the test's own.

namespace {

class TmpfsTest : public FileStepsTest {
protected:
    void SetUp() override
    {
        FileStepsTest::SetUp();
        QString why;
        tmpfs = support::PrivateTmpfs::Mount(4 << 20, &why);
        if (!tmpfs)
            GTEST_SKIP() << "needs a tmpfs of its own: " << why.toStdString();
    }
    std::unique_ptr<support::PrivateTmpfs> tmpfs;
};

} // namespace

TEST_F(TmpfsTest, AMoveAcrossFileSystemsKeepsTheBytesAndRemovesTheSource)
{
    const QString across = tmpfs->filePath(QStringLiteral("picture.jpg"));
    ASSERT_NE(StatOf(root).st_dev, StatOf(tmpfs->path()).st_dev);
    const struct stat before = StatOf(source);
    bool copied = false;
    ASSERT_TRUE(filesteps::moveFile(source, across, false, &copied).ok);
    EXPECT_TRUE(copied);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_TRUE(ContentsOf(across) == content);
    EXPECT_TRUE(SameTime(StatOf(across).st_mtim, before.st_mtim));
    EXPECT_EQ(FolderEntries(tmpfs->path()), QStringList{QStringLiteral("picture.jpg")});
}

TEST_F(TmpfsTest, AFullMediumLeavesTheOldTargetAndNoTemporaryFile)
{
    const QString old = tmpfs->filePath(QStringLiteral("picture.jpg"));
    support::WriteFile(old, "the old picture");
    ASSERT_FALSE(tmpfs->fill(Chunk / 4).isEmpty());
    const QStringList entries = FolderEntries(tmpfs->path());

    const Outcome copy = filesteps::copyFile(source, old, true);
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.error, ENOSPC);
    const Outcome move = filesteps::moveFile(source, old, true);
    EXPECT_FALSE(move.ok);

    EXPECT_EQ(ContentsOf(old), QByteArray("the old picture"));
    EXPECT_EQ(FolderEntries(tmpfs->path()), entries);
    EXPECT_TRUE(ContentsOf(source) == content);
}

TEST_F(TmpfsTest, AReadOnlyMountTakesNothing)
{
    ASSERT_TRUE(tmpfs->setReadOnly(true));
    EXPECT_FALSE(filesteps::folderWritable(tmpfs->path()));
    const Outcome copy = filesteps::copyFile(source, tmpfs->filePath(QStringLiteral("picture.jpg")), false);
    EXPECT_FALSE(copy.ok);
    EXPECT_EQ(copy.error, EROFS);
    EXPECT_TRUE(FolderEntries(tmpfs->path()).isEmpty());
    ASSERT_TRUE(tmpfs->setReadOnly(false));
    EXPECT_TRUE(filesteps::folderWritable(tmpfs->path()));
}

TEST_F(TmpfsTest, ABindMountOfTheSourcesFolderIsTheSameFile)
{
    const QString mirror = root + QStringLiteral("/mirror");
    ASSERT_TRUE(QDir().mkpath(mirror));
    QString why;
    const auto bind = support::BindMount::Make(root + QStringLiteral("/from"), mirror, &why);
    ASSERT_TRUE(bind) << why.toStdString();
    const QString spelling = mirror + QStringLiteral("/picture.jpg");
    EXPECT_EQ(filesteps::inspectTarget(source, spelling), Target::SameFile);
    EXPECT_FALSE(filesteps::copyFile(source, spelling, true).ok);
    EXPECT_FALSE(filesteps::moveFile(source, spelling, true).ok);
    EXPECT_TRUE(ContentsOf(source) == content);
}

// ---- The wipe.

namespace {

class WipeTest : public FileStepsTest {
protected:
    // Whether the writes of the calls cover [0, size) once, each with bytes
    // that `fits`.
    static void ExpectPass(const std::vector<Call> &writes, qint64 size, const std::function<bool(char)> &fits)
    {
        qint64 covered = 0;
        for (const Call &w : writes) {
            EXPECT_EQ(w.offset, covered);
            EXPECT_LE(w.count, size_t(Chunk));
            EXPECT_TRUE(std::all_of(w.data.begin(), w.data.end(), fits));
            covered += w.data.size();
        }
        EXPECT_EQ(covered, size);
    }
};

} // namespace

TEST_F(WipeTest, ThreePassesOverTheWholeLengthInChunksEachSynced)
{
    FaultyFileLayer layer;
    layer.keepWrittenData(true);
    const qint64 size = content.size();
    filesteps::FileIdentity identity;
    ASSERT_TRUE(filesteps::overwriteFile(source, &identity).ok);

    const std::vector<Call> writes = layer.calls(FileCall::Write);
    const std::vector<Call> syncs = layer.calls(FileCall::Sync);
    ASSERT_EQ(writes.size(), 9U) << "three chunks a pass";
    ASSERT_EQ(syncs.size(), 3U);
    // Each pass is synced before the next begins.
    const auto &calls = layer.calls();
    int pass = 0;
    qint64 writtenInPass = 0;
    for (const Call &c : calls) {
        if (c.kind == FileCall::Write)
            writtenInPass += c.data.size();
        if (c.kind == FileCall::Sync) {
            EXPECT_EQ(c.flags, 1) << "a data sync";
            EXPECT_EQ(writtenInPass, size) << "pass " << pass;
            writtenInPass = 0;
            ++pass;
        }
    }
    std::vector<Call> first(writes.begin(), writes.begin() + 3), second(writes.begin() + 3, writes.begin() + 6),
        third(writes.begin() + 6, writes.end());
    ExpectPass(first, size, [](char) { return true; });
    ExpectPass(second, size, [](char b) { return quint8(b) == 0x55; });
    ExpectPass(third, size, [](char b) { return quint8(b) == 0xAA; });
    QByteArray random;
    for (const Call &w : first)
        random += w.data;
    EXPECT_NE(random, content);
    EXPECT_TRUE(ContentsOf(source) == QByteArray(size, char(0xAA)));
    EXPECT_EQ(identity.inode, StatOf(source).st_ino);
}

TEST_F(WipeTest, TheWipedFileLeavesUnderAWipeNameOfItsLength)
{
    const QString short5 = from(QStringLiteral("a.jpg"));
    support::WriteFile(short5, "abc");
    FaultyFileLayer layer;
    filesteps::FileIdentity identity;
    ASSERT_TRUE(filesteps::overwriteFile(short5, &identity).ok);
    QString wipeName;
    ASSERT_TRUE(filesteps::removeWipedFile(short5, identity, &wipeName).ok);

    EXPECT_EQ(wipeName.size(), 5);
    for (const QChar c : wipeName)
        EXPECT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('y')) << wipeName.toStdString();
    const std::vector<Call> renames = layer.calls(FileCall::Rename);
    ASSERT_EQ(renames.size(), 1U);
    EXPECT_EQ(renames[0].path2, Encoded(from(wipeName)));
    EXPECT_NE(renames[0].flags, 0) << "never over another file";
    EXPECT_FALSE(EntryExists(short5));
    EXPECT_FALSE(EntryExists(from(wipeName)));
    EXPECT_EQ(FolderEntries(root + QStringLiteral("/from")), QStringList{QStringLiteral("picture.jpg")});
}

TEST_F(WipeTest, AFileHoldingTheDrawnNameIsUntouched)
{
    FaultyFileLayer layer;
    QString taken;
    layer.OnCall(FileCall::Rename, [&taken](const Call &c) {
        if (c.number == 1) {
            taken = QFile::decodeName(c.path2);
            support::WriteFile(taken, "somebody's file");
        }
    });
    filesteps::FileIdentity identity;
    ASSERT_TRUE(filesteps::overwriteFile(source, &identity).ok);
    QString wipeName;
    ASSERT_TRUE(filesteps::removeWipedFile(source, identity, &wipeName).ok);
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_NE(from(wipeName), taken);
    EXPECT_EQ(ContentsOf(taken), QByteArray("somebody's file"));
    EXPECT_FALSE(EntryExists(source));
    EXPECT_EQ(layer.count(FileCall::Rename), 2);
}

TEST_F(WipeTest, WithoutNoReplaceALinkAndWithNeitherTheOldName)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "links" : "no links");
        remakeSource();
        FaultyFileLayer layer;
        layer.FailIf(FileCall::Rename, HasFlags, EINVAL);
        if (!links)
            layer.FailEvery(FileCall::Link, EPERM);
        filesteps::FileIdentity identity;
        ASSERT_TRUE(filesteps::overwriteFile(source, &identity).ok);
        QString wipeName;
        ASSERT_TRUE(filesteps::removeWipedFile(source, identity, &wipeName).ok);
        EXPECT_EQ(wipeName.isEmpty(), !links);
        EXPECT_EQ(FolderEntries(root + QStringLiteral("/from")), QStringList());
        EXPECT_EQ(layer.count(FileCall::Rename), 1) << "the flagged one only, never a plain rename";
        EXPECT_EQ(layer.count(FileCall::Link), 1);
    }
}

TEST_F(WipeTest, OnlyTheWipedFileIsDeleted)
{
    filesteps::FileIdentity identity;
    ASSERT_TRUE(filesteps::overwriteFile(source, &identity).ok);
    // Another file came under the name while the wipe paused.
    ASSERT_EQ(::unlink(Encoded(source).constData()), 0);
    support::WriteFile(source, "new file");
    EXPECT_FALSE(filesteps::removeWipedFile(source, identity).ok);
    EXPECT_EQ(ContentsOf(source), QByteArray("new file"));
}

TEST_F(WipeTest, AFailedPassStopsTheWipeAndKeepsNameAndMode)
{
    const struct {
        const char *name;
        FileCall kind;
        int n;
    } faults[] = {{"the open", FileCall::Open, 1},
                  {"a write of pass 2", FileCall::Write, 4},
                  {"the second sync", FileCall::Sync, 2}};
    for (const auto &f : faults) {
        SCOPED_TRACE(f.name);
        FaultyFileLayer layer;
        layer.FailCall(f.kind, f.n, EIO);
        filesteps::FileIdentity identity;
        const Outcome outcome = filesteps::overwriteFile(source, &identity);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.error, EIO);
        EXPECT_EQ(StatOf(source).st_mode & 07777, 0444U);
        EXPECT_EQ(FolderEntries(root + QStringLiteral("/from")), QStringList{QStringLiteral("picture.jpg")});
        EXPECT_EQ(layer.count(FileCall::Rename), 0);
        EXPECT_EQ(layer.count(FileCall::Unlink), 0);
    }
}

TEST_F(WipeTest, ReadOnlyAndEmptyFilesAreWipedLinksAreNot)
{
    // Read-only (0444 from the fixture) and empty files are wiped.
    const QString empty = from(QStringLiteral("empty.jpg"));
    support::WriteFile(empty, {});
    for (const QString &path : {source, empty}) {
        SCOPED_TRACE(path.toStdString());
        filesteps::FileIdentity identity;
        ASSERT_TRUE(filesteps::overwriteFile(path, &identity).ok);
        ASSERT_TRUE(filesteps::removeWipedFile(path, identity).ok);
        EXPECT_FALSE(EntryExists(path));
    }
    EXPECT_TRUE(FolderEntries(root + QStringLiteral("/from")).isEmpty());

    // A symbolic link is never wiped through, nor a file with other names.
    const QString real = to(QStringLiteral("real.jpg"));
    support::WriteFile(real, "real");
    const QString link = from(QStringLiteral("link.jpg"));
    ASSERT_EQ(::symlink(Encoded(real).constData(), Encoded(link).constData()), 0);
    const QString hard = from(QStringLiteral("hard.jpg"));
    ASSERT_EQ(::link(Encoded(real).constData(), Encoded(hard).constData()), 0);
    for (const QString &path : {link, hard}) {
        SCOPED_TRACE(path.toStdString());
        filesteps::FileIdentity identity;
        EXPECT_FALSE(filesteps::overwriteFile(path, &identity).ok);
    }
    EXPECT_EQ(ContentsOf(real), QByteArray("real"));
    EXPECT_TRUE(EntryExists(link));
    EXPECT_TRUE(EntryExists(hard));
}

// ---- The random data.

TEST(RandomData, TheRandomStringsHaveTheirLengthsAndValues)
{
    EXPECT_TRUE(RandomByteString(0).isEmpty());
    EXPECT_TRUE(XorRandomString(QByteArray()).isEmpty());
    const QByteArray drawn = RandomByteString(Chunk);
    ASSERT_EQ(drawn.size(), Chunk);
    std::array<int, 256> counts{};
    for (const char b : drawn)
        ++counts[quint8(b)];
    EXPECT_EQ(counts[255], 0) << "codes 0 to 254 only";
    for (int v = 0; v < 255; ++v)
        EXPECT_GT(counts[v], 0) << v;

    // Each key is Int(r * 255) + 17 modulo 256: never 16.
    const QByteArray zeros(Chunk, '\0');
    const QByteArray keys = XorRandomString(zeros);
    ASSERT_EQ(keys.size(), Chunk);
    EXPECT_EQ(zeros, QByteArray(Chunk, '\0')) << "the input stays as it was";
    EXPECT_FALSE(keys.contains(char(16)));
    EXPECT_TRUE(keys.contains(char(0)));
    EXPECT_NE(XorRandomString(zeros), keys) << "fresh bytes each time";
}

TEST(RandomData, WipeNamesAreLettersAToY)
{
    std::array<int, 26> seen{};
    for (int i = 0; i < 200; ++i) {
        const QString name = filesteps::WipeName(12);
        ASSERT_EQ(name.size(), 12);
        for (const QChar c : name) {
            ASSERT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('y')) << name.toStdString();
            ++seen[c.unicode() - 'a'];
        }
    }
    EXPECT_EQ(seen[25], 0);
    EXPECT_TRUE(std::all_of(seen.begin(), seen.begin() + 25, [](int n) { return n > 0; }));
}

// ---- New names.

TEST(FileNames, OnlyNamesAFolderCanHoldAreValid)
{
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {QStringLiteral("holiday.jpg"), true},
        {QStringLiteral(".hidden"), true},
        {QStringLiteral("a b 'c' \"d\".png"), true},
        {QString::fromUtf8("\xc3\xa9t\xc3\xa9.jpg"), true},
        {QString(255, QChar(u'x')), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("/"), false},
        {QStringLiteral("a\nb"), false},
        {QStringLiteral("a\tb"), false},
        {QString(QChar(0)), false},
        {QStringLiteral("a") + QChar(0x7f), false},
        {QString(256, QChar(u'x')), false},
        // 128 two-byte characters are 256 bytes.
        {QString(128, QChar(0xe9)), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filesteps::ValidFileName(c.name), c.valid) << c.name.toStdString();
}

TEST_F(FileStepsTest, ARenameNeverGoesOverAnotherFile)
{
    const QString taken = from(QStringLiteral("taken.jpg"));
    support::WriteFile(taken, "other");
    const Outcome refused = filesteps::renameFile(source, taken);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, EEXIST);
    EXPECT_EQ(ContentsOf(taken), QByteArray("other"));
    EXPECT_TRUE(ContentsOf(source) == content);

    // A name that differs in case only is a rename of its own.
    const QString upper = from(QStringLiteral("PICTURE.jpg"));
    ASSERT_TRUE(filesteps::renameFile(source, upper).ok);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_TRUE(ContentsOf(upper) == content);

    // A file gone meanwhile.
    const Outcome gone = filesteps::renameFile(source, from(QStringLiteral("new.jpg")));
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.error, ENOENT);
    EXPECT_FALSE(EntryExists(from(QStringLiteral("new.jpg"))));
}

TEST_F(FileStepsTest, ARenameWithoutTheNoReplaceFlagStillNeverReplaces)
{
    // A file system without RENAME_NOREPLACE: a link and an unlink.
    FaultyFileLayer layer;
    layer.FailIf(
        FileCall::Rename, [](const Call &c) { return c.flags != 0; }, EINVAL);
    const QString taken = from(QStringLiteral("taken.jpg"));
    support::WriteFile(taken, "other");
    EXPECT_EQ(filesteps::renameFile(source, taken).error, EEXIST);
    EXPECT_EQ(ContentsOf(taken), QByteArray("other"));
    ASSERT_TRUE(filesteps::renameFile(source, from(QStringLiteral("new.jpg"))).ok);
    EXPECT_FALSE(EntryExists(source));
    EXPECT_TRUE(ContentsOf(from(QStringLiteral("new.jpg"))) == content);
}

TEST_F(TmpfsTest, ARenameOnAReadOnlyMountIsRefused)
{
    const QString file = tmpfs->filePath(QStringLiteral("a.jpg"));
    support::WriteFile(file, "x");
    ASSERT_TRUE(tmpfs->setReadOnly(true));
    const Outcome refused = filesteps::renameFile(file, tmpfs->filePath(QStringLiteral("b.jpg")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, EROFS);
    EXPECT_TRUE(EntryExists(file));
    ASSERT_TRUE(tmpfs->setReadOnly(false));
}
