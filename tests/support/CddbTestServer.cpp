#include "tests/support/CddbTestServer.h"

#include "platform/settings/Settings.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>

namespace support {

namespace {
QString formValue(const QByteArray &query, const char *name)
{
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0 && pair.left(equals) == name) {
            QByteArray value = pair.mid(equals + 1);
            value.replace('+', ' ');
            return QUrl::fromPercentEncoding(value);
        }
    }
    return QString();
}

QByteArray httpAnswer(const QByteArray &status, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return HttpTestServer::Answer(status, body, "text/plain; charset=UTF-8", extraHeaders);
}
} // namespace

CddbTestServer::CddbTestServer(const QHostAddress &address) : HttpTestServer(address) {}

void CddbTestServer::useForCdTitles() const
{
    SaveSetting(keys::CddbServerAddress, host());
    SaveSetting(keys::CddbServerPort, QString::number(port()));
    SaveSetting(keys::CddbHelloAddress, QStringLiteral("tester@example.test"));
}

void CddbTestServer::addEntry(const QString &discId, const QString &category, const QByteArray &xmcd)
{
    m_entries[discId.toLower()] = {category, xmcd};
}

void CddbTestServer::requireProxyCredentials(const QString &user, const QString &password)
{
    m_proxyCredentials = user + QLatin1Char(':') + password;
}

void CddbTestServer::respond(QTcpSocket *socket, const HttpRequest &request)
{
    QByteArray target = request.target;
    if (!m_proxyCredentials.isEmpty()) {
        QByteArray sent;
        const QByteArray value = request.header("proxy-authorization");
        if (value.startsWith("Basic "))
            sent = QByteArray::fromBase64(value.mid(6));
        if (!sent.isEmpty())
            m_credentials << QString::fromUtf8(sent);
        if (QString::fromUtf8(sent) != m_proxyCredentials) {
            socket->write(httpAnswer("407 Proxy Authentication Required", "who are you?\r\n",
                                     "Proxy-Authenticate: Basic realm=\"cddb\"\r\n"));
            socket->disconnectFromHost();
            return;
        }
        // A proxy is sent the whole address: keep its path and query.
        const qsizetype path = target.indexOf('/', target.indexOf("://") + 3);
        target = path < 0 ? QByteArray("/") : target.mid(path);
    }
    const qsizetype question = target.indexOf('?');
    const QByteArray query = question < 0 ? QByteArray() : target.mid(question + 1);
    const QString command = formValue(query, "cmd");
    m_commands << command;
    m_hellos << formValue(query, "hello");

    switch (m_mode) {
    case Mode::Refuse: socket->abort(); return;
    case Mode::Stall: return;
    case Mode::Garbage: {
        QByteArray noise(4000, '\0');
        for (char &c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        socket->write(httpAnswer("200 OK", noise));
        break;
    }
    case Mode::HttpError: socket->write(httpAnswer("500 Internal Server Error", "no\r\n")); break;
    case Mode::Redirect:
        socket->write(httpAnswer("302 Found", "elsewhere\r\n", "Location: " + redirectTarget.toUtf8() + "\r\n"));
        break;
    case Mode::Oversize:
        socket->write(httpAnswer("200 OK", "210 rock 00000000 entry\r\n" + QByteArray(4 << 20, 'x')));
        break;
    default: {
        QByteArray body = answer(command);
        if (m_mode == Mode::CutShort && command.startsWith(QLatin1String("cddb read"))) {
            // Says it sends it all, then stops half way.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                          + body.left(body.size() / 2));
            socket->flush();
            socket->abort();
            return;
        }
        socket->write(httpAnswer("200 OK", body));
    }
    }
    socket->disconnectFromHost();
}

QByteArray CddbTestServer::answer(const QString &command)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() >= 3 && words[0] == QLatin1String("cddb") && words[1] == QLatin1String("query")) {
        const QString id = words[2].toLower();
        if (m_mode == Mode::NoMatch || !m_entries.contains(id))
            return "202 No match for disc ID " + id.toLatin1() + ".\r\n";
        return "200 " + m_entries[id].category.toLatin1() + ' ' + id.toLatin1() + " a disc\r\n";
    }
    if (words.size() >= 4 && words[0] == QLatin1String("cddb") && words[1] == QLatin1String("read")) {
        const QString id = words[3].toLower();
        if (!m_entries.contains(id) || m_entries[id].category != words[2])
            return "401 " + id.toLatin1() + " No such CD entry in database.\r\n";
        return "210 " + words[2].toLatin1() + ' ' + id.toLatin1()
               + " CD database entry follows (until terminating `.')\r\n" + m_entries[id].xmcd + ".\r\n";
    }
    return "500 Unrecognized command.\r\n";
}

QByteArray XmcdEntry(const QString &discId, const QString &artist, const QString &title, const QString &year,
                     const QString &genre, const QStringList &tracks)
{
    QString text = QStringLiteral("# xmcd\r\n#\r\nDISCID=%1\r\nDTITLE=%2 / %3\r\nDYEAR=%4\r\nDGENRE=%5\r\n")
                       .arg(discId, artist, title, year, genre);
    for (qsizetype i = 0; i < tracks.size(); ++i)
        text += QStringLiteral("TTITLE%1=%2\r\n").arg(i).arg(tracks[i]);
    text += QStringLiteral("EXTD=\r\nPLAYORDER=\r\n");
    return text.toUtf8();
}

} // namespace support
