#include "platform/imaging/PictureDecoder.h"

#include "platform/core/Logging.h"
#include "platform/imaging/DeepPng.h"
#include "platform/imaging/Metafiles.h"
#include "platform/imaging/PcxDecoder.h"
#include "platform/imaging/RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QMetaObject>
#include <QThread>
#include <QtEndian>

#include <mutex>
#include <unistd.h>

namespace imaging {

namespace {

constexpr qint64 AllocationLimitBytes = qint64(AllocationLimitMiB) * 1024 * 1024;
constexpr qint64 PixelLimit = AllocationLimitBytes / 4;
// Metafiles and PCX files are read whole; anything larger is not a picture of ours.
constexpr qint64 WholeFileLimit = 256LL * 1024 * 1024;

// The formats of the picture lists that Qt's readers take, by the name the
// content detection gives them. Anything else Qt could read is refused.
bool listedFormat(const QByteArray &format)
{
    static const QList<QByteArray> formats = {"bmp", "png",  "jpeg", "jpg", "gif", "mng",
                                              "tif", "tiff", "ico",  "cur", "xbm"};
    return formats.contains(format);
}

// The allocation limit and the caller's own.
bool allowed(QSize size, const SizeLimit &limit)
{
    if (qint64(size.width()) * qint64(size.height()) > PixelLimit || !limit.allows(size)) {
        qCWarning(lcImaging) << "picture of" << size << "over the size limit refused";
        return false;
    }
    return true;
}

// The size a picture takes inside `fit`: its own when it fits already.
QSize fittedSize(QSize natural, QSize fit)
{
    if (!fit.isValid() || fit.isEmpty() || !natural.isValid())
        return natural;
    if (natural.width() <= fit.width() && natural.height() <= fit.height())
        return natural;
    return natural.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A JPEG ends with its end-of-image marker; a cut file does not (the reader
// would fill the missing part with grey and call it a picture). Zero bytes
// after the marker are padding some writers add.
bool jpegComplete(int fd, qint64 size)
{
    const qint64 tail = qMin<qint64>(size, 4096);
    const QByteArray bytes = ReadAt(fd, size - tail, tail);
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0')
        --end;
    return end >= 2 && quint8(bytes[end - 2]) == 0xFF && quint8(bytes[end - 1]) == 0xD9;
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

} // namespace

// The bitmap reader draws the rows a cut file lacks as black: the file must
// hold all the pixel data its header promises. The header's numbers are
// outside bytes: a size no file can have is refused, never computed with.
bool detail::BmpComplete(const QByteArray &head, qint64 size)
{
    if (head.size() < 54 || !head.startsWith("BM"))
        return true; // the reader judges what it cannot size here
    const qint64 offset = le32(head, 10);
    const quint32 headerSize = le32(head, 14);
    if (headerSize < 40)
        return true; // an old OS/2 header: the reader checks it
    const qint64 width = qint32(le32(head, 18));
    const qint64 height = qAbs(qint64(qint32(le32(head, 22))));
    const int bits = le16(head, 28);
    const quint32 compression = le32(head, 30);
    const qint64 imageSize = le32(head, 34);
    if (compression == 0 || compression == 3) {
        if (width < 0)
            return false;
        // Below 2^31 times 2^16: the row's size cannot overflow.
        const qint64 stride = ((width * bits + 31) / 32) * 4;
        qint64 pixelBytes = 0;
        qint64 end = 0;
        if (__builtin_mul_overflow(stride, height, &pixelBytes) || __builtin_add_overflow(offset, pixelBytes, &end))
            return false;
        return end <= size;
    }
    return imageSize == 0 || offset + imageSize <= size;
}

namespace {

// Reads a file byte by byte through a window, for walking block structures
// without reading the whole file.
class FileWalker {
public:
    FileWalker(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    // The byte at `at`, or -1 past the end.
    int at(qint64 at)
    {
        if (at < 0 || at >= m_size)
            return -1;
        if (at < m_start || at >= m_start + m_window.size()) {
            m_start = at;
            m_window = ReadAt(m_fd, at, 64 * 1024);
            if (m_window.isEmpty())
                return -1;
        }
        return quint8(m_window[qsizetype(at - m_start)]);
    }

private:
    int m_fd;
    qint64 m_size;
    qint64 m_start = 0;
    QByteArray m_window;
};

// The GIF reader shows as much of a cut image as it got: the first image's
// data must end with its terminating block.
bool gifFirstImageComplete(int fd, qint64 size)
{
    FileWalker b(fd, size);
    const auto skipSubBlocks = [&b](qint64 &i) {
        for (;;) {
            const int length = b.at(i++);
            if (length < 0)
                return false;
            if (length == 0)
                return true;
            i += length;
        }
    };
    const auto colourTableSize = [](int packed) { return (packed & 0x80) ? 3 * (qint64(1) << ((packed & 7) + 1)) : 0; };
    const int screenFlags = b.at(10);
    if (screenFlags < 0)
        return false;
    qint64 at = 13 + colourTableSize(screenFlags);
    for (;;) {
        const int introducer = b.at(at);
        if (introducer == 0x21) {
            at += 2; // introducer and label
            if (!skipSubBlocks(at))
                return false;
        } else if (introducer == 0x2C) {
            const int packed = b.at(at + 9);
            if (packed < 0)
                return false;
            at += 10 + colourTableSize(packed) + 1; // descriptor, local table, LZW code size
            return skipSubBlocks(at);
        } else {
            return false; // the end of the file, the trailer or garbage before any image
        }
    }
}

// The XBM reader stops where the numbers stop: the array must be closed.
bool xbmComplete(int fd, qint64 size)
{
    if (size > WholeFileLimit)
        return false;
    const QByteArray text = ReadAt(fd, 0, size);
    const qsizetype open = text.indexOf('{');
    return open >= 0 && text.indexOf('}', open) > open;
}

// What the reader takes for a picture although the file was cut short.
bool cutShort(const QByteArray &format, int fd, qint64 size, const QByteArray &head)
{
    if (format == "jpeg" || format == "jpg")
        return !jpegComplete(fd, size);
    if (format == "bmp")
        return !detail::BmpComplete(head, size);
    if (format == "gif")
        return !gifFirstImageComplete(fd, size);
    if (format == "xbm")
        return !xbmComplete(fd, size);
    return false;
}

class FullSizeHold {
public:
    explicit FullSizeHold(detail::FullSizeCounter counter) : m_counter(counter)
    {
        if (!m_counter.now)
            return;
        const int now = m_counter.now->fetch_add(1) + 1;
        int peak = m_counter.peak->load();
        while (now > peak && !m_counter.peak->compare_exchange_weak(peak, now)) {
        }
    }
    ~FullSizeHold() { release(); }
    // The full-size picture is gone (scaled, or never made).
    void release()
    {
        if (m_counter.now)
            m_counter.now->fetch_sub(1);
        m_counter = {};
    }
    FullSizeHold(const FullSizeHold &) = delete;
    FullSizeHold &operator=(const FullSizeHold &) = delete;

private:
    detail::FullSizeCounter m_counter;
};

Picture decodePcx(const QByteArray &bytes, QSize fit, const SizeLimit &limit, detail::FullSizeCounter counter)
{
    Picture picture;
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                             std::size_t(bytes.size()));
    const PcxHeader header = ReadPcxHeader(data);
    if (header.status != PcxStatus::Ok) {
        if (header.status == PcxStatus::TooLarge) {
            qCWarning(lcImaging) << "PCX picture over the allocation limit refused";
            picture.tooLarge = true;
        }
        return picture;
    }
    if (!allowed(QSize(header.width, header.height), limit)) {
        picture.tooLarge = true;
        return picture;
    }
    const FullSizeHold hold(counter);
    QImage image(header.width, header.height, header.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return picture;
    const std::size_t stride = std::size_t(image.bytesPerLine()) / 4;
    if (DecodePcx(data, header, reinterpret_cast<std::uint32_t *>(image.bits()), stride) != PcxStatus::Ok)
        return picture;
    picture.naturalSize = image.size();
    const QSize target = fittedSize(image.size(), fit);
    picture.image =
        target == image.size() ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.frameCount = 1;
    picture.ok = !picture.image.isNull();
    return picture;
}

// A PNG of 16 bits a channel, read to 8 bits a channel by libpng.
Picture decodeDeepPng(QFile &file, QSize natural, QSize fit, const SizeLimit &limit, detail::FullSizeCounter counter)
{
    Picture picture;
    if (!natural.isValid() || !allowed(natural, limit)) {
        picture.tooLarge = natural.isValid();
        return picture;
    }
    FullSizeHold hold(counter);
    if (!file.seek(0))
        return picture;
    QImage image = DecodePngToEightBits(file);
    if (image.isNull() || image.size() != natural)
        return picture;
    picture.naturalSize = natural;
    const QSize wanted = fittedSize(natural, fit);
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    hold.release();
    picture.image = image;
    picture.frameCount = 1;
    picture.ok = true;
    return picture;
}

Picture decodeWithQt(QFile &file, const QByteArray &format, qint64 size, const QByteArray &head, QSize fit,
                     const SizeLimit &limit, detail::FullSizeCounter counter)
{
    Picture picture;
    QSize deep;
    if (format == "png" && IsDeepPng(head, &deep))
        return decodeDeepPng(file, deep, fit, limit, counter);
    QImageReader reader(&file, format);
    reader.setAutoTransform(false);
    // Counted first: after the read, the TIFF reader would look for a header
    // where the read left the file (and complain of it on stderr).
    const int frames = reader.imageCount();
    const QSize natural = reader.size();
    if (natural.isValid() && !allowed(natural, limit)) {
        picture.tooLarge = true;
        return picture;
    }
    if (cutShort(format, file.handle(), size, head))
        return picture;
    const bool jpeg = format == "jpeg" || format == "jpg";
    const QSize target = fittedSize(natural, fit);
    const bool scaledByReader = jpeg && natural.isValid() && target != natural;
    if (scaledByReader)
        reader.setScaledSize(target);

    FullSizeHold hold(scaledByReader ? detail::FullSizeCounter{} : counter);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return picture;
    picture.naturalSize = natural.isValid() ? natural : image.size();
    if (!natural.isValid() && !allowed(picture.naturalSize, limit)) {
        picture.tooLarge = true; // a reader that tells no size before reading
        return picture;
    }
    const QSize wanted = fittedSize(picture.naturalSize, fit);
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    hold.release();
    picture.image = image;
    picture.frameCount = qMax(1, frames);
    picture.ok = true;
    return picture;
}

std::once_flag limitSet;

} // namespace

bool SizeLimit::allows(QSize size) const
{
    if (maxSide > 0 && (size.width() > maxSide || size.height() > maxSide))
        return false;
    return maxPixels <= 0 || qint64(size.width()) * qint64(size.height()) <= maxPixels;
}

Picture detail::Decode(const QString &path, QSize fit, SizeLimit limit, FullSizeCounter counter)
{
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(AllocationLimitMiB); });
    qint64 size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    if (size <= 0)
        return {};
    const QByteArray head = ReadAt(fd, 0, 128);

    const MetafileKind metafile = SniffMetafile(head);
    if (metafile != MetafileKind::None) {
        if (size > WholeFileLimit)
            return {};
        bool refused = false;
        const detail::RenderedMetafile drawn =
            RenderMetafile(metafile, ReadAt(fd, 0, size), fit, [&limit, &refused](QSize natural) {
                refused = !allowed(natural, limit);
                return !refused;
            });
        Picture picture;
        picture.tooLarge = refused;
        picture.image = drawn.image;
        picture.naturalSize = drawn.naturalSize;
        picture.frameCount = drawn.ok ? 1 : 0;
        picture.ok = drawn.ok;
        return picture;
    }

    const QByteArray format = QImageReader::imageFormat(&file);
    if (listedFormat(format))
        return decodeWithQt(file, format, size, head, fit, limit, counter);

    const std::span<const std::uint8_t> headBytes(reinterpret_cast<const std::uint8_t *>(head.constData()),
                                                  std::size_t(head.size()));
    if (ReadPcxHeader(headBytes).status != PcxStatus::NotPcx && size <= WholeFileLimit)
        return decodePcx(ReadAt(fd, 0, size), fit, limit, counter);
    return {};
}

Picture Decode(const QString &path, QSize fit, SizeLimit limit)
{
    return detail::Decode(path, fit, limit, {});
}

Loader LoaderFor(const QString &path)
{
    // The extension as the album program takes it: the lower-case text after
    // the last ".", or the whole path unchanged when it has none.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? path : path.mid(dot + 1).toLower();
    return LoaderForKey(extension.left(3));
}

Loader LoaderForKey(const QString &key)
{
    static const QStringList decoder = {QStringLiteral("png"), QStringLiteral("mng"), QStringLiteral("jpg"),
                                        QStringLiteral("jpe"), QStringLiteral("bmp"), QStringLiteral("xbm"),
                                        QStringLiteral("gif")};
    static const QStringList imaging = {QStringLiteral("tif"), QStringLiteral("jfx"), QStringLiteral("pcx"),
                                        QStringLiteral("xif")};
    if (decoder.contains(key))
        return Loader::Decoder;
    if (imaging.contains(key))
        return Loader::Imaging;
    return Loader::Standard;
}

PictureDecoder::PictureDecoder(QObject *parent, int workers) : QObject(parent)
{
    qRegisterMetaType<imaging::Picture>();
    m_pool.setMaxThreadCount(workers > 0 ? workers : qMax(1, QThread::idealThreadCount()));
}

PictureDecoder::~PictureDecoder()
{
    ++m_current;
    m_pool.clear();
    m_pool.waitForDone();
}

int PictureDecoder::DecodePage(const QStringList &paths, QSize fit, QObject *context)
{
    const int page = ++m_current;
    m_pool.clear(); // the older page's decodes that have not started
    m_page = Page{page, std::vector<std::optional<Picture>>(std::size_t(paths.size())), 0};
    const QPointer<PictureDecoder> self(this);
    const QPointer<QObject> receiver(context);
    if (paths.isEmpty()) {
        QMetaObject::invokeMethod(
            context,
            [self, page] {
                if (self && self->m_page.number == page)
                    emit self->pageDecoded(page);
            },
            Qt::QueuedConnection);
        return page;
    }
    const detail::FullSizeCounter counter{&m_fullSizeNow, &m_fullSizePeak};
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        m_pool.start([this, self, receiver, page, i, path, fit, counter] {
            if (m_current.load() != page)
                return;
            Picture picture = detail::Decode(path, fit, {}, counter);
            if (m_current.load() != page || !receiver)
                return;
            QMetaObject::invokeMethod(
                receiver.data(),
                [self, page, i, picture = std::move(picture)]() mutable {
                    if (self)
                        self->deliver(page, i, std::move(picture));
                },
                Qt::QueuedConnection);
        });
    }
    return page;
}

void PictureDecoder::DropPage()
{
    ++m_current;
    m_pool.clear();
    m_page = Page{};
}

void PictureDecoder::deliver(int page, int index, Picture picture)
{
    if (page != m_page.number || index < 0 || std::size_t(index) >= m_page.results.size())
        return;
    m_page.results[std::size_t(index)] = std::move(picture);
    while (std::size_t(m_page.next) < m_page.results.size() && m_page.results[std::size_t(m_page.next)]) {
        const int at = m_page.next++;
        const Picture ready = std::move(*m_page.results[std::size_t(at)]);
        m_page.results[std::size_t(at)] = Picture{}; // keeps the slot filled, drops the image
        emit pictureDecoded(page, at, ready);
        if (m_page.number != page)
            return; // a receiver started another page
    }
    if (std::size_t(m_page.next) == m_page.results.size()) {
        m_page.results.clear();
        m_page.next = 0;
        const int done = page;
        m_page.number = -page; // delivered: nothing more for this page
        emit pageDecoded(done);
    }
}

int PictureDecoder::workerCount() const
{
    return m_pool.maxThreadCount();
}

int PictureDecoder::peakFullSizePictures() const
{
    return m_fullSizePeak.load();
}

void PictureDecoder::resetPeakFullSizePictures()
{
    m_fullSizePeak.store(m_fullSizeNow.load());
}

} // namespace imaging
