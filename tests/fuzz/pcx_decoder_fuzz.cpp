// Feeds arbitrary bytes to the PCX decoder: whatever the header says, the
// decoder writes only inside the rows and widths it was given.
#include "platform/imaging/PcxDecoder.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// Pictures above this are only checked for their header, to keep each run short.
constexpr std::uint64_t DecodedPixelsAtMost = 1024 * 1024;
constexpr std::uint32_t Guard = 0xDEADBEEFu;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const imaging::PcxHeader header = imaging::ReadPcxHeader(bytes);
    if (header.status != imaging::PcxStatus::Ok)
        return 0;
    require(header.width >= 1 && header.height >= 1 && header.width <= 65536 && header.height <= 65536);
    require(std::uint64_t(header.width) * std::uint64_t(header.height) * 4 <= imaging::PcxAllocationLimit);
    require(std::uint64_t(header.bytesPerLine) * 8 >= std::uint64_t(header.width) * unsigned(header.bitsPerPixel));
    if (std::uint64_t(header.width) * std::uint64_t(header.height) > DecodedPixelsAtMost)
        return 0;
    // One guard pixel after each row.
    const std::size_t stride = std::size_t(header.width) + 1;
    std::vector<std::uint32_t> pixels(stride * std::size_t(header.height), Guard);
    const imaging::PcxStatus status = imaging::DecodePcx(bytes, header, pixels.data(), stride);
    require(status == imaging::PcxStatus::Ok || status == imaging::PcxStatus::Truncated);
    for (std::size_t y = 0; y < std::size_t(header.height); ++y)
        require(pixels[y * stride + std::size_t(header.width)] == Guard);
    if (!header.alpha && status == imaging::PcxStatus::Ok)
        for (std::uint32_t p : pixels)
            require(p == Guard || (p >> 24) == 0xFF);
    return 0;
}
