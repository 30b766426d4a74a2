#include "tests/support/FaultyFileLayer.h"

#include <cerrno>

namespace support {

using files::FileCall;

FaultyFileLayer::FaultyFileLayer() : m_previous(&files::Layer())
{
    files::SetFileLayer(this);
}

FaultyFileLayer::~FaultyFileLayer()
{
    files::SetFileLayer(m_previous);
}

void FaultyFileLayer::FailCall(FileCall kind, int n, int error)
{
    m_failures[kind][n] = error;
}

void FaultyFileLayer::FailEvery(FileCall kind, int error)
{
    m_failEvery[kind] = error;
}

void FaultyFileLayer::FailIf(FileCall kind, std::function<bool(const Call &)> when, int error)
{
    m_conditions.emplace_back(kind, std::move(when), error);
}

void FaultyFileLayer::WriteShort(int n)
{
    m_shortWrite = n;
}

void FaultyFileLayer::OnCall(FileCall kind, std::function<void(const Call &)> hook)
{
    m_hooks[kind] = std::move(hook);
}

std::vector<FaultyFileLayer::Call> FaultyFileLayer::calls(FileCall kind) const
{
    std::vector<Call> out;
    for (const Call &c : m_calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

int FaultyFileLayer::count(FileCall kind) const
{
    const auto it = m_counts.find(kind);
    return it == m_counts.end() ? 0 : it->second;
}

int FaultyFileLayer::begin(Call &call)
{
    call.number = ++m_counts[call.kind];
    if (const auto hook = m_hooks.find(call.kind); hook != m_hooks.end() && hook->second)
        hook->second(call);
    for (const auto &[kind, when, error] : m_conditions)
        if (kind == call.kind && when(call))
            return error;
    if (const auto every = m_failEvery.find(call.kind); every != m_failEvery.end())
        return every->second;
    if (const auto kind = m_failures.find(call.kind); kind != m_failures.end()) {
        if (const auto n = kind->second.find(call.number); n != kind->second.end())
            return n->second;
    }
    return 0;
}

long FaultyFileLayer::finish(Call &call, long result)
{
    call.result = result;
    call.error = result < 0 ? errno : 0;
    const int saved = errno;
    m_calls.push_back(call);
    errno = saved;
    return result;
}

#define FAULTY_BEGIN(call)                                                                                             \
    if (const int injected = begin(call)) {                                                                            \
        errno = injected;                                                                                              \
        return finish(call, -1);                                                                                       \
    }

int FaultyFileLayer::Open(const QByteArray &path, int flags, mode_t mode)
{
    Call call{FileCall::Open};
    call.path = path;
    call.flags = flags;
    FAULTY_BEGIN(call)
    const int fd = m_real.Open(path, flags, mode);
    call.fd = fd;
    return int(finish(call, fd));
}

int FaultyFileLayer::Close(int fd)
{
    Call call{FileCall::Close};
    call.fd = fd;
    if (const int injected = begin(call)) {
        // A close that fails still frees the descriptor, as close(2) does.
        m_real.Close(fd);
        errno = injected;
        return int(finish(call, -1));
    }
    return int(finish(call, m_real.Close(fd)));
}

ssize_t FaultyFileLayer::ReadAt(int fd, void *buffer, size_t count, off_t offset)
{
    Call call{FileCall::Read};
    call.fd = fd;
    call.count = count;
    call.offset = offset;
    FAULTY_BEGIN(call)
    return finish(call, m_real.ReadAt(fd, buffer, count, offset));
}

ssize_t FaultyFileLayer::WriteAt(int fd, const void *buffer, size_t count, off_t offset)
{
    Call call{FileCall::Write};
    call.fd = fd;
    call.count = count;
    call.offset = offset;
    FAULTY_BEGIN(call)
    size_t amount = count;
    if (call.number == m_shortWrite && count > 0)
        amount = count / 2;
    if (m_keepData)
        call.data = QByteArray(static_cast<const char *>(buffer), qsizetype(amount));
    if (amount == 0)
        return finish(call, 0);
    return finish(call, m_real.WriteAt(fd, buffer, amount, offset));
}

ssize_t FaultyFileLayer::CopyRange(int from, off_t *fromOffset, int to, off_t *toOffset, size_t count)
{
    Call call{FileCall::CopyRange};
    call.fd = to;
    call.count = count;
    call.offset = toOffset ? *toOffset : -1;
    FAULTY_BEGIN(call)
    return finish(call, m_real.CopyRange(from, fromOffset, to, toOffset, count));
}

int FaultyFileLayer::Sync(int fd, bool dataOnly)
{
    Call call{FileCall::Sync};
    call.fd = fd;
    call.flags = dataOnly ? 1 : 0;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.Sync(fd, dataOnly)));
}

int FaultyFileLayer::StatPath(const QByteArray &path, struct stat *info, bool followLinks)
{
    Call call{FileCall::Stat};
    call.path = path;
    call.flags = followLinks ? 1 : 0;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.StatPath(path, info, followLinks)));
}

int FaultyFileLayer::StatFd(int fd, struct stat *info)
{
    Call call{FileCall::Stat};
    call.fd = fd;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.StatFd(fd, info)));
}

int FaultyFileLayer::StatFs(const QByteArray &path, struct statvfs *info)
{
    Call call{FileCall::StatFs};
    call.path = path;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.StatFs(path, info)));
}

int FaultyFileLayer::Rename(const QByteArray &from, const QByteArray &to, unsigned flags)
{
    Call call{FileCall::Rename};
    call.path = from;
    call.path2 = to;
    call.flags = long(flags);
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.Rename(from, to, flags)));
}

int FaultyFileLayer::Link(const QByteArray &from, const QByteArray &to, int flags)
{
    Call call{FileCall::Link};
    call.path = from;
    call.path2 = to;
    call.flags = flags;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.Link(from, to, flags)));
}

int FaultyFileLayer::Unlink(const QByteArray &path)
{
    Call call{FileCall::Unlink};
    call.path = path;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.Unlink(path)));
}

int FaultyFileLayer::ChmodFd(int fd, mode_t mode)
{
    Call call{FileCall::Chmod};
    call.fd = fd;
    call.flags = long(mode);
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.ChmodFd(fd, mode)));
}

int FaultyFileLayer::ChmodPath(const QByteArray &path, mode_t mode)
{
    Call call{FileCall::Chmod};
    call.path = path;
    call.flags = long(mode);
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.ChmodPath(path, mode)));
}

int FaultyFileLayer::SetTimes(int fd, const struct timespec times[2])
{
    Call call{FileCall::Times};
    call.fd = fd;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.SetTimes(fd, times)));
}

ssize_t FaultyFileLayer::Random(void *buffer, size_t count)
{
    Call call{FileCall::Random};
    call.count = count;
    FAULTY_BEGIN(call)
    return finish(call, m_real.Random(buffer, count));
}

int FaultyFileLayer::Truncate(int fd, off_t length)
{
    Call call{FileCall::Truncate};
    call.fd = fd;
    call.offset = length;
    FAULTY_BEGIN(call)
    return int(finish(call, m_real.Truncate(fd, length)));
}

#undef FAULTY_BEGIN

} // namespace support
