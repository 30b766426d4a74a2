#pragma once
// Plays the window system changing the primary screen's work area (the part
// panels and docks leave free), as the windows hear of it: on the test's own
// X server the root window's _NET_WORKAREA changes, as a panel's window
// manager sets it, and Qt's screen follows. Needs an X server (XSERVER tests).
#include <QRect>

class QWidget;

namespace support {

// Answers false when the screen did not take the new work area.
bool SetWorkArea(const QRect &available);

// A window of another X client, as another program's: taking the input focus
// turns the user away from every window of this program. The focus is given
// back from outside too, as the window manager gives it: the server ignores
// a program's own request that is older than the last change.
class OtherProgramWindow {
public:
    OtherProgramWindow();
    ~OtherProgramWindow();
    OtherProgramWindow(const OtherProgramWindow &) = delete;
    OtherProgramWindow &operator=(const OtherProgramWindow &) = delete;

    // Maps the window and gives it the focus; answers whether this program
    // saw itself lose it.
    bool takeFocus();
    // Gives the focus to a window of this program; answers whether it became
    // the active window.
    bool giveFocusTo(QWidget *window);

private:
    struct Private;
    Private *d;
};

} // namespace support
