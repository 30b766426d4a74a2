#include "common/ProgramVersion.h"

#include <QCoreApplication>
#include <QVersionNumber>

QString VersionLine()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    const int major = version.isNull() ? 1 : version.majorVersion();
    const int minor = version.isNull() ? 0 : version.minorVersion();
    return QStringLiteral("Version %1.%2").arg(major).arg(minor);
}
