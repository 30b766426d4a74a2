#pragma once
// The careful steps under the album program's copy, move, delete and wipe
// (quorvane/FileOperations.h asks and tells the user; these only act). Every
// call goes through the file layer (platform/files/FileLayer.h).
//
// What they promise:
// - a copy is made into a temporary file in the target's folder and put in
//   place only when it is complete, synced and of the source's size; a
//   failure leaves an existing target byte for byte and no temporary file;
// - the same file is never copied or moved onto itself, however the two
//   paths are spelled (compared by device and inode);
// - a move removes its source only after its target is complete;
// - nothing is ever removed recursively, and a folder is never replaced;
// - the source's contents, mode and times stay as they were;
// - memory stays bounded: files go through in fixed steps of one chunk.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace quorvane {

namespace filesteps {

// Whether a file may take `name` in a folder: not empty, not "." or "..",
// no "/", NUL or other control character, at most 255 bytes as UTF-8.
bool ValidFileName(const QString &name);

// The fixed step of copies and wipes.
constexpr qint64 Chunk = qint64(1) << 20;

// What a step came to. A failed one carries the reason shown on the second
// line of its message: the system's own for a failed call, else ours.
struct Outcome {
    bool ok = false;
    int error = 0; // errno of the failed call; 0 for a refusal of our own
    QString reason;

    static Outcome done() { return {true, 0, {}}; }
    static Outcome failed(int error);
    static Outcome refused(const QString &reason) { return {false, 0, reason}; }
};

// The system's text for an error number.
QString SystemReason(int error);

// The folder part of a path ("." for a bare name) and its name part.
QString FolderOf(const QString &path);
QString NameOf(const QString &path);

// Whether new files can be made in the folder: it is on a writable mount,
// and a file of a unique name can be made in it (and is removed again).
bool folderWritable(const QString &folder);

// The source of a copy or move: it must be a regular file (a symbolic link
// counts as the file it points to).
Outcome checkSource(const QString &source);

// What lies under a target's name now.
enum class Target {
    None,     // nothing: a new file
    File,     // an entry that a confirmed copy may replace
    Folder,   // a folder (or a link to one): never replaced
    SameFile, // the source itself under another spelling or a hard link
    Unknown,  // it cannot be looked at
};
// Looks at the target's name: any entry counts, hidden ones too.
Target inspectTarget(const QString &source, const QString &target);

// Copies a regular file to a full target path. With `replace` an existing
// entry of the target's name (not a folder) is replaced as a whole, else
// the copy fails when the name exists. The target gets the source's
// modification time and mode, plus write for its owner.
Outcome copyFile(const QString &source, const QString &target, bool replace);

// Moves a file: a rename when both lie on one file system, else a copy as
// above and then the source removed. `copied` tells whether a complete
// target was made even when removing the source then failed.
Outcome moveFile(const QString &source, const QString &target, bool replace, bool *copied = nullptr);

// Gives a file another name in the same folder, never over an existing
// entry (RENAME_NOREPLACE; another name appearing meanwhile is not
// replaced). A name that differs only in case on a file system that ignores
// case is the file's own: it is renamed. error is EEXIST for a taken name.
Outcome renameFile(const QString &from, const QString &to);

// Removes one file, never a folder (a symbolic link itself, not what it
// points to).
Outcome deleteFile(const QString &path);

// Identifies a file across the steps of a wipe: its inode, and its size
// and modification time after the last pass (an inode can be reused).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
};

// The passes of a wipe: opened once, never through a symbolic link; a file
// with other hard links is refused. Three passes over the whole length in
// chunks (random data, then 0x55, then 0xAA), each ended by a data sync. A
// read-only file gets write for its owner for the passes; when a pass
// fails its mode is put back. `identity` names the overwritten file.
Outcome overwriteFile(const QString &path, FileIdentity *identity);
// The wipe's end: the overwritten file gets a random name of as many
// letters as its name has characters (a new draw when one exists), and is
// deleted under it; only the file of `identity` is ever renamed or deleted.
// `wipeName` (when given) receives the name drawn.
Outcome removeWipedFile(const QString &path, const FileIdentity &identity, QString *wipeName = nullptr);

// The one generator of the file operations, seeded once from the system.
quint64 NextRandom();
// A wipe name: `length` letters "a" to "y".
QString WipeName(int length);

} // namespace filesteps

// `count` pseudo-random bytes of the values 0 to 254.
QByteArray RandomByteString(qint64 count);
// The bytes of `text`, each combined by exclusive or with a fresh
// pseudo-random byte; `text` itself is left as it is.
QByteArray XorRandomString(const QByteArray &text);

} // namespace quorvane
