// Loading a picture file into a picture box: every extension of the picture
// lists, cut and hostile files, and the clipboard left alone.
#include "common/Paths.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/PictureLoading.h"
#include "tests/support/Files.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QSize SampleSize(41, 27);

class PictureLoadingTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) { return files.write(name, bytes); }
    // The picture box holds the invalid-picture image.
    bool showsInvalid() const { return box.picture() == InvalidPicture(); }

    support::ScratchFolder files;
    ui::Form form;
    ui::PictureBox box{&form};
};

} // namespace

TEST_F(PictureLoadingTest, EveryListedExtensionGivesItsWholePicture)
{
    box.setAutoSize(true);
    const QList<support::PictureSample> samples = support::PictureSamples(SampleSize);
    QList<QImage> shown;
    for (const support::PictureSample &sample : samples) {
        SCOPED_TRACE(sample.extension.toStdString());
        // Upper case too: the roads go by the extension in lower case.
        const QString name =
            QStringLiteral("sample.") + (shown.size() % 2 ? sample.extension.toUpper() : sample.extension);
        ASSERT_TRUE(LoadPictureFile(write(name, sample.bytes), box));
        EXPECT_TRUE(support::HasQuadrants(box.picture(), SampleSize, sample.colours, sample.tolerance));
        // The box took the picture's size and shows all of it.
        EXPECT_TRUE(support::HasQuadrants(box.surface().image(), SampleSize, sample.colours, sample.tolerance));
        shown << box.surface().image();
    }
    support::SaveSnapshotRow(shown, QStringLiteral("picture_loading_every_extension"));
}

TEST_F(PictureLoadingTest, ACutOrBrokenFileGivesTheInvalidPicture)
{
    for (const support::PictureSample &sample : support::PictureSamples(QSize(300, 200))) {
        SCOPED_TRACE(sample.extension.toStdString());
        const QString path =
            write(QStringLiteral("half.") + sample.extension, sample.bytes.left(sample.bytes.size() / 2));
        EXPECT_FALSE(LoadPictureFile(path, box));
        EXPECT_TRUE(showsInvalid());
    }
    const QByteArray png = support::EncodePicture(support::QuadrantPicture(SampleSize), "png");
    QByteArray corrupt = png;
    corrupt[13] = 'X';
    const QList<std::pair<QString, QByteArray>> broken = {
        {QStringLiteral("empty.jpg"), {}},
        {QStringLiteral("empty.tif"), {}},
        {QStringLiteral("empty.wmf"), {}},
        {QStringLiteral("corrupt.png"), corrupt},
        {QStringLiteral("text.pcx"), "no picture"},
        {QStringLiteral("text.ico"), "no picture"},
        {QStringLiteral("noextension"), "no picture"},
    };
    for (const auto &[name, bytes] : broken) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(LoadPictureFile(write(name, bytes), box));
        EXPECT_TRUE(showsInvalid());
    }
}

TEST_F(PictureLoadingTest, TheContentDecidesOverTheName)
{
    const QByteArray png = support::EncodePicture(support::QuadrantPicture(SampleSize), "png");
    for (const QString &name :
         {QStringLiteral("png.jpg"), QStringLiteral("png.tif"), QStringLiteral("png.ico"), QStringLiteral("PNGFILE")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(LoadPictureFile(write(name, png), box));
        EXPECT_TRUE(support::HasQuadrants(box.picture(), SampleSize));
    }
}

TEST_F(PictureLoadingTest, SpecialFilesGiveTheInvalidPictureWithoutWaiting)
{
    // A FIFO that blocked the open would hang here.
    for (const QString &path : support::UnreadablePictureFiles(files.root())) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(LoadPictureFile(path, box));
        EXPECT_TRUE(showsInvalid());
    }
}

TEST_F(PictureLoadingTest, TheClipboardKeepsWhatTheUserPutThere)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    const QImage picture = support::QuadrantPicture(SampleSize);
    const QByteArray tiff = support::EncodePicture(picture, "tiff");
    for (const QString &name : {QStringLiteral("a.tif"), QStringLiteral("a.jfx"), QStringLiteral("a.xif")})
        EXPECT_TRUE(LoadPictureFile(write(name, tiff), box)) << name.toStdString();
    EXPECT_TRUE(LoadPictureFile(write(QStringLiteral("a.pcx"), support::MakePcx(picture, 8, 1)), box));
    EXPECT_FALSE(LoadPictureFile(write(QStringLiteral("b.tif"), tiff.left(tiff.size() / 2)), box));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
}

TEST_F(PictureLoadingTest, PicturesOverTheAllocationLimitAreRefused)
{
    const QImage small = support::QuadrantPicture(QSize(16, 16));
    const QSize huge(60000, 60000);
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("huge.png"), support::WithPngSize(support::EncodePicture(small, "png"), huge)},
        {QStringLiteral("huge.tif"), support::WithTiffSize(support::EncodePicture(small, "tiff"), huge)},
        {QStringLiteral("huge.pcx"), support::WithPcxSize(support::MakePcx(small, 8, 1), huge)},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(LoadPictureFile(write(name, bytes), box));
        EXPECT_TRUE(showsInvalid());
    }
}
