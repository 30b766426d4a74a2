#pragma once
// Plays the window system changing the primary screen's work area (the part
// panels and docks leave free), as the windows hear of it.
#include <QRect>

namespace support {

void SetWorkArea(const QRect &available);

} // namespace support
