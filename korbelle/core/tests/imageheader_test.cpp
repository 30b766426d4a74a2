// The picture-header reader: the offsets and order of its arithmetic on
// made-up headers, its edge cases, and files that Qt's writers made.
#include "korbelle/core/CImageInfo.h"
#include "korbelle/core/ImageHeader.h"
#include "tests/support/Files.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

using namespace korbelle;

namespace {

using Bytes = std::vector<std::uint8_t>;

ImageInfo parse(const Bytes &b)
{
    return ParseImageInfo(b);
}

// The start of a PNG: signature, IHDR length and type, width, height, bit depth, colour type.
Bytes png(std::uint32_t width, std::uint32_t height, int bits, int colourType)
{
    Bytes b = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(std::uint8_t(v >> shift));
    b.push_back(std::uint8_t(bits));
    b.push_back(std::uint8_t(colourType));
    b.resize(33, 0);
    return b;
}

Bytes bmp(std::int32_t width, std::int32_t height, int bits)
{
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    for (std::size_t i = 0; i < 4; ++i) {
        b[18 + i] = std::uint8_t(std::uint32_t(width) >> (8 * i));
        b[22 + i] = std::uint8_t(std::uint32_t(height) >> (8 * i));
    }
    b[28] = std::uint8_t(bits);
    return b;
}

// A JPEG start: SOI, then a segment of `segmentLength` whose marker byte
// lands at offset 3, then a baseline frame header wherever the caller puts it.
Bytes jpegWithSegment(unsigned segmentLength, std::size_t frameAt, int components = 3)
{
    Bytes b(std::max<std::size_t>(frameAt + 16, 64), 0);
    b[0] = 0xFF;
    b[1] = 0xD8;
    b[2] = 0xFF;
    b[3] = 0xE1;
    b[4] = std::uint8_t(segmentLength >> 8);
    b[5] = std::uint8_t(segmentLength);
    b[frameAt] = 0xFF;
    b[frameAt + 1] = 0xC0;
    b[frameAt + 2] = 0;
    b[frameAt + 3] = 17;
    b[frameAt + 4] = 8;
    b[frameAt + 5] = 0x01; // height 300
    b[frameAt + 6] = 0x2C;
    b[frameAt + 7] = 0x01; // width 400
    b[frameAt + 8] = 0x90;
    b[frameAt + 9] = std::uint8_t(components);
    return b;
}

void expectInfo(const ImageInfo &info, ImageType type, int width, int height, int depth)
{
    EXPECT_EQ(info.ImageType, type);
    EXPECT_EQ(info.Width, width);
    EXPECT_EQ(info.Height, height);
    EXPECT_EQ(info.Depth, depth);
}

} // namespace

TEST(ImageHeader, PngByColourTypeAndBitDepth)
{
    expectInfo(parse(png(640, 480, 8, 2)), ImageType::Png, 640, 480, 24);
    expectInfo(parse(png(640, 480, 16, 6)), ImageType::Png, 640, 480, 64);
    expectInfo(parse(png(640, 480, 4, 3)), ImageType::Png, 640, 480, 8);
    expectInfo(parse(png(640, 480, 8, 5)), ImageType::None, 0, 0, 0);
    expectInfo(parse(png(70000, 480, 8, 0)), ImageType::Png, 4464, 480, 8);
    // Every colour type with every bit depth: a depth over a byte is 0, the size stays.
    for (int type = 0; type < 256; ++type)
        for (int bits = 0; bits < 256; ++bits) {
            const ImageInfo info = parse(png(300, 200, bits, type));
            int depth = -1;
            switch (type) {
            case 0: depth = bits; break;
            case 2: depth = bits * 3; break;
            case 3: depth = 8; break;
            case 4: depth = bits * 2; break;
            case 6: depth = bits * 4; break;
            default: break;
            }
            if (depth < 0) {
                ASSERT_EQ(info.ImageType, ImageType::None) << type << " " << bits;
                continue;
            }
            ASSERT_EQ(info.ImageType, ImageType::Png);
            ASSERT_EQ(info.Depth, depth > 255 ? 0 : depth) << type << " " << bits;
            ASSERT_EQ(info.Width, 300);
            ASSERT_EQ(info.Height, 200);
        }
}

TEST(ImageHeader, GifAndBmp)
{
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xF0, 0x00, 247};
    expectInfo(parse(gif), ImageType::Gif, 320, 240, 8);
    gif[10] = 128;
    expectInfo(parse(gif), ImageType::Gif, 320, 240, 1);

    expectInfo(parse(bmp(640, 100, 24)), ImageType::Bmp, 640, 100, 24);
    // A top-down bitmap stores a negative height: its low two bytes come back.
    expectInfo(parse(bmp(640, -100, 24)), ImageType::Bmp, 640, 65436, 24);
    expectInfo(parse(bmp(70000, 3, 32)), ImageType::Bmp, 4464, 3, 32);
}

TEST(ImageHeader, ShortFilesAreJudgedOnTheZerosAfterTheirEnd)
{
    expectInfo(parse({}), ImageType::None, 0, 0, 0);
    expectInfo(parse({'G', 'I', 'F'}), ImageType::Gif, 0, 0, 1);
    expectInfo(parse({'B', 'M'}), ImageType::Bmp, 0, 0, 0);
    // Every cut of a PNG header up to 30 bytes: the fields it lacks read as zero.
    const Bytes full = png(0x0102, 0x0304, 8, 2);
    for (std::size_t n = 1; n <= 30; ++n) {
        const ImageInfo info = parse(Bytes(full.begin(), full.begin() + std::ptrdiff_t(std::min(n, full.size()))));
        if (n < 3) {
            EXPECT_EQ(info.ImageType, ImageType::None) << n;
            continue;
        }
        EXPECT_EQ(info.ImageType, ImageType::Png) << n; // colour type 0 where it is missing
        EXPECT_EQ(info.Width, n >= 20 ? 0x0102 : n == 19 ? 0x0100 : 0) << n;
        EXPECT_EQ(info.Height, n >= 24 ? 0x0304 : n == 23 ? 0x0300 : 0) << n;
        EXPECT_EQ(info.Depth, n >= 26 ? 24 : n == 25 ? 8 : 0) << n;
    }
}

TEST(ImageHeader, JpegScanForTheFirstFrame)
{
    // The frame right after a segment of the stated length.
    expectInfo(parse(jpegWithSegment(16, 3 + 16)), ImageType::Jpeg, 400, 300, 24);
    expectInfo(parse(jpegWithSegment(16, 3 + 16, 1)), ImageType::Jpeg, 400, 300, 8);
    // 40 components: the depth does not fit a byte, the size is kept.
    expectInfo(parse(jpegWithSegment(16, 3 + 16, 40)), ImageType::Jpeg, 400, 300, 0);
    // Lengths 0, 1 and 2 leave the scan inside the segment's own bytes; it walks on to the frame.
    for (unsigned length : {0u, 1u, 2u})
        expectInfo(parse(jpegWithSegment(length, 40)), ImageType::Jpeg, 400, 300, 24);
    // 0xFFFF jumps past the end of the scan.
    expectInfo(parse(jpegWithSegment(0xFFFF, 40)), ImageType::None, 0, 0, 0);

    // The frame's FF at 65,524 is found; at 65,525 the scan has stopped.
    expectInfo(parse(jpegWithSegment(65521, 65524)), ImageType::Jpeg, 400, 300, 24);
    expectInfo(parse(jpegWithSegment(65522, 65525)), ImageType::None, 0, 0, 0);

    // Define-table markers (196, 200, 204) are not frames; the frame after them is.
    Bytes tables = jpegWithSegment(4, 7 + 4);
    tables[7] = 0xFF;
    tables[8] = 0xC4; // a Huffman table of length 2 at 7, then the frame at 11
    tables[9] = 0;
    tables[10] = 2;
    expectInfo(parse(tables), ImageType::Jpeg, 400, 300, 24);

    // Runs of FF before the frame are skipped; a run to the end finds nothing.
    Bytes run = jpegWithSegment(2, 5000);
    std::fill(run.begin() + 6, run.begin() + 5000, 0xFF);
    expectInfo(parse(run), ImageType::Jpeg, 400, 300, 24);
    Bytes endless(70000, 0xFF);
    endless[1] = 0xD8;
    expectInfo(parse(endless), ImageType::None, 0, 0, 0);
}

TEST(ImageHeader, TextIsNothingUnlessItHoldsTheMarkers)
{
    const std::string text = "A plain text file, not a picture.\n";
    expectInfo(parse(Bytes(text.begin(), text.end())), ImageType::None, 0, 0, 0);
    // FF D8 FF somewhere in the text and a frame-like pair after it: what the bytes say.
    Bytes marked(text.begin(), text.end());
    const Bytes frame = jpegWithSegment(16, 3 + 16);
    marked.insert(marked.end(), frame.begin(), frame.end());
    expectInfo(parse(marked), ImageType::Jpeg, 400, 300, 24);
}

namespace {

class ImageInfoFiles : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) { return m_files.write(name, bytes); }
    support::ScratchFolder m_files;
};

} // namespace

TEST_F(ImageInfoFiles, FilesFromTheWritersReadBackTheirSizes)
{
    const QImage picture = support::QuadrantPicture(QSize(321, 123));
    struct Case {
        const char *name;
        QByteArray bytes;
        ImageType type;
        int depth;
    };
    QByteArray progressive;
    {
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        writer.write(picture);
    }
    const Case cases[] = {
        {"a.png", support::EncodePicture(picture, "png"), ImageType::Png, 24},
        {"a.bmp", support::EncodePicture(picture, "bmp"), ImageType::Bmp, 24},
        {"a.jpg", support::EncodePicture(picture, "jpeg"), ImageType::Jpeg, 24},
        {"p.jpg", progressive, ImageType::Jpeg, 24},
        {"a.gif", support::MakeGifPicture(picture), ImageType::Gif, 2}, // four colours: a table of 2 bits
        {"a.tif", support::EncodePicture(picture, "tiff"), ImageType::None, 0},
    };
    ASSERT_NE(progressive.indexOf("\xFF\xC2"), -1);
    CImageInfo info;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        info.ReadImageInfo(write(QString::fromLatin1(c.name), c.bytes));
        EXPECT_EQ(info.ImageType(), c.type);
        EXPECT_EQ(info.Width(), c.type == ImageType::None ? 0 : 321);
        EXPECT_EQ(info.Height(), c.type == ImageType::None ? 0 : 123);
        EXPECT_EQ(info.Depth(), c.depth);
    }
}

TEST_F(ImageInfoFiles, SpecialFilesGiveNothingAtOnce)
{
    CImageInfo info;
    info.ReadImageInfo(
        write(QStringLiteral("a.png"), support::EncodePicture(QImage(5, 5, QImage::Format_RGB32), "png")));
    ASSERT_EQ(info.ImageType(), ImageType::Png);

    const QString fifo = m_files.path(QStringLiteral("fifo.gif"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = m_files.path(QStringLiteral("zero.bmp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = m_files.path(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString &path : {fifo, zero, folder, m_files.path(QStringLiteral("missing.png")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        info.ReadImageInfo(path);
        expectInfo(ImageInfo{info.Width(), info.Height(), info.Depth(), info.ImageType()}, ImageType::None, 0, 0, 0);
    }
}
