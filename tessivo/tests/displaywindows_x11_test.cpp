// The player program started for real with a video or a picture, on an X
// server and a sound server of the test's own: the video window shows and
// plays, a file that is no video gives its message and no window, and the
// picture window shows the picture.
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QSet>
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

namespace {

// The indexes of the server's streams of the process.
QSet<int> programStreams(const support::PrivateSoundServer &server, qint64 pid)
{
    QSet<int> streams;
    for (const QJsonValue &stream : server.list(QStringLiteral("sink-inputs"))) {
        const QJsonObject object = stream.toObject();
        if (object[QStringLiteral("properties")].toObject()[QStringLiteral("application.process.id")].toString()
            == QString::number(pid))
            streams.insert(object[QStringLiteral("index")].toInt());
    }
    return streams;
}

} // namespace

TEST_F(DisplayWindowsX11, TheVideoPlaylistOpensAfterItsCountdownAndPlaysEntryAfterEntry)
{
    QList<PlaylistEntry> entries;
    for (int n = 1; n <= 3; ++n) {
        const QString clip = media.filePath(QStringLiteral("clip%1.avi").arg(n));
        QString error;
        ASSERT_TRUE(support::MakeMovie(clip, 1, QSize(160, 120), true, &error)) << error.toStdString();
        entries.append({clip, false, n});
    }
    ASSERT_TRUE(OpenDataFile());
    const std::optional<int> id = addPlaylist(QStringLiteral("Three clips"), QStringLiteral("V"), false, false);
    ASSERT_TRUE(id.has_value());
    ASSERT_TRUE(savePlaylistEntries(*id, entries));
    ASSERT_TRUE(setPlaylistSequence(*id, 1));
    CloseDataFile();

    ASSERT_TRUE(program.start({QStringLiteral("//video")}));
    ASSERT_TRUE(
        support::WaitFor([&] { return !support::VisibleWindows(QStringLiteral("^ Video Playlist$")).isEmpty(); },
                         30000))
        << "the chooser opens the playlist after its count-down\n"
        << program.errorOutput().toStdString();
    const qint64 pid = program.processId();
    QSet<int> seen;
    EXPECT_TRUE(support::WaitFor(
        [&] {
            seen += programStreams(server, pid);
            return seen.size() >= 2;
        },
        20000))
        << "entry 1, then entry 2, each its own stream";
    EXPECT_FALSE(support::VisibleWindows(QStringLiteral("^ Video Tessivo$")).isEmpty());
    support::Settle(300);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_video_playlist_x11"));
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

TEST_F(DisplayWindowsX11, WithoutAVideoPlaylistTheEditorOpensAndClosesForGood)
{
    // The editor searches the user's videos folder.
    const QString myMedia = QDir::home().filePath(QStringLiteral("Videos"));
    ASSERT_TRUE(QDir().mkpath(myMedia));
    for (const char *name : {"first.avi", "second.avi"}) {
        QString error;
        ASSERT_TRUE(
            support::MakeMovie(QDir(myMedia).filePath(QString::fromLatin1(name)), 1, QSize(160, 120), true, &error))
            << error.toStdString();
    }
    ASSERT_TRUE(program.start({QStringLiteral("//video")}));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Video Playlist Editor$"))).isEmpty(); },
        20000))
        << program.errorOutput().toStdString();
    support::Settle(500);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_playlist_editor_x11"));
    support::Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
    support::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(support::WaitFor([&] { return support::VisibleWindows(QStringLiteral("Playlist")).isEmpty(); }, 10000))
        << "the editor closes and nothing opens again";
    support::Settle(500);
    EXPECT_TRUE(support::VisibleWindows(QStringLiteral("Playlist")).isEmpty());
    EXPECT_TRUE(program.running()) << "the program runs on";
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
}

TEST_F(DisplayWindowsX11, ANewAudioPlaylistIsTypedAddedSavedAndPlayedAfterTheChooser)
{
    // The editor searches the user's music folder.
    const QString myMedia = QDir::home().filePath(QStringLiteral("Music"));
    ASSERT_TRUE(QDir().mkpath(myMedia));
    QStringList tones;
    for (const char *name : {"a first.wav", "b second.wav", "c third.wav"}) {
        tones << QDir(myMedia).filePath(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(support::MakeTone(tones.last(), 2, &error)) << error.toStdString();
    }
    program.setEnvironmentValue(QStringLiteral("QT_LOGGING_RULES"),
                                QStringLiteral("tessivo.startup.info=true;tessivo.search.info=true"));
    ASSERT_TRUE(program.start({QStringLiteral("//audio")}));
    QStringList windows;
    ASSERT_TRUE(support::WaitFor(
        [&] { return !(windows = support::VisibleWindows(QStringLiteral("^ Audio Playlist Editor$"))).isEmpty(); },
        20000))
        << program.errorOutput().toStdString();
    // The editor's first search runs on its opening, and only then does the
    // name box take the keys: on a busy machine that takes a while.
    ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("tessivo.search: search done: 3 files"), 30000))
        << program.errorOutput().toStdString();
    support::Settle(500);
    support::Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
    support::Xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Road trip")});
    support::Xdotool({QStringLiteral("key"), QStringLiteral("alt+a")});
    support::Settle(300);
    support::SaveSnapshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                          QStringLiteral("tessivo_playlist_editor_added_x11"));
    support::Xdotool({QStringLiteral("key"), QStringLiteral("alt+s")});
    support::Settle(300);
    support::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});

    // The chooser opens the saved playlist after its countdown; the player plays its first tone.
    const qint64 pid = program.processId();
    EXPECT_TRUE(support::WaitFor(
        [&] {
            return !support::VisibleWindows(QStringLiteral("Audio Player")).isEmpty()
                   && !programStreams(server, pid).isEmpty();
        },
        30000))
        << program.errorOutput().toStdString();
    EXPECT_TRUE(program.messages().isEmpty()) << program.messages().join('\n').toStdString();
    ASSERT_TRUE(OpenDataFile());
    const QList<PlaylistChoice> lists = playlistsByName(QStringLiteral("A"));
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().PlaylistName, QStringLiteral("Road trip"));
    QStringList stored;
    for (const PlaylistEntry &entry : playlistEntries(lists.first().PlaylistID))
        stored << entry.PlaylistFile;
    EXPECT_EQ(stored, tones);
    CloseDataFile();
}
