// The main window's File menu: new, open, save and save as, through the
// program's open and save dialog (FileDialog.h), the picture loader and the
// picture writer (korbelle/core/PictureFiles.h, PictureWriter.h).
#include "korbelle/MainForm.h"

#include "common/MsgBoxEnhanced.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/KorbelleWindows.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/core/DialogFilters.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/PictureFiles.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QFileInfo>

namespace korbelle {

namespace {

// The extension a name without one gets for a save format.
QString ExtensionFor(WriteFormat format)
{
    switch (format) {
    case WriteFormat::Gif: return QStringLiteral(".gif");
    case WriteFormat::Jpeg: return QStringLiteral(".jpg");
    case WriteFormat::Tiff: return QStringLiteral(".tif");
    case WriteFormat::Png: return QStringLiteral(".png");
    case WriteFormat::Bmp: break;
    }
    return QStringLiteral(".bmp");
}

// The path with the extension of its file name replaced by ".bmp" (added
// when the name has none).
QString AsBitmapName(const QString &path)
{
    const QString name = NameFromPath(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(path.size() - name.size() + dot);
    return stem + QStringLiteral(".bmp");
}

} // namespace

void MainForm::NewImage_Click()
{
    // The dialog gives the main window back when it goes away.
    setEnabled(false);
    if (ui::Form *dialog = Windows().LoadWindow(KorbelleWindow::frmNew))
        dialog->Show(false);
    else
        setEnabled(true);
}

void MainForm::mnuIcon_Click()
{
    if (ui::Form *tool = Windows().LoadWindow(KorbelleWindow::IconExtractor))
        tool->Show(false);
}

void MainForm::FileOpen_Click()
{
    // A dialog is running.
    if (!FileOpen->isEnabled())
        return;
    const QString path = GetOpenName(QStringLiteral("Open..."), PictureOpenFilter(), QString());
    if (path.isEmpty() || path.startsWith(QLatin1Char(' ')))
        return;
    PictureWindow *window = Windows().NewPaintWindow();
    if (!window)
        return;
    window->setTag(path);
    window->setCaption(path + QStringLiteral(" - 100%"));
    window->setOpenedFile(true);
    // Loaded before it shows: a picture that cannot be loaded never shows an
    // empty window.
    if (!window->OpenPictureFile(path)) {
        GlobalMsgBox().MsgBox(OpenFailureMessage(window->PictureTooLarge()), 48, QStringLiteral("Korbelle"));
        window->Unload();
        return;
    }
    window->Show();
    window->Form_Resize();
}

QString MainForm::GetOpenName(const QString &title, const QString &filter, const QString &initialName)
{
    FileOpen->setEnabled(false);
    ActiveFileDialog = NewFileDialog();
    ActiveFileDialog->setDialogTitle(title);
    ActiveFileDialog->setFilter(filter);
    ActiveFileDialog->setFilterIndex(OpenFilterIndex);
    ActiveFileDialog->setInitDir(PictureFolder);
    ActiveFileDialog->setFileName(initialName);
    ActiveFileDialog->ShowOpen();
    OpenFilterIndex = ActiveFileDialog->FilterIndex();
    const QString path = ActiveFileDialog->FileName();
    if (!path.isEmpty())
        RememberFolder(path);
    ActiveFileDialog.reset();
    FileOpen->setEnabled(true);
    return path;
}

void MainForm::RememberFolder(const QString &path)
{
    // Folders keep their case: two folders that differ in it are two.
    const std::optional<QString> folder = FolderFromPath(path);
    if (!folder || *folder == PictureFolder)
        return;
    PictureFolder = *folder;
    SaveSetting(keys::KorbelleFolder, PictureFolder);
}

void MainForm::Save_Click()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    SavePicture(*window, true);
    window->Form_Activate();
}

void MainForm::SaveAs_Click()
{
    PictureWindow *window = Windows().ActivePaintWindow();
    if (!window)
        return;
    SaveFormat = SetSaveFormat(window->document().BufferTag);
    SaveAsPicture(*window, QString(), true);
    window->Form_Activate();
}

MainForm::SaveResult MainForm::SavePicture(PictureWindow &window, bool reportFailure, QString *reason)
{
    const QString path = window.document().BufferTag;
    SaveFormat = SetSaveFormat(path);
    if (path.isEmpty())
        return SaveAsPicture(window, QString(), reportFailure, reason);
    // A file in a format the writer cannot write (pcx, ico, wmf ...) is not
    // overwritten with another format's bytes: it goes to Save As as a bitmap.
    if (!WritesOwnFormat(path)) {
        SaveFormat = WriteFormat::Bmp;
        return SaveAsPicture(window, AsBitmapName(path), reportFailure, reason);
    }
    return WritePicture(window, path, reportFailure, reason);
}

MainForm::SaveResult MainForm::SaveAsPicture(PictureWindow &window, const QString &proposedName, bool reportFailure,
                                             QString *reason)
{
    QString name = GetSaveName(QStringLiteral("Save As..."), PictureSaveFilter(), &window, proposedName);
    if (name.isEmpty())
        return SaveResult::Cancelled;
    if (!WritesOwnFormat(name)) {
        name = AsBitmapName(name);
        SaveFormat = WriteFormat::Bmp;
    }
    if (name != window.document().BufferTag && QFileInfo::exists(name)
        && GlobalMsgBox().MsgBox(QStringLiteral("Do you wish to replace the file?"), 36,
                                 QStringLiteral("File Already Exists"))
               == 7)
        return SaveResult::Cancelled;
    return WritePicture(window, name, reportFailure, reason);
}

QString MainForm::GetSaveName(const QString &title, const QString &filters, PictureWindow *window,
                              const QString &proposed)
{
    ActiveFileDialog = NewFileDialog();
    ActiveFileDialog->setDialogTitle(title);
    ActiveFileDialog->setFilter(filters);
    const QString source = !proposed.isEmpty() ? proposed : window ? window->document().BufferTag : QString();
    const std::optional<QString> folder = FolderFromPath(source);
    if (!source.isEmpty() && folder) {
        ActiveFileDialog->setInitDir(*folder);
        ActiveFileDialog->setFileName(NameFromPath(source));
    } else {
        ActiveFileDialog->setInitDir(PictureFolder);
        ActiveFileDialog->setFileName(QString());
    }
    ActiveFileDialog->ShowSave();
    QString name = ActiveFileDialog->FileName();
    ActiveFileDialog.reset();
    if (!name.isEmpty()) {
        RememberFolder(name);
        // Only the file's own name counts: a dot in a folder's is no extension.
        if (!NameFromPath(name).contains(QLatin1Char('.')))
            name += ExtensionFor(SaveFormat);
    }
    SaveFormat = SetSaveFormat(name);
    return name;
}

MainForm::SaveResult MainForm::WritePicture(PictureWindow &window, const QString &path, bool reportFailure,
                                            QString *reason)
{
    if (path.isEmpty())
        return SaveResult::Cancelled;
    PictureDocument &doc = window.document();
    const WriteResult written =
        WritePictureFile(doc.Buffer.image(), path, SaveFormat, GetSetting(keys::JPEGCompression));
    if (!written.ok) {
        // The picture keeps its name, file and changed flag.
        if (reason)
            *reason = written.reason;
        if (reportFailure) {
            QString text = QStringLiteral("The save operation failed.");
            if (!written.reason.isEmpty())
                text += QLatin1Char('\n') + written.reason;
            GlobalMsgBox().MsgBox(text, 48, QStringLiteral("Korbelle"));
        }
        return SaveResult::Failed;
    }
    doc.BufferTag = path;
    // The window is named after its file from now on, so that a later zoom's
    // caption says the same.
    window.setTag(path);
    window.setCaption(doc.caption());
    window.SetDirtyFalse();
    return SaveResult::Saved;
}

} // namespace korbelle
