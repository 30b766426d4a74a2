#pragma once
// Picture files made for a test: QImageWriter for the formats Qt writes, and
// byte writers for the ones it does not (RLE bitmaps, cursors, PCX, MNG,
// metafiles). Each picture is a probe picture of four coloured quadrants, so
// that a decoded file can be checked by its size and a few probe pixels.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

#include <gtest/gtest.h>

namespace support {

// Top left, top right, bottom left, bottom right.
using Quadrants = std::array<QColor, 4>;
Quadrants DefaultQuadrants(); // red, green, blue, white
Quadrants BlackWhiteQuadrants();

// A picture of four solid quadrants (the left and top halves take the odd pixel).
QImage QuadrantPicture(QSize size, const Quadrants &colours = DefaultQuadrants());

// A picture that compresses like a photograph: smooth gradients and shapes
// with a little noise, different for each seed.
QImage PhotoLikePicture(QSize size, unsigned seed = 1);

// A picture in which every pixel differs from its neighbours (Format_RGB32).
QImage NoisePicture(QSize size);

// Checks the picture's size and the colour at the middle of each quadrant,
// each channel within `tolerance`.
::testing::AssertionResult HasQuadrants(const QImage &image, QSize size, const Quadrants &colours = DefaultQuadrants(),
                                        int tolerance = 0);

// The picture encoded by QImageWriter (png, jpeg, bmp, tiff, ico, xbm ...);
// empty when Qt cannot write it. `quality` -1 keeps the writer's default.
QByteArray EncodePicture(const QImage &image, const char *format, int quality = -1);

// A GIF of the picture's colours (at most 256) through giflib, with
// `frames` identical frames.
QByteArray MakeGifPicture(const QImage &image, int frames = 1);

// An 8-bit bitmap with run-length (RLE8) compression; at most 256 colours.
QByteArray MakeRleBmp(const QImage &image);

// An icon entry's bitmap: the picture in 4 or 8 bits through a palette or
// in 32 bits with its alpha, then the mask (pixels under half opaque let the
// background through).
QByteArray IconBitmap(const QImage &image, int bits);
// One image of an icon file: a bitmap of the depth, or a PNG file.
struct IconPicture {
    QImage image;
    int bits = 32;
    bool png = false;
};
// An icon file of the images, in their order.
QByteArray MakeIcoFile(const QList<IconPicture> &pictures);

// A cursor file holding the picture as a 32-bit bitmap.
QByteArray MakeCursor(const QImage &image, QPoint hotSpot = QPoint());

// A PCX file: `bits` per pixel in `planes` planes (1x1, 2x1, 4x1, 8x1 and 1x3,
// 1x4 with a palette of the picture's colours; 8x3 and 8x4 true colour).
// Empty when the picture has more colours than the layout holds.
QByteArray MakePcx(const QImage &image, int bits, int planes, int version = 5);

// An uncompressed RGB TIFF with one page for each picture.
QByteArray MakeTiffPages(const QList<QImage> &pages);

// A one-frame MNG around the chunks of the picture's PNG.
QByteArray MakeMng(const QImage &image);

// Metafiles of `size` pixels (at 96 dots an inch) painted as four quadrants.
QByteArray MakeWmf(QSize size, const Quadrants &colours = DefaultQuadrants());
QByteArray MakeEmf(QSize size, const Quadrants &colours = DefaultQuadrants());

// The same file claiming another picture size in its header, for the tests
// of pictures too large to allocate (the data stays as it was).
QByteArray WithPngSize(QByteArray png, QSize size);
// A PNG of 16 bits a channel holding QuadrantPicture's four quadrants in the
// colours' full 16-bit values (RGBA when one of them is not opaque, else
// RGB), written row by row: a large one needs no picture in memory.
bool WriteDeepPng(const QString &path, QSize size, const Quadrants &colours);
// The 8-bit value of a 16-bit sample, rounded.
int EightBitsOf(quint16 sample);
QByteArray WithTiffSize(QByteArray tiff, QSize size);
QByteArray WithPcxSize(QByteArray pcx, QSize size);

// The JPEG with an EXIF segment that says how to turn it (1 to 8; 6 is a
// quarter turn clockwise), the pixels left as stored.
QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation);

// Names of pictures that are no readable files, made in `folder`: FIFOs
// x.jpg and x.cur (nothing ever writes to them), a link x.png to /dev/zero,
// a folder x.gif, a link gone.png to nothing, the missing missing.pcx and,
// unless the test runs as root (for whom permission bits stop nothing), a
// picture locked.png that nobody may read. Fails the test when one cannot
// be made.
QStringList UnreadablePictureFiles(const QString &folder);

// One generated picture file of each extension of the picture lists.
struct PictureSample {
    QString extension; // as in the picture lists: bmp, dib, rle, ...
    QByteArray bytes;
    Quadrants colours;
    int tolerance; // probe tolerance: lossy and palette formats need some
};
QList<PictureSample> PictureSamples(QSize size);

} // namespace support
