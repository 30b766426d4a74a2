#pragma once
// Writes GIF files for tests and benchmarks: a logical screen with a global
// colour table, an optional looping application extension, and frames with
// or without their Graphic Control Extension and colour table, interlaced or
// not, LZW-compressed by giflib.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace support {

struct GifFrameRecipe {
    int left = 0, top = 0, width = 1, height = 1;
    bool control = true;              // write a Graphic Control Extension before the image
    int delay = 10;                   // hundredths of a second, as stored
    int disposal = 0;                 // 0 to 7, as stored
    int transparent = -1;             // transparent colour index, -1 for none
    std::vector<std::uint8_t> pixels; // width x height colour indexes; empty: all index `fill`
    int fill = 0;
    std::vector<QColor> palette; // a colour table of the frame's own (2, 4, ... 256 colours), when not empty
    bool interlaced = false;     // the rows stored in the four passes of an interlaced image
    QByteArray commentAfter;     // a comment extension after the image, when not empty
};

struct GifRecipe {
    int width = 1, height = 1;
    std::vector<QColor> palette = {Qt::black, Qt::white}; // 2, 4, ... 256 colours
    bool loop = true;     // an application extension (looping for ever) after the header
    bool comment = false; // a comment extension after the header instead
    std::vector<GifFrameRecipe> frames;
};

QByteArray MakeGif(const GifRecipe &recipe);

// Writes `bytes` to `path`; answers whether it worked.
bool WriteFileBytes(const QString &path, const QByteArray &bytes);

} // namespace support
