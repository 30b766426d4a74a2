#include "controls/DarkGrid.h"
#include "platform/core/KeyCodes.h"
#include "platform/ui/Form.h"
#include "tests/support/GridChecks.h"
#include "tests/support/Mouse.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/WidgetProbes.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int Tpp = 15;

// A window that places its list as the hosts do: loaded with the window's bag.
class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(400, 300);
        grid = new DarkGrid(&form);
        grid->load(PropertyBag());
        grid->move(0, 0);
        record();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void record()
    {
        support::RecordGridEvents(*grid, heard, notified);
        grid->RowSelected.connect([this](int &row) { heard << QStringLiteral("RowSelected %1").arg(row); });
        grid->RowDeselected.connect([this](int &row) { heard << QStringLiteral("RowDeselected %1").arg(row); });
        grid->RowsDeselected.connect([this] { heard << QStringLiteral("RowsDeselected"); });
        grid->SelectionChanged.connect([this](int &row) { heard << QStringLiteral("SelectionChanged %1").arg(row); });
    }

    // Three columns of the given widths and `rows` rows, filled as the hosts fill them.
    void fill(int rows, int cols = 3, std::array<int, 3> widths = {1500, 1200, 900})
    {
        grid->setCols(cols);
        for (int c = 0; c < cols; ++c)
            grid->setColWidth(c, widths[c]);
        grid->ResetSelectedRows();
        for (int r = 1; r <= rows; ++r) {
            grid->setRows(r);
            for (int c = 0; c < cols; ++c)
                grid->setCellData(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
            grid->setRowSel(r, false);
        }
        clear();
    }

    void clear()
    {
        heard.clear();
        notified.clear();
    }

    // Pixel points on the cells of a slot.
    QPoint onText(int slot, int column = 0) const
    {
        const ui::LabelControl *cell = grid->Cell(column, slot);
        return QPoint(int((cell->left() + 90) / Tpp), int((cell->top() + 90) / Tpp));
    }
    QPoint onMarker(int slot) const { return QPoint(5, int((255 + 210 * slot + 90) / Tpp)); }

    QStringList captions(int column) const
    {
        QStringList shown;
        for (int s = 0; s < grid->SlotCount(); ++s)
            shown << grid->Cell(column, s)->caption();
        return shown;
    }

    ui::Form form;
    DarkGrid *grid = nullptr;
    QStringList heard;
    QStringList notified;
};

} // namespace

TEST_F(Grid, ColsAreKeptWithinOneToThreeWithTheirCells)
{
    struct Case {
        int cols, built;
        QStringList notices;
    };
    const Case cases[] = {
        {0, 1, {"Cols", "Cols"}},     {5, 3, {"Cols", "Cols"}}, {-1, 1, {"Cols", "Cols"}},
        {32767, 3, {"Cols", "Cols"}}, {2, 2, {"Cols"}},         {3, 3, {"Cols"}},
    };
    grid->setRows(4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cols);
        clear();
        grid->setCols(c.cols);
        EXPECT_EQ(grid->Cols(), c.built);
        EXPECT_EQ(notified, c.notices);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(grid->ColHeading(j) != nullptr, j < c.built) << j;
            // Slot 0's cells always exist; the other slots have cells of the built columns only.
            for (int s = 1; s < 4; ++s)
                EXPECT_EQ(grid->Cell(j, s) != nullptr, j < c.built) << j << " " << s;
            EXPECT_EQ(grid->Cell(j, 0)->visible(), j < c.built) << j;
        }
    }
}

TEST_F(Grid, ALoadedListShowsColumnZeroAt1200AndHidesTheOthersUntilTheyGetAWidth)
{
    grid->setCols(3);
    grid->setRows(2);
    EXPECT_EQ(grid->ColHeading(0)->width(), 1200);
    EXPECT_TRUE(grid->ColHeading(0)->visible());
    EXPECT_EQ(grid->ColHeading(0)->left(), 165);
    for (int j : {1, 2}) {
        EXPECT_EQ(grid->ColHeading(j)->width(), 0) << j;
        EXPECT_FALSE(grid->ColHeading(j)->visible()) << j;
        EXPECT_EQ(grid->Cell(j, 1)->width(), 0) << j;
    }
    // Hidden headings still count with their width: each starts 15 left of the one before's end.
    EXPECT_EQ(grid->ColHeading(1)->left(), 165 + 1200 - 15);
    EXPECT_EQ(grid->ColHeading(2)->left(), 165 + 1200 - 15 - 15);

    grid->setColWidth(1, 2000);
    grid->setColWidth(2, 600);
    EXPECT_TRUE(grid->ColHeading(1)->visible());
    EXPECT_EQ(grid->ColHeading(2)->left(), 1350 + 2000 - 15);
    EXPECT_EQ(grid->Cell(2, 1)->left(), 1350 + 2000 - 15);
    EXPECT_EQ(grid->Cell(1, 1)->width(), 2000);

    // Width 0 hides a heading and the next heading starts 15 left of its left.
    clear();
    grid->setColWidth(1, 0);
    EXPECT_FALSE(grid->ColHeading(1)->visible());
    EXPECT_EQ(grid->ColHeading(2)->left(), 1350 - 15);
    EXPECT_EQ(grid->Cell(1, 0)->width(), 0);
    EXPECT_EQ(notified, QStringList{"ColWidth"});

    // Out of range: ignored without a notice; a negative width hides the column.
    clear();
    grid->setColWidth(3, 500);
    grid->setColWidth(-1, 500);
    grid->setColAlignment(3, 1);
    grid->setColAlignment(0, 7);
    EXPECT_TRUE(notified.isEmpty());
    grid->setColWidth(2, -40);
    EXPECT_EQ(grid->model().ColWidths[2], 0);
    EXPECT_FALSE(grid->ColHeading(2)->visible());
}

TEST_F(Grid, ANewInstanceStartsWithThreeColumnsOf1200)
{
    DarkGrid fresh(&form);
    fresh.initNew();
    EXPECT_EQ(fresh.Cols(), 1);
    EXPECT_EQ(fresh.Row(), 1);
    EXPECT_TRUE(fresh.Enabled());
    fresh.setCols(3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(fresh.ColHeading(j)->width(), 1200) << j;
        EXPECT_TRUE(fresh.ColHeading(j)->visible()) << j;
        EXPECT_EQ(fresh.ColHeading(j)->caption(), QStringLiteral("Heading%1").arg(j));
    }
    EXPECT_EQ(fresh.ColHeading(2)->left(), 165 + 2 * (1200 - 15));
}

TEST_F(Grid, CellsStoreTheLeadingBlankByAlignmentAndWidth)
{
    fill(5);
    grid->setColAlignment(1, 1);
    grid->setColAlignment(2, 2);
    struct Case {
        int column;
        QVariant value;
        QString stored, read;
    };
    const Case cases[] = {
        {0, "abc", " abc", "abc"},
        {0, " abc", " abc", "abc"},
        {0, "", " ", ""},
        {1, "abc", "abc", "abc"},
        {2, "abc", "abc", "abc"},
        {0, QVariant(), " ", ""},
        {0, true, " True", "True"},
        {0, 42, " 42", "42"},
        {0, QVariant(QVariantList{1, 2}), " ", ""},
        {0, "<b>x</b>", " <b>x</b>", "<b>x</b>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        clear();
        grid->setCellData(c.column, 2, c.value);
        EXPECT_EQ(grid->model().Text(c.column, 2), c.stored);
        EXPECT_EQ(grid->CellData(c.column, 2).toString(), c.read);
        EXPECT_EQ(grid->Cell(c.column, 1)->caption(), c.stored);
        EXPECT_EQ(notified, QStringList{"CellData"});
        EXPECT_TRUE(heard.isEmpty());
    }
    // A column of width 0 stores and reads texts unchanged.
    grid->setColWidth(0, 0);
    grid->setCellData(0, 3, QStringLiteral("abc"));
    EXPECT_EQ(grid->model().Text(0, 3), QStringLiteral("abc"));
    grid->setColWidth(0, 1500);

    // A changed alignment keeps the blanks of texts stored before it.
    grid->setCellData(0, 4, QStringLiteral("left"));
    grid->setColAlignment(0, 2);
    grid->setCellData(0, 5, QStringLiteral("centre"));
    EXPECT_EQ(grid->CellData(0, 4).toString(), QStringLiteral(" left"));
    EXPECT_EQ(grid->CellData(0, 5).toString(), QStringLiteral("centre"));
}

TEST_F(Grid, TextsStoredForLaterAreMadeWhenShownOrReadAsSetCellDataStoresThem)
{
    // Two lists side by side: one given its texts made at once, the other
    // given them for later; each finisher counts the texts it made.
    ui::Form other;
    other.resize(400, 300);
    auto *eager = new DarkGrid(&other);
    eager->load(PropertyBag());
    other.show();
    int made = 0;
    auto finish = [&made](const QString &text) {
        ++made;
        return text + QStringLiteral(" #");
    };
    for (DarkGrid *g : {grid, eager}) {
        g->setCols(2);
        g->setColWidth(0, 1500);
        g->setColWidth(1, 1200);
        g->setRows(300);
    }
    grid->setCellFinisher(0, finish);
    clear();
    const QStringList titles = {"plain", " led by a blank", "", "two\nlines"};
    for (int r = 1; r <= 300; ++r) {
        const QString title = titles[r % titles.size()] + QString::number(r);
        grid->setCellDataLater(0, r, title);
        eager->setCellData(0, r, finish(title));
        grid->setCellData(1, r, QStringLiteral("path %1").arg(r));
    }
    made = 0;
    // Only the shown rows were made; each later store told the host as a set would.
    EXPECT_EQ(notified.count(QStringLiteral("CellData")), 600);
    auto shown = [](DarkGrid *g) {
        QStringList captions;
        for (int s = 0; s < g->SlotCount(); ++s)
            captions << g->Cell(0, s)->caption();
        return captions;
    };
    EXPECT_EQ(shown(grid), shown(eager));
    EXPECT_EQ(made, 0);
    // A row read or scrolled to is made then, once, and reads as the other list's.
    for (int r : {150, 2, 299, 150}) {
        EXPECT_EQ(grid->CellData(0, r), eager->CellData(0, r)) << r;
        EXPECT_EQ(grid->model().Text(0, r), eager->model().Text(0, r)) << r;
    }
    EXPECT_EQ(made, 2);
    for (DarkGrid *g : {grid, eager}) {
        g->scrollBar()->setValue(250);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown(grid), shown(eager));
    // A cell set at once replaces a text waiting to be made; fewer rows drop
    // the waiting ones, and rows that come back are empty.
    grid->setCellData(0, 280, QStringLiteral("now"));
    EXPECT_EQ(grid->CellData(0, 280).toString(), QStringLiteral("now"));
    grid->setRows(100);
    grid->setRows(300);
    EXPECT_EQ(grid->model().Text(0, 200), QString());
    // A column aligned right takes no leading blank, as with setCellData.
    grid->setColAlignment(0, 1);
    eager->setColAlignment(0, 1);
    grid->setCellDataLater(0, 120, QStringLiteral("right"));
    eager->setCellData(0, 120, finish(QStringLiteral("right")));
    EXPECT_EQ(grid->model().Text(0, 120), eager->model().Text(0, 120));
    EXPECT_EQ(grid->model().Text(0, 120), QStringLiteral("right #"));
}

TEST_F(Grid, CellAddressesAreBroughtIntoRange)
{
    fill(5);
    struct Case {
        int column, row;
        int wantColumn, wantRow; // row 0: the heading
    };
    const Case cases[] = {{0, 9, 0, 5}, {4, 1, 2, 1}, {1, -3, 1, 0}, {-2, 2, 0, 2}, {32767, 32767, 2, 5}, {0, 0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.column).arg(c.row).toStdString());
        grid->setCellData(c.column, c.row, QStringLiteral("here"));
        if (c.wantRow == 0)
            EXPECT_EQ(grid->ColHeading(c.wantColumn)->caption(), QStringLiteral("here"));
        else
            EXPECT_EQ(grid->model().Text(c.wantColumn, c.wantRow), QStringLiteral(" here"));
        EXPECT_EQ(grid->CellData(c.column, c.row).toString(), QStringLiteral("here"));
        // Reset what was written.
        grid->setCellData(c.wantColumn, c.wantRow, QStringLiteral("x"));
    }
    // The heading reads back as assigned, blank and all.
    grid->setCellData(1, 0, QStringLiteral(" Artist"));
    EXPECT_EQ(grid->CellData(1, 0).toString(), QStringLiteral(" Artist"));
}

TEST_F(Grid, RowSelFlagsAndTheRunningCount)
{
    fill(4);
    EXPECT_FALSE(grid->RowSel(0));
    grid->setRowSel(1, true);
    EXPECT_TRUE(grid->RowSel(0)); // row 0 reads row 1's flag
    EXPECT_TRUE(grid->RowSel(1));
    EXPECT_FALSE(grid->RowSel(5));
    EXPECT_FALSE(grid->RowSel(-1));
    EXPECT_EQ(heard, QStringList{"SelectionChanged 1"});
    EXPECT_EQ(notified, QStringList{"RowSel"});
    EXPECT_TRUE(grid->SelPictureRow(0)->visible());
    EXPECT_FALSE(grid->SelLabelRow(0)->visible());

    // Rows + 1 and 0: nothing, not even a notice.
    clear();
    grid->setRowSel(5, true);
    grid->setRowSel(0, true);
    grid->setRowSel(-4, false);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(notified.isEmpty());
    EXPECT_EQ(grid->RowsSelected(), 1);

    // True twice counts twice, up to Rows.
    for (int i = 0; i < 6; ++i)
        grid->setRowSel(2, true);
    EXPECT_EQ(grid->RowsSelected(), 4);

    // False on an unselected row at count 0 leaves 0 and raises both events.
    grid->ResetSelectedRows();
    EXPECT_EQ(grid->RowsSelected(), 0);
    EXPECT_TRUE(grid->RowSel(1)); // the flags stay
    clear();
    grid->setRowSel(3, false);
    EXPECT_EQ(grid->RowsSelected(), 0);
    EXPECT_EQ(heard, (QStringList{"RowsDeselected", "SelectionChanged 3"}));
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("4 total items / 0 items selected"));
}

TEST_F(Grid, CurrentRowAssignments)
{
    fill(10);
    grid->setRow(10);
    clear();
    // The requested row differs from the previous one: the event, though Row stays 10.
    grid->setRow(50);
    EXPECT_EQ(grid->Row(), 10);
    EXPECT_EQ(heard, QStringList{"RowColChange"});
    EXPECT_EQ(notified, QStringList{"Row"});
    clear();
    grid->setRow(10);
    grid->setRow(0);
    grid->setRow(-5);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(notified.isEmpty());

    // Fewer rows keep the current row; the next assignment brings it into range.
    grid->setRow(8);
    grid->setRows(3);
    EXPECT_EQ(grid->Row(), 8);
    grid->setRow(8);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Cell(0, 2)->backColor(), DarkGrid::CurrentBack);

    // Below the last slot: the row comes to the lowest slot; above the first: to slot 0.
    fill(40);
    grid->setRow(1);
    grid->setRow(25);
    EXPECT_EQ(grid->TopRow(), 15);
    EXPECT_EQ(grid->scrollBar()->value(), 15);
    EXPECT_EQ(grid->Cell(0, 9)->caption(), QStringLiteral(" r25c0"));
    EXPECT_EQ(grid->Cell(0, 9)->foreColor(), DarkGrid::CurrentFore);
    EXPECT_EQ(grid->Cell(0, 8)->foreColor(), DarkGrid::CellFore);
    grid->setRow(7);
    EXPECT_EQ(grid->TopRow(), 6);
    EXPECT_EQ(grid->Cell(0, 0)->caption(), QStringLiteral(" r7c0"));
    EXPECT_EQ(grid->Cell(1, 0)->backColor(), DarkGrid::CurrentBack);
    // On screen: only the colours move.
    grid->setRow(9);
    EXPECT_EQ(grid->TopRow(), 6);
    EXPECT_EQ(grid->Cell(2, 0)->backColor(), DarkGrid::CellBack);
    EXPECT_EQ(grid->Cell(2, 2)->backColor(), DarkGrid::CurrentBack);

    // With no rows there is no current row and the view stays at the top.
    grid->setRows(0);
    clear();
    grid->setRow(1);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_EQ(heard, QStringList{"RowColChange"});
}

TEST_F(Grid, HighlightCurrentRowScrollsNoFurtherThanTheLastPage)
{
    fill(30);
    grid->setRow(12);
    grid->HighlightCurrentRow();
    EXPECT_EQ(grid->TopRow(), 11);
    EXPECT_EQ(grid->scrollBar()->value(), 11);
    EXPECT_EQ(grid->Cell(0, 0)->caption(), QStringLiteral(" r12c0"));
    // Near the end the last page stays full: no slot keeps the text of another row.
    grid->setRow(27);
    grid->HighlightCurrentRow();
    EXPECT_EQ(grid->TopRow(), 20);
    EXPECT_EQ(grid->scrollBar()->value(), 20);
    EXPECT_EQ(grid->Cell(0, 6)->backColor(), DarkGrid::CurrentBack);
    EXPECT_EQ(grid->Cell(0, 9)->caption(), QStringLiteral(" r30c0"));
    // The control's own scroll redrew once: a later scroll is not swallowed.
    grid->scrollBar()->setValue(5);
    EXPECT_EQ(grid->TopRow(), 5);
    EXPECT_EQ(grid->Cell(0, 0)->caption(), QStringLiteral(" r6c0"));
}

TEST_F(Grid, SlotsFollowTheRows)
{
    ASSERT_EQ(grid->RowsPerPage(), 10);
    fill(20);
    EXPECT_EQ(grid->slotsBuilt(), 10);
    EXPECT_EQ(grid->SlotCount(), 10);
    grid->setRows(3);
    EXPECT_EQ(grid->slotsBuilt(), 3);
    for (int s = 3; s < 10; ++s) {
        EXPECT_EQ(grid->Cell(0, s), nullptr);
        EXPECT_EQ(grid->SelLabelRow(s), nullptr);
    }
    EXPECT_EQ(captions(0), (QStringList{" r1c0", " r2c0", " r3c0"}));

    grid->setRows(20);
    EXPECT_EQ(grid->slotsBuilt(), 10);
    for (int s = 3; s < 10; ++s) {
        EXPECT_EQ(grid->Cell(1, s)->caption(), QString()) << s;
        EXPECT_TRUE(grid->SelLabelRow(s)->visible());
        EXPECT_FALSE(grid->SelPictureRow(s)->visible());
    }
    // The rows that remained kept their texts; the others are new and empty.
    EXPECT_EQ(grid->CellData(1, 3).toString(), QStringLiteral("r3c1"));
    EXPECT_EQ(grid->CellData(1, 20).toString(), QString());

    grid->setRows(0);
    EXPECT_EQ(grid->SlotCount(), 0);
    EXPECT_EQ(grid->slotsBuilt(), 1);
    EXPECT_FALSE(grid->SelLabelRow(0)->visible());
    EXPECT_FALSE(grid->SelPictureRow(0)->visible());
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(grid->Cell(c, 0)->visible());
    EXPECT_EQ(grid->RowsSelected(), 0);

    // Slot 0 comes back with the first row.
    grid->setRows(1);
    EXPECT_TRUE(grid->Cell(0, 0)->visible());
    EXPECT_TRUE(grid->SelLabelRow(0)->visible());
}

TEST_F(Grid, TheFooterCountsItemsAndSelectedItems)
{
    fill(12);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("12 total items / 0 items selected"));
    EXPECT_EQ(grid->SelectionCount().width(), 4200 - 345);
    EXPECT_EQ(grid->scrollBar()->maximum(), 2);

    fill(1);
    grid->setRowSel(1, true);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("1 total item / 1 item selected"));

    fill(1000);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("1000 total items / 0 items selected"));

    // HideTotalCount shows at the next rewrite.
    grid->setHideTotalCount(true);
    EXPECT_EQ(notified, QStringList{"HideTotalCount"});
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("1000 total items / 0 items selected"));
    grid->setRowSel(3, true);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("1 item selected"));
    grid->setHideTotalCount(false);

    // 3000 wide: a footer of 2655 shows the selected part only.
    grid->moveUnits(0, 0, 3000, 3000);
    grid->setRowSel(4, true);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("2 items selected"));
    grid->moveUnits(0, 0, 3240, 3000);
    grid->setRowSel(4, true);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("1000 total items / 3 items selected"));

    grid->setRows(0);
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("0 total items / 0 items selected"));
}

TEST_F(Grid, ClicksOnTextAndMarkerCells)
{
    fill(30);
    grid->scrollBar()->setValue(5);
    ASSERT_EQ(grid->TopRow(), 5);
    grid->setRow(7);
    clear();

    QTest::mouseClick(grid, Qt::LeftButton, {}, onText(3, 1));
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(heard, (QStringList{"RowColChange", "Click"}));
    EXPECT_EQ(grid->Cell(2, 3)->backColor(), DarkGrid::CurrentBack);
    EXPECT_EQ(grid->Cell(0, 3)->foreColor(), DarkGrid::CurrentFore);
    EXPECT_EQ(grid->Cell(0, 1)->backColor(), DarkGrid::CellBack);
    // The current row again: Click alone.
    clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, onText(3, 2));
    EXPECT_EQ(heard, QStringList{"Click"});

    // The marker of that slot toggles row 9 and leaves Row.
    grid->setRow(12);
    clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, onMarker(3));
    EXPECT_EQ(heard, (QStringList{"RowSelected 9", "SelectionChanged 9"}));
    EXPECT_EQ(grid->Row(), 12);
    EXPECT_TRUE(grid->RowSel(9));
    EXPECT_TRUE(grid->SelPictureRow(3)->visible());
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("30 total items / 1 item selected"));
    clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, onMarker(3));
    EXPECT_EQ(heard, (QStringList{"RowsDeselected", "RowDeselected 9", "SelectionChanged 9"}));
    EXPECT_FALSE(grid->RowSel(9));

    // A double click on a marker toggles once and raises DblClick.
    clear();
    support::DoubleClick(grid, onMarker(4));
    EXPECT_EQ(heard, (QStringList{"RowSelected 10", "SelectionChanged 10", "DblClick"}));
    EXPECT_TRUE(grid->RowSel(10));
    clear();
    support::DoubleClick(grid, onText(0));
    EXPECT_EQ(heard, (QStringList{"RowColChange", "Click", "DblClick"}));
    EXPECT_EQ(grid->Row(), 6);

    // A disabled list takes no input.
    grid->setEnabled(false);
    clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, onMarker(2));
    QTest::mouseClick(grid, Qt::LeftButton, {}, onText(2));
    EXPECT_EQ(heard, QStringList());
    EXPECT_EQ(notified, QStringList());
    grid->setEnabled(true);

    // Headings, the footer and the marker heading react to nothing.
    clear();
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(100, grid->height() - 10));
    EXPECT_TRUE(heard.isEmpty()) << heard.join(',').toStdString();
}

TEST_F(Grid, Keys)
{
    fill(30);
    grid->setRow(1);
    grid->setFocus();
    clear();
    auto release = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyPress(grid, key, modifiers);
        QTest::keyRelease(grid, key, modifiers);
    };
    // Ctrl+Up on row 1 and Ctrl+Down on the last change nothing but raise KeyUp.
    release(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(heard, QStringList{"KeyUp 38 2"});
    grid->setRow(30);
    clear();
    release(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 30);
    EXPECT_EQ(heard, QStringList{"KeyUp 40 2"});
    clear();
    release(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 29);
    EXPECT_EQ(heard, (QStringList{"RowColChange", "KeyUp 38 2"}));

    // Space toggles the current row; with Shift it toggles nothing.
    clear();
    release(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_FALSE(grid->RowSel(29));
    EXPECT_EQ(heard, QStringList{"KeyUp 32 1"});
    clear();
    release(Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(grid->RowSel(29));
    EXPECT_EQ(heard, (QStringList{"RowSelected 29", "SelectionChanged 29", "KeyUp 32 0"}));

    // Plain Up and Down scroll the view by a row and leave Row.
    const int top = grid->TopRow();
    release(Qt::Key_Up, Qt::NoModifier);
    release(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(grid->TopRow(), top - 2);
    EXPECT_EQ(grid->scrollBar()->value(), top - 2);
    release(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(grid->TopRow(), top - 1);
    EXPECT_EQ(grid->Row(), 29);
    EXPECT_EQ(grid->Cell(0, 0)->caption(), QStringLiteral(" r%1c0").arg(top));

    // Space with the current row scrolled away: only the flag, the count and the events.
    grid->scrollBar()->setValue(0);
    clear();
    release(Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(grid->RowSel(29));
    EXPECT_EQ(heard, (QStringList{"RowsDeselected", "RowDeselected 29", "SelectionChanged 29", "KeyUp 32 0"}));

    // The focused scroll bar hands its keys to the list.
    grid->scrollBar()->setFocus();
    clear();
    QTest::keyPress(grid->scrollBar(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyRelease(grid->scrollBar(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 30);
    EXPECT_EQ(grid->TopRow(), 20);
    EXPECT_EQ(heard, (QStringList{"RowColChange", "KeyUp 40 2"}));
}

TEST_F(Grid, EveryHeightSettlesInOneResize)
{
    form.resize(800, 500);
    ASSERT_NO_FATAL_FAILURE(support::ExpectEveryHeightSettles(
        *grid, 4200, 6000, &DarkGridModel::SnapHeight, [this](const DarkGridModel::Snap &snap) {
            EXPECT_EQ(grid->scrollBar()->geometry(), QRect(260, 0, 16, (snap.Height - 60) / Tpp));
            EXPECT_EQ(grid->SelectionCount().top(), snap.Height - 345);
        }));
    grid->moveUnits(0, 0, 4200, 3000);
    EXPECT_EQ(grid->heightUnits(), 2730);
    EXPECT_EQ(grid->RowsPerPage(), 10);
    for (int width = 0; width <= 10000; width += 4 * Tpp) {
        grid->moveUnits(0, 0, width, 2730);
        ASSERT_EQ(grid->widthUnits(), width);
        ASSERT_EQ(grid->SelectionCount().width(), std::max(width - 345, 0));
    }
    // A hidden control settles too, before its first showing.
    DarkGrid hidden;
    hidden.load(PropertyBag());
    hidden.moveUnits(0, 0, 4200, 4000);
    hidden.setRows(20);
    EXPECT_EQ(hidden.heightUnits(), 3780);
    EXPECT_EQ(hidden.RowsPerPage(), 15);
    EXPECT_EQ(hidden.slotsBuilt(), 15);
}

TEST_F(Grid, StoredPropertiesRoundTrip)
{
    const auto placed = support::StoreAndPlaceGrid<DarkGrid>(form, {2, 5, 1, 3},
                                                             [](DarkGrid &fresh) { fresh.setHideTotalCount(true); });
    EXPECT_TRUE(placed->HideTotalCount());
    EXPECT_EQ(placed->SlotCount(), 5);

    // An empty bag: the defaults, and with no rows no current row.
    const auto empty = support::PlaceGridFromEmptyBag<DarkGrid>(form);
    EXPECT_EQ(static_cast<quint64>(empty->hwnd()), empty->windowId());
}

TEST_F(Grid, DraggingTheThumbToTheEndRedrawsTheSlotsFromTheArrays)
{
    fill(200);
    const int before = int(grid->graphics().size());
    QScrollBar *bar = grid->scrollBar();
    const QRect thumb = support::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    ASSERT_TRUE(thumb.isValid());
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    for (int y = thumb.center().y(); y <= bar->height(); y += 10)
        QTest::mouseMove(bar, QPoint(thumb.center().x(), y));
    QTest::mouseMove(bar, QPoint(thumb.center().x(), bar->height() + 50));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(thumb.center().x(), bar->height() + 50));
    EXPECT_EQ(bar->value(), 190);
    EXPECT_EQ(grid->TopRow(), 190);
    QStringList want;
    for (int r = 191; r <= 200; ++r)
        want << QStringLiteral(" r%1c1").arg(r);
    EXPECT_EQ(captions(1), want);
    // No cells beyond the slots: scrolling made none.
    EXPECT_EQ(int(grid->graphics().size()), before);
    // Heading 3, marker heading, footer; per slot three cells, marker label and picture.
    EXPECT_EQ(before, 3 + 1 + 1 + 10 * 5);
}

TEST_F(Grid, AwkwardTextsAreFittedToTheirCells)
{
    fill(3);
    const QString longText = QString(10000, QLatin1Char('w'));
    const QString texts[] = {
        QString(),
        longText,
        "first line\nsecond line that is rather long",
        "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\tm\tn",
        "<b>x</b>",
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd \u05d6\u05d4 \u05d8\u05e7\u05e1\u05d8 "
                          "\u05d0\u05e8\u05d5\u05da \u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3"),
        QString::fromUtf8("\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5"
                          "\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5\U0001F3B5"),
    };
    const QFontMetrics metrics = grid->surface().fontMetrics(grid->font());
    for (const QString &text : texts) {
        SCOPED_TRACE(text.left(30).toStdString());
        grid->setCellData(2, 2, text); // 900 wide, room 840
        const QString shown = grid->Cell(2, 1)->caption();
        EXPECT_TRUE((QLatin1Char(' ') + text).startsWith(shown));
        EXPECT_LE(metrics.horizontalAdvance(shown) * Tpp, 840);
        EXPECT_EQ(grid->CellData(2, 2).toString(), text);
    }
    QTest::qWait(10);
    support::SaveSnapshot(grid, QStringLiteral("darkgrid_awkward_texts"));
}

TEST_F(Grid, TheCellsTakeTheHostsFontAndAreFittedWithIt)
{
    fill(2);
    const QString text = QStringLiteral("Wide Words Within The Column");
    grid->setCellData(2, 1, text);
    const QString small = grid->Cell(2, 0)->caption();
    QFont big = form.font();
    big.setPointSizeF(big.pointSizeF() * 2);
    form.setSurfaceFont(big);
    EXPECT_EQ(grid->font().pointSizeF(), big.pointSizeF());
    EXPECT_EQ(grid->Cell(2, 0)->font().pointSizeF(), big.pointSizeF());
    EXPECT_EQ(grid->SelectionCount().font().pointSizeF(), big.pointSizeF());
    const QString large = grid->Cell(2, 0)->caption();
    EXPECT_LT(large.size(), small.size());
    EXPECT_TRUE(small.startsWith(large));
}

TEST_F(Grid, TheHostMayChangeRowsAndRowFromItsHandlers)
{
    fill(20);
    int depth = 0;
    grid->RowColChange.connect([&] {
        if (depth++ == 0)
            grid->setRows(0);
    });
    QTest::mouseClick(grid, Qt::LeftButton, {}, onText(4));
    EXPECT_EQ(grid->Rows(), 0);
    EXPECT_EQ(grid->SlotCount(), 0);
    EXPECT_EQ(heard.last(), QStringLiteral("Click"));

    fill(20);
    grid->RowSelected.connect([&](int &row) {
        grid->setRows(2);
        grid->setRow(row);
    });
    QTest::mouseClick(grid, Qt::LeftButton, {}, onMarker(6));
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->slotsBuilt(), 2);
    EXPECT_EQ(grid->RowsSelected(), 1);
    EXPECT_EQ(heard.last(), QStringLiteral("SelectionChanged 7"));

    // Large counts and back.
    grid->setRows(32767);
    EXPECT_EQ(grid->scrollBar()->maximum(), 32757);
    grid->setCellData(0, 32767, QStringLiteral("last"));
    grid->setRow(32767);
    EXPECT_EQ(grid->Cell(0, 9)->caption(), QStringLiteral(" last"));
    grid->setRows(0);
    grid->setRows(20);
    EXPECT_EQ(grid->SlotCount(), 10);
    EXPECT_EQ(grid->scrollBar()->maximum(), 10);
    EXPECT_EQ(grid->TopRow(), 0);
    grid->HighlightCurrentRow();
    EXPECT_EQ(grid->TopRow(), 10);
}

TEST_F(Grid, SnapshotOfTwelveRowsWithACurrentAndTwoSelectedRows)
{
    fill(12);
    grid->setCellData(0, 0, QStringLiteral("Title"));
    grid->setCellData(1, 0, QStringLiteral("Artist"));
    grid->setCellData(2, 0, QStringLiteral("Time"));
    grid->setRow(4);
    grid->setRowSel(2, true);
    grid->setRowSel(5, true);
    QTest::qWait(20);
    const QImage image = grid->grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("darkgrid_twelve_rows"));

    // Markers: black exactly where x <= min(y, 9 - y), centred in the marker cell.
    for (int slot : {1, 4}) {
        const QRect cell = grid->SelPictureRow(slot)->pixelBounds();
        ASSERT_EQ(cell.size(), QSize(11, 14));
        const QPoint origin = cell.topLeft() + QPoint(2, 2);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(support::PixelAt(image, origin.x() + x, origin.y() + y),
                          x <= std::min(y, 9 - y) ? RGB(0, 0, 0) : RGB(192, 192, 192))
                    << slot << ": " << x << "," << y;
    }
    // Text pixels lie between the cell's background and its text colour, and
    // the strongest of them (a stem) is all but the text colour.
    auto expectCellColours = [&](int column, int slot, Colour back, Colour fore) {
        const QRect r = grid->Cell(column, slot)->pixelBounds();
        double strongest = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const Colour c = support::PixelAt(image, x, y);
                for (int channel = 0; channel < 24; channel += 8) {
                    const int v = (c >> channel) & 0xFF, a = (back >> channel) & 0xFF, b = (fore >> channel) & 0xFF;
                    ASSERT_GE(v, std::min(a, b) - 2) << column << "," << slot << " at " << x << "," << y;
                    ASSERT_LE(v, std::max(a, b) + 2) << column << "," << slot << " at " << x << "," << y;
                    if (a != b)
                        strongest = std::max(strongest, double(v - a) / (b - a));
                }
            }
        }
        EXPECT_GT(strongest, 0.8) << column << "," << slot;
        EXPECT_EQ(support::PixelAt(image, r.right(), r.bottom()), back);
    };
    for (int c = 0; c < 3; ++c) {
        expectCellColours(c, 3, RGB(192, 192, 192), RGB(255, 128, 0));
        for (int slot : {0, 1, 2, 4, 9})
            expectCellColours(c, slot, RGB(0, 0, 0), RGB(255, 255, 255));
    }
    // The rows are 15 twips apart: one black pixel line between two slots.
    const QRect first = grid->Cell(0, 0)->pixelBounds();
    EXPECT_EQ(grid->Cell(0, 1)->pixelBounds().top() - first.bottom(), 2);
    EXPECT_EQ(support::PixelAt(image, first.left() + 3, first.bottom() + 1), RGB(0, 0, 0));
    // The footer: its text in black on light grey inside the sunken frame.
    EXPECT_EQ(grid->SelectionCount().caption(), QStringLiteral("12 total items / 2 items selected"));
    const QRect footer = grid->SelectionCount().pixelBounds();
    EXPECT_EQ(footer, QRect(1, 182 - 23, 257, 17));
    EXPECT_EQ(support::PixelAt(image, footer.left(), footer.top()), RGB(128, 128, 128));
    EXPECT_EQ(support::PixelAt(image, footer.right(), footer.bottom()), RGB(255, 255, 255));
    int dark = 0;
    for (int y = footer.top() + 2; y < footer.bottom() - 1; ++y)
        for (int x = footer.left() + 2; x < footer.right() - 1; ++x)
            dark += QColor(image.pixel(x, y)).value() < 64;
    EXPECT_GT(dark, 40);
}
