// Feeds arbitrary bytes to the ID3v1 tag reader as the tail of a file: a
// tag read, laid over itself and read again gives the same fields, and the
// bytes the fields do not hold stay as they were.
#include "quorvane/core/Id3v1Block.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    // Any length is asked: only exactly 128 bytes with the marker are a tag.
    const std::optional<Id3v1Fields> whole = ParseId3v1(file);
    require(!whole || (size == Id3v1Size && HasId3v1Marker(file)));
    if (size < Id3v1Size)
        return 0;
    Id3v1Bytes old{};
    std::copy_n(data + size - Id3v1Size, Id3v1Size, old.begin());
    const std::optional<Id3v1Fields> fields = ParseId3v1(old);
    require(fields.has_value() == HasId3v1Marker(old));
    if (!fields)
        return 0;
    for (const std::string *text : {&fields->title, &fields->artist, &fields->album}) {
        require(text->size() <= id3v1::TextWidth);
        require(std::none_of(text->begin(), text->end(), [](char c) { return std::uint8_t(c) < 32; }));
        require(text->empty() || text->back() != ' ');
    }
    require(fields->year >= 0 && fields->year <= 9999);
    require(fields->track >= 0 && fields->track <= 255);
    require(fields->genre >= -1 && fields->genre < id3v1::GenreCount);

    const Id3v1Bytes *const overs[] = {&old, nullptr};
    for (const Id3v1Bytes *over : overs) {
        const std::optional<Id3v1Bytes> block = ComposeId3v1(*fields, over);
        require(block.has_value());
        const std::optional<Id3v1Fields> again = ParseId3v1(*block);
        require(again.has_value() && *again == *fields);
        if (!over)
            continue;
        // The comment never changes; the track bytes only as the track says.
        require(std::equal(old.begin() + id3v1::CommentAt, old.begin() + id3v1::VersionMarkAt,
                           block->begin() + id3v1::CommentAt));
        if (fields->track == 0 && old[id3v1::VersionMarkAt] != 0)
            require((*block)[id3v1::VersionMarkAt] == old[id3v1::VersionMarkAt]
                    && (*block)[id3v1::TrackAt] == old[id3v1::TrackAt]);
        if (fields->genre < 0)
            require((*block)[id3v1::GenreAt] == old[id3v1::GenreAt]);
    }
    return 0;
}
