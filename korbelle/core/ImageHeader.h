#pragma once
// The picture-header reader's arithmetic: the format, size and colour depth
// of a picture from the first 64 KiB of its file, without decoding it. PNG,
// GIF and BMP are told by their signatures, JPEG by a scan for its
// start-of-image marker and then for its first start-of-frame segment.
//
// The bytes come from outside: they are laid on 65,536 zeroed bytes (what a
// shorter file lacks reads as zero), the arithmetic is unsigned, and every
// index is checked before the read. Plain C++ without Qt on purpose: the
// fuzz target builds this file on its own.
#include <cstddef>
#include <cstdint>
#include <span>

namespace korbelle {

// The formats the header reader knows, as the picture window's format names
// count them (not the save formats).
enum class ImageType : std::int32_t {
    None = 0,
    Gif = 1,
    Jpeg = 2,
    Png = 3,
    Bmp = 4,
};

struct ImageInfo {
    std::int32_t Width = 0;  // pixels; the low 16 bits of the stored field
    std::int32_t Height = 0; // pixels; the low 16 bits of the stored field
    std::uint8_t Depth = 0;  // bits a pixel; 0 when it does not fit a byte
    ::korbelle::ImageType ImageType = ::korbelle::ImageType::None;
};

// How much of a file the reader looks at.
inline constexpr std::size_t ImageHeaderBytes = 65536;

// Reads the start of a picture file (only the first ImageHeaderBytes count).
ImageInfo ParseImageInfo(std::span<const std::uint8_t> bytes);

} // namespace korbelle
