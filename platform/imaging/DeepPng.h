#pragma once
// PNG pictures of 16 bits a channel, read to 8 bits a channel: Qt's reader
// keeps the 16 bits (8 bytes a pixel), which puts a large photograph over
// the decoders' allocation limit although its 8-bit picture fits well.
#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace imaging {

// Whether the file's first bytes are a PNG header of 16 bits a channel; its
// size in *size then.
bool IsDeepPng(const QByteArray &head, QSize *size = nullptr);

// Reads the whole PNG from `file` (at its start) as ARGB32 (with an alpha
// channel or transparent colour) or RGB32; a null picture when the file is
// damaged or cut short.
QImage DecodePngToEightBits(QIODevice &file);

} // namespace imaging
