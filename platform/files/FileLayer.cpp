#include "platform/files/FileLayer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace files {

FileLayer::~FileLayer() = default;

int FileLayer::Open(const QByteArray &path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int FileLayer::Close(int fd)
{
    return ::close(fd);
}

ssize_t FileLayer::ReadAt(int fd, void *buffer, size_t count, off_t offset)
{
    return ::pread(fd, buffer, count, offset);
}

ssize_t FileLayer::WriteAt(int fd, const void *buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

ssize_t FileLayer::CopyRange(int from, off_t *fromOffset, int to, off_t *toOffset, size_t count)
{
    return ::copy_file_range(from, fromOffset, to, toOffset, count, 0);
}

int FileLayer::Sync(int fd, bool dataOnly)
{
    return dataOnly ? ::fdatasync(fd) : ::fsync(fd);
}

int FileLayer::StatPath(const QByteArray &path, struct stat *info, bool followLinks)
{
    return followLinks ? ::stat(path.constData(), info) : ::lstat(path.constData(), info);
}

int FileLayer::StatFd(int fd, struct stat *info)
{
    return ::fstat(fd, info);
}

int FileLayer::StatFs(const QByteArray &path, struct statvfs *info)
{
    return ::statvfs(path.constData(), info);
}

int FileLayer::Rename(const QByteArray &from, const QByteArray &to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

int FileLayer::Link(const QByteArray &from, const QByteArray &to, int flags)
{
    return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

int FileLayer::Unlink(const QByteArray &path)
{
    return ::unlink(path.constData());
}

int FileLayer::ChmodFd(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileLayer::ChmodPath(const QByteArray &path, mode_t mode)
{
    return ::fchmodat(AT_FDCWD, path.constData(), mode, AT_SYMLINK_NOFOLLOW);
}

int FileLayer::SetTimes(int fd, const struct timespec times[2])
{
    return ::futimens(fd, times);
}

ssize_t FileLayer::Random(void *buffer, size_t count)
{
    ssize_t n;
    do {
        n = ::getrandom(buffer, count, 0);
    } while (n < 0 && errno == EINTR);
    return n;
}

int FileLayer::Truncate(int fd, off_t length)
{
    int result;
    do {
        result = ::ftruncate(fd, length);
    } while (result < 0 && errno == EINTR);
    return result;
}

namespace {
FileLayer *installed = nullptr;
} // namespace

FileLayer &Layer()
{
    static FileLayer real;
    return installed ? *installed : real;
}

void SetFileLayer(FileLayer *layer)
{
    installed = layer;
}

} // namespace files
