#pragma once
// Messages to a window, for the few things the programs' window procedure
// reacts to (its system-menu commands, the program becoming active or
// inactive, the shell's change notices). A message travels as a Qt event to
// the window, so whatever watches the window (HookWindow) sees it first and
// the window itself afterwards.
#include <QEvent>
#include <QString>

class QWidget;

namespace wm {
constexpr unsigned ActivateApp = 28;
constexpr unsigned NcDestroy = 130;
constexpr unsigned SysCommand = 274;
constexpr unsigned ShellNotify = 1025; // the shell's change notice (WM_USER + 1); lParam is the event code
} // namespace wm

class WindowMessageEvent : public QEvent {
public:
    WindowMessageEvent(unsigned message, quintptr wParam, qintptr lParam, QString path = {}, QString newPath = {});
    static QEvent::Type eventType();

    unsigned message;
    quintptr wParam;
    qintptr lParam;
    QString path;    // shell notices: the item that changed
    QString newPath; // and its new name after a rename
    qintptr result = 0;
};

// Delivers the message now and answers what the window procedure answered.
qintptr SendWindowMessage(QWidget *window, unsigned message, quintptr wParam, qintptr lParam);
// Delivers it when the program next handles its events.
void PostWindowMessage(QWidget *window, unsigned message, quintptr wParam, qintptr lParam,
                       const QString &path = QString(), const QString &newPath = QString());

// The window's handle as a number: the id of a surface widget, the
// address of any other widget.
quint64 WindowHandle(const QWidget *window);
