#pragma once
// What every window of the album program shares: the function keys, a file
// sent as an e-mail attachment, and the thumbnails' mouse wheel switched off
// while a dialog is over them.
#include <QStringList>

class QWidget;

namespace ui {
class Form;
}

namespace quorvane {

namespace shortcut {
// The keys the shared handler knows (virtual-key codes).
inline constexpr int Escape = 27;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F5 = 116;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F8 = 119;
inline constexpr int F10 = 121;
inline constexpr int LetterF = 70;

// The two flags a window hands over with its keys. UnloadFirst: F2 closes
// the window before it minimises the program. HasFolderTree: F5 rebuilds
// the window's folder tree named "FolderTree".
struct KeyFlags {
    bool unloadFirst;
    bool hasFolderTree;
};
// Album editor, search window.
inline constexpr KeyFlags TreeWindowKeys{false, true};
// Folder chooser.
inline constexpr KeyFlags TreeDialogKeys{true, true};
// Replace and delete questions, print set-up, slideshow controller, target
// game, file properties, album chooser, MP3 tag editor.
inline constexpr KeyFlags DialogKeys{true, false};
// Thumbnail window, display windows, rename window, options, selection and
// sort, command bar, magnifier, backdrop.
inline constexpr KeyFlags WindowKeys{false, false};
} // namespace shortcut

// The shared function keys of window `frm` (Shift the 1 Shift / 2 Ctrl / 4
// Alt mask, compared whole: Ctrl+Shift+Esc is not Esc):
//   Esc closes frm; F1 starts the guided tour while the command bar's
//   HelpButton is enabled; F2 closes frm when UnloadFirst, then minimises
//   the program; F5 rebuilds frm's "FolderTree" when HasFolderTree; F6 and
//   F7 step the volume down and up, F8 switches the speakers' mute; F10
//   chooses a folder and Ctrl+F opens the search while their buttons are
//   enabled; Shift+Esc closes frm and the whole program (ShiftEscapeExit).
// Every other key, and a target that is missing, does nothing.
void HandleShortcutKey(QWidget *frm, int KeyCode, int Shift, bool UnloadFirst, bool HasFolderTree);
inline void HandleShortcutKey(QWidget *frm, int KeyCode, int Shift, shortcut::KeyFlags flags)
{
    HandleShortcutKey(frm, KeyCode, Shift, flags.unloadFirst, flags.hasFolderTree);
}

// Esc in a dialog: closes it (UnloadCancelled cleared first); with Shift
// alone (`shift` 1), once it closed without its closing being cancelled,
// the whole program ends too (ShiftEscapeExit).
void EscapeDialog(ui::Form *dialog, int shift);

// Opens a new message in the user's mail program (xdg-email) with the files
// attached, one "--attach" and the canonical absolute path each, without
// waiting for it. A missing tool or file, a failed start or a non-zero exit
// shows the one message "A problem has occurred while trying to send an
// e-mail.".
void SendFileByEmail(const QStringList &attachments);

// The mouse wheels of the thumbnails' three scroll bars: remembered and
// switched off, then put back. A second suspension while one is on keeps
// the states of the first, so that the resumption gives them back.
void SuspendThumbnailWheel();
void ResumeThumbnailWheel();
// Whether a suspension is on (the tests).
bool ThumbnailWheelSuspended();

} // namespace quorvane
