// Feeds arbitrary bytes to the icon reader of programs, libraries and icon
// files: every image it answers lies inside the file, its facts are sane,
// and the bytes cut shorter never give more icons than a file can hold.
#include "platform/imaging/IconResources.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::vector<imaging::IconGroup> groups = imaging::ReadIconGroups(bytes);
    // A group takes at least one directory entry of 8 bytes (an icon file's one group, 6).
    require(groups.size() <= size / 6 + 1);
    for (const imaging::IconGroup &group : groups) {
        for (const imaging::IconImage &image : group.images) {
            require(image.offset <= size && image.size <= size - image.offset);
            require(image.width >= 1 && image.width <= 256 && image.height >= 1 && image.height <= 256);
            int width = 0, height = 0, bits = 0;
            if (imaging::ReadIconImageFacts(bytes.subspan(image.offset, image.size), width, height, bits))
                require(width > 0 && height > 0 && bits > 0);
        }
    }
    return 0;
}
