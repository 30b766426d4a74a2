#include "tessivo/MessageRouting.h"

#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "common/WindowMessage.h"
#include "controls/ExplorerTreeView.h"
#include "controls/WorkAreaInfo.h"
#include "platform/ui/Form.h"
#include "tessivo/PlayerActions.h"
#include "tessivo/PlayerWindows.h"
#include "tessivo/core/TessivoModule.h"

#include <QEvent>
#include <QPointer>
#include <cmath>

namespace tessivo {

namespace {

// The players' context-menu filter: one per hooked window.
class TaskbarMenuWndProc : public QObject {
public:
    explicit TaskbarMenuWndProc(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != WindowMessageEvent::eventType())
            return false;
        auto *message = static_cast<WindowMessageEvent *>(event);
        if (message->message != wm::SysCommand || !PlayerSystemMenuCommand(quint32(message->wParam)))
            return QObject::eventFilter(watched, event);
        message->result = 0;
        return true;
    }
};

const char *const FilterProperty = "TaskbarMenuWndProc";

} // namespace

bool PlayerSystemMenuCommand(quint32 id)
{
    PlayerActions &actions = Actions();
    const PlayerTarget target = id < 1020 ? PlayerTarget::Audio : PlayerTarget::CD;
    switch (id) {
    case 1011:
    case 1021: actions.Play(target); return true;
    case 1012:
    case 1022: actions.Pause(target); return true;
    case 1013:
    case 1023: actions.Stop(target); return true;
    case 1014:
    case 1024: actions.Rewind(target); return true;
    case 1015:
    case 1025: actions.JumpBack(target); return true;
    case 1016:
    case 1026: actions.JumpForward(target); return true;
    case 1017: actions.Next(target); return true;
    // The CD player's own next-track step, without the hot key's reset of
    // the track started last.
    case 1027: actions.NextTrackStep(); return true;
    default: return false;
    }
}

void AddPlayerMenuCommands(QWidget *window, quint32 firstId, std::initializer_list<const char *> captions)
{
    SystemMenu *menu = SystemMenu::of(window);
    if (menu->isEmpty()) {
        quint32 id = firstId;
        for (const char *caption : captions)
            menu->AppendItem(id++, QString::fromLatin1(caption));
        menu->AppendSeparator();
    }
    HookTaskbarMenu(window);
}

void HookTaskbarMenu(QWidget *window)
{
    if (!window || window->property(FilterProperty).isValid())
        return;
    auto *filter = new TaskbarMenuWndProc(window);
    window->setProperty(FilterProperty, QVariant::fromValue(static_cast<QObject *>(filter)));
}

void UnhookTaskbarMenu(QWidget *window)
{
    if (!window)
        return;
    QPointer<QObject> filter = window->property(FilterProperty).value<QObject *>();
    window->setProperty(FilterProperty, QVariant());
    if (filter) {
        window->removeEventFilter(filter);
        filter->deleteLater();
    }
}

void UpdateSearchTree()
{
    if (!FindFilesLoaded)
        return;
    if (ExplorerTreeView *tree = Windows().FindFiles().FolderTree())
        tree->SetUpdateFlag();
}

void SysInfo_DisplayChanged(const WorkAreaInfo &sysInfo)
{
    // The real browser keeps its own rule (it never shrinks below its minimum).
    if (!BrowserOpen || Windows().Browser().FitsToWorkAreaItself())
        return;
    ui::Form *browser = Windows().Browser().loadedForm();
    if (!browser || browser->windowStateCode() == ui::state::Maximized)
        return;
    if (browser->windowStateCode() == ui::state::Minimized)
        browser->setWindowStateCode(ui::state::Normal);
    double w = std::trunc(browser->Width());
    double h = std::trunc(browser->Height());
    bool changed = false;
    if (sysInfo.WorkAreaWidth() < w) {
        w = sysInfo.WorkAreaWidth();
        changed = true;
    }
    if (sysInfo.WorkAreaHeight() < h) {
        h = sysInfo.WorkAreaHeight();
        changed = true;
    }
    if (changed)
        browser->Move(browser->Left(), browser->Top(), w, h);
}

} // namespace tessivo
