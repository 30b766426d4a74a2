#include "tests/support/TrayHost.h"

#include "tests/support/SessionBus.h"
#include "tests/support/Waiting.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QJsonObject>

namespace support {

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

TrayMenuNode ReadNode(const QDBusArgument &argument)
{
    TrayMenuNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children << ReadNode(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

void Flatten(const TrayMenuNode &node, QList<TrayMenuNode> &into)
{
    for (const TrayMenuNode &child : node.children) {
        into << child;
        Flatten(child, into);
    }
}

} // namespace

QDBusMessage CallOnBus(const QString &service, const QString &path, const QString &interface, const QString &method,
                       const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
}

QString TrayHost::waitForItem(int timeoutMs)
{
    WaitFor(
        [&] {
            for (const QJsonObject &c : m_watcher.calls())
                if (c.value(QStringLiteral("method")).toString() == QLatin1String("RegisterStatusNotifierItem"))
                    m_item = c.value(QStringLiteral("service")).toString();
            return !m_item.isEmpty();
        },
        timeoutMs);
    return m_item;
}

QString TrayHost::menuPath()
{
    if (m_menu.isEmpty() && !m_item.isEmpty()) {
        const QDBusMessage reply = CallOnBus(m_item, ItemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("Get"), {ItemInterface, QStringLiteral("Menu")});
        if (reply.type() == QDBusMessage::ReplyMessage)
            m_menu = reply.arguments().value(0).value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    }
    return m_menu;
}

QList<TrayMenuNode> TrayHost::entries()
{
    QList<TrayMenuNode> found;
    const QString menu = menuPath();
    if (menu.isEmpty())
        return found;
    CallOnBus(m_item, menu, MenuInterface, QStringLiteral("AboutToShow"), {0});
    const QDBusMessage layout =
        CallOnBus(m_item, menu, MenuInterface, QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (layout.type() != QDBusMessage::ReplyMessage)
        return found;
    Flatten(ReadNode(layout.arguments().value(1).value<QDBusArgument>()), found);
    return found;
}

bool TrayHost::click(const QString &label)
{
    for (const TrayMenuNode &entry : entries()) {
        if (entry.label() != label)
            continue;
        QDBusMessage event = QDBusMessage::createMethodCall(m_item, menuPath(), MenuInterface, QStringLiteral("Event"));
        event.setArguments({entry.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QVariant(0))), 0u});
        QDBusConnection::sessionBus().asyncCall(event);
        return true;
    }
    return false;
}

QDBusMessage TrayHost::activate()
{
    return CallOnBus(m_item, ItemPath, ItemInterface, QStringLiteral("Activate"), {0, 0});
}

} // namespace support
