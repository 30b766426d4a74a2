#include "common/CdTrackAddress.h"

#include "platform/files/FileSystemObject.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString CdDevicePath(const Drive &drive)
{
    return QDir::cleanPath(drive.DevicePath().isEmpty() ? drive.Path() : drive.DevicePath());
}

QString CdDeviceName(const Drive &drive)
{
    return QFileInfo(CdDevicePath(drive)).fileName();
}

QString CdTrackAddress(const Drive &drive, int track)
{
    QString address = QStringLiteral("cdda://") + CdDeviceName(drive);
    if (track > 0)
        address += QStringLiteral("/Track%1.cda").arg(track, 2, 10, QLatin1Char('0'));
    return address;
}

std::optional<CdTrackLocation> ParseCdTrackAddress(const QString &text,
                                                   const std::vector<std::shared_ptr<Drive>> &drives)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
                                             QStringLiteral("cdda://([^/\\s]+)(?:/(?:track([0-9]{2})\\.cda)?)?")),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int track = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    if (!match.captured(2).isEmpty() && track == 0)
        return std::nullopt;
    for (const std::shared_ptr<Drive> &drive : drives) {
        if (drive->DriveType() == drivetype::CdRom && CdDeviceName(*drive) == match.captured(1))
            return CdTrackLocation{drive, track};
    }
    return std::nullopt;
}
