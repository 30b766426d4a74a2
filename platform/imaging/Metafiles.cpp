#include "platform/imaging/Metafiles.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <mutex>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}


namespace imaging::detail {

namespace {

// Neither library promises to be safe on several threads at once.
std::mutex wmfMutex;
std::mutex emfMutex;

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// The libraries walk the records as their sizes say. Before they see a file,
// its records must lie one after the other inside the bytes up to an end
// record; the answer is where that end record ends, or -1.
//
// The WMF library also takes the header at its word: it allocates a buffer
// of the header's largest record, whatever the file holds. So the header's
// file size must not reach past the bytes there are, and its largest record
// must be the largest there is (no record larger, and none claimed larger
// than all the records together).
qsizetype wmfRecordsEnd(const QByteArray &b)
{
    const qsizetype header = b.size() >= 4 && le32(b, 0) == 0x9AC6CDD7u ? 22 : 0;
    if (header + 18 > b.size() || le16(b, header + 2) != 9)
        return -1;
    const qint64 fileWords = le32(b, header + 6);
    const qint64 largestWords = le32(b, header + 12);
    if (fileWords > (b.size() - header) / 2)
        return -1;
    qsizetype at = header + 18;
    qint64 largestSeen = 0;
    while (at + 6 <= b.size()) {
        const qint64 words = le32(b, at);
        const int function = le16(b, at + 4);
        if (words < 3 || words > (b.size() - at) / 2)
            return -1;
        largestSeen = qMax(largestSeen, words);
        at += qsizetype(words) * 2;
        if (function == 0) {
            const qint64 recordWords = (at - header - 18) / 2;
            if (largestWords < largestSeen || largestWords > recordWords)
                return -1;
            return at;
        }
    }
    return -1;
}

qsizetype emfRecordsEnd(const QByteArray &b)
{
    qsizetype at = 0;
    while (at + 8 <= b.size()) {
        const quint32 type = le32(b, at);
        const qint64 size = le32(b, at + 4);
        if (size < 8 || size % 4 != 0 || size > b.size() - at || (at == 0 && (type != 1 || size < 88)))
            return -1;
        at += qsizetype(size);
        if (type == 14)
            return at;
    }
    return -1;
}

// The records up to their end, followed by zeros that a library reading a
// field past a record's end meets instead of foreign memory.
QByteArray paddedRecords(const QByteArray &bytes, qsizetype end)
{
    QByteArray copy(end + 4096, '\0');
    std::copy(bytes.constBegin(), bytes.constBegin() + end, copy.begin());
    return copy;
}

QByteArray wmfToSvg(const QByteArray &bytes)
{
    const qsizetype end = wmfRecordsEnd(bytes);
    if (end < 0)
        return {};
    std::lock_guard<std::mutex> lock(wmfMutex);
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfAPI *api = nullptr;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    QByteArray input = paddedRecords(bytes, end); // the library wants a writable buffer
    QByteArray svg;
    wmfD_Rect bbox{};
    unsigned int width = 0, height = 0;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(input.data()), long(end)) == wmf_E_None
        && wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &width, &height, 96, 96) == wmf_E_None
        && width > 0 && height > 0) {
        wmf_svg_t *svgData = WMF_SVG_GetData(api);
        svgData->out = wmf_stream_create(api, nullptr);
        svgData->bbox = bbox;
        svgData->width = width;
        svgData->height = height;
        svgData->flags |= WMF_SVG_INLINE_IMAGES;
        const wmf_error_t played = wmf_play(api, 0, &bbox);
        char *text = nullptr;
        unsigned long length = 0;
        wmf_stream_destroy(api, svgData->out, &text, &length);
        if (played == wmf_E_None && text)
            svg = QByteArray(text, qsizetype(length));
        // The stream's memory belongs to the library's allocator, freed with the API.
    }
    wmf_api_destroy(api);
    return svg;
}

QByteArray emfToSvg(const QByteArray &bytes)
{
    const qsizetype end = emfRecordsEnd(bytes);
    if (end < 0)
        return {};
    std::lock_guard<std::mutex> lock(emfMutex);
    generatorOptions options{};
    options.nameSpace = const_cast<char *>("svg");
    options.svgDelimiter = true;
    options.emfplus = false; // the plain records that every writer stores beside EMF+ ones
    QByteArray input = paddedRecords(bytes, end);
    char *out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(input.data(), size_t(end), &out, &length, &options);
    QByteArray svg;
    if (ok && out)
        svg = QByteArray(out, qsizetype(length));
    std::free(out);
    return svg;
}

// The picture's size at 96 dots an inch from the header's frame (inclusive,
// in hundredths of a millimetre); the bounds in device pixels where a writer
// left the frame empty.
QSize emfSize(const QByteArray &b)
{
    if (b.size() < 40)
        return {};
    const auto at = [&b](int i) { return qint64(qint32(le32(b, i))); };
    const qint64 frameWidth = at(32) - at(24) + 1, frameHeight = at(36) - at(28) + 1;
    if (frameWidth > 1 && frameHeight > 1)
        return QSize(int(qMin<qint64>(qRound64(frameWidth * 96 / 2540.0), 1 << 20)),
                     int(qMin<qint64>(qRound64(frameHeight * 96 / 2540.0), 1 << 20)));
    const qint64 width = at(16) - at(8) + 1, height = at(20) - at(12) + 1;
    if (width > 0 && height > 0)
        return QSize(int(qMin<qint64>(width, 1 << 20)), int(qMin<qint64>(height, 1 << 20)));
    return {};
}

} // namespace

MetafileKind SniffMetafile(const QByteArray &head)
{
    if (head.size() >= 4 && le32(head, 0) == 0x9AC6CDD7u)
        return MetafileKind::Wmf; // placeable metafile
    if (head.size() >= 6) {
        const int type = quint8(head[0]) | quint8(head[1]) << 8;
        const int headerWords = quint8(head[2]) | quint8(head[3]) << 8;
        const int version = quint8(head[4]) | quint8(head[5]) << 8;
        if ((type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300))
            return MetafileKind::Wmf;
    }
    if (head.size() >= 44 && le32(head, 0) == 1 && le32(head, 40) == 0x464D4520u)
        return MetafileKind::Emf;
    return MetafileKind::None;
}

RenderedMetafile RenderMetafile(MetafileKind kind, const QByteArray &bytes, QSize fit,
                                const std::function<bool(QSize)> &allowed)
{
    RenderedMetafile result;
    // Text in a drawing needs the fonts of a GUI application; without one
    // (a command-line tool) metafiles are not drawn rather than crash.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return result;
    const QByteArray svg = kind == MetafileKind::Wmf   ? wmfToSvg(bytes)
                           : kind == MetafileKind::Emf ? emfToSvg(bytes)
                                                       : QByteArray();
    if (svg.isEmpty())
        return result;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return result;
    // The drawing's own size; for an EMF the header's frame where it agrees
    // with the drawing (emf2svg's size leaves out the last pixel), so that a
    // forged frame cannot stretch the drawing out of all proportion.
    QSize natural = renderer.defaultSize();
    if (kind == MetafileKind::Emf) {
        const QSize frame = emfSize(bytes);
        const auto close = [](int a, int b) { return std::abs(a - b) <= 2 + b / 50; };
        if (frame.isValid() && close(frame.width(), natural.width()) && close(frame.height(), natural.height()))
            natural = frame;
    }
    if (natural.isEmpty() || !allowed(natural))
        return result;
    QSize size = natural;
    if (fit.isValid() && !fit.isEmpty() && (natural.width() > fit.width() || natural.height() > fit.height()))
        size = natural.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return result;
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    result.image = image;
    result.naturalSize = natural;
    result.ok = true;
    return result;
}

} // namespace imaging::detail
