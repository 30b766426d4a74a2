#pragma once
// Real file systems for the tests of file operations: a small tmpfs that a
// test mounts in a mount namespace of its own, which it can fill up and
// remount read-only, and bind mounts. Mounting needs root or CAP_SYS_ADMIN;
// without it (or where the sandbox forbids mounts) the helpers say why, and
// the test skips with that reason. Nothing mounted here is seen outside the
// test process: its thread leaves the machine's mount namespace first, with
// every mount made private, and the namespace ends with the process.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace support {

// Leaves the machine's mount namespace (once per process). False with the
// reason when that is not allowed.
bool EnterPrivateMountNamespace(QString *whyNot);

class PrivateTmpfs {
public:
    // A tmpfs of `bytes` on a new temporary folder; null with the reason
    // when it cannot be mounted.
    static std::unique_ptr<PrivateTmpfs> Mount(qint64 bytes, QString *whyNot);
    ~PrivateTmpfs();
    PrivateTmpfs(const PrivateTmpfs &) = delete;
    PrivateTmpfs &operator=(const PrivateTmpfs &) = delete;

    // The mount point, without a trailing "/".
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Remounts it read-only or writable again.
    bool setReadOnly(bool readOnly);
    // Fills it with a filler file until no more than `leaveBytes` are free;
    // the filler's path, empty on failure.
    QString fill(qint64 leaveBytes = 0);

private:
    PrivateTmpfs() = default;
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Mounts the folder `from` also at the (existing, empty) folder `to` for the
// life of the object.
class BindMount {
public:
    static std::unique_ptr<BindMount> Make(const QString &from, const QString &to, QString *whyNot);
    ~BindMount();
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

private:
    explicit BindMount(QString to) : m_to(std::move(to)) {}
    QString m_to;
};

// A folder on another file system than `folder` (st_dev differs): a
// system temporary place that happens to lie on another device; empty when
// there is none. The folder is the caller's to remove.
QString FolderOnAnotherDevice(const QString &folder);

} // namespace support
