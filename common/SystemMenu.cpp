#include "common/SystemMenu.h"

#include "common/WindowMessage.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace {
const char *const MenuProperty = "SystemMenu";
}

SystemMenu::SystemMenu(QWidget *window) : QObject(window), m_window(window)
{
    m_menu = new QMenu(window);
    window->installEventFilter(this);
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (m_window)
            popup(m_window->mapToGlobal(QPoint(0, 0)));
    });
    window->setProperty(MenuProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

SystemMenu *SystemMenu::of(QWidget *window)
{
    if (!window)
        return nullptr;
    if (SystemMenu *menu = find(window))
        return menu;
    return new SystemMenu(window);
}

SystemMenu *SystemMenu::find(const QWidget *window)
{
    if (!window)
        return nullptr;
    return qobject_cast<SystemMenu *>(window->property(MenuProperty).value<QObject *>());
}

void SystemMenu::AppendItem(quint32 commandId, const QString &caption)
{
    QAction *action = m_menu->addAction(caption);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] {
        // The system delivers the command once the menu has closed.
        PostWindowMessage(m_window, wm::SysCommand, commandId, 0);
    });
}

void SystemMenu::AppendSeparator()
{
    m_menu->addSeparator();
}

bool SystemMenu::isEmpty() const
{
    return m_menu->actions().isEmpty();
}

void SystemMenu::popup(const QPoint &globalPos)
{
    if (!isEmpty())
        m_menu->popup(globalPos);
}

bool SystemMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::ContextMenu && !isEmpty()) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // The window's own place only: a right click or the menu key that a
        // control inside it did not take (a control that handles the right
        // button in its mouse handlers leaves the event to its parents) is
        // no request for the window's menu.
        const bool own = menuEvent->reason() == QContextMenuEvent::Mouse
                             ? m_window->childAt(m_window->mapFromGlobal(menuEvent->globalPos())) == nullptr
                             : !m_window->isAncestorOf(QApplication::focusWidget());
        if (!own)
            return false;
        popup(menuEvent->reason() == QContextMenuEvent::Mouse ? menuEvent->globalPos()
                                                              : m_window->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
