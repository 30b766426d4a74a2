#pragma once
// Making the files a test needs. The helpers fail the running test when a
// file cannot be written.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace support {

// Writes `bytes` as the whole of the file `path` (its folder exists).
void WriteFile(const QString &path, const QByteArray &bytes);

// Makes an empty file `path`, and the folders on its way.
void Touch(const QString &path);

// Makes `path` `size` bytes long (sparse: nothing is written) and, when
// given, last changed at `modified`.
void MakeSizedFile(const QString &path, qint64 size, const QDateTime &modified = {});

// The whole content of `path`; empty when it cannot be read.
QByteArray ContentsOf(const QString &path);

// The file's inode and modification time to the nanosecond, as text
// ("inode:seconds.nanoseconds"); equal stamps mean it was not rewritten.
// Empty when there is no such file.
QString FileStamp(const QString &path);

// A temporary folder for a test's files, removed with it.
class ScratchFolder {
public:
    // The path of `name` in the folder.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString root() const { return m_dir.path(); }
    // Writes the file `name` in the folder and answers its path.
    QString write(const QString &name, const QByteArray &bytes) const;
    // The names in the folder, hidden ones too.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
};

// stat(2) of the path (following links); fails the running test when it cannot be had.
struct stat StatOf(const QString &path);

// The permission bits of the path (following links), as 0600 is written;
// -1 when there is nothing of that name.
int ModeOf(const QString &path);

// Whether anything has the name: a file, a folder, a link (even one to nothing).
bool EntryExists(const QString &path);

// The names in a folder, hidden ones too, sorted.
QStringList FolderEntries(const QString &folder);

} // namespace support
