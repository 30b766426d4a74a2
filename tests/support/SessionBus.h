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
#include <gtest/gtest.h>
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

// A test suite whose tests share one private session bus, made before its
// first test and stopped after its last: `bus` (its address for the
// programs a test starts: bus->address()).
class SessionBusSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bus = new PrivateSessionBus; }
    static void TearDownTestSuite()
    {
        delete bus;
        bus = nullptr;
    }
    static inline PrivateSessionBus *bus = nullptr;
};

// A stand-in program of the tests that owns a name on a bus, writes each
// call it gets as one JSON line to its record file and prints "ready" once
// it owns the name; stopped by the destructor.
class RecordingStub {
public:
    ~RecordingStub();
    RecordingStub(const RecordingStub &) = delete;
    RecordingStub &operator=(const RecordingStub &) = delete;

    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }

    // The calls received so far, in order ("method" and the arguments).
    QList<QJsonObject> calls() const;
    QStringList methods() const;

protected:
    RecordingStub() = default;
    // Starts the program with the record file's path before `arguments`.
    void start(const QString &program, const QStringList &arguments);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
    QString m_error;
};

// The desktop's notification service on the session bus
// (build/tests/support/suite_notifyserver).
class NotificationStub : public RecordingStub {
public:
    // `mode`: "normal", "error", "silent" or "wrongtype" (see the program).
    explicit NotificationStub(const QString &mode = QStringLiteral("normal"), bool markup = false);
};

// The desktop's tray host as a tray icon sees it: the StatusNotifierWatcher
// on the session bus (build/tests/support/suite_traywatcher). Its calls
// are "RegisterStatusNotifierItem" (with "service", the item's bus name)
// and "Unregistered" (the item's name went away).
class TrayWatcherStub : public RecordingStub {
public:
    TrayWatcherStub();
};

// The login manager (build/tests/support/suite_login1) on the bus at
// `address`, which the test gives the program as its system bus.
// `canPowerOff`: CanPowerOff's answer ("yes", "no", "na", "challenge", or
// "fail" to answer it as `mode` says); `mode`: how the requests answer
// ("ok", "error", "denied", "silent", "wrongtype").
class Login1Stub : public RecordingStub {
public:
    Login1Stub(const QString &address, const QString &canPowerOff = QStringLiteral("yes"),
               const QString &mode = QStringLiteral("ok"));
};

} // namespace support
