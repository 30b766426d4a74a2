#include "platform/desktop/Desktop.h"

#include <QDesktopServices>

namespace desktop {

bool OpenAddress(const QUrl &address)
{
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace desktop
