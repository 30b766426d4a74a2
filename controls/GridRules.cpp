#include "controls/GridRules.h"

#include <algorithm>

namespace gridrules {

int ClampColumn(int column, int columns, int maxColumns)
{
    if (column < 0)
        column = 0;
    else if (column > columns - 1)
        column = columns - 1;
    else if (column > maxColumns - 1)
        column = maxColumns - 1;
    return std::clamp(column, 0, maxColumns - 1);
}

int ClampRow(int row, int rows)
{
    if (row < 0)
        return 0;
    return row > rows ? std::max(rows, 0) : row;
}

void ViewBottom(int &topRow, int &bottomRow, int rowsPerPage, int rows)
{
    if (topRow < 0)
        topRow = 0;
    bottomRow = topRow + rowsPerPage - 1;
    if (rows != 0 && bottomRow > rows - 1)
        bottomRow = rows - 1;
}

void ResizeRowTexts(std::vector<QString> &column, int rows)
{
    column.resize(static_cast<std::size_t>(std::max(rows, 0)) + 1);
    column.back().clear(); // the entry beyond the last row holds no removed row
}

QString WithLeadingBlank(const QString &text)
{
    return text.startsWith(QLatin1Char(' ')) ? text : QLatin1Char(' ') + text;
}

QString WithoutLeadingBlank(const QString &text)
{
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

} // namespace gridrules
