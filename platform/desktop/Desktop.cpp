#include "platform/desktop/Desktop.h"

#include "platform/core/Logging.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <QDesktopServices>

namespace desktop {

bool OpenAddress(const QUrl &address)
{
    if (!address.isValid() || address.scheme().isEmpty()) {
        qCWarning(lcDesktop, "Not an address to open: %s", qPrintable(address.toDisplayString(QUrl::RemoveUserInfo)));
        return false;
    }
    if (QDesktopServices::openUrl(address))
        return true;
    qCWarning(lcDesktop, "No program of the desktop opened the %s address", qPrintable(address.scheme()));
    return false;
}

QStringList ResolveCommand(QStringList command)
{
    if (command.isEmpty())
        return {};
    const QString &name = command.first();
    const QString program = name.contains(QLatin1Char('/')) ? (QFileInfo(name).isExecutable() ? name : QString())
                                                            : QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return {};
    command.first() = program;
    return command;
}

} // namespace desktop
