#pragma once
// What the tests of the list control DarkGrid and the editable grid Grid2
// share: the events both raise alike, the stored properties both keep, and
// the height both settle on in one resize. Header only: `G` is the control.
#include "platform/core/KeyCodes.h"
#include "platform/core/PropertyBag.h"
#include "tests/support/WidgetProbes.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace support {

// Writes Click, DblClick, KeyUp (not for the Shift, Ctrl and Alt keys
// themselves) and RowColChange into `heard`, and the changed properties'
// names into `notified`.
template <class G>
void RecordGridEvents(G &grid, QStringList &heard, QStringList &notified)
{
    grid.Click.connect([&heard] { heard << QStringLiteral("Click"); });
    grid.DblClick.connect([&heard] { heard << QStringLiteral("DblClick"); });
    grid.KeyUp.connect([&heard](int &code, int &shift) {
        if (code != vk::Shift && code != vk::Control && code != vk::Menu)
            heard << QStringLiteral("KeyUp %1 %2").arg(code).arg(shift);
    });
    grid.RowColChange.connect([&heard] { heard << QStringLiteral("RowColChange"); });
    grid.PropertyChangedNotice.connect([&notified](const QString &key) { notified << key; });
}

struct StoredGridMembers {
    int Cols, Rows, Col, Row;
};

// A new grid stores nothing while it has its defaults; set to `members`,
// disabled and given its own stored member by `setOwn`, it stores six
// entries. Answers a grid placed from that bag, once it has the members
// back (the control's own one is the caller's to check).
template <class G, class SetOwn>
std::unique_ptr<G> StoreAndPlaceGrid(QWidget &form, const StoredGridMembers &members, SetOwn &&setOwn)
{
    PropertyBag bag;
    G fresh(&form);
    fresh.initNew();
    fresh.save(bag);
    EXPECT_TRUE(bag.keys().isEmpty()) << bag.keys().join(',').toStdString();

    fresh.setCols(members.Cols);
    fresh.setRows(members.Rows);
    fresh.setCol(members.Col);
    fresh.setRow(members.Row);
    fresh.setEnabled(false);
    setOwn(fresh);
    fresh.save(bag);
    EXPECT_EQ(bag.keys().size(), 6);

    auto placed = std::make_unique<G>(&form);
    placed->load(bag);
    EXPECT_EQ(placed->Cols(), members.Cols);
    EXPECT_EQ(placed->Rows(), members.Rows);
    EXPECT_EQ(placed->Col(), members.Col);
    EXPECT_EQ(placed->Row(), members.Row);
    EXPECT_FALSE(placed->Enabled());
    EXPECT_FALSE(placed->isEnabled());
    return placed;
}

// A grid placed from an empty bag has the defaults: one column, no rows,
// the current column 0, and the stored row 1 brought into range of no rows.
template <class G>
std::unique_ptr<G> PlaceGridFromEmptyBag(QWidget &form)
{
    auto empty = std::make_unique<G>(&form);
    empty->load(PropertyBag());
    EXPECT_EQ(empty->Cols(), 1);
    EXPECT_EQ(empty->Rows(), 0);
    EXPECT_EQ(empty->Col(), 0);
    EXPECT_EQ(empty->Row(), 0);
    EXPECT_TRUE(empty->Enabled());
    return empty;
}

// Every height from 0 to `highest` twips, a pixel apart, asked of a grid
// `width` twips wide: the grid takes the height `snap` gives it, with its
// rows per page, in at most two resizes (the asked one and the settled
// one); `settled` (snap) checks what else the control lays out for it.
// Stops at the first height that does not settle.
template <class G, class Snap, class Settled>
void ExpectEveryHeightSettles(G &grid, int width, int highest, Snap snap, Settled &&settled)
{
    support::ResizeCounter counter;
    grid.installEventFilter(&counter);
    const int tpp = 15;
    for (int height = 0; height <= highest; height += tpp) {
        SCOPED_TRACE(height);
        counter.resizes = 0;
        grid.moveUnits(0, 0, width, height);
        const auto snapped = snap(height);
        ASSERT_EQ(grid.heightUnits(), snapped.Height);
        ASSERT_EQ(grid.RowsPerPage(), snapped.RowsPerPage);
        ASSERT_LE(counter.resizes, 2);
        ASSERT_NO_FATAL_FAILURE(settled(snapped));
    }
    grid.removeEventFilter(&counter);
}

} // namespace support
