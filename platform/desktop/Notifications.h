#pragma once
// The desktop's notification service (org.freedesktop.Notifications on the
// session bus): small notices that the desktop shows near its panel and
// places itself. Every call waits for the service's answer at most
// `timeoutMs`; without a session bus, without a service, on an error or a
// wrong answer it answers nothing (logged once per cause).
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace desktop {

struct Notice {
    QString appName;
    quint32 replacesId = 0; // a notice on screen that this one takes the place of; 0 for a new one
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeoutMs = -1; // -1: as long as the service shows notices
};

// How long a call waits for the service by default.
constexpr int NotificationTimeoutMs = 1000;

// Shows the notice; answers the id the service gave it.
std::optional<quint32> Notify(const Notice &notice, int timeoutMs = NotificationTimeoutMs);
// Takes the notice off the screen; answers whether the service took the request.
bool CloseNotification(quint32 id, int timeoutMs = NotificationTimeoutMs);
// What the service can do ("body", "body-markup", "actions" ...).
std::optional<QStringList> GetCapabilities(int timeoutMs = NotificationTimeoutMs);

// Text for a notice body: as it is when the service shows plain text, with
// its markup characters escaped when it reads markup.
QString NoticeBodyText(const QString &text, bool markup);

} // namespace desktop
