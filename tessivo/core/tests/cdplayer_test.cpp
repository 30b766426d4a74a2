// The CD command-message class on generated CUE/BIN images listed as CD
// drives, played to a private sound server and heard on its monitor.
#include "common/ProgramVariables.h"
#include "platform/media/MciStrings.h"
#include "tessivo/core/CDPlayer.h"
#include "tests/support/CdImages.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/SoundServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using tessivo::CDPlayer;

namespace {

using support::CdImage;

class CDPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        folder = new support::CdImageFolder;
        const auto make = [](const char *name, const support::CdImageSpec &spec) {
            return folder->make(QString::fromLatin1(name), spec);
        };
        // 3 s, 4.5 s and 1:02 (the frames are dropped from the lengths).
        threeTracks = new CdImage(make("three", {{3, 4.5, 62}}));
        dataOnly = new CdImage(make("data", {{}, support::CdDataTrack::First}));
    }
    static void TearDownTestSuite()
    {
        delete threeTracks;
        delete dataOnly;
        delete folder;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        source = std::make_shared<support::FakeDriveSource>();
        // A fixed disk comes first: the class takes the first CD drive.
        source->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        FileSystem = std::make_shared<FileSystemObject>(source);
    }
    void TearDown() override { FileSystem = nullptr; }

    void list(const CdImage &image) { image.addTo(*source); }

    static QString error(int code) { return QStringLiteral("Error: %1. %2").arg(code).arg(mci::ErrorText(code)); }

    static support::PrivateSoundServer *server;
    static support::CdImageFolder *folder;
    static CdImage *threeTracks, *dataOnly;
    std::shared_ptr<support::FakeDriveSource> source;
    support::RecordedMessages messages;
};

support::PrivateSoundServer *CDPlayerTest::server = nullptr;
support::CdImageFolder *CDPlayerTest::folder = nullptr;
CdImage *CDPlayerTest::threeTracks = nullptr;
CdImage *CDPlayerTest::dataOnly = nullptr;

TEST(CDPlayerPacking, GivesTheMultimediaInterfacesResults)
{
    static_assert(CDPlayer::MCI_MAKE_TMSF(3, 1, 27) == 3 + 1 * 256 + 27 * 65536);
    static_assert(CDPlayer::MCI_TMSF_TRACK(CDPlayer::MCI_MAKE_TMSF(12, 59, 58)) == 12);
    static_assert(CDPlayer::MCI_TMSF_MINUTE(CDPlayer::MCI_MAKE_TMSF(12, 59, 58)) == 59);
    static_assert(CDPlayer::MCI_TMSF_SECOND(CDPlayer::MCI_MAKE_TMSF(12, 59, 58)) == 58);
    // The frames in the highest byte do not disturb the other parts.
    static_assert(CDPlayer::MCI_TMSF_SECOND(CDPlayer::MCI_MAKE_TMSF(1, 2, 3) | qint32(0xF0000000)) == 3);
    static_assert(CDPlayer::LengthSeconds(CDPlayer::MakeLength(3, 25, 40)) == 205);

    const struct {
        qint16 value;
        int bits;
        qint16 left, right;
    } shorts[] = {
        {1, 3, 8, 0},
        {-1, 1, -2, 0x7FFF},
        {0x4000, 1, qint16(0x8000), 0x2000},
        {qint16(0x8001), 15, qint16(0x8000), 1},
        {123, 16, 0, 0},
        {123, 40, 0, 0},
    };
    for (const auto &c : shorts) {
        EXPECT_EQ(CDPlayer::Shli(c.value, c.bits), c.left) << c.value << " << " << c.bits;
        EXPECT_EQ(CDPlayer::Shri(c.value, c.bits), c.right) << c.value << " >> " << c.bits;
    }
    const struct {
        qint32 value;
        int bits;
        qint32 left, right;
    } longs[] = {
        {1, 31, std::numeric_limits<qint32>::min(), 0},
        {-1, 4, -16, 0x0FFFFFFF},
        {0x12345678, 8, 0x34567800, 0x00123456},
        {7, 32, 0, 0},
    };
    for (const auto &c : longs) {
        EXPECT_EQ(CDPlayer::Shll(c.value, c.bits), c.left) << c.value << " << " << c.bits;
        EXPECT_EQ(CDPlayer::Shrl(c.value, c.bits), c.right) << c.value << " >> " << c.bits;
    }

    EXPECT_EQ(CDPlayer::dblToLong(4294967295.0), -1);
    EXPECT_EQ(CDPlayer::dblToLong(4294967296.0 + 5), 5);
    EXPECT_EQ(CDPlayer::dblToLong(-1.0), -1);
    EXPECT_EQ(CDPlayer::dblToLong(2147483648.0), std::numeric_limits<qint32>::min());
    EXPECT_EQ(CDPlayer::dblToLong(12.9), 12);
    EXPECT_EQ(CDPlayer::dblToLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(CDPlayer::LongToDbl(-1), 4294967295.0);
    EXPECT_EQ(CDPlayer::LongToDbl(5), 5.0);
    EXPECT_EQ(CDPlayer::IntToLong(-1), 65535);
    EXPECT_EQ(CDPlayer::IntToLong(300), 300);
    EXPECT_EQ(CDPlayer::LongToInt(0x12348000), qint16(0x8000));
    EXPECT_EQ(CDPlayer::IntToByte(0x1FF), 0xFF);
    EXPECT_EQ(CDPlayer::IntToByte(-2), 0xFE);
}

TEST_F(CDPlayerTest, ListsTheTracksAndPlaysStopsAndMovesOnTheDisc)
{
    list(*threeTracks);
    support::MonitorRecorder monitor(*server);
    ASSERT_TRUE(monitor.isRecording());
    CDPlayer player;
    player.OpenCD();
    ASSERT_TRUE(messages.shown.isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(player.DeviceID(), 0);
    EXPECT_EQ(player.Tracks(), (QList<qint32>{3, 4, 62}));
    EXPECT_EQ(player.Track(), 1);
    EXPECT_EQ(player.Minutes(), 0);

    // Track 3 while playing: it plays on from there.
    player.Play();
    EXPECT_TRUE(player.playing());
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(1)));
    player.setTrack(3);
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(3)));
    EXPECT_EQ(player.Track(), 3);

    // Stop: back at track 1, 0:00, and the samples stop.
    player.StopCD();
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(monitor.waitForSilence());
    EXPECT_EQ(player.Track(), 1);
    EXPECT_EQ(player.Minutes(), 0);
    EXPECT_EQ(player.Seconds(), 0);

    // Track 3 while paused: it is there, silent, and Play goes on from there.
    player.Play();
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(1)));
    player.Pause();
    EXPECT_TRUE(monitor.waitForSilence());
    ASSERT_EQ(player.Track(), 1);
    const int seconds = player.Seconds();
    player.setTrack(3);
    EXPECT_EQ(player.Track(), 3);
    EXPECT_EQ(player.Seconds(), seconds) << "the track changes, the minutes and seconds stay";
    EXPECT_FALSE(monitor.waitForTone(support::CdImageToneHz(3), 600)) << "a paused disc stays silent";
    player.Play();
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(3)));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();

    // A second open closes the first; the end of the object stops the sound.
    player.OpenCD();
    EXPECT_TRUE(monitor.waitForSilence());
    player.Play();
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(1)));
    {
        CDPlayer ending;
        ending.OpenCD();
    }
    player.CloseCD();
    EXPECT_EQ(player.DeviceID(), 0);
    EXPECT_TRUE(monitor.waitForSilence());
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();
}

TEST_F(CDPlayerTest, PositionsOutsideTheDiscOrTheTrackAreRefusedAndTheObjectGoesOn)
{
    list(*threeTracks);
    CDPlayer player;
    player.OpenCD();
    ASSERT_NE(player.DeviceID(), 0);
    player.setTrack(2);
    ASSERT_EQ(player.Track(), 2);

    const struct {
        const char *what;
        std::function<void()> move;
    } refused[] = {
        {"track 0", [&] { player.setTrack(0); }},
        {"past the count", [&] { player.setTrack(4); }},
        {"a byte's wrap to track 2", [&] { player.setTrack(258); }},
        {"past the track's end", [&] { player.setSeconds(5); }},
        {"a second of 60", [&] { player.setSeconds(60); }},
        {"past the end in minutes", [&] { player.setMinutes(1); }},
        {"negative", [&] { player.setMinutes(-1); }},
    };
    for (const auto &c : refused) {
        messages.clear();
        c.move();
        ASSERT_EQ(messages.shown.size(), 1) << c.what;
        EXPECT_EQ(messages.shown[0].prompt, error(mci::OutOfRange)) << c.what;
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("SetPosition")) << c.what;
        EXPECT_EQ(messages.shown[0].buttons, 0) << c.what;
        EXPECT_EQ(player.Track(), 2) << c.what;
    }
    messages.clear();
    player.setSeconds(4);
    EXPECT_EQ(player.Seconds(), 4);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CDPlayerTest, NoDriveAnEmptyDriveADataDiscAndNoDoorEachGiveTheirMessage)
{
    {
        // No CD drive at all.
        CDPlayer player;
        player.OpenCD();
        EXPECT_EQ(player.DeviceID(), 0);
        player.Play();
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.Track(), 0);
        ASSERT_GE(messages.shown.size(), 2);
        EXPECT_EQ(messages.shown[0].prompt, error(mci::NotCdDrive));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("OpenCD"));
        EXPECT_EQ(messages.shown[1].prompt, error(mci::AliasNotOpen));
        EXPECT_EQ(messages.shown[1].title, QStringLiteral("Play"));
    }

    // An image has no door of its own.
    list(*threeTracks);
    messages.clear();
    {
        CDPlayer player;
        player.OpenCD();
        player.Eject();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].prompt, error(mci::NotSupported));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Eject"));
    }

    // A drive with a door: empty, then a disc put in.
    messages.clear();
    {
        support::FakeDoors doors;
        CDPlayer player;
        player.OpenCD();
        const std::shared_ptr<support::FakeDoor> door = doors.door(threeTracks->cuePath);
        ASSERT_TRUE(door);
        player.Eject();
        EXPECT_EQ(door->opened, 1);
        door->close();
        door->disc = false;
        player.OpenCD();
        EXPECT_NE(player.DeviceID(), 0) << "a drive opens without a disc";
        EXPECT_TRUE(player.Tracks().isEmpty());
        player.Play();
        ASSERT_EQ(messages.prompts(), (QStringList{error(mci::NotReady), error(mci::NotReady)}));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("EnumTracks"));
        EXPECT_EQ(messages.shown[1].title, QStringLiteral("Play"));
        door->disc = true;
        messages.clear();
        player.Play();
        EXPECT_TRUE(player.playing()) << "the object stays usable";
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.prompts().join(QLatin1Char('|')).toStdString();
    }

    // A data disc: the lengths, but nothing to play.
    source->list.clear();
    list(*dataOnly);
    messages.clear();
    CDPlayer player;
    player.OpenCD();
    EXPECT_EQ(player.Tracks().size(), 1);
    player.Play();
    EXPECT_FALSE(player.playing());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].prompt, error(mci::DataTrack));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Play"));
}

} // namespace
