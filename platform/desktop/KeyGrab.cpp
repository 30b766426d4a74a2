#include "platform/desktop/KeyGrab.h"

#include "platform/core/KeySyms.h"
#include "platform/core/Logging.h"
#include "platform/desktop/X11Screen.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace desktop {
namespace {
// The lock modifiers a combination is grabbed with besides itself, so that
// it acts with Caps Lock and Num Lock on.
constexpr std::uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t combinationMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
// The keyboard extension's event kinds that change the keycodes of a keysym.
constexpr std::uint8_t xkbNewKeyboardNotify = 0, xkbMapNotify = 1;

std::uint16_t maskOf(int modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & hotkeymod::Alt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & hotkeymod::Control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & hotkeymod::Shift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & hotkeymod::Win)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

constexpr int combinationBits = hotkeymod::Alt | hotkeymod::Control | hotkeymod::Shift | hotkeymod::Win;

bool sameCombination(int modifiersA, int keyA, int modifiersB, int keyB)
{
    return keyA == keyB && (modifiersA & combinationBits) == (modifiersB & combinationBits);
}

std::uint8_t xkbFirstEventOf(xcb_connection_t *connection)
{
    static const char name[] = "XKEYBOARD";
    xcb_query_extension_reply_t *reply =
        xcb_query_extension_reply(connection, xcb_query_extension(connection, std::uint16_t(std::strlen(name)), name),
                                  nullptr);
    const std::uint8_t first = reply && reply->present ? reply->first_event : 0;
    std::free(reply);
    return first;
}
} // namespace

struct KeyGrab::KeySymbols {
    explicit KeySymbols(xcb_connection_t *connection) : table(xcb_key_symbols_alloc(connection)) {}
    ~KeySymbols()
    {
        if (table)
            xcb_key_symbols_free(table);
    }
    KeySymbols(const KeySymbols &) = delete;
    KeySymbols &operator=(const KeySymbols &) = delete;
    xcb_key_symbols_t *table;
};

KeyGrab &KeyGrab::instance()
{
    static QPointer<KeyGrab> grab;
    if (!grab)
        grab = new KeyGrab(QCoreApplication::instance());
    return *grab;
}

KeyGrab::KeyGrab(QObject *parent) : QObject(parent)
{
    m_mappingChange.setSingleShot(true);
    m_mappingChange.setInterval(0);
    connect(&m_mappingChange, &QTimer::timeout, this, &KeyGrab::grabAgain);

    const std::optional<X11Screen> screen = QtX11Screen();
    if (!screen)
        return;
    m_root = screen->root;
    m_connection = screen->connection;
    m_xkbFirstEvent = xkbFirstEventOf(m_connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The grabs are not taken back here: the application (and with it the
// connection, whose grabs the server drops) is going away.
KeyGrab::~KeyGrab() = default;

QString KeyGrab::errorText(HotkeyError error)
{
    switch (error) {
    case HotkeyError::None: return {};
    case HotkeyError::HeldElsewhere: return QStringLiteral("The key combination is held by another program");
    case HotkeyError::HeldHere: return QStringLiteral("The key combination is already registered");
    case HotkeyError::NoSuchKey: return QStringLiteral("This key is not on the keyboard");
    case HotkeyError::Unsupported: return QStringLiteral("System-wide keys are not supported on this display");
    case HotkeyError::NoWindow: return QStringLiteral("The key combination has no window to report to");
    case HotkeyError::Failed: return QStringLiteral("The key combination could not be grabbed");
    }
    return {};
}

HotkeyError KeyGrab::fail(HotkeyError error)
{
    m_lastError = error;
    return error;
}

QList<std::uint8_t> KeyGrab::keycodesOf(std::uint32_t keysym)
{
    if (!m_keySymbols)
        m_keySymbols = std::make_unique<KeySymbols>(m_connection);
    QList<std::uint8_t> keycodes;
    if (!m_keySymbols->table)
        return keycodes;
    xcb_keycode_t *found = xcb_key_symbols_get_keycode(m_keySymbols->table, keysym);
    for (xcb_keycode_t *k = found; k && *k != XCB_NO_SYMBOL; ++k)
        if (!keycodes.contains(*k))
            keycodes.append(*k);
    std::free(found);
    std::sort(keycodes.begin(), keycodes.end());
    return keycodes;
}

HotkeyError KeyGrab::grab(const QList<std::uint8_t> &keycodes, std::uint16_t mask)
{
    struct Request {
        std::uint8_t keycode;
        std::uint16_t modifiers;
        xcb_void_cookie_t cookie;
    };
    QList<Request> requests;
    for (std::uint8_t keycode : keycodes)
        for (std::uint16_t lock : lockVariants)
            requests.append({keycode, std::uint16_t(mask | lock),
                             xcb_grab_key_checked(m_connection, 0, m_root, mask | lock, keycode, XCB_GRAB_MODE_ASYNC,
                                                  XCB_GRAB_MODE_ASYNC)});
    // Each grab is decided by its own answer: a stale error of an earlier
    // request says nothing about these.
    HotkeyError result = HotkeyError::None;
    QList<Request> made;
    for (const Request &r : requests) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, r.cookie)) {
            if (result == HotkeyError::None || error->error_code == XCB_ACCESS)
                result = error->error_code == XCB_ACCESS ? HotkeyError::HeldElsewhere : HotkeyError::Failed;
            std::free(error);
        } else {
            made.append(r);
        }
    }
    if (result != HotkeyError::None) {
        for (const Request &r : made)
            xcb_ungrab_key(m_connection, r.keycode, m_root, r.modifiers);
        waitForServer();
    }
    return result;
}

void KeyGrab::ungrab(const QList<std::uint8_t> &keycodes, std::uint16_t mask)
{
    for (std::uint8_t keycode : keycodes)
        for (std::uint16_t lock : lockVariants)
            xcb_ungrab_key(m_connection, keycode, m_root, mask | lock);
    waitForServer();
}

// A round trip: the requests sent before it are done when it returns, so a
// combination let go is free for another program at once.
void KeyGrab::waitForServer()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

HotkeyError KeyGrab::registerHotKey(std::uint64_t window, int id, int modifiers, int virtualKey)
{
    if (!supported())
        return fail(HotkeyError::Unsupported);
    if (window == 0)
        return fail(HotkeyError::NoWindow);
    // The same window and id: the registration is replaced.
    unregisterHotKey(window, id);
    for (Registration &r : m_registrations) {
        if (!sameCombination(r.modifiers, r.virtualKey, modifiers, virtualKey))
            continue;
        // The window asks again, under a new id, for what it holds: it keeps it.
        if (r.window == window) {
            r.id = id;
            return HotkeyError::None;
        }
        return fail(HotkeyError::HeldHere);
    }
    const std::uint32_t keysym = KeysymFromVirtualKey(virtualKey);
    const QList<std::uint8_t> keycodes = keysym ? keycodesOf(keysym) : QList<std::uint8_t>();
    if (keycodes.isEmpty())
        return fail(HotkeyError::NoSuchKey);
    if (const HotkeyError error = grab(keycodes, maskOf(modifiers)); error != HotkeyError::None)
        return fail(error);
    m_registrations.append({window, id, modifiers, virtualKey, keysym, keycodes});
    return HotkeyError::None;
}

void KeyGrab::drop(qsizetype index)
{
    const Registration &r = m_registrations.at(index);
    ungrab(r.keycodes, maskOf(r.modifiers));
    m_registrations.removeAt(index);
}

bool KeyGrab::unregisterHotKey(std::uint64_t window, int id)
{
    for (qsizetype i = 0; i < m_registrations.size(); ++i) {
        if (m_registrations.at(i).window == window && m_registrations.at(i).id == id) {
            drop(i);
            return true;
        }
    }
    return false;
}

void KeyGrab::releaseWindow(std::uint64_t window)
{
    for (qsizetype i = m_registrations.size() - 1; i >= 0; --i)
        if (m_registrations.at(i).window == window)
            drop(i);
}

bool KeyGrab::holds(int modifiers, int virtualKey) const
{
    return std::any_of(m_registrations.cbegin(), m_registrations.cend(), [&](const Registration &r) {
        return sameCombination(r.modifiers, r.virtualKey, modifiers, virtualKey);
    });
}

QList<std::uint8_t> KeyGrab::grabbedKeycodes(int modifiers, int virtualKey) const
{
    for (const Registration &r : m_registrations)
        if (sameCombination(r.modifiers, r.virtualKey, modifiers, virtualKey))
            return r.keycodes;
    return {};
}

void KeyGrab::grabAgain()
{
    m_keySymbols.reset();
    for (Registration &r : m_registrations) {
        const QList<std::uint8_t> keycodes = keycodesOf(r.keysym);
        if (keycodes == r.keycodes)
            continue;
        const std::uint16_t mask = maskOf(r.modifiers);
        ungrab(r.keycodes, mask);
        r.keycodes.clear();
        if (keycodes.isEmpty()) {
            qCWarning(lcDesktop) << "After a keyboard mapping change no key carries the hot key" << r.virtualKey;
            continue;
        }
        if (const HotkeyError error = grab(keycodes, mask); error != HotkeyError::None) {
            qCWarning(lcDesktop) << "After a keyboard mapping change the hot key" << r.virtualKey
                                 << "could not be grabbed again:" << errorText(error);
            continue;
        }
        r.keycodes = keycodes;
    }
    emit keyboardMappingChanged();
}

bool KeyGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_KEY_PRESS) {
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        if (press->event != m_root)
            return false;
        const std::uint16_t mask = press->state & combinationMask;
        struct Hit {
            std::uint64_t window;
            int id, virtualKey, modifiers;
        };
        QList<Hit> hits;
        for (const Registration &r : m_registrations)
            if (maskOf(r.modifiers) == mask && r.keycodes.contains(press->detail))
                hits.append({r.window, r.id, r.virtualKey, r.modifiers & combinationBits});
        // Handlers may register and unregister: they run after the look-up.
        for (const Hit &h : hits)
            emit hotkeyPressed(h.window, h.id, h.virtualKey, h.modifiers);
        return !hits.isEmpty();
    }
    if (type == XCB_MAPPING_NOTIFY) {
        if (static_cast<const xcb_mapping_notify_event_t *>(message)->request == XCB_MAPPING_KEYBOARD)
            m_mappingChange.start();
        return false;
    }
    if (m_xkbFirstEvent && type == m_xkbFirstEvent) {
        // The second byte of every keyboard-extension event is its kind.
        const std::uint8_t kind = reinterpret_cast<const std::uint8_t *>(message)[1];
        if (kind == xkbNewKeyboardNotify || kind == xkbMapNotify)
            m_mappingChange.start();
    }
    return false;
}

} // namespace desktop
