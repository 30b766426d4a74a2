#pragma once
// The largest picture the paint program takes from outside: the drawing
// engine's points are 16-bit, and a picture of 64 Mi pixels at 4 bytes a
// pixel is the decoder's allocation limit. Every size that comes from a file,
// the clipboard or a dialog is checked here before anything is allocated.
#include <QSize>

#include <cstdint>

namespace korbelle {

inline constexpr int MaxPictureSide = 32767;
inline constexpr std::int64_t MaxPicturePixels = 64LL * 1024 * 1024;

// Whether a picture of this size may be made or loaded.
inline bool WithinPictureLimits(QSize size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide
           && std::int64_t(size.width()) * size.height() <= MaxPicturePixels;
}

} // namespace korbelle
