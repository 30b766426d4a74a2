#pragma once
// The state of the editable grid Grid2 apart from its children: the cell
// values and colours of every row, the column settings, the current cell and
// the view, with the rules that keep them in range. Rows are numbered from 1
// (row 0 is the heading row), columns from 0; up to ten columns, of which
// columns 0 to 4 carry cells. A row slot is a visible line from 0 at the
// top: slot s shows row TopRow + s + 1. Lengths are twips.
#include "controls/RowSnap.h"
#include "platform/core/Colours.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class Grid2Model {
public:
    static constexpr int MaxCols = 10; // headings and column settings
    static constexpr int CellCols = 5; // columns with cells and values
    static constexpr int TextColumn = 0, CheckColumn = 1;
    static constexpr int LeftAligned = 0, RightAligned = 1, Centred = 2;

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

    // The state, named as the control names it.
    int ColCount = 0;
    int ColsBuilt = 0;
    int RowCount = 0;
    int RowsBuilt = 0;
    int CurrentCol = 0;
    int CurrentRow = 0;
    int TopRow = 0;
    int BottomRow = 0;
    int RowsPerPage = 0;
    int SlotCount = 0;
    std::array<int, MaxCols> ColWidths{};
    std::array<int, MaxCols> ColAlignments{};
    std::array<int, MaxCols> ColTypes{};
    std::array<bool, MaxCols> ColAllowEdits{};
    bool GridEnabled = false;
    bool ShowHighlight = false;
    bool InRowChange = false;
    bool LoadingEditor = false;

    // The values of a new instance placed in a window for the first time
    // (an instance loaded with its window keeps the zeros above).
    void InitialiseNew();

    // Range rules.
    int ClampColumn(int column) const;
    int ClampRow(int row) const;
    // TopRow within 0 to the last full page, BottomRow from it; answers
    // whether TopRow had to come down (the slots then show other rows).
    bool NormaliseView();
    bool RowShown(int row) const { return TopRow < row && row <= BottomRow + 1; }
    bool InColumns(int column) const { return column >= 0 && column < ColCount && column < MaxCols; }
    // The first of columns 0 to 4 that is the check-box column, or -1.
    int CheckBoxColumn() const;
    bool IsCheckColumn(int column) const { return column >= 0 && column < MaxCols && ColTypes[column] == CheckColumn; }

    // The fifteen arrays take entries 0 to RowCount, keeping what they hold;
    // they grow geometrically.
    void ResizeArrays();
    int StoredRows() const { return static_cast<int>(m_text[0].size()); }
    std::size_t ArrayCapacity() const { return m_text[0].capacity(); }

    // Values (row >= 1, columns 0 to 4); a missing entry reads as the empty text.
    const QString &Text(int column, int row) const { return entry(m_text, column, row); }
    const QString &BackColor(int column, int row) const { return entry(m_back, column, row); }
    const QString &ForeColor(int column, int row) const { return entry(m_fore, column, row); }
    void SetText(int column, int row, const QString &text) { set(m_text, column, row, text); }
    void SetBackColor(int column, int row, const QString &colour) { set(m_back, column, row, colour); }
    void SetForeColor(int column, int row, const QString &colour) { set(m_fore, column, row, colour); }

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
    using Arrays = std::array<std::vector<QString>, CellCols>;
    static const QString &entry(const Arrays &arrays, int column, int row);
    static void set(Arrays &arrays, int column, int row, const QString &value);
    bool AddsLeadingBlank(int column) const;

    Arrays m_text, m_back, m_fore;
};
