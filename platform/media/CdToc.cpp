#include "platform/media/CdToc.h"

#include <algorithm>
#include <cstdio>

namespace cd {

namespace {
// Notes why a table is refused; true, so that it reads as a condition.
bool refuse(std::string *why, const char *text)
{
    if (why)
        *why = text;
    return true;
}

int digitSum(int n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// A field of decimal digits, at most `maxDigits` long.
std::optional<long long> digits(std::string_view text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string twoDigitFields(std::initializer_list<long long> fields)
{
    std::string text;
    char field[24];
    for (const long long value : fields) {
        std::snprintf(field, sizeof field, "%02lld", value);
        if (!text.empty())
            text += ':';
        text += field;
    }
    return text;
}

std::optional<int> parseTmsf(const TableOfContents &toc, std::string_view text)
{
    long long fields[4] = {0, 0, 0, 0};
    std::size_t count = 0;
    while (true) {
        const std::size_t colon = text.find(':');
        if (count == 4)
            return std::nullopt;
        const auto value = digits(text.substr(0, colon), 3);
        if (!value)
            return std::nullopt;
        fields[count++] = *value;
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    const Track *track = toc.track(int(fields[0]));
    if (!track || fields[2] >= 60 || fields[3] >= FramesPerSecond)
        return std::nullopt;
    const long long offset = (fields[1] * 60 + fields[2]) * FramesPerSecond + fields[3];
    if (offset > track->length)
        return std::nullopt;
    return track->start + int(offset);
}

std::optional<int> parseMilliseconds(const TableOfContents &toc, std::string_view text)
{
    const auto ms = digits(text, 10);
    if (!ms)
        return std::nullopt;
    const long long offset = *ms * FramesPerSecond / 1000;
    if (offset > toc.discLength())
        return std::nullopt;
    return toc.discStart() + int(offset);
}
} // namespace

std::optional<TableOfContents> TableOfContents::fromEntries(const std::vector<TocEntry> &entries, int leadOut,
                                                            std::string *why)
{
    if (entries.empty() && refuse(why, "no tracks"))
        return std::nullopt;
    if (entries.size() > std::size_t(MaxTracks) && refuse(why, "more than 99 tracks"))
        return std::nullopt;
    if ((leadOut <= 0 || leadOut > MaxSector) && refuse(why, "the lead-out lies outside the disc"))
        return std::nullopt;
    TableOfContents toc;
    toc.m_leadOut = leadOut;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TocEntry &e = entries[i];
        if ((e.number < 1 || e.number > MaxTracks) && refuse(why, "a track number outside 1 to 99"))
            return std::nullopt;
        if (i > 0 && e.number != entries[i - 1].number + 1 && refuse(why, "the tracks are not numbered in order"))
            return std::nullopt;
        if ((e.start < 0 || e.start >= leadOut) && refuse(why, "a track starts outside the disc"))
            return std::nullopt;
        if (i > 0 && e.start <= entries[i - 1].start && refuse(why, "a track starts before the one ahead of it"))
            return std::nullopt;
        if (!e.audio && i != 0 && i + 1 != entries.size() && refuse(why, "a data track among the audio tracks"))
            return std::nullopt;
        const int end = i + 1 < entries.size() ? entries[i + 1].start : leadOut;
        toc.m_tracks.push_back({e.number, e.start, end - e.start, e.audio});
    }
    return toc;
}

const Track *TableOfContents::track(int number) const
{
    const int index = number - firstTrack();
    if (index < 0 || index >= trackCount())
        return nullptr;
    return &m_tracks[std::size_t(index)];
}

const Track &TableOfContents::trackAt(int sector) const
{
    for (auto it = m_tracks.rbegin(); it != m_tracks.rend(); ++it) {
        if (sector >= it->start)
            return *it;
    }
    return m_tracks.front();
}

int TableOfContents::audioRunEnd(int number) const
{
    for (int n = number; const Track *t = track(n); ++n) {
        if (!t->audio)
            return t->start;
    }
    return m_leadOut;
}

std::uint32_t TableOfContents::discId() const
{
    int sum = 0;
    for (const Track &t : m_tracks)
        sum += digitSum((t.start + AddressOffset) / FramesPerSecond);
    const int seconds = (m_leadOut + AddressOffset) / FramesPerSecond - (discStart() + AddressOffset) / FramesPerSecond;
    return (std::uint32_t(sum % 0xff) << 24) | (std::uint32_t(seconds) << 8) | std::uint32_t(trackCount());
}

std::string TableOfContents::identity() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%08x%06x", unsigned(discId()), unsigned(m_leadOut + AddressOffset));
    return text;
}

std::string formatPosition(const TableOfContents &toc, int sector, TimeFormat format)
{
    if (format == TimeFormat::Milliseconds)
        return std::to_string((long long)(sector - toc.discStart()) * 1000 / FramesPerSecond);
    const Track &track = toc.trackAt(sector);
    const long long offset = std::max(0, sector - track.start);
    return twoDigitFields(
        {track.number, offset / (60 * FramesPerSecond), offset / FramesPerSecond % 60, offset % FramesPerSecond});
}

std::string formatLength(int sectors, TimeFormat format)
{
    const long long n = std::max(0, sectors);
    if (format == TimeFormat::Milliseconds)
        return std::to_string(n * 1000 / FramesPerSecond);
    return twoDigitFields({n / (60 * FramesPerSecond), n / FramesPerSecond % 60, n % FramesPerSecond});
}

std::optional<int> parsePosition(const TableOfContents &toc, std::string_view text, TimeFormat format)
{
    return format == TimeFormat::Tmsf ? parseTmsf(toc, text) : parseMilliseconds(toc, text);
}

} // namespace cd
