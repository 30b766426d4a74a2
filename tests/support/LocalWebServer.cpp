#include "tests/support/LocalWebServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace support {

LocalWebServer::LocalWebServer(const QHostAddress &address) : HttpTestServer(address) {}

void LocalWebServer::addPage(const QString &path, const Page &page)
{
    m_pages[path] = page;
}

void LocalWebServer::addHtml(const QString &path, const QString &title, const QString &body, const QByteArray &headers)
{
    Page page;
    page.body = HtmlPage(title, body);
    page.headers = headers;
    addPage(path, page);
}

QUrl LocalWebServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(host()).arg(port()).arg(path));
}

QStringList LocalWebServer::requestedPaths() const
{
    QStringList paths;
    for (const HttpRequest &request : requests())
        paths << QString::fromUtf8(request.path());
    return paths;
}

int LocalWebServer::requestCount(const QString &path) const
{
    return int(requestedPaths().count(path));
}

QList<QByteArray> LocalWebServer::cookiesSent(const QString &path) const
{
    QList<QByteArray> cookies;
    for (const HttpRequest &request : requests())
        if (QString::fromUtf8(request.path()) == path)
            cookies << request.header("cookie");
    return cookies;
}

void LocalWebServer::respond(QTcpSocket *socket, const HttpRequest &request)
{
    if (m_silent)
        return;
    const auto found = m_pages.constFind(QString::fromUtf8(request.path()));
    if (found == m_pages.constEnd()) {
        socket->write(Answer("404 Not Found", "not here\r\n"));
        socket->disconnectFromHost();
        return;
    }
    const Page &page = *found;
    const bool head = request.method == "HEAD";
    QPointer<QTcpSocket> guarded(socket);
    auto send = [guarded, page, head] {
        if (!guarded)
            return;
        const QByteArray whole = Answer("200 OK", page.body, page.contentType, page.headers);
        const qsizetype headerEnd = whole.indexOf("\r\n\r\n") + 4;
        guarded->write(whole.left(headerEnd));
        if (head || page.parts <= 1 || page.body.isEmpty()) {
            if (!head)
                guarded->write(page.body);
            guarded->disconnectFromHost();
            return;
        }
        // The body a part at a time.
        const qsizetype partSize = (page.body.size() + page.parts - 1) / page.parts;
        auto next = std::make_shared<qsizetype>(0);
        auto timer = new QTimer(guarded);
        timer->setInterval(page.partDelayMs);
        auto sendPart = [guarded, page, partSize, next, timer] {
            if (!guarded)
                return;
            guarded->write(page.body.mid(*next, partSize));
            *next += partSize;
            if (*next >= page.body.size()) {
                timer->stop();
                guarded->disconnectFromHost();
            }
        };
        QObject::connect(timer, &QTimer::timeout, guarded, sendPart);
        sendPart();
        timer->start();
    };
    if (page.delayMs > 0)
        QTimer::singleShot(page.delayMs, socket, send);
    else
        send();
}

QByteArray HtmlPage(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body>%2</body></html>\n")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

} // namespace support
