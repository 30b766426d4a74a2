#include "tessivo/TrayIcon.h"

#include "platform/ui/Form.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace tessivo {

namespace {

// The one icon of the program and the form it belongs to.
QPointer<QSystemTrayIcon> trayIcon;
QPointer<const ui::Form> trayOwner;

} // namespace

void AddTrayIcon(ui::Form *form, const QString &tip, QMenu *menu)
{
    if (!form || (trayIcon && trayOwner == form))
        return;
    delete trayIcon.data();
    auto *icon = new QSystemTrayIcon(form);
    icon->setObjectName(QStringLiteral("TrayIcon"));
    icon->setIcon(QIcon(QStringLiteral(":/tessivo/tessivo.png")));
    icon->setToolTip(tip.isEmpty() ? form->caption() : tip);
    // Before it shows, so that a tray host gets the menu with the icon.
    if (menu)
        icon->setContextMenu(menu);
    icon->show();
    trayIcon = icon;
    trayOwner = form;
}

void DeleteTrayIcon(ui::Form *form)
{
    if (!trayIcon || trayOwner != form)
        return;
    trayIcon->hide();
    delete trayIcon.data();
    trayOwner = nullptr;
}

QSystemTrayIcon *TrayIconOf(const ui::Form *form)
{
    return trayIcon && trayOwner == form ? trayIcon.data() : nullptr;
}

} // namespace tessivo
