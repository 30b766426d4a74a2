#pragma once
// The player program's icon in the notification area, which carries the
// tray menu. Added once, at the main window's first activation; taken away
// when the main window closes.
#include <QString>

namespace ui {
class Form;
}

namespace tessivo {

void AddTrayIcon(ui::Form *form, const QString &tip);
void DeleteTrayIcon(ui::Form *form);

} // namespace tessivo
