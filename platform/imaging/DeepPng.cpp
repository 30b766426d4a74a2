#include "platform/imaging/DeepPng.h"

#include <QIODevice>
#include <QtEndian>

#include <csetjmp>
#include <png.h>
#include <vector>

namespace imaging {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";

void readFromDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto *file = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (file->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "the file ends early");
}

void quietWarning(png_structp, png_const_charp) {}

// libpng's errors return here by longjmp: nothing in these two functions
// owns anything that would need its destructor run.
bool readHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    // Eight bits a channel, the samples rounded; every kind of PNG as BGRA.
    png_set_scale_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

} // namespace

bool IsDeepPng(const QByteArray &head, QSize *size)
{
    // The signature, then the IHDR chunk: length, type, width, height, bit depth.
    if (head.size() < 25 || !head.startsWith(QByteArray(pngSignature, 8)) || head.mid(12, 4) != "IHDR")
        return false;
    if (size)
        *size = QSize(int(qFromBigEndian<quint32>(head.constData() + 16) & 0x7FFFFFFF),
                      int(qFromBigEndian<quint32>(head.constData() + 20) & 0x7FFFFFFF));
    return quint8(head[24]) == 16;
}

QImage DecodePngToEightBits(QIODevice &file)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    png_set_read_fn(png, &file, readFromDevice);
    QImage image;
    if (readHeader(png, info)) {
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        const int colourType = png_get_color_type(png, info);
        png_bytep transparent = nullptr;
        int transparentCount = 0;
        png_get_tRNS(png, info, &transparent, &transparentCount, nullptr);
        const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || transparentCount > 0;
        if (width > 0 && height > 0 && png_get_rowbytes(png, info) == png_size_t(width) * 4) {
            image = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            if (!image.isNull()) {
                std::vector<png_bytep> rows(height);
                for (png_uint_32 y = 0; y < height; ++y)
                    rows[y] = image.scanLine(int(y));
                if (!readRows(png, info, rows.data()))
                    image = QImage();
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace imaging
