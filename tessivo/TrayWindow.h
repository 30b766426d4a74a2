#pragma once
// The player program's window "Tessivo", for a desktop without a tray: the
// items of the tray menu as a column of buttons, a line where the menu has a
// separator, the options as a button that opens their sub-menu. The items
// are the menu's own actions, so states, ticks and clicks are the menu's.
// Its close box does what the menu's Exit does (Exit asks first).
#include "platform/ui/Form.h"

#include <QList>
#include <QRect>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace tessivo {

class TrayWindow : public ui::Form {
    Q_OBJECT
public:
    // The layout, inner pixels: a margin all round, then each entry in the
    // menu's order, an item RowHeight high, a separator SeparatorHeight.
    static constexpr int Margin = 6;
    static constexpr int RowHeight = 24;
    static constexpr int SeparatorHeight = 9;
    static constexpr int ItemWidth = 232;
    // The place of entry `index` of a menu whose entries are separators
    // where `separators` says so, inside the window.
    static QRect EntryRect(const QList<bool> &separators, int index);

    // `closeItem` is what the close box triggers; `refresh` sets the items'
    // states (it runs as the window shows, is activated or the pointer comes in).
    TrayWindow(QMenu *menu, QAction *closeItem, std::function<void()> refresh);
    ~TrayWindow() override;

    // The button of each item, in the menu's order (separators have none).
    const QList<QToolButton *> &items() const { return m_items; }

    // Shows the window at the bottom right of the work area, where the tray
    // would be, the first time; later where the user left it.
    void ShowStandIn();
    // Brings it forward, restored when it was minimised.
    void BringForward();

    void Form_Activate() override;

protected:
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QAction *m_closeItem;
    std::function<void()> m_refresh;
    QList<QToolButton *> m_items;
    bool m_placed = false;
};

} // namespace tessivo
