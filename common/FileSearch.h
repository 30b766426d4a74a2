#pragma once
// The file search of the album and player programs: a folder, or a folder
// and every folder below it, searched for the names that match a list of
// wildcard patterns, each match added to a list box while the windows stay
// responsive and the user can stop the search (StopSearch). Also the CD
// drive lists and a wait that keeps the windows alive.
//
// A pattern list is patterns each followed by ";" ("*.jpg;*.jpe;"); an
// empty entry ends the list. Within a folder the matches come pattern by
// pattern, in name order for each; a folder's own matches come before those
// of its sub-folders, which are searched in name order. Folders whose names
// begin with "." are not entered, links to folders are not followed, and a
// folder that cannot be read is skipped.
#include <QString>

class QLabel;
class QListWidget;
namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

// Runs a whole search. The count label shows the running count ("1,234 "),
// the progress picture the folder being searched; either may be null, and
// so may the list (the matches are then only counted). The list's redrawing
// is switched off and stays off: the callers collect in a hidden list.
void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, ui::LabelControl *countLabel,
                 QListWidget *list, ui::PictureBox *progressPicture);
void SearchFiles(const QString &folder, const QString &patterns, bool subfolders, QLabel *countLabel, QListWidget *list,
                 ui::PictureBox *progressPicture);

// One folder (ending in "/") and every folder below it, with SearchPatterns.
void SearchFolderTree(const QString &folder);
// The matches of one pattern in one folder (ending in "/").
void SearchFolder(const QString &folder, const QString &pattern);

// CdDrives and CdDriveCount: the roots of the CD/DVD drives of FileSystem
// (with "/" added), or of those holding an audio CD.
void ListCdDrives();
void ListAudioCdDrives();

// Waits that many seconds, letting window events run.
void PauseSeconds(int seconds);
