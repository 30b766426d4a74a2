// The paint core: the drawing state's values, the engine's common steps and
// dispatch through the document's mouse steps, the stamp of the floating
// selection and the view drawn from it, and the pixel access of the layers.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/ZoomedView.h"
#include "korbelle/core/actions/ToolTable.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace korbelle;

namespace {

// A tool that notes each call and the pen colours the engine set before it;
// it paints the called pixel of the target layer in the tool colour.
class NotingTool : public Tool {
public:
    struct Seen {
        ToolCall at;
        Colour picturePen, selectionPen;
    };
    QList<Seen> seen;
    bool paints = false;
    void call(PictureDocument &doc, const ToolCall &at) override
    {
        seen.push_back({at, doc.Buffer.foreColor(), doc.BufferSelected.foreColor()});
        if (paints) {
            const QPoint origin = TargetOrigin(doc);
            TargetLayer(doc).editPixels(
                [&](ui::PixelRows &rows) { rows.set(at.X - origin.x(), at.Y - origin.y(), ToolColour()); });
            RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
        }
    }
};

class ShellWithWindow : public PaintShell {
public:
    PictureDocument *active = nullptr;
    PictureDocument *ActiveForm() override { return active; }
};

class EngineTest : public ::testing::Test {
protected:
    PictureDocument doc;
    NotingTool *noting = nullptr;
    int tableSlot = tool::Pen;
    std::unique_ptr<Tool> programTool; // the slot's own, put back afterwards

    void SetUp() override
    {
        ASSERT_TRUE(doc.setPicture(support::NoisePicture({40, 30})));
        doc.engine = [](PictureDocument &d, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
            PaintAreaMouse(d, x, y, zoom, drawing);
        };
        auto tool = std::make_unique<NotingTool>();
        noting = tool.get();
        programTool = DrawingToolTable().setTool(tableSlot, std::move(tool));
    }
    void TearDown() override
    {
        DrawingToolTable().setTool(tableSlot, std::move(programTool));
        SetPaintShell(nullptr);
    }
    // A floating selection of the picture's pixels at `rect`, its frame shown.
    void floatSelection(QRect rect, QRgb fill)
    {
        QImage pixels = PictureDocument::BlankLayer(rect.size(), RGB(0, 0, 0));
        pixels.fill(fill);
        doc.BufferSelected.setImage(pixels);
        doc.BufferSelectedRect = rect;
        doc.SelectArea.shown = true;
        doc.RealignFrames();
    }
};

} // namespace

TEST(DrawingStateTest, ColourValuesSplitAndComposeAsStored)
{
    struct Case {
        qint32 value;
        ColourChannels channels;
    } cases[] = {
        {16777215, {255, 255, 255}}, {65536, {0, 0, 1}}, {256, {0, 1, 0}},
        {255, {255, 0, 0}},          {-1, {-1, 0, 0}},   {0, {0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitColor(c.value), c.channels) << c.value;
    EXPECT_EQ(colour(300, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(colour(-20, 256, 1000), RGB(0, 255, 255));
    EXPECT_EQ(colour(1, 2, 3), RGB(1, 2, 3));
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(3.5), 4);
    EXPECT_EQ(nearest(-2.5), -2);
}

TEST(DrawingStateTest, SettingsStartFromTheTableAndAreReadWithinTheirBounds)
{
    DrawingState &state = Drawing();
    const double starts[] = {50, 50, 10, 10, 1, 1, 1, 10, 10, 5, 0, 0};
    for (int i = 0; i < setting::Count; ++i)
        EXPECT_EQ(state.settingValue(i), starts[i]) << i;
    EXPECT_EQ(state.ToolSettings[setting::PenWidth].MinValue, 1);
    EXPECT_EQ(state.ToolSettings[setting::AirbrushPressure].MinValue, 0);
    EXPECT_EQ(state.ToolSettings[setting::EraserWidth].MaxValue, 100);

    // The number box keeps what is typed until it loses the focus.
    struct Case {
        int entry;
        double typed, read;
    } cases[] = {
        {setting::PenWidth, 0, 1},
        {setting::PenWidth, 1e9, 100},
        {setting::PenWidth, -7, 1},
        {setting::PenWidth, 2.5, 2.5},
        {setting::AirbrushPressure, 0, 0},
        {setting::AirbrushPressure, std::numeric_limits<double>::quiet_NaN(), 0},
        {setting::EraserWidth, std::numeric_limits<double>::infinity(), 100},
        {10, 40, 0},
    };
    for (const Case &c : cases) {
        state.ToolSettings[size_t(c.entry)].Value = c.typed;
        EXPECT_EQ(state.settingValue(c.entry), c.read) << c.entry << " " << c.typed;
    }
    EXPECT_EQ(state.settingValue(-1), 0);
    EXPECT_EQ(state.settingValue(12), 0);
    EXPECT_EQ(state.settingValue(99), 0);

    EXPECT_EQ(state.lblAngleCaption, QStringLiteral("N/A"));
    EXPECT_EQ(state.lblAngleAlignment, Qt::AlignHCenter);
    EXPECT_FALSE(state.RoundCorners);
}

TEST(DrawingStateTest, ListenersHearEachChangeUntilTheyAreRemoved)
{
    QList<DrawingChange> heard;
    const int key = AddDrawingListener([&heard](DrawingChange what) { heard.push_back(what); });
    NotifyDrawing(DrawingChange::Colours);
    NotifyDrawing(DrawingChange::Captions);
    RemoveDrawingListener(key);
    NotifyDrawing(DrawingChange::Tool);
    EXPECT_EQ(heard, (QList<DrawingChange>{DrawingChange::Colours, DrawingChange::Captions}));
}

TEST_F(EngineTest, SyncPictureColorsGivesTheActivePictureTheCurrentColours)
{
    Drawing().SelColor = {RGB(10, 20, 30), RGB(200, 100, 0)};
    const Colour pen = doc.Buffer.foreColor();
    const QImage before = doc.Buffer.image();

    // No picture window: nothing changes, nothing is said.
    SyncPictureColors(Shell());
    EXPECT_EQ(doc.Buffer.foreColor(), pen);

    ShellWithWindow shell;
    shell.active = &doc;
    int followed = 0;
    doc.onTextInputChanged = [&followed] { ++followed; };
    SyncPictureColors(shell);
    EXPECT_EQ(doc.Buffer.foreColor(), RGB(10, 20, 30));
    EXPECT_EQ(doc.TextInput.ForeColor, RGB(10, 20, 30));
    EXPECT_EQ(doc.TextInput.BackColor, RGB(200, 100, 0));
    EXPECT_EQ(followed, 1);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("engine-sync-colours")));
}

TEST_F(EngineTest, TheToolColourFollowsTheButtonHeldAtEveryCall)
{
    Drawing().CurrentTool = tool::Pen;
    Drawing().SelColor = {RGB(1, 2, 3), RGB(250, 240, 230)};
    doc.paintAreaMouseDown(1, 5, 5);
    doc.paintAreaMouseMove(6, 5);
    // The colour is taken afresh at each call, from the button of the press.
    Drawing().SelColor[0] = RGB(9, 9, 9);
    doc.paintAreaMouseUp(1, 7, 5);
    doc.paintAreaMouseDown(2, 8, 8);
    doc.paintAreaMouseUp(2, 8, 8);
    // A middle press sets no colour and calls nothing.
    doc.paintAreaMouseDown(4, 1, 1);
    doc.paintAreaMouseMove(2, 1);
    ASSERT_EQ(noting->seen.size(), 5);
    const Colour want[] = {RGB(1, 2, 3), RGB(1, 2, 3), RGB(9, 9, 9), RGB(250, 240, 230), RGB(250, 240, 230)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(noting->seen[i].picturePen, want[i]) << i;
        EXPECT_EQ(noting->seen[i].selectionPen, want[i]) << i;
    }
    EXPECT_TRUE(noting->seen[1].at.DrawingFlag);
    EXPECT_FALSE(noting->seen[2].at.DrawingFlag);
}

TEST_F(EngineTest, TheToolIsCalledWithThePicturePixelTheZoomAndTheFlag)
{
    Drawing().CurrentTool = tool::Pen;
    doc.ZoomFactor = 400;
    doc.FitPaintAreaToZoom();
    doc.paintAreaMouseDown(1, 10, 6);
    doc.paintAreaMouseMove(-9000, 100000);
    doc.paintAreaMouseUp(1, 13, 7);
    ASSERT_EQ(noting->seen.size(), 3);
    EXPECT_EQ(noting->seen[0].at.X, 2);
    EXPECT_EQ(noting->seen[0].at.Y, 1);
    EXPECT_EQ(noting->seen[0].at.Zoom, 400);
    EXPECT_TRUE(noting->seen[0].at.DrawingFlag);
    EXPECT_EQ(noting->seen[1].at.X, -2250);
    EXPECT_EQ(noting->seen[1].at.Y, 25000);
    EXPECT_EQ(noting->seen[2].at.X, 3);
    EXPECT_FALSE(noting->seen[2].at.DrawingFlag);
}

TEST_F(EngineTest, ToolsWithoutABranchOnlyHideTheCropFrame)
{
    for (const int current : {int(tool::Magnifier), -1, 15, 99}) {
        SCOPED_TRACE(current);
        Drawing().CurrentTool = qint16(current);
        const QImage before = doc.Buffer.image().copy();
        doc.CropArea = {QRectF(2, 2, 10, 8), true};
        doc.DrawBox = {QRectF(1, 1, 5, 5), true};
        qint16 x = 3, y = 4;
        double zoom = 100;
        bool drawing = true;
        PaintAreaMouse(doc, x, y, zoom, drawing);
        EXPECT_FALSE(doc.CropArea.shown);
        EXPECT_TRUE(doc.DrawBox.shown);
        EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("engine-no-branch")));
        EXPECT_EQ(x, 3);
        EXPECT_EQ(y, 4);
        EXPECT_TRUE(drawing);
    }
    EXPECT_TRUE(noting->seen.isEmpty());
}

TEST_F(EngineTest, TheEngineTakesNoUndoCopyAndMarksNothingChanged)
{
    Drawing().CurrentTool = tool::Pen;
    noting->paints = true;
    Drawing().MouseButtonHeld = 1;
    Drawing().SelColor[0] = RGB(255, 0, 0);
    const QImage undo = PictureDocument::BlankLayer({3, 3}, RGB(0, 255, 0));
    doc.Undo.setImage(undo);
    qint16 x = 4, y = 5;
    double zoom = 100;
    bool drawing = true;
    PaintAreaMouse(doc, x, y, zoom, drawing);
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 4, 5), RGB(255, 0, 0));
    EXPECT_TRUE(support::SamePixels(doc.Undo.image(), undo, QStringLiteral("engine-undo-untouched")));
    EXPECT_FALSE(doc.Dirty);
}

TEST_F(EngineTest, APressThroughTheWindowStepsKeepsThePictureAsItWasInUndo)
{
    Drawing().CurrentTool = tool::Pen;
    noting->paints = true;
    const QImage before = doc.Buffer.image().copy();
    doc.paintAreaMouseDown(1, 4, 5);
    doc.paintAreaMouseUp(1, 4, 5);
    EXPECT_EQ(support::PixelAt(doc.Buffer.image(), 4, 5), Drawing().SelColor[0]);
    EXPECT_TRUE(support::SamePixels(doc.Undo.image(), before, QStringLiteral("engine-undo-copy")));
    EXPECT_TRUE(doc.Dirty);
}

TEST_F(EngineTest, APaintingToolPaintsIntoTheSelectionWhileItsFrameShows)
{
    Drawing().CurrentTool = tool::Pen;
    noting->paints = true;
    const QImage before = doc.Buffer.image().copy();
    floatSelection(QRect(10, 5, 8, 6), qRgb(0, 0, 255));
    EXPECT_EQ(&TargetLayer(doc), &doc.BufferSelected);
    EXPECT_EQ(TargetOrigin(doc), QPoint(10, 5));
    Drawing().SelColor[0] = RGB(255, 255, 0);
    doc.paintAreaMouseDown(1, 12, 7);
    doc.paintAreaMouseUp(1, 12, 7);
    // The selection holds the dot at its own place; the picture shows the
    // selection stamped at its rectangle and nothing else changed.
    EXPECT_EQ(support::PixelAt(doc.BufferSelected.image(), 2, 2), RGB(255, 255, 0));
    QImage expected = before;
    for (int y = 5; y < 11; ++y)
        for (int x = 10; x < 18; ++x)
            expected.setPixel(x, y, qRgb(0, 0, 255));
    expected.setPixel(12, 7, qRgb(255, 255, 0));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("engine-paint-in-selection")));
    // Undo holds the selection as it was at the press.
    EXPECT_EQ(doc.Undo.pixelSize(), QSize(8, 6));
    EXPECT_EQ(support::CountColour(doc.Undo.image(), RGB(0, 0, 255)), 48);

    doc.SelectArea.shown = false;
    EXPECT_EQ(&TargetLayer(doc), &doc.Buffer);
    EXPECT_EQ(TargetOrigin(doc), QPoint(0, 0));
}

TEST_F(EngineTest, TheViewStampsTheSelectionOnlyWhileItsFrameShows)
{
    const QImage before = doc.Buffer.image().copy();
    int repaints = 0;
    doc.onViewChanged = [&repaints] { ++repaints; };
    floatSelection(QRect(30, 20, 20, 20), qRgb(0, 200, 0));

    doc.SelectArea.shown = false;
    RefreshZoomedView(doc, 0, 0, 100);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("engine-refresh-hidden")));
    EXPECT_GE(repaints, 1);

    // Shown and reaching past the picture's corner: only the part inside.
    doc.SelectArea.shown = true;
    RefreshZoomedView(doc, 0, 0, 100);
    QImage expected = before;
    for (int y = 20; y < 30; ++y)
        for (int x = 30; x < 40; ++x)
            expected.setPixel(x, y, qRgb(0, 200, 0));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("engine-refresh-stamp")));

    // Wholly off the picture: nothing.
    doc.BufferSelectedRect = QRect(-100, -100, 20, 20);
    RefreshZoomedView(doc, 0, 0, 100);
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), expected, QStringLiteral("engine-refresh-off")));
}

TEST_F(EngineTest, TheZoomedViewShowsTheStampedPictureInBlocks)
{
    ASSERT_TRUE(doc.setPicture(support::NoisePicture({60, 40})));
    floatSelection(QRect(12, 3, 4, 4), qRgb(255, 0, 255));
    doc.ZoomFactor = 300;
    doc.FitPaintAreaToZoom();
    doc.RealignFrames();
    RefreshZoomedView(doc, 0, 0, 300);
    doc.SelectArea.shown = false; // the view without its dotted frame
    const QImage view = RenderView(doc, QPoint(30, 0), QSize(120, 90));
    // The picture area (10, 0, 40 x 30) fills the viewport, each pixel 3 x 3.
    const QImage expected = doc.Buffer.image().copy(10, 0, 40, 30).scaled(120, 90);
    EXPECT_TRUE(support::SamePixels(view, expected, QStringLiteral("engine-view-300")));
    EXPECT_EQ(support::PixelAt(view, (12 - 10) * 3, 3 * 3), RGB(255, 0, 255));
    support::SaveSnapshot(view, QStringLiteral("engine-view-300"));
}

TEST(SurfacePixelsTest, AnEditDetachesOnceAndNotesOneChange)
{
    ui::Surface layer;
    layer.setScaleMode(ui::ScaleMode::Pixels);
    const QImage shared = PictureDocument::BlankLayer({4, 3}, RGB(255, 255, 255));
    layer.setImage(shared);
    int changes = 0;
    layer.onChanged = [&changes] { ++changes; };
    layer.editPixels([](ui::PixelRows &rows) {
        EXPECT_EQ(rows.width(), 4);
        EXPECT_EQ(rows.height(), 3);
        rows.set(0, 0, RGB(255, 0, 0));
        rows.set(3, 2, RGB(0, 0, 255));
        // Outside: reads -1, writes nothing.
        rows.set(-1, 0, RGB(0, 0, 0));
        rows.set(4, 0, RGB(0, 0, 0));
        rows.set(0, 3, RGB(0, 0, 0));
        EXPECT_EQ(rows.get(-1, 0), Colour(0xFFFFFFFF));
        EXPECT_EQ(rows.get(0, 3), Colour(0xFFFFFFFF));
        EXPECT_EQ(rows.get(0, 0), RGB(255, 0, 0));
        rows.fillSpan(1, -10, 10, RGB(0, 255, 0));
        rows.fillSpan(-1, 0, 3, RGB(0, 0, 0));
    });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(support::CountColour(shared, RGB(255, 255, 255)), 12);
    EXPECT_EQ(support::PixelAt(layer.image(), 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(support::PixelAt(layer.image(), 3, 2), RGB(0, 0, 255));
    EXPECT_EQ(support::CountColour(layer.image(), RGB(0, 255, 0)), 4);
    EXPECT_EQ(support::CountColour(layer.image(), RGB(255, 255, 255)), 6);

    ui::Surface empty;
    bool ran = false;
    empty.editPixels([&ran](ui::PixelRows &) { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(PictureLimitsOfTheDocument, ASizeOutsideTheLimitsIsRefusedAndChangesNothing)
{
    PictureDocument doc;
    ASSERT_TRUE(doc.newPicture({5, 4}, RGB(1, 2, 3)));
    for (const QSize size : {QSize(0, 4), QSize(32768, 1), QSize(9000, 9000)}) {
        EXPECT_FALSE(doc.newPicture(size, RGB(0, 0, 0))) << size.width() << " x " << size.height();
        EXPECT_EQ(doc.pictureSize(), QSize(5, 4));
    }
    EXPECT_FALSE(doc.setPicture(QImage()));
    EXPECT_TRUE(doc.newPicture({32767, 1}, RGB(0, 0, 0)));
}
