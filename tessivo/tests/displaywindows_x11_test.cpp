// The player program started for real with a video or a picture, on an X
// server and a sound server of the test's own: the video window shows and
// plays, a file that is no video gives its message and no window, and the
// picture window shows the picture.
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

class DisplayWindowsX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        ASSERT_TRUE(folder.isValid());
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        support::PrepareForDisplayAndSound(program, server);
    }
    void TearDown() override
    {
        program.signal(SIGTERM);
        EXPECT_TRUE(program.waitForExit());
        EXPECT_EQ(program.exitCode(), 0);
    }

    support::PrivateSoundServer server;
    support::TempProgramFolder folder;
    QTemporaryDir media;
    support::ProgramProcess program{Executable, folder.path()};
};

} // namespace

TEST_F(DisplayWindowsX11, AVideoFromTheCommandLineShowsAndPlays)
{
    const QString clip = media.filePath(QStringLiteral("clip.avi"));
    QString error;
    ASSERT_TRUE(support::MakeMovie(clip, 20, QSize(320, 240), true, &error)) << error.toStdString();
    ASSERT_TRUE(program.start({clip}));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Video Tessivo$"))).isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    EXPECT_EQ(windows.size(), 1);
    const qint64 pid = program.processId();
    EXPECT_TRUE(support::WaitFor([&] { return support::ProgramStreamCorked(server, pid) == false; }, 10000))
        << "a stream of the program plays";
    // The movie at its own size below the transport: 320 wide plus the margin, 5355 twips at the least.
    const QString geometry = support::WindowGeometry(windows.first());
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 357x"))) << geometry.toStdString();
    support::Settle(700);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(0, 0, 380, 340),
                          QStringLiteral("tessivo_video_window_x11"));
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

TEST_F(DisplayWindowsX11, AFileThatIsNoVideoGivesItsMessageAndNoWindow)
{
    const QString bad = media.filePath(QStringLiteral("bad.avi"));
    QFile text(bad);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("These are notes, not a movie.\n") > 0);
    text.close();
    ASSERT_TRUE(program.start({bad}));
    ASSERT_TRUE(support::WaitFor([&] { return !program.messages().isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    EXPECT_EQ(program.messages(), QStringList{QStringLiteral("Video Tessivo\tAn invalid video file was selected")});
    support::Settle(300);
    EXPECT_TRUE(support::VisibleWindows(QStringLiteral("Video Tessivo")).isEmpty());
    EXPECT_TRUE(program.running()) << "the program runs on";
}

TEST_F(DisplayWindowsX11, APictureFromTheCommandLineShowsAtItsSize)
{
    const QString photo = media.filePath(QStringLiteral("photo.png"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)
                && file.write(support::EncodePicture(support::QuadrantPicture(QSize(300, 200)), "png")) > 0);
    file.close();
    ASSERT_TRUE(program.start({photo}));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Picture Tessivo$"))).isEmpty(); }, 20000))
        << program.errorOutput().toStdString();
    // The picture and its 120-twip margin; 270 above it, 60 below.
    const QString geometry = support::WindowGeometry(windows.first());
    EXPECT_TRUE(geometry.contains(QStringLiteral("Geometry: 308x222"))) << geometry.toStdString();
    support::Settle(500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    support::SaveSnapshot(screen.copy(0, 0, 340, 260), QStringLiteral("tessivo_picture_window_x11"));
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}
