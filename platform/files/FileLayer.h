#pragma once
// The system calls through which the programs copy, move and wipe files.
// The real layer hands each call straight to the system and is the default;
// a test installs a layer of its own (tests/support/FaultyFileLayer.h) that
// fails chosen calls or watches them. Every call answers as its system call
// does: -1 (or a short count) with errno set on a failure.
#include <QByteArray>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <time.h>

namespace files {

// The kinds of call, for layers that count or fail them.
enum class FileCall {
    Open,
    Close,
    Read,
    Write,
    CopyRange,
    Sync,
    Stat,
    StatFs,
    Rename,
    Link,
    Unlink,
    Chmod,
    Times,
    Random,
    Truncate,
};

class FileLayer {
public:
    virtual ~FileLayer();

    // open(2).
    virtual int Open(const QByteArray &path, int flags, mode_t mode = 0);
    virtual int Close(int fd);
    // pread(2) and pwrite(2).
    virtual ssize_t ReadAt(int fd, void *buffer, size_t count, off_t offset);
    virtual ssize_t WriteAt(int fd, const void *buffer, size_t count, off_t offset);
    // copy_file_range(2).
    virtual ssize_t CopyRange(int from, off_t *fromOffset, int to, off_t *toOffset, size_t count);
    // fsync(2); with dataOnly fdatasync(2).
    virtual int Sync(int fd, bool dataOnly = false);
    // stat(2), or lstat(2) when followLinks is false; fstat(2).
    virtual int StatPath(const QByteArray &path, struct stat *info, bool followLinks = true);
    virtual int StatFd(int fd, struct stat *info);
    // statvfs(3).
    virtual int StatFs(const QByteArray &path, struct statvfs *info);
    // renameat2(2) with flags such as RENAME_NOREPLACE (0 for a plain rename).
    virtual int Rename(const QByteArray &from, const QByteArray &to, unsigned flags = 0);
    // linkat(2) with flags such as AT_SYMLINK_FOLLOW.
    virtual int Link(const QByteArray &from, const QByteArray &to, int flags = 0);
    // unlink(2).
    virtual int Unlink(const QByteArray &path);
    // fchmod(2); and the mode of a path that is not a symbolic link
    // (fchmodat(2) with AT_SYMLINK_NOFOLLOW).
    virtual int ChmodFd(int fd, mode_t mode);
    virtual int ChmodPath(const QByteArray &path, mode_t mode);
    // futimens(2): times[0] access, times[1] modification.
    virtual int SetTimes(int fd, const struct timespec times[2]);
    // getrandom(2).
    virtual ssize_t Random(void *buffer, size_t count);
    // ftruncate(2).
    virtual int Truncate(int fd, off_t length);
};

// The installed layer; the real one until a test installs another.
FileLayer &Layer();
// Installs a layer (not owned); null restores the real one.
void SetFileLayer(FileLayer *layer);

} // namespace files
