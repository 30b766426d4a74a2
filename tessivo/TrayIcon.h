#pragma once
// The player program's icon in the notification area, which carries the
// tray menu. Added once, at the main window's first activation; taken away
// when the main window closes. The desktop's tray host gets it over D-Bus
// (StatusNotifierItem, the menu exported with it), else the X11 tray docks
// it. Where the desktop has neither (a default GNOME session), the window
// "Tessivo" (tessivo/TrayWindow.h) stands in for it with the same items;
// when a tray appears later the icon comes back and the window goes, and
// the window comes back when the tray goes again.
#include <QString>
#include <QSystemTrayIcon>
#include <functional>

class QAction;
class QMenu;

namespace ui {
class Form;
}

namespace tessivo {

class TrayWindow;

struct TrayMenu {
    // The icon's context menu, and the stand-in window's items.
    QMenu *menu = nullptr;
    // What the stand-in window's close box triggers.
    QAction *closeItem = nullptr;
    // Sets the items' states before the stand-in window shows them (the
    // menu's own showing runs its aboutToShow).
    std::function<void()> refresh;
    // The icon's clicks.
    std::function<void(QSystemTrayIcon::ActivationReason)> activated;
};

// Shows the icon of `form` with the tip (the form's caption when the tip
// is empty) and the program's picture, or the stand-in window. A second
// call changes nothing.
void AddTrayIcon(ui::Form *form, const QString &tip, const TrayMenu &menu = {});
// Takes the form's icon, or its stand-in window, away for good.
void DeleteTrayIcon(ui::Form *form);
// The form's icon while it has one, else null.
QSystemTrayIcon *TrayIconOf(const ui::Form *form);
// The stand-in window while it stands in for the icon, else null.
TrayWindow *TrayWindowOf(const ui::Form *form);
// The user can reach the form's menu: through its icon or its window.
bool TrayShown(const ui::Form *form);

} // namespace tessivo
