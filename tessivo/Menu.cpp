#include "tessivo/Menu.h"

#include "common/AssociationMaintenance.h"
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/FileSearch.h"
#include "common/FormUtilities.h"
#include "common/Logo.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/SuitePrograms.h"
#include "common/SystemInfo.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "controls/WorkAreaInfo.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/TrayIcon.h"
#include "tessivo/TrayWindow.h"
#include "tessivo/core/TessivoLogging.h"
#include "tessivo/core/TessivoModule.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace tessivo {

namespace {

QPointer<Menu> theMenu;

} // namespace

bool HasSoundDevice()
{
    return DetectSoundDevices() != 0;
}

void ShowNoSoundMessage()
{
    GlobalMsgBox().MsgBox(QStringLiteral("Your computer is not configured to play audio files"), 48,
                          QStringLiteral("Sound Setup"));
}

void FocusWindow(ui::Form *window)
{
    if (!window)
        return;
    window->Show();
    window->raise();
    window->activateWindow();
    window->setFocus();
}

Menu::Menu() : m_queue([this](const QString &command) { Dispatch(command); })
{
    theMenu = this;
    setObjectName(QStringLiteral("Menu"));
    setCaption(presence::TessivoCaption);
    SysInfo = new WorkAreaInfo(this);
    SysInfo->setObjectName(QStringLiteral("SysInfo"));
    SysInfo->SettingChanged.connect([this](int) { SysInfo_DisplayChanged(*SysInfo); });

    MenuTray = new QMenu(this);
    MenuTray->setObjectName(QStringLiteral("MenuTray"));
    const auto item = AddMenuItem;
    item(MenuTray, mnuQuorvane, "mnuQuorvane", QStringLiteral("Open Quorvane"));
    item(MenuTray, mnuKorbelle, "mnuKorbelle", QStringLiteral("Open Korbelle"));
    item(MenuTray, mnuAudio, "mnuAudio", QStringLiteral("Open Audio Playlist"));
    item(MenuTray, mnuVideo, "mnuVideo", QStringLiteral("Open Video Playlist"));
    MenuTray->addSeparator();
    item(MenuTray, mnuCD, "mnuCD", QStringLiteral("Start Music CD Player"));
    item(MenuTray, mnuOpenCD, "mnuOpenCD", QStringLiteral("Open CD Door"));
    item(MenuTray, mnuCloseCD, "mnuCloseCD", QStringLiteral("Close CD Door"));
    item(MenuTray, mnuDVD, "mnuDVD", QStringLiteral("Start DVD Player"));
    MenuTray->addSeparator();
    item(MenuTray, mnuSearch, "mnuSearch", QStringLiteral("Search for a Media File"));
    item(MenuTray, mnuMixer, "mnuMixer", QStringLiteral("Audio Mixer Settings"));
    item(MenuTray, mnuMMProperties, "mnuMMProperties", QStringLiteral("Sound Settings"));
    item(MenuTray, mnuBrowser, "mnuBrowser", QStringLiteral("Internet Web Browser"));
    MenuTray->addSeparator();
    item(MenuTray, mnuSleep, "mnuSleep", QStringLiteral("Sleep Timer"));
    item(MenuTray, mnuAlarm, "mnuAlarm", QStringLiteral("Alarm Clock"));
    MenuTray->addSeparator();
    QMenu *options = MenuTray->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("mnuOptionsMenu"));
    mnuOptions = options->menuAction();
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    item(options, mnuStartup, "mnuStartup", QStringLiteral("Load Tessivo at log-in?"));
    item(options, mnuQuickLaunch, "mnuQuickLaunch",
         QStringLiteral("Place a link to the Tessivo in the applications menu?"));
    item(options, mnuSplash, "mnuSplash", QStringLiteral("Display Splash Screen at StartUp?"));
    item(options, mnuHelp, "mnuHelp", QStringLiteral("Display Help Data in \"Popup Windows\"?"));
    item(options, mnuCaptions, "mnuCaptions", QStringLiteral("Allow entry and display of picture captions?"));
    item(options, mnuSongChange, "mnuSongChange", QStringLiteral("Show Song-Change \"Popup Windows\"?"));
    item(MenuTray, mnuAbout, "mnuAbout", QStringLiteral("About Quorvane"));
    item(MenuTray, mnuExit, "mnuExit", QStringLiteral("Exit"));
    for (QAction *check : {mnuStartup, mnuQuickLaunch, mnuSplash, mnuHelp, mnuCaptions, mnuSongChange, mnuAlarm})
        check->setCheckable(true);

    ConnectTrayItems();
    CreateHotkeys();
}

Menu::~Menu()
{
    if (m_logo)
        SplashShown = false;
}

Menu *Menu::instance()
{
    return theMenu.data();
}

void Menu::enableItem(QAction *Menu::*item, bool on)
{
    if (Menu *menu = instance())
        (menu->*item)->setEnabled(on);
}

// ---- Load.

void Menu::Form_Load()
{
    // Parked off screen with no size; the window is never shown.
    Move(-4500, -4500, 0, 0);
    MeasureTitleBarHeight();
    const bool albumRuns = presence::WindowExists(presence::QuorvaneCaption);
    WindowsNT = IsWindowsNT();
    FindFilesLoaded = false;
    EnterProgramFolder();
    TempFolder = QDir::tempPath();
    VideoPlaylistOpen = false;
    ActiveForm.clear();
    ShowPopupHelpFlag = SettingBoolean(keys::ShowPopupHelp);

    // The splash belongs to whichever of the programs started first.
    SplashShown = false;
    const bool paintRuns = presence::WindowExists(presence::KorbelleCaption);
    if (NumberOf(GetSetting(keys::ShowSplashScreen)) == 1.0 && !albumRuns && !paintRuns)
        ShowSplash();

    StyleMessageBox();
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
    if (!OpenDataFile()) {
        UnloadSplash();
        ReleaseGlobalMsgBox();
        if (EndProgram)
            EndProgram(1);
        return;
    }
    // From here on later starts hand their commands over; they run once
    // the load is done.
    if (StartServing)
        StartServing();

    LoadExtensionLists();
    LoadGenreList();
    ProgramClosing = false;
    FileSystem = std::make_shared<FileSystemObject>();

    if (GetSetting(keys::Defined) == QLatin1String("Yes")) {
        SplashStep(QStringLiteral("PLEASE WAIT... Resetting file associations"));
        BuildProgramPaths();
        ApplyAssociations();
    }

    if (HookWindow(this))
        StartShellNotify(this);
    FirstActivation = true;
    BrowserFocusPending = true;
    QuorvaneExe = SuiteProgramPath(QStringLiteral("quorvane"));
    KorbelleExe = SuiteProgramPath(QStringLiteral("korbelle"));

    if (m_startCommand.isEmpty()) {
        SplashStep(QStringLiteral("PLEASE WAIT... Loading directory trees"));
        Windows().FindFiles().load();
        if (GetSetting(keys::AlarmStatus) != QLatin1String("Off")) {
            SplashStep(QStringLiteral("PLEASE WAIT... Loading alarm clock"));
            Windows().AlarmClock().load();
        }
        QCoreApplication::processEvents();
        SplashStep(QStringLiteral("PLEASE WAIT... Performing final setup"));
    }

    OpenMixer(0);
    RegisterHotkeys();
    // Its own command, not the setting, which a later start may have
    // written meanwhile.
    MediaCommand = m_startCommand;
    PendingCommand = !MediaCommand.isEmpty();
    UnloadSplash();

    // The window is never shown, so it is never activated: what its first
    // activation did runs once the load is over.
    QTimer::singleShot(0, this, &Menu::FirstActivate);
}

void Menu::MeasureTitleBarHeight()
{
    ui::Form sizeForm;
    sizeForm.Load();
    FormTitleHeight = MeasureTitleHeight(&sizeForm);
    sizeForm.Unload();
}

void Menu::ShowSplash()
{
    SplashShown = true;
    m_logo = std::make_unique<Logo>();
    m_logo->centreOnScreen();
    if (!DataFileCommandAtStart)
        m_logo->Label[0]->setCaption(QStringLiteral("Tessivo"));
    m_logo->ShowSplash();
    PauseSeconds(1);
}

void Menu::SplashStep(const QString &text)
{
    if (!SplashShown)
        return;
    SetSplashMessage(text);
    PauseSeconds(1);
}

void Menu::SetSplashMessage(const QString &text)
{
    if (SplashShown && m_logo)
        m_logo->SetMessage(text);
}

void Menu::UnloadSplash()
{
    if (!m_logo)
        return;
    SplashShown = false;
    m_logo->Unload();
    m_logo.reset();
}

void Menu::FirstActivate()
{
    if (!isLoaded() || !FirstActivation)
        return;
    FirstActivation = false;
    AddTrayIcon(this, QStringLiteral("Tessivo"),
                {MenuTray, mnuExit, [this] { UpdateTrayMenu(); },
                 [this](QSystemTrayIcon::ActivationReason reason) { TrayIcon_Activated(reason); }});
    // The start-up command first, then whatever was handed over meanwhile.
    if (PendingCommand) {
        PendingCommand = false;
        Dispatch(MediaCommand);
    }
    m_queue.setHeld(false);
    m_queue.run();
    qCInfo(lcStartup, "ready");
}

// ---- Hand-over.

presence::HandOverAnswer Menu::takeCommand(const QString &command)
{
    if (ProgramClosing || !isLoaded())
        return presence::HandOverAnswer::Closing;
    m_queue.enqueue(command);
    // Run as the program's activation was, once this answer is out.
    QTimer::singleShot(0, this, [] { Services().HandleAppActivate(); });
    return presence::HandOverAnswer::Queued;
}

void Menu::RunQueue()
{
    m_queue.run();
}

void Menu::Dispatch(const QString &command)
{
    // A start without a command is the user looking for the program: the
    // window standing in for the tray icon comes forward.
    if (command.isEmpty()) {
        if (TrayWindow *window = TrayWindowOf(this))
            window->BringForward();
    }
    MediaCommand = command;
    TestCommandLine();
    SaveSetting(keys::CommandLine1, QString());
    MediaCommand.clear();
}

// ---- Shut-down.

void Menu::Form_QueryUnload(int &cancel, int)
{
    // The about box and the playlist editor first: the editor's user may
    // keep its unsaved changes, and the program with them.
    UnloadCancelled = false;
    if (frmAbout *about = ExistingAboutBox()) {
        about->Unload();
        ReleaseAboutBox();
    }
    if (PlaylistEditorStays()) {
        cancel = 1;
        ProgramClosing = false;
        return;
    }
    DeleteTrayIcon(this);
    ProgramClosing = true;
    m_queue.setHeld(true);
    // The browser closes for good, storing its placement; the search window
    // closes with the program and keeps its place; then every other window.
    if (ui::Form *browser = Windows().Browser().loadedForm())
        browser->Unload(ui::unload::FormOwner);
    if (ui::Form *search = Windows().FindFiles().loadedForm())
        search->Unload(ui::unload::AppWindows);
    UnloadOtherWindows();
    ReleaseGlobalMsgBox();
    CdLookup.reset();
    DriveEntry = nullptr;
    FileSystem = nullptr;
    StopHotkeys();
    CloseMixer();
    CloseDataFile();
    StopShellNotify();
    UnhookWindow(this);
    // The caption goes last: a later start waits for it to be free.
    if (ReleaseCaption)
        ReleaseCaption();
}

void Menu::Form_Unload(int &)
{
    if (EndProgram)
        EndProgram(0);
}

} // namespace tessivo
