#pragma once
// The colour chooser's arithmetic without its window: the hue strip's rows
// (red, magenta, blue, cyan, green, yellow and back toward red, top to
// bottom), the shade field of a hue (white at the top left, the hue at the
// top right, each column fading to black at the bottom, by repeated
// subtraction), a pointer held on the field, and the dialog's top against
// the work area. Pixels, except the placement (twips).
#include "platform/core/Colours.h"

#include <QPoint>
#include <vector>

namespace ui {
class PixelRows;
}

namespace korbelle {

// The colour of each of the strip's `height` rows, as its six bands of
// boxes paint them in order (a later box covers an earlier one). A channel
// that would fall below 0 counts as 0, one above 255 as 255.
std::vector<Colour> HueStripRows(int height);

// Paints the shade field of `hue` over the whole of `field`.
void PaintShadeField(ui::PixelRows &field, Colour hue);

// The pointer's place held on a field of the size.
QPoint HoldOnField(double x, double y, int width, int height);

// The dialog's top, twips: under the swatch panel's top (pixels, 15 twips
// each), moved up to end 30 twips above the work area's bottom when it
// would reach below the work area's bottom (twips).
int ChooserTop(int panelTopPixels, double mainTop, double titleBarHeight, double dialogHeight, double workAreaBottom);

} // namespace korbelle
