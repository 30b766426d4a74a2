#pragma once
// What the states of the list and grid controls share (DarkGridModel,
// Grid2Model): the fields both keep under one name, the ranges of columns
// and rows, the view's lowest row, the rows' texts and the leading blank of
// left-aligned texts. Rows are numbered from 1 (row 0 is the heading row);
// TopRow and BottomRow are 0-based indexes of stored rows.
#include <QString>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace gridrules {

// A column below 0 gives 0, one beyond the last of `columns` the last, one
// beyond the last of `maxColumns` that one; always within 0 to maxColumns - 1.
int ClampColumn(int column, int columns, int maxColumns);
// A row below 0 gives 0 (the heading row), one beyond `rows` gives `rows`.
int ClampRow(int row, int rows);

// A negative TopRow becomes 0; BottomRow is the last row of the page from
// it, or the last row where the rows end before the page does.
void ViewBottom(int &topRow, int &bottomRow, int rowsPerPage, int rows);

// The array takes entries 0 to rows (one beyond the last row), keeping what
// it holds; the entry beyond the last row is empty.
void ResizeRowTexts(std::vector<QString> &column, int rows);

// A left-aligned text is stored with one leading blank, which keeps it off
// the cell's edge; a text that has one keeps it, and reads without it.
QString WithLeadingBlank(const QString &text);
QString WithoutLeadingBlank(const QString &text);

} // namespace gridrules

// The state both controls keep, in up to `Columns` columns: the counts of
// columns and rows and of those built, the current cell, the view, the
// column settings and the Enabled flag.
template <int Columns>
struct GridState {
    static constexpr int MaxCols = Columns;
    static constexpr int LeftAligned = 0, RightAligned = 1, Centred = 2;

    int ColCount = 0;   // the member Cols
    int ColsBuilt = 0;  // the columns whose headings and cells exist
    int RowCount = 0;   // the member Rows
    int RowsBuilt = 0;  // RowCount when the slots were last built
    int CurrentCol = 0; // the member Col
    int CurrentRow = 0; // the member Row
    int TopRow = 0;
    int BottomRow = 0;
    int RowsPerPage = 0;
    int SlotCount = 0; // the slots in use: 0 without rows, else the smaller of RowCount and RowsPerPage
    std::array<int, Columns> ColWidths{};
    std::array<int, Columns> ColAlignments{};
    bool GridEnabled = false;

    // Range rules.
    int ClampColumn(int column) const { return gridrules::ClampColumn(column, ColCount, MaxCols); }
    int ClampRow(int row) const { return gridrules::ClampRow(row, RowCount); }
    bool InColumns(int column) const { return column >= 0 && column < ColCount && column < MaxCols; }
    static bool IsAlignment(int alignment) { return alignment >= LeftAligned && alignment <= Centred; }

    // BottomRow from TopRow (a negative TopRow becomes 0), RowsPerPage and RowCount.
    void CalcBottomRow() { gridrules::ViewBottom(TopRow, BottomRow, RowsPerPage, RowCount); }
    // The highest TopRow that still fills the page.
    int LastTopRow() const { return RowCount > RowsPerPage ? RowCount - RowsPerPage : 0; }
    // Whether row `row` (1-based) is in the view, and its slot.
    bool RowShown(int row) const { return TopRow < row && row <= BottomRow + 1; }
    int SlotOfRow(int row) const { return row - TopRow - 1; }

protected:
    // What both give a new instance placed in a window for the first time:
    // one column, no rows, row 1 current, left-aligned columns, enabled.
    void InitialiseShared()
    {
        ColCount = 1;
        ColsBuilt = 0;
        RowCount = 0;
        RowsBuilt = 0;
        CurrentCol = 0;
        CurrentRow = 1;
        TopRow = 0;
        BottomRow = 0;
        SlotCount = 0;
        ColAlignments.fill(LeftAligned);
        GridEnabled = true;
    }
    // Whether texts stored in the column get the leading blank: a
    // left-aligned column of some width.
    bool LeftAlignedWithWidth(int column) const
    {
        return column >= 0 && column < MaxCols && ColAlignments[column] == LeftAligned && ColWidths[column] > 0;
    }
};

// The rows' texts of `Columns` columns, one array a column; the text of row
// r (1-based) is entry r - 1. A missing entry reads as the empty text.
template <int Columns>
class RowTexts {
public:
    const QString &at(int column, int row) const
    {
        static const QString none;
        return has(column, row) ? m_columns[column][row - 1] : none;
    }
    // Outside the columns and the stored rows nothing is stored.
    void set(int column, int row, const QString &text)
    {
        if (has(column, row))
            m_columns[column][row - 1] = text;
    }
    // Every array takes entries 0 to `rows`, keeping what it holds; they
    // grow geometrically, so adding one row at a time costs no copying.
    void resize(int rows)
    {
        for (auto &column : m_columns)
            gridrules::ResizeRowTexts(column, rows);
    }
    // Row `row` is taken out of the first `rows`: the rows below move up by one.
    void removeRow(int row, int rows)
    {
        for (auto &column : m_columns) {
            const int last = std::min(rows, static_cast<int>(column.size()));
            for (int k = row; k < last; ++k)
                column[k - 1] = std::move(column[k]);
        }
    }
    int size() const { return static_cast<int>(m_columns[0].size()); }
    std::size_t capacity() const { return m_columns[0].capacity(); }

private:
    bool has(int column, int row) const
    {
        return column >= 0 && column < Columns && row >= 1 && row <= static_cast<int>(m_columns[column].size());
    }
    std::array<std::vector<QString>, Columns> m_columns;
};
