// The programs as a user starts them on the desktop, beside light programs
// of the same kind, the two taking turns round by round:
//
//   desktop_start_bench memory [rounds]   the player program's memory once it
//       is idle (its start over, no window of its own open), beside
//       `mpv --idle --force-window` (a player window with nothing loaded)
//   desktop_start_bench paint [rounds]    the paint program with its splash
//       off, from its start to its main window on the screen, beside mtpaint
//       to its main window
//   desktop_start_bench paint-renewal [rounds]   the same, on the first start
//       after a new delivered data file: the user's file is the one an
//       earlier version made, which this start brings up to date
//
// Default 5 rounds; medians. Needs an X display with a window manager
// (tests/support/with-xvfb --wm runs it on a private one): a window counts
// as on the screen once the window manager lists it (_NET_CLIENT_LIST) and
// it is viewable. Each program starts in a folder of its own, with a fresh
// copy of the delivered data file beside the program, the user's own file
// made from it as the first start of any of the programs makes it, and
// settings of its own. BENCH_TESSIVO and
// BENCH_KORBELLE name other builds of the programs to start instead (an
// earlier one, say).
#include "common/UserDataFile.h"
#include "platform/settings/Settings.h"
#include "tests/support/Statistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The X server's windows, as the window manager lists them.
class Screen {
public:
    Screen()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_clients = atom("_NET_CLIENT_LIST");
        m_pid = atom("_NET_WM_PID");
    }
    ~Screen() { xcb_disconnect(m_connection); }
    bool ok() const { return !xcb_connection_has_error(m_connection) && m_clients && m_pid; }

    // Whether a viewable window of the process is listed.
    bool shows(qint64 pid)
    {
        for (xcb_window_t window : property(m_root, m_clients, XCB_ATOM_WINDOW)) {
            const std::vector<xcb_window_t> owner = property(window, m_pid, XCB_ATOM_CARDINAL);
            if (owner.empty() || qint64(owner.front()) != pid)
                continue;
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (viewable)
                return true;
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name),
                                  nullptr);
        const xcb_atom_t value = reply ? reply->atom : 0;
        std::free(reply);
        return value;
    }
    std::vector<xcb_window_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        std::vector<xcb_window_t> values;
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 4096),
                                   nullptr);
        if (reply && reply->format == 32) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clients = 0, m_pid = 0;
};

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A folder of its own for one start: the program and a fresh copy of the
// data file, the XDG folders, the splash off.
struct StartFolder {
    QTemporaryDir root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    QString path(const char *name) const { return root.filePath(QString::fromLatin1(name)); }

    // `renewal`: the user's file is a plain copy of the delivered one, as an
    // earlier version of the delivered file would have left it.
    bool prepare(const QString &executable, bool renewal = false)
    {
        QDir().mkpath(path("program"));
        for (const char *name : {"config", "data", "cache", "runtime", "home"}) {
            QDir().mkpath(path(name));
            QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QUORVANE_MESSAGE_LOG"), path("messages.log"));
        if (executable.isEmpty())
            return true;
        const QString copy = path("program") + QLatin1Char('/') + QFileInfo(executable).fileName();
        if (!QFile::copy(executable, copy)
            || !QFile::copy(QStringLiteral(DELIVERED_DATA_FILE), path("program") + QStringLiteral("/Quorvane.QVD")))
            return false;
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path("program") + QStringLiteral("/Quorvane.QVD"), QFile::ReadOwner | QFile::WriteOwner);
        // The user's own file as the first start of any program makes it: the
        // start measured is an everyday one.
        const QString userFolder = path("data") + QStringLiteral("/Quorvane");
        const QString userFile = userFolder + QStringLiteral("/Quorvane.QVD");
        QDir().mkpath(userFolder);
        QFile::setPermissions(userFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (renewal) {
            if (!QFile::copy(QStringLiteral(DELIVERED_DATA_FILE), userFile))
                return false;
            QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner);
        } else {
            QString why;
            if (!MakeUserDataFile(path("program") + QStringLiteral("/Quorvane.QVD"), userFile,
                                  keys::DataPassword.Default().toUtf8(), &why)) {
                std::fprintf(stderr, "the user's data file was not made: %s\n", qPrintable(why));
                return false;
            }
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        m_program = copy;
        return true;
    }
    QString program() const { return m_program; }

private:
    QString m_program;
};

struct Run {
    double ms = -1; // start to the window on the screen (or to ready)
    long kib = -1;  // resident memory once idle
};

// Starts the command, waits until `ready` (given the process id and what it
// wrote so far) holds, or 60 s, then `settleMs`, and measures; the process
// is ended.
template <typename Ready>
Run runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, Ready ready,
            int settleMs)
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted())
        return run;
    QByteArray output;
    while (clock.elapsed() < 60000 && process.state() == QProcess::Running) {
        output += process.readAll();
        if (ready(process.processId(), output))
            break;
        process.waitForReadyRead(1);
    }
    if (process.state() == QProcess::Running && clock.elapsed() < 60000) {
        run.ms = clock.nsecsElapsed() / 1e6;
        QThread::msleep(settleMs);
        run.kib = residentKiB(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return run;
}

void report(const char *name, std::vector<double> &values, const char *unit)
{
    std::printf("%-58s median %8.1f %s (", name, support::Median(values), unit);
    for (size_t i = 0; i < values.size(); ++i)
        std::printf("%s%.1f", i ? ", " : "", values[i]);
    std::printf(")\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    Screen screen;
    const bool paint = what == QLatin1String("paint") || what == QLatin1String("paint-renewal");
    if ((what != QLatin1String("memory") && !paint) || !screen.ok()) {
        std::fprintf(stderr, "usage: desktop_start_bench memory|paint|paint-renewal [rounds], on an X display with "
                             "a window manager (tests/support/with-xvfb --wm)\n");
        return 2;
    }
    std::vector<double> ours, peer;
    for (int round = 1; round <= rounds; ++round) {
        StartFolder mine, theirs;
        if (!theirs.prepare(QString())) {
            std::fprintf(stderr, "cannot make the folders\n");
            return 1;
        }
        Run a, b;
        if (what == QLatin1String("memory")) {
            // Idle: its start over (the tray is up), three seconds on.
            if (!mine.prepare(qEnvironmentVariable("BENCH_TESSIVO", QStringLiteral(TESSIVO_EXECUTABLE))))
                return 1;
            mine.environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessivo.startup.info=true"));
            a = runOnce(
                mine.program(), {}, mine.environment,
                [](qint64, const QByteArray &output) { return output.contains("tessivo.startup: ready"); }, 3000);
            b = runOnce(
                QStringLiteral("mpv"),
                {QStringLiteral("--no-config"), QStringLiteral("--idle=yes"), QStringLiteral("--force-window=yes"),
                 QStringLiteral("--vo=x11"), QStringLiteral("--ao=null")},
                theirs.environment, [&](qint64 pid, const QByteArray &) { return screen.shows(pid); }, 3000);
            if (a.kib < 0 || b.kib < 0) {
                std::fprintf(stderr, "round %d: a program did not start\n", round);
                return 1;
            }
            ours.push_back(a.kib / 1024.0);
            peer.push_back(b.kib / 1024.0);
            std::printf("round %d: Tessivo idle %.1f MiB, mpv idle %.1f MiB\n", round, ours.back(), peer.back());
        } else {
            if (!mine.prepare(qEnvironmentVariable("BENCH_KORBELLE", QStringLiteral(KORBELLE_EXECUTABLE)),
                              what == QLatin1String("paint-renewal")))
                return 1;
            a = runOnce(
                mine.program(), {}, mine.environment, [&](qint64 pid, const QByteArray &) { return screen.shows(pid); },
                0);
            b = runOnce(
                QStringLiteral("mtpaint"), {}, theirs.environment,
                [&](qint64 pid, const QByteArray &) { return screen.shows(pid); }, 0);
            if (a.ms < 0 || b.ms < 0) {
                std::fprintf(stderr, "round %d: a program did not show its window\n", round);
                return 1;
            }
            ours.push_back(a.ms);
            peer.push_back(b.ms);
            std::printf("round %d: Korbelle %.1f ms, mtpaint %.1f ms\n", round, ours.back(), peer.back());
        }
        std::fflush(stdout);
    }
    if (what == QLatin1String("memory")) {
        report("Tessivo idle, no browser window (MiB)", ours, "MiB");
        report("mpv --idle --force-window --vo=x11 (MiB)", peer, "MiB");
        std::printf("ratio %.2f; goal: at most 90 MiB\n", support::Median(ours) / support::Median(peer));
    } else {
        report(what == QLatin1String("paint") ? "Korbelle, splash off, start to main window (ms)"
                                              : "Korbelle, the same, bringing its data file up to date (ms)",
               ours, "ms");
        report("mtpaint, start to main window (ms)", peer, "ms");
        std::printf("ratio %.2f; goal: at most 2.0\n", support::Median(ours) / support::Median(peer));
    }
    return 0;
}
