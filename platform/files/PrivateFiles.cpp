#include "platform/files/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privatefiles {

namespace {

constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;

bool failed(QString *why, const QString &path, const QString &cause)
{
    if (why)
        *why = path + QStringLiteral(": ") + cause;
    return false;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool MakeFolders(const QString &folder, QString *why)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The folders to make, outermost first.
    QStringList missing;
    for (QString path = target; !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &path : missing) {
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), FolderMode) == 0) {
            // The umask may have taken bits the user needs (0277 leaves 0500).
            if (::chmod(name.constData(), FolderMode) != 0)
                return failed(why, path, errnoText(errno));
        } else if (errno != EEXIST) {
            return failed(why, path, errnoText(errno));
        }
    }
    return QFileInfo(target).isDir() || failed(why, target, QStringLiteral("not a folder"));
}

bool MakePrivateFolder(const QString &folder, QString *why)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!MakeFolders(target, why))
        return false;
    const QByteArray name = QFile::encodeName(target);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return failed(why, target, errnoText(errno));
    if (!S_ISDIR(st.st_mode))
        return failed(why, target, QStringLiteral("not a folder"));
    if (st.st_uid != ::geteuid())
        return failed(why, target, QStringLiteral("a folder of another user"));
    if ((st.st_mode & 07777) != FolderMode && ::chmod(name.constData(), FolderMode) != 0)
        return failed(why, target, errnoText(errno));
    return true;
}

bool NarrowToUser(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || failed(why, path, errnoText(errno));
    if ((st.st_mode & 077) == 0)
        return true;
    if (st.st_uid != ::geteuid())
        return failed(why, path, QStringLiteral("a file of another user"));
    if (::chmod(name.constData(), st.st_mode & 07700) != 0)
        return failed(why, path, errnoText(errno));
    return true;
}

int CreatePrivateFile(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode);
    if (fd < 0) {
        failed(why, path, errnoText(errno));
        return -1;
    }
    if (::fchmod(fd, FileMode) != 0) {
        failed(why, path, errnoText(errno));
        ::close(fd);
        ::unlink(name.constData());
        return -1;
    }
    return fd;
}

} // namespace privatefiles
