// The disc routines of the CD-audio module: the disc's identity, its titles
// from the data file, and from the CD-title server where the data file has
// none yet.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/ProgramVariables.h"
#include "common/SettingsCipher.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/core/Logging.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "platform/settings/Settings.h"


int CurrentCdId = 0;
QString CurrentCdNumber;
QString CurrentCdTitle;
QString CurrentCdArtist;
QString CurrentCdStyle;
int CurrentCdYear = 0;
int CdTrackTitleCount = 0;
std::unique_ptr<cdtitles::CdTitleLookup> CdLookup;

namespace {
// The seconds the server has for a whole look-up.
constexpr int LookupTimeoutSeconds = 10;

// A setting read as a truth value: a number other than 0, or "True".
bool settingIsOn(const SettingKey &key)
{
    const QString text = GetSetting(key).trimmed();
    bool number = false;
    const int value = text.toInt(&number);
    return number ? value != 0 : text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

int settingNumber(const SettingKey &key)
{
    bool ok = false;
    const int value = GetSetting(key).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The server's style as it is kept: cut to 30, its first letter raised
// unless it is a single letter.
QString keptStyle(const QString &style)
{
    QString kept = style.left(30);
    if (kept.size() > 1)
        kept[0] = kept[0].toUpper();
    return kept;
}

// The server's year, or 0 when it is no 16-bit number.
int keptYear(const QString &year)
{
    bool ok = false;
    const int value = year.trimmed().toInt(&ok);
    return ok && value >= -32768 && value <= 32767 ? value : 0;
}
} // namespace

QString CdDiscIdentity()
{
    QString buffer(64, QLatin1Char(' '));
    SendCdCommand(QStringLiteral("info cd identity"), buffer, 64);
    // The reply and its NUL stand before the first of the blanks that were left.
    const qsizetype end = buffer.indexOf(buffer.back());
    QString identity = end > 0 ? buffer.left(end) : QString();
    if (!identity.isEmpty() && (identity.back().unicode() < 48 || identity.back().unicode() > 122))
        identity.chop(1);
    return identity;
}

bool LoadCDDiscInfo()
{
    CdTrackTitleCount = 0;
    CdTrackTitles = QStringList{QString()};
    CurrentCdId = 0;
    CurrentCdTitle.clear();
    CurrentCdArtist.clear();
    CurrentCdStyle.clear();
    CurrentCdYear = 0;

    QString open = CdOpenCommand();
    SendMciCommand(open);
    const QString identity = CdDiscIdentity();
    if (identity.isEmpty())
        return false; // no disc, no answer: no row for an empty identity

    bool needsDownload = false;
    if (const std::optional<CdTitleRow> row = findCdTitle(identity)) {
        CurrentCdId = row->MediaID;
        CurrentCdTitle = row->MediaTitle;
        CurrentCdArtist = row->MediaArtist;
        CurrentCdStyle = row->MediaStyle;
        CurrentCdYear = row->MediaYear;
        needsDownload = !row->MediaDownloaded;
    } else if (const std::optional<int> added = addCdTitle(identity, GetCDTrackCount().value_or(0))) {
        CurrentCdId = *added;
        needsDownload = true;
    } else {
        qCWarning(lcCdTitles) << "the disc could not be added to the data file";
    }
    if (CurrentCdId == 0)
        return false;
    if (needsDownload && settingIsOn(keys::CddbAccess))
        DownloadCDDBTitles();

    const QStringList titles = cdSongTitles(CurrentCdId);
    CdTrackTitles.append(titles);
    CdTrackTitleCount = int(titles.size());
    return CdTrackTitleCount >= 1;
}

void DownloadCDDBTitles()
{
    if (!CdLookup)
        CdLookup = std::make_unique<cdtitles::CddbLookup>();
    QString proxyHost, userName, password;
    int proxyPort = 0;
    if (settingIsOn(keys::CddbProxyServer)) {
        proxyHost = GetSetting(keys::CddbProxyAddress);
        proxyPort = settingNumber(keys::CddbProxyPort);
        userName = GetSetting(keys::CddbUserName);
        QString stored = GetSetting(keys::CddbPassword);
        if (!stored.isEmpty()) {
            QString key = CddbPasswordKey();
            password = DecodeSetting(stored, key);
        }
    }
    CdLookup->SetServer(GetSetting(keys::CddbServerAddress), settingNumber(keys::CddbServerPort), LookupTimeoutSeconds,
                        proxyHost, proxyPort, userName, password);
    const QString hello = GetSetting(keys::CddbHelloAddress).trimmed();
    CdLookup->SetHelloAddress(hello.isEmpty() ? cdtitles::DefaultHelloAddress() : hello);

    cd::CdDevice *device = mci::OpenDevice();
    const cd::TableOfContents *toc = device ? device->toc() : nullptr;
    if (!toc || !CdLookup->LookUpDisc(*toc) || CdLookup->Matches().isEmpty())
        return; // asked again at the next load

    // Titles the user saved win over the server's: only empty ones are filled.
    const cdtitles::CdMatch match = CdLookup->Matches().front();
    if (CurrentCdTitle.isEmpty())
        CurrentCdTitle = match.Title.left(50);
    if (CurrentCdArtist.isEmpty())
        CurrentCdArtist = match.Artist.left(50);
    if (CurrentCdStyle.isEmpty())
        CurrentCdStyle = keptStyle(match.Style);
    if (CurrentCdYear == 0)
        CurrentCdYear = keptYear(match.Year);

    CdDiscTitles fetched{CurrentCdTitle, CurrentCdArtist, CurrentCdStyle, CurrentCdYear, {}};
    for (const cdtitles::CdTrack &track : match.TrackList)
        fetched.trackTitles << track.Title;
    if (!saveFetchedCdTitles(CurrentCdId, fetched))
        qCWarning(lcCdTitles) << "the disc's titles could not be stored; they are fetched again at the next load";
}
