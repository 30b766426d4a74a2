// A stand-in for the desktop's tray host, for the tests of the tray icon:
// it owns org.kde.StatusNotifierWatcher on the session bus of its
// environment, says a host is there, and writes each item that registers
// (and each whose name goes away again) as one JSON line to the record file.
//
//   suite_traywatcher RECORD-FILE
//
// It prints "ready" once it owns the name.
#include "tests/support/StubRecord.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

class TrayWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    TrayWatcher(QString record, QDBusConnection bus)
        : m_record(std::move(record)), m_watcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
    {
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString &service) {
            m_items.removeAll(service);
            m_watcher.removeWatchedService(service);
            write({{QStringLiteral("method"), QStringLiteral("Unregistered")}, {QStringLiteral("service"), service}});
            emit StatusNotifierItemUnregistered(service);
        });
    }

    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &service)
    {
        // An item may give its object path instead of its name: then the sender is the item.
        const QString name = service.startsWith(QLatin1Char('/')) ? message().service() : service;
        write({{QStringLiteral("method"), QStringLiteral("RegisterStatusNotifierItem")},
               {QStringLiteral("service"), name},
               {QStringLiteral("sender"), message().service()}});
        if (!m_items.contains(name)) {
            m_items << name;
            m_watcher.addWatchedService(name);
        }
        emit StatusNotifierItemRegistered(name);
    }
    void RegisterStatusNotifierHost(const QString &service)
    {
        write({{QStringLiteral("method"), QStringLiteral("RegisterStatusNotifierHost")},
               {QStringLiteral("service"), service}});
    }

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    void write(const QJsonObject &call) { support::AppendCallRecord(m_record, call); }

    QString m_record;
    QStringList m_items;
    QDBusServiceWatcher m_watcher;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: suite_traywatcher RECORD-FILE\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    TrayWatcher watcher(arguments.first(), bus);
    const bool owned = bus.isConnected()
                       && bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                                 | QDBusConnection::ExportAllProperties)
                       && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    if (const int code = support::SayReady("suite_traywatcher", owned, bus.lastError().message()))
        return code;
    return app.exec();
}

#include "TrayWatcherProgram.moc"
