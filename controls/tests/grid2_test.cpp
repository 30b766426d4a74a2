#include "controls/Grid2.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "tests/support/GridChecks.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/WidgetProbes.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int Tpp = 15;

// A window with a grid placed as the title editor places it (loaded with
// the window's bag) and a button after it to take the focus.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(420, 360);
        grid = new Grid2(&form);
        grid->load(PropertyBag());
        grid->moveUnits(0, 0, 4935, 2130); // eight rows
        next = new QPushButton(QStringLiteral("OK"), &form);
        next->setGeometry(340, 330, 70, 24);
        record();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void record()
    {
        support::RecordGridEvents(*grid, heard, notified);
        grid->MouseMove.connect([this](int &, int &, double &x, double &y) { moves << QPointF(x, y); });
        grid->CheckBoxChanged.connect([this](int &row, bool &value) {
            heard << QStringLiteral("CheckBoxChanged %1 %2").arg(row).arg(value ? "True" : "False");
        });
        grid->TextBoxChanged.connect([this](int &col, int &row, QString &oldText, QString &newText) {
            heard << QStringLiteral("TextBoxChanged %1 %2 [%3] [%4]").arg(col).arg(row).arg(oldText, newText);
        });
        grid->EnterCell.connect(
            [this](int &col, int &row) { heard << QStringLiteral("EnterCell %1 %2").arg(col).arg(row); });
        grid->ExitCell.connect(
            [this](int &col, int &row) { heard << QStringLiteral("ExitCell %1 %2").arg(col).arg(row); });
    }

    // The title editor's grid: "Track#" right-aligned and read-only, "Song
    // Title" editable, and (with `checks`) a check-box column.
    void titles(int rows, bool checks = false)
    {
        grid->setCols(checks ? 3 : 2);
        grid->setColWidth(0, 690);
        grid->setColAlignment(0, 1);
        grid->setColAllowEdit(0, false);
        grid->setCellData(0, 0, QStringLiteral("Track#"));
        grid->setColWidth(1, checks ? 3700 : 3960);
        grid->setColAlignment(1, 0);
        grid->setColAllowEdit(1, true);
        grid->setCellData(1, 0, QStringLiteral("Song Title"));
        if (checks)
            grid->setColType(2, 1);
        grid->setCol(1);
        grid->setRows(rows);
        for (int r = 1; r <= rows; ++r) {
            grid->setCellData(0, r, QStringLiteral("%1     ").arg(r));
            grid->setCellData(1, r, QStringLiteral("Track %1 title").arg(r));
        }
        clear();
    }

    void clear()
    {
        heard.clear();
        notified.clear();
        moves.clear();
    }

    // A point inside cell (column, slot), `dx` pixels from its left edge.
    QPoint onCell(int column, int slot, int dx = 2) const
    {
        const QRect r = grid->Cell(column, slot)->pixelBounds();
        return QPoint(r.left() + dx, r.center().y());
    }
    void click(int column, int slot) { QTest::mouseClick(grid, Qt::LeftButton, {}, onCell(column, slot)); }
    QLineEdit *box() const { return grid->InputBox(); }
    void type(const QString &keys) { QTest::keyClicks(box(), keys); }

    QRect scrollPart(QStyle::SubControl part) const { return support::ScrollBarPart(grid->scrollBar(), part); }

    ui::Form form;
    Grid2 *grid = nullptr;
    QPushButton *next = nullptr;
    QStringList heard;
    QStringList notified;
    QList<QPointF> moves;
};

const Colour White = RGB(255, 255, 255);
const Colour Black = RGB(0, 0, 0);

} // namespace

TEST_F(Grid, ColumnsAreKeptWithinOneToTen)
{
    struct Case {
        int cols, built;
        QStringList notices;
    };
    const Case cases[] = {{0, 1, {"Cols", "Cols"}},      {11, 10, {"Cols", "Cols"}}, {-1, 1, {"Cols", "Cols"}},
                          {32767, 10, {"Cols", "Cols"}}, {4, 4, {"Cols"}},           {10, 10, {"Cols"}}};
    grid->setRows(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cols);
        clear();
        grid->setCols(c.cols);
        EXPECT_EQ(grid->Cols(), c.built);
        EXPECT_EQ(notified, c.notices);
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(grid->ColHeading(j) != nullptr, j < c.built) << j;
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(grid->Cell(j, 2) != nullptr, j < c.built) << j;
    }
    // A loaded grid: column 0 is 1200 wide after the first build, the others 0 until set.
    EXPECT_EQ(grid->model().ColWidths[0], 1200);
    EXPECT_EQ(grid->ColHeading(0)->width(), 1200);
    EXPECT_FALSE(grid->ColHeading(3)->visible());
    // Settings of every column below Cols: the tables hold ten.
    grid->setColWidth(8, 500);
    grid->setColType(9, 5);
    EXPECT_EQ(grid->model().ColWidths[8], 500);
    EXPECT_EQ(grid->ColType(9), 1);
    EXPECT_EQ(grid->ColHeading(9)->left(), grid->ColHeading(8)->left() + 500 - 15);
}

TEST_F(Grid, ColumnWidthsHeadingsAndTheCheckColumn)
{
    titles(4, true);
    // Width 0 hides a heading; the next starts 15 to its left.
    const double left1 = grid->ColHeading(1)->left();
    grid->setColWidth(1, 0);
    EXPECT_FALSE(grid->ColHeading(1)->visible());
    EXPECT_EQ(grid->ColHeading(2)->left(), left1 - 15);
    EXPECT_EQ(grid->CheckPicture().left(), left1 - 15);
    EXPECT_EQ(grid->CheckCell(3)->x(), int((left1 - 15 + 30) / Tpp));
    grid->setColWidth(1, 3700);

    // The check column is at most 240 wide and keeps its picture for a heading.
    clear();
    grid->setColWidth(2, 300);
    EXPECT_EQ(grid->model().ColWidths[2], 240);
    EXPECT_FALSE(grid->ColHeading(2)->visible());
    EXPECT_TRUE(grid->CheckPicture().visible());
    grid->setColWidth(0, 100000);
    EXPECT_EQ(grid->model().ColWidths[0], 100000);
    grid->setColWidth(0, -5);
    EXPECT_EQ(grid->model().ColWidths[0], 0);
    EXPECT_EQ(notified, (QStringList{"ColWidth", "ColWidth", "ColWidth"}));
    grid->setColWidth(0, 690);

    // Out of range: nothing, not even a notice.
    clear();
    grid->setColWidth(3, 100);
    grid->setColWidth(-1, 100);
    grid->setColAlignment(5, 1);
    grid->setColAlignment(1, 7);
    grid->setColType(-2, 1);
    grid->setColAllowEdit(3, true);
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_EQ(grid->ColType(7), 0);
    EXPECT_FALSE(grid->ColAllowEdit(-1));
    // The check column is never editable.
    grid->setColAllowEdit(2, true);
    EXPECT_FALSE(grid->ColAllowEdit(2));

    // Raising Cols from 2 to 3 renames the headings from column 1 and blanks their shown cells.
    grid->setColType(2, 0);
    grid->setCols(2);
    EXPECT_EQ(grid->Cell(1, 0)->caption(), QStringLiteral(" Track 1 title"));
    grid->setCols(3);
    EXPECT_EQ(grid->ColHeading(1)->caption(), QStringLiteral("Heading1"));
    EXPECT_EQ(grid->ColHeading(2)->caption(), QStringLiteral("Heading2"));
    EXPECT_EQ(grid->ColHeading(0)->caption(), QStringLiteral("Track#"));
    EXPECT_EQ(grid->Cell(1, 0)->caption(), QString());
    EXPECT_EQ(grid->CellData(1, 1).toString(), QStringLiteral("Track 1 title"));
}

TEST_F(Grid, CellsStoreAndReadByTheirColumns)
{
    titles(5, true);
    struct Case {
        int column;
        QVariant value;
        QString stored, read;
        bool ticked;
    };
    const Case cases[] = {
        {1, "abc", " abc", "abc", false},    {1, "", " ", "", false},
        {0, "abc", "abc", "abc", false},     {2, 1, "True", "True", true},
        {2, true, "True", "True", true},     {2, 0, "False", "False", false},
        {2, false, "False", "False", false}, {2, "true", "true", "true", false},
        {1, QVariant(), " ", "", false},     {1, QVariant(QVariantList{1}), " ", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        clear();
        grid->setCellData(c.column, 2, c.value);
        EXPECT_EQ(grid->model().Text(c.column, 2), c.stored);
        EXPECT_EQ(grid->CellData(c.column, 2).toString(), c.read);
        if (c.column == 2)
            EXPECT_EQ(grid->CheckCell(1)->isChecked(), c.ticked);
        else
            EXPECT_EQ(grid->Cell(c.column, 1)->caption(), c.stored);
        EXPECT_EQ(notified, QStringList{"CellData"});
        EXPECT_TRUE(heard.isEmpty()) << heard.join(',').toStdString();
    }
    EXPECT_EQ(grid->CellData(2, 4).toString(), QStringLiteral("False")); // never written

    // A row above Rows writes the last; a negative one the heading; a column beyond the last.
    grid->setCellData(1, 40, QStringLiteral("last"));
    EXPECT_EQ(grid->CellData(1, 5).toString(), QStringLiteral("last"));
    grid->setCellData(1, -2, QStringLiteral("Title"));
    EXPECT_EQ(grid->ColHeading(1)->caption(), QStringLiteral("Title"));
    grid->setCellData(9, 3, QStringLiteral("x"));
    EXPECT_EQ(grid->model().Text(2, 3), QStringLiteral("x"));

    // A wide text is cut to the width less 60; the stored text stays whole.
    const QString wide = QStringLiteral("A title far too long for the column of this little grid at all, no question");
    grid->setCellData(1, 1, wide);
    const QString shown = grid->Cell(1, 0)->caption();
    const QFontMetrics metrics = grid->surface().fontMetrics(grid->font());
    EXPECT_LT(shown.size(), wide.size() + 1);
    EXPECT_TRUE((QLatin1Char(' ') + wide).startsWith(shown));
    EXPECT_LE(metrics.horizontalAdvance(shown) * Tpp, 3700 - 60);
    EXPECT_GT(metrics.horizontalAdvance(QLatin1Char(' ') + wide.left(shown.size())) * Tpp, 3700 - 60);
    EXPECT_EQ(grid->CellData(1, 1).toString(), wide);

    // Awkward texts: fitted, stored whole, shown as typed.
    const QString texts[] = {QString(10000, QLatin1Char('x')), "two\r\nlines", "<b>bold</b>",
                             QString::fromUtf8(
                                 "\u05e9\u05d9\u05e8 \u05d0\u05e8\u05d5\u05da \u05de\u05d0\u05d5\u05d3 "
                                 "\u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3")};
    for (const QString &text : texts) {
        grid->setCellData(0, 3, text); // 690 wide, right-aligned
        const QString cut = grid->Cell(0, 2)->caption();
        EXPECT_TRUE(text.startsWith(cut));
        EXPECT_LE(metrics.horizontalAdvance(cut) * Tpp, 690 - 60);
        EXPECT_EQ(grid->CellData(0, 3).toString(), text);
    }
}

TEST_F(Grid, TheCurrentRow)
{
    titles(20);
    ASSERT_EQ(grid->RowsPerPage(), 8);
    grid->setRow(3);
    EXPECT_EQ(grid->Cell(0, 2)->backColor(), Grid2::HighlightBack);
    EXPECT_EQ(grid->Cell(1, 2)->foreColor(), Grid2::HighlightFore);
    EXPECT_EQ(grid->scrollBar()->value(), 2);
    EXPECT_TRUE(heard.isEmpty()); // no RowColChange for the host's own assignment

    // Row 0 takes the highlight off and keeps Row.
    clear();
    grid->setRow(0);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Cell(0, 2)->backColor(), White);
    EXPECT_EQ(notified, QStringList{"Row"});

    // Above Rows: the last row, scrolled into view.
    grid->setRow(99);
    EXPECT_EQ(grid->Row(), 20);
    EXPECT_EQ(grid->TopRow(), 12);
    EXPECT_EQ(grid->Cell(1, 7)->caption(), QStringLiteral(" Track 20 title"));
    EXPECT_EQ(grid->Cell(1, 7)->backColor(), Grid2::HighlightBack);
    // Back up: the row comes to the top slot.
    grid->setRow(5);
    EXPECT_EQ(grid->TopRow(), 4);
    EXPECT_EQ(grid->Cell(1, 0)->caption(), QStringLiteral(" Track 5 title"));

    clear();
    grid->setRow(-3);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_TRUE(notified.isEmpty());

    // No rows: any Row gives 0, nothing scrolls.
    grid->setRows(0);
    grid->setRow(5);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_EQ(grid->SlotCount(), 0);
    EXPECT_FALSE(grid->Cell(0, 0)->visible());
    EXPECT_EQ(grid->scrollBar()->maximum(), 0);

    // With the highlight switched off, a current row keeps its colours.
    titles(4);
    grid->setShowRowHighlight(false);
    grid->setRow(2);
    EXPECT_EQ(grid->Cell(0, 1)->backColor(), White);
}

TEST_F(Grid, CellColoursFromTheirTexts)
{
    titles(4);
    grid->setCellBackColor(1, 2, QStringLiteral("&H00C0C0C0&"));
    EXPECT_EQ(grid->model().BackColor(1, 2), QStringLiteral("&H00C0C0C0"));
    EXPECT_EQ(grid->Cell(1, 1)->backColor(), RGB(192, 192, 192));
    grid->setCellForeColor(1, 2, QStringLiteral("255"));
    EXPECT_EQ(grid->Cell(1, 1)->foreColor(), RGB(255, 0, 0));
    QTest::qWait(10);
    EXPECT_EQ(support::PixelAt(grid->grab().toImage(), grid->Cell(1, 1)->pixelBounds().right() - 3,
                               grid->Cell(1, 1)->pixelBounds().center().y()),
              RGB(192, 192, 192));

    // Texts that are no colour are stored; the cell keeps its colour at the write and every redraw.
    clear();
    const char *bad[] = {"&H", "&HFFFFFFFFF", "12abc", "", "-1"};
    for (const char *text : bad) {
        grid->setCellBackColor(0, 3, QString::fromLatin1(text));
        EXPECT_EQ(grid->model().BackColor(0, 3), QString::fromLatin1(text));
        EXPECT_EQ(grid->Cell(0, 2)->backColor(), White) << text;
        grid->setRow(3);
        grid->setRow(1);
        EXPECT_EQ(grid->Cell(0, 2)->backColor(), White) << text;
    }
    EXPECT_EQ(notified.count(QStringLiteral("CellBackColor")), 5);
    // A system colour beyond the classic table is black, a defined colour.
    grid->setCellBackColor(0, 3, QStringLiteral("&H80000099"));
    EXPECT_EQ(ResolveColour(grid->Cell(0, 2)->backColor()), Black);
    // Row 0 takes no colour and raises no notice.
    clear();
    grid->setCellBackColor(0, 0, QStringLiteral("&H000000FF"));
    grid->setCellForeColor(0, -1, QStringLiteral("&H000000FF"));
    EXPECT_TRUE(notified.isEmpty());
}

TEST_F(Grid, ClicksOnCells)
{
    titles(6);
    grid->setRow(2);
    clear();
    // A read-only cell of another row: RowColChange, Click, then the column.
    int colInClick = -1;
    grid->Click.connect([&] { colInClick = grid->Col(); });
    click(0, 4);
    EXPECT_EQ(heard, (QStringList{"RowColChange", "Click"}));
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(colInClick, 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Cell(1, 4)->backColor(), Grid2::HighlightBack);
    EXPECT_EQ(grid->Cell(1, 1)->backColor(), White);
    clear();
    click(0, 4);
    EXPECT_EQ(heard, QStringList{"Click"});

    // An editable cell: the row, EnterCell, a white cell under the box.
    clear();
    click(1, 2);
    EXPECT_EQ(heard, (QStringList{"RowColChange", "EnterCell 1 3"}));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 1);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(grid->Cell(1, 2)->backColor(), Grid2::EditedBack);
    EXPECT_EQ(grid->Cell(0, 2)->backColor(), Grid2::HighlightBack);
    const ui::LabelControl &cell = *grid->Cell(1, 2);
    EXPECT_EQ(box()->geometry(),
              QRect(int((cell.left() + 60) / Tpp), int((cell.top() + 15) / Tpp), int((cell.width() - 75) / Tpp), 14));
    EXPECT_EQ(box()->text(), QStringLiteral("Track 3 title"));
    EXPECT_EQ(box()->cursorPosition(), box()->text().size());

    // A double click: the click, then DblClick.
    clear();
    support::DoubleClick(grid, onCell(0, 0));
    EXPECT_EQ(heard, (QStringList{"RowColChange", "Click", "DblClick"}));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(grid->Row(), 1);

    // The mouse over a heading, a cell and the grid itself reaches the host in each one's own terms.
    clear();
    QTest::mouseMove(grid, QPoint(10, 8));
    QTest::mouseMove(grid, onCell(0, 1, 5));
    QTest::mouseMove(grid, QPoint(grid->width() - 30, grid->height() - 6));
    ASSERT_GE(moves.size(), 3);
    EXPECT_EQ(moves[0], QPointF(150, 120));
    EXPECT_EQ(moves[1].x(), 75);
}

TEST_F(Grid, EditingInPlace)
{
    titles(10);
    grid->setRows(11); // row 11: never written, empty
    grid->setRow(11);
    ASSERT_EQ(grid->TopRow(), 3);
    click(1, 7);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text(), QString());
    clear();
    // A letter into an empty cell.
    type(QStringLiteral("x"));
    EXPECT_EQ(heard, (QStringList{"ExitCell 1 11", "TextBoxChanged 1 11 [] [ x]"}));
    EXPECT_EQ(grid->model().Text(1, 11), QStringLiteral(" x"));
    EXPECT_EQ(grid->Cell(1, 7)->caption(), QStringLiteral(" x"));
    // All deleted stores the empty text.
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(grid->model().Text(1, 11), QString());
    // Two typed blanks are kept: one takes the place of the leading blank.
    type(QStringLiteral("  y"));
    EXPECT_EQ(grid->model().Text(1, 11), QStringLiteral("  y"));

    // A handler that rewrites NewText: shown and stored, in the cell and the box.
    const int id =
        grid->TextBoxChanged.connect([](int &, int &, QString &, QString &newText) { newText = newText.toUpper(); });
    type(QStringLiteral("z"));
    EXPECT_EQ(grid->model().Text(1, 11), QStringLiteral("  YZ"));
    EXPECT_EQ(grid->Cell(1, 7)->caption(), QStringLiteral("  YZ"));
    EXPECT_EQ(box()->text(), QStringLiteral(" YZ"));
    grid->TextBoxChanged.disconnect(id);

    // Down on the last row: nothing. Up moves the box a row.
    clear();
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 11);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(',').toStdString();
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 10);
    EXPECT_EQ(box()->text(), QStringLiteral("Track 10 title"));
    EXPECT_EQ(heard.last(), QStringLiteral("EnterCell 1 10"));
    EXPECT_EQ(grid->model().Text(1, 11), QStringLiteral("  YZ")); // the commit on the way stored nothing new
    // Up on the top slot scrolls the view one row.
    grid->setRow(4);
    ASSERT_EQ(grid->TopRow(), 3);
    click(1, 0);
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->Cell(1, 0)->caption(), QStringLiteral(" Track 3 title"));
    EXPECT_TRUE(box()->isVisible());
    // Up on row 1: nothing.
    grid->setRow(1);
    click(1, 0);
    clear();
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(',').toStdString();

    // Enter and Esc are the host's: they reach its window, and the box stays open.
    struct Keys : QObject {
        QList<int> pressed;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress)
                pressed << static_cast<QKeyEvent *>(e)->key();
            return false;
        }
    } hostKeys;
    form.installEventFilter(&hostKeys);
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClick(box(), Qt::Key_Escape);
    form.removeEventFilter(&hostKeys);
    EXPECT_EQ(hostKeys.pressed, (QList<int>{Qt::Key_Return, Qt::Key_Escape}));
    EXPECT_TRUE(box()->isVisible());

    // Tab closes the box and the row is painted highlighted.
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(grid->Cell(1, 0)->backColor(), Grid2::HighlightBack);
    EXPECT_TRUE(next->hasFocus());

    // The scroll bar moved while editing: commit, close, the next row current.
    click(1, 1); // row 2
    type(QStringLiteral("!"));
    clear();
    QTest::mouseClick(grid->scrollBar(), Qt::LeftButton, {}, scrollPart(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(grid->model().Text(1, 2), QStringLiteral(" Track 2 title!"));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(heard.last(), QStringLiteral("RowColChange"));
    EXPECT_EQ(grid->Cell(1, 2)->backColor(), Grid2::HighlightBack);

    // With the box open in one editable column, a click on another row of a
    // second editable column: each cell keeps its own text.
    grid->setCols(3);
    grid->setColWidth(1, 3000);
    grid->setColWidth(2, 900);
    grid->setColAllowEdit(2, true);
    grid->setCellData(2, 5, QStringLiteral("other"));
    click(1, 1);
    type(QStringLiteral("?"));
    click(2, 4);
    EXPECT_EQ(grid->model().Text(1, 2), QStringLiteral(" Track 2 title!?"));
    EXPECT_EQ(grid->model().Text(2, 5), QStringLiteral(" other"));
    EXPECT_EQ(box()->text(), QStringLiteral("other"));
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(Grid, CheckBoxes)
{
    titles(8, true);
    grid->setRow(2);
    clear();
    QCheckBox *five = grid->CheckCell(4);
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(five->isChecked());
    EXPECT_EQ(grid->model().Text(2, 5), QStringLiteral("True"));
    EXPECT_EQ(heard, QStringList{"CheckBoxChanged 5 True"});
    EXPECT_EQ(grid->Row(), 2);
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(grid->CellData(2, 5).toString(), QStringLiteral("False"));

    // Shift+Space at the grid toggles the current row's box, then KeyUp; plain Space: KeyUp only.
    grid->setFocus();
    clear();
    QTest::keyClick(grid, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_TRUE(grid->CheckCell(1)->isChecked());
    EXPECT_EQ(heard, (QStringList{"CheckBoxChanged 2 True", "KeyUp 32 1"}));
    clear();
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(heard, QStringList{"KeyUp 32 0"});
    EXPECT_TRUE(grid->CheckCell(1)->isChecked());

    // Values from code tick and clear the boxes without an event; they follow the scrolling.
    clear();
    grid->setCellData(2, 8, true);
    titles(30, true);
    grid->setCellData(2, 20, 1);
    grid->setRow(20);
    EXPECT_TRUE(grid->CheckCell(20 - grid->TopRow() - 1)->isChecked());
    EXPECT_FALSE(grid->CheckCell(20 - grid->TopRow())->isChecked());
    EXPECT_TRUE(heard.isEmpty());
    // Moving the mouse over a box reaches the host in the box's terms.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), grid->CheckCell(2)->mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->CheckCell(2), &move);
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), QPointF(45, 60));

    // Back to text: the boxes go, the heading comes back.
    grid->setColType(2, 0);
    EXPECT_FALSE(grid->CheckCell(0)->isVisible());
    EXPECT_FALSE(grid->CheckPicture().visible());
}

TEST_F(Grid, RemovingRows)
{
    titles(5);
    grid->setRow(3);
    clear();
    grid->RemoveItem(0);
    grid->RemoveItem(6);
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_TRUE(notified.isEmpty());

    // Row 1 of 5 with row 3 current: the same record stays current, as row 2.
    grid->RemoveItem(1);
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->CellData(1, 2).toString(), QStringLiteral("Track 3 title"));
    EXPECT_EQ(grid->Cell(1, 1)->backColor(), Grid2::HighlightBack);
    EXPECT_FALSE(heard.contains(QStringLiteral("RowColChange")));
    EXPECT_TRUE(notified.contains(QStringLiteral("Rows")));

    // The current last row: the one before becomes current, with RowColChange.
    grid->setRow(4);
    clear();
    grid->RemoveItem(4);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(heard.contains(QStringLiteral("RowColChange")));
    EXPECT_EQ(grid->SlotCount(), 3);

    // A row above the view: the view moves up with its rows.
    titles(20);
    grid->setRow(15);
    grid->setRow(9);
    ASSERT_EQ(grid->TopRow(), 8);
    grid->RemoveItem(2);
    EXPECT_EQ(grid->TopRow(), 7);
    EXPECT_EQ(grid->Cell(1, 0)->caption(), QStringLiteral(" Track 9 title"));
    EXPECT_EQ(grid->Row(), 8);
    // Removals at the end leave no empty slots below the last row.
    grid->setRow(19);
    for (int i = 0; i < 4; ++i)
        grid->RemoveItem(grid->Rows());
    EXPECT_EQ(grid->Cell(1, 7)->caption(), QStringLiteral(" Track %1 title").arg(16));

    // The only row: none is left.
    titles(1);
    clear();
    grid->RemoveItem(1);
    EXPECT_EQ(grid->Rows(), 0);
    EXPECT_EQ(notified, QStringList{"Rows"});
    EXPECT_FALSE(grid->Cell(0, 0)->visible());
    EXPECT_EQ(grid->CellData(1, 1).toString(), QStringLiteral("Song Title")); // no rows: the heading
    grid->setRows(1);
    EXPECT_EQ(grid->CellData(1, 1).toString(), QString());
}

TEST_F(Grid, TheHostMayChangeRowsFromItsHandlers)
{
    titles(10);
    int calls = 0;
    const int id = grid->RowColChange.connect([&] {
        if (calls++ == 0)
            grid->setRow(9);
    });
    click(0, 3);
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->scrollBar()->value(), 8);
    grid->RowColChange.disconnect(id);

    grid->EnterCell.connect([&](int &col, int &row) {
        grid->setRows(3);
        col = 7;
        row = 99;
    });
    click(1, 5); // row 6: gone once the handler has run
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_FALSE(box()->isVisible());
    grid->EnterCell.disconnectAll();

    titles(6);
    grid->TextBoxChanged.connect([&](int &, int &row, QString &, QString &) { grid->RemoveItem(row); });
    click(1, 2);
    type(QStringLiteral("a"));
    EXPECT_EQ(grid->Rows(), 5);
    grid->CheckBoxChanged.connect([&](int &, bool &) { grid->setRows(0); });
    grid->TextBoxChanged.disconnectAll();
    titles(4, true);
    QTest::mouseClick(grid->CheckCell(1), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(grid->Rows(), 0);
    QTest::qWait(10); // the removed boxes go at the next turn
}

TEST_F(Grid, EveryHeightSettlesInOneResize)
{
    form.resize(420, 600);
    ASSERT_NO_FATAL_FAILURE(
        support::ExpectEveryHeightSettles(*grid, 4935, 4000, &Grid2Model::SnapHeight, [this](const RowSnap &snap) {
            ASSERT_EQ(grid->scrollBar()->pageStep(), snap.RowsPerPage - 1);
            ASSERT_EQ(grid->scrollBar()->geometry(), QRect(309, 0, 16, (snap.Height - 60) / Tpp));
        }));
    const int heights[][3] = {{1230, 1230, 4}, {1500, 1230, 4}, {1605, 1455, 5}, {1695, 1455, 5},
                              {1800, 1680, 6}, {2010, 1680, 6}, {3000, 2805, 11}};
    for (const auto &h : heights) {
        grid->moveUnits(0, 0, 4935, h[0]);
        EXPECT_EQ(grid->heightUnits(), h[1]) << h[0];
        EXPECT_EQ(grid->RowsPerPage(), h[2]) << h[0];
    }
    // A track list of one row asks for 555: it settles at four rows' height.
    grid->moveUnits(0, 0, 4935, 555);
    EXPECT_EQ(grid->heightUnits(), 1230);
}

TEST_F(Grid, StoredPropertiesRoundTrip)
{
    const auto placed =
        support::StoreAndPlaceGrid<Grid2>(form, {3, 6, 2, 4}, [](Grid2 &fresh) { fresh.setShowRowHighlight(false); });
    EXPECT_FALSE(placed->ShowRowHighlight());
    EXPECT_EQ(placed->scrollBar()->value(), 3);

    const auto empty = support::PlaceGridFromEmptyBag<Grid2>(form);
    EXPECT_TRUE(empty->ShowRowHighlight());
}

TEST_F(Grid, SnapshotOfATitleEditorGrid)
{
    titles(8, true);
    grid->setCellData(2, 5, true);
    click(1, 2); // row 3, its title open for editing
    ASSERT_TRUE(box()->isVisible());
    QTest::qWait(20);
    const QImage image = grid->grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("grid2_title_editor"));

    // Row 3's other cells: dark grey with the highlighted-text colour.
    for (int column : {0, 2}) {
        const QRect r = grid->Cell(column, 2)->pixelBounds();
        EXPECT_EQ(support::PixelAt(image, r.left() + 1, r.top() + 1), RGB(50, 50, 50)) << column;
    }
    const QRect track = grid->Cell(0, 2)->pixelBounds().adjusted(1, 1, -1, -1);
    int light = 0;
    for (int y = track.top(); y <= track.bottom(); ++y)
        for (int x = track.left(); x <= track.right(); ++x)
            light += QColor(image.pixel(x, y)).value() > 200;
    EXPECT_GT(light, 5); // the number in the highlighted-text colour
    // The edited cell is white around its box.
    const QRect edited = grid->Cell(1, 2)->pixelBounds();
    EXPECT_EQ(support::PixelAt(image, edited.left() + 2, edited.center().y()), White);
    EXPECT_EQ(support::PixelAt(image, edited.right() - 2, edited.top() + 2), White);

    // The check mark exactly as drawn by its pattern, centred in its picture.
    const QRect picture = grid->CheckPicture().pixelBounds();
    ASSERT_EQ(picture.size(), QSize(16, 17));
    const QImage mark = Grid2::CheckMark();
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(support::PixelAt(image, picture.left() + 1 + x, picture.top() + 2 + y),
                      FromQColor(QColor(mark.pixel(x, y))))
                << x << "," << y;
    EXPECT_EQ(support::PixelAt(image, picture.left() + 10, picture.top() + 6), Black);
    EXPECT_TRUE(grid->CheckCell(4)->isChecked());

    // Shared one-pixel borders: a single black line between two rows and between two columns.
    const QRect a = grid->Cell(1, 5)->pixelBounds(), b = grid->Cell(1, 6)->pixelBounds();
    EXPECT_EQ(a.bottom(), b.top());
    const int x = a.left() + 40;
    EXPECT_EQ(support::PixelAt(image, x, a.bottom()), Black);
    EXPECT_EQ(support::PixelAt(image, x, a.bottom() - 1), White);
    EXPECT_EQ(support::PixelAt(image, x, a.bottom() + 1), White);
    const QRect left = grid->Cell(0, 6)->pixelBounds();
    EXPECT_EQ(left.right(), a.left());
    EXPECT_EQ(support::PixelAt(image, a.left(), b.center().y()), Black);
    EXPECT_EQ(support::PixelAt(image, a.left() - 1, b.center().y()), White);
    EXPECT_EQ(support::PixelAt(image, a.left() + 1, b.center().y()), White);
    // The grid's own background beside the columns.
    EXPECT_EQ(support::PixelAt(image, grid->width() - 25, grid->height() - 3), RGB(150, 150, 150));
}

TEST_F(Grid, ScrollingByARowShowsWhatAFullRepaintShows)
{
    titles(40, true);
    grid->setCellBackColor(1, 12, QStringLiteral("&H0000FFFF"));
    grid->setCellData(2, 13, true);
    auto screen = [&] {
        QTest::qWait(5);
        const QImage window = form.screen()->grabWindow(form.winId()).toImage();
        return window.copy(QRect(grid->mapTo(&form, QPoint(0, 0)), grid->size()).intersected(window.rect()));
    };
    auto expectSame = [&](const char *when) {
        const QImage shown = screen();
        const QImage drawn = grid->grab().toImage().convertToFormat(shown.format());
        ASSERT_EQ(shown.size(), drawn.size()) << when;
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < grid->scrollBar()->x(); ++x)
                differ += shown.pixel(x, y) != drawn.pixel(x, y);
        EXPECT_EQ(differ, 0) << when;
    };
    grid->setRow(8);
    expectSame("at the start");
    // Row by row down and back up by the scroll bar's arrows.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(grid->scrollBar(), Qt::LeftButton, {}, scrollPart(QStyle::SC_ScrollBarAddLine).center());
    expectSame("down");
    // A change that waits to be painted when the view moves.
    grid->setCellData(1, grid->TopRow() + 3, QStringLiteral("changed on the way"));
    grid->setRow(grid->Row() + 1);
    expectSame("changed, then one down");
    grid->setCellData(1, grid->TopRow() + 2, QStringLiteral("changed again"));
    grid->setRow(grid->TopRow());
    expectSame("changed, then one up");
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(grid->scrollBar(), Qt::LeftButton, {}, scrollPart(QStyle::SC_ScrollBarSubLine).center());
    expectSame("up");
}
