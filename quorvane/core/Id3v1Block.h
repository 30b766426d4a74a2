#pragma once
// The ID3v1 tag: the last 128 bytes of an MP3 file, "TAG", then title,
// artist and album of 30 bytes each, the year in 4, a comment of 30 (whose
// last two bytes are a zero and the track in the second version of the
// tag) and the genre byte. Parsing turns the bytes into fields; composing
// lays fields over an old tag, or over an empty one for a file without a
// tag, so that what the fields do not hold (the comment; the track bytes of
// a tag of the first version) stays as it was.
//
// The bytes come from outside: nothing is read beyond the block given.
// Plain C++ on purpose: the fuzz target builds this file on its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvane {

inline constexpr std::size_t Id3v1Size = 128;
using Id3v1Bytes = std::array<std::uint8_t, Id3v1Size>;

// Offsets and widths in the block.
namespace id3v1 {
inline constexpr std::size_t TitleAt = 3, ArtistAt = 33, AlbumAt = 63, YearAt = 93, CommentAt = 97;
inline constexpr std::size_t TextWidth = 30, YearWidth = 4;
// Byte 125 is zero in a tag of the second version; byte 126 is then its track.
inline constexpr std::size_t VersionMarkAt = 125, TrackAt = 126, GenreAt = 127;
// Genre bytes below this name a genre; this and above mean none.
inline constexpr int GenreCount = 126;
// The genre byte of a new tag without a genre: 126 would read as a genre
// in other programs.
inline constexpr std::uint8_t NoGenre = 255;
} // namespace id3v1

struct Id3v1Fields {
    // Latin-1 bytes, at most 30 each; parsing gives them without control
    // characters (codes below 32) and without trailing blanks.
    std::string title, artist, album;
    int year = 0;   // 0: none
    int track = 0;  // 1 to 255; 0: none, also for a tag of the first version
    int genre = -1; // 0 to 125; -1: none

    bool operator==(const Id3v1Fields &) const = default;
};

// Whether the block begins with the marker "TAG" in any case of letters.
bool HasId3v1Marker(std::span<const std::uint8_t> block);

// The fields of a tag; nothing when the block is not 128 bytes long or has no marker.
std::optional<Id3v1Fields> ParseId3v1(std::span<const std::uint8_t> block);

// A text field as it reads: control characters removed, then trailing blanks.
std::string Id3v1Text(std::span<const std::uint8_t> field);
// The year field as a number: blanks skipped, then the digits as far as
// they go (0 when there are none).
int Id3v1Year(std::span<const std::uint8_t> field);

// The block of the fields laid over `old` (the tag as it is, or null for a
// new one). The marker is written as "TAG"; texts are cut to 30 bytes and
// padded with blanks; a year of 0 is four blanks; the comment bytes never
// change. A track of 1 to 255 makes it a tag of the second version; a track
// of 0 clears the track of such a tag and leaves a first-version tag's
// bytes alone. Without a genre a stored "none" (126 and above) stays, and a
// new tag gets 255. Nothing when a field cannot be stored: a track outside
// 0 to 255, a year below 0 or a genre outside -1 to 125.
std::optional<Id3v1Bytes> ComposeId3v1(const Id3v1Fields &fields, const Id3v1Bytes *old);

} // namespace quorvane
