#pragma once
// A control that a form places once per system-wide key combination. It
// keeps the combination as stored properties, registers it when the form
// loads it in the running program, and raises HotkeyPressed whenever the
// user presses the combination, whichever program has the keyboard. It has
// no user interaction and draws nothing; its size stays 450 x 450 twips.
//
// A first registration that fails (another program holds the keys) leaves
// the control silent; a re-registration after a key change that fails
// raises errorOccurred.
#include "controls/HotkeyRegistration.h"
#include "platform/ui/UserControl.h"

#include <memory>

class GlobalHotkeyControl : public ui::UserControl {
    Q_OBJECT
public:
    explicit GlobalHotkeyControl(QWidget *parent = nullptr);
    ~GlobalHotkeyControl() override;

    // Switching it on registers the combination again, switching it off
    // withdraws it. At load it is only read: a control stored switched off
    // still registers.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Of the control's registration (0 and empty after StopHotkey).
    int hAtom() const;
    int hKey() const;
    QString UniqueKey() const;

    // The combination; a change while registered registers it again.
    bool AltKey() const { return m_altKey; }
    void setAltKey(bool on);
    bool ShiftKey() const { return m_shiftKey; }
    void setShiftKey(bool on);
    bool CtrlKey() const { return m_ctrlKey; }
    void setCtrlKey(bool on);
    bool WinKey() const { return m_winKey; }
    void setWinKey(bool on);
    int VKey() const { return m_vkey; }
    void setVKey(int vkey);

    // A pressed combination of this control's window: raises HotkeyPressed
    // when it is the control's own.
    void RaiseKeyPressEvent(int VKey, int Modifier);
    // Withdraws the hot key and leaves both registries; a second call finds
    // nothing left to do.
    void StopHotkey();

    ui::Event<> HotkeyPressed;
    // Message and source of a failed re-registration.
    ui::Event<QString &, QString &> errorOccurred;

    // For the registries: the window the registration reports to (0 until
    // loaded in the running program), and the error routine.
    std::uint64_t registeredHwnd() const { return m_hwnd; }
    void RaiseError(const QString &Message, const QString &Source);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;

private:
    template <typename T>
    void changeKey(T &field, T value, const QString &name, void (HotkeyRegistration::*copy)(T));

    bool m_enabled = true;
    bool m_altKey = false;
    bool m_shiftKey = false;
    bool m_ctrlKey = false;
    bool m_winKey = true;
    int m_vkey = 65;
    std::uint64_t m_hwnd = 0;
    std::unique_ptr<HotkeyRegistration> m_hotkey;
};
