#include "korbelle/core/SwatchGrid.h"

namespace korbelle {

SwatchGridLayout LayOutSwatches(int count)
{
    SwatchGridLayout layout;
    int x = 0, y = 0;
    for (int n = 0; n < count; ++n) {
        layout.cells.emplace_back(x, y);
        x += SwatchPitch;
        // A full row starts the next one at once.
        if (x + SwatchPitch >= SwatchAreaWidth) {
            layout.displayHeight += SwatchPitch;
            ++layout.rowBreaks;
            x = 0;
            y += SwatchPitch;
        }
        layout.addAreaHeight = 3 * SwatchCell + y;
    }
    return layout;
}

int SwatchScrollMaximum(int rowsBegun)
{
    return rowsBegun > SwatchRowsShown ? rowsBegun - SwatchRowsShown : 0;
}

int SwatchDisplayTop(int row)
{
    return row > 0 ? -SwatchPitch * row : 0;
}

} // namespace korbelle
