#include "quorvane/core/FileSteps.h"

#include "platform/core/Logging.h"
#include "platform/files/FileLayer.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quorvane {

namespace filesteps {

namespace {

using files::FileLayer;

FileLayer &fs()
{
    return files::Layer();
}

QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString SourceChanged()
{
    return QStringLiteral("The file changed while it was being copied.");
}

bool SameIdentity(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

qint64 ModifiedNs(const struct stat &info)
{
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool SameContentStamp(const struct stat &a, const struct stat &b)
{
    return SameIdentity(a, b) && a.st_size == b.st_size && ModifiedNs(a) == ModifiedNs(b);
}

// A descriptor closed through the layer when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            fs().Close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            fs().Close(m_fd);
        m_fd = fd;
    }
    // Closes it now; false (errno set) when the close reported an error.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || fs().Close(fd) == 0;
    }

private:
    int m_fd;
};

ssize_t ReadSome(int fd, char *buffer, size_t count, off_t offset)
{
    for (;;) {
        const ssize_t n = fs().ReadAt(fd, buffer, count, offset);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// Writes all of the bytes; a write that makes no progress counts as a full medium.
Outcome WriteAll(int fd, const char *data, qint64 count, off_t offset)
{
    while (count > 0) {
        const ssize_t n = fs().WriteAt(fd, data, size_t(count), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Outcome::failed(errno);
        }
        if (n == 0)
            return Outcome::failed(ENOSPC);
        data += n;
        count -= n;
        offset += n;
    }
    return Outcome::done();
}

// 0, or the errno of the failure.
int SyncFolder(const QString &folder)
{
    Descriptor dir(fs().Open(Encoded(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && fs().Sync(dir.get()) == 0)
        return 0;
    const int error = errno;
    qCWarning(lcFiles) << "the folder" << folder << "could not be synced:" << SystemReason(error);
    return error;
}

// A hidden name in the folder that nobody else will draw.
QByteArray HiddenName(const QString &folder)
{
    return Encoded(folder) + "/.quorvane-" + QByteArray::number(NextRandom() & 0xffffffffffffULL, 16);
}

// Errors that mean "the system has no such call here", for which a slower way exists.
bool RangeCopyUnavailable(int error)
{
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}
bool TempFileUnavailable(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}
bool LinkUnavailable(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

constexpr int NeitherAvailable = -1;

// Renames `from` to `to` unless `to` exists: RENAME_NOREPLACE, else a link
// and an unlink; where the file system has neither, a plain rename after
// looking (plainFallback) or NeitherAvailable. 0 or the errno.
int RenameNoReplace(const QByteArray &from, const QByteArray &to, bool plainFallback)
{
    if (fs().Rename(from, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (fs().Link(from, to) == 0) {
        if (fs().Unlink(from) != 0)
            qCWarning(lcFiles) << "the old name" << from << "stayed after a rename:" << SystemReason(errno);
        return 0;
    }
    if (!LinkUnavailable(errno))
        return errno;
    if (!plainFallback)
        return NeitherAvailable;
    struct stat there {};
    if (fs().StatPath(to, &there, false) == 0)
        return EEXIST;
    return fs().Rename(from, to) == 0 ? 0 : errno;
}

// The new file of a copy until it is in place.
struct TempFile {
    Descriptor fd;
    bool anonymous = false; // O_TMPFILE: no name until it is linked
    QByteArray hidden;      // its hidden name while it has one

    ~TempFile() { discard(); }
    void discard()
    {
        fd.reset(-1);
        if (!hidden.isEmpty()) {
            if (fs().Unlink(hidden) != 0)
                qCWarning(lcFiles) << "a temporary file stayed:" << hidden << SystemReason(errno);
            hidden.clear();
        }
    }
};

Outcome MakeTemp(const QString &folder, TempFile *temp)
{
    const int fd = fs().Open(Encoded(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        temp->fd.reset(fd);
        temp->anonymous = true;
        return Outcome::done();
    }
    if (!TempFileUnavailable(errno))
        return Outcome::failed(errno);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = HiddenName(folder);
        const int named = fs().Open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (named >= 0) {
            temp->fd.reset(named);
            temp->hidden = name;
            return Outcome::done();
        }
        if (errno != EEXIST)
            return Outcome::failed(errno);
    }
    return Outcome::failed(EEXIST);
}

// Puts the finished temporary file under the target's name.
Outcome PlaceTemp(TempFile &temp, const QString &folder, const QByteArray &target, bool replace)
{
    if (temp.anonymous) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(temp.fd.get());
        if (!replace)
            return fs().Link(self, target, AT_SYMLINK_FOLLOW) == 0 ? Outcome::done() : Outcome::failed(errno);
        // A replacement goes under a hidden name first, then over the old target.
        for (int attempt = 0; temp.hidden.isEmpty(); ++attempt) {
            const QByteArray name = HiddenName(folder);
            if (fs().Link(self, name, AT_SYMLINK_FOLLOW) == 0)
                temp.hidden = name;
            else if (errno != EEXIST || attempt == 15)
                return Outcome::failed(errno);
        }
    }
    const int error =
        replace ? (fs().Rename(temp.hidden, target) == 0 ? 0 : errno) : RenameNoReplace(temp.hidden, target, true);
    if (error != 0)
        return Outcome::failed(error);
    temp.hidden.clear();
    return Outcome::done();
}

// Copies `size` bytes in fixed steps: in the kernel where it can, else
// through one buffer of a chunk.
Outcome CopyData(int in, int out, qint64 size)
{
    bool inKernel = true;
    QByteArray buffer;
    qint64 copied = 0;
    while (copied < size) {
        const qint64 step = std::min(Chunk, size - copied);
        if (inKernel) {
            off_t from = copied, to = copied;
            const ssize_t n = fs().CopyRange(in, &from, out, &to, size_t(step));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (copied == 0 && RangeCopyUnavailable(errno)) {
                    inKernel = false;
                    continue;
                }
                return Outcome::failed(errno);
            }
            if (n == 0) {
                if (copied == 0) {
                    inKernel = false;
                    continue;
                }
                return Outcome::refused(SourceChanged());
            }
            copied += n;
            continue;
        }
        if (buffer.isEmpty())
            buffer.resize(Chunk);
        const ssize_t got = ReadSome(in, buffer.data(), size_t(step), copied);
        if (got < 0)
            return Outcome::failed(errno);
        if (got == 0)
            return Outcome::refused(SourceChanged());
        const Outcome written = WriteAll(out, buffer.constData(), got, copied);
        if (!written.ok)
            return written;
        copied += got;
    }
    return Outcome::done();
}

// Opens the source for reading without touching its times where the
// system lets us, and checks that it is still the file looked at.
Outcome OpenSource(const QByteArray &path, const struct stat &looked, Descriptor *fd, struct stat *info)
{
    int opened = fs().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOATIME);
    if (opened < 0 && errno == EPERM)
        opened = fs().Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0)
        return Outcome::failed(errno);
    fd->reset(opened);
    if (fs().StatFd(opened, info) != 0)
        return Outcome::failed(errno);
    if (!S_ISREG(info->st_mode) || !SameIdentity(*info, looked))
        return Outcome::refused(SourceChanged());
    return Outcome::done();
}

Target Inspect(const struct stat &source, const QByteArray &target, int *error)
{
    struct stat entry {};
    if (fs().StatPath(target, &entry, false) != 0) {
        *error = errno;
        return errno == ENOENT ? Target::None : Target::Unknown;
    }
    struct stat resolved {};
    if (S_ISLNK(entry.st_mode) && fs().StatPath(target, &resolved, true) == 0)
        entry = resolved; // a link counts as what it points to; a dangling one as a file
    if (SameIdentity(entry, source))
        return Target::SameFile;
    return S_ISDIR(entry.st_mode) ? Target::Folder : Target::File;
}

Outcome RefuseTarget(Target target, int error, bool replace)
{
    switch (target) {
    case Target::SameFile: return Outcome::refused(QStringLiteral("The source and the destination are the same file."));
    case Target::Folder: return Outcome::refused(QStringLiteral("A folder of that name is in the destination."));
    case Target::Unknown: return Outcome::failed(error);
    case Target::File: return replace ? Outcome::done() : Outcome::failed(EEXIST);
    case Target::None: break;
    }
    return Outcome::done();
}

// What a copy and a move check before they act: a target with a name, a
// regular source (its status in `looked`), and a target name they may use.
// `replace` becomes whether an entry is to be replaced.
Outcome Admit(const QString &source, const QString &target, bool *replace, struct stat *looked)
{
    if (NameOf(target).isEmpty())
        return Outcome::refused(QStringLiteral("The destination has no file name."));
    const Outcome usable = checkSource(source);
    if (!usable.ok)
        return usable;
    if (fs().StatPath(Encoded(source), looked, true) != 0)
        return Outcome::failed(errno);
    int error = 0;
    const Target there = Inspect(*looked, Encoded(target), &error);
    const Outcome allowed = RefuseTarget(there, error, *replace);
    if (!allowed.ok)
        return allowed;
    *replace = there == Target::File;
    return Outcome::done();
}

} // namespace

Outcome Outcome::failed(int error)
{
    return {false, error, SystemReason(error)};
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString FolderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString NameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool folderWritable(const QString &folder)
{
    struct statvfs volume {};
    if (fs().StatFs(Encoded(folder), &volume) != 0) {
        qCWarning(lcFiles) << "the folder" << folder << "cannot be looked at:" << SystemReason(errno);
        return false;
    }
    if (volume.f_flag & ST_RDONLY)
        return false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray probe = HiddenName(folder);
        const int fd = fs().Open(probe, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            qCWarning(lcFiles) << "no file can be made in" << folder << ":" << SystemReason(errno);
            return false;
        }
        fs().Close(fd);
        if (fs().Unlink(probe) != 0)
            qCWarning(lcFiles) << "the write test's file stayed:" << probe << SystemReason(errno);
        return true;
    }
    return false;
}

Outcome checkSource(const QString &source)
{
    struct stat info {};
    if (fs().StatPath(Encoded(source), &info, true) != 0)
        return Outcome::failed(errno);
    if (S_ISDIR(info.st_mode))
        return Outcome::failed(EISDIR);
    if (!S_ISREG(info.st_mode))
        return Outcome::refused(QStringLiteral("It is not a regular file."));
    return Outcome::done();
}

Target inspectTarget(const QString &source, const QString &target)
{
    struct stat info {};
    if (fs().StatPath(Encoded(source), &info, true) != 0)
        return Target::Unknown;
    int error = 0;
    return Inspect(info, Encoded(target), &error);
}

Outcome copyFile(const QString &source, const QString &target, bool replace)
{
    struct stat looked {};
    const Outcome allowed = Admit(source, target, &replace, &looked);
    if (!allowed.ok)
        return allowed;
    const QByteArray from = Encoded(source), to = Encoded(target);

    Descriptor in;
    struct stat info {};
    Outcome step = OpenSource(from, looked, &in, &info);
    if (!step.ok)
        return step;
    const QString folder = FolderOf(target);
    TempFile temp;
    step = MakeTemp(folder, &temp);
    if (!step.ok)
        return step;
    step = CopyData(in.get(), temp.fd.get(), info.st_size);
    if (!step.ok)
        return step;
    // A source that grew or changed meanwhile would leave a copy of no state it ever had.
    struct stat after {};
    if (fs().StatFd(in.get(), &after) != 0)
        return Outcome::failed(errno);
    if (!SameContentStamp(after, info))
        return Outcome::refused(SourceChanged());

    const int out = temp.fd.get();
    if (fs().ChmodFd(out, (info.st_mode & 0777) | S_IWUSR) != 0)
        return Outcome::failed(errno);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (fs().SetTimes(out, times) != 0)
        return Outcome::failed(errno);
    if (fs().Sync(out) != 0)
        return Outcome::failed(errno);
    struct stat made {};
    if (fs().StatFd(out, &made) != 0)
        return Outcome::failed(errno);
    if (made.st_size != info.st_size)
        return Outcome::refused(QStringLiteral("The copy came out shorter than the file."));
    step = PlaceTemp(temp, folder, to, replace);
    if (!step.ok)
        return step;
    if (const int error = SyncFolder(folder))
        return Outcome::failed(error);
    return Outcome::done();
}

Outcome moveFile(const QString &source, const QString &target, bool replace, bool *copied)
{
    if (copied)
        *copied = false;
    struct stat looked {};
    const Outcome allowed = Admit(source, target, &replace, &looked);
    if (!allowed.ok)
        return allowed;
    const QByteArray from = Encoded(source), to = Encoded(target);
    struct stat entry {};
    if (fs().StatPath(from, &entry, false) != 0)
        return Outcome::failed(errno);

    // A symbolic link is moved as the file it shows: renamed, a relative
    // link would point elsewhere from its new folder.
    if (!S_ISLNK(entry.st_mode)) {
        const int renamed = replace ? (fs().Rename(from, to) == 0 ? 0 : errno) : RenameNoReplace(from, to, true);
        // A rename is atomic: after a crash the file is under one name or
        // the other, so it needs no folder sync (which costs milliseconds).
        if (renamed == 0) {
            if (copied)
                *copied = true;
            return Outcome::done();
        }
        if (renamed != EXDEV)
            return Outcome::failed(renamed);
    }
    const Outcome made = copyFile(source, target, replace);
    if (!made.ok)
        return made;
    if (copied)
        *copied = true;
    // The source goes only as the very file that was copied.
    struct stat now {};
    if (fs().StatPath(from, &now, false) != 0)
        return Outcome::failed(errno);
    if (!SameContentStamp(now, entry))
        return Outcome::refused(SourceChanged());
    if (fs().Unlink(from) != 0)
        return Outcome::failed(errno);
    SyncFolder(FolderOf(source));
    return Outcome::done();
}

Outcome deleteFile(const QString &path)
{
    return fs().Unlink(Encoded(path)) == 0 ? Outcome::done() : Outcome::failed(errno);
}

Outcome overwriteFile(const QString &path, FileIdentity *identity)
{
    const QByteArray name = Encoded(path);
    struct stat looked {};
    if (fs().StatPath(name, &looked, false) != 0)
        return Outcome::failed(errno);
    if (S_ISLNK(looked.st_mode))
        return Outcome::refused(QStringLiteral("It is a symbolic link."));
    if (!S_ISREG(looked.st_mode))
        return Outcome::refused(QStringLiteral("It is not a regular file."));
    if (looked.st_nlink > 1)
        return Outcome::refused(
            QStringLiteral("The file has other names (hard links): wiping it would wipe them too."));
    const mode_t mode = looked.st_mode & 07777;
    bool modeAdded = false;
    if (!(mode & S_IWUSR)) {
        if (fs().ChmodPath(name, mode | S_IWUSR) != 0)
            return Outcome::failed(errno);
        modeAdded = true;
    }
    // A wipe that stops leaves the file as it found it, its mode too.
    auto stop = [&](Outcome why) {
        if (modeAdded && fs().ChmodPath(name, mode) != 0)
            qCWarning(lcFiles) << "the mode of" << path << "could not be put back:" << SystemReason(errno);
        qCWarning(lcFiles) << "the wipe of" << path << "stopped:" << why.reason;
        return why;
    };
    Descriptor fd(fs().Open(name, O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return stop(Outcome::failed(errno));
    struct stat info {};
    if (fs().StatFd(fd.get(), &info) != 0)
        return stop(Outcome::failed(errno));
    if (!S_ISREG(info.st_mode) || !SameIdentity(info, looked) || info.st_nlink > 1)
        return stop(Outcome::refused(QStringLiteral("The file changed while it was being wiped.")));

    const qint64 size = info.st_size;
    const qint64 bufferSize = std::min(Chunk, size);
    for (int pass = 1; pass <= 3; ++pass) {
        QByteArray fixed;
        if (pass > 1)
            fixed = QByteArray(bufferSize, char(pass == 2 ? 0x55 : 0xAA));
        for (qint64 offset = 0; offset < size; offset += Chunk) {
            const qint64 step = std::min(Chunk, size - offset);
            const QByteArray data = pass == 1 ? XorRandomString(RandomByteString(step)) : fixed;
            const Outcome written = WriteAll(fd.get(), data.constData(), step, offset);
            if (!written.ok)
                return stop(written);
        }
        if (fs().Sync(fd.get(), true) != 0)
            return stop(Outcome::failed(errno));
    }
    struct stat wiped {};
    if (fs().StatFd(fd.get(), &wiped) != 0)
        return stop(Outcome::failed(errno));
    if (!fd.close())
        return stop(Outcome::failed(errno));
    if (identity)
        *identity = {wiped.st_dev, wiped.st_ino, qint64(wiped.st_size), ModifiedNs(wiped)};
    return Outcome::done();
}

Outcome removeWipedFile(const QString &path, const FileIdentity &identity, QString *wipeName)
{
    const QString name = NameOf(path);
    const QString prefix = path.left(path.size() - name.size());
    const qsizetype length = name.toUcs4().size();
    const QByteArray old = Encoded(path);
    auto isWiped = [&](const QByteArray &at) {
        struct stat info {};
        return fs().StatPath(at, &info, false) == 0 && info.st_dev == identity.device && info.st_ino == identity.inode
               && qint64(info.st_size) == identity.size && ModifiedNs(info) == identity.modifiedNs;
    };
    if (!isWiped(old))
        return Outcome::refused(QStringLiteral("The file changed while it was being wiped."));

    QByteArray current = old;
    int failure = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString drawn = WipeName(int(length));
        const QByteArray to = Encoded(prefix + drawn);
        const int error = RenameNoReplace(old, to, false);
        if (error == 0) {
            current = to;
            if (wipeName)
                *wipeName = drawn;
            break;
        }
        if (error == EEXIST)
            continue; // someone's file: draw again
        if (error != NeitherAvailable) {
            failure = error;
            qCWarning(lcFiles) << "the wiped file" << path << "kept its name:" << SystemReason(error);
        }
        break; // the file system cannot rename safely: deleted under its old name
    }
    if (!isWiped(current))
        return Outcome::refused(QStringLiteral("The file changed while it was being wiped."));
    if (fs().Unlink(current) != 0)
        return Outcome::failed(errno);
    return failure ? Outcome::failed(failure) : Outcome::done();
}

namespace {

// xoshiro256**: fast, and good enough for overwriting and for names.
struct Generator {
    quint64 s[4];

    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

    Generator()
    {
        if (fs().Random(s, sizeof s) != ssize_t(sizeof s)) {
            qCWarning(lcFiles) << "the system gave no random seed; the clock seeds the wipe's generator";
            quint64 x = quint64(QDateTime::currentMSecsSinceEpoch()) ^ (quint64(::getpid()) << 32);
            for (quint64 &word : s) {
                // splitmix64 spreads the one seed over the state
                x += 0x9e3779b97f4a7c15ULL;
                quint64 z = x;
                z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
                z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
                word = z ^ (z >> 31);
            }
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0)
            s[0] = 1;
    }

    quint64 next()
    {
        const quint64 result = rotl(s[1] * 5, 7) * 9;
        const quint64 t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Generator &TheGenerator()
{
    static Generator generator;
    return generator;
}

// Fills `out` with bytes drawn as Int(r * 255) of eight-bit draws r,
// plus `add`, then combined with `with` by exclusive or.
void DrawBytes(char *out, const char *with, qint64 count, unsigned add)
{
    Generator &g = TheGenerator();
    qint64 i = 0;
    while (i < count) {
        quint64 bits = g.next();
        for (int k = 0; k < 8 && i < count; ++k, ++i, bits >>= 8) {
            const unsigned drawn = ((unsigned(bits & 0xff) * 255U) >> 8) + add;
            out[i] = char((drawn & 0xffU) ^ (with ? unsigned(quint8(with[i])) : 0U));
        }
    }
}

} // namespace

quint64 NextRandom()
{
    return TheGenerator().next();
}

QString WipeName(int length)
{
    QString name;
    name.reserve(length);
    for (int i = 0; i < length; ++i) {
        const double r = double(NextRandom() >> 11) * 0x1.0p-53;
        name.append(QChar(char16_t(u'a' + int(25 * r))));
    }
    return name;
}

bool ValidFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    return name.toUtf8().size() <= 255;
}

Outcome renameFile(const QString &from, const QString &to)
{
    const QByteArray source = Encoded(from);
    const QByteArray target = Encoded(to);
    // A name that does not survive the trip to bytes names another file.
    if (QFile::decodeName(source) != from || QFile::decodeName(target) != to)
        return Outcome::failed(ENOENT);
    const int error = RenameNoReplace(source, target, true);
    if (error != EEXIST)
        return error == 0 ? Outcome::done() : Outcome::failed(error);
    // A file system that ignores case finds the file itself under its new spelling.
    struct stat a {
    }, b{};
    if (fs().StatPath(source, &a, false) == 0 && fs().StatPath(target, &b, false) == 0 && SameIdentity(a, b))
        return fs().Rename(source, target) == 0 ? Outcome::done() : Outcome::failed(errno);
    return Outcome::failed(EEXIST);
}

} // namespace filesteps

QByteArray RandomByteString(qint64 count)
{
    if (count <= 0)
        return {};
    QByteArray out(count, Qt::Uninitialized);
    filesteps::DrawBytes(out.data(), nullptr, count, 0);
    return out;
}

QByteArray XorRandomString(const QByteArray &text)
{
    if (text.isEmpty())
        return {};
    QByteArray out(text.size(), Qt::Uninitialized);
    filesteps::DrawBytes(out.data(), text.constData(), text.size(), 17);
    return out;
}

} // namespace quorvane
