// The browser's keys: Ctrl shortcuts at key-down, Alt ones at key-up, F2,
// and the shared keys. The window sees every key first, also those bound
// for a page (key preview).
#include "platform/core/KeyCodes.h"
#include "tessivo/Browser.h"
#include "tessivo/FormRoutines.h"

#include "controls/AutoComplete.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace tessivo {

namespace {

// Whether the window's focus is in one of the pages (not in its own boxes).
bool focusInPage(const QWidget *window, const QFrame *frame)
{
    for (QWidget *w = window->focusWidget(); w; w = w->parentWidget())
        if (w == frame)
            return true;
    return false;
}

} // namespace

void Browser::Form_KeyDown(int &KeyCode, int &Shift)
{
    if (Shift == vk::CtrlMask) {
        // The Edit items' state is the one seen when the Edit menu last opened.
        auto editItem = [](QAction *item, const std::function<void()> &run) {
            if (item->isEnabled())
                run();
        };
        bool handled = true;
        switch (KeyCode) {
        case 'A': editItem(mnuEditSelectAll, [this] { mnuEditSelectAll_Click(); }); break;
        case 'C': editItem(mnuEditCopy, [this] { mnuEditCopy_Click(); }); break;
        case 'F': editItem(mnuEditFind, [this] { findButton_Click(); }); break;
        case 'N': newpageButton_Click(); break;
        case 'O': openButton_Click(); break;
        case 'P': mnuFilePrint_Click(); break;
        case 'S': mnuFileSave_Click(); break;
        case 'V': editItem(mnuEditPaste, [this] { mnuEditPaste_Click(); }); break;
        case 'X': editItem(mnuEditCut, [this] { mnuEditCut_Click(); }); break;
        default:
            handled = false;
            HandleFormKeyDown(this, KeyCode, Shift, false, false);
            break;
        }
        // A page does not act on the shortcut again by itself; the window's
        // own boxes keep their editing keys.
        if (handled && focusInPage(this, WebFrame))
            KeyCode = 0;
        return;
    }
    if (Shift == vk::AltMask)
        return;
    if (KeyCode == vk::F1 + 1) {
        setWindowStateCode(ui::state::Minimized);
        KeyCode = 0;
        return;
    }
    HandleFormKeyDown(this, KeyCode, Shift, false, false);
}

void Browser::Form_KeyUp(int &KeyCode, int &Shift)
{
    if (Shift != vk::AltMask)
        return;
    switch (KeyCode) {
    case 'A': m_tabs->mnuDeleteAll_Click(); break;
    case 'C': m_tabs->CloseSelectedFromKeys(); break;
    case 'E': MenuBar_Click(1); break;
    case 'F': MenuBar_Click(0); break;
    case 'G': MenuBar_Click(3); break;
    case 'N': newpageButton_Click(); break;
    case 'V': MenuBar_Click(4); break;
    case 'W': MenuBar_Click(2); break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, false); break;
    }
}

bool Browser::eventFilter(QObject *watched, QEvent *event)
{
    // The window filters every event of the program (key preview): only its
    // own few are looked at here.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 5; ++i) {
            if (watched == MenuBar[i] && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                MenuBar_Click(i);
                return true;
            }
        }
    }
    if (ui::Form::eventFilter(watched, event))
        return true;
    if (Combo1 && watched == Combo1->textBox() && event->type() == QEvent::KeyPress)
        return addressBoxKey(static_cast<QKeyEvent *>(event));
    return false;
}

bool Browser::addressBoxKey(QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    Combo1_Enter();
    return true;
}

} // namespace tessivo
