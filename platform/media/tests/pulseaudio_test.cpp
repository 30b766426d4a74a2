#include "platform/media/PulseAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket that takes connections and never answers: a hung sound server.
class SilentServer {
public:
    SilentServer() : m_saved({"PULSE_SERVER"})
    {
        const QByteArray path = QFile::encodeName(m_dir.path() + QStringLiteral("/native"));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
                      && ::listen(m_fd, 16) == 0;
        qputenv("PULSE_SERVER", "unix:" + path);
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool listening() const { return m_listening; }

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/qvsilent-XXXXXX")};
    support::SavedEnvironment m_saved;
    int m_fd = -1;
    bool m_listening = false;
};

} // namespace

TEST(PulseConnection, WithoutAServerThereIsNoDevice)
{
    support::NoSoundServer none;
    sound::PulseConnection connection;
    EXPECT_FALSE(connection.open(1000));
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(connection.volume(sound::Device::Output).has_value());
    EXPECT_FALSE(connection.setMute(sound::Device::Output, true));
    EXPECT_EQ(sound::CountOutputs(1000), 0);
}

TEST(PulseConnection, AServerThatNeverAnswersIsGivenUp)
{
    SilentServer silent;
    ASSERT_TRUE(silent.listening());
    QElapsedTimer clock;
    clock.start();
    sound::PulseConnection connection;
    EXPECT_FALSE(connection.open(500));
    EXPECT_EQ(sound::CountOutputs(500), 0);
    // Not a speed goal: without the time-out these calls never return.
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST(PulseConnection, AConnectionThatFailsSaysWhyOncePerReason)
{
    support::LogCapture log;
    {
        support::NoSoundServer none;
        sound::PulseConnection connection;
        EXPECT_FALSE(connection.open(1000));
        EXPECT_FALSE(connection.open(1000));
        const QStringList warnings = log.warnings(QStringLiteral("quorvane.media"));
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings.first().contains(QStringLiteral("not connected"))) << warnings.first().toStdString();
    }
    log.clear();
    SilentServer silent;
    ASSERT_TRUE(silent.listening());
    sound::PulseConnection connection;
    EXPECT_FALSE(connection.open(300));
    const QStringList warnings = log.warnings(QStringLiteral("quorvane.media"));
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("no answer within 300 ms"))) << warnings.first().toStdString();
}

TEST(PulseConnection, ReadsAndSetsTheDefaultOutput)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    sound::PulseConnection connection;
    ASSERT_TRUE(connection.open());
    EXPECT_EQ(connection.outputCount(), 1);
    for (int percent : {35, 100, 0, 72}) {
        ASSERT_TRUE(connection.setVolume(sound::Device::Output, percent));
        EXPECT_EQ(connection.volume(sound::Device::Output), percent);
        EXPECT_EQ(server.outputPercent(), percent);
    }
    for (bool on : {true, false}) {
        ASSERT_TRUE(connection.setMute(sound::Device::Output, on));
        EXPECT_EQ(connection.mute(sound::Device::Output), on);
        EXPECT_EQ(server.outputMuted(), on);
    }
}
