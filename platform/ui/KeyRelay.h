#pragma once
// Relays the keys of a control's inner widget (a text box inside a custom
// control, say) through the control's key handlers (onKeyDown, onKeyPress,
// onKeyUp: by default they raise KeyDown, KeyPress and KeyUp to the host).
// A control or host that sets the key code or character to 0 stops the key
// before the inner widget sees it, and a changed character is typed instead.
#include <QObject>

namespace ui {

class SurfaceWidget;

class KeyRelay : public QObject {
public:
    KeyRelay(QWidget *inner, SurfaceWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SurfaceWidget *m_control;
    bool m_resending = false;
};

} // namespace ui
