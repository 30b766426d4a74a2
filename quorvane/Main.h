#pragma once
// The album program's start: refuses a second copy, prepares the process,
// installs the program's services and windows and loads the main window.
// Answers the process's exit code: 0 after the main window's closing or the
// refusal of a second copy, 1 when the data file could not be opened.
#include <QString>

namespace quorvane {

int Main();

class AlbumWindows;
// Tells the program's windows how each window that exists is made.
void RegisterAlbumWindows(AlbumWindows &windows);

// The standard message box with only an OK button, no icon and a title
// (logged instead when the message log is on).
void ShowStandardMessage(const QString &text, const QString &title);

} // namespace quorvane
