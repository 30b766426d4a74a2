#include "korbelle/core/PaletteScan.h"

#include "platform/ui/Surface.h"

#include <QSet>

namespace korbelle {

std::vector<Colour> ScanPaletteColours(const QImage &picture, int limit)
{
    std::vector<Colour> colours;
    if (picture.isNull() || limit <= 0)
        return colours;
    const QImage pixels = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QSet<Colour> seen;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const Colour c = ui::PixelRows::FromPixel(row[x]);
            if (c == 0 || seen.contains(c))
                continue;
            seen.insert(c);
            colours.push_back(c);
            if (int(colours.size()) >= limit)
                return colours;
        }
    }
    return colours;
}

} // namespace korbelle
