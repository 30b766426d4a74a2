// The media search window's Start ("All supported media types", subfolders)
// against find(1) and fd on one generated tree, side by side in one run:
// 200,000 files in 20,000 folders, a tenth of them media files, their
// extensions in mixed case. The window runs offscreen; its time is from
// Start until the last result has its line in the list.
//   media_search_bench [folder] [rounds]   the tree goes under the folder (default: a temporary folder)
// Also measured: Stop (clicked during a search) until the results are
// listed, the time until every line of the list is made, and the longest
// wait of a 5 ms timer while the window searches.
#include "bench/ChildProcess.h"
#include "bench/SearchTree.h"
#include "common/MediaSearchTypes.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "sharedwindows/FindFilesWindow.h"
#include "sharedwindows/SearchResultList.h"
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

class BenchSearch : public FindFilesWindow {
public:
    BenchSearch() : FindFilesWindow(FindFilesLayout::Album()) {}

protected:
    void ShowSelectedFile() override {}
    QString MessageTitle() const override { return QStringLiteral("Quorvane"); }
    void ShowSearchMessage(const QString &, int) override {}
};

// The extensions the window searches for with "All supported media types".
QStringList mediaExtensions()
{
    QStringList out;
    for (const QString &pattern : mediasearch::SearchPatternList(0, QStringLiteral("*")).split(QLatin1Char(';')))
        if (pattern.startsWith(QLatin1String("*.")))
            out << pattern.mid(2);
    return out;
}

const QStringList OtherExtensions = {QStringLiteral("txt"),  QStringLiteral("doc"), QStringLiteral("dat"),
                                     QStringLiteral("log"),  QStringLiteral("xml"), QStringLiteral("html"),
                                     QStringLiteral("json"), QStringLiteral("ini"), QStringLiteral("bak")};

QStringList fdArguments(const QString &root, const QStringList &media)
{
    QStringList args{QStringLiteral("fdfind"), QStringLiteral("-u"), QStringLiteral("-i")};
    for (const QString &extension : media)
        args << QStringLiteral("-e") << extension;
    args << QStringLiteral(".") << root;
    return args;
}

struct WindowRun {
    double ms = 0;           // Start until the list holds every result
    double longestGapMs = 0; // the 5 ms timer's longest wait meanwhile
    int listed = 0;
};

WindowRun runWindow(BenchSearch &window)
{
    WindowRun run;
    bench::TimerGaps gaps;
    window.FileName_GotFocus(); // Start, not Show
    gaps.start();
    QElapsedTimer clock;
    clock.start();
    window.startButton_Click();
    run.ms = clock.nsecsElapsed() / 1e6;
    run.longestGapMs = gaps.stop();
    run.listed = window.FileList->count();
    return run;
}

// Stop clicked `afterMs` into a search: its time until the results are listed.
double stopToListed(BenchSearch &window, int afterMs)
{
    QElapsedTimer sinceStop;
    QTimer::singleShot(afterMs, [&] {
        sinceStop.start();
        window.stopButton->click();
    });
    window.FileName_GotFocus();
    window.startButton_Click();
    return sinceStop.isValid() ? sinceStop.nsecsElapsed() / 1e6 : -1;
}

// Start, then the events run until every line of the list is made.
double untilAllLinesMade(BenchSearch &window)
{
    QElapsedTimer clock;
    clock.start();
    window.FileName_GotFocus();
    window.startButton_Click();
    while (window.FileList->linesToMake() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return clock.nsecsElapsed() / 1e6;
}

int countLines(const QByteArray &output)
{
    return int(output.count('\n'));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // the window reads and writes its settings: not the user's
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString root = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path()) + QStringLiteral("/tree");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QStringList media = mediaExtensions();
    QDir(root).removeRecursively();
    std::printf("building 200,000 files in 20,000 folders under %s ...\n", qPrintable(root));
    if (!bench::BuildSearchTree(root, media, OtherExtensions, QStringLiteral("%1/set %2/roll %3"),
                                QStringLiteral("%1/file_%2.%3"))) {
        std::fprintf(stderr, "cannot build the tree\n");
        return 1;
    }
    const bool haveFd = !QStandardPaths::findExecutable(QStringLiteral("fdfind")).isEmpty();

    InitProgramVariables();
    FileSystem = std::make_shared<FileSystemObject>();
    BenchSearch window;
    window.Load();
    window.Show();
    window.FolderTree->setPath(root);
    window.Check1->setChecked(true);
    window.FileType->setCurrentIndex(0);

    const QStringList find = bench::FindArguments(root, media);
    const QStringList fd = fdArguments(root, media);
    // Warm the caches and take the counts.
    const int windowCount = runWindow(window).listed;
    const int findCount = countLines(bench::RunChild(find).output);
    const int fdCount = haveFd ? countLines(bench::RunChild(fd).output) : -1;

    std::vector<double> ours, gaps, finds, fds, stops, allLines;
    for (int r = 0; r < rounds; ++r) {
        const WindowRun run = runWindow(window);
        ours.push_back(run.ms);
        gaps.push_back(run.longestGapMs);
        finds.push_back(bench::RunChild(find).wallMs);
        if (haveFd)
            fds.push_back(bench::RunChild(fd).wallMs);
        stops.push_back(stopToListed(window, int(run.ms / 2)));
        allLines.push_back(untilAllLinesMade(window));
    }
    const double findMs = support::Median(finds);
    std::printf("matches: window %d, find %d, fd %d\n", windowCount, findCount, fdCount);
    std::printf("window, Start to the last line listed  %8.1f ms   ratio to find %.2f\n", support::Median(ours),
                support::Median(ours) / findMs);
    std::printf("find                                   %8.1f ms\n", findMs);
    if (haveFd)
        std::printf("fdfind                                 %8.1f ms   ratio to find %.2f\n", support::Median(fds),
                    support::Median(fds) / findMs);
    std::printf("window, Stop to listed                 %8.1f ms\n", support::Median(stops));
    std::printf("window, Start to every line made       %8.1f ms\n", support::Median(allLines));
    std::printf("longest wait of a 5 ms timer           %8.1f ms\n", support::Median(gaps));
    QDir(root).removeRecursively();
    return windowCount == findCount && (!haveFd || fdCount == findCount) ? 0 : 1;
}
