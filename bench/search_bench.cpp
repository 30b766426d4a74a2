// The file search against find(1) on the same generated tree in the same run:
// 100,000 files in 10,000 folders, searched for the picture patterns.
//   search_bench [folder]   builds the tree under the folder (default: a temporary folder)
// Prints the median of several runs of each, after one warming run.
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
// What lies in the folders: about half of it pictures, some in upper case.
const char *const FileKinds[] = {"jpg", "JPG", "png", "gif", "txt", "mp3", "avi", "bmp", "doc", "tiff"};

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

double medianMs(int runs, const std::function<void()> &work)
{
    work(); // warm the caches
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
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
    const double findMs = medianMs(runs, [&] { runFind(args, false); });

    int searchCount = 0;
    const double searchMs = medianMs(runs, [&] {
        SearchFiles(root, patterns, true, static_cast<QLabel *>(nullptr), nullptr, nullptr);
        searchCount = SearchFoundCount;
    });

    QLabel label;
    ui::PictureBox progress;
    progress.resize(400, 20);
    int listed = 0;
    const double wholeMs = medianMs(runs, [&] {
        QListWidget list;
        SearchFiles(root, patterns, true, &label, &list, &progress);
        listed = list.count();
    });
    int sortedListed = 0;
    const double sortedMs = medianMs(3, [&] {
        QListWidget list;
        list.setSortingEnabled(true);
        SearchFiles(root, patterns, true, &label, &list, &progress);
        sortedListed = list.count();
    });

    std::printf("matches: find %d, search %d, list %d, sorted list %d\n", findCount, searchCount, listed, sortedListed);
    std::printf("find                              %8.1f ms\n", findMs);
    std::printf("search itself (no list)           %8.1f ms   ratio %.2f\n", searchMs, searchMs / findMs);
    std::printf("whole routine with the list       %8.1f ms   ratio %.2f\n", wholeMs, wholeMs / findMs);
    std::printf("whole routine with a sorted list  %8.1f ms   ratio %.2f\n", sortedMs, sortedMs / findMs);
    QDir(root).removeRecursively();
    return findCount == searchCount && searchCount == listed ? 0 : 1;
}
