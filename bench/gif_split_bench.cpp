// Splitting animated GIFs into frames: the player's splitter and decoder
// (AniGif) side by side with Qt's QMovie and with `gifsicle --explode`, on a
// 200-frame 320 x 240 GIF and a 50-frame 1000 x 1000 GIF made here.
//
//   gif_split_bench [folder]     writes the two files to the folder (a
//                                temporary one by default) and prints a table
//
// Every measurement runs in a child process of its own, so that its peak
// memory (the maximum resident set) is its own.
#include "bench/ChildProcess.h"
#include "controls/AniGif.h"
#include "controls/GifFrames.h"
#include "tests/support/GifBuilder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMovie>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// Child modes: print "<first frame ms> <total ms> <frames>".
int measureAniGif(const QString &file)
{
    AniGif gif;
    QElapsedTimer t;
    t.start();
    gif.LoadFile(file, true);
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

int measureQMovie(const QString &file)
{
    QElapsedTimer t;
    t.start();
    QMovie movie(file);
    movie.setCacheMode(QMovie::CacheNone);
    if (!movie.jumpToFrame(0) || movie.currentImage().isNull())
        return 1;
    const double first = ms(t);
    const int count = movie.frameCount();
    int decoded = 1;
    while (decoded < count && movie.jumpToNextFrame() && !movie.currentImage().isNull())
        ++decoded;
    std::printf("%.1f %.1f %d\n", first, ms(t), decoded);
    return 0;
}

struct Result {
    bool ok = false;
    QString first, total, frames;
    long peakKiB = 0;
};

// Runs argv as a child; answers its output, wall time and peak memory.
Result run(const QStringList &args, bool printsTimes)
{
    const bench::ChildRun child = bench::RunChild(args);
    Result r;
    r.ok = child.ok;
    r.peakKiB = child.peakKiB;
    if (printsTimes) {
        const QList<QByteArray> parts = child.output.trimmed().split(' ');
        if (parts.size() == 3) {
            r.first = QString::fromLatin1(parts[0]);
            r.total = QString::fromLatin1(parts[1]);
            r.frames = QString::fromLatin1(parts[2]);
        } else {
            r.ok = false;
        }
    } else {
        r.first = QStringLiteral("-");
        r.total = QString::number(child.wallMs, 'f', 1);
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--measure") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QApplication app(argc, argv);
        const QString mode = QString::fromLocal8Bit(argv[2]), file = QString::fromLocal8Bit(argv[3]);
        if (mode == QLatin1String("anigif"))
            return measureAniGif(file);
        if (mode == QLatin1String("split"))
            return measureSplitOnly(file);
        if (mode == QLatin1String("qmovie"))
            return measureQMovie(file);
        if (mode == QLatin1String("idle"))
            return std::printf("0 0 0\n") > 0 ? 0 : 1;
        return 2;
    }

    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir().mkpath(folder);
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));

    struct Input {
        const char *name;
        int width, height, frames;
    };
    const Input inputs[] = {{"small-200x320x240.gif", 320, 240, 200}, {"large-50x1000x1000.gif", 1000, 1000, 50}};
    std::printf("| file | size | method | first frame ms | total ms | frames | peak memory MiB |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Input &in : inputs) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(in.name);
        if (!QFile::exists(path) && !support::WriteFileBytes(path, makeAnimation(in.width, in.height, in.frames))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const double mib = QFileInfo(path).size() / (1024.0 * 1024.0);
        auto line = [&](const char *method, const Result &r) {
            if (!r.ok)
                std::printf("| %s | %.1f MiB | %s | failed | | | |\n", in.name, mib, method);
            else
                std::printf("| %s | %.1f MiB | %s | %s | %s | %s | %.1f |\n", in.name, mib, method, qPrintable(r.first),
                            qPrintable(r.total), qPrintable(r.frames), r.peakKiB / 1024.0);
            std::fflush(stdout);
        };
        for (const char *mode : {"idle", "split", "anigif", "qmovie"}) {
            const Result r = run({self, QStringLiteral("--measure"), QString::fromLatin1(mode), path}, true);
            const char *label = QByteArray(mode) == "idle"     ? "(process with Qt, no work)"
                                : QByteArray(mode) == "split"  ? "SplitFrames only (no decoding)"
                                : QByteArray(mode) == "anigif" ? "AniGif LoadFile + every frame decoded"
                                                               : "QMovie, every frame";
            line(label, r);
        }
        if (gifsicle.isEmpty()) {
            std::printf("| %s | %.1f MiB | gifsicle --explode | not installed | | | |\n", in.name, mib);
        } else {
            QTemporaryDir out;
            Result r = run({gifsicle, QStringLiteral("--explode"), QStringLiteral("-o"),
                            out.filePath(QStringLiteral("frame")), path},
                           false);
            r.frames = QString::number(QDir(out.path()).entryList(QDir::Files).size());
            line("gifsicle --explode", r);
        }
    }
    return 0;
}
