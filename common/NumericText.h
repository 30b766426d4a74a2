#pragma once
// Numbers and colours as text, the way the original run-time read and wrote
// them: decimal and &H / &O literals, hexadecimal digits, and a colour as
// nine decimal digits RRRGGGBBB.
#include "platform/core/Colours.h"

#include <QString>

// The colour -1 (no colour) of the gradient routines.
constexpr Colour NoColour = 0xFFFFFFFFu;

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

// A whole number as the formats "##,##0" and "###,###,##0" write it: at
// least one digit, groups of three parted by the locale's group separator.
QString GroupedDigits(qint64 number);
