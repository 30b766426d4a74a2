#include "quorvane/AlbumServices.h"

#include "common/Logo.h"
#include "common/ProgramVariables.h"
#include "common/SettingValues.h"
#include "common/frmAbout.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"

#include <QCoreApplication>

namespace quorvane {

void HandleSystemMenuCommand(quint32 commandId)
{
    if (commandId == MainForm::AboutCommand)
        AboutBox().Show(false);
}

void OnProgramActivated()
{
    ShowPopupHelpFlag = SettingBoolean(keys::ShowPopupHelp);
    ShowPopupDataFlag = SettingBoolean(keys::ShowPopupData);
    if (auto *form = qobject_cast<ui::Form *>(HelpForm.data()))
        form->Form_Activate();
}

void RefreshFolderTrees()
{
    if (ChooseDirectoryOpen)
        Windows().RefreshFolderTree(AlbumWindow::ChooseDirectory);
    if (FindFilesLoaded)
        Windows().RefreshFolderTree(AlbumWindow::FindFiles);
}

void ShowSearchWindow()
{
    Windows().FindFilesPositionForm();
    Windows().ShowFindFiles();
    Windows().ClearFindFilesList();
    QCoreApplication::processEvents();
}

bool AlbumServices::HandleSystemCommand(std::uint32_t commandId)
{
    HandleSystemMenuCommand(commandId);
    return commandId == MainForm::AboutCommand;
}

void AlbumServices::HandleAppActivate()
{
    OnProgramActivated();
}

void AlbumServices::HandleFolderChange()
{
    RefreshFolderTrees();
}

void AlbumServices::HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree)
{
    quorvane::HandleShortcutKey(window, keyCode, shift, unloadOnF2, refreshTree);
}

void AlbumServices::SetSplashStatus(const QString &text)
{
    MainForm *main = MainWindow();
    if (SplashShown && main && main->Splash())
        main->Splash()->SetMessage(text);
}

namespace {
QSize outerSize(const ui::Form *form)
{
    return form ? QSize(twips::roundHalfEven(form->Width()), twips::roundHalfEven(form->Height())) : QSize();
}
} // namespace

QSize AlbumServices::MainFormSize() const
{
    return outerSize(MainWindow());
}

QSize AlbumServices::ThumbnailsSize() const
{
    return outerSize(Windows().Window(AlbumWindow::Thumbnails));
}

QPixmap AlbumServices::DeletedImage()
{
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        return QPixmap::fromImage(thumbnails->DeletedImage->picture());
    return QPixmap::fromImage(StandInPicture(true));
}

} // namespace quorvane
