#include "tests/support/SessionBus.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

namespace support {

PrivateSessionBus::PrivateSessionBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !m_dir.isValid()) {
        m_error = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return;
    }
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                              "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = m_daemon.errorString();
        return;
    }
    QByteArray line;
    while (!line.contains('\n') && m_daemon.waitForReadyRead(5000))
        line += m_daemon.readAllStandardOutput();
    m_address = QString::fromUtf8(line).trimmed();
    if (m_address.isEmpty()) {
        m_error = QString::fromUtf8(m_daemon.readAllStandardError());
        m_daemon.kill();
        m_daemon.waitForFinished(2000);
        return;
    }
    m_saved = std::make_unique<SavedEnvironment>(QList<QByteArray>{"DBUS_SESSION_BUS_ADDRESS"});
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

PrivateSessionBus::~PrivateSessionBus()
{
    m_saved.reset();
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
}

void RecordingStub::start(const QString &program, const QStringList &arguments)
{
    m_process.start(program, QStringList{m_dir.filePath(QStringLiteral("calls.jsonl"))} + arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = m_process.errorString();
        return;
    }
    QByteArray out;
    while (!out.contains("ready\n") && m_process.waitForReadyRead(5000))
        out += m_process.readAllStandardOutput();
    m_ready = out.contains("ready\n");
    if (!m_ready)
        m_error = QString::fromUtf8(m_process.readAllStandardError());
}

RecordingStub::~RecordingStub()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

QList<QJsonObject> RecordingStub::calls() const
{
    QFile file(m_dir.filePath(QStringLiteral("calls.jsonl")));
    QList<QJsonObject> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

QStringList RecordingStub::methods() const
{
    QStringList out;
    for (const QJsonObject &call : calls())
        out << call.value(QStringLiteral("method")).toString();
    return out;
}

NotificationStub::NotificationStub(const QString &mode, bool markup)
{
    QStringList arguments{QStringLiteral("--mode"), mode};
    if (markup)
        arguments << QStringLiteral("--markup");
    start(QStringLiteral(NOTIFY_SERVER_PROGRAM), arguments);
}

TrayWatcherStub::TrayWatcherStub()
{
    start(QStringLiteral(TRAY_WATCHER_PROGRAM), {});
}

Login1Stub::Login1Stub(const QString &address, const QString &canPowerOff, const QString &mode)
{
    start(QStringLiteral(LOGIN1_STUB_PROGRAM),
          {address, QStringLiteral("--can"), canPowerOff, QStringLiteral("--mode"), mode});
}

} // namespace support
