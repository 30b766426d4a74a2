#include "tessivo/core/CdPlayerLogic.h"

#include "common/CDAudio.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"

namespace tessivo::cdplayer {

namespace {

QString withoutEndSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Two digits at `at` of `text`; nothing when they are not two digits.
std::optional<int> twoDigits(const QString &text, qsizetype at)
{
    if (text.size() < at + 2 || !text[at].isDigit() || !text[at + 1].isDigit())
        return std::nullopt;
    return text[at].digitValue() * 10 + text[at + 1].digitValue();
}

} // namespace

CommandTarget ReadCommand(const QString &command, const FileSystemObject *fs)
{
    CommandTarget target;
    const QString text = command.trimmed();
    if (text.isEmpty()) {
        target.empty = true;
        return target;
    }
    if (!fs)
        return target;
    if (text.startsWith(QLatin1String("cdda://"), Qt::CaseInsensitive)) {
        // The CD layer's own reading of its addresses (the program's drive list).
        if (const std::optional<CdTrackLocation> location = ParseCdTrackAddress(text)) {
            target.drive = location->drive;
            target.track = location->track;
        }
        return target;
    }
    const QString wanted = withoutEndSlash(text);
    for (const std::shared_ptr<Drive> &drive : fs->Drives()) {
        if (withoutEndSlash(drive->Path()) == wanted
            || (!drive->DevicePath().isEmpty() && drive->DevicePath() == wanted)) {
            target.drive = drive;
            break;
        }
    }
    return target;
}

int StartTrack(int requested, int trackCount, int sequence, bool selectedOptionEnabled,
               const std::function<bool(int track)> &ticked, audioplaylist::RandomPass &pass)
{
    if (requested >= 1 && requested <= trackCount)
        return requested;
    int track = 1;
    if (sequence == audioplaylist::SelectedSongs && selectedOptionEnabled) {
        for (int n = 1; n <= trackCount; ++n) {
            if (ticked(n)) {
                track = n;
                break;
            }
        }
    }
    if (sequence == audioplaylist::Random && trackCount > 0)
        track = pass.pick(trackCount);
    return track;
}

QString WindowCaption(bool minimised, const QString &songLabel, const QString &discTitle, const QString &titleLabel,
                      int cdDriveCount, const QString &driveName)
{
    if (minimised) {
        if (!songLabel.startsWith(QLatin1String("Track")))
            return QLatin1Char(' ') + songLabel;
        if (!discTitle.isEmpty())
            return QLatin1Char(' ') + discTitle;
        return titleLabel;
    }
    if (cdDriveCount > 1)
        return QStringLiteral(" CD Player (%1)").arg(driveName);
    return QStringLiteral(" CD Player");
}

QString LabelText(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("Unknown") : value;
}

QString YearText(int year)
{
    return year == 0 ? QStringLiteral("Unknown") : QString::number(year);
}

QString DefaultTrackTitle(int track)
{
    return QStringLiteral("Track%1").arg(track, 2, 10, QLatin1Char('0'));
}

QString SongLabelText(const QString &title, int track)
{
    return title == DefaultTrackTitle(track) ? QStringLiteral("Unknown") : title;
}

QString TrackLabelText(int track)
{
    return QStringLiteral("Track %1").arg(track, 2, 10, QLatin1Char('0'));
}

QString TracksStatus(int trackCount)
{
    return QString::number(trackCount) + QStringLiteral(" tracks");
}

QString TotalTimeStatus(const QString &discLength)
{
    QString length = discLength;
    if (const qsizetype end = length.indexOf(QChar(0)); end >= 0)
        length.truncate(end);
    // Minutes and seconds: up to the first ":" from the fifth character on.
    if (const qsizetype colon = length.indexOf(QLatin1Char(':'), 4); colon >= 0)
        length.truncate(colon);
    return QStringLiteral("Total time:  ") + length + QString(8, QLatin1Char(' '));
}

std::optional<Position> ReadPosition(const QString &reply)
{
    const std::optional<int> track = twoDigits(reply, 0), minutes = twoDigits(reply, 3), seconds = twoDigits(reply, 6);
    if (!track || !minutes || !seconds || reply[2] != QLatin1Char(':') || reply[5] != QLatin1Char(':'))
        return std::nullopt;
    return Position{*track, *minutes * 60 + *seconds, reply.mid(3, 5)};
}

int LengthSeconds(const QString &length)
{
    const std::optional<int> minutes = twoDigits(length, 0), seconds = twoDigits(length, 3);
    if (!minutes || !seconds || length[2] != QLatin1Char(':'))
        return 0;
    return *minutes * 60 + *seconds;
}

int LargeChange(int max)
{
    return twips::roundHalfEven(max / 10.0);
}

QString NoticeText(const QString &artistLabel, const QString &songLabel, const QString &titleLabel,
                   const QString &totalTimeLabel)
{
    const QString unknown = QStringLiteral("Unknown");
    QString length = totalTimeLabel.right(5);
    if (length.startsWith(QLatin1Char('0')))
        length.remove(0, 1);
    return audioplaylist::SongNoticeText(artistLabel == unknown ? QString() : artistLabel,
                                         songLabel == unknown ? titleLabel : songLabel, titleLabel, length);
}

TickStep TickRule(const TickState &s)
{
    const auto byOption = [&s](TickStep single, TickStep continuous) {
        if (s.continuousPlay)
            return TickStep::Restart;
        switch (s.sequence) {
        case audioplaylist::SinglePass: return single;
        case audioplaylist::Continuous: return continuous;
        case audioplaylist::Random: return TickStep::RandomTrack;
        case audioplaylist::SelectedSongs: return TickStep::SelectedTrack;
        default: return TickStep::Nothing;
        }
    };
    if (!s.stopped) {
        // A reply of no track, or of one the disc does not have, moves nothing.
        if (s.positionTrack >= 1 && s.positionTrack <= s.trackCount && s.positionTrack != s.currentTrack)
            return byOption(TickStep::FollowDisc, TickStep::FollowDisc);
        return TickStep::Nothing;
    }
    if (!s.driveReady)
        return TickStep::Close;
    const int track = s.positionTrack == 0 ? s.trackCount : s.positionTrack;
    if (track != s.trackCount || s.trackCount == 0)
        return TickStep::Nothing;
    return byOption(TickStep::StopAtEnd, TickStep::FirstTrack);
}

NextStep NextTrackRule(int sequence, int currentTrack, int trackCount)
{
    switch (sequence) {
    case audioplaylist::SinglePass:
        if (currentTrack < trackCount)
            return {NextStep::Row, currentTrack + 1};
        return {};
    case audioplaylist::Continuous:
        if (trackCount < 1)
            return {};
        return {NextStep::Row, currentTrack < trackCount ? currentTrack + 1 : 1};
    case audioplaylist::Random: return {NextStep::RandomTrack, 0};
    case audioplaylist::SelectedSongs: return {NextStep::SelectedTrack, 0};
    default: return {};
    }
}

std::optional<int> RestartRow(const QString &clock, int elapsed, int currentTrack, int trackCount)
{
    if (clock == QLatin1String("00:00") || elapsed < 2)
        return currentTrack <= 1 ? trackCount : currentTrack - 1;
    return std::nullopt;
}

PositionMove PositionRule(int value, int max, int offsetMs)
{
    const qint64 wanted = qint64(value) * 1000;
    if (value <= 0)
        return offsetMs > 0 ? PositionMove{PositionMove::Back, offsetMs} : PositionMove{};
    if (offsetMs < wanted) {
        if (value >= max)
            return {PositionMove::NextTrack, 0};
        return {PositionMove::Forward, int(wanted - offsetMs)};
    }
    if (offsetMs > wanted)
        return {PositionMove::Back, int(offsetMs - wanted)};
    return {};
}

} // namespace tessivo::cdplayer
