#pragma once
// Helpers for tests that run under an X server of their own (suite_tests
// XSERVER): the holder, another X client that grabs key combinations before
// the program under test does and keeps them until told to let go, and key
// presses through xdotool, whose XTEST input goes through passive grabs as
// a user's keys do.
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace support {

class KeyHolder {
public:
    KeyHolder();
    ~KeyHolder();
    KeyHolder(const KeyHolder &) = delete;
    KeyHolder &operator=(const KeyHolder &) = delete;

    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }

    // Grabs `modifiers` (Alt 1, Control 2, Shift 4, Win 8) with every keycode
    // that carries `keysym` (or with one keycode), also with Caps Lock and
    // Num Lock. Answers "ok", "busy" (another client holds it; the holder
    // keeps nothing), "none" (no keycode carries the keysym) or an error.
    QString grab(int modifiers, std::uint32_t keysym);
    QString grabKeycode(int modifiers, int keycode);
    // Lets go of such a grab.
    void letGo(int modifiers, std::uint32_t keysym);
    void letGoKeycode(int modifiers, int keycode);

    // Whether another client holds the combination: the holder tries to
    // grab it and, when that works, lets go at once.
    bool heldElsewhere(int modifiers, std::uint32_t keysym);
    bool keycodeHeldElsewhere(int modifiers, int keycode);

    // One grab with the X modifier mask `xMask` alone, no lock variants.
    QString grabRaw(int xMask, int keycode);
    void letGoRaw(int xMask, int keycode);

    // The keyboard mapping: the keycodes that carry `keysym`, a keycode that
    // carries none, and giving a keycode one keysym (0: none), which every
    // client hears as a mapping change.
    QList<int> keycodes(std::uint32_t keysym);
    int spareKeycode();
    bool remap(int keycode, std::uint32_t keysym);

private:
    QString ask(const QString &line);

    QProcess m_process;
    bool m_ready = false;
    QString m_error;
};

// Presses keys with xdotool ("ctrl+alt+y", "Num_Lock" ...), one after the
// other; answers whether xdotool ran and succeeded.
bool PressKeys(const QStringList &keys);

} // namespace support
