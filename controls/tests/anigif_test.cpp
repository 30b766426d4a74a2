#include "controls/AniGif.h"
#include "controls/GifFrames.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0), Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255),
           Green = qRgb(0, 255, 0);
// Palette indexes of the test pictures.
enum { IBlack, IWhite, IRed, IBlue, IGreen, IClear, I6, I7 };

support::GifRecipe screen(int w, int h, bool loop = true)
{
    support::GifRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.loop = loop;
    recipe.palette = {Qt::black, Qt::white, Qt::red, Qt::blue, Qt::green, Qt::magenta, Qt::cyan, Qt::yellow};
    return recipe;
}

support::GifFrameRecipe frame(int left, int top, int w, int h, int fill, int delay = 10, int disposal = 1)
{
    support::GifFrameRecipe f;
    f.left = left;
    f.top = top;
    f.width = w;
    f.height = h;
    f.fill = fill;
    f.delay = delay;
    f.disposal = disposal;
    return f;
}

class AniGifTest : public ::testing::Test {
protected:
    QString write(const support::GifRecipe &recipe, const QString &name = QStringLiteral("a.gif"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(support::WriteFileBytes(path, support::MakeGif(recipe)));
        return path;
    }
    // Waits until the timer stops, at most `ms`.
    bool waitStopped(AniGif &gif, int ms)
    {
        return support::WaitFor([&] { return !gif.TimerStatus(); }, ms);
    }
    QTemporaryDir dir;
};

TEST_F(AniGifTest, LoadsFramesWithTheirDelaysAndOffsets)
{
    support::GifRecipe recipe = screen(30, 20);
    recipe.frames = {frame(0, 0, 30, 20, IWhite, 7), frame(4, 5, 6, 7, IRed, 0), frame(10, 2, 3, 3, IBlue, 7000)};
    AniGif gif;
    gif.resize(60, 40);
    gif.LoadFile(QStringLiteral("  ") + write(recipe) + QStringLiteral(" "), true);
    ASSERT_EQ(gif.frameCount(), 3);
    EXPECT_EQ(gif.currentFile(), dir.filePath(QStringLiteral("a.gif")));
    EXPECT_EQ(gif.screenWidth(), 30);
    EXPECT_EQ(gif.screenHeight(), 20);
    EXPECT_EQ(gif.frameDelay(1), 70);
    EXPECT_EQ(gif.frameDelay(2), 1);
    EXPECT_EQ(gif.frameDelay(3), 65535);
    EXPECT_EQ(gif.frameLeft(2), 4);
    EXPECT_EQ(gif.frameTop(2), 5);
    EXPECT_EQ(gif.framePicture(2).size(), QSize(6, 7));
    EXPECT_EQ(gif.composedPicture().size(), QSize(30, 20));
    EXPECT_EQ(gif.frameInfo(4).width, 0); // no such frame
}

TEST_F(AniGifTest, DoNotStartShowsFrameOneAndRestartGoesOnWithFrameTwo)
{
    support::GifRecipe recipe = screen(10, 10);
    recipe.frames = {frame(0, 0, 10, 10, IRed, 2), frame(0, 0, 10, 10, IBlue, 2), frame(0, 0, 10, 10, IGreen, 2)};
    AniGif gif;
    gif.resize(10, 10);
    gif.LoadFile(write(recipe), true);
    EXPECT_FALSE(gif.TimerStatus());
    EXPECT_EQ(gif.currentFrame(), 1);
    EXPECT_FALSE(gif.FileMoving());
    EXPECT_EQ(gif.visiblePicture().pixel(5, 5), Red);
    QTest::qWait(60);
    EXPECT_EQ(gif.currentFrame(), 1);

    gif.RestartAnimate();
    EXPECT_TRUE(gif.TimerStatus());
    support::WaitFor([&] { return gif.currentFrame() != 1; }, 2000);
    EXPECT_EQ(gif.currentFrame(), 2);
    EXPECT_TRUE(gif.FileMoving());
    gif.StopAnimate(false, true);
    EXPECT_FALSE(gif.TimerStatus());
    EXPECT_FALSE(gif.FileMoving());
}

TEST_F(AniGifTest, StartsAtOnceAndStopsWhereAsked)
{
    support::GifRecipe recipe = screen(10, 10);
    recipe.frames = {frame(0, 0, 10, 10, IRed, 1), frame(0, 0, 10, 10, IBlue, 1), frame(0, 0, 10, 10, IGreen, 1)};
    AniGif gif;
    gif.resize(10, 10);
    gif.LoadFile(write(recipe), false);
    EXPECT_TRUE(gif.TimerStatus());
    EXPECT_EQ(gif.timerInterval(), 10);
    QTest::qWait(50);

    // Stopping without going back keeps the frame last drawn on show.
    gif.StopAnimate(false, true);
    EXPECT_FALSE(gif.TimerStatus());
    const int at = gif.currentFrame();
    const QRgb shown = gif.visiblePicture().pixel(1, 1);
    QTest::qWait(40);
    EXPECT_EQ(gif.currentFrame(), at);
    EXPECT_EQ(gif.visiblePicture().pixel(1, 1), shown);

    // Going back at once shows frame 1 with the timer stopped.
    gif.RestartAnimate();
    QTest::qWait(25);
    gif.StopAnimate(true, true);
    EXPECT_FALSE(gif.TimerStatus());
    EXPECT_EQ(gif.currentFrame(), 1);
    EXPECT_EQ(gif.visiblePicture().pixel(1, 1), Red);
    EXPECT_GT(gif.width(), 0);

    // Stopping at frame 1 but not at once lets the cycle run on to frame 1.
    gif.RestartAnimate();
    QTest::qWait(15);
    gif.StopAnimate(true, false);
    EXPECT_TRUE(waitStopped(gif, 2000));
    EXPECT_EQ(gif.currentFrame(), 1);
}

TEST_F(AniGifTest, FinishCycleFastEndsOnFrameOne)
{
    support::GifRecipe recipe = screen(10, 10);
    recipe.frames.push_back(frame(0, 0, 10, 10, IRed, 5));
    for (int i = 0; i < 5; ++i)
        recipe.frames.push_back(frame(0, 0, 10, 10, i % 2 ? IBlue : IGreen, 100));
    AniGif gif;
    gif.resize(10, 10);
    gif.FinishCycleFast(); // nothing loaded, nothing running: no effect
    gif.LoadFile(write(recipe), false);
    QElapsedTimer t;
    t.start();
    support::WaitFor([&] { return gif.currentFrame() >= 2; }, 2000);
    ASSERT_EQ(gif.currentFrame(), 2);
    gif.FinishCycleFast();
    // Frame 2 waits its own second; the four after it and frame 1 follow at 1 ms.
    EXPECT_TRUE(waitStopped(gif, 4000));
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_EQ(gif.currentFrame(), 1);
    EXPECT_EQ(gif.visiblePicture().pixel(3, 3), Red);
    gif.FinishCycleFast(); // stopped: nothing happens
    EXPECT_FALSE(gif.TimerStatus());
}

TEST_F(AniGifTest, AOneFrameFileIsDrawnOnce)
{
    for (bool loop : {false, true}) {
        support::GifRecipe recipe = screen(8, 8, loop);
        recipe.frames = {frame(0, 0, 8, 8, IBlue, 50)};
        AniGif gif;
        gif.resize(8, 8);
        gif.LoadFile(write(recipe), false);
        EXPECT_EQ(gif.frameCount(), 1) << loop;
        EXPECT_FALSE(gif.TimerStatus());
        EXPECT_TRUE(gif.FileMoving());
        EXPECT_EQ(gif.visiblePicture().pixel(4, 4), Blue);
    }
}

TEST_F(AniGifTest, DisposalDecidesWhatTheNextFrameIsDrawnOver)
{
    struct Case {
        int disposal;
        QRgb inside; // where frame 2 was, after frame 3
    };
    // 0 and 1 keep frame 2, 2 erases its rectangle to the back colour, 3 brings back what it covered.
    const Case cases[] = {{0, Blue}, {1, Blue}, {2, White}, {3, Red}, {4, Blue}};
    for (const Case &c : cases) {
        support::GifRecipe recipe = screen(20, 20);
        support::GifFrameRecipe nothing = frame(0, 0, 1, 1, IClear);
        nothing.transparent = IClear;
        recipe.frames = {frame(0, 0, 20, 20, IRed), frame(5, 6, 4, 3, IBlue, 10, c.disposal), nothing};
        AniGif gif;
        gif.resize(20, 20);
        gif.LoadFile(write(recipe), true);
        gif.NextFrame();
        EXPECT_EQ(gif.composedPicture().pixel(5, 6), Blue);
        gif.NextFrame();
        ASSERT_EQ(gif.currentFrame(), 3);
        const QImage &p = gif.composedPicture();
        SCOPED_TRACE(c.disposal);
        EXPECT_EQ(p.pixel(5, 6), c.inside);
        EXPECT_EQ(p.pixel(8, 8), c.inside);
        // Exactly the rectangle: its neighbours keep frame 1.
        EXPECT_EQ(p.pixel(9, 8), Red);
        EXPECT_EQ(p.pixel(8, 9), Red);
        EXPECT_EQ(p.pixel(4, 6), Red);
        EXPECT_EQ(p.pixel(5, 5), Red);
    }
}

TEST_F(AniGifTest, TransparencyComesFromEachFramesOwnColourOnEveryCycle)
{
    // Frame 2 is opaque black on its left half and transparent on its right.
    support::GifRecipe recipe = screen(10, 10);
    support::GifFrameRecipe half = frame(0, 0, 10, 10, IBlack);
    half.transparent = IClear;
    half.pixels.assign(100, IBlack);
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            half.pixels[y * 10 + x] = IClear;
    recipe.frames = {frame(0, 0, 10, 10, IWhite), half, frame(0, 0, 10, 10, IGreen)};
    AniGif gif;
    gif.resize(10, 10);
    gif.LoadFile(write(recipe), true);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(gif.currentFrame(), 1);
        EXPECT_EQ(gif.composedPicture().pixel(7, 7), White);
        gif.NextFrame();
        EXPECT_EQ(gif.composedPicture().pixel(2, 2), Black);
        EXPECT_EQ(gif.composedPicture().pixel(7, 7), White);
        gif.NextFrame();
        EXPECT_EQ(gif.composedPicture().pixel(2, 2), Green);
        gif.NextFrame();
    }
    EXPECT_EQ(gif.visiblePicture(), gif.composedPicture());
}

TEST_F(AniGifTest, ShowsTheComposedPictureStretchedOverTheControl)
{
    support::GifRecipe recipe = screen(20, 10);
    recipe.frames = {frame(0, 0, 20, 10, IWhite), frame(10, 0, 10, 10, IBlue)};
    AniGif gif;
    gif.resize(80, 40);
    gif.LoadFile(write(recipe), true);
    gif.NextFrame();
    gif.show();
    const QImage shot = gif.grab().toImage();
    support::SaveSnapshot(shot, QStringLiteral("anigif_stretched"));
    EXPECT_EQ(shot.pixel(10, 20), White);
    EXPECT_EQ(shot.pixel(70, 20), Blue);
}

TEST_F(AniGifTest, RaisesTheMouseEventsOfItsPicture)
{
    support::GifRecipe recipe = screen(20, 20);
    recipe.frames = {frame(0, 0, 20, 20, IRed)};
    AniGif gif;
    gif.resize(40, 40);
    gif.LoadFile(write(recipe), true);
    gif.show();
    QStringList seen;
    gif.MouseMove.connect(
        [&](int &, int &, double &x, double &y) { seen << QStringLiteral("move %1 %2").arg(x).arg(y); });
    gif.MouseUp.connect(
        [&](int &b, int &, double &x, double &y) { seen << QStringLiteral("up %1 %2 %3").arg(b).arg(x).arg(y); });
    QTest::mouseMove(&gif, QPoint(10, 4));
    QTest::mousePress(&gif, Qt::RightButton, {}, QPoint(10, 4));
    QTest::mouseRelease(&gif, Qt::RightButton, {}, QPoint(10, 4));
    EXPECT_TRUE(seen.contains(QStringLiteral("up 2 150 60"))) << seen.join(", ").toStdString();
}

TEST_F(AniGifTest, FilesWithoutFramesAndEmptyNames)
{
    AniGif gif;
    gif.resize(20, 20);

    // A still picture of another kind is shown as it is.
    QImage still(6, 4, QImage::Format_RGB32);
    still.fill(Qt::blue);
    const QString png = dir.filePath(QStringLiteral("still.png"));
    ASSERT_TRUE(still.save(png));
    gif.LoadFile(png, false);
    EXPECT_EQ(gif.frameCount(), 0);
    EXPECT_FALSE(gif.TimerStatus());
    EXPECT_EQ(gif.visiblePicture().size(), QSize(6, 4));

    // Bytes that are no picture, a missing file, a folder and blank names show nothing.
    const QString text = dir.filePath(QStringLiteral("text.gif"));
    ASSERT_TRUE(support::WriteFileBytes(text, "GIF? no, just text"));
    for (const QString &name :
         {text, dir.filePath(QStringLiteral("missing.gif")), dir.path(), QString(), QStringLiteral("   ")}) {
        gif.LoadFile(png, false);
        gif.LoadFile(name, false);
        EXPECT_EQ(gif.frameCount(), 0) << name.toStdString();
        EXPECT_TRUE(gif.visiblePicture().isNull()) << name.toStdString();
        EXPECT_FALSE(gif.TimerStatus());
    }
    EXPECT_EQ(gif.currentFile(), QString());

    // A GIF larger than the limits is refused without decoding anything.
    support::GifRecipe recipe = screen(4, 4);
    recipe.frames = {frame(0, 0, 4, 4, IRed)};
    QByteArray huge = support::MakeGif(recipe);
    huge[6] = 0x00;
    huge[7] = 0x50; // 20480 pixels wide
    const QString big = dir.filePath(QStringLiteral("big.gif"));
    ASSERT_TRUE(support::WriteFileBytes(big, huge));
    gif.LoadFile(big, false);
    EXPECT_EQ(gif.frameCount(), 0);
    EXPECT_TRUE(gif.visiblePicture().isNull());
}

TEST_F(AniGifTest, FilesCutShortPlayWhatTheyHold)
{
    support::GifRecipe recipe = screen(16, 16);
    for (int i = 0; i < 4; ++i)
        recipe.frames.push_back(frame(i, i, 12, 12, IRed + i % 3));
    const QByteArray whole = support::MakeGif(recipe);
    AniGif gif;
    int previous = 0;
    for (qsizetype length = 0; length <= whole.size(); length += 7) {
        const QString path = dir.filePath(QStringLiteral("cut%1.gif").arg(length));
        ASSERT_TRUE(support::WriteFileBytes(path, whole.left(length)));
        gif.LoadFile(path, true);
        EXPECT_LE(gif.frameCount(), 4);
        EXPECT_GE(gif.frameCount(), previous - 1) << length;
        previous = gif.frameCount();
        for (int i = 0; i < 5; ++i)
            gif.NextFrame();
        EXPECT_FALSE(gif.TimerStatus());
    }
    gif.LoadFile(write(recipe), true);
    EXPECT_EQ(gif.frameCount(), 4);
}

TEST_F(AniGifTest, SplittingWritesNoFile)
{
    support::GifRecipe recipe = screen(10, 10);
    for (int i = 0; i < 4; ++i)
        recipe.frames.push_back(frame(0, 0, 10, 10, i));
    const QString path = write(recipe);
    // A temporary folder of this test's own: other test programs write into the shared one meanwhile.
    QTemporaryDir privateTemp;
    ASSERT_TRUE(privateTemp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    const auto restoreTemp = qScopeGuard([&] {
        if (previousTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTemp);
    });
    ASSERT_EQ(QDir::tempPath(), QDir(privateTemp.path()).canonicalPath());
    const QStringList folders = {QCoreApplication::applicationDirPath(), QDir::tempPath(), dir.path(),
                                 QDir::currentPath()};
    QMap<QString, QStringList> before;
    for (const QString &f : folders)
        before[f] = QDir(f).entryList(QDir::Files | QDir::Hidden);
    AniGif gif;
    gif.LoadFile(path, false);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(gif.framePicture(i).isNull());
    gif.Clear();
    for (const QString &f : folders)
        EXPECT_EQ(QDir(f).entryList(QDir::Files | QDir::Hidden), before[f]) << f.toStdString();
}

TEST_F(AniGifTest, FramesBeyondTheCacheAreDecodedAgain)
{
    support::GifRecipe recipe = screen(50, 50);
    for (int i = 0; i < 6; ++i)
        recipe.frames.push_back(frame(0, 0, 50, 50, IRed + i % 3));
    AniGif gif;
    gif.setFrameCacheBytes(2 * 50 * 50 * 4);
    gif.LoadFile(write(recipe), true);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int i = 1; i <= 6; ++i) {
            const QRgb want = (i - 1) % 3 == 0 ? Red : (i - 1) % 3 == 1 ? Blue : Green;
            ASSERT_EQ(gif.currentFrame(), i);
            EXPECT_EQ(gif.composedPicture().pixel(25, 25), want) << i;
            gif.NextFrame();
        }
    }
}

TEST_F(AniGifTest, ClearEmptiesEverything)
{
    support::GifRecipe recipe = screen(10, 10);
    recipe.frames = {frame(0, 0, 10, 10, IRed, 1), frame(0, 0, 10, 10, IBlue, 1)};
    AniGif gif;
    gif.LoadFile(write(recipe), false);
    QTest::qWait(30);
    gif.Clear();
    EXPECT_FALSE(gif.TimerStatus());
    EXPECT_FALSE(gif.FileMoving());
    EXPECT_EQ(gif.frameCount(), 0);
    EXPECT_EQ(gif.currentFrame(), 0);
    EXPECT_TRUE(gif.visiblePicture().isNull());
    gif.NextFrame();
    gif.RestartAnimate();
    EXPECT_FALSE(gif.TimerStatus());
}

TEST_F(AniGifTest, BackColourFillsWhatFramesLeaveOpen)
{
    support::GifRecipe recipe = screen(10, 10);
    recipe.frames = {frame(2, 2, 3, 3, IBlue), frame(0, 0, 1, 1, IBlue)};
    AniGif gif;
    gif.setBackColor(RGB(0, 255, 0));
    gif.LoadFile(write(recipe), true);
    EXPECT_EQ(gif.BackColor(), RGB(0, 255, 0));
    EXPECT_EQ(gif.composedPicture().pixel(8, 8), Green);
    EXPECT_EQ(gif.composedPicture().pixel(3, 3), Blue);
}

// The bytes of `recipe` with the last frame's image data made unreadable
// (a minimum code size no decoder takes), when `broken`, and a control
// extension without an image before the trailer, when `trailingControl`.
QByteArray withLastFrameBroken(const support::GifRecipe &recipe, bool broken, bool trailingControl)
{
    QByteArray bytes = support::MakeGif(recipe);
    if (broken) {
        const GifSplit split = SplitFrames(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                                     static_cast<std::size_t>(bytes.size())));
        bytes[static_cast<qsizetype>(split.frames.back().imageAt + 10)] = 15;
    }
    if (trailingControl)
        bytes.insert(bytes.size() - 1, QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8));
    return bytes;
}

TEST_F(AniGifTest, TheFrameCountAskedRightAfterLoadingIsTheWholeFilesAndABrokenLastFrameIsDropped)
{
    struct Case {
        int frames;
        bool broken, trailingControl;
    };
    const Case cases[] = {{1, false, false}, {2, false, false}, {2, true, false}, {2, true, true},
                          {3, false, false}, {3, true, false},  {3, true, true},  {5, true, false}};
    for (const Case &c : cases) {
        const int frames = c.frames;
        SCOPED_TRACE(QStringLiteral("%1 frames%2%3")
                         .arg(frames)
                         .arg(c.broken ? ", the last broken" : "")
                         .arg(c.trailingControl ? ", a control extension after it" : "")
                         .toStdString());
        support::GifRecipe recipe = screen(10, 10);
        for (int i = 0; i < frames; ++i)
            recipe.frames.push_back(frame(0, 0, 10, 10, IRed + i % 3, 1));
        const QString path = dir.filePath(QStringLiteral("count.gif"));
        ASSERT_TRUE(support::WriteFileBytes(path, withLastFrameBroken(recipe, c.broken, c.trailingControl)));
        const int shown = frames - (c.broken ? 1 : 0);

        // As the picture windows ask: whether more than one frame plays, then the count.
        AniGif asked;
        asked.LoadFile(path, false);
        EXPECT_EQ(asked.severalFrames(), shown > 1);
        EXPECT_EQ(asked.frameCount(), shown);
        EXPECT_EQ(asked.TimerStatus(), shown > 1);

        // The count first, and then a whole cycle and more: the broken frame never shows.
        AniGif played;
        played.LoadFile(path, true);
        EXPECT_EQ(played.frameCount(), shown);
        EXPECT_EQ(played.severalFrames(), shown > 1);
        for (int step = 0; step < 2 * frames; ++step) {
            EXPECT_LE(played.currentFrame(), shown);
            const QRgb want = (played.currentFrame() - 1) % 3 == 0   ? Red
                              : (played.currentFrame() - 1) % 3 == 1 ? Blue
                                                                     : Green;
            EXPECT_EQ(played.composedPicture().pixel(5, 5), want) << played.currentFrame();
            played.NextFrame();
        }
    }
}

TEST_F(AniGifTest, FramesOutsideThePlainCaseAreDrawnAsQtsReaderDrawsThem)
{
    // Interlaced frames, one of them with a table of its own: every row lands where it belongs.
    support::GifRecipe recipe = screen(12, 19);
    for (int i = 0; i < 2; ++i) {
        support::GifFrameRecipe f = frame(0, 0, 12, 19, IBlack);
        f.interlaced = true;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 12; ++x)
                f.pixels.push_back(static_cast<std::uint8_t>((y + i) % 5));
        recipe.frames.push_back(f);
    }
    recipe.frames[1].palette = {Qt::black, Qt::white, Qt::red, Qt::blue, Qt::green, Qt::magenta, Qt::cyan, Qt::yellow};
    const QRgb rows[] = {Black, White, Red, Blue, Green};
    AniGif gif;
    gif.LoadFile(write(recipe), true);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(gif.currentFrame(), i);
        for (int y = 0; y < 19; ++y)
            EXPECT_EQ(gif.composedPicture().pixel(6, y), rows[(y + i - 1) % 5]) << y;
        gif.NextFrame();
    }

    // A file cut short, at every length: each frame as Qt's reader gives the bytes it holds.
    support::GifRecipe noisy = screen(16, 12);
    unsigned seed = 7;
    for (int i = 0; i < 3; ++i) {
        support::GifFrameRecipe f = frame(i, i, 14, 10, IBlack);
        for (int p = 0; p < 140; ++p) {
            seed = seed * 1103515245u + 12345u;
            f.pixels.push_back(static_cast<std::uint8_t>((seed >> 16) % 8));
        }
        noisy.frames.push_back(f);
    }
    const QByteArray whole = support::MakeGif(noisy);
    for (qsizetype length = 40; length <= whole.size(); length += 5) {
        SCOPED_TRACE(length);
        const QByteArray cut = whole.left(length);
        const QString path = dir.filePath(QStringLiteral("cut.gif"));
        ASSERT_TRUE(support::WriteFileBytes(path, cut));
        const std::span bytes(reinterpret_cast<const std::uint8_t *>(cut.constData()),
                              static_cast<std::size_t>(cut.size()));
        const GifSplit split = SplitFrames(bytes);
        gif.LoadFile(path, true);
        for (int i = 1; i <= gif.frameCount(); ++i) {
            const std::vector<std::uint8_t> one = GifFrameFile(bytes, split, split.frames[i - 1]);
            QImage want = QImage::fromData(one.data(), static_cast<int>(one.size()), "GIF");
            if (!want.isNull() && want.format() != QImage::Format_RGB32)
                want = want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_TRUE(gif.framePicture(i) == want) << i;
        }
    }
}

TEST_F(AniGifTest, GoingBackToFrameOneStartsFromTheBackColourAgain)
{
    // Frame 1 covers a corner and is half transparent; frame 2 covers everything.
    support::GifRecipe recipe = screen(10, 10);
    support::GifFrameRecipe corner = frame(0, 0, 4, 4, IBlue, 1);
    corner.transparent = IClear;
    corner.pixels.assign(16, IBlue);
    corner.pixels[0] = IClear;
    recipe.frames = {corner, frame(0, 0, 10, 10, IRed, 1)};
    AniGif gif;
    gif.setBackColor(RGB(0, 255, 0));
    gif.LoadFile(write(recipe), false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(gif.currentFrame(), 1);
        EXPECT_EQ(gif.composedPicture().pixel(0, 0), Green);
        EXPECT_EQ(gif.composedPicture().pixel(1, 1), Blue);
        EXPECT_EQ(gif.composedPicture().pixel(8, 8), Green);
        EXPECT_EQ(gif.visiblePicture(), gif.composedPicture());
        gif.NextFrame();
        EXPECT_EQ(gif.composedPicture().pixel(8, 8), Red);
        gif.RestartAnimate();
        gif.StopAnimate(true, true);
    }
}

} // namespace

// A file whose first control extension follows the colour table directly
// (no looping extension before it, as many writers make them): its first
// frame is shown for its own delay, on every cycle, not skipped.
TEST_F(AniGifTest, TheFirstFrameKeepsItsOwnDelayWhenItsExtensionLeadsTheFile)
{
    support::GifRecipe recipe = screen(10, 10, false);
    recipe.frames = {frame(0, 0, 10, 10, IRed, 40), frame(0, 0, 10, 10, IBlue, 40)};
    AniGif gif;
    gif.resize(10, 10);
    gif.LoadFile(write(recipe), false); // plays at once
    EXPECT_EQ(gif.frameDelay(1), 400);
    EXPECT_EQ(gif.frameDelay(2), 400);
    EXPECT_EQ(gif.visiblePicture().pixel(5, 5), Red);
    QTest::qWait(150);
    EXPECT_EQ(gif.currentFrame(), 1) << "frame 1 shows for its 400 ms";
    EXPECT_EQ(gif.visiblePicture().pixel(5, 5), Red);
}
