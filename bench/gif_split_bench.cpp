// Splitting animated GIFs into frames and decoding them: the player's
// splitter side by side with `gifsicle --info` (which reads the file and
// walks its blocks), and its player (AniGif) with Qt's QMovie shown in a
// QLabel, on a 200-frame 320 x 240 GIF and a 50-frame 1000 x 1000 GIF made
// here. Both players sit in a window of the GIF's size, shown before the
// clock starts; their first frame is timed from the load until the paint
// that shows it is over, as a user waits for it.
//
//   gif_split_bench [folder [runs]]   writes the two files to the folder (a
//                                     temporary one by default) and prints a
//                                     table of the medians of `runs` runs
//                                     (default 5) of every measurement
//
// Every measurement runs in a child process of its own, so that its peak
// memory (the maximum resident set) is its own; the whole run of each child
// is timed too. The splitting child starts no Qt application.
#include "bench/ChildProcess.h"
#include "controls/AniGif.h"
#include "controls/GifFrames.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A moving pattern with some noise, so that the frames compress like real ones.
QByteArray makeAnimation(int width, int height, int frames)
{
    support::GifRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.palette.clear();
    for (int i = 0; i < 256; ++i)
        recipe.palette.push_back(QColor::fromHsv(i * 359 / 255, 200, 120 + (i % 8) * 16));
    unsigned seed = 12345;
    for (int f = 0; f < frames; ++f) {
        support::GifFrameRecipe frame;
        frame.width = width;
        frame.height = height;
        frame.delay = 4;
        frame.disposal = 1;
        frame.pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                seed = seed * 1103515245u + 12345u;
                const int wave =
                    static_cast<int>(64 * std::sin((x + 3 * f) / 23.0) + 64 * std::cos((y - 2 * f) / 31.0));
                const int noise = (seed >> 16) % 4 == 0 ? static_cast<int>((seed >> 8) % 7) : 0;
                frame.pixels[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>((128 + wave + noise + f) & 0xFF);
            }
        recipe.frames.push_back(std::move(frame));
    }
    return support::MakeGif(recipe);
}

double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The GIF's logical screen, from its header.
QSize screenOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray head = f.read(10);
    if (head.size() < 10)
        return QSize();
    auto word = [&](int at) { return static_cast<uchar>(head[at]) | static_cast<uchar>(head[at + 1]) << 8; };
    return QSize(word(6), word(8));
}

// Counts the paints a widget has had, to know when what it shows is on screen.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until the widget has been painted more than `before`
// times (the paint is over, and flushed, once processEvents returns).
bool waitPainted(const PaintCount &count, int before)
{
    QElapsedTimer t;
    t.start();
    while (count.paints <= before && t.elapsed() < 10000)
        QCoreApplication::processEvents();
    return count.paints > before;
}

// Shows `widget` over the whole of a plain window of the GIF's size, as a
// picture window holds it, and waits for its first paint: what is timed
// starts with the window up.
bool showAtSize(QWidget &window, QWidget &widget, PaintCount &count, QSize size)
{
    widget.installEventFilter(&count);
    window.resize(size);
    widget.setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    return waitPainted(count, 0);
}

// Child modes: print "<first frame ms> <total ms> <frames>". The first frame
// is timed from the call that loads the file until the widget's paint that
// shows frame 1 is over; "total" goes on to decode every frame.
int measureAniGif(const QString &file)
{
    QWidget window;
    AniGif gif(&window);
    PaintCount count;
    if (!showAtSize(window, gif, count, screenOf(file)))
        return 1;
    QElapsedTimer t;
    t.start();
    const int before = count.paints;
    gif.LoadFile(file, true);
    if (!waitPainted(count, before) || gif.visiblePicture().isNull())
        return 1;
    const double first = ms(t);
    int decoded = 0;
    for (int i = 1; i <= gif.frameCount(); ++i)
        decoded += gif.framePicture(i).isNull() ? 0 : 1;
    std::printf("%.1f %.1f %d\n", first, ms(t), decoded);
    return 0;
}

int measureSplitOnly(const QString &file)
{
    QElapsedTimer t;
    t.start();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = f.readAll();
    const GifSplit split = SplitFrames(
        std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    std::printf("%.1f %.1f %d\n", ms(t), ms(t), static_cast<int>(split.frames.size()));
    return 0;
}

// QMovie as it is shown: in a QLabel.
int measureQMovie(const QString &file)
{
    QWidget window;
    QLabel label(&window);
    PaintCount count;
    if (!showAtSize(window, label, count, screenOf(file)))
        return 1;
    QElapsedTimer t;
    t.start();
    const int before = count.paints;
    QMovie movie(file);
    movie.setCacheMode(QMovie::CacheNone);
    label.setMovie(&movie);
    if (!movie.jumpToFrame(0) || !waitPainted(count, before) || movie.currentImage().isNull())
        return 1;
    const double first = ms(t);
    const int frames = movie.frameCount();
    int decoded = 1;
    while (decoded < frames && movie.jumpToNextFrame() && !movie.currentImage().isNull())
        ++decoded;
    std::printf("%.1f %.1f %d\n", first, ms(t), decoded);
    return 0;
}

// One run of a child: its output, wall time and peak memory; for the
// children of this program also the times and frame count they print.
struct Result {
    bool ok = false;
    double first = -1, total = -1; // -1: not printed
    QByteArray output;
    int frames = 0;
    double wallMs = 0;
    long peakKiB = 0;
};

// Runs argv as a child.
Result run(const QStringList &args, bool printsTimes)
{
    const bench::ChildRun child = bench::RunChild(args);
    Result r;
    r.ok = child.ok;
    r.output = child.output;
    r.wallMs = child.wallMs;
    r.peakKiB = child.peakKiB;
    if (printsTimes) {
        const QList<QByteArray> parts = r.output.trimmed().split(' ');
        if (parts.size() == 3) {
            r.first = parts[0].toDouble();
            r.total = parts[1].toDouble();
            r.frames = parts[2].toInt();
        } else {
            r.ok = false;
        }
    }
    return r;
}

// The medians of each figure of the runs; the first failed run if any failed.
Result medianOf(const std::vector<Result> &runs)
{
    std::vector<double> first, total, wall, peak;
    for (const Result &r : runs) {
        if (!r.ok)
            return r;
        first.push_back(r.first);
        total.push_back(r.total);
        wall.push_back(r.wallMs);
        peak.push_back(static_cast<double>(r.peakKiB));
    }
    Result last = runs.back();
    last.first = support::Median(first);
    last.total = support::Median(total);
    last.wallMs = support::Median(wall);
    last.peakKiB = static_cast<long>(support::Median(peak));
    return last;
}

// Runs argv `times` times; answers the medians of each figure.
Result runMedian(const QStringList &args, bool printsTimes, int times)
{
    std::vector<double> first, total, wall, peak;
    Result last;
    for (int i = 0; i < times; ++i) {
        last = run(args, printsTimes);
        if (!last.ok)
            return last;
        first.push_back(last.first);
        total.push_back(last.total);
        wall.push_back(last.wallMs);
        peak.push_back(static_cast<double>(last.peakKiB));
    }
    last.first = support::Median(first);
    last.total = support::Median(total);
    last.wallMs = support::Median(wall);
    last.peakKiB = static_cast<long>(support::Median(peak));
    return last;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--measure" && QByteArray(argv[2]) == "split")
        return measureSplitOnly(QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && QByteArray(argv[1]) == "--measure" && QByteArray(argv[2]) == "bare")
        return std::printf("-1 -1 0\n") > 0 ? 0 : 1;
    if (argc == 4 && QByteArray(argv[1]) == "--measure") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QApplication app(argc, argv);
        const QString mode = QString::fromLocal8Bit(argv[2]), file = QString::fromLocal8Bit(argv[3]);
        if (mode == QLatin1String("anigif"))
            return measureAniGif(file);
        if (mode == QLatin1String("qmovie"))
            return measureQMovie(file);
        if (mode == QLatin1String("idle"))
            return std::printf("-1 -1 0\n") > 0 ? 0 : 1;
        return 2;
    }

    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int times = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QDir().mkpath(folder);
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));

    struct Input {
        const char *name;
        int width, height, frames;
    };
    const Input inputs[] = {{"small-200x320x240.gif", 320, 240, 200}, {"large-50x1000x1000.gif", 1000, 1000, 50}};
    std::printf("| file | size | method | first frame ms | total ms | whole process ms | frames | peak memory MiB |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Input &in : inputs) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(in.name);
        if (!QFile::exists(path) && !support::WriteFileBytes(path, makeAnimation(in.width, in.height, in.frames))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const double mib = QFileInfo(path).size() / (1024.0 * 1024.0);
        auto figure = [](double value) { return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 1); };
        auto line = [&](const char *method, const Result &r) {
            if (!r.ok)
                std::printf("| %s | %.1f MiB | %s | failed | | | | |\n", in.name, mib, method);
            else
                std::printf("| %s | %.1f MiB | %s | %s | %s | %.1f | %d | %.1f |\n", in.name, mib, method,
                            qPrintable(figure(r.first)), qPrintable(figure(r.total)), r.wallMs, r.frames,
                            r.peakKiB / 1024.0);
            std::fflush(stdout);
        };
        const struct {
            const char *mode, *label;
        } modes[] = {
            {"bare", "(this program started, no Qt application, no work)"},
            {"split", "SplitFrames only (no decoding, no Qt application)"},
            {"idle", "(this program with a Qt application, no work)"},
            {"anigif", "AniGif in a window: LoadFile until painted; then every frame decoded"},
            {"qmovie", "QMovie in a QLabel in a window: until painted; then every frame"},
        };
        // The methods take turns, round by round, so that a change in the
        // machine's load meets all of them alike.
        std::vector<std::vector<Result>> runs(std::size(modes));
        for (int round = 0; round < times; ++round)
            for (std::size_t i = 0; i < std::size(modes); ++i)
                runs[i].push_back(
                    run({self, QStringLiteral("--measure"), QString::fromLatin1(modes[i].mode), path}, true));
        for (std::size_t i = 0; i < std::size(modes); ++i)
            line(modes[i].label, medianOf(runs[i]));
        if (gifsicle.isEmpty()) {
            std::printf("| %s | %.1f MiB | gifsicle --info | not installed | | | | |\n", in.name, mib);
        } else {
            // Its first line: "* FILE N images".
            Result r = runMedian({gifsicle, QStringLiteral("--info"), path}, false, times);
            const QList<QByteArray> head = r.output.left(r.output.indexOf('\n')).split(' ');
            r.frames = head.size() >= 2 ? head[head.size() - 2].toInt() : 0;
            line("gifsicle --info (reads and walks the blocks)", r);
        }
    }
    if (!gifsicle.isEmpty()) {
        const Result start = runMedian({gifsicle, QStringLiteral("--version")}, false, times);
        std::printf("\ngifsicle start-up alone (--version): %.1f ms, %.1f MiB\n", start.wallMs, start.peakKiB / 1024.0);
    }
    return 0;
}
