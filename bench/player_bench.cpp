// From FileName to playing: the player control against `cvlc --play-and-exit`
// started on the same file, side by side, for a 5-minute MP3 and a 1-minute
// 720p movie. "Playing" is the moment the sound server gets the player's
// stream, seen the same way for both through the server's stream events.
// Ours twice: the control inside this running process (a load in the running
// program), and Tessivo itself started with the file as a new process, as
// cvlc is, from the start to playing (its splash turned off).
// Run it under an X server (xvfb-run -a -s "-ac") so that cvlc has a window
// for the movie; see README.md.
#include "bench/CvlcPeer.h"
#include "controls/AudioVideoPlayer.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Statistics.h"
#include "tests/support/StreamWatcher.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <pulse/pulseaudio.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using support::StreamWatcher;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One start of cvlc on `file`: the time from starting the process to its stream.
std::optional<double> timeCvlc(const bench::Cvlc &cvlc, StreamWatcher &watcher, const QString &file)
{
    QProcess p;
    p.setProcessEnvironment(cvlc.env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const QStringList args = cvlc.command({QStringLiteral("--play-and-exit"), file});
    watcher.forget();
    const Clock::time_point start = Clock::now();
    p.start(args.first(), args.mid(1));
    if (!p.waitForStarted(10000))
        return std::nullopt;
    const auto stream = watcher.streamOf(p.processId(), 20000);
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(3000);
    }
    if (!stream)
        return std::nullopt;
    return msBetween(start, *stream);
}

// One start of Tessivo with `file` on its command line, as a file manager
// starts it: the time from starting the process to its stream.
std::optional<double> timeTessivo(const support::PrivateSoundServer &server, const support::TempProgramFolder &folder,
                                  StreamWatcher &watcher, const QString &file)
{
    support::ProgramProcess program(QStringLiteral(TESSIVO_EXECUTABLE), folder.path());
    support::PrepareForDisplayAndSound(program, server);
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false"));
    watcher.forget();
    const Clock::time_point start = Clock::now();
    if (!program.start({file}))
        return std::nullopt;
    const auto stream = watcher.streamOf(program.processId(), 20000);
    if (!stream) {
        std::fprintf(stderr, "Tessivo did not play %s:\n%s\n%s\n", qPrintable(file), program.errorOutput().constData(),
                     qPrintable(program.messages().join(QLatin1Char('\n'))));
    }
    program.signal(SIGTERM);
    if (!program.waitForExit(10000)) {
        program.signal(SIGKILL);
        program.waitForExit(5000);
    }
    if (!stream)
        return std::nullopt;
    return msBetween(start, *stream);
}

// cvlc started on nothing and ending at once: its start-up alone, for comparison.
std::optional<double> timeCvlcStartUp(const bench::Cvlc &cvlc)
{
    QProcess p;
    p.setProcessEnvironment(cvlc.env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const QStringList args = cvlc.command({QStringLiteral("vlc://quit")});
    const Clock::time_point start = Clock::now();
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(20000))
        return std::nullopt;
    return msBetween(start, Clock::now());
}

// One load of `file` into the control and Play: the time from FileName to its stream.
std::optional<double> timeControl(AudioVideoPlayer &player, StreamWatcher &watcher, const QString &file)
{
    watcher.forget();
    const Clock::time_point start = Clock::now();
    if (!player.setFileName(file))
        return std::nullopt;
    player.Play();
    const auto stream = watcher.streamOf(QCoreApplication::applicationPid(), 20000);
    player.StopPlay();
    player.ClosePlayer();
    QTest::qWait(200);
    if (!stream)
        return std::nullopt;
    return msBetween(start, *stream);
}

} // namespace

int main(int argc, char **argv)
{
    // Settings and folders of its own, not the user's.
    support::setUpTestEnvironment();
    const bool hasDisplay = bench::PrepareCvlcEnvironment();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    support::PrivateSoundServer server;
    QTemporaryDir dir;
    QString error;
    const std::optional<bench::Cvlc> found = bench::MakeCvlc(server, dir.path(), &error);
    if (!found) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const bench::Cvlc &cvlc = *found;
    if (!hasDisplay)
        std::fprintf(stderr, "note: no DISPLAY, so cvlc finds no window for the movie (run under xvfb-run)\n");

    std::fprintf(stderr, "making the media ...\n");
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    // An AVI (MPEG-4 video, MP3 sound): a kind of movie the program lists and plays.
    const QString movie = dir.filePath(QStringLiteral("movie.avi"));
    if (!support::MakeTone(song, 300, &error)
        || !runTool(QStringLiteral("ffmpeg"), {"-hide_banner",
                                               "-loglevel",
                                               "error",
                                               "-nostdin",
                                               "-y",
                                               "-f",
                                               "lavfi",
                                               "-i",
                                               "testsrc2=size=1280x720:rate=30",
                                               "-f",
                                               "lavfi",
                                               "-i",
                                               "sine=frequency=440:sample_rate=48000",
                                               "-t",
                                               "60",
                                               "-c:v",
                                               "mpeg4",
                                               "-q:v",
                                               "5",
                                               "-pix_fmt",
                                               "yuv420p",
                                               "-c:a",
                                               "libmp3lame",
                                               "-b:a",
                                               "128k",
                                               movie})) {
        std::fprintf(stderr, "cannot make the media: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString &f : {song, movie})
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    StreamWatcher watcher;
    if (!watcher.open()) {
        std::fprintf(stderr, "cannot watch the sound server\n");
        return 1;
    }

    // Tessivo's own program folder (its data file), its splash turned off.
    const support::TempProgramFolder programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "cannot make Tessivo's program folder\n");
        return 1;
    }
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    if (!hasDisplay)
        std::fprintf(stderr, "note: no DISPLAY, so Tessivo itself is not started (run under xvfb-run)\n");

    ui::UserControl host;
    host.resize(1280, 760);
    auto *player = new AudioVideoPlayer(&host);
    player->initNew();
    player->resize(1280, 720);
    host.show();

    std::printf("%-28s %14s %14s %10s %10s %10s\n", "median of rounds (ms)", "control (in", "Tessivo (new", "cvlc",
                "ratio", "ratio");
    std::printf("%-28s %14s %14s %10s %10s %10s\n", "", "the process)", "process)", "", "in proc.", "new proc.");
    bool failed = false;
    for (const auto &[name, file] : {std::pair{"5-minute MP3", song}, std::pair{"1-minute 720p movie", movie}}) {
        std::vector<double> ours, started, theirs;
        std::optional<double> first;
        // The first load of the program also starts the engine: kept apart.
        first = timeControl(*player, watcher, file);
        // The first start of Tessivo copies it into its folder: not counted.
        if (hasDisplay)
            timeTessivo(server, programFolder, watcher, file);
        for (int i = 0; i < rounds; ++i) {
            if (auto t = timeControl(*player, watcher, file))
                ours.push_back(*t);
            if (hasDisplay) {
                if (auto t = timeTessivo(server, programFolder, watcher, file))
                    started.push_back(*t);
            }
            if (auto t = timeCvlc(cvlc, watcher, file))
                theirs.push_back(*t);
        }
        const double a = support::Median(ours), n = support::Median(started), b = support::Median(theirs);
        std::printf("%-28s %14.1f %14.1f %10.1f %10.2f %10.2f   (first load %.1f ms; %zu / %zu / %zu rounds)\n", name,
                    a, n, b, b > 0 ? a / b : 0.0, b > 0 && n > 0 ? n / b : 0.0, first.value_or(-1), ours.size(),
                    started.size(), theirs.size());
        std::fflush(stdout);
        failed = failed || ours.empty() || theirs.empty() || (hasDisplay && started.empty());
    }
    std::vector<double> startUps;
    for (int i = 0; i < rounds; ++i)
        if (auto t = timeCvlcStartUp(cvlc))
            startUps.push_back(*t);
    std::printf("%-28s %14s %14s %10.1f\n", "cvlc start-up alone", "", "", support::Median(startUps));
    if (failed)
        std::fprintf(stderr, "a player never reached its stream\n");
    return failed ? 1 : 0;
}
