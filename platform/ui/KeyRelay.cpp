#include "platform/ui/KeyRelay.h"

#include "platform/core/KeyCodes.h"
#include "platform/ui/SurfaceWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace ui {

KeyRelay::KeyRelay(QWidget *inner, SurfaceWidget *control) : QObject(inner), m_control(control)
{
    inner->installEventFilter(this);
}

bool KeyRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (m_resending || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int code = VirtualKeyFromQt(key->key(), key->modifiers());
    const int shift = ShiftState(key->modifiers());
    if (event->type() == QEvent::KeyRelease)
        return code != 0 && m_control->onKeyUp(code, shift) == 0;
    if (code != 0 && m_control->onKeyDown(code, shift) == 0)
        return true;
    const int typed = KeyAsciiOf(key);
    if (typed == 0)
        return false;
    const int ascii = m_control->onKeyPress(typed);
    if (ascii == 0)
        return true;
    if (ascii != typed && ascii >= 32 && ascii <= 0xFF) {
        // The host typed another character in place of this one.
        QKeyEvent changed(QEvent::KeyPress, 0, key->modifiers() & ~Qt::ControlModifier,
                          QString(QChar(static_cast<char16_t>(ascii))));
        m_resending = true;
        QCoreApplication::sendEvent(watched, &changed);
        m_resending = false;
        return true;
    }
    return false;
}

} // namespace ui
