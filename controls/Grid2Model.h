#pragma once
// The state of the editable grid Grid2 apart from its children: the cell
// values and colours of every row, the column settings, the current cell and
// the view, with the rules that keep them in range. Rows are numbered from 1
// (row 0 is the heading row), columns from 0; up to ten columns, of which
// columns 0 to 4 carry cells. A row slot is a visible line from 0 at the
// top: slot s shows row TopRow + s + 1. Lengths are twips.
#include "controls/GridRules.h"
#include "controls/RowSnap.h"
#include "platform/core/Colours.h"

#include <QString>
#include <array>
#include <optional>

class Grid2Model : public GridState<10> {
public:
    static constexpr int CellCols = 5; // columns with cells and values
    static constexpr int TextColumn = 0, CheckColumn = 1;

    // Geometry.
    static constexpr int InitialWidth = 4935, InitialHeight = 3705;
    static constexpr int MinimumHeight = 1110;
    static constexpr int FrameBands = 330;
    static constexpr int RowPitch = 225; // cell height 240 less the 15 they share
    static constexpr int HeadingHeight = 255;
    static constexpr int CellHeight = 240;
    static constexpr int Overlap = 15;
    static constexpr int NewColumnWidth = 1200;
    static constexpr int CheckColumnWidth = 240;
    static constexpr int CheckBoxSize = 195, CheckBoxOffset = 30;
    static constexpr int ScrollBarWidth = 240;

    // The settled size of a control asked to be `height` high (1230, four
    // rows, for every height whose snap would fall below it).
    static RowSnap SnapHeight(int height) { return SnapRowHeight(height, MinimumHeight, FrameBands, RowPitch); }

    // The state besides the one both controls keep.
    std::array<int, MaxCols> ColTypes{};
    std::array<bool, MaxCols> ColAllowEdits{};
    bool ShowHighlight = false;
    bool InRowChange = false;
    bool LoadingEditor = false;

    // The values of a new instance placed in a window for the first time
    // (an instance loaded with its window keeps every field at zero).
    void InitialiseNew();

    // TopRow within 0 to the last full page, BottomRow from it; answers
    // whether TopRow had to come down (the slots then show other rows).
    bool NormaliseView();
    // The first of columns 0 to 4 that is the check-box column, or -1.
    int CheckBoxColumn() const;
    bool IsCheckColumn(int column) const { return column >= 0 && column < MaxCols && ColTypes[column] == CheckColumn; }

    // The fifteen arrays take entries 0 to RowCount, keeping what they hold;
    // they grow geometrically.
    void ResizeArrays();
    int StoredRows() const { return m_text.size(); }
    std::size_t ArrayCapacity() const { return m_text.capacity(); }

    // Values (row >= 1, columns 0 to 4); a missing entry reads as the empty text.
    const QString &Text(int column, int row) const { return m_text.at(column, row); }
    const QString &BackColor(int column, int row) const { return m_back.at(column, row); }
    const QString &ForeColor(int column, int row) const { return m_fore.at(column, row); }
    void SetText(int column, int row, const QString &text) { m_text.set(column, row, text); }
    void SetBackColor(int column, int row, const QString &colour) { m_back.set(column, row, colour); }
    void SetForeColor(int column, int row, const QString &colour) { m_fore.set(column, row, colour); }

    // How a text is stored: a leading blank in a left-aligned text column of
    // some width; "1" and "0" as "True" and "False" in the check-box column.
    QString TextToStore(int column, const QString &text) const;
    // How a stored value reads: without that blank; a check cell never
    // written reads "False".
    QString ReadText(int column, int row) const;
    // The text an edit leaves: one leading blank (a typed one takes its
    // place); an emptied box stores the empty text.
    static QString EditedText(const QString &boxText);
    // The box shows a stored text without its leading blank.
    static QString TextInBox(const QString &stored);

    // Row `row` (1-based) is taken out of the fifteen arrays: the rows below
    // move up by one. Answers false for a row outside 1 to RowCount.
    bool RemoveRowEntries(int row);

    // The row's empty colour entries become white background and black text.
    void FillDefaultCellColors(int index);

    // Colour texts: decimal digits, or "&H" and one to eight hexadecimal
    // digits; one trailing "&" is dropped. Anything else is not a number.
    static std::optional<quint32> ColourTextValue(const QString &text);
    // A colour text as a colour to paint with: an RGB value or a system
    // colour; a text that is not a number, or a number that is neither, is none.
    static std::optional<Colour> ColourOfText(const QString &text);
    static QString WithoutTrailingAmpersand(const QString &text);

    static const QString DefaultBack; // "&H00FFFFFF"
    static const QString DefaultFore; // "&H00000000"

private:
    bool AddsLeadingBlank(int column) const { return !IsCheckColumn(column) && LeftAlignedWithWidth(column); }

    RowTexts<CellCols> m_text, m_back, m_fore;
};
