#include "tessivo/TrayIcon.h"

namespace tessivo {

// The icon itself comes with the tray menu's own work.
void AddTrayIcon(ui::Form *, const QString &) {}

void DeleteTrayIcon(ui::Form *) {}

} // namespace tessivo
