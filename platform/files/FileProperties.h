#pragma once
// A file's attributes and times as the properties dialog shows them, in the
// forms this system has: Read-Only is the owner's write bit, Hidden a name
// that begins with ".", Compressed the file system's compression flag; the
// created time is the birth time where the file system keeps one. Times are
// local. Of these only Read-Only and the modification time can be changed
// here (a hidden file would have to be renamed; a birth time cannot be set).
#include <QDateTime>
#include <QString>
#include <optional>

namespace files {

struct FileProperties {
    bool readOnly = false;
    bool hidden = false;
    bool compressed = false;
    QDateTime created; // invalid when the file system keeps no birth time
    QDateTime modified;
    QDateTime accessed;
};

// The file's properties; nothing when it cannot be looked at (it does not
// exist, a folder on its way cannot be searched).
std::optional<FileProperties> ReadFileProperties(const QString &path);

// Setting Read-Only takes every write bit away; clearing it gives the owner
// the write bit back. The file behind a link is changed. False on failure.
bool SetReadOnly(const QString &path, bool readOnly);

// The instant a date and a time of the local clock name. A time that the
// change to summer time skips moves forward by the gap (2:30 in a one-hour
// gap at 2:00 is 3:30).
QDateTime LocalDateTime(const QDate &date, const QTime &time);

// Sets the last-modification time, to the millisecond, leaving the access
// time as it is. The owner may do this whether or not the file is
// read-only. False on failure (nothing changed).
bool SetModifiedTime(const QString &path, const QDateTime &time);

} // namespace files
