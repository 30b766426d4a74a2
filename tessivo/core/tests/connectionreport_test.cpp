// The connection report's texts over a fake connection state, and the
// reachability test against the local web server: an answering page, a
// silent one (the event loop runs on meanwhile), a closed port and
// addresses that are no web address.
#include "platform/settings/Settings.h"
#include "tessivo/core/ConnectionReport.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace tessivo;

namespace {

const QString NotConnected = QStringLiteral("Your computer is NOT connected to the Internet");

QString lines(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << QString::fromLatin1(text);
    return out.join(QStringLiteral("\r\n"));
}

// The test's answer, or nothing within the time.
std::optional<bool> runTest(InternetAccessTest &test, const QUrl &address, int waitMs, int *ticks = nullptr)
{
    std::optional<bool> answer;
    QObject::connect(&test, &InternetAccessTest::finished, &test, [&](bool reachable) { answer = reachable; });
    QTimer other;
    if (ticks)
        QObject::connect(&other, &QTimer::timeout, [ticks] { ++*ticks; });
    other.start(100);
    if (!test.start(address))
        return std::nullopt;
    support::WaitFor([&] { return answer.has_value(); }, waitMs);
    return answer;
}

} // namespace

TEST(ConnectionReport, TheLinesOfTheFlags)
{
    using namespace connection;
    const struct {
        bool reachable;
        ConnectionInfo info;
        QString report;
    } cases[] = {
        {true,
         {true, Lan | Modem | Configured, QStringLiteral("Wired 1")},
         lines({"Your computer is connected to the Internet", "Connection is by LAN", "RAS is not installed",
                "You are ONLINE", "Your connection is Configured", "Connection Name: Wired 1"})},
        {true,
         {true, Modem, QString()},
         lines({"Your computer is connected to the Internet", "Connection is by modem", "RAS is not installed",
                "You are ONLINE", "Your connection is not Configured", "Connection Name: "})},
        {true,
         {true, Configured, QString()},
         lines({"Your computer is connected to the Internet", "RAS is not installed", "You are ONLINE",
                "Your connection is Configured", "Connection Name: "})},
        {true,
         {true, Lan | Proxy | RasInstalled | Offline | Configured, QStringLiteral("x")},
         lines({"Your computer is connected to the Internet", "Connection is by LAN", "Connection use Proxy",
                "RAS is installed", "You are OFFLINE", "Your connection is Configured", "Connection Name: x"})},
        // The page not reached: the single line, whatever the system says.
        {false, {true, Lan | Configured, QStringLiteral("Wired 1")}, NotConnected},
        // The system reports no connection.
        {true, {false, Offline | Configured, QString()}, NotConnected},
        {true, {false, 0, QString()}, NotConnected},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConnectionReport(c.reachable, c.info), c.report) << c.report.toStdString();

    EXPECT_EQ(ConnectionTestText(NotConnected, QStringLiteral("192.168.1.5"), QStringLiteral("host.lan")),
              NotConnected + QStringLiteral("\r\nIP Address: 192.168.1.5\r\nDomain Name: host.lan"));
    EXPECT_EQ(ConnectionTestText(NotConnected, QString(), QString()),
              NotConnected + QStringLiteral("\r\nIP Address: <Not available>\r\nDomain Name: <Not available>"));
    EXPECT_EQ(ConnectedTip(), QStringLiteral(" You are connected to the Internet "));
    EXPECT_EQ(DisconnectedTip(), QStringLiteral(" You are NOT connected to the Internet "));
}

TEST(ConnectionReport, TheComputersAddressAndName)
{
    const QString address = LocalIPAddress();
    EXPECT_FALSE(address.startsWith(QLatin1String("127."))) << address.toStdString();
    EXPECT_NE(address, QStringLiteral("::1"));
    EXPECT_TRUE(LocalDomainName().startsWith(QHostInfo::localHostName()));
}

TEST(ConnectionReport, TheSystemsStateWithoutTheSystemBusGivesNoName)
{
    // The tests' system bus is a socket that is not there.
    ASSERT_FALSE(qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS").isEmpty());
    SystemConnectionState system;
    const ConnectionInfo info = system.Query();
    EXPECT_EQ(info.name, QString());
    if (!info.connected) {
        EXPECT_EQ(ConnectionReport(true, info), NotConnected);
    }
}

TEST(ConnectionReport, TheTestAddressIsAWebAddressFromTheSetting)
{
    support::ScopedConfigHome home;
    EXPECT_EQ(ConnectionTestAddress(), QUrl(QStringLiteral("http://example.com/")));
    for (const char *bad : {"", "javascript:x", "ftp://h", "http://", "file:///etc/passwd", "not an address"}) {
        SaveSetting(keys::ConnectionTestAddress, QString::fromLatin1(bad));
        EXPECT_TRUE(ConnectionTestAddress().isEmpty()) << bad;
    }
    SaveSetting(keys::ConnectionTestAddress, QStringLiteral("https://127.0.0.1:9/x"));
    EXPECT_EQ(ConnectionTestAddress(), QUrl(QStringLiteral("https://127.0.0.1:9/x")));
}

TEST(InternetAccess, AnyAnswerOfTheServerCounts)
{
    support::LocalWebServer server;
    server.addHtml(QStringLiteral("/"), QStringLiteral("Home"));
    InternetAccessTest test;
    EXPECT_EQ(runTest(test, server.url(QStringLiteral("/")), 6000), std::optional<bool>(true));
    EXPECT_FALSE(test.running());
    // A missing page is an answer too; the test runs again.
    EXPECT_EQ(runTest(test, server.url(QStringLiteral("/missing")), 6000), std::optional<bool>(true));
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().method, QByteArray("HEAD"));
}

TEST(InternetAccess, ASilentServerIsNoConnectionWithinFiveSecondsAndNothingStalls)
{
    support::LocalWebServer server;
    server.setSilent(true);
    InternetAccessTest test;
    QElapsedTimer clock;
    clock.start();
    int ticks = 0;
    // The answer comes at the time-out, not at the system's far longer one
    // for a connection (a busy machine may fire the timer a little late).
    EXPECT_EQ(runTest(test, server.url(QStringLiteral("/")), 10000, &ticks), std::optional<bool>(false));
    EXPECT_LT(clock.elapsed(), 10000);
    // It waited for the time-out (coarse timers may end up to 5 % early), not for a refusal.
    EXPECT_GE(clock.elapsed(), InternetAccessTest::TimeoutMs * 9 / 10);
    // The event loop ran on during the wait (a timer of 100 ms; a busy
    // machine merges late ticks).
    EXPECT_GE(ticks, 10);
    EXPECT_FALSE(test.running());
}

TEST(InternetAccess, AClosedPortAndNoWebAddressAreNoConnection)
{
    support::ScopedConfigHome home;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    InternetAccessTest test;
    EXPECT_EQ(runTest(test, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), 6000), std::optional<bool>(false));
    for (const char *bad : {"", "javascript:x", "ftp://h"}) {
        SaveSetting(keys::ConnectionTestAddress, QString::fromLatin1(bad));
        InternetAccessTest fromSetting;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(runTest(fromSetting, QUrl(), 6000), std::optional<bool>(false)) << bad;
        EXPECT_LT(clock.elapsed(), 1000) << bad;
    }
}
