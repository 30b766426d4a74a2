#include "tessivo/core/ConnectionReport.h"

#include "platform/settings/Settings.h"
#include "tessivo/core/TessivoLogging.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace tessivo {

namespace {

ConnectionState *installed = nullptr;

// NetworkManager's primary connection's name; "" without the bus or one.
QString primaryConnectionName()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    const QString service = QStringLiteral("org.freedesktop.NetworkManager");
    QDBusInterface manager(service, QStringLiteral("/org/freedesktop/NetworkManager"), service, bus);
    if (!manager.isValid())
        return {};
    const auto primary = manager.property("PrimaryConnection").value<QDBusObjectPath>();
    if (primary.path().isEmpty() || primary.path() == QLatin1String("/"))
        return {};
    QDBusInterface active(service, primary.path(), QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"),
                          bus);
    return active.isValid() ? active.property("Id").toString() : QString();
}

QNetworkInformation *networkInformation()
{
    if (!QNetworkInformation::instance()) {
        if (!QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager"))
            && !QNetworkInformation::loadBackendByName(QStringLiteral("glib")))
            QNetworkInformation::loadDefaultBackend();
    }
    return QNetworkInformation::instance();
}

QString lineOr(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("<Not available>") : text;
}

} // namespace

ConnectionState::~ConnectionState() = default;

ConnectionInfo SystemConnectionState::Query()
{
    ConnectionInfo info;
    QNetworkInformation *network = networkInformation();
    if (!network)
        return info; // no backend answers: not connected
    info.flags |= connection::Configured;
    switch (network->transportMedium()) {
    case QNetworkInformation::TransportMedium::Ethernet:
    case QNetworkInformation::TransportMedium::WiFi: info.flags |= connection::Lan; break;
    case QNetworkInformation::TransportMedium::Cellular:
    case QNetworkInformation::TransportMedium::Bluetooth: info.flags |= connection::Modem; break;
    default: break;
    }
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(ConnectionTestAddress()));
    if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy)
        info.flags |= connection::Proxy;
    switch (network->reachability()) {
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online: info.connected = true; break;
    case QNetworkInformation::Reachability::Disconnected: info.flags |= connection::Offline; break;
    case QNetworkInformation::Reachability::Unknown: break;
    }
    info.name = primaryConnectionName();
    return info;
}

ConnectionState &CurrentConnectionState()
{
    static SystemConnectionState system;
    return installed ? *installed : system;
}

void SetConnectionState(ConnectionState *state)
{
    installed = state;
}

QString ConnectionReport(bool reachable, const ConnectionInfo &info)
{
    if (!reachable || !info.connected)
        return QStringLiteral("Your computer is NOT connected to the Internet");
    QStringList lines{QStringLiteral("Your computer is connected to the Internet")};
    if (info.flags & connection::Lan)
        lines << QStringLiteral("Connection is by LAN");
    else if (info.flags & connection::Modem)
        lines << QStringLiteral("Connection is by modem");
    if (info.flags & connection::Proxy)
        lines << QStringLiteral("Connection use Proxy");
    lines << (info.flags & connection::RasInstalled ? QStringLiteral("RAS is installed")
                                                    : QStringLiteral("RAS is not installed"));
    lines << (info.flags & connection::Offline ? QStringLiteral("You are OFFLINE") : QStringLiteral("You are ONLINE"));
    lines << (info.flags & connection::Configured ? QStringLiteral("Your connection is Configured")
                                                  : QStringLiteral("Your connection is not Configured"));
    lines << QStringLiteral("Connection Name: ") + info.name;
    return lines.join(QStringLiteral("\r\n"));
}

QString ConnectionTestText(const QString &report, const QString &address, const QString &domain)
{
    return report + QStringLiteral("\r\nIP Address: ") + lineOr(address) + QStringLiteral("\r\nDomain Name: ")
           + lineOr(domain);
}

QString LocalIPAddress()
{
    QString firstV6;
    for (const QNetworkInterface &face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : face.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.isLoopback())
                continue;
            if (ip.protocol() == QAbstractSocket::IPv4Protocol)
                return ip.toString();
            if (ip.protocol() == QAbstractSocket::IPv6Protocol && firstV6.isEmpty())
                firstV6 = ip.toString();
        }
    }
    return firstV6;
}

QString LocalDomainName()
{
    const QString host = QHostInfo::localHostName();
    const QString domain = QHostInfo::localDomainName();
    return domain.isEmpty() || host.isEmpty() ? host : host + QLatin1Char('.') + domain;
}

QString ConnectedTip()
{
    return QStringLiteral(" You are connected to the Internet ");
}

QString DisconnectedTip()
{
    return QStringLiteral(" You are NOT connected to the Internet ");
}

QUrl ConnectionTestAddress()
{
    const QUrl url(GetSetting(keys::ConnectionTestAddress), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

InternetAccessTest::InternetAccessTest(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_timeout(new QTimer(this))
{
    // The system's proxy, as the pages have it.
    m_manager->setProxy(QNetworkProxy::DefaultProxy);
    m_timeout->setSingleShot(true);
    m_timeout->setTimerType(Qt::PreciseTimer);
    m_timeout->setInterval(TimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort(); // finished() follows: no answer
        else
            finish(false);
    });
}

InternetAccessTest::~InternetAccessTest()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool InternetAccessTest::start(const QUrl &address)
{
    if (running())
        return false;
    const QUrl url = address.isEmpty() ? ConnectionTestAddress() : address;
    m_timeout->start();
    if (url.isEmpty()) {
        // No address to ask: not connected, answered from the event loop as always.
        m_pendingFailure = true;
        QTimer::singleShot(0, this, [this] { finish(false); });
        return true;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TimeoutMs);
    m_reply = m_manager->head(request);
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply] {
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!answered)
            qCInfo(lcBrowser) << "the connection test found no answer:" << reply->errorString();
        reply->deleteLater();
        m_reply = nullptr;
        finish(answered);
    });
    return true;
}

void InternetAccessTest::finish(bool reachable)
{
    m_pendingFailure = false;
    m_timeout->stop();
    emit finished(reachable);
}

} // namespace tessivo
