#pragma once
// The program-wide variables of the album and player programs: one copy per
// running program, read and written directly by every window on the
// program's one thread. The paint program uses only FileSystem, DriveEntry
// and WindowsNT of them.
//
// Qt Core only: the windows the running file search reports to are held in
// common/FileSearchWindows.h. The active window is kept here as an opaque
// pointer that this library only clears.
#include "platform/core/Colours.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class FileSystemObject;
class Drive;
class QWidget;

// Shared objects.
extern std::shared_ptr<FileSystemObject> FileSystem; // drives, folders and files
extern std::shared_ptr<Drive> DriveEntry;            // the drive an enumeration is looking at

// Shared colours and measures.
extern Colour MediumGrey;   // RGB(150,150,150)
extern Colour LightGrey;    // RGB(192,192,192)
extern int FormTitleHeight; // caption bar plus border, twips

// The message box's question and answer.
extern int MsgStyle;
extern int MsgResponse;

// CD drives: entries 0 .. CdDriveCount - 1 are used, the last element is spare.
extern int CdDriveCount;
extern QStringList CdDrives;

// Extension tables, lower case, in their fixed order.
extern int PictureExtensionCount;
extern int VideoExtensionCount;
extern int AudioExtensionCount;
extern int WebExtensionCount;
extern QStringList PictureExtensions;
extern QStringList VideoExtensions;
extern QStringList AudioExtensions;
extern QStringList WebExtensions;

// ID3v1 genre names, indices 0 to 125.
constexpr int GenreCount = 126;
extern std::array<QString, GenreCount> GenreNames;

extern QString CaptionKey;

// The file a display window is to open (album program); the command to act
// on (player program). Each pair is one variable under two names.
extern QString SingleFilePath;
extern QString SingleFileFolder;
extern QString SingleFileName;
inline QString &MediaCommand = SingleFilePath;
inline QString &MediaCommandFolder = SingleFileFolder;
inline QString &MediaCommandFileName = SingleFileName;

// The programs' own files.
extern QString TessivoExePath;
extern QString QuorvaneExePath;
extern QString ProgramFolder;

extern QStringList CdTrackTitles;
extern QString LastSearchFolder;

// Program-state flags.
extern bool SplashShown;
extern bool UnloadCancelled;
extern bool ProgramClosing;
extern bool DvdStartedByAlarm;
extern bool MainWindowShown;
extern bool MainWindowActivated; // the album program's main window was activated once
extern bool FindFilesLoaded;
extern bool WindowsNT;

// The window activated last; the application activation runs its handler again.
extern QPointer<QWidget> ActiveForm;
inline QPointer<QWidget> &HelpForm = ActiveForm;

// The running file search.
extern bool StopSearch;
extern QString SearchPatterns;
extern int SearchFoundCount;

// Start-up, before any window loads: the greys, the cleared flags, the NT
// flag and no active window.
void InitProgramVariables();

// The program paths, built from the current folder (the program folder).
void BuildProgramPaths();

// Makes the folder of the running executable the current folder and answers it.
QString EnterProgramFolder();
