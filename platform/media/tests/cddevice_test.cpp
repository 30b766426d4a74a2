// The CD device on generated CUE/BIN images, played to a private sound server
// whose null output's monitor tells which track's tone sounds.
#include "platform/media/CdDevice.h"
#include "platform/media/PulseAudio.h"
#include "tests/support/CdImages.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cd;

namespace {

class CdDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new support::PrivateSoundServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->isRunning()) << server->error().toStdString(); }

    support::CdImage image(const std::vector<double> &seconds, support::CdDataTrack data = support::CdDataTrack::None,
                           const QString &name = QStringLiteral("disc"))
    {
        QString error;
        auto made = support::MakeAudioCdImage(dir.path(), name, {seconds, data}, &error);
        EXPECT_TRUE(made) << error.toStdString();
        return made ? *made : support::CdImage{};
    }

    // This process's CD streams on the server.
    QJsonArray cdStreams() const
    {
        QJsonArray found;
        for (const QJsonValue &v : server->list(QStringLiteral("sink-inputs"))) {
            const QJsonObject p = v.toObject()[QStringLiteral("properties")].toObject();
            if (p[QStringLiteral("application.process.id")].toString() == QString::number(::getpid())
                && p[QString::fromLatin1(sound::StreamSlotProperty)].toString() == QLatin1String("cd"))
                found.append(v);
        }
        return found;
    }


    static support::PrivateSoundServer *server;
    QTemporaryDir dir;
};

support::PrivateSoundServer *CdDeviceTest::server = nullptr;

TEST_F(CdDeviceTest, RefusesWhatIsNoPlayableDisc)
{
    const support::CdImage good = image({2, 2});
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile(text).open(QIODevice::WriteOnly);
    auto sheet = [&](const QString &name, const QByteArray &content) {
        const QString path = dir.filePath(name + QStringLiteral(".cue"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    };
    struct Case {
        const char *what;
        QString path;
        Result result;
    } cases[] = {
        {"nothing there", dir.filePath(QStringLiteral("none.cue")), Result::NotCdDrive},
        {"/dev/null", QStringLiteral("/dev/null"), Result::NotCdDrive},
        {"a folder", dir.path(), Result::NotCdDrive},
        {"a text file", text, Result::NotCdDrive},
        {"its BIN missing",
         sheet(QStringLiteral("lost"), "FILE \"lost.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
         Result::NotReady},
        {"no tracks", sheet(QStringLiteral("empty"), "FILE \"disc.bin\" BINARY\n"), Result::NotReady},
        {"an index past the end",
         sheet(QStringLiteral("far"), "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                      "  TRACK 02 AUDIO\n    INDEX 01 70:00:00\n"),
         Result::NotReady},
        {"garbage", sheet(QStringLiteral("junk"), QByteArray(3000, '\x9c')), Result::NotReady},
        {"a good image", good.cuePath, Result::Ok},
    };
    for (const Case &c : cases) {
        CdDevice device;
        EXPECT_EQ(device.open(c.path), c.result) << c.what;
        EXPECT_EQ(device.isOpen(), c.result == Result::Ok) << c.what;
        if (c.result != Result::Ok) {
            EXPECT_EQ(device.mode(), Mode::NotReady) << c.what;
            EXPECT_EQ(device.play(0), Result::NotOpen) << c.what;
        }
    }
}

TEST_F(CdDeviceTest, PlaysATrackOnIntoTheNextAndPausesWhereItIs)
{
    const support::CdImage disc = image({2, 3, 2});
    support::MonitorRecorder monitor(*server);
    ASSERT_TRUE(monitor.isRecording());
    CdDevice device;
    ASSERT_EQ(device.open(disc.cuePath), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    EXPECT_EQ(device.toc()->trackCount(), 3);

    ASSERT_EQ(device.play(disc.starts[1]), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Playing);
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cdStreams().size() == 1; }));

    ASSERT_EQ(device.pause(), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Paused);
    EXPECT_TRUE(monitor.waitForSilence(3000));
    const int held = device.position();
    QTest::qWait(400);
    EXPECT_NEAR(device.position(), held, 2) << "a paused disc stays where it is";
    EXPECT_GE(held, disc.starts[1]);
    EXPECT_LT(held, disc.starts[2]);

    ASSERT_EQ(device.play(), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Playing);
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(2)));
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(3), 6000)) << "it runs on into track 3";
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.mode() == Mode::Stopped; }, 6000));
    EXPECT_EQ(device.position(), disc.leadOut);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cdStreams().isEmpty(); }));
}

TEST_F(CdDeviceTest, TheDrivesStatusFileIsTheUsersAloneWhateverTheUmask)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const support::ScopedEnvironment runtimeHome("XDG_RUNTIME_DIR", runtime.path());
    const support::ScopedUmask umask(0);
    const auto statusFiles = [&] {
        return QDir(runtime.path()).entryInfoList({QStringLiteral("quorvane-cd-*.status")}, QDir::Files);
    };
    const auto mode = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    const support::CdImage disc = image({2});
    // A first play makes it; a later one narrows one that was left open.
    for (const bool leftOpen : {false, true}) {
        if (leftOpen) {
            ASSERT_EQ(statusFiles().size(), 1);
            ASSERT_TRUE(QFile::setPermissions(statusFiles().constFirst().filePath(), QFileDevice::Permissions(0x6666)));
            ASSERT_EQ(mode(statusFiles().constFirst().filePath()), 0666);
        }
        CdDevice device;
        ASSERT_EQ(device.open(disc.cuePath), Result::Ok);
        ASSERT_EQ(device.play(disc.starts[0]), Result::Ok);
        ASSERT_EQ(device.pause(), Result::Ok);
        const QFileInfoList files = statusFiles();
        ASSERT_EQ(files.size(), 1) << leftOpen;
        EXPECT_EQ(mode(files.constFirst().filePath()), 0600) << leftOpen;
        EXPECT_EQ(device.stop(), Result::Ok);
    }
}

TEST_F(CdDeviceTest, StopAndSeekKeepOrMoveThePlace)
{
    const support::CdImage disc = image({3, 3});
    support::MonitorRecorder monitor(*server);
    CdDevice device;
    ASSERT_EQ(device.open(disc.cuePath), Result::Ok);
    ASSERT_EQ(device.play(disc.starts[0] + 75), Result::Ok);
    ASSERT_TRUE(monitor.waitForTone(support::CdImageToneHz(1)));
    // The played time follows the sound server's timing reports, which can
    // lag behind the sound on a busy machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.position() > disc.starts[0] + 75; }, 5000));
    ASSERT_EQ(device.stop(), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    const int stoppedAt = device.position();
    EXPECT_GT(stoppedAt, disc.starts[0] + 75);
    EXPECT_TRUE(monitor.waitForSilence(3000));

    // A seek of a paused disc keeps it paused; of a playing one stops it.
    ASSERT_EQ(device.play(), Result::Ok);
    ASSERT_EQ(device.pause(), Result::Ok);
    ASSERT_EQ(device.seek(disc.starts[1]), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Paused);
    EXPECT_EQ(device.position(), disc.starts[1]);
    ASSERT_EQ(device.play(), Result::Ok);
    EXPECT_TRUE(monitor.waitForTone(support::CdImageToneHz(2)));
    ASSERT_EQ(device.seek(disc.starts[0]), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    EXPECT_EQ(device.position(), disc.starts[0]);
    EXPECT_EQ(device.seek(disc.leadOut + 1), Result::OutOfRange);
    EXPECT_EQ(device.seek(-1), Result::OutOfRange);
    EXPECT_EQ(device.position(), disc.starts[0]);
}

TEST_F(CdDeviceTest, DataTracksDoNotPlayAndEndTheAudio)
{
    const support::CdImage enhanced = image({1, 1}, support::CdDataTrack::Last, QStringLiteral("enhanced"));
    CdDevice device;
    ASSERT_EQ(device.open(enhanced.cuePath), Result::Ok);
    EXPECT_EQ(device.toc()->trackCount(), 3);
    EXPECT_EQ(device.play(enhanced.starts[2]), Result::DataTrack);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    ASSERT_EQ(device.play(enhanced.starts[1]), Result::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.mode() == Mode::Stopped; }, 6000));
    EXPECT_EQ(device.position(), enhanced.starts[2]) << "the play ends where the data track starts";
    EXPECT_EQ(device.play(), Result::DataTrack);

    const support::CdImage mixed = image({1}, support::CdDataTrack::First, QStringLiteral("mixed"));
    ASSERT_EQ(device.open(mixed.cuePath), Result::Ok);
    EXPECT_EQ(device.play(0), Result::DataTrack);
    EXPECT_EQ(device.play(mixed.starts[1]), Result::Ok);
}

TEST_F(CdDeviceTest, FakeDoorOpensAndClosesTheTray)
{
    const support::CdImage disc = image({3});
    {
        CdDevice noDoor;
        ASSERT_EQ(noDoor.open(disc.cuePath), Result::Ok);
        EXPECT_EQ(noDoor.openDoor(), Result::NotSupported) << "an image has no door";
    }
    support::FakeDoors doors;
    CdDevice device;
    ASSERT_EQ(device.open(disc.cuePath), Result::Ok);
    ASSERT_EQ(device.play(0), Result::Ok);
    ASSERT_EQ(device.openDoor(), Result::Ok);
    EXPECT_EQ(doors.door(disc.cuePath)->opened, 1);
    EXPECT_EQ(device.mode(), Mode::Open);
    EXPECT_FALSE(device.mediaPresent());
    EXPECT_EQ(device.toc(), nullptr);
    EXPECT_EQ(device.play(0), Result::NotReady);
    ASSERT_EQ(device.closeDoor(), Result::Ok);
    EXPECT_EQ(device.mode(), Mode::Stopped);
    EXPECT_TRUE(device.mediaPresent());
}

TEST_F(CdDeviceTest, SoundServerGoneWhilePlayingStopsTheDisc)
{
    const support::CdImage disc = image({20});
    CdDevice device;
    ASSERT_EQ(device.open(disc.cuePath), Result::Ok);
    {
        support::PrivateSoundServer own;
        ASSERT_TRUE(own.isRunning());
        ASSERT_EQ(device.play(0), Result::Ok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.position() > 40; }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.mode() == Mode::Stopped; }, 5000));
    // No server at all: a play fails within the connection's time-out.
    support::NoSoundServer none;
    ASSERT_EQ(device.play(0), Result::Ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.mode() == Mode::Stopped; }, 5000));
}

} // namespace
