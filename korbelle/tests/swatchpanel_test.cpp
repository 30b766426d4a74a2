// The swatch panel on the real main window, over a copy of the delivered
// data file: loading the grid (rows that are no swatch passed over), the
// scroll bar's rows, picks with each button, and adding swatches through
// " New Swatch" (names, the empty name, a full row, a failed store).
#include "common/DataFile.h"
#include "common/SwatchTable.h"
#include "korbelle/ColorPanel.h"
#include "korbelle/KorbelleModule.h"
#include "korbelle/MainForm.h"
#include "korbelle/SwatchCells.h"
#include "korbelle/SwatchPanel.h"
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/PictureDocument.h"
#include "korbelle/frmNewSwatch.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/KorbelleShell.h"
#include "tests/support/Snapshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace korbelle;

namespace {

class SwatchPanelTest : public support::KorbelleShellTest {
protected:
    void SetUp() override
    {
        KorbelleShellTest::SetUp();
        ASSERT_TRUE(OpenDataFile());
        ASSERT_TRUE(DataConnection.execute(QStringLiteral("DELETE FROM ColorSwatches")));
    }
    void TearDown() override
    {
        KorbelleShellTest::TearDown();
        if (DataConnection.isOpen())
            DataConnection.close();
    }

    // Rows of ColorSwatches as they stand in the table.
    void putRows(const QStringList &texts)
    {
        Transaction transaction(DataConnection);
        Statement insert = DataConnection.prepare(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES (?)"));
        for (const QString &text : texts) {
            insert.reset();
            ASSERT_TRUE(insert.bind(1, text).run());
        }
        ASSERT_TRUE(transaction.commit());
    }
    void putSwatches(int count)
    {
        QStringList rows;
        for (int i = 0; i < count; ++i)
            rows << QStringLiteral("%1 Swatch %2").arg(i * 1000).arg(i);
        putRows(rows);
    }
    QStringList tableRows()
    {
        Statement query =
            DataConnection.prepare(QStringLiteral("SELECT ColorNumber FROM ColorSwatches ORDER BY rowid"));
        QStringList rows;
        while (query.next())
            rows << query.columnText(0);
        return rows;
    }

    SwatchPanel &swatches() { return *form->Swatches; }
    frmNewSwatch *dialog() { return qobject_cast<frmNewSwatch *>(windows.Window(KorbelleWindow::frmNewSwatch)); }
    // A click on the viewport below the cells opens the dialog.
    frmNewSwatch &openDialog()
    {
        QTest::mouseClick(swatches().Background, Qt::LeftButton, {}, QPoint(60, 85));
        EXPECT_TRUE(dialog() && dialog()->isVisible());
        return *dialog();
    }
    void addSwatch(const QString &name, Colour colour)
    {
        Drawing().SelColor[0] = colour;
        frmNewSwatch &d = openDialog();
        d.txtSwatch->setText(name);
        QTest::mouseClick(d.Command1[0], Qt::LeftButton);
    }
    static QString plainTip(const QString &tip)
    {
        QTextDocument document;
        document.setHtml(tip);
        return document.toPlainText();
    }
};

} // namespace

TEST_F(SwatchPanelTest, AnEmptyTableGetsItsFirstSwatchWhichComesBackAfterARestart)
{
    load();
    EXPECT_TRUE(swatches().Swatch().empty());
    EXPECT_FALSE(swatches().ScrollSwatch->isEnabled());

    Drawing().SelColor[0] = RGB(255, 0, 0);
    frmNewSwatch &d = openDialog();
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d.SwatchColor->backColor(), RGB(255, 0, 0));
    EXPECT_EQ(d.txtSwatch->maxLength(), 40);
    // An empty name is refused and the dialog stays.
    QTest::mouseClick(d.Command1[0], Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Name required\tYou have to enter a name for the swatch.")});
    ASSERT_TRUE(dialog() && dialog()->isVisible());
    // Enter in the name box adds it.
    QTest::keyClicks(d.txtSwatch, QStringLiteral("Poppy"));
    QTest::keyClick(d.txtSwatch, Qt::Key_Return);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    ASSERT_EQ(swatches().Swatch().size(), 1u);
    EXPECT_EQ(swatches().Swatch()[0].colour, RGB(255, 0, 0));
    EXPECT_EQ(swatches().CellRect(0), QRect(0, 0, 13, 13));
    EXPECT_EQ(tableRows(), QStringList{QStringLiteral("255 Poppy")});

    // Cancel and Esc add nothing.
    frmNewSwatch &cancelled = openDialog();
    cancelled.txtSwatch->setText(QStringLiteral("Not this"));
    QTest::mouseClick(cancelled.Command1[1], Qt::LeftButton);
    QTest::keyClick(openDialog().txtSwatch, Qt::Key_Escape);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(tableRows().size(), 1);

    closeForm();
    ASSERT_TRUE(OpenDataFile());
    load();
    ASSERT_EQ(swatches().Swatch().size(), 1u);
    EXPECT_EQ(swatches().Swatch()[0].name, QStringLiteral("Poppy"));
}

TEST_F(SwatchPanelTest, TheScrollBarCountsTheRowsBegunBeyondSeven)
{
    const struct {
        int count;
        bool enabled;
        int maximum;
        QPoint last;
    } cases[] = {
        {1, false, 0, {0, 0}},    {10, false, 0, {108, 0}}, {69, false, 0, {96, 72}},
        {70, true, 1, {108, 72}}, {71, true, 1, {0, 84}},   {100, true, 4, {108, 108}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(DataConnection.execute(QStringLiteral("DELETE FROM ColorSwatches")));
        putSwatches(c.count);
        load();
        SwatchPanel &s = swatches();
        ASSERT_EQ(int(s.Swatch().size()), c.count);
        EXPECT_EQ(s.ScrollSwatch->isEnabled(), c.enabled);
        EXPECT_EQ(s.ScrollSwatch->maximum(), c.maximum);
        EXPECT_EQ(s.Swatch().back().place, c.last);
        // The display covers every row begun.
        EXPECT_GE(s.Display->height(), c.last.y() + 13);
        if (c.count == 100) {
            s.ScrollSwatch->setValue(3);
            EXPECT_EQ(s.Display->y(), -36);
            s.ScrollSwatch->setValue(0);
            EXPECT_EQ(s.Display->y(), 0);
        }
        closeForm();
        ASSERT_TRUE(OpenDataFile());
    }
}

TEST_F(SwatchPanelTest, RowsThatAreNoSwatchArePassedOverWithoutAGapAndNamesStayAsTyped)
{
    putRows({QString(), QStringLiteral("abc x"), QStringLiteral("-5 x"), QStringLiteral("16777216 x"),
             QStringLiteral("99999999999 x"), QStringLiteral("007 x"), QStringLiteral("255    two  words "),
             QStringLiteral("65280 <b>x</b> \"q\" \u263A"), QStringLiteral("16777215 tab\there")});
    load();
    const auto &cells = swatches().Swatch();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].colour, 7u);
    EXPECT_EQ(cells[0].name, QStringLiteral("x"));
    EXPECT_EQ(cells[1].colour, 255u);
    EXPECT_EQ(cells[1].name, QStringLiteral("two  words"));
    EXPECT_EQ(cells[1].place, QPoint(12, 0)) << "no gap";
    EXPECT_EQ(cells[2].colour, RGB(0, 255, 0));
    // The tool tips show the names as typed: no markup, the blanks kept.
    EXPECT_EQ(plainTip(swatches().ToolTipOf(1)), QStringLiteral("two  words"));
    EXPECT_EQ(plainTip(swatches().ToolTipOf(2)), QStringLiteral("<b>x</b> \"q\" \u263A"));
    EXPECT_EQ(swatches().CellAt(QPoint(12, 5)), 1) << "the later cell lies in front";
    EXPECT_EQ(swatches().CellAt(QPoint(60, 5)), -1);

    // Names added: 40 characters, blanks only (empty after a restart), markup.
    const QString forty(40, QLatin1Char('n'));
    for (const QString &name : {forty, QStringLiteral("   "), QStringLiteral("<i>y</i>")})
        addSwatch(name, RGB(1, 2, 3));
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[4].name, forty);
    EXPECT_EQ(cells[5].name, QStringLiteral("   "));
    EXPECT_EQ(plainTip(swatches().ToolTipOf(6)), QStringLiteral("<i>y</i>"));
    closeForm();
    ASSERT_TRUE(OpenDataFile());
    load();
    ASSERT_EQ(swatches().Swatch().size(), 7u);
    EXPECT_EQ(swatches().Swatch()[5].name, QString());
    EXPECT_EQ(swatches().Swatch()[6].name, QStringLiteral("<i>y</i>"));
}

TEST_F(SwatchPanelTest, TheLeftButtonSetsTheForegroundAndAnyOtherTheBackground)
{
    putRows({QStringLiteral("255 Red"), QStringLiteral("16711680 Blue")});
    load();
    newPicture(QStringLiteral("Untitled"), false);
    PictureDocument &doc = Windows().ActivePaintWindow()->document();
    ColorPanel &colours = *form->Colors;
    const struct {
        Qt::MouseButton button;
        int cell, slot;
    } cases[] = {{Qt::LeftButton, 0, 0}, {Qt::RightButton, 1, 1}, {Qt::MiddleButton, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        Drawing().SelColor = {RGB(9, 9, 9), RGB(8, 8, 8)};
        QTest::mousePress(swatches().Display, c.button, {}, swatches().CellRect(c.cell).center());
        QTest::mouseRelease(swatches().Display, c.button, {}, swatches().CellRect(c.cell).center());
        const Colour cell = swatches().Swatch()[size_t(c.cell)].colour;
        EXPECT_EQ(Drawing().SelColor[size_t(c.slot)], cell);
        EXPECT_EQ(Drawing().SelColor[size_t(1 - c.slot)], c.slot == 0 ? RGB(8, 8, 8) : RGB(9, 9, 9));
        EXPECT_EQ(colours.ActiveColorIndex, c.slot);
        EXPECT_EQ(ChooserColorIndex, c.slot);
        EXPECT_EQ(colours.SelColor[size_t(c.slot)]->backColor(), cell);
        EXPECT_EQ(c.slot == 0 ? doc.TextInput.ForeColor : doc.TextInput.BackColor, cell);
    }
    support::SaveSnapshot(form->Picture3, QStringLiteral("korbelle_swatches"));
}

TEST_F(SwatchPanelTest, AfterAFullRowTheNextSwatchStartsANewRowAndShowsAtOnce)
{
    putSwatches(9);
    load();
    addSwatch(QStringLiteral("tenth"), RGB(0, 0, 255));
    SwatchPanel &s = swatches();
    EXPECT_EQ(s.Swatch().back().place, QPoint(108, 0));
    EXPECT_EQ(s.Display->height(), 25) << "a full row begins the next at once";
    addSwatch(QStringLiteral("eleventh"), RGB(0, 255, 255));
    EXPECT_EQ(s.Swatch().back().place, QPoint(0, 12));
    EXPECT_TRUE(s.Display->geometry().contains(s.CellRect(10).translated(s.Display->pos())));
    EXPECT_TRUE(s.Background->rect().contains(s.CellRect(10).translated(s.Display->pos())));
    EXPECT_EQ(tableRows().size(), 11);
    EXPECT_EQ(tableRows().last(), QStringLiteral("16776960 eleventh"));
    support::SaveSnapshot(form->Picture3, QStringLiteral("korbelle_swatches_two_rows"));
}

TEST_F(SwatchPanelTest, ASwatchThatCannotBeStoredIsTakenAwayAndSaidSo)
{
    putSwatches(3);
    load();
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("CREATE TEMP TRIGGER RefuseSwatch BEFORE INSERT ON ColorSwatches "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    addSwatch(QStringLiteral("lost"), RGB(4, 5, 6));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Korbelle\tThe swatch could not be saved.")});
    EXPECT_EQ(swatches().Swatch().size(), 3u);
    EXPECT_EQ(tableRows().size(), 3) << "the other rows stay";
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(SwatchPanelTest, TenThousandRowsAllLoad)
{
    putSwatches(10000);
    load();
    SwatchPanel &s = swatches();
    ASSERT_EQ(s.Swatch().size(), 10000u);
    EXPECT_EQ(s.Swatch().back().place, QPoint(108, 999 * 12));
    EXPECT_EQ(s.ScrollSwatch->maximum(), 1001 - 7);
    s.ScrollSwatch->setValue(s.ScrollSwatch->maximum());
    EXPECT_EQ(s.Display->y() + s.Display->height(), 7 * 12 + 1) << "the last rows in view";
}
