#include "quorvane/core/OptionsModel.h"

#include "common/AssociationMaintenance.h"
#include "common/SettingValues.h"
#include "common/SettingsCipher.h"
#include "common/ShortcutMaintenance.h"
#include "platform/settings/Settings.h"
#include "quorvane/core/MediaModule.h"

#include <QFile>

namespace quorvane {

namespace options {

namespace {
const QString PlayerLink = QStringLiteral("Tessivo");

// A mask box is ticked exactly when its character is "1".
int maskBox(const QString &mask, int position)
{
    return position <= mask.size() && mask.at(position - 1) == u'1' ? 1 : 0;
}

int wholeSetting(const SettingKey &key, int minimum, int maximum)
{
    const int value = WholeNumberOf(GetSetting(key)).value_or(WholeNumberOf(key.Default()).value_or(minimum));
    return std::clamp(value, minimum, maximum);
}

QString flag(int value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

Control control(const char *name, int index = -1)
{
    return {QLatin1String(name), index};
}
} // namespace

void OptionsModel::Load(const LoadInput &input)
{
    m_firstActivation = true;
    m_updatingChecks = false;
    m_defined = GetSetting(keys::Defined) == QLatin1String("Yes");

    const QString pictures = GetSetting(keys::PictureOptions.Name(), PictureMaskDefault);
    for (int i = 1; i <= 8; ++i)
        setValue(Box::Picture, i, maskBox(pictures, i));
    setValue(Box::Picture, 9, maskBox(pictures, 20));

    const QString videos = GetSetting(keys::VideoOptions.Name(), VideoMaskDefault);
    if (input.dvdAvailable) {
        m_dvdEnabled = true;
        setValue(Box::Video, 0, maskBox(videos, 20));
    } else {
        setValue(Box::Video, 0, 0);
        m_dvdEnabled = false;
    }
    for (int i = 1; i <= 4; ++i)
        setValue(Box::Video, i, maskBox(videos, i));

    const QString audios = GetSetting(keys::AudioOptions.Name(), AudioMaskDefault);
    for (int i = 1; i <= 6; ++i)
        setValue(Box::Audio, i, maskBox(audios, i));

    setValue(Box::DefaultBrowser, 0, SettingBoolean(keys::DefaultBrowser));
    setValue(Box::General, 1, input.startupShortcut);
    setValue(Box::QuickLaunch, 0, input.quickLaunchShortcut);
    setValue(Box::General, 2, SettingBoolean(keys::ShowPopupData));
    setValue(Box::General, 3, SettingBoolean(keys::ShowSplashScreen));
    setValue(Box::General, 4, SettingBoolean(keys::ShowPopupHelp));
    setValue(Box::General, 5, SettingBoolean(keys::ShowCaptions));

    m_defaultFolder = GetSetting(keys::DefaultFolder);
    if (m_defaultFolder.isEmpty())
        m_defaultFolder = input.mediaFolder;

    setSnoozeMinutes(wholeSetting(keys::AlarmSnoozeMinutes, SnoozeMinimum, SnoozeMaximum));
    setAlarmVolume(wholeSetting(keys::AlarmVolume, VolumeMinimum, VolumeMaximum));

    setValue(Box::General, 6, SettingBoolean(keys::CddbAccess));
    setValue(Box::General, 7, SettingBoolean(keys::CddbProxyServer));
    setServerAddress(GetSetting(keys::CddbServerAddress));
    setServerPort(wholeSetting(keys::CddbServerPort, 0, PortMaximum));
    setProxyAddress(GetSetting(keys::CddbProxyAddress));
    setProxyPort(wholeSetting(keys::CddbProxyPort, 0, PortMaximum));
    setUserName(GetSetting(keys::CddbUserName));
    QString stored = GetSetting(keys::CddbPassword);
    if (!stored.isEmpty()) {
        QString key = CddbPasswordKey();
        setPassword(DecodeSetting(stored, key));
    }

    if (m_defined) {
        m_saveEnabled = false;
        m_saveInTabOrder = false;
        m_exitCaption = QStringLiteral("Close");
    }
}

int OptionsModel::value(Box box, int index) const
{
    switch (box) {
    case Box::Picture: return index >= 1 && index <= 9 ? m_picture[index] : 0;
    case Box::Video: return index >= 0 && index <= 4 ? m_video[index] : 0;
    case Box::Audio: return index >= 1 && index <= 6 ? m_audio[index] : 0;
    case Box::General: return index >= 1 && index <= 7 ? m_general[index] : 0;
    case Box::AllPictures: return m_allPictures;
    case Box::AllVideos: return m_allVideos;
    case Box::AllAudios: return m_allAudios;
    case Box::DefaultBrowser: return m_defaultBrowser;
    case Box::QuickLaunch: return m_quickLaunch;
    }
    return 0;
}

bool OptionsModel::enabled(Box box, int index) const
{
    // The Real boxes show their mask place and are never changed.
    if ((box == Box::Video && index == 4) || (box == Box::Audio && index == 6))
        return false;
    return box != Box::Video || index != 0 || m_dvdEnabled;
}

void OptionsModel::setValue(Box box, int index, int value)
{
    int *slot = nullptr;
    switch (box) {
    case Box::Picture: slot = index >= 1 && index <= 9 ? &m_picture[index] : nullptr; break;
    case Box::Video: slot = index >= 0 && index <= 4 ? &m_video[index] : nullptr; break;
    case Box::Audio: slot = index >= 1 && index <= 6 ? &m_audio[index] : nullptr; break;
    case Box::General: slot = index >= 1 && index <= 7 ? &m_general[index] : nullptr; break;
    case Box::AllPictures: slot = &m_allPictures; break;
    case Box::AllVideos: slot = &m_allVideos; break;
    case Box::AllAudios: slot = &m_allAudios; break;
    case Box::DefaultBrowser: slot = &m_defaultBrowser; break;
    case Box::QuickLaunch: slot = &m_quickLaunch; break;
    }
    value = value ? 1 : 0;
    if (!slot || *slot == value)
        return;
    *slot = value;
    clicked(box, index);
}

void OptionsModel::setAll(Box box, int from, int to, int value)
{
    for (int i = from; i <= to; ++i)
        setValue(box, i, value);
}

// The click rules. The boxes for all files set the others under
// UpdatingChecks, whose rules then only mark the change.
void OptionsModel::clicked(Box box, int index)
{
    switch (box) {
    case Box::AllPictures:
    case Box::AllVideos:
    case Box::AllAudios: {
        if (m_updatingChecks)
            return;
        m_updatingChecks = true;
        const int ticked = value(box);
        if (box == Box::AllPictures) {
            setAll(Box::Picture, 1, 9, ticked);
        } else if (box == Box::AllVideos) {
            setAll(Box::Video, 1, 3, ticked);
            if (m_dvdEnabled)
                setValue(Box::Video, 0, ticked);
        } else {
            setAll(Box::Audio, 1, 5, ticked);
        }
        m_updatingChecks = false;
        return;
    }
    case Box::Picture:
    case Box::Video:
    case Box::Audio: {
        MarkChanged();
        if (m_updatingChecks)
            return;
        const int ticked = value(box, index);
        const auto all = [&](int from, int to) {
            for (int i = from; i <= to; ++i)
                if (!value(box, i))
                    return false;
            return true;
        };
        if (box == Box::Picture && (!ticked || all(1, 9)))
            m_allPictures = ticked;
        else if (box == Box::Audio && (!ticked || all(1, 5)))
            m_allAudios = ticked;
        else if (box == Box::Video && (!ticked || (all(1, 3) && (!m_dvdEnabled || value(box, 0)))))
            m_allVideos = ticked;
        return;
    }
    case Box::General:
    case Box::DefaultBrowser:
    case Box::QuickLaunch: MarkChanged(); return;
    }
}

void OptionsModel::setSnoozeMinutes(int minutes)
{
    minutes = std::clamp(minutes, SnoozeMinimum, SnoozeMaximum);
    if (minutes != m_snooze) {
        m_snooze = minutes;
        MarkChanged();
    }
}

void OptionsModel::setAlarmVolume(int volume)
{
    volume = std::clamp(volume, VolumeMinimum, VolumeMaximum);
    if (volume != m_volume) {
        m_volume = volume;
        MarkChanged();
    }
}

namespace {
bool changeNumber(int &slot, qint64 value)
{
    const int bounded = int(std::clamp<qint64>(value, 0, PortMaximum));
    if (bounded == slot)
        return false;
    slot = bounded;
    return true;
}

bool changeText(QString &slot, const QString &text)
{
    if (slot == text)
        return false;
    slot = text;
    return true;
}
} // namespace

void OptionsModel::setServerPort(qint64 port)
{
    if (changeNumber(m_serverPort, port))
        MarkChanged();
}

void OptionsModel::setProxyPort(qint64 port)
{
    if (changeNumber(m_proxyPort, port))
        MarkChanged();
}

void OptionsModel::setServerAddress(const QString &text)
{
    if (changeText(m_serverAddress, text))
        MarkChanged();
}

void OptionsModel::setProxyAddress(const QString &text)
{
    if (changeText(m_proxyAddress, text))
        MarkChanged();
}

void OptionsModel::setUserName(const QString &text)
{
    if (changeText(m_userName, text))
        MarkChanged();
}

void OptionsModel::setPassword(const QString &text)
{
    if (changeText(m_password, text))
        MarkChanged();
}

void OptionsModel::RestoreDefaults()
{
    const QString server = keys::CddbServerAddress.Default();
    if (m_serverAddress.toLower() != server.toLower())
        setServerAddress(server);
    const int port = WholeNumberOf(keys::CddbServerPort.Default()).value_or(80);
    if (m_serverPort != port)
        setServerPort(port);
}

void OptionsModel::FolderChosen(const QString &folder)
{
    if (folder.compare(m_defaultFolder, Qt::CaseInsensitive) != 0)
        m_saveEnabled = true;
    m_defaultFolder = folder;
}

void OptionsModel::MarkChanged()
{
    m_saveEnabled = true;
    m_saveInTabOrder = true;
    if (m_tab == CdTitlesTab)
        m_defaultButton = control("saveButton");
    m_exitCaption = QStringLiteral("Cancel");
}

std::optional<Focus> OptionsModel::FirstActivation()
{
    if (!m_firstActivation)
        return std::nullopt;
    m_firstActivation = false;
    return SelectTab(m_defined ? GeneralTab : PicturesTab);
}

Focus OptionsModel::SelectTab(Tab tab)
{
    m_tab = tab;
    Focus focus;
    switch (tab) {
    case PicturesTab: focus = {control("picSelection", 1), control("Tab0F")}; break;
    case VideosTab: focus = {control("VidSelection", 1), control("Tab1F")}; break;
    case AudiosTab: focus = {control("AudSelection", 1), control("Tab2F")}; break;
    case GeneralTab: focus = {control("DefaultBrowser"), control("Tab3F")}; break;
    case CdTitlesTab:
        focus = {control("GenSelection", 6), m_saveEnabled ? control("saveButton") : control("exitButton")};
        break;
    }
    m_defaultButton = focus.defaultButton;
    return focus;
}

std::optional<Refusal> OptionsModel::SaveRefusal(bool defaultFolderExists) const
{
    if (!defaultFolderExists)
        return Refusal{GeneralTab, QStringLiteral("The default folder no longer exist."), control("DirectoryButton")};
    if (value(Box::General, 6) && m_serverAddress.trimmed().isEmpty())
        return Refusal{CdTitlesTab, QStringLiteral("A CD-title server address must be entered."), control("Address1")};
    if (value(Box::General, 7) && m_proxyAddress.trimmed().isEmpty())
        return Refusal{CdTitlesTab, QStringLiteral("A CD-title proxy server address must be entered."),
                       control("Address2")};
    return std::nullopt;
}

QList<QPair<const SettingKey *, QString>> OptionsModel::MaskSettings() const
{
    QString pictures, videos, audios;
    for (int i = 1; i <= 8; ++i)
        pictures += flag(m_picture[i]);
    pictures += QStringLiteral("00000000000") + flag(m_picture[9]);
    for (int i = 1; i <= 4; ++i)
        videos += flag(m_video[i]);
    videos += QStringLiteral("000000000000000") + flag(m_video[0]);
    for (int i = 1; i <= 6; ++i)
        audios += flag(m_audio[i]);
    audios += QStringLiteral("00000000000000");
    return {{&keys::PictureOptions, pictures},
            {&keys::VideoOptions, videos},
            {&keys::AudioOptions, audios},
            {&keys::DefaultBrowser, flag(m_defaultBrowser)}};
}

QList<QPair<const SettingKey *, QString>> OptionsModel::OtherSettings() const
{
    QString password = m_password;
    QString key = CddbPasswordKey();
    return {
        {&keys::ShowPopupData, flag(m_general[2])},
        {&keys::ShowSplashScreen, flag(m_general[3])},
        {&keys::ShowPopupHelp, flag(m_general[4])},
        {&keys::ShowCaptions, flag(m_general[5])},
        {&keys::DefaultFolder, m_defaultFolder},
        {&keys::CddbAccess, flag(m_general[6])},
        {&keys::CddbProxyServer, flag(m_general[7])},
        {&keys::CddbServerAddress, m_serverAddress},
        {&keys::CddbServerPort, QString::number(m_serverPort)},
        {&keys::CddbProxyAddress, m_proxyAddress},
        {&keys::CddbProxyPort, QString::number(m_proxyPort)},
        {&keys::CddbUserName, m_userName},
        {&keys::CddbPassword, EncodeSetting(password, key)},
        {&keys::AlarmSnoozeMinutes, QString::number(m_snooze)},
        {&keys::AlarmVolume, QString::number(m_volume)},
    };
}

void OptionsModel::Saved()
{
    m_saveEnabled = false;
}

OptionsModel::CloseOutcome OptionsModel::Close(const std::function<int()> &ask, const std::function<bool()> &save)
{
    if (!m_saveEnabled)
        return {};
    const int answer = ask();
    // Yes with a save that refused keeps the dialog open, as Cancel does; a
    // question closed from outside (no answer) counts as No.
    if (answer == 2 || (answer == 6 && !save()))
        return {false, true, answer};
    return {true, false, answer};
}

bool WriteOptions(OptionsModel &model, const QString &programFolder)
{
    bool ok = true;
    const auto write = [&](const QList<QPair<const SettingKey *, QString>> &settings) {
        for (const auto &[key, value] : settings)
            ok &= SaveSetting(*key, value);
    };
    write(model.MaskSettings());

    const QString player = programFolder + QStringLiteral("/tessivo");
    if (model.value(Box::General, 1))
        ok &= CreateStartupShortcut(QString(), PlayerLink, player, QString());
    else
        ok &= DeleteStartupShortcut(PlayerLink);
    const QString menuEntry = QuickLaunchShortcutPath(PlayerLink);
    const bool menuEntryThere = QFile::exists(menuEntry);
    if (!model.value(Box::QuickLaunch) && menuEntryThere)
        ok &= QFile::remove(menuEntry);
    else if (model.value(Box::QuickLaunch) && !menuEntryThere)
        ok &= CreateQuickLaunchShortcut(QString(), QString(), player, QString());

    ShowPopupDataFlag = model.value(Box::General, 2) == 1;
    ShowPopupHelpFlag = model.value(Box::General, 4) == 1;
    write(model.OtherSettings());

    ok &= ApplyAssociations();
    AssociationsReset = true;

    model.Saved();
    ok &= SaveSetting(keys::Defined, QStringLiteral("Yes"));
    return ok;
}

} // namespace options

} // namespace quorvane
