#pragma once
// The paint program's program-wide values, one copy per running program,
// read and written on its one thread. The flags it shares with the other two
// programs (SplashShown, UnloadCancelled, ProgramClosing, WindowsNT, the
// greys, FileSystem) are in common/ProgramVariables.h.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace korbelle {

// The command this start was given; later the one the hand-over runs.
extern QString CommandPicturePath;
// The names of the header reader's formats: entry i - 1 names format i
// ("GIF", "JPEG", "PNG", "BMP").
extern QStringList PictureFormatNames;
// The folder the file dialogs offer (setting "KorbelleFolder").
extern QString PictureFolder;
// The temporary folder, with a final "/".
extern QString TempFolder;
// The other two programs were running at the start (the splash is theirs
// then), or when the File menu last opened.
extern bool TessivoWindow;
extern bool QuorvaneWindow;
// The main window's frame: caption bar plus one border, and its outer less
// its client size in the normal state (twips).
extern int TitleBarHeight;
extern int MainFrameHeight;
extern int MainFrameWidth;
// The open and save dialog is loaded.
extern bool SaveDialogLoaded;
// The current colour the colour chooser sets: 0 the foreground, 1 the
// background.
extern qint16 ChooserColorIndex;

// The folder the dialogs offer at the start: the setting "KorbelleFolder"
// while it names a folder that is there, else the user's pictures folder
// (else the home folder), never one that is not there.
QString StartingPictureFolder();

// The format name of a header reader's format code 1 to 4; empty for any other.
QString PictureFormatName(int formatCode);

// Puts every value back to its start (a new run; the tests).
void ResetKorbelleModule();

} // namespace korbelle
