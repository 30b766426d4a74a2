#include "tessivo/SongNotice.h"

#include "platform/desktop/Notifications.h"

#include <QStringList>

namespace tessivo {

quint32 SongBalloonHandle = 0;

void ShowSongBalloon(const QString &text)
{
    // A service that cannot be asked what it shows is not asked to show anything.
    const std::optional<QStringList> capabilities = desktop::GetCapabilities();
    if (!capabilities)
        return;
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    desktop::Notice notice;
    notice.appName = QStringLiteral("Tessivo");
    notice.replacesId = SongBalloonHandle;
    notice.summary = QStringLiteral("Current Song:");
    notice.body = desktop::NoticeBodyText(body, capabilities->contains(QLatin1String("body-markup")));
    if (const std::optional<quint32> id = desktop::Notify(notice))
        SongBalloonHandle = *id;
}

void CloseSongBalloon()
{
    if (SongBalloonHandle != 0)
        desktop::CloseNotification(SongBalloonHandle);
}

} // namespace tessivo
