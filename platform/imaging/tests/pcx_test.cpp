// The PCX decoder on files of every layout it reads, and on broken ones.
#include "platform/imaging/PcxDecoder.h"
#include "tests/support/TestPictures.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

using namespace imaging;

namespace {

std::span<const std::uint8_t> span(const QByteArray &b)
{
    return {reinterpret_cast<const std::uint8_t *>(b.constData()), std::size_t(b.size())};
}

// Decodes into a QImage, or a null image when the decoder refuses.
QImage decode(const QByteArray &bytes, PcxStatus *status = nullptr)
{
    const PcxHeader header = ReadPcxHeader(span(bytes));
    if (status)
        *status = header.status;
    if (header.status != PcxStatus::Ok)
        return {};
    QImage image(header.width, header.height, QImage::Format_ARGB32);
    const PcxStatus decoded =
        DecodePcx(span(bytes), header, reinterpret_cast<std::uint32_t *>(image.bits()), image.bytesPerLine() / 4);
    if (status)
        *status = decoded;
    return decoded == PcxStatus::Ok ? image : QImage();
}

// Pixel for pixel, alpha included.
::testing::AssertionResult samePixels(const QImage &got, const QImage &want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << "size " << got.width() << "x" << got.height();
    const QImage w = want.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < w.height(); ++y)
        for (int x = 0; x < w.width(); ++x)
            if (got.pixel(x, y) != w.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") " << std::hex
                                                     << got.pixel(x, y) << " not " << w.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// A picture of `colours` distinct colours in stripes, odd-sized so that lines
// end inside a byte.
QImage stripes(int colours, QSize size = QSize(37, 11))
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int i = (x + 3 * y) % colours;
            image.setPixel(x, y, qRgb((i * 53) & 0xFF, (i * 97 + 20) & 0xFF, (i * 31 + 200) & 0xFF));
        }
    return image;
}

} // namespace

TEST(PcxDecoder, DecodesEveryLayoutPixelForPixel)
{
    struct Case {
        int bits, planes, colours;
    };
    const Case cases[] = {{1, 1, 2}, {2, 1, 4}, {4, 1, 16}, {8, 1, 256}, {1, 3, 8}, {1, 4, 16}, {8, 3, 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.planes << " planes");
        QImage picture = stripes(qMin(c.colours, 256), c.colours == 256 ? QSize(300, 5) : QSize(37, 11));
        if (c.colours == 1000) // true colour: every pixel its own
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x * 7, y * 23, (x * y) & 0xFF));
        const QByteArray bytes = support::MakePcx(picture, c.bits, c.planes);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(samePixels(decode(bytes), picture));
    }
}

TEST(PcxDecoder, FourPlanesOfEightBitsCarryAlpha)
{
    QImage picture(9, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            picture.setPixel(x, y, qRgba(x * 20, y * 60, 100, x * 28));
    const QByteArray bytes = support::MakePcx(picture, 8, 4);
    EXPECT_TRUE(ReadPcxHeader(span(bytes)).alpha);
    EXPECT_TRUE(samePixels(decode(bytes), picture));
}

TEST(PcxDecoder, PalettesOfOlderVersionsAndMissingOnes)
{
    // Version 3 stores no palette: the EGA colours stand in.
    QImage ega(4, 1, QImage::Format_ARGB32);
    ega.setPixel(0, 0, qRgb(1, 1, 1));
    ega.setPixel(1, 0, qRgb(2, 2, 2));
    ega.setPixel(2, 0, qRgb(3, 3, 3));
    ega.setPixel(3, 0, qRgb(4, 4, 4));
    const QImage v3 = decode(support::MakePcx(ega, 4, 1, 3));
    ASSERT_FALSE(v3.isNull());
    EXPECT_EQ(v3.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(v3.pixel(1, 0), qRgb(0, 0, 170));
    EXPECT_EQ(v3.pixel(3, 0), qRgb(0, 170, 170));

    // A two-colour picture with an empty header palette is black on white.
    QByteArray mono = support::MakePcx(support::QuadrantPicture(QSize(16, 2), support::BlackWhiteQuadrants()), 1, 1);
    for (int i = 16; i < 64; ++i)
        mono[i] = 0;
    const QImage bw = decode(mono);
    ASSERT_FALSE(bw.isNull());
    EXPECT_EQ(bw.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bw.pixel(15, 0), qRgb(255, 255, 255));

    // An 8-bit picture without its end palette reads as grey levels.
    QByteArray grey = support::MakePcx(stripes(5), 8, 1);
    grey.chop(769);
    const QImage g = decode(grey);
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(qRed(g.pixel(1, 0)), qGreen(g.pixel(1, 0)));
    EXPECT_EQ(qRed(g.pixel(1, 0)), 1);
}

TEST(PcxDecoder, RunsMayCrossLineEnds)
{
    // 4 x 2 pixels of 8 bits: one run of 8 bytes covers both lines.
    QByteArray bytes =
        support::MakePcx(support::QuadrantPicture(QSize(4, 2), {Qt::red, Qt::red, Qt::red, Qt::red}), 8, 1);
    const QByteArray palette = bytes.right(769);
    bytes.truncate(128);
    bytes.append(char(0xC8)).append(char(0)); // eight of index 0
    bytes.append(palette);
    const QImage image = decode(bytes);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(3, 1), qRgb(255, 0, 0));
}

TEST(PcxDecoder, RefusesWhatItDoesNotRead)
{
    const QByteArray good = support::MakePcx(stripes(16), 4, 1);
    struct Case {
        const char *what;
        int at;
        int value; // byte value; -1 truncates the file at `at`
        PcxStatus expected;
    };
    const Case cases[] = {
        {"no header", 100, -1, PcxStatus::NotPcx},
        {"empty", 0, -1, PcxStatus::NotPcx},
        {"another maker byte", 0, 0x0B, PcxStatus::NotPcx},
        {"version 6", 1, 6, PcxStatus::NotPcx},
        {"encoding 2", 2, 2, PcxStatus::NotPcx},
        {"3 bits a pixel", 3, 3, PcxStatus::Unsupported},
        {"2 planes", 65, 2, PcxStatus::Unsupported},
        {"0 planes", 65, 0, PcxStatus::Unsupported},
        {"bytes per line below the width", 66, 2, PcxStatus::Unsupported},
        {"right edge left of the left edge", 9, 0xFF, PcxStatus::Unsupported}, // x min 0xFF00 after the patch below
        {"picture cut short", 150, -1, PcxStatus::Truncated},
        {"run without its value", 129, -1, PcxStatus::Truncated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        if (c.value < 0) {
            bytes.truncate(c.at);
        } else if (c.at == 9) {
            bytes[5] = char(0xFF); // x min above x max
            bytes[4] = char(0x00);
        } else {
            bytes[c.at] = char(c.value);
            if (c.at == 66)
                bytes[67] = 0;
        }
        PcxStatus status = PcxStatus::Ok;
        EXPECT_TRUE(decode(bytes, &status).isNull());
        EXPECT_EQ(status, c.expected);
    }
}

TEST(PcxDecoder, RefusesAPictureOverTheLimitFromItsHeader)
{
    const QByteArray small = support::MakePcx(stripes(16), 4, 1);
    for (QSize size : {QSize(60000, 60000), QSize(65536, 1025)}) {
        const PcxHeader header = ReadPcxHeader(span(support::WithPcxSize(small, size)));
        EXPECT_EQ(header.status, PcxStatus::TooLarge) << size.width() << " x " << size.height();
    }
    // Just under the limit is read (and here found cut short).
    const PcxHeader under = ReadPcxHeader(span(support::WithPcxSize(small, QSize(8192, 8192))));
    EXPECT_EQ(under.status, PcxStatus::Ok);
}
