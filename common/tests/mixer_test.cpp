#include "common/MessageSink.h"
#include "common/Mixer.h"
#include "platform/media/SoundFont.h"
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <pulse/simple.h>
#include <unistd.h>

namespace {

constexpr int waitMs = 8000;

// A playback stream of this test program, marked as its CD output or not.
class OwnStream {
public:
    explicit OwnStream(bool cd)
    {
        // The client library adds PULSE_PROP_* to the properties of its connection.
        support::SavedEnvironment saved({"PULSE_PROP_quorvane.mixer.slot"});
        if (cd)
            qputenv("PULSE_PROP_quorvane.mixer.slot", "cd");
        else
            qunsetenv("PULSE_PROP_quorvane.mixer.slot");
        const pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 2};
        int error = 0;
        m_stream = pa_simple_new(nullptr, "mixer test", PA_STREAM_PLAYBACK, nullptr, cd ? "cd" : "wave", &format,
                                 nullptr, nullptr, &error);
    }
    ~OwnStream()
    {
        if (m_stream)
            pa_simple_free(m_stream);
    }
    bool ok() const { return m_stream != nullptr; }

private:
    pa_simple *m_stream = nullptr;
};

// A stream of another program: paplay playing a tone.
class ForeignStream {
public:
    ForeignStream(const support::PrivateSoundServer &server, const QString &wav)
    {
        m_player.setProcessEnvironment(server.clientEnvironment());
        m_player.start(QStringLiteral("paplay"), {wav});
    }
    ~ForeignStream()
    {
        m_player.kill();
        m_player.waitForFinished(3000);
    }
    qint64 pid() const { return m_player.processId(); }

private:
    QProcess m_player;
};

struct Sounding {
    int percent;
    bool muted;
};

class MessageRecorder : public MessageSink {
public:
    MessageRecorder() { SetMessageSink(this); }
    ~MessageRecorder() override { SetMessageSink(nullptr); }
    int ShowMessage(const QString &prompt, int buttons, const QString &) override
    {
        messages << QStringLiteral("%1|%2").arg(buttons).arg(prompt);
        return 1;
    }
    QStringList messages;
};

class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new support::PrivateSoundServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(OpenMixer(0));
    }
    void TearDown() override { CloseMixer(); }

    // Volume and mute of the streams of the process `pid`, by stream name.
    std::map<QString, Sounding> streamsOf(qint64 pid) const
    {
        std::map<QString, Sounding> found;
        for (const QJsonValue &v : server->list(QStringLiteral("sink-inputs"))) {
            const QJsonObject s = v.toObject();
            const QJsonObject properties = s[QStringLiteral("properties")].toObject();
            if (properties[QStringLiteral("application.process.id")].toString() != QString::number(pid))
                continue;
            found[properties[QStringLiteral("media.name")].toString()] = {support::PercentOfVolume(
                                                                              s[QStringLiteral("volume")]),
                                                                          s[QStringLiteral("mute")].toBool()};
        }
        return found;
    }
    std::map<QString, Sounding> ownStreams() const { return streamsOf(::getpid()); }

    Sounding input() const
    {
        for (const QJsonValue &v : server->list(QStringLiteral("sources"))) {
            const QJsonObject s = v.toObject();
            if (s[QStringLiteral("name")].toString() == QStringLiteral("null.monitor"))
                return {support::PercentOfVolume(s[QStringLiteral("volume")]), s[QStringLiteral("mute")].toBool()};
        }
        return {-1, false};
    }

    static inline support::PrivateSoundServer *server = nullptr;
};

} // namespace

TEST_F(MixerTest, TheSpeakerSlotsAreTheDefaultOutput)
{
    const struct {
        int set, read;
    } volumes[] = {{35, 35}, {100, 100}, {0, 0}, {64, 64}, {150, 100}, {-5, 0}};
    for (const auto &v : volumes) {
        SetMixerVolume(mixer::Speakers, v.set);
        EXPECT_EQ(GetMixerVolume(mixer::Speakers), v.read) << v.set;
        EXPECT_EQ(server->outputPercent(), v.read) << v.set;
    }
    for (bool on : {true, false, true}) {
        SetMixerMute(mixer::SpeakersMute, on);
        EXPECT_EQ(GetMixerMute(mixer::SpeakersMute), on);
        EXPECT_EQ(server->outputMuted(), on);
    }
    // What another program changes is what the mixer reads.
    server->pactl({QStringLiteral("set-sink-volume"), QStringLiteral("null"), QStringLiteral("20%")});
    server->pactl({QStringLiteral("set-sink-mute"), QStringLiteral("null"), QStringLiteral("0")});
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 20);
    EXPECT_FALSE(GetMixerMute(mixer::SpeakersMute));
}

TEST_F(MixerTest, TheMicrophoneSlotsAreTheDefaultInput)
{
    SetMixerVolume(mixer::Microphone, 42);
    EXPECT_EQ(GetMixerVolume(mixer::Microphone), 42);
    EXPECT_EQ(input().percent, 42);
    SetMixerMute(mixer::MicrophoneMute, true);
    EXPECT_TRUE(GetMixerMute(mixer::MicrophoneMute));
    EXPECT_TRUE(input().muted);
    EXPECT_NE(server->outputPercent(), 42);
}

TEST_F(MixerTest, WaveAndCdSlotsActOnThisProgramsOwnStreamsOnly)
{
    QTemporaryDir dir;
    QString error;
    const QString wav = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(support::MakeTone(wav, 10, &error)) << error.toStdString();
    SetMixerVolume(mixer::Speakers, 80);
    OwnStream wave(false);
    OwnStream cd(true);
    ForeignStream other(*server, wav);
    ASSERT_TRUE(wave.ok() && cd.ok());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return streamsOf(other.pid()).size() == 1 && ownStreams().size() == 2; }, waitMs));

    SetMixerVolume(mixer::WaveOut, 30);
    SetMixerVolume(mixer::CdAudio, 45);
    SetMixerMute(mixer::WaveOutMute, true);
    EXPECT_EQ(GetMixerVolume(mixer::WaveOut), 30);
    EXPECT_EQ(GetMixerVolume(mixer::CdAudio), 45);
    EXPECT_TRUE(GetMixerMute(mixer::WaveOutMute));
    EXPECT_FALSE(GetMixerMute(mixer::CdAudioMute));

    auto own = ownStreams();
    EXPECT_EQ(own[QStringLiteral("wave")].percent, 30);
    EXPECT_TRUE(own[QStringLiteral("wave")].muted);
    EXPECT_EQ(own[QStringLiteral("cd")].percent, 45);
    EXPECT_FALSE(own[QStringLiteral("cd")].muted);
    const auto foreign = streamsOf(other.pid());
    ASSERT_EQ(foreign.size(), 1u);
    EXPECT_EQ(foreign.begin()->second.percent, 100);
    EXPECT_FALSE(foreign.begin()->second.muted);
    EXPECT_EQ(server->outputPercent(), 80);
}

TEST_F(MixerTest, AStreamStartedLaterTakesTheVolumeOfItsSlot)
{
    ASSERT_TRUE(ownStreams().empty());
    EXPECT_EQ(GetMixerVolume(mixer::WaveOut), 100); // nothing set, nothing playing
    SetMixerVolume(mixer::WaveOut, 40);
    SetMixerMute(mixer::CdAudioMute, true);
    EXPECT_EQ(GetMixerVolume(mixer::WaveOut), 40);
    EXPECT_TRUE(GetMixerMute(mixer::CdAudioMute));

    OwnStream wave(false);
    OwnStream cd(true);
    ASSERT_TRUE(wave.ok() && cd.ok());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            auto own = ownStreams();
            return own.size() == 2 && own[QStringLiteral("wave")].percent == 40 && own[QStringLiteral("cd")].muted;
        },
        waitMs));
    auto own = ownStreams();
    EXPECT_FALSE(own[QStringLiteral("wave")].muted);
    EXPECT_EQ(own[QStringLiteral("cd")].percent, 100);
}

// The volume heard is the speakers' alone: the program's own streams, which
// the server applies on top of it, are put and kept at full.
TEST_F(MixerTest, TheHeardVolumeIsTheSpeakersAndThePartsStayAtFull)
{
    OwnStream wave(false);
    OwnStream cd(true);
    ASSERT_TRUE(wave.ok() && cd.ok());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ownStreams().size() == 2; }, waitMs));
    SetMixerVolume(mixer::WaveOut, 49);
    SetMixerVolume(mixer::CdAudio, 70);
    SetHeardVolume(49);
    EXPECT_EQ(server->outputPercent(), 49);
    auto own = ownStreams();
    EXPECT_EQ(own[QStringLiteral("wave")].percent, 100);
    EXPECT_EQ(own[QStringLiteral("cd")].percent, 100);

    // Lowered elsewhere, a part is put back at full; the speakers stay.
    SetMixerVolume(mixer::WaveOut, 30);
    EXPECT_EQ(ownStreams()[QStringLiteral("wave")].percent, 30) << "the part alone is still set";
    KeepPartVolumesFull();
    own = ownStreams();
    EXPECT_EQ(own[QStringLiteral("wave")].percent, 100);
    EXPECT_EQ(own[QStringLiteral("cd")].percent, 100);
    EXPECT_EQ(server->outputPercent(), 49);
}

TEST_F(MixerTest, SlotsWithoutACounterpartReadZeroAndChangeNothing)
{
    SetMixerVolume(mixer::Speakers, 55);
    SetMixerMute(mixer::SpeakersMute, false);
    const Sounding microphone = input();
    OwnStream wave(false);
    ASSERT_TRUE(wave.ok());
    for (int slot : {mixer::Line, mixer::Synthesizer, mixer::Auxiliary, 8, 10, 13, 14, 20, 21, -1, 1000}) {
        EXPECT_EQ(GetMixerVolume(slot), 0) << slot;
        EXPECT_FALSE(GetMixerMute(slot)) << slot;
        SetMixerVolume(slot, 5);
        SetMixerMute(slot, true);
    }
    EXPECT_EQ(server->outputPercent(), 55);
    EXPECT_FALSE(server->outputMuted());
    EXPECT_EQ(input().percent, microphone.percent);
    EXPECT_EQ(input().muted, microphone.muted);
    const auto own = ownStreams();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.begin()->second.percent, 100);
    EXPECT_FALSE(own.begin()->second.muted);
}

TEST_F(MixerTest, OnlyDeviceZeroOpensAndClosingLeavesTheRoutinesInert)
{
    SetMixerVolume(mixer::Speakers, 33);
    EXPECT_FALSE(OpenMixer(1));
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 0); // nothing installed now
    ASSERT_TRUE(OpenMixer(0));
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 33);
    CloseMixer();
    SetMixerVolume(mixer::Speakers, 90);
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 0);
    EXPECT_EQ(server->outputPercent(), 33);
    CloseMixer(); // twice is fine
}

TEST_F(MixerTest, DetectSoundDevicesCountsTheOutputAndTheSynthesiser)
{
    support::SavedEnvironment saved({"XDG_DATA_DIRS", "VLC_PLUGIN_PATH"});
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("VLC_PLUGIN_PATH");
    // The synthesiser and the General MIDI font of the packages (deps/debian.txt).
    EXPECT_EQ(DetectSoundDevices(), 3);
    const QString installed = media::SoundFontPath();
    ASSERT_FALSE(installed.isEmpty());

    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("sounds/sf2")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
    EXPECT_EQ(DetectSoundDevices(), 1) << "no font where fonts are looked for";
    // The second name counts, in any data folder; an empty file is no font.
    QFile(data.filePath(QStringLiteral("sounds/sf2/default-GM.sf2"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(DetectSoundDevices(), 1);
    ASSERT_TRUE(QFile::link(installed, data.filePath(QStringLiteral("sounds/sf2/FluidR3_GM.sf2"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(QStringLiteral("/nowhere:") + data.path()));
    EXPECT_EQ(DetectSoundDevices(), 3);
    EXPECT_EQ(media::SoundFontPath(), QFileInfo(installed).canonicalFilePath());

    QTemporaryDir plugins;
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(plugins.path()));
    EXPECT_EQ(DetectSoundDevices(), 1) << "no synthesiser module in the plugin folder";
}

TEST_F(MixerTest, AServerThatGoesAwayReadsAsSilence)
{
    CloseMixer();
    support::NoSoundServer afterwards; // where the environment points once the second server is gone
    {
        support::PrivateSoundServer second;
        ASSERT_TRUE(second.isRunning()) << second.error().toStdString();
        ASSERT_TRUE(OpenMixer(0));
        SetMixerVolume(mixer::Speakers, 61);
        EXPECT_EQ(GetMixerVolume(mixer::Speakers), 61);
    }
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 0);
    SetMixerMute(mixer::SpeakersMute, true);
    EXPECT_FALSE(GetMixerMute(mixer::SpeakersMute));
}

TEST(MixerWithoutServer, ThereIsNoSoundDevice)
{
    support::NoSoundServer none;
    EXPECT_EQ(DetectSoundDevices(), 0);
    EXPECT_FALSE(OpenMixer(0));
    EXPECT_EQ(GetMixerVolume(mixer::Speakers), 0);
    EXPECT_FALSE(GetMixerMute(mixer::SpeakersMute));
    SetMixerVolume(mixer::Speakers, 50);
}

TEST(VolumeControl, StartsTheConfiguredCommandWithItsArguments)
{
    support::ScopedConfigHome config;
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("volume control started"));
    const QString second = dir.filePath(QStringLiteral("x;rm -rf y"));
    // Quoted as a user would; no shell is involved, so the ';' is part of a file name.
    ASSERT_TRUE(
        SaveSetting(keys::VolumeControlCommand, QStringLiteral("/usr/bin/touch \"%1\" \"%2\"").arg(marker, second)));
    MessageRecorder recorder;
    EXPECT_TRUE(OpenVolumeControl());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker) && QFile::exists(second); }, waitMs));
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST(VolumeControl, WithoutAProgramToStartSaysSo)
{
    support::ScopedConfigHome config;
    QTemporaryDir emptyPath;
    support::SavedEnvironment saved({"PATH"});
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    for (const char *setting : {"", "   ", "no-such-volume-control --now", "/nonexistent/volume-control"}) {
        ASSERT_TRUE(SaveSetting(keys::VolumeControlCommand, QString::fromLatin1(setting)));
        MessageRecorder recorder;
        EXPECT_FALSE(OpenVolumeControl()) << setting;
        EXPECT_EQ(recorder.messages, QStringList{"48|The volume control program 'pavucontrol' is missing."}) << setting;
    }
}
