#pragma once
// A control without a surface that turns the turns of the mouse wheel into
// WheelMoved. While it is enabled and its host runs, it is a client of the
// registry's mouse hook and sees every wheel message of the program before
// the message reaches its window (which still receives it).
#include "controls/IWindowsHook.h"
#include "controls/MouseHook.h"
#include "platform/ui/UserControl.h"

class MouseWheel : public ui::UserControl, public IWindowsHook {
    Q_OBJECT
public:
    explicit MouseWheel(QWidget *parent = nullptr);
    ~MouseWheel() override;

    bool Enabled() const { return m_enabled; }
    // Answers false, with the registry's error, when the hook could not be
    // attached; the value is stored all the same (switching off and on retries).
    bool setEnabled(bool bState, MouseHook::HookError *error = nullptr);

    bool attached() const { return m_attached; }

    // Direction: the whole notches turned, negative away from the user (up),
    // positive toward the user (down). Deltas under a notch add up until they
    // make one; a turn the other way starts afresh; sideways turns count not.
    ui::Event<int> WheelMoved;

    int HookProc(int nCode, std::intptr_t wParam, std::intptr_t lParam, bool &bConsume) override;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

private:
    bool SetAttached(bool attach, MouseHook::HookError *error = nullptr);

    bool m_attached = false;
    bool m_enabled = false;
    bool m_inUserMode = false;
    int m_pendingDelta = 0; // the part of a notch turned so far
};
