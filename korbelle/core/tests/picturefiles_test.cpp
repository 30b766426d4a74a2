// The paint program's picture loader and path helpers, on generated files of
// every format it opens, on broken and oversized ones.
#include "korbelle/core/PictureFiles.h"
#include "korbelle/core/PictureLimits.h"
#include "tests/support/Files.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/TestPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace korbelle;
using support::HasQuadrants;

namespace {

const QSize SampleSize(43, 29);

class PictureFilesTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) { return m_files.write(name, bytes); }
    // A box holding a picture of its own, to see that a failed load keeps it.
    static QImage filledBox()
    {
        QImage box(7, 5, QImage::Format_RGB32);
        box.fill(qRgb(1, 2, 3));
        return box;
    }
    support::ScratchFolder m_files;
};

} // namespace

TEST(PictureFileNames, HelpersSplitAtTheLastSeparator)
{
    EXPECT_EQ(NameFromPath(QStringLiteral("/p/q/Photo.JPG")), QStringLiteral("Photo.JPG"));
    EXPECT_EQ(NameFromPath(QStringLiteral("Photo")), QStringLiteral("Photo"));
    EXPECT_EQ(FolderFromPath(QStringLiteral("/p/q/Photo.JPG")), QStringLiteral("/p/q"));
    EXPECT_EQ(FolderFromPath(QStringLiteral("/Photo.JPG")), QString());
    EXPECT_FALSE(FolderFromPath(QStringLiteral("Photo.JPG")).has_value());
    EXPECT_EQ(ExtensionFromPath(QStringLiteral("/p/Photo.JPEG")), QStringLiteral("jpeg"));
    EXPECT_EQ(ExtensionFromPath(QStringLiteral("/p/q.d/Photo")), QStringLiteral("d/photo"));
    EXPECT_EQ(ExtensionFromPath(QStringLiteral("PHOTO")), QStringLiteral("photo"));
}

TEST(PictureFileNames, RoadsByTheFirstThreeLettersOfTheExtension)
{
    using imaging::Loader;
    const QList<QPair<const char *, Loader>> cases = {
        {"/p/a.JPG", Loader::Decoder},     {"/p/a.jpeg", Loader::Decoder}, {"/p/a.png", Loader::Decoder},
        {"/p/a.gif", Loader::Decoder},     {"/p/a.TIFF", Loader::Imaging}, {"/p/a.pcx", Loader::Imaging},
        {"/p/a.xif", Loader::Imaging},     {"/p/a.ico", Loader::Standard}, {"/p/a.dib", Loader::Standard},
        {"/p/a.wmf", Loader::Standard},    {"/p/a.cur", Loader::Standard}, {"/p/noextension", Loader::Standard},
        {"/p/q.d/file", Loader::Standard}, {"PNGFILE", Loader::Decoder}, // no dot: the whole path, lower case
    };
    for (const auto &[path, loader] : cases)
        EXPECT_EQ(LoaderForPath(QString::fromLatin1(path)), loader) << path;
}

TEST_F(PictureFilesTest, IsCompleteJpegLooksAtJpegNamesOnly)
{
    const QByteArray jpeg = support::EncodePicture(support::QuadrantPicture(SampleSize), "jpeg");
    EXPECT_TRUE(IsCompleteJpeg(write(QStringLiteral("whole.jpg"), jpeg)));
    QByteArray endsWithStart = jpeg;
    endsWithStart.append("\xFF\xD8");
    EXPECT_FALSE(IsCompleteJpeg(write(QStringLiteral("cut.jpe"), endsWithStart)));
    EXPECT_TRUE(IsCompleteJpeg(write(QStringLiteral("cut.gif"), endsWithStart)));
    EXPECT_FALSE(IsCompleteJpeg(m_files.path(QStringLiteral("missing.jpeg"))));
}

TEST_F(PictureFilesTest, EveryFormatLoadsAtItsOwnSizeAndCutInHalfFails)
{
    for (const support::PictureSample &sample : support::PictureSamples(SampleSize)) {
        // Metafiles need a GUI application for their fonts: the program has one, this test not.
        if (sample.extension == QLatin1String("wmf") || sample.extension == QLatin1String("emf"))
            continue;
        SCOPED_TRACE(sample.extension.toStdString());
        QImage box = filledBox();
        ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("s.") + sample.extension, sample.bytes), box));
        EXPECT_EQ(box.format(), QImage::Format_RGB32);
        EXPECT_TRUE(HasQuadrants(box, SampleSize, sample.colours, sample.tolerance));
    }
    for (const support::PictureSample &sample : support::PictureSamples(QSize(300, 200))) {
        if (sample.extension == QLatin1String("wmf") || sample.extension == QLatin1String("emf"))
            continue;
        SCOPED_TRACE(sample.extension.toStdString());
        QImage box = filledBox();
        EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("half.") + sample.extension,
                                              sample.bytes.left(sample.bytes.size() / 2)),
                                        box));
        EXPECT_EQ(box, filledBox());
    }
}

TEST_F(PictureFilesTest, TransparencyLiesOnWhiteAndOnlyTheFirstFrameOrPageCounts)
{
    QImage argb(4, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    argb.setPixel(1, 0, qRgba(255, 0, 0, 0));
    argb.setPixel(2, 0, qRgba(255, 0, 0, 128));
    argb.setPixel(3, 0, qRgba(0, 0, 255, 64));
    QImage box;
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("alpha.png"), support::EncodePicture(argb, "png")), box));
    EXPECT_EQ(box.format(), QImage::Format_RGB32);
    EXPECT_EQ(box.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(box.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(2, 0), qRgb(255, 127, 127));
    EXPECT_EQ(box.pixel(3, 0), qRgb(191, 191, 255));

    support::GifRecipe moving;
    moving.width = 6;
    moving.height = 4;
    moving.palette = {Qt::green, Qt::blue};
    for (int fill : {0, 1, 1}) {
        support::GifFrameRecipe frame;
        frame.width = 6;
        frame.height = 4;
        frame.fill = fill;
        moving.frames.push_back(frame);
    }
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("moving.gif"), support::MakeGif(moving)), box));
    EXPECT_EQ(box.pixel(3, 2), qRgb(0, 255, 0));

    const QByteArray pages =
        support::MakeTiffPages({support::QuadrantPicture(QSize(20, 10)),
                                support::QuadrantPicture(QSize(8, 8), support::BlackWhiteQuadrants())});
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("pages.tif"), pages), box));
    EXPECT_TRUE(HasQuadrants(box, QSize(20, 10)));
}

TEST_F(PictureFilesTest, StoredPixelsWithoutTheirExifTurn)
{
    const QByteArray jpeg = support::EncodePicture(support::QuadrantPicture(QSize(60, 20)), "jpeg", 90);
    const QByteArray turned = support::WithExifOrientation(jpeg, 6);
    {
        QBuffer buffer;
        buffer.setData(turned);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        ASSERT_EQ(reader.read().size(), QSize(20, 60)); // the segment is read as a turn
    }
    QImage box;
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("turned.jpg"), turned), box));
    EXPECT_TRUE(HasQuadrants(box, QSize(60, 20), support::DefaultQuadrants(), 24));
}

TEST_F(PictureFilesTest, BrokenAndForeignFiles)
{
    const QImage picture = support::QuadrantPicture(SampleSize);
    QImage box = filledBox();
    EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("empty.png"), {}), box));
    EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("garbage.bmp"), QByteArray(5000, 'x')), box));
    EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("garbage"), QByteArray(5000, 'x')), box));
    EXPECT_FALSE(LoadPictureIntoBox(m_files.path(QStringLiteral("missing.gif")), box));
    EXPECT_EQ(box, filledBox());
    // Another format than the name says: the picture the content holds.
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("png.gif"), support::EncodePicture(picture, "png")), box));
    EXPECT_TRUE(HasQuadrants(box, SampleSize));
    ASSERT_TRUE(LoadPictureIntoBox(write(QStringLiteral("bmp.ico"), support::EncodePicture(picture, "bmp")), box));
    EXPECT_TRUE(HasQuadrants(box, SampleSize));
}

TEST_F(PictureFilesTest, PicturesBeyondTheLimitsAreRefusedOnTheirHeader)
{
    const QImage picture = support::QuadrantPicture(QSize(16, 16));
    const QByteArray png = support::EncodePicture(picture, "png");
    const QByteArray tiff = support::EncodePicture(picture, "tiff");
    const QByteArray pcx = support::MakePcx(picture, 8, 3);
    for (const QSize size : {QSize(60000, 60000), QSize(40000, 1), QSize(1, 40000), QSize(8193, 8193)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ASSERT_FALSE(WithinPictureLimits(size));
        QImage box = filledBox();
        for (const auto &[name, bytes] : {std::pair{"big.png", support::WithPngSize(png, size)},
                                          std::pair{"big.tif", support::WithTiffSize(tiff, size)},
                                          std::pair{"big.pcx", support::WithPcxSize(pcx, size)}}) {
            bool tooLarge = false;
            EXPECT_FALSE(LoadPictureIntoBox(write(QString::fromLatin1(name), bytes), box, &tooLarge)) << name;
            EXPECT_TRUE(tooLarge) << name << ": said to be too large, not invalid";
            EXPECT_EQ(OpenFailureMessage(tooLarge), QStringLiteral("The selected picture file is too large to open"));
        }
        EXPECT_EQ(box, filledBox());
    }
    // A damaged file is no large one.
    bool tooLarge = true;
    QImage box;
    EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("cut.png"), png.left(png.size() / 2)), box, &tooLarge));
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(OpenFailureMessage(tooLarge), QStringLiteral("The selected picture file is missing or invalid"));
    EXPECT_TRUE(WithinPictureLimits(QSize(32767, 2048)));
    EXPECT_FALSE(WithinPictureLimits(QSize(32768, 1)));
    EXPECT_FALSE(WithinPictureLimits(QSize(0, 10)));
}

// A photograph of 16 bits a channel would take 8 bytes a pixel in Qt's
// reader (over the decoders' allocation limit at 8000 x 6000); it opens at 8
// bits a channel, each sample rounded from its 16 bits.
TEST_F(PictureFilesTest, PngsOfSixteenBitsAChannelOpenAtEightBits)
{
    const support::Quadrants colours = {QColor::fromRgba64(0x1234, 0xABCD, 0x7F80, 0xFFFF),
                                        QColor::fromRgba64(0xFFFF, 0x0101, 0x8080, 0xFFFF),
                                        QColor::fromRgba64(0x0000, 0x5555, 0xFEFF, 0xFFFF),
                                        QColor::fromRgba64(0x3333, 0x9999, 0xCCCC, 0x8000)};
    const auto expected = [&](int quadrant) {
        const QRgba64 c = colours[std::size_t(quadrant)].rgba64();
        // Laid on white by its opacity, as every picture of the program.
        const int a = support::EightBitsOf(c.alpha());
        const auto onWhite = [a](quint16 v) { return (support::EightBitsOf(v) * a + 255 * (255 - a) + 127) / 255; };
        return qRgb(onWhite(c.red()), onWhite(c.green()), onWhite(c.blue()));
    };
    for (const QSize size : {QSize(40, 30), QSize(8000, 6000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QString path = m_files.path(QStringLiteral("deep%1.png").arg(size.width()));
        ASSERT_TRUE(support::WriteDeepPng(path, size, colours));
        bool tooLarge = true;
        QImage box;
        ASSERT_TRUE(LoadPictureIntoBox(path, box, &tooLarge));
        EXPECT_FALSE(tooLarge);
        ASSERT_EQ(box.size(), size);
        const int w = size.width(), h = size.height();
        const QPoint probes[4][3] = {{{0, 0}, {w / 4, h / 4}, {w / 2 - 1, h / 2 - 1}},
                                     {{w / 2, 0}, {w * 3 / 4, h / 4}, {w - 1, h / 2 - 1}},
                                     {{0, h / 2}, {w / 4, h * 3 / 4}, {w / 2 - 1, h - 1}},
                                     {{w / 2, h / 2}, {w * 3 / 4, h * 3 / 4}, {w - 1, h - 1}}};
        for (int q = 0; q < 4; ++q)
            for (const QPoint p : probes[q])
                EXPECT_EQ(QColor(box.pixel(p)).name(QColor::HexRgb).toStdString(),
                          QColor(expected(q)).name(QColor::HexRgb).toStdString())
                    << "quadrant " << q << " at " << p.x() << ", " << p.y();
    }
}
