// The player program started for real with a song, on an X server and a
// sound server of the test's own: the compact audio player opens and plays,
// and a later start with another song plays that one in the same window.
#include "platform/settings/Settings.h"
#include "tests/support/KeyHolder.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

QStringList playerWindows()
{
    return support::VisibleWindows(QStringLiteral("^ Audio Player$"));
}

} // namespace

TEST(SingleAudioX11, ASongFromTheCommandLinePlaysInTheCompactPlayerAndTheNextInTheSameWindow)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir media;
    const QString first = media.filePath(QStringLiteral("first.mp3"));
    const QString second = media.filePath(QStringLiteral("second song.mp3"));
    QString error;
    ASSERT_TRUE(support::MakeTone(first, 20, &error, 440)) << error.toStdString();
    ASSERT_TRUE(support::MakeTone(second, 20, &error, 880)) << error.toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder;
    support::MonitorRecorder heard(server);
    ASSERT_TRUE(heard.isRecording());

    support::ProgramProcess owner(Executable, folder.path());
    support::PrepareForDisplayAndSound(owner, server);
    ASSERT_TRUE(owner.start({first}));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor([&] { return !(windows = playerWindows()).isEmpty(); }, 20000))
        << owner.errorOutput().toStdString();
    EXPECT_EQ(windows.size(), 1);
    const QString geometry = support::WindowGeometry(windows.first());
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 304x232"))) << geometry.toStdString();
    EXPECT_TRUE(heard.waitForTone(440)) << "the first song reaches the sound server";
    support::Settle(500);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 340, 260),
                          QStringLiteral("tessivo_audio_player_x11"));

    support::ProgramProcess later(Executable, folder.path());
    support::PrepareForDisplayAndSound(later, server);
    ASSERT_TRUE(later.start({second}));
    ASSERT_TRUE(later.waitForExit());
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_TRUE(heard.waitForTone(880)) << "the second song takes the first one's place";
    EXPECT_EQ(playerWindows(), windows) << "in the same window";
    EXPECT_TRUE(owner.messages().isEmpty()) << owner.messages().join('\n').toStdString();

    owner.signal(SIGTERM);
    ASSERT_TRUE(owner.waitForExit());
    EXPECT_EQ(owner.exitCode(), 0);
}

TEST(SingleAudioX11, TheHotKeysReachThePlayingProgram)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir media;
    const QString song = media.filePath(QStringLiteral("song.mp3"));
    QString error;
    ASSERT_TRUE(support::MakeTone(song, 30, &error, 440)) << error.toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    support::TempProgramFolder folder;
    server.pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("50%")});
    server.pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(), QStringLiteral("0")});

    support::ProgramProcess program(Executable, folder.path());
    support::PrepareForDisplayAndSound(program, server);
    ASSERT_TRUE(program.start({song}));
    ASSERT_TRUE(support::WaitFor([&] { return !playerWindows().isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    const qint64 pid = program.processId();
    ASSERT_TRUE(support::WaitFor([&] { return support::ProgramStreamCorked(server, pid) == false; }, 10000))
        << "the song plays";

    // The keys are taken a moment after the window shows (later on a busy
    // machine): Pause is pressed until the program has them.
    bool paused = false;
    for (int attempt = 0; attempt < 6 && !paused; ++attempt) {
        ASSERT_TRUE(support::PressKeys({QStringLiteral("ctrl+alt+p")}));
        paused = support::WaitFor([&] { return support::ProgramStreamCorked(server, pid) == true; }, 5000);
    }
    EXPECT_TRUE(paused) << "Ctrl+Alt+P: paused";
    ASSERT_TRUE(support::PressKeys({QStringLiteral("ctrl+alt+y")}));
    EXPECT_TRUE(support::WaitFor([&] { return support::ProgramStreamCorked(server, pid) == false; }))
        << "Ctrl+Alt+Y: playing";
    ASSERT_TRUE(support::PressKeys({QStringLiteral("ctrl+alt+i")}));
    EXPECT_TRUE(support::WaitFor([&] { return server.outputPercent() == 51; })) << "Ctrl+Alt+I: one up";
    ASSERT_TRUE(support::PressKeys({QStringLiteral("ctrl+alt+m")}));
    EXPECT_TRUE(support::WaitFor([&] { return server.outputMuted(); })) << "Ctrl+Alt+M: muted";
    ASSERT_TRUE(support::PressKeys({QStringLiteral("ctrl+alt+d")}));
    EXPECT_TRUE(support::WaitFor([&] { return server.outputPercent() == 50; })) << "Ctrl+Alt+D: one down";

    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}
