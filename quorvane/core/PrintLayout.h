#pragma once
// Where a picture goes on the printed page, without any printer: landscape
// when the picture is wider than high, else portrait; the picture fitted
// into the printable area with its proportions kept (a small one is
// enlarged to fill it) and centred there. One page per copy when the
// target makes no copies of its own (a PDF file).
#include <QRect>
#include <QSize>

namespace quorvane::printing {

enum class Orientation { Portrait, Landscape };

Orientation OrientationFor(QSize picture);

// The picture's rectangle within a printable area of `page` (device units,
// already turned to the orientation): fitted and centred; empty for an
// empty picture or page.
QRect PictureRect(QSize picture, QSize page);

// The copies asked for, 1 to 99 (what lies outside is clamped).
int CopiesOf(int asked);

// Pages to draw: the copies themselves when the target does not make them.
int PagesToDraw(int copies, bool targetMakesCopies);

} // namespace quorvane::printing
