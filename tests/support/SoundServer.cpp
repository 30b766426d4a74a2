#include "tests/support/SoundServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace support {
namespace {
const QList<QByteArray> clientVariables = {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE"};

// A folder whose socket path stays within the limit of a unix socket address.
QString shortTempTemplate()
{
    QString base = QDir::tempPath();
    if (base.size() > 60)
        base = QStringLiteral("/tmp");
    return base + QStringLiteral("/qvsound-XXXXXX");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Whether something accepts connections on the unix socket at `path`.
bool socketAnswers(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= int(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return ok;
}

void pointClientAt(const QString &folder, const QString &server)
{
    qputenv("PULSE_SERVER", server.toUtf8());
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(folder + QStringLiteral("/client.conf")));
    qputenv("PULSE_COOKIE", QFile::encodeName(folder + QStringLiteral("/cookie")));
}

bool writeClientFiles(const QString &folder)
{
    return writeFile(folder + QStringLiteral("/client.conf"), "autospawn = no\n")
           && writeFile(folder + QStringLiteral("/cookie"), QByteArray(256, '\x5a'));
}
} // namespace

SavedEnvironment::SavedEnvironment(const QList<QByteArray> &names)
{
    for (const QByteArray &name : names) {
        if (qEnvironmentVariableIsSet(name.constData()))
            m_saved.append({name, qgetenv(name.constData())});
        else
            m_saved.append({name, std::nullopt});
    }
}

SavedEnvironment::~SavedEnvironment()
{
    for (const auto &[name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

PrivateSoundServer::PrivateSoundServer() : m_dir(shortTempTemplate())
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("pulseaudio is not installed (deps/debian.txt lists it)");
        return;
    }
    const QString dir = m_dir.path();
    m_socket = dir + QStringLiteral("/native");
    for (const char *sub : {"home", "runtime", "state", "xdg"})
        QDir(dir).mkpath(QString::fromLatin1(sub));
    const QString script = dir + QStringLiteral("/server.pa");
    const QByteArray commands = "load-module module-null-sink sink_name=null\n"
                                "set-default-sink null\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 socket="
                                + QFile::encodeName(m_socket) + "\n";
    if (!writeFile(script, commands) || !writeClientFiles(dir)) {
        m_error = QStringLiteral("cannot write the sound server's files");
        return;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir + QStringLiteral("/xdg"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/home/.config"));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    // No session bus: nothing to register with, and nothing gets launched for one.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir + QStringLiteral("/no-bus"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir + QStringLiteral("/no-bus"));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE"})
        env.remove(QString::fromLatin1(name));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);

    // Root may run a per-user server too; it only warns (--system=no keeps it one).
    QStringList args = {QStringLiteral("-n"),
                        QStringLiteral("--file=") + script,
                        QStringLiteral("--daemonize=no"),
                        QStringLiteral("--system=no"),
                        QStringLiteral("--use-pid-file=no"),
                        QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--realtime=no"),
                        QStringLiteral("--high-priority=no"),
                        QStringLiteral("--disable-shm=no"),
                        QStringLiteral("--log-target=stderr")};
    m_server.start(daemon, args);
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return;
    }

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (m_server.state() == QProcess::NotRunning)
            break;
        if (socketAnswers(m_socket)) {
            m_running = true;
            break;
        }
        QThread::msleep(20);
    }
    if (!m_running) {
        m_server.kill();
        m_server.waitForFinished(3000);
        m_error = QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(m_server.readAll());
        return;
    }
    m_saved = std::make_unique<SavedEnvironment>(clientVariables);
    pointClientAt(dir, address());
}

PrivateSoundServer::~PrivateSoundServer()
{
    m_saved.reset();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool PrivateSoundServer::allowOtherUsers()
{
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                      | QFile::ReadOther | QFile::ExeOther;
    return QFile::setPermissions(m_dir.path(), open)
           && QFile::setPermissions(m_dir.path() + QStringLiteral("/client.conf"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)
           && QFile::setPermissions(m_dir.path() + QStringLiteral("/cookie"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QProcessEnvironment PrivateSoundServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_dir.path() + QStringLiteral("/client.conf"));
    env.insert(QStringLiteral("PULSE_COOKIE"), m_dir.path() + QStringLiteral("/cookie"));
    return env;
}

QString PrivateSoundServer::pactl(const QStringList &args, bool *ok) const
{
    QProcess p;
    p.setProcessEnvironment(clientEnvironment());
    p.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + address()} + args);
    const bool done = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    if (!done) {
        p.kill();
        p.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QJsonArray PrivateSoundServer::list(const QString &what) const
{
    const QString out = pactl({QStringLiteral("--format=json"), QStringLiteral("list"), what});
    return QJsonDocument::fromJson(out.toUtf8()).array();
}

QList<QJsonObject> PrivateSoundServer::streamsOf(qint64 pid, const QString &name) const
{
    QList<QJsonObject> found;
    for (const QJsonValue &v : list(QStringLiteral("sink-inputs"))) {
        const QJsonObject stream = v.toObject();
        const QJsonObject properties = stream[QStringLiteral("properties")].toObject();
        if (properties[QStringLiteral("application.process.id")].toString() != QString::number(pid))
            continue;
        if (!name.isEmpty() && properties[QStringLiteral("media.name")].toString() != name)
            continue;
        found << stream;
    }
    return found;
}

int PercentOfVolume(const QJsonValue &volume)
{
    int best = -1;
    const QJsonObject channels = volume.toObject();
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        const int v = it.value().toObject().value(QStringLiteral("value")).toInt(-1);
        if (v >= 0)
            best = std::max(best, int(std::lround(v * 100.0 / 65536)));
    }
    return best;
}

namespace {
QJsonObject nullSink(const PrivateSoundServer &server)
{
    for (const QJsonValue &sink : server.list(QStringLiteral("sinks")))
        if (sink.toObject().value(QStringLiteral("name")).toString() == PrivateSoundServer::sinkName())
            return sink.toObject();
    return {};
}
} // namespace

int PrivateSoundServer::outputPercent() const
{
    return PercentOfVolume(nullSink(*this).value(QStringLiteral("volume")));
}

bool PrivateSoundServer::outputMuted() const
{
    return nullSink(*this).value(QStringLiteral("mute")).toBool();
}

MonitorRecorder::MonitorRecorder(const PrivateSoundServer &server)
{
    m_recorder.setProcessEnvironment(server.clientEnvironment());
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + PrivateSoundServer::sinkName() + QStringLiteral(".monitor"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    m_recorder.waitForStarted(5000);
}

MonitorRecorder::~MonitorRecorder()
{
    m_recorder.kill();
    m_recorder.waitForFinished(3000);
}

bool MonitorRecorder::isRecording() const
{
    return m_recorder.state() == QProcess::Running;
}

void MonitorRecorder::take()
{
    QCoreApplication::processEvents();
    m_recorder.waitForReadyRead(30);
    m_samples += m_recorder.readAllStandardOutput();
    // An hour is far more than any test plays; keep the last minute.
    constexpr qsizetype keep = 60 * 44100 * 2;
    if (m_samples.size() > 2 * keep)
        m_samples.remove(0, m_samples.size() - keep);
}

namespace {
std::vector<double> lastSamples(const QByteArray &bytes, int ms)
{
    const qsizetype count = std::min<qsizetype>(bytes.size() / 2, qsizetype(ms) * 44100 / 1000);
    std::vector<double> out(static_cast<size_t>(count));
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData()) + bytes.size() / 2 - count;
    for (qsizetype i = 0; i < count; ++i)
        out[size_t(i)] = samples[i] / 32768.0;
    return out;
}
} // namespace

double MonitorRecorder::level(int ms)
{
    take();
    const std::vector<double> s = lastSamples(m_samples, ms);
    if (s.empty())
        return 0;
    double sum = 0;
    for (const double v : s)
        sum += v * v;
    return std::sqrt(sum / double(s.size()));
}

double MonitorRecorder::toneHz(int ms)
{
    if (level(ms) < 0.01)
        return 0;
    const std::vector<double> s = lastSamples(m_samples, ms);
    // Rising zero crossings, counted between the first and the last.
    qsizetype first = -1, last = -1, crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (first < 0)
                first = qsizetype(i);
            last = qsizetype(i);
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0;
    return double(crossings - 1) * 44100.0 / double(last - first);
}

bool MonitorRecorder::waitForTone(int hz, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (std::abs(toneHz() - hz) <= hz * 0.03)
            return true;
    }
    return false;
}

bool MonitorRecorder::waitForSilence(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (level() < 0.01)
            return true;
    }
    return false;
}

NoSoundServer::NoSoundServer() : m_dir(shortTempTemplate()), m_saved(clientVariables)
{
    writeClientFiles(m_dir.path());
    pointClientAt(m_dir.path(), QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/nobody-listens"));
}

NoSoundServer::~NoSoundServer() = default;

} // namespace support
