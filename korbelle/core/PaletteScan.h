#pragma once
// The colours of a picture for the palette window: its distinct colours in
// the order a scan row by row from the top left first meets them, pure
// black left out, at most `limit` of them (the scan ends at the pixel that
// brought the last).
#include "platform/core/Colours.h"

#include <QImage>
#include <vector>

namespace korbelle {

inline constexpr int PaletteLimit = 2000;

std::vector<Colour> ScanPaletteColours(const QImage &picture, int limit = PaletteLimit);

} // namespace korbelle
