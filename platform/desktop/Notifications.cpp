#include "platform/desktop/Notifications.h"

#include "platform/core/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace desktop {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Logs a failure once until the next call succeeds, so that a desktop
// without a notification service does not fill the log.
void failed(const char *call, const QString &why)
{
    static QString reported;
    const QString text = QString::fromLatin1(call) + QLatin1String(": ") + why;
    if (text == reported)
        return;
    reported = text;
    qCWarning(lcDesktop, "The notification service did not answer %s", qPrintable(text));
}

std::optional<QDBusMessage> call(const char *method, const QVariantList &arguments, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        failed(method, QStringLiteral("there is no session bus"));
        return std::nullopt;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, QString::fromLatin1(method));
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        failed(method, reply.errorName() + QLatin1Char(' ') + reply.errorMessage());
        return std::nullopt;
    }
    return reply;
}

} // namespace

std::optional<quint32> Notify(const Notice &notice, int timeoutMs)
{
    const std::optional<QDBusMessage> reply =
        call("Notify",
             {notice.appName, QVariant::fromValue(notice.replacesId), notice.appIcon, notice.summary, notice.body,
              notice.actions, notice.hints, notice.expireTimeoutMs},
             timeoutMs);
    if (!reply)
        return std::nullopt;
    const QVariantList values = reply->arguments();
    if (values.size() != 1 || values.first().metaType() != QMetaType::fromType<quint32>()) {
        failed("Notify", QStringLiteral("with something else than a notice id"));
        return std::nullopt;
    }
    return values.first().value<quint32>();
}

bool CloseNotification(quint32 id, int timeoutMs)
{
    return call("CloseNotification", {QVariant::fromValue(id)}, timeoutMs).has_value();
}

std::optional<QStringList> GetCapabilities(int timeoutMs)
{
    const std::optional<QDBusMessage> reply = call("GetCapabilities", {}, timeoutMs);
    if (!reply)
        return std::nullopt;
    const QVariantList values = reply->arguments();
    if (values.size() != 1 || values.first().metaType() != QMetaType::fromType<QStringList>()) {
        failed("GetCapabilities", QStringLiteral("with something else than a list of names"));
        return std::nullopt;
    }
    return values.first().toStringList();
}

QString NoticeBodyText(const QString &text, bool markup)
{
    return markup ? text.toHtmlEscaped() : text;
}

} // namespace desktop
