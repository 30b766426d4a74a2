#include "controls/MouseWheel.h"

namespace {
const QString EnabledKey = QStringLiteral("Enabled");
constexpr int Notch = 120;
} // namespace

MouseWheel::MouseWheel(QWidget *parent) : ui::UserControl(parent)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

MouseWheel::~MouseWheel()
{
    SetAttached(false);
}

bool MouseWheel::setEnabled(bool bState, MouseHook::HookError *error)
{
    if (bState == m_enabled)
        return true;
    m_enabled = bState;
    bool ok = true;
    if (m_inUserMode)
        ok = SetAttached(bState, error);
    PropertyChanged(EnabledKey);
    return ok;
}

bool MouseWheel::SetAttached(bool attach, MouseHook::HookError *error)
{
    if (attach) {
        if (!m_attached && m_enabled) {
            if (!MouseHook::AttachHook(this, MouseHook::WH_MOUSE, error))
                return false;
            m_attached = true;
            m_pendingDelta = 0;
        }
    } else if (m_attached) {
        MouseHook::DetachHook(this, MouseHook::WH_MOUSE);
        m_attached = false;
    }
    return true;
}

void MouseWheel::InitProperties()
{
    m_inUserMode = Ambient().UserMode;
    setEnabled(false);
}

void MouseWheel::ReadProperties(const PropertyBag &bag)
{
    m_inUserMode = Ambient().UserMode;
    setEnabled(bag.ReadProperty(EnabledKey, false).toBool());
}

void MouseWheel::WriteProperties(PropertyBag &bag) const
{
    bag.WriteProperty(EnabledKey, m_enabled, false);
}

int MouseWheel::HookProc(int nCode, std::intptr_t wParam, std::intptr_t lParam, bool &)
{
    if (nCode != 0 || wParam != MouseHook::WM_MOUSEWHEEL || !lParam)
        return 0;
    const auto *data = reinterpret_cast<const MouseHook::MouseHookStruct *>(lParam);
    const int delta = qint16(quint32(data->mouseData) >> 16);
    // Fine-grained wheels and touchpads send parts of a notch: they add up,
    // and a turn the other way does not eat what is left of the last one.
    if ((delta > 0 && m_pendingDelta < 0) || (delta < 0 && m_pendingDelta > 0))
        m_pendingDelta = 0;
    m_pendingDelta += delta;
    const int notches = m_pendingDelta / Notch;
    if (notches == 0)
        return 0;
    m_pendingDelta -= notches * Notch;
    WheelMoved(-notches);
    return 0;
}
