#pragma once
// The state of the list control DarkGrid apart from its cells: the rows'
// texts and selection flags, the column settings, the view and the rules
// that keep them in range. Rows are numbered from 1 (row 0 stands for the
// heading row), columns from 0 (at most three), row slots (the visible
// lines) from 0 at the top: slot s shows row TopRow + s + 1. Lengths are
// twips.
#include "controls/GridRules.h"
#include "controls/RowSnap.h"

#include <QString>
#include <functional>
#include <vector>

class DarkGridModel : public GridState<3> {
public:
    // Geometry of the control.
    static constexpr int InitialWidth = 4200, InitialHeight = 3000;
    static constexpr int MinimumHeight = 1110;
    static constexpr int HeadingHeight = 255;
    static constexpr int RowPitch = 210;
    static constexpr int CellHeight = 195;
    static constexpr int FrameBands = 630;  // heading row 255 + footer band 375
    static constexpr int MarkerWidth = 165; // the marker column
    static constexpr int NewColumnWidth = 1200;
    static constexpr int Overlap = 15;     // neighbouring headings share 15 twips
    static constexpr int FooterBand = 345; // footer top = Height - 345, width = Width - 345
    static constexpr int FooterHeight = 255;
    static constexpr int FooterBothParts = 2895; // the narrowest footer that shows the total
    static constexpr int ScrollBarWidth = 240;

    // The settled size of a control asked to be `height` high (1260 for
    // every height up to 1365).
    using Snap = RowSnap;
    static Snap SnapHeight(int height) { return SnapRowHeight(height, MinimumHeight, FrameBands, RowPitch); }

    // The state besides the one both controls keep.
    int RowsSelected = 0;
    bool HideTotalCount = false;
    bool IgnoreScroll = false;

    // The values of a new instance placed in a window for the first time
    // (an instance loaded with its window keeps every field at zero).
    void InitialiseNew();

    // The arrays take entries 0 to RowCount, keeping what they hold; they
    // grow geometrically, so adding one row at a time costs no copying of the list.
    void ResizeArrays();
    int StoredRows() const { return static_cast<int>(m_selected.size()); }
    std::size_t ArrayCapacity() const { return m_selected.capacity(); }

    // Texts of the rows (row >= 1, column in range): stored with a leading
    // blank in a left-aligned column at least 1 twip wide, read without it.
    QString TextToStore(int column, const QString &text) const;
    // The text as stored at row `row` of `column`; rows outside the arrays
    // read as the empty text, and nothing is stored in them.
    const QString &Text(int column, int row) const
    {
        if (column == m_finishedColumn && row >= 1 && row < int(m_unfinished.size()) && m_unfinished[row] != 0)
            Finish(row);
        return m_text.at(column, row);
    }
    void SetText(int column, int row, const QString &text)
    {
        m_text.set(column, row, text);
        if (column == m_finishedColumn && row >= 1 && row < int(m_unfinished.size()))
            m_unfinished[row] = 0;
    }
    QString ReadText(int column, int row) const;

    // One column's texts may be stored unfinished, to be made only when they
    // are first read (the rows shown, or a text asked for): `finish` turns
    // the text given into the text to store, to which TextToStore then
    // applies as it did when the unfinished text was stored. A new finisher
    // leaves the texts stored before it as they are.
    void SetFinisher(int column, std::function<QString(const QString &)> finish);
    void SetUnfinishedText(int column, int row, const QString &text);

    // Selection flags of rows (1-based). The count runs with each assignment:
    // it is not recomputed from the flags.
    bool Selected(int row) const;
    // Stores the flag and counts; answers false (and does nothing) for a row
    // outside 1 to RowCount. `noneLeft` tells that a False left the count at 0.
    bool AssignSelected(int row, bool on, bool &noneLeft);
    // Turns the flag over; answers false for a row outside 1 to RowCount.
    bool ToggleSelected(int row, bool &nowOn, bool &noneLeft);

    // The footer line for a footer `footerWidth` twips wide.
    QString FooterText(int footerWidth) const;

private:
    void Finish(int row) const;

    mutable RowTexts<MaxCols> m_text;
    std::vector<char> m_selected;
    // Per row of the finished column: 0 finished, 1 unfinished and to take
    // a leading blank, 2 unfinished and stored as it comes.
    mutable std::vector<char> m_unfinished;
    int m_finishedColumn = -1;
    std::function<QString(const QString &)> m_finish;
};
