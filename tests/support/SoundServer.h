#pragma once
// A PulseAudio server of the test's own: one null output ("null") in a
// temporary folder, reached through a socket there, with no D-Bus, no
// autospawn and no pid file. While it runs, the test process's PULSE_SERVER
// points at it; the destructor stops the server and restores the
// environment. Works for an ordinary user and for root.
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace support {

class SavedEnvironment {
public:
    explicit SavedEnvironment(const QList<QByteArray> &names);
    ~SavedEnvironment();

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    bool isRunning() const { return m_running; }
    // Why the server did not start (its own output included).
    QString error() const { return m_error; }
    QString address() const { return QStringLiteral("unix:") + m_socket; }
    static QString sinkName() { return QStringLiteral("null"); }
    // The server's process (to stop and continue it).
    qint64 processId() const { return m_server.processId(); }

    // Runs pactl against this server; answers its standard output (empty
    // and *ok false when it failed).
    QString pactl(const QStringList &args, bool *ok = nullptr) const;
    // pactl's JSON listing of `what` ("sinks", "sink-inputs", ...).
    QJsonArray list(const QString &what) const;
    // The playback streams (sink inputs) of a process, optionally only
    // those of one stream name (media.name).
    QList<QJsonObject> streamsOf(qint64 pid, const QString &name = QString()) const;
    // The volume in percent (highest channel) and mute of the null output.
    int outputPercent() const;
    bool outputMuted() const;

    // Lets processes of other users reach the server too (a benchmark run as
    // root plays through a program that refuses to run as root).
    bool allowOtherUsers();

    // The environment a child process needs to play on this server.
    QProcessEnvironment clientEnvironment() const;

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
    bool m_running = false;
    QString m_error;
    std::unique_ptr<SavedEnvironment> m_saved;
};

// Points the process at a sound server that does not exist (for the tests of
// "no sound device"); restores the environment afterwards.
class NoSoundServer {
public:
    NoSoundServer();
    ~NoSoundServer();

private:
    QTemporaryDir m_dir;
    SavedEnvironment m_saved;
};

// Records what the null output of a private server plays (its monitor), as
// mono 16-bit samples at 44.1 kHz, from its making on. The readers let
// window events run while they wait for the recording.
class MonitorRecorder {
public:
    explicit MonitorRecorder(const PrivateSoundServer &server);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder &) = delete;
    MonitorRecorder &operator=(const MonitorRecorder &) = delete;

    bool isRecording() const;
    // The frequency of the tone heard over the last `ms` (0 for silence).
    double toneHz(int ms = 150);
    // The loudness (RMS, 0 to 1) of the last `ms`.
    double level(int ms = 150);
    // Waits until the tone is within 3 % of `hz`, or silence comes.
    bool waitForTone(int hz, int timeoutMs = 8000);
    bool waitForSilence(int timeoutMs = 8000);

private:
    void take();
    QProcess m_recorder;
    QByteArray m_samples;
};

// The volume in percent of a pactl JSON volume object (highest channel).
int PercentOfVolume(const QJsonValue &volume);

} // namespace support
