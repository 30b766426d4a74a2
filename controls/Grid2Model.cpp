#include "controls/Grid2Model.h"

#include "controls/GridRules.h"

#include <algorithm>

const QString Grid2Model::DefaultBack = QStringLiteral("&H00FFFFFF");
const QString Grid2Model::DefaultFore = QStringLiteral("&H00000000");

void Grid2Model::InitialiseNew()
{
    InitialiseShared();
    ColWidths.fill(0);
    for (int c = 0; c < CellCols; ++c)
        ColWidths[c] = NewColumnWidth;
    ColTypes.fill(TextColumn);
    ColAllowEdits.fill(false);
    ShowHighlight = true;
    InRowChange = false;
    LoadingEditor = false;
}

bool Grid2Model::NormaliseView()
{
    // No empty slots below the last row: after a removal the view comes back
    // as far as the rows fill it.
    const bool lowered = TopRow > LastTopRow();
    TopRow = std::min(TopRow, LastTopRow());
    CalcBottomRow();
    return lowered;
}

int Grid2Model::CheckBoxColumn() const
{
    for (int c = 0; c < CellCols; ++c)
        if (ColTypes[c] == CheckColumn)
            return c;
    return -1;
}

void Grid2Model::ResizeArrays()
{
    for (RowTexts<CellCols> *arrays : {&m_text, &m_back, &m_fore})
        arrays->resize(RowCount);
}

QString Grid2Model::TextToStore(int column, const QString &text) const
{
    if (IsCheckColumn(column)) {
        if (text == QLatin1String("1"))
            return QStringLiteral("True");
        if (text == QLatin1String("0"))
            return QStringLiteral("False");
        return text;
    }
    return AddsLeadingBlank(column) ? gridrules::WithLeadingBlank(text) : text;
}

QString Grid2Model::ReadText(int column, int row) const
{
    const QString &text = Text(column, row);
    if (IsCheckColumn(column) && text.isEmpty())
        return QStringLiteral("False");
    return AddsLeadingBlank(column) ? gridrules::WithoutLeadingBlank(text) : text;
}

QString Grid2Model::EditedText(const QString &boxText)
{
    const QString t = gridrules::WithoutLeadingBlank(boxText);
    if (t.isEmpty())
        return QString();
    return QLatin1Char(' ') + t;
}

QString Grid2Model::TextInBox(const QString &stored)
{
    return gridrules::WithoutLeadingBlank(stored);
}

bool Grid2Model::RemoveRowEntries(int row)
{
    if (row < 1 || row > RowCount)
        return false;
    for (RowTexts<CellCols> *arrays : {&m_text, &m_back, &m_fore})
        arrays->removeRow(row, RowCount);
    return true;
}

void Grid2Model::FillDefaultCellColors(int index)
{
    if (index < 0 || index > RowCount - 1)
        return;
    for (int c = 0; c < CellCols; ++c)
        if (BackColor(c, index + 1).isEmpty())
            SetBackColor(c, index + 1, DefaultBack);
    for (int c = 0; c < CellCols; ++c)
        if (ForeColor(c, index + 1).isEmpty())
            SetForeColor(c, index + 1, DefaultFore);
}

QString Grid2Model::WithoutTrailingAmpersand(const QString &text)
{
    return text.endsWith(QLatin1Char('&')) ? text.chopped(1) : text;
}

std::optional<quint32> Grid2Model::ColourTextValue(const QString &text)
{
    const QString t = WithoutTrailingAmpersand(text.trimmed());
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const QStringView digits = QStringView(t).mid(2);
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        quint32 value = 0;
        for (QChar c : digits) {
            const char16_t u = c.unicode();
            int d = -1;
            if (u >= '0' && u <= '9')
                d = u - '0';
            else if (u >= 'a' && u <= 'f')
                d = u - 'a' + 10;
            else if (u >= 'A' && u <= 'F')
                d = u - 'A' + 10;
            if (d < 0)
                return std::nullopt;
            value = value * 16 + quint32(d);
        }
        return value;
    }
    // Decimal: a 32-bit number, with a sign.
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok, 10);
    if (!ok || n < -2147483648LL || n > 4294967295LL)
        return std::nullopt;
    return quint32(n);
}

std::optional<Colour> Grid2Model::ColourOfText(const QString &text)
{
    const std::optional<quint32> value = ColourTextValue(text);
    if (!value)
        return std::nullopt;
    const quint32 top = *value & 0xFF000000u;
    if (top != 0 && top != 0x80000000u)
        return std::nullopt;
    return Colour(*value);
}
