#include "quorvane/Main.h"

#include "common/MessageLog.h"
#include "common/ProgramVariables.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/presence/Presence.h"
#include "platform/ui/Form.h"
#include "quorvane/AgentHelp.h"
#include "quorvane/AlbumEdit.h"
#include "quorvane/AlbumSelect.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/ChangeMP3.h"
#include "quorvane/ChangeProperties.h"
#include "quorvane/ChooseDirectory.h"
#include "quorvane/CommandBar.h"
#include "quorvane/DeleteVerify.h"
#include "quorvane/FindFiles.h"
#include "quorvane/Magnifier.h"
#include "quorvane/MainForm.h"
#include "quorvane/OptionsEntry.h"
#include "quorvane/PrinterSetup.h"
#include "quorvane/RenameFile.h"
#include "quorvane/ReplaceVerify.h"
#include "quorvane/SelectionSort.h"
#include "quorvane/SingleAudio.h"
#include "quorvane/SingleImage.h"
#include "quorvane/SingleVideo.h"
#include "quorvane/SlideshowController.h"
#include "quorvane/Target.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace quorvane {

void ShowStandardMessage(const QString &text, const QString &title)
{
    if (MessageLogActive()) {
        AppendToMessageLog(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

void RegisterAlbumWindows(AlbumWindows &windows)
{
    windows.RegisterWindow(AlbumWindow::AgentHelp, [] { return std::make_unique<AgentHelp>(); });
    windows.RegisterWindow(AlbumWindow::AlbumEdit, [] { return std::make_unique<AlbumEdit>(); });
    windows.RegisterWindow(AlbumWindow::AlbumSelect, [] { return std::make_unique<AlbumSelect>(); });
    windows.RegisterWindow(AlbumWindow::ChangeMP3, [] { return std::make_unique<ChangeMP3>(); });
    windows.RegisterWindow(AlbumWindow::ChangeProperties, [] { return std::make_unique<ChangeProperties>(); });
    windows.RegisterWindow(AlbumWindow::ChooseDirectory, [] { return std::make_unique<ChooseDirectory>(); });
    windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
    windows.RegisterWindow(AlbumWindow::DeleteVerify, [] { return std::make_unique<DeleteVerify>(); });
    windows.RegisterWindow(AlbumWindow::FindFiles, [] { return std::make_unique<quorvane::FindFiles>(); });
    windows.RegisterWindow(AlbumWindow::Magnifier, [] { return std::make_unique<quorvane::Magnifier>(); });
    windows.RegisterWindow(AlbumWindow::OptionsEntry, [] { return std::make_unique<OptionsEntry>(); });
    windows.RegisterWindow(AlbumWindow::PrinterSetup, [] { return std::make_unique<quorvane::PrinterSetup>(); });
    windows.RegisterWindow(AlbumWindow::RenameFile, [] { return std::make_unique<RenameFile>(); });
    windows.RegisterWindow(AlbumWindow::ReplaceVerify, [] { return std::make_unique<ReplaceVerify>(); });
    windows.RegisterWindow(AlbumWindow::Target, [] { return std::make_unique<quorvane::Target>(); });
    windows.RegisterWindow(AlbumWindow::SingleAudio, [] { return std::make_unique<quorvane::SingleAudio>(); });
    windows.RegisterWindow(AlbumWindow::SingleImage, [] { return std::make_unique<quorvane::SingleImage>(); });
    windows.RegisterWindow(AlbumWindow::SingleVideo, [] { return std::make_unique<quorvane::SingleVideo>(); });
    windows.RegisterWindow(AlbumWindow::SlideshowController,
                           [] { return std::make_unique<quorvane::SlideshowController>(); });
    windows.RegisterWindow(AlbumWindow::SelectionSort, [] { return std::make_unique<SelectionSort>(); });
    windows.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
}

int Main()
{
    // The end of the session closes the main window as the user would; a
    // signal that comes before it exists waits for it.
    QPointer<MainForm> mainWindow;
    bool sessionEnded = false;
    desktop::OnSessionEnd(qApp, [&mainWindow, &sessionEnded] {
        sessionEnded = true;
        if (mainWindow && mainWindow->isLoaded())
            mainWindow->Unload(ui::unload::AppWindows);
    });

    // One copy only: the first to claim the main window's caption runs;
    // nothing is handed to it by a second start.
    presence::PresenceServer presence(presence::QuorvaneCaption);
    if (!presence.claim()) {
        ShowStandardMessage(QStringLiteral("The Quorvane program is already running"), QStringLiteral("Quorvane"));
        return 0;
    }
    InitProgramVariables();
    EnterProgramFolder();
    HelpForm = nullptr;
    // The decoder of the thumbnail pages; the main window's closing releases it.
    PictureDecoder = std::make_shared<imaging::PictureDecoder>();

    AlbumWindows windows;
    RegisterAlbumWindows(windows);
    SetAlbumWindows(&windows);
    AlbumServices services;
    SetProgramServices(&services);
    // The program ends only through its main window's closing.
    qApp->setQuitOnLastWindowClosed(false);

    int exitCode = 0;
    {
        MainForm mainForm;
        presence.setWindow(&mainForm);
        bool ending = false;
        mainForm.EndProgram = [&ending, &exitCode](int code) {
            ending = true;
            exitCode = code;
            QCoreApplication::exit(code);
        };
        mainWindow = &mainForm;
        mainForm.Load();
        if (sessionEnded && !ending && mainForm.isLoaded())
            mainForm.Unload(ui::unload::AppWindows);
        if (!ending)
            QApplication::exec();
        presence.setWindow(nullptr);
    }
    SetProgramServices(nullptr);
    SetAlbumWindows(nullptr);
    return exitCode;
}

} // namespace quorvane
