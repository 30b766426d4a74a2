// The file search against find(1) on the same generated tree in the same run:
// 100,000 files in 10,000 folders, searched for the picture patterns
// (30,000 of the files match, fewer than the search's limit of matches).
//   search_bench [folder]   builds the tree under the folder (default: a temporary folder)
// Prints the median of several runs of each, after one warming run, the runs
// of find and the search taking turns.
#include "common/FileSearch.h"
#include "common/FileSearchWindows.h"
#include "common/ProgramVariables.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char *const PicturePatternExtensions[] = {"bmp", "dib", "rle", "xbm",  "gif", "jpeg", "jpe", "jpg", "wmf", "emf",
                                                "png", "mng", "tif", "tiff", "jfx", "pcx",  "xif", "ico", "cur"};
// What lies in the folders: three files in ten pictures, some in upper case, so
// that the 30,000 matches stay under the search's limit of matches
// (SearchMatchLimit) and the search and find do the same work.
const char *const FileKinds[] = {"jpg", "txt", "mp3", "PNG", "avi", "doc", "wav", "gif", "pdf", "mkv"};

bool buildTree(const QString &root)
{
    for (int a = 0; a < 100; ++a) {
        for (int b = 0; b < 100; ++b) {
            const QString folder = QStringLiteral("%1/album %2/roll %3").arg(root).arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return false;
            for (int f = 0; f < 10; ++f) {
                QFile file(QStringLiteral("%1/image_%2.%3")
                               .arg(folder)
                               .arg(f)
                               .arg(QLatin1String(FileKinds[(a + b + f) % 10])));
                if (!file.open(QIODevice::WriteOnly))
                    return false;
            }
        }
    }
    return true;
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QStringList findArguments(const QString &root)
{
    QStringList args{root, QStringLiteral("(")};
    bool first = true;
    for (const char *ext : PicturePatternExtensions) {
        if (!first)
            args << QStringLiteral("-o");
        args << QStringLiteral("-iname") << QStringLiteral("*.") + QLatin1String(ext);
        first = false;
    }
    args << QStringLiteral(")");
    return args;
}

int runFind(const QStringList &args, bool count)
{
    QProcess find;
    if (!count)
        find.setStandardOutputFile(QProcess::nullDevice());
    find.start(QStringLiteral("find"), args);
    find.waitForFinished(-1);
    return count ? int(find.readAllStandardOutput().count('\n')) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString root = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path()) + QStringLiteral("/tree");
    QDir(root).removeRecursively();
    std::printf("building 100,000 files in 10,000 folders under %s ...\n", qPrintable(root));
    if (!buildTree(root)) {
        std::fprintf(stderr, "cannot build the tree\n");
        return 1;
    }

    QString patterns;
    for (const char *ext : PicturePatternExtensions)
        patterns += QStringLiteral("*.") + QLatin1String(ext) + QLatin1Char(';');
    const QStringList args = findArguments(root);
    const int runs = 7;

    const int findCount = runFind(args, true);
    int searchCount = 0, listed = 0, sortedListed = 0;
    QLabel label;
    ui::PictureBox progress;
    progress.resize(400, 20);
    const std::function<void()> find = [&] { runFind(args, false); };
    const std::function<void()> search = [&] {
        SearchFiles(root, patterns, true, static_cast<QLabel *>(nullptr), nullptr, nullptr);
        searchCount = SearchFoundCount;
    };
    const std::function<void()> whole = [&] {
        QListWidget list;
        SearchFiles(root, patterns, true, &label, &list, &progress);
        listed = list.count();
    };
    const std::function<void()> sorted = [&] {
        QListWidget list;
        list.setSortingEnabled(true);
        SearchFiles(root, patterns, true, &label, &list, &progress);
        sortedListed = list.count();
    };
    // One warming run of each, then the rounds take turns.
    for (const auto *work : {&find, &search, &whole, &sorted})
        (*work)();
    std::vector<double> findTimes, searchTimes, wholeTimes, sortedTimes;
    for (int round = 0; round < runs; ++round) {
        findTimes.push_back(msOf(find));
        searchTimes.push_back(msOf(search));
        wholeTimes.push_back(msOf(whole));
        // The sorted list is slow: three of the rounds.
        if (round % 2 == 0 && sortedTimes.size() < 3)
            sortedTimes.push_back(msOf(sorted));
    }
    const double findMs = median(findTimes), searchMs = median(searchTimes), wholeMs = median(wholeTimes),
                 sortedMs = median(sortedTimes);

    std::printf("matches: find %d, search %d, list %d, sorted list %d\n", findCount, searchCount, listed, sortedListed);
    std::printf("find                              %8.1f ms\n", findMs);
    std::printf("search itself (no list)           %8.1f ms   ratio %.2f\n", searchMs, searchMs / findMs);
    std::printf("whole routine with the list       %8.1f ms   ratio %.2f\n", wholeMs, wholeMs / findMs);
    std::printf("whole routine with a sorted list  %8.1f ms   ratio %.2f\n", sortedMs, sortedMs / findMs);
    QDir(root).removeRecursively();
    if (findCount >= SearchMatchLimit) {
        std::fprintf(stderr, "the tree has %d matches, not fewer than the search's limit of %d\n", findCount,
                     SearchMatchLimit);
        return 1;
    }
    if (findCount != searchCount || searchCount != listed || listed != sortedListed) {
        std::fprintf(stderr, "the match counts differ\n");
        return 1;
    }
    return 0;
}
