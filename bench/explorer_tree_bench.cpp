// The folder tree on large folders, beside Qt's QFileSystemModel listing the
// same folders.
//
//   explorer_tree_bench [folder] [rounds]
//
// Makes (once; an existing tree in the folder is reused):
//   <folder>/wide         5,000 sub-folders, each with 3 of its own
//   <folder>/deep/l1/../l8  8 levels, each with 100 empty sibling folders
// and measures, each a median over the rounds on a tree built anew:
//   - opening the root, which lists "wide" one level ahead (5,000 nodes);
//   - expanding "wide" (its 5,000 sub-folders listed, 15,000 nodes added; the
//     tree then holds about 20,000 nodes);
//   - setting Path to deep/l1/../l8 in that tree;
// and, for QFileSystemModel (folders only): the time from setRootPath(wide)
// until its 5,000 rows are in the model, and the time to fetch the eight
// levels of deep/ one after the other.
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/files/FileSystemObject.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

bool makeFolders(const QString &top)
{
    QDir dir;
    if (!QFileInfo::exists(top + QStringLiteral("/wide/d4999/s2"))) {
        for (int i = 0; i < 5000; ++i)
            for (int s = 0; s < 3; ++s)
                if (!dir.mkpath(QStringLiteral("%1/wide/d%2/s%3").arg(top).arg(i, 4, 10, QLatin1Char('0')).arg(s)))
                    return false;
    }
    QString level = top + QStringLiteral("/deep");
    for (int l = 1; l <= 8; ++l) {
        level += QStringLiteral("/l%1").arg(l);
        if (!dir.mkpath(level))
            return false;
        for (int s = 0; s < 99; ++s)
            if (!dir.mkpath(QStringLiteral("%1/../m%2").arg(level).arg(s, 2, 10, QLatin1Char('0'))))
                return false;
    }
    return dir.mkpath(top + QStringLiteral("/desk")) && dir.mkpath(top + QStringLiteral("/docs"));
}

QString deepPath(const QString &top)
{
    QString p = top + QStringLiteral("/deep");
    for (int l = 1; l <= 8; ++l)
        p += QStringLiteral("/l%1").arg(l);
    return p;
}

int countNodes(QTreeWidgetItem *item)
{
    int n = 1;
    for (int i = 0; i < item->childCount(); ++i)
        n += countNodes(item->child(i));
    return n;
}

// From setRootPath until the folder's rows are all in the model.
double modelLoad(const QString &folder, int rows)
{
    QFileSystemModel model;
    model.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    QElapsedTimer t;
    t.start();
    const QModelIndex root = model.setRootPath(folder);
    while (model.rowCount(root) < rows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return ms(t);
}

// Down the eight levels as a user opening each would: every level's folder
// fetched and all its rows in the model before the next.
double modelWalk(const QString &top)
{
    QFileSystemModel model;
    model.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    QElapsedTimer t;
    t.start();
    model.setRootPath(top);
    QString level = top + QStringLiteral("/deep");
    for (int l = 1; l <= 8; ++l) {
        level += QStringLiteral("/l%1").arg(l);
        const QModelIndex parent = model.index(QFileInfo(level).path());
        if (model.canFetchMore(parent))
            model.fetchMore(parent);
        while (model.rowCount(parent) < 100)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config, runtime;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);

    QTemporaryDir scratch;
    const QString top = QDir::cleanPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path());
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::printf("making folders in %s ...\n", qPrintable(top));
    if (!QDir().mkpath(top) || !makeFolders(top)) {
        std::fprintf(stderr, "cannot make the folders\n");
        return 1;
    }
    QFile userDirs(config.path() + QStringLiteral("/user-dirs.dirs"));
    if (!userDirs.open(QIODevice::WriteOnly))
        return 1;
    userDirs.write(QStringLiteral("XDG_DESKTOP_DIR=\"%1/desk\"\nXDG_DOCUMENTS_DIR=\"%1/docs\"\n").arg(top).toUtf8());
    userDirs.close();

    auto drives = std::make_shared<support::FakeDriveSource>();
    drives->list = {support::FakeDriveSource::drive(top, drivetype::Fixed)};
    FileSystem = std::make_shared<FileSystemObject>(drives);

    std::vector<double> openRoot, expandWide, setPath, modelWide, modelDeep;
    int nodes = 0, wideRows = 0;
    for (int r = 0; r < rounds; ++r) {
        QWidget host;
        host.resize(400, 600);
        auto *tree = new ExplorerTreeView(&host);
        tree->initNew();
        tree->setGeometry(0, 0, 400, 600);
        host.show();
        QCoreApplication::processEvents();
        FolderNode *root = tree->Root(2);
        QElapsedTimer t;
        t.start();
        tree->TV()->expandItem(root);
        openRoot.push_back(ms(t));
        FolderNode *wide = root->ChildByKey(top + QStringLiteral("/wide/"));
        wideRows = wide ? wide->childCount() : 0;
        t.restart();
        tree->TV()->expandItem(wide);
        expandWide.push_back(ms(t));
        nodes = 0;
        for (int i = 0; i < tree->RootCount(); ++i)
            nodes += countNodes(tree->Root(i));
        t.restart();
        tree->setPath(deepPath(top));
        setPath.push_back(ms(t));
        if (tree->Path() != deepPath(top)) {
            std::fprintf(stderr, "the walk ended at %s\n", qPrintable(tree->Path()));
            return 1;
        }
        modelWide.push_back(modelLoad(top + QStringLiteral("/wide"), 5000));
        modelDeep.push_back(modelWalk(top));
    }

    std::printf("\n%d rounds, medians; the tree held %d nodes after expanding wide (%d sub-folders)\n\n", rounds, nodes,
                wideRows);
    std::printf("| step | ms |\n|---|---|\n");
    std::printf("| ExplorerTreeView: open the root (lists wide: 5,000 nodes) | %.1f |\n", support::Median(openRoot));
    std::printf("| ExplorerTreeView: expand wide (5,000 folders listed, 15,000 nodes) | %.1f |\n",
                support::Median(expandWide));
    std::printf("| ExplorerTreeView: Path 8 levels deep in the 20,000-node tree | %.1f |\n", support::Median(setPath));
    std::printf("| QFileSystemModel: setRootPath(wide) until its 5,000 rows are in | %.1f |\n",
                support::Median(modelWide));
    std::printf("| QFileSystemModel: the 8 levels fetched one after the other (100 rows each) | %.1f |\n",
                support::Median(modelDeep));
    FileSystem.reset();
    return 0;
}
