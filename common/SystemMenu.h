#pragma once
// The items a program adds to a window's system menu. The window managers
// of this system offer no such menu to extend, so the items make up the
// window's own context menu: it opens with a right click on the window's
// own place (where it has no control), with the menu key while no control
// of it has the focus, and with Alt+Space.
// Picking an item sends the window the system command (wm::SysCommand) with
// the item's identifier.
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QWidget;

class SystemMenu : public QObject {
    Q_OBJECT
public:
    // The window's menu, made at the first call.
    static SystemMenu *of(QWidget *window);
    // The window's menu, or null when it has none.
    static SystemMenu *find(const QWidget *window);

    void AppendItem(quint32 commandId, const QString &caption);
    void AppendSeparator();

    QMenu *menu() const { return m_menu; }
    bool isEmpty() const;
    // Opens the menu with its top left at a point of the screen.
    void popup(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SystemMenu(QWidget *window);
    QPointer<QWidget> m_window;
    QMenu *m_menu = nullptr;
};
