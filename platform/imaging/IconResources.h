#pragma once
// The icons stored in a Windows program or library (PE32 and PE32+: the icon
// groups of its resources and their images) or in an icon file (one group),
// read from the file's bytes without trusting any of them: every offset and
// size is checked against the file, each resource directory is read once and
// no deeper than the three levels of type, name and language. Plain C++, no
// Qt, so that the fuzz target builds it alone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

// One image of a group: where its bytes lie in the file (a device-independent
// bitmap with its mask, or a PNG file) and what the group entry says of it.
struct IconImage {
    std::size_t offset = 0;
    std::size_t size = 0;
    int width = 0; // pixels; an entry's 0 means 256
    int height = 0;
    int bitCount = 0; // bits per pixel; 0 when the entry does not say
};

// One icon as the user sees it: the images of its sizes and depths. A group
// whose images are all missing or unreadable has none.
struct IconGroup {
    std::vector<IconImage> images;
};

// The icon groups of the file, in directory order (named groups first, then
// numbered ones, each once whatever its languages); an icon file is one
// group; anything else (an NE program, an ELF program, a picture) has none.
std::vector<IconGroup> ReadIconGroups(std::span<const std::uint8_t> file);

// What an image's own bytes say of it: a PNG's size (32 bits a pixel), a
// bitmap's size (half its stored height: the mask follows the colours) and
// bits per pixel. False when the bytes are neither.
bool ReadIconImageFacts(std::span<const std::uint8_t> image, int &width, int &height, int &bitCount);

} // namespace imaging
