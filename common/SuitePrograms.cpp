#include "common/SuitePrograms.h"

#include "platform/core/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString SuiteProgramPath(const QString &name)
{
    static const QStringList known{QStringLiteral("quorvane"), QStringLiteral("tessivo"), QStringLiteral("korbelle")};
    if (!known.contains(name))
        return {};
    return QDir::current().absoluteFilePath(name);
}

bool StartSuiteProgram(const QString &name, const QStringList &arguments)
{
    const QString path = SuiteProgramPath(name);
    if (path.isEmpty()) {
        qCWarning(lcDesktop) << "not a program of the suite:" << name;
        return false;
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) {
        qCWarning(lcDesktop) << "no program to start at" << path;
        return false;
    }
    if (!QProcess::startDetached(path, arguments, QDir::currentPath())) {
        qCWarning(lcDesktop) << "could not start" << path;
        return false;
    }
    return true;
}
