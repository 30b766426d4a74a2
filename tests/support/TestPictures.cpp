#include "tests/support/TestPictures.h"

#include "tests/support/GifBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <png.h>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace {

// Little-endian and big-endian byte appenders.
void put8(QByteArray &b, unsigned v)
{
    b.append(char(v & 0xFF));
}
void put16(QByteArray &b, unsigned v)
{
    put8(b, v);
    put8(b, v >> 8);
}
void put32(QByteArray &b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void put32be(QByteArray &b, std::uint32_t v)
{
    put8(b, v >> 24);
    put8(b, v >> 16);
    put8(b, v >> 8);
    put8(b, v);
}
void set16(QByteArray &b, int at, unsigned v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void set32(QByteArray &b, int at, std::uint32_t v)
{
    set16(b, at, v & 0xFFFF);
    set16(b, at + 2, v >> 16);
}
void set32be(QByteArray &b, int at, std::uint32_t v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

std::uint32_t crc32(const QByteArray &bytes)
{
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> t(256);
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = table[(c ^ std::uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A PNG-style chunk: length, type, data, CRC of type and data.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray out;
    put32be(out, std::uint32_t(data.size()));
    const QByteArray body = type + data;
    out += body;
    put32be(out, crc32(body));
    return out;
}

// The picture's distinct colours in order of first appearance; empty when
// there are more than `most`.
QList<QRgb> paletteOf(const QImage &image, int most)
{
    QList<QRgb> palette;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y) | 0xFF000000u;
            if (!palette.contains(c)) {
                if (palette.size() == most)
                    return {};
                palette.append(c);
            }
        }
    return palette;
}

QColor colourAt(const Quadrants &colours, int x, int y, QSize size)
{
    const int half = (size.width() + 1) / 2, halfHeight = (size.height() + 1) / 2;
    return colours[(y < halfHeight ? 0 : 2) + (x < half ? 0 : 1)];
}

// Metafile colours are COLORREFs: red in the low byte.
std::uint32_t colorRef(const QColor &c)
{
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

QList<QRect> quadrantRects(QSize size)
{
    const int w = (size.width() + 1) / 2, h = (size.height() + 1) / 2;
    return {QRect(0, 0, w, h), QRect(w, 0, size.width() - w, h), QRect(0, h, w, size.height() - h),
            QRect(w, h, size.width() - w, size.height() - h)};
}

} // namespace

Quadrants DefaultQuadrants()
{
    return {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
}

Quadrants BlackWhiteQuadrants()
{
    return {QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 255, 255), QColor(0, 0, 0)};
}

QImage QuadrantPicture(QSize size, const Quadrants &colours)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colourAt(colours, x, y, size).rgb());
    return image;
}

QImage PhotoLikePicture(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_RGB32);
    unsigned noise = seed * 2654435761u + 1;
    const double phase = seed * 0.7;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double sy = std::sin(y / 173.0 + phase), cy = std::cos(y / 61.0);
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = int((noise >> 16) % 17) - 8;
            const double sx = std::sin(x / 211.0 - phase), cx = std::cos(x / 47.0 + sy);
            const int r = int(128 + 90 * sx * sy) + n;
            const int g = int(128 + 70 * cx * cy + 30 * sy) + n;
            const int b = int(110 + 100 * std::sin((x + y) / 301.0 + phase)) + n;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

::testing::AssertionResult HasQuadrants(const QImage &image, QSize size, const Quadrants &colours, int tolerance)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "no picture";
    if (image.size() != size)
        return ::testing::AssertionFailure() << "size " << image.width() << " x " << image.height() << ", expected "
                                             << size.width() << " x " << size.height();
    const QList<QRect> rects = quadrantRects(size);
    for (int q = 0; q < 4; ++q) {
        const QPoint at = rects[q].center();
        const QColor got = image.pixelColor(at);
        const QColor &want = colours[std::size_t(q)];
        if (std::abs(got.red() - want.red()) > tolerance || std::abs(got.green() - want.green()) > tolerance
            || std::abs(got.blue() - want.blue()) > tolerance)
            return ::testing::AssertionFailure()
                   << "quadrant " << q << " at (" << at.x() << ", " << at.y() << ") is " << got.name().toStdString()
                   << ", expected " << want.name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

QByteArray EncodePicture(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    QImage source = image;
    if (qstrcmp(format, "xbm") == 0)
        source = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (!writer.write(source))
        return {};
    return bytes;
}

QByteArray MakeGifPicture(const QImage &image, int frames)
{
    const QList<QRgb> palette = paletteOf(image, 256);
    if (palette.isEmpty())
        return {};
    GifRecipe recipe;
    recipe.width = image.width();
    recipe.height = image.height();
    recipe.loop = frames > 1;
    recipe.palette.clear();
    int tableSize = 2;
    while (tableSize < palette.size())
        tableSize *= 2;
    for (int i = 0; i < tableSize; ++i)
        recipe.palette.push_back(QColor::fromRgb(i < palette.size() ? palette[i] : 0xFF000000u));
    GifFrameRecipe frame;
    frame.width = image.width();
    frame.height = image.height();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            frame.pixels.push_back(std::uint8_t(palette.indexOf(rgb.pixel(x, y) | 0xFF000000u)));
    for (int i = 0; i < frames; ++i)
        recipe.frames.push_back(frame);
    return MakeGif(recipe);
}

QByteArray MakeRleBmp(const QImage &image)
{
    const QList<QRgb> palette = paletteOf(image, 256);
    if (palette.isEmpty())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray data;
    for (int y = rgb.height() - 1; y >= 0; --y) { // bottom-up
        int x = 0;
        while (x < rgb.width()) {
            const int index = int(palette.indexOf(rgb.pixel(x, y) | 0xFF000000u));
            int run = 1;
            while (x + run < rgb.width() && run < 255
                   && int(palette.indexOf(rgb.pixel(x + run, y) | 0xFF000000u)) == index)
                ++run;
            put8(data, unsigned(run));
            put8(data, unsigned(index));
            x += run;
        }
        put16(data, 0); // end of line
    }
    data.chop(2);
    put8(data, 0);
    put8(data, 1); // end of bitmap

    const int colours = int(palette.size());
    const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(colours);
    QByteArray out;
    out += "BM";
    put32(out, offset + std::uint32_t(data.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, std::uint32_t(rgb.width()));
    put32(out, std::uint32_t(rgb.height()));
    put16(out, 1);
    put16(out, 8);
    put32(out, 1); // BI_RLE8
    put32(out, std::uint32_t(data.size()));
    put32(out, 3780);
    put32(out, 3780);
    put32(out, std::uint32_t(colours));
    put32(out, 0);
    for (QRgb c : palette) {
        put8(out, qBlue(c));
        put8(out, qGreen(c));
        put8(out, qRed(c));
        put8(out, 0);
    }
    return out + data;
}

QByteArray IconBitmap(const QImage &image, int bits)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const int maskStride = ((w + 31) / 32) * 4;
    // The colours: 32 bits with alpha, or 4 or 8 bits through a palette of
    // the picture's own colours (the first ones, when it has more).
    QList<QRgb> palette;
    auto indexOf = [&palette, bits](QRgb colour) {
        const QRgb rgb = colour & 0xFFFFFF;
        qsizetype at = palette.indexOf(rgb);
        if (at < 0 && palette.size() < (1 << bits)) {
            palette.push_back(rgb);
            at = palette.size() - 1;
        }
        return int(at < 0 ? 0 : at);
    };
    QImage indexed;
    if (bits != 32) {
        indexed = QImage(argb.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                indexed.bits()[y * indexed.bytesPerLine() + x] = uchar(indexOf(argb.pixel(x, y)));
        palette.resize(1 << bits);
    }
    const int rowBytes = ((w * bits + 31) / 32) * 4;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, std::uint32_t(w));
    put32(dib, std::uint32_t(2 * h)); // colour bitmap and mask
    put16(dib, 1);
    put16(dib, unsigned(bits));
    put32(dib, 0);
    put32(dib, std::uint32_t(rowBytes * h + maskStride * h));
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, bits == 32 ? 0 : std::uint32_t(palette.size()));
    put32(dib, 0);
    for (QRgb c : palette) {
        put8(dib, qBlue(c));
        put8(dib, qGreen(c));
        put8(dib, qRed(c));
        put8(dib, 0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            if (bits == 32) {
                const QRgb c = argb.pixel(x, y);
                row[4 * x] = char(qBlue(c));
                row[4 * x + 1] = char(qGreen(c));
                row[4 * x + 2] = char(qRed(c));
                row[4 * x + 3] = char(qAlpha(c));
            } else if (bits == 8) {
                row[x] = char(indexed.constScanLine(y)[x]);
            } else {
                row[x / 2] = char(row[x / 2] | (indexed.constScanLine(y)[x] & 0x0F) << (x % 2 ? 0 : 4));
            }
        }
        dib.append(row);
    }
    // The mask: a set bit lets the background through.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        dib.append(row);
    }
    return dib;
}

QByteArray MakeIcoFile(const QList<IconPicture> &pictures)
{
    QByteArray header, images;
    put16(header, 0);
    put16(header, 1); // icon
    put16(header, unsigned(pictures.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * pictures.size());
    for (const IconPicture &picture : pictures) {
        const QByteArray data =
            picture.png ? EncodePicture(picture.image, "png") : IconBitmap(picture.image, picture.bits);
        const int w = picture.image.width(), h = picture.image.height();
        put8(header, unsigned(w >= 256 ? 0 : w));
        put8(header, unsigned(h >= 256 ? 0 : h));
        put8(header, picture.bits < 8 ? 1u << picture.bits : 0);
        put8(header, 0);
        put16(header, 1);
        put16(header, unsigned(picture.png ? 32 : picture.bits));
        put32(header, std::uint32_t(data.size()));
        put32(header, offset);
        offset += std::uint32_t(data.size());
        images.append(data);
    }
    return header + images;
}

QByteArray MakeCursor(const QImage &image, QPoint hotSpot)
{
    const QByteArray dib = IconBitmap(image, 32);
    const int w = image.width(), h = image.height();
    QByteArray out;
    put16(out, 0);
    put16(out, 2); // cursor
    put16(out, 1);
    put8(out, unsigned(w >= 256 ? 0 : w));
    put8(out, unsigned(h >= 256 ? 0 : h));
    put8(out, 0);
    put8(out, 0);
    put16(out, unsigned(hotSpot.x()));
    put16(out, unsigned(hotSpot.y()));
    put32(out, std::uint32_t(dib.size()));
    put32(out, 6 + 16);
    return out + dib;
}

QByteArray MakePcx(const QImage &image, int bits, int planes, int version)
{
    const bool trueColour = bits == 8 && planes >= 3;
    const int capacity = trueColour ? 0 : 1 << (bits * planes);
    QList<QRgb> palette;
    if (!trueColour) {
        palette = paletteOf(image, capacity);
        if (palette.isEmpty())
            return {};
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    int bytesPerLine = (w * bits + 7) / 8;
    bytesPerLine += bytesPerLine % 2; // lines of an even length, as the format asks

    QByteArray out;
    put8(out, 0x0A);
    put8(out, unsigned(version));
    put8(out, 1); // run-length encoded
    put8(out, unsigned(bits));
    put16(out, 0);
    put16(out, 0);
    put16(out, unsigned(w - 1));
    put16(out, unsigned(h - 1));
    put16(out, 96);
    put16(out, 96);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < palette.size() && palette.size() <= 16 ? palette[i] : 0;
        put8(out, qRed(c));
        put8(out, qGreen(c));
        put8(out, qBlue(c));
    }
    put8(out, 0);
    put8(out, unsigned(planes));
    put16(out, unsigned(bytesPerLine));
    put16(out, 1);
    put16(out, 0);
    put16(out, 0);
    out.append(QByteArray(128 - out.size(), '\0'));

    std::vector<std::uint8_t> line(std::size_t(bytesPerLine) * std::size_t(planes));
    for (int y = 0; y < h; ++y) {
        std::fill(line.begin(), line.end(), 0);
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            if (trueColour) {
                const int channel[4] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
                for (int p = 0; p < planes; ++p)
                    line[std::size_t(p) * std::size_t(bytesPerLine) + std::size_t(x)] = std::uint8_t(channel[p]);
                continue;
            }
            const unsigned index = unsigned(palette.indexOf(c | 0xFF000000u));
            if (planes == 1) {
                const int perByte = 8 / bits;
                const int shift = 8 - bits * (x % perByte + 1);
                line[std::size_t(x / perByte)] |= std::uint8_t(index << shift);
            } else {
                for (int p = 0; p < planes; ++p)
                    if (index & (1u << p))
                        line[std::size_t(p) * std::size_t(bytesPerLine) + std::size_t(x / 8)] |=
                            std::uint8_t(0x80 >> (x % 8));
            }
        }
        // Runs of at most 63 within each plane's line.
        for (int p = 0; p < planes; ++p) {
            int x = 0;
            while (x < bytesPerLine) {
                const std::size_t plane = std::size_t(p) * std::size_t(bytesPerLine);
                const std::uint8_t v = line[plane + std::size_t(x)];
                int run = 1;
                while (x + run < bytesPerLine && run < 63 && line[plane + std::size_t(x + run)] == v)
                    ++run;
                if (run > 1 || (v & 0xC0) == 0xC0)
                    put8(out, 0xC0u | unsigned(run));
                put8(out, v);
                x += run;
            }
        }
    }
    if (bits == 8 && planes == 1) {
        put8(out, 0x0C);
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < palette.size() ? palette[i] : 0;
            put8(out, qRed(c));
            put8(out, qGreen(c));
            put8(out, qBlue(c));
        }
    }
    return out;
}

QByteArray MakeTiffPages(const QList<QImage> &pages)
{
    QByteArray out("II");
    put16(out, 42);
    const int firstIfdAt = int(out.size());
    put32(out, 0); // patched below
    int linkAt = firstIfdAt;
    for (const QImage &page : pages) {
        const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
        const std::uint32_t dataAt = std::uint32_t(out.size());
        for (int y = 0; y < rgb.height(); ++y)
            out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
        const std::uint32_t dataSize = std::uint32_t(out.size()) - dataAt;
        if (out.size() % 2)
            out.append('\0');
        const std::uint32_t bitsAt = std::uint32_t(out.size());
        put16(out, 8);
        put16(out, 8);
        put16(out, 8);
        const std::uint32_t ifdAt = std::uint32_t(out.size());
        set32(out, linkAt, ifdAt);
        struct Entry {
            unsigned tag, type;
            std::uint32_t count, value;
        };
        const Entry entries[] = {
            {256, 4, 1, std::uint32_t(rgb.width())},
            {257, 4, 1, std::uint32_t(rgb.height())},
            {258, 3, 3, bitsAt},
            {259, 3, 1, 1},
            {262, 3, 1, 2},
            {273, 4, 1, dataAt},
            {277, 3, 1, 3},
            {278, 4, 1, std::uint32_t(rgb.height())},
            {279, 4, 1, dataSize},
            {284, 3, 1, 1},
        };
        put16(out, unsigned(std::size(entries)));
        for (const Entry &e : entries) {
            put16(out, e.tag);
            put16(out, e.type);
            put32(out, e.count);
            put32(out, e.value); // a SHORT sits in the low half, little-endian
        }
        linkAt = int(out.size());
        put32(out, 0); // the next page's IFD, patched by the next round
    }
    return out;
}

QByteArray MakeMng(const QImage &image)
{
    const QByteArray png = EncodePicture(image, "png");
    if (png.size() < 8)
        return {};
    QByteArray header;
    put32be(header, std::uint32_t(image.width()));
    put32be(header, std::uint32_t(image.height()));
    put32be(header, 1); // ticks a second
    put32be(header, 1); // layers
    put32be(header, 1); // frames
    put32be(header, 1); // play time
    put32be(header, 1); // simplicity: valid, nothing complex
    QByteArray out = QByteArray::fromHex("8a4d4e470d0a1a0a");
    out += chunk("MHDR", header);
    out += png.mid(8); // the PNG's own chunks, IHDR to IEND
    out += chunk("MEND", {});
    return out;
}

QByteArray MakeWmf(QSize size, const Quadrants &colours)
{
    // Logical units are pixels: 96 units an inch.
    QByteArray records;
    int objects = 0;
    unsigned maxRecord = 0;
    auto record = [&](unsigned function, const std::vector<unsigned> &params) {
        const unsigned words = 3 + unsigned(params.size());
        put32(records, words);
        put16(records, function);
        for (unsigned p : params)
            put16(records, p);
        maxRecord = std::max(maxRecord, words);
    };
    record(0x020B, {0, 0});                                            // SetWindowOrg(y, x)
    record(0x020C, {unsigned(size.height()), unsigned(size.width())}); // SetWindowExt(y, x)
    record(0x02FA, {5, 0, 0, 0, 0});                                   // CreatePenIndirect: PS_NULL
    record(0x012D, {0});                                               // SelectObject(pen)
    objects = 1;
    const QList<QRect> rects = quadrantRects(size);
    for (int q = 0; q < 4; ++q) {
        const std::uint32_t c = colorRef(colours[std::size_t(q)]);
        record(0x02FC, {0, unsigned(c & 0xFFFF), unsigned(c >> 16), 0}); // CreateBrushIndirect: solid
        record(0x012D, {1});                                             // SelectObject(brush)
        const QRect r = rects[q];
        // Rectangle(bottom, right, top, left); a null pen draws to right and bottom.
        record(0x041B, {unsigned(r.bottom() + 2), unsigned(r.right() + 2), unsigned(r.top()), unsigned(r.left())});
        record(0x01F0, {1}); // DeleteObject(brush)
    }
    objects = 2;
    record(0x0000, {}); // EOF

    QByteArray meta;
    put16(meta, 1);      // in memory
    put16(meta, 9);      // header words
    put16(meta, 0x0300); // version
    put32(meta, std::uint32_t((18 + records.size()) / 2));
    put16(meta, unsigned(objects));
    put32(meta, maxRecord);
    put16(meta, 0);

    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7u);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, unsigned(size.width()));
    put16(placeable, unsigned(size.height()));
    put16(placeable, 96);
    put32(placeable, 0);
    unsigned checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= unsigned(quint8(placeable[i])) | unsigned(quint8(placeable[i + 1])) << 8;
    put16(placeable, checksum);
    return placeable + meta + records;
}

QByteArray MakeEmf(QSize size, const Quadrants &colours)
{
    QByteArray records;
    int count = 1; // the header
    auto record = [&](std::uint32_t type, const std::vector<std::uint32_t> &params) {
        put32(records, type);
        put32(records, std::uint32_t(8 + 4 * params.size()));
        for (std::uint32_t p : params)
            put32(records, p);
        ++count;
    };
    record(37, {0x80000008u}); // SelectObject(NULL_PEN)
    const QList<QRect> rects = quadrantRects(size);
    for (int q = 0; q < 4; ++q) {
        record(39, {1, 0, colorRef(colours[std::size_t(q)]), 0}); // CreateBrushIndirect(1): solid
        record(37, {1});                                          // SelectObject(1)
        const QRect r = rects[q];
        record(43, {std::uint32_t(r.left()), std::uint32_t(r.top()), std::uint32_t(r.right() + 1),
                    std::uint32_t(r.bottom() + 1)}); // Rectangle
        record(40, {1});                             // DeleteObject(1)
    }
    record(14, {0, 16, 20}); // EOF

    // The reference device: 960 pixels in 254 mm, 96 dots an inch.
    QByteArray header;
    put32(header, 1);
    put32(header, 88);
    put32(header, 0);
    put32(header, 0);
    put32(header, std::uint32_t(size.width() - 1));
    put32(header, std::uint32_t(size.height() - 1));
    put32(header, 0);
    put32(header, 0);
    put32(header, std::uint32_t(size.width() * 2540 / 96 - 1));
    put32(header, std::uint32_t(size.height() * 2540 / 96 - 1));
    put32(header, 0x464D4520u);
    put32(header, 0x10000);
    put32(header, std::uint32_t(88 + records.size()));
    put32(header, std::uint32_t(count));
    put16(header, 2);
    put16(header, 0);
    put32(header, 0);
    put32(header, 0);
    put32(header, 0);
    put32(header, 960);
    put32(header, 960);
    put32(header, 254);
    put32(header, 254);
    return header + records;
}

QByteArray WithPngSize(QByteArray png, QSize size)
{
    // IHDR is the first chunk: width at 16, height at 20, its CRC at 29.
    if (png.size() < 33)
        return png;
    set32be(png, 16, std::uint32_t(size.width()));
    set32be(png, 20, std::uint32_t(size.height()));
    set32be(png, 29, crc32(png.mid(12, 17)));
    return png;
}

namespace {
// libpng's errors come back here; the function owns nothing.
bool writeDeepRows(png_structp png, png_infop info, const std::vector<std::vector<png_uint_16>> &bands, QSize size)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_info(png, info);
    png_set_swap(png); // the samples are given in the machine's order
    for (int y = 0; y < size.height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(bands[y < size.height() / 2 ? 0 : 1].data()));
    png_write_end(png, info);
    return true;
}
} // namespace

bool WriteDeepPng(const QString &path, QSize size, const Quadrants &colours)
{
    bool alpha = false;
    for (const QColor &c : colours)
        alpha = alpha || c.alpha() != 255;
    const int channels = alpha ? 4 : 3;
    std::vector<std::vector<png_uint_16>> bands(2, std::vector<png_uint_16>(std::size_t(size.width()) * channels));
    for (int band = 0; band < 2; ++band)
        for (int x = 0; x < size.width(); ++x) {
            const std::size_t quadrant = std::size_t(band) * 2 + (x < size.width() / 2 ? 0 : 1);
            const QRgba64 c = colours[quadrant].rgba64();
            png_uint_16 *p = &bands[std::size_t(band)][std::size_t(x) * channels];
            p[0] = c.red();
            p[1] = c.green();
            p[2] = c.blue();
            if (alpha)
                p[3] = c.alpha();
        }
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 16,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Rows alike compress to almost nothing with the Up filter.
        png_set_filter(png, 0, PNG_FILTER_UP);
        png_set_compression_level(png, 1);
        ok = writeDeepRows(png, info, bands, size);
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

int EightBitsOf(quint16 sample)
{
    return (int(sample) * 255 + 32767) / 65535;
}

QByteArray WithTiffSize(QByteArray tiff, QSize size)
{
    // Little-endian TIFF as Qt writes it: patch ImageWidth (256) and ImageLength (257).
    if (tiff.size() < 8 || !tiff.startsWith("II"))
        return tiff;
    const auto read32 = [&](int at) { return qFromLittleEndian<quint32>(tiff.constData() + at); };
    const auto read16 = [&](int at) { return qFromLittleEndian<quint16>(tiff.constData() + at); };
    const int ifd = int(read32(4));
    if (ifd + 2 > tiff.size())
        return tiff;
    const int entries = read16(ifd);
    for (int i = 0; i < entries; ++i) {
        const int at = ifd + 2 + 12 * i;
        if (at + 12 > tiff.size())
            break;
        const unsigned tag = read16(at), type = read16(at + 2);
        if (tag != 256 && tag != 257)
            continue;
        const std::uint32_t value = std::uint32_t(tag == 256 ? size.width() : size.height());
        if (type == 3) {
            set16(tiff, at + 8, value);
        } else {
            set32(tiff, at + 8, value);
        }
    }
    return tiff;
}

QByteArray WithPcxSize(QByteArray pcx, QSize size)
{
    if (pcx.size() < 128)
        return pcx;
    set16(pcx, 4, 0);
    set16(pcx, 6, 0);
    set16(pcx, 8, unsigned(size.width() - 1));
    set16(pcx, 10, unsigned(size.height() - 1));
    const int bits = quint8(pcx[3]);
    int bytesPerLine = (size.width() * bits + 7) / 8;
    bytesPerLine += bytesPerLine % 2;
    set16(pcx, 66, unsigned(bytesPerLine));
    return pcx;
}

QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation)
{
    // APP1 "Exif": a little-endian TIFF header and one IFD of one entry, Orientation (274).
    QByteArray tiff("II");
    put16(tiff, 42);
    put32(tiff, 8);
    put16(tiff, 1);
    put16(tiff, 274);
    put16(tiff, 3);
    put32(tiff, 1);
    put32(tiff, std::uint32_t(orientation));
    put32(tiff, 0);
    const QByteArray body = QByteArray("Exif", 4) + QByteArray(2, '\0') + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1");
    put8(segment, unsigned(body.size() + 2) >> 8);
    put8(segment, unsigned(body.size() + 2) & 0xFF);
    segment += body;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QList<PictureSample> PictureSamples(QSize size)
{
    const Quadrants colours = DefaultQuadrants();
    const QImage picture = QuadrantPicture(size, colours);
    const QByteArray bmp = EncodePicture(picture, "bmp");
    const QByteArray tiff = EncodePicture(picture, "tiff");
    const QByteArray jpeg = EncodePicture(picture, "jpeg", 90);
    const Quadrants bw = BlackWhiteQuadrants();
    return {
        {QStringLiteral("bmp"), bmp, colours, 0},
        {QStringLiteral("dib"), bmp, colours, 0},
        {QStringLiteral("rle"), MakeRleBmp(picture), colours, 0},
        {QStringLiteral("xbm"), EncodePicture(QuadrantPicture(size, bw), "xbm"), bw, 0},
        {QStringLiteral("gif"), MakeGifPicture(picture), colours, 0},
        {QStringLiteral("jpeg"), jpeg, colours, 24},
        {QStringLiteral("jpe"), jpeg, colours, 24},
        {QStringLiteral("jpg"), jpeg, colours, 24},
        {QStringLiteral("wmf"), MakeWmf(size, colours), colours, 0},
        {QStringLiteral("emf"), MakeEmf(size, colours), colours, 0},
        {QStringLiteral("png"), EncodePicture(picture, "png"), colours, 0},
        {QStringLiteral("mng"), MakeMng(picture), colours, 0},
        {QStringLiteral("tif"), tiff, colours, 0},
        {QStringLiteral("tiff"), tiff, colours, 0},
        {QStringLiteral("jfx"), tiff, colours, 0},
        {QStringLiteral("pcx"), MakePcx(picture, 8, 1), colours, 0},
        {QStringLiteral("xif"), tiff, colours, 0},
        {QStringLiteral("ico"), EncodePicture(picture, "ico"), colours, 0},
        {QStringLiteral("cur"), MakeCursor(picture), colours, 0},
    };
}

QStringList UnreadablePictureFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const char *name : {"x.jpg", "x.cur"}) {
        paths << dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(::mkfifo(QFile::encodeName(paths.last()).constData(), 0600), 0) << name;
    }
    paths << dir.filePath(QStringLiteral("x.png"));
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), paths.last()));
    paths << dir.filePath(QStringLiteral("x.gif"));
    EXPECT_TRUE(dir.mkpath(paths.last()));
    paths << dir.filePath(QStringLiteral("gone.png"));
    EXPECT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), paths.last()));
    paths << dir.filePath(QStringLiteral("missing.pcx"));
    if (::geteuid() != 0) {
        paths << dir.filePath(QStringLiteral("locked.png"));
        QFile locked(paths.last());
        EXPECT_TRUE(locked.open(QIODevice::WriteOnly)
                    && locked.write(EncodePicture(QImage(4, 4, QImage::Format_RGB32), "png")) > 0);
        locked.close();
        ::chmod(QFile::encodeName(paths.last()).constData(), 0);
    }
    return paths;
}

QImage NoisePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 71) & 255, (x * y * 3 + 7) & 255));
    return picture;
}

} // namespace support
