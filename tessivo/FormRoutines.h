#pragma once
// Routines every window of the player program shares: its common keys and a
// message box centred on the calling window.
#include <QString>

namespace ui {
class Form;
}

namespace tessivo {

// The common keys, by code (virtual-key code) and shift state (1 Shift,
// 2 Ctrl, 4 Alt): Esc closes the window; F5 reads the window's folder tree
// ("FolderTree") again when `refreshFolderTree` and the tree asks for it;
// F6 and F7 lower and raise the speakers' volume by one, F8 switches their
// mute; Ctrl+F opens the search window while its tray item is enabled.
// Anything else, and any other shift state, does nothing. `reserved` is
// passed by some windows and means nothing.
void HandleFormKeyDown(ui::Form *form, int keyCode, int shift, bool reserved, bool refreshFolderTree);

// Shows the message in the program's message box, centred on `form` unless
// it is minimised (then on the screen), and answers the button pressed. The
// box centres on the screen again afterwards.
int ShowFormMessage(ui::Form *form, const QString &prompt, int buttons, const QString &title);

// Closes the playlist editor before a window that owns playing closes.
// True when its user kept it open (the save question was cancelled): the
// editor then has the focus and the caller stays too.
bool PlaylistEditorStays();

// A file the players can open: a regular file we may read. Folders, devices,
// pipes and missing files are not found.
bool MediaFileFound(const QString &path);

} // namespace tessivo
