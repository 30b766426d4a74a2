#pragma once
// System-wide hot keys: a key combination that reaches this program whichever
// program has the keyboard. On X11 (XWayland included) a combination is a
// set of passive key grabs on the root window, made on Qt's own connection;
// key presses come back through a native event filter. Any other display
// (Wayland without X, offscreen) answers Unsupported and grabs nothing.
//
// A registration belongs to a window id and an identifier chosen by the
// caller, as a registration with the system does; a window holds a
// combination at most once, and a combination is held by one registration
// of the program at a time.
#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace desktop {

// The modifier bits of a combination. Win is the Super key (Mod4).
namespace hotkeymod {
constexpr int Alt = 1, Control = 2, Shift = 4, Win = 8;
}

enum class HotkeyError {
    None,
    HeldElsewhere, // another X client grabbed the combination first
    HeldHere,      // a registration of this program holds it already
    NoSuchKey,     // the key has no keysym, or no keycode carries it
    Unsupported,   // not an X11 display
    NoWindow,      // window id 0: nobody would hear the key
    Failed,        // the X server refused the grab for another reason
};

class KeyGrab : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // The program's one instance; it lives as long as the application.
    static KeyGrab &instance();
    ~KeyGrab() override;

    bool supported() const { return m_connection != nullptr; }

    // Grabs the combination `modifiers` (hotkeymod bits) + `virtualKey` for
    // `window` under `id`. It counts as registered only when every grab
    // succeeded; otherwise the grabs already made are taken back. A
    // registration under the same window and id is replaced.
    HotkeyError registerHotKey(std::uint64_t window, int id, int modifiers, int virtualKey);
    // Takes back the grabs of that registration; false when there is none.
    bool unregisterHotKey(std::uint64_t window, int id);
    // Takes back every registration of a window that goes away.
    void releaseWindow(std::uint64_t window);

    // The cause of the last failed registration.
    HotkeyError lastError() const { return m_lastError; }
    static QString errorText(HotkeyError error);

    // Whether a registration of this program holds the combination.
    bool holds(int modifiers, int virtualKey) const;
    int registrationCount() const { return int(m_registrations.size()); }
    // The keycodes grabbed for a held combination.
    QList<std::uint8_t> grabbedKeycodes(int modifiers, int virtualKey) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // A held combination was pressed (each press the server sends, auto-repeat included).
    void hotkeyPressed(std::uint64_t window, int id, int virtualKey, int modifiers);
    // The held combinations were grabbed again after a keyboard mapping change.
    void keyboardMappingChanged();

private:
    explicit KeyGrab(QObject *parent);

    struct Registration {
        std::uint64_t window;
        int id;
        int modifiers;
        int virtualKey;
        std::uint32_t keysym;
        QList<std::uint8_t> keycodes; // the grabbed keycodes; empty when a new mapping could not be grabbed
    };

    QList<std::uint8_t> keycodesOf(std::uint32_t keysym);
    HotkeyError grab(const QList<std::uint8_t> &keycodes, std::uint16_t mask);
    void ungrab(const QList<std::uint8_t> &keycodes, std::uint16_t mask);
    void drop(qsizetype index); // takes the registration's grabs back and forgets it
    void waitForServer();
    void grabAgain();
    HotkeyError fail(HotkeyError error);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_xkbFirstEvent = 0; // 0: no keyboard extension
    struct KeySymbols;                // the keyboard mapping as read last, dropped on a change
    std::unique_ptr<KeySymbols> m_keySymbols;
    QList<Registration> m_registrations;
    HotkeyError m_lastError = HotkeyError::None;
    QTimer m_mappingChange;
};

} // namespace desktop
