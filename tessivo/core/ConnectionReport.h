#pragma once
// The browser's connection report and indicator, without their window: the
// system's connection state as flags and a name, the texts of the report,
// the computer's address and name, and the reachability test of a web page
// (asynchronous, at most five seconds).
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace tessivo {

// The flags of a connection state.
namespace connection {
inline constexpr int Modem = 1;
inline constexpr int Lan = 2;
inline constexpr int Proxy = 4;
inline constexpr int RasInstalled = 16;
inline constexpr int Offline = 32;
inline constexpr int Configured = 64;
} // namespace connection

// What the system says of the connection.
struct ConnectionInfo {
    bool connected = false;
    int flags = 0;
    QString name;
};

class ConnectionState {
public:
    virtual ~ConnectionState();
    // A failing query counts as not connected.
    virtual ConnectionInfo Query() = 0;
};

// The system's own: the network information backend (NetworkManager, else
// glib), the system proxy for the test address, NetworkManager's primary
// connection's name over the system bus ("" without one).
class SystemConnectionState : public ConnectionState {
public:
    ConnectionInfo Query() override;
};

// The state the browser asks (the system's until another is installed).
ConnectionState &CurrentConnectionState();
// Installs a state (not owned); null restores the system's.
void SetConnectionState(ConnectionState *state);

// The report of a state: the NOT line alone when the page could not be
// reached or the system reports no connection, else the connected line and
// the lines of the flags and the name.
QString ConnectionReport(bool reachable, const ConnectionInfo &info);
// The report with the address and domain lines ("<Not available>" when empty).
QString ConnectionTestText(const QString &report, const QString &address, const QString &domain);

// The first IPv4 address of an interface that is up and no loopback, else
// the first such IPv6 one; "" without one.
QString LocalIPAddress();
// The host name, with the local domain after a "." when there is one.
QString LocalDomainName();

// The tool-tip texts of the indicator.
QString ConnectedTip();
QString DisconnectedTip();

// The address the reachability test asks: the setting "ConnectionTestAddress";
// empty when it is no http or https address with a host.
QUrl ConnectionTestAddress();

// The reachability test: a HEAD request to the test address; true on any
// HTTP answer within five seconds. The answer comes through `finished`,
// once per start; the event loop keeps running meanwhile.
class InternetAccessTest : public QObject {
    Q_OBJECT
public:
    static constexpr int TimeoutMs = 5000;

    explicit InternetAccessTest(QObject *parent = nullptr);
    ~InternetAccessTest() override;

    // Starts a test of the address (the setting's when empty); false when one runs already.
    bool start(const QUrl &address = QUrl());
    bool running() const { return m_reply || m_pendingFailure; }

signals:
    void finished(bool reachable);

private:
    void finish(bool reachable);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_timeout = nullptr;
    bool m_pendingFailure = false;
};

} // namespace tessivo
