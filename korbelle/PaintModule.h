#pragma once
// The paint program's shared routines: the waits of the start-up, the keys
// that close a window, the message box's look, the frame measures, the
// system-menu command, the refresh of the open dialog's folder tree and the
// splash window, which the start-up shows and the main window unloads.
#include <QString>
#include <functional>

class Logo;
class QLineEdit;
class QWidget;

namespace ui {
class Form;
class SurfaceWidget;
} // namespace ui

namespace korbelle {

// The system-menu command of "About Quorvane".
inline constexpr quint32 AboutCommand = 1010;

// Waits n seconds while the program's events run, on a monotonic clock.
void WaitSeconds(int seconds);
// How the waits wait (the default runs the event loop for the time); tests
// put a fake clock here. An empty function restores the default.
using Waiter = std::function<void(int seconds)>;
void SetWaiter(Waiter waiter);

// Selects the whole text of the box.
void SelectWholeText(QLineEdit *textBox);

// The form's background as 85 bands from the colour toward black; type 1
// top to bottom, 2 bottom to top, 3 left to right, 4 right to left, any
// other as 1.
void PaintFormGradient(ui::SurfaceWidget *form, int red, int green, int blue, int type);

// The keys every window of the program hands on: Esc unloads the window,
// Shift+Esc the window and then the main window (which ends the program);
// any other key or shift state does nothing.
void CloseOnEscape(ui::Form *form, int keyCode, int shift);

// The system is of the NT family (always, here).
bool IsNTPlatform();

// Rebuilds the folder tree of the open and save dialog while it is loaded.
void RefreshSaveDialogFolders();

// 1010 shows the about box and answers true; any other command false.
bool HandleSystemMenuCommand(quint32 commandId);
// The program became active: nothing to do.
void AppActivateHook();
// Whether the closing main window may stay: never.
bool QueryExitHook();

// The frame of a shown window, twips: caption bar plus one border, and one
// side border; 0 for a window without.
int GetTitleBarHeight(const QWidget *form);
int GetBorderWidth(const QWidget *form);
// Moves a window without a caption bar with the mouse.
void BeginFormDrag(ui::Form *form);

// The paint program's look of the message box (white gradient body,
// centred text, title "Korbelle", centred over the active window).
void SetMessageBoxDefaults();

// The start-up's splash decision: it shows (and is followed by a second's
// wait) when "ShowSplashScreen" reads as the number 1 and neither of the
// other programs runs (TessivoWindow, QuorvaneWindow are set here).
void ShowSplashWhenWanted();
// The splash window of the start-up: shown with the program's name centred
// on the screen and on top of the others; its status line; unloaded by the
// main window at the end of its load. Each clears or sets SplashShown.
void ShowSplash();
void SetSplashStatus(const QString &text);
void UnloadSplash();
Logo *SplashWindow();

// The main window, for the routines that close or minimise it; set by the
// main window while it exists.
ui::Form *MainWindow();
void SetMainWindow(ui::Form *window);

} // namespace korbelle
