// The playlist editor's Search ("All audios", sub-folders) against find(1)
// on one generated tree, side by side in one run: 200,000 files in 20,000
// folders, a tenth of them audio files, their extensions in mixed case. The
// editor runs offscreen on a copy of the data file; its time is from the
// click until the found list is filled and the search has returned.
//   playlist_search_bench [folder] [rounds]   the tree goes under the folder (default: a temporary folder)
// Also measured: Stop (clicked during a search) until the found files are
// listed, the time until every line of the list is made, and the longest
// wait of a 5 ms timer while the editor searches.
#include "bench/ChildProcess.h"
#include "bench/SearchTree.h"
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/PlayList2.h"
#include "tessivo/core/PlaylistEditorLogic.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

class BenchWindows : public support::FakePlayerWindows {
public:
    tessivo::PlayList2Window editor;
    tessivo::PlayerFace &PlayList2() override { return editor; }
};

// The extensions "All audios" searches for.
QStringList audioExtensions()
{
    QStringList out;
    const QString patterns = tessivo::playlisteditor::PatternList(QStringLiteral("A"), 0, QStringLiteral("*"));
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << pattern.mid(2);
    return out;
}

const QStringList OtherExtensions = {QStringLiteral("txt"),  QStringLiteral("jpg"), QStringLiteral("dat"),
                                     QStringLiteral("log"),  QStringLiteral("avi"), QStringLiteral("html"),
                                     QStringLiteral("json"), QStringLiteral("ini"), QStringLiteral("bak")};

struct SearchRun {
    double ms = 0;           // the click until the found list is filled
    double longestGapMs = 0; // the 5 ms timer's longest wait meanwhile
    int listed = 0;
};

SearchRun runSearch(tessivo::PlayList2 &editor)
{
    SearchRun run;
    bench::TimerGaps gaps;
    gaps.start();
    QElapsedTimer clock;
    clock.start();
    editor.startButton_Click();
    run.ms = clock.nsecsElapsed() / 1e6;
    run.longestGapMs = gaps.stop();
    run.listed = int(editor.FoundFiles.size());
    return run;
}

// Stop clicked `afterMs` into a search: its time until the found files are listed.
double stopToListed(tessivo::PlayList2 &editor, int afterMs)
{
    QElapsedTimer sinceStop;
    QTimer::singleShot(afterMs, [&] {
        sinceStop.start();
        editor.stopButton->click();
    });
    editor.startButton_Click();
    return sinceStop.isValid() ? sinceStop.nsecsElapsed() / 1e6 : -1;
}

double untilAllLinesMade(tessivo::PlayList2 &editor)
{
    QElapsedTimer clock;
    clock.start();
    editor.startButton_Click();
    while (editor.FileList->linesToMake() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // the editor reads and writes settings: not the user's
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    const support::MessageLogFile messageLog; // messages in a log, not in boxes
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString root = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path()) + QStringLiteral("/tree");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QStringList audio = audioExtensions();
    QDir(root).removeRecursively();
    std::printf("building 200,000 files in 20,000 folders under %s ...\n", qPrintable(root));
    if (!bench::BuildSearchTree(root, audio, OtherExtensions, QStringLiteral("%1/artist %2/album %3"),
                                QStringLiteral("%1/track_%2.%3"))) {
        std::fprintf(stderr, "cannot build the tree\n");
        return 1;
    }
    const support::TempProgramFolder folder;
    if (!folder.isValid() || !OpenDataFile()) {
        std::fprintf(stderr, "no data file\n");
        return 1;
    }
    InitProgramVariables();
    tessivo::ResetTessivoModule();
    FileSystem = std::make_shared<FileSystemObject>();
    SaveSetting(keys::LastAudioFolder, root);
    SaveSetting(keys::SearchSubfolders, QStringLiteral("True"));
    BenchWindows windows;
    tessivo::CurrentPlaylistType = QStringLiteral("A");
    tessivo::CurrentPlaylistID = 0;
    auto *editor = static_cast<tessivo::PlayList2 *>(windows.editor.form());
    editor->Show();
    editor->Form_Activate(); // the first search: warms the caches

    const QStringList find = bench::FindArguments(root, audio);
    const int editorCount = runSearch(*editor).listed;
    const int findCount = int(bench::RunChild(find).output.count('\n'));

    std::vector<double> ours, gaps, finds, stops, allLines;
    for (int r = 0; r < rounds; ++r) {
        const SearchRun run = runSearch(*editor);
        ours.push_back(run.ms);
        gaps.push_back(run.longestGapMs);
        finds.push_back(bench::RunChild(find).wallMs);
        stops.push_back(stopToListed(*editor, int(run.ms / 2)));
        allLines.push_back(untilAllLinesMade(*editor));
    }
    const double findMs = support::Median(finds);
    std::printf("%d rounds, medians\n", rounds);
    std::printf("matches: editor %d, find %d\n", editorCount, findCount);
    std::printf("editor, Search to the found list filled  %8.1f ms   ratio to find %.2f (goal at most 1.0)\n",
                support::Median(ours), support::Median(ours) / findMs);
    std::printf("find                                     %8.1f ms\n", findMs);
    std::printf("editor, Stop to listed                   %8.1f ms\n", support::Median(stops));
    std::printf("editor, Search to every line made        %8.1f ms\n", support::Median(allLines));
    std::printf("longest wait of a 5 ms timer             %8.1f ms\n", support::Median(gaps));
    editor->Unload();
    CloseDataFile();
    QDir(root).removeRecursively();
    return editorCount == findCount ? 0 : 1;
}
