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
// start-up ("tessivo.startup: ready", "korbelle.startup: ready") and every
// move of its keyboard focus (quorvane.focus, read in a failure's output);
// the rest of its environment is ProgramProcess's.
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
// Lets time pass until no visible window has this id; answers whether it went.
bool WaitForWindowGone(const QString &window, int timeoutMs = 10000);
// Iconified by the manager (minimised).
bool WindowMinimized(const QString &window);
// The managed windows from the bottom to the top, as the manager stacks them.
QStringList StackingOrder();
// Whether a pop-up of a program (a menu, a drop-down list: a window that
// is not managed and no tool tip) is on the screen.
bool PopupMenuShown();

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

// What the program's trace (quorvane.focus, on through PrepareForDesktop)
// tells of one of its windows, a form known by its object name (else its
// class name without the namespace), as it was
// activated, moved or resized last: where its inside lies on the screen, a
// child window's too, and its control lowest and furthest right.
struct TracedWindow {
    QRect inside;
    QString lastControl; // its name ("saveButton"), empty for none
    QRect last;
    bool child = false; // a child window inside the main window
};
std::optional<TracedWindow> TracedPlacement(ProgramProcess &program, const QString &form);
// How many times the trace says the form was activated so far.
int TracedActivations(ProgramProcess &program, const QString &form);
// Whether the keyboard focus, as the trace tells its last move, is on the
// form or on a control of it; `focus` gets what has it.
bool TracedFocusIn(ProgramProcess &program, const QString &form, QString *focus = nullptr);

// One window of a program, as the table of every window names it: its form,
// its caption when it is a window of its own on the desktop (a pattern for
// WaitForWindow; empty for a child window inside the main window, or a
// window without a caption) and its size as designed, in twips: of its
// inside, or of its outside where the design gives that (a side of 0, or an
// empty size, is not designed: it follows what the window shows).
struct DesignedWindow {
    QString form;
    QString caption;
    QSize size;
    bool outer = false;
};
// The checks each window passes once it is open and active: its inside (or
// outside) has the designed size, within a pixel, also as the window manager
// frames it; its last control lies inside it (within a pixel) and no other
// window covers it; and it has the keyboard focus. Saves build/snapshots/<snapshot>.png of it.
void CheckDesignedWindow(ProgramProcess &program, const DesignedWindow &window, const QString &snapshot);
// A row of a table of every window: its name (for the trace and the
// snapshot), how the user opens it and what it is to be.
struct WindowCase {
    const char *name;
    std::function<void()> open;
    DesignedWindow window;
};
// Opens the window as `open` does (a menu's keys, a click), waits until the
// trace says it was activated once more, and checks it as above. Answers
// false (a failure) when it never opened.
bool OpenDesignedWindow(ProgramProcess &program, const DesignedWindow &window, const std::function<void()> &open,
                        const QString &snapshot, int timeoutMs = 20000);

// The lowest band of rows of the picture that the blue of a selection fills
// (a tree's selected row, an active child window's caption bar), each row at
// least `minWidth` pixels across; empty when there is none.
QRect LowestSelectionBand(const QImage &image, int minWidth = 100);

} // namespace support
