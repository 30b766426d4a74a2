#include "platform/imaging/RegularFile.h"

#include "platform/files/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging {

int OpenRegularFile(const QString &path, qint64 *size)
{
    if (path.isEmpty())
        return -1;
    const QByteArray name = files::NameBytes(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = qint64(st.st_size);
    return fd;
}

QByteArray ReadAt(int fd, qint64 offset, qint64 length)
{
    QByteArray bytes;
    if (fd < 0 || offset < 0 || length <= 0)
        return bytes;
    bytes.resize(qsizetype(length));
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    qint64 size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0)
        return false;
    *bytes = ReadAt(fd, 0, qMin(size, maxBytes));
    ::close(fd);
    return true;
}

} // namespace imaging
