#pragma once
// The player program's icon in the notification area, which carries the
// tray menu. Added once, at the main window's first activation; taken away
// when the main window closes. The desktop's tray host gets it over D-Bus
// (StatusNotifierItem, the menu exported with it); without one it sits in
// the X11 tray, and without either it is simply not seen.
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace ui {
class Form;
}

namespace tessivo {

// Shows the icon of `form` with the tip (the form's caption when the tip
// is empty), the program's picture and `menu` as its context menu. A
// second call changes nothing.
void AddTrayIcon(ui::Form *form, const QString &tip, QMenu *menu = nullptr);
// Takes the form's icon away.
void DeleteTrayIcon(ui::Form *form);
// The form's icon while it has one, else null (to give it its menu and to
// hear its clicks).
QSystemTrayIcon *TrayIconOf(const ui::Form *form);

} // namespace tessivo
