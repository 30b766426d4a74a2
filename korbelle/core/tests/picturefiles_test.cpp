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
        EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("big.png"), support::WithPngSize(png, size)), box));
        EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("big.tif"), support::WithTiffSize(tiff, size)), box));
        EXPECT_FALSE(LoadPictureIntoBox(write(QStringLiteral("big.pcx"), support::WithPcxSize(pcx, size)), box));
        EXPECT_EQ(box, filledBox());
    }
    EXPECT_TRUE(WithinPictureLimits(QSize(32767, 2048)));
    EXPECT_FALSE(WithinPictureLimits(QSize(32768, 1)));
    EXPECT_FALSE(WithinPictureLimits(QSize(0, 10)));
}
