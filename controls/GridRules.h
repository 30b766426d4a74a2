#pragma once
// The rules the states of the list and grid controls share (DarkGridModel,
// Grid2Model): the ranges of columns and rows, the view's lowest row, the
// per-row arrays and the leading blank of left-aligned texts. Rows are
// numbered from 1 (row 0 is the heading row); TopRow and BottomRow are
// 0-based indexes of stored rows.
#include <QString>
#include <vector>

namespace gridrules {

// A column below 0 gives 0, one beyond the last of `columns` the last, one
// beyond the last of `maxColumns` that one; always within 0 to maxColumns - 1.
int ValidColumn(int column, int columns, int maxColumns);
// A row below 0 gives 0 (the heading row), one beyond `rows` gives `rows`.
int ValidRow(int row, int rows);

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
