// The paint tools' heavy loops side by side with ImageMagick's convert: the
// flood fill of a uniform picture and of a one-pixel maze (4000 x 3000,
// convert -floodfill), and the blur brush laid over the whole maze in dabs of
// size 10 and 100 at a pitch of their size (4000 x 3000 and 8000 x 6000)
// beside the same arithmetic in convert: a convolution with the same 2 x 2
// box of quarters, on one thread and on its default threads. Each side is a
// process of its own (its run and its peak memory), and each is also run
// reading the picture alone, so that the work itself is its whole run less
// its read. The rounds take turns: in each, every command of a case runs
// once, ours and convert's one after the other. The flood fill's own times at
// 1, 4 and 12 filled megapixels are measured in this process.
//
//   build/bench/paint_tools_bench [folder] [rounds]
//         writes the pictures to the folder (a temporary one by default)
//         and takes the median of `rounds` rounds (default 5)
//
// Ours is this program run again: paint_tools_bench --ours read|fill|blur FILE [size].
#include "bench/ChildProcess.h"
#include "korbelle/core/Brushes.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/FloodFill.h"
#include "platform/ui/Surface.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

constexpr QSize PictureSize(4000, 3000);
constexpr QSize LargeSize(8000, 6000);

QImage Uniform(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    return image;
}

QImage Maze(QSize size)
{
    QImage image = Uniform(size);
    for (int x = 1; x < size.width(); x += 2) {
        for (int y = 0; y < size.height(); ++y)
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = 0xFF000000;
        reinterpret_cast<QRgb *>(image.scanLine((x / 2) % 2 ? 0 : size.height() - 1))[x] = 0xFFFFFFFF;
    }
    return image;
}

// Our side in a process of its own: read the BMP, then the work.
int RunOurs(const QString &what, const QString &file, int size)
{
    // Korbelle opens pictures of any size its memory holds; Qt's reader
    // refuses those above 128 MB (8000 x 6000 is 183 MiB) unless told.
    QImageReader::setAllocationLimit(0);
    QImage image(file);
    if (image.isNull())
        return 1;
    image = image.convertToFormat(QImage::Format_RGB32);
    ui::PixelRows rows(image);
    if (what == QLatin1String("fill")) {
        korbelle::FloodFill(rows, 0, 0, RGB(255, 0, 0));
    } else if (what == QLatin1String("blur")) {
        const int n = korbelle::nearest(size / 2.0);
        for (int y = 0; y < image.height(); y += size)
            for (int x = 0; x < image.width(); x += size)
                korbelle::PaintBlurBrush(rows, x, y, size, n);
    }
    std::printf("%u\n", image.pixel(0, 0));
    return 0;
}

// A command's runs, round by round, and the largest peak memory of them.
struct Timed {
    QStringList command;
    std::vector<double> wallMs;
    long peakKiB = 0;
    bool failed = false;
};

void RunOnce(Timed &timed)
{
    const bench::ChildRun run = bench::RunChild(timed.command);
    if (!run.ok) {
        std::fprintf(stderr, "paint_tools_bench: %s failed\n", qPrintable(timed.command.join(QLatin1Char(' '))));
        timed.failed = true;
        return;
    }
    timed.wallMs.push_back(run.wallMs);
    timed.peakKiB = std::max(timed.peakKiB, run.peakKiB);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--ours") == 0)
        return RunOurs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc > 4 ? atoi(argv[4]) : 0);

    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QString uniform = folder + QStringLiteral("/uniform.bmp"), maze = folder + QStringLiteral("/maze.bmp"),
                  large = folder + QStringLiteral("/maze-8000.bmp");
    if (!Uniform(PictureSize).save(uniform) || !Maze(PictureSize).save(maze) || !Maze(LargeSize).save(large)) {
        std::fprintf(stderr, "paint_tools_bench: the pictures cannot be written to %s\n", qPrintable(folder));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    // ImageMagick itself, not a wrapper of the same name earlier on the PATH.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"), {QStringLiteral("/usr/bin")});
    if (convert.isEmpty())
        convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        std::fprintf(stderr, "paint_tools_bench: ImageMagick's convert is not installed\n");
        return 1;
    }
    auto ours = [&](const QString &what, const QString &file, int size = 0) {
        return QStringList{self, QStringLiteral("--ours"), what, file, QString::number(size)};
    };
    // convert FILE [-limit thread N] OPERATION null:
    auto magick = [&](const QString &file, int threads, const QStringList &operation) {
        QStringList command{convert, file};
        if (threads > 0)
            command << QStringLiteral("-limit") << QStringLiteral("thread") << QString::number(threads);
        return command + operation + QStringList{QStringLiteral("null:")};
    };
    const QStringList floodFill{QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-floodfill"),
                                QStringLiteral("+0+0"), QStringLiteral("white")};
    // Our blur's visit: the pixel, the one above, above left and left, each
    // given their average. The same box as a convolution over the picture.
    const QStringList box{QStringLiteral("-morphology"), QStringLiteral("Convolve"),
                          QStringLiteral("2x2+1+1:0.25,0.25,0.25,0.25")};

    struct Case {
        const char *name;
        Timed ours, ourRead;
        // convert with the work and reading alone: on one thread when the
        // operation is the blur's box, then (or only) on its default threads.
        std::vector<std::pair<const char *, std::pair<Timed, Timed>>> peers;
    };
    auto peer = [&](const char *label, const QString &file, int threads, const QStringList &operation) {
        return std::pair<const char *, std::pair<Timed, Timed>>{label,
                                                                {Timed{magick(file, threads, operation)},
                                                                 Timed{magick(file, threads, {})}}};
    };
    std::vector<Case> cases;
    cases.push_back({"fill uniform 4000 x 3000",
                     Timed{ours(QStringLiteral("fill"), uniform)},
                     Timed{ours(QStringLiteral("read"), uniform)},
                     {peer("-floodfill", uniform, 0, floodFill)}});
    cases.push_back({"fill one-pixel maze 4000 x 3000",
                     Timed{ours(QStringLiteral("fill"), maze)},
                     Timed{ours(QStringLiteral("read"), maze)},
                     {peer("-floodfill", maze, 0, floodFill)}});
    for (const auto &[name, file, size] :
         {std::tuple{"blur dabs 10, 4000 x 3000", maze, 10}, std::tuple{"blur dabs 100, 4000 x 3000", maze, 100},
          std::tuple{"blur dabs 10, 8000 x 6000", large, 10}}) {
        cases.push_back({name,
                         Timed{ours(QStringLiteral("blur"), file, size)},
                         Timed{ours(QStringLiteral("read"), file)},
                         {peer("2x2 box, 1 thread", file, 1, box), peer("2x2 box, default threads", file, 0, box)}});
    }

    for (int round = 0; round < runs; ++round) {
        for (Case &c : cases) {
            RunOnce(c.ours);
            for (auto &p : c.peers)
                RunOnce(p.second.first);
            RunOnce(c.ourRead);
            for (auto &p : c.peers)
                RunOnce(p.second.second);
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, runs);
    }

    bool failed = false;
    std::printf("| case | peer | ours ms | our read ms | IM ms | IM read ms | ratio | our peak MiB | IM peak MiB |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const Case &c : cases) {
        for (const auto &[label, runsOf] : c.peers) {
            const Timed &work = runsOf.first, &read = runsOf.second;
            failed = failed || c.ours.failed || c.ourRead.failed || work.failed || read.failed;
            const double oursMs = support::Median(c.ours.wallMs), oursRead = support::Median(c.ourRead.wallMs);
            const double imMs = support::Median(work.wallMs), imRead = support::Median(read.wallMs);
            const double ratio = (oursMs - oursRead) / std::max(1.0, imMs - imRead);
            std::printf("| %s | %s | %.0f | %.0f | %.0f | %.0f | %.2f | %.0f | %.0f |\n", c.name, label, oursMs,
                        oursRead, imMs, imRead, ratio, c.ours.peakKiB / 1024.0, work.peakKiB / 1024.0);
        }
    }
    std::printf("medians of %d alternated rounds\n\n", runs);

    // The fill alone, in this process, by the area it fills.
    for (const QSize size : {QSize(1000, 1000), QSize(2000, 2000), QSize(4000, 3000)}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QImage image = Uniform(size);
            ui::PixelRows rows(image);
            QElapsedTimer clock;
            clock.start();
            korbelle::FloodFill(rows, size.width() / 2, size.height() / 2, RGB(255, 0, 0));
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("fill of %.0f megapixels: %.1f ms\n", size.width() * size.height() / 1e6, support::Median(times));
    }
    return failed ? 1 : 0;
}
