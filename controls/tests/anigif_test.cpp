#include "controls/AniGif.h"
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

} // namespace
