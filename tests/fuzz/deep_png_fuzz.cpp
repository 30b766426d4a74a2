// Feeds arbitrary bytes to the reader of PNGs of 16 bits a channel: a
// damaged or cut file gives no picture (never a crash or a leak), and a
// picture that comes back has the size its header names.
#include "platform/imaging/DeepPng.h"
#include "tests/fuzz/Require.h"

#include <QBuffer>
#include <cstdint>

namespace {
// Headers naming larger pictures are only checked, to keep each run short.
constexpr qint64 DecodedPixelsAtMost = 1024 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QSize named;
    if (!imaging::IsDeepPng(bytes.left(64), &named))
        return 0;
    if (named.isEmpty() || qint64(named.width()) * named.height() > DecodedPixelsAtMost)
        return 0;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = imaging::DecodePngToEightBits(buffer);
    if (!image.isNull()) {
        require(image.size() == named);
        require(image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32);
    }
    return 0;
}
