#include "tessivo/Main.h"
#include "tessivo/DvdControl.h"
#include "tessivo/VlcDvdControl.h"

#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/desktop/SystemPower.h"
#include "platform/files/FileNames.h"
#include "platform/presence/CommandFrame.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tessivo/BrowserExtraWindows.h"
#include "tessivo/BrowserProfile.h"
#include "tessivo/HotkeyActions.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/TessivoServices.h"
#include "tessivo/TessivoWindows.h"
#include "tessivo/core/LaunchCommand.h"
#include "tessivo/core/TessivoModule.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace tessivo {

namespace {

// How long a later start waits for a copy that is ending to be gone, and
// how long it tries in all.
constexpr int ClosingOwnerWaitMs = 30000;
constexpr int HandOverTryMs = 60000;

void say(const char *text)
{
    std::fprintf(stderr, "tessivo: %s\n", text);
}

// The program itself, in the process that owns the caption.
int RunProgram(char *programPath, presence::PresenceServer &presence, const QString &command)
{
    // No argument is an option of the toolkit's: it gets the program's path only.
    int qtArgc = 1;
    char *qtArgv[] = {programPath, nullptr};
    PrepareBrowserEngine();
    QApplication app(qtArgc, qtArgv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessivo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSIVO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    TessivoServices services;
    SetProgramServices(&services);
    TessivoWindows windows;
    SetPlayerWindows(&windows);
    BrowserExtraWindows browserExtras;
    SetBrowserExtras(&browserExtras);
    HotkeyActions actions;
    SetPlayerActions(&actions);
    // Shutting the computer down goes through the desktop's login manager.
    desktop::LogindPower power(QDBusConnection::systemBus());
    desktop::SetSystemPower(&power);
    // The DVD player plays through libVLC's DVD navigation.
    SetDvdControlMaker([] { return std::make_unique<VlcDvdControl>(); });
    int exitCode = 0;
    {
        Menu menu;
        bool ending = false;
        bool sessionEnded = false;
        menu.EndProgram = [&ending, &exitCode](int code) {
            ending = true;
            exitCode = code;
            QCoreApplication::exit(code);
        };
        menu.StartServing = [&presence, &menu] {
            presence.setCommandHandler([&menu](const QString &text) { return menu.takeCommand(text); });
            QObject::connect(
                &presence, &presence::PresenceServer::activateRequested, &menu, [] { Services().HandleAppActivate(); },
                Qt::QueuedConnection);
            presence.claim();
        };
        menu.ReleaseCaption = [&presence] { presence.release(); };
        // The end of the session closes the program as the user's Exit does;
        // a signal during the load (which may wait for the user) waits for
        // the load's end.
        bool loading = true;
        desktop::OnSessionEnd(&app, [&menu, &sessionEnded, &loading] {
            sessionEnded = true;
            if (!loading && menu.isLoaded())
                menu.Unload(ui::unload::AppWindows);
        });
        menu.setStartCommand(command);
        menu.Load();
        loading = false;
        if (sessionEnded && !ending && menu.isLoaded())
            menu.Unload(ui::unload::AppWindows);
        if (!ending)
            QApplication::exec();
        presence.setCommandHandler(nullptr);
    }
    presence.release();
    desktop::SetSystemPower(nullptr);
    SetPlayerActions(nullptr);
    SetPlayerWindows(nullptr);
    SetProgramServices(nullptr);
    return exitCode;
}

} // namespace

int Main(int argc, char **argv)
{
    InitProgramVariables();
    // A file's name as its bytes, whatever they are: the file opens by them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << files::NameFromBytes(argv[i]);
    const QString command = CommandFromArguments(arguments, files::CurrentFolder());
    MediaCommand = command;
    DataFileCommandAtStart = NamesDataFile(command) && !presence::WindowExists(presence::QuorvaneCaption);

    presence::PresenceServer presence(presence::TessivoCaption);
    if (presence.reserve()) {
        SaveSetting(keys::CommandLine1, command);
        return RunProgram(argv[0], presence, command);
    }

    // A command the running copy cannot be handed is refused before anything
    // of it is stored.
    const QByteArray id = presence::NewCommandId();
    if (presence::CommandFrame(id, command).isEmpty()) {
        say("the command is too long to hand over to the running Tessivo");
        return 1;
    }
    SaveSetting(keys::CommandLine1, command);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < HandOverTryMs) {
        switch (presence::HandOver(presence::TessivoCaption, id, command)) {
        case presence::HandOverAnswer::Queued: return 0;
        case presence::HandOverAnswer::Refused: say("the running Tessivo refused the command"); return 1;
        case presence::HandOverAnswer::NoAnswer: say("the running Tessivo did not answer"); return 1;
        case presence::HandOverAnswer::Closing: {
            // It is ending: once it is gone this start runs the program.
            QElapsedTimer waiting;
            waiting.start();
            while (presence::WindowExists(presence::TessivoCaption) && waiting.elapsed() < ClosingOwnerWaitMs)
                QThread::msleep(20);
            break;
        }
        case presence::HandOverAnswer::NoOwner: break;
        }
        if (presence.reserve())
            return RunProgram(argv[0], presence, command);
    }
    say("the running Tessivo could not be reached");
    return 1;
}

} // namespace tessivo
