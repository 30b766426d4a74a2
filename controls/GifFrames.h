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
#include <functional>
#include <memory>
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
    // image is drawn with its extension's delay and disposal, or with 10 ms
    // and disposal 0 when it has none.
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

// Reads up to `count` bytes at `pos` into `out`; answers how many it read.
using GifReadAt = std::function<std::size_t(std::size_t pos, std::uint8_t *out, std::size_t count)>;

// The same cut, made as far as it is asked for: a file is read a window at a
// time, so a player can show frame 1 before the rest is walked and never
// holds the whole file. Once the walk is over, split() is what SplitFrames
// answers for the same bytes.
class GifFrameWalker {
public:
    // Over `size` bytes read through `readAt`; reads the header at once.
    GifFrameWalker(std::size_t size, GifReadAt readAt);
    // Over bytes in memory (they must outlive the walker).
    explicit GifFrameWalker(std::span<const std::uint8_t> bytes);
    ~GifFrameWalker();
    GifFrameWalker(const GifFrameWalker &) = delete;
    GifFrameWalker &operator=(const GifFrameWalker &) = delete;

    // The status and the frames found so far. A frame is listed once its
    // end is known; a screen or frame beyond the limits, found at any point,
    // makes the status TooLarge and empties the list.
    const GifSplit &split() const;
    bool done() const;
    // Walks on until `count` frames are listed or the walk is over.
    void walkTo(std::size_t count);
    void walkAll() { walkTo(SIZE_MAX); }

private:
    struct State;
    std::unique_ptr<State> d;
};

// The bytes in which the one-frame GIF of a frame differs from the file's
// header and the frame's own bytes laid one after the other (see
// GifFrameFile): positions in the one-frame file and their values. A reader
// that hands the decoder the file's bytes as they are read (so that nothing
// of the frame is held) changes these as they pass; the trailer that ends
// the one-frame file, after the frame's bytes, is not among them.
struct GifFramePatch {
    std::size_t at = 0;
    std::uint8_t value = 0;
};
std::vector<GifFramePatch> GifFramePatches(std::size_t headerLength, const GifFrameInfo &frame);

// Decodes the first image of a frame for the plain case that every GIF
// decoder reads alike: not interlaced, its colour table present, its code
// stream whole (every pixel given before the end code, no code or colour
// index outside its table, no full table left uncleared) and its control
// extension, if any, the standard one. `header` is the file's first
// `split.headerLength` bytes; the file's bytes come through `readAt`
// (`size` of them). The frame's width x height pixels go to `pixels`, row
// after row, as 0xAARRGGBB premultiplied: opaque colours, and 0 for the
// frame's transparent colour. Answers false for any other frame, which is
// left to a full decoder (the pixels may then be written in part).
bool GifDecodeFrame(std::size_t size, const GifReadAt &readAt, std::span<const std::uint8_t> header,
                    const GifFrameInfo &frame, std::uint32_t *pixels);

// The one-frame GIF of a frame: the file's header with the frame's own size
// as logical screen, the frame's bytes with its image moved to (0, 0), and the
// trailer. Decoding it gives a picture of the frame's own rectangle, to be
// drawn at the frame's left and top. Empty for a frame outside the bytes.
std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> bytes, const GifSplit &split,
                                       const GifFrameInfo &frame);
