#include "platform/imaging/IconResources.h"

#include <algorithm>
#include <map>
#include <set>

namespace imaging {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t IconType = 3;       // one image
constexpr std::uint32_t GroupIconType = 14; // one icon: the directory of its images
constexpr std::uint32_t HighBit = 0x80000000u;

bool fits(Bytes file, std::size_t offset, std::size_t length)
{
    return offset <= file.size() && length <= file.size() - offset;
}

std::uint16_t u16(Bytes file, std::size_t at)
{
    return std::uint16_t(file[at] | (file[at + 1] << 8));
}

std::uint32_t u32(Bytes file, std::size_t at)
{
    return std::uint32_t(file[at]) | (std::uint32_t(file[at + 1]) << 8) | (std::uint32_t(file[at + 2]) << 16)
           | (std::uint32_t(file[at + 3]) << 24);
}

std::uint32_t u32be(Bytes file, std::size_t at)
{
    return (std::uint32_t(file[at]) << 24) | (std::uint32_t(file[at + 1]) << 16) | (std::uint32_t(file[at + 2]) << 8)
           | std::uint32_t(file[at + 3]);
}

struct Section {
    std::uint32_t virtualAddress, rawSize, rawOffset;
};

// Where the bytes at an address of the loaded image lie in the file.
class AddressMap {
public:
    AddressMap(Bytes file, std::vector<Section> sections) : m_file(file), m_sections(std::move(sections)) {}

    // The file offset of `length` bytes at `rva`, all inside one section's
    // stored data and the file; false when they are not.
    bool locate(std::uint32_t rva, std::size_t length, std::size_t &offset) const
    {
        for (const Section &s : m_sections) {
            if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
                continue;
            const std::size_t inside = rva - s.virtualAddress;
            if (length > s.rawSize - inside)
                return false;
            offset = std::size_t(s.rawOffset) + inside;
            return fits(m_file, offset, length);
        }
        return false;
    }

    // How many bytes from `rva` on lie in its section's stored data and in
    // the file, with their file offset; 0 when none do.
    std::size_t available(std::uint32_t rva, std::size_t &offset) const
    {
        for (const Section &s : m_sections) {
            if (rva < s.virtualAddress || rva - s.virtualAddress >= s.rawSize)
                continue;
            offset = std::size_t(s.rawOffset) + (rva - s.virtualAddress);
            if (offset >= m_file.size())
                return 0;
            return std::min<std::size_t>(s.rawSize - (rva - s.virtualAddress), m_file.size() - offset);
        }
        return 0;
    }

private:
    Bytes m_file;
    std::vector<Section> m_sections;
};

// The resource tree: type, name, language; each directory read once.
class ResourceTree {
public:
    ResourceTree(Bytes file, const AddressMap &map, std::size_t base, std::size_t size)
        : m_file(file), m_map(map), m_base(base), m_size(size)
    {
    }

    struct Entry {
        bool named;
        std::uint32_t id;     // for numbered entries
        std::uint32_t target; // offset in the tree, with the high bit for a directory
    };

    // The entries of the directory at `offset` in the tree (named first, then
    // numbered, as stored); none when it lies outside or was read before.
    std::vector<Entry> directory(std::uint32_t offset)
    {
        std::vector<Entry> entries;
        if (!m_visited.insert(offset).second || offset > m_size || m_size - offset < 16)
            return entries;
        const std::size_t at = m_base + offset;
        const std::size_t named = u16(m_file, at + 12), numbered = u16(m_file, at + 14);
        const std::size_t count = named + numbered;
        if ((m_size - offset - 16) / 8 < count)
            return entries;
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t e = at + 16 + 8 * i;
            const std::uint32_t name = u32(m_file, e);
            entries.push_back({(name & HighBit) != 0, name & ~HighBit, u32(m_file, e + 4)});
        }
        return entries;
    }

    // The data entry at `target` (a leaf): the file offset and size of its data.
    bool leaf(std::uint32_t target, std::size_t &offset, std::size_t &length) const
    {
        if ((target & HighBit) != 0 || target > m_size || m_size - target < 16)
            return false;
        const std::size_t at = m_base + target;
        const std::uint32_t rva = u32(m_file, at);
        length = u32(m_file, at + 4);
        return m_map.locate(rva, length, offset);
    }

    // The first language's data of a name entry: the name's directory holds
    // the languages, each a leaf. A name pointing straight at a leaf is taken too.
    bool firstLanguage(const Entry &name, std::size_t &offset, std::size_t &length)
    {
        if ((name.target & HighBit) == 0)
            return leaf(name.target, offset, length);
        for (const Entry &language : directory(name.target & ~HighBit)) {
            // The third level holds data only: deeper directories are not followed.
            if (leaf(language.target, offset, length))
                return true;
        }
        return false;
    }

private:
    Bytes m_file;
    const AddressMap &m_map;
    std::size_t m_base, m_size;
    std::set<std::uint32_t> m_visited;
};

struct IconData {
    std::size_t offset, size;
};

// A group directory's entries (14 bytes each, after a 6-byte header) with
// the images it names that exist.
IconGroup groupOf(Bytes file, std::size_t offset, std::size_t length, const std::map<std::uint32_t, IconData> &icons)
{
    IconGroup group;
    if (length < 6 || u16(file, offset + 2) != 1)
        return group;
    const std::size_t count = std::min<std::size_t>(u16(file, offset + 4), (length - 6) / 14);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = offset + 6 + 14 * i;
        const auto found = icons.find(u16(file, e + 12));
        if (found == icons.end())
            continue;
        IconImage image;
        image.offset = found->second.offset;
        image.size = found->second.size;
        image.width = file[e] == 0 ? 256 : file[e];
        image.height = file[e + 1] == 0 ? 256 : file[e + 1];
        image.bitCount = u16(file, e + 6);
        group.images.push_back(image);
    }
    return group;
}

std::vector<IconGroup> peGroups(Bytes file)
{
    std::vector<IconGroup> groups;
    if (!fits(file, 0, 64) || file[0] != 'M' || file[1] != 'Z')
        return groups;
    const std::uint32_t lfanew = u32(file, 0x3C);
    // A negative e_lfanew reads as a huge one: past the end either way.
    if (!fits(file, lfanew, 24) || file[lfanew] != 'P' || file[lfanew + 1] != 'E' || file[lfanew + 2] != 0
        || file[lfanew + 3] != 0)
        return groups;
    const std::size_t coff = std::size_t(lfanew) + 4;
    const std::size_t sectionCount = u16(file, coff + 2);
    const std::size_t optionalSize = u16(file, coff + 16);
    const std::size_t optional = coff + 20;
    if (!fits(file, optional, optionalSize) || optionalSize < 2)
        return groups;
    const std::uint16_t magic = u16(file, optional);
    std::size_t countAt, directoriesAt;
    if (magic == 0x10B) {
        countAt = 92;
        directoriesAt = 96;
    } else if (magic == 0x20B) {
        countAt = 108;
        directoriesAt = 112;
    } else {
        return groups;
    }
    // The resource directory is the third entry: it must lie inside the
    // optional header as its size states.
    const std::size_t resourceAt = directoriesAt + 2 * 8;
    if (optionalSize < resourceAt + 8 || u32(file, optional + countAt) < 3)
        return groups;
    const std::uint32_t resourceRva = u32(file, optional + resourceAt);
    const std::uint32_t resourceSize = u32(file, optional + resourceAt + 4);
    if (resourceRva == 0 || resourceSize < 16)
        return groups;

    const std::size_t table = optional + optionalSize;
    if (sectionCount == 0 || (file.size() < table) || (file.size() - table) / 40 < sectionCount)
        return groups;
    std::vector<Section> sections;
    sections.reserve(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t s = table + 40 * i;
        sections.push_back({u32(file, s + 12), u32(file, s + 16), u32(file, s + 20)});
    }
    const AddressMap map(file, std::move(sections));
    // The tree lies in one section; a stated size past its end is cut to it.
    std::size_t base = 0;
    const std::size_t size = std::min<std::size_t>(resourceSize, map.available(resourceRva, base));
    if (size < 16)
        return groups;
    ResourceTree tree(file, map, base, size);

    std::vector<ResourceTree::Entry> groupNames;
    std::map<std::uint32_t, IconData> icons;
    for (const ResourceTree::Entry &type : tree.directory(0)) {
        if (type.named || (type.target & HighBit) == 0)
            continue;
        if (type.id == IconType) {
            for (const ResourceTree::Entry &name : tree.directory(type.target & ~HighBit)) {
                std::size_t offset = 0, length = 0;
                if (!name.named && !icons.count(name.id) && tree.firstLanguage(name, offset, length))
                    icons[name.id] = {offset, length};
            }
        } else if (type.id == GroupIconType) {
            for (const ResourceTree::Entry &name : tree.directory(type.target & ~HighBit))
                groupNames.push_back(name);
        }
    }
    for (const ResourceTree::Entry &name : groupNames) {
        std::size_t offset = 0, length = 0;
        if (tree.firstLanguage(name, offset, length))
            groups.push_back(groupOf(file, offset, length, icons));
    }
    return groups;
}

std::vector<IconGroup> icoGroups(Bytes file)
{
    std::vector<IconGroup> groups;
    if (!fits(file, 0, 6) || u16(file, 0) != 0 || u16(file, 2) != 1)
        return groups;
    const std::size_t count = u16(file, 4);
    if (count == 0 || (file.size() - 6) / 16 < count)
        return groups;
    IconGroup group;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        const std::size_t length = u32(file, e + 8), offset = u32(file, e + 12);
        if (!fits(file, offset, length) || length == 0)
            continue;
        IconImage image;
        image.offset = offset;
        image.size = length;
        image.width = file[e] == 0 ? 256 : file[e];
        image.height = file[e + 1] == 0 ? 256 : file[e + 1];
        image.bitCount = u16(file, e + 6);
        group.images.push_back(image);
    }
    groups.push_back(group);
    return groups;
}

} // namespace

std::vector<IconGroup> ReadIconGroups(std::span<const std::uint8_t> file)
{
    if (fits(file, 0, 2) && file[0] == 'M' && file[1] == 'Z')
        return peGroups(file);
    return icoGroups(file);
}

bool ReadIconImageFacts(std::span<const std::uint8_t> image, int &width, int &height, int &bitCount)
{
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (image.size() >= 24 && std::equal(std::begin(png), std::end(png), image.begin())) {
        const std::uint32_t w = u32be(image, 16), h = u32be(image, 20);
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
            return false;
        width = int(w);
        height = int(h);
        bitCount = 32;
        return true;
    }
    if (image.size() < 40 || u32(image, 0) < 40)
        return false;
    const auto w = std::int32_t(u32(image, 4)), h = std::int32_t(u32(image, 8));
    const int bits = u16(image, 14);
    if (w <= 0 || h <= 0 || bits == 0)
        return false;
    width = w;
    height = h / 2 > 0 ? h / 2 : h;
    bitCount = bits;
    return true;
}

} // namespace imaging
