// Feeds arbitrary bytes to the picture-header reader: it answers one of its
// formats with 16-bit sizes, and the same for the bytes laid on zeros, as
// the reader lays them.
#include "korbelle/core/ImageHeader.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const korbelle::ImageInfo info = korbelle::ParseImageInfo(bytes);
    const int type = int(info.ImageType);
    require(type >= 0 && type <= 4);
    require(info.Width >= 0 && info.Width <= 65535 && info.Height >= 0 && info.Height <= 65535);
    if (info.ImageType == korbelle::ImageType::None)
        require(info.Width == 0 && info.Height == 0 && info.Depth == 0);
    // What lies past the end reads as zero: padding changes nothing.
    if (size < korbelle::ImageHeaderBytes) {
        std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
        padded.resize(korbelle::ImageHeaderBytes + 100, 0);
        const korbelle::ImageInfo again = korbelle::ParseImageInfo(padded);
        require(again.ImageType == info.ImageType && again.Width == info.Width && again.Height == info.Height
                && again.Depth == info.Depth);
    }
    return 0;
}
