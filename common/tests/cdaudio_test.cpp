// The CD-audio routines against the program's CD device on generated CUE/BIN
// images listed as CD drives, played to a private sound server.
#include "common/CDAudio.h"
#include "common/Mixer.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "platform/media/CdDevice.h"
#include "platform/media/MciStrings.h"
#include "tests/support/CdImages.h"
#include "tests/support/SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

using support::CdImage;

class CdAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        folder = new support::CdImageFolder;
        const auto make = [](const char *name, const support::CdImageSpec &spec) {
            return folder->make(QString::fromLatin1(name), spec);
        };
        threeTracks = new CdImage(make("three", {{3, 3, 90}}));
        std::vector<double> nine(9, 1.0), twelve(12, 1.0);
        nineTracks = new CdImage(make("nine", {nine}));
        twelveTracks = new CdImage(make("twelve", {twelve}));
        enhanced = new CdImage(make("enhanced", {{2, 2}, support::CdDataTrack::Last}));
    }
    static void TearDownTestSuite()
    {
        for (CdImage *image : {threeTracks, nineTracks, twelveTracks, enhanced})
            delete image;
        delete folder;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        source = std::make_shared<support::FakeDriveSource>();
        source->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        for (CdImage *image : {threeTracks, nineTracks, twelveTracks, enhanced})
            image->addTo(*source);
        FileSystem = std::make_shared<FileSystemObject>(source);
        SetMciCommandHook([this](const QString &command) { sent << command; });
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        SetMciCommandHook(nullptr);
        DriveEntry = nullptr;
        FileSystem = nullptr;
    }

    // Opens the image's drive the way the programs do.
    void load(const CdImage &image)
    {
        DriveEntry = driveOf(image);
        ASSERT_TRUE(DriveEntry);
        InitCDDevice();
        ASSERT_TRUE(mci::OpenDevice()) << "the image did not open";
        sent.clear();
    }
    std::shared_ptr<Drive> driveOf(const CdImage &image)
    {
        for (const auto &drive : FileSystem->Drives())
            if (drive->Path() == image.cuePath)
                return drive;
        return nullptr;
    }

    static QString reply(const QString &command, int length = 64, int *code = nullptr)
    {
        QString field(length, QChar(0));
        const int result = mci::MciSendString(command, field, length);
        if (code)
            *code = result;
        return field.left(field.indexOf(QChar(0)));
    }


    int cdStreamPercent() const
    {
        for (const QJsonValue &v : server->list(QStringLiteral("sink-inputs"))) {
            const QJsonObject s = v.toObject();
            const QJsonObject p = s[QStringLiteral("properties")].toObject();
            if (p[QStringLiteral("application.process.id")].toString() == QString::number(::getpid())
                && p[QStringLiteral("quorvane.mixer.slot")].toString() == QLatin1String("cd"))
                return support::PercentOfVolume(s[QStringLiteral("volume")]);
        }
        return -1;
    }

    static support::PrivateSoundServer *server;
    static support::CdImageFolder *folder;
    static CdImage *threeTracks, *nineTracks, *twelveTracks, *enhanced;
    std::shared_ptr<support::FakeDriveSource> source;
    QStringList sent;
};

support::PrivateSoundServer *CdAudioTest::server = nullptr;
support::CdImageFolder *CdAudioTest::folder = nullptr;
CdImage *CdAudioTest::threeTracks = nullptr;
CdImage *CdAudioTest::nineTracks = nullptr;
CdImage *CdAudioTest::twelveTracks = nullptr;
CdImage *CdAudioTest::enhanced = nullptr;

TEST_F(CdAudioTest, RoutinesSendTheirCommandTexts)
{
    DriveEntry = driveOf(*threeTracks);
    InitCDDevice();
    EXPECT_EQ(sent,
              (QStringList{QStringLiteral("close all"),
                           QStringLiteral("open \"%1\" type cdaudio alias cd wait shareable").arg(threeTracks->cuePath),
                           QStringLiteral("set cd time format tmsf wait")}));
    sent.clear();
    SeekCDAudio(3);
    SeekCDAudio(12);
    SeekCDAudio(-6000);
    GetCDTrackLength(3);
    EXPECT_EQ(sent, (QStringList{QStringLiteral("seek cd to  3"), QStringLiteral("seek cd to  12"),
                                 QStringLiteral("seek cd to -6000"), QStringLiteral("status cd length track 3")}));
    SeekCDAudio(3);
    EXPECT_EQ(GetCDPosition(), QStringLiteral("03:00:00"));
}

TEST_F(CdAudioTest, ClosingTheCdDeviceAloneLeavesThePlayersOpen)
{
    load(*threeTracks);
    int playersClosed = 0;
    const int listener = mci::AddCloseAllListener([&playersClosed] { ++playersClosed; });
    CloseCDDevice();
    EXPECT_EQ(sent, QStringList{QStringLiteral("close cd")});
    EXPECT_EQ(mci::OpenDevice(), nullptr);
    EXPECT_EQ(playersClosed, 0);
    EXPECT_EQ(mci::MciSendString(QStringLiteral("close cd wait")), mci::AliasNotOpen);
    // The alias is free for another drive.
    load(*nineTracks);
    EXPECT_EQ(GetCDTrackCount(), 9);
    mci::RemoveCloseAllListener(listener);
}

TEST_F(CdAudioTest, TrackCountsLengthsAndPositions)
{
    EXPECT_EQ(GetCDTrackCount(), std::nullopt) << "no device";
    EXPECT_EQ(GetCDLength(), QString(11, QChar(0)));
    EXPECT_EQ(GetCDPosition(), QString(8, QChar(0)));
    load(*nineTracks);
    EXPECT_EQ(GetCDTrackCount(), 9);
    load(*twelveTracks);
    EXPECT_EQ(GetCDTrackCount(), 12);

    load(*threeTracks);
    const QString length = GetCDLength();
    EXPECT_EQ(length.size(), 11);
    EXPECT_EQ(length, QStringLiteral("01:36:00") + QString(3, QChar(0)));
    EXPECT_EQ(GetCDTrackLength(3), QStringLiteral("01:30:00"));
    EXPECT_EQ(GetCDTrackLength(1), QStringLiteral("00:03:00"));
    ASSERT_EQ(mci::MciSendString(QStringLiteral("seek cd to 03:01:27:00")), mci::NoError);
    EXPECT_EQ(GetCDPosition(), QStringLiteral("03:01:27"));
    EXPECT_EQ(reply(QStringLiteral("status cd position")), QStringLiteral("03:01:27:00"));
}

TEST_F(CdAudioTest, ModesAsTheRoutinesReadThem)
{
    support::FakeDoors doors;
    load(*threeTracks);
    const auto door = doors.door(threeTracks->cuePath);
    struct Step {
        const char *what;
        std::function<void()> act;
        bool playing;
        const char *text;
        const char *mode;
    } steps[] = {
        {"stopped", [] {}, false, "Stopped", "stopped"},
        {"playing", [] { PlayCDAudio(); }, true, "Playing", "playing"},
        {"paused", [] { PauseCDAudio(); }, false, "", "paused"},
        {"stopped again", [] { StopCDAudio(); }, false, "Stopped", "stopped"},
        {"tray open", [] { OpenCDDoor(); }, false, "", "open"},
        {"closed, no disc", [&] { door->disc = false, CloseCDDoor(); }, false, "", "not ready"},
        {"disc back", [&] { door->disc = true; }, false, "Stopped", "stopped"},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(IsCDPlaying(), step.playing) << step.what;
        EXPECT_EQ(GetCDModeText(), QString::fromLatin1(step.text)) << step.what;
        EXPECT_EQ(reply(QStringLiteral("status cd mode")), QString::fromLatin1(step.mode)) << step.what;
    }
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(door->closed, 1);
    OpenCDDoor();
    EXPECT_EQ(reply(QStringLiteral("status cd media present")), QStringLiteral("false"));
    CloseCDDoor();
    EXPECT_EQ(reply(QStringLiteral("status cd media present")), QStringLiteral("true"));
    CloseAllMCIDevices();
    EXPECT_FALSE(IsCDPlaying()) << "no device";
    EXPECT_EQ(GetCDModeText(), QString());
}

TEST_F(CdAudioTest, JumpsMoveByMillisecondsAndReturnToTmsf)
{
    load(*threeTracks);
    PlayCDFrom(1);
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCDPosition().startsWith(QLatin1String("01:00:01")); }));
    QTest::qWait(1000); // about 2 s into the disc
    sent.clear();
    EXPECT_FALSE(JumpCDBackward(10000)) << "a move before the disc's start fails";
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent[0], QStringLiteral("set cd time format milliseconds"));
    EXPECT_EQ(sent[1], QStringLiteral("status cd position wait"));
    EXPECT_TRUE(sent[3].startsWith(QLatin1String("play cd from -")));
    EXPECT_EQ(sent[4], QStringLiteral("set cd time format tmsf wait"));
    EXPECT_TRUE(IsCDPlaying()) << "nothing moved";
    EXPECT_TRUE(GetCDPosition().startsWith(QLatin1String("01:00:0"))) << GetCDPosition().toStdString();

    // About 2 s in (tracks of 3, 3 and 90 s): 3 s on lands in the second
    // track however late the pause comes.
    PauseCDAudio();
    sent.clear();
    EXPECT_TRUE(JumpCDForward(3000));
    ASSERT_EQ(sent.size(), 5);
    EXPECT_TRUE(sent[3].startsWith(QLatin1String("seek cd to "))) << sent[3].toStdString();
    EXPECT_EQ(sent[4], QStringLiteral("set cd time format tmsf wait"));
    EXPECT_EQ(reply(QStringLiteral("status cd mode")), QStringLiteral("paused"));
    EXPECT_TRUE(GetCDPosition().startsWith(QLatin1String("02:00:0"))) << GetCDPosition().toStdString();

    // Without an answer the jump fails, and still goes back to tmsf.
    EXPECT_FALSE(JumpCDForward(std::numeric_limits<int>::max()));
    CloseAllMCIDevices();
    sent.clear();
    EXPECT_FALSE(JumpCDForward(1000));
    EXPECT_EQ(sent.last(), QStringLiteral("set cd time format tmsf wait"));
}

TEST_F(CdAudioTest, PlaysThroughTheSoundServerOnTheCdSlot)
{
    support::MonitorRecorder monitor(*server);
    ASSERT_TRUE(OpenMixer(0));
    load(*threeTracks);
    PlayCDFrom(2);
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cdStreamPercent() >= 0; }));
    SetMixerVolume(mixer::CdAudio, 40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cdStreamPercent() == 40; }));
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(3))) << "it runs into track 3";
    PauseCDAudio();
    EXPECT_TRUE(monitor.waitForSilence(3000));
    const QString pausedAt = GetCDPosition();
    PlayCDAudio();
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(3)));
    EXPECT_EQ(GetCDPosition().left(7), pausedAt.left(7)) << "it resumed where it paused";
    StopCDAudio();
    EXPECT_TRUE(monitor.waitForSilence(3000));
    CloseMixer();
}

TEST_F(CdAudioTest, DataTracksAndBadCommandsChangeNothing)
{
    load(*enhanced);
    QString command = QStringLiteral("play cd from 3");
    EXPECT_FALSE(SendMciCommand(command));
    EXPECT_EQ(MciErrorCode, mci::DataTrack);
    SeekCDAudio(2);
    const QString before = GetCDPosition();
    struct Case {
        const char *command;
        int code;
    } cases[] = {
        {"seek cd to  0", mci::OutOfRange},
        {"seek cd to  4", mci::OutOfRange},
        {"seek cd to -6000", mci::OutOfRange},
        {"seek cd to 99999999999999999999", mci::OutOfRange},
        {"seek cd to 2:9:0", mci::OutOfRange},
        {"status cd length track 0", mci::OutOfRange},
        {"status cd length track 99", mci::OutOfRange},
        {"status cd length track x", mci::OutOfRange},
        {"dance cd", mci::UnknownCommand},
        {"seek cd", mci::UnknownCommand},
        {"status cd colour", mci::UnknownCommand},
        {"set cd time format furlongs", mci::UnknownCommand},
        {"play dvd", mci::AliasNotOpen},
        {"play cd wait", mci::NotSupported},
        {"", mci::UnknownCommand},
        {"open \"unterminated type cdaudio alias cd", mci::UnknownCommand},
        {"open /etc type cdaudio alias cd", mci::AliasAlreadyOpen},
    };
    for (const Case &c : cases) {
        QString text = QString::fromLatin1(c.command);
        EXPECT_FALSE(SendMciCommand(text)) << c.command;
        EXPECT_EQ(MciErrorCode, c.code) << c.command << ": " << mci::ErrorText(MciErrorCode).toStdString();
    }
    EXPECT_EQ(GetCDPosition(), before);
    EXPECT_EQ(GetCDTrackCount(), 3) << "the first device stays";

    // Playing to the data track stops there.
    PlayCDFrom(2);
    EXPECT_TRUE(QTest::qWaitFor([] { return GetCDModeText() == QLatin1String("Stopped"); }, 6000));
    EXPECT_EQ(GetCDPosition(), QStringLiteral("03:00:00"));
}

TEST_F(CdAudioTest, OnlyListedCdDrivesOpen)
{
    auto image = support::MakeAudioCdImage(folder->path(), QStringLiteral("unlisted"), {{1}});
    ASSERT_TRUE(image);
    struct Case {
        QString path;
        int code;
    } cases[] = {
        {image->cuePath, mci::NotCdDrive},              // an image no drive lists
        {QStringLiteral("/"), mci::NotCdDrive},         // a listed fixed disk
        {QStringLiteral("/dev/null"), mci::NotCdDrive}, // not listed
        {QString(), mci::NotCdDrive},
        {threeTracks->cuePath + QLatin1Char('/'), mci::NoError}, // the list's form of a root
    };
    for (const Case &c : cases) {
        CloseAllMCIDevices();
        QString command = QStringLiteral("open \"%1\" type cdaudio alias cd wait shareable").arg(c.path);
        SendMciCommand(command);
        EXPECT_EQ(MciErrorCode, c.code) << c.path.toStdString();
    }
    QString wrongAlias = QStringLiteral("open \"%1\" type cdaudio alias disc").arg(threeTracks->cuePath);
    CloseAllMCIDevices();
    EXPECT_FALSE(SendMciCommand(wrongAlias));
    DriveEntry = nullptr;
    InitCDDevice();
    EXPECT_EQ(GetCDTrackCount(), std::nullopt);
}

TEST_F(CdAudioTest, IdentityIsTheDiscIdAndLeadOut)
{
    load(*threeTracks);
    const QString identity = reply(QStringLiteral("info cd identity"));
    EXPECT_EQ(identity, QString::fromStdString(threeTracks->toc().identity()));
    EXPECT_EQ(identity.size(), 14);

    // The reply goes into the field: cut to fit, one NUL, the rest as it was.
    QString field(20, QLatin1Char(' '));
    ASSERT_EQ(mci::MciSendString(QStringLiteral("info cd identity"), field, 10), mci::NoError);
    EXPECT_EQ(field, identity.left(9) + QChar(0) + QString(10, QLatin1Char(' ')));
    QString untouched(64, QLatin1Char(' '));
    CloseAllMCIDevices();
    mci::MciSendString(QStringLiteral("info cd identity"), untouched, 64);
    EXPECT_EQ(untouched, QString(64, QLatin1Char(' ')));
}

TEST_F(CdAudioTest, TrackAddressesNameListedDrives)
{
    const std::shared_ptr<Drive> drive = driveOf(*threeTracks);
    EXPECT_EQ(CdDeviceName(*drive), QStringLiteral("three.cue"));
    EXPECT_EQ(CdTrackAddress(*drive, 7), QStringLiteral("cdda://three.cue/Track07.cda"));
    EXPECT_EQ(CdTrackAddress(*drive, 0), QStringLiteral("cdda://three.cue"));
    EXPECT_EQ(FileExtension(CdTrackAddress(*drive, 7)), QStringLiteral("cda"));
    DriveRecord sr1 = support::FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom, false);
    source->list.push_back(sr1);
    struct Case {
        const char *text;
        QString drive;
        int track;
    } cases[] = {
        {"cdda://three.cue/Track07.cda", threeTracks->cuePath, 7},
        {"cdda://three.cue/Track01.cda", threeTracks->cuePath, 1},
        {"CDDA://three.cue/track99.CDA", threeTracks->cuePath, 99},
        {"cdda://three.cue", threeTracks->cuePath, 0},
        {"cdda://three.cue/", threeTracks->cuePath, 0},
        {"cdda://sr1/Track02.cda", QStringLiteral("/dev/sr1"), 2},
        {"cdda://sr9/Track02.cda", QString(), -1},
        {"cdda://three.cue/Track00.cda", QString(), -1},
        {"cdda://three.cue/TrackAB.cda", QString(), -1},
        {"cdda://three.cue/Track7.cda", QString(), -1},
        {"cdda://three.cue/Track07.cda\n", QString(), -1},
        {"cdda://three.cue/Track07.wav", QString(), -1},
        {"cdda://", QString(), -1},
        {"/dev/sr1", QString(), -1},
    };
    // A fixed disk is no CD drive, whatever its device is called.
    source->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/media/disk"), drivetype::Fixed));
    source->list.back().device = QStringLiteral("/dev/sdb1");
    for (const Case &c : cases) {
        const auto location = ParseCdTrackAddress(QString::fromLatin1(c.text));
        EXPECT_EQ(location.has_value(), c.track >= 0) << c.text;
        if (location) {
            EXPECT_EQ(location->drive->Path(), c.drive) << c.text;
            EXPECT_EQ(location->track, c.track) << c.text;
            EXPECT_EQ(ParseCdTrackAddress(CdTrackAddress(*location->drive, location->track))->track, c.track);
        }
    }
    EXPECT_FALSE(ParseCdTrackAddress(QStringLiteral("cdda://sdb1/Track01.cda")));
}

TEST_F(CdAudioTest, AnotherProgramPlayingTheDriveCountsUntilItIsKilled)
{
    QProcess player;
    player.setProcessEnvironment(server->clientEnvironment());
    player.start(QStringLiteral(CD_PLAYER_WORKER), {threeTracks->cuePath});
    ASSERT_TRUE(player.waitForStarted(5000));
    ASSERT_TRUE(player.waitForReadyRead(10000));
    ASSERT_EQ(player.readLine().trimmed(), QByteArray("playing"));
    load(*threeTracks);
    EXPECT_TRUE(IsCDPlaying());
    EXPECT_EQ(GetCDModeText(), QStringLiteral("Playing"));
    ::kill(pid_t(player.processId()), SIGKILL);
    player.waitForFinished(5000);
    EXPECT_TRUE(QTest::qWaitFor([] { return !IsCDPlaying(); }, 3000));
    EXPECT_EQ(GetCDModeText(), QStringLiteral("Stopped"));
}

TEST_F(CdAudioTest, RealAudioCdWhereADriveHoldsOne)
{
    FileSystem = std::make_shared<FileSystemObject>();
    std::shared_ptr<Drive> audio;
    for (const auto &drive : FileSystem->Drives())
        if (drive->HasAudioCd())
            audio = drive;
    if (!audio)
        GTEST_SKIP() << "no drive holds an audio CD";
    DriveEntry = audio;
    InitCDDevice();
    const auto count = GetCDTrackCount();
    ASSERT_TRUE(count);
    EXPECT_GT(*count, 0);
    EXPECT_EQ(reply(QStringLiteral("info cd identity")).size(), 14);
    EXPECT_EQ(GetCDModeText(), QStringLiteral("Stopped"));
}

} // namespace
