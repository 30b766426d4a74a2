#pragma once
// Making the files a test needs. The helpers fail the running test when a
// file cannot be written.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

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

// Whether anything has the name: a file, a folder, a link (even one to nothing).
bool EntryExists(const QString &path);

// The names in a folder, hidden ones too, sorted.
QStringList FolderEntries(const QString &folder);

} // namespace support
