#include "platform/ui/FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ui {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<QMargins> extentsOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The property's order: left, right, top, bottom.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Whether the manager running says it answers the request.
bool managerAnswers(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t request)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection,
                                                                 xcb_get_property(connection, 0, root,
                                                                                  atom(connection, "_NET_SUPPORTED"),
                                                                                  XCB_ATOM_ATOM, 0, 4096),
                                                                 nullptr),
                                          &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

} // namespace

std::optional<QMargins> RequestFrameExtents(QWidget *window)
{
    if (!window || !window->isWindow())
        return std::nullopt;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !managerAnswers(connection, root, request))
        return std::nullopt;
    // The window as the manager is to judge it: its kind and decorations
    // are set when its native window is made.
    const auto id = xcb_window_t(window->winId());
    if (const std::optional<QMargins> known = extentsOf(connection, id, extents))
        return known;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The manager answers at once; a busy machine may keep it a moment.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
        if (const std::optional<QMargins> answered = extentsOf(connection, id, extents))
            return answered;
        QThread::msleep(2);
    }
    return std::nullopt;
}

} // namespace ui
