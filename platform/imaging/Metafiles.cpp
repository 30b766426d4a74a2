#include "platform/imaging/Metafiles.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <cstring>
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

QByteArray wmfToSvg(const QByteArray &bytes)
{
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
    QByteArray input = bytes; // the library wants a writable buffer
    QByteArray svg;
    wmfD_Rect bbox{};
    unsigned int width = 0, height = 0;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(input.data()), long(input.size())) == wmf_E_None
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
    std::lock_guard<std::mutex> lock(emfMutex);
    generatorOptions options{};
    options.nameSpace = const_cast<char *>("svg");
    options.svgDelimiter = true;
    options.emfplus = true;
    QByteArray input = bytes;
    char *out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &out, &length, &options);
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

RenderedMetafile RenderMetafile(MetafileKind kind, const QByteArray &bytes, QSize fit, qint64 pixelLimit)
{
    RenderedMetafile result;
    const QByteArray svg = kind == MetafileKind::Wmf   ? wmfToSvg(bytes)
                           : kind == MetafileKind::Emf ? emfToSvg(bytes)
                                                       : QByteArray();
    if (svg.isEmpty())
        return result;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return result;
    QSize natural = kind == MetafileKind::Emf ? emfSize(bytes) : QSize();
    if (!natural.isValid() || natural.isEmpty())
        natural = renderer.defaultSize();
    if (natural.isEmpty() || qint64(natural.width()) * natural.height() > pixelLimit)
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
