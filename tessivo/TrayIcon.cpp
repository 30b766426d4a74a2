#include "tessivo/TrayIcon.h"

#include "platform/desktop/TrayHost.h"
#include "platform/ui/Form.h"
#include "tessivo/TrayWindow.h"
#include "tessivo/core/TessivoLogging.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>

namespace tessivo {

namespace {

// The tray of the one form that has it: the icon while the desktop has a
// tray for it, else the stand-in window.
class Tray : public QObject {
public:
    Tray(ui::Form *form, const QString &tip, TrayMenu menu)
        : QObject(form), m_owner(form), m_tip(tip.isEmpty() ? form->caption() : tip), m_menu(std::move(menu)),
          m_host(new desktop::TrayHost(this))
    {
        connect(m_host, &desktop::TrayHost::changed, this, &Tray::follow);
        follow();
    }
    ~Tray() override
    {
        if (m_icon) {
            m_icon->hide();
            delete m_icon.data();
        }
        if (m_window) {
            m_window->Unload();
            delete m_window.data();
        }
    }
    Tray(const Tray &) = delete;
    Tray &operator=(const Tray &) = delete;

    const ui::Form *owner() const { return m_owner; }
    QSystemTrayIcon *icon() const { return m_icon; }
    TrayWindow *window() const { return m_standingIn ? m_window.data() : nullptr; }

private:
    // Which tray Qt's icons use is settled by the first icon (Qt asks the
    // session bus once per process): only that kind counts from then on.
    enum class Kind { Unsettled, Bus, X11 };

    bool trayThere() const
    {
        switch (m_kind) {
        case Kind::Unsettled: return m_host->busHost() || m_host->x11Tray();
        case Kind::Bus: return m_host->busHost();
        case Kind::X11: return m_host->x11Tray();
        }
        return false;
    }

    void follow()
    {
        if (trayThere())
            showIcon();
        else
            showWindow();
    }

    void showIcon()
    {
        if (m_kind == Kind::Unsettled)
            m_kind = m_host->busHost() ? Kind::Bus : Kind::X11;
        if (!m_icon) {
            auto *icon = new QSystemTrayIcon(this);
            icon->setObjectName(QStringLiteral("TrayIcon"));
            icon->setIcon(QIcon(QStringLiteral(":/tessivo/tessivo.png")));
            icon->setToolTip(m_tip);
            // Before it shows, so that a tray host gets the menu with the icon.
            if (m_menu.menu)
                icon->setContextMenu(m_menu.menu);
            if (m_menu.activated)
                connect(icon, &QSystemTrayIcon::activated, this, m_menu.activated);
            icon->show();
            m_icon = icon;
            qCInfo(lcStartup, "tray icon shown");
        }
        // Kept for a later loss of the tray: the window may be inside one of
        // its own handlers now.
        if (m_standingIn) {
            m_standingIn = false;
            m_window->Hide();
        }
    }

    void showWindow()
    {
        if (m_icon) {
            m_icon->hide();
            m_icon->deleteLater();
            m_icon = nullptr;
        }
        if (!m_window)
            m_window = new TrayWindow(m_menu.menu, m_menu.closeItem, m_menu.refresh);
        if (!m_standingIn) {
            m_standingIn = true;
            m_window->ShowStandIn();
            qCInfo(lcStartup, "no tray: the window stands in for the icon");
        }
    }

    QPointer<const ui::Form> m_owner;
    QString m_tip;
    TrayMenu m_menu;
    desktop::TrayHost *m_host;
    Kind m_kind = Kind::Unsettled;
    QPointer<QSystemTrayIcon> m_icon;
    QPointer<TrayWindow> m_window;
    bool m_standingIn = false;
};

QPointer<Tray> theTray;

Tray *TrayOf(const ui::Form *form)
{
    return theTray && form && theTray->owner() == form ? theTray.data() : nullptr;
}

} // namespace

void AddTrayIcon(ui::Form *form, const QString &tip, const TrayMenu &menu)
{
    if (!form || TrayOf(form))
        return;
    delete theTray.data();
    theTray = new Tray(form, tip, menu);
}

void DeleteTrayIcon(ui::Form *form)
{
    if (Tray *tray = TrayOf(form))
        delete tray;
}

QSystemTrayIcon *TrayIconOf(const ui::Form *form)
{
    const Tray *tray = TrayOf(form);
    return tray ? tray->icon() : nullptr;
}

TrayWindow *TrayWindowOf(const ui::Form *form)
{
    const Tray *tray = TrayOf(form);
    return tray ? tray->window() : nullptr;
}

bool TrayShown(const ui::Form *form)
{
    return TrayIconOf(form) || TrayWindowOf(form);
}

} // namespace tessivo
