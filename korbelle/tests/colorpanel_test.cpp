// The main window's colour panel and the colour chooser, on the real main
// window with a picture window open: the squares, the bars and their
// markers, the number boxes, swap and reset, the gradient strip, and the
// chooser's hue strip, shade field, preview, OK, Cancel and placement.
#include "common/DataFile.h"
#include "controls/Ciferra.h"
#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/MainForm.h"
#include "korbelle/core/ColorBars.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmColor.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Mouse.h"
#include "tests/support/Snapshot.h"
#include "tests/support/WorkArea.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

class ColourPanelTest : public support::KorbelleShellTest {
protected:
    void SetUp() override
    {
        KorbelleShellTest::SetUp();
        ASSERT_TRUE(OpenDataFile());
    }

    ColorPanel &panel() { return *form->Colors; }
    std::array<int, 3> boxes()
    {
        return {int(panel().lblColor[0]->value()), int(panel().lblColor[1]->value()),
                int(panel().lblColor[2]->value())};
    }
    static std::array<int, 3> channels(Colour c)
    {
        const ColourChannels s = SplitColor(qint32(c));
        return {s.R, s.G, s.B};
    }
    // A point inside square k, clear of the other square.
    QPoint square(int k)
    {
        const ui::LabelControl &sq = *panel().SelColor[size_t(k)];
        return k == 0 ? QPoint(int(sq.left()) + 4, int(sq.top()) + 4)
                      : QPoint(int(sq.left() + sq.width()) - 4, int(sq.top() + sq.height()) - 4);
    }
    void clickSquare(int k) { QTest::mouseClick(form->SwatchesBg, Qt::LeftButton, {}, square(k)); }
    // A drag of marker i from its middle to x (panel pixels, relative to the marker).
    void dragMarker(int i, std::initializer_list<int> xs)
    {
        ui::PictureBox *marker = panel().ColorScroll[size_t(i)];
        QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(4, 2));
        int last = 4;
        for (int x : xs) {
            support::HeldMove(marker, QPoint(x, 2));
            last = x;
        }
        QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(last, 2));
    }
    PictureDocument &picture() { return Windows().ActivePaintWindow()->document(); }
    frmColor *chooser() { return qobject_cast<frmColor *>(windows.Window(KorbelleWindow::frmColor)); }
    // The chooser opened by a double-click on square k.
    frmColor &openChooser(int k)
    {
        support::DoubleClick(form->SwatchesBg, square(k));
        frmColor *dialog = chooser();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return *dialog;
    }
    static Colour fieldPixel(frmColor &dialog, int x, int y) { return dialog.ColorSel->surface().point(x, y); }
    static QStringList rgbLabels(frmColor &dialog)
    {
        return {dialog.lblRGB[0]->text(), dialog.lblRGB[1]->text(), dialog.lblRGB[2]->text()};
    }
};

using Channels = std::array<int, 3>;

} // namespace

TEST_F(ColourPanelTest, TheBarsShowTheSquareClickedAndADragSwapAndResetChangeThePicturesColours)
{
    load();
    newPicture(QStringLiteral("Untitled"), false);
    ColorPanel &p = panel();
    EXPECT_EQ(boxes(), (Channels{0, 0, 0}));
    EXPECT_EQ(p.markerLeft(0), MarkerLeft(0));

    clickSquare(1);
    EXPECT_EQ(p.ActiveColorIndex, 1);
    EXPECT_EQ(boxes(), (Channels{255, 255, 255}));
    EXPECT_EQ(p.markerLeft(1), MarkerLeft(255));

    // The green marker dragged past the bar's left end edits the background.
    dragMarker(1, {-40, -400});
    EXPECT_FALSE(p.ColorBarDragging);
    EXPECT_EQ(boxes(), (Channels{255, 0, 255}));
    EXPECT_EQ(Drawing().SelColor[1], RGB(255, 0, 255));
    EXPECT_EQ(Drawing().SelColor[0], RGB(0, 0, 0));
    EXPECT_EQ(picture().TextInput.BackColor, RGB(255, 0, 255)) << "a drag hands the colours over";
    EXPECT_EQ(p.SelColor[1]->backColor(), RGB(255, 0, 255));

    // Swap while the bars show the background: they switch to the new foreground.
    QTest::mouseClick(form->SwatchesBg, Qt::LeftButton, {},
                      QPoint(int(p.ShiftColors->left()) + 3, int(p.ShiftColors->top()) + 3));
    EXPECT_EQ(p.ActiveColorIndex, 0);
    EXPECT_EQ(Drawing().SelColor[0], RGB(255, 0, 255));
    EXPECT_EQ(Drawing().SelColor[1], RGB(0, 0, 0));
    EXPECT_EQ(boxes(), (Channels{255, 0, 255}));
    EXPECT_EQ(picture().Buffer.foreColor(), RGB(255, 0, 255));

    // Reset: black on white, bars for black, a strip from black to white.
    QTest::mouseClick(form->SwatchesBg, Qt::LeftButton, {},
                      QPoint(int(p.RestoreColors->left()) + 3, int(p.RestoreColors->top()) + 3));
    EXPECT_EQ(Drawing().SelColor[0], RGB(0, 0, 0));
    EXPECT_EQ(Drawing().SelColor[1], RGB(255, 255, 255));
    EXPECT_EQ(boxes(), (Channels{0, 0, 0}));
    EXPECT_EQ(picture().Buffer.foreColor(), RGB(0, 0, 0));
    EXPECT_EQ(picture().TextInput.BackColor, RGB(255, 255, 255));
    const int W = int(p.Gradient->scaleWidth());
    const std::vector<Colour> strip = GradientBarColumns(W, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(p.Gradient->surface().point(0, 3), strip[0]);
    EXPECT_EQ(p.Gradient->surface().point(W - 1, 3), RGB(255, 255, 255));
    // The red bar runs from black to red.
    EXPECT_EQ(p.ColorBar[0]->surface().point(p.ColorBar[0]->scaleWidth() - 1, 4), RGB(255, 0, 0));

    support::SaveSnapshot(form->SwatchesBg, QStringLiteral("korbelle_colour_panel"));
}

TEST_F(ColourPanelTest, MarkersStopAtTheBarsEndsAndADragChangesOnlyItsOwnChannel)
{
    load();
    ColorPanel &p = panel();
    Drawing().SelColor[0] = RGB(40, 200, 130);
    p.SetColorBars();

    dragMarker(0, {30, 400});
    EXPECT_EQ(boxes(), (Channels{255, 200, 130})) << "the other channels are not read from their markers";
    dragMarker(0, {-30, -400});
    EXPECT_EQ(boxes(), (Channels{0, 200, 130}));
    // Repeated drags of red leave green and blue where they were.
    for (int x : {10, 25, 60, 7, 90})
        dragMarker(0, {x});
    EXPECT_EQ(channels(Drawing().SelColor[0])[1], 200);
    EXPECT_EQ(channels(Drawing().SelColor[0])[2], 130);
    for (Ciferra *box : p.lblColor)
        EXPECT_LE(box->value(), 255);

    // A click on the bar's first pixel: the marker's left edge there, a
    // small number above 0 (its centre lies inside the bar).
    ui::PictureBox *bar = p.ColorBar[0];
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(0, 4));
    EXPECT_EQ(p.ColorScroll[0]->x(), bar->x());
    EXPECT_GT(boxes()[0], 0);
    EXPECT_LT(boxes()[0], 20);
    // Dragging on along the bar and past its right end.
    support::HeldMove(bar, QPoint(50, 4));
    EXPECT_EQ(p.ColorScroll[0]->x(), bar->x() + 50);
    support::HeldMove(bar, QPoint(900, 4));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(900, 4));
    EXPECT_EQ(boxes(), (Channels{255, 200, 130}));
    EXPECT_EQ(p.ColorScroll[0]->x(), 108);
}

TEST_F(ColourPanelTest, TypedNumbersAreHeldTo255AndLeaveThePicturesColours)
{
    load();
    newPicture(QStringLiteral("Untitled"), false);
    QApplication::setActiveWindow(form.get());
    ColorPanel &p = panel();
    const struct {
        const char *typed;
        Qt::Key leaveBy;
        int shown;
    } cases[] = {
        {"300", Qt::Key_Return, 255}, {"300", Qt::Key_Tab, 255}, {"", Qt::Key_Return, 0},    {"", Qt::Key_Tab, 0},
        {"12ab", Qt::Key_Return, 12}, {"-7", Qt::Key_Return, 7}, {"77", Qt::Key_Return, 77},
    };
    const Colour pen = picture().Buffer.foreColor();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.leaveBy == Qt::Key_Tab ? " Tab" : " Enter"));
        Drawing().SelColor[0] = RGB(5, 6, 7);
        p.SetColorBars();
        Ciferra *red = p.lblColor[0];
        red->textBox()->setFocus();
        QTest::keyClick(red->textBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(red->textBox(), Qt::Key_Backspace);
        QTest::keyClicks(red->textBox(), QString::fromLatin1(c.typed));
        QTest::keyClick(red->textBox(), c.leaveBy);
        EXPECT_EQ(int(red->value()), c.shown);
        EXPECT_EQ(Drawing().SelColor[0], RGB(c.shown, 6, 7));
        EXPECT_EQ(picture().Buffer.foreColor(), pen) << "typing hands nothing over";
        EXPECT_EQ(p.markerLeft(0), MarkerLeft(c.shown));
    }

    // Pasted text that is no number is refused.
    QApplication::clipboard()->setText(QStringLiteral("hello"));
    Ciferra *green = p.lblColor[1];
    green->textBox()->setFocus();
    QTest::keyClick(green->textBox(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(green->textBox(), Qt::Key_Return);
    EXPECT_EQ(int(green->value()), 6);
    EXPECT_EQ(channels(Drawing().SelColor[0])[1], 6);
}

TEST_F(ColourPanelTest, AStripPickTakesThePixelAndRedrawsTheStrip)
{
    load();
    newPicture(QStringLiteral("Untitled"), false);
    ColorPanel &p = panel();
    const Colour textBack = picture().TextInput.BackColor;
    const int W = int(p.Gradient->scaleWidth());
    const QPoint inner = p.Gradient->contentRect().topLeft();

    // A right-button pick at the left end: one step off the foreground.
    QTest::mousePress(p.Gradient, Qt::RightButton, {}, inner + QPoint(0, 5));
    const Colour stepped = GradientBarColumns(W, RGB(0, 0, 0), RGB(255, 255, 255))[0];
    EXPECT_NE(stepped, RGB(0, 0, 0));
    EXPECT_EQ(Drawing().SelColor[1], stepped);
    EXPECT_EQ(p.ActiveColorIndex, 1);
    EXPECT_EQ(ChooserColorIndex, 1);
    EXPECT_EQ(boxes(), channels(stepped));
    EXPECT_EQ(p.Gradient->surface().point(W - 1, 5), stepped) << "the strip now ends at the pick";
    EXPECT_EQ(picture().TextInput.BackColor, textBack) << "a pick hands nothing over";

    // A left pick sets the foreground and switches the bars to it.
    const int middleX = W / 2;
    const Colour middle = p.Gradient->surface().point(middleX, 5);
    QTest::mousePress(p.Gradient, Qt::LeftButton, {}, inner + QPoint(middleX, 5));
    EXPECT_EQ(Drawing().SelColor[0], middle);
    EXPECT_EQ(p.ActiveColorIndex, 0);
    EXPECT_EQ(ChooserColorIndex, 0);

    // Equal colours: a flat strip.
    Drawing().SelColor = {RGB(10, 20, 30), RGB(10, 20, 30)};
    p.DrawColorGradient();
    for (int x = 0; x < W; ++x)
        ASSERT_EQ(p.Gradient->surface().point(x, 5), RGB(10, 20, 30)) << x;
}

TEST_F(ColourPanelTest, TheEyedroppersNoticeRedrawsThePanelAndEscInABoxClosesTheMainWindow)
{
    load();
    ColorPanel &p = panel();
    Drawing().SelColor[0] = RGB(1, 2, 3);
    NotifyDrawing(DrawingChange::Colours);
    EXPECT_EQ(boxes(), (Channels{1, 2, 3}));
    EXPECT_EQ(p.SelColor[0]->backColor(), RGB(1, 2, 3));
    EXPECT_EQ(p.Gradient->surface().point(p.Gradient->scaleWidth() - 1, 2), RGB(255, 255, 255));

    QApplication::setActiveWindow(form.get());
    p.lblColor[2]->textBox()->setFocus();
    QTest::keyClick(p.lblColor[2]->textBox(), Qt::Key_Escape);
    EXPECT_FALSE(form->isLoaded());
}

TEST_F(ColourPanelTest, TheChooserEditsTheSquareItOpenedOnAndPreviewsItsPicks)
{
    load();
    newPicture(QStringLiteral("Untitled"), false);
    Drawing().SelColor[1] = RGB(10, 20, 30);
    panel().SetColorBars();

    // The first opening, for the background colour.
    frmColor &dialog = openChooser(1);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(ChooserColorIndex, 1);
    EXPECT_EQ(dialog.lblTitle->text(), QStringLiteral("Select background color:"));
    EXPECT_EQ(dialog.NewColor->backColor(), RGB(10, 20, 30));
    EXPECT_EQ(dialog.OldColor->backColor(), RGB(10, 20, 30));
    EXPECT_EQ(rgbLabels(dialog), (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
    EXPECT_EQ(fieldPixel(dialog, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(fieldPixel(dialog, 254, 0), RGB(255, 0, 0)) << "the shades of red";
    EXPECT_EQ(fieldPixel(dialog, 100, 254), RGB(0, 0, 0));
    EXPECT_LT(dialog.SelObject[0]->left() + dialog.SelObject[0]->width(), 0) << "no marker shows";

    // A hue drag moves only the line; the field is drawn once, on release.
    const QPoint strip = dialog.ColorMap->contentRect().topLeft();
    const int drawn = dialog.ShadeFieldDrawings;
    QTest::mousePress(dialog.ColorMap, Qt::LeftButton, {}, strip + QPoint(5, 10));
    support::HeldMove(dialog.ColorMap, strip + QPoint(5, 100));
    EXPECT_EQ(dialog.Line1->y1(), 100);
    support::HeldMove(dialog.ColorMap, strip + QPoint(5, 400));
    EXPECT_EQ(dialog.Line1->y1(), 254) << "held on the strip";
    EXPECT_EQ(dialog.ShadeFieldDrawings, drawn);
    QTest::mouseRelease(dialog.ColorMap, Qt::LeftButton, {}, strip + QPoint(5, 170));
    EXPECT_EQ(dialog.ShadeFieldDrawings, drawn + 1);
    const Colour hue = dialog.ColorMap->surface().point(1, 170);
    EXPECT_EQ(fieldPixel(dialog, 254, 0), hue);
    EXPECT_TRUE(dialog.isEnabled());

    // A pick previews in the picture's pen and text at once.
    const QPoint field = dialog.ColorSel->contentRect().topLeft();
    QTest::mousePress(dialog.ColorSel, Qt::LeftButton, {}, field + QPoint(120, 40));
    const Colour picked = fieldPixel(dialog, 120, 40);
    EXPECT_EQ(dialog.NewColor->backColor(), picked);
    EXPECT_EQ(picture().Buffer.foreColor(), picked);
    EXPECT_EQ(picture().TextInput.ForeColor, picked);
    // Dragged outside the field it picks along the edge, the rings on the edge pixel.
    support::HeldMove(dialog.ColorSel, field + QPoint(-50, 400));
    EXPECT_EQ(dialog.SelObject[0]->left(), -6);
    EXPECT_EQ(dialog.SelObject[0]->top(), 248);
    EXPECT_EQ(dialog.SelObject[1]->left(), -5);
    EXPECT_EQ(dialog.NewColor->backColor(), fieldPixel(dialog, 0, 254));
    QTest::mouseRelease(dialog.ColorSel, Qt::LeftButton, {}, field + QPoint(200, 20));
    const Colour last = fieldPixel(dialog, 200, 20);
    EXPECT_EQ(dialog.NewColor->backColor(), last);
    support::SaveSnapshot(&dialog, QStringLiteral("korbelle_colour_chooser"));

    // Cancel: the colours stay, the preview stays in the picture.
    QTest::mouseClick(dialog.Command1[0], Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(Drawing().SelColor[1], RGB(10, 20, 30));
    EXPECT_EQ(picture().Buffer.foreColor(), last);

    // Reopened for the foreground it shows the last pick; OK applies it.
    frmColor &again = openChooser(0);
    EXPECT_EQ(&again, &dialog) << "loaded once";
    EXPECT_EQ(again.lblTitle->text(), QStringLiteral("Select foreground color:"));
    EXPECT_EQ(again.OldColor->backColor(), RGB(0, 0, 0));
    EXPECT_EQ(again.NewColor->backColor(), last);
    QTest::mouseClick(again.Command1[1], Qt::LeftButton);
    EXPECT_EQ(Drawing().SelColor[0], last);
    EXPECT_EQ(Drawing().SelColor[1], RGB(10, 20, 30));
    EXPECT_EQ(boxes(), channels(last));
    EXPECT_EQ(picture().TextInput.ForeColor, last);
    EXPECT_EQ(picture().TextInput.BackColor, RGB(10, 20, 30));
    EXPECT_EQ(panel().Gradient->surface().point(0, 3),
              GradientBarColumns(int(panel().Gradient->scaleWidth()), last, RGB(10, 20, 30))[0]);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ColourPanelTest, TheChooserKeepsAboveTheWorkAreasBottomAndShiftEscClosesTheMainWindow)
{
    support::SetWorkArea(QRect(0, 0, 1280, 400));
    load();
    frmColor &dialog = openChooser(0);
    // It would reach below: it ends 30 twips above the work area's bottom.
    EXPECT_DOUBLE_EQ(dialog.Top() + dialog.Height(), 400 * 15 - 30);
    EXPECT_DOUBLE_EQ(dialog.Left() + dialog.Width(), form->Left() + form->Width());

    // Esc only hides it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(form->isLoaded());
    EXPECT_TRUE(form->isEnabled());
    openChooser(0);
    QTest::keyClick(&dialog, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(form->isLoaded());
}
