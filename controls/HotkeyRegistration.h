#pragma once
// The layer under the hot-key control GlobalHotkeyControl.
//
// HotkeyRegistration holds one key combination and owns its registration
// with the system-wide key grabs (platform/desktop/KeyGrab), named by an atom
// of the program's atom table after the combination ("CONTROL+ALT+089").
//
// HotkeyWindowRegistry keeps two registries: the windows whose hot-key
// events it watches (WatchedWindows) and the hot-key controls
// (RegisteredHotkeys). A key event of a watched window goes to
// HandleHotkeyEvent, which offers it to the window's controls.
#include "platform/desktop/KeyGrab.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class GlobalHotkeyControl;

class HotkeyRegistration {
public:
    // The modifier bits: Alt 1, Control 2, Shift 4, Win 8.
    int Modifier() const { return m_modifier; }
    void setModifier(int modifier) { m_modifier = modifier; }
    bool AltKey() const { return m_modifier & desktop::hotkeymod::Alt; }
    void setAltKey(bool on) { setBit(desktop::hotkeymod::Alt, on); }
    bool ControlKey() const { return m_modifier & desktop::hotkeymod::Control; }
    void setControlKey(bool on) { setBit(desktop::hotkeymod::Control, on); }
    bool ShiftKey() const { return m_modifier & desktop::hotkeymod::Shift; }
    void setShiftKey(bool on) { setBit(desktop::hotkeymod::Shift, on); }
    bool WinKey() const { return m_modifier & desktop::hotkeymod::Win; }
    void setWinKey(bool on) { setBit(desktop::hotkeymod::Win, on); }

    int VKey() const { return m_vkey; }
    void setVKey(int vkey) { m_vkey = vkey; }

    // The window that hears the key.
    std::uint64_t hwnd() const { return m_hwnd; }
    void setHwnd(std::uint64_t window) { m_hwnd = window; }

    // The atom naming the registration, sign-extended (atoms from 0xC000 up
    // are negative); 0 = none. It is kept after unregisterKey.
    int hAtom() const { return m_hAtom; }
    // Non-zero when the last registration succeeded.
    int hKey() const { return m_hKey; }

    // "hwnd:" followed by the window id in decimal.
    QString UniqueKey() const;
    // "WIN+", "SHIFT+", "CONTROL+", "ALT+" for the modifiers held, then the
    // key code with at least three digits: "CONTROL+ALT+089".
    QString UniqueAtomName() const;
    // True when the modifiers and the key equal those of `testKey`; the
    // window is not compared.
    bool MatchedKey(const HotkeyRegistration &testKey) const;
    // Takes the modifiers named in the atom's name (adding to those held)
    // and, when the name ends in three digits, the key.
    void ReadFromAtom(int atom);

    // Registers the combination under a fresh atom. A failure reaches the
    // control registered under UniqueKey (its errorOccurred); at a control's
    // first registration none is, and nothing is reported. An unsupported
    // display reports nothing either. Answers the outcome.
    desktop::HotkeyError registerKey();
    // Withdraws the registration and deletes the atom; hAtom keeps its value.
    void unregisterKey();

private:
    void setBit(int bit, bool on) { m_modifier = on ? (m_modifier | bit) : (m_modifier & ~bit); }

    int m_modifier = 0;
    int m_vkey = 0;
    std::uint64_t m_hwnd = 0;
    int m_hAtom = 0;
    int m_hKey = 0;
};

// One watched window: its id (there is no window procedure to keep).
struct HotkeyWindowRecord {
    std::uint64_t hwnd = 0;
};

// A collection of items under text keys, in the order they were added.
template <typename T>
class HotkeyKeyedList {
public:
    // False (and nothing added) when the key is taken.
    bool add(const QString &key, T item)
    {
        if (find(key))
            return false;
        m_items.emplace_back(key, std::move(item));
        return true;
    }
    bool remove(const QString &key)
    {
        return std::erase_if(m_items, [&key](const auto &entry) { return entry.first == key; }) > 0;
    }
    T *find(const QString &key)
    {
        for (auto &entry : m_items)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    int count() const { return int(m_items.size()); }
    const QString &keyAt(int index) const { return m_items.at(size_t(index)).first; }
    const T &at(int index) const { return m_items.at(size_t(index)).second; }

private:
    std::vector<std::pair<QString, T>> m_items;
};

namespace HotkeyWindowRegistry {

using WindowRegistry = HotkeyKeyedList<HotkeyWindowRecord>;
using ControlRegistry = HotkeyKeyedList<QPointer<GlobalHotkeyControl>>;

// The registries; null while released (none made yet, or emptied by a removal).
WindowRegistry *WatchedWindows();
ControlRegistry *RegisteredHotkeys();

// Starts handing the window's hot-key events to HandleHotkeyEvent; a window
// watched already is left as it is.
void WatchHotkeyWindow(std::uint64_t hwnd);
// Stops that and removes the window and its controls from both registries;
// a registry left empty is released. A window never watched changes nothing.
void UnwatchHotkeyWindow(std::uint64_t hwnd);
// Adds a loaded control under its UniqueKey (making the registry when there
// is none); a key already present is left as it is.
void AddRegisteredHotkey(GlobalHotkeyControl *control);

// The text of the last failed registration, trimmed.
QString GetHotkeyErrorText();

// A hot key of `hwnd` was pressed: every registered control of that window,
// from the first to the last registered, compares it with its own
// combination and raises HotkeyPressed on a match.
void HandleHotkeyEvent(std::uint64_t hwnd, int virtualKey, int modifiers);

} // namespace HotkeyWindowRegistry
