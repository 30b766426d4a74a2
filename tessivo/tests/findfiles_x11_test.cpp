// The player program started for real with a song, on an X server and a
// sound server of the test's own: Ctrl+F in the audio player opens the
// media search centred on the screen, a search lists what it finds, Enter
// plays the chosen song, and Esc hides the window and stores its place.
#include "platform/settings/Settings.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

QStringList searchWindows()
{
    return support::VisibleWindows(QStringLiteral("^ Media Search$"));
}

// Gives the window the input focus and presses the keys there.
bool keysTo(const QString &window, const QStringList &keys)
{
    if (!support::XdotoolSucceeds({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}))
        return false;
    support::Settle(300);
    return support::XdotoolSucceeds(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")}
                                    + keys);
}

} // namespace

TEST(FindFilesX11, CtrlFOpensTheSearchWhichPlaysTheSongFoundAndEscHidesIt)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir media;
    const QString first = media.filePath(QStringLiteral("first.mp3"));
    const QString found = media.filePath(QStringLiteral("Beach/beach party.mp3"));
    QString error;
    ASSERT_TRUE(QDir().mkpath(media.filePath(QStringLiteral("Beach"))));
    ASSERT_TRUE(support::MakeTone(first, 20, &error, 440)) << error.toStdString();
    support::Touch(media.filePath(QStringLiteral("Beach/beach.jpg")));
    ASSERT_TRUE(support::MakeTone(found, 20, &error, 880)) << error.toStdString();
    SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
    SaveSetting(keys::DefaultFolder, media.path());
    support::TempProgramFolder folder;
    support::MonitorRecorder heard(server);
    ASSERT_TRUE(heard.isRecording());

    support::ProgramProcess program(Executable, folder.path());
    program.addEnvironment(server.clientEnvironment());
    program.setEnvironmentValue(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(program.start({first}));
    QStringList players;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(players = support::VisibleWindows(QStringLiteral("^ Audio Player$"))).isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    ASSERT_TRUE(heard.waitForTone(440));

    // Ctrl+F in the player: the search window, centred on the screen (no panels here).
    ASSERT_TRUE(keysTo(players.first(), {QStringLiteral("ctrl+f")}));
    QStringList search;
    ASSERT_TRUE(support::WaitFor([&] { return !(search = searchWindows()).isEmpty(); }, 10000));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString geometry = support::Xdotool({QStringLiteral("getwindowgeometry"), search.first()});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 370x397"))) << geometry.toStdString();
    const QRegularExpressionMatch at =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(geometry);
    ASSERT_TRUE(at.hasMatch()) << geometry.toStdString();
    const int left = at.captured(1).toInt(), top = at.captured(2).toInt();
    EXPECT_LE(std::abs(left - (screen.width() - 370) / 2), 1) << geometry.toStdString();
    EXPECT_LE(std::abs(top - (screen.height() - 397) / 2), 1) << geometry.toStdString();

    // "beach*", Enter: two found, the song first ("beach party" sorts before
    // "beach.jpg"), the list has the focus; Enter plays it.
    ASSERT_TRUE(
        keysTo(search.first(), {QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("a"), QStringLiteral("c"),
                                QStringLiteral("h"), QStringLiteral("asterisk"), QStringLiteral("Return")}));
    support::Settle(1000);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_findfiles_x11"));
    ASSERT_TRUE(keysTo(search.first(), {QStringLiteral("Return")}));
    EXPECT_TRUE(heard.waitForTone(880)) << "the song found plays";
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();

    // Esc hides it and stores its place.
    ASSERT_TRUE(keysTo(search.first(), {QStringLiteral("Escape")}));
    EXPECT_TRUE(support::WaitFor([] { return searchWindows().isEmpty(); }, 5000));
    EXPECT_TRUE(support::WaitFor([] { return !GetSetting(keys::SearchTop).isEmpty(); }, 5000));
    EXPECT_EQ(GetSetting(keys::SearchTop), QString::number(top * 15));
    EXPECT_EQ(GetSetting(keys::SearchLeft), QString::number(left * 15));

    program.signal(SIGTERM);
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}
