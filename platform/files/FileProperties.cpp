#include "platform/files/FileProperties.h"

#include "platform/core/Logging.h"
#include "platform/files/FileLayer.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

QDateTime LocalTime(const struct statx_timestamp &t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::LocalTime);
}

bool Compressed(const QByteArray &name)
{
    // A FIFO opened without O_NONBLOCK would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & FS_COMPR_FL);
}

} // namespace

std::optional<FileProperties> ReadFileProperties(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct statx info {};
    if (name.isEmpty()
        || ::statx(AT_FDCWD, name.constData(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    FileProperties properties;
    properties.readOnly = !(info.stx_mode & S_IWUSR);
    properties.hidden = QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
    properties.compressed = S_ISREG(info.stx_mode) && Compressed(name);
    if (info.stx_mask & STATX_BTIME)
        properties.created = LocalTime(info.stx_btime);
    properties.modified = LocalTime(info.stx_mtime);
    properties.accessed = LocalTime(info.stx_atime);
    return properties;
}

bool SetReadOnly(const QString &path, bool readOnly)
{
    // The mode of a link is not the file's: change the file it leads to.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QByteArray name = QFile::encodeName(target.isEmpty() ? path : target);
    struct stat info {};
    if (Layer().StatPath(name, &info) != 0) {
        qCWarning(lcFiles) << "the file" << path << "cannot be looked at:" << strerror(errno);
        return false;
    }
    const mode_t mode = info.st_mode & 07777;
    const mode_t wanted = readOnly ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
    if (wanted == mode)
        return true;
    if (Layer().ChmodPath(name, wanted) != 0) {
        qCWarning(lcFiles) << "the permissions of" << path << "could not be changed:" << strerror(errno);
        return false;
    }
    return true;
}

QDateTime LocalDateTime(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // In a gap: read the clock with the offset in force just before it.
    QDateTime before = local;
    for (int minutes = 1; minutes <= 24 * 60 && !before.isValid(); ++minutes) {
        const QDateTime naive = QDateTime(date, time, Qt::UTC).addSecs(-60 * minutes);
        before = QDateTime(naive.date(), naive.time(), Qt::LocalTime);
    }
    if (!before.isValid())
        return local;
    return QDateTime(date, time, Qt::UTC).addSecs(-before.offsetFromUtc()).toLocalTime();
}

bool SetModifiedTime(const QString &path, const QDateTime &time)
{
    if (!time.isValid())
        return false;
    const int fd = Layer().Open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        qCWarning(lcFiles) << "the file" << path << "cannot be opened for its times:" << strerror(errno);
        return false;
    }
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    times[1].tv_nsec = long((ms - qint64(times[1].tv_sec) * 1000) * 1000000);
    const bool set = Layer().SetTimes(fd, times) == 0;
    const int error = errno;
    Layer().Close(fd);
    if (!set)
        qCWarning(lcFiles) << "the modification time of" << path << "could not be set:" << strerror(error);
    return set;
}

} // namespace files
