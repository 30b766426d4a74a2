// Playing a DVD: the player window's control (VlcDvdControl over
// media::DvdPlayer) against `cvlc --play-and-exit dvd://FOLDER` on the same
// authored VIDEO_TS folder, round by round. Measured for both: the time to
// the sound server receiving the player's stream (from opening the disc for
// ours, from starting the process for cvlc; ours also from Play alone), and
// the CPU time of 20 s of play after that stream arrived, the frames painted
// (ours in a shown picture widget; cvlc in its own window, so run it under
// xvfb-run). Ours is also started as a new process, as cvlc is: this program
// run again with the folder (a Qt application, the control, open and Play),
// from its start to its stream. See README.md.
#include "bench/CvlcPeer.h"
#include "bench/ProcessTimes.h"
#include "platform/media/DvdPlayer.h"
#include "tessivo/VlcDvdControl.h"
#include "tests/support/DvdFolders.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/StreamWatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using support::StreamWatcher;

constexpr int PlaySeconds = 20;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the window events for `ms`.
void runEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

struct Round {
    double toStreamMs = -1; // from opening (ours) or starting (cvlc)
    double playToStreamMs = -1;
    double cpuMs = -1; // over PlaySeconds of play
    double paintsPerS = -1;
};

Round ours(const QString &folder, StreamWatcher &watcher)
{
    Round round;
    tessivo::VlcDvdControl control;
    QWidget *picture = control.picture();
    PaintCounter counter;
    picture->installEventFilter(&counter);
    picture->resize(720, 576);
    picture->show();
    watcher.forget();
    const Clock::time_point start = Clock::now();
    if (!control.open(folder))
        return round;
    const Clock::time_point play = Clock::now();
    if (!control.Play())
        return round;
    const auto stream = watcher.streamOf(QCoreApplication::applicationPid(), 20000);
    if (!stream)
        return round;
    round.toStreamMs = msBetween(start, *stream);
    round.playToStreamMs = msBetween(play, *stream);
    const double before = bench::ProcessCpuMs();
    counter.paints = 0;
    runEvents(PlaySeconds * 1000);
    if (control.PlayState() == 2) {
        round.cpuMs = bench::ProcessCpuMs() - before;
        round.paintsPerS = double(counter.paints) / PlaySeconds;
    }
    control.Stop();
    picture->hide();
    runEvents(200);
    return round;
}

Round cvlcRound(const bench::Cvlc &cvlc, StreamWatcher &watcher, const QString &folder, const QStringList &options)
{
    Round round;
    QProcess p;
    p.setProcessEnvironment(cvlc.env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const QStringList args =
        cvlc.command(options + QStringList{QStringLiteral("--play-and-exit"), QStringLiteral("dvd://") + folder});
    watcher.forget();
    const Clock::time_point start = Clock::now();
    p.start(args.first(), args.mid(1));
    if (p.waitForStarted(10000)) {
        if (const auto stream = watcher.streamOf(p.processId(), 20000)) {
            round.toStreamMs = msBetween(start, *stream);
            const double before = bench::CpuOfMs(p.processId());
            runEvents(PlaySeconds * 1000);
            const double after = bench::CpuOfMs(p.processId());
            if (before >= 0 && after >= 0 && p.state() == QProcess::Running)
                round.cpuMs = after - before;
        }
    }
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return round;
}

// The child of the new-process row: plays the disc until it is ended.
int playInNewProcess(int argc, char **argv, const QString &folder)
{
    QApplication app(argc, argv);
    tessivo::VlcDvdControl control;
    QWidget *picture = control.picture();
    picture->resize(720, 576);
    picture->show();
    if (!control.open(folder) || !control.Play())
        return 1;
    return QApplication::exec();
}

// Ours as a new process: the time from starting it to its stream.
double newProcessRound(const QString &folder, StreamWatcher &watcher)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    watcher.forget();
    const Clock::time_point start = Clock::now();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play"), folder});
    double ms = -1;
    if (p.waitForStarted(10000)) {
        if (const auto stream = watcher.streamOf(p.processId(), 20000))
            ms = msBetween(start, *stream);
    }
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    return ms;
}

void keep(double value, std::vector<double> &into)
{
    if (value >= 0)
        into.push_back(value);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--play") == 0)
        return playInNewProcess(argc, argv, QString::fromLocal8Bit(argv[2]));
    const bool hasDisplay = bench::PrepareCvlcEnvironment();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    support::PrivateSoundServer server;
    QTemporaryDir dir;
    QString error;
    const std::optional<bench::Cvlc> cvlc = bench::MakeCvlc(server, dir.path(), &error);
    if (!cvlc) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!hasDisplay)
        std::fprintf(stderr, "note: no DISPLAY, so cvlc finds no window for the film (run under xvfb-run)\n");

    // One title long enough for the CPU rounds, with chapters like a film's.
    std::fprintf(stderr, "authoring the disc ...\n");
    const QString folder = dir.filePath(QStringLiteral("film"));
    if (!support::MakeDvdFolder(folder, {{PlaySeconds + 15.0, {10, 20, 30}, 440, QStringLiteral("testsrc")}}, &error)) {
        std::fprintf(stderr, "cannot author the disc: %s\n", qPrintable(error));
        return 1;
    }

    StreamWatcher watcher;
    if (!watcher.open()) {
        std::fprintf(stderr, "cannot watch the sound server\n");
        return 1;
    }

    // The first disc of the program also starts the engine: kept apart.
    const Round first = ours(folder, watcher);
    std::vector<double> open, play, cpu, paints, theirOpen, theirCpu, x11Cpu, started;
    for (int r = 0; r < rounds; ++r) {
        const Round a = ours(folder, watcher);
        const double n = newProcessRound(folder, watcher);
        const Round b = cvlcRound(*cvlc, watcher, folder, {});
        // Its plain X11 output too, which converts and scales no more than ours.
        const Round c = cvlcRound(*cvlc, watcher, folder, {QStringLiteral("--vout=xcb_x11")});
        std::printf("round %d: to the stream %.1f ms in the process (from Play %.1f; as a new process %.1f; cvlc "
                    "%.1f), CPU over %d s %.0f ms (%.1f paints/s; cvlc %.0f ms, with --vout=xcb_x11 %.0f ms)\n",
                    r + 1, a.toStreamMs, a.playToStreamMs, n, b.toStreamMs, PlaySeconds, a.cpuMs, a.paintsPerS, b.cpuMs,
                    c.cpuMs);
        std::fflush(stdout);
        keep(a.toStreamMs, open);
        keep(n, started);
        keep(a.playToStreamMs, play);
        keep(a.cpuMs, cpu);
        keep(a.paintsPerS, paints);
        keep(b.toStreamMs, theirOpen);
        keep(b.cpuMs, theirCpu);
        keep(c.cpuMs, x11Cpu);
    }
    const auto row = [](const char *name, const std::vector<double> &a, const std::vector<double> &b) {
        const double x = support::Median(a), y = support::Median(b);
        std::printf("%-34s %10.1f %10.1f %8.2f   (%zu / %zu rounds)\n", name, x, y, y > 0 ? x / y : 0.0, a.size(),
                    b.size());
    };
    std::printf("\n%-34s %10s %10s %8s\n", "median of rounds", "ours", "cvlc", "ratio");
    row("to the stream, in the process (ms)", open, theirOpen);
    row("to the stream, a new process (ms)", started, theirOpen);
    row("CPU over 20 s of play (ms)", cpu, theirCpu);
    row("  the same, cvlc --vout=xcb_x11", cpu, x11Cpu);
    std::printf("%-34s %10.1f\n", "  from Play alone (ms)", support::Median(play));
    std::printf("%-34s %10.1f\n", "  paints per second", support::Median(paints));
    std::printf("%-34s %10.1f\n", "  first disc, engine start (ms)", first.toStreamMs);
    if (open.empty() || started.empty() || theirOpen.empty()) {
        std::fprintf(stderr, "a player never reached its stream\n");
        return 1;
    }
    return 0;
}
