#include "controls/GifFrames.h"

#include <algorithm>

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;
constexpr std::size_t ScreenDescriptorEnd = 13;

// Checked reads: every position is tested against the end of the data. The
// bytes are either all in memory or read a window at a time; the walk goes
// forward, so each byte is read about once.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_direct(bytes.data()), m_size(bytes.size()) {}
    Reader(std::size_t size, GifReadAt readAt) : m_size(size), m_readAt(std::move(readAt)) {}
    std::size_t size() const { return m_size; }
    bool has(std::size_t pos, std::size_t count = 1) const { return pos <= m_size && count <= m_size - pos; }
    int byte(std::size_t pos)
    {
        if (!has(pos))
            return -1;
        if (m_direct)
            return m_direct[pos];
        if (pos < m_windowAt || pos - m_windowAt >= m_window.size()) {
            m_window.resize(std::min(WindowBytes, m_size - pos));
            m_window.resize(m_readAt(pos, m_window.data(), m_window.size()));
            m_windowAt = pos;
            if (m_window.empty()) {
                // The file got shorter than it was: its end is here.
                m_size = pos;
                return -1;
            }
        }
        return m_window[pos - m_windowAt];
    }
    int word(std::size_t pos)
    {
        const int low = byte(pos), high = byte(pos + 1);
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }

    // Skips the data sub-blocks starting at `pos`; answers the position after
    // the zero-length terminator, or the end of the data when it is cut short.
    std::size_t skipSubBlocks(std::size_t pos, bool &truncated)
    {
        while (has(pos)) {
            const int length = byte(pos);
            if (length < 0)
                break;
            ++pos;
            if (length == 0)
                return pos;
            if (!has(pos, static_cast<std::size_t>(length))) {
                truncated = true;
                return m_size;
            }
            pos += static_cast<std::size_t>(length);
        }
        truncated = true;
        return m_size;
    }

private:
    static constexpr std::size_t WindowBytes = 64 * 1024;
    const std::uint8_t *m_direct = nullptr;
    std::size_t m_size = 0;
    GifReadAt m_readAt;
    std::vector<std::uint8_t> m_window;
    std::size_t m_windowAt = 0;
};

bool tooLarge(std::int64_t width, std::int64_t height)
{
    return width > GifMaxSide || height > GifMaxSide || width * height > GifMaxPixels;
}

std::size_t colourTableBytes(int packed)
{
    return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0u;
}

} // namespace

// The walk keeps the frame being gathered: the blocks from one frame
// boundary (every Graphic Control Extension but one that follows the colour
// table directly) up to the next. A frame is described by its first control
// extension and its first image; the part before the first boundary is the
// leading part.
struct GifFrameWalker::State {
    explicit State(Reader reader) : in(std::move(reader)) {}
    Reader in;
    GifSplit split;
    std::size_t pos = 0;
    bool done = false;
    bool open = false;        // a frame is being gathered
    bool lead = false;        // ... and it is the part before the first boundary
    bool controlSeen = false; // ... and its control extension was read
    GifFrameInfo frame;

    void start()
    {
        if (!in.has(0, ScreenDescriptorEnd) || in.byte(0) != 'G' || in.byte(1) != 'I' || in.byte(2) != 'F') {
            done = true;
            return;
        }
        const std::size_t header = ScreenDescriptorEnd + colourTableBytes(in.byte(10));
        if (!in.has(0, header)) {
            done = true;
            return;
        }
        const int screenWidth = in.word(6), screenHeight = in.word(8);
        if (screenWidth < 0 || screenHeight < 0) {
            done = true;
            return;
        }
        if (tooLarge(screenWidth, screenHeight)) {
            split.status = GifSplitStatus::TooLarge;
            done = true;
            return;
        }
        split.screenWidth = screenWidth;
        split.screenHeight = screenHeight;
        split.headerLength = header;
        split.status = GifSplitStatus::Gif;
        pos = header;
        begin(header, true);
    }

    void begin(std::size_t at, bool leading)
    {
        open = true;
        lead = leading;
        controlSeen = false;
        frame = GifFrameInfo();
        frame.begin = at;
    }

    // The frame gathered so far ends at `end`; `boundary` when another one
    // starts there.
    void close(std::size_t end, bool boundary)
    {
        if (!open)
            return;
        open = false;
        frame.end = end;
        frame.leading = lead && boundary;
        // A first image without an extension of its own is shown briefly and
        // left in place; one whose extension leads the file keeps its values.
        if (frame.leading && !controlSeen) {
            frame.delay = 10;
            frame.disposal = 0;
        }
        // A leading part or a final frame without an image is left out.
        if (frame.hasImage || (boundary && !lead))
            split.frames.push_back(frame);
    }

    void control(std::size_t at)
    {
        if (frame.hasImage || controlSeen)
            return;
        controlSeen = true;
        // Fields of the extension's first sub-block, when it is long enough.
        if (in.byte(at + 2) >= 4 && in.has(at + 3, 4)) {
            const int packed = in.byte(at + 3);
            frame.disposal = (packed & 0x1C) >> 2;
            if (frame.disposal == 7)
                frame.disposal = 0;
            frame.delay = std::clamp(in.word(at + 4) * 10, 1, 65535);
            if (packed & 1)
                frame.transparentIndex = in.byte(at + 6);
        }
    }

    void refuse()
    {
        split.status = GifSplitStatus::TooLarge;
        split.frames.clear();
        open = false;
        done = true;
    }

    // Walks one block; at the trailer, the end of the data, or a byte that
    // starts no block (where a decoder stops too), the walk is over.
    void next()
    {
        if (!in.has(pos)) {
            finish(in.size());
            return;
        }
        const std::size_t at = pos;
        const int kind = in.byte(at);
        bool truncated = false;
        if (kind == ExtensionIntroducer) {
            const bool isControl = in.byte(at + 1) == GraphicControlLabel;
            if (isControl && at > split.headerLength) {
                close(at, true);
                begin(at, false);
            }
            if (isControl)
                control(at);
            pos = in.has(at + 1) ? in.skipSubBlocks(at + 2, truncated) : in.size();
        } else if (kind == ImageSeparator) {
            if (!in.has(at, 10)) {
                finish(in.size());
                return;
            }
            const int width = in.word(at + 5), height = in.word(at + 7);
            if (width < 0 || height < 0) {
                finish(in.size());
                return;
            }
            if (tooLarge(width, height)) {
                refuse();
                return;
            }
            if (!frame.hasImage) {
                frame.hasImage = true;
                frame.imageAt = at;
                frame.left = in.word(at + 1);
                frame.top = in.word(at + 3);
                frame.width = width;
                frame.height = height;
            }
            const std::size_t table = colourTableBytes(in.byte(at + 9));
            const std::size_t data = at + 10 + table + 1; // after the LZW minimum code size
            pos = in.has(at + 10, table + 1) ? in.skipSubBlocks(data, truncated) : in.size();
        } else {
            finish(at); // the trailer, or bytes that belong to no block
            return;
        }
        if (truncated)
            finish(in.size());
    }

    void finish(std::size_t end)
    {
        close(end, false);
        done = true;
    }
};

GifFrameWalker::GifFrameWalker(std::size_t size, GifReadAt readAt)
    : d(std::make_unique<State>(Reader(size, std::move(readAt))))
{
    d->start();
}

GifFrameWalker::GifFrameWalker(std::span<const std::uint8_t> bytes) : d(std::make_unique<State>(Reader(bytes)))
{
    d->start();
}

GifFrameWalker::~GifFrameWalker() = default;

const GifSplit &GifFrameWalker::split() const
{
    return d->split;
}

bool GifFrameWalker::done() const
{
    return d->done;
}

void GifFrameWalker::walkTo(std::size_t count)
{
    while (!d->done && d->split.frames.size() < count)
        d->next();
}

GifSplit SplitFrames(std::span<const std::uint8_t> bytes)
{
    GifFrameWalker walker(bytes);
    walker.walkAll();
    return walker.split();
}

std::vector<GifFramePatch> GifFramePatches(std::size_t headerLength, const GifFrameInfo &frame)
{
    std::vector<GifFramePatch> patches;
    if (headerLength < ScreenDescriptorEnd || !frame.hasImage || frame.imageAt < frame.begin
        || frame.imageAt + 10 > frame.end)
        return patches;
    // The frame's own rectangle becomes the whole picture: its size is the
    // logical screen's, its image stands at (0, 0).
    auto add = [&](std::size_t at, int value) { patches.push_back({at, static_cast<std::uint8_t>(value & 0xFF)}); };
    add(6, frame.width);
    add(7, frame.width >> 8);
    add(8, frame.height);
    add(9, frame.height >> 8);
    const std::size_t at = headerLength + (frame.imageAt - frame.begin);
    for (std::size_t i = 1; i < 5; ++i)
        add(at + i, 0);
    return patches;
}

std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> bytes, const GifSplit &split,
                                       const GifFrameInfo &frame)
{
    if (split.status != GifSplitStatus::Gif || split.headerLength < ScreenDescriptorEnd
        || split.headerLength > bytes.size() || frame.begin > frame.end || frame.end > bytes.size())
        return {};
    std::vector<std::uint8_t> out;
    out.reserve(split.headerLength + (frame.end - frame.begin) + 1);
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(split.headerLength));
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(frame.begin),
               bytes.begin() + static_cast<std::ptrdiff_t>(frame.end));
    out.push_back(Trailer);
    for (const GifFramePatch &patch : GifFramePatches(split.headerLength, frame))
        out[patch.at] = patch.value;
    return out;
}

namespace {

// The bytes [pos, end) of a file read a window at a time, one after another.
class ByteStream {
public:
    ByteStream(const GifReadAt &readAt, std::size_t pos, std::size_t end)
        : m_readAt(readAt), m_pos(pos), m_end(end), m_window(std::min<std::size_t>(64 * 1024, end - pos))
    {
    }
    // The next byte, or -1 at the end (or where the file can be read no further).
    int next()
    {
        if (m_at == m_filled) {
            if (m_pos >= m_end)
                return -1;
            m_filled = m_readAt(m_pos, m_window.data(), std::min(m_window.size(), m_end - m_pos));
            m_at = 0;
            if (m_filled == 0)
                return -1;
            m_pos += m_filled;
        }
        return m_window[m_at++];
    }

private:
    const GifReadAt &m_readAt;
    std::size_t m_pos, m_end;
    std::vector<std::uint8_t> m_window;
    std::size_t m_at = 0, m_filled = 0;
};

// The LZW code stream of an image in its data sub-blocks; every code that
// makes a new entry of the code table refers to output already written, so
// a code's pixels are copied from where its string was last written out.
bool decodeCodes(ByteStream &in, int minimumCodeSize, const std::uint32_t *palette, int colours, std::uint32_t *out,
                 std::size_t count)
{
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return false;
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    constexpr int TableSize = 4096;
    std::uint32_t at[TableSize];     // where an entry's string was written
    std::uint16_t length[TableSize]; // its length
    int codeSize = minimumCodeSize + 1, next = end + 1, previous = -1;
    std::uint32_t bits = 0;
    int held = 0, blockLeft = 0;
    std::size_t pos = 0;
    for (;;) {
        while (held < codeSize) {
            if (blockLeft == 0) {
                blockLeft = in.next();
                if (blockLeft <= 0)
                    return false; // the data ends before the end code
            }
            const int byte = in.next();
            if (byte < 0)
                return false;
            bits |= static_cast<std::uint32_t>(byte) << held;
            held += 8;
            --blockLeft;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        held -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            return pos == count;
        if (code < clear) {
            // A colour of its own.
            if (code >= colours || pos >= count)
                return false;
            if (previous >= 0) {
                if (next >= TableSize)
                    return false; // a full table that is not cleared
                at[next] = at[previous];
                length[next] = static_cast<std::uint16_t>(length[previous] + 1);
                ++next;
            }
            at[code] = static_cast<std::uint32_t>(pos);
            length[code] = 1;
            out[pos++] = palette[code];
        } else {
            if (previous < 0 || code > next || next >= TableSize)
                return false;
            // The new entry is the previous string and the first pixel of
            // this one, which follows it in the output: both lie there already.
            at[next] = at[previous];
            length[next] = static_cast<std::uint16_t>(length[previous] + 1);
            ++next;
            const std::size_t from = at[code], n = length[code];
            if (n > count - pos)
                return false;
            // Forwards, pixel by pixel: for the code just made, the last pixel
            // copied is the first one written here.
            for (std::size_t i = 0; i < n; ++i)
                out[pos + i] = out[from + i];
            at[code] = static_cast<std::uint32_t>(pos);
            pos += n;
        }
        if (next == (1 << codeSize) && codeSize < 12)
            ++codeSize;
        previous = code;
    }
}

} // namespace

bool GifDecodeFrame(std::size_t size, const GifReadAt &readAt, std::span<const std::uint8_t> header,
                    const GifFrameInfo &frame, std::uint32_t *pixels)
{
    if (!frame.hasImage || frame.width <= 0 || frame.height <= 0 || header.size() < ScreenDescriptorEnd
        || frame.begin > frame.end || frame.end > size || frame.imageAt < frame.begin || frame.imageAt + 10 > frame.end)
        return false;
    const std::size_t count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    // The control extension, if the frame has one, is its first block: only
    // its standard form (a first sub-block of four bytes) is read here.
    bool hasControl = false;
    if (frame.imageAt - frame.begin >= 3) {
        std::uint8_t start[3] = {};
        if (readAt(frame.begin, start, 3) != 3)
            return false;
        hasControl = start[0] == ExtensionIntroducer && start[1] == GraphicControlLabel;
        if (hasControl && start[2] != 4)
            return false;
    }
    if (!hasControl && frame.transparentIndex >= 0)
        return false;
    std::uint8_t descriptor[10];
    if (readAt(frame.imageAt, descriptor, 10) != 10)
        return false;
    const int packed = descriptor[9];
    if (packed & 0x40)
        return false; // interlaced
    // The frame's own colour table, else the file's.
    std::vector<std::uint8_t> local;
    std::span<const std::uint8_t> table;
    std::size_t data = frame.imageAt + 10;
    if (packed & 0x80) {
        local.resize(colourTableBytes(packed));
        if (data + local.size() > frame.end || readAt(data, local.data(), local.size()) != local.size())
            return false;
        table = local;
        data += local.size();
    } else if (header[10] & 0x80) {
        const std::size_t bytes = colourTableBytes(header[10]);
        if (ScreenDescriptorEnd + bytes > header.size())
            return false;
        table = header.subspan(ScreenDescriptorEnd, bytes);
    } else {
        return false;
    }
    const int colours = static_cast<int>(table.size() / 3);
    std::uint32_t palette[256];
    for (int i = 0; i < colours; ++i)
        palette[i] = 0xFF000000u | static_cast<std::uint32_t>(table[3 * i]) << 16
                     | static_cast<std::uint32_t>(table[3 * i + 1]) << 8 | table[3 * i + 2];
    if (frame.transparentIndex >= 0 && frame.transparentIndex < colours)
        palette[frame.transparentIndex] = 0;
    ByteStream in(readAt, data, frame.end);
    const int minimumCodeSize = in.next();
    return decodeCodes(in, minimumCodeSize, palette, colours, pixels, count);
}
