#include "controls/GlobalHotkeyControl.h"

#include "platform/core/Twips.h"

namespace {
const QString EnabledKey = QStringLiteral("Enabled");
const QString AltKeyKey = QStringLiteral("AltKey");
const QString ShiftKeyKey = QStringLiteral("ShiftKey");
const QString CtrlKeyKey = QStringLiteral("CtrlKey");
const QString WinKeyKey = QStringLiteral("WinKey");
const QString VKeyKey = QStringLiteral("VKey");

constexpr bool DefaultEnabled = true, DefaultAltKey = false, DefaultShiftKey = false, DefaultCtrlKey = false,
               DefaultWinKey = true;
constexpr int DefaultVKey = 65; // the A key
constexpr double Side = 450;    // twips
} // namespace

GlobalHotkeyControl::GlobalHotkeyControl(QWidget *parent)
    : ui::UserControl(parent), m_hotkey(std::make_unique<HotkeyRegistration>())
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(twips::toPixelsX(Side), twips::toPixelsY(Side));
    // Nothing to see or touch in the running program.
    hide();
}

GlobalHotkeyControl::~GlobalHotkeyControl()
{
    StopHotkey();
    // The window goes, and with it whatever the system still holds for it.
    desktop::KeyGrab::instance().releaseWindow(windowId());
}

int GlobalHotkeyControl::hAtom() const
{
    return m_hotkey ? m_hotkey->hAtom() : 0;
}

int GlobalHotkeyControl::hKey() const
{
    return m_hotkey ? m_hotkey->hKey() : 0;
}

QString GlobalHotkeyControl::UniqueKey() const
{
    return m_hotkey ? m_hotkey->UniqueKey() : QString();
}

void GlobalHotkeyControl::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    PropertyChanged(EnabledKey);
    if (!m_hotkey)
        return;
    if (on)
        m_hotkey->registerKey();
    else
        m_hotkey->unregisterKey();
}

template <typename T>
void GlobalHotkeyControl::changeKey(T &field, T value, const QString &name, void (HotkeyRegistration::*copy)(T))
{
    if (value == field)
        return;
    field = value;
    PropertyChanged(name);
    // Only a registration that holds an atom is renewed (one switched off
    // keeps its atom, so a key change registers it again).
    if (!Ambient().UserMode || !m_hotkey || m_hotkey->hAtom() == 0)
        return;
    m_hotkey->unregisterKey();
    (m_hotkey.get()->*copy)(value);
    m_hotkey->registerKey();
}

void GlobalHotkeyControl::setAltKey(bool on)
{
    changeKey(m_altKey, on, AltKeyKey, &HotkeyRegistration::setAltKey);
}

void GlobalHotkeyControl::setShiftKey(bool on)
{
    changeKey(m_shiftKey, on, ShiftKeyKey, &HotkeyRegistration::setShiftKey);
}

void GlobalHotkeyControl::setCtrlKey(bool on)
{
    changeKey(m_ctrlKey, on, CtrlKeyKey, &HotkeyRegistration::setControlKey);
}

void GlobalHotkeyControl::setWinKey(bool on)
{
    changeKey(m_winKey, on, WinKeyKey, &HotkeyRegistration::setWinKey);
}

void GlobalHotkeyControl::setVKey(int vkey)
{
    changeKey(m_vkey, vkey, VKeyKey, &HotkeyRegistration::setVKey);
}

void GlobalHotkeyControl::RaiseKeyPressEvent(int VKey, int Modifier)
{
    if (!m_hotkey)
        return;
    HotkeyRegistration pressed;
    pressed.setVKey(VKey);
    pressed.setModifier(Modifier);
    if (pressed.MatchedKey(*m_hotkey))
        HotkeyPressed();
}

void GlobalHotkeyControl::RaiseError(const QString &Message, const QString &Source)
{
    QString message = Message, source = Source;
    errorOccurred(message, source);
}

void GlobalHotkeyControl::StopHotkey()
{
    if (m_hwnd != 0)
        HotkeyWindowRegistry::UnwatchHotkeyWindow(m_hwnd);
    if (m_hotkey) {
        m_hotkey->unregisterKey();
        m_hotkey.reset();
    }
}

void GlobalHotkeyControl::InitProperties()
{
    m_enabled = DefaultEnabled;
    m_altKey = DefaultAltKey;
    m_shiftKey = DefaultShiftKey;
    m_ctrlKey = DefaultCtrlKey;
    m_winKey = DefaultWinKey;
    m_vkey = DefaultVKey;
}

void GlobalHotkeyControl::ReadProperties(const PropertyBag &bag)
{
    m_enabled = bag.ReadProperty(EnabledKey, DefaultEnabled).toBool();
    m_altKey = bag.ReadProperty(AltKeyKey, DefaultAltKey).toBool();
    m_shiftKey = bag.ReadProperty(ShiftKeyKey, DefaultShiftKey).toBool();
    m_ctrlKey = bag.ReadProperty(CtrlKeyKey, DefaultCtrlKey).toBool();
    m_winKey = bag.ReadProperty(WinKeyKey, DefaultWinKey).toBool();
    m_vkey = bag.ReadProperty(VKeyKey, DefaultVKey).toInt();
    if (!Ambient().UserMode || windowId() == 0 || !m_hotkey)
        return;
    // Registered whatever Enabled says; the control joins the registry only
    // afterwards, so a failure here reports nothing.
    m_hwnd = windowId();
    m_hotkey->setAltKey(m_altKey);
    m_hotkey->setShiftKey(m_shiftKey);
    m_hotkey->setControlKey(m_ctrlKey);
    m_hotkey->setWinKey(m_winKey);
    m_hotkey->setVKey(m_vkey);
    m_hotkey->setHwnd(m_hwnd);
    m_hotkey->registerKey();
    HotkeyWindowRegistry::WatchHotkeyWindow(m_hwnd);
    HotkeyWindowRegistry::AddRegisteredHotkey(this);
}

void GlobalHotkeyControl::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(EnabledKey, m_enabled, DefaultEnabled);
    bag.WriteProperty(AltKeyKey, m_altKey, DefaultAltKey);
    bag.WriteProperty(ShiftKeyKey, m_shiftKey, DefaultShiftKey);
    bag.WriteProperty(CtrlKeyKey, m_ctrlKey, DefaultCtrlKey);
    bag.WriteProperty(WinKeyKey, m_winKey, DefaultWinKey);
    bag.WriteProperty(VKeyKey, m_vkey, DefaultVKey);
}
