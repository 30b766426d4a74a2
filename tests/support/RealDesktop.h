#pragma once
// For the tests that use a real program as its user does: on the test's own
// X server with a window manager (suite_tests(... XSERVER WM ...), which
// runs tests/support/with-xvfb --wm), with real input. Every press, release,
// move and key goes through XTest (xdotool), so that the window manager and
// the X server see it first, as they see a user's: focus, activation and
// frames then behave as they do on a desktop, which synthetic Qt events in
// the test's own process do not show.
//
// The typical test:
//     ProgramProcess program(EXECUTABLE, folder.path());
//     PrepareForDesktop(program);
//     program.start({...});
//     const QString window = WaitForWindow(QStringLiteral("^ Quorvane$"));
//     Click(InnerGeometry(window).topLeft() + QPoint(40, 60));
//     Keys(QStringLiteral("Escape"));
//     SaveScreenSnapshot(QStringLiteral("quorvane-after-escape"));
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace support {

class ProgramProcess;

// A window manager owns the test's screen (the test runs under with-xvfb --wm).
bool WindowManagerRuns();

// The program shows its windows on the test's X server (xcb) and logs its
// start-up; the rest of its environment is ProgramProcess's.
void PrepareForDesktop(ProgramProcess &program);

// The first visible window whose name matches the pattern (xdotool's
// regular expression), once one is mapped and the manager has framed it;
// empty when none appeared within `timeoutMs`.
QString WaitForWindow(const QString &namePattern, int timeoutMs = 20000);
// Every visible window whose name matches, as xdotool lists them.
QStringList VisibleWindowsNamed(const QString &namePattern);
// The window's name (its caption).
QString WindowName(const QString &window);
// The window that has the keyboard focus as the manager set it (the active
// window), or empty.
QString ActiveWindow();
// Lets time pass until `window` is the active window; answers whether it is.
bool WaitForActiveWindow(const QString &window, int timeoutMs = 5000);
// Asks the manager to activate the window, as a click on its frame would.
void ActivateWindow(const QString &window);

// The window's inside (its client area, without the manager's frame) and
// its outside (with the frame), in screen pixels; empty when it is gone.
QRect InnerGeometry(const QString &window);
QRect FrameGeometry(const QString &window);

// Real pointer and keys (XTest). Buttons: 1 left, 2 middle, 3 right.
void MovePointer(QPoint screen);
void Press(QPoint screen, int button = 1);
void Release(QPoint screen, int button = 1);
void Click(QPoint screen, int button = 1);
void DoubleClick(QPoint screen);
// A drag with the button held from `from` to `to`, in a few steps.
void Drag(QPoint from, QPoint to, int button = 1);
// Types the text into whatever has the keyboard focus.
void TypeText(const QString &text);
// One key or combination in xdotool's names: "Escape", "Return", "F2",
// "ctrl+z", "alt+t".
void Keys(const QString &combination);

// The screen as it is now (or the part of it), read back from the server.
QImage GrabScreen(const QRect &area = {});
// Saves GrabScreen(area) under build/snapshots/<name>.png; answers its path.
QString SaveScreenSnapshot(const QString &name, const QRect &area = {});
// Lets time pass until the part of the screen satisfies `holds`; answers
// whether it did within `timeoutMs`.
bool WaitForScreen(const QRect &area, const std::function<bool(const QImage &)> &holds, int timeoutMs = 10000);
// How many pixels of the picture have this colour (red, green, blue).
int CountRgb(const QImage &image, QRgb rgb);
// The smallest rectangle holding every pixel of the colour, in the
// picture's coordinates; empty when there is none.
QRect BoundsOfRgb(const QImage &image, QRgb rgb);
// The lowest band of rows of the picture that the blue of a selection fills
// (a tree's selected row, an active child window's caption bar), each row at
// least `minWidth` pixels across; empty when there is none.
QRect LowestSelectionBand(const QImage &image, int minWidth = 100);

} // namespace support
