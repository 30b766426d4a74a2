// Feeds arbitrary bytes to the GIF frame splitter and checks what it answers
// against the bytes it was given; each frame is decoded by the player's own
// decoder of plain frames too.
#include "controls/GifFrames.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const GifSplit split = SplitFrames(bytes);
    if (split.status != GifSplitStatus::Gif) {
        require(split.frames.empty());
        return 0;
    }
    require(split.headerLength <= size);
    require(split.screenWidth <= GifMaxSide && split.screenHeight <= GifMaxSide);
    std::size_t previousEnd = split.headerLength;
    for (const GifFrameInfo &frame : split.frames) {
        require(frame.begin >= previousEnd && frame.begin <= frame.end && frame.end <= size);
        require(frame.delay >= 1 && frame.delay <= 65535 && frame.disposal >= 0 && frame.disposal <= 6);
        require(!frame.hasImage || (frame.imageAt >= frame.begin && frame.imageAt < frame.end));
        previousEnd = frame.end;
        const std::vector<std::uint8_t> one = GifFrameFile(bytes, split, frame);
        require(one.size() == split.headerLength + (frame.end - frame.begin) + 1);
        // A frame's own file is a GIF again whose screen is the frame's rectangle. (The
        // trailer may complete a cut image descriptor behind the first image, which may
        // then be refused as too large.)
        const GifSplit again = SplitFrames(one);
        require(again.status != GifSplitStatus::NotGif);
        if (frame.hasImage && again.status == GifSplitStatus::Gif)
            require(again.screenWidth == frame.width && again.screenHeight == frame.height);
        // The player's own decoder writes within the frame's pixels, whatever the bytes.
        const std::size_t count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
        if (frame.hasImage && count > 0 && count <= 1024 * 1024) {
            std::vector<std::uint32_t> pixels(count);
            const GifReadAt readAt = [&bytes](std::size_t pos, std::uint8_t *out, std::size_t n) -> std::size_t {
                if (pos >= bytes.size())
                    return 0;
                n = std::min(n, bytes.size() - pos);
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(pos), n, out);
                return n;
            };
            GifDecodeFrame(bytes.size(), readAt, bytes.first(split.headerLength), frame, pixels.data());
        }
    }
    return 0;
}
