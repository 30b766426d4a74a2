#pragma once
// The paint program's picture writer. Each format is encoded from memory into
// a QSaveFile: a temporary file beside the target, renamed over it only when
// the whole picture was written. A failed write leaves the old file as it was
// and no temporary file behind, and says why.
#include <QImage>
#include <QString>

namespace korbelle {

// The save formats (the main window's SaveFormat holds one).
enum class WriteFormat {
    Bmp = 1,
    Gif = 2,
    Jpeg = 3,
    Tiff = 4,
    Png = 5,
};

// The format a save to `path` writes: by the lower-case extension, jpg, jpe
// and jpeg JPEG; tif, tiff and jfx TIFF; gif GIF; png PNG; anything else, a
// name without extension and an empty path BMP.
WriteFormat SetSaveFormat(const QString &path);

// Whether the format written for `path` is the one its name says (bmp, dib,
// rle, gif, jpg, jpe, jpeg, tif, tiff, jfx, png). Save uses it so that it
// never puts BMP bytes under another format's name.
bool WritesOwnFormat(const QString &path);

// The JPEG quality for the "JPEGCompression" text: the text as a number
// (blanks allowed; 65 when it is none), held to 20 to 130, as
// round(100 - (v - 20) x 90 / 110) with halves to even: 20 gives 100, 65
// gives 63, 130 gives 10.
int JpegQuality(const QString &jpegCompression);

struct WriteResult {
    bool ok = false;
    QString reason; // why it failed, for the user; empty on success
};

// Writes the picture to `path`: BMP of 24 bits, bottom-up; GIF with the
// picture's own palette up to 256 colours, else 256 colours by median cut
// and error diffusion; JPEG at JpegQuality(jpegCompression) with 4:2:0
// chroma; TIFF with LZW; PNG at zlib level 6. Transparency is laid on white.
// Callers change caption, file name and changed flag only on ok.
WriteResult WritePictureFile(const QImage &picture, const QString &path, WriteFormat format,
                             const QString &jpegCompression);

} // namespace korbelle
