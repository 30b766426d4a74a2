#include "tests/support/PrivateMount.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace support {

namespace {

QString SystemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

dev_t DeviceOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : dev_t(-1);
}

} // namespace

bool EnterPrivateMountNamespace(QString *whyNot)
{
    static int state = 0; // 0 not tried, 1 entered, -1 refused
    static QString reason;
    if (state == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            reason = SystemError("no private mount namespace (needs root or CAP_SYS_ADMIN): unshare");
            state = -1;
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            reason = SystemError("the mounts could not be made private");
            state = -1;
        } else {
            state = 1;
        }
    }
    if (state < 0 && whyNot)
        *whyNot = reason;
    return state > 0;
}

std::unique_ptr<PrivateTmpfs> PrivateTmpfs::Mount(qint64 bytes, QString *whyNot)
{
    if (!EnterPrivateMountNamespace(whyNot))
        return nullptr;
    std::unique_ptr<PrivateTmpfs> fs(new PrivateTmpfs);
    if (!fs->m_dir.isValid()) {
        if (whyNot)
            *whyNot = QStringLiteral("no temporary folder for the mount point");
        return nullptr;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(fs->path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        if (whyNot)
            *whyNot = SystemError("a tmpfs could not be mounted");
        return nullptr;
    }
    fs->m_mounted = true;
    return fs;
}

PrivateTmpfs::~PrivateTmpfs()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

bool PrivateTmpfs::setReadOnly(bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, flags, nullptr) == 0;
}

QString PrivateTmpfs::fill(qint64 leaveBytes)
{
    const QString filler = filePath(QStringLiteral("filler.bin"));
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    const QByteArray block(64 * 1024, 'F');
    bool ok = true;
    for (;;) {
        struct statvfs info {};
        if (::fstatvfs(fd, &info) != 0) {
            ok = false;
            break;
        }
        const qint64 free = qint64(info.f_bavail) * qint64(info.f_frsize);
        if (free <= leaveBytes)
            break;
        const size_t step = size_t(std::min<qint64>(block.size(), std::max<qint64>(free - leaveBytes, 1)));
        if (::write(fd, block.constData(), step) <= 0)
            break; // full
    }
    ::close(fd);
    return ok ? filler : QString();
}

std::unique_ptr<BindMount> BindMount::Make(const QString &from, const QString &to, QString *whyNot)
{
    if (!EnterPrivateMountNamespace(whyNot))
        return nullptr;
    if (::mount(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), nullptr, MS_BIND, nullptr)
        != 0) {
        if (whyNot)
            *whyNot = SystemError("a bind mount could not be made");
        return nullptr;
    }
    return std::unique_ptr<BindMount>(new BindMount(to));
}

BindMount::~BindMount()
{
    ::umount2(QFile::encodeName(m_to).constData(), MNT_DETACH);
}

QString FolderOnAnotherDevice(const QString &folder)
{
    const dev_t here = DeviceOf(folder);
    const QStringList places = {QStringLiteral("/dev/shm"), QDir::tempPath(), QStringLiteral("/var/tmp"),
                                QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)};
    for (const QString &place : places) {
        if (place.isEmpty() || DeviceOf(place) == dev_t(-1) || DeviceOf(place) == here)
            continue;
        QByteArray pattern = QFile::encodeName(place + QStringLiteral("/suite-XXXXXX"));
        if (::mkdtemp(pattern.data()))
            return QFile::decodeName(pattern);
    }
    return {};
}

} // namespace support
