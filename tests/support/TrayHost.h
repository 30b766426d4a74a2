#pragma once
// The desktop's tray host as the tests play it: the stand-in watcher on the
// test's own session bus (TrayWatcherStub) learns of the player program's
// item, and the test reads the item's exported menu and clicks its entries
// as a tray host does when its user picks them.
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace support {

class TrayWatcherStub;

// One entry of the exported menu.
struct TrayMenuNode {
    int id = 0;
    QVariantMap properties;
    QList<TrayMenuNode> children;
    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool separator() const { return properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"); }
    bool enabled() const { return properties.value(QStringLiteral("enabled"), true).toBool(); }
    int toggleState() const { return properties.value(QStringLiteral("toggle-state"), -1).toInt(); }
};

// A method call on the session bus, waited for.
QDBusMessage CallOnBus(const QString &service, const QString &path, const QString &interface, const QString &method,
                       const QVariantList &arguments);

class TrayHost {
public:
    explicit TrayHost(const TrayWatcherStub &watcher) : m_watcher(watcher) {}

    // Waits until the program's item registered with the watcher; its bus name.
    QString waitForItem(int timeoutMs = 30000);
    QString item() const { return m_item; }

    // The menu as the host shows it (read afresh), its entries in order, a
    // sub-menu's after its own.
    QList<TrayMenuNode> entries();
    // Clicks the entry with the label, without waiting for what it does
    // (a modal window it opens keeps the program busy); false when there is none.
    bool click(const QString &label);
    // The item's Activate (a click on the icon).
    QDBusMessage activate();
    // The object path of the item's menu.
    QString menuPath();

private:
    const TrayWatcherStub &m_watcher;
    QString m_item;
    QString m_menu;
};

} // namespace support
