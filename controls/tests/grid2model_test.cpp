#include "controls/Grid2Model.h"

#include <gtest/gtest.h>

TEST(Grid2Model, HeightsSnapToWholeRowsInOneStep)
{
    struct Case {
        int asked, height, rowsPerPage;
    };
    // The title editor asks for 225 x tracks + 330: 555, 780 and 1005 for one to three.
    const Case cases[] = {{1230, 1230, 4}, {1500, 1230, 4},  {1600, 1455, 5}, {1700, 1455, 5}, {1800, 1680, 6},
                          {2000, 1680, 6}, {3000, 2805, 11}, {555, 1230, 4},  {780, 1230, 4},  {1005, 1230, 4},
                          {0, 1230, 4},    {1110, 1230, 4},  {1342, 1230, 4}, {1343, 1230, 4}, {4830, 4830, 20}};
    for (const Case &c : cases) {
        const RowSnap snap = Grid2Model::SnapHeight(c.asked);
        EXPECT_EQ(snap.Height, c.height) << c.asked;
        EXPECT_EQ(snap.RowsPerPage, c.rowsPerPage) << c.asked;
    }
    for (int h = -50; h <= 4000; ++h) {
        const RowSnap snap = Grid2Model::SnapHeight(h);
        ASSERT_GE(snap.Height, 1230) << h;
        ASSERT_EQ((snap.Height - 330) % 225, 0) << h;
        ASSERT_EQ(Grid2Model::SnapHeight(snap.Height).Height, snap.Height) << h;
    }
}

TEST(Grid2Model, ClampsAndTheView)
{
    Grid2Model m;
    m.InitialiseNew();
    m.ColCount = 10;
    m.RowCount = 5;
    EXPECT_EQ(m.ClampColumn(-1), 0);
    EXPECT_EQ(m.ClampColumn(11), 9);
    EXPECT_EQ(m.ClampColumn(32767), 9);
    m.ColCount = 3;
    EXPECT_EQ(m.ClampColumn(7), 2);
    EXPECT_EQ(m.ClampRow(-4), 0);
    EXPECT_EQ(m.ClampRow(9), 5);
    EXPECT_FALSE(m.InColumns(3));
    EXPECT_TRUE(m.InColumns(2));

    // The view never runs past the last full page.
    m.RowsPerPage = 4;
    m.RowCount = 10;
    struct Case {
        int top, rows, wantTop, wantBottom;
    };
    const Case cases[] = {{0, 10, 0, 3}, {6, 10, 6, 9}, {8, 10, 6, 9}, {-2, 10, 0, 3}, {3, 2, 0, 1}, {5, 0, 0, 3}};
    for (const Case &c : cases) {
        m.TopRow = c.top;
        m.RowCount = c.rows;
        m.NormaliseView();
        EXPECT_EQ(m.TopRow, c.wantTop) << c.top << " " << c.rows;
        EXPECT_EQ(m.BottomRow, c.wantBottom) << c.top << " " << c.rows;
    }
}

TEST(Grid2Model, StoringReadingAndEditingTexts)
{
    Grid2Model m;
    m.InitialiseNew();
    m.ColCount = 4;
    m.RowCount = 3;
    m.ResizeArrays();
    m.ColAlignments[1] = Grid2Model::RightAligned;
    m.ColWidths[2] = 0;
    m.ColTypes[3] = Grid2Model::CheckColumn;
    struct Case {
        int column;
        const char *text, *stored, *read;
    };
    const Case cases[] = {
        {0, "abc", " abc", "abc"},   {0, "", " ", ""},         {0, " abc", " abc", "abc"}, {1, "abc", "abc", "abc"},
        {2, "abc", "abc", "abc"},    {3, "1", "True", "True"}, {3, "0", "False", "False"}, {3, "true", "true", "true"},
        {3, "True", "True", "True"},
    };
    for (const Case &c : cases) {
        const QString stored = m.TextToStore(c.column, QString::fromUtf8(c.text));
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.column << " " << c.text;
        m.SetText(c.column, 2, stored);
        EXPECT_EQ(m.ReadText(c.column, 2), QString::fromUtf8(c.read)) << c.column << " " << c.text;
    }
    // A check cell never written reads "False"; a missing entry reads empty.
    EXPECT_EQ(m.ReadText(3, 1), QStringLiteral("False"));
    EXPECT_EQ(m.ReadText(0, 40), QString());
    EXPECT_EQ(m.ReadText(7, 1), QString());

    // What an edit stores, and what the box then shows.
    const char *edits[][3] = {{"x", " x", "x"}, {"", "", ""}, {" ", "", ""}, {"  x", "  x", " x"}, {" x", " x", "x"}};
    for (const auto &e : edits) {
        EXPECT_EQ(Grid2Model::EditedText(QString::fromUtf8(e[0])), QString::fromUtf8(e[1])) << e[0];
        EXPECT_EQ(Grid2Model::TextInBox(QString::fromUtf8(e[1])), QString::fromUtf8(e[2])) << e[0];
    }
}

TEST(Grid2Model, RemovingARowMovesTheOnesBelowUp)
{
    Grid2Model m;
    m.InitialiseNew();
    m.RowCount = 5;
    m.ResizeArrays();
    for (int r = 1; r <= 5; ++r) {
        m.SetText(1, r, QString::number(r));
        m.SetBackColor(1, r, QStringLiteral("&H%1").arg(r));
    }
    EXPECT_FALSE(m.RemoveRowEntries(0));
    EXPECT_FALSE(m.RemoveRowEntries(6));
    ASSERT_TRUE(m.RemoveRowEntries(2));
    m.RowCount = 4;
    m.ResizeArrays();
    QStringList texts, colours;
    for (int r = 1; r <= 5; ++r) {
        texts << m.Text(1, r);
        colours << m.BackColor(1, r);
    }
    EXPECT_EQ(texts, (QStringList{"1", "3", "4", "5", ""}));
    EXPECT_EQ(colours, (QStringList{"&H1", "&H3", "&H4", "&H5", ""}));

    // Defaults fill only the empty colour entries of rows that exist.
    m.SetForeColor(0, 2, QStringLiteral("&H000000FF"));
    m.FillDefaultCellColors(1);
    EXPECT_EQ(m.BackColor(0, 2), QStringLiteral("&H00FFFFFF"));
    EXPECT_EQ(m.BackColor(1, 2), QStringLiteral("&H3"));
    EXPECT_EQ(m.ForeColor(0, 2), QStringLiteral("&H000000FF"));
    EXPECT_EQ(m.ForeColor(4, 2), QStringLiteral("&H00000000"));
    m.FillDefaultCellColors(4);
    m.FillDefaultCellColors(-1);
    EXPECT_EQ(m.BackColor(0, 5), QString());
}

TEST(Grid2Model, TheArraysGrowGeometrically)
{
    Grid2Model m;
    m.InitialiseNew();
    int moves = 0;
    std::size_t capacity = 0;
    for (int n = 1; n <= 10000; ++n) {
        m.RowCount = n;
        m.ResizeArrays();
        if (m.ArrayCapacity() != capacity) {
            capacity = m.ArrayCapacity();
            ++moves;
        }
    }
    EXPECT_LT(moves, 30);
}

TEST(Grid2Model, ColourTexts)
{
    struct Case {
        const char *text;
        std::optional<quint32> value;
        std::optional<Colour> colour;
    };
    const Case cases[] = {
        {"&H00C0C0C0", 0xC0C0C0u, 0xC0C0C0u},
        {"&H00C0C0C0&", 0xC0C0C0u, 0xC0C0C0u},
        {"&h8000000e", 0x8000000Eu, 0x8000000Eu},
        {"&HFF", 0xFFu, 0xFFu},
        {"255", 255u, 255u},
        {"16777215", 0xFFFFFFu, 0xFFFFFFu},
        {"&H80000099", 0x80000099u, 0x80000099u},
        {"-1", 0xFFFFFFFFu, std::nullopt},
        {"&HFF000000", 0xFF000000u, std::nullopt},
        {"&H", std::nullopt, std::nullopt},
        {"&HFFFFFFFFF", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"&HGG", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Grid2Model::ColourTextValue(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(Grid2Model::ColourOfText(QString::fromLatin1(c.text)), c.colour) << c.text;
    }
    // The system's highlighted-text colour, through the classic table.
    EXPECT_EQ(ResolveColour(*Grid2Model::ColourOfText(QStringLiteral("&H8000000E"))), RGB(255, 255, 255));
    EXPECT_EQ(Grid2Model::WithoutTrailingAmpersand(QStringLiteral("&H00C0C0C0&")), QStringLiteral("&H00C0C0C0"));
    EXPECT_EQ(Grid2Model::WithoutTrailingAmpersand(QStringLiteral("&&")), QStringLiteral("&"));
}
