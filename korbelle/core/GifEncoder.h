#pragma once
// Writing a picture as a GIF through giflib. A picture of at most 256
// colours keeps them exactly; any other gets a palette of 256 colours by
// median cut and is drawn with them by Floyd-Steinberg error diffusion.
#include <QImage>
#include <QString>
#include <QVector>

class QIODevice;

namespace korbelle {

// The palette and the picture's pixels as its indexes.
struct IndexedPicture {
    QVector<QRgb> palette;            // 2 to 256 colours
    std::vector<std::uint8_t> pixels; // width x height indexes, row by row
};

// The picture (Format_RGB32) in at most 256 colours, as described above.
IndexedPicture ToIndexed(const QImage &picture);

// Writes the picture as a GIF 89a to `out`; on failure answers false and
// says why in `error`.
bool WriteGif(const QImage &picture, QIODevice *out, QString *error);

} // namespace korbelle
