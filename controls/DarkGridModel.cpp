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
    if (m_finishedColumn >= 0) {
        // Entry 0 stands for no row; the entry beyond the last row is empty.
        m_unfinished.resize(static_cast<std::size_t>(std::max(RowCount, 0)) + 2, 0);
        m_unfinished.back() = 0;
    }
}

void DarkGridModel::SetFinisher(int column, std::function<QString(const QString &)> finish)
{
    // What is still unfinished is made with the finisher it was stored for.
    if (m_finishedColumn >= 0)
        for (int row = 1; row < int(m_unfinished.size()); ++row)
            if (m_unfinished[row] != 0)
                Finish(row);
    m_finishedColumn = finish ? column : -1;
    m_finish = std::move(finish);
    m_unfinished.assign(m_finishedColumn >= 0 ? static_cast<std::size_t>(m_text.size()) + 1 : 0, 0);
}

void DarkGridModel::SetUnfinishedText(int column, int row, const QString &text)
{
    if (column != m_finishedColumn || row < 1 || row >= int(m_unfinished.size()) || row > m_text.size()) {
        SetText(column, row, TextToStore(column, text));
        return;
    }
    m_text.set(column, row, text);
    m_unfinished[row] = LeftAlignedWithWidth(column) ? 1 : 2;
}

void DarkGridModel::Finish(int row) const
{
    const bool blank = m_unfinished[row] == 1;
    m_unfinished[row] = 0;
    const QString text = m_finish(m_text.at(m_finishedColumn, row));
    m_text.set(m_finishedColumn, row, blank ? gridrules::WithLeadingBlank(text) : text);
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
