// Opening and saving a photograph in the paint program: a photo-like picture
// of 4000 x 3000 pixels, JPEG to PNG and PNG to JPEG through LoadPictureIntoBox
// and WritePictureFile (the small program picture_convert), side by side with
// ImageMagick's convert doing the same work on the same files: JPEG at quality
// 63 with 4:2:0 chroma, PNG at zlib level 6 (-quality 65), one thread
// (-limit thread 1), as ours runs on one.
//
//   picture_io_bench [folder] [rounds]     writes the two source files to the
//                                          folder (reused when there; a
//                                          temporary one by default), 5 rounds
//
// Both sides are timed as whole processes, each a child of its own so that
// its peak memory is its own; the sources are read once before, so the cache
// is warm.
#include "bench/ChildProcess.h"
#include "tests/support/Statistics.h"
#include "tests/support/TestPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Side {
    std::vector<double> ms;
    long peakKiB = 0;
    qint64 bytes = 0;
    bool ok = true;
};

void runInto(Side &side, const QStringList &args, const QString &out)
{
    QFile::remove(out);
    const bench::ChildRun run = bench::RunChild(args);
    side.ok = side.ok && run.ok;
    side.ms.push_back(run.wallMs);
    side.peakKiB = std::max(side.peakKiB, run.peakKiB);
    side.bytes = QFileInfo(out).size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QDir().mkpath(folder);
    const QString jpeg = QDir(folder).filePath(QStringLiteral("photo.jpg"));
    const QString png = QDir(folder).filePath(QStringLiteral("photo.png"));
    if (!QFile::exists(jpeg) || !QFile::exists(png)) {
        const QImage photo = support::PhotoLikePicture(QSize(4000, 3000), 7);
        QImageWriter jpegWriter(jpeg, "jpeg");
        jpegWriter.setQuality(90);
        if (!jpegWriter.write(photo) || !QImageWriter(png, "png").write(photo)) {
            std::fprintf(stderr, "cannot write the source files in %s\n", qPrintable(folder));
            return 1;
        }
    }
    for (const QString &path : {jpeg, png}) { // warm the cache
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            f.readAll();
    }
    const QString ours = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("picture_convert"));
    // ImageMagick itself, not a wrapper of the same name earlier on the PATH.
    QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"), {QStringLiteral("/usr/bin")});
    if (convert.isEmpty())
        convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        std::fprintf(stderr, "ImageMagick's convert is not installed\n");
        return 1;
    }
    QTemporaryDir scratch;
    const QString outPng = scratch.filePath(QStringLiteral("out.png"));
    const QString outJpeg = scratch.filePath(QStringLiteral("out.jpg"));
    const QString one = QStringLiteral("1");
    Side oursToPng, theirsToPng, oursToJpeg, theirsToJpeg;
    for (int round = 0; round < rounds; ++round) {
        runInto(oursToPng, {ours, jpeg, outPng}, outPng);
        runInto(theirsToPng,
                {convert, QStringLiteral("-limit"), QStringLiteral("thread"), one, jpeg, QStringLiteral("-quality"),
                 QStringLiteral("65"), outPng},
                outPng);
        runInto(oursToJpeg, {ours, png, outJpeg}, outJpeg);
        runInto(theirsToJpeg,
                {convert, QStringLiteral("-limit"), QStringLiteral("thread"), one, png, QStringLiteral("-quality"),
                 QStringLiteral("63"), QStringLiteral("-sampling-factor"), QStringLiteral("4:2:0"), outJpeg},
                outJpeg);
    }
    std::printf("4000 x 3000 photo-like picture (JPEG %.1f MiB, PNG %.1f MiB), medians of %d rounds\n\n",
                QFileInfo(jpeg).size() / 1048576.0, QFileInfo(png).size() / 1048576.0, rounds);
    std::printf("| conversion | ms | ratio to convert | peak memory MiB | output MiB |\n|---|---|---|---|---|\n");
    const auto line = [](const char *what, const Side &side, const Side &peer) {
        if (!side.ok) {
            std::printf("| %s | failed | | | |\n", what);
            return;
        }
        std::printf("| %s | %.1f | %.2f | %.1f | %.2f |\n", what, support::Median(side.ms),
                    support::Median(side.ms) / support::Median(peer.ms), side.peakKiB / 1024.0, side.bytes / 1048576.0);
    };
    line("JPEG to PNG, ours", oursToPng, theirsToPng);
    line("JPEG to PNG, convert", theirsToPng, theirsToPng);
    line("PNG to JPEG, ours", oursToJpeg, theirsToJpeg);
    line("PNG to JPEG, convert", theirsToJpeg, theirsToJpeg);
    return 0;
}
