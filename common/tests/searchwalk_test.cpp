// The search's walk without any window: what reaches the sink and when.
#include "common/FileSearch.h"
#include "common/ProgramVariables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Keeps every report in the order it came.
class RecordingSink : public SearchSink {
public:
    bool wantsMatches() const override { return wanted; }
    void addMatches(const QStringList &paths) override
    {
        matches += paths;
        reports << QStringLiteral("matches");
    }
    void showCount(int count) override
    {
        counts << count;
        // The count never runs ahead of the matches reported.
        if (wanted)
            EXPECT_EQ(count, matches.size());
    }
    void showFolder(const QString &folder) override { folders << folder; }
    void searchEnded() override { reports << QStringLiteral("ended"); }

    bool wanted = true;
    QStringList matches;
    QList<int> counts;
    QStringList folders;
    QStringList reports;
};

} // namespace

TEST(SearchWalk, ReportsMatchesCountAndFoldersToTheSink)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *file : {"b.jpg", "a.jpg", "notes.txt", "sub/c.jpg", "sub/deeper/d.png", ".hidden/e.jpg"})
        touch(root + QLatin1Char('/') + QLatin1String(file));

    RecordingSink sink;
    SearchFiles(root, QStringLiteral("*.jpg;*.png;"), true, sink);
    EXPECT_EQ(sink.matches,
              (QStringList{root + QStringLiteral("/a.jpg"), root + QStringLiteral("/b.jpg"),
                           root + QStringLiteral("/sub/c.jpg"), root + QStringLiteral("/sub/deeper/d.png")}));
    EXPECT_EQ(SearchFoundCount, 4);
    EXPECT_EQ(SearchPatterns, QStringLiteral("*.jpg;*.png;"));
    ASSERT_FALSE(sink.counts.isEmpty());
    EXPECT_EQ(sink.counts.last(), 4);
    EXPECT_TRUE(std::is_sorted(sink.counts.begin(), sink.counts.end()));
    // Each folder searched, ending in "/"; the dot folder is not entered.
    EXPECT_TRUE(sink.folders.contains(root + QStringLiteral("/sub/deeper/")));
    EXPECT_FALSE(sink.folders.contains(root + QStringLiteral("/.hidden/")));
    EXPECT_EQ(sink.reports.count(QStringLiteral("ended")), 1);
    EXPECT_EQ(sink.reports.last(), QStringLiteral("ended"));

    // Only counted: no names are made, the count still comes.
    RecordingSink counting;
    counting.wanted = false;
    SearchFiles(root, QStringLiteral("*.jpg;"), true, counting);
    EXPECT_TRUE(counting.matches.isEmpty());
    EXPECT_EQ(counting.counts.value(counting.counts.size() - 1), 3);
    EXPECT_EQ(SearchFoundCount, 3);

    // The single routines report to the sink they are given, and end no search.
    RecordingSink single;
    SearchFoundCount = 0;
    SearchFolder(root + QLatin1Char('/'), QStringLiteral("*.JPG"), single);
    EXPECT_EQ(single.matches, (QStringList{root + QStringLiteral("/a.jpg"), root + QStringLiteral("/b.jpg")}));
    SearchPatterns = QStringLiteral("*.png;");
    SearchFolderTree(root + QStringLiteral("/sub/"), single);
    EXPECT_EQ(single.matches.last(), root + QStringLiteral("/sub/deeper/d.png"));
    EXPECT_EQ(single.reports.count(QStringLiteral("ended")), 0);
}

TEST(SearchWalk, AStopSeenByTheEventsEndsTheWalk)
{
    QTemporaryDir dir;
    for (int f = 0; f < 40; ++f)
        for (int g = 0; g < 40; ++g)
            touch(dir.path() + QStringLiteral("/f%1/g%2/a.jpg").arg(f, 2, 10, QLatin1Char('0')).arg(g));
    const int total = 40 * 40;

    RecordingSink sink;
    QTimer stopper;
    stopper.setInterval(0);
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (SearchFoundCount >= 50) {
            StopSearch = true;
            stopper.stop();
        }
    });
    stopper.start();
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, sink);

    ASSERT_TRUE(StopSearch);
    EXPECT_GE(SearchFoundCount, 50);
    EXPECT_LT(SearchFoundCount, total);
    EXPECT_EQ(sink.matches.size(), SearchFoundCount) << "every match counted was reported";
    EXPECT_EQ(sink.reports.last(), QStringLiteral("ended"));

    RecordingSink all;
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, all);
    ASSERT_EQ(all.matches.size(), total);
    EXPECT_EQ(sink.matches, all.matches.mid(0, sink.matches.size()));
}

TEST(SearchWalk, AtMost32767MatchesAndAWordWhenThereWereMore)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // 32,767 pictures in a folder and one more in a folder below it.
    for (int i = 0; i < SearchMatchLimit; ++i) {
        const QByteArray name = folder + "/p" + QByteArray::number(i) + ".jpg";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    touch(dir.path() + QStringLiteral("/sub/last.jpg"));

    RecordingSink exactly;
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), false, exactly);
    EXPECT_EQ(SearchFoundCount, SearchMatchLimit);
    EXPECT_FALSE(SearchLimitReached) << "exactly the limit is not more";

    RecordingSink more;
    SearchFiles(dir.path(), QStringLiteral("*.jpg;"), true, more);
    EXPECT_EQ(SearchFoundCount, SearchMatchLimit);
    EXPECT_EQ(more.matches.size(), SearchMatchLimit);
    EXPECT_TRUE(SearchLimitReached);
    EXPECT_FALSE(StopSearch) << "not a stop by the user";
    EXPECT_EQ(more.reports.last(), QStringLiteral("ended"));
    EXPECT_FALSE(more.matches.contains(dir.path() + QStringLiteral("/sub/last.jpg")));

    // The next search starts afresh.
    RecordingSink one;
    SearchFiles(dir.path() + QStringLiteral("/sub"), QStringLiteral("*.jpg;"), true, one);
    EXPECT_FALSE(SearchLimitReached);
    EXPECT_EQ(one.matches.size(), 1);
}
