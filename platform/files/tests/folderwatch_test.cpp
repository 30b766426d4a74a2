#include "platform/files/FolderWatch.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using support::FakeDriveSource;

namespace {

struct Notice {
    long event;
    QString path;
    QString newPath;
    bool operator==(const Notice &) const = default;
};

void PrintTo(const Notice &n, std::ostream *os)
{
    *os << "{" << n.event << " " << n.path.toStdString() << " " << n.newPath.toStdString() << "}";
}

class Recorder {
public:
    explicit Recorder(FolderWatch &watch)
    {
        QObject::connect(&watch, &FolderWatch::changed, [this](long e, const QString &p, const QString &n) {
            notices.push_back({e, p, n});
        });
    }
    // Lets events run until `count` notices came, or a few seconds passed.
    bool waitFor(size_t count, int timeoutMs = 5000)
    {
        return support::WaitFor([&] { return notices.size() >= count; }, timeoutMs);
    }
    // Takes the notices, after letting late ones arrive.
    std::vector<Notice> take(size_t count)
    {
        waitFor(count);
        support::Settle(200);
        return std::exchange(notices, {});
    }
    std::vector<Notice> notices;
};

} // namespace

TEST(FolderWatch, ReportsWhatChangedInAWatchedFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkdir(root + QStringLiteral("/old"));
    support::Touch(root + QStringLiteral("/keep.txt"));
    FolderWatch watch(nullptr);
    watch.addFolder(root + QStringLiteral("/"));
    Recorder rec(watch);

    struct Step {
        const char *what;
        std::function<void()> act;
        Notice expected;
    } steps[] = {
        {"mkdir",
         [&] { QDir().mkdir(root + QStringLiteral("/new")); },
         {shellevent::MkDir, root + QStringLiteral("/new"), {}}},
        {"file",
         [&] { support::Touch(root + QStringLiteral("/a.jpg")); },
         {shellevent::Create, root + QStringLiteral("/a.jpg"), {}}},
        {"rename folder",
         [&] { QDir().rename(root + QStringLiteral("/old"), root + QStringLiteral("/renamed")); },
         {shellevent::RenameFolder, root + QStringLiteral("/old"), root + QStringLiteral("/renamed")}},
        {"rename file",
         [&] { QFile::rename(root + QStringLiteral("/a.jpg"), root + QStringLiteral("/b.jpg")); },
         {shellevent::RenameItem, root + QStringLiteral("/a.jpg"), root + QStringLiteral("/b.jpg")}},
        {"rmdir",
         [&] { QDir().rmdir(root + QStringLiteral("/new")); },
         {shellevent::RmDir, root + QStringLiteral("/new"), {}}},
        {"delete file",
         [&] { QFile::remove(root + QStringLiteral("/b.jpg")); },
         {shellevent::Delete, root + QStringLiteral("/b.jpg"), {}}},
        {"folder link",
         [&] { QFile::link(root + QStringLiteral("/renamed"), root + QStringLiteral("/link")); },
         {shellevent::MkDir, root + QStringLiteral("/link"), {}}},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(rec.take(1), std::vector<Notice>{step.expected}) << step.what;
    }

    // Changes inside a sub-folder are not changes of the watched folder.
    support::Touch(root + QStringLiteral("/renamed/inner.txt"));
    QDir().mkdir(root + QStringLiteral("/renamed/inner"));
    support::Settle(300);
    EXPECT_TRUE(rec.notices.empty());

    // The watched folder itself going away is a folder removed.
    ASSERT_TRUE(QDir(root).removeRecursively());
    const auto last = rec.take(1);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), (Notice{shellevent::RmDir, root, {}}));
}

TEST(FolderWatch, ShownFoldersAreCountedAndFollowed)
{
    QTemporaryDir a, b;
    QStringList both{a.path(), b.path()};
    both.sort();
    ShownFolders &shown = ShownFolders::instance();
    shown.add(a.path());
    FolderWatch watch(nullptr);
    watch.followShownFolders();
    EXPECT_EQ(watch.folders(), QStringList{a.path()});
    shown.add(b.path() + QStringLiteral("/"));
    shown.add(b.path());
    EXPECT_EQ(watch.folders(), both);
    shown.remove(b.path());
    EXPECT_EQ(watch.folders(), both) << "still shown once";

    Recorder rec(watch);
    QDir().mkdir(b.path() + QStringLiteral("/x"));
    EXPECT_EQ(rec.take(1), (std::vector<Notice>{{shellevent::MkDir, b.path() + QStringLiteral("/x"), {}}}));

    shown.remove(b.path());
    EXPECT_EQ(watch.folders(), QStringList{a.path()});
    QDir().mkdir(b.path() + QStringLiteral("/y"));
    support::Settle(300);
    EXPECT_TRUE(rec.notices.empty());
    shown.remove(a.path());
    EXPECT_TRUE(shown.folders().isEmpty());
}

TEST(FolderWatch, DrivesThatComeAndGoAreReported)
{
    auto source = std::make_shared<FakeDriveSource>();
    source->list = {FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed)};
    FolderWatch watch(source);
    Recorder rec(watch);
    watch.checkVolumes();
    EXPECT_TRUE(rec.notices.empty());

    source->list.push_back(FakeDriveSource::drive(QStringLiteral("/media/stick"), drivetype::Removable));
    watch.checkVolumes();
    EXPECT_EQ(rec.notices, (std::vector<Notice>{{shellevent::DriveAdd, QStringLiteral("/media/stick"), {}}}));
    rec.notices.clear();

    source->list = {FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed),
                    FakeDriveSource::drive(QStringLiteral("/media/cd"), drivetype::CdRom)};
    watch.checkVolumes();
    EXPECT_EQ(rec.notices, (std::vector<Notice>{{shellevent::DriveRemoved, QStringLiteral("/media/stick"), {}},
                                                {shellevent::DriveAdd, QStringLiteral("/media/cd"), {}}}));
}
