#include "controls/DarkGridModel.h"

#include <gtest/gtest.h>

TEST(DarkGridModel, EveryHeightSnapsToWholeRowsAndStaysThere)
{
    struct Case {
        int asked, height, rowsPerPage;
    };
    const Case cases[] = {
        {3000, 2730, 10}, {4000, 3780, 15}, {0, 1260, 3},     {-15, 1260, 3},      {1110, 1260, 3},
        {1260, 1260, 3},  {1365, 1260, 3},  {1366, 1260, 3},  {1470, 1470, 4},     {1500, 1260, 3},
        {1680, 1680, 5},  {2730, 2730, 10}, {6000, 5880, 25}, {32767, 32550, 152},
    };
    for (const Case &c : cases) {
        const DarkGridModel::Snap snap = DarkGridModel::SnapHeight(c.asked);
        EXPECT_EQ(snap.Height, c.height) << c.asked;
        EXPECT_EQ(snap.RowsPerPage, c.rowsPerPage) << c.asked;
    }
    // Every height comes to rest in one step: its snap snaps to itself.
    for (int h = -100; h <= 6000; ++h) {
        const DarkGridModel::Snap snap = DarkGridModel::SnapHeight(h);
        ASSERT_GE(snap.Height, 1260) << h;
        ASSERT_EQ((snap.Height - 630) % 210, 0) << h;
        ASSERT_EQ(DarkGridModel::SnapHeight(snap.Height).Height, snap.Height) << h;
        ASSERT_EQ(snap.RowsPerPage, (snap.Height - 630) / 210) << h;
    }
}

TEST(DarkGridModel, RangeRules)
{
    DarkGridModel m;
    m.InitialiseNew();
    m.ColCount = 3;
    m.RowCount = 5;
    struct Case {
        int in, column, row;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {2, 2, 2}, {4, 2, 4}, {9, 2, 5}, {32767, 2, 5}};
    for (const Case &c : cases) {
        EXPECT_EQ(m.ClampColumn(c.in), c.column) << c.in;
        EXPECT_EQ(m.ClampRow(c.in), c.row) << c.in;
    }
    m.ColCount = 2;
    EXPECT_EQ(m.ClampColumn(2), 1);
    // Before any column is built (a loaded instance reads its settings first).
    m.ColCount = 0;
    m.RowCount = 0;
    EXPECT_EQ(m.ClampColumn(1), 0);
    EXPECT_EQ(m.ClampRow(3), 0);
}

TEST(DarkGridModel, BottomRowFollowsTopRowThePageAndTheRows)
{
    DarkGridModel m;
    m.RowsPerPage = 10;
    struct Case {
        int top, rows, bottom, topAfter;
    };
    const Case cases[] = {{0, 30, 9, 0}, {25, 30, 29, 25}, {-3, 30, 9, 0}, {0, 4, 3, 0}, {0, 0, 9, 0}};
    for (const Case &c : cases) {
        m.TopRow = c.top;
        m.RowCount = c.rows;
        m.CalcBottomRow();
        EXPECT_EQ(m.BottomRow, c.bottom) << c.top << " " << c.rows;
        EXPECT_EQ(m.TopRow, c.topAfter);
    }
}

TEST(DarkGridModel, TheArraysGrowGeometricallyAndKeepTheirRows)
{
    DarkGridModel m;
    m.InitialiseNew();
    int moves = 0;
    std::size_t capacity = 0;
    for (int n = 1; n <= 10000; ++n) {
        m.RowCount = n;
        m.ResizeArrays();
        m.SetText(1, n, QString::number(n));
        if (m.StoredRows() > int(capacity)) {
            capacity = m.ArrayCapacity();
            ++moves;
        }
    }
    EXPECT_LT(moves, 30);
    EXPECT_EQ(m.Text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(m.Text(1, 10000), QStringLiteral("10000"));
    m.RowCount = 3;
    m.ResizeArrays();
    EXPECT_EQ(m.Text(1, 3), QStringLiteral("3"));
    EXPECT_EQ(m.Text(1, 4), QString());
    EXPECT_EQ(m.Text(5, 1), QString());
    EXPECT_EQ(m.Text(1, -1), QString());
}

TEST(DarkGridModel, TheFooterText)
{
    DarkGridModel m;
    struct Case {
        int rows, selected, width;
        bool hideTotal;
        const char *text;
    };
    const Case cases[] = {
        {12, 0, 3855, false, "12 total items / 0 items selected"},
        {1, 1, 3855, false, "1 total item / 1 item selected"},
        {1000, 2, 3855, false, "1000 total items / 2 items selected"},
        {0, 0, 3855, false, "0 total items / 0 items selected"},
        {12, 3, 2655, false, "3 items selected"},
        {12, 1, 2895, false, "12 total items / 1 item selected"},
        {12, 1, 2894, false, "1 item selected"},
        {12, 0, 9000, true, "0 items selected"},
    };
    for (const Case &c : cases) {
        m.RowCount = c.rows;
        m.RowsSelected = c.selected;
        m.HideTotalCount = c.hideTotal;
        EXPECT_EQ(m.FooterText(c.width), QString::fromLatin1(c.text));
    }
}
