#include "korbelle/Main.h"

#include "common/DataFile.h"
#include "common/Logo.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/StartCommand.h"
#include "korbelle/FontChoosers.h"
#include "korbelle/IconExtractor.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbellePaintShell.h"
#include "korbelle/KorbelleServices.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/MainForm.h"
#include "korbelle/PaintModule.h"
#include "korbelle/SaveDialog.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/frmColor.h"
#include "korbelle/frmControls.h"
#include "korbelle/frmMonitor.h"
#include "korbelle/frmNew.h"
#include "korbelle/frmNewSwatch.h"
#include "korbelle/frmPaint.h"
#include "korbelle/frmPalette.h"
#include "korbelle/frmSize.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/files/FileNames.h"
#include "platform/files/FileSystemObject.h"
#include "platform/presence/CommandFrame.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>
#include <thread>

namespace korbelle {

namespace {

// How long a later start waits for a copy that is ending to be gone, and
// how long it tries in all.
constexpr int ClosingOwnerWaitMs = 30000;
constexpr int HandOverTryMs = 60000;

void say(const char *text)
{
    std::fprintf(stderr, "korbelle: %s\n", text);
}

// The program itself, in the process that owns the captions.
int RunProgram(char *programPath, presence::PresenceServer &mainCaption, presence::PresenceServer &monitorCaption,
               const QString &command)
{
    // No argument is an option of the toolkit's: it gets the program's path only.
    int qtArgc = 1;
    char *qtArgv[] = {programPath, nullptr};
    // The user's data file opens on a thread of its own while the windows
    // are built: the key's derivation alone takes a good part of the start.
    DataFileOpening dataFileOpening;
    QApplication app(qtArgc, qtArgv);
    // The picture plug-ins load meanwhile too: the first picture read (the
    // menu bar's own icons) waits for them otherwise.
    std::thread pictureFormats([] { QImageReader::supportedImageFormats(); });
    const auto joinPictureFormats = qScopeGuard([&pictureFormats] { pictureFormats.join(); });
    QCoreApplication::setApplicationName(QStringLiteral("Korbelle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORBELLE_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    // The end of the session closes the main window as the user would; a
    // signal during the load (which may wait for the user) waits for its end.
    QPointer<MainForm> mainWindow;
    bool loading = true;
    bool sessionEnded = false;
    desktop::OnSessionEnd(&app, [&mainWindow, &loading, &sessionEnded] {
        sessionEnded = true;
        if (!loading && mainWindow && mainWindow->isLoaded())
            mainWindow->Unload(ui::unload::AppWindows);
    });

    KorbelleServices services;
    SetProgramServices(&services);
    KorbelleWindows windows;
    RegisterKorbelleWindows(windows);
    SetKorbelleWindows(&windows);
    // The File menu and the icon tool choose their files in the program's own dialog.
    SetFileDialogMaker(MakeSaveDialogFileDialog);
    KorbellePaintShell paintShell;
    SetPaintShell(&paintShell);
    // The splash's second is WaitSeconds's, with the program's events running.
    Logo::WaitMilliseconds = 0;

    FileSystem = std::make_shared<FileSystemObject>();
    WindowsNT = IsNTPlatform();
    EnterProgramFolder();
    PictureFolder = StartingPictureFolder();
    ShowSplashWhenWanted();

    // The data file's message carries the program's title.
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Korbelle"));
    // The system's temporary folder, whatever its length.
    TempFolder = QDir::tempPath();
    if (!TempFolder.endsWith(QLatin1Char('/')))
        TempFolder += QLatin1Char('/');

    int exitCode = 0;
    bool dataFileOpened = false;
    {
        frmMonitor monitor;
        monitor.Load();
        // The tool panel outlives the main window its strips dock in.
        frmControls toolPanel;
        SetToolPanel(&toolPanel);
        const auto uninstallPanel = qScopeGuard([] { SetToolPanel(nullptr); });
        FontChoosers fontLists;
        SetFontLists(&fontLists);
        const auto uninstallLists = qScopeGuard([] { SetFontLists(nullptr); });
        MainForm mainForm;
        mainWindow = &mainForm;
        bool ending = false;
        mainForm.EndProgram = [&ending, &exitCode](int code) {
            ending = true;
            exitCode = code;
            QCoreApplication::exit(code);
        };
        mainForm.setMonitor(&monitor);
        mainForm.setStartCommand(command);
        // The windows are built; the main window's load is the first to
        // read the data file. Without it the program ends before it answers
        // any later start.
        dataFileOpened = OpenDataFile(&dataFileOpening);
        if (dataFileOpened) {
            // From here on later starts hand their commands over; they run once
            // the main window's load lets the hand-over window go.
            monitorCaption.setCommandHandler([&monitor](const QString &text) { return monitor.takeCommand(text); });
            QObject::connect(&mainCaption, &presence::PresenceServer::forwardRequested, &mainForm, [&mainForm] {
                if (!mainForm.isLoaded() || ProgramClosing)
                    return;
                // A minimised or maximised window comes back to its normal size.
                mainForm.setWindowStateCode(ui::state::Normal);
                mainForm.Show(false);
                mainForm.raise();
                mainForm.activateWindow();
            });
            monitorCaption.claim();
            mainCaption.claim();

            mainForm.Load();
            loading = false;
            if (sessionEnded && !ending && mainForm.isLoaded())
                mainForm.Unload(ui::unload::AppWindows);
            if (!ending)
                QApplication::exec();
            monitorCaption.setCommandHandler(nullptr);
        }
        mainWindow = nullptr;
    }
    if (!dataFileOpened) {
        UnloadSplash();
        ReleaseGlobalMsgBox();
        SetPaintShell(nullptr);
        SetKorbelleWindows(nullptr);
        SetProgramServices(nullptr);
        return 1;
    }
    monitorCaption.release();
    mainCaption.release();
    SetFileDialogMaker({});
    SetPaintShell(nullptr);
    SetKorbelleWindows(nullptr);
    SetProgramServices(nullptr);
    return exitCode;
}

} // namespace

void RegisterKorbelleWindows(KorbelleWindows &windows)
{
    windows.RegisterPaintWindow([] { return std::make_unique<frmPaint>(); });
    windows.RegisterWindow(KorbelleWindow::frmNew, [] { return std::make_unique<frmNew>(); });
    windows.RegisterWindow(KorbelleWindow::frmSize, [] { return std::make_unique<frmSize>(); });
    windows.RegisterWindow(KorbelleWindow::frmColor, [] { return std::make_unique<frmColor>(); });
    windows.RegisterWindow(KorbelleWindow::frmNewSwatch, [] { return std::make_unique<frmNewSwatch>(); });
    windows.RegisterWindow(KorbelleWindow::frmPalette, [] { return std::make_unique<frmPalette>(); });
    windows.RegisterWindow(KorbelleWindow::SaveDialog, [] { return std::make_unique<SaveDialog>(); });
    windows.RegisterWindow(KorbelleWindow::IconExtractor, [] { return std::make_unique<IconExtractor>(); });
}

int Main(int argc, char **argv)
{
    InitProgramVariables();
    ResetKorbelleModule();
    ResetDrawingState();
    // A picture's name as its bytes, whatever they are: the file opens by them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << files::NameFromBytes(argv[i]);
    // A relative path is made absolute here: the running copy's folder is its own.
    const QString command = CommandOfArguments(arguments, files::CurrentFolder());
    CommandPicturePath = command;

    presence::PresenceServer mainCaption(presence::KorbelleCaption);
    presence::PresenceServer monitorCaption(presence::KorbelleMonitorCaption);
    if (mainCaption.reserve()) {
        monitorCaption.reserve();
        SaveSetting(keys::CommandLine2, command);
        return RunProgram(argv[0], mainCaption, monitorCaption, command);
    }

    // A command the running copy cannot be handed is refused before anything
    // of it is stored.
    const QByteArray id = presence::NewCommandId();
    if (presence::CommandFrame(id, command).isEmpty()) {
        say("the command is too long to hand over to the running Korbelle");
        return 1;
    }
    SaveSetting(keys::CommandLine2, command);
    // A copy runs: it comes forward and takes the command.
    presence::BringForward(presence::KorbelleCaption);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < HandOverTryMs) {
        switch (presence::HandOver(presence::KorbelleMonitorCaption, id, command)) {
        case presence::HandOverAnswer::Queued: return 0;
        case presence::HandOverAnswer::Refused: say("the running Korbelle refused the command"); return 1;
        case presence::HandOverAnswer::NoAnswer: say("the running Korbelle did not answer"); return 1;
        case presence::HandOverAnswer::Closing: {
            // It is ending: once it is gone this start runs the program.
            QElapsedTimer waiting;
            waiting.start();
            while (presence::WindowExists(presence::KorbelleCaption) && waiting.elapsed() < ClosingOwnerWaitMs)
                QThread::msleep(20);
            break;
        }
        case presence::HandOverAnswer::NoOwner:
            // Its hand-over window is not claimed yet, or it has just ended.
            QThread::msleep(20);
            break;
        }
        if (mainCaption.reserve()) {
            monitorCaption.reserve();
            return RunProgram(argv[0], mainCaption, monitorCaption, command);
        }
    }
    say("the running Korbelle could not be reached");
    return 1;
}

} // namespace korbelle
