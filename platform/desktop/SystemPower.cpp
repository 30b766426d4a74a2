#include "platform/desktop/SystemPower.h"

#include <QDBusMessage>
#include <QVariant>

namespace desktop {

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString Path = QStringLiteral("/org/freedesktop/login1");
const QString Interface = QStringLiteral("org.freedesktop.login1.Manager");

SystemPower *installed = nullptr;

} // namespace

SystemPower::~SystemPower() = default;

LogindPower::LogindPower(QDBusConnection bus, int timeoutMs) : m_bus(std::move(bus)), m_timeoutMs(timeoutMs) {}

PowerAnswer LogindPower::call(const QString &method, const QVariantList &arguments, bool textAnswer)
{
    PowerAnswer answer;
    if (!m_bus.isConnected()) {
        answer.errorName = QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
        answer.errorMessage = QStringLiteral("The system bus cannot be reached");
        return answer;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    message.setArguments(arguments);
    // Never ask anybody for a password on the manager's behalf.
    message.setInteractiveAuthorizationAllowed(false);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        answer.errorName = reply.errorName();
        answer.errorMessage = reply.errorMessage();
        if (answer.errorName.isEmpty())
            answer.errorName = QStringLiteral("org.freedesktop.DBus.Error.Failed");
        return answer;
    }
    if (textAnswer) {
        const QVariantList values = reply.arguments();
        if (values.size() != 1 || values.first().metaType().id() != QMetaType::QString) {
            answer.errorName = QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature");
            answer.errorMessage = QStringLiteral("%1 answered %2 instead of a text").arg(method, reply.signature());
            return answer;
        }
        answer.value = values.first().toString();
    }
    answer.ok = true;
    return answer;
}

PowerAnswer LogindPower::canPowerOff()
{
    return call(QStringLiteral("CanPowerOff"), {}, true);
}

PowerAnswer LogindPower::powerOff()
{
    return call(QStringLiteral("PowerOff"), {false}, false);
}

PowerAnswer LogindPower::reboot()
{
    return call(QStringLiteral("Reboot"), {false}, false);
}

PowerAnswer LogindPower::terminateSession()
{
    // The session this program runs in; an empty id is the caller's own.
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    return call(QStringLiteral("TerminateSession"), {session}, false);
}

SystemPower *CurrentSystemPower()
{
    return installed;
}

void SetSystemPower(SystemPower *power)
{
    installed = power;
}

} // namespace desktop
