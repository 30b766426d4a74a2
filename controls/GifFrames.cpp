#include "controls/GifFrames.h"

#include <algorithm>

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::size_t ScreenDescriptorEnd = 13;

// Checked reads: every position is tested against the end of the data.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::size_t size() const { return m_bytes.size(); }
    bool has(std::size_t pos, std::size_t count = 1) const
    {
        return pos <= m_bytes.size() && count <= m_bytes.size() - pos;
    }
    int byte(std::size_t pos) const { return has(pos) ? m_bytes[pos] : -1; }
    int word(std::size_t pos) const { return has(pos, 2) ? m_bytes[pos] | (m_bytes[pos + 1] << 8) : -1; }

    // Skips the data sub-blocks starting at `pos`; answers the position after
    // the zero-length terminator, or the end of the data when it is cut short.
    std::size_t skipSubBlocks(std::size_t pos, bool &truncated) const
    {
        while (has(pos)) {
            const std::size_t length = m_bytes[pos];
            ++pos;
            if (length == 0)
                return pos;
            if (!has(pos, length)) {
                truncated = true;
                return m_bytes.size();
            }
            pos += length;
        }
        truncated = true;
        return m_bytes.size();
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

bool tooLarge(std::int64_t width, std::int64_t height)
{
    return width > GifMaxSide || height > GifMaxSide || width * height > GifMaxPixels;
}

std::size_t colourTableBytes(int packed)
{
    return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0u;
}

struct Block {
    std::size_t at = 0;
    bool control = false; // a Graphic Control Extension
    bool image = false;
};

} // namespace

GifSplit SplitFrames(std::span<const std::uint8_t> bytes)
{
    GifSplit split;
    const Reader in(bytes);
    if (!in.has(0, ScreenDescriptorEnd) || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F')
        return split;
    const std::size_t header = ScreenDescriptorEnd + colourTableBytes(bytes[10]);
    if (!in.has(0, header))
        return split;
    const int screenWidth = in.word(6), screenHeight = in.word(8);
    if (tooLarge(screenWidth, screenHeight)) {
        split.status = GifSplitStatus::TooLarge;
        return split;
    }
    split.screenWidth = screenWidth;
    split.screenHeight = screenHeight;
    split.headerLength = header;

    // Walk the blocks up to the trailer, the end of the data, or a byte that
    // starts no block (where a decoder stops too).
    std::vector<Block> blocks;
    std::size_t pos = header;
    std::size_t dataEnd = bytes.size();
    while (in.has(pos)) {
        const int kind = in.byte(pos);
        bool truncated = false;
        Block block;
        block.at = pos;
        if (kind == ExtensionIntroducer) {
            block.control = in.byte(pos + 1) == GraphicControlLabel;
            pos = in.has(pos + 1) ? in.skipSubBlocks(pos + 2, truncated) : bytes.size();
        } else if (kind == ImageSeparator) {
            if (!in.has(pos, 10)) {
                dataEnd = bytes.size();
                break;
            }
            if (tooLarge(in.word(pos + 5), in.word(pos + 7))) {
                split.status = GifSplitStatus::TooLarge;
                split.frames.clear();
                return split;
            }
            block.image = true;
            const std::size_t table = colourTableBytes(bytes[pos + 9]);
            const std::size_t data = pos + 10 + table + 1; // after the LZW minimum code size
            pos = in.has(pos + 10, table + 1) ? in.skipSubBlocks(data, truncated) : bytes.size();
        } else {
            dataEnd = pos; // the trailer, or bytes that belong to no block
            break;
        }
        blocks.push_back(block);
        if (truncated)
            break;
    }

    // Frame boundaries: every Graphic Control Extension but one that follows
    // the colour table directly (nothing before it ends a block there).
    std::vector<std::size_t> boundaries; // indexes into blocks
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].control && blocks[i].at > header)
            boundaries.push_back(i);

    // The frame made of blocks [first, last) running from `begin` to `end`.
    auto describe = [&](std::size_t first, std::size_t last, std::size_t begin, std::size_t end, bool leading) {
        GifFrameInfo f;
        f.begin = begin;
        f.end = end;
        f.leading = leading;
        bool controlSeen = false;
        for (std::size_t i = first; i < last && !f.hasImage; ++i) {
            const Block &b = blocks[i];
            if (b.control && !controlSeen) {
                controlSeen = true;
                // Fields of the extension's first sub-block, when it is long enough.
                if (in.byte(b.at + 2) >= 4 && in.has(b.at + 3, 4)) {
                    const int packed = in.byte(b.at + 3);
                    f.disposal = (packed & 0x1C) >> 2;
                    if (f.disposal == 7)
                        f.disposal = 0;
                    f.delay = std::clamp(in.word(b.at + 4) * 10, 1, 65535);
                    if (packed & 1)
                        f.transparentIndex = in.byte(b.at + 6);
                }
            }
            if (b.image) {
                f.hasImage = true;
                f.imageAt = b.at;
                f.left = in.word(b.at + 1);
                f.top = in.word(b.at + 3);
                f.width = in.word(b.at + 5);
                f.height = in.word(b.at + 7);
            }
        }
        if (leading) {
            f.delay = 10;
            f.disposal = 0;
        }
        return f;
    };

    if (boundaries.empty()) {
        GifFrameInfo only = describe(0, blocks.size(), header, dataEnd, false);
        if (only.hasImage)
            split.frames.push_back(only);
    } else {
        GifFrameInfo lead = describe(0, boundaries.front(), header, blocks[boundaries.front()].at, true);
        if (lead.hasImage)
            split.frames.push_back(lead);
        for (std::size_t k = 0; k < boundaries.size(); ++k) {
            const bool last = k + 1 == boundaries.size();
            const std::size_t first = boundaries[k], after = last ? blocks.size() : boundaries[k + 1];
            GifFrameInfo f = describe(first, after, blocks[first].at, last ? dataEnd : blocks[after].at, false);
            if (!last || f.hasImage)
                split.frames.push_back(f);
        }
    }
    split.status = GifSplitStatus::Gif;
    return split;
}

std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> bytes, const GifSplit &split,
                                       const GifFrameInfo &frame)
{
    std::vector<std::uint8_t> out;
    const Reader in(bytes);
    if (split.status != GifSplitStatus::Gif || !in.has(0, split.headerLength) || frame.begin > frame.end
        || !in.has(frame.begin, frame.end - frame.begin) || split.headerLength < ScreenDescriptorEnd)
        return out;
    out.reserve(split.headerLength + (frame.end - frame.begin) + 1);
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(split.headerLength));
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(frame.begin),
               bytes.begin() + static_cast<std::ptrdiff_t>(frame.end));
    out.push_back(Trailer);
    if (frame.hasImage && frame.imageAt >= frame.begin && frame.imageAt + 10 <= frame.end) {
        // The frame's own rectangle becomes the whole picture.
        out[6] = static_cast<std::uint8_t>(frame.width & 0xFF);
        out[7] = static_cast<std::uint8_t>(frame.width >> 8);
        out[8] = static_cast<std::uint8_t>(frame.height & 0xFF);
        out[9] = static_cast<std::uint8_t>(frame.height >> 8);
        const std::size_t at = split.headerLength + (frame.imageAt - frame.begin);
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(at + 1), out.begin() + static_cast<std::ptrdiff_t>(at + 5),
                  std::uint8_t{0});
    }
    return out;
}
