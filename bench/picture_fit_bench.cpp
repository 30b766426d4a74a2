// The player's picture window opening a 50-megapixel JPEG (8192 x 6144) in
// a 1920 x 1080 work area, on an X display as a user runs it (xvfb-run -a -s
// "-screen 0 1920x1080x24"; without DISPLAY it falls back to the offscreen
// platform and says so, a lighter process than the user's): the real window loads the file, decodes it no
// larger than the work area and fits it, side by side with `djpeg`
// decoding the same file at full size to /dev/null.
//
//   picture_fit_bench [folder] [rounds]      writes the file to the folder
//                                            (reused when it is there; a
//                                            temporary one by default),
//                                            5 rounds
//
// Every measurement runs in a child process of its own, so that its peak
// memory is its own; the file is read once before, so the cache is warm.
// The same window opening a 64 x 48 JPEG gives the peak of the program
// alone (Qt and the player's libraries), which the picture's own share is
// told beside.
#include "bench/ChildProcess.h"
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/SingleImage.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Statistics.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>

namespace {

const QSize PictureSize(8192, 6144);
const QRect Work(0, 0, 1920, 1080);

class PictureWindows : public support::FakePlayerWindows {
public:
    tessivo::SingleImageWindow picture;
    tessivo::PlayerFace &SingleImage() override { return picture; }
};

// The child: the window opens the file, printing
// "<load ms> <shown width> <shown height> <decoded width> <decoded height>
// <work area width> <work area height>".
int measureWindow(int argc, char **argv, const QString &path)
{
    const bool onDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!onDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!onDisplay) {
        QWindowSystemInterface::handleScreenGeometryChange(screen, Work, Work);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    const support::TempProgramFolder folder;
    if (!folder.isValid() || !OpenDataFile())
        return 1;
    InitProgramVariables();
    tessivo::ResetTessivoModule();
    PictureWindows windows;
    QElapsedTimer t;
    t.start();
    MediaCommand = path;
    windows.picture.form();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    tessivo::SingleImage *window = windows.picture.window();
    if (!window || !window->LoadGood)
        return 1;
    const QRect area = screen->availableGeometry();
    std::printf("%.1f %d %d %d %d %d %d\n", ms, int(window->Picture1->width() / 15),
                int(window->Picture1->height() / 15), window->DimensionPicture.width(),
                window->DimensionPicture.height(), area.width(), area.height());
    window->Unload();
    CloseDataFile();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--window")
        return measureWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const bool onDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!onDisplay)
        std::fprintf(stderr, "note: no DISPLAY, so the window is measured on the offscreen platform, not as a user "
                             "runs it (run under xvfb-run -a -s \"-screen 0 1920x1080x24\")\n");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("fifty-megapixels.jpg"));
    if (!QFile::exists(path)) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(support::PhotoLikePicture(PictureSize))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString small = QDir(folder).filePath(QStringLiteral("small.jpg"));
    if (!QFile::exists(small) && !QImageWriter(small, "jpeg").write(support::PhotoLikePicture(QSize(64, 48)))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(small));
        return 1;
    }
    {
        QFile warm(path);
        if (warm.open(QIODevice::ReadOnly))
            warm.readAll();
    }
    const QString self = QString::fromLocal8Bit(argv[0]);
    std::vector<double> ours, oursWall, djpeg;
    long oursPeak = 0, djpegPeak = 0, emptyPeak = 0;
    QByteArray figures;
    for (int round = 0; round < rounds; ++round) {
        const bench::ChildRun window = bench::RunChild({self, QStringLiteral("--window"), path});
        if (!window.ok) {
            std::fprintf(stderr, "the picture window did not load the file\n");
            return 1;
        }
        figures = window.output.trimmed();
        ours.push_back(figures.split(' ').value(0).toDouble());
        oursWall.push_back(window.wallMs);
        oursPeak = std::max(oursPeak, window.peakKiB);
        const bench::ChildRun empty = bench::RunChild({self, QStringLiteral("--window"), small});
        if (!empty.ok) {
            std::fprintf(stderr, "the picture window did not load the small file\n");
            return 1;
        }
        emptyPeak = std::max(emptyPeak, empty.peakKiB);
        const bench::ChildRun peer =
            bench::RunChild({QStringLiteral("djpeg"), QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path});
        if (!peer.ok) {
            std::fprintf(stderr, "djpeg failed (apt-get install libjpeg-turbo-progs)\n");
            return 1;
        }
        djpeg.push_back(peer.wallMs);
        djpegPeak = std::max(djpegPeak, peer.peakKiB);
    }
    const QList<QByteArray> f = figures.split(' ');
    const double fullImageMB = double(PictureSize.width()) * PictureSize.height() * 4 / 1e6;
    std::printf("file: %s, %d x %d, %.1f MB; %s, work area %s x %s; %d rounds, medians\n", qPrintable(path),
                PictureSize.width(), PictureSize.height(), double(QFileInfo(path).size()) / 1e6,
                onDisplay ? "on the X display" : "offscreen (no DISPLAY)", f.value(5).constData(),
                f.value(6).constData(), rounds);
    std::printf("shown %s x %s pixels, decoded %s x %s\n", f.value(1).constData(), f.value(2).constData(),
                f.value(3).constData(), f.value(4).constData());
    std::printf("ours: load and fit            %8.1f ms (whole process %.1f ms), peak %.1f MB\n", support::Median(ours),
                support::Median(oursWall), double(oursPeak) / 1024);
    std::printf("ours: a 64 x 48 picture                          peak %.1f MB\n", double(emptyPeak) / 1024);
    std::printf("djpeg at full size            %8.1f ms (whole process), peak %.1f MB\n", support::Median(djpeg),
                double(djpegPeak) / 1024);
    std::printf("ratio ours / djpeg            %8.2f (goal at most 0.5)\n",
                support::Median(ours) / support::Median(djpeg));
    std::printf("peak / full-size 32-bit image %8.2f (goal below 0.25 of %.0f MB)\n",
                double(oursPeak) / 1024 / fullImageMB, fullImageMB);
    std::printf("the picture's own share       %8.2f (the peak above the small picture's)\n",
                double(oursPeak - emptyPeak) / 1024 / fullImageMB);
    return 0;
}
