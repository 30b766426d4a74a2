#pragma once
// D-Bus for the tests: a session bus of the test's own, and a stand-in
// notification service on it (build/tests/support/suite_notifyserver).
//
// The program's connection to the session bus is made once per process, at
// its first use: make the bus before anything talks to it (in the test
// suite's set-up), and keep it for the rest of the process.
#include "tests/support/SoundServer.h"

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace support {

class PrivateSessionBus {
public:
    // Starts dbus-daemon with a configuration of its own (no services to
    // start, everyone may own any name) and points DBUS_SESSION_BUS_ADDRESS
    // of this process at it; the destructor stops it and restores the variable.
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    QString error() const { return m_error; }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    std::unique_ptr<SavedEnvironment> m_saved;
};

class NotificationStub {
public:
    // `mode`: "normal", "error", "silent" or "wrongtype" (see the program).
    explicit NotificationStub(const QString &mode = QStringLiteral("normal"), bool markup = false);
    ~NotificationStub();
    NotificationStub(const NotificationStub &) = delete;
    NotificationStub &operator=(const NotificationStub &) = delete;

    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }

    // The calls received so far, in order ("method" and the arguments).
    QList<QJsonObject> calls() const;
    QStringList methods() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
    QString m_error;
};

} // namespace support
