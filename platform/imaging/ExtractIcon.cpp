#include "platform/imaging/ExtractIcon.h"

#include "platform/imaging/IconResources.h"
#include "platform/imaging/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace imaging {

namespace {

constexpr int IconSide = 32;

// The file mapped read-only for the life of the object.
class MappedFile {
public:
    explicit MappedFile(const QString &path)
    {
        qint64 size = 0;
        const int fd = OpenRegularFile(path, &size);
        if (fd < 0)
            return;
        if (size > 0) {
            void *at = ::mmap(nullptr, std::size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                m_data = static_cast<const std::uint8_t *>(at);
                m_size = std::size_t(size);
            }
        }
        ::close(fd);
    }
    ~MappedFile()
    {
        if (m_data)
            ::munmap(const_cast<std::uint8_t *>(m_data), m_size);
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    std::span<const std::uint8_t> bytes() const { return {m_data, m_size}; }

private:
    const std::uint8_t *m_data = nullptr;
    std::size_t m_size = 0;
};

struct Candidate {
    IconImage image;
    int width, height, bits;
};

// The image to show: a 32 x 32 one with the most bits, else the nearest in
// size (a larger one before a smaller one as far off), then the most bits.
std::optional<Candidate> choose(std::span<const std::uint8_t> file, const IconGroup &group)
{
    std::optional<Candidate> best;
    auto distance = [](const Candidate &c) { return std::abs(std::max(c.width, c.height) - IconSide); };
    for (const IconImage &image : group.images) {
        Candidate c{image, image.width, image.height, image.bitCount};
        ReadIconImageFacts(file.subspan(image.offset, image.size), c.width, c.height, c.bits);
        if (!best) {
            best = c;
            continue;
        }
        const int d = distance(c), bestDistance = distance(*best);
        const bool larger = std::max(c.width, c.height) > std::max(best->width, best->height);
        if (d < bestDistance || (d == bestDistance && (c.bits > best->bits || (c.bits == best->bits && larger))))
            best = c;
    }
    return best;
}

// The image's bytes decoded: a PNG as it is, a bitmap through the icon
// reader as a one-image icon file.
QImage decode(std::span<const std::uint8_t> bytes, const Candidate &c)
{
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    QByteArray file;
    const char *format = "png";
    if (!data.startsWith("\x89PNG")) {
        format = "ico";
        file.resize(6 + 16);
        uchar *h = reinterpret_cast<uchar *>(file.data());
        qToLittleEndian<quint16>(0, h);
        qToLittleEndian<quint16>(1, h + 2);
        qToLittleEndian<quint16>(1, h + 4);
        h[6] = uchar(c.width >= 256 ? 0 : c.width);
        h[7] = uchar(c.height >= 256 ? 0 : c.height);
        h[8] = 0;
        h[9] = 0;
        qToLittleEndian<quint16>(1, h + 10);
        qToLittleEndian<quint16>(quint16(c.bits), h + 12);
        qToLittleEndian<quint32>(quint32(data.size()), h + 14);
        qToLittleEndian<quint32>(6 + 16, h + 18);
        file.append(data);
    } else {
        file = data;
    }
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // An icon is small: a header claiming more is refused before anything is allocated.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 1024 || size.height() > 1024))
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

int ExtractIconCount(const QString &path)
{
    const MappedFile file(path);
    return int(ReadIconGroups(file.bytes()).size());
}

QImage ExtractIcon(const QString &path, int index)
{
    const MappedFile file(path);
    const std::vector<IconGroup> groups = ReadIconGroups(file.bytes());
    if (index < 0 || std::size_t(index) >= groups.size())
        return QImage();
    const std::optional<Candidate> chosen = choose(file.bytes(), groups[std::size_t(index)]);
    if (!chosen)
        return QImage();
    QImage image = decode(file.bytes().subspan(chosen->image.offset, chosen->image.size), *chosen);
    if (image.isNull() || image.size() == QSize(IconSide, IconSide))
        return image;
    return image.scaled(IconSide, IconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace imaging
