// The command bar over the real thumbnail window in the test's process: its
// buttons start stand-in player and paint programs from the program folder,
// its sound check and volume run against a private sound server (or none),
// its door and CD buttons against drive lists of the test's making, the
// folder chooser is a fake that answers as the user would, and the bar's
// own keys move the thumbnail pages and tabs.
#include "common/AsyncMixer.h"
#include "common/CDAudio.h"
#include "common/DvdAvailability.h"
#include "common/MessageSink.h"
#include "common/Mixer.h"
#include "common/ProgramVariables.h"
#include "controls/Button.h"
#include "controls/NewSlider.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "quorvane/CommandBar.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace quorvane;

namespace {

std::optional<QStringList> Args(const QStringList &arguments)
{
    return arguments;
}

// Records the mixer's writes in order.
class RecordingMixer : public MixerBackend {
public:
    int values[mixer::Slots] = {};
    bool mutes[mixer::Slots] = {};
    QStringList writes;
    int volume(int entry) override { return values[entry]; }
    void setVolume(int entry, int value) override
    {
        values[entry] = value;
        writes << QStringLiteral("%1=%2").arg(entry).arg(value);
    }
    bool mute(int entry) override { return mutes[entry]; }
    void setMute(int entry, bool on) override { mutes[entry] = on; }
};

class CommandBarTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        // The program's message box takes the messages once it is set up: the recording comes after it.
        SetMessageSink(&shown);
        windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        windows.RegisterWindow(AlbumWindow::ChooseDirectory,
                               [] { return std::make_unique<support::FakeAlbumWindow>(); });
        for (const char *name : {"tessivo", "korbelle"})
            ASSERT_TRUE(support::WriteStubProgram(QDir::currentPath(), QString::fromLatin1(name)));
    }
    void TearDown() override
    {
        windows.UnloadWindow(AlbumWindow::CommandBar);
        CloseAsyncMixer();
        SetMixerBackend(nullptr);
        FileSystem = nullptr;
        ThumbnailsFixture::TearDown();
    }

    CommandBar &bar()
    {
        if (!window)
            load();
        auto *loaded = qobject_cast<CommandBar *>(windows.Window(AlbumWindow::CommandBar));
        EXPECT_NE(loaded, nullptr);
        return *loaded;
    }
    // What the stand-in was started with (nothing when it did not start).
    std::optional<QStringList> started(const QString &name, int timeoutMs = 5000)
    {
        return support::StubArguments(QDir::currentPath(), name, timeoutMs);
    }
    void forgetStarts()
    {
        for (const char *name : {"tessivo", "korbelle"}) {
            QFile::remove(QDir::current().filePath(QString::fromLatin1(name) + QStringLiteral(".args")));
            QFile::remove(QDir::current().filePath(QString::fromLatin1(name) + QStringLiteral(".starts")));
        }
    }
    void useDrives(const std::vector<DriveRecord> &drives, const QSet<QString> &audio = {})
    {
        auto source = std::make_shared<support::FakeDriveSource>();
        source->list = drives;
        source->audioDiscs = audio;
        FileSystem = std::make_shared<FileSystemObject>(source);
    }

    support::RecordedMessages shown;
};

} // namespace

TEST_F(CommandBarTest, EachButtonStartsItsProgramWithItsSwitch)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    CommandBar &b = bar();
    const struct {
        QPushButton *button;
        const char *program;
        QStringList arguments;
    } cases[] = {
        {b.audioButton, "tessivo", {"//audio"}},
        {b.videoButton, "tessivo", {"//video"}},
        {b.alarmButton, "tessivo", {"//alarm"}},
        {b.internetButton, "tessivo", {"//browser"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        forgetStarts();
        c.button->click();
        EXPECT_EQ(started(QString::fromLatin1(c.program)), std::optional<QStringList>(c.arguments));
    }
    forgetStarts();
    b.sleepButton_Click();
    EXPECT_EQ(started(QStringLiteral("tessivo")), Args({QStringLiteral("//sleep")}));
    b.paintButton_Click();
    EXPECT_EQ(started(QStringLiteral("korbelle")), std::optional<QStringList>(QStringList{}));
    EXPECT_TRUE(shown.shown.isEmpty());
}

TEST_F(CommandBarTest, WithoutASoundDeviceOnlyThePlayingButtonsRefuse)
{
    support::NoSoundServer none;
    CommandBar &b = bar();
    for (QPushButton *button : {b.audioButton, b.alarmButton, b.cdButton}) {
        shown.clear();
        button->click();
        ASSERT_EQ(shown.shown.size(), 1) << button->objectName().toStdString();
        EXPECT_EQ(shown.shown.first().prompt, QStringLiteral("Your computer is not configured to play audio files"));
        EXPECT_EQ(shown.shown.first().buttons, 48);
        EXPECT_EQ(shown.shown.first().title, QStringLiteral("Sound Setup"));
    }
    EXPECT_EQ(started(QStringLiteral("tessivo"), 300), std::nullopt);
    b.videoButton_Click();
    EXPECT_EQ(started(QStringLiteral("tessivo")), Args({QStringLiteral("//video")}));
}

TEST_F(CommandBarTest, TheDvdButtonNeedsTheDvdNavigationAndADvdDrive)
{
    // The desktop's default programs play no part: a player named for DVDs
    // or none, the answer is the player program's own.
    support::ScratchFolder bin, plugins;
    support::ScopedPathFirst path(bin.root());
    ASSERT_TRUE(support::WriteStubProgram(bin.root(), QStringLiteral("xdg-mime")));
    CommandBar &b = bar();
    const auto cdDrive = support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom);
    const auto fixedDrive = support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed);
    const struct {
        const char *what;
        std::vector<DriveRecord> drives;
        bool navigation;
        bool plays;
    } rows[] = {
        {"a DVD drive and the navigation", {fixedDrive, cdDrive}, true, true},
        {"no DVD drive", {fixedDrive}, true, false},
        {"no DVD navigation", {fixedDrive, cdDrive}, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        std::optional<support::ScopedEnvironment> modules;
        if (!row.navigation)
            modules.emplace("VLC_PLUGIN_PATH", plugins.root());
        useDrives(row.drives);
        RecheckDvdPlayer();
        shown.clear();
        forgetStarts();
        b.dvdButton_Click();
        if (!row.plays) {
            ASSERT_EQ(shown.shown.size(), 1);
            EXPECT_EQ(shown.shown.first().prompt, QStringLiteral("DVD player is not available"));
            EXPECT_EQ(shown.shown.first().buttons, 48);
            EXPECT_EQ(shown.shown.first().title, QStringLiteral("DVD Player"));
            EXPECT_EQ(started(QStringLiteral("tessivo"), 200), std::nullopt);
        } else {
            EXPECT_TRUE(shown.shown.isEmpty());
            EXPECT_EQ(started(QStringLiteral("tessivo")), Args({QStringLiteral("//dvd")}));
        }
        // Asked once per run: a drive that goes later changes nothing.
        useDrives({fixedDrive});
        forgetStarts();
        shown.clear();
        b.dvdButton_Click();
        EXPECT_EQ(shown.shown.isEmpty(), row.plays);
        EXPECT_EQ(started(QStringLiteral("tessivo"), row.plays ? 5000 : 200),
                  row.plays ? std::optional(Args({QStringLiteral("//dvd")})) : std::nullopt);
    }
    EXPECT_EQ(support::StubArguments(bin.root(), QStringLiteral("xdg-mime"), 200), std::nullopt);
    RecheckDvdPlayer();
}

TEST_F(CommandBarTest, TheDoorsAndTheCdButtonFollowTheDrives)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QStringList commands;
    SetMciCommandHook([&commands](const QString &command) { commands << command; });
    CommandBar &b = bar();

    useDrives({});
    b.ejectButton_Click();
    b.closeButton_Click();
    ASSERT_EQ(shown.prompts(), QStringList(2, QStringLiteral("No valid CDs are available")));
    EXPECT_EQ(shown.shown.first().buttons, 0);
    EXPECT_FALSE(commands.contains(QStringLiteral("set cd door open")));

    // Two drives: the doors act on the first one.
    shown.clear();
    useDrives({support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom),
               support::FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom)});
    commands.clear();
    b.ejectButton_Click();
    EXPECT_TRUE(shown.shown.isEmpty());
    ASSERT_TRUE(DriveEntry);
    EXPECT_EQ(DriveEntry->Path(), QStringLiteral("/dev/sr0"));
    EXPECT_TRUE(commands.contains(QStringLiteral("set cd door open"))) << commands.join('|').toStdString();

    // A data disc is no CD to play; two audio discs start the player, which chooses.
    b.cdButton_Click();
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown.first().prompt, QStringLiteral("No CDs are available for playing"));
    EXPECT_EQ(shown.shown.first().title, QStringLiteral("CD Player"));
    EXPECT_EQ(started(QStringLiteral("tessivo"), 200), std::nullopt);

    shown.clear();
    useDrives({support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom),
               support::FakeDriveSource::drive(QStringLiteral("/dev/sr1"), drivetype::CdRom)},
              {QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1")});
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SingleImage), nullptr);
    EXPECT_TRUE(SingleImageOpen);
    b.cdButton_Click();
    EXPECT_TRUE(shown.shown.isEmpty());
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_EQ(started(QStringLiteral("tessivo")), Args({QStringLiteral("//cd")}));
    SetMciCommandHook(nullptr);
}

TEST_F(CommandBarTest, TheSliderAndMuteFollowChangesMadeElsewhere)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    CommandBar &b = bar();
    ASSERT_NE(CurrentAsyncMixer(), nullptr);
    server.pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("37%")});
    server.pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(), QStringLiteral("1")});
    // The change events reach the mixer's own thread; the next tick shows them.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return GetMixerVolume(mixer::Speakers) == 37 && GetMixerMute(mixer::SpeakersMute); },
                        5000));
    b.Timer1_Timer();
    EXPECT_EQ(b.Slider1->value(), 37);
    EXPECT_EQ(b.Volume->caption(), QStringLiteral("37% "));
    EXPECT_TRUE(b.ShowsMuted());
    EXPECT_EQ(GetMixerVolume(mixer::CdAudio), 100) << "the parts add no attenuation of their own";
    EXPECT_EQ(GetMixerVolume(mixer::WaveOut), 100);

    // The mute button and the slider reach the server.
    b.muteButton_Click();
    EXPECT_FALSE(b.ShowsMuted());
    b.ChangeVolume(64);
    EXPECT_EQ(b.Volume->caption(), QStringLiteral("64% "));
    ASSERT_TRUE(CurrentAsyncMixer()->settle(5000));
    EXPECT_EQ(server.outputPercent(), 64);
    EXPECT_FALSE(server.outputMuted());
}

TEST_F(CommandBarTest, AStoppedSoundServerNeverHoldsTheWindow)
{
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    CommandBar &b = bar();
    const qint64 pid = server.processId();
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGSTOP);
    bool posted = false;
    QTimer::singleShot(0, [&posted] { posted = true; });
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) {
        b.Timer1_Timer();
        b.ChangeVolume(30 + i);
        b.muteButton_Click();
    }
    // The server answers nothing for a second at least; the window did not wait for it.
    EXPECT_LT(clock.elapsed(), 500);
    QTest::qWait(20);
    EXPECT_TRUE(posted);
    ::kill(pid_t(pid), SIGCONT);
}

TEST_F(CommandBarTest, ChangeVolumeWritesTheSpeakersAndKeepsCdAndWaveAtFull)
{
    RecordingMixer recording;
    SetMixerBackend(&recording);
    CommandBar &b = bar();
    recording.writes.clear();
    b.ChangeVolume(40);
    // The server applies the CD and wave volumes on top of the speakers': at full they add nothing.
    EXPECT_EQ(recording.writes, (QStringList{"0=40", "4=100", "5=100"}));
    EXPECT_TRUE(b.Timer1->isActive());
    EXPECT_EQ(b.Volume->caption(), QStringLiteral("40% "));
}

TEST_F(CommandBarTest, TheFolderChooserChangesOnlyToAnotherFolder)
{
    CommandBar &b = bar();
    const QString shown = showFolder({QStringLiteral("a.jpg")});
    const QString other = makeFolder({QStringLiteral("b.jpg")}, QStringLiteral("Shown"));
    std::optional<QString> answer; // nothing: cancel
    windows.onChooseDirectory = [&](const QString &, const QString &) {
        ui::Form *chooser = windows.LoadWindow(AlbumWindow::ChooseDirectory);
        chooser->Show();
        QTimer::singleShot(20, [&, chooser] {
            if (answer) {
                ChosenFolder = *answer;
                DirectoryCancelled = false;
            }
            chooser->Hide();
        });
    };
    const struct {
        const char *name;
        std::optional<QString> answer;
        bool rereads;
    } cases[] = {
        {"cancel", std::nullopt, false},
        {"the same folder", shown, false},
        {"the same spelled otherwise", shown + QStringLiteral("/./"), false},
        // Letter case counts: another folder.
        {"another case", other, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CurrentFolder = shown;
        answer = c.answer;
        windows.directoryChanges = 0;
        b.DirectoryButton_Click();
        EXPECT_EQ(windows.chooserStarts.last(), shown);
        EXPECT_EQ(windows.directoryChanges, c.rereads ? 1 : 0);
        EXPECT_EQ(CurrentFolder, c.rereads ? other : shown);
    }
    EXPECT_EQ(b.DirectoryName->caption().trimmed(), other);

    // In album mode the chooser starts at the default folder, and a folder
    // chosen there leaves album mode.
    SaveSetting(keys::DefaultFolder, shown);
    AlbumMode = true;
    b.SetDirectoryCaptions(QStringLiteral("Album:"), QStringLiteral(" Holidays"));
    answer = shown;
    b.DirectoryButton_Click();
    EXPECT_EQ(windows.chooserStarts.last(), shown);
    EXPECT_FALSE(AlbumMode);
    EXPECT_EQ(b.DirectoryLabel->caption(), QStringLiteral("Folder:"));
    EXPECT_EQ(CurrentFolder, shown);
}

TEST_F(CommandBarTest, HomeGoesToTheDefaultFolderOrTheMediaFolder)
{
    CommandBar &b = bar();
    const QString elsewhere = showFolder({QStringLiteral("a.jpg")});
    support::ScratchFolder files;
    for (const QString &stored :
         {QString(), folder.filePath(QStringLiteral("missing")), files.write(QStringLiteral("file"), "x")}) {
        SaveSetting(keys::DefaultFolder, stored);
        CurrentFolder = elsewhere;
        AlbumMode = true;
        QTest::keyClick(b.refreshButton, Qt::Key_Home);
        EXPECT_EQ(CurrentFolder, Thumbnails::MediaFolder());
        EXPECT_FALSE(AlbumMode);
    }
}

TEST_F(CommandBarTest, TheBarsKeysTurnThePagesAndTabs)
{
    CommandBar &b = bar();
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'));
    showFolder(names);
    ThumbnailScroll *scroll = window->VScroll[1];
    ASSERT_GT(scroll->Max(), 0);
    QTest::keyClick(b.refreshButton, Qt::Key_PageUp);
    EXPECT_EQ(scroll->value(), 0);
    QTest::keyClick(b.refreshButton, Qt::Key_End);
    EXPECT_EQ(scroll->value(), scroll->Max());
    QTest::keyClick(b.refreshButton, Qt::Key_PageDown);
    EXPECT_EQ(scroll->value(), scroll->Max());
    QTest::keyClick(b.refreshButton, Qt::Key_PageUp);
    EXPECT_EQ(scroll->value(), scroll->Max() - 1);
    for (int tab : {3, 2, 1}) {
        QTest::keyClick(b.refreshButton, Qt::Key(Qt::Key_F1 + tab - 1), Qt::ControlModifier);
        EXPECT_EQ(window->CurrentTab(), tab);
    }
    QTest::keyClick(b.refreshButton, Qt::Key_Escape);
    EXPECT_EQ(windows.mainUnloads, 1);
}

TEST_F(CommandBarTest, TheAlbumChooserOpensJustAboveItsButton)
{
    CommandBar &b = bar();
    windows.albumSelectSize = QSize(3000, 2400);
    windows.RegisterWindow(AlbumWindow::AlbumSelect, [] { return std::make_unique<support::FakeAlbumWindow>(); });
    b.Move(0, 4770, 9405);
    b.albumButton_Click();
    ASSERT_EQ(windows.albumSelectPlaces.size(), 1u);
    const double left = twips::fromPixelsX(b.albumButton->x());
    const double width = twips::fromPixelsX(b.albumButton->width());
    const double top = twips::fromPixelsY(b.albumButton->y());
    EXPECT_EQ(windows.albumSelectPlaces[0].x(), std::lround(left + width / 2 - 1500 - 15));
    EXPECT_EQ(windows.albumSelectPlaces[0].y(), std::lround(top + b.Top() - 2400 - 30));
}

TEST_F(CommandBarTest, TheBarAsTheUserSeesIt)
{
    CommandBar &b = bar();
    b.SetDirectoryCaptions(QStringLiteral("Folder:"), b.FolderCaption(QStringLiteral("/home/user/Pictures/Summer")));
    b.Arrange(thumbnails::LayOutThumbnails(9600, 6000, 1440).commandBar);
    b.Move(0, 0, 9405);
    b.Show();
    QTest::qWait(50);
    support::SaveSnapshot(&b, QStringLiteral("quorvane_commandbar"));
    EXPECT_EQ(b.DirectoryLabel->caption(), QStringLiteral("Folder:"));
}
