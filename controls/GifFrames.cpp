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
        if (frame.leading) {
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

std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> bytes, const GifSplit &split,
                                       const GifFrameInfo &frame)
{
    if (split.status != GifSplitStatus::Gif || split.headerLength > bytes.size() || frame.begin > frame.end
        || frame.end > bytes.size())
        return {};
    return GifFrameFile(bytes.first(split.headerLength), bytes.subspan(frame.begin, frame.end - frame.begin), frame);
}

std::vector<std::uint8_t> GifFrameFile(std::span<const std::uint8_t> header, std::span<const std::uint8_t> frameBytes,
                                       const GifFrameInfo &frame)
{
    std::vector<std::uint8_t> out;
    if (header.size() < ScreenDescriptorEnd || frame.begin > frame.end || frameBytes.size() != frame.end - frame.begin)
        return out;
    out.reserve(header.size() + frameBytes.size() + 1);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), frameBytes.begin(), frameBytes.end());
    out.push_back(Trailer);
    if (frame.hasImage && frame.imageAt >= frame.begin && frame.imageAt + 10 <= frame.end) {
        // The frame's own rectangle becomes the whole picture.
        out[6] = static_cast<std::uint8_t>(frame.width & 0xFF);
        out[7] = static_cast<std::uint8_t>(frame.width >> 8);
        out[8] = static_cast<std::uint8_t>(frame.height & 0xFF);
        out[9] = static_cast<std::uint8_t>(frame.height >> 8);
        const std::size_t at = header.size() + (frame.imageAt - frame.begin);
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(at + 1), out.begin() + static_cast<std::ptrdiff_t>(at + 5),
                  std::uint8_t{0});
    }
    return out;
}
