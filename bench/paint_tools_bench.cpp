// The paint tools' heavy loops on one 4000 x 3000 BMP, side by side with
// ImageMagick's convert: the flood fill of a uniform picture and of a
// one-pixel maze (convert -floodfill), and the blur brush laid over the whole
// picture in dabs of size 10 and 100 at a pitch of their size (convert
// -blur). Each side is a process of its own (its run and its peak memory),
// and each is also run reading the picture alone, so that the work itself is
// its whole run less its read. The flood fill's own times at 1, 4 and 12
// filled megapixels are measured in this process.
//
//   build/bench/paint_tools_bench [folder] [runs]
//         writes the pictures to the folder (a temporary one by default)
//         and takes the median of `runs` runs of each (default 3)
//   build/bench/paint_tools_bench --blur-large [folder] [rounds]
//         the blur brush in dabs of 10 over an 8000 x 6000 maze beside the
//         same 2 x 2 average as ImageMagick's convolution on one thread,
//         the two taking turns round by round (default 5 rounds)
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
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr QSize PictureSize(4000, 3000);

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
    QImageReader::setAllocationLimit(0); // the large picture is over Qt's default limit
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

double MedianRun(const QStringList &command, int runs, long *peak)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const bench::ChildRun run = bench::RunChild(command);
        if (!run.ok) {
            std::fprintf(stderr, "paint_tools_bench: %s failed\n", qPrintable(command.join(QLatin1Char(' '))));
            return -1;
        }
        times.push_back(run.wallMs);
        if (peak)
            *peak = std::max(*peak, run.peakKiB);
    }
    return support::Median(times);
}

// The blur brush in dabs of 10 over 8000 x 6000 against ImageMagick's
// convolution by the same 2 x 2 box of quarters on one thread, each run and
// each read taking turns in every round: ours, its read, ImageMagick's,
// its read. The ratio is of the medians, each less its read.
int BlurLarge(const QString &folder, int rounds)
{
    const QString maze = folder + QStringLiteral("/maze-8000x6000.bmp");
    if (!QFileInfo::exists(maze) && !Maze(QSize(8000, 6000)).save(maze)) {
        std::fprintf(stderr, "paint_tools_bench: %s cannot be written\n", qPrintable(maze));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList commands[4] = {
        {self, QStringLiteral("--ours"), QStringLiteral("blur"), maze, QStringLiteral("10")},
        {self, QStringLiteral("--ours"), QStringLiteral("read"), maze, QStringLiteral("0")},
        {QStringLiteral("convert"), QStringLiteral("-limit"), QStringLiteral("thread"), QStringLiteral("1"), maze,
         QStringLiteral("-morphology"), QStringLiteral("Convolve"), QStringLiteral("2x2: 0.25,0.25 0.25,0.25"),
         QStringLiteral("null:")},
        {QStringLiteral("convert"), QStringLiteral("-limit"), QStringLiteral("thread"), QStringLiteral("1"), maze,
         QStringLiteral("null:")},
    };
    const char *names[4] = {"ours, blur dabs of 10", "ours, read alone", "convert -morphology Convolve 2x2",
                            "convert, read alone"};
    std::vector<double> times[4];
    long peaks[4] = {0, 0, 0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int c = 0; c < 4; ++c) {
            const bench::ChildRun run = bench::RunChild(commands[c]);
            if (!run.ok) {
                std::fprintf(stderr, "paint_tools_bench: %s failed\n", qPrintable(commands[c].join(QLatin1Char(' '))));
                return 1;
            }
            times[c].push_back(run.wallMs);
            peaks[c] = std::max(peaks[c], run.peakKiB);
        }
        std::printf("round %d: ours %.0f (read %.0f) ms, convert %.0f (read %.0f) ms\n", round + 1, times[0].back(),
                    times[1].back(), times[2].back(), times[3].back());
        std::fflush(stdout);
    }
    double medians[4];
    for (int c = 0; c < 4; ++c) {
        medians[c] = support::Median(times[c]);
        std::printf("%-34s %8.0f ms %8ld KiB\n", names[c], medians[c], peaks[c]);
    }
    std::printf("ratio (ours - read) / (convert - read): %.2f\n",
                (medians[0] - medians[1]) / std::max(1.0, medians[2] - medians[3]));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--ours") == 0)
        return RunOurs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc > 4 ? atoi(argv[4]) : 0);
    if (argc >= 2 && qstrcmp(argv[1], "--blur-large") == 0) {
        QCoreApplication app(argc, argv);
        QTemporaryDir temp;
        return BlurLarge(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path(),
                         argc > 3 ? std::max(1, atoi(argv[3])) : 5);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const QString uniform = folder + QStringLiteral("/uniform.bmp"), maze = folder + QStringLiteral("/maze.bmp");
    if (!Uniform(PictureSize).save(uniform) || !Maze(PictureSize).save(maze)) {
        std::fprintf(stderr, "paint_tools_bench: the pictures cannot be written to %s\n", qPrintable(folder));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    auto ours = [&](const QString &what, const QString &file, int size = 0) {
        return QStringList{self, QStringLiteral("--ours"), what, file, QString::number(size)};
    };
    auto magick = [](const QString &file, const QStringList &operation) {
        return QStringList{QStringLiteral("convert"), file} + operation + QStringList{QStringLiteral("null:")};
    };

    std::printf("%-28s %10s %10s %10s %10s %8s %10s %10s\n", "case", "ours ms", "read ms", "IM ms", "IM read", "ratio",
                "ours KiB", "IM KiB");
    struct Case {
        const char *name;
        QString file;
        QString what;
        int size;
        QStringList operation;
    };
    const Case cases[] = {
        {"fill uniform",
         uniform,
         QStringLiteral("fill"),
         0,
         {QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-floodfill"), QStringLiteral("+0+0"),
          QStringLiteral("white")}},
        {"fill one-pixel maze",
         maze,
         QStringLiteral("fill"),
         0,
         {QStringLiteral("-fill"), QStringLiteral("red"), QStringLiteral("-floodfill"), QStringLiteral("+0+0"),
          QStringLiteral("white")}},
        {"blur dabs 10 / -blur 10x5",
         maze,
         QStringLiteral("blur"),
         10,
         {QStringLiteral("-blur"), QStringLiteral("10x5")}},
        {"blur dabs 100 / -blur 100x50",
         maze,
         QStringLiteral("blur"),
         100,
         {QStringLiteral("-blur"), QStringLiteral("100x50")}},
    };
    for (const Case &c : cases) {
        long oursPeak = 0, magickPeak = 0;
        const double oursRun = MedianRun(ours(c.what, c.file, c.size), runs, &oursPeak);
        const double oursRead = MedianRun(ours(QStringLiteral("read"), c.file), runs, nullptr);
        const double magickRun = MedianRun(magick(c.file, c.operation), runs, &magickPeak);
        const double magickRead = MedianRun(magick(c.file, {}), runs, nullptr);
        const double ratio = (oursRun - oursRead) / std::max(1.0, magickRun - magickRead);
        std::printf("%-28s %10.1f %10.1f %10.1f %10.1f %8.2f %10ld %10ld\n", c.name, oursRun, oursRead, magickRun,
                    magickRead, ratio, oursPeak, magickPeak);
    }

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
    return 0;
}
