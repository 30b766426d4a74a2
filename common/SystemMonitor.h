#pragma once
// The programs' window procedure in front of their main window: through it
// a program hears of the commands of the window's system menu, of the
// program as a whole becoming active or inactive, and of folders and drives
// that appear or disappear, and hands each to its services (Services():
// HandleSystemCommand, HandleAppActivate, HandleAppDeactivate,
// HandleFolderChange). Every message goes on to the window afterwards.
//
// The change notices cover the folders the program shows (ShownFolders):
// folders created, removed or renamed in them, and volumes mounted or
// unmounted.
#include <QtGlobal>

class FolderWatch;
class QWidget;

// True when the window now runs through MonitorWindowProc. A window hooked
// already is not hooked again: the message "Unable to successfully subclass
// &H<handle>" is shown and the answer is false.
bool HookWindow(QWidget *window);
// True when the window was hooked and now is not.
bool UnhookWindow(QWidget *window);

// Registers the window for the change notices (one registration per
// program): false when one exists already, or it cannot be made.
bool StartShellNotify(QWidget *window);
// True when a registration was removed.
bool StopShellNotify();

// The registration, 0 when none.
extern quintptr ShellNotifyHandle;
// The watch behind the registration, null when none.
FolderWatch *ShellNotifyWatch();

// The window procedure: routes the messages to the services and answers
// what the window's own handling answers (0 for these messages).
qintptr MonitorWindowProc(QWidget *window, unsigned message, quintptr wParam, qintptr lParam);
