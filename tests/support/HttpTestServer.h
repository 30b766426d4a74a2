#pragma once
// The HTTP side of the test servers: an HTTP/1.1 server of our own on a
// loopback address that reads each request (method, target, headers, body)
// and hands it to the server's answer. Every request is recorded. It runs on
// the test's thread: its sockets are served while the client under test
// waits in an event loop. Nothing here reaches beyond the loopback.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <utility>

class QTcpSocket;

namespace support {

struct HttpRequest {
    QByteArray method;
    // As sent: the path and query, or the whole address when sent to a proxy.
    QByteArray target;
    // Header names in lower case, values trimmed, in the order sent.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header (name in any case); empty when it was not sent.
    QByteArray header(const QByteArray &name) const;
    // The target without its query; the query without its "?".
    QByteArray path() const;
    QByteArray query() const;
};

class HttpTestServer : public QObject {
public:
    explicit HttpTestServer(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.1")));
    ~HttpTestServer() override;

    bool isListening() const { return m_server.isListening(); }
    QString host() const { return m_server.serverAddress().toString(); }
    quint16 port() const { return m_server.serverPort(); }

    int connections() const { return m_connections; }
    // Every request read, in the order they came.
    const QList<HttpRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // A whole answer: status line, the usual headers and the body.
    static QByteArray Answer(const QByteArray &status, const QByteArray &body,
                             const QByteArray &contentType = "text/plain; charset=UTF-8",
                             const QByteArray &extraHeaders = {});

protected:
    // Answers one request: writes to the socket and closes it, or keeps it
    // for a later answer, or never answers.
    virtual void respond(QTcpSocket *socket, const HttpRequest &request) = 0;

private:
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    int m_connections = 0;
    QList<HttpRequest> m_requests;
};

} // namespace support
