#pragma once
// Folders and files of the user alone. The programs' own files under the
// user's folders (the settings, the data file, the browser's profile) are
// open to no one but the user whatever the umask: each gets its mode here,
// explicitly. What the user makes through the programs (a saved picture, a
// copied file) is not made here and keeps the user's usual modes.
#include <QString>

namespace privatefiles {

// The folder exists and only the user can enter it (0700). The folders
// made on its way get 0700 too, as the base-directory rules ask; those
// already there are left as they are. An existing folder of the user's is
// narrowed to 0700. False, with the reason in `why`, when that cannot be had
// (a file of that name, another user's folder, no permission).
bool MakePrivateFolder(const QString &folder, QString *why = nullptr);

// The folder exists: those of its path that are missing are made 0700, as
// the base-directory rules ask; those already there, itself included, are
// left as they are. False (and `why`) when it cannot be made.
bool MakeFolders(const QString &folder, QString *why = nullptr);

// An existing file of the user's that others may read or write is narrowed
// to the user's own bits (0644 becomes 0600). A missing file is no failure.
bool NarrowToUser(const QString &path, QString *why = nullptr);

// Makes the new file `path` (failing when anything has that name) open to
// the user alone (0600) and answers its descriptor for writing; -1 (and
// `why`) on a failure. The caller closes it.
int CreatePrivateFile(const QString &path, QString *why = nullptr);

} // namespace privatefiles
