#include "tests/support/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace support {

void SetWorkArea(const QRect &available)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenGeometryChange(screen, screen->geometry(), available);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace support
