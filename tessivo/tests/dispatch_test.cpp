// The command dispatch of the player program's main window over fake
// windows: each command of the grammar in the situations that decide it.
#include "common/CDAudio.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/WorkAreaInfo.h"
#include "platform/files/FileSystemObject.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tessivo;

namespace {

class DispatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        images = new QTemporaryDir;
        disc = new support::CdImage(*support::MakeAudioCdImage(images->path(), QStringLiteral("disc"), {{3, 3}}));
        LoadExtensionLists();
    }
    static void TearDownTestSuite()
    {
        delete disc;
        delete images;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("quorvane")));
        // The fake audio CD: a drive /dev/sr0 that holds the image's disc.
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        DriveRecord cd = disc->record;
        cd.path = QStringLiteral("/dev/sr0");
        drives->list.push_back(cd);
        drives->audioDiscs.insert(cd.path);
        FileSystem = std::make_shared<FileSystemObject>(drives);
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        MediaCommand.clear();
    }

    QStringList messages() const { return messageLog.messages(); }
    QString media(const QString &name) const
    {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        support::Touch(path);
        return path;
    }

    // Runs the command as the dispatch does and answers what it left in MediaCommand.
    QString run(const QString &command)
    {
        MediaCommand = command;
        menu.TestCommandLine();
        return MediaCommand;
    }

    static support::PrivateSoundServer *server;
    static QTemporaryDir *images;
    static support::CdImage *disc;
    support::MessageLogFile messageLog;
    support::TempProgramFolder folder{false};
    std::shared_ptr<support::FakeDriveSource> drives;
    support::FakePlayerWindows windows;
    Menu menu;
};

support::PrivateSoundServer *DispatchTest::server = nullptr;
QTemporaryDir *DispatchTest::images = nullptr;
support::CdImage *DispatchTest::disc = nullptr;

const QString NoSound = QStringLiteral("Sound Setup\tYour computer is not configured to play audio files");

bool shownNormal(const ui::Form *window)
{
    return window && window->isVisible() && window->windowStateCode() == ui::state::Normal;
}

} // namespace

TEST_F(DispatchTest, AMediaFileOpensInThePlayerOfItsKind)
{
    const QString song = media(QStringLiteral("m/My Music/a.mp3"));
    windows.singleAudio.large = true;
    CurrentPlaylistID = 7;
    EXPECT_EQ(run(QLatin1Char('"') + song + QLatin1Char('"')), song);
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("SingleAudio.LoadAudio ") + song, QStringLiteral("SingleAudio.SetSmall")}));
    EXPECT_TRUE(windows.singleAudio.loadedForm()->isVisible());
    EXPECT_EQ(MediaCommandFileName, QStringLiteral("a.mp3"));
    EXPECT_EQ(MediaCommandFolder, folder.filePath(QStringLiteral("m/My Music")));
    EXPECT_EQ(CurrentPlaylistID, 0);

    // In its compact layout it stays so.
    windows.calls.clear();
    run(song);
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("SingleAudio.LoadAudio ") + song});

    const struct {
        const char *name;
        QStringList calls;
    } kinds[] = {
        {"b.JPG", {"SingleImage.form"}},
        {"c.mpg", {"SingleVideo.LoadVideo %1", "SingleVideo.focusPauseButton"}},
        {"d.htm", {"Browser.form", "Browser.OpenURL %1"}},
        {"e.txt", {}},
        {"noextension", {}},
    };
    for (const auto &kind : kinds) {
        windows.calls.clear();
        const QString path = media(QString::fromLatin1(kind.name));
        EXPECT_EQ(run(path), path) << kind.name;
        QStringList expected;
        for (const QString &call : kind.calls)
            expected << (call.contains(QLatin1String("%1")) ? call.arg(path) : call);
        EXPECT_EQ(windows.calls, expected) << kind.name;
    }
    EXPECT_TRUE(shownNormal(windows.singleImage.loadedForm()));
    EXPECT_TRUE(shownNormal(windows.singleVideo.loadedForm()));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DispatchTest, WhatIsNoRegularFileOpensNothing)
{
    const QString fifo = folder.filePath(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(folder.path()).mkdir(QStringLiteral("folder.mp3"));
    const QString commands[] = {
        QStringLiteral("//Audio"),
        QStringLiteral("//HTTP"),
        QStringLiteral("httpd.log"),
        fifo,
        folder.filePath(QStringLiteral("folder.mp3")),
        folder.filePath(QStringLiteral("missing.mp3")),
        QStringLiteral("/dev/null"),
        QStringLiteral("\""),
        QStringLiteral("/"),
        QString(5000, QLatin1Char('a')) + QStringLiteral(".mp3"),
        QStringLiteral("cdda://sr9/Track01.cda"),
    };
    for (const QString &command : commands) {
        SaveSetting(keys::CommandLine1, command);
        EXPECT_EQ(run(command), QString()) << command.left(60).toStdString();
        EXPECT_EQ(GetSetting(keys::CommandLine1), QString()) << command.left(60).toStdString();
    }
    EXPECT_EQ(windows.calls, QStringList());
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DispatchTest, WithoutSoundNothingPlaysAndTheUserIsTold)
{
    const support::NoSoundServer noSound;
    const QString song = media(QStringLiteral("a.mp3"));
    for (const QString &command : {song, QStringLiteral("//audio"), QStringLiteral("//cd"), QStringLiteral("//sleep"),
                                   QStringLiteral("//alarm"), QStringLiteral("/dev/sr0")})
        run(command);
    menu.mnuAudio->setEnabled(false);
    run(QStringLiteral("//audio"));
    EXPECT_EQ(windows.calls, QStringList());
    EXPECT_EQ(messages(), QStringList(7, NoSound));
}

TEST_F(DispatchTest, TheDataFileStartsTheAlbumProgramOnlyWhenItIsNotRunning)
{
    EXPECT_EQ(run(QStringLiteral("/home/ana/x.qvd")), QString());
    EXPECT_EQ(support::StubArguments(folder.path(), QStringLiteral("quorvane")), QStringList());
    support::Settle(300);
    EXPECT_EQ(support::StubStarts(folder.path(), QStringLiteral("quorvane")), 1);

    presence::PresenceServer album(presence::QuorvaneCaption);
    ASSERT_TRUE(album.claim());
    EXPECT_EQ(run(QStringLiteral("Y.QVD")), QString());
    support::Settle(500);
    EXPECT_EQ(support::StubStarts(folder.path(), QStringLiteral("quorvane")), 1);
    EXPECT_EQ(windows.calls, QStringList());
}

TEST_F(DispatchTest, TheAudioSwitchOpensTheChooserOrBringsThePlayerBack)
{
    EXPECT_EQ(run(QStringLiteral("//audio")), QString());
    ui::Form *chooser = windows.playlistSelect.loadedForm();
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(support::WaitFor([&] { return chooser->isActiveWindow(); }));
    EXPECT_EQ(CurrentPlaylistType, QStringLiteral("A"));
    // At the bottom right of the work area.
    EXPECT_EQ(chooser->Left() + chooser->Width(), menu.SysInfo->WorkAreaLeft() + menu.SysInfo->WorkAreaWidth() - 30);
    EXPECT_EQ(chooser->Top() + chooser->Height(), menu.SysInfo->WorkAreaTop() + menu.SysInfo->WorkAreaHeight() - 30);

    // The audio player shows its playlist, so the tray item is greyed.
    windows.calls.clear();
    menu.mnuAudio->setEnabled(false);
    ui::Form *player = windows.singleAudio.form();
    player->Show();
    player->setWindowStateCode(ui::state::Minimized);
    windows.calls.clear();
    run(QStringLiteral("//audio"));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("SingleAudio.form")});
    EXPECT_TRUE(shownNormal(player));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DispatchTest, AddressesOpenInTheBrowserAndStay)
{
    for (const QString &address : {QStringLiteral("HTTP://h/x"), QStringLiteral("ftp.h.org"),
                                   QStringLiteral("https://user:secret@h.example/p")}) {
        windows.calls.clear();
        EXPECT_EQ(run(address), address);
        EXPECT_EQ(windows.calls,
                  (QStringList{QStringLiteral("Browser.form"), QStringLiteral("Browser.OpenURL ") + address}));
        EXPECT_FALSE(menu.mnuBrowser->isEnabled());
        EXPECT_TRUE(shownNormal(windows.browser.loadedForm()));
        EXPECT_FALSE(menu.BrowserFocusPending);
    }
}

TEST_F(DispatchTest, ACdDriveIsPlayedUnlessADiscPlaysAlready)
{
    EXPECT_EQ(run(QStringLiteral("/dev/sr0")), QString());
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayCD.LoadAudio /dev/sr0 ")});
    EXPECT_EQ(DriveEntry->Path(), QStringLiteral("/dev/sr0"));

    // A disc plays: the CD player is only brought forward.
    windows.calls.clear();
    InitCDDevice();
    PlayCDAudio();
    ASSERT_TRUE(support::WaitFor([] { return IsCDPlaying(); }));
    EXPECT_EQ(run(QStringLiteral("/dev/sr0")), QString());
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayCD.form")});
    EXPECT_TRUE(support::WaitFor([&] { return windows.playCD.loadedForm()->isActiveWindow(); }));

    // "//cd" with the CD player loaded and minimised restores it; a track
    // address plays that track.
    windows.calls.clear();
    StopCDAudio();
    PlayCDLoaded = true;
    windows.playCD.loadedForm()->setWindowStateCode(ui::state::Minimized);
    run(QStringLiteral("//cd"));
    EXPECT_TRUE(shownNormal(windows.playCD.loadedForm()));
    const QString track = CdTrackAddress(*FileSystem->Drives()[1], 2);
    DriveEntry = nullptr;
    EXPECT_EQ(run(track), track);
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("PlayCD.form"), QStringLiteral("PlayCD.LoadAudio <no drive> ") + track}));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DispatchTest, TheOtherSwitchesOpenTheirWindowsOrBringThemBack)
{
    using Check = std::function<void()>;
    const struct {
        const char *what;
        std::function<void()> before;
        const char *command;
        QStringList calls;
        Check after;
    } cases[] = {
        {"video playlists",
         [] {},
         "//video",
         {"PlaylistSelect.form"},
         [&] { EXPECT_EQ(CurrentPlaylistType, QStringLiteral("V")); }},
        {"video playlists while one plays: the short chooser",
         [] { VideoPlaylistOpen = true; },
         "//video",
         {"PlaylistSelect.form", "PlaylistSelect.stopCountdown"},
         [&] { EXPECT_NE(windows.playlistSelect.loadedForm(), nullptr); }},
        {"video player",
         [&] {
             menu.mnuVideo->setEnabled(false);
             windows.singleVideo.form()->setWindowStateCode(ui::state::Minimized);
         },
         "//video",
         {"SingleVideo.form"},
         [&] { EXPECT_TRUE(shownNormal(windows.singleVideo.loadedForm())); }},
        {"DVD verb",
         [] { DvdUnattended = true; },
         "/dvd",
         {"PlayDVD.form"},
         [&] {
             EXPECT_FALSE(DvdUnattended);
             EXPECT_TRUE(windows.playDVD.loadedForm()->isVisible());
         }},
        {"DVD switch", [] { DvdUnattended = true; }, "//dvd", {"PlayDVD.form"}, [&] { EXPECT_FALSE(DvdUnattended); }},
        {"DVD switch, player open and minimised",
         [&] {
             menu.mnuDVD->setEnabled(false);
             DVDWindowMaximized = true;
             windows.playDVD.form()->setWindowStateCode(ui::state::Minimized);
         },
         "//dvd",
         {"PlayDVD.form"},
         [&] { EXPECT_EQ(windows.playDVD.loadedForm()->windowStateCode(), ui::state::Maximized); }},
        {"browser",
         [] {},
         "//browser",
         {"Browser.form", "Browser.focusAddressBox"},
         [&] {
             EXPECT_FALSE(menu.mnuBrowser->isEnabled());
             EXPECT_TRUE(shownNormal(windows.browser.loadedForm()));
         }},
        {"browser open and minimised",
         [&] {
             menu.mnuBrowser->setEnabled(false);
             windows.browser.form()->setWindowStateCode(ui::state::Minimized);
         },
         "//browser",
         {"Browser.form"},
         [&] { EXPECT_EQ(windows.browser.loadedForm()->windowStateCode(), ui::state::Normal); }},
        {"sleep timer",
         [] {},
         "//sleep",
         {"SleepTimer.form"},
         [&] {
             EXPECT_FALSE(menu.mnuSleep->isEnabled());
             EXPECT_TRUE(windows.sleepTimer.loadedForm()->isVisible());
         }},
        {"alarm clock",
         [&] { windows.alarmClock.form()->setWindowStateCode(ui::state::Minimized); },
         "//alarm",
         {"AlarmClock.form"},
         [&] { EXPECT_TRUE(shownNormal(windows.alarmClock.loadedForm())); }},
        {"CD player", [] {}, "//cd", {"PlayCD.LoadAudio /dev/sr0 "}, [] {}},
    };
    for (const auto &c : cases) {
        c.before();
        windows.calls.clear();
        EXPECT_EQ(run(QString::fromLatin1(c.command)), QString()) << c.what;
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        c.after();
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

TEST_F(DispatchTest, EachQueuedCommandRunsOnceAndLeavesNothingBehind)
{
    const QString song = media(QStringLiteral("a.mp3"));
    SaveSetting(keys::CommandLine1, QStringLiteral("stale"));
    menu.commandQueue().setHeld(false);
    for (const QString &command : {song, QStringLiteral("//browser"), QStringLiteral("HTTP://h/x")})
        menu.commandQueue().enqueue(command);
    menu.RunQueue();
    menu.RunQueue();
    EXPECT_EQ(windows.calls,
              (QStringList{QStringLiteral("SingleAudio.LoadAudio ") + song, QStringLiteral("Browser.form"),
                           QStringLiteral("Browser.focusAddressBox"), QStringLiteral("Browser.form"),
                           QStringLiteral("Browser.OpenURL HTTP://h/x")}));
    EXPECT_EQ(MediaCommand, QString());
    EXPECT_EQ(GetSetting(keys::CommandLine1), QString());
}

TEST(DispatchStandIns, AWindowNotThereYetSaysSoOnce)
{
    const support::PrivateSoundServer server;
    support::MessageLogFile log;
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
    Menu menu;
    for (const char *command : {"//sleep", "//browser", "HTTP://h/x", "//video", "//dvd"}) {
        MediaCommand = QString::fromLatin1(command);
        menu.TestCommandLine();
    }
    EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("Tessivo\tSleepTimer is not there yet."),
                                           QStringLiteral("Tessivo\tBrowser is not there yet."),
                                           QStringLiteral("Tessivo\tBrowser is not there yet."),
                                           QStringLiteral("Tessivo\tPlaylistSelect is not there yet."),
                                           QStringLiteral("Tessivo\tPlayDVD is not there yet.")}));
    EXPECT_TRUE(menu.mnuSleep->isEnabled()) << "no item is greyed for a window that did not open";
    EXPECT_TRUE(menu.mnuBrowser->isEnabled());
}
