#include "quorvane/FileCommands.h"

#include "common/MessageSink.h"
#include "common/Paths.h"
#include "common/SuitePrograms.h"
#include "platform/core/Logging.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/FileOperations.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/core/MediaModule.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace quorvane {

namespace filecommands {

namespace {

constexpr int Critical = 16;
constexpr int Exclamation = 48;
constexpr int Done = 6;

enum class Kind { Copy, Move };

// The copy or move of `source` to the folder and name the chooser gives.
Transfer Carry(Kind kind, const QString &source)
{
    Transfer result;
    SourceFile = source;
    TargetFileName = FileNamePart(source);
    ChosenFolder = CopyTargetFolder;
    Windows().ChooseDirectoryDisplay(ChosenFolder,
                                     kind == Kind::Copy ? QStringLiteral("Copy") : QStringLiteral("Move"));
    WaitWhileVisible(AlbumWindow::ChooseDirectory);
    Windows().ResumeThumbnailWheel();
    if (DirectoryCancelled)
        return result;
    CopyTargetFolder = ChosenFolder;
    // The chooser refuses such a name while it is open; a name that would
    // leave the chosen folder or name the folder itself is never joined.
    if (!filesteps::ValidFileName(TargetFileName)) {
        ShowMessage(QStringLiteral("The file name is not valid."), Exclamation);
        return result;
    }
    TargetFile = JoinPath(CopyTargetFolder, TargetFileName);
    result.target = TargetFile;
    // Onto itself, however the folder is spelled: nothing to do.
    if (TargetFile == SourceFile || filesteps::inspectTarget(SourceFile, TargetFile) == filesteps::Target::SameFile)
        return result;
    if (kind == Kind::Copy)
        CopyMediaFile(SourceFile, TargetFile);
    else
        MoveMediaFile(SourceFile, TargetFile);
    if (ConfirmAnswer != Done)
        return result;
    result.done = true;
    result.intoShownFolder = !AlbumMode && SameFolder(ChosenFolder, CurrentFolder);
    return result;
}

// The picture of a file, or a null image when it cannot be loaded.
QImage LoadedPicture(const QString &path)
{
    ui::PictureBox box;
    box.hide();
    if (!LoadPictureFile(path, box))
        return {};
    return box.picture();
}

} // namespace

Transfer Copy(const QString &source)
{
    return Carry(Kind::Copy, source);
}

Transfer Move(const QString &source)
{
    return Carry(Kind::Move, source);
}

bool Delete(const QString &path)
{
    const int answer = ConfirmDelete();
    Windows().ResumeThumbnailWheel();
    if (answer != Done)
        return false;
    // The Trash may ask to delete completely instead; No leaves the file.
    return DeleteMediaFile(path) && ConfirmAnswer != 7;
}

void Rename(const QString &entry, int left, int top)
{
    SourceFile = entry;
    RenameLeft = left;
    RenameTop = top;
    if (ui::Form *window = Windows().LoadWindow(AlbumWindow::RenameFile))
        window->Show();
}

void Email(const QString &path)
{
    EmailAttachmentPath = path;
    SendFileByEmail({EmailAttachmentPath});
}

bool Print(const QString &path)
{
    if (LoadedPicture(path).isNull()) {
        ShowMessage(QStringLiteral("An invalid picture cannot be selected for printing"), Exclamation,
                    QStringLiteral("Quorvane"));
        return false;
    }
    PrintFilePath = path;
    ui::Form *dialog = Windows().LoadWindow(AlbumWindow::PrinterSetup);
    if (dialog)
        dialog->Show(true);
    Windows().ResumeThumbnailWheel();
    return dialog != nullptr;
}

bool Clipboard(const QString &path)
{
    const QImage picture = LoadedPicture(path);
    if (picture.isNull()) {
        ShowMessage(QStringLiteral("An invalid picture cannot be copied to the clipboard"), Exclamation,
                    QStringLiteral("Quorvane"));
        return false;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ShowMessage(QStringLiteral("Invalid clipboard format."), Critical, QStringLiteral("Quorvane"));
        return false;
    }
    clipboard->clear();
    clipboard->setImage(picture);
    return true;
}

void Paint(const QString &path)
{
    StartSuiteProgram(QStringLiteral("korbelle"), {path});
    QCoreApplication::processEvents();
}

} // namespace filecommands

} // namespace quorvane
