#pragma once
// The cells of the list and grid controls: a heading per column over row
// slots, the visible lines, each of which holds one text cell per column
// that has cells (a `Slot` has them in its array `Cells`, with what else the
// control puts in a slot). Only the visible slots exist; scrolling copies
// the stored rows into them. Slot 0 exists as long as the control; slot s
// shows the stored row TopRow + s (0-based). Lengths are twips.
#include "platform/ui/GraphicControls.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

template <class Slot, int HeadingCount>
class GridSlots {
public:
    static constexpr int CellCount = int(std::tuple_size_v<decltype(Slot::Cells)>);

    std::array<std::unique_ptr<ui::LabelControl>, HeadingCount> Headings;
    std::vector<Slot> Slots;

    int built() const { return static_cast<int>(Slots.size()); }

    // Null where the column or slot has none.
    ui::LabelControl *heading(int column) const
    {
        return column >= 0 && column < HeadingCount ? Headings[column].get() : nullptr;
    }
    ui::LabelControl *cell(int column, int slot) const
    {
        if (column < 0 || column >= CellCount || slot < 0 || slot >= built())
            return nullptr;
        return Slots[slot].Cells[column].get();
    }

    // Where the column after `before` starts: the two share `overlap` twips,
    // so that their borders lie on one line.
    static double NextLeft(const ui::LabelControl &before, int overlap)
    {
        return before.left() + before.width() - overlap;
    }

    // The heading row: the caption of a column's heading (empty where it has none).
    QString headingCaption(int column) const
    {
        const ui::LabelControl *h = heading(column);
        return h ? h->caption() : QString();
    }
    void setHeadingCaption(int column, const QString &text)
    {
        if (ui::LabelControl *h = heading(column))
            h->setCaption(text);
    }

    // `paint` for each cell that exists in the slot, column by column.
    template <class Paint>
    void forSlotCells(int slot, Paint &&paint) const
    {
        for (int c = 0; c < CellCount; ++c)
            if (ui::LabelControl *each = cell(c, slot))
                paint(*each);
    }

    // The column's cells in slots 0 to slotCount - 1 take the width or alignment.
    void sizeColumn(int column, double width, int slotCount) const
    {
        for (int s = 0; s < slotCount; ++s)
            if (ui::LabelControl *each = cell(column, s))
                each->move(each->left(), each->top(), width);
    }
    void alignColumn(int column, int alignment, int slotCount) const
    {
        for (int s = 0; s < slotCount; ++s)
            if (ui::LabelControl *each = cell(column, s))
                each->setAlignment(alignment);
    }

    // Places columns 1 to columns - 1 after their neighbours, headings and
    // the cells of slots 0 to slotCount - 1; `placed` (column, left) follows
    // each column for what else the control keeps in it.
    template <class Placed>
    void layoutColumns(int columns, int slotCount, int overlap, Placed &&placed) const
    {
        for (int j = 1; j < std::min(columns, HeadingCount); ++j) {
            if (!Headings[j] || !Headings[j - 1])
                continue;
            const double left = NextLeft(*Headings[j - 1], overlap);
            Headings[j]->move(left, 0);
            for (int s = 0; s < slotCount; ++s)
                if (ui::LabelControl *each = cell(j, s))
                    each->move(left, each->top());
            placed(j, left);
        }
    }

    // The slots for `rows` rows on a page of `rowsPerPage`: as many as both
    // allow, none without rows (slot 0 stays, for the caller to hide).
    // New slots are built from the first one the previous count `rowsBuilt`
    // did not use (slot 0 again after there were no rows), also where the
    // control has grown taller since; `build` (slot) fills each. Slots that
    // no longer show a row, also those a shrunken control no longer fits,
    // are emptied by `drop` (slot) and removed, the lowest first. Answers
    // the slots wanted.
    template <class Build, class Drop>
    int fit(int rows, int rowsBuilt, int rowsPerPage, Build &&build, Drop &&drop)
    {
        const int wanted = rows > 0 ? std::min(rows, rowsPerPage) : 0;
        if (rows > rowsBuilt || wanted > built()) {
            for (int s = std::min(std::max(rowsBuilt, 0), built()); s < wanted; ++s) {
                if (s >= built())
                    Slots.emplace_back();
                build(s);
            }
        }
        while (built() > std::max(wanted, 1)) {
            drop(built() - 1);
            Slots.pop_back();
        }
        return wanted;
    }

    // `show` (column, row, slot) for every column that has cells, from 0 to
    // columns - 1, and in it every stored row (0-based) from topRow to the
    // last shown that has one of the slotCount slots.
    template <class Show>
    static void ForShownCells(int columns, int rows, int topRow, int bottomRow, int slotCount, Show &&show)
    {
        const int last = std::min(bottomRow, rows - 1);
        for (int c = 0; c < std::min(columns, CellCount); ++c) {
            for (int r = topRow; r <= last; ++r) {
                const int s = r - topRow;
                if (s >= slotCount)
                    break;
                show(c, r, s);
            }
        }
    }
};
