#include "tests/support/WorkArea.h"

#include "tests/support/Waiting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace support {

namespace {
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return found;
}

xcb_screen_t *firstScreen(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}
} // namespace

bool SetWorkArea(const QRect &available)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!screen || !x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const uint32_t area[] = {uint32_t(available.x()), uint32_t(available.y()), uint32_t(available.width()),
                             uint32_t(available.height())};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, firstScreen(connection)->root,
                        atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 32, 4, area);
    xcb_flush(connection);
    return WaitFor([&] { return screen->availableGeometry() == available; });
}

struct OtherProgramWindow::Private {
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = 0;
};

OtherProgramWindow::OtherProgramWindow() : d(new Private)
{
    d->connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d->connection))
        return;
    xcb_screen_t *screen = firstScreen(d->connection);
    d->window = xcb_generate_id(d->connection);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(d->connection, XCB_COPY_FROM_PARENT, d->window, screen->root, 20, 20, 120, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_flush(d->connection);
}

OtherProgramWindow::~OtherProgramWindow()
{
    if (d->window)
        xcb_destroy_window(d->connection, d->window);
    xcb_disconnect(d->connection);
    delete d;
}

bool OtherProgramWindow::takeFocus()
{
    if (!d->window)
        return false;
    xcb_map_window(d->connection, d->window);
    xcb_flush(d->connection);
    // The window takes the focus once it is viewable.
    return WaitFor([&] {
        xcb_set_input_focus(d->connection, XCB_INPUT_FOCUS_POINTER_ROOT, d->window, XCB_CURRENT_TIME);
        xcb_flush(d->connection);
        return QGuiApplication::applicationState() != Qt::ApplicationActive && !QGuiApplication::focusWindow();
    });
}

bool OtherProgramWindow::giveFocusTo(QWidget *window)
{
    window->activateWindow();
    const xcb_window_t id = xcb_window_t(window->winId());
    return WaitFor([&] {
        xcb_set_input_focus(d->connection, XCB_INPUT_FOCUS_POINTER_ROOT, id, XCB_CURRENT_TIME);
        xcb_flush(d->connection);
        return QApplication::activeWindow() == window;
    });
}

} // namespace support
