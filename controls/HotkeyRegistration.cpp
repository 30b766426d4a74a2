#include "controls/HotkeyRegistration.h"

#include "controls/GlobalHotkeyControl.h"
#include "platform/core/Logging.h"
#include "platform/desktop/AtomTable.h"

#include <cstdlib>

namespace {
const QString ErrorSource = QStringLiteral("HotkeyRegistration::registerKey");

struct ModifierName {
    int bit;
    const char *name;
};
constexpr ModifierName modifierNames[] = {
    {desktop::hotkeymod::Win, "WIN+"},
    {desktop::hotkeymod::Shift, "SHIFT+"},
    {desktop::hotkeymod::Control, "CONTROL+"},
    {desktop::hotkeymod::Alt, "ALT+"},
};

// Atoms travel as 16-bit numbers and are kept sign-extended.
std::uint16_t atomNumber(int hAtom)
{
    return std::uint16_t(hAtom);
}

int storedAtom(std::uint16_t atom)
{
    return std::int16_t(atom);
}

std::unique_ptr<HotkeyWindowRegistry::WindowRegistry> watchedWindows;
std::unique_ptr<HotkeyWindowRegistry::ControlRegistry> registeredHotkeys;
QPointer<desktop::KeyGrab> deliveringGrab; // the key grab whose events reach HandleHotkeyEvent

QString windowKey(std::uint64_t hwnd)
{
    return QStringLiteral("hwnd:") + QString::number(hwnd);
}
} // namespace

QString HotkeyRegistration::UniqueKey() const
{
    return windowKey(m_hwnd);
}

QString HotkeyRegistration::UniqueAtomName() const
{
    QString name;
    for (const ModifierName &m : modifierNames)
        if (m_modifier & m.bit)
            name += QLatin1String(m.name);
    // The pattern "000": at least three digits, the sign before them.
    if (m_vkey < 0)
        name += QLatin1Char('-');
    return name + QStringLiteral("%1").arg(std::abs(qint64(m_vkey)), 3, 10, QLatin1Char('0'));
}

bool HotkeyRegistration::MatchedKey(const HotkeyRegistration &testKey) const
{
    return testKey.AltKey() == AltKey() && testKey.ControlKey() == ControlKey() && testKey.ShiftKey() == ShiftKey()
           && testKey.VKey() == VKey() && testKey.WinKey() == WinKey();
}

void HotkeyRegistration::ReadFromAtom(int atom)
{
    const QString name = desktop::AtomTable::global().atomName(atomNumber(atom));
    for (const ModifierName &m : modifierNames)
        if (name.contains(QLatin1String(m.name)))
            setBit(m.bit, true);
    bool numeric = false;
    const int key = (QLatin1Char('0') + name.right(3)).toInt(&numeric);
    if (numeric)
        m_vkey = key;
}

desktop::HotkeyError HotkeyRegistration::registerKey()
{
    auto &atoms = desktop::AtomTable::global();
    if (m_hAtom != 0)
        atoms.deleteAtom(atomNumber(m_hAtom));
    m_hAtom = storedAtom(atoms.addAtom(UniqueAtomName()));
    // Success is the answer of this registration's own grabs.
    const desktop::HotkeyError result =
        desktop::KeyGrab::instance().registerHotKey(m_hwnd, atomNumber(m_hAtom), m_modifier, m_vkey);
    m_hKey = result == desktop::HotkeyError::None ? 1 : 0;
    if (result == desktop::HotkeyError::None)
        return result;
    if (result == desktop::HotkeyError::Unsupported) {
        static bool told = false;
        if (!told)
            qCWarning(lcControls) << "System-wide keys are not supported on this display; the hot keys stay inert";
        told = true;
        return result;
    }
    GlobalHotkeyControl *control = nullptr;
    if (auto *registry = HotkeyWindowRegistry::RegisteredHotkeys())
        if (auto *found = registry->find(UniqueKey()))
            control = found->data();
    if (!control) {
        qCWarning(lcControls) << "The hot key" << UniqueAtomName()
                              << "was not registered:" << HotkeyWindowRegistry::GetHotkeyErrorText();
        return result;
    }
    // The control's handler may close it, and this object with it.
    control->RaiseError(HotkeyWindowRegistry::GetHotkeyErrorText(), ErrorSource);
    return result;
}

void HotkeyRegistration::unregisterKey()
{
    if (m_hAtom == 0)
        return;
    desktop::KeyGrab::instance().unregisterHotKey(m_hwnd, atomNumber(m_hAtom));
    desktop::AtomTable::global().deleteAtom(atomNumber(m_hAtom));
}

namespace HotkeyWindowRegistry {

WindowRegistry *WatchedWindows()
{
    return watchedWindows.get();
}

ControlRegistry *RegisteredHotkeys()
{
    return registeredHotkeys.get();
}

void WatchHotkeyWindow(std::uint64_t hwnd)
{
    desktop::KeyGrab &grab = desktop::KeyGrab::instance();
    if (deliveringGrab != &grab) {
        deliveringGrab = &grab;
        QObject::connect(&grab, &desktop::KeyGrab::hotkeyPressed, &grab,
                         [](std::uint64_t window, int, int virtualKey, int modifiers) {
                             if (watchedWindows && watchedWindows->find(windowKey(window)))
                                 HandleHotkeyEvent(window, virtualKey, modifiers);
                         });
    }
    if (watchedWindows && watchedWindows->find(windowKey(hwnd)))
        return;
    if (!watchedWindows)
        watchedWindows = std::make_unique<WindowRegistry>();
    watchedWindows->add(windowKey(hwnd), HotkeyWindowRecord{hwnd});
}

void UnwatchHotkeyWindow(std::uint64_t hwnd)
{
    const QString key = windowKey(hwnd);
    if (watchedWindows)
        watchedWindows->remove(key);
    // The window's own key only: "hwnd:1" is part of "hwnd:12" as well.
    if (registeredHotkeys)
        registeredHotkeys->remove(key);
    if (watchedWindows && watchedWindows->count() == 0)
        watchedWindows.reset();
    if (registeredHotkeys && registeredHotkeys->count() == 0)
        registeredHotkeys.reset();
}

void AddRegisteredHotkey(GlobalHotkeyControl *control)
{
    if (!registeredHotkeys)
        registeredHotkeys = std::make_unique<ControlRegistry>();
    registeredHotkeys->add(control->UniqueKey(), control);
}

QString GetHotkeyErrorText()
{
    return desktop::KeyGrab::errorText(desktop::KeyGrab::instance().lastError()).trimmed();
}

void HandleHotkeyEvent(std::uint64_t hwnd, int virtualKey, int modifiers)
{
    if (!registeredHotkeys)
        return;
    // The count is taken once; a handler that removes controls shortens the
    // list, and the places past its end are skipped.
    const int count = registeredHotkeys->count();
    for (int i = 0; i < count; ++i) {
        if (!registeredHotkeys || i >= registeredHotkeys->count())
            break;
        const QPointer<GlobalHotkeyControl> control = registeredHotkeys->at(i);
        if (control && control->registeredHwnd() == hwnd)
            control->RaiseKeyPressEvent(virtualKey, modifiers);
    }
}

} // namespace HotkeyWindowRegistry
