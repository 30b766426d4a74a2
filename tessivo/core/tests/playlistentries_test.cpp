// The playlist editor's entries without a window: the duplicate test by file
// name, the sort order, removing, the limit, loading stored rows and the
// count text.
#include "tessivo/core/PlaylistEntries.h"

#include <gtest/gtest.h>

using tessivo::EntryCountText;
using tessivo::PlaylistEntries;

namespace {

PlaylistEntries of(const QStringList &paths)
{
    PlaylistEntries entries;
    for (const QString &path : paths)
        entries.append(path);
    return entries;
}

} // namespace

TEST(PlaylistEntries, DuplicatesAreFilesOfOneNameWhateverTheirFolderAndCase)
{
    PlaylistEntries entries = of({QStringLiteral("/a/Song.mp3"), QStringLiteral("/a/other.mp3")});
    EXPECT_TRUE(entries.isDuplicate(QStringLiteral("/b/song.MP3")));
    EXPECT_TRUE(entries.isDuplicate(QStringLiteral("/a/Song.mp3")));
    EXPECT_FALSE(entries.isDuplicate(QStringLiteral("/a/Song.mp2")));
    EXPECT_FALSE(entries.isDuplicate(QStringLiteral("/Song.mp3/x.mp3"))) << "a folder's name is not compared";
    // Removing one of two of a name keeps the name; removing the last frees it.
    entries.append(QStringLiteral("/c/SONG.mp3"));
    ASSERT_TRUE(entries.remove(0));
    EXPECT_TRUE(entries.isDuplicate(QStringLiteral("/x/song.mp3")));
    EXPECT_EQ(entries.removeAll({1, 7, -1}), 1);
    EXPECT_FALSE(entries.isDuplicate(QStringLiteral("/x/song.mp3")));
    EXPECT_EQ(entries.paths(), QStringList{QStringLiteral("/a/other.mp3")});
    EXPECT_FALSE(entries.remove(1));

    // a, b, b, a: the later ones of each name.
    const PlaylistEntries abba = of({QStringLiteral("/1/a.mp3"), QStringLiteral("/1/b.mp3"), QStringLiteral("/2/B.mp3"),
                                     QStringLiteral("/2/a.mp3")});
    EXPECT_EQ(abba.laterDuplicates(), (QList<int>{2, 3}));
    // Lower case as QString::toLower has it, beyond ASCII too.
    EXPECT_TRUE(of({QStringLiteral("/x/ÄRGER.mp3")}).isDuplicate(QStringLiteral("/y/ärger.mp3")));
}

TEST(PlaylistEntries, SortingGoesByNameThenPathIgnoringCaseThenExactlyAndKeepsPathsWhole)
{
    PlaylistEntries entries = of({QStringLiteral("/z/b.mp3"), QStringLiteral("/y/a;b.mp3"), QStringLiteral("/b/B.mp3"),
                                  QStringLiteral("/a/b.mp3"), QStringLiteral("/A/b.mp3"), QStringLiteral("/m/A.mp3")});
    entries.sort();
    EXPECT_EQ(entries.paths(),
              (QStringList{QStringLiteral("/m/A.mp3"), QStringLiteral("/y/a;b.mp3"), QStringLiteral("/A/b.mp3"),
                           QStringLiteral("/a/b.mp3"), QStringLiteral("/b/B.mp3"), QStringLiteral("/z/b.mp3")}));
}

TEST(PlaylistEntries, StoredRowsLoadWithTheirTicksUpToTheLimit)
{
    PlaylistEntries entries;
    EXPECT_FALSE(entries.load(
        {{QStringLiteral("/m/1.mp3"), true, 4}, {QString(), true, 5}, {QStringLiteral("/m/2.mp3"), false, 5}}));
    ASSERT_EQ(entries.size(), 2) << "a row without a path is left out";
    const QList<PlaylistEntry> rows = entries.rows();
    EXPECT_EQ(rows[0].PlaylistRow, 1);
    EXPECT_TRUE(rows[0].PlaylistSelected);
    EXPECT_EQ(rows[1].PlaylistRow, 2);
    EXPECT_FALSE(rows[1].PlaylistSelected);
    EXPECT_TRUE(entries.swap(0, 1));
    EXPECT_TRUE(entries.rows()[1].PlaylistSelected) << "a tick moves with its entry";
    EXPECT_FALSE(entries.swap(1, 2));

    QList<PlaylistEntry> many;
    for (int i = 0; i < 40000; ++i)
        many.append({QStringLiteral("/m/%1.mp3").arg(i), false, i + 1});
    EXPECT_TRUE(entries.load(many)) << "rows were left over";
    EXPECT_EQ(entries.size(), PlaylistEntries::MaxEntries);
    EXPECT_TRUE(entries.isFull());
    EXPECT_FALSE(entries.append(QStringLiteral("/m/more.mp3")));
    EXPECT_EQ(entries.size(), PlaylistEntries::MaxEntries);
}

TEST(PlaylistEntries, TheCountText)
{
    EXPECT_EQ(EntryCountText(0), QStringLiteral("0 records included"));
    EXPECT_EQ(EntryCountText(1), QStringLiteral("1 record(s) included"));
    EXPECT_EQ(EntryCountText(1234), QStringLiteral("1,234 record(s) included"));
    EXPECT_EQ(EntryCountText(32767), QStringLiteral("32,767 record(s) included"));
}
