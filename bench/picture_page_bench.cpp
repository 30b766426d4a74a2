// A page of thumbnails: 44 cells of 44 x 44 pixels (a thumbnail size of 720
// twips in the 9405 x 4770 twip window) from 44 twelve-megapixel JPEGs,
// decoded by the page decoder on its pool of workers, side by side with
// `djpeg -scale 1/8` (the decode floor: the 44 files over `xargs -P cores`,
// one process a file on every core, and file by file), `gdk-pixbuf-thumbnailer`
// and `vipsthumbnail` on the same files.
//
//   picture_page_bench [folder] [rounds]     writes the 44 files to the folder
//                                            (reused when they are there; a
//                                            temporary one by default), 5 rounds
//
// The same page is also filled by the real thumbnail window (its picture
// tab with 44 cells), timed from the page fill to the last cell's picture.
//
// Every measurement runs in a child process of its own, so that its peak
// memory is its own; the files are read once before, so the cache is warm.
#include "bench/ChildProcess.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/NewImage.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Statistics.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace quorvane;

namespace {

constexpr int Files = 44;
constexpr int Cell = 44;
const QSize PictureSize(4000, 3000);

QStringList pictureFiles(const QString &folder)
{
    QStringList paths;
    for (int i = 0; i < Files; ++i)
        paths << QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    return paths;
}

bool makePictures(const QString &folder)
{
    int seed = 1;
    for (const QString &path : pictureFiles(folder)) {
        ++seed;
        if (QFile::exists(path))
            continue;
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(support::PhotoLikePicture(PictureSize, unsigned(seed)))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// The child: one page decode, printing "<page ms> <pictures decoded> <peak full-size pictures>".
int measurePage(int argc, char **argv, const QString &folder, int workers)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    imaging::PictureDecoder decoder(nullptr, workers);
    QObject context;
    QEventLoop loop;
    int decoded = 0;
    QObject::connect(&decoder, &imaging::PictureDecoder::pictureDecoded,
                     [&](int, int, const imaging::Picture &p) { decoded += p.ok ? 1 : 0; });
    QObject::connect(&decoder, &imaging::PictureDecoder::pageDecoded, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    decoder.DecodePage(pictureFiles(folder), QSize(Cell, Cell), &context);
    loop.exec();
    std::printf("%.1f %d %d\n", double(t.nsecsElapsed()) / 1e6, decoded, decoder.peakFullSizePictures());
    return decoded == Files ? 0 : 1;
}

// A main window of 9600 twips: the thumbnail window 9405 x 4770.
class BenchServices : public AlbumServices {
public:
    QSize MainFormSize() const override { return QSize(9600, 0); }
};

// The child: the thumbnail window fills its picture page, printing
// "<page ms> <cells with their picture> <peak full-size pictures>".
int measureWindow(int argc, char **argv, const QString &folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir program;
    // The windows of later work answer in this log, not in message boxes.
    const support::MessageLogFile messageLog;
    // Settings of its own, with the thumbnail size of the page.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path()));
    QApplication app(argc, argv);
    SaveSetting(keys::ThumbnailSize, QStringLiteral("720"));
    QDir::setCurrent(program.path());
    InitProgramVariables();
    LoadExtensionLists();
    MdiClientHeight = 6000;
    AlbumWindows windows;
    windows.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
    SetAlbumWindows(&windows);
    BenchServices services;
    SetProgramServices(&services);
    PictureDecoder = std::make_shared<imaging::PictureDecoder>();
    auto *window = static_cast<Thumbnails *>(windows.LoadWindow(AlbumWindow::Thumbnails));
    if (!window || window->PicsPerPage != Files)
        return 1;
    // The load showed the media folder; now the folder of the pictures.
    CurrentFolder = folder;
    window->ChangePattern();
    QElapsedTimer wait;
    wait.start();
    while (window->PicturePageLoading() && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    PictureDecoder->resetPeakFullSizePictures();
    QElapsedTimer t;
    t.start();
    window->VScroll_Change(1, 0);
    while (window->PicturePageLoading() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    int shown = 0;
    for (int k = 0; k < Files; ++k)
        shown += window->ThumbImage[size_t(k)]->shownPicture().isNull() ? 0 : 1;
    std::printf("%.1f %d %d\n", ms, shown, PictureDecoder->peakFullSizePictures());
    windows.UnloadWindow(AlbumWindow::Thumbnails);
    PictureDecoder.reset();
    SetProgramServices(nullptr);
    SetAlbumWindows(nullptr);
    return shown == Files ? 0 : 1;
}

// Runs one peer over every file, one process after the other; answers the
// total wall time (or -1) and the largest peak memory.
double runPeer(const QStringList &command, const QString &out, long *peakKiB)
{
    double total = 0;
    for (const QString &path : pictureFiles(out.section(QLatin1Char('|'), 0, 0))) {
        QStringList args = command;
        args.replaceInStrings(QStringLiteral("{in}"), path);
        args.replaceInStrings(QStringLiteral("{out}"), out.section(QLatin1Char('|'), 1, 1));
        const bench::ChildRun run = bench::RunChild(args);
        if (!run.ok)
            return -1;
        total += run.wallMs;
        *peakKiB = std::max(*peakKiB, run.peakKiB);
    }
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--page")
        return measurePage(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--window")
        return measureWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QDir().mkpath(folder);
    if (!makePictures(folder))
        return 1;
    for (const QString &path : pictureFiles(folder)) { // warm the cache
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            f.readAll();
    }
    QTemporaryDir scratch;
    const QString self = QString::fromLocal8Bit(argv[0]);
    const int cores = QThread::idealThreadCount();

    struct Peer {
        const char *name;
        QString program;
        QStringList args;
        std::vector<double> totals;
        long peakKiB = 0;
    };
    QList<Peer> peers = {
        {"djpeg -scale 1/8 (the floor)",
         QStandardPaths::findExecutable(QStringLiteral("djpeg")),
         {QStringLiteral("-scale"), QStringLiteral("1/8"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"),
          QStringLiteral("{in}")},
         {}},
        {"gdk-pixbuf-thumbnailer -s 44",
         QStandardPaths::findExecutable(QStringLiteral("gdk-pixbuf-thumbnailer")),
         {QStringLiteral("-s"), QString::number(Cell), QStringLiteral("{in}"), QStringLiteral("{out}")},
         {}},
        {"vipsthumbnail -s 44",
         QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")),
         {QStringLiteral("{in}"), QStringLiteral("-s"), QString::number(Cell), QStringLiteral("-o"),
          QStringLiteral("{out}")},
         {}},
    };
    // The floor on every core: xargs starts one djpeg a file, `cores` at a time.
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    const QString listFile = scratch.filePath(QStringLiteral("files.txt"));
    {
        QFile list(listFile);
        if (!list.open(QIODevice::WriteOnly)
            || list.write(pictureFiles(folder).join(QLatin1Char('\n')).toLocal8Bit()) < 0)
            return 1;
    }
    const QStringList parallelFloor{QStringLiteral("xargs"),
                                    QStringLiteral("-a"),
                                    listFile,
                                    QStringLiteral("-d"),
                                    QStringLiteral("\n"),
                                    QStringLiteral("-P"),
                                    QString::number(cores),
                                    QStringLiteral("-n"),
                                    QStringLiteral("1"),
                                    djpeg,
                                    QStringLiteral("-scale"),
                                    QStringLiteral("1/8"),
                                    QStringLiteral("-outfile"),
                                    QStringLiteral("/dev/null")};
    std::vector<double> ours, oursWall, oursOne, oursWindow, floorParallel;
    long oursPeak = 0, windowPeak = 0;
    int fullSize = 0;
    const QString out = folder + QLatin1Char('|') + scratch.filePath(QStringLiteral("thumb.png"));
    for (int round = 0; round < rounds; ++round) {
        const bench::ChildRun run = bench::RunChild({self, QStringLiteral("--page"), folder, QStringLiteral("0")});
        const QList<QByteArray> parts = run.output.trimmed().split(' ');
        const bench::ChildRun one = bench::RunChild({self, QStringLiteral("--page"), folder, QStringLiteral("1")});
        if (!run.ok || parts.size() != 3 || !one.ok) {
            std::fprintf(stderr, "the page decode failed\n");
            return 1;
        }
        const bench::ChildRun filled = bench::RunChild({self, QStringLiteral("--window"), folder});
        if (!filled.ok) {
            std::fprintf(stderr, "the thumbnail window's page failed\n");
            return 1;
        }
        const QList<QByteArray> window = filled.output.trimmed().split(' ');
        oursWindow.push_back(window.value(0).toDouble());
        windowPeak = std::max(windowPeak, filled.peakKiB);
        fullSize = std::max(fullSize, window.value(2).toInt());
        oursOne.push_back(one.output.trimmed().split(' ').value(0).toDouble());
        ours.push_back(parts[0].toDouble());
        oursWall.push_back(run.wallMs);
        oursPeak = std::max(oursPeak, run.peakKiB);
        fullSize = std::max(fullSize, parts[2].toInt());
        if (!djpeg.isEmpty()) {
            const bench::ChildRun floor = bench::RunChild(parallelFloor);
            if (!floor.ok) {
                std::fprintf(stderr, "xargs -P %d djpeg failed\n", cores);
                return 1;
            }
            floorParallel.push_back(floor.wallMs);
        }
        for (Peer &peer : peers)
            if (!peer.program.isEmpty())
                peer.totals.push_back(runPeer(QStringList{peer.program} + peer.args, out, &peer.peakKiB));
    }

    std::printf("%d files of %d x %d, cells of %d x %d, %d cores, medians of %d rounds\n\n", Files, PictureSize.width(),
                PictureSize.height(), Cell, Cell, cores, rounds);
    std::printf("| method | page ms | per file ms | peak memory MiB |\n|---|---|---|---|\n");
    std::printf("| ours: DecodePage, %d workers (inside the process) | %.1f | %.1f | %.1f |\n", cores,
                support::Median(ours), support::Median(ours) / Files, oursPeak / 1024.0);
    std::printf("| ours: the whole process | %.1f | | |\n", support::Median(oursWall));
    std::printf("| ours: the thumbnail window's page fill | %.1f | %.1f | %.1f |\n", support::Median(oursWindow),
                support::Median(oursWindow) / Files, windowPeak / 1024.0);
    std::printf("| ours: DecodePage, 1 worker | %.1f | %.1f | |\n", support::Median(oursOne),
                support::Median(oursOne) / Files);
    if (!floorParallel.empty())
        std::printf("| djpeg -scale 1/8 (the floor), xargs -P %d, one process a file | %.1f | | |\n", cores,
                    support::Median(floorParallel));
    for (const Peer &peer : peers) {
        if (peer.program.isEmpty() || std::find(peer.totals.begin(), peer.totals.end(), -1) != peer.totals.end()) {
            std::printf("| %s | not run | | |\n", peer.name);
            continue;
        }
        const double total = support::Median(peer.totals);
        std::printf("| %s, one file after the other | %.1f | %.1f | %.1f |\n", peer.name, total, total / Files,
                    peer.peakKiB / 1024.0);
    }
    if (!floorParallel.empty()) {
        const double goal = 1.2 * support::Median(floorParallel);
        std::printf("\ngoal: 1.2 x the floor on %d cores (xargs -P) = %.1f ms; ours %.1f ms (%.2f of the goal)\n",
                    cores, goal, support::Median(ours), support::Median(ours) / goal);
    } else {
        std::printf("\nno djpeg: the goal is not measured (apt-get install libjpeg-turbo-progs)\n");
    }
    std::printf("full-size pictures held at once: %d\n", fullSize);
    return 0;
}
