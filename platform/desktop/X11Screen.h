#pragma once
// The X11 screen that Qt opened, for the desktop services that talk to the
// X server on Qt's own connection (hot keys, the system tray). Nothing on
// any other display (Wayland without X, offscreen).
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace desktop {

struct X11Screen {
    xcb_connection_t *connection = nullptr;
    int number = 0;         // the screen's number on its display
    std::uint32_t root = 0; // its root window
};

// Qt's connection and screen, when the program runs on an X server.
std::optional<X11Screen> QtX11Screen();

} // namespace desktop
