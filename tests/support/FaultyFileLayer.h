#pragma once
// A file layer for tests: it passes every call to the real system, counts
// and records the calls by kind, and fails the calls a test chooses. While
// it lives it is the installed layer (files::Layer()); the one before comes
// back when it goes.
#include "platform/files/FileLayer.h"

#include <QByteArray>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace support {

class FaultyFileLayer : public files::FileLayer {
public:
    // One call as the layer saw it.
    struct Call {
        explicit Call(files::FileCall k) : kind(k) {}
        files::FileCall kind;
        int number = 0; // of its kind, from 1
        int fd = -1;    // the file the call acts on (the target of a copy range)
        QByteArray path;
        QByteArray path2; // the new name of a rename or link
        off_t offset = 0;
        size_t count = 0; // bytes asked for
        long flags = 0;
        long result = 0; // what the call answered
        int error = 0;   // errno of a failed call
        QByteArray data; // the bytes of a write, when keepWrittenData is on
    };

    FaultyFileLayer();
    ~FaultyFileLayer() override;
    FaultyFileLayer(const FaultyFileLayer &) = delete;
    FaultyFileLayer &operator=(const FaultyFileLayer &) = delete;

    // The n-th call of the kind (counted from 1) fails with `error`.
    void FailCall(files::FileCall kind, int n, int error);
    // Every call of the kind fails with `error` (ENOSYS for a call the
    // system is to lack).
    void FailEvery(files::FileCall kind, int error);
    // Every call of the kind for which `when` holds fails with `error`.
    void FailIf(files::FileCall kind, std::function<bool(const Call &)> when, int error);
    // The n-th write writes only half of its bytes (at least one less) and
    // answers that count, as a write that meets the end of the space does.
    void WriteShort(int n);
    // Runs before each call of the kind goes to the system, with the call
    // as far as it is known; for changing the files in between.
    void OnCall(files::FileCall kind, std::function<void(const Call &)> hook);
    // Keeps the bytes of every write in its record.
    void keepWrittenData(bool on) { m_keepData = on; }

    // The calls so far, of one kind or all.
    std::vector<Call> calls(files::FileCall kind) const;
    const std::vector<Call> &calls() const { return m_calls; }
    int count(files::FileCall kind) const;

    int Open(const QByteArray &path, int flags, mode_t mode) override;
    int Close(int fd) override;
    ssize_t ReadAt(int fd, void *buffer, size_t count, off_t offset) override;
    ssize_t WriteAt(int fd, const void *buffer, size_t count, off_t offset) override;
    ssize_t CopyRange(int from, off_t *fromOffset, int to, off_t *toOffset, size_t count) override;
    int Sync(int fd, bool dataOnly) override;
    int StatPath(const QByteArray &path, struct stat *info, bool followLinks) override;
    int StatFd(int fd, struct stat *info) override;
    int StatFs(const QByteArray &path, struct statvfs *info) override;
    int Rename(const QByteArray &from, const QByteArray &to, unsigned flags) override;
    int Link(const QByteArray &from, const QByteArray &to, int flags) override;
    int Unlink(const QByteArray &path) override;
    int ChmodFd(int fd, mode_t mode) override;
    int ChmodPath(const QByteArray &path, mode_t mode) override;
    int SetTimes(int fd, const struct timespec times[2]) override;
    ssize_t Random(void *buffer, size_t count) override;
    int Truncate(int fd, off_t length) override;

private:
    // Numbers the call, runs its hook and answers the error it is to fail
    // with (0: let it through).
    int begin(Call &call);
    long finish(Call &call, long result);

    std::map<files::FileCall, int> m_counts;
    std::map<files::FileCall, std::map<int, int>> m_failures; // kind -> call number -> errno
    std::map<files::FileCall, int> m_failEvery;
    std::vector<std::tuple<files::FileCall, std::function<bool(const Call &)>, int>> m_conditions;
    std::map<files::FileCall, std::function<void(const Call &)>> m_hooks;
    int m_shortWrite = 0;
    bool m_keepData = false;
    std::vector<Call> m_calls;
    files::FileLayer m_real;
    files::FileLayer *m_previous;
};

} // namespace support
