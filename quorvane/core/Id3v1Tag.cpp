#include "quorvane/core/Id3v1Tag.h"

#include "platform/core/Logging.h"
#include "platform/files/FileLayer.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace quorvane {

namespace id3v1 {

namespace {

// Closes a file of the layer when it goes out of scope.
class LayerFile {
public:
    LayerFile(const QByteArray &path, int flags) : m_fd(files::Layer().Open(path, flags | O_CLOEXEC)) {}
    ~LayerFile()
    {
        if (m_fd >= 0)
            files::Layer().Close(m_fd);
    }
    LayerFile(const LayerFile &) = delete;
    LayerFile &operator=(const LayerFile &) = delete;

    int fd() const { return m_fd; }
    // Closes it now; false when the close reports a failure (a write that
    // did not reach the file after all).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return files::Layer().Close(fd) == 0;
    }

private:
    int m_fd;
};

// The size of an open regular file; nothing for anything else.
std::optional<off_t> RegularFileSize(int fd)
{
    struct stat info {};
    if (files::Layer().StatFd(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_size;
}

// Reads or writes all of `count` bytes at `offset`, whatever the pieces
// the system moves at a time.
template <typename Step, typename Byte>
bool Whole(Step step, int fd, Byte *buffer, std::size_t count, off_t offset)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = step(fd, buffer + done, count - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool ReadAll(int fd, std::uint8_t *buffer, std::size_t count, off_t offset)
{
    return Whole([](int f, std::uint8_t *b, std::size_t c, off_t o) { return files::Layer().ReadAt(f, b, c, o); }, fd,
                 buffer, count, offset);
}

bool WriteAll(int fd, const std::uint8_t *buffer, std::size_t count, off_t offset)
{
    return Whole([](int f, const std::uint8_t *b, std::size_t c,
                    off_t o) { return files::Layer().WriteAt(f, b, c, o); },
                 fd, buffer, count, offset);
}

Id3v1Fields BlockFields(const TagFields &fields)
{
    Id3v1Fields bytes;
    bytes.title = TagBytes(fields.title);
    bytes.artist = TagBytes(fields.artist);
    bytes.album = TagBytes(fields.album);
    bytes.year = fields.year;
    bytes.track = fields.track;
    bytes.genre = fields.genre;
    return bytes;
}

// The tag editor's attribute reset: the owner may write the file.
void GiveOwnerWrite(const QByteArray &name)
{
    LayerFile file(name, O_RDONLY | O_NONBLOCK);
    struct stat info {};
    if (file.fd() < 0 || files::Layer().StatFd(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)
        || (info.st_mode & S_IWUSR))
        return;
    if (files::Layer().ChmodFd(file.fd(), (info.st_mode & 07777) | S_IWUSR) != 0)
        qCWarning(lcFiles) << "the owner's write permission could not be given to" << name << ":" << strerror(errno);
}

} // namespace

QString StripControlCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 32)
            out += c;
    return out;
}

std::string TagBytes(const QString &text)
{
    std::string bytes;
    for (char32_t c : text.toUcs4())
        bytes.push_back(c <= 0xFF ? char(c) : '?');
    return bytes;
}

QString TagText(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

std::optional<TagFields> ReadTag(const QString &path)
{
    LayerFile file(QFile::encodeName(path), O_RDONLY | O_NONBLOCK);
    if (file.fd() < 0)
        return std::nullopt;
    const std::optional<off_t> size = RegularFileSize(file.fd());
    Id3v1Bytes block{};
    if (!size || *size < off_t(Id3v1Size) || !ReadAll(file.fd(), block.data(), Id3v1Size, *size - off_t(Id3v1Size)))
        return std::nullopt;
    const std::optional<Id3v1Fields> parsed = ParseId3v1(block);
    if (!parsed)
        return std::nullopt;
    TagFields fields;
    fields.title = TagText(parsed->title);
    fields.artist = TagText(parsed->artist);
    fields.album = TagText(parsed->album);
    fields.year = parsed->year;
    fields.track = parsed->track;
    fields.genre = parsed->genre;
    return fields;
}

WriteResult WriteTag(const QString &path, const TagFields &fields)
{
    const Id3v1Fields bytes = BlockFields(fields);
    // A field that cannot be stored stops the write before anything changes.
    if (!ComposeId3v1(bytes, nullptr))
        return WriteResult::Failed;
    const QByteArray name = QFile::encodeName(path);
    GiveOwnerWrite(name);

    LayerFile file(name, O_RDWR | O_NONBLOCK);
    if (file.fd() < 0) {
        qCWarning(lcFiles) << "the tag of" << path << "cannot be written:" << strerror(errno);
        return WriteResult::Failed;
    }
    const std::optional<off_t> size = RegularFileSize(file.fd());
    if (!size) {
        qCWarning(lcFiles) << "no tag is written into" << path << ": it is no regular file";
        return WriteResult::Failed;
    }
    if (*size < off_t(Id3v1Size))
        return WriteResult::TooShort;

    Id3v1Bytes old{};
    const off_t tail = *size - off_t(Id3v1Size);
    if (!ReadAll(file.fd(), old.data(), Id3v1Size, tail)) {
        qCWarning(lcFiles) << "the end of" << path << "cannot be read:" << strerror(errno);
        return WriteResult::Failed;
    }
    // The last 128 bytes of a file without a tag are audio: the new tag goes behind them.
    const bool tagged = HasId3v1Marker(old);
    const std::optional<Id3v1Bytes> block = ComposeId3v1(bytes, tagged ? &old : nullptr);
    // Another program may have cut or tagged the file since it was read.
    if (!block || RegularFileSize(file.fd()) != size) {
        qCWarning(lcFiles) << "the file" << path << "changed while its tag was written";
        return WriteResult::Failed;
    }
    const off_t at = tagged ? tail : *size;
    const bool written = WriteAll(file.fd(), block->data(), Id3v1Size, at) && files::Layer().Sync(file.fd(), true) == 0;
    if (!written) {
        const int error = errno;
        // Put the file back as it was: the old length, or the old tag.
        const bool restored =
            tagged ? WriteAll(file.fd(), old.data(), Id3v1Size, at) : files::Layer().Truncate(file.fd(), *size) == 0;
        qCWarning(lcFiles) << "the tag of" << path << "could not be written:" << strerror(error)
                           << (restored ? "; the file is as it was" : "; the file could not be put back");
        return WriteResult::Failed;
    }
    if (!file.close()) {
        qCWarning(lcFiles) << "the tag of" << path << "did not reach the file:" << strerror(errno);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

} // namespace id3v1

} // namespace quorvane
