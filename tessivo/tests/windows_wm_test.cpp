// Every window of the player program as its user opens it on a desktop: the
// real program under a window manager, its tray menu clicked as a tray host
// does, the files it plays handed to it as a file manager hands them (a
// second start with the file). Each window has its designed inside with the
// manager's frame, shows its last control and takes the keyboard focus.
// The CD and DVD players are left out: they open only with a disc in a
// drive (their own tests play disc images).
#include "common/DataFile.h"
#include "common/PlaylistTables.h"
#include "platform/settings/Settings.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/RealDesktop.h"
#include "tests/support/SessionBus.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TrayHost.h"
#include "tests/support/Waiting.h"
#include "tests/support/XWindows.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Executable = QStringLiteral(TESSIVO_EXECUTABLE);

class PlayerWindows : public support::SessionBusSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support::WindowManagerRuns());
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
        ASSERT_TRUE(sound.isRunning()) << sound.error().toStdString();
        ASSERT_TRUE(watcher.isRunning()) << watcher.error().toStdString();
        ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("quorvane")));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
        prepare(program);
        ASSERT_TRUE(program.start());
        ASSERT_FALSE(host.waitForItem().isEmpty()) << program.errorOutput().toStdString();
        ASSERT_TRUE(program.waitForErrorLine(QStringLiteral("tessivo.startup: ready"), 30000));
    }

    void prepare(support::ProgramProcess &process)
    {
        support::PrepareForDisplayAndSound(process, sound);
        support::PrepareForDesktop(process);
        process.setEnvironmentValue(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    }

    // Hands a file to the running program, as a second start with it.
    void handOver(const QString &file)
    {
        support::ProgramProcess second(Executable, folder.path());
        prepare(second);
        ASSERT_TRUE(second.start({file}));
        EXPECT_TRUE(second.waitForExit(20000));
    }

    // Opens a window as the case says, checks it and closes it.
    using Case = support::WindowCase;
    void check(const Case &c)
    {
        SCOPED_TRACE(c.name);
        if (!support::OpenDesignedWindow(
                program, c.window, c.open,
                QStringLiteral("tessivo-window-%1").arg(QString::fromLatin1(c.name).toLower())))
            return;
        // Closed as its user closes a window.
        const QString shown = support::WaitForWindow(c.window.caption, 2000);
        support::Keys(QStringLiteral("alt+F4"));
        if (!shown.isEmpty()) {
            EXPECT_TRUE(support::WaitForWindowGone(shown)) << "still open";
        }
        support::Settle(300);
    }

    support::PrivateSoundServer sound;
    support::TrayWatcherStub watcher;
    support::TempProgramFolder folder;
    QTemporaryDir media;
    support::ProgramProcess program{Executable, folder.path()};
    support::TrayHost host{watcher};
};

} // namespace

TEST_F(PlayerWindows, EachOpensAtItsDesignedSizeShowsItsLastControlAndTakesTheKeys)
{
    const QString song = media.filePath(QStringLiteral("song.wav"));
    const QString clip = media.filePath(QStringLiteral("clip.avi"));
    const QString photo = media.filePath(QStringLiteral("photo.png"));
    QString error;
    ASSERT_TRUE(support::MakeTone(song, 30, &error)) << error.toStdString();
    ASSERT_TRUE(support::MakeMovie(clip, 30, QSize(320, 240), true, &error)) << error.toStdString();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(0x3060A0);
    QFile written(photo);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(support::EncodePicture(picture, "png")) > 0);
    written.close();

    const auto tray = [this](const char *label) {
        return [this, label] { EXPECT_TRUE(host.click(QString::fromLatin1(label))) << label; };
    };
    const auto file = [this](const QString &path) { return [this, path] { handOver(path); }; };
    // The designed insides of the windows' own descriptions, in twips; a
    // size given as the window's outside where that is what was designed.
    const Case cases[] = {
        {"about", tray("About Quorvane"), {"frmAbout", "^ About Quorvane$", QSize(6000, 4335), true}},
        {"media-search", tray("Search for a Media File"), {"FindFiles", "^ Media Search$", QSize(5550, 5955)}},
        {"sleep-timer", tray("Sleep Timer"), {"SleepTimer", "^ Sleep Timer$", QSize(3480, 3660)}},
        {"alarm-clock", tray("Alarm Clock"), {"AlarmClock", "^ Alarm Clock$", QSize()}},
        {"audio-player", file(song), {"SingleAudio", "^ Audio Player$", QSize()}},
        {"video-window", file(clip), {"SingleVideo", "^ Video Tessivo$", QSize()}},
        {"picture-window", file(photo), {"SingleImage", "^ Picture Tessivo$", QSize()}},
    };
    for (const Case &c : cases)
        check(c);
}

TEST_F(PlayerWindows, ThePlaylistEditorsOpenAtTheirDesignedSize)
{
    // With no playlist stored yet, the editor of a new one.
    for (const char *kind : {"Audio", "Video"}) {
        check(
            {kind,
             [this, kind] {
                 EXPECT_TRUE(host.click(QStringLiteral("Open %1 Playlist").arg(QString::fromLatin1(kind))));
             },
             {"PlayList2", QStringLiteral("^ %1 Playlist Editor$").arg(QString::fromLatin1(kind)), QSize(9135, 5805)}});
    }
}

TEST_F(PlayerWindows, AStoredVideoPlaylistOpensInItsWindowAtItsDesignedSize)
{
    QList<PlaylistEntry> entries;
    for (int n = 1; n <= 2; ++n) {
        const QString clip = media.filePath(QStringLiteral("clip%1.avi").arg(n));
        QString error;
        ASSERT_TRUE(support::MakeMovie(clip, 20, QSize(160, 120), true, &error)) << error.toStdString();
        entries.append({clip, false, n});
    }
    ASSERT_TRUE(OpenDataFile());
    const std::optional<int> id = addPlaylist(QStringLiteral("Two clips"), QStringLiteral("V"), false, false);
    ASSERT_TRUE(id.has_value());
    ASSERT_TRUE(savePlaylistEntries(*id, entries));
    CloseDataFile();

    // The chooser opens the stored playlist after its count-down; the video
    // window comes with it, and a click on the playlist's window activates it.
    check({"video-playlist",
           [this] {
               EXPECT_TRUE(host.click(QStringLiteral("Open Video Playlist")));
               const QString playlist = support::WaitForWindow(QStringLiteral("^ Video Playlist$"), 30000);
               ASSERT_FALSE(playlist.isEmpty()) << program.errorOutput().right(3000).toStdString();
               support::Settle(1000);
               support::ActivateWindow(playlist);
           },
           {"PlayList1", "^ Video Playlist$", QSize(3855, 4845)}});
}
