#include "platform/media/CdToc.h"

#include <gtest/gtest.h>

using namespace cd;

namespace {
TableOfContents threeTracks()
{
    // 3:40, 3:40 and 3:40 from sector 0: the hand-worked disc below.
    return *TableOfContents::fromEntries({{1, 0}, {2, 16500}, {3, 33000}}, 49500);
}
} // namespace

TEST(CdTocTest, RefusesTablesThatDoNotHoldTogether)
{
    std::vector<TocEntry> ninetyNine;
    for (int n = 1; n <= 99; ++n)
        ninetyNine.push_back({n, (n - 1) * 300});
    std::vector<TocEntry> hundred = ninetyNine;
    hundred.push_back({100, 99 * 300});
    struct Case {
        const char *what;
        std::vector<TocEntry> entries;
        int leadOut;
        bool accepted;
    } cases[] = {
        {"one track", {{1, 0}}, 300, true},
        {"99 tracks", ninetyNine, 99 * 300, true},
        {"data first", {{1, 0, false}, {2, 300}, {3, 600}}, 900, true},
        {"data last", {{1, 0}, {2, 300}, {3, 600, false}}, 900, true},
        {"first track 2", {{2, 0}, {3, 300}}, 600, true},
        {"no tracks", {}, 300, false},
        {"100 tracks", hundred, 100 * 300, false},
        {"track 0", {{0, 0}}, 300, false},
        {"out of order", {{1, 0}, {3, 300}, {2, 600}}, 900, false},
        {"a number twice", {{1, 0}, {1, 300}}, 600, false},
        {"starts going back", {{1, 0}, {2, 600}, {3, 300}}, 900, false},
        {"two on one sector", {{1, 0}, {2, 0}}, 900, false},
        {"start past the lead-out", {{1, 0}, {2, 1000}}, 900, false},
        {"negative start", {{1, -5}}, 300, false},
        {"lead-out 0", {{1, 0}}, 0, false},
        {"absurd lead-out", {{1, 0}}, MaxSector + 1, false},
        {"data among audio", {{1, 0}, {2, 300, false}, {3, 600}}, 900, false},
    };
    for (const Case &c : cases) {
        std::string why;
        const auto toc = TableOfContents::fromEntries(c.entries, c.leadOut, &why);
        EXPECT_EQ(toc.has_value(), c.accepted) << c.what << ": " << why;
        EXPECT_EQ(why.empty(), c.accepted) << c.what;
    }
}

TEST(CdTocTest, TracksLengthsAndAudioRuns)
{
    const auto toc = TableOfContents::fromEntries({{1, 0, false}, {2, 300}, {3, 700}, {4, 1000, false}}, 1500);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->trackCount(), 4);
    EXPECT_EQ(toc->track(2)->length, 400);
    EXPECT_EQ(toc->track(4)->length, 500);
    EXPECT_EQ(toc->track(5), nullptr);
    EXPECT_EQ(toc->track(0), nullptr);
    EXPECT_EQ(toc->trackAt(699).number, 2);
    EXPECT_EQ(toc->trackAt(700).number, 3);
    EXPECT_EQ(toc->trackAt(1500).number, 4);
    EXPECT_EQ(toc->audioRunEnd(2), 1000); // the data track ends the run
    EXPECT_EQ(toc->audioRunEnd(3), 1000);
    EXPECT_EQ(toc->discLength(), 1500);
}

TEST(CdTocTest, DiscIdentityAsTheTitleProtocolComputesIt)
{
    // Track addresses 150, 16650 and 33150 frames are 2, 222 and 442 s:
    // digit sums 2 + 6 + 10 = 18; the disc runs 49650 / 75 - 2 = 660 s.
    const TableOfContents toc = threeTracks();
    EXPECT_EQ(toc.discId(), (18u << 24) | (660u << 8) | 3u);
    EXPECT_EQ(toc.identity(), "1202940300c1f2");

    // Different discs differ; a shorter disc of one track.
    const auto one = TableOfContents::fromEntries({{1, 0}}, 300);
    EXPECT_EQ(one->identity(), "020004010001c2"); // 2 s, 6 - 2 = 4 s, 1 track; lead-out 450
}

TEST(CdTocTest, PositionTextsInBothFormats)
{
    const TableOfContents toc = threeTracks();
    const int track3At127 = 33000 + 87 * 75;
    EXPECT_EQ(formatPosition(toc, track3At127, TimeFormat::Tmsf), "03:01:27:00");
    EXPECT_EQ(formatPosition(toc, 16500 + 74, TimeFormat::Tmsf), "02:00:00:74");
    EXPECT_EQ(formatPosition(toc, 49500, TimeFormat::Tmsf), "03:03:40:00");
    EXPECT_EQ(formatPosition(toc, 300, TimeFormat::Milliseconds), "4000");
    EXPECT_EQ(formatLength(16500 + 40, TimeFormat::Tmsf), "03:40:40");
    EXPECT_EQ(formatLength(150, TimeFormat::Milliseconds), "2000");
    EXPECT_EQ(formatLength(200 * 60 * 75, TimeFormat::Tmsf), "200:00:00");

    struct Case {
        const char *text;
        TimeFormat format;
        std::optional<int> sector;
    } cases[] = {
        {"3", TimeFormat::Tmsf, 33000},
        {"12", TimeFormat::Tmsf, std::nullopt},
        {"0", TimeFormat::Tmsf, std::nullopt},
        {"3:1:27", TimeFormat::Tmsf, track3At127},
        {"03:01:27:05", TimeFormat::Tmsf, track3At127 + 5},
        {"2:3:40:0", TimeFormat::Tmsf, 33000}, // the track's very end
        {"2:3:40:1", TimeFormat::Tmsf, std::nullopt},
        {"1:0:60", TimeFormat::Tmsf, std::nullopt},
        {"1:0:0:75", TimeFormat::Tmsf, std::nullopt},
        {"1:0:0:0:0", TimeFormat::Tmsf, std::nullopt},
        {"-1", TimeFormat::Tmsf, std::nullopt},
        {"1:", TimeFormat::Tmsf, std::nullopt},
        {"", TimeFormat::Tmsf, std::nullopt},
        {"x", TimeFormat::Tmsf, std::nullopt},
        {"4000", TimeFormat::Milliseconds, 300},
        {"0", TimeFormat::Milliseconds, 0},
        {"660000", TimeFormat::Milliseconds, 49500},
        {"659990", TimeFormat::Milliseconds, 49499}, // within the last frame
        {"660100", TimeFormat::Milliseconds, std::nullopt},
        {"-6000", TimeFormat::Milliseconds, std::nullopt},
        {"99999999999999999999", TimeFormat::Milliseconds, std::nullopt},
        {"9999999999", TimeFormat::Milliseconds, std::nullopt},
        {"12a", TimeFormat::Milliseconds, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsePosition(toc, c.text, c.format), c.sector) << c.text;
}
