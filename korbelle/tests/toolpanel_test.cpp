// The tool panel in the real main window: the strips docked in the top bar,
// the tool and option choices with their looks, the size buttons, the size
// selector and the font-list buttons, the zoom list, the eraser's "Clear"
// and the panel's keys.
#include "controls/Ciferra.h"
#include "korbelle/FontLists.h"
#include "korbelle/MainForm.h"
#include "korbelle/PictureWindow.h"
#include "korbelle/ToolPictures.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmSelector.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ToolPanelFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;
using support::LookOf;
using Look = ButtonLook;

namespace korbelle {
inline std::ostream &operator<<(std::ostream &os, ButtonLook look)
{
    const char *const names[] = {"flat", "raised", "sunken"};
    return os << names[int(look)];
}
} // namespace korbelle

namespace {

// The font lists, recording what the panel asks of them.
class RecordingFonts : public FontLists {
public:
    QStringList calls;
    void showFonts(QPoint twips) override { calls << QStringLiteral("show fonts %1 %2").arg(twips.x()).arg(twips.y()); }
    void hideFonts() override { calls << QStringLiteral("hide fonts"); }
    void showFontStyles(QPoint) override { calls << QStringLiteral("show styles"); }
    void hideFontStyles() override { calls << QStringLiteral("hide styles"); }
};

class ToolPanelTest : public support::ToolPanelTest {
protected:
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3)); }
    void chooseTool(int tool) { click(form->Cmd[tool]); }
    ui::PictureBox *dropDown(int entry) { return static_cast<ui::PictureBox *>(panel->CmdDropDown(entry)); }
    frmSelector &selector() { return panel->selector(); }
    bool shown(ui::SurfaceWidget *widget) { return widget && !widget->isHidden(); }
    QList<int> pressedSizeButtons() const
    {
        QList<int> pressed;
        for (int i = 0; i < frmControls::SettingBoxCount; ++i) {
            if (panel->DropDownPressed[i])
                pressed << i;
        }
        return pressed;
    }
    void pressOn(ui::SurfaceWidget *part, int x) { QTest::mousePress(part, Qt::LeftButton, {}, QPoint(x, 4)); }
    void moveOn(ui::SurfaceWidget *part, int x) { QTest::mouseMove(part, QPoint(x, 4)); }
    void releaseOn(ui::SurfaceWidget *part, int x) { QTest::mouseRelease(part, Qt::LeftButton, {}, QPoint(x, 4)); }
};

} // namespace

TEST_F(ToolPanelTest, TheStartShowsTheCursorStripAloneTheStartSettingsAndTheFirstOfEachOption)
{
    load();
    EXPECT_EQ(Drawing().CurrentTool, tool::Cursor);
    for (int i = 0; i < ToolPanelFace::ToolCount; ++i) {
        ui::SurfaceWidget *strip = panel->DrawToolbar(i);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->parentWidget(), form->TopBar) << i;
        EXPECT_EQ(strip->pos(), QPoint(5, 3)) << i;
        EXPECT_EQ(strip->height(), 29) << i;
        EXPECT_EQ(shown(strip), i == 0) << i;
        EXPECT_EQ(LookOf(form->Cmd[i]), i == 0 ? Look::Sunken : Look::Flat) << i;
    }
    // The Cursor's strip holds its icon and nothing else.
    EXPECT_EQ(panel->DrawToolbar(0)->findChildren<QWidget *>().size(), 1);

    const auto start = StartToolSettings();
    for (int entry = 0; entry < frmControls::SettingBoxCount; ++entry) {
        Ciferra *box = panel->pixelSelector[entry];
        EXPECT_EQ(box->value(), start[entry].Value) << entry;
        EXPECT_EQ(box->MinValue(), start[entry].MinValue) << entry;
        EXPECT_EQ(box->MaxValue(), start[entry].MaxValue) << entry;
        EXPECT_EQ(Drawing().ToolSettings[entry].Value, start[entry].Value) << entry;
        EXPECT_EQ(LookOf(panel->CmdDropDown(entry)), Look::Raised) << entry;
    }
    EXPECT_EQ(panel->pixelSelector[setting::EraserWidth]->textBox()->text(), QStringLiteral("5 pixel(s)"));
    EXPECT_EQ(panel->pixelSelector[setting::AirbrushPressure]->textBox()->text(), QStringLiteral("50 %"));

    // "Border Only", "Freehand" and "Brighten" pressed, on both fill strips.
    for (const auto &[group, name] : {std::pair{std::span<ui::PictureBox *const>(panel->Cmd), "Cmd"},
                                      std::pair{std::span<ui::PictureBox *const>(panel->Cmd2), "Cmd2"},
                                      std::pair{std::span<ui::PictureBox *const>(panel->Cmd3), "Cmd3"},
                                      std::pair{std::span<ui::PictureBox *const>(panel->Cmd4), "Cmd4"}}) {
        for (std::size_t i = 0; i < group.size(); ++i)
            EXPECT_EQ(LookOf(group[i]), i == 0 ? Look::Sunken : Look::Flat) << name << i;
    }
    EXPECT_EQ(panel->Cmd[1]->toolTip(), QStringLiteral("Border and Fill"));
    EXPECT_EQ(panel->Cmd3[1]->toolTip(), QStringLiteral("Straight Line"));
    EXPECT_EQ(panel->Cmd4[1]->toolTip(), QStringLiteral("Darken"));

    // The pointers: 32 x 32 with their hot spots; the Cursor tool's the arrow.
    const struct {
        int tool;
        QPoint hot;
    } pointers[] = {{1, {0, 15}}, {2, {4, 4}}, {3, {13, 14}}, {4, {0, 0}}, {8, {0, 15}}, {12, {0, 0}}, {14, {16, 16}}};
    for (const auto &p : pointers) {
        const QCursor cursor = panel->MyCursor(p.tool);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << p.tool;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << p.tool;
        EXPECT_EQ(cursor.hotSpot(), p.hot) << p.tool;
    }
    EXPECT_EQ(panel->MyCursor(0).shape(), Qt::ArrowCursor);

    // Every strip, one under the other, for review.
    QImage strips(545, 15 * 31, QImage::Format_RGB32);
    strips.fill(Qt::darkGray);
    QPainter painter(&strips);
    for (int i = 0; i < ToolPanelFace::ToolCount; ++i)
        painter.drawImage(0, i * 31, panel->DrawToolbar(i)->grab().toImage());
    painter.end();
    support::SaveSnapshot(strips, QStringLiteral("korbelle_tool_strips"));
}

TEST_F(ToolPanelTest, ChoosingAToolMovesTheStripThePressedLookAndThePointerAndEmptiesTheTextBox)
{
    load();
    PictureWindow *window = newPicture(QStringLiteral("a"), false);
    PictureDocument &doc = window->document();
    auto *paintArea = window->form()->findChild<QWidget *>(QStringLiteral("PaintArea"));
    auto *typing = window->form()->findChild<QPlainTextEdit *>(QStringLiteral("TextInput"));
    auto *measure = window->form()->findChild<QLabel *>(QStringLiteral("lblTextSize"));
    ASSERT_TRUE(paintArea && typing && measure);

    chooseTool(tool::Text);
    doc.TextInput.Text = QStringLiteral("Hello");
    doc.TextInput.SizeCaption = QStringLiteral("HelloM");
    doc.TextInput.Visible = true;
    doc.textInputChanged();
    // The same tool again: its strip and pressed look stay, the box too.
    chooseTool(tool::Text);
    EXPECT_TRUE(shown(panel->DrawToolbar(tool::Text)));
    EXPECT_EQ(LookOf(form->Cmd[tool::Text]), Look::Sunken);
    EXPECT_EQ(doc.TextInput.Text, QStringLiteral("Hello"));
    EXPECT_FALSE(typing->isHidden());
    EXPECT_EQ(paintArea->cursor().hotSpot(), QPoint(0, 0));

    chooseTool(tool::Pen);
    EXPECT_EQ(Drawing().CurrentTool, tool::Pen);
    EXPECT_TRUE(doc.TextInput.Text.isEmpty());
    EXPECT_FALSE(doc.TextInput.Visible);
    EXPECT_TRUE(typing->isHidden());
    EXPECT_TRUE(typing->toPlainText().isEmpty());
    EXPECT_EQ(measure->text(), QStringLiteral("M"));
    for (int i = 0; i < ToolPanelFace::ToolCount; ++i) {
        EXPECT_EQ(shown(panel->DrawToolbar(i)), i == tool::Pen) << i;
        EXPECT_EQ(LookOf(form->Cmd[i]), i == tool::Pen ? Look::Sunken : Look::Flat) << i;
        EXPECT_EQ(Drawing().ToolButtonPressed[i], i == tool::Pen) << i;
    }
    // The active picture takes the pen's pointer at once, the Cursor's arrow.
    EXPECT_EQ(paintArea->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(paintArea->cursor().hotSpot(), QPoint(0, 15));
    chooseTool(tool::Cursor);
    EXPECT_EQ(paintArea->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ToolPanelTest, TheOptionGroupsPressOneValueAndTheFillStyleShowsOnBothStrips)
{
    load();
    chooseTool(tool::Circle);
    click(panel->Cmd2[2]);
    EXPECT_EQ(Drawing().ShapeFillStyle, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(LookOf(panel->Cmd[i]), i == 2 ? Look::Sunken : Look::Flat) << i;
        EXPECT_EQ(LookOf(panel->Cmd2[i]), i == 2 ? Look::Sunken : Look::Flat) << i;
        EXPECT_EQ(Drawing().OptionButtonPressed.ShapeFill[i], i == 2) << i;
    }
    // The value already chosen stays pressed.
    click(panel->Cmd2[2]);
    EXPECT_EQ(LookOf(panel->Cmd[2]), Look::Sunken);
    chooseTool(tool::Rectangle);
    click(panel->Cmd[1]);
    EXPECT_EQ(LookOf(panel->Cmd2[1]), Look::Sunken);
    EXPECT_EQ(LookOf(panel->Cmd2[2]), Look::Flat);

    chooseTool(tool::Pen);
    click(panel->Cmd3[1]);
    EXPECT_EQ(Drawing().PenStyle, 1);
    EXPECT_EQ(LookOf(panel->Cmd3[0]), Look::Flat);
    EXPECT_EQ(LookOf(panel->Cmd3[1]), Look::Sunken);
    chooseTool(tool::Brighten);
    click(panel->Cmd4[1]);
    EXPECT_EQ(Drawing().BrightenMode, 1);
    EXPECT_EQ(Drawing().OptionButtonPressed.BrightenMode, (std::array<bool, 2>{false, true}));

    // "Round corners?" is the rectangle tool's.
    chooseTool(tool::Rectangle);
    panel->RoundCorners->click();
    EXPECT_TRUE(Drawing().RoundCorners);
    // The gradient's angle follows the drawing state.
    Drawing().lblAngleCaption = QStringLiteral("45 ° ");
    NotifyDrawing(DrawingChange::Captions);
    EXPECT_EQ(panel->lblAngle->caption(), QStringLiteral("45 ° "));
}

TEST_F(ToolPanelTest, AWideStripInANarrowTopBarPushesTheCoordinatesRight)
{
    SaveSetting(keys::KorbelleWidth, QStringLiteral("9600"));
    load();
    const int rightEnd = form->TopBar->width() - form->CoordsInfo->width();
    ASSERT_LT(rightEnd, 5 + 545) << "the text strip must not fit";
    EXPECT_EQ(form->CoordsInfo->x(), rightEnd);
    chooseTool(tool::Text);
    EXPECT_EQ(form->CoordsInfo->x(), 5 + 545);
    chooseTool(tool::Blur);
    EXPECT_EQ(form->CoordsInfo->x(), rightEnd);
}

TEST_F(ToolPanelTest, TheSizeButtonsAndTheFontListsExcludeEachOther)
{
    RecordingFonts fonts;
    SetFontLists(&fonts);
    load();
    chooseTool(tool::Text);
    ui::PictureBox *size = dropDown(setting::TextSize);

    click(size);
    EXPECT_EQ(pressedSizeButtons(), QList<int>{setting::TextSize});
    EXPECT_EQ(LookOf(size), Look::Sunken);
    EXPECT_TRUE(shown(&selector()));
    EXPECT_EQ(selector().Tag, QStringLiteral("7"));

    // The font list: the selector goes and its button comes up.
    click(panel->CmdFont());
    EXPECT_TRUE(panel->FontListShown);
    EXPECT_EQ(LookOf(panel->CmdFont()), Look::Sunken);
    EXPECT_TRUE(pressedSizeButtons().isEmpty());
    EXPECT_EQ(LookOf(size), Look::Raised);
    EXPECT_FALSE(shown(&selector()));
    // Its right edge one pixel right of the button's: (17 + 270 + 5 + 1) x 15.
    EXPECT_TRUE(fonts.calls.contains(QStringLiteral("show fonts 4395 390"))) << fonts.calls.join(u',').toStdString();

    // The style list closes the font list.
    fonts.calls.clear();
    click(panel->CmdFontStyle());
    EXPECT_TRUE(panel->FontStyleListShown);
    EXPECT_FALSE(panel->FontListShown);
    EXPECT_EQ(LookOf(panel->CmdFont()), Look::Raised);
    EXPECT_EQ(LookOf(panel->CmdFontStyle()), Look::Sunken);
    EXPECT_TRUE(fonts.calls.contains(QStringLiteral("show styles")));
    EXPECT_TRUE(fonts.calls.contains(QStringLiteral("hide fonts")));

    // A size button closes the style list; a second press releases it.
    click(size);
    EXPECT_FALSE(panel->FontStyleListShown);
    EXPECT_EQ(LookOf(panel->CmdFontStyle()), Look::Raised);
    EXPECT_TRUE(shown(&selector()));
    click(size);
    EXPECT_TRUE(pressedSizeButtons().isEmpty());
    EXPECT_FALSE(shown(&selector()));

    // Choosing a tool closes the selector.
    click(size);
    chooseTool(tool::Blur);
    EXPECT_FALSE(shown(&selector()));
    EXPECT_TRUE(pressedSizeButtons().isEmpty());
    SetFontLists(nullptr);

    // Without the lists, the button says so.
    chooseTool(tool::Text);
    click(panel->CmdFont());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("frmFonts is not there yet.")));
}

TEST_F(ToolPanelTest, TheZoomListZoomsTheActivePictureAndNothingWithoutOne)
{
    load();
    chooseTool(tool::Magnifier);
    QComboBox *zoom = panel->comboZoom();
    ASSERT_EQ(zoom->count(), 8);
    EXPECT_EQ(zoom->itemText(0), QStringLiteral("100%"));
    EXPECT_EQ(zoom->itemText(7), QStringLiteral("800%"));
    zoom->setCurrentIndex(1); // no picture: nothing happens
    PictureWindow *window = newPicture(QStringLiteral("z"), false);
    zoom->setCurrentIndex(2);
    EXPECT_EQ(window->GetZoomFactor(), 300);
    EXPECT_EQ(window->caption(), QStringLiteral("z - 300%"));
    EXPECT_FALSE(window->Dirty());
}

TEST_F(ToolPanelTest, ClearTakesAnUndoCopyEmptiesThePictureAndMarksItChanged)
{
    load();
    chooseTool(tool::Eraser);
    panel->clearButton->click(); // no picture: nothing, no message
    EXPECT_TRUE(messages().isEmpty());

    PictureWindow *window = newPicture(QStringLiteral("c"), false);
    PictureDocument &doc = window->document();
    doc.newPicture(QSize(20, 10), RGB(255, 0, 0));
    panel->clearButton->click();
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(doc.UndoFrom, UndoSource::Picture);
    EXPECT_EQ(doc.Undo.pixelSize(), QSize(20, 10));
    EXPECT_EQ(doc.Undo.image().pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(doc.Buffer.image().pixel(5, 5) & 0xFFFFFF, ToQColor(doc.Buffer.backColor()).rgb() & 0xFFFFFF);
}

TEST_F(ToolPanelTest, KeysInTheStripsMinimiseOnF2AndCloseTheProgramOnEsc)
{
    load();
    chooseTool(tool::Eraser);
    QLineEdit *eraserBox = panel->pixelSelector[setting::EraserWidth]->textBox();
    QTest::keyClick(eraserBox, Qt::Key_F2);
    EXPECT_EQ(form->windowStateCode(), ui::state::Minimized);
    form->setWindowStateCode(ui::state::Normal);

    // A changed picture asks first; Cancel keeps everything.
    newPicture(QStringLiteral("changed"), true);
    {
        support::MessageBoxAnswers answers({QStringLiteral("Cancel")});
        QTest::keyClick(eraserBox, Qt::Key_Escape);
        EXPECT_EQ(answers.titles().size(), 1);
    }
    EXPECT_TRUE(form->isLoaded());
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        QTest::keyClick(eraserBox, Qt::Key_Escape);
    }
    EXPECT_FALSE(form->isLoaded());

    // Esc in the other controls of the strips.
    const std::function<QWidget *()> controls[] = {
        [this] { return static_cast<QWidget *>(panel->comboZoom()); },
        [this] { return static_cast<QWidget *>(panel->RoundCorners); },
        [this] { return static_cast<QWidget *>(panel->clearButton); },
    };
    for (const auto &control : controls) {
        reload();
        QWidget *pressed = control();
        const std::string name = pressed->objectName().toStdString();
        QTest::keyClick(pressed, Qt::Key_Escape);
        EXPECT_FALSE(form->isLoaded()) << name;
    }
}

TEST_F(ToolPanelTest, ASettingBoxStoresWhatIsTypedAndRefusesLetters)
{
    load();
    chooseTool(tool::Eraser);
    Ciferra *box = panel->pixelSelector[setting::EraserWidth];
    box->setFocus();
    QLineEdit *text = box->textBox();
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("abc"));
    EXPECT_EQ(Drawing().ToolSettings[setting::EraserWidth].Value, 5) << "letters are refused";
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(Drawing().ToolSettings[setting::EraserWidth].Value, 0) << "an empty box reads 0";
    EXPECT_EQ(Drawing().settingValue(setting::EraserWidth), 1) << "the tools hold it to the bounds";
    QTest::keyClicks(text, QStringLiteral("999"));
    EXPECT_EQ(Drawing().ToolSettings[setting::EraserWidth].Value, 999);
    EXPECT_EQ(Drawing().settingValue(setting::EraserWidth), 100);
}

TEST_F(ToolPanelTest, TheSelectorMapsTheBlockToTheSettingAndFollowsTheMouseTable)
{
    load();
    chooseTool(tool::Pen);
    click(dropDown(setting::PenWidth));
    frmSelector &s = selector();
    ASSERT_TRUE(shown(&s));
    EXPECT_EQ(s.parentWidget(), form.get());
    // Beside the button, never left of the left bar less 60 twips (915 twips).
    EXPECT_EQ(s.pos(), form->TopBar->pos() + QPoint(61, 28));
    EXPECT_EQ(s.size(), QSize(133, 29));
    EXPECT_EQ(s.blockLeft(), 4) << "a pen width of 1 is the track's left end";
    EXPECT_TRUE(s.ScrollBlock->hasFocus());
    ToolSetting &pen = Drawing().ToolSettings[setting::PenWidth];
    Ciferra *box = panel->pixelSelector[setting::PenWidth];

    // Beside the track: the block's left a quarter block left of the pointer.
    pressOn(&s, 64);
    releaseOn(&s, 64);
    EXPECT_EQ(s.blockLeft(), 62);
    EXPECT_EQ(pen.Value, 50.5);
    EXPECT_EQ(box->value(), 50);
    pressOn(&s, 124);
    releaseOn(&s, 124);
    EXPECT_EQ(s.blockLeft(), 120);
    EXPECT_EQ(pen.Value, 100);

    // A track press at 0 goes to the left end; drags past either end stay there.
    pressOn(s.ScrollBar, 0);
    EXPECT_EQ(s.blockLeft(), 4);
    EXPECT_EQ(pen.Value, 1);
    moveOn(s.ScrollBar, 900);
    EXPECT_EQ(s.blockLeft(), 120);
    EXPECT_EQ(pen.Value, 100);
    moveOn(s.ScrollBar, -500);
    EXPECT_EQ(pen.Value, 1);
    releaseOn(s.ScrollBar, -500);
    moveOn(s.ScrollBar, 60);
    EXPECT_EQ(pen.Value, 1) << "no drag after the release";

    // The block grabbed at 5 and moved 10 pixels moves 10 pixels.
    pressOn(s.ScrollBlock, 5);
    EXPECT_EQ(s.blockLeft(), 4);
    moveOn(s.ScrollBlock, 15);
    EXPECT_EQ(s.blockLeft(), 14);
    releaseOn(s.ScrollBlock, 15);

    // Opened again at 50.5: the block for 50.5, the entry then holds 50.
    pressOn(&s, 64);
    releaseOn(&s, 64);
    click(dropDown(setting::PenWidth));
    EXPECT_FALSE(shown(&s));
    click(dropDown(setting::PenWidth));
    EXPECT_EQ(s.blockLeft(), 62);
    EXPECT_EQ(pen.Value, 50);

    // A setting from 0 to 100: 33 <-> 25.
    chooseTool(tool::Airbrush);
    click(dropDown(setting::AirbrushPressure));
    EXPECT_EQ(s.pos(), form->TopBar->pos() + QPoint(126, 28));
    pressOn(&s, 35);
    releaseOn(&s, 35);
    EXPECT_EQ(s.blockLeft(), 33);
    EXPECT_EQ(Drawing().ToolSettings[setting::AirbrushPressure].Value, 25);
    click(dropDown(setting::AirbrushPressure));
    click(dropDown(setting::AirbrushPressure));
    EXPECT_EQ(s.blockLeft(), 33);
    support::SaveSnapshot(&s, QStringLiteral("korbelle_size_selector"));
}

TEST_F(ToolPanelTest, TheSelectorsKeysCloseItOrTheProgramAndOneSelectorFollowsTheLastButton)
{
    load();
    panel->PressSizeButton(setting::RectangleBorder);
    panel->PressSizeButton(setting::CircleBorder);
    EXPECT_EQ(form->findChildren<frmSelector *>().size(), 1);
    EXPECT_EQ(selector().Tag, QStringLiteral("6"));
    EXPECT_EQ(pressedSizeButtons(), QList<int>{setting::CircleBorder});
    EXPECT_EQ(LookOf(dropDown(setting::RectangleBorder)), Look::Raised);
    EXPECT_EQ(LookOf(dropDown(setting::CircleBorder)), Look::Sunken);

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        panel->PressSizeButton(setting::BlurSize);
        ASSERT_TRUE(shown(&selector()));
        QTest::keyClick(selector().ScrollBlock, key);
        EXPECT_FALSE(shown(&selector())) << key;
        EXPECT_TRUE(pressedSizeButtons().isEmpty()) << key;
    }
    panel->PressSizeButton(setting::BlurSize);
    QTest::keyClick(selector().ScrollBlock, Qt::Key_F2);
    EXPECT_EQ(form->windowStateCode(), ui::state::Minimized);
    form->setWindowStateCode(ui::state::Normal);
    QTest::keyClick(selector().ScrollBlock, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(form->isLoaded());
}

TEST_F(ToolPanelTest, TheTextSizeFromTheSelectorResizesTheTextBoxAndOtherSettingsLeaveIt)
{
    load();
    PictureWindow *window = newPicture(QStringLiteral("t"), false, {200, 100});
    PictureDocument &doc = window->document();
    doc.ZoomFactor = 200;
    chooseTool(tool::Text);
    doc.TextInput.Text = QStringLiteral("Hi");
    doc.TextInput.SizeCaption = QStringLiteral("HiM");
    doc.TextInput.Place = QRect(10, 10, 5, 5);
    doc.TextInput.Visible = true;
    doc.textInputChanged();

    click(dropDown(setting::BlurSize));
    pressOn(&selector(), 64);
    releaseOn(&selector(), 64);
    EXPECT_EQ(doc.TextInput.Place, QRect(10, 10, 5, 5)) << "another setting leaves the box";

    click(dropDown(setting::TextSize));
    pressOn(&selector(), 64);
    releaseOn(&selector(), 64);
    ASSERT_EQ(Drawing().ToolSettings[setting::TextSize].Value, 50.5);
    EXPECT_EQ(doc.Buffer.font().pointSizeF(), 50.5);
    EXPECT_EQ(doc.TextInput.Font.pointSizeF(), 101);
    EXPECT_EQ(doc.TextInput.Place.size(), MeasureTextBox(doc.TextInput));
    EXPECT_GT(doc.TextInput.Place.width(), 100);
    auto *typing = window->form()->findChild<QPlainTextEdit *>(QStringLiteral("TextInput"));
    EXPECT_EQ(typing->size(), doc.TextInput.Place.size());
}
