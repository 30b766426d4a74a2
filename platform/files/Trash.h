#pragma once
// The freedesktop Trash: QFile::moveToTrash, guarded. Where Qt 6.4 cannot
// make the home Trash folder it goes on with the current folder as the
// Trash and moves the file into "files" there (the program folder, for our
// programs); so the home Trash and its two folders are made, or found to be
// folders, before Qt is asked, and without them nothing goes to the Trash.
#include <QString>

namespace files {

// Moves the file (or the link itself) to the Trash; false, with the file
// where it was, when the Trash does not take it.
bool MoveToTrash(const QString &path);

// The home Trash folder ($XDG_DATA_HOME/Trash).
QString HomeTrashFolder();

} // namespace files
