// The looped sound on a private sound server: the stream comes, stays while
// the sound repeats, goes at stop, and a hundred starts and stops leave no
// stream or thread behind; bytes that are no WAV file play nothing; without
// a server it is silent and says why once.
#include "platform/media/SoundLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A PCM WAV file of `count` samples of a square wave.
QByteArray wavFile(int bits, int channels, int rate, int count)
{
    QByteArray samples;
    for (int i = 0; i < count * channels; ++i) {
        const bool high = (i / channels / 20) % 2;
        if (bits == 8) {
            samples.append(char(high ? 200 : 56));
        } else {
            const qint16 v = high ? 12000 : -12000;
            samples.append(reinterpret_cast<const char *>(&v), 2);
        }
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const int block = channels * bits / 8;
    return "RIFF" + le32(quint32(36 + samples.size())) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(quint16(channels))
           + le32(quint32(rate)) + le32(quint32(rate * block)) + le16(quint16(block)) + le16(quint16(bits)) + "data"
           + le32(quint32(samples.size())) + samples;
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

TEST(SoundLoop, ReadWavTakesPcmFilesAndRefusesTheRest)
{
    const std::optional<sound::WavSound> mono = sound::ReadWav(wavFile(8, 1, 22050, 1000));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->sampleRate, 22050);
    EXPECT_EQ(mono->bitsPerSample, 8);
    EXPECT_EQ(mono->samples.size(), 1000);
    const std::optional<sound::WavSound> stereo = sound::ReadWav(wavFile(16, 2, 44100, 10));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples.size(), 40);

    QByteArray compressed = wavFile(8, 1, 22050, 100);
    compressed[20] = 2; // not PCM
    QByteArray truncated = wavFile(8, 1, 22050, 100);
    truncated.chop(50); // the data chunk claims more than there is
    const QByteArray refused[] = {QByteArray(), QByteArray("RIFF1234WAVEfmt "), QByteArray(4000, 'x'),   compressed,
                                  truncated,    wavFile(8, 1, 22050, 0),        wavFile(8, 3, 22050, 10)};
    for (const QByteArray &bytes : refused)
        EXPECT_FALSE(sound::ReadWav(bytes)) << bytes.left(16).toHex().toStdString();
}

TEST(SoundLoop, LoopsOnOneStreamUntilStoppedAndLeavesNothingBehind)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const qint64 pid = ::getpid();
    // 0.2 seconds of sound: repeated many times over the wait below.
    const QByteArray wav = wavFile(8, 1, 22050, 4410);
    const int threadsBefore = threadCount();
    {
        sound::SoundLoop loop;
        ASSERT_TRUE(loop.play(wav, "Loop test"));
        EXPECT_TRUE(loop.isPlaying());
        ASSERT_TRUE(
            support::WaitFor([&] { return server.streamsOf(pid, QStringLiteral("Loop test")).size() == 1; }, 8000));
        support::Settle(1500);
        EXPECT_EQ(server.streamsOf(pid, QStringLiteral("Loop test")).size(), 1) << "still playing long after its end";
        loop.stop();
        EXPECT_FALSE(loop.isPlaying());
        EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(pid).isEmpty(); }, 5000));

        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(loop.play(wav));
            if (i % 10 == 0)
                support::Settle(30);
            loop.stop();
        }
        EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(pid).isEmpty(); }, 5000));
        EXPECT_EQ(threadCount(), threadsBefore);
        // Playing again replaces the stream: never two at once.
        ASSERT_TRUE(loop.play(wav, "Loop test"));
        ASSERT_TRUE(loop.play(wav, "Loop test"));
        ASSERT_TRUE(support::WaitFor([&] { return !server.streamsOf(pid).isEmpty(); }, 8000));
        support::Settle(300);
        EXPECT_EQ(server.streamsOf(pid).size(), 1);
    }
    EXPECT_TRUE(support::WaitFor([&] { return server.streamsOf(pid).isEmpty(); }, 5000)) << "the destructor stops it";
    EXPECT_EQ(threadCount(), threadsBefore);
}

TEST(SoundLoop, NoWavPlaysNothingAndNoServerIsSilentSayingWhyOnce)
{
    support::LogCapture log;
    sound::SoundLoop loop;
    EXPECT_FALSE(loop.play(QByteArray("not a sound")));
    EXPECT_FALSE(loop.isPlaying());

    support::NoSoundServer none;
    const int threadsBefore = threadCount();
    log.clear();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(loop.play(wavFile(8, 1, 22050, 1000)));
        support::Settle(200);
        loop.stop();
    }
    EXPECT_LT(timer.elapsed(), 5000) << "starting and stopping never wait for a server";
    EXPECT_EQ(threadCount(), threadsBefore);
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.media"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("sound server"))) << warnings.first().toStdString();
}
