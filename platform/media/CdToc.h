#pragma once
// The table of contents of an audio CD as the CD device keeps it, checked
// once when it is made, and the position texts of the device's two time
// formats (tracks, minutes, seconds, frames; milliseconds from the first
// track's start).
//
// Plain C++ on purpose: the fuzz target builds this file on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

inline constexpr int FramesPerSecond = 75;
// Frame addresses on the disc count from 00:02:00: a sector number plus this.
inline constexpr int AddressOffset = 150;
inline constexpr int MaxTracks = 99;
// The last sector a disc can address (99:59:74 less the offset).
inline constexpr int MaxSector = (99 * 60 + 59) * FramesPerSecond + 74 - AddressOffset;
inline constexpr int BytesPerFrame = 2352;

// One track as the drive or the CUE sheet reports it: its number and its
// first sector (INDEX 01).
struct TocEntry {
    int number = 0;
    int start = 0;
    bool audio = true;
};

struct Track {
    int number = 0;
    int start = 0;  // first sector
    int length = 0; // sectors, up to the next track or the lead-out
    bool audio = true;
};

class TableOfContents {
public:
    // Checks what the drive answered: 1 to 99 tracks numbered one after the
    // other, each starting after the one before, the lead-out after the
    // last, all within the addressable sectors, data tracks only first or
    // last. Anything else is refused (`why` says what was wrong).
    static std::optional<TableOfContents> fromEntries(const std::vector<TocEntry> &entries, int leadOut,
                                                      std::string *why = nullptr);

    const std::vector<Track> &tracks() const { return m_tracks; }
    int trackCount() const { return int(m_tracks.size()); }
    int firstTrack() const { return m_tracks.front().number; }
    int lastTrack() const { return m_tracks.back().number; }
    int leadOut() const { return m_leadOut; }
    int discStart() const { return m_tracks.front().start; }
    int discLength() const { return m_leadOut - discStart(); }

    // Null for a number the disc does not have.
    const Track *track(int number) const;
    // The track that holds `sector` (the last one for the lead-out itself,
    // the first for a sector before it).
    const Track &trackAt(int sector) const;
    // The sector after the run of audio tracks that `number` belongs to:
    // the start of the next data track, or the lead-out.
    int audioRunEnd(int number) const;

    // The CD-title protocol's disc ID.
    std::uint32_t discId() const;
    // The disc ID as 8 hexadecimal digits, then the lead-out's frame address
    // as 6 (lower case): "7a0b1c0d04f1a2".
    std::string identity() const;

private:
    std::vector<Track> m_tracks;
    int m_leadOut = 0;
};

enum class TimeFormat { Tmsf, Milliseconds };

// A position as the device answers it: "tt:mm:ss:ff" within its track, or
// the milliseconds from the first track's start.
std::string formatPosition(const TableOfContents &toc, int sector, TimeFormat format);
// A length: "mm:ss:ff", or milliseconds.
std::string formatLength(int sectors, TimeFormat format);

// The sector a position text names: in tmsf a bare number is that track's
// start and "t:m:s:f" (fields may be left off from the right) lies within
// track t; milliseconds count from the first track's start. Nullopt for a
// malformed text and for a place outside the disc.
std::optional<int> parsePosition(const TableOfContents &toc, std::string_view text, TimeFormat format);

} // namespace cd
