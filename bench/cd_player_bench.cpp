// The CD player window beside `cd-paranoia -d IMAGE.cue -r N - | pacat --raw`
// on a private sound server, for a generated 20-track image new to a fresh
// copy of the data file ("CddbAccess" 0): the time from LoadAudio to the
// server receiving the stream, the time from a nextButton click to the
// server receiving the next track's stream, and the CPU time over 60 s of
// play with the window shown and both timers running (for the pipe, both of
// its processes). Medians of the rounds; see README.md.
#include "bench/CdBench.h"
#include "bench/ProcessTimes.h"
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/Mixer.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "tessivo/PlayCD.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/StreamWatcher.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Tracks = 20;
constexpr int PlaySeconds = 60;

void say(const char *what, double value)
{
    std::printf("%s %.1f\n", what, value);
    std::fflush(stdout);
}

// The child: the CD player window over the image as the program's one CD
// drive, in a program folder of its own. It loads the disc, then acts on
// the lines it reads: "next" clicks the next button, "cpu" plays 60 s and
// tells its CPU time, "quit" ends.
int playerInChild(const QString &cue)
{
    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    if (!folder.isValid() || !OpenDataFile())
        return 2;
    InitProgramVariables();
    tessivo::ResetTessivoModule();
    SaveSetting(keys::CddbAccess, QStringLiteral("0"));
    SaveSetting(keys::ShowSongChangePopup, QStringLiteral("0"));
    auto source = std::make_shared<support::FakeDriveSource>();
    DriveRecord record = support::FakeDriveSource::drive(cue, drivetype::CdRom);
    record.device = cue;
    source->list.push_back(record);
    FileSystem = std::make_shared<FileSystemObject>(source);
    OpenMixer(0);
    tessivo::PlayCDWindow face;
    // The program is running when it is asked to play: its toolkit has made
    // and drawn windows before (the style, the fonts, the first paint).
    {
        QWidget warm;
        auto *button = new QPushButton(QStringLiteral("Warm"), &warm);
        button->setFont(tessivo::WindowFont());
        button->setIcon(QIcon(QPixmap(16, 16)));
        warm.show();
        warm.grab();
        QCoreApplication::processEvents();
    }

    say("start", double(bench::NowNs()));
    MediaCommand = cue;
    face.LoadAudio();
    tessivo::PlayCD *window = face.window();
    if (!window)
        return 3;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin) || qstrncmp(line, "quit", 4) == 0) {
            qApp->quit();
        } else if (qstrncmp(line, "next", 4) == 0) {
            say("next", double(bench::NowNs()));
            window->nextButton->click();
        } else if (qstrncmp(line, "cpu", 3) == 0) {
            const double before = bench::ProcessCpuMs();
            QTimer::singleShot(PlaySeconds * 1000, qApp, [&, before] {
                say(IsCDPlaying() && window->Timer1->isActive() && window->Timer2->isActive() ? "cpu" : "stopped",
                    bench::ProcessCpuMs() - before);
            });
        }
    });
    qApp->exec();
    window->Unload();
    CloseMixer();
    CloseDataFile();
    return 0;
}

struct Round {
    double loadMs = -1;
    double nextMs = -1;
    double cpuMs = -1;
};

// A line "word value" of the child; waits for it.
std::optional<double> lineOf(QProcess &child, const char *word, int ms)
{
    while (child.canReadLine() || child.waitForReadyRead(ms)) {
        const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == word)
            return parts[1].toDouble();
        if (parts.size() == 2 && parts[0] == "stopped")
            return std::nullopt;
    }
    return std::nullopt;
}

Round ours(const QString &cue, support::StreamWatcher &watcher, const QProcessEnvironment &env, bool cpu)
{
    Round round;
    watcher.forget();
    QProcess child;
    QProcessEnvironment childEnv = env;
    childEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(childEnv);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), cue});
    const std::optional<double> start = lineOf(child, "start", 20000);
    const auto stream = watcher.streamOf(child.processId(), 20000);
    if (start && stream)
        round.loadMs = (double(stream->time_since_epoch().count()) - *start) / 1e6;
    if (stream) {
        watcher.forget();
        child.write("next\n");
        const std::optional<double> next = lineOf(child, "next", 20000);
        const auto nextStream = watcher.streamOf(child.processId(), 20000);
        if (next && nextStream)
            round.nextMs = (double(nextStream->time_since_epoch().count()) - *next) / 1e6;
    }
    if (cpu) {
        child.write("cpu\n");
        if (const std::optional<double> used = lineOf(child, "cpu", (PlaySeconds + 20) * 1000))
            round.cpuMs = *used;
    }
    child.write("quit\n");
    if (!child.waitForFinished(20000))
        child.kill();
    return round;
}

// Starts the pipe for track N; the time to its stream, and with `cpu` the
// CPU time of both processes 60 s later.
std::pair<double, double> pipe(const QString &cue, int track, support::StreamWatcher &watcher,
                               const QProcessEnvironment &env, bool cpu)
{
    double startMs = -1, cpuMs = -1;
    watcher.forget();
    QProcess reader, player;
    reader.setProcessEnvironment(env);
    player.setProcessEnvironment(env);
    reader.setStandardOutputProcess(&player);
    reader.setStandardErrorFile(QProcess::nullDevice());
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.setWorkingDirectory(QFileInfo(cue).absolutePath());
    const Clock::time_point begin = Clock::now();
    reader.start(QStringLiteral("cd-paranoia"),
                 {QStringLiteral("-d"), cue, QStringLiteral("-r"), QString::number(track), QStringLiteral("-")});
    player.start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                           QStringLiteral("--rate=44100"), QStringLiteral("--channels=2")});
    if (const auto stream = watcher.streamOf(player.processId(), 20000)) {
        startMs = std::chrono::duration<double, std::milli>(*stream - begin).count();
        if (cpu) {
            QTimer::singleShot(PlaySeconds * 1000, qApp, &QCoreApplication::quit);
            qApp->exec();
            if (reader.state() == QProcess::Running && player.state() == QProcess::Running)
                cpuMs = bench::CpuOfMs(reader.processId()) + bench::CpuOfMs(player.processId());
        }
    }
    reader.kill();
    player.kill();
    reader.waitForFinished(3000);
    player.waitForFinished(3000);
    return {startMs, cpuMs};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return playerInChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool withCpu = !(argc > 2 && qstrcmp(argv[2], "--no-cpu") == 0);
    bench::CdBench cd;
    if (!cd.prepare(Tracks, 90.0))
        return 1;
    support::StreamWatcher &watcher = cd.watcher;
    std::vector<double> load, loadPipe, next, nextPipe, cpu, cpuPipe;
    const auto keep = [](double value, std::vector<double> &list) {
        if (value >= 0)
            list.push_back(value);
    };
    for (int r = 0; r < rounds; ++r) {
        const Round a = ours(cd.cuePath(), watcher, cd.clientEnvironment(), withCpu);
        const auto first = pipe(cd.cuePath(), 1, watcher, cd.clientEnvironment(), withCpu);
        const auto second = pipe(cd.cuePath(), 2, watcher, cd.clientEnvironment(), false);
        std::printf("round %d: load %.1f ms (pipe %.1f), next %.1f ms (pipe %.1f), CPU %.0f ms (pipe %.0f)\n", r + 1,
                    a.loadMs, first.first, a.nextMs, second.first, a.cpuMs, first.second);
        std::fflush(stdout);
        keep(a.loadMs, load);
        keep(first.first, loadPipe);
        keep(a.nextMs, next);
        keep(second.first, nextPipe);
        keep(a.cpuMs, cpu);
        keep(first.second, cpuPipe);
    }
    const auto row = [](const char *what, const std::vector<double> &a, const std::vector<double> &b) {
        const double x = support::Median(a), y = support::Median(b);
        std::printf("%-28s %9.1f %9.1f %9.2f\n", what, x, y, x / y);
    };
    std::printf("\nmedians of %d rounds               ours      pipe     ratio\n", rounds);
    row("LoadAudio to stream (ms)", load, loadPipe);
    row("next click to stream (ms)", next, nextPipe);
    if (withCpu)
        row("CPU over 60 s (ms)", cpu, cpuPipe);
    return 0;
}
