#pragma once
// Opening a picture file that comes from outside: only a regular file is
// read. The file is opened without blocking (a FIFO cannot hold up the open)
// and checked on the descriptor itself, so nothing can be swapped in between
// the check and the read.
#include <QByteArray>
#include <QString>

namespace imaging {

// The read-only descriptor of the regular file `path` (the caller closes it),
// or -1; `size` receives the file's size.
int OpenRegularFile(const QString &path, qint64 *size = nullptr);

// Reads the first `maxBytes` bytes of the regular file `path` (all of a
// shorter file); false when the path is not a readable regular file.
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes);

// Reads up to `length` bytes at `offset` from the descriptor.
QByteArray ReadAt(int fd, qint64 offset, qint64 length);

} // namespace imaging
