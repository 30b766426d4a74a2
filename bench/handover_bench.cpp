// A later start of the player program handing its command to the running
// one: from spawning `tessivo FILE` to the running copy's dispatch line for
// FILE, beside the start and end of a process with the same libraries whose
// main returns at once. Medians of the rounds; see README.md.
#include "platform/settings/Settings.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads the running copy's standard error until a line holds `text`.
bool waitForLine(QProcess &owner, QByteArray &seen, const QByteArray &text, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains(text)) {
        if (clock.elapsed() > timeoutMs || owner.state() != QProcess::Running)
            return false;
        owner.waitForReadyRead(20);
        seen += owner.readAllStandardError();
    }
    return true;
}

struct Figures {
    double toDispatch = -1;
    double senderRun = -1;
    double yardstick = -1;
};

// One series: a running copy whose settings store lies in `configFolder`,
// and `rounds` later starts beside as many starts of the yardstick.
bool series(const QString &root, const QString &configFolder, int rounds, Figures &figures)
{
    const QString program = root + QStringLiteral("/program");
    const QString work = root + QStringLiteral("/work");
    QDir().mkpath(program);
    QDir().mkpath(work);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QString::fromLatin1(name), folder);
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("tessivo.startup.info=true;tessivo.dispatch.info=true"));
    env.insert(QStringLiteral("QUORVANE_MESSAGE_LOG"), root + QStringLiteral("/messages.log"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder));
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));

    const QString tessivo = program + QStringLiteral("/tessivo");
    if (!QFile::copy(QStringLiteral(TESSIVO_EXECUTABLE), tessivo)
        || !QFile::copy(QStringLiteral(DELIVERED_DATA_FILE), program + QStringLiteral("/Quorvane.QVD"))) {
        std::fprintf(stderr, "cannot make the program folder\n");
        return false;
    }
    QFile::setPermissions(tessivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(program + QStringLiteral("/Quorvane.QVD"), QFile::ReadOwner | QFile::WriteOwner);

    QProcess owner;
    owner.setProcessEnvironment(env);
    // Its log lines are on its standard error, which the waits watch.
    owner.setReadChannel(QProcess::StandardError);
    QByteArray seen;
    owner.start(tessivo, {});
    if (!owner.waitForStarted() || !waitForLine(owner, seen, "tessivo.startup: ready")) {
        std::fprintf(stderr, "the running copy did not start:\n%s\n", seen.constData());
        return false;
    }

    std::vector<double> toDispatch, senderRun, yardstick;
    const int warming = 2;
    bool ok = true;
    for (int round = 0; ok && round < rounds + warming; ++round) {
        const QString file = work + QStringLiteral("/round%1.txt").arg(round);
        QFile(file).open(QIODevice::WriteOnly);

        const Clock::time_point start = Clock::now();
        QProcess sender;
        sender.setProcessEnvironment(env);
        sender.setProcessChannelMode(QProcess::ForwardedChannels);
        sender.start(tessivo, {file});
        if (!waitForLine(owner, seen, ("test 12: " + file).toUtf8())) {
            std::fprintf(stderr, "round %d: no dispatch line\n", round);
            ok = false;
            break;
        }
        const double dispatched = msSince(start);
        sender.waitForFinished();
        const double ended = msSince(start);
        if (sender.exitCode() != 0) {
            std::fprintf(stderr, "round %d: the later start ended with %d\n", round, sender.exitCode());
            ok = false;
        }

        const Clock::time_point yardstickStart = Clock::now();
        QProcess baseline;
        baseline.setProcessEnvironment(env);
        baseline.start(QStringLiteral(BASELINE_EXECUTABLE), {});
        baseline.waitForFinished();
        const double yardstickMs = msSince(yardstickStart);
        if (round >= warming) {
            toDispatch.push_back(dispatched);
            senderRun.push_back(ended);
            yardstick.push_back(yardstickMs);
        }
    }
    owner.terminate();
    owner.waitForFinished();
    figures = {support::Median(toDispatch), support::Median(senderRun), support::Median(yardstick)};
    return ok;
}

void report(const char *where, const Figures &f)
{
    std::printf("%s\n", where);
    std::printf("  later start spawned to the running copy's dispatch line: %6.1f ms\n", f.toDispatch);
    std::printf("  later start spawned to its end:                          %6.1f ms\n", f.senderRun);
    std::printf("  same libraries, main returns at once (start to end):     %6.1f ms\n", f.yardstick);
    std::printf("  ratio hand-over / yardstick: %.2f (goal: at most 1.5)\n", f.toDispatch / f.yardstick);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    std::printf("rounds: %d each (after 2 warming rounds)\n", rounds);

    // The settings store as users have it, on the disk: each start writes
    // "CommandLine1" and waits for the disk to have it.
    QTemporaryDir onDisk;
    Figures disk;
    if (!series(onDisk.path(), onDisk.filePath(QStringLiteral("config")), rounds, disk))
        return 1;
    report("settings store on the disk (the temporary folder)", disk);

    // The same with the store in memory: what the hand-over costs itself.
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/handover_bench-XXXXXX"));
    QTemporaryDir rest;
    Figures memory;
    if (!inMemory.isValid() || !series(rest.path(), inMemory.path(), rounds, memory))
        return 1;
    report("settings store in memory (/dev/shm)", memory);
    return 0;
}
