#include "platform/desktop/Desktop.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <QDesktopServices>

namespace desktop {

bool OpenAddress(const QUrl &address)
{
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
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
