// The picture window's document without a window: the pointer mapping, the
// mouse steps with a recording engine, the layout arithmetic and the view
// drawn from the layers.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/ZoomedView.h"
#include "platform/core/Twips.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

// What the engine was called with.
struct Call {
    int x, y;
    double zoom;
    bool drawing;
    bool operator==(const Call &) const = default;
};

class PictureDocumentTest : public ::testing::Test {
protected:
    PictureDocument doc;
    QList<Call> calls;

    void SetUp() override
    {
        doc.newPicture({40, 30}, RGB(255, 255, 255));
        doc.engine = [this](PictureDocument &, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
            calls.push_back({x, y, zoom, drawing});
        };
    }
    void zoom(double z)
    {
        doc.ZoomFactor = z;
        doc.FitPaintAreaToZoom();
    }
};

} // namespace

TEST_F(PictureDocumentTest, APointerPixelStandsForThePicturePixelUnderIt)
{
    const struct {
        double zoom;
        QPoint pointer, pixel;
    } cases[] = {
        {300, {32, 62}, {10, 20}}, {100, {3, 0}, {3, 0}}, {200, {1, 1}, {0, 0}},
        {200, {2, 3}, {1, 1}},     {800, {7, 8}, {0, 1}}, {400, {-1, -9}, {-1, -3}},
    };
    for (const auto &c : cases) {
        calls.clear();
        zoom(c.zoom);
        doc.paintAreaMouseDown(1, c.pointer.x(), c.pointer.y());
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(QPoint(calls[0].x, calls[0].y), c.pixel) << c.zoom << " engine";
        EXPECT_EQ(QPoint(doc.PressX, doc.PressY), c.pixel) << c.zoom << " press pixel";
        const QPoint pressRounded(twips::roundHalfEven(doc.Buffer.currentX()),
                                  twips::roundHalfEven(doc.Buffer.currentY()));
        EXPECT_EQ(pressRounded, c.pixel) << c.zoom << " press point";
        EXPECT_EQ(doc.paintAreaMouseMove(c.pointer.x(), c.pointer.y()).pixel, c.pixel) << c.zoom << " coordinates";
    }
    // The press point itself is the pixel's centre, unrounded.
    zoom(300);
    doc.paintAreaMouseDown(1, 32, 62);
    EXPECT_DOUBLE_EQ(doc.Buffer.currentX(), 32.5 / 3 - 0.5);
    // Far outside, the engine's 16-bit points are held at their ends.
    calls.clear();
    zoom(100);
    doc.paintAreaMouseMove(1e7, -1e7);
    EXPECT_EQ(QPoint(calls.last().x, calls.last().y), QPoint(32767, -32768));
}

TEST_F(PictureDocumentTest, ThePressTakesASharedUndoCopyAndTheReleaseMarksTheChange)
{
    Drawing().CurrentTool = 1;
    doc.paintAreaMouseDown(2, 5, 5);
    EXPECT_EQ(Drawing().MouseButtonHeld, 2);
    EXPECT_TRUE(doc.DrawingFlag);
    EXPECT_EQ(doc.Undo.image().constBits(), doc.Buffer.image().constBits()) << "no pixels copied";
    const QSize dragged = *doc.paintAreaMouseMove(9, 2).area;
    EXPECT_EQ(dragged, QSize(4, 3));
    doc.paintAreaMouseUp(2, 9, 2);
    EXPECT_TRUE(doc.Dirty);
    EXPECT_FALSE(doc.DrawingFlag);
    EXPECT_EQ(calls, (QList<Call>{{5, 5, 100, true}, {9, 2, 100, true}, {9, 2, 100, false}}));

    // With the selection frame showing, the undo copy is of the selection.
    doc.BufferSelected.setImage(PictureDocument::BlankLayer({7, 3}, RGB(0, 0, 255)));
    doc.SelectArea.shown = true;
    doc.paintAreaMouseDown(1, 0, 0);
    EXPECT_EQ(doc.Undo.pixelSize(), QSize(7, 3));
}

TEST_F(PictureDocumentTest, TheChangedFlagFollowsThePartsRuleForEachTool)
{
    const struct {
        int tool;
        int button;
        bool pressed;
        bool dirty;
        int engineCalls;
    } cases[] = {
        {1, 1, true, true, 2},
        {1, 4, true, true, 0},   // a middle press draws nothing; its release still marks the change
        {1, 1, false, false, 0}, // a release without a press (it went elsewhere) does nothing
        {5, 1, true, false, 2},  // selecting never marks it
        {2, 1, true, false, 2},  // nor does the magnifier
        {2, 4, true, false, 0},
    };
    for (const auto &c : cases) {
        doc.Dirty = false;
        calls.clear();
        Drawing().CurrentTool = qint16(c.tool);
        if (c.pressed) {
            doc.paintAreaMouseDown(c.button, 3, 3);
            if (c.button == 4) {
                EXPECT_EQ(Drawing().MouseButtonHeld, 0);
                EXPECT_FALSE(doc.DrawingFlag);
            }
        }
        doc.paintAreaMouseUp(c.button, 3, 3);
        EXPECT_EQ(doc.Dirty, c.dirty) << c.tool << " " << c.button;
        EXPECT_EQ(calls.size(), c.engineCalls) << c.tool << " " << c.button;
    }
}

TEST_F(PictureDocumentTest, TheMagnifiersReleaseFitsTheViewToTheNewZoomAndKeepsThePointsPlace)
{
    Drawing().CurrentTool = 2;
    EXPECT_EQ(doc.PaintAreaSize, QSize(40, 30));
    doc.paintAreaMouseDown(1, 30, 15);
    doc.ZoomFactor = 200; // the window's zoom step
    const std::optional<QPointF> realign = doc.paintAreaMouseUp(1, 30, 15);
    ASSERT_TRUE(realign);
    EXPECT_DOUBLE_EQ(realign->x(), 0.75);
    EXPECT_DOUBLE_EQ(realign->y(), 0.5);
    EXPECT_EQ(doc.PaintAreaSize, QSize(80, 60));
    Drawing().CurrentTool = 1;
    EXPECT_FALSE(doc.paintAreaMouseUp(1, 30, 15)) << "another tool does not re-lay the view";
}

TEST_F(PictureDocumentTest, TheLayoutCentresASmallViewAndScrollsALargeOne)
{
    doc.Tag = QStringLiteral("Untitled");
    EXPECT_EQ(doc.caption(), QStringLiteral("Untitled - 100%"));
    zoom(200);
    EXPECT_EQ(doc.caption(), QStringLiteral("Untitled - 200%"));

    // 80 x 60 (outer 82 x 62) in a client of 200 x 150 with bars 16 wide.
    ViewLayout small = doc.LayOut({200, 150}, 16, 16, 0, 0);
    EXPECT_EQ(small.back, QRect(0, 0, 184, 134));
    EXPECT_EQ(small.hScroll, QRect(0, 134, 184, 16));
    EXPECT_EQ(small.vScroll, QRect(184, 0, 16, 134));
    EXPECT_EQ(small.paintArea, QPoint(51, 36));
    EXPECT_EQ(small.hMax, 0);
    EXPECT_EQ(small.vMax, 0);

    zoom(800); // 320 x 240, outer 322 x 242
    ViewLayout large = doc.LayOut({200, 150}, 16, 16, 50, 500);
    EXPECT_EQ(large.hMax, 322 - 184);
    EXPECT_EQ(large.hLargeChange, 184);
    EXPECT_EQ(large.vMax, 242 - 134);
    EXPECT_EQ(large.paintArea, QPoint(-50, -(242 - 134)));
}

TEST_F(PictureDocumentTest, TheViewShowsWholeBlocksOfTheMappedPixelsAtAnyScroll)
{
    const QImage picture = support::NoisePicture({60, 40});
    doc.setPicture(picture);
    for (const double z : {100.0, 200.0, 300.0, 800.0}) {
        zoom(z);
        const int k = int(z / 100);
        for (const QPoint scroll : {QPoint(30, 0), QPoint(31, 2), QPoint(-5, -4), QPoint(7, 61)}) {
            const QImage view = RenderView(doc, scroll, {120, 90});
            ASSERT_EQ(view.size(), QSize(120, 90));
            for (int j = 0; j < 90; ++j) {
                for (int i = 0; i < 120; ++i) {
                    const int vx = scroll.x() + i, vy = scroll.y() + j;
                    const bool inside = vx >= 0 && vy >= 0 && vx < 60 * k && vy < 40 * k;
                    const QRgb expected = inside ? picture.pixel(vx / k, vy / k) : OutsideColour;
                    ASSERT_EQ(view.pixel(i, j), expected)
                        << z << " " << scroll.x() << "," << scroll.y() << " at " << i << "," << j;
                }
            }
        }
    }
    // At 300 % scrolled to (30, 0) the viewport is picture area (10, 0, 40 x 30) in 3 x 3 blocks.
    zoom(300);
    const QImage view = RenderView(doc, {30, 0}, {120, 90});
    EXPECT_EQ(view, picture.copy(10, 0, 40, 30).scaled(120, 90, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    support::SaveSnapshot(view, QStringLiteral("korbelle_view_300"));
    // At 100 % it is the picture.
    zoom(100);
    EXPECT_EQ(RenderView(doc, {0, 0}, {60, 40}), picture);
}

TEST_F(PictureDocumentTest, FramesAreInvertedOverTheViewAndNeverTouchThePicture)
{
    doc.setPicture(support::NoisePicture({50, 50}));
    const QImage before = doc.Buffer.image().copy();
    zoom(200);
    doc.DrawBox = {QRectF(10, 10, 20, 10), true};
    doc.SelectArea = {QRectF(40, 40, 30, 30), true};
    doc.FollowLine = {QLineF(0, 90, 60, 90), true};
    doc.Temp = {QLineF(0, 0, 99, 99), true};
    const QImage plain = [&] {
        PictureDocument bare;
        bare.setPicture(doc.Buffer.image());
        bare.ZoomFactor = 200;
        return RenderView(bare, {0, 0}, {100, 100});
    }();
    const QImage view = RenderView(doc, {0, 0}, {100, 100});
    auto inverted = [&](int x, int y) { return view.pixel(x, y) == (plain.pixel(x, y) ^ 0x00FFFFFF); };
    // The box: its outline from (10, 10) to (29, 19), solid.
    for (const QPoint p : {QPoint(10, 10), QPoint(29, 10), QPoint(10, 19), QPoint(29, 19), QPoint(15, 10)})
        EXPECT_TRUE(inverted(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(view.pixel(15, 15), plain.pixel(15, 15)) << "inside is left";
    EXPECT_EQ(view.pixel(30, 10), plain.pixel(30, 10));
    // The selection frame is dotted: every other pixel of its edge.
    EXPECT_NE(inverted(40, 40), inverted(41, 40));
    EXPECT_NE(inverted(40, 41), inverted(40, 42));
    EXPECT_TRUE(inverted(30, 90));
    // Temp and Temp2 are never drawn.
    EXPECT_EQ(view.pixel(5, 5), plain.pixel(5, 5));
    EXPECT_EQ(doc.Buffer.image(), before);
}
