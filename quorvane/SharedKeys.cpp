#include "quorvane/SharedKeys.h"

#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/ProgramVariables.h"
#include "controls/ExplorerTreeView.h"
#include "platform/desktop/Mail.h"
#include "platform/ui/Form.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/core/MediaModule.h"

#include <QPointer>

namespace quorvane {

namespace {

void unload(QWidget *frm)
{
    if (auto *form = qobject_cast<ui::Form *>(frm))
        form->Unload();
}

void minimiseProgram()
{
    if (MainForm *main = MainWindow())
        main->setWindowStateCode(ui::state::Minimized);
}

} // namespace

void EscapeDialog(ui::Form *dialog, int shift)
{
    UnloadCancelled = false;
    const bool closed = dialog->Unload();
    if (closed && !UnloadCancelled && shift == 1) {
        ShiftEscapeExit = true;
        Windows().UnloadMainWindow();
    }
}

void HandleShortcutKey(QWidget *frm, int KeyCode, int Shift, bool UnloadFirst, bool HasFolderTree)
{
    // The window may go while a key acts (its own Esc, the program's end).
    QPointer<QWidget> window(frm);
    AlbumWindows &windows = Windows();
    if (Shift == 0) {
        switch (KeyCode) {
        case shortcut::Escape: unload(window); break;
        case shortcut::F1:
            if (windows.HelpButtonEnabled())
                windows.HelpButton_Click();
            break;
        case shortcut::F2:
            if (UnloadFirst)
                unload(window);
            minimiseProgram();
            break;
        case shortcut::F5:
            if (HasFolderTree && window)
                if (auto *tree = window->findChild<ExplorerTreeView *>(QStringLiteral("FolderTree")))
                    tree->Refresh();
            break;
        case shortcut::F6: StepVolume(-1); break;
        case shortcut::F7: StepVolume(1); break;
        case shortcut::F8: ToggleMute(); break;
        case shortcut::F10:
            if (windows.CommandButtonEnabled(QStringLiteral("DirectoryButton")))
                windows.DirectoryButton_Click();
            break;
        default: break;
        }
    } else if (Shift == 1 && KeyCode == shortcut::Escape) {
        unload(window);
        ShiftEscapeExit = true;
        windows.UnloadMainWindow();
    } else if (Shift == 2 && KeyCode == shortcut::LetterF) {
        if (windows.CommandButtonEnabled(QStringLiteral("searchButton")))
            windows.searchButton_Click();
    }
}

void SendFileByEmail(const QStringList &attachments)
{
    desktop::ComposeMail(attachments, [](bool taken) {
        if (!taken)
            ShowMessage(QStringLiteral("A problem has occurred while trying to send an e-mail."), 0);
    });
}

void SuspendThumbnailWheel()
{
    AlbumWindows &windows = Windows();
    // A suspension already on keeps the states it saved: those are the
    // ones to give back (the wheels are off by now).
    if (!ThumbnailWheelSuspension) {
        PictureWheelSaved = windows.ThumbnailWheel(1);
        VideoWheelSaved = windows.ThumbnailWheel(2);
        AudioWheelSaved = windows.ThumbnailWheel(3);
        ThumbnailWheelSuspension = true;
    }
    for (int tab = 1; tab <= 3; ++tab)
        windows.SetThumbnailWheel(tab, false);
}

void ResumeThumbnailWheel()
{
    AlbumWindows &windows = Windows();
    if (!ThumbnailWheelSuspension)
        return;
    windows.SetThumbnailWheel(1, PictureWheelSaved);
    windows.SetThumbnailWheel(2, VideoWheelSaved);
    windows.SetThumbnailWheel(3, AudioWheelSaved);
    ThumbnailWheelSuspension = false;
}

bool ThumbnailWheelSuspended()
{
    return ThumbnailWheelSuspension;
}

} // namespace quorvane
