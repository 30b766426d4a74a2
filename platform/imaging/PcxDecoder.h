#pragma once
// A decoder of PC Paintbrush (PCX) pictures: versions 0 to 5, 1, 2, 4 or 8
// bits a pixel in 1, 3 or 4 planes, with the header's 16-colour palette or
// the 256-colour palette at the end of the file. The bytes come from outside:
// every read and every run is checked against the data and the line, and any
// layout not listed is refused.
//
// Plain C++ on purpose: the fuzz target builds this file on its own.
#include <cstddef>
#include <cstdint>
#include <span>

namespace imaging {

// The most a decode may allocate for its picture (4 bytes a pixel).
inline constexpr std::uint64_t PcxAllocationLimit = 256ULL * 1024 * 1024;

enum class PcxStatus {
    Ok,
    NotPcx,      // no PCX header, or the header is cut short
    Unsupported, // a PCX layout this decoder does not read
    TooLarge,    // the picture would exceed PcxAllocationLimit
    Truncated,   // the picture data ends before the last line
};

struct PcxHeader {
    PcxStatus status = PcxStatus::NotPcx;
    int version = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0; // of one plane
    bool compressed = true;
    // True colour (8 bits in 3 or 4 planes); 4 planes carry alpha.
    bool trueColour = false;
    bool alpha = false;
};

// Reads and checks the 128-byte header: the picture's size and layout. A
// header whose picture exceeds the allocation limit answers TooLarge, so the
// caller allocates nothing.
PcxHeader ReadPcxHeader(std::span<const std::uint8_t> bytes);

// Decodes the picture into `pixels`, `header.height` rows of `stride` 32-bit
// values each (at least `header.width`), as 0xAARRGGBB. `header` must be the
// Ok answer of ReadPcxHeader for the same bytes. Answers Ok or Truncated; on
// Truncated the rows not reached are left as they were.
PcxStatus DecodePcx(std::span<const std::uint8_t> bytes, const PcxHeader &header, std::uint32_t *pixels,
                    std::size_t stride);

} // namespace imaging
