#include "common/SystemMonitor.h"

#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/WindowMessage.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/FolderWatch.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

quintptr ShellNotifyHandle = 0;

namespace {

// The property a hooked window carries, as the original kept the previous
// window procedure in it.
const char *const HookProperty = "OldWndProc";

// Watches one window: its messages go through MonitorWindowProc before the
// window handles them; the program's activation becomes a message to it.
class MonitorHook : public QObject {
public:
    explicit MonitorHook(QWidget *window) : m_window(window)
    {
        m_active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        window->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            if (active == m_active)
                return;
            m_active = active;
            SendWindowMessage(m_window, wm::ActivateApp, active ? 1 : 0, 0);
        });
    }
    // Stops watching at once; the object goes when the event it may be
    // handling now is done.
    void detach()
    {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = nullptr;
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == WindowMessageEvent::eventType()) {
            auto *message = static_cast<WindowMessageEvent *>(event);
            message->result = MonitorWindowProc(m_window, message->message, message->wParam, message->lParam);
        }
        return false; // on to the window
    }

private:
    QPointer<QWidget> m_window;
    bool m_active = false;
};

QHash<const QObject *, MonitorHook *> &hooks()
{
    static QHash<const QObject *, MonitorHook *> map;
    return map;
}

FolderWatch *shellWatch = nullptr;
quintptr lastRegistration = 0;

} // namespace

bool HookWindow(QWidget *window)
{
    if (window && !window->property(HookProperty).isValid() && !hooks().contains(window)) {
        auto *hook = new MonitorHook(window);
        hooks().insert(window, hook);
        window->setProperty(HookProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hook)));
        // A window being destroyed takes its hook with it.
        QObject::connect(window, &QObject::destroyed, hook, [window] { delete hooks().take(window); });
        return true;
    }
    ShowMessage(QStringLiteral("Unable to successfully subclass &H")
                    + QString::number(WindowHandle(window), 16).toUpper(),
                16);
    return false;
}

bool UnhookWindow(QWidget *window)
{
    if (!window || !window->property(HookProperty).isValid())
        return false;
    window->setProperty(HookProperty, QVariant());
    if (MonitorHook *hook = hooks().take(window))
        hook->detach();
    return true;
}

bool StartShellNotify(QWidget *window)
{
    if (ShellNotifyHandle != 0 || !window)
        return false;
    shellWatch = new FolderWatch(FileSystem ? FileSystem->driveSource() : SystemDriveSource());
    shellWatch->followShownFolders();
    QPointer<QWidget> target(window);
    QObject::connect(shellWatch, &FolderWatch::changed, shellWatch,
                     [target](long event, const QString &path, const QString &newPath) {
                         PostWindowMessage(target, wm::ShellNotify, 0, event, path, newPath);
                     });
    ShellNotifyHandle = ++lastRegistration;
    return true;
}

bool StopShellNotify()
{
    if (ShellNotifyHandle == 0)
        return false;
    delete shellWatch;
    shellWatch = nullptr;
    ShellNotifyHandle = 0;
    return true;
}

FolderWatch *ShellNotifyWatch()
{
    return shellWatch;
}

qintptr MonitorWindowProc(QWidget *window, unsigned message, quintptr wParam, qintptr lParam)
{
    switch (message) {
    case wm::SysCommand: Services().HandleSystemCommand(std::uint32_t(wParam)); break;
    case wm::ActivateApp:
        if (wParam != 0)
            Services().HandleAppActivate();
        else
            Services().HandleAppDeactivate();
        break;
    case wm::NcDestroy: UnhookWindow(window); break;
    case wm::ShellNotify:
        switch (lParam) {
        case shellevent::MkDir:
        case shellevent::RmDir:
        case shellevent::DriveRemoved:
        case shellevent::DriveAdd:
        case shellevent::RenameFolder: Services().HandleFolderChange(); break;
        default: break;
        }
        break;
    default: break;
    }
    return 0;
}
