// The paint program's zoomed view: an 8000 x 6000 picture in a picture
// window of 1920 x 1080 pixels, zoomed from 100 % to 800 % and scrolled from
// corner to corner, side by side with feh showing the same file at 800 % in
// a window of the same size, and with QImage::scaled (fast, no smoothing) of
// each frame's rectangle of the picture (a copy of it at 100 %).
//
//   with-xvfb build/bench/zoom_bench [folder] [steps]
//         writes the picture to the folder (reused when there; a temporary
//         one by default) and scrolls in `steps` steps a zoom (default 24)
//
// Each side is a process of its own, so that its peak memory (VmHWM) is its
// own: ours is this program run again as `zoom_bench --ours FILE STEPS`, feh
// runs until its memory has settled and is then ended.
#include "bench/ChildProcess.h"
#include "common/ProgramVariables.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/ZoomedView.h"
#include "korbelle/frmPaint.h"
#include "platform/core/Twips.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Statistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <map>

namespace {

constexpr QSize PictureSize(8000, 6000);
constexpr QSize WindowSize(1920, 1080);

// The peak resident set of a process, KiB (VmHWM); 0 when it cannot be read.
long PeakKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// A picture with detail everywhere: colour gradients under a fine grid.
void WritePicture(const QString &path)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb((x * 255) / PictureSize.width(), (y * 255) / PictureSize.height(), ((x ^ y) >> 3) & 255);
    }
    QPainter p(&picture);
    p.setPen(QColor(255, 255, 255));
    for (int x = 0; x < picture.width(); x += 50)
        p.drawLine(x, 0, x, picture.height());
    for (int y = 0; y < picture.height(); y += 50)
        p.drawLine(0, y, picture.width(), y);
    p.end();
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(picture);
}

// Ours: the picture window under the X server, each frame painted whole.
int RunOurs(int argc, char **argv, const QString &file, int steps)
{
    QApplication app(argc, argv);
    InitProgramVariables();
    korbelle::ResetKorbelleModule();
    korbelle::ResetDrawingState();
    korbelle::frmPaint window;
    window.Load();
    window.Move(0, 0, twips::fromPixelsX(WindowSize.width()), twips::fromPixelsY(WindowSize.height()));
    window.Show();
    if (!window.OpenPictureFile(file)) {
        std::fprintf(stderr, "zoom_bench: %s cannot be loaded\n", qPrintable(file));
        return 1;
    }
    QCoreApplication::processEvents();
    korbelle::PictureDocument &doc = window.document();
    const QImage &buffer = doc.Buffer.image();
    // The frames the window paints, and each frame's place, zoom by zoom.
    struct Frame {
        QPoint scroll;
        QSize viewport;
    };
    std::map<int, std::vector<Frame>> frames;
    std::map<int, std::vector<double>> paint;
    for (int zoom = 100; zoom <= 800; zoom += 100) {
        doc.ZoomFactor = zoom;
        doc.FitPaintAreaToZoom();
        window.RealignZoom(0, 0);
        for (int step = 0; step <= steps; ++step) {
            window.HScroll1->setValue(int(qint64(window.HScroll1->maximum()) * step / steps));
            window.VScroll1->setValue(int(qint64(window.VScroll1->maximum()) * step / steps));
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            window.PaintArea->repaint();
            paint[zoom].push_back(clock.nsecsElapsed() / 1e6);
            frames[zoom].push_back({QPoint(window.HScroll1->value(), window.VScroll1->value()), window.Back->size()});
        }
    }
    // Our peak is the window's alone, before the comparisons below make pictures of their own.
    const long peak = PeakKiB(QCoreApplication::applicationPid());
    for (int zoom = 100; zoom <= 800; zoom += 100) {
        doc.ZoomFactor = zoom;
        const int k = zoom / 100;
        std::vector<double> render, scaled;
        QImage view;
        for (const Frame &frame : frames[zoom]) {
            QElapsedTimer clock;
            clock.start();
            korbelle::RenderView(doc, frame.scroll, frame.viewport, view);
            render.push_back(clock.nsecsElapsed() / 1e6);
            // The frame's rectangle of the picture, stretched without a copy
            // of its pixels first (at 100 % a copy: scaled() to the same size
            // makes no frame).
            const QRect source = QRect(frame.scroll.x() / k, frame.scroll.y() / k, (frame.viewport.width() + k - 1) / k,
                                       (frame.viewport.height() + k - 1) / k)
                                 & buffer.rect();
            const QImage part(buffer.constBits() + qsizetype(source.y()) * buffer.bytesPerLine() + source.x() * 4,
                              source.width(), source.height(), buffer.bytesPerLine(), buffer.format());
            clock.restart();
            const QImage stretched = k == 1 ? part.copy()
                                            : part.scaled(source.width() * k, source.height() * k,
                                                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
            scaled.push_back(clock.nsecsElapsed() / 1e6);
            if (view.isNull() || stretched.isNull())
                return 1;
        }
        std::printf("zoom %d %.3f %.3f %.3f\n", zoom, support::Median(paint[zoom]), support::Median(render),
                    support::Median(scaled));
    }
    std::printf("peak %ld\n", peak);
    return 0;
}

// feh showing the file at 800 % until its memory stays the same for a while.
long RunFeh(const QString &file)
{
    QProcess feh;
    feh.start(QStringLiteral("feh"), {QStringLiteral("--zoom"), QStringLiteral("800"), QStringLiteral("-g"),
                                      QStringLiteral("%1x%2").arg(WindowSize.width()).arg(WindowSize.height()), file});
    if (!feh.waitForStarted())
        return 0;
    long peak = 0;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (steady < 15 && clock.elapsed() < 60000 && feh.state() == QProcess::Running) {
        QThread::msleep(100);
        const long now = PeakKiB(feh.processId());
        steady = now == peak && now > 0 ? steady + 1 : 0;
        peak = std::max(peak, now);
    }
    feh.terminate();
    if (!feh.waitForFinished(3000))
        feh.kill();
    feh.waitForFinished(3000);
    return peak;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--ours") == 0)
        return RunOurs(argc, argv, QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])));

    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int steps = argc > 2 ? std::max(1, atoi(argv[2])) : 24;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("zoom-8000x6000.jpg"));
    if (!QFile::exists(file))
        WritePicture(file);

    const bench::ChildRun ours = bench::RunChild(
        {QCoreApplication::applicationFilePath(), QStringLiteral("--ours"), file, QString::number(steps)});
    if (!ours.ok) {
        std::fprintf(stderr, "zoom_bench: our side failed\n");
        return 1;
    }
    const long feh = RunFeh(file);
    long oursPeak = 0;
    std::printf("| zoom | paint of a frame (ms) | its RenderView (ms) | QImage::scaled (ms) | RenderView / scaled |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const QByteArray &line : ours.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 5 && words[0] == "zoom") {
            const double render = words[3].toDouble(), scaled = words[4].toDouble();
            std::printf("| %s %% | %.2f | %.2f | %.2f | %.2f |\n", words[1].constData(), words[2].toDouble(), render,
                        scaled, scaled > 0 ? render / scaled : 0.0);
        } else if (words.size() == 2 && words[0] == "peak") {
            oursPeak = words[1].toLong();
        }
    }
    std::printf("\npeak memory: ours %.1f MiB, feh %.1f MiB (ratio %.2f)\n", oursPeak / 1024.0, feh / 1024.0,
                feh > 0 ? double(oursPeak) / feh : 0.0);
    return 0;
}
