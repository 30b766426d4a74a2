#pragma once
// The player program's main window " Tessivo". It is never shown: it owns
// the tray menu, the hand-over of commands from later starts and the
// dispatch of every command, and it runs the program's start-up in its load
// and its shut-down in its query-unload. The player windows are windows of
// their own, reached through their faces (tessivo/PlayerWindows.h).
#include "common/CommandQueue.h"
#include "platform/presence/Presence.h"
#include "platform/ui/Form.h"

#include <QElapsedTimer>
#include <QString>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

class GlobalHotkeyControl;
class Logo;
class QAction;
class QMenu;
class WorkAreaInfo;

namespace ui {
class PictureBox;
}

namespace tessivo {

class Menu : public ui::Form {
    Q_OBJECT
public:
    Menu();
    ~Menu() override;

    // The program's main window while it exists, else null.
    static Menu *instance();
    // Enables or disables the item (&Menu::mnuAudio, ...) of the main
    // window, when it is there.
    static void enableItem(QAction *Menu::*item, bool on);

    // The command this process was started with; the load takes it.
    void setStartCommand(const QString &command) { m_startCommand = command; }
    // How the program ends with an exit code (after the data file failed at
    // load, or once the window unloaded).
    std::function<void(int exitCode)> EndProgram;
    // Starts answering for the caption once the data file is open: later
    // starts hand their commands over from then on.
    std::function<void()> StartServing;
    // Gives the caption up as the window closes.
    std::function<void()> ReleaseCaption;

    // A command handed over by a later start: queued and run in turn, or
    // refused as Closing once the program is ending.
    presence::HandOverAnswer takeCommand(const QString &command);
    // Runs the queued commands (the program became active, or a command came).
    void RunQueue();
    CommandQueue &commandQueue() { return m_queue; }

    // The tray menu (never shown by this window itself) and its items.
    QMenu *MenuTray;
    QAction *mnuQuorvane;
    QAction *mnuKorbelle;
    QAction *mnuAudio;
    QAction *mnuVideo;
    QAction *mnuCD;
    QAction *mnuOpenCD;
    QAction *mnuCloseCD;
    QAction *mnuDVD;
    QAction *mnuSearch;
    QAction *mnuMixer;
    QAction *mnuMMProperties;
    QAction *mnuBrowser;
    QAction *mnuSleep;
    QAction *mnuAlarm;
    QAction *mnuOptions;
    QAction *mnuStartup;
    QAction *mnuQuickLaunch;
    QAction *mnuSplash;
    QAction *mnuHelp;
    QAction *mnuCaptions;
    QAction *mnuSongChange;
    QAction *mnuAbout;
    QAction *mnuExit;

    // The work area, for placing the windows the items open.
    WorkAreaInfo *SysInfo;

    // The players' mute button pictures: sound on, muted (never shown here).
    ui::PictureBox *Picture1;
    ui::PictureBox *Picture2;

    // The system-wide hot keys (Ctrl+Alt and a key) of the players and the volume.
    GlobalHotkeyControl *HotkeyPlay, *HotkeyPause, *HotkeyStop, *HotkeyRewind, *HotkeyFastBack, *HotkeyFastForward,
        *HotkeyNext, *HotkeyDecreaseVol, *HotkeyDecreaseVol2, *HotkeyIncreaseVol, *HotkeyIncreaseVol2, *HotkeyMute,
        *HotkeyMute2;
    // In the order they are withdrawn when the window closes.
    QList<GlobalHotkeyControl *> Hotkeys() const;
    // Gives them their design values and registers them (the load does).
    void RegisterHotkeys();

    // Their handlers: each runs once the key's own event is over. The seven
    // playback keys act on the audio player while it is open, else on the
    // CD player while it is loaded, else on nothing.
    void HotkeyPlay_HotkeyPressed();
    void HotkeyPause_HotkeyPressed();
    void HotkeyStop_HotkeyPressed();
    void HotkeyRewind_HotkeyPressed();
    void HotkeyFastBack_HotkeyPressed();
    void HotkeyFastForward_HotkeyPressed();
    void HotkeyNext_HotkeyPressed();
    void HotkeyDecreaseVol_HotkeyPressed();
    void HotkeyDecreaseVol2_HotkeyPressed();
    void HotkeyIncreaseVol_HotkeyPressed();
    void HotkeyIncreaseVol2_HotkeyPressed();
    void HotkeyMute_HotkeyPressed();
    void HotkeyMute2_HotkeyPressed();

    // The album and paint programs' files.
    QString QuorvaneExe;
    QString KorbelleExe;
    // The start-up command is still to run.
    bool PendingCommand = false;
    bool FirstActivation = true;
    // The first opening of the browser from the tray focuses its address box.
    bool BrowserFocusPending = true;

    // Acts on MediaCommand by the command grammar (tessivo/core/LaunchCommand.h).
    void TestCommandLine();

    // Sets every tray item's enabled and checked state from what is there
    // now; runs as the tray menu is about to show (a tray host's AboutToShow
    // too) and before the double-click action.
    void UpdateTrayMenu();
    // The tray icon's clicks: a click or a double click (a tray host's
    // Activate is one click) opens the album program unless its window is
    // there; a second within the double-click interval is ignored.
    void TrayIcon_Activated(QSystemTrayIcon::ActivationReason reason);

    // The tray items, in the menu's order. The dispatch and the other
    // windows call some of them.
    void mnuQuorvane_Click();
    void mnuKorbelle_Click();
    void mnuAudio_Click();
    void mnuVideo_Click();
    void mnuCD_Click();
    void mnuOpenCD_Click();
    void mnuCloseCD_Click();
    void mnuDVD_Click();
    void mnuSearch_Click();
    void mnuMixer_Click();
    void mnuMMProperties_Click();
    void mnuBrowser_Click();
    void mnuSleep_Click();
    void mnuAlarm_Click();
    // The options: each switches its tick and writes its setting at once.
    void mnuStartup_Click();
    void mnuQuickLaunch_Click();
    void mnuSplash_Click();
    void mnuHelp_Click();
    void mnuCaptions_Click();
    void mnuSongChange_Click();
    void mnuAbout_Click();
    // Asks whether to end the program; on Yes closes the players, then the
    // main window (and with it the program).
    void mnuExit_Click();

    // The CD drive of the door items: the playing one, the only one, or the
    // user's choice among several; left in DriveEntry. Answers whether one
    // was chosen (none there: "No valid CDs are available").
    bool ChooseCDDrive();
    // The CD drive to play: with one audio CD its drive, with several the
    // user's choice; left in DriveEntry. Answers whether one was chosen.
    bool ChooseAudioCDDrive();
    // The chooser among several CD drives (CdDrives); answers whether one
    // was chosen.
    bool ChooseAmongCdDrives();
    // The first CD drive (holding an audio CD when asked) into DriveEntry;
    // false when there is none.
    bool TakeFirstCdDrive(bool withAudioCd);

    // The splash window's status line while it is up.
    void SetSplashMessage(const QString &text);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;

private:
    // What the first activation did: the tray icon, the start-up command,
    // then what was handed over meanwhile.
    void FirstActivate();
    // One command of the queue: MediaCommand set, run, and both it and
    // "CommandLine1" cleared.
    void Dispatch(const QString &command);
    void MeasureTitleBarHeight();
    // MenuHotkeys.cpp: the controls with their design values, and their handlers.
    void CreateHotkeys();
    void StopHotkeys();
    void ShowSplash();
    void UnloadSplash();
    void SplashStep(const QString &text);

    void OpenMediaFile();
    void OpenURLInBrowser();
    void PlayNamedCdDrive();
    void PlayCdSwitch();
    void OpenFileCommand();
    void CompactPlaylistSelect();
    // MenuTray.cpp: each item's click, and the clicks' double-click guard.
    void ConnectTrayItems();
    // Unloads every loaded window of the program but this one.
    void UnloadOtherWindows();
    QElapsedTimer m_lastTrayActivation;
    // The sound items were greyed for want of a sound device.
    bool m_greyedForSound = false;
    void PlaceBottomRight(ui::Form *window, int rightMargin, int bottomMargin);

    QString m_startCommand;
    CommandQueue m_queue;
    std::unique_ptr<Logo> m_logo;
};

// Whether the computer has a sound output; without one the message
// "Your computer is not configured to play audio files" is shown.
bool HasSoundDevice();
void ShowNoSoundMessage();

// Shows a window and gives it the focus.
void FocusWindow(ui::Form *window);

} // namespace tessivo
