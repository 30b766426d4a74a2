#include "quorvane/core/Id3v1Block.h"

#include <algorithm>

namespace quorvane {

using namespace id3v1;

namespace {

std::span<const std::uint8_t> FieldOf(std::span<const std::uint8_t> block, std::size_t at, std::size_t width)
{
    return block.subspan(at, width);
}

void PutText(Id3v1Bytes &block, std::size_t at, std::size_t width, const std::string &text)
{
    const std::size_t used = std::min(width, text.size());
    std::copy_n(reinterpret_cast<const std::uint8_t *>(text.data()), used, block.begin() + at);
    std::fill(block.begin() + at + used, block.begin() + at + width, std::uint8_t(' '));
}

} // namespace

bool HasId3v1Marker(std::span<const std::uint8_t> block)
{
    if (block.size() < 3)
        return false;
    auto upper = [](std::uint8_t c) { return c >= 'a' && c <= 'z' ? std::uint8_t(c - 'a' + 'A') : c; };
    return upper(block[0]) == 'T' && upper(block[1]) == 'A' && upper(block[2]) == 'G';
}

std::string Id3v1Text(std::span<const std::uint8_t> field)
{
    std::string text;
    text.reserve(field.size());
    for (std::uint8_t c : field)
        if (c >= 32)
            text.push_back(char(c));
    // Blanks before zero padding are trailing blanks too.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int Id3v1Year(std::span<const std::uint8_t> field)
{
    const std::string text = Id3v1Text(field);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    int year = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        year = year * 10 + (text[i] - '0');
    return year;
}

std::optional<Id3v1Fields> ParseId3v1(std::span<const std::uint8_t> block)
{
    if (block.size() != Id3v1Size || !HasId3v1Marker(block))
        return std::nullopt;
    Id3v1Fields fields;
    fields.title = Id3v1Text(FieldOf(block, TitleAt, TextWidth));
    fields.artist = Id3v1Text(FieldOf(block, ArtistAt, TextWidth));
    fields.album = Id3v1Text(FieldOf(block, AlbumAt, TextWidth));
    fields.year = Id3v1Year(FieldOf(block, YearAt, YearWidth));
    fields.track = block[VersionMarkAt] == 0 ? block[TrackAt] : 0;
    fields.genre = block[GenreAt] < GenreCount ? block[GenreAt] : -1;
    return fields;
}

std::optional<Id3v1Bytes> ComposeId3v1(const Id3v1Fields &fields, const Id3v1Bytes *old)
{
    if (fields.track < 0 || fields.track > 255 || fields.year < 0 || fields.genre < -1 || fields.genre >= GenreCount)
        return std::nullopt;
    Id3v1Bytes block{};
    if (old)
        block = *old;
    else
        block[GenreAt] = NoGenre;
    block[0] = 'T';
    block[1] = 'A';
    block[2] = 'G';
    PutText(block, TitleAt, TextWidth, fields.title);
    PutText(block, ArtistAt, TextWidth, fields.artist);
    PutText(block, AlbumAt, TextWidth, fields.album);
    PutText(block, YearAt, YearWidth, fields.year == 0 ? std::string() : std::to_string(fields.year));
    if (fields.track > 0) {
        block[VersionMarkAt] = 0;
        block[TrackAt] = std::uint8_t(fields.track);
    } else if (block[VersionMarkAt] == 0) {
        block[TrackAt] = 0;
    }
    if (fields.genre >= 0)
        block[GenreAt] = std::uint8_t(fields.genre);
    else if (block[GenreAt] < GenreCount)
        block[GenreAt] = NoGenre;
    return block;
}

} // namespace quorvane
