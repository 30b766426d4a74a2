// Feeds arbitrary bytes to the CD-title server's answer parsers, as a query's
// answer and as a disc's entry: what they take from it must be sound.
#include "platform/cdtitles/CddbProtocol.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool clean(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const cdtitles::QueryAnswer query = cdtitles::ParseQueryAnswer(bytes);
    if (query.kind == cdtitles::QueryAnswer::Kind::Match) {
        // These go into the next request: one word of letters, eight hex digits.
        require(!query.category.isEmpty() && query.category.size() <= 20);
        for (const QChar c : query.category)
            require(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        require(query.discId.size() == 8);
    } else {
        require(query.category.isEmpty() && query.discId.isEmpty());
    }
    if (const auto match = cdtitles::ParseReadAnswer(bytes, QStringLiteral("rock"))) {
        require(match->TrackList.size() <= cd::MaxTracks);
        require(clean(match->Title) && clean(match->Artist) && clean(match->Style) && clean(match->Year));
        for (const cdtitles::CdTrack &track : match->TrackList)
            require(clean(track.Title));
    }
    return 0;
}
