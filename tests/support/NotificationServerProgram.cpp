// A stand-in for the desktop's notification service, for the tests of the
// song notice: it owns org.freedesktop.Notifications on the session bus of
// its environment, writes every call it gets as one JSON line to the record
// file, and answers Notify with increasing ids from 1.
//
//   suite_notifyserver RECORD-FILE [--mode normal|error|silent|wrongtype] [--markup]
//
// error answers every call with an error, silent answers nothing, wrongtype
// answers Notify with a text; --markup reports
// "body-markup" among its capabilities. It prints "ready" once it owns the name.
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
#include <QVariantMap>

#include <cstdio>

namespace {

class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    NotificationServer(QString record, QString mode, bool markup)
        : m_record(std::move(record)), m_mode(std::move(mode)), m_markup(markup)
    {
    }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        QJsonObject call{{QStringLiteral("method"), QStringLiteral("Notify")},
                         {QStringLiteral("app"), appName},
                         {QStringLiteral("replaces"), qint64(replacesId)},
                         {QStringLiteral("icon"), appIcon},
                         {QStringLiteral("summary"), summary},
                         {QStringLiteral("body"), body},
                         {QStringLiteral("actions"), QJsonValue::fromVariant(actions)},
                         {QStringLiteral("hints"), qint64(hints.size())},
                         {QStringLiteral("timeout"), expireTimeout}};
        write(call);
        if (answeredOtherwise())
            return 0;
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        return id;
    }

    void CloseNotification(uint id)
    {
        write({{QStringLiteral("method"), QStringLiteral("CloseNotification")}, {QStringLiteral("id"), qint64(id)}});
        answeredOtherwise(false);
    }

    QStringList GetCapabilities()
    {
        write({{QStringLiteral("method"), QStringLiteral("GetCapabilities")}});
        if (answeredOtherwise(false))
            return {};
        QStringList capabilities{QStringLiteral("body")};
        if (m_markup)
            capabilities << QStringLiteral("body-markup");
        return capabilities;
    }

private:
    // Answers the call as the mode says when it is not the normal answer.
    bool answeredOtherwise(bool typed = true)
    {
        if (m_mode == QLatin1String("error")) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
            return true;
        }
        if (m_mode == QLatin1String("silent")) {
            setDelayedReply(true); // and never answered
            return true;
        }
        if (m_mode == QLatin1String("wrongtype") && typed) {
            setDelayedReply(true);
            connection().send(message().createReply(QVariant(QStringLiteral("not an id"))));
            return true;
        }
        return false;
    }

    void write(const QJsonObject &call) { support::AppendCallRecord(m_record, call); }

    QString m_record;
    QString m_mode;
    bool m_markup = false;
    uint m_lastId = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: suite_notifyserver RECORD-FILE [--mode MODE] [--markup]\n");
        return 2;
    }
    const QString record = arguments.takeFirst();
    QString mode = QStringLiteral("normal");
    bool markup = false;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--mode") && !arguments.isEmpty())
            mode = arguments.takeFirst();
        else if (option == QLatin1String("--markup"))
            markup = true;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    NotificationServer server(record, mode, markup);
    const bool owned = bus.isConnected()
                       && bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                             QDBusConnection::ExportAllSlots)
                       && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    if (const int code = support::SayReady("suite_notifyserver", owned, bus.lastError().message()))
        return code;
    return app.exec();
}

#include "NotificationServerProgram.moc"
