#include "platform/desktop/X11Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace desktop {

std::optional<X11Screen> QtX11Screen()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    // Qt opens the display's default screen, as DISPLAY names it.
    int number = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &number))
        std::free(host);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem && i < number; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        number = 0;
        it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    }
    if (!it.rem)
        return std::nullopt;
    return X11Screen{connection, number, it.data->root};
}

} // namespace desktop
