#pragma once
// The arithmetic of the video and picture windows, without any window: the
// video position slider's step, the window wrapped around a movie, and the
// picture fitted into the room the work area leaves below and right of the
// window. All sizes are twips; results are whole twips (halves to even).
#include <QRectF>
#include <QSizeF>

namespace tessivo::displayfit {

// The video position slider's step for a slider of `max` hundredths of a
// second: a thousandth from 3000, a five-hundredth from 1000, a
// two-hundredth from 600, and never less than a whole second (100), so that
// a jump always moves the position, which is kept in whole seconds.
int VideoLargeChange(int max);

// The smallest outer size of the video window.
inline constexpr double VideoMinWidth = 5355;
inline constexpr double VideoMinHeight = 2850;

// The outer size of the video window wrapped around its player control
// (`controlTop`, `controlSize`: the control's place in the window), for a
// window whose top-left corner is at `place`: at least VideoMinWidth wide,
// and ending at the work area's right and bottom edges rather than beyond.
QSizeF VideoWindowSize(QPointF place, double controlTop, QSizeF controlSize, double titleHeight,
                       const QRectF &workArea);

// The size a picture of `natural` twips is shown at when `room` is free:
// its own size when it fits, else scaled down into the room with its
// proportions kept. Never enlarged.
QSizeF FitPicture(QSizeF natural, QSizeF room);

// The picture's size in a window of `window` outer twips: as high as the
// window leaves (`verticalChrome` is what is not picture), unless the width
// (less `horizontalMargin`) limits it; proportions of `shown` kept.
QSizeF FitPictureToWindow(QSizeF shown, QSizeF window, double verticalChrome, double horizontalMargin);

} // namespace tessivo::displayfit
