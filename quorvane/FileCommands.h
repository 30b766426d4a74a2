#pragma once
// The commands on one file that the thumbnail window's file menu and the
// picture, video and audio windows' buttons share: rename, copy, move,
// delete, e-mail, print, the clipboard and paint. Each takes the file's full
// path (an album entry as it stands, else JoinPath(folder, entry)) and
// knows nothing of the thumbnail grid; what the caller's window shows
// afterwards (a refresh, a cell marked deleted, the next picture) is the
// caller's. They hand values over through the album program state as the
// dialogs expect (SourceFile, TargetFileName, TargetFile, ChosenFolder,
// CopyTargetFolder, EmailAttachmentPath, PrintFilePath) and show their
// messages through the program's message box.
//
// Every command runs on the window thread and may let events run (the
// folder chooser is modeless, the confirmations and the print dialog are
// modal): a caller that can be unloaded meanwhile checks that it is still
// there before it uses the result.
#include <QString>

namespace quorvane {

namespace filecommands {

// What came of a copy or a move.
struct Transfer {
    // The file is at `target` (for a move: and no longer at the source).
    bool done = false;
    // The full target path (TargetFile); empty when no target was chosen.
    QString target;
    // Done into the folder the thumbnails show (folder mode only; equal
    // canonical paths, letter case counting): the caller refreshes it.
    bool intoShownFolder = false;
};

// Copies `source`: the folder chooser in mode "Copy" at CopyTargetFolder
// with the file's name to edit, waited for while it is visible, then the
// thumbnails' wheel resumed. Cancelled: nothing. Otherwise the chosen folder
// becomes CopyTargetFolder (the next copy or move starts there), the name
// is checked again (empty, ".", "..", a "/" or a control character: "The
// file name is not valid." and nothing copied), and a target that is the
// source itself, however spelled (compared by device and inode), copies
// nothing. Then CopyMediaFile (quorvane/FileOperations.h), with its
// write test, replace question and messages.
Transfer Copy(const QString &source);
// The same in mode "Move" through MoveMediaFile: the source is removed only
// once its copy is complete and verified, and a move onto itself removes
// nothing. Done means the caller's entry of the source is to be marked
// deleted; there is nothing left to delete.
Transfer Move(const QString &source);

// Asks whether to delete the file and how (ConfirmDelete), resumes the
// thumbnails' wheel and, on Yes, deletes it by the way chosen
// (DeleteMediaFile). True only when the file is gone.
bool Delete(const QString &path);

// Shows the rename window (modeless) at left, top twips of the main
// window's client area with `entry` as SourceFile. It renames the selected
// entry of the thumbnail window's current tab (folder mode only) with its
// caption, list entry and cell. The caller closes a window that shows the
// file first.
void Rename(const QString &entry, int left, int top);

// Opens a new message of the user's mail program with the file attached
// (EmailAttachmentPath, SendFileByEmail).
void Email(const QString &path);

// Prints a picture: it must load (LoadPictureFile), else "An invalid
// picture cannot be selected for printing" (48) and false. Then
// PrintFilePath names it and the print dialog PrinterSetup is shown modally
// (the window registered as AlbumWindow::PrinterSetup; while none is, the
// registry's one message that it is not there yet); afterwards the
// thumbnails' wheel is resumed. True when the dialog was shown.
bool Print(const QString &path);

// Puts the picture on the system clipboard: it must load, else "An invalid
// picture cannot be copied to the clipboard" (48), and what the clipboard
// held stays. True when the picture is on it.
bool Clipboard(const QString &path);

// Starts the paint program of the program folder with the path as its one
// argument (never through a shell), then lets events run once. A missing
// program starts nothing and says nothing.
void Paint(const QString &path);

} // namespace filecommands

} // namespace quorvane
