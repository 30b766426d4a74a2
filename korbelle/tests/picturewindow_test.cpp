// The picture window in the real main window, offscreen: the mouse on its
// paint area (a recording engine), the magnifier and the zoom list, the
// scroll bars, the eyedropper's display, its keys and its close question.
#include "common/MsgBoxEnhanced.h"
#include "korbelle/KorbellePaintShell.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/Raster.h"
#include "korbelle/core/actions/ToolTable.h"
#include "korbelle/frmPaint.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/Files.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace korbelle;

namespace {

// The stand-in panel with the eyedropper's colour box and labels.
class ColourPanel : public ToolPanelFace {
public:
    ColourPanel()
    {
        box.setScaleMode(ui::ScaleMode::Pixels);
        box.resize(120, 20);
        for (auto &label : labels)
            label = std::make_unique<ui::LabelControl>(&box);
    }
    ui::SurfaceWidget *ColorPick() override { return &box; }
    ui::LabelControl *lblRed() override { return labels[0].get(); }
    ui::LabelControl *lblGreen() override { return labels[1].get(); }
    ui::LabelControl *lblBlue() override { return labels[2].get(); }
    QStringList rgb() const { return {labels[0]->caption(), labels[1]->caption(), labels[2]->caption()}; }

    ui::PictureBox box;
    std::array<std::unique_ptr<ui::LabelControl>, 3> labels;
};


class PictureWindowTest : public support::KorbelleShellTest {
protected:
    frmPaint *open(const QString &name, QSize size, bool dirty = false)
    {
        return static_cast<frmPaint *>(newPicture(name, dirty, size));
    }
    // A press and release of `button` at view pixel `at` of the paint area.
    void click(frmPaint *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w->PaintArea, button, {}, at + QPoint(1, 1));
    }
    void chooseZoom(int percent) { Panel().comboZoom()->setCurrentIndex(percent / 100 - 1); }
    void selectTool(int tool) { form->Cmd_Click(tool); }
};

} // namespace

TEST_F(PictureWindowTest, ThePointerStandsForThePicturePixelUnderIt)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {100, 100});
    selectTool(1);
    const struct {
        int zoom;
        QPoint pointer, pixel;
    } cases[] = {
        {300, {32, 62}, {10, 20}}, {100, {3, 0}, {3, 0}}, {200, {1, 1}, {0, 0}},
        {200, {2, 3}, {1, 1}},     {800, {7, 8}, {0, 1}},
    };
    for (const auto &c : cases) {
        chooseZoom(c.zoom);
        ASSERT_EQ(w->document().ZoomFactor, c.zoom);
        tools.calls.clear();
        const QPoint at = c.pointer + QPoint(1, 1);
        QTest::mousePress(w->PaintArea, Qt::LeftButton, {}, at);
        QTest::mouseMove(w->PaintArea, at);
        QTest::mouseRelease(w->PaintArea, Qt::LeftButton, {}, at);
        ASSERT_FALSE(tools.calls.isEmpty());
        EXPECT_EQ(QPoint(tools.calls.first().x, tools.calls.first().y), c.pixel) << c.zoom;
        EXPECT_EQ(tools.calls.first().zoom, c.zoom);
        EXPECT_TRUE(tools.calls.first().drawing);
        EXPECT_FALSE(tools.calls.last().drawing) << "the release step";
        EXPECT_EQ(form->lblCoords->caption(), QStringLiteral("%1, %2").arg(c.pixel.x()).arg(c.pixel.y())) << c.zoom;
        EXPECT_EQ(QPoint(twips::roundHalfEven(w->document().Buffer.currentX()),
                         twips::roundHalfEven(w->document().Buffer.currentY())),
                  c.pixel)
            << c.zoom << " press point";
    }
    // A drag shows its size from the press.
    chooseZoom(100);
    QTest::mousePress(w->PaintArea, Qt::LeftButton, {}, QPoint(11, 11));
    QTest::mouseMove(w->PaintArea, QPoint(41, 21));
    EXPECT_EQ(form->lblArea->caption(), QStringLiteral("30 x 10"));
    QTest::mouseRelease(w->PaintArea, Qt::LeftButton, {}, QPoint(41, 21));
}

TEST_F(PictureWindowTest, ANewPictureIsCentredWithoutScrollingAndShowsNoInformation)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {40, 30});
    EXPECT_EQ(w->caption(), QStringLiteral("Untitled - 100%"));
    EXPECT_FALSE(form->InfoFrame->isVisible());
    EXPECT_EQ(w->HScroll1->maximum(), 0);
    EXPECT_EQ(w->VScroll1->maximum(), 0);
    const QRect back = w->Back->rect();
    const QRect area = w->PaintArea->geometry();
    EXPECT_EQ(area.size(), QSize(42, 32));
    EXPECT_LE(std::abs(area.center().x() - back.center().x()), 1);
    EXPECT_LE(std::abs(area.center().y() - back.center().y()), 1);
    EXPECT_FALSE(w->Dirty());
    EXPECT_FALSE(w->TextInput->isVisible());
}

TEST_F(PictureWindowTest, TheMagnifierStepsTheZoomWithinItsRangeAndKeepsThePointInView)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {400, 300});
    selectTool(2);
    click(w, {10, 10}, Qt::RightButton);
    EXPECT_EQ(w->document().ZoomFactor, 100) << "right at 100 % keeps 100 %";
    click(w, {390, 150});
    EXPECT_EQ(w->document().ZoomFactor, 200);
    EXPECT_EQ(w->caption(), QStringLiteral("Untitled - 200%"));
    EXPECT_EQ(w->PaintArea->size(), QSize(802, 602));
    EXPECT_EQ(Panel().comboZoom()->currentIndex(), 1) << "the list shows the window's zoom";
    EXPECT_GT(w->HScroll1->value(), w->HScroll1->maximum() * 9 / 10) << "a click near the right edge scrolls right";
    EXPECT_FALSE(w->Dirty()) << "zooming is no change";
    click(w, {10, 10}, Qt::RightButton);
    EXPECT_EQ(w->document().ZoomFactor, 100);
    chooseZoom(800);
    click(w, {5, 5});
    EXPECT_EQ(w->document().ZoomFactor, 800) << "left at 800 % keeps 800 %";
}

TEST_F(PictureWindowTest, TheZoomListZoomsWhateverTheToolAndKeepsTheScrollFractions)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {400, 300});
    selectTool(1);
    chooseZoom(200);
    w->HScroll1->setValue(w->HScroll1->maximum() / 2);
    w->VScroll1->setValue(w->VScroll1->maximum() / 2);
    tools.calls.clear();
    chooseZoom(400);
    EXPECT_EQ(w->document().ZoomFactor, 400);
    EXPECT_EQ(w->PaintArea->size(), QSize(1602, 1202));
    EXPECT_EQ(w->caption(), QStringLiteral("Untitled - 400%"));
    EXPECT_NEAR(w->HScroll1->value(), w->HScroll1->maximum() / 2.0, 2);
    EXPECT_NEAR(w->VScroll1->value(), w->VScroll1->maximum() / 2.0, 2);
    EXPECT_TRUE(tools.calls.isEmpty()) << "no engine call";
    EXPECT_FALSE(w->Dirty());
    // Scrolling moves the paint area.
    w->HScroll1->setValue(100);
    EXPECT_EQ(w->PaintArea->x(), -100);
    support::SaveSnapshot(form.get(), QStringLiteral("korbelle_picture_window_400"));
}

TEST_F(PictureWindowTest, TheChangedFlagFollowsTheToolAndTheMiddleButtonDrawsNothing)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {40, 30});
    selectTool(1);
    QTest::mousePress(w->PaintArea, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(Drawing().MouseButtonHeld, 0);
    EXPECT_FALSE(w->document().DrawingFlag);
    QTest::mouseRelease(w->PaintArea, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_TRUE(tools.calls.isEmpty());
    EXPECT_TRUE(w->Dirty()) << "the release still marks the picture changed";

    w->SetDirtyFalse();
    selectTool(5);
    click(w, {5, 5});
    EXPECT_FALSE(w->Dirty()) << "selecting changes nothing";
    selectTool(9);
    click(w, {5, 5}, Qt::RightButton);
    EXPECT_TRUE(w->Dirty());
    EXPECT_EQ(Drawing().MouseButtonHeld, 2);
}

TEST_F(PictureWindowTest, TheEyedropperShowsThePixelUnderThePointerAndNothingOutside)
{
    ColourPanel panel;
    SetToolPanel(&panel);
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {40, 30});
    w->document().Buffer.pset(10, 10, RGB(255, 0, 0));
    selectTool(8);
    chooseZoom(300);
    QTest::mouseMove(w->PaintArea, QPoint(31, 31) + QPoint(1, 1));
    EXPECT_EQ(panel.rgb(), (QStringList{"255", "0", "0"}));
    EXPECT_EQ(ResolveColour(panel.box.backColor()), RGB(255, 0, 0));
    QTest::mouseMove(w->PaintArea, QPoint(33, 31) + QPoint(1, 1));
    EXPECT_EQ(panel.rgb(), (QStringList{"255", "255", "255"}));
    // The paint area's border lies outside the picture: nothing changes.
    w->document().Buffer.pset(0, 0, RGB(0, 0, 200));
    QTest::mouseMove(w->PaintArea, QPoint(0, 0));
    EXPECT_EQ(panel.rgb(), (QStringList{"255", "255", "255"}));
    closeForm();
    SetToolPanel(nullptr);
}

TEST_F(PictureWindowTest, F2MinimisesTheWindowAndEscClosesIt)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {40, 30});
    QTest::keyClick(w->PaintArea, Qt::Key_F2);
    EXPECT_EQ(w->windowStateCode(), ui::state::Minimized);
    w->setWindowStateCode(ui::state::Normal);
    QPointer<frmPaint> alive(w);
    QTest::keyClick(w->PaintArea, Qt::Key_Escape);
    EXPECT_FALSE(alive && alive->isLoaded());
    EXPECT_TRUE(form->isLoaded()) << "Esc alone leaves the program";
}

TEST_F(PictureWindowTest, ASaveThatFailsAtTheCloseSaysWhyAsFileSaveDoes)
{
    support::ScratchFolder files;
    load();
    frmPaint *w = open(QStringLiteral("x"), {40, 30}, true);
    w->document().BufferTag = files.path(QStringLiteral("gone/x.png"));
    // File > Save's report of the same failure.
    ASSERT_EQ(MainForm::instance()->SavePicture(*w, true), MainForm::SaveResult::Failed);
    ASSERT_EQ(messages().size(), 2) << messages().join('\n').toStdString();
    EXPECT_EQ(messages()[0], QStringLiteral("Korbelle\tThe save operation failed."));
    const QString reason = messages()[1];
    EXPECT_FALSE(reason.isEmpty());

    // The close: Yes to saving, the write fails, the question says why (and
    // is answered Yes, its default).
    EXPECT_TRUE(w->Unload());
    const QStringList shown = messages().mid(2);
    ASSERT_EQ(shown.size(), 5) << shown.join('\n').toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("Changed Image\tThe image has been changed."));
    EXPECT_EQ(shown.mid(2), (QStringList{QStringLiteral("Save failed.\tThe save operation failed."), reason,
                                         QStringLiteral("Close the window anyway?")}));
}

TEST_F(PictureWindowTest, TheCloseQuestionKeepsCancelsDiscardsOrSavesInTheFilesOwnFormat)
{
    support::ScratchFolder files;
    load();
    // Cancel keeps the window and tells the main window's closing.
    frmPaint *kept = open(QStringLiteral("Untitled"), {40, 30}, true);
    {
        support::MessageBoxAnswers answers({QStringLiteral("Cancel")});
        UnloadCancelled = false;
        EXPECT_FALSE(kept->Unload());
        EXPECT_TRUE(UnloadCancelled);
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Changed Image")});
    }
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        EXPECT_TRUE(kept->Unload()) << "No closes without saving";
    }

    // Yes writes a changed picture in its file's own format.
    for (const auto &[name, type] : {std::pair{"a.png", ImageType::Png}, std::pair{"b.jpg", ImageType::Jpeg}}) {
        const QString path = files.path(QString::fromLatin1(name));
        ASSERT_TRUE(support::QuadrantPicture({40, 30}).save(path));
        frmPaint *w = open(path, {40, 30}, true);
        w->document().BufferTag = path;
        w->document().Buffer.pset(1, 1, RGB(0, 0, 0));
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        EXPECT_TRUE(w->Unload()) << name;
        EXPECT_EQ(support::PictureFileType(path), type) << name;
    }

    // A write that fails asks whether to close anyway; No keeps the picture as it was.
    frmPaint *failing = open(QStringLiteral("x"), {40, 30}, true);
    failing->document().BufferTag = files.path(QStringLiteral("missing/x.png"));
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes"), QStringLiteral("&No")});
        EXPECT_FALSE(failing->Unload());
        EXPECT_EQ(answers.titles(), (QStringList{QStringLiteral("Changed Image"), QStringLiteral("Save failed.")}));
    }
    EXPECT_TRUE(failing->isLoaded());
    EXPECT_TRUE(failing->Dirty());
    EXPECT_EQ(failing->document().BufferTag, files.path(QStringLiteral("missing/x.png")));
    EXPECT_EQ(failing->caption(), QStringLiteral("x - 100%"));
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes"), QStringLiteral("&Yes")});
        EXPECT_TRUE(failing->Unload()) << "Yes closes it anyway";
    }

    // A new picture: Yes asks for a name; cancelling that asks too.
    frmPaint *fresh = open(QStringLiteral("Untitled"), {40, 30}, true);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes"), QStringLiteral("&No")});
        EXPECT_FALSE(fresh->Unload());
        EXPECT_EQ(answers.titles().last(), QStringLiteral("Save failed."));
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].save);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Save As..."));
    EXPECT_TRUE(fresh->isLoaded());
    // And with a name it is written and the window closes.
    dialogs.answers = {files.path(QStringLiteral("fresh.bmp"))};
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        EXPECT_TRUE(fresh->Unload());
    }
    EXPECT_EQ(support::PictureFileType(files.path(QStringLiteral("fresh.bmp"))), ImageType::Bmp);
}

TEST_F(PictureWindowTest, TheViewAt300PercentShowsBlocksOfThePicture)
{
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {60, 40});
    w->document().setPicture(support::QuadrantPicture({60, 40}));
    chooseZoom(300);
    const QImage shown = w->PaintArea->grab().toImage();
    // The top left quadrant (red) at view (0..89, 0..59), inside the 1-pixel border.
    EXPECT_EQ(QColor(shown.pixel(1 + 45, 1 + 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(1 + 91, 1 + 30)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(Qt::black)) << "the border";
    support::SaveSnapshot(w, QStringLiteral("korbelle_picture_window_300"));
}

namespace {

// A tool that sets the pixel under the pointer in the tool colour of the
// target layer, as a painting tool does, and redraws the view.
class DotTool : public Tool {
public:
    void call(PictureDocument &doc, const ToolCall &at) override
    {
        const QPoint origin = TargetOrigin(doc);
        TargetLayer(doc).editPixels([&](ui::PixelRows &rows) {
            RasterDot(rows, QPoint(at.X - origin.x(), at.Y - origin.y()), 3, ToolColour());
        });
        RefreshZoomedView(doc, at.X, at.Y, at.Zoom);
    }
};

} // namespace

TEST_F(PictureWindowTest, ThePaintAreaDrivesTheEngineAndItsToolDrawsUnderThePointer)
{
    // The program's own route: the shell's tools hand the mouse to the engine.
    SetDrawingTools(nullptr);
    std::unique_ptr<Tool> pen = DrawingToolTable().setTool(tool::Pen, std::make_unique<DotTool>());
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {60, 40});
    selectTool(tool::Pen);
    chooseZoom(300);
    Drawing().SelColor = {RGB(200, 0, 0), RGB(0, 0, 200)};
    // A left drag from view (31, 31) to (90, 61): picture (10, 10) to (30, 20).
    QTest::mousePress(w->PaintArea, Qt::LeftButton, {}, QPoint(32, 32));
    for (int i = 1; i <= 20; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(32 + i * 3, 32 + i * 1.5), w->PaintArea->mapToGlobal(QPointF(0, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->PaintArea, &move);
    }
    QTest::mouseRelease(w->PaintArea, Qt::LeftButton, {}, QPoint(92, 62));
    // A right click draws in the background colour.
    QTest::mouseClick(w->PaintArea, Qt::RightButton, {}, QPoint(1 + 150, 1 + 90));
    DrawingToolTable().setTool(tool::Pen, std::move(pen));

    const QImage picture = w->document().Buffer.image();
    EXPECT_EQ(support::PixelAt(picture, 10, 10), RGB(200, 0, 0));
    EXPECT_EQ(support::PixelAt(picture, 30, 20), RGB(200, 0, 0));
    EXPECT_EQ(support::PixelAt(picture, 50, 30), RGB(0, 0, 200));
    EXPECT_EQ(support::PixelAt(picture, 5, 30), RGB(255, 255, 255));
    EXPECT_TRUE(w->Dirty());
    // The undo copy is the picture before the right click: the drag is in it.
    EXPECT_EQ(support::PixelAt(w->document().Undo.image(), 30, 20), RGB(200, 0, 0));
    EXPECT_EQ(support::PixelAt(w->document().Undo.image(), 50, 30), RGB(255, 255, 255));
    // The view shows the strokes where the pointer was.
    const QImage shown = w->PaintArea->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1 + 31, 1 + 31)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(1 + 151, 1 + 91)), QColor(0, 0, 200));
    support::SaveSnapshot(w, QStringLiteral("korbelle_picture_window_engine_300"));
}

TEST_F(PictureWindowTest, TheShellGivesTheToolsTheActivePictureAndItsRealignment)
{
    KorbellePaintShell shell;
    EXPECT_EQ(shell.ActiveForm(), nullptr);
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {400, 300});
    QTest::qWait(20);
    ASSERT_EQ(shell.ActiveForm(), &w->document());
    chooseZoom(400);
    shell.RealignZoom(w->document(), 1, 0);
    EXPECT_EQ(w->HScroll1->value(), w->HScroll1->maximum());
    EXPECT_EQ(w->VScroll1->value(), 0);
    EXPECT_GT(w->HScroll1->maximum(), 0);

    // The window's typing box follows the document's.
    TextBox &box = w->document().TextInput;
    box.Text = QStringLiteral("Hello");
    box.Place = QRect(20, 10, 80, 24);
    box.ForeColor = RGB(0, 128, 0);
    box.Visible = true;
    w->document().textInputChanged();
    EXPECT_TRUE(w->TextInput->isVisible());
    EXPECT_EQ(w->TextInput->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(w->TextInput->geometry(), QRect(21, 11, 80, 24));
    EXPECT_EQ(w->TextInput->palette().color(QPalette::Text), QColor(0, 128, 0));
    // And the document takes what is typed.
    QTest::keyClicks(w->TextInput, QStringLiteral("!"));
    EXPECT_TRUE(box.Text.contains(QLatin1Char('!')));
}

namespace {

// A left drag on the paint area through view pixels (inside the border).
void DragOn(QWidget *area, std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint border(1, 1);
    QTest::mousePress(area, button, {}, *points.begin() + border);
    for (const QPoint &p : points) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p + border), area->mapToGlobal(QPointF(p + border)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, button, {}, *(points.end() - 1) + border);
}

} // namespace

TEST_F(PictureWindowTest, ThePenDrawsUnderThePointerAt300Percent)
{
    SetDrawingTools(nullptr);
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {80, 60});
    selectTool(tool::Pen);
    chooseZoom(300);
    Drawing().SelColor = {RGB(0, 90, 200), RGB(255, 255, 255)};
    Drawing().ToolSettings[setting::PenWidth].Value = 3;
    // View (30, 30) to (150, 90): picture (10, 10) to (50, 30).
    DragOn(w->PaintArea, {{30, 30}, {60, 45}, {90, 60}, {120, 75}, {150, 90}});
    const QImage picture = w->document().Buffer.image();
    for (const QPoint &p : LinePoints({10, 10}, {50, 30}))
        EXPECT_EQ(support::PixelAt(picture, p.x(), p.y()), RGB(0, 90, 200)) << p.x() << ", " << p.y();
    EXPECT_EQ(support::PixelAt(picture, 10, 30), RGB(255, 255, 255));
    EXPECT_TRUE(w->Dirty());
    const QImage shown = w->PaintArea->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(1 + 90, 1 + 60)), QColor(0, 90, 200)) << "the view shows it under the pointer";
    support::SaveSnapshot(w, QStringLiteral("korbelle_picture_window_pen_300"));
}

TEST_F(PictureWindowTest, TheCropQuestionIsAnsweredOnTheRealMessageBox)
{
    SetDrawingTools(nullptr);
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {80, 60});
    w->document().setPicture(support::QuadrantPicture({80, 60}));
    selectTool(tool::Crop);
    chooseZoom(200);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        DragOn(w->PaintArea, {{20, 20}, {100, 80}});
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Crop?")});
    }
    EXPECT_EQ(w->document().pictureSize(), QSize(80, 60));
    EXPECT_FALSE(w->document().CropArea.shown);
    {
        support::MessageBoxAnswers answers({QStringLiteral("&Yes")});
        DragOn(w->PaintArea, {{20, 20}, {100, 80}});
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Crop?")});
    }
    // 80 x 60 view pixels at 200 %: 40 x 30, the view at its top left.
    EXPECT_EQ(w->document().pictureSize(), QSize(40, 30));
    EXPECT_EQ(w->PaintArea->size(), QSize(82, 62));
    EXPECT_EQ(w->HScroll1->value(), 0);
    EXPECT_EQ(support::PixelAt(w->document().Buffer.image(), 0, 0), RGB(255, 0, 0));
    support::SaveSnapshot(w, QStringLiteral("korbelle_picture_window_cropped"));
}

TEST_F(PictureWindowTest, ASelectionLiftedAndMovedOnTheWindow)
{
    SetDrawingTools(nullptr);
    load();
    frmPaint *w = open(QStringLiteral("Untitled"), {80, 60});
    w->document().setPicture(support::QuadrantPicture({80, 60}));
    chooseZoom(200);
    selectTool(tool::SelectArea);
    DragOn(w->PaintArea, {{20, 20}, {60, 60}}); // picture (10, 10) to (30, 30)
    EXPECT_TRUE(w->document().SelectArea.shown);
    EXPECT_FALSE(w->Dirty());
    selectTool(tool::Cursor);
    DragOn(w->PaintArea, {{30, 30}, {90, 70}}); // 30 right, 20 down
    EXPECT_EQ(w->document().BufferSelectedRect, QRect(40, 30, 20, 20));
    const QImage picture = w->document().Buffer.image();
    EXPECT_EQ(support::PixelAt(picture, 15, 15), RGB(255, 255, 255)) << "the background colour where it was";
    EXPECT_EQ(support::PixelAt(picture, 45, 35), RGB(255, 0, 0)) << "the red quadrant moved";
    support::SaveSnapshot(w, QStringLiteral("korbelle_picture_window_selection_moved"));
}
