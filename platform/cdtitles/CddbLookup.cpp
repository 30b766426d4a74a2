#include "platform/cdtitles/CdTitleLookup.h"

#include "platform/core/Logging.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace cdtitles {

namespace {
// A word of the protocol's query string: blanks as "+", the rest percent-encoded.
QByteArray queryWord(const QString &text)
{
    QByteArray out;
    for (const QString &part : text.split(QLatin1Char(' ')))
        out += (out.isEmpty() ? QByteArray() : QByteArrayLiteral("+")) + QUrl::toPercentEncoding(part);
    return out;
}

// The hello's user and host: one word each, no blanks.
QString helloWord(QString text, const char *fallback)
{
    text = text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}
} // namespace

QString DefaultHelloAddress()
{
    QString login = qEnvironmentVariable("USER");
    if (login.isEmpty()) {
        if (const passwd *pw = ::getpwuid(::getuid()))
            login = QString::fromLocal8Bit(pw->pw_name);
    }
    return helloWord(login, "user") + QLatin1Char('@') + helloWord(QSysInfo::machineHostName(), "localhost");
}

CddbLookup::CddbLookup() = default;
CddbLookup::~CddbLookup() = default;

void CddbLookup::SetServer(const QString &host, int port, int timeoutSeconds, const QString &proxyHost, int proxyPort,
                           const QString &userName, const QString &password)
{
    m_host = host.trimmed();
    m_port = port;
    m_timeoutSeconds = std::max(1, timeoutSeconds);
    m_proxyHost = proxyHost.trimmed();
    m_proxyPort = proxyPort;
    m_userName = userName;
    m_password = password;
}

void CddbLookup::SetHelloAddress(const QString &address)
{
    m_hello = address;
}

std::optional<QByteArray> CddbLookup::ask(const QString &command, qint64 deadlineMs)
{
    QNetworkAccessManager network;
    if (!m_proxyHost.isEmpty() && m_proxyPort > 0 && m_proxyPort < 65536) {
        network.setProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, m_proxyHost, quint16(m_proxyPort), m_userName, m_password));
    } else {
        network.setProxy(QNetworkProxy::NoProxy);
    }
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    const QString hello = m_hello.isEmpty() ? DefaultHelloAddress() : m_hello;
    const qsizetype at = hello.lastIndexOf(QLatin1Char('@'));
    const QString user = helloWord(at < 0 ? hello : hello.left(at), "user");
    const QString machine = helloWord(at < 0 ? QString() : hello.mid(at + 1), "localhost");
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_host);
    url.setPort(m_port);
    url.setPath(RequestPath());
    url.setQuery(QString::fromLatin1(QByteArrayLiteral("cmd=") + queryWord(command) + QByteArrayLiteral("&hello=")
                                     + queryWord(user + QLatin1Char(' ') + machine + QStringLiteral(" Quorvane 1.0"))
                                     + QByteArrayLiteral("&proto=6")),
                 QUrl::StrictMode);
    if (!url.isValid() || m_host.isEmpty() || m_port <= 0 || m_port > 65535) {
        qCWarning(lcCdTitles) << "the CD-title server's address is not usable:" << m_host << m_port;
        return std::nullopt;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorvane/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QPointer<QNetworkReply> reply = network.get(request);
    QEventLoop loop;
    QByteArray body;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > MaxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] { reply->abort(); });
    timeout.start(int(std::max<qint64>(0, deadlineMs)));
    if (!reply->isFinished())
        loop.exec();
    const bool timedOut = !timeout.isActive();
    timeout.stop();
    if (!reply)
        return std::nullopt;
    if (!tooLarge && reply->isOpen())
        body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    reply->deleteLater();
    if (tooLarge) {
        qCWarning(lcCdTitles) << "the CD-title server's answer is too large";
        return std::nullopt;
    }
    if (timedOut) {
        qCWarning(lcCdTitles) << "the CD-title server did not answer in time";
        return std::nullopt;
    }
    if (error != QNetworkReply::NoError || status != 200) {
        qCWarning(lcCdTitles) << "the CD-title server answered" << status << error;
        return std::nullopt;
    }
    return body;
}

bool CddbLookup::LookUpDisc(const cd::TableOfContents &toc)
{
    m_matches.clear();
    if (m_busy)
        return false; // a look-up runs already (this one was asked while it waited)
    m_busy = true;
    QDeadlineTimer deadline(qint64(m_timeoutSeconds) * 1000);
    bool asked = false;
    if (const auto answer = ask(QueryCommand(toc), deadline.remainingTime())) {
        const QueryAnswer query = ParseQueryAnswer(*answer);
        if (query.kind == QueryAnswer::Kind::NoMatch) {
            asked = true;
        } else if (query.kind == QueryAnswer::Kind::Match) {
            const QString read = QStringLiteral("cddb read %1 %2").arg(query.category, query.discId);
            if (const auto entry = ask(read, deadline.remainingTime())) {
                if (const auto match = ParseReadAnswer(*entry, query.category)) {
                    m_matches.append(*match);
                    asked = true;
                }
            }
        }
        if (!asked && query.kind != QueryAnswer::Kind::NoMatch)
            qCWarning(lcCdTitles) << "the CD-title server's answer could not be read";
    }
    m_busy = false;
    return asked;
}

} // namespace cdtitles
