#include "korbelle/core/ImageHeader.h"

#include <algorithm>
#include <array>

namespace korbelle {

namespace {

// The JPEG scan stops before this offset: a marker there could not carry its frame header.
constexpr std::size_t ScanEnd = 65525;

class Buffer {
public:
    explicit Buffer(std::span<const std::uint8_t> bytes)
    {
        const std::size_t n = std::min(bytes.size(), m_bytes.size());
        std::copy_n(bytes.begin(), n, m_bytes.begin());
    }
    // The byte at `at`; zero past the buffer (never reached by the scans below).
    std::uint32_t operator[](std::size_t at) const { return at < m_bytes.size() ? m_bytes[at] : 0u; }

private:
    std::array<std::uint8_t, ImageHeaderBytes> m_bytes{};
};

// Depth values that do not fit the byte leave it at 0.
std::uint8_t depthByte(std::uint32_t depth)
{
    return depth <= 255 ? std::uint8_t(depth) : 0;
}

bool startOfFrame(std::uint32_t m)
{
    return (m >= 192 && m <= 195) || (m >= 197 && m <= 199) || (m >= 201 && m <= 203) || (m >= 205 && m <= 207);
}

ImageInfo png(const Buffer &b)
{
    ImageInfo info;
    info.ImageType = ImageType::Png;
    const std::uint32_t bits = b[24];
    switch (b[25]) {
    case 0: info.Depth = depthByte(bits); break;
    case 2: info.Depth = depthByte(bits * 3); break;
    case 3: info.Depth = 8; break;
    case 4: info.Depth = depthByte(bits * 2); break;
    case 6: info.Depth = depthByte(bits * 4); break;
    default: info.ImageType = ImageType::None; return info;
    }
    info.Height = std::int32_t(b[22] * 256 + b[23]);
    info.Width = std::int32_t(b[18] * 256 + b[19]);
    return info;
}

ImageInfo gif(const Buffer &b)
{
    ImageInfo info;
    info.ImageType = ImageType::Gif;
    info.Depth = depthByte((b[10] & 7u) + 1);
    info.Height = std::int32_t(b[9] * 256 + b[8]);
    info.Width = std::int32_t(b[7] * 256 + b[6]);
    return info;
}

ImageInfo bmp(const Buffer &b)
{
    ImageInfo info;
    info.ImageType = ImageType::Bmp;
    info.Depth = depthByte(b[28]);
    info.Height = std::int32_t(b[23] * 256 + b[22]);
    info.Width = std::int32_t(b[19] * 256 + b[18]);
    return info;
}

ImageInfo jpeg(const Buffer &b)
{
    ImageInfo none;
    // The start-of-image marker FF D8 FF, anywhere before the scan's end.
    std::size_t i = 0;
    while (!(b[i] == 255 && b[i + 1] == 216 && b[i + 2] == 255)) {
        if (i >= ScanEnd)
            break;
        ++i;
    }
    i += 2; // the FF that opens the next marker
    if (i >= ScanEnd)
        return none;
    for (;;) {
        if (b[i] != 255 || b[i + 1] == 255) {
            if (++i >= ScanEnd)
                return none;
            continue;
        }
        ++i;
        const std::uint32_t marker = b[i];
        if (startOfFrame(marker))
            break;
        const std::size_t length = b[i + 1] * 256 + b[i + 2];
        i += length;
        if (i >= ScanEnd)
            return none;
    }
    // i is at the marker byte, at most ScanEnd: its frame header lies inside the buffer.
    ImageInfo info;
    info.ImageType = ImageType::Jpeg;
    info.Depth = depthByte(b[i + 8] * 8);
    info.Height = std::int32_t(b[i + 4] * 256 + b[i + 5]);
    info.Width = std::int32_t(b[i + 6] * 256 + b[i + 7]);
    return info;
}

} // namespace

ImageInfo ParseImageInfo(std::span<const std::uint8_t> bytes)
{
    const Buffer b(bytes);
    if (b[0] == 137 && b[1] == 80 && b[2] == 78)
        return png(b);
    if (b[0] == 71 && b[1] == 73 && b[2] == 70)
        return gif(b);
    if (b[0] == 66 && b[1] == 77)
        return bmp(b);
    return jpeg(b);
}

} // namespace korbelle
