// The flood fill (against ImageMagick's 4-connected fill as the oracle, on
// random pictures; areas, gaps, drags, selections, a one-pixel maze under a
// small stack) and the eyedropper.
#include "korbelle/core/FloodFill.h"
#include "tests/support/Files.h"
#include "tests/support/PaintToolsFixture.h"
#include "tests/support/Pixels.h"

#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <pthread.h>

using namespace korbelle;
using support::Back;
using support::Fore;
using support::White;

namespace {

QImage RandomPicture(QRandomGenerator &random, QSize size, int colours)
{
    const QRgb palette[] = {0xFFFFFFFF, 0xFF000000, 0xFF2080C0, 0xFFC04010};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, palette[random.bounded(colours)]);
    return image;
}

QString Hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// A picture of one-pixel corridors between one-pixel walls, all one path.
QImage Maze(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    for (int x = 1; x < size.width(); x += 2) {
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, 0xFF000000);
        // A gap at the bottom and the top by turns.
        image.setPixel(x, (x / 2) % 2 ? 0 : size.height() - 1, 0xFFFFFFFF);
    }
    return image;
}

class FillToolTest : public support::PaintToolsTest {
protected:
    void SetUp() override
    {
        support::PaintToolsTest::SetUp();
        use(tool::FloodFill);
    }
};

} // namespace

TEST(FloodFill, EqualsImageMagicksFillOnRandomPictures)
{
    support::ScratchFolder files;
    QRandomGenerator random(45);
    for (int round = 0; round < 24; ++round) {
        const QSize size(5 + random.bounded(20), 5 + random.bounded(15));
        const QImage before = RandomPicture(random, size, 2 + random.bounded(3));
        const QPoint at(random.bounded(size.width()), random.bounded(size.height()));
        const QRgb fill = 0xFF10E020;
        const QString in = files.path(QStringLiteral("in.png")), out = files.path(QStringLiteral("out.png"));
        ASSERT_TRUE(before.save(in));
        QProcess convert;
        convert.start(QStringLiteral("convert"),
                      {in, QStringLiteral("-fill"), Hex(fill), QStringLiteral("-floodfill"),
                       QStringLiteral("+%1+%2").arg(at.x()).arg(at.y()), Hex(before.pixel(at)), out});
        ASSERT_TRUE(convert.waitForFinished(30000));
        ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().constData();
        const QImage expected = QImage(out).convertToFormat(QImage::Format_RGB32);
        QImage ours = before.copy();
        ui::PixelRows rows(ours);
        FloodFill(rows, at.x(), at.y(), ui::PixelRows::FromPixel(fill));
        ASSERT_EQ(expected.size(), size);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += ours.pixel(x, y) != expected.pixel(x, y);
        ASSERT_EQ(differing, 0) << "round " << round << " at " << at.x() << ", " << at.y();
        EXPECT_NE(ours, before) << "the fill painted";
    }
}

TEST(FloodFill, TheSameColourAPointOutsideAndATinyLayerChangeNothing)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    const QImage before = image.copy();
    ui::PixelRows rows(image);
    EXPECT_EQ(FloodFill(rows, 3, 3, RGB(255, 255, 255)), 0);
    EXPECT_EQ(FloodFill(rows, -1, 0, RGB(1, 2, 3)), 0);
    EXPECT_EQ(FloodFill(rows, 8, 6, RGB(1, 2, 3)), 0);
    EXPECT_EQ(image, before);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(0xFF000000);
    ui::PixelRows single(one);
    EXPECT_EQ(FloodFill(single, 0, 0, RGB(255, 0, 0)), 1);
    EXPECT_EQ(one.pixel(0, 0), 0xFFFF0000);
}

TEST(FloodFill, AOnePixelMazeOfTwelveMegapixelsFillsUnderASmallStack)
{
    QImage maze = Maze({4000, 3000});
    long long painted = -1;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    struct Job {
        QImage *image;
        long long *painted;
    } job{&maze, &painted};
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void *argument) -> void * {
                      auto *j = static_cast<Job *>(argument);
                      ui::PixelRows rows(*j->image);
                      *j->painted = FloodFill(rows, 0, 0, RGB(255, 0, 0));
                      return nullptr;
                  },
                  &job),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    // Every white pixel is on the one path.
    EXPECT_EQ(painted, 2000LL * 3000 + 2000) << "the corridors and the gaps";
    EXPECT_EQ(maze.pixel(3998, 2999) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(FillToolTest, ADotChangesAloneADiagonalGapHoldsAndADragFillsEveryAreaItCrosses)
{
    blank({20, 20});
    // A dot whose eight neighbours differ.
    doc.Buffer.editPixels([](ui::PixelRows &rows) {
        rows.set(5, 5, RGB(0, 0, 0));
        // A diamond of 1-pixel diagonal strokes around (14, 13).
        for (QPoint p : {QPoint(14, 12), QPoint(15, 13), QPoint(14, 14), QPoint(13, 13)})
            rows.set(p.x(), p.y(), RGB(0, 0, 0));
    });
    const QImage before = picture();
    dragPixels({QPoint(5, 5)});
    EXPECT_EQ(support::PixelAt(picture(), 5, 5), Fore);
    EXPECT_EQ(support::CountColour(picture(), Fore), 1);
    // The diamond's inside (14, 13) stays apart from the outside.
    doc.Buffer.setImage(before);
    dragPixels({QPoint(0, 0)}, 2);
    EXPECT_EQ(support::PixelAt(picture(), 14, 13), White) << "the fill went through a diagonal gap";
    EXPECT_EQ(support::PixelAt(picture(), 0, 19), Back);

    // Two areas split by a wall: a drag across fills both.
    blank({20, 10});
    doc.Buffer.editPixels([](ui::PixelRows &rows) {
        for (int y = 0; y < 10; ++y)
            rows.set(10, y, RGB(0, 0, 0));
    });
    dragPixels({QPoint(2, 5), QPoint(18, 5)});
    EXPECT_EQ(support::PixelAt(picture(), 0, 0), Fore);
    EXPECT_EQ(support::PixelAt(picture(), 19, 9), Fore);
    EXPECT_EQ(support::PixelAt(picture(), 10, 0), RGB(0, 0, 0));
}

TEST_F(FillToolTest, InsideASelectionTheFillStaysInIt)
{
    blank({40, 30});
    select(QRect(10, 10, 12, 8));
    use(tool::FloodFill);
    dragPixels({QPoint(15, 15)});
    const QImage image = picture();
    EXPECT_EQ(support::CountColour(image, Fore), 12 * 8);
    EXPECT_EQ(support::BoundsOf(image, Fore), QRect(10, 10, 12, 8));
}

TEST_F(FillToolTest, TheEyedropperTakesThePixelsColourInsideThePictureOnly)
{
    class ActiveShell : public support::FakeShell {
    public:
        PictureDocument *active = nullptr;
        PictureDocument *ActiveForm() override { return active; }
    } shell;
    shell.active = &doc;
    SetPaintShell(&shell);
    blank({20, 20});
    doc.Buffer.editPixels([](ui::PixelRows &rows) {
        rows.set(3, 3, RGB(10, 20, 30));
        rows.set(4, 3, RGB(40, 50, 60));
    });
    use(tool::Eyedropper);
    int colourNotices = 0;
    const int key = AddDrawingListener([&](DrawingChange what) { colourNotices += what == DrawingChange::Colours; });
    const QImage before = picture();
    // Dragged out of the picture and back: the last pixel inside stays until then.
    doc.paintAreaMouseDown(1, 3, 3);
    EXPECT_EQ(Drawing().SelColor[0], RGB(10, 20, 30));
    doc.paintAreaMouseMove(-5, 3);
    doc.paintAreaMouseMove(25, 3);
    EXPECT_EQ(Drawing().SelColor[0], RGB(10, 20, 30));
    doc.paintAreaMouseMove(4, 3);
    doc.paintAreaMouseUp(1, 4, 3);
    EXPECT_EQ(Drawing().SelColor[0], RGB(40, 50, 60));
    EXPECT_EQ(Drawing().SelColor[1], Back);
    EXPECT_EQ(doc.Buffer.foreColor(), RGB(40, 50, 60));
    EXPECT_EQ(colourNotices, 3);
    // The right button: the background colour and the text box's back colour.
    dragPixels({QPoint(3, 3)}, 2);
    EXPECT_EQ(Drawing().SelColor[1], RGB(10, 20, 30));
    EXPECT_EQ(doc.TextInput.BackColor, RGB(10, 20, 30));
    EXPECT_EQ(picture(), before) << "the picture is not changed";
    // Outside the picture nothing changes.
    dragPixels({QPoint(-1, 0)}, 2);
    dragPixels({QPoint(20, 20)}, 2);
    EXPECT_EQ(Drawing().SelColor[1], RGB(10, 20, 30));
    RemoveDrawingListener(key);
    SetPaintShell(nullptr);
}
