#pragma once
// The texts of the list and grid controls' cells: a stored value as text, and
// the caption that fits a cell.
#include <QFontMetrics>
#include <QString>
#include <QVariant>

// A cell value as the text a cell stores: True and False as those words, a
// null or a value without a text form as the empty text.
QString CellValueText(const QVariant &value);

// The caption of a cell `width` twips wide: the longest beginning of `text`
// that fits the width less a margin of 60 (the whole width when it is 60 or
// less), measured with `metrics` at `twipsPerPixel`. Characters are cut from
// the end, no ellipsis is added, and a character pair (surrogates) is never
// split. An empty text always fits.
QString FitCellText(const QString &text, double width, const QFontMetrics &metrics, double twipsPerPixel);
