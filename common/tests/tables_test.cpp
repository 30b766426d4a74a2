#include "common/CaptionTable.h"
#include "common/CdTitleTables.h"
#include "common/DataFile.h"
#include "common/DvdTitleTable.h"
#include "common/HelpFileTable.h"
#include "common/PlaylistTables.h"
#include "common/SwatchTable.h"
#include "common/WebBrowserTable.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Each test works on its own copy of the delivered file.
class Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(OpenDataFile());
    }
    void TearDown() override { CloseDataFile(); }

    // Makes every insert of `value` into `table`.`column` fail, to see what a
    // failure half way through a save leaves behind.
    void failInsertsOf(const char *table, const char *column, const QString &value)
    {
        ASSERT_TRUE(DataConnection.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Refused (Value TEXT)")));
        Statement refuse = DataConnection.prepare(QStringLiteral("INSERT INTO temp.Refused (Value) VALUES (?)"));
        ASSERT_TRUE(refuse.bind(1, value).run());
        ASSERT_TRUE(DataConnection.execute(
            QStringLiteral(
                "CREATE TEMP TRIGGER Refuse%1 BEFORE INSERT ON %1 WHEN NEW.%2 IN (SELECT Value FROM temp.Refused) "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(table), QLatin1String(column))));
    }

    int count(const char *sql)
    {
        Statement query = DataConnection.prepare(QString::fromLatin1(sql));
        return query.next() ? query.columnInt(0) : -1;
    }

    support::ScopedConfigHome m_home;
    support::TempProgramFolder m_folder;
};

QStringList namesOf(const QList<PlaylistChoice> &choices)
{
    QStringList names;
    for (const PlaylistChoice &c : choices)
        names << c.PlaylistName;
    return names;
}

QStringList filesOf(const QList<PlaylistEntry> &entries)
{
    QStringList files;
    for (const PlaylistEntry &e : entries)
        files << e.PlaylistFile;
    return files;
}

} // namespace

TEST_F(Tables, NewListsGetIncreasingKeysAndSortByNameIgnoringCase)
{
    const auto first = addPlaylist(QStringLiteral("holiday"), QStringLiteral("B"), true);
    const auto second = addPlaylist(QStringLiteral("Autumn"), QStringLiteral("B"), false);
    const auto audio = addPlaylist(QStringLiteral("beats"), QStringLiteral("A"), false, true);
    const auto third = addPlaylist(QStringLiteral("birthday"), QStringLiteral("B"), false);
    ASSERT_TRUE(first && second && audio && third);
    EXPECT_GT(*second, *first);
    EXPECT_GT(*third, *audio);

    // A deleted key is never given out again: a stored "last chosen" key
    // must not come to mean another list.
    ASSERT_TRUE(deletePlaylist(*third));
    const auto fourth = addPlaylist(QStringLiteral("zoo"), QStringLiteral("B"), false);
    ASSERT_TRUE(fourth);
    EXPECT_GT(*fourth, *third);

    EXPECT_EQ(namesOf(playlistsByName(QStringLiteral("B"))),
              (QStringList{QStringLiteral("Autumn"), QStringLiteral("holiday"), QStringLiteral("zoo")}));
    EXPECT_EQ(namesOf(playlistsByKey(QStringLiteral("B"))),
              (QStringList{QStringLiteral("holiday"), QStringLiteral("Autumn"), QStringLiteral("zoo")}));
    EXPECT_EQ(namesOf(playlistsByName(QStringLiteral("b"))).size(), 3) << "types compare without case";
    EXPECT_EQ(namesOf(playlistsByName(QStringLiteral("A"))), QStringList{QStringLiteral("beats")});
    EXPECT_TRUE(playlistsByName(QStringLiteral("V")).isEmpty());

    const auto album = readPlaylistHeader(*first);
    ASSERT_TRUE(album);
    EXPECT_EQ(album->PlaylistName, QStringLiteral("holiday"));
    EXPECT_EQ(album->PlaylistType, QStringLiteral("B"));
    EXPECT_EQ(album->PlaylistSequence, 0);
    EXPECT_TRUE(album->PlaylistPreventDuplicates);
    EXPECT_FALSE(album->PlaylistSortAlphabetically);
    EXPECT_TRUE(readPlaylistHeader(*audio)->PlaylistSortAlphabetically);
    EXPECT_FALSE(readPlaylistHeader(*third));
}

TEST_F(Tables, HeadersChangeInPlace)
{
    const auto id = addPlaylist(QStringLiteral("Mix"), QStringLiteral("A"), false, true);
    ASSERT_TRUE(id);
    ASSERT_TRUE(updatePlaylistHeader(*id, QStringLiteral("Mix 'n' match"), true));
    ASSERT_TRUE(setPlaylistSequence(*id, 3));
    auto row = readPlaylistHeader(*id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->PlaylistName, QStringLiteral("Mix 'n' match"));
    EXPECT_TRUE(row->PlaylistPreventDuplicates);
    EXPECT_TRUE(row->PlaylistSortAlphabetically) << "an album-style update keeps the sort flag";
    EXPECT_EQ(row->PlaylistSequence, 3);
    ASSERT_TRUE(updatePlaylistHeader(*id, QStringLiteral("Mix"), false, false));
    row = readPlaylistHeader(*id);
    EXPECT_FALSE(row->PlaylistSortAlphabetically);
    EXPECT_EQ(row->PlaylistID, *id);
    EXPECT_EQ(count("SELECT count(*) FROM PlaylistHeader"), 1);
}

TEST_F(Tables, AlbumEntriesComeBackInTheOrderTheyWereAdded)
{
    const auto id = addPlaylist(QStringLiteral("trip"), QStringLiteral("B"), false);
    const auto other = addPlaylist(QStringLiteral("other"), QStringLiteral("B"), false);
    ASSERT_TRUE(id && other);
    const QStringList files = {QStringLiteral("/p/zebra.jpg"), QStringLiteral("/p/Apple.jpg"),
                               QStringLiteral("/p/mango's.png"), QStringLiteral("/p/apple.jpg")};
    ASSERT_TRUE(saveAlbumEntries(*other, {QStringLiteral("/q/1.jpg"), QStringLiteral("/q/2.jpg")}));
    ASSERT_TRUE(saveAlbumEntries(*id, files));
    EXPECT_EQ(playlistFiles(*id), files);
    int expectedRow = 1;
    for (const PlaylistEntry &e : playlistEntries(*id)) {
        EXPECT_EQ(e.PlaylistRow, expectedRow++) << "album entries are numbered in list order";
        EXPECT_FALSE(e.PlaylistSelected);
    }
    // Saving the other album again and compacting renumbers the rows; the
    // order must survive that.
    ASSERT_TRUE(saveAlbumEntries(*other, {QStringLiteral("/q/3.jpg")}));
    ASSERT_EQ(DataConnection.compact(), Database::CompactResult::Compacted);
    EXPECT_EQ(playlistFiles(*id), files);
    EXPECT_EQ(playlistFiles(*other), QStringList{QStringLiteral("/q/3.jpg")});

    // An empty album keeps its header and has no entries.
    ASSERT_TRUE(saveAlbumEntries(*id, {}));
    EXPECT_TRUE(playlistFiles(*id).isEmpty());
    EXPECT_FALSE(playlistHasEntries(*id));
    EXPECT_TRUE(readPlaylistHeader(*id));
    EXPECT_TRUE(playlistHasEntries(*other));
}

TEST_F(Tables, AlbumEntriesReadByTheirRowThenInTheOrderTheyWereAdded)
{
    const auto id = addPlaylist(QStringLiteral("old"), QStringLiteral("B"), false);
    ASSERT_TRUE(id);
    // Rows as older versions stored them (every entry 0) keep their order;
    // numbered rows count before insertion.
    Statement insert = DataConnection.prepare(QStringLiteral(
        "INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, 0)"));
    const QList<QPair<int, QString>> rows = {{0, QStringLiteral("/z/first.jpg")},
                                             {2, QStringLiteral("/z/second-numbered.jpg")},
                                             {0, QStringLiteral("/a/second.jpg")},
                                             {1, QStringLiteral("/z/first-numbered.jpg")},
                                             {0, QStringLiteral("/m/third.jpg")}};
    for (const auto &[row, file] : rows) {
        insert.reset();
        ASSERT_TRUE(insert.bind(1, *id).bind(2, row).bind(3, file).run());
    }
    EXPECT_EQ(playlistFiles(*id), (QStringList{QStringLiteral("/z/first.jpg"), QStringLiteral("/a/second.jpg"),
                                               QStringLiteral("/m/third.jpg"), QStringLiteral("/z/first-numbered.jpg"),
                                               QStringLiteral("/z/second-numbered.jpg")}));
}

TEST_F(Tables, SaveAlbumWritesHeaderAndEntriesWholeOrNotAtAll)
{
    const QString name = QStringLiteral("Dad's \"best\" ") + QString(1000, QChar(u'x'));
    const QStringList files = {QStringLiteral("/p/c.jpg"), QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.mp3")};
    const auto id = saveAlbum(0, name, true, files);
    ASSERT_TRUE(id);
    auto header = readPlaylistHeader(*id);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->PlaylistName, name) << "quotes, apostrophes and long names are stored exactly";
    EXPECT_EQ(header->PlaylistType, QStringLiteral("B"));
    EXPECT_TRUE(header->PlaylistPreventDuplicates);
    EXPECT_EQ(playlistFiles(*id), files);
    QList<int> rowsSeen;
    for (const PlaylistEntry &e : playlistEntries(*id))
        rowsSeen << e.PlaylistRow;
    EXPECT_EQ(rowsSeen, (QList<int>{1, 2, 3}));

    // Replacing keeps the key and changes name, option and entries.
    const auto same = saveAlbum(*id, QStringLiteral("renamed"), false, {QStringLiteral("/q/1.jpg")});
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, *id);
    header = readPlaylistHeader(*id);
    EXPECT_EQ(header->PlaylistName, QStringLiteral("renamed"));
    EXPECT_FALSE(header->PlaylistPreventDuplicates);
    EXPECT_EQ(playlistFiles(*id), QStringList{QStringLiteral("/q/1.jpg")});

    // A key that is no album, or a failure half way, changes nothing.
    const auto playlist = addPlaylist(QStringLiteral("tunes"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(playlist);
    EXPECT_FALSE(saveAlbum(*playlist, QStringLiteral("tunes"), false, {QStringLiteral("/x.mp3")}));
    EXPECT_FALSE(saveAlbum(*id + 1000, QStringLiteral("none"), false, {QStringLiteral("/x.mp3")}));
    const int headers = count("SELECT count(*) FROM PlaylistHeader");
    failInsertsOf("PlaylistFiles", "PlaylistFile", QStringLiteral("/refused.jpg"));
    EXPECT_FALSE(
        saveAlbum(0, QStringLiteral("new"), false, {QStringLiteral("/ok.jpg"), QStringLiteral("/refused.jpg")}));
    EXPECT_FALSE(
        saveAlbum(*id, QStringLiteral("changed"), true, {QStringLiteral("/ok.jpg"), QStringLiteral("/refused.jpg")}));
    EXPECT_EQ(count("SELECT count(*) FROM PlaylistHeader"), headers) << "no header of a failed new album";
    header = readPlaylistHeader(*id);
    EXPECT_EQ(header->PlaylistName, QStringLiteral("renamed"));
    EXPECT_FALSE(header->PlaylistPreventDuplicates);
    EXPECT_EQ(playlistFiles(*id), QStringList{QStringLiteral("/q/1.jpg")});
}

TEST_F(Tables, SavePlaylistWritesHeaderAndTickedEntriesWholeOrNotAtAll)
{
    PlaylistHeaderRow header;
    header.PlaylistName = QStringLiteral("Road trip");
    header.PlaylistType = QStringLiteral("V");
    header.PlaylistSequence = 3; // a new playlist starts at 0 whatever is passed
    header.PlaylistPreventDuplicates = true;
    header.PlaylistSortAlphabetically = false;
    const QList<PlaylistEntry> entries = {{QStringLiteral("/v/b;c.avi"), true, 0},
                                          {QStringLiteral("/v/a.avi"), false, 7}};
    const auto id = savePlaylist(header, entries);
    ASSERT_TRUE(id);
    auto stored = readPlaylistHeader(*id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlaylistType, QStringLiteral("V"));
    EXPECT_EQ(stored->PlaylistSequence, 0);
    EXPECT_TRUE(stored->PlaylistPreventDuplicates);
    EXPECT_FALSE(stored->PlaylistSortAlphabetically);
    QList<PlaylistEntry> got = playlistEntries(*id);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].PlaylistFile, QStringLiteral("/v/b;c.avi"));
    EXPECT_TRUE(got[0].PlaylistSelected);
    EXPECT_EQ(got[1].PlaylistRow, 2);
    EXPECT_FALSE(got[1].PlaylistSelected);

    // An existing one: name and both options change, type and play order stay.
    ASSERT_TRUE(setPlaylistSequence(*id, 2));
    header.PlaylistID = *id;
    header.PlaylistName = QStringLiteral("Trips");
    header.PlaylistPreventDuplicates = false;
    header.PlaylistSortAlphabetically = true;
    EXPECT_EQ(savePlaylist(header, {entries[1]}), id);
    stored = readPlaylistHeader(*id);
    EXPECT_EQ(stored->PlaylistName, QStringLiteral("Trips"));
    EXPECT_EQ(stored->PlaylistSequence, 2);
    EXPECT_FALSE(stored->PlaylistPreventDuplicates);
    EXPECT_TRUE(stored->PlaylistSortAlphabetically);
    EXPECT_EQ(filesOf(playlistEntries(*id)), QStringList{QStringLiteral("/v/a.avi")});

    // Another kind's key, a missing key, or a refused row half way: nothing changes.
    const auto album = saveAlbum(0, QStringLiteral("album"), false, {});
    ASSERT_TRUE(album);
    header.PlaylistID = *album;
    EXPECT_FALSE(savePlaylist(header, entries));
    header.PlaylistID = *id + 1000;
    EXPECT_FALSE(savePlaylist(header, entries));
    const int headers = count("SELECT count(*) FROM PlaylistHeader");
    failInsertsOf("PlaylistFiles", "PlaylistFile", QStringLiteral("/refused.avi"));
    const QList<PlaylistEntry> refused = {{QStringLiteral("/v/ok.avi"), false, 0},
                                          {QStringLiteral("/refused.avi"), false, 0}};
    header.PlaylistID = 0;
    EXPECT_FALSE(savePlaylist(header, refused));
    header.PlaylistID = *id;
    header.PlaylistName = QStringLiteral("changed");
    EXPECT_FALSE(savePlaylist(header, refused));
    EXPECT_EQ(count("SELECT count(*) FROM PlaylistHeader"), headers) << "no header of a failed new playlist";
    EXPECT_EQ(readPlaylistHeader(*id)->PlaylistName, QStringLiteral("Trips"));
    EXPECT_EQ(filesOf(playlistEntries(*id)), QStringList{QStringLiteral("/v/a.avi")});
}

TEST_F(Tables, PlaylistEntriesAreNumberedAndTicked)
{
    const auto id = addPlaylist(QStringLiteral("run"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    const QList<PlaylistEntry> entries = {{QStringLiteral("/m/b.mp3"), true, 99},
                                          {QStringLiteral("/m/a.mp3"), false, 5},
                                          {QStringLiteral("/m/c.mp3"), true, 0}};
    ASSERT_TRUE(savePlaylistEntries(*id, entries));
    QList<PlaylistEntry> got = playlistEntries(*id);
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].PlaylistFile, entries[i].PlaylistFile);
        EXPECT_EQ(got[i].PlaylistRow, i + 1);
        EXPECT_EQ(got[i].PlaylistSelected, entries[i].PlaylistSelected);
    }
    ASSERT_TRUE(setPlaylistEntrySelected(*id, 2, true));
    ASSERT_TRUE(setPlaylistEntrySelected(*id, 1, false));
    got = playlistEntries(*id);
    EXPECT_EQ((QList<bool>{got[0].PlaylistSelected, got[1].PlaylistSelected, got[2].PlaylistSelected}),
              (QList<bool>{false, true, true}));
}

TEST_F(Tables, TicksOfASetOfEntriesAreWrittenTogetherToEachEntryOfItsOwn)
{
    const auto id = addPlaylist(QStringLiteral("ticks"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    // Rows as another program may have left them: a gap and a row number twice.
    for (const auto &[row, file] : std::initializer_list<std::pair<int, const char *>>{
             {1, "/m/a.mp3"}, {3, "/m/b.mp3"}, {3, "/m/c.mp3"}, {7, "/m/d.mp3"}}) {
        Statement insert = DataConnection.prepare(
            QStringLiteral("INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile) VALUES (?, ?, ?)"));
        ASSERT_TRUE(insert.bind(1, *id).bind(2, row).bind(3, QString::fromLatin1(file)).run());
    }
    QList<PlaylistEntry> got = playlistEntries(*id);
    ASSERT_EQ(got.size(), 4);
    ASSERT_TRUE(setPlaylistEntriesSelected(*id, {got[2], got[3]}, true));
    got = playlistEntries(*id);
    EXPECT_EQ((QList<bool>{got[0].PlaylistSelected, got[1].PlaylistSelected, got[2].PlaylistSelected,
                           got[3].PlaylistSelected}),
              (QList<bool>{false, false, true, true}));

    // A failure half way leaves every tick as it was.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral(
        "CREATE TEMP TRIGGER RefuseTick BEFORE UPDATE ON PlaylistFiles WHEN NEW.PlaylistFile = '/m/d.mp3' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(setPlaylistEntriesSelected(*id, got, false));
    got = playlistEntries(*id);
    EXPECT_EQ((QList<bool>{got[0].PlaylistSelected, got[1].PlaylistSelected, got[2].PlaylistSelected,
                           got[3].PlaylistSelected}),
              (QList<bool>{false, false, true, true}));
    EXPECT_FALSE(DataConnection.inTransaction());
}

TEST_F(Tables, AFailedSaveKeepsTheWholeOldList)
{
    const auto id = addPlaylist(QStringLiteral("keep"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    const QList<PlaylistEntry> old = {{QStringLiteral("/old/1.mp3")}, {QStringLiteral("/old/2.mp3")}};
    ASSERT_TRUE(savePlaylistEntries(*id, old));
    failInsertsOf("PlaylistFiles", "PlaylistFile", QStringLiteral("/new/3.mp3"));

    const QList<PlaylistEntry> fresh = {{QStringLiteral("/new/1.mp3")},
                                        {QStringLiteral("/new/2.mp3")},
                                        {QStringLiteral("/new/3.mp3")}};
    EXPECT_FALSE(savePlaylistEntries(*id, fresh));
    EXPECT_EQ(filesOf(playlistEntries(*id)), filesOf(old));
    EXPECT_FALSE(saveAlbumEntries(*id, filesOf(fresh)));
    EXPECT_EQ(filesOf(playlistEntries(*id)), filesOf(old));

    // Entries for a list that another program deleted are not saved.
    ASSERT_TRUE(deletePlaylist(*id));
    EXPECT_FALSE(savePlaylistEntries(*id, old));
    EXPECT_EQ(count("SELECT count(*) FROM PlaylistFiles"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM PlaylistHeader"), 0);

    // The connection is usable afterwards: nothing was left open.
    EXPECT_FALSE(DataConnection.inTransaction());
    EXPECT_TRUE(addPlaylist(QStringLiteral("next"), QStringLiteral("A"), false, false));
}

TEST_F(Tables, CaptionsAreKeyedByTheNameWithoutApostrophes)
{
    const std::pair<const char *, const char *> keys[] = {
        {"/pictures/O'Neil.jpg", "ONeil.jpg"},
        {"/a/b/'quoted' name's.JPG", "quoted names.JPG"},
        {"plain.png", "plain.png"},
        {"/folder/", ""},
    };
    for (const auto &[path, key] : keys)
        EXPECT_EQ(captionKeyOf(QString::fromUtf8(path)), QString::fromUtf8(key)) << path;

    // Two pictures of one name in different folders share one caption.
    ASSERT_TRUE(saveCaption(captionKeyOf(QStringLiteral("/home/a/O'Neil.jpg")), QStringLiteral("Shaun's party")));
    EXPECT_EQ(readCaption(captionKeyOf(QStringLiteral("/mnt/b/O'Neil.jpg"))), QStringLiteral("Shaun's party"));
    EXPECT_EQ(readCaption(QStringLiteral("ONeil.jpg")), QStringLiteral("Shaun's party"));
    EXPECT_EQ(readCaption(QStringLiteral("O'Neil.jpg")), QStringLiteral("Shaun's party")) << "a raw name finds it too";
    EXPECT_EQ(readCaption(QStringLiteral("oneil.JPG")), QStringLiteral("Shaun's party")) << "names ignore case";

    // Add, change, remove: one row at most, never an empty caption.
    ASSERT_TRUE(saveCaption(QStringLiteral("ONeil.jpg"), QStringLiteral("changed")));
    EXPECT_EQ(readCaption(QStringLiteral("ONeil.jpg")), QStringLiteral("changed"));
    EXPECT_EQ(count("SELECT count(*) FROM FileCaptions"), 1);
    ASSERT_TRUE(saveCaption(QStringLiteral("ONeil.jpg"), QString()));
    EXPECT_EQ(count("SELECT count(*) FROM FileCaptions"), 0);
    ASSERT_TRUE(saveCaption(QStringLiteral("never.jpg"), QString()));
    EXPECT_EQ(count("SELECT count(*) FROM FileCaptions"), 0);
    EXPECT_EQ(readCaption(QStringLiteral("never.jpg")), QString());

    // Renaming a picture takes its caption along.
    ASSERT_TRUE(saveCaption(QStringLiteral("old.jpg"), QStringLiteral("moved")));
    ASSERT_TRUE(renameCaption(QStringLiteral("old.jpg"), captionKeyOf(QStringLiteral("/x/it's new.jpg"))));
    EXPECT_EQ(readCaption(QStringLiteral("its new.jpg")), QStringLiteral("moved"));
    EXPECT_EQ(readCaption(QStringLiteral("old.jpg")), QString());
}

TEST_F(Tables, ADiscGetsOneRowAndItsSongsInTrackOrder)
{
    const auto id = addCdTitle(QStringLiteral("0x1a2b3c4d"), 3);
    ASSERT_TRUE(id);
    EXPECT_EQ(addCdTitle(QStringLiteral("0X1A2B3C4D"), 3), id) << "the same disc seen again";
    EXPECT_EQ(count("SELECT count(*) FROM CD_Titles"), 1);
    const auto other = addCdTitle(QString(), 0); // no disc answered: an empty identity
    ASSERT_TRUE(other);
    EXPECT_GT(*other, *id);

    auto disc = findCdTitle(QStringLiteral("0x1a2b3c4d"));
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->MediaID, *id);
    EXPECT_FALSE(disc->MediaDownloaded);
    EXPECT_EQ(disc->MediaTitle, QString());
    EXPECT_EQ(disc->MediaYear, 0);
    EXPECT_EQ(disc->MediaTracks, 3);
    EXPECT_EQ(disc->MediaSequence, 0);
    EXPECT_EQ(cdMediaId(QStringLiteral("0x1a2b3c4d")), id);
    EXPECT_FALSE(cdMediaId(QStringLiteral("unknown")));
    EXPECT_EQ(cdMediaId(QString()), other);

    ASSERT_TRUE(setCdTracks(QStringLiteral("0x1a2b3c4d"), 12));
    ASSERT_TRUE(setCdSequence(QStringLiteral("0x1a2b3c4d"), 2));
    disc = readCdTitle(*id);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->MediaTracks, 12);
    EXPECT_EQ(disc->MediaSequence, 2);
    disc->MediaTitle = QStringLiteral("Rock 'n' Roll");
    disc->MediaYear = 1999;
    disc->MediaDownloaded = true;
    ASSERT_TRUE(updateCdTitle(*disc));
    EXPECT_EQ(readCdTitle(*id)->MediaTitle, QStringLiteral("Rock 'n' Roll"));
    EXPECT_TRUE(readCdTitle(*id)->MediaDownloaded);

    // Songs saved out of order read back in track order; 10 sorts after 9.
    ASSERT_TRUE(replaceCdSongs(*id, {{*id, 10, QString(), QStringLiteral("Track10"), false},
                                     {*id, 2, QString(), QStringLiteral("Track02"), true},
                                     {*id, 9, QString(), QStringLiteral("Track09"), false}}));
    EXPECT_EQ(cdSongTitles(*id),
              (QStringList{QStringLiteral("Track02"), QStringLiteral("Track09"), QStringLiteral("Track10")}));
    EXPECT_EQ(cdSongSelections(*id), (QList<bool>{true, false, false}));
    ASSERT_TRUE(saveCdSong({*id, 9, QString(), QStringLiteral("Ninth"), true}));
    ASSERT_TRUE(saveCdSong({*id, 1, QString(), QStringLiteral("First"), false}));
    EXPECT_EQ(cdSongTitles(*id), (QStringList{QStringLiteral("First"), QStringLiteral("Track02"),
                                              QStringLiteral("Ninth"), QStringLiteral("Track10")}));
    const auto ninth = findCdSong(*id, 9);
    ASSERT_TRUE(ninth);
    EXPECT_TRUE(ninth->SongSelected);
    EXPECT_FALSE(findCdSong(*id, 4));
    EXPECT_TRUE(cdSongs(*other).isEmpty());
}

TEST_F(Tables, FetchedTitlesReplaceTheSongsButKeepTheTicks)
{
    const auto id = addCdTitle(QStringLiteral("disc"), 3);
    ASSERT_TRUE(id);
    ASSERT_TRUE(replaceCdSongs(*id, {{*id, 1, QString(), QStringLiteral("Track01"), false},
                                     {*id, 2, QString(), QStringLiteral("Track02"), true},
                                     {*id, 3, QString(), QStringLiteral("Track03"), false}}));
    CdDiscTitles fetched;
    fetched.title = QString(60, QLatin1Char('t'));
    fetched.artist = QStringLiteral("The O'Jays");
    fetched.style = QStringLiteral("soul and a style name longer than thirty");
    fetched.year = 1972;
    fetched.trackTitles = {QStringLiteral("Love Train"), QString(70, QLatin1Char('x')),
                           QStringLiteral("Time to Get Down"), QStringLiteral("Bonus")};
    ASSERT_TRUE(saveFetchedCdTitles(*id, fetched));

    const auto disc = readCdTitle(*id);
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->MediaDownloaded);
    EXPECT_EQ(disc->MediaTitle, QString(50, QLatin1Char('t')));
    EXPECT_EQ(disc->MediaArtist, QStringLiteral("The O'Jays"));
    EXPECT_EQ(disc->MediaStyle, QStringLiteral("soul and a style name longer t")) << "stored as the caller made it";
    EXPECT_EQ(disc->MediaYear, 1972);
    EXPECT_EQ(disc->MediaTracks, 3) << "the track count is the drive's, not the server's";
    const QList<CdSongRow> songs = cdSongs(*id);
    ASSERT_EQ(songs.size(), 4);
    EXPECT_EQ(songs[1].SongTitle, QString(50, QLatin1Char('x')));
    EXPECT_EQ((QList<bool>{songs[0].SongSelected, songs[1].SongSelected, songs[2].SongSelected, songs[3].SongSelected}),
              (QList<bool>{false, true, false, false}));
    for (const CdSongRow &s : songs)
        EXPECT_EQ(s.SongNumber, QString());

    // A disc without any row is not written.
    EXPECT_FALSE(saveFetchedCdTitles(*id + 100, fetched));
    EXPECT_TRUE(cdSongs(*id + 100).isEmpty());
}

TEST_F(Tables, EditedTitlesGoToTheEditedDiscExactlyAndKeepTheTicks)
{
    const auto id = addCdTitle(QStringLiteral("edited"), 3);
    const auto other = addCdTitle(QStringLiteral("another"), 2);
    ASSERT_TRUE(id && other);
    ASSERT_TRUE(replaceCdSongs(*id, {{*id, 1, QString(), QStringLiteral("Track01"), true},
                                     {*id, 3, QString(), QStringLiteral("Track03"), false}}));
    CdDiscTitles edited;
    edited.title = QStringLiteral("It's \"quoted\"\r\n<b>bold</b>");
    edited.artist = QString(10000, QChar(0x05D0)); // right-to-left, far beyond any column the file had
    edited.style = QStringLiteral("Not A Genre");
    edited.year = 0;
    edited.trackTitles = {QStringLiteral("One"), QStringLiteral("Two's"), QStringLiteral("Track03")};
    // The key wins over the identity, which may name another disc by now.
    EXPECT_EQ(saveEditedCdTitles(*id, QStringLiteral("another"), edited), id);

    const auto disc = readCdTitle(*id);
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->MediaDownloaded);
    EXPECT_EQ(disc->MediaTitle, edited.title);
    EXPECT_EQ(disc->MediaArtist, edited.artist);
    EXPECT_EQ(disc->MediaStyle, edited.style);
    EXPECT_EQ(disc->MediaYear, 0);
    EXPECT_EQ(disc->MediaTracks, 3);
    const QList<CdSongRow> songs = cdSongs(*id);
    ASSERT_EQ(songs.size(), 3);
    EXPECT_EQ(cdSongTitles(*id), edited.trackTitles);
    EXPECT_EQ(cdSongSelections(*id), (QList<bool>{true, false, false})) << "the added track 2 is unticked";
    EXPECT_FALSE(readCdTitle(*other)->MediaDownloaded) << "the other disc is untouched";

    // No key: found by its identity; neither: added, its new key answered.
    edited.title = QStringLiteral("By identity");
    EXPECT_EQ(saveEditedCdTitles(0, QStringLiteral("ANOTHER"), edited), other);
    EXPECT_EQ(readCdTitle(*other)->MediaTitle, QStringLiteral("By identity"));
    const auto added = saveEditedCdTitles(*id + 100, QStringLiteral("new disc"), edited);
    ASSERT_TRUE(added);
    EXPECT_NE(*added, *id + 100);
    EXPECT_EQ(readCdTitle(*added)->MediaNumber, QStringLiteral("new disc"));
    EXPECT_EQ(readCdTitle(*added)->MediaTracks, 3);
    EXPECT_EQ(cdSongTitles(*added), edited.trackTitles);
    EXPECT_FALSE(saveEditedCdTitles(0, QString(), edited)) << "a disc without identity is not stored";
}

TEST_F(Tables, ARefusedEditedSaveLeavesEveryRowAsItWas)
{
    const auto id = addCdTitle(QStringLiteral("kept"), 3);
    ASSERT_TRUE(id);
    ASSERT_TRUE(replaceCdSongs(*id, {{*id, 1, QString(), QStringLiteral("Track01"), true},
                                     {*id, 2, QString(), QStringLiteral("Track02"), false}}));
    failInsertsOf("CD_Songs", "SongTitle", QStringLiteral("refused"));
    CdDiscTitles edited;
    edited.title = QStringLiteral("Changed");
    edited.trackTitles = {QStringLiteral("New one"), QStringLiteral("New two"), QStringLiteral("refused")};
    EXPECT_FALSE(saveEditedCdTitles(*id, QStringLiteral("kept"), edited));
    const auto disc = readCdTitle(*id);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->MediaTitle, QString());
    EXPECT_FALSE(disc->MediaDownloaded);
    EXPECT_EQ(cdSongTitles(*id), (QStringList{QStringLiteral("Track01"), QStringLiteral("Track02")}));
    EXPECT_EQ(count("SELECT count(*) FROM CD_Titles"), 1);
}

TEST_F(Tables, TicksOfManyTracksAreSetInOneStep)
{
    const auto id = addCdTitle(QStringLiteral("ticks"), 4);
    ASSERT_TRUE(id);
    ASSERT_TRUE(replaceCdSongs(*id, {{*id, 1, QString(), QStringLiteral("One"), false},
                                     {*id, 3, QString(), QStringLiteral("Three"), false}}));
    ASSERT_TRUE(setCdSongsSelected(*id, {1, 2, 3, 4}, true));
    EXPECT_EQ(cdSongTitles(*id), (QStringList{QStringLiteral("One"), QStringLiteral("Track02"), QStringLiteral("Three"),
                                              QStringLiteral("Track04")}));
    EXPECT_EQ(cdSongSelections(*id), (QList<bool>{true, true, true, true}));

    // A refused row leaves every tick as it was.
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER RefuseTick BEFORE UPDATE ON CD_Songs WHEN NEW.SongTrack = 4 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(setCdSongsSelected(*id, {1, 2, 3, 4}, false));
    EXPECT_EQ(cdSongSelections(*id), (QList<bool>{true, true, true, true}));
    ASSERT_TRUE(setCdSongsSelected(*id, {2}, false));
    EXPECT_EQ(cdSongSelections(*id), (QList<bool>{true, false, true, true}));
}

TEST_F(Tables, DvdTitlesAreStoredPerDisc)
{
    EXPECT_FALSE(dvdTitle(QStringLiteral("DVD-1")));
    ASSERT_TRUE(addMediaTitle({QStringLiteral("D"), QStringLiteral("DVD-2"), QString(), false})); // declined
    EXPECT_EQ(dvdTitle(QStringLiteral("DVD-2")), QString());

    ASSERT_TRUE(saveDvdTitle(QStringLiteral("DVD-1"), QStringLiteral("It's a Wonderful Life")));
    ASSERT_TRUE(saveDvdTitle(QStringLiteral("DVD-2"), QStringLiteral("Named later")));
    ASSERT_TRUE(saveDvdTitle(QStringLiteral("dvd-1"), QStringLiteral("Renamed")));
    EXPECT_EQ(dvdTitle(QStringLiteral("DVD-1")), QStringLiteral("Renamed"));
    const QList<MediaTitleRow> rows = mediaTitles();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].MediaNumber, QStringLiteral("DVD-2"));
    EXPECT_EQ(rows[0].MediaTitle, QStringLiteral("Named later"));
    EXPECT_TRUE(rows[0].MediaDownloaded);
    EXPECT_EQ(rows[1].MediaType, QStringLiteral("D"));
}

TEST_F(Tables, BrowserListsKeepTheirKindsApart)
{
    ASSERT_TRUE(addSavedLink(QStringLiteral("News"), QStringLiteral("HTTP://news.example/")));
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("popups"), QStringLiteral("Ads."), QStringLiteral("banner")}));
    EXPECT_EQ(blockedSites(),
              (QStringList{QStringLiteral("Ads."), QStringLiteral("banner"), QStringLiteral("popups")}));
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("tracker")}));
    EXPECT_EQ(blockedSites(), QStringList{QStringLiteral("tracker")});
    EXPECT_EQ(savedLinks(), QStringList{QStringLiteral("News||news.example")});

    failInsertsOf("WebBrowser", "WebString", QStringLiteral("bad"));
    EXPECT_FALSE(saveBlockedSites({QStringLiteral("good"), QStringLiteral("bad")}));
    EXPECT_EQ(blockedSites(), QStringList{QStringLiteral("tracker")});
}

TEST_F(Tables, ASavedLinkIsRemovedByItsRowAlone)
{
    ASSERT_TRUE(addSavedLink(QStringLiteral("Same"), QStringLiteral("same.example")));
    ASSERT_TRUE(addSavedLink(QStringLiteral("Same"), QStringLiteral("same.example")));
    ASSERT_TRUE(addSavedLink(QStringLiteral("x"), QStringLiteral("x")));
    ASSERT_TRUE(saveBlockedSites({QStringLiteral("Same||same.example")}));
    QList<SavedLinkRow> rows = savedLinkRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].WebString, QStringLiteral("Same||same.example"));
    EXPECT_EQ(rows[1].WebString, rows[0].WebString);
    EXPECT_NE(rows[0].RowId, rows[1].RowId);
    EXPECT_EQ(rows[2].WebString, QStringLiteral("x||x"));

    EXPECT_TRUE(deleteSavedLink(rows[1].RowId));
    EXPECT_TRUE(deleteSavedLink(rows[2].RowId));
    EXPECT_EQ(savedLinks(), QStringList{QStringLiteral("Same||same.example")});
    EXPECT_EQ(savedLinkRows().value(0).RowId, rows[0].RowId);
    // A row gone already, or a blocked site's row, is no saved link.
    EXPECT_FALSE(deleteSavedLink(rows[2].RowId));
    Statement blocked = DataConnection.prepare(QStringLiteral("SELECT rowid FROM WebBrowser WHERE WebType = 'B'"));
    ASSERT_TRUE(blocked.next());
    EXPECT_FALSE(deleteSavedLink(blocked.columnInt64(0)));
    EXPECT_EQ(blockedSites().size(), 1);
}

TEST(SavedLinks, TakeTheirStoredForm)
{
    const struct {
        const char *description;
        const char *address;
        const char *stored;
    } cases[] = {
        {"", "http://www.example.org/", "www.example.org"},
        {"Home", "HtTp://example.org/a/", "Home||example.org/a"},
        {"Secure", "https://example.org/", "Secure||https://example.org"},
        {"", "ftp://files.example.org", "ftp://files.example.org"},
        {"Deep", "http://example.org//", "Deep||example.org/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(savedLinkText(QString::fromUtf8(c.description), QString::fromUtf8(c.address)),
                  QString::fromUtf8(c.stored))
            << c.address;
    const QString longLink =
        savedLinkText(QStringLiteral("d"), QStringLiteral("http://") + QString(300, QLatin1Char('a')));
    EXPECT_EQ(longLink.size(), 200);
    EXPECT_TRUE(longLink.startsWith(QStringLiteral("d||aaa")));
}

TEST_F(Tables, TheTourTextComesInLineOrder)
{
    // Only the rows of this test (the delivered file has a tour text of its own).
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("DELETE FROM HelpFile")));
    Statement insert =
        DataConnection.prepare(QStringLiteral("INSERT INTO HelpFile (HelpID, HelpLine, HelpText) VALUES (?, ?, ?)"));
    const std::tuple<const char *, int, const char *> rows[] = {{"Main", 10, "ten"},
                                                                {"Other", 1, "elsewhere"},
                                                                {"Main", 2, "two"},
                                                                {"main", 9, "nine"}};
    for (const auto &[helpId, line, text] : rows) {
        insert.reset();
        ASSERT_TRUE(insert.bind(1, QString::fromLatin1(helpId)).bind(2, line).bind(3, QString::fromLatin1(text)).run());
    }
    QStringList texts;
    QList<int> lines;
    for (const HelpLineRow &row : helpLines()) {
        texts << row.HelpText;
        lines << row.HelpLine;
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("two"), QStringLiteral("nine"), QStringLiteral("ten")}));
    EXPECT_EQ(lines, (QList<int>{2, 9, 10}));
}

TEST_F(Tables, SwatchesKeepTheirOrderNamesAndColours)
{
    const QList<Swatch> swatches = {
        {RGB(255, 255, 255), QStringLiteral("White")},
        {RGB(255, 0, 0), QStringLiteral("Fire engine red")},
        {0, QStringLiteral("Black")},
        {RGB(1, 2, 3), QString()},
    };
    ASSERT_TRUE(saveSwatches(swatches));
    Statement raw = DataConnection.prepare(QStringLiteral("SELECT ColorNumber FROM ColorSwatches ORDER BY rowid"));
    ASSERT_TRUE(raw.next());
    EXPECT_EQ(raw.columnText(0), QStringLiteral("16777215 White"));
    ASSERT_TRUE(raw.next());
    EXPECT_EQ(raw.columnText(0), QStringLiteral("255 Fire engine red"));

    const QList<Swatch> got = readSwatches();
    ASSERT_EQ(got.size(), swatches.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].colour, swatches[i].colour) << i;
        EXPECT_EQ(got[i].name, swatches[i].name) << i;
    }

    // A row that is not a swatch is passed over; a failed save keeps the old ones.
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES ('red Rose')")));
    EXPECT_EQ(readSwatches().size(), swatches.size());
    failInsertsOf("ColorSwatches", "ColorNumber", QStringLiteral("7 Seven"));
    EXPECT_FALSE(saveSwatches({{5, QStringLiteral("Five")}, {7, QStringLiteral("Seven")}}));
    EXPECT_EQ(readSwatches().size(), swatches.size());
    EXPECT_TRUE(saveSwatches({}));
    EXPECT_TRUE(readSwatches().isEmpty());
}

TEST_F(Tables, SwatchRowsThatAreNoSwatchArePassedOverAndAnAdditionKeepsTheOthers)
{
    const struct {
        const char *text;
        bool taken;
        Colour colour;
        const char *name;
    } rows[] = {
        {"", false, 0, ""},
        {"abc x", false, 0, ""},
        {"-5 x", false, 0, ""},
        {"16777216 x", false, 0, ""},
        {"99999999999 x", false, 0, ""},
        {"0x10 x", false, 0, ""},
        {"007 x", true, 7, "x"},
        {"255    two  words ", true, 255, "two  words"},
        {"16777215", true, 16777215, ""},
    };
    for (const auto &row : rows) {
        const std::optional<Swatch> swatch = parseSwatchRow(QString::fromLatin1(row.text));
        ASSERT_EQ(swatch.has_value(), row.taken) << row.text;
        if (swatch) {
            EXPECT_EQ(swatch->colour, row.colour) << row.text;
            EXPECT_EQ(swatch->name, QString::fromLatin1(row.name)) << row.text;
        }
    }

    // An empty row and a row that is no swatch stay where they are when one is added (the
    // schema holds no NULL).
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES ('')")));
    ASSERT_TRUE(DataConnection.execute(QStringLiteral("INSERT INTO ColorSwatches (ColorNumber) VALUES ('abc x')")));
    ASSERT_TRUE(appendSwatch({RGB(1, 2, 3), QStringLiteral("<b>x</b> \"q\" \u263A")}));
    ASSERT_TRUE(appendSwatch({RGB(9, 9, 9), QStringLiteral("   ")}));
    Statement count = DataConnection.prepare(QStringLiteral("SELECT COUNT(*) FROM ColorSwatches"));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.columnText(0), QStringLiteral("4"));
    const QList<Swatch> got = readSwatches();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].name, QStringLiteral("<b>x</b> \"q\" \u263A"));
    EXPECT_EQ(got[1].name, QString()) << "blanks only come back empty";
    failInsertsOf("ColorSwatches", "ColorNumber", QStringLiteral("5 Five"));
    EXPECT_FALSE(appendSwatch({5, QStringLiteral("Five")}));
    EXPECT_EQ(readSwatches().size(), 2);
}

TEST_F(Tables, WritersCombineIntoOneLargerStep)
{
    // A caller's own transaction holds the writers' steps as savepoints.
    const auto id = addPlaylist(QStringLiteral("combined"), QStringLiteral("A"), false, false);
    ASSERT_TRUE(id);
    {
        Transaction outer(DataConnection);
        ASSERT_TRUE(outer.isActive());
        ASSERT_TRUE(savePlaylistEntries(*id, {{QStringLiteral("/a.mp3")}}));
        ASSERT_TRUE(saveCaption(QStringLiteral("a.jpg"), QStringLiteral("a")));
        // not committed
    }
    EXPECT_FALSE(playlistHasEntries(*id));
    EXPECT_EQ(readCaption(QStringLiteral("a.jpg")), QString());
    {
        Transaction outer(DataConnection);
        ASSERT_TRUE(savePlaylistEntries(*id, {{QStringLiteral("/a.mp3")}}));
        failInsertsOf("FileCaptions", "FileName", QStringLiteral("b.jpg"));
        EXPECT_FALSE(saveCaption(QStringLiteral("b.jpg"), QStringLiteral("b")));
        ASSERT_TRUE(outer.commit()) << "a failed inner step leaves the outer one usable";
    }
    EXPECT_TRUE(playlistHasEntries(*id));
}
