// A stand-in for the desktop's login manager, for the tests of the
// shut-down: it owns org.freedesktop.login1 on the bus at ADDRESS (a bus of
// the test's own, never the machine's), writes every call it gets as one
// JSON line to the record file, and answers as told. It powers nothing off.
//
//   suite_login1 RECORD-FILE ADDRESS [--can yes|no|na|challenge]
//                [--mode ok|error|denied|silent|wrongtype]
//
// --can is CanPowerOff's answer (default yes); --mode how PowerOff, Reboot
// and TerminateSession answer (default ok): error a plain failure, denied
// AccessDenied, silent never, wrongtype with a text where none belongs;
// with any mode but ok CanPowerOff answers the same way when --can is
// "fail". It prints "ready" once it owns the name.
#include "tests/support/StubRecord.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

class LoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    LoginManager(QString record, QString can, QString mode)
        : m_record(std::move(record)), m_can(std::move(can)), m_mode(std::move(mode))
    {
    }

public slots:
    QString CanPowerOff()
    {
        write({{QStringLiteral("method"), QStringLiteral("CanPowerOff")}});
        if (m_can == QLatin1String("fail")) {
            answerAsTold();
            return {};
        }
        return m_can;
    }
    void PowerOff(bool interactive) { request(QStringLiteral("PowerOff"), interactive); }
    void Reboot(bool interactive) { request(QStringLiteral("Reboot"), interactive); }
    void TerminateSession(const QString &session)
    {
        write({{QStringLiteral("method"), QStringLiteral("TerminateSession")}, {QStringLiteral("session"), session}});
        answerAsTold();
    }

private:
    void request(const QString &method, bool interactive)
    {
        write({{QStringLiteral("method"), method}, {QStringLiteral("interactive"), interactive}});
        answerAsTold();
    }

    void answerAsTold()
    {
        if (m_mode == QLatin1String("error")) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.OperationInProgress"),
                           QStringLiteral("There's already a shutdown or sleep operation in progress"));
        } else if (m_mode == QLatin1String("denied")) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Interactive authentication required."));
        } else if (m_mode == QLatin1String("silent")) {
            setDelayedReply(true); // and never answered
        } else if (m_mode == QLatin1String("wrongtype")) {
            setDelayedReply(true);
            connection().send(message().createReply(QVariant(42)));
        }
    }

    void write(const QJsonObject &call) { support::AppendCallRecord(m_record, call); }

    QString m_record;
    QString m_can;
    QString m_mode;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: suite_login1 RECORD-FILE ADDRESS [--can ANSWER] [--mode MODE]\n");
        return 2;
    }
    const QString record = arguments.takeFirst();
    const QString address = arguments.takeFirst();
    QString can = QStringLiteral("yes");
    QString mode = QStringLiteral("ok");
    while (arguments.size() >= 2) {
        const QString option = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--can"))
            can = value;
        else if (option == QLatin1String("--mode"))
            mode = value;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("login1"));
    LoginManager manager(record, can, mode);
    const bool owned =
        bus.isConnected()
        && bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots)
        && bus.registerService(QStringLiteral("org.freedesktop.login1"));
    if (const int code = support::SayReady("suite_login1", owned, bus.lastError().message()))
        return code;
    return app.exec();
}

#include "Login1StubProgram.moc"
