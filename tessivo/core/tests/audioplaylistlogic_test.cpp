// The audio player's playlist rules without a window.
#include "tessivo/core/AudioPlaylistLogic.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace tessivo::audioplaylist;

namespace {

QList<int> shuffled(int low, int high)
{
    static std::mt19937 generator(7);
    QList<int> rows(high - low + 1);
    std::iota(rows.begin(), rows.end(), low);
    std::shuffle(rows.begin(), rows.end(), generator);
    return rows;
}

// Rows 2 and 5 of a list are ticked.
bool ticked25(int row)
{
    return row == 2 || row == 5;
}

} // namespace

TEST(AudioPlaylistLogic, TheNextRowByEachOption)
{
    RandomPass pass(shuffled);
    struct Case {
        int sequence, current, count;
        bool first;
        std::optional<int> next;
    };
    const Case cases[] = {
        // Sequential, single pass: row 1 first, then on, nothing after the last.
        {SinglePass, 4, 6, true, 1},
        {SinglePass, 3, 6, false, 4},
        {SinglePass, 6, 6, false, std::nullopt},
        // Sequential, continuous: from the last row back to row 1.
        {Continuous, 3, 6, true, 1},
        {Continuous, 5, 6, false, 6},
        {Continuous, 6, 6, false, 1},
        // Selected songs: the first ticked row, the next one, wrapping round.
        {SelectedSongs, 3, 6, true, 2},
        {SelectedSongs, 2, 6, false, 5},
        {SelectedSongs, 5, 6, false, 2},
        {SelectedSongs, 6, 6, false, 2},
        // Random with one row: always row 1.
        {Random, 1, 1, false, 1},
        {Random, 0, 1, true, 1},
        // An empty list plays nothing.
        {Continuous, 0, 0, true, std::nullopt},
        {7, 1, 6, false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NextRow(c.sequence, c.current, c.count, c.first, ticked25, pass), c.next)
            << "option " << c.sequence << " from row " << c.current << " of " << c.count;

    // One ticked row is played again and again.
    for (int current : {1, 4, 6})
        EXPECT_EQ(NextRow(
                      SelectedSongs, current, 6, false, [](int row) { return row == 4; }, pass),
                  4);
    EXPECT_EQ(NextRow(
                  SelectedSongs, 1, 6, false, [](int) { return false; }, pass),
              std::nullopt);
}

TEST(AudioPlaylistLogic, ARandomPassPlaysEveryRowOnceAndAShorterListStartsAnew)
{
    RandomPass pass(shuffled);
    pass.start(8);
    for (int round = 0; round < 3; ++round) {
        QSet<int> played;
        for (int i = 0; i < 8; ++i) {
            const int row = pass.pick(8);
            EXPECT_GE(row, 1);
            EXPECT_LE(row, 8);
            played.insert(row);
        }
        EXPECT_EQ(played.size(), 8) << "round " << round;
    }
    // The list became shorter without a new pass: only its own rows.
    for (int i = 0; i < 20; ++i) {
        const int row = pass.pick(3);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 3);
    }
    EXPECT_EQ(pass.pick(0), 0);
}

TEST(AudioPlaylistLogic, TheJumpStepForASongsLength)
{
    const std::pair<int, int> table[] = {{0, 1},  {5, 1},  {6, 3},  {9, 4},  {10, 2},
                                         {25, 5}, {29, 6}, {30, 3}, {45, 4}, {3600, 360}};
    for (const auto &[seconds, step] : table)
        EXPECT_EQ(LargeChangeFor(seconds), step) << seconds;
}

TEST(AudioPlaylistLogic, TheSongNoticeNamesArtistTitleOrFile)
{
    const struct {
        const char *artist, *title, *expected;
    } cases[] = {
        {"Ana", "Rain", "Ana - Rain\r\n(Length - 3:25)"},
        {"Ana", "", "Ana\r\n(Length - 3:25)"},
        {"", "Rain", "Rain\r\n(Length - 3:25)"},
        {"", "", "my song\r\n(Length - 3:25)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SongNoticeText(QString::fromLatin1(c.artist), QString::fromLatin1(c.title), QStringLiteral("my song"),
                                 QStringLiteral("3:25")),
                  QString::fromLatin1(c.expected));
}

TEST(AudioPlaylistLogic, TitlesArePaddedToTheListsWidthInOneStep)
{
    EXPECT_EQ(PaddingGroups(100, 3630, 300), 12);
    EXPECT_EQ(PaddingGroups(3630, 3630, 300), 0);
    EXPECT_EQ(PaddingGroups(4000, 3630, 300), 0);
    EXPECT_EQ(PaddingGroups(30, 3630, 300), 12);
    EXPECT_EQ(PaddingGroups(100, 3630, 0), 0);
}
