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
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>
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
    double nextMs = -1;  // the click to the next track's stream, or
    double soundMs = -1; // ... to its tone on the server's output
    double cpuMs = -1;
};

// What the server's null output plays (its monitor, mono, 44.1 kHz), read
// on a thread of its own in pieces of about 5 ms, each stamped with its
// arrival; answers when a track's tone began. The monitor's own latency is
// in every answer alike, ours and the pipe's.
class ToneWatcher {
public:
    explicit ToneWatcher(const QProcessEnvironment &env)
    {
        m_thread = std::thread([this, env] {
            QProcess recorder;
            recorder.setProcessEnvironment(env);
            recorder.start(QStringLiteral("parec"),
                           {QStringLiteral("--device=") + support::PrivateSoundServer::sinkName()
                                + QStringLiteral(".monitor"),
                            QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                            QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
            recorder.waitForStarted(5000);
            while (!m_stop && recorder.state() == QProcess::Running) {
                recorder.waitForReadyRead(5);
                const QByteArray bytes = recorder.readAllStandardOutput();
                if (bytes.isEmpty())
                    continue;
                const Clock::time_point now = Clock::now();
                std::lock_guard lock(m_mutex);
                const auto *v = reinterpret_cast<const int16_t *>(bytes.constData());
                const qsizetype n = bytes.size() / 2;
                for (qsizetype i = 0; i < n; ++i) {
                    m_samples.push_back(v[i] / 32768.0);
                    m_times.push_back(now - std::chrono::nanoseconds(qint64((n - 1 - i) * 1e9 / 44100)));
                }
            }
            recorder.kill();
            recorder.waitForFinished(3000);
        });
    }
    ~ToneWatcher()
    {
        m_stop = true;
        m_thread.join();
    }

    // The start of the first 10 ms after `after` that holds mostly the tone
    // of `hz`; waits at most `ms`.
    std::optional<Clock::time_point> onset(int hz, Clock::time_point after, int ms)
    {
        constexpr size_t Window = 441;
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
        size_t from = 0;
        while (Clock::now() < until) {
            {
                std::lock_guard lock(m_mutex);
                while (from < m_times.size() && m_times[from] < after)
                    ++from;
                // Steps of a quarter window.
                for (; from + Window <= m_samples.size(); from += Window / 4) {
                    if (holdsTone(&m_samples[from], Window, hz))
                        return m_times[from];
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::nullopt;
    }

private:
    // Goertzel: the share of the window's energy at `hz`, and loud enough.
    static bool holdsTone(const double *s, size_t n, int hz)
    {
        const double k = 2 * std::cos(2 * 3.14159265358979 * hz / 44100.0);
        double a = 0, b = 0, energy = 0;
        for (size_t i = 0; i < n; ++i) {
            const double c = s[i] + k * a - b;
            b = a;
            a = c;
            energy += s[i] * s[i];
        }
        const double power = a * a + b * b - k * a * b;
        // A pure sine puts n * energy / 2 there.
        return energy / double(n) > 0.01 && power > 0.5 * (double(n) * energy / 2);
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<double> m_samples;
    std::vector<Clock::time_point> m_times;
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

Round ours(const QString &cue, support::StreamWatcher &watcher, ToneWatcher &tones, const QProcessEnvironment &env,
           bool cpu)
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
    if (stream && tones.onset(support::CdImageToneHz(1), *stream, 20000)) {
        watcher.forget();
        child.write("next\n");
        const std::optional<double> next = lineOf(child, "next", 20000);
        if (next) {
            const Clock::time_point clicked{std::chrono::nanoseconds(qint64(*next))};
            if (const auto sound = tones.onset(support::CdImageToneHz(2), clicked, 20000))
                round.soundMs = std::chrono::duration<double, std::milli>(*sound - clicked).count();
            // The stream of the next track, when a new one is made for it.
            if (const auto nextStream = watcher.streamOf(child.processId(), 500))
                round.nextMs = (double(nextStream->time_since_epoch().count()) - *next) / 1e6;
        }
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
// CPU time of both processes 60 s later; `soundMs` the time to its tone.
std::pair<double, double> pipe(const QString &cue, int track, support::StreamWatcher &watcher, ToneWatcher &tones,
                               const QProcessEnvironment &env, bool cpu, double *soundMs = nullptr)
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
        if (soundMs) {
            if (const auto sound = tones.onset(support::CdImageToneHz(track), begin, 20000))
                *soundMs = std::chrono::duration<double, std::milli>(*sound - begin).count();
        }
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
    ToneWatcher tones(cd.clientEnvironment());
    std::vector<double> load, loadPipe, next, nextPipe, sound, soundPipe, cpu, cpuPipe;
    const auto keep = [](double value, std::vector<double> &list) {
        if (value >= 0)
            list.push_back(value);
    };
    for (int r = 0; r < rounds; ++r) {
        const Round a = ours(cd.cuePath(), watcher, tones, cd.clientEnvironment(), withCpu);
        const auto first = pipe(cd.cuePath(), 1, watcher, tones, cd.clientEnvironment(), withCpu);
        double secondSound = -1;
        const auto second = pipe(cd.cuePath(), 2, watcher, tones, cd.clientEnvironment(), false, &secondSound);
        std::printf("round %d: load %.1f ms (pipe %.1f), next to stream %.1f ms (pipe %.1f), next to sound %.1f ms "
                    "(pipe %.1f), CPU %.0f ms (pipe %.0f)\n",
                    r + 1, a.loadMs, first.first, a.nextMs, second.first, a.soundMs, secondSound, a.cpuMs,
                    first.second);
        std::fflush(stdout);
        keep(a.loadMs, load);
        keep(first.first, loadPipe);
        keep(a.nextMs, next);
        keep(second.first, nextPipe);
        keep(a.soundMs, sound);
        keep(secondSound, soundPipe);
        keep(a.cpuMs, cpu);
        keep(first.second, cpuPipe);
    }
    const auto row = [](const char *what, const std::vector<double> &a, const std::vector<double> &b) {
        const double x = support::Median(a), y = support::Median(b);
        std::printf("%-28s %9.1f %9.1f %9.2f\n", what, x, y, x / y);
    };
    std::printf("\nmedians of %d rounds               ours      pipe     ratio\n", rounds);
    row("LoadAudio to stream (ms)", load, loadPipe);
    if (!next.empty())
        row("next click to stream (ms)", next, nextPipe);
    else
        std::printf("%-28s %9s (no new stream came)\n", "next click to stream (ms)", "-");
    row("next click to sound (ms)", sound, soundPipe);
    if (withCpu)
        row("CPU over 60 s (ms)", cpu, cpuPipe);
    return 0;
}
