// The CD device beside `cd-paranoia -d IMAGE.cue -r N - | pacat --raw` on a
// private sound server, for a generated 10-track image: the time from "play
// track N" to the server receiving the stream (its stream events), and the
// CPU time over 30 s of play (for the pipe, both of its processes). Medians
// of the rounds; see README.md.
#include "bench/CdBench.h"
#include "bench/ProcessTimes.h"
#include "common/CDAudio.h"
#include "common/ProgramVariables.h"
#include "tests/support/CdImages.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/StreamWatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Tracks = 10;
constexpr int PlaySeconds = 30;

// The child: the image as the program's one CD drive, track N played for 30 s.
int playInChild(const QString &cue, int track)
{
    auto source = std::make_shared<support::FakeDriveSource>();
    DriveRecord record = support::FakeDriveSource::drive(cue, drivetype::CdRom);
    record.device = cue;
    source->list.push_back(record);
    FileSystem = std::make_shared<FileSystemObject>(source);
    DriveEntry = FileSystem->Drives().front();
    InitCDDevice();
    std::printf("start %lld\n", (long long)bench::NowNs());
    std::fflush(stdout);
    const double cpuBefore = bench::ProcessCpuMs();
    PlayCDFrom(track);
    QTimer::singleShot(PlaySeconds * 1000, qApp, &QCoreApplication::quit);
    qApp->exec();
    std::printf("cpu %.1f %d\n", bench::ProcessCpuMs() - cpuBefore, IsCDPlaying() ? 1 : 0);
    return 0;
}

struct Round {
    double startMs = -1;
    double cpuMs = -1;
};

Round ours(const QString &cue, int track, support::StreamWatcher &watcher, const QProcessEnvironment &env)
{
    Round round;
    watcher.forget();
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), cue, QString::number(track)});
    if (!child.waitForReadyRead(20000))
        return round;
    const QList<QByteArray> start = child.readLine().trimmed().split(' ');
    const auto stream = watcher.streamOf(child.processId(), 20000);
    if (stream && start.size() == 2)
        round.startMs = (stream->time_since_epoch().count() - start[1].toLongLong()) / 1e6;
    child.waitForFinished((PlaySeconds + 20) * 1000);
    const QList<QByteArray> cpu = child.readAll().trimmed().split(' ');
    if (cpu.size() == 3 && cpu[2] == "1")
        round.cpuMs = cpu[1].toDouble();
    return round;
}

Round pipe(const QString &cue, int track, support::StreamWatcher &watcher, const QProcessEnvironment &env)
{
    Round round;
    watcher.forget();
    QProcess reader, player;
    reader.setProcessEnvironment(env);
    player.setProcessEnvironment(env);
    reader.setStandardOutputProcess(&player);
    reader.setStandardErrorFile(QProcess::nullDevice());
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString folder = QFileInfo(cue).absolutePath();
    reader.setWorkingDirectory(folder);
    const Clock::time_point begin = Clock::now();
    reader.start(QStringLiteral("cd-paranoia"),
                 {QStringLiteral("-d"), cue, QStringLiteral("-r"), QString::number(track), QStringLiteral("-")});
    player.start(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                           QStringLiteral("--rate=44100"), QStringLiteral("--channels=2")});
    const auto stream = watcher.streamOf(player.processId(), 20000);
    if (stream) {
        round.startMs = std::chrono::duration<double, std::milli>(*stream - begin).count();
        QTimer::singleShot(PlaySeconds * 1000, qApp, &QCoreApplication::quit);
        qApp->exec();
        if (reader.state() == QProcess::Running && player.state() == QProcess::Running)
            round.cpuMs = bench::CpuOfMs(reader.processId()) + bench::CpuOfMs(player.processId());
    }
    reader.kill();
    player.kill();
    reader.waitForFinished(3000);
    player.waitForFinished(3000);
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--child") == 0)
        return playInChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bench::CdBench cd;
    if (!cd.prepare(Tracks, 40.0))
        return 1;
    support::StreamWatcher &watcher = cd.watcher;
    std::vector<double> ourStart, ourCpu, pipeStart, pipeCpu;
    for (int r = 0; r < rounds; ++r) {
        const int track = 1 + r % Tracks;
        const Round a = ours(cd.cuePath(), track, watcher, cd.clientEnvironment());
        const Round b = pipe(cd.cuePath(), track, watcher, cd.clientEnvironment());
        std::printf("round %d, track %d: ours %.1f ms to the stream, %.0f ms CPU; pipe %.1f ms, %.0f ms CPU\n", r + 1,
                    track, a.startMs, a.cpuMs, b.startMs, b.cpuMs);
        std::fflush(stdout);
        for (auto [value, list] : {std::pair{a.startMs, &ourStart}, std::pair{a.cpuMs, &ourCpu},
                                   std::pair{b.startMs, &pipeStart}, std::pair{b.cpuMs, &pipeCpu}}) {
            if (value >= 0)
                list->push_back(value);
        }
    }
    const double start = support::Median(ourStart), startPipe = support::Median(pipeStart);
    const double cpu = support::Median(ourCpu), cpuPipe = support::Median(pipeCpu);
    std::printf("\nmedians of %d rounds        ours      pipe     ratio\n", rounds);
    std::printf("play to stream (ms)   %9.1f %9.1f %9.2f\n", start, startPipe, start / startPipe);
    std::printf("CPU over %d s (ms)    %9.0f %9.0f %9.2f\n", PlaySeconds, cpu, cpuPipe, cpu / cpuPipe);
    return 0;
}
