#pragma once
// The album program's state: the program-wide variables through which its
// windows hand values to each other instead of passing arguments. One copy
// per running program, read and written directly on the program's one
// thread. Every variable starts as zero, false, empty or null, but
// ThumbnailTwips (1440) and FileSortOrder (1), which start at their
// settings' defaults.
// The shared foundation's variables (greys, NT flag, message box, HelpForm,
// SplashShown, ...) are in common/ProgramVariables.h.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace imaging {
class PictureDecoder;
}

// ---- Start-up, shared objects and main-window geometry.

namespace quorvane {

// The picture decoder of the thumbnail pages; created by Main, released at closing.
extern std::shared_ptr<imaging::PictureDecoder> PictureDecoder;
// The guided tour's character: the program folder's "Guide.png".
extern QString AgentCharacterPath;
// The other two programs were running when the main window loaded.
extern bool TessivoWindow;
extern bool KorbelleWindow;
// The settings "ShowPopupData" and "ShowPopupHelp", re-read on every program activation.
extern bool ShowPopupDataFlag;
extern bool ShowPopupHelpFlag;
// The file associations were applied in this run.
extern bool AssociationsReset;
// One-shot: the next resize of the window that set it only clears it.
// Set it only when the coming move, size or maximise really changes the
// window's size: when the size stays, no resize comes, and the flag would
// swallow the user's next one.
extern bool IgnoreNextResize;
// Inner height and width of the main window, twips.
extern int MdiClientHeight;
extern int MdiClientWidth;
// The windows are being rebuilt after a screen change.
extern bool RebuildingForms;
// One-shot: the next thumbnail activation leaves the open windows as they are.
extern bool SkipWindowMinimize;

// ---- Lists, folder, album and display settings.

// The three lists of the thumbnail window: file names (folder mode) or full
// paths (album mode) in display order; the last element is spare.
extern QStringList PictureFiles;
extern QStringList VideoFiles;
extern QStringList AudioFiles;
extern QString CurrentFolder;
extern bool AlbumMode;
extern int CurrentAlbumID;
extern QList<int> AlbumIDList;
// Copies of "SelectPictures", "SelectVideos", "SelectAudios" (20 characters "0"/"1").
extern QString PictureDisplayMask;
extern QString VideoDisplayMask;
extern QString AudioDisplayMask;
// 1 name, 2 extension, 3 date, 4 size.
extern int FileSortOrder;
extern bool SortDescendingFlag;
// Size of a picture cell, twips ("ThumbnailSize").
extern int ThumbnailTwips;

// ---- Selection and visible pages (indexes into the lists, from 0).

extern int SelectedPicture;
extern int SelectedVideo;
extern int SelectedAudio;
extern int PageFirstPicture;
extern int PageFirstVideo;
extern int PageFirstAudio;
extern int PageLastPicture;
extern int PageLastVideo;
extern int PageLastAudio;

// ---- Which windows are open.

extern bool SingleImageOpen;
extern bool SingleVideoOpen;
extern bool SingleAudioOpen;
extern bool AlbumEditOpen;
extern bool AlbumSelectOpen;
extern bool SelectionSortOpen;
extern bool FindFilesOpen;
extern bool OptionsEntryOpen;
extern bool ChooseDirectoryOpen;
extern bool SlideshowRunning;
extern bool OpenedFromSearch;
// The guided tour is running.
extern bool TourActive;

// ---- Hand-over between the file commands and their dialogs.

extern QString SourceFile;
extern QString TargetFile;
extern QString TargetFileName;
extern QString ChosenFolder;
extern QString CopyTargetFolder;
extern bool DirectoryCancelled;
// 0 before asking, 6 yes, 7 no, 2 Esc.
extern int ConfirmAnswer;
extern QString ReplaceSourcePath;
extern QString ReplaceTargetPath;
extern bool DeleteAfterMove;
extern int RenameLeft;
extern int RenameTop;
extern QString PrintFilePath;
extern QString EmailAttachmentPath;

// ---- Keys and the mouse wheel.

// Shift+Esc in a window is closing the program. The player program's
// windows know the same flag as ExitRequested.
extern bool ShiftEscapeExit;
inline bool &ExitRequested = ShiftEscapeExit;
// One-shot: the next plain Enter of the thumbnail window only clears it.
extern bool IgnoreNextEnter;
extern bool PictureWheelSaved;
extern bool VideoWheelSaved;
extern bool AudioWheelSaved;
// A suspension of the thumbnails' mouse wheel is on (the saved states hold).
extern bool ThumbnailWheelSuspension;

// Puts every variable back to its initial value (a new run; the tests).
void ResetMediaModule();

// ---- Shared routines.

// The lines that describe a file, parted by "\r\n": "File:    " and the
// name, its type by the name's media kind, its size in bytes (digits
// grouped by the locale's separator), its date as MM/DD/YYYY and, unless it
// is exactly midnight, its time as h:mm:ss AM/PM. A file whose details
// cannot be read gets the first two lines only.
QString BuildFileInfoText(const QString &name, const QString &path);

// The folder the program's own resources lie in: the program folder (the
// current folder from the start on), without a final "/"; "" at the root.
QString GetWindowsFolder();

} // namespace quorvane
