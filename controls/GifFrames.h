#pragma once
// Cuts an animated GIF file into its frames without decoding them: each frame
// is the run of blocks from one Graphic Control Extension up to the next, and
// gets back the file's header around it as a one-frame GIF of its own (see
// GifFrameFile). The bytes come from outside, so every read is checked against
// the end of the data; a picture too large to compose is refused.
//
// Plain C++ on purpose: the fuzz target builds this file on its own.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Limits of a logical screen or frame that the player will compose.
inline constexpr int GifMaxSide = 16384;
inline constexpr std::int64_t GifMaxPixels = 64LL * 1024 * 1024;

enum class GifSplitStatus {
    Gif,      // a GIF: the frames are in `frames` (there may be none)
    NotGif,   // not a GIF, or its header is cut short
    TooLarge, // a GIF whose screen or a frame exceeds the limits: refused like a non-GIF
};

struct GifFrameInfo {
    // The frame's bytes in the file: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
    // The bytes between the header and the first frame boundary. Its first
    // image is drawn with 10 ms and disposal 0, whatever its extension says.
    bool leading = false;
    int delay = 1;    // milliseconds, 1 to 65535
    int disposal = 0; // 0 to 6; the reserved 7 reads as 0
    int transparentIndex = -1;
    // The frame's first image descriptor.
    bool hasImage = false;
    std::size_t imageAt = 0; // position of its 2C byte
    int left = 0, top = 0, width = 0, height = 0;
};

struct GifSplit {
    GifSplitStatus status = GifSplitStatus::NotGif;
    int screenWidth = 0;
    int screenHeight = 0;
    std::size_t headerLength = 0; // header, logical screen and global colour table
    std::vector<GifFrameInfo> frames;
};

// Splits the bytes of a GIF file. A leading part or a final frame that holds
// no image is left out.
GifSplit SplitFrames(std::span<const std::uint8_t> bytes);

// The one-frame GIF of a frame: the file's header with the frame's own size
// as logical screen, the frame's bytes with its image moved to (0, 0), and the
// trailer. Decoding it gives a picture of the frame's own rectangle, to be
// drawn at the frame's left and top. Empty for a frame outside the bytes.
std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> bytes, const GifSplit &split,
                                       const GifFrameInfo &frame);
