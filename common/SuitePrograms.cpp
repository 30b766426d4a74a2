#include "common/SuitePrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

namespace {
Q_LOGGING_CATEGORY(lcSuite, "quorvane.programs", QtWarningMsg)
}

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
        qCWarning(lcSuite) << "not a program of the suite:" << name;
        return false;
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) {
        qCWarning(lcSuite) << "no program to start at" << path;
        return false;
    }
    if (!QProcess::startDetached(path, arguments, QDir::currentPath())) {
        qCWarning(lcSuite) << "could not start" << path;
        return false;
    }
    return true;
}
