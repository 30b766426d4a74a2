#pragma once
// Keyboard and mouse services: sending keystrokes to the active window,
// the application-wide input hook, and letting waiting events run.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class QEvent;

namespace ui {

// Sends keystrokes to the focused control of the active window without
// waiting for them: "{TAB}" and "+{TAB}" move the focus; also plain
// characters, {ENTER}, {ESC}, {F1}..{F24}, {UP} ... with + (Shift),
// ^ (Ctrl) and % (Alt) in front. Answers false for text it cannot read.
bool SendKeys(const QString &keys);

// Lets the waiting window events run.
void DoEvents();

// Keeps the program's input in the order it came in (installed once, with
// the first window): a mouse press moves the keyboard focus and may activate
// a window before it reaches its control, and a handler of those that lets
// events run (DoEvents) would hand the control the release, the next moves
// and keys first, and the press after them: the click is lost. What comes in
// meanwhile is held back until the press has reached its control.
void KeepInputInOrder();
// A mouse press is on its way to its control (the focus it moves, the
// window it activates, come from a click).
bool PressInDelivery();

// One application-wide filter for mouse, wheel and key events, in front of
// every window of the program. A listener answers true to consume an event.
// Listeners see each event once, at the widget it was meant for: the copies
// Qt hands on to the parents of a widget that ignored it are not shown again.
class InputHook : public QObject {
public:
    using Listener = std::function<bool(QObject *receiver, QEvent *event)>;

    static InputHook &instance();

    int add(Listener listener);
    void remove(int id);
    bool active() const { return !m_listeners.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputHook() = default;
    bool handedOn(QObject *watched, QEvent *event);

    std::map<int, Listener> m_listeners;
    int m_lastId = 0;

    // The delivery seen last, to know the parents' copies of it.
    struct Delivery {
        QPointer<QObject> receiver;
        const QEvent *event = nullptr;
        int type = 0;
        quint64 timestamp = 0;
        QPointF globalPosition;
        int detail = 0;
        QPoint angleDelta;
    };
    Delivery m_last;
};

} // namespace ui
