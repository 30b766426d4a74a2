#include "controls/DarkGridModel.h"

#include "controls/GridRules.h"
#include "platform/core/Twips.h"

#include <algorithm>

void DarkGridModel::InitialiseNew()
{
    Cols = 1;
    ColsBuilt = 0;
    Col = 0;
    Rows = 0;
    RowsBuilt = 0;
    Row = 1;
    TopRow = 0;
    BottomRow = 0;
    RowsSelected = 0;
    SlotCount = 0;
    ColWidths.fill(NewColumnWidth);
    ColAlignments.fill(LeftAligned);
    GridEnabled = true;
    HideTotalCount = false;
    IgnoreScroll = false;
}

int DarkGridModel::ValidColumn(int column) const
{
    return gridrules::ValidColumn(column, Cols, MaxCols);
}

int DarkGridModel::ValidRow(int row) const
{
    return gridrules::ValidRow(row, Rows);
}

void DarkGridModel::CalcBottomRow()
{
    gridrules::ViewBottom(TopRow, BottomRow, RowsPerPage, Rows);
}

void DarkGridModel::ResizeArrays()
{
    for (auto &column : m_text)
        gridrules::ResizeRowTexts(column, Rows);
    m_selected.resize(static_cast<std::size_t>(std::max(Rows, 0)) + 1, 0);
    m_selected.back() = 0;
}

bool DarkGridModel::AddsLeadingBlank(int column) const
{
    return column >= 0 && column < MaxCols && ColAlignments[column] == LeftAligned && ColWidths[column] >= 1;
}

QString DarkGridModel::TextToStore(int column, const QString &text) const
{
    return AddsLeadingBlank(column) ? gridrules::WithLeadingBlank(text) : text;
}

void DarkGridModel::SetStoredText(int column, int row, const QString &text)
{
    if (column < 0 || column >= MaxCols || row < 1 || row > StoredRows())
        return;
    m_text[column][row - 1] = text;
}

const QString &DarkGridModel::StoredText(int column, int row) const
{
    static const QString none;
    if (column < 0 || column >= MaxCols || row < 1 || row > static_cast<int>(m_text[column].size()))
        return none;
    return m_text[column][row - 1];
}

QString DarkGridModel::ReadText(int column, int row) const
{
    const QString &text = StoredText(column, row);
    return AddsLeadingBlank(column) ? gridrules::WithoutLeadingBlank(text) : text;
}

bool DarkGridModel::Selected(int row) const
{
    return row >= 1 && row <= StoredRows() && m_selected[row - 1];
}

bool DarkGridModel::AssignSelected(int row, bool on, bool &noneLeft)
{
    noneLeft = false;
    if (row < 1 || row > Rows || row > StoredRows())
        return false;
    m_selected[row - 1] = on;
    if (on) {
        RowsSelected = std::min(RowsSelected + 1, Rows);
    } else {
        RowsSelected = std::max(RowsSelected - 1, 0);
        noneLeft = RowsSelected == 0;
    }
    return true;
}

bool DarkGridModel::ToggleSelected(int row, bool &nowOn, bool &noneLeft)
{
    nowOn = !Selected(row);
    return AssignSelected(row, nowOn, noneLeft);
}

namespace {
// "##0": the plain decimal number, no grouping.
void appendNumber(QString &text, int n)
{
    char digits[12];
    int i = sizeof digits;
    const bool negative = n < 0;
    unsigned v = negative ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[--i] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        digits[--i] = '-';
    text += QLatin1StringView(digits + i, qsizetype(sizeof digits) - i);
}
} // namespace

QString DarkGridModel::FooterText(int footerWidth) const
{
    // Rewritten at every change of the count: kept cheap.
    QString text;
    text.reserve(48);
    if (footerWidth >= FooterBothParts && !HideTotalCount) {
        if (Rows == 1) {
            text += QLatin1StringView("1 total item / ");
        } else {
            appendNumber(text, Rows);
            text += QLatin1StringView(" total items / ");
        }
    }
    if (RowsSelected == 1) {
        text += QLatin1StringView("1 item selected");
    } else {
        appendNumber(text, RowsSelected);
        text += QLatin1StringView(" items selected");
    }
    return text;
}
