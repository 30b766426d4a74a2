// The text tool on the real main window with the real tool panel and
// drawing tools: the box a press places (zoomed size and place, colours),
// typing, Apply and Cancel, another tool, and text that must not freeze.
#include "korbelle/DrawingTools.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/core/actions/TextTool.h"
#include "korbelle/frmPaint.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ToolPanelFixture.h"

#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

class TextToolTest : public support::ToolPanelTest {
protected:
    void SetUp() override
    {
        ToolPanelTest::SetUp();
        // The program's own tools: the engine and the text tool's Apply and Cancel.
        SetDrawingTools(nullptr);
    }
    frmPaint *open(QSize size = {120, 80})
    {
        auto *w = static_cast<frmPaint *>(newPicture(QStringLiteral("Untitled"), false, size));
        return w;
    }
    void chooseTool(int tool) { form->Cmd_Click(tool); }
    void chooseZoom(int percent) { Panel().comboZoom()->setCurrentIndex(percent / 100 - 1); }
    // A click on picture pixel (x, y) of the window at its zoom.
    void press(frmPaint *w, QPoint picture, Qt::MouseButton button = Qt::LeftButton)
    {
        const int k = int(w->document().ZoomFactor / 100);
        QTest::mouseClick(w->PaintArea, button, {}, picture * k + QPoint(1, 1));
    }
    // What the picture shows after printing the lines at (x, y) in the font and colour.
    static QImage expected(const QImage &before, const QStringList &lines, QPoint at, const QFont &font, QRgb colour)
    {
        ui::Surface s;
        s.setScaleMode(ui::ScaleMode::Pixels);
        s.setImage(before.copy());
        s.setFont(font);
        s.setForeColor(FromQColor(QColor::fromRgb(colour)));
        s.setFontTransparent(true);
        s.setCurrentY(at.y());
        for (const QString &line : lines) {
            s.setCurrentX(at.x());
            s.print(line);
        }
        return s.image();
    }
};

} // namespace

TEST_F(TextToolTest, TwoLinesAppliedStartAtThePressOneLineApartInTheForeground)
{
    load();
    frmPaint *w = open();
    PictureDocument &doc = w->document();
    chooseTool(tool::Text);
    Drawing().SelColor = {RGB(200, 0, 0), RGB(0, 0, 200)};
    // The right button too gives the foreground colour.
    press(w, {10, 20}, Qt::RightButton);
    ASSERT_TRUE(doc.TextInput.Visible);
    EXPECT_TRUE(w->TextInput->isVisible());
    EXPECT_EQ(doc.TextInput.Place.topLeft(), QPoint(10, 20));
    EXPECT_EQ(doc.TextInput.ForeColor, RGB(200, 0, 0));
    EXPECT_EQ(doc.TextInput.BackColor, RGB(0, 0, 200));
    QTest::keyClicks(w->TextInput, QStringLiteral("Ab"));
    QTest::keyClick(w->TextInput, Qt::Key_Return);
    QTest::keyClicks(w->TextInput, QStringLiteral("Cd"));
    EXPECT_EQ(doc.TextInput.Text, QStringLiteral("Ab\nCd"));
    EXPECT_EQ(doc.TextInput.SizeCaption, QStringLiteral("Ab\nCdM"));
    EXPECT_EQ(doc.TextInput.Place.size(), MeasureTextBox(doc.TextInput)) << "the box grew with the text";

    // A chooser's preview may have left the pen another colour: the text is in the foreground.
    doc.Buffer.setForeColor(RGB(0, 255, 0));
    const QImage before = doc.Buffer.image().copy();
    Tools().ApplyText();
    const QFont font = doc.Buffer.font();
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(),
                                    expected(before, {QStringLiteral("Ab"), QStringLiteral("Cd")}, {10, 20}, font,
                                             qRgb(200, 0, 0)),
                                    QStringLiteral("text_two_lines")));
    // Every changed pixel has the text colour (no smoothing).
    const QImage after = doc.Buffer.image();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                ASSERT_EQ(support::PixelAt(after, x, y), RGB(200, 0, 0)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(changed, 0);
    // The second line lies one line lower.
    int lowest = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y))
                lowest = y;
        }
    }
    EXPECT_GE(lowest, 20 + QFontMetrics(font).height());
    EXPECT_FALSE(doc.TextInput.Visible);
    EXPECT_TRUE(doc.TextInput.Text.isEmpty());
    EXPECT_EQ(doc.TextInput.SizeCaption, QStringLiteral("M"));
    support::SaveSnapshot(after, QStringLiteral("korbelle_text_applied"));
}

TEST_F(TextToolTest, AtThreeHundredPercentTheBoxIsZoomedAndTheTextDrawnAtItsOwnSize)
{
    load();
    frmPaint *w = open();
    PictureDocument &doc = w->document();
    chooseZoom(300);
    chooseTool(tool::Text);
    Drawing().ToolSettings[setting::TextSize].Value = 10;
    press(w, {7, 5});
    EXPECT_EQ(doc.TextInput.Place.topLeft(), QPoint(21, 15));
    EXPECT_EQ(doc.TextInput.Font.pointSizeF(), 30);
    EXPECT_EQ(doc.Buffer.font().pointSizeF(), 10);
    QTest::keyClicks(w->TextInput, QStringLiteral("Zoom"));
    const QImage before = doc.Buffer.image().copy();
    Tools().ApplyText();
    EXPECT_TRUE(
        support::SamePixels(doc.Buffer.image(),
                            expected(before, {QStringLiteral("Zoom")}, {7, 5}, doc.Buffer.font(), qRgb(0, 0, 0)),
                            QStringLiteral("text_zoomed")));
}

TEST_F(TextToolTest, EmptyHiddenMovedCancelledAndDiscardedBoxesDrawNothing)
{
    load();
    frmPaint *w = open();
    PictureDocument &doc = w->document();
    const QImage before = doc.Buffer.image().copy();
    chooseTool(tool::Text);

    Tools().ApplyText();
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("text_hidden"))) << "a hidden box";
    press(w, {5, 5});
    Tools().ApplyText();
    EXPECT_FALSE(doc.TextInput.Visible) << "an empty box hides";
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("text_empty")));

    // A new press moves the box with its text; nothing is drawn meanwhile.
    press(w, {5, 5});
    QTest::keyClicks(w->TextInput, QStringLiteral("moved"));
    press(w, {40, 30});
    EXPECT_EQ(doc.TextInput.Text, QStringLiteral("moved"));
    EXPECT_EQ(doc.TextInput.Place.topLeft(), QPoint(40, 30));
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("text_moved")));

    Tools().CancelText();
    EXPECT_FALSE(doc.TextInput.Visible);
    EXPECT_TRUE(doc.TextInput.Text.isEmpty());
    // Another tool discards the text.
    press(w, {5, 5});
    QTest::keyClicks(w->TextInput, QStringLiteral("gone"));
    chooseTool(tool::Pen);
    EXPECT_FALSE(doc.TextInput.Visible);
    EXPECT_TRUE(doc.TextInput.Text.isEmpty());
    EXPECT_TRUE(support::SamePixels(doc.Buffer.image(), before, QStringLiteral("text_discarded")));
}

TEST_F(TextToolTest, OddTextIsDrawnWithoutFreezing)
{
    load();
    frmPaint *w = open({200, 100});
    PictureDocument &doc = w->document();
    chooseZoom(800);
    chooseTool(tool::Text);
    Drawing().ToolSettings[setting::TextSize].Value = 100;
    const QString cases[] = {QStringLiteral("\n\n\n"), QString(10000, QLatin1Char('W')), QStringLiteral("a\tb\t\tc"),
                             QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd abc"), QStringLiteral("one\r\ntwo")};
    for (const QString &text : cases) {
        press(w, {2, 2});
        doc.TextInput.Text = text;
        doc.TextInput.SizeCaption = text + QStringLiteral("M");
        doc.textInputChanged();
        Tools().ApplyText();
        EXPECT_FALSE(doc.TextInput.Visible);
        EXPECT_EQ(doc.pictureSize(), QSize(200, 100));
    }
    EXPECT_EQ(TextLines(QStringLiteral("one\r\ntwo\nthree")),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
}
