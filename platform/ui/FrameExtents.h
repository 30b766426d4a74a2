#pragma once
// The frame the window manager puts round a window, known before the window
// is shown: the manager answers a request for it (_NET_REQUEST_FRAME_EXTENTS)
// with the extents it would give the window as it is now (its kind, its
// decorations, whether it can be resized). A window measured or sized while
// hidden counts with that frame, as it will have it once shown.
#include <QMargins>
#include <optional>

class QWidget;

namespace ui {

// Left, top, right and bottom in pixels; none without an X server or a
// manager that answers such requests (no frame then: 0 all round).
std::optional<QMargins> RequestFrameExtents(QWidget *window);

} // namespace ui
