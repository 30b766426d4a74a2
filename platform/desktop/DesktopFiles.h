#pragma once
// The files of the desktop's menus and file types: finding an installed
// desktop entry by its id, writing a file only when its content changes,
// and the update tools that index a folder after a change.
#include <QByteArray>
#include <QString>

namespace desktop {

// A desktop-file id as the programs keep and write one: letters, digits,
// ".", "_" and "-", ending in ".desktop".
bool IsDesktopFileId(const QString &id);

// The file of the installed desktop entry `id`: the first found in the
// "applications" folders of DataHome() and DataDirs(), where a "-" of the id
// may also stand for a subfolder ("kde-viewer.desktop" in kde/viewer.desktop).
// Empty when it is not installed or `id` is no desktop-file id.
QString FindDesktopFile(const QString &id);

enum class WriteResult { Unchanged, Written, Failed };

// Makes `path` hold exactly `content`: nothing is touched when it already
// does; otherwise the folders on its way are made and the file is replaced
// whole (a reader sees the old or the new content, never a part). A failure
// is logged and leaves the old file.
WriteResult WriteFileIfChanged(const QString &path, const QByteArray &content);

// Removes the file `path`; Unchanged when there is none.
WriteResult RemoveFileIfThere(const QString &path);

// Runs an update tool ("update-mime-database", "update-desktop-database")
// on `folder` with an argument list; false, logged, when it is missing,
// fails or takes longer than 30 seconds. Runs on one folder wait for one
// another (the lock file is "<folder>.update.lock").
bool RunUpdateTool(const QString &program, const QString &folder);

} // namespace desktop
