// The picture decoder on generated files of every extension of the picture
// lists, on broken and hostile files, and the page decoder's order, dropping
// and memory.
#include "platform/imaging/PictureDecoder.h"
#include "tests/support/Files.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>


using namespace imaging;
using support::HasQuadrants;

namespace {

const QSize SampleSize(41, 27);

class PictureDecoderTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) { return m_files.write(name, bytes); }
    support::ScratchFolder m_files;
};

} // namespace

TEST_F(PictureDecoderTest, EveryListedExtensionDecodesItsFile)
{
    const QList<support::PictureSample> samples = support::PictureSamples(SampleSize);
    QList<QImage> decoded; // side by side, for a reviewer
    for (const support::PictureSample &sample : samples) {
        SCOPED_TRACE(sample.extension.toStdString());
        ASSERT_FALSE(sample.bytes.isEmpty());
        const Picture picture = Decode(write(QStringLiteral("sample.") + sample.extension, sample.bytes));
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.naturalSize, SampleSize);
        EXPECT_EQ(picture.frameCount, 1);
        EXPECT_TRUE(HasQuadrants(picture.image, SampleSize, sample.colours, sample.tolerance));
        decoded << picture.image;
    }
    support::SaveSnapshotRow(decoded, QStringLiteral("imaging_every_extension"));
}

TEST_F(PictureDecoderTest, AGoodTiffDecodesWithoutAComplaintOfItsReader)
{
    const QByteArray tiff = support::EncodePicture(support::QuadrantPicture(SampleSize), "tiff");
    support::LogCapture log;
    support::StderrCapture stderrText;
    for (const QSize fit : {QSize(), QSize(20, 20)}) {
        const Picture picture = Decode(write(QStringLiteral("good.tif"), tiff), fit);
        ASSERT_TRUE(picture.ok);
        EXPECT_EQ(picture.frameCount, 1);
    }
    EXPECT_EQ(stderrText.text(), QByteArray());
    for (const support::LoggedMessage &m : log.messages())
        ADD_FAILURE() << m.category.toStdString() << ": " << m.text.toStdString();
}

TEST_F(PictureDecoderTest, EveryListedExtensionCutInHalfIsRefused)
{
    // Big enough that half the file is well past every header.
    for (const support::PictureSample &sample : support::PictureSamples(QSize(300, 200))) {
        SCOPED_TRACE(sample.extension.toStdString());
        const QByteArray half = sample.bytes.left(sample.bytes.size() / 2);
        const Picture picture = Decode(write(QStringLiteral("half.") + sample.extension, half));
        EXPECT_FALSE(picture.ok);
        EXPECT_TRUE(picture.image.isNull());
    }
}

TEST_F(PictureDecoderTest, FitScalesLargePicturesKeepingTheirAspect)
{
    const QImage picture = support::QuadrantPicture(QSize(800, 600));
    struct Case {
        const char *name;
        QByteArray bytes;
        int tolerance;
    };
    const Case cases[] = {
        {"fit.jpg", support::EncodePicture(picture, "jpeg", 90), 24},
        {"fit.png", support::EncodePicture(picture, "png"), 8},
        {"fit.pcx", support::MakePcx(picture, 8, 3), 8},
        {"fit.wmf", support::MakeWmf(QSize(800, 600)), 8},
        {"fit.emf", support::MakeEmf(QSize(800, 600)), 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Picture fitted = Decode(write(QString::fromLatin1(c.name), c.bytes), QSize(92, 92));
        ASSERT_TRUE(fitted.ok);
        EXPECT_EQ(fitted.naturalSize, QSize(800, 600));
        EXPECT_TRUE(HasQuadrants(fitted.image, QSize(92, 69), support::DefaultQuadrants(), c.tolerance));
    }
    // Portrait, and a picture smaller than the fit stays as it is.
    const Picture portrait = Decode(write(QStringLiteral("tall.png"),
                                          support::EncodePicture(support::QuadrantPicture(QSize(600, 800)), "png")),
                                    QSize(92, 92));
    EXPECT_EQ(portrait.image.size(), QSize(69, 92));
    const Picture small =
        Decode(write(QStringLiteral("small.png"), support::EncodePicture(picture.scaled(40, 30), "png")),
               QSize(92, 92));
    EXPECT_EQ(small.image.size(), QSize(40, 30));
}

TEST_F(PictureDecoderTest, AnimatedGifGivesItsFirstFrameAndItsFrameCount)
{
    support::GifRecipe recipe;
    recipe.width = 8;
    recipe.height = 6;
    recipe.palette = {Qt::red, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        support::GifFrameRecipe frame;
        frame.width = 8;
        frame.height = 6;
        frame.fill = i == 0 ? 0 : 1;
        recipe.frames.push_back(frame);
    }
    const Picture picture = Decode(write(QStringLiteral("moving.gif"), support::MakeGif(recipe)));
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.frameCount, 3);
    EXPECT_EQ(picture.image.pixelColor(4, 3), QColor(Qt::red));
}

TEST_F(PictureDecoderTest, ContentDecidesOverTheName)
{
    const QImage picture = support::QuadrantPicture(SampleSize);
    const Picture pngAsJpeg = Decode(write(QStringLiteral("png.jpg"), support::EncodePicture(picture, "png")));
    EXPECT_TRUE(HasQuadrants(pngAsJpeg.image, SampleSize));
    const Picture pcxAsBmp = Decode(write(QStringLiteral("pcx.bmp"), support::MakePcx(picture, 8, 1)));
    EXPECT_TRUE(HasQuadrants(pcxAsBmp.image, SampleSize));
    const Picture emfAsPng = Decode(write(QStringLiteral("emf.png"), support::MakeEmf(SampleSize)));
    EXPECT_TRUE(HasQuadrants(emfAsPng.image, SampleSize));
    // A format Qt reads but the picture lists do not name is refused.
    const Picture ppm = Decode(write(QStringLiteral("ppm.png"), support::EncodePicture(picture, "ppm")));
    EXPECT_FALSE(ppm.ok);
}

TEST_F(PictureDecoderTest, BrokenAndHostileFilesGiveNoPicture)
{
    const QByteArray png = support::EncodePicture(support::QuadrantPicture(SampleSize), "png");
    QByteArray corrupt = png;
    corrupt[13] = 'X'; // the IHDR chunk's type
    QByteArray text("This is not a picture at all.\n");

    struct Case {
        QString name;
        QByteArray bytes;
    };
    const QList<Case> files = {
        {QStringLiteral("empty.png"), {}},
        {QStringLiteral("empty.pcx"), {}},
        {QStringLiteral("corrupt.png"), corrupt},
        {QStringLiteral("text.png"), text},
        {QStringLiteral("text.wmf"), text},
        {QStringLiteral("header.jpg"), QByteArray::fromHex("ffd8ffe000104a464946")},
        {QStringLiteral("header.pcx"), support::MakePcx(support::QuadrantPicture(SampleSize), 8, 1).left(128)},
        {QStringLiteral("header.emf"), support::MakeEmf(SampleSize).left(88)},
    };
    for (const Case &c : files) {
        SCOPED_TRACE(c.name.toStdString());
        const Picture picture = Decode(write(c.name, c.bytes));
        EXPECT_FALSE(picture.ok);
        EXPECT_TRUE(picture.image.isNull());
    }
}

TEST_F(PictureDecoderTest, SpecialFilesAreRefusedWithoutWaiting)
{
    // A FIFO that blocked the open would hang here.
    for (const QString &path : support::UnreadablePictureFiles(m_files.root())) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Decode(path).ok);
    }
}

TEST_F(PictureDecoderTest, PicturesOverTheAllocationLimitAreRefused)
{
    const QImage picture = support::QuadrantPicture(QSize(16, 16));
    const QSize huge(60000, 60000);
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("huge.png"), support::WithPngSize(support::EncodePicture(picture, "png"), huge)},
        {QStringLiteral("huge.tif"), support::WithTiffSize(support::EncodePicture(picture, "tiff"), huge)},
        {QStringLiteral("huge.pcx"), support::WithPcxSize(support::MakePcx(picture, 8, 3), huge)},
    };
    for (const auto &[name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Decode(write(name, bytes)).ok);
        EXPECT_FALSE(Decode(write(name, bytes), QSize(44, 44)).ok);
    }
}

// The WMF library allocates what the header names as the largest record
// (gigabytes for a file of a few dozen bytes) and trusts its file size: a
// header that claims more than the file holds is refused before the library
// sees it.
TEST_F(PictureDecoderTest, AMetafileHeaderClaimingMoreThanItsFileIsRefused)
{
    const QByteArray good = support::MakeWmf(SampleSize);
    ASSERT_TRUE(Decode(write(QStringLiteral("good.wmf"), good)).ok);
    // After the 22 bytes of the placeable header: the file's size in words at
    // 6, its largest record in words at 12.
    constexpr int FileWords = 22 + 6, LargestRecord = 22 + 12;
    const quint32 recordWords = quint32(good.size() - 22 - 18) / 2;
    const struct {
        const char *what;
        int at;
        quint32 value;
    } cases[] = {
        {"largest record of 2 GB", LargestRecord, 0x40000000u},
        {"largest record of 4 GB", LargestRecord, 0x7FFFFFFFu},
        {"largest record of 8 GB", LargestRecord, 0xFFFFFFFFu},
        {"largest record one word over all records", LargestRecord, recordWords + 1},
        {"file size one word over the file", FileWords, quint32(good.size() - 22) / 2 + 1},
        {"file size of 8 GB", FileWords, 0xFFFFFFFFu},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray hostile = good;
        qToLittleEndian<quint32>(c.value, hostile.data() + c.at);
        EXPECT_FALSE(Decode(write(QStringLiteral("hostile.wmf"), hostile)).ok);
    }
    // The largest record as it is, and the whole file named: still a picture.
    QByteArray exact = good;
    qToLittleEndian<quint32>(quint32(good.size() - 22) / 2, exact.data() + FileWords);
    EXPECT_TRUE(HasQuadrants(Decode(write(QStringLiteral("exact.wmf"), exact)).image, SampleSize));
}

// A bitmap header's numbers are outside bytes: no width, height and depth
// may make the completeness check compute past its arithmetic, and a header
// that promises more than a file can hold is not complete.
TEST(BmpCompleteness, AHeaderPromisingTheImpossibleIsNeverComplete)
{
    const QByteArray bmp = support::EncodePicture(support::QuadrantPicture(SampleSize), "bmp");
    const qint64 size = bmp.size();
    const QByteArray head = bmp.left(128);
    EXPECT_TRUE(detail::BmpComplete(head, size));
    EXPECT_FALSE(detail::BmpComplete(head, size - 1));
    const auto with = [&head](qint32 width, qint32 height, quint16 bits, quint32 offset = 54) {
        QByteArray changed = head;
        qToLittleEndian<quint32>(offset, changed.data() + 10);
        qToLittleEndian<qint32>(width, changed.data() + 18);
        qToLittleEndian<qint32>(height, changed.data() + 22);
        qToLittleEndian<quint16>(bits, changed.data() + 28);
        return changed;
    };
    const struct {
        const char *what;
        QByteArray head;
    } hostile[] = {
        {"largest width and height", with(0x7FFFFFFF, 0x7FFFFFFF, 32)},
        {"largest width, lowest height", with(0x7FFFFFFF, qint32(0x80000000), 32)},
        {"largest depth", with(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF)},
        {"largest offset", with(0x7FFFFFFF, 0x40000000, 32, 0xFFFFFFFFu)},
        {"negative width", with(-41, 27, 24)},
        {"lowest width", with(qint32(0x80000000), 0x7FFFFFFF, 32)},
    };
    for (const auto &c : hostile) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(detail::BmpComplete(c.head, size));
        EXPECT_FALSE(detail::BmpComplete(c.head, qint64(1) << 62));
    }
}

TEST_F(PictureDecoderTest, ACallersSizeLimitIsCheckedOnTheHeader)
{
    const SizeLimit limit{32767, 64LL * 1024 * 1024};
    EXPECT_TRUE(limit.allows(QSize(32767, 2048)));
    EXPECT_FALSE(limit.allows(QSize(32768, 1)));
    EXPECT_FALSE(limit.allows(QSize(9000, 9000)));
    // Real pictures of 40,000 x 2: read without the limit, refused with it.
    const QImage wide = support::QuadrantPicture(QSize(40000, 2));
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("wide.png"), support::EncodePicture(wide, "png")},
                                      std::pair{QStringLiteral("wide.tif"), support::EncodePicture(wide, "tiff")},
                                      std::pair{QStringLiteral("wide.pcx"), support::MakePcx(wide, 8, 3)},
                                      std::pair{QStringLiteral("wide.emf"), support::MakeEmf({40000, 2})}}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = write(name, bytes);
        EXPECT_TRUE(Decode(path).ok);
        EXPECT_FALSE(Decode(path, QSize(), limit).ok);
    }
}

TEST_F(PictureDecoderTest, DecodingLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    const QByteArray tiff = support::EncodePicture(support::QuadrantPicture(SampleSize), "tiff");
    for (const QString &name : {QStringLiteral("a.tif"), QStringLiteral("a.jfx"), QStringLiteral("a.xif")})
        EXPECT_TRUE(Decode(write(name, tiff)).ok);
    EXPECT_TRUE(
        Decode(write(QStringLiteral("a.pcx"), support::MakePcx(support::QuadrantPicture(SampleSize), 8, 1))).ok);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
}

// The rule is the extension's: the lower-case text after the last dot, even in
// a folder's name, or the whole path unchanged when there is no dot.
TEST(PictureLoaders, ByTheFirstThreeLettersOfTheExtension)
{
    const QList<QPair<const char *, Loader>> cases = {
        {"/p/a.JPG", Loader::Decoder},   {"/p/a.jpeg", Loader::Decoder},
        {"/p/a.png", Loader::Decoder},   {"/p/a.mng", Loader::Decoder},
        {"/p/a.bmp", Loader::Decoder},   {"/p/a.xbm", Loader::Decoder},
        {"/p/a.gif", Loader::Decoder},   {"/p/a.TIFF", Loader::Imaging},
        {"/p/a.pcx", Loader::Imaging},   {"/p/a.jfx", Loader::Imaging},
        {"/p/a.xif", Loader::Imaging},   {"/p/a.ico", Loader::Standard},
        {"/p/a.dib", Loader::Standard},  {"/p/a.wmf", Loader::Standard},
        {"/p/a.cur", Loader::Standard},  {"/p/noextension", Loader::Standard},
        {"/p.b/file", Loader::Standard}, {"/p.png/file", Loader::Decoder},
        {"PNG", Loader::Standard},       {"png", Loader::Decoder},
    };
    for (const auto &[path, loader] : cases)
        EXPECT_EQ(LoaderFor(QString::fromLatin1(path)), loader) << path;
}

namespace {

// Collects what a page decoder delivers.
struct Delivery {
    QList<int> pages;
    QList<int> indexes;
    QList<Picture> pictures;
    QList<int> finished;
    explicit Delivery(PictureDecoder &decoder)
    {
        QObject::connect(&decoder, &PictureDecoder::pictureDecoded, [this](int page, int index, const Picture &p) {
            pages.append(page);
            indexes.append(index);
            pictures.append(p);
        });
        QObject::connect(&decoder, &PictureDecoder::pageDecoded, [this](int page) { finished.append(page); });
    }
    bool waitFor(int page)
    {
        return QTest::qWaitFor([&] { return finished.contains(page); }, 30000);
    }
};

} // namespace

TEST_F(PictureDecoderTest, APageArrivesInIndexOrder)
{
    // Large pictures first, so that later ones are ready before them.
    QStringList paths;
    for (int i = 0; i < 12; ++i) {
        const QSize size = i < 3 ? QSize(1600, 1200) : QSize(40 + i, 30);
        paths << write(QStringLiteral("p%1.png").arg(i), support::EncodePicture(support::QuadrantPicture(size), "png"));
    }
    paths << m_files.path(QStringLiteral("deleted.png"));
    PictureDecoder decoder(nullptr, 4);
    QObject context;
    Delivery delivery(decoder);
    const int page = decoder.DecodePage(paths, QSize(60, 60), &context);
    ASSERT_TRUE(delivery.waitFor(page));
    ASSERT_EQ(delivery.indexes.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(delivery.indexes[i], i);
    EXPECT_EQ(delivery.pictures[0].naturalSize, QSize(1600, 1200));
    EXPECT_EQ(delivery.pictures[0].image.size(), QSize(60, 45));
    EXPECT_TRUE(delivery.pictures[5].ok);
    EXPECT_FALSE(delivery.pictures.last().ok);
}

TEST_F(PictureDecoderTest, ANewerPageOrADropLeavesOnlyItsOwnResults)
{
    QStringList older, newer;
    for (int i = 0; i < 8; ++i) {
        older << write(QStringLiteral("old%1.png").arg(i),
                       support::EncodePicture(support::QuadrantPicture(QSize(1200, 900)), "png"));
        newer << write(QStringLiteral("new%1.png").arg(i),
                       support::EncodePicture(support::QuadrantPicture(QSize(30, 20)), "png"));
    }
    PictureDecoder decoder(nullptr, 2);
    QObject context;
    Delivery delivery(decoder);
    const int first = decoder.DecodePage(older, QSize(44, 44), &context);
    const int second = decoder.DecodePage(newer, QSize(44, 44), &context);
    ASSERT_TRUE(delivery.waitFor(second));
    QTest::qWait(200); // anything of the first page still under way
    EXPECT_FALSE(delivery.pages.contains(first));
    EXPECT_FALSE(delivery.finished.contains(first));
    EXPECT_EQ(delivery.indexes.size(), newer.size());
    for (const Picture &p : delivery.pictures)
        EXPECT_EQ(p.naturalSize, QSize(30, 20));

    // A layout drops the page under way.
    const int third = decoder.DecodePage(older, QSize(44, 44), &context);
    decoder.DropPage();
    QTest::qWait(500);
    EXPECT_FALSE(delivery.pages.contains(third));
    EXPECT_FALSE(delivery.finished.contains(third));
}

TEST_F(PictureDecoderTest, FullSizePicturesNeverOutnumberTheWorkers)
{
    QStringList pngs, jpegs;
    for (int i = 0; i < 10; ++i) {
        pngs << write(QStringLiteral("big%1.png").arg(i),
                      support::EncodePicture(support::QuadrantPicture(QSize(2000, 1500)), "png"));
        jpegs << write(QStringLiteral("big%1.jpg").arg(i),
                       support::EncodePicture(support::QuadrantPicture(QSize(2000, 1500)), "jpeg", 80));
    }
    PictureDecoder decoder(nullptr, 3);
    QObject context;
    Delivery delivery(decoder);
    const int page = decoder.DecodePage(pngs, QSize(44, 44), &context);
    ASSERT_TRUE(delivery.waitFor(page));
    EXPECT_GE(decoder.peakFullSizePictures(), 1);
    EXPECT_LE(decoder.peakFullSizePictures(), decoder.workerCount());
    for (const Picture &p : delivery.pictures)
        EXPECT_EQ(p.image.size(), QSize(44, 33));

    // JPEG is scaled while it is decoded: no full-size picture at all.
    decoder.resetPeakFullSizePictures();
    const int jpegPage = decoder.DecodePage(jpegs, QSize(44, 44), &context);
    ASSERT_TRUE(delivery.waitFor(jpegPage));
    EXPECT_EQ(decoder.peakFullSizePictures(), 0);
}

TEST_F(PictureDecoderTest, GoingAwayWhileDecodingDeliversNothing)
{
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths << write(QStringLiteral("g%1.png").arg(i),
                       support::EncodePicture(support::QuadrantPicture(QSize(1500, 1000)), "png"));
    int delivered = 0;
    {
        PictureDecoder decoder(nullptr, 2);
        QObject context;
        QObject::connect(&decoder, &PictureDecoder::pictureDecoded, [&] { ++delivered; });
        decoder.DecodePage(paths, QSize(44, 44), &context);
        QTest::qWait(20);
    }
    // A context that goes first takes its undelivered results with it.
    PictureDecoder decoder(nullptr, 2);
    QObject::connect(&decoder, &PictureDecoder::pictureDecoded, [&] { ++delivered; });
    {
        QObject context;
        decoder.DecodePage(paths, QSize(44, 44), &context);
    }
    QTest::qWait(300);
    EXPECT_EQ(delivered, 0);
}
