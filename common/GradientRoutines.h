#pragma once
// The message box's gradients. The colour-to-text routines they use are
// common/NumericText.h (no window needed).
#include "common/NumericText.h"
#include "platform/core/Colours.h"

namespace ui {
class SurfaceWidget;
}

// 85 bands from the colour toward black (lighten false) or white; quick
// lightens on every other band and then every band from the 30th, slow on
// every third. Direction 1 top to bottom, 2 bottom to top, 3 left to right,
// 4 right to left. The colour -1 draws nothing.
void PaintLinearGradient(ui::SurfaceWidget *surface, Colour colour, int direction, bool lighten, bool quick);

// 256 rings or diamonds between black and the colour, styles 5 to 16. A
// system colour in `colour` is replaced by its RGB value. Answers whether
// the pattern was drawn.
bool PaintStyledGradient(ui::SurfaceWidget *surface, Colour &colour, int &style);
