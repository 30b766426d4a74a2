#pragma once
// Web pages for the browser's tests, served on 127.0.0.1: pages by path,
// with the headers a test gives them (cookies, cache headers), answered at
// once, after a delay, or a part at a time; a server that accepts and never
// answers. Every request is recorded (HttpTestServer). Unknown paths get a
// 404. Nothing here reaches beyond the loopback.
#include "tests/support/HttpTestServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace support {

class LocalWebServer : public HttpTestServer {
public:
    struct Page {
        QByteArray body;
        QByteArray contentType = "text/html; charset=UTF-8";
        // Header lines of our own ("Set-Cookie: a=1\r\nCache-Control: max-age=600\r\n").
        QByteArray headers;
        // The answer waits this long.
        int delayMs = 0;
        // The body goes out in this many parts, one every partDelayMs.
        int parts = 1;
        int partDelayMs = 0;
    };

    explicit LocalWebServer(const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.1")));

    void addPage(const QString &path, const Page &page);
    // An HTML page with a title and a body.
    void addHtml(const QString &path, const QString &title, const QString &body = QString(),
                 const QByteArray &headers = {});
    // Every connection is taken and nothing is ever answered.
    void setSilent(bool silent) { m_silent = silent; }

    // http://127.0.0.1:port/path
    QUrl url(const QString &path) const;
    // The paths asked for, in order (without their query).
    QStringList requestedPaths() const;
    int requestCount(const QString &path) const;
    // The Cookie header of each request of a path, in order.
    QList<QByteArray> cookiesSent(const QString &path) const;

protected:
    void respond(QTcpSocket *socket, const HttpRequest &request) override;

private:
    QMap<QString, Page> m_pages;
    bool m_silent = false;
};

// An HTML document with a title and a body.
QByteArray HtmlPage(const QString &title, const QString &body = QString());

} // namespace support
