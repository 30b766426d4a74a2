// Feeds arbitrary bytes as a drive's table of contents to the checks of the
// CD device, and what passes to the identity and the position texts: every
// accepted table holds together, and a position's text reads back as itself.
#include "platform/media/CdToc.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
int take(const std::uint8_t *&data, std::size_t &size, int bytes)
{
    int value = 0;
    for (int i = 0; i < bytes && size > 0; ++i, --size)
        value = (value << 8) | *data++;
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The lead-out, then per track: its number, its start and whether it is audio.
    const int leadOut = take(data, size, 3) - 1000;
    std::vector<cd::TocEntry> entries;
    while (size >= 5 && entries.size() < 120) {
        const int number = take(data, size, 1);
        const int start = take(data, size, 3) - 1000;
        entries.push_back({number, start, (take(data, size, 1) & 1) == 0});
    }
    std::string why;
    const auto toc = cd::TableOfContents::fromEntries(entries, leadOut, &why);
    if (!toc) {
        require(!why.empty());
        return 0;
    }
    require(toc->trackCount() >= 1 && toc->trackCount() <= cd::MaxTracks);
    int previousEnd = toc->discStart();
    for (const cd::Track &t : toc->tracks()) {
        require(t.start == previousEnd && t.length > 0);
        previousEnd = t.start + t.length;
    }
    require(previousEnd == toc->leadOut());
    const std::string identity = toc->identity();
    require(identity.size() == 14);
    require((toc->discId() & 0xff) == unsigned(toc->trackCount()));

    const int sectors[] = {toc->discStart(), toc->leadOut(), toc->discStart() + toc->discLength() / 2,
                           toc->leadOut() - 1};
    for (const int sector : sectors) {
        const std::string tmsf = cd::formatPosition(*toc, sector, cd::TimeFormat::Tmsf);
        require(cd::parsePosition(*toc, tmsf, cd::TimeFormat::Tmsf) == sector);
        const std::string ms = cd::formatPosition(*toc, sector, cd::TimeFormat::Milliseconds);
        const auto back = cd::parsePosition(*toc, ms, cd::TimeFormat::Milliseconds);
        require(back && *back <= sector && *back >= sector - 1);
        const cd::Track &track = toc->trackAt(sector);
        const int run = toc->audioRunEnd(track.number);
        require(track.audio ? run > track.start && run <= toc->leadOut() : run == track.start);
    }
    // The rest of the bytes as a position text.
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const auto format : {cd::TimeFormat::Tmsf, cd::TimeFormat::Milliseconds}) {
        if (const auto sector = cd::parsePosition(*toc, text, format))
            require(*sector >= toc->discStart() && *sector <= toc->leadOut());
    }
    return 0;
}
