#include "controls/DarkGridModel.h"

#include "controls/GridRules.h"
#include "platform/core/Twips.h"

#include <algorithm>

void DarkGridModel::InitialiseNew()
{
    InitialiseShared();
    RowsSelected = 0;
    ColWidths.fill(NewColumnWidth);
    HideTotalCount = false;
    IgnoreScroll = false;
}

void DarkGridModel::ResizeArrays()
{
    m_text.resize(RowCount);
    m_selected.resize(static_cast<std::size_t>(std::max(RowCount, 0)) + 1, 0);
    m_selected.back() = 0;
}

QString DarkGridModel::TextToStore(int column, const QString &text) const
{
    return LeftAlignedWithWidth(column) ? gridrules::WithLeadingBlank(text) : text;
}

QString DarkGridModel::ReadText(int column, int row) const
{
    const QString &text = Text(column, row);
    return LeftAlignedWithWidth(column) ? gridrules::WithoutLeadingBlank(text) : text;
}

bool DarkGridModel::Selected(int row) const
{
    return row >= 1 && row <= StoredRows() && m_selected[row - 1];
}

bool DarkGridModel::AssignSelected(int row, bool on, bool &noneLeft)
{
    noneLeft = false;
    if (row < 1 || row > RowCount || row > StoredRows())
        return false;
    m_selected[row - 1] = on;
    if (on) {
        RowsSelected = std::min(RowsSelected + 1, RowCount);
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
        if (RowCount == 1) {
            text += QLatin1StringView("1 total item / ");
        } else {
            appendNumber(text, RowCount);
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
