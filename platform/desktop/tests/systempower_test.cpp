// The login manager client against a stand-in login manager on a bus of the
// test's own: what each request sends, and how refusals, silence and wrong
// answers come back. Nothing here reaches the machine's own system bus.
#include "platform/desktop/SystemPower.h"
#include "tests/support/SessionBus.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class SystemPowerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString(); }
    void TearDown() override { QDBusConnection::disconnectFromBus(name()); }
    // One connection per bus (a connection's name is the process's).
    QString name() const { return QStringLiteral("systempower_test ") + bus.address(); }
    QDBusConnection connection() { return QDBusConnection::connectToBus(bus.address(), name()); }
    support::PrivateSessionBus bus;
};

} // namespace

TEST_F(SystemPowerTest, EachRequestIsOneCallThatAsksNobodyForAPassword)
{
    support::Login1Stub stub(bus.address());
    ASSERT_TRUE(stub.isRunning()) << stub.error().toStdString();
    desktop::LogindPower power(connection());
    const desktop::PowerAnswer can = power.canPowerOff();
    EXPECT_TRUE(can.ok) << can.errorMessage.toStdString();
    EXPECT_EQ(can.value, QStringLiteral("yes"));
    EXPECT_TRUE(power.powerOff().ok);
    EXPECT_TRUE(power.reboot().ok);
    qputenv("XDG_SESSION_ID", "c7");
    EXPECT_TRUE(power.terminateSession().ok);
    qunsetenv("XDG_SESSION_ID");
    EXPECT_TRUE(power.terminateSession().ok);
    const QList<QJsonObject> calls = stub.calls();
    ASSERT_EQ(stub.methods(),
              (QStringList{"CanPowerOff", "PowerOff", "Reboot", "TerminateSession", "TerminateSession"}));
    EXPECT_FALSE(calls[1].value(QStringLiteral("interactive")).toBool(true));
    EXPECT_FALSE(calls[2].value(QStringLiteral("interactive")).toBool(true));
    EXPECT_EQ(calls[3].value(QStringLiteral("session")).toString(), QStringLiteral("c7"));
    EXPECT_EQ(calls[4].value(QStringLiteral("session")).toString(), QString()) << "the caller's own session";
}

TEST_F(SystemPowerTest, RefusalsSilenceAndWrongAnswersComeBackAsErrors)
{
    struct Case {
        const char *mode;
        const char *errorName;
    };
    const Case cases[] = {
        {"error", "org.freedesktop.login1.OperationInProgress"},
        {"denied", "org.freedesktop.DBus.Error.AccessDenied"},
        {"silent", "org.freedesktop.DBus.Error.NoReply"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        support::Login1Stub stub(bus.address(), QStringLiteral("fail"), QString::fromLatin1(c.mode));
        ASSERT_TRUE(stub.isRunning()) << stub.error().toStdString();
        desktop::LogindPower power(connection(), 500);
        QElapsedTimer clock;
        clock.start();
        const desktop::PowerAnswer off = power.powerOff();
        EXPECT_LT(clock.elapsed(), 3000) << "no wait past the time-out";
        EXPECT_FALSE(off.ok);
        EXPECT_EQ(off.errorName, QString::fromLatin1(c.errorName));
        EXPECT_FALSE(off.errorMessage.isEmpty());
        EXPECT_FALSE(power.canPowerOff().ok);
    }
    {
        // A number where a text belongs.
        support::Login1Stub wrong(bus.address(), QStringLiteral("fail"), QStringLiteral("wrongtype"));
        ASSERT_TRUE(wrong.isRunning()) << wrong.error().toStdString();
        desktop::LogindPower power(connection(), 500);
        const desktop::PowerAnswer can = power.canPowerOff();
        EXPECT_FALSE(can.ok);
        EXPECT_EQ(can.errorName, QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature"));
    }
    {
        // A manager that says no.
        support::Login1Stub no(bus.address(), QStringLiteral("no"));
        ASSERT_TRUE(no.isRunning()) << no.error().toStdString();
        const desktop::PowerAnswer can = desktop::LogindPower(connection()).canPowerOff();
        EXPECT_TRUE(can.ok);
        EXPECT_EQ(can.value, QStringLiteral("no"));
    }
    // No manager on the bus, and no bus at all.
    const desktop::PowerAnswer nobody = desktop::LogindPower(connection(), 500).powerOff();
    EXPECT_FALSE(nobody.ok);
    EXPECT_EQ(nobody.errorName, QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"));
    desktop::LogindPower nowhere(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere")));
    const desktop::PowerAnswer off = nowhere.powerOff();
    EXPECT_FALSE(off.ok);
    EXPECT_FALSE(off.errorMessage.isEmpty());
}

TEST(SystemPower, TheTestsHaveNoSystemBus)
{
    EXPECT_FALSE(QDBusConnection::systemBus().isConnected());
    EXPECT_EQ(desktop::CurrentSystemPower(), nullptr);
}
