#pragma once
// Relays the keys of a control's inner widget (a text box inside a custom
// control, say) to the control's KeyDown, KeyPress and KeyUp events, by
// reference: a host that sets the key code or character to 0 stops the key
// before the inner widget sees it, and a host that changes the character
// makes the inner widget receive the changed one.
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
