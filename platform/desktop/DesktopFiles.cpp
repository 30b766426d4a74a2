#include "platform/desktop/DesktopFiles.h"

#include "platform/core/Logging.h"
#include "platform/desktop/XdgFolders.h"
#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace desktop {

namespace {
// `name` in `folder`, where each "-" of the name may also be a subfolder.
QString findIn(const QString &folder, const QString &name)
{
    const QString direct = folder + u'/' + name;
    if (QFileInfo(direct).isFile())
        return direct;
    for (qsizetype dash = name.indexOf(u'-'); dash > 0; dash = name.indexOf(u'-', dash + 1)) {
        const QString sub = folder + u'/' + name.left(dash);
        if (QFileInfo(sub).isDir()) {
            const QString found = findIn(sub, name.mid(dash + 1));
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}
} // namespace

bool IsDesktopFileId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+\\.desktop$"));
    return pattern.match(id).hasMatch();
}

QString FindDesktopFile(const QString &id)
{
    if (!IsDesktopFileId(id))
        return {};
    QStringList folders{DataHome()};
    folders << DataDirs();
    for (const QString &folder : folders) {
        const QString found = findIn(folder + QStringLiteral("/applications"), id);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

WriteResult WriteFileIfChanged(const QString &path, const QByteArray &content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.size() == content.size() && current.readAll() == content)
        return WriteResult::Unchanged;
    current.close();
    const QString folder = QFileInfo(path).absolutePath();
    // What the programs write here (launchers, handlers) says what runs:
    // the user's alone, whatever the umask.
    if (!privatefiles::MakeFolders(folder)) {
        qCWarning(lcDesktop, "%s cannot be written: its folder cannot be made", qPrintable(path));
        return WriteResult::Failed;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || out.write(content) != content.size() || !out.commit()) {
        qCWarning(lcDesktop, "%s cannot be written (%s)", qPrintable(path), qPrintable(out.errorString()));
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

WriteResult RemoveFileIfThere(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return WriteResult::Unchanged;
    if (file.remove())
        return WriteResult::Written;
    qCWarning(lcDesktop, "%s cannot be removed (%s)", qPrintable(path), qPrintable(file.errorString()));
    return WriteResult::Failed;
}

bool RunUpdateTool(const QString &program, const QString &folder)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        qCWarning(lcDesktop, "%s is not installed: %s is not indexed", qPrintable(program), qPrintable(folder));
        return false;
    }
    // Two programs of the suite indexing one folder at once trip over each
    // other's temporary files: one run at a time.
    const QString lockPath = QDir::cleanPath(folder) + QStringLiteral(".update.lock");
    privatefiles::MakeFolders(QFileInfo(lockPath).absolutePath());
    QLockFile lock(lockPath);
    if (!lock.tryLock(60000)) {
        qCWarning(lcDesktop, "%s was not run on %s: another program kept it busy", qPrintable(program),
                  qPrintable(folder));
        return false;
    }
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(found, {folder});
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        qCWarning(lcDesktop, "%s did not finish on %s", qPrintable(program), qPrintable(folder));
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qCWarning(lcDesktop, "%s failed on %s: %s", qPrintable(program), qPrintable(folder),
                  tool.readAll().trimmed().constData());
        return false;
    }
    return true;
}

} // namespace desktop
