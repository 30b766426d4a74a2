#include "tessivo/core/CdTitleLayout.h"

#include <algorithm>

namespace tessivo {

CdTitleLayout CdTitleLayout::For(int trackCount, int workAreaHeight)
{
    CdTitleLayout layout;
    layout.rowsShown = std::clamp(trackCount, 0, MaxRowsShown);
    layout.gridHeight = layout.rowsShown * RowPitch + GridBands;
    if (workAreaHeight < layout.buttonsTop(0) + BelowButtons) {
        layout.gridHeight = std::max(workAreaHeight - (ButtonsGap + BelowButtons) - GridTop, 0);
        layout.shortened = true;
    }
    return layout;
}

int CdTitleLayout::buttonsTop(int settledHeight) const
{
    return GridTop + std::max(gridHeight, settledHeight) + ButtonsGap;
}

} // namespace tessivo
