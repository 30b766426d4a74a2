// The tray menu of the main window: the items' states, the icon's clicks,
// the items that open programs, CD doors, sound settings and the about box,
// the options and Exit.
#include "common/CDAudio.h"
#include "common/DvdAvailability.h"
#include "common/FileSearch.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/ShortcutMaintenance.h"
#include "common/SuitePrograms.h"
#include "common/frmAbout.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/MciStrings.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace tessivo {

namespace {

const QString LinkName = QStringLiteral("Tessivo");

// A start-up or menu entry of ours is there: a file of its own at its
// path. A folder or a link there is somebody else's, never taken for ours.
bool OurEntryThere(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && !info.isSymLink() && info.isFile();
}

// Something that is not our entry holds the entry's name.
bool NameTakenOtherwise(const QString &path)
{
    const QFileInfo info(path);
    return (info.isSymLink() || info.exists()) && !OurEntryThere(path);
}

// The CD layer's answer to "media present", read as a truth value.
std::optional<bool> TruthOf(const QString &reply)
{
    const QString text = reply.section(QChar(0), 0, 0).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void Menu::ConnectTrayItems()
{
    connect(MenuTray, &QMenu::aboutToShow, this, &Menu::UpdateTrayMenu);
    const struct {
        QAction *item;
        void (Menu::*click)();
    } clicks[] = {
        {mnuQuorvane, &Menu::mnuQuorvane_Click},
        {mnuKorbelle, &Menu::mnuKorbelle_Click},
        {mnuAudio, &Menu::mnuAudio_Click},
        {mnuVideo, &Menu::mnuVideo_Click},
        {mnuCD, &Menu::mnuCD_Click},
        {mnuOpenCD, &Menu::mnuOpenCD_Click},
        {mnuCloseCD, &Menu::mnuCloseCD_Click},
        {mnuDVD, &Menu::mnuDVD_Click},
        {mnuSearch, &Menu::mnuSearch_Click},
        {mnuMixer, &Menu::mnuMixer_Click},
        {mnuMMProperties, &Menu::mnuMMProperties_Click},
        {mnuBrowser, &Menu::mnuBrowser_Click},
        {mnuSleep, &Menu::mnuSleep_Click},
        {mnuAlarm, &Menu::mnuAlarm_Click},
        {mnuStartup, &Menu::mnuStartup_Click},
        {mnuQuickLaunch, &Menu::mnuQuickLaunch_Click},
        {mnuSplash, &Menu::mnuSplash_Click},
        {mnuHelp, &Menu::mnuHelp_Click},
        {mnuCaptions, &Menu::mnuCaptions_Click},
        {mnuSongChange, &Menu::mnuSongChange_Click},
        {mnuAbout, &Menu::mnuAbout_Click},
        {mnuExit, &Menu::mnuExit_Click},
    };
    for (const auto &entry : clicks) {
        QAction *item = entry.item;
        const auto click = entry.click;
        connect(item, &QAction::triggered, this, [this, item, click](bool checked) {
            // The menu has already switched a tick box's tick; the handler
            // switches it itself, from the tick as the user saw it.
            if (item->isCheckable())
                item->setChecked(!checked);
            (this->*click)();
        });
    }
}

// ---- States.

void Menu::UpdateTrayMenu()
{
    mnuQuorvane->setEnabled(!presence::WindowExists(presence::QuorvaneCaption));
    mnuKorbelle->setEnabled(!presence::WindowExists(presence::KorbelleCaption));
    mnuStartup->setChecked(OurEntryThere(FindStartupShortcut(LinkName)));
    mnuQuickLaunch->setChecked(OurEntryThere(QuickLaunchShortcutPath(LinkName)));
    // Each tick reads its setting as the program's own use of it does.
    mnuSplash->setChecked(NumberOf(GetSetting(keys::ShowSplashScreen)) == 1.0);
    mnuHelp->setChecked(SettingBoolean(keys::ShowPopupHelp));
    mnuSongChange->setChecked(SettingNumber(keys::ShowSongChangePopup) == 1.0);
    mnuAlarm->setChecked(GetSetting(keys::AlarmStatus) != QLatin1String("Off"));
    mnuCaptions->setChecked(GetSetting(keys::ShowCaptions) == QLatin1String("1"));

    ListAudioCdDrives();
    bool cdPlayable = CdDriveCount != 0 && !IsCDPlaying() && !Windows().PlayCD().DiscLoaded();
    if (cdPlayable) {
        cdPlayable = false;
        if (FileSystem) {
            for (const std::shared_ptr<Drive> &drive : FileSystem->Drives())
                cdPlayable = cdPlayable || (drive->DriveType() == drivetype::CdRom && drive->IsReady());
        }
    }
    mnuCD->setEnabled(cdPlayable);
    ListCdDrives();
    mnuOpenCD->setEnabled(CdDriveCount != 0);
    mnuCloseCD->setEnabled(CdDriveCount != 0);
    // Greyed while the DVD player is open; it enables it again as it closes.
    if (mnuDVD->isEnabled())
        mnuDVD->setEnabled(DvdPlayerAvailable());

    if (!HasSoundDevice()) {
        for (QAction *item : {mnuAudio, mnuCD, mnuAlarm, mnuSleep})
            item->setEnabled(false);
        m_greyedForSound = true;
    } else if (m_greyedForSound) {
        // The sound is back: what only the missing sound greyed comes back
        // too (nothing else would enable the alarm clock's item again).
        m_greyedForSound = false;
        const ui::Form *player = Windows().SingleAudio().loadedForm();
        mnuAudio->setEnabled(!VideoPlaylistOpen && !(player && Windows().SingleAudio().LargeSize()));
        const ui::Form *timer = Windows().SleepTimer().loadedForm();
        mnuSleep->setEnabled(!(timer && timer->isVisible()));
        mnuAlarm->setEnabled(true);
    }
}

void Menu::TrayIcon_Activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger)
        return;
    // A double click reports a click first: one action for both.
    if (m_lastTrayActivation.isValid() && m_lastTrayActivation.elapsed() < QApplication::doubleClickInterval())
        return;
    m_lastTrayActivation.start();
    UpdateTrayMenu();
    if (mnuQuorvane->isEnabled())
        mnuQuorvane_Click();
}

// ---- Programs.

void Menu::mnuQuorvane_Click()
{
    StartSuiteProgram(QStringLiteral("quorvane"), {});
}

void Menu::mnuKorbelle_Click()
{
    StartSuiteProgram(QStringLiteral("korbelle"), {});
}

void Menu::mnuMixer_Click()
{
    OpenVolumeControl();
}

void Menu::mnuMMProperties_Click()
{
    OpenSoundSettings();
}

void Menu::mnuAbout_Click()
{
    AboutBox().Show(false);
}

// ---- CD doors.

bool Menu::ChooseCDDrive()
{
    // The playing drive is used.
    if (IsCDPlaying())
        return true;
    ListCdDrives();
    if (CdDriveCount == 0) {
        GlobalMsgBox().MsgBox(QStringLiteral("No valid CDs are available"), 0, QStringLiteral("CD Player"));
        return false;
    }
    if (CdDriveCount > 1)
        return ChooseAmongCdDrives();
    return TakeFirstCdDrive(false);
}

void Menu::mnuOpenCD_Click()
{
    if (!ChooseCDDrive())
        return;
    if (!IsCDPlaying())
        InitCDDevice();
    OpenCDDoor();
    CloseAllMCIDevices();
    CloseWindow(Windows().PlayCD());
}

void Menu::mnuCloseCD_Click()
{
    if (!ChooseCDDrive() || IsCDPlaying())
        return;
    // Asked of the chosen drive: the CD device is opened on it for the
    // question when nothing has it open.
    QString reply(30, QChar(0));
    bool openedHere = false;
    if (SendCdCommand(QStringLiteral("status cd media present"), reply, 30) == mci::AliasNotOpen) {
        OpenCDDevice();
        openedHere = true;
        SendCdCommand(QStringLiteral("status cd media present"), reply, 30);
    }
    const std::optional<bool> present = TruthOf(reply);
    if (openedHere)
        CloseCDDevice();
    if (!present || *present)
        return;
    InitCDDevice();
    CloseCDDoor();
    CloseAllMCIDevices();
}

// ---- Options.

void Menu::mnuStartup_Click()
{
    const QString entry = FindStartupShortcut(LinkName);
    if (mnuStartup->isChecked()) {
        if (OurEntryThere(entry))
            DeleteStartupShortcut(LinkName);
    } else if (NameTakenOtherwise(entry)) {
        qCWarning(lcStartup, "%s is not a start-up entry of ours: left as it is", qPrintable(entry));
    } else {
        CreateStartupShortcut(QString(), LinkName, SuiteProgramPath(QStringLiteral("tessivo")), QString());
    }
    // The tick shows what is there now, whatever was asked.
    mnuStartup->setChecked(OurEntryThere(entry));
}

void Menu::mnuQuickLaunch_Click()
{
    const QString entry = QuickLaunchShortcutPath(LinkName);
    if (mnuQuickLaunch->isChecked()) {
        if (OurEntryThere(entry) && !QFile::remove(entry))
            qCWarning(lcStartup, "%s cannot be removed", qPrintable(entry));
    } else if (NameTakenOtherwise(entry)) {
        qCWarning(lcStartup, "%s is not a menu entry of ours: left as it is", qPrintable(entry));
    } else if (!OurEntryThere(entry)) {
        CreateQuickLaunchShortcut(QString(), QString(), SuiteProgramPath(QStringLiteral("tessivo")), QString());
    }
    mnuQuickLaunch->setChecked(OurEntryThere(entry));
}

void Menu::mnuSplash_Click()
{
    mnuSplash->setChecked(!mnuSplash->isChecked());
    SaveSetting(keys::ShowSplashScreen, flag(mnuSplash->isChecked()));
}

void Menu::mnuSongChange_Click()
{
    mnuSongChange->setChecked(!mnuSongChange->isChecked());
    SaveSetting(keys::ShowSongChangePopup, flag(mnuSongChange->isChecked()));
}

void Menu::mnuCaptions_Click()
{
    mnuCaptions->setChecked(!mnuCaptions->isChecked());
    SaveSetting(keys::ShowCaptions, flag(mnuCaptions->isChecked()));
}

void Menu::mnuHelp_Click()
{
    if (mnuHelp->isChecked()) {
        ShowPopupHelpFlag = false;
        mnuHelp->setChecked(false);
        SaveSetting(keys::ShowPopupHelp, flag(false));
        return;
    }
    ShowPopupHelpFlag = true;
    mnuHelp->setChecked(true);
    SaveSetting(keys::ShowPopupHelp, flag(true));
    // The active window shows its balloon help at once.
    if (auto *window = qobject_cast<ui::Form *>(ActiveForm.data()))
        window->Form_Activate();
}

// ---- Exit.

void Menu::mnuExit_Click()
{
    QString text = QStringLiteral("Are you sure you wish to exit the Tessivo program?");
    if (GetSetting(keys::AlarmStatus) != QLatin1String("Off"))
        text += QStringLiteral("\r\n\r\n(The alarm clock is currently running!\r\n"
                               "Exiting will prevent the alarm clock from executing.)");
    if (GlobalMsgBox().MsgBox(text, 36, QStringLiteral("Exit")) != 6)
        return;
    ProgramClosing = true;
    PlayerWindows &windows = Windows();
    for (PlayerFace *face : {static_cast<PlayerFace *>(&windows.SingleVideo()),
                             static_cast<PlayerFace *>(&windows.PlayCD()), &windows.PlayDVD()}) {
        if (ui::Form *window = face->loadedForm())
            window->Unload();
        QCoreApplication::processEvents();
    }
    // The main window closes once this click is over, as a close the
    // window system sent would.
    QTimer::singleShot(0, this, [this] {
        if (isLoaded())
            Unload(ui::unload::FormControlMenu);
    });
}

void Menu::UnloadOtherWindows()
{
    QList<QPointer<ui::Form>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ui::Form *>(widget);
        if (window && window != this && window->isLoaded())
            windows << window;
    }
    for (const QPointer<ui::Form> &window : windows) {
        if (window && window->isLoaded())
            window->Unload();
    }
}

} // namespace tessivo
