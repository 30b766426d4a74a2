// The disc routines on CUE/BIN images listed as CD drives, with a copy of the
// data file, against the CD-title test server on 127.0.0.1 or a fake lookup.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "common/SettingsCipher.h"
#include "platform/cdtitles/CdTitleLookup.h"
#include "platform/settings/Settings.h"
#include "tests/support/CdImages.h"
#include "tests/support/CddbTestServer.h"
#include "tests/support/FakeCdLookup.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

cdtitles::CdMatch match(const QString &title, const QString &style, const QString &year, int tracks)
{
    QStringList titles;
    for (int i = 1; i <= tracks; ++i)
        titles << QStringLiteral("Song %1").arg(i);
    return support::FakeCdLookup::Match(title, titles, style, year);
}

class CdDiscInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        ASSERT_TRUE(server.isListening());
        server.useForCdTitles();
        source = std::make_shared<support::FakeDriveSource>();
        FileSystem = std::make_shared<FileSystemObject>(source);
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        CdLookup.reset();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        CloseDataFile();
    }

    // A disc of `tracks` tracks (their lengths make it a disc of its own),
    // listed as a drive and made DriveEntry; the server knows it when asked.
    support::CdImage disc(int tracks, double firstSeconds = 1.0)
    {
        std::vector<double> seconds(std::size_t(tracks), 1.0);
        seconds[0] = firstSeconds;
        QString error;
        auto image = support::MakeAudioCdImage(images.path(), QStringLiteral("disc%1").arg(++made), {seconds}, &error);
        EXPECT_TRUE(image) << error.toStdString();
        image->addTo(*source);
        for (const auto &drive : FileSystem->Drives())
            if (drive->Path() == image->cuePath)
                DriveEntry = drive;
        return *image;
    }
    static QString discIdOf(const support::CdImage &image)
    {
        return QString::fromStdString(image.toc().identity()).left(8);
    }
    void serve(const support::CdImage &image, const QStringList &tracks, const QString &genre = QStringLiteral("Rock"),
               const QString &artist = QStringLiteral("Artist"), const QString &title = QStringLiteral("Album"),
               const QString &year = QStringLiteral("1999"))
    {
        const QString id = discIdOf(image);
        server.addEntry(id, QStringLiteral("rock"), support::XmcdEntry(id, artist, title, year, genre, tracks));
    }
    support::FakeCdLookup *fake()
    {
        auto lookup = std::make_unique<support::FakeCdLookup>();
        support::FakeCdLookup *raw = lookup.get();
        CdLookup = std::move(lookup);
        return raw;
    }
    // Loads the image's disc once more, as a fresh look at the drive.
    bool reload()
    {
        CloseAllMCIDevices();
        return LoadCDDiscInfo();
    }
    std::optional<CdTitleRow> row(const support::CdImage &image)
    {
        std::vector<cd::TocEntry> entries;
        for (std::size_t i = 0; i < image.starts.size(); ++i)
            entries.push_back({int(i) + 1, image.starts[i], true});
        return findCdTitle(
            QString::fromStdString(cd::TableOfContents::fromEntries(entries, image.leadOut)->identity()));
    }

    support::ScopedConfigHome home;
    support::TempProgramFolder folder;
    support::CddbTestServer server;
    QTemporaryDir images;
    std::shared_ptr<support::FakeDriveSource> source;
    int made = 0;
};

TEST_F(CdDiscInfoTest, NewDiscIsTitledFromTheServerOnceAndReadBackAfter)
{
    const support::CdImage image = disc(3);
    serve(image, {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    ASSERT_TRUE(LoadCDDiscInfo());
    EXPECT_EQ(CdTrackTitleCount, 3);
    EXPECT_EQ(CdTrackTitles,
              (QStringList{QString(), QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    const auto stored = row(image);
    ASSERT_TRUE(stored);
    EXPECT_EQ(CurrentCdId, stored->MediaID);
    EXPECT_TRUE(stored->MediaDownloaded);
    EXPECT_EQ(stored->MediaTitle, QStringLiteral("Album"));
    EXPECT_EQ(stored->MediaArtist, QStringLiteral("Artist"));
    EXPECT_EQ(stored->MediaStyle, QStringLiteral("Rock"));
    EXPECT_EQ(stored->MediaYear, 1999);
    EXPECT_EQ(stored->MediaTracks, 3);
    EXPECT_EQ(server.hellos().value(0), QStringLiteral("tester example.test Quorvane 1.0"));

    const int asked = server.connections();
    ASSERT_TRUE(reload());
    EXPECT_EQ(server.connections(), asked) << "a downloaded disc is read from the data file";
    EXPECT_EQ(CdTrackTitles.value(2), QStringLiteral("Two"));
    EXPECT_EQ(CurrentCdTitle, QStringLiteral("Album"));
}

TEST_F(CdDiscInfoTest, TheDiscIdIsTheProtocolsForTheImage)
{
    // Tracks of 2 and 3 s: addresses 150 and 300 frames are 2 and 4 s,
    // digit sums 2 + 4 = 6; the disc runs (375 + 150) / 75 - 2 = 5 s.
    QString error;
    auto image = support::MakeAudioCdImage(images.path(), QStringLiteral("worked"), {{2, 3}}, &error);
    ASSERT_TRUE(image);
    image->addTo(*source);
    DriveEntry = FileSystem->Drives().back();
    LoadCDDiscInfo();
    EXPECT_EQ(CdDiscIdentity(), QStringLiteral("0600050200020d"));
    EXPECT_EQ(server.commands().value(0), QStringLiteral("cddb query 06000502 2 150 300 7"));
}

TEST_F(CdDiscInfoTest, WithoutAccessTheDiscIsOnlyAdded)
{
    SaveSetting(keys::CddbAccess, QStringLiteral("0"));
    const support::CdImage image = disc(4);
    serve(image, {QStringLiteral("x")});
    EXPECT_FALSE(LoadCDDiscInfo());
    EXPECT_EQ(CdTrackTitleCount, 0);
    EXPECT_EQ(server.connections(), 0);
    const auto stored = row(image);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->MediaDownloaded);
    EXPECT_EQ(stored->MediaTracks, 4);
    EXPECT_TRUE(cdSongs(stored->MediaID).isEmpty());
}

TEST_F(CdDiscInfoTest, TheServersStyleYearAndTitlesAsTheyAreKept)
{
    struct Case {
        const char *what;
        QString style;
        QString year;
        QString storedStyle;
        int storedYear;
    } cases[] = {
        {"lower case", QStringLiteral("rock"), QStringLiteral("1971"), QStringLiteral("Rock"), 1971},
        {"one letter", QStringLiteral("r"), QStringLiteral("1971"), QStringLiteral("r"), 1971},
        {"40 letters", QString(40, QLatin1Char('j')), QStringLiteral("1971"),
         QStringLiteral("J") + QString(29, QLatin1Char('j')), 1971},
        {"no year", QStringLiteral("Pop"), QString(), QStringLiteral("Pop"), 0},
        {"a year that is no number", QStringLiteral("Pop"), QStringLiteral("c. 1970"), QStringLiteral("Pop"), 0},
        {"a year past 16 bits", QStringLiteral("Pop"), QStringLiteral("99999"), QStringLiteral("Pop"), 0},
    };
    for (const Case &c : cases) {
        support::FakeCdLookup *lookup = fake();
        lookup->matches = {match(QStringLiteral("It's \"Quoted\""), c.style, c.year, 2)};
        const support::CdImage image = disc(2, 1.0 + made);
        EXPECT_TRUE(reload()) << c.what;
        const auto stored = row(image);
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->MediaStyle, c.storedStyle) << c.what;
        EXPECT_EQ(stored->MediaYear, c.storedYear) << c.what;
        EXPECT_TRUE(stored->MediaDownloaded) << c.what << ": the download completes";
        EXPECT_EQ(stored->MediaTitle, QStringLiteral("It's \"Quoted\"")) << c.what;
        EXPECT_EQ(lookup->timeoutSeconds, 10);
    }
}

TEST_F(CdDiscInfoTest, SavedTitlesAndTicksStay)
{
    const support::CdImage image = disc(5);
    SaveSetting(keys::CddbAccess, QStringLiteral("0"));
    LoadCDDiscInfo();
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    auto stored = row(image);
    ASSERT_TRUE(stored);
    stored->MediaTitle = QStringLiteral("My Own Title");
    ASSERT_TRUE(updateCdTitle(*stored));
    QList<CdSongRow> ticks;
    for (int t = 1; t <= 5; ++t)
        ticks.append({stored->MediaID, t, QString(), QStringLiteral("Track%1").arg(t), t == 2 || t == 5});
    ASSERT_TRUE(replaceCdSongs(stored->MediaID, ticks));

    support::FakeCdLookup *lookup = fake();
    lookup->matches = {match(QStringLiteral("Server Title"), QStringLiteral("jazz"), QStringLiteral("1960"), 7)};
    EXPECT_TRUE(reload());
    stored = row(image);
    EXPECT_EQ(stored->MediaTitle, QStringLiteral("My Own Title"));
    EXPECT_EQ(stored->MediaArtist, QStringLiteral("The Artist"));
    EXPECT_EQ(stored->MediaStyle, QStringLiteral("Jazz"));
    EXPECT_EQ(stored->MediaTracks, 5) << "the match's track count does not change the disc's";
    EXPECT_EQ(CdTrackTitleCount, 7) << "a row per track of the match";
    EXPECT_EQ(cdSongSelections(stored->MediaID), (QList<bool>{false, true, false, false, true, false, false}));
    EXPECT_EQ(lookup->asked, 1);
    EXPECT_EQ(lookup->hello, QStringLiteral("tester@example.test"));

    // None ticked stays none.
    const support::CdImage other = disc(3, 7.0);
    lookup->matches = {match(QStringLiteral("T"), QStringLiteral("Pop"), QStringLiteral("1"), 3)};
    EXPECT_TRUE(reload());
    EXPECT_EQ(cdSongSelections(row(other)->MediaID), (QList<bool>{false, false, false}));
}

TEST_F(CdDiscInfoTest, AFailedRebuildLeavesTheOldRows)
{
    const support::CdImage image = disc(3);
    SaveSetting(keys::CddbAccess, QStringLiteral("0"));
    LoadCDDiscInfo();
    SaveSetting(keys::CddbAccess, QStringLiteral("1"));
    const int id = row(image)->MediaID;
    ASSERT_TRUE(replaceCdSongs(id, {{id, 1, QString(), QStringLiteral("Old 1"), true},
                                    {id, 2, QString(), QStringLiteral("Old 2"), false}}));
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER RefuseSong BEFORE INSERT ON CD_Songs WHEN NEW.SongTitle = 'Song 2' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    fake()->matches = {match(QStringLiteral("New"), QStringLiteral("Pop"), QStringLiteral("2000"), 3)};
    EXPECT_TRUE(reload()) << "the old titles are still there";
    EXPECT_EQ(cdSongTitles(id), (QStringList{QStringLiteral("Old 1"), QStringLiteral("Old 2")}));
    EXPECT_EQ(cdSongSelections(id), (QList<bool>{true, false}));
    EXPECT_FALSE(row(image)->MediaDownloaded) << "asked again at the next load";
    EXPECT_EQ(row(image)->MediaTitle, QString());
}

TEST_F(CdDiscInfoTest, ServersThatFailChangeNothingAndAreAskedAgain)
{
    struct Case {
        const char *what;
        support::CddbTestServer::Mode mode;
        int withinMs;
    } cases[] = {
        {"no match", support::CddbTestServer::Mode::NoMatch, 3000},
        {"refused", support::CddbTestServer::Mode::Refuse, 3000},
        {"garbage", support::CddbTestServer::Mode::Garbage, 3000},
        {"timeout", support::CddbTestServer::Mode::Stall, 11500},
    };
    const support::CdImage image = disc(3);
    serve(image, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    for (const Case &c : cases) {
        server.setMode(c.mode);
        const int before = server.connections();
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(100);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(reload()) << c.what;
        EXPECT_LT(clock.elapsed(), c.withinMs) << c.what;
        EXPECT_GT(server.connections(), before) << c.what << ": asked at every load";
        const auto stored = row(image);
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->MediaDownloaded) << c.what;
        EXPECT_EQ(stored->MediaTitle, QString()) << c.what;
        EXPECT_TRUE(cdSongs(stored->MediaID).isEmpty()) << c.what;
        if (c.mode == support::CddbTestServer::Mode::Stall) {
            EXPECT_GE(clock.elapsed(), 9500) << "the lookup waits its 10 seconds";
            EXPECT_GT(ticks, 50) << "the window's events ran meanwhile";
        }
    }
    server.setMode(support::CddbTestServer::Mode::Answer);
    EXPECT_TRUE(reload());
    EXPECT_EQ(CdTrackTitles.value(3), QStringLiteral("c"));
}

TEST_F(CdDiscInfoTest, AProxyGetsTheDecipheredCredentials)
{
    support::CddbTestServer proxy;
    proxy.requireProxyCredentials(QStringLiteral("walker"), QStringLiteral("s3cr'et pass"));
    const support::CdImage image = disc(2);
    const QString id = discIdOf(image);
    proxy.addEntry(id, QStringLiteral("folk"),
                   support::XmcdEntry(id, QStringLiteral("A"), QStringLiteral("Through the proxy"),
                                      QStringLiteral("1988"), QString(), {QStringLiteral("x"), QStringLiteral("y")}));
    SaveSetting(keys::CddbServerAddress, QStringLiteral("cddb.example.test"));
    SaveSetting(keys::CddbProxyServer, QStringLiteral("1"));
    SaveSetting(keys::CddbProxyAddress, proxy.host());
    SaveSetting(keys::CddbProxyPort, QString::number(proxy.port()));
    SaveSetting(keys::CddbUserName, QStringLiteral("walker"));
    QString password = QStringLiteral("s3cr'et pass"), key = CddbPasswordKey();
    SaveSetting(keys::CddbPassword, EncodeSetting(password, key));
    EXPECT_TRUE(LoadCDDiscInfo());
    EXPECT_TRUE(proxy.proxyCredentials().contains(QStringLiteral("walker:s3cr'et pass")));
    EXPECT_EQ(row(image)->MediaTitle, QStringLiteral("Through the proxy"));
    EXPECT_EQ(row(image)->MediaStyle, QStringLiteral("Folk")) << "no genre: the category, raised";
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(CdDiscInfoTest, NoIdentityAddsNoRow)
{
    auto emptyRows = [] {
        Statement q = DataConnection.prepare(QStringLiteral("SELECT COUNT(*) FROM CD_Titles WHERE MediaNumber = ''"));
        return q.next() ? q.columnInt(0) : -1;
    };
    const int before = emptyRows();
    support::FakeDoors doors;
    const support::CdImage image = disc(2);
    doors.door(image.cuePath)->disc = false;
    EXPECT_FALSE(LoadCDDiscInfo());
    EXPECT_EQ(CurrentCdId, 0);
    DriveEntry = nullptr; // no drive at all
    EXPECT_FALSE(reload());
    EXPECT_EQ(emptyRows(), before);
    EXPECT_EQ(server.connections(), 0);

    // The identity rule itself, on fields as the device leaves them.
    doors.door(image.cuePath)->disc = true;
    DriveEntry = FileSystem->Drives().back();
    reload();
    EXPECT_EQ(CdDiscIdentity().size(), 14);
    CloseAllMCIDevices();
    EXPECT_EQ(CdDiscIdentity(), QString()) << "64 blanks left as they were";
}

} // namespace
