// The Edit and Image commands on real pixels: the undo model, the
// clipboard commands on the floating selection, the flips, the image size
// rules and the resize.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/EditModel.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/ImageSizeModel.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/Selection.h"
#include "korbelle/core/Undo.h"
#include "korbelle/core/actions/ClearSelectionCommand.h"
#include "korbelle/core/actions/CopyCommand.h"
#include "korbelle/core/actions/CutCommand.h"
#include "korbelle/core/actions/FlipCommand.h"
#include "korbelle/core/actions/PasteCommand.h"
#include "korbelle/core/actions/ResizeCommand.h"
#include "korbelle/core/actions/SelectAllCommand.h"
#include "korbelle/core/actions/UndoCommand.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

constexpr Colour Back = RGB(0, 0, 220);

class YesShell : public PaintShell {
public:
    int MsgBox(const QString &, int, const QString &) override { return 6; }
    QList<QPointF> realigned;
    void RealignZoom(PictureDocument &, double x, double y) override { realigned << QPointF(x, y); }
};

class EditCommandsTest : public ::testing::Test {
protected:
    PictureDocument doc;
    YesShell shell;

    void SetUp() override
    {
        Drawing().SelColor = {RGB(200, 0, 0), Back};
        SetPaintShell(&shell);
        ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
        doc.engine = [](PictureDocument &d, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
            PaintAreaMouse(d, x, y, zoom, drawing);
        };
    }
    void TearDown() override { SetPaintShell(nullptr); }
    void zoom(double z)
    {
        doc.ZoomFactor = z;
        doc.FitPaintAreaToZoom();
    }
    void drag(int tool, QPoint from, QPoint to)
    {
        Drawing().CurrentTool = qint16(tool);
        const int k = int(doc.ZoomFactor / 100);
        doc.paintAreaMouseDown(1, from.x() * k, from.y() * k);
        doc.paintAreaMouseMove(to.x() * k, to.y() * k);
        doc.paintAreaMouseUp(1, to.x() * k, to.y() * k);
    }
    void select(QRect rect)
    {
        drag(tool::SelectArea, rect.topLeft(), rect.topLeft() + QPoint(rect.width(), rect.height()));
    }
    QImage picture() const { return doc.Buffer.image().copy(); }
    bool undo() { return UndoCommand().execute(doc); }
};

} // namespace

TEST(EditModel, TheMenuStatesFollowTheWindowTheSelectionAndTheClipboard)
{
    struct Case {
        bool window, floats, clip;
        EditStates states;
    } cases[] = {
        {false, false, false, {}},
        {false, false, true, {false, false, false, false, true, false, false}},
        {false, true, true, {false, false, false, false, true, false, false}},
        {true, false, false, {true, true, true, false, false, true, false}},
        {true, true, false, {true, true, true, false, false, true, true}},
        {true, true, true, {true, true, true, true, true, true, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EditMenuStates(c.window, c.floats, c.clip), c.states) << c.window << c.floats << c.clip;
}

TEST(EditModel, ClipboardPicturesBecomeLayersOnWhite)
{
    EXPECT_TRUE(ClipboardLayer(QImage()).isNull());
    QImage alpha(4, 2, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 0, 0));
    alpha.setPixel(1, 0, qRgba(255, 0, 0, 255));
    alpha.setPixel(2, 0, qRgba(0, 0, 255, 128));
    const QImage layer = ClipboardLayer(alpha);
    EXPECT_EQ(layer.format(), QImage::Format_RGB32);
    EXPECT_EQ(support::PixelAt(layer, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(support::PixelAt(layer, 1, 0), RGB(255, 0, 0));
    EXPECT_NEAR(qRed(layer.pixel(2, 0)), 127, 2);
    EXPECT_EQ(qBlue(layer.pixel(2, 0)), 255);
    QImage indexed(3, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30)});
    indexed.fill(0);
    EXPECT_EQ(support::PixelAt(ClipboardLayer(indexed), 2, 2), RGB(10, 20, 30));
    QImage deep(2, 2, QImage::Format_RGBX64);
    deep.fill(QColor(40, 50, 60));
    EXPECT_EQ(ClipboardLayer(deep).format(), QImage::Format_RGB32);
    EXPECT_EQ(support::PixelAt(ClipboardLayer(deep), 1, 1), RGB(40, 50, 60));
}

TEST_F(EditCommandsTest, WithoutACopyUndoDoesNothing)
{
    const QImage before = picture();
    EXPECT_FALSE(undo());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("undo-none")));
}

TEST_F(EditCommandsTest, UndoTwiceIsTheIdentityAfterEveryKindOfChange)
{
    struct Step {
        const char *name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"stroke",
         [&] {
             drag(tool::Pen, {5, 5}, {40, 30});
         }},
        {"clear selection",
         [&] {
             select(QRect(10, 10, 20, 15));
             ClearSelectionCommand().execute(doc);
         }},
        {"crop",
         [&] {
             drag(tool::Crop, {10, 10}, {50, 40});
         }},
        {"resize", [&] { ResizeCommand(QSize(33, 17)).execute(doc); }},
        {"selection move",
         [&] {
             select(QRect(10, 10, 20, 15));
             drag(tool::Cursor, {12, 12}, {40, 30});
         }},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
        doc.SelectArea.shown = false;
        const QImage original = picture();
        s.change();
        const QImage changed = picture();
        const bool floating = doc.SelectArea.shown;
        ASSERT_TRUE(undo());
        if (!floating) {
            EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("undo-once")));
        }
        ASSERT_TRUE(undo());
        EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), changed, QStringLiteral("undo-twice")));
    }
}

TEST_F(EditCommandsTest, ACropThenUndoGivesBackTheWholePictureAndItsView)
{
    const QImage original = picture();
    zoom(200);
    drag(tool::Crop, {10, 10}, {50, 40});
    ASSERT_EQ(doc.pictureSize(), QSize(40, 30));
    shell.realigned.clear();
    ASSERT_TRUE(undo());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("undo-crop")));
    EXPECT_EQ(doc.PaintAreaSize, QSize(160, 120));
    EXPECT_FALSE(shell.realigned.isEmpty()) << "the view is laid out again";
}

TEST_F(EditCommandsTest, WithASelectionFloatingUndoExchangesOnlyTheSelection)
{
    select(QRect(10, 10, 20, 15));
    const QImage lifted = doc.BufferSelected.image().copy();
    drag(tool::Pen, {15, 15}, {25, 20}); // the press copies the selection
    const QImage outside = picture();
    ASSERT_TRUE(undo());
    EXPECT_TRUE(support::SamePixels(doc.BufferSelected.image(), lifted, QStringLiteral("undo-selection")));
    QImage expected = outside;
    QPainter(&expected).drawImage(10, 10, lifted);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("undo-selection-stamped")));

    // After Select All with a copy of the whole picture: the copy's top-left part.
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    doc.SelectArea.shown = false;
    const QImage whole = picture();
    TakeUndoCopy(doc, UndoCopy::Picture);
    select(QRect(30, 20, 10, 10));
    ASSERT_TRUE(undo());
    EXPECT_TRUE(
        support::SamePixels(doc.BufferSelected.image(), whole.copy(0, 0, 10, 10), QStringLiteral("undo-top-left")));
}

TEST_F(EditCommandsTest, CopyAndCutWithoutASelectionTakeTheWholePicture)
{
    const QImage original = picture();
    CopyCommand copy;
    ASSERT_TRUE(copy.execute(doc));
    EXPECT_TRUE(support::SamePixels(copy.image(), original, QStringLiteral("copy-all")));
    EXPECT_TRUE(doc.SelectArea.shown);
    EXPECT_EQ(doc.SelectArea.rect, QRectF(0, 0, 80, 60));
    EXPECT_FALSE(doc.Dirty);
    // A Cursor move leaves the background colour.
    drag(tool::Cursor, {5, 5}, {25, 15});
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 5, 5), Back);

    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    doc.SelectArea.shown = false;
    doc.Dirty = false;
    CutCommand cut;
    ASSERT_TRUE(cut.execute(doc));
    EXPECT_TRUE(support::SamePixels(cut.image(), original, QStringLiteral("cut-all")));
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), Back), 80 * 60);
    EXPECT_FALSE(doc.SelectArea.shown);
    EXPECT_TRUE(doc.Dirty);
}

TEST_F(EditCommandsTest, ClearSelectionFillsDropsMarksAndUndoes)
{
    const QImage original = picture();
    select(QRect(10, 10, 20, 15));
    ASSERT_TRUE(ClearSelectionCommand().execute(doc));
    EXPECT_FALSE(doc.SelectArea.shown);
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), Back), 300);
    ASSERT_TRUE(undo());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("clear-undo")));
    // Without a selection: a copy is taken and nothing visible changes.
    doc.Dirty = false;
    doc.Undo.setImage(QImage());
    EXPECT_FALSE(ClearSelectionCommand().execute(doc));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("clear-none")));
    EXPECT_EQ(doc.Undo.pixelSize(), QSize(80, 60));
    EXPECT_FALSE(doc.Dirty);
}

TEST_F(EditCommandsTest, PasteLandsAtTheVisibleCornerAndKeepsThePictureUnderIt)
{
    const QImage original = picture();
    QImage pasted = PictureDocument::BlankLayer({30, 20}, RGB(0, 255, 0));
    zoom(200);
    ASSERT_TRUE(PasteCommand(pasted, QPoint(40, 0)).execute(doc));
    EXPECT_EQ(doc.SelectArea.rect, QRectF(40, 0, 60, 40));
    EXPECT_EQ(doc.BufferSelectedRect, QRect(20, 0, 30, 20));
    EXPECT_EQ(doc.SelectionOrigin, QPoint(40, 0));
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 20, 0), RGB(0, 255, 0));
    // Moving it uncovers the picture that was under it.
    drag(tool::Cursor, {25, 5}, {45, 35});
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 22, 2), support::PixelAt(original, 22, 2));

    // Unscrolled at the top left; past the edges only the inside is stamped.
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    doc.SelectArea.shown = false;
    zoom(100);
    ASSERT_TRUE(PasteCommand(PictureDocument::BlankLayer({200, 100}, RGB(0, 255, 0)), QPoint(0, 0)).execute(doc));
    EXPECT_EQ(doc.BufferSelectedRect, QRect(0, 0, 200, 100));
    EXPECT_EQ(support::CountColour(doc.Buffer.image(), RGB(0, 255, 0)), 80 * 60);
    EXPECT_EQ(doc.pictureSize(), QSize(80, 60));
}

TEST_F(EditCommandsTest, FlipsMirrorTheTargetAndLeaveTheUndoCopy)
{
    const QImage original = picture();
    TakeUndoCopy(doc, UndoCopy::Picture);
    const QImage copy = doc.Undo.image();
    for (const bool horizontal : {true, false}) {
        ASSERT_TRUE(FlipCommand(horizontal).execute(doc));
        EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original.mirrored(horizontal, !horizontal),
                                        QStringLiteral("flip-once")));
        ASSERT_TRUE(FlipCommand(horizontal).execute(doc));
        EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("flip-twice")));
    }
    EXPECT_TRUE(doc.Dirty);
    EXPECT_EQ(doc.Undo.image(), copy);
    // Undo after a flip brings back the last copy.
    FlipCommand(true).execute(doc);
    ASSERT_TRUE(undo());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), copy, QStringLiteral("flip-undo")));

    // One pixel wide: Flip Horizontal changes nothing.
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({1, 9})));
    const QImage thin = picture();
    FlipCommand(true).execute(doc);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), thin, QStringLiteral("flip-thin")));

    // With a selection only the selection flips.
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({80, 60})));
    select(QRect(10, 10, 20, 15));
    const QImage lifted = doc.BufferSelected.image().copy();
    FlipCommand(false).execute(doc);
    EXPECT_TRUE(support::SamePixels(doc.BufferSelected.image(), lifted.mirrored(false, true),
                                    QStringLiteral("flip-selection")));
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 50, 50), support::PixelAt(original, 50, 50));
}

TEST(ImageSizeRules, TheOtherSideKeepsThePicturesProportions)
{
    const ImageSizeModel model(QSize(400, 300));
    EXPECT_EQ(model.HeightForWidth(200), 150);
    EXPECT_EQ(model.WidthForHeight(600), 800);
    EXPECT_EQ(model.HeightForWidth(800), 600);
    EXPECT_EQ(model.HeightForWidth(0), 0);
    EXPECT_EQ(ImageSizeModel(QSize(0, 0)).HeightForWidth(50), 0) << "no division by zero";
    EXPECT_EQ(ImageSizeModel(QSize(3, 0)).WidthForHeight(50), 0);
    for (const QSize bad : {QSize(0, 10), QSize(1, 50000), QSize(100000, 100000), QSize(9000, 9000)})
        EXPECT_FALSE(ImageSizeModel::Acceptable(bad)) << bad.width() << " x " << bad.height();
    EXPECT_TRUE(ImageSizeModel::Acceptable(QSize(1, 32767)));
}

TEST_F(EditCommandsTest, ResizeStretchesTheStampedPictureAndTheView)
{
    const QImage original = picture();
    // The same size: exactly as it was.
    ASSERT_TRUE(ResizeCommand(QSize(80, 60)).execute(doc));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), original, QStringLiteral("resize-same")));
    EXPECT_TRUE(doc.Dirty);
    // Refused sizes change nothing.
    EXPECT_FALSE(ResizeCommand(QSize(0, 60)).execute(doc));
    EXPECT_EQ(doc.pictureSize(), QSize(80, 60));
    // A floating selection is stamped where it is first, then all is stretched.
    select(QRect(10, 10, 20, 15));
    drag(tool::Cursor, {12, 12}, {42, 32});
    const QImage stamped = picture();
    zoom(200);
    ASSERT_TRUE(ResizeCommand(QSize(160, 120)).execute(doc));
    EXPECT_FALSE(doc.SelectArea.shown);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), stamped.scaled(160, 120), QStringLiteral("resize-double")));
    EXPECT_EQ(doc.PaintAreaSize, QSize(320, 240));
    // Shrinking is smooth and the right size.
    ASSERT_TRUE(ResizeCommand(QSize(40, 30)).execute(doc));
    EXPECT_EQ(doc.pictureSize(), QSize(40, 30));
}
