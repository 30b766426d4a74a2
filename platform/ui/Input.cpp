#include "platform/ui/Input.h"

#include "platform/core/KeyCodes.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>

namespace ui {
namespace {
struct NamedKey {
    const char *name;
    int key;
};

constexpr NamedKey namedKeys[] = {
    {"TAB", Qt::Key_Tab},       {"ENTER", Qt::Key_Return},   {"~", Qt::Key_Return},
    {"ESC", Qt::Key_Escape},    {"ESCAPE", Qt::Key_Escape},  {"BACKSPACE", Qt::Key_Backspace},
    {"BS", Qt::Key_Backspace},  {"BKSP", Qt::Key_Backspace}, {"DELETE", Qt::Key_Delete},
    {"DEL", Qt::Key_Delete},    {"INSERT", Qt::Key_Insert},  {"INS", Qt::Key_Insert},
    {"HOME", Qt::Key_Home},     {"END", Qt::Key_End},        {"PGUP", Qt::Key_PageUp},
    {"PGDN", Qt::Key_PageDown}, {"UP", Qt::Key_Up},          {"DOWN", Qt::Key_Down},
    {"LEFT", Qt::Key_Left},     {"RIGHT", Qt::Key_Right},    {"SPACE", Qt::Key_Space},
};

QWidget *keyTarget()
{
    if (QWidget *w = QApplication::focusWidget())
        return w;
    return QApplication::activeWindow();
}

void post(int key, Qt::KeyboardModifiers mods, const QString &text)
{
    QWidget *target = keyTarget();
    if (!target)
        return;
    int qtKey = key;
    if (key == Qt::Key_Tab && mods.testFlag(Qt::ShiftModifier))
        qtKey = Qt::Key_Backtab;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, mods, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, mods, text));
}
} // namespace

bool SendKeys(const QString &keys)
{
    struct Stroke {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
    };
    QList<Stroke> strokes;
    Qt::KeyboardModifiers mods;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == u'+') {
            mods |= Qt::ShiftModifier;
            continue;
        }
        if (c == u'^') {
            mods |= Qt::ControlModifier;
            continue;
        }
        if (c == u'%') {
            mods |= Qt::AltModifier;
            continue;
        }
        int key = 0;
        QString text;
        if (c == u'{') {
            // "{}}" names the brace itself.
            qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0)
                return false;
            const QString name = keys.mid(i + 1, close - i - 1).toUpper();
            i = close;
            if (name.size() == 1) {
                text = name;
                key = name[0].isLetter() ? Qt::Key_A + (name[0].unicode() - 'A') : name[0].unicode();
            } else if (name.startsWith(u'F') && name.mid(1).toInt() >= 1 && name.mid(1).toInt() <= 24) {
                key = Qt::Key_F1 + name.mid(1).toInt() - 1;
            } else {
                for (const NamedKey &k : namedKeys) {
                    if (name == QLatin1String(k.name))
                        key = k.key;
                }
                if (key == 0)
                    return false;
                if (key == Qt::Key_Return)
                    text = QStringLiteral("\r");
                else if (key == Qt::Key_Tab)
                    text = QStringLiteral("\t");
                else if (key == Qt::Key_Space)
                    text = QStringLiteral(" ");
            }
        } else if (c == u'~') {
            key = Qt::Key_Return;
            text = QStringLiteral("\r");
        } else {
            text = c;
            key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            if (c.isUpper())
                mods |= Qt::ShiftModifier;
        }
        strokes.append({key, mods, text});
        mods = {};
    }
    for (const Stroke &s : strokes)
        post(s.key, s.mods, s.text);
    return true;
}

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
    }
}

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

// Sits in front of the windows (the window system's events reach a window
// first and its widgets through it): a press is handed to its window here,
// and until it has reached its widget, input for the windows is held.
class InputOrder : public QObject {
public:
    bool delivering() const { return m_delivering; }

    explicit InputOrder(QObject *parent) : QObject(parent)
    {
        // A handler that waits for input of its own (a modal window) must get it.
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                if (m_holding) {
                    m_holding = false;
                    QTimer::singleShot(0, this, [this] { replay(); });
                }
            });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!event->spontaneous() || !isInput(event->type()))
            return false;
        if (!watched->isWindowType()) {
            // The press has reached its widget: what its handlers let in comes as it comes.
            if (m_holding && isPress(event->type()))
                m_holding = false;
            return false;
        }
        if (m_holding) {
            m_held.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (!isPress(event->type()) || m_delivering)
            return false;
        deliver(watched, event);
        replay();
        return true;
    }

private:
    void deliver(QObject *window, QEvent *event)
    {
        m_delivering = true;
        m_holding = true;
        window->event(event);
        m_holding = false;
        m_delivering = false;
    }

    // The input held, in its order, to the windows still there (and not
    // blocked by a modal window that came meanwhile).
    void replay()
    {
        while (!m_held.empty() && !m_holding) {
            Held held = std::move(m_held.front());
            m_held.pop_front();
            auto *window = qobject_cast<QWindow *>(held.window.data());
            if (!window || !window->isVisible() || blocked(window))
                continue;
            if (isPress(held.event->type()) && !m_delivering)
                deliver(window, held.event.get());
            else
                static_cast<QObject *>(window)->event(held.event.get());
        }
    }

    static bool blocked(const QWindow *window)
    {
        const QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        for (const QWindow *w = window; w; w = w->transientParent())
            if (w == modal->windowHandle())
                return false;
        return true;
    }

    struct Held {
        QPointer<QObject> window;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> m_held;
    bool m_holding = false;
    bool m_delivering = false;
};

QPointer<InputOrder> inputOrder;

} // namespace

void KeepInputInOrder()
{
    if (inputOrder || !qApp)
        return;
    inputOrder = new InputOrder(qApp);
    qApp->installEventFilter(inputOrder);
}

bool PressInDelivery()
{
    return inputOrder && inputOrder->delivering();
}

InputHook &InputHook::instance()
{
    static InputHook *hook = new InputHook; // lives as long as the application
    return *hook;
}

int InputHook::add(Listener listener)
{
    if (m_listeners.empty() && qApp)
        qApp->installEventFilter(this);
    m_listeners.emplace(++m_lastId, std::move(listener));
    return m_lastId;
}

void InputHook::remove(int id)
{
    m_listeners.erase(id);
    if (m_listeners.empty() && qApp)
        qApp->removeEventFilter(this);
}

bool InputHook::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInput(event->type()))
        return false;
    // Only the widgets' own deliveries: the window-level copy of the same event is skipped.
    if (!watched->isWidgetType())
        return false;
    if (handedOn(watched, event))
        return false;
    const auto listeners = m_listeners;
    for (const auto &[id, listener] : listeners) {
        if (m_listeners.count(id) && listener(watched, event))
            return true;
    }
    return false;
}

bool InputHook::handedOn(QObject *watched, QEvent *event)
{
    // Qt hands an ignored event on to the parent widget: keys as the same
    // object, mouse and wheel events as a copy with the same time stamp and
    // screen position; either way no longer marked spontaneous.
    const auto *input = static_cast<const QInputEvent *>(event);
    Delivery now;
    now.receiver = watched;
    now.event = event;
    now.type = event->type();
    now.timestamp = input->timestamp();
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<const QWheelEvent *>(event);
        now.globalPosition = wheel->globalPosition();
        now.detail = int(wheel->buttons());
        now.angleDelta = wheel->angleDelta();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        now.detail = static_cast<const QKeyEvent *>(event)->key();
    } else {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        now.globalPosition = mouse->globalPosition();
        now.detail = int(mouse->button()) | int(mouse->buttons()) << 8;
    }

    bool copy = false;
    if (!event->spontaneous() && m_last.receiver && m_last.type == now.type && m_last.timestamp == now.timestamp
        && m_last.detail == now.detail && m_last.angleDelta == now.angleDelta) {
        const bool samePointer = m_last.event == now.event;
        const bool sameSpot = now.type != QEvent::KeyPress && now.type != QEvent::KeyRelease
                              && m_last.globalPosition == now.globalPosition;
        if (samePointer || sameSpot) {
            const auto *child = qobject_cast<const QWidget *>(m_last.receiver.data());
            for (const QWidget *w = child ? child->parentWidget() : nullptr; w && !copy; w = w->parentWidget())
                copy = w == watched;
        }
        // A widget that hands the very event on to another of its own (a
        // scroll area to its scroll bar) delivers the same input once more.
        if (samePointer && watched != m_last.receiver)
            copy = true;
    }
    m_last = now;
    return copy;
}

} // namespace ui
