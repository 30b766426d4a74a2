#pragma once
// The number box's two forms of its number: the bare text the user edits
// (digits, at most one point, an optional leading minus) and the text laid
// into the box's display mask, such as "###,##0.00;(##,###.00)": a section
// for zero and positive numbers and, after the first ";", one for negative
// numbers. Mask characters: "0" a digit always shown, "#" a digit left blank
// as a leading zero, "." the point, "," a thousands separator, "(" and "-"
// sign characters; anything else is literal text kept where it stands.
#include <QString>
#include <QVariant>

// The number a text begins with: blanks are ignored, then an optional sign,
// digits with at most one point; reading stops at the first other
// character. No digits read as 0 ("1,234.50" reads 1, "(12.00)" 0).
double NumericPrefixValue(const QString &text);

// The plain text of a value: a number in decimal with a point and never an
// exponent, a text unchanged, an empty value as the empty text.
QString NumberTextOf(const QVariant &value);

// The bare number text of `text`: digits and the first point are kept, a
// "-" or "(" in front makes the number negative, everything else goes.
// `isPositive` tells whether the number is zero or positive; with
// `positiveOnly` a negative number loses its minus and counts as positive.
QString UnformatNumeric(const QString &text, bool positiveOnly, bool &isPositive);

// The bare number text `bare` laid into the section of `format` for its
// sign. Fraction digits beyond the mask's places are cut, not rounded; an
// integer part longer than the mask's places widens the mask (continuing
// its thousands groups) so that the number is shown whole. `activeMask`
// receives the section used, as widened.
QString ApplyFormatMask(const QString &bare, const QString &format, bool isPositive, bool positiveOnly,
                        QString *activeMask = nullptr);

// The longest text typing may produce under `format` (0: no limit).
int ComputeMaxTextLength(const QString &format);
