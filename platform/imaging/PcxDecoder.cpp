#include "platform/imaging/PcxDecoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace imaging {

namespace {

constexpr std::size_t HeaderSize = 128;
constexpr std::size_t HeaderPaletteAt = 16;
constexpr std::size_t EndPaletteSize = 1 + 256 * 3; // the 0x0C marker and 256 colours

unsigned read16(std::span<const std::uint8_t> b, std::size_t at)
{
    return unsigned(b[at]) | (unsigned(b[at + 1]) << 8);
}

constexpr std::uint32_t rgb(unsigned r, unsigned g, unsigned b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Version 3 files carry no palette: their 16 colours are the EGA defaults.
constexpr std::array<std::uint32_t, 16> EgaPalette = {
    rgb(0, 0, 0),     rgb(0, 0, 170),     rgb(0, 170, 0),    rgb(0, 170, 170),   rgb(170, 0, 0),   rgb(170, 0, 170),
    rgb(170, 85, 0),  rgb(170, 170, 170), rgb(85, 85, 85),   rgb(85, 85, 255),   rgb(85, 255, 85), rgb(85, 255, 255),
    rgb(255, 85, 85), rgb(255, 85, 255),  rgb(255, 255, 85), rgb(255, 255, 255),
};

bool endPalettePresent(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= HeaderSize + EndPaletteSize && bytes[bytes.size() - EndPaletteSize] == 0x0C;
}

std::array<std::uint32_t, 256> paletteFor(std::span<const std::uint8_t> bytes, const PcxHeader &h)
{
    std::array<std::uint32_t, 256> palette{};
    if (h.bitsPerPixel == 8 && h.planes == 1) {
        if (endPalettePresent(bytes)) {
            const std::size_t at = bytes.size() - EndPaletteSize + 1;
            for (std::size_t i = 0; i < 256; ++i)
                palette[i] = rgb(bytes[at + 3 * i], bytes[at + 3 * i + 1], bytes[at + 3 * i + 2]);
        } else {
            // No palette at the end: the values are grey levels.
            for (unsigned i = 0; i < 256; ++i)
                palette[i] = rgb(i, i, i);
        }
        return palette;
    }
    if (h.version == 3) {
        for (std::size_t i = 0; i < EgaPalette.size(); ++i)
            palette[i] = EgaPalette[i];
    } else {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::size_t at = HeaderPaletteAt + 3 * i;
            palette[i] = rgb(bytes[at], bytes[at + 1], bytes[at + 2]);
        }
    }
    // A two-colour picture whose header holds no distinct pair is black on white.
    if (h.bitsPerPixel == 1 && h.planes == 1 && palette[0] == palette[1]) {
        palette[0] = rgb(0, 0, 0);
        palette[1] = rgb(255, 255, 255);
    }
    return palette;
}

bool supportedLayout(int bits, int planes)
{
    switch (planes) {
    case 1: return bits == 1 || bits == 2 || bits == 4 || bits == 8;
    case 3:
    case 4: return bits == 1 || bits == 8;
    default: return false;
    }
}

// Reads the run-length (or plain) stream line by line. A run may go on over
// the end of a line into the next one, as some writers store it.
class LineReader {
public:
    LineReader(std::span<const std::uint8_t> data, bool compressed) : m_data(data), m_compressed(compressed) {}

    // Fills `line` completely; false when the data ends first.
    bool fill(std::vector<std::uint8_t> &line)
    {
        std::size_t filled = 0;
        while (filled < line.size()) {
            if (m_runLeft > 0) {
                const std::size_t n = std::min<std::size_t>(m_runLeft, line.size() - filled);
                std::fill_n(line.begin() + std::ptrdiff_t(filled), n, m_runValue);
                filled += n;
                m_runLeft -= n;
                continue;
            }
            if (m_at >= m_data.size())
                return false;
            const std::uint8_t c = m_data[m_at++];
            if (m_compressed && (c & 0xC0) == 0xC0) {
                if (m_at >= m_data.size())
                    return false;
                m_runLeft = c & 0x3F;
                m_runValue = m_data[m_at++];
            } else {
                line[filled++] = c;
            }
        }
        return true;
    }

private:
    std::span<const std::uint8_t> m_data;
    bool m_compressed;
    std::size_t m_at = 0;
    std::size_t m_runLeft = 0;
    std::uint8_t m_runValue = 0;
};

} // namespace

PcxHeader ReadPcxHeader(std::span<const std::uint8_t> bytes)
{
    PcxHeader h;
    if (bytes.size() < HeaderSize || bytes[0] != 0x0A || bytes[1] > 5 || bytes[2] > 1)
        return h;
    h.version = bytes[1];
    h.compressed = bytes[2] == 1;
    h.bitsPerPixel = bytes[3];
    h.planes = bytes[65];
    h.bytesPerLine = int(read16(bytes, 66));
    const unsigned xMin = read16(bytes, 4), yMin = read16(bytes, 6);
    const unsigned xMax = read16(bytes, 8), yMax = read16(bytes, 10);
    h.status = PcxStatus::Unsupported;
    if (!supportedLayout(h.bitsPerPixel, h.planes) || xMax < xMin || yMax < yMin)
        return h;
    h.width = int(xMax - xMin + 1);
    h.height = int(yMax - yMin + 1);
    // Each plane's line must hold the whole width.
    if (std::uint64_t(h.bytesPerLine) * 8 < std::uint64_t(h.width) * unsigned(h.bitsPerPixel))
        return h;
    h.trueColour = h.bitsPerPixel == 8 && h.planes >= 3;
    h.alpha = h.trueColour && h.planes == 4;
    if (std::uint64_t(h.width) * std::uint64_t(h.height) * 4 > PcxAllocationLimit) {
        h.status = PcxStatus::TooLarge;
        return h;
    }
    h.status = PcxStatus::Ok;
    return h;
}

PcxStatus DecodePcx(std::span<const std::uint8_t> bytes, const PcxHeader &h, std::uint32_t *pixels, std::size_t stride)
{
    if (h.status != PcxStatus::Ok || bytes.size() < HeaderSize || stride < std::size_t(h.width))
        return PcxStatus::Unsupported;
    const std::array<std::uint32_t, 256> palette = paletteFor(bytes, h);
    std::size_t dataEnd = bytes.size();
    if (h.bitsPerPixel == 8 && h.planes == 1 && endPalettePresent(bytes))
        dataEnd -= EndPaletteSize;
    LineReader reader(bytes.subspan(HeaderSize, dataEnd - HeaderSize), h.compressed);

    const std::size_t planeBytes = std::size_t(h.bytesPerLine);
    std::vector<std::uint8_t> line(planeBytes * std::size_t(h.planes));
    const std::size_t width = std::size_t(h.width);
    for (int y = 0; y < h.height; ++y) {
        if (!reader.fill(line))
            return PcxStatus::Truncated;
        std::uint32_t *row = pixels + std::size_t(y) * stride;
        if (h.trueColour) {
            const std::uint8_t *r = line.data(), *g = r + planeBytes, *b = g + planeBytes;
            const std::uint8_t *a = h.alpha ? b + planeBytes : nullptr;
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t alpha = a ? a[x] : 0xFFu;
                row[x] = (alpha << 24) | (std::uint32_t(r[x]) << 16) | (std::uint32_t(g[x]) << 8) | b[x];
            }
        } else if (h.planes == 1) {
            const unsigned bits = unsigned(h.bitsPerPixel);
            const unsigned perByte = 8 / bits;
            const unsigned mask = (1u << bits) - 1;
            for (std::size_t x = 0; x < width; ++x) {
                const unsigned shift = 8 - bits * unsigned(x % perByte + 1);
                row[x] = palette[(line[x / perByte] >> shift) & mask];
            }
        } else {
            // One bit in each plane makes up the colour index.
            for (std::size_t x = 0; x < width; ++x) {
                unsigned index = 0;
                for (int p = 0; p < h.planes; ++p)
                    index |= unsigned((line[std::size_t(p) * planeBytes + x / 8] >> (7 - x % 8)) & 1) << p;
                row[x] = palette[index];
            }
        }
    }
    return PcxStatus::Ok;
}

} // namespace imaging
