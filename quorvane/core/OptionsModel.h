#pragma once
// The options dialog without its widgets: the state of every box, the rules
// that tie the boxes together, when Save is on, the checks before a save,
// what a save writes, and the closing question. The window shows this state
// and turns the user's clicks and typing into the calls below.
#include "platform/settings/SettingKeys.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quorvane {

namespace options {

// The tabs, by index.
enum Tab { PicturesTab = 0, VideosTab = 1, AudiosTab = 2, GeneralTab = 3, CdTitlesTab = 4 };

// The check boxes: the control arrays with their indexes (picSelection 1 to
// 9, VidSelection 0 to 4, AudSelection 1 to 6, GenSelection 1 to 7) and the
// single boxes (index 0).
enum class Box { Picture, AllPictures, Video, AllVideos, Audio, AllAudios, General, DefaultBrowser, QuickLaunch };

// A control by its name and, in a control array, its index (-1: none).
struct Control {
    QString name;
    int index = -1;
    bool operator==(const Control &) const = default;
};

// Where the focus goes and which button is the default one.
struct Focus {
    Control focus;
    Control defaultButton;
    bool operator==(const Focus &) const = default;
};

// A save refused: the tab to show, the message (exclamation icon, the
// message box's default title) and the control to focus.
struct Refusal {
    Tab tab;
    QString message;
    Control focus;
    bool operator==(const Refusal &) const = default;
};

// The ranges of the up-down controls and the number boxes.
constexpr int SnoozeMinimum = 1, SnoozeMaximum = 30;
constexpr int VolumeMinimum = 0, VolumeMaximum = 100;
constexpr int PortMaximum = 65535;

// The masks the dialog shows when none was saved (the associations use
// other ones for the video and audio masks: SettingKeys.h).
inline const QString PictureMaskDefault = QStringLiteral("11111111000000000001");
inline const QString VideoMaskDefault = QStringLiteral("11100000000000000001");
inline const QString AudioMaskDefault = QStringLiteral("11111100000000000000");

class OptionsModel {
public:
    struct LoadInput {
        bool dvdAvailable = false;        // a DVD player is installed
        bool startupShortcut = false;     // the player's autostart entry exists
        bool quickLaunchShortcut = false; // its menu entry exists
        QString mediaFolder;              // the default folder's default: the user's pictures folder
    };
    // The load's steps on the settings: every box, number and text takes its
    // setting (a box set to another value runs its click rules, as a click
    // does); then, while "Defined" is "Yes", Save goes off and the exit
    // button reads "Close".
    void Load(const LoadInput &input);

    // ---- The boxes. Values are 0 (unticked) and 1 (ticked).
    int value(Box box, int index = 0) const;
    bool enabled(Box box, int index = 0) const;
    // Sets a box from code or by a click (a click sets the other value): a
    // different value runs the box's click rules.
    void setValue(Box box, int index, int value);
    void click(Box box, int index = 0) { setValue(box, index, 1 - value(box, index)); }
    // The server frames follow their boxes (GenSelection 6 and 7).
    bool serverFrameEnabled() const { return value(Box::General, 6) == 1; }
    bool proxyFrameEnabled() const { return value(Box::General, 7) == 1; }

    // ---- Numbers and texts; each change counts as a change of the options.
    int snoozeMinutes() const { return m_snooze; }
    int alarmVolume() const { return m_volume; }
    void setSnoozeMinutes(int minutes);
    void setAlarmVolume(int volume);
    // The port boxes take positive numbers only and stop at 65535.
    int serverPort() const { return m_serverPort; }
    int proxyPort() const { return m_proxyPort; }
    void setServerPort(qint64 port);
    void setProxyPort(qint64 port);
    QString serverAddress() const { return m_serverAddress; }
    QString proxyAddress() const { return m_proxyAddress; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    void setServerAddress(const QString &text);
    void setProxyAddress(const QString &text);
    void setUserName(const QString &text);
    void setPassword(const QString &text);

    // Restore Defaults: the default server's host and port 80, each only
    // where it differs (so with both in place nothing changes).
    void RestoreDefaults();

    // The default folder, changed only by the folder button: a folder that
    // differs (without regard to case) turns Save on, nothing else.
    QString defaultFolder() const { return m_defaultFolder; }
    void FolderChosen(const QString &folder);

    // ---- Save and exit buttons.
    bool saveEnabled() const { return m_saveEnabled; }
    bool saveInTabOrder() const { return m_saveInTabOrder; }
    QString exitCaption() const { return m_exitCaption; }
    // A change was made: Save on and in the tab order, the default button
    // while the CD-title tab is shown, the exit button "Cancel".
    void MarkChanged();

    // ---- Tabs. The first activation opens the Pictures tab until the
    // options were defined once, then the General tab; a tab shown puts the
    // focus and the default button on its controls.
    Tab currentTab() const { return m_tab; }
    // Only the first call answers; later activations change nothing.
    std::optional<Focus> FirstActivation();
    Focus SelectTab(Tab tab);
    Focus NextTab() { return SelectTab(Tab(std::min(int(m_tab) + 1, int(CdTitlesTab)))); }
    Focus PreviousTab() { return SelectTab(Tab(std::max(int(m_tab) - 1, int(PicturesTab)))); }
    Control defaultButton() const { return m_defaultButton; }

    // ---- Save.
    // Why a save must not go on, in the order they are checked; nothing when
    // it may.
    std::optional<Refusal> SaveRefusal(bool defaultFolderExists) const;
    // What a save writes, in its order: the three masks and
    // "DefaultBrowser", then the other settings (the password enciphered).
    QList<QPair<const SettingKey *, QString>> MaskSettings() const;
    QList<QPair<const SettingKey *, QString>> OtherSettings() const;
    // A successful save: Save off, so the closing asks nothing.
    void Saved();

    // ---- Closing. With Save on, `ask` puts the question (answer 6 Yes, 7
    // No, 2 Cancel, 0 when the question was closed from outside, as No) and
    // a Yes runs `save`, which answers whether it saved.
    struct CloseOutcome {
        bool unload = true;
        bool unloadCancelled = false;
        int answer = 0; // the question's answer; 0 when none was asked
        bool operator==(const CloseOutcome &) const = default;
    };
    CloseOutcome Close(const std::function<int()> &ask, const std::function<bool()> &save);

private:
    void clicked(Box box, int index);
    void setAll(Box box, int from, int to, int value);

    std::array<int, 10> m_picture{};
    std::array<int, 5> m_video{};
    std::array<int, 7> m_audio{};
    std::array<int, 8> m_general{};
    int m_allPictures = 0, m_allVideos = 0, m_allAudios = 0;
    int m_defaultBrowser = 0, m_quickLaunch = 0;
    bool m_dvdEnabled = true;
    bool m_updatingChecks = false;

    int m_snooze = SnoozeMinimum;
    int m_volume = VolumeMinimum;
    int m_serverPort = 0, m_proxyPort = 0;
    QString m_serverAddress, m_proxyAddress, m_userName, m_password;
    QString m_defaultFolder;

    bool m_defined = false;
    bool m_saveEnabled = true; // as the window is designed
    bool m_saveInTabOrder = true;
    QString m_exitCaption = QStringLiteral("Cancel");
    Tab m_tab = PicturesTab;
    Control m_defaultButton;
    bool m_firstActivation = true;
};

} // namespace options

namespace options {
// The save's writes once its checks passed, in the dialog's order: the masks
// and "DefaultBrowser"; the player's autostart and menu entries made or
// removed to match their boxes (the player at `programFolder`/tessivo); the
// pop-up flags and the other settings; the associations applied and
// AssociationsReset set; Save off and "Defined" "Yes". A step that fails
// does not stop the others; false when one failed.
bool WriteOptions(OptionsModel &model, const QString &programFolder);
} // namespace options

} // namespace quorvane
