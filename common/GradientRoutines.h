#pragma once
// The message box's gradients and the colour-to-text routines they use.
#include "platform/core/Colours.h"

#include <QString>

namespace ui {
class SurfaceWidget;
}

// The colour -1 (no colour) of the gradient routines.
constexpr Colour NoColour = 0xFFFFFFFFu;

// 85 bands from the colour toward black (lighten false) or white; quick
// lightens on every other band and then every band from the 30th, slow on
// every third. Direction 1 top to bottom, 2 bottom to top, 3 left to right,
// 4 right to left. The colour -1 draws nothing.
void PaintLinearGradient(ui::SurfaceWidget *surface, Colour colour, int direction, bool lighten, bool quick);

// 256 rings or diamonds between black and the colour, styles 5 to 16. A
// system colour in `colour` is replaced by its RGB value. Answers whether
// the pattern was drawn.
bool PaintStyledGradient(ui::SurfaceWidget *surface, Colour &colour, int &style);

// A colour as decimal text, or hexadecimal after "&H", to nine digits
// RRRGGGBBB; empty when the text is no colour. The caller's text becomes
// the hexadecimal digits when it was a decimal number.
QString ColourToRgbDigits(QString &text);

// Upper-case hexadecimal digits of a whole number not below 0 ("0" for 0);
// empty for anything else.
QString HexDigits(double number);
QString HexDigits(const QString &numericText);

// Whether the text is a number as the original run-time read numbers:
// decimal with sign, point and exponent, or &H / &O literals, blanks around.
bool IsNumericText(const QString &text);
// The value of such a text (0 when it is none).
double NumericValue(const QString &text);
