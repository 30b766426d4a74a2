#pragma once
// The size a picture is shown at in a display window, without any window:
// scaled down to fit, proportions kept, never enlarged. Sizes in pixels or
// twips alike; results rounded to whole units, at least 1.
#include <QSize>

namespace quorvane {

QSize PictureFit(QSize natural, QSize room);

} // namespace quorvane
