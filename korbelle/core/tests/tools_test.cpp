// The selection, crop, pen, eraser, rectangle and circle tools on real
// pixels, driven through the document's mouse steps as the picture window
// drives them, with a fake shell answering the crop question.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Raster.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/Shapes.h"
#include "korbelle/core/ZoomedView.h"
#include "platform/ui/Surface.h"
#include "tests/support/PaintToolsFixture.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

using support::Back;
using support::Fore;
using support::White;
using support::WithBlock;
using ToolsTest = support::PaintToolsTest;

} // namespace

// ---- Selection and the Cursor tool.

TEST_F(ToolsTest, TheSelectionFrameIsTheDraggedRectangleCutToThePicture)
{
    use(tool::SelectArea);
    zoom(200);
    // (10, 10) to (-5, 300) at 200 %: left 0, top 20, 20 x 380 view pixels.
    doc.paintAreaMouseDown(1, 21, 21);
    doc.paintAreaMouseMove(-10, 601);
    EXPECT_TRUE(doc.SelectArea.shown);
    EXPECT_EQ(doc.SelectArea.rect, QRectF(0, 20, 20, 380));
    doc.paintAreaMouseUp(1, -10, 601);
    EXPECT_EQ(doc.BufferSelectedRect, QRect(0, 10, 10, 190));
    EXPECT_EQ(doc.BufferSelected.pixelSize(), QSize(10, 190));
    EXPECT_EQ(doc.SelectedBack.pixelSize(), QSize(10, 190));
    EXPECT_EQ(doc.SelectionOrigin, QPoint(0, 20));
    EXPECT_EQ(DraggedRect({10, 10}, {-500, 900}, {200, 200}), QRect(0, 10, 10, 190));
    EXPECT_EQ(DraggedRect({250, 10}, {300, 20}, {200, 200}).width(), 0) << "pressed beyond the picture";
}

TEST_F(ToolsTest, ClicksAndTinyDragsLiftNothingAndDropAFloatingSelection)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    const QImage original = picture();
    select(QRect(10, 10, 20, 15));
    // Selecting never marks the picture changed.
    EXPECT_FALSE(doc.Dirty);
    // Lifting changes nothing in the picture.
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("tools-lift")));
    EXPECT_TRUE(support::SamePixels(doc.BufferSelected.image(), original.copy(10, 10, 20, 15),
                                    QStringLiteral("tools-lift-selection")));
    EXPECT_EQ(support::CountColour(doc.SelectedBack.image(), Back), 300);
    // Move it away, then a click of the select tool drops it where it is.
    use(tool::Cursor);
    dragPixels({{15, 15}, {45, 35}});
    const QImage moved = picture();
    use(tool::SelectArea);
    dragPixels({{5, 50}});
    EXPECT_FALSE(doc.SelectArea.shown);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), moved, QStringLiteral("tools-drop")));
    // A drag of one pixel both ways lifts nothing; one pixel across and two down does.
    dragPixels({{5, 5}, {6, 6}});
    EXPECT_FALSE(doc.SelectArea.shown);
    dragPixels({{5, 5}, {6, 7}});
    EXPECT_TRUE(doc.SelectArea.shown);
    EXPECT_EQ(doc.BufferSelectedRect, QRect(5, 5, 1, 2));
    // A frame 0 pixels high (dragged along the picture's bottom edge) lifts nothing.
    dragPixels({{5, 59}, {20, 80}});
    EXPECT_EQ(doc.BufferSelectedRect.height() > 0, doc.SelectArea.shown);
    dragPixels({{5, 70}, {20, 90}});
    EXPECT_FALSE(doc.SelectArea.shown);
}

TEST_F(ToolsTest, MovingASelectionUncoversTheBackgroundFirstAndThePictureAfter)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    const QImage original = picture();
    select(QRect(10, 10, 20, 15));
    const QImage lifted = doc.BufferSelected.image().copy();
    use(tool::Cursor);
    // The first move: a block of the background colour at the old place.
    dragPixels({{12, 12}, {42, 32}});
    EXPECT_EQ(doc.BufferSelectedRect, QRect(40, 30, 20, 15));
    EXPECT_EQ(doc.SelectArea.rect, QRectF(40, 30, 20, 15));
    EXPECT_EQ(doc.SelectionOrigin, QPoint(40, 30));
    QImage expected = WithBlock(original, QRect(10, 10, 20, 15), qRgb(0, 0, 220));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x)
            expected.setPixel(40 + x, 30 + y, lifted.pixel(x, y));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("tools-first-move")));
    const QImage afterFirst = expected;
    // A click without movement leaves it where it is.
    dragPixels({{45, 35}});
    EXPECT_EQ(doc.BufferSelectedRect, QRect(40, 30, 20, 15));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), afterFirst, QStringLiteral("tools-cursor-click")));
    // Random moves, partly and wholly off the picture, and back: the picture
    // outside the selection is as after the first move.
    QRandomGenerator random(47);
    for (int i = 0; i < 30; ++i) {
        const QPoint from = doc.BufferSelectedRect.topLeft() + QPoint(2, 2);
        dragPixels({from, QPoint(random.bounded(-40, 120), random.bounded(-40, 100)),
                    QPoint(random.bounded(-40, 120), random.bounded(-40, 100))});
    }
    const QPoint from = doc.BufferSelectedRect.topLeft();
    dragPixels({from, QPoint(40, 30)});
    ASSERT_EQ(doc.BufferSelectedRect, QRect(40, 30, 20, 15));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), afterFirst, QStringLiteral("tools-moves-back")));
    // At 300 % the move is by whole pixels too.
    zoom(300);
    dragPixels({{41, 31}, {44, 29}});
    EXPECT_EQ(doc.BufferSelectedRect, QRect(43, 28, 20, 15));
    EXPECT_EQ(doc.SelectArea.rect, QRectF(129, 84, 60, 45));
}

TEST_F(ToolsTest, TheCursorToolWithoutASelectionChangesNothing)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({50, 40})));
    const QImage original = picture();
    use(tool::Cursor);
    dragPixels({{5, 5}, {30, 20}, {45, 35}});
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("tools-cursor-none")));
    EXPECT_FALSE(doc.SelectArea.shown);
}

// ---- Crop.

TEST_F(ToolsTest, CropAsksAndCutsThePictureToTheFrame)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({200, 150})));
    const QImage original = picture();
    use(tool::Crop);
    zoom(200);
    // No: the picture stays and the frame goes.
    shell.answers = {7};
    dragPixels({{10, 20}, {70, 60}});
    EXPECT_EQ(shell.asked, QStringList{QStringLiteral("Are you sure you wish to crop? | Crop? | 52")});
    EXPECT_FALSE(doc.CropArea.shown);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("tools-crop-no")));
    // Yes: a frame of 120 x 80 view pixels at 200 % gives 60 x 40.
    shell.answers = {6};
    dragPixels({{10, 20}, {70, 60}});
    EXPECT_EQ(doc.pictureSize(), QSize(60, 40));
    EXPECT_EQ(doc.PaintAreaSize, QSize(120, 80));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original.copy(10, 20, 60, 40), QStringLiteral("tools-crop")));
    EXPECT_EQ(shell.realigned, QList<QPointF>{QPointF(0, 0)});
    EXPECT_FALSE(doc.CropArea.shown);
    EXPECT_TRUE(doc.Dirty);
    // A frame 0 pixels high asks nothing and changes nothing.
    shell.asked.clear();
    dragPixels({{10, 39}, {50, 45}});
    dragPixels({{10, 45}, {50, 60}});
    EXPECT_EQ(shell.asked.size(), 1) << "only the frame with pixels in it is asked about";
    shell.asked.clear();
    const QImage now = picture();
    dragPixels({{10, 41}, {50, 60}});
    EXPECT_TRUE(shell.asked.isEmpty());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), now, QStringLiteral("tools-crop-empty")));
}

TEST_F(ToolsTest, ACropOverAFloatingSelectionKeepsTheWholePictureInUndo)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    select(QRect(10, 10, 20, 15));
    use(tool::Cursor);
    dragPixels({{12, 12}, {32, 22}});
    const QImage before = picture();
    use(tool::Crop);
    shell.answers = {6};
    dragPixels({{0, 0}, {40, 30}});
    EXPECT_FALSE(doc.SelectArea.shown) << "the crop drops the selection";
    EXPECT_EQ(doc.pictureSize(), QSize(40, 30));
    EXPECT_TRUE(support::SamePixels(doc.Undo.image(), before, QStringLiteral("tools-crop-undo")));
}

// ---- Pen and eraser.

TEST_F(ToolsTest, PenAndEraserClicksAndStrokes)
{
    struct Case {
        const char *name;
        int tool, style, button;
        double width;
        std::vector<QPoint> points; // picture pixels at 100 %
        Colour colour;
        int pixels; // how many the stroke paints
    } cases[] = {
        {"freehand click", tool::Pen, 0, 1, 1, {{10, 10}}, Fore, 1},
        {"freehand click width 3", tool::Pen, 0, 1, 3, {{10, 10}}, Fore, 9},
        {"width 2.5 is 2", tool::Pen, 0, 1, 2.5, {{10, 10}}, Fore, 4},
        {"width 3.5 is 4", tool::Pen, 0, 1, 3.5, {{10, 10}}, Fore, 12},
        {"straight-line click", tool::Pen, 1, 1, 1, {{10, 10}}, Fore, 1},
        {"right button", tool::Pen, 0, 2, 1, {{10, 10}, {20, 10}}, Back, 11},
        {"straight line", tool::Pen, 1, 1, 1, {{10, 10}, {40, 90}, {20, 10}}, Fore, 11},
        {"eraser left", tool::Eraser, 0, 1, 1, {{10, 10}, {20, 10}}, White, 11},
        {"eraser right", tool::Eraser, 0, 2, 1, {{10, 10}, {20, 10}}, White, 11},
        {"pen style 2 does nothing", tool::Pen, 2, 1, 1, {{10, 10}, {20, 10}}, Fore, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        blank({60, 60}, RGB(90, 90, 90));
        use(c.tool);
        Drawing().PenStyle = qint16(c.style);
        Drawing().ToolSettings[c.tool == tool::Pen ? setting::PenWidth : setting::EraserWidth].Value = c.width;
        doc.paintAreaMouseDown(c.button, c.points.front().x(), c.points.front().y());
        for (size_t i = 1; i < c.points.size(); ++i)
            doc.paintAreaMouseMove(c.points[i].x(), c.points[i].y());
        doc.paintAreaMouseUp(c.button, c.points.back().x(), c.points.back().y());
        EXPECT_EQ(support::CountColour(doc.Buffer.image(), c.colour), c.pixels);
        EXPECT_EQ(support::CountColour(doc.Buffer.image(), RGB(90, 90, 90)), 3600 - c.pixels);
        EXPECT_FALSE(doc.FollowLine.shown);
    }
}

TEST_F(ToolsTest, AFreehandReleaseWithinHalfAPixelAddsNothing)
{
    blank({60, 60});
    use(tool::Pen);
    // At 400 % a view pixel is a quarter of a picture pixel.
    zoom(400);
    doc.paintAreaMouseDown(1, 41, 41); // picture (10, 10), point 10.125
    doc.paintAreaMouseMove(81, 41);    // (20, 10)
    const QImage dragged = picture();
    doc.paintAreaMouseUp(1, 82, 42); // still (20, 10)
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), dragged, QStringLiteral("tools-pen-release")));
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), Fore), 11);
    // One more pixel away: the last segment.
    doc.paintAreaMouseDown(1, 41, 81);
    doc.paintAreaMouseUp(1, 81, 81);
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), Fore), 22);
}

TEST_F(ToolsTest, TheStraightLineBandFollowsThePointerAndThePictureWaits)
{
    blank({60, 60});
    use(tool::Pen);
    Drawing().PenStyle = 1;
    zoom(200);
    doc.paintAreaMouseDown(1, 20, 20);
    doc.Buffer.setCurrentX(10); // the press point (10, 10)
    doc.Buffer.setCurrentY(10);
    doc.paintAreaMouseMove(40, 30); // picture (20, 15)
    EXPECT_TRUE(doc.FollowLine.shown);
    EXPECT_EQ(doc.FollowLine.line, QLineF(20, 20, 40, 30));
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), White), 3600);
    const QImage view = RenderView(doc, {0, 0}, {120, 120});
    EXPECT_EQ(support::PixelAt(view, 30, 25), RGB(0, 0, 0)) << "the band inverts the view";
    doc.paintAreaMouseUp(1, 40, 30);
    EXPECT_FALSE(doc.FollowLine.shown);
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), Fore), 11);
}

TEST_F(ToolsTest, StrokesInASelectionLandInItWithoutGaps)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    select(QRect(20, 10, 30, 30));
    const QImage outside = picture();
    use(tool::Pen);
    // A stroke that leaves and passes back by its press point.
    dragPixels({{25, 15}, {35, 15}, {26, 16}, {25, 25}, {60, 25}});
    const QImage stroke = doc.BufferSelected.image();
    // Every pixel of the three segments inside the selection is painted.
    for (const auto &[a, b] : {std::pair{QPoint(5, 5), QPoint(15, 5)},
                               {QPoint(15, 5), QPoint(6, 6)},
                               {QPoint(6, 6), QPoint(5, 15)},
                               {QPoint(5, 15), QPoint(29, 15)}}) {
        for (const QPoint &p : LinePoints(a, b))
            EXPECT_EQ(support::PixelAt(stroke, p.x(), p.y()), Fore) << p.x() << ", " << p.y();
    }
    // Outside the selection nothing changed.
    QImage expected = outside;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            expected.setPixel(20 + x, 10 + y, stroke.pixel(x, y));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("tools-pen-selection")));
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 55, 25), support::PixelAt(outside, 55, 25));
}

TEST_F(ToolsTest, WideStrokesAlongTheEdgesStayOnThePicture)
{
    for (const QSize size : {QSize(1, 1), QSize(3, 3), QSize(40, 2)}) {
        blank(size);
        use(tool::Pen);
        Drawing().ToolSettings[setting::PenWidth].Value = 100;
        dragPixels({{0, 0}, {size.width() - 1, 0}, {size.width() - 1, size.height() - 1}, {-30, 50}});
        EXPECT_EQ(doc.pictureSize(), size);
        EXPECT_EQ(support::CountColour(doc.Buffer.image(), Fore), size.width() * size.height());
    }
}

// ---- Rectangle and circle.

TEST_F(ToolsTest, ShapesTakeTheirBorderAndFillFromTheStyleAndButton)
{
    struct Case {
        const char *name;
        int tool, style, button;
        double border;
        QPoint from, to;
        Colour outline;
        std::optional<Colour> inside;
    } cases[] = {
        {"border and fill, left", tool::Rectangle, 1, 1, 3, {10, 10}, {50, 30}, Fore, Back},
        {"border and fill, right", tool::Rectangle, 1, 2, 3, {10, 10}, {50, 30}, Back, Fore},
        {"fill only", tool::Rectangle, 2, 1, 7, {10, 10}, {50, 30}, Fore, Fore},
        {"fill only, reversed", tool::Rectangle, 2, 2, 7, {50, 30}, {10, 10}, Back, Back},
        {"border only", tool::Rectangle, 0, 1, 3, {10, 10}, {50, 30}, Fore, std::nullopt},
        {"circle border and fill", tool::Circle, 1, 1, 2, {10, 10}, {50, 30}, Fore, Back},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        blank({60, 40});
        use(c.tool);
        Drawing().ShapeFillStyle = qint16(c.style);
        Drawing().ToolSettings[setting::RectangleBorder].Value = c.border;
        Drawing().ToolSettings[setting::CircleBorder].Value = c.border;
        dragPixels({c.from, c.to}, c.button);
        EXPECT_FALSE(doc.DrawBox.shown);
        EXPECT_FALSE(doc.DrawCircle.shown);
        const QImage shape = doc.Buffer.image();
        // Within the box, both corners included.
        EXPECT_TRUE(support::BoundsOf(shape, White, QRect()).isValid());
        QRect painted;
        for (const Colour col : {c.outline, c.inside.value_or(c.outline)})
            painted |= support::BoundsOf(shape, col);
        EXPECT_EQ(painted, QRect(QPoint(10, 10), QPoint(50, 30)));
        if (c.tool == tool::Rectangle) {
            const int w = c.style == 2 ? 1 : int(c.border);
            // The outline takes w pixels inward; the inside is the rest.
            EXPECT_EQ(support::PixelAt(shape, 10 + w - 1, 20), c.outline);
            EXPECT_EQ(support::PixelAt(shape, 30, 10 + w - 1), c.outline);
            EXPECT_EQ(support::PixelAt(shape, 10 + w, 20), c.inside.value_or(White));
            EXPECT_EQ(support::PixelAt(shape, 30, 30 - w), c.inside.value_or(White));
            EXPECT_EQ(support::PixelAt(shape, 9, 20), White);
            EXPECT_EQ(support::PixelAt(shape, 51, 20), White);
        } else {
            EXPECT_EQ(support::PixelAt(shape, 30, 20), *c.inside);
            EXPECT_EQ(support::PixelAt(shape, 10, 10), White) << "the corner lies outside the ellipse";
            EXPECT_EQ(support::PixelAt(shape, 10, 20), c.outline);
        }
        support::SaveSnapshot(
            shape, QStringLiteral("tools-shape-%1").arg(QString::fromLatin1(c.name).replace(' ', '-').remove(',')));
    }
}

TEST_F(ToolsTest, RoundCornersAreAQuarterOfTheDrag)
{
    Drawing().RoundCorners = true;
    Drawing().ShapeFillStyle = 2;
    use(tool::Rectangle);
    const struct {
        QPoint from, to;
        QSize corner;
    } cases[] = {{{10, 10}, {50, 30}, {10, 5}}, {{10, 10}, {28, 30}, {4, 5}}};
    for (const auto &c : cases) {
        blank({60, 40});
        dragPixels({c.from, c.to});
        QImage expected = PictureDocument::BlankLayer({60, 40}, White);
        ui::PixelRows rows(expected);
        DrawRoundBox(rows, c.from, c.to, c.corner, 1, Fore, Fore);
        EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("tools-round")));
        EXPECT_EQ(support::PixelAt(doc.Buffer.image(), c.from.x(), c.from.y()), White);
    }
}

TEST_F(ToolsTest, TheEllipseIsDrawnInTheLastBandAndTheBoxToTheRelease)
{
    blank({100, 100});
    Drawing().ShapeFillStyle = 2;
    zoom(200);
    // A band at Left 21, Width 61 gives the box from 10 to 41.
    use(tool::Circle);
    doc.paintAreaMouseDown(1, 21, 21);
    doc.Buffer.setCurrentX(10.5);
    doc.Buffer.setCurrentY(10.5);
    doc.paintAreaMouseMove(82, 82); // picture (41, 41)
    EXPECT_EQ(doc.DrawCircle.rect, QRectF(21, 21, 61, 61));
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), White), 10000) << "the band only";
    doc.paintAreaMouseUp(1, 190, 190); // released elsewhere: the last band
    EXPECT_EQ(support::BoundsOf(doc.Buffer.image(), Fore), QRect(QPoint(10, 10), QPoint(41, 41)));

    blank({100, 100});
    zoom(200);
    use(tool::Rectangle);
    doc.paintAreaMouseDown(1, 20, 20);
    doc.paintAreaMouseMove(60, 60);
    doc.paintAreaMouseUp(1, 100, 80); // released elsewhere: to the release point
    EXPECT_EQ(support::BoundsOf(doc.Buffer.image(), Fore), QRect(QPoint(10, 10), QPoint(50, 40)));
}

TEST_F(ToolsTest, AShapeOverASelectionLandsInItAtItsPicturePlace)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({200, 120})));
    select(QRect(100, 50, 40, 30));
    const QImage before = picture();
    use(tool::Rectangle);
    Drawing().ShapeFillStyle = 2;
    dragPixels({{90, 40}, {120, 70}});
    const QImage inside = doc.BufferSelected.image();
    EXPECT_EQ(support::BoundsOf(inside, Fore), QRect(QPoint(0, 0), QPoint(20, 20)));
    QImage expected = before;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            expected.setPixel(100 + x, 50 + y, inside.pixel(x, y));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("tools-shape-selection")));
    // Wholly outside the selection: the selection is unchanged.
    const QImage selection = doc.BufferSelected.image().copy();
    dragPixels({{0, 0}, {50, 30}});
    EXPECT_TRUE(support::SamePixels(doc.BufferSelected.image(), selection, QStringLiteral("tools-shape-outside")));
}

TEST_F(ToolsTest, BorderOnlyNeverFillsEvenAfterBorderAndFill)
{
    blank({60, 40});
    use(tool::Circle);
    Drawing().ShapeFillStyle = 1;
    dragPixels({{5, 5}, {25, 25}});
    Drawing().ShapeFillStyle = 0;
    dragPixels({{30, 5}, {55, 35}});
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 15, 15), Back);
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 42, 20), White);
    EXPECT_EQ(doc.Buffer.fillStyle(), ui::FillStyle::Transparent);
}

TEST(ShapeRules, TinyBoxesAndHugeBordersStayInsideTheirBox)
{
    const struct {
        QPoint a, b;
        QSize corner;
        int border;
    } cases[] = {
        {{5, 5}, {5, 5}, {0, 0}, 1},         {{5, 5}, {5, 5}, {9, 9}, 1},         {{5, 5}, {30, 5}, {0, 0}, 3},
        {{5, 5}, {5, 30}, {40, 40}, 3},      {{4, 4}, {6, 6}, {0, 0}, 100},       {{4, 4}, {6, 6}, {3, 3}, 100},
        {{-50, -50}, {80, 90}, {200, 7}, 5}, {{30, 30}, {-10, -10}, {-8, -6}, 2},
    };
    for (const auto &c : cases) {
        QImage image = PictureDocument::BlankLayer({40, 40}, White);
        ui::PixelRows rows(image);
        DrawRoundBox(rows, c.a, c.b, c.corner, c.border, Fore, Back);
        const QRect box = QRect(QPoint(std::min(c.a.x(), c.b.x()), std::min(c.a.y(), c.b.y())),
                                QPoint(std::max(c.a.x(), c.b.x()), std::max(c.a.y(), c.b.y())))
                          & image.rect();
        QRect painted = support::BoundsOf(image, Fore) | support::BoundsOf(image, Back);
        EXPECT_TRUE(box.contains(painted)) << c.a.x() << " " << c.b.x() << " painted " << painted.x() << " "
                                           << painted.y() << " " << painted.width() << " " << painted.height();
        EXPECT_FALSE(painted.isEmpty());
    }
}

TEST(ShapeRules, RandomShapesAreSymmetricAndStrokesStayNearTheirLine)
{
    QRandomGenerator random(4705);
    for (int i = 0; i < 150; ++i) {
        const QPoint a(random.bounded(2, 60), random.bounded(2, 60));
        const QPoint b(random.bounded(2, 60), random.bounded(2, 60));
        const QSize corner(random.bounded(0, 70), random.bounded(0, 70));
        const int border = random.bounded(1, 12);
        QImage image = PictureDocument::BlankLayer({64, 64}, White);
        ui::PixelRows rows(image);
        DrawRoundBox(rows, a, b, corner, border, Fore, Back);
        const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_EQ(p, image.pixel(box.left() + box.right() - x, y)) << "left-right, shape " << i;
                ASSERT_EQ(p, image.pixel(x, box.top() + box.bottom() - y)) << "top-bottom, shape " << i;
            }
        EXPECT_EQ(support::CountColour(image, Fore) + support::CountColour(image, Back)
                      + support::CountColour(image, White),
                  64 * 64);
    }
    for (int i = 0; i < 150; ++i) {
        const QPoint a(random.bounded(-10, 70), random.bounded(-10, 70));
        const QPoint b(random.bounded(-10, 70), random.bounded(-10, 70));
        const int w = random.bounded(1, 15);
        QImage image = PictureDocument::BlankLayer({64, 64}, White);
        ui::PixelRows rows(image);
        RasterLine(rows, a, b, w, Fore);
        const QLineF line(a, b);
        const QPointF d = line.p2() - line.p1();
        const double length2 = d.x() * d.x() + d.y() * d.y();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                if (support::PixelAt(image, x, y) != Fore)
                    continue;
                // The distance from the segment.
                const QPointF p(x, y);
                double t = length2 > 0 ? QPointF::dotProduct(p - line.p1(), d) / length2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const QPointF q = line.p1() + t * d;
                ASSERT_LE(QLineF(p, q).length(), w / 2.0 + 1) << "stroke " << i;
            }
    }
}
