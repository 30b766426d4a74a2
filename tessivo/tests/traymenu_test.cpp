// The tray menu of the player program's main window over fake windows: the
// menu itself, every item's state from what is there, the icon's clicks,
// the options and their entry files, the CD doors and Exit.
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/DvdAvailability.h"
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramVariables.h"
#include "common/ShortcutMaintenance.h"
#include "common/frmAbout.h"
#include "controls/GlobalHotkeyControl.h"
#include "controls/WorkAreaInfo.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/files/FileSystemObject.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "tessivo/Menu.h"
#include "tessivo/TrayIcon.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageBoxAnswers.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrayMenuCaptions.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace tessivo;

namespace {

// The menu's items in their order, the options' sub-menu in its place.
QList<QAction *> Items(const Menu &menu)
{
    QList<QAction *> items;
    for (QAction *action : menu.MenuTray->actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu *sub = action->menu()) {
            for (QAction *option : sub->actions())
                items << option;
            continue;
        }
        items << action;
    }
    return items;
}

QStringList Disabled(const Menu &menu)
{
    QStringList names;
    for (QAction *item : Items(menu))
        if (!item->isEnabled())
            names << item->objectName();
    return names;
}

QStringList Checked(const Menu &menu)
{
    QStringList names;
    for (QAction *item : Items(menu))
        if (item->isChecked())
            names << item->objectName();
    return names;
}

// A main window that loads only what its closing puts away: the data file
// of the test's program folder, the mixer and the hot keys (the real load
// moves into the program's own folder).
class ClosingMenu : public Menu {
public:
    std::optional<int> endedWith;
    ClosingMenu()
    {
        EndProgram = [this](int code) { endedWith = code; };
    }

protected:
    void Form_Load() override
    {
        OpenDataFile();
        OpenMixer(0);
        RegisterHotkeys();
    }
};

// A window whose activation is counted.
class CountingForm : public ui::Form {
public:
    int activations = 0;
    void Form_Activate() override { ++activations; }
};

class TrayMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        images = new support::CdImageFolder;
        music = new support::CdImage(images->make(QStringLiteral("music"), {{3, 3}}));
        second = new support::CdImage(images->make(QStringLiteral("second"), {{2}}));
    }
    static void TearDownTestSuite()
    {
        delete second;
        delete music;
        delete images;
        delete server;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(folder.isValid());
        for (const char *program : {"quorvane", "korbelle"})
            ASSERT_TRUE(support::WriteStubProgram(folder.path(), QString::fromLatin1(program)));
        GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
        ProgramClosing = false;
        setCdDrives({});
        // The DVD player is asked about afresh in each test.
        RecheckDvdPlayer();
        for (const SettingKey *key : {&keys::ShowSplashScreen, &keys::ShowPopupHelp, &keys::ShowSongChangePopup,
                                      &keys::ShowCaptions, &keys::AlarmStatus})
            DeleteSetting(*key);
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        DriveEntry = nullptr;
        FileSystem = nullptr;
    }

    // The drives: the system's, then each image as a CD drive (an audio CD
    // when it has tracks).
    void setCdDrives(const QList<const support::CdImage *> &discs, bool audio = true)
    {
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed));
        for (const support::CdImage *disc : discs) {
            drives->list.push_back(disc->record);
            if (audio)
                drives->audioDiscs.insert(disc->record.path);
        }
        FileSystem = std::make_shared<FileSystemObject>(drives);
    }
    // A program of the test's tool folder, first on the path.
    void writeTool(const QString &name, const QByteArray &script)
    {
        QFile file(tools.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script);
        file.close();
        file.setPermissions(QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
    }
    QStringList messages() const { return messageLog.messages(); }

    static support::PrivateSoundServer *server;
    static support::CdImageFolder *images;
    static support::CdImage *music;
    static support::CdImage *second;
    support::MessageLogFile messageLog;
    support::TempProgramFolder folder{false};
    QTemporaryDir tools;
    support::ScopedPathFirst toolsFirst{tools.path()};
    support::DesktopFolders desktop;
    std::shared_ptr<support::FakeDriveSource> drives;
    support::FakePlayerWindows windows;
};

support::PrivateSoundServer *TrayMenuTest::server = nullptr;
support::CdImageFolder *TrayMenuTest::images = nullptr;
support::CdImage *TrayMenuTest::music = nullptr;
support::CdImage *TrayMenuTest::second = nullptr;

const QString AlarmLines = QStringLiteral("\r\n\r\n(The alarm clock is currently running!\r\n"
                                          "Exiting will prevent the alarm clock from executing.)");

} // namespace

TEST(TrayMenuModel, TheItemsStandInTheirOrderWithTheOptionsInTheirSubMenu)
{
    Menu menu;
    QStringList shown;
    int items = 0, separators = 0;
    for (QAction *action : menu.MenuTray->actions()) {
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        (action->isSeparator() ? separators : items) += 1;
        if (QMenu *options = action->menu()) {
            for (QAction *option : options->actions()) {
                shown << option->text();
                ++items;
                EXPECT_TRUE(option->isCheckable()) << option->text().toStdString();
            }
        }
    }
    EXPECT_EQ(shown, support::TrayMenuCaptions());
    EXPECT_EQ(items, 23);
    EXPECT_EQ(separators, 4);
    ASSERT_NE(menu.mnuOptions->menu(), nullptr);
    EXPECT_EQ(menu.mnuOptions->menu()->actions().size(), 6);
    support::SaveSnapshot(menu.MenuTray, QStringLiteral("tessivo_traymenu"));
}

TEST_F(TrayMenuTest, EachItemsStateFollowsWhatIsThere)
{
    // The DVD player is the program's own: libVLC's DVD navigation (None:
    // not installed) and a DVD drive (any of the CD images' drives).
    QTemporaryDir noModules;
    enum class Dvd { None, Player, PlayerButOpen };
    const struct Row {
        const char *what;
        bool sound;
        QList<const support::CdImage *> cds;
        bool audio;
        bool playing;
        bool discLoaded;
        QString claimed; // a caption another program holds
        Dvd dvd;
        bool entries;
        QStringList settings; // splash, help, song change, captions, alarm ("-": not stored)
        QStringList disabled;
        QStringList checked;
    } rows[] = {
        // clang-format off
        {"nothing there, nothing stored",
         true, {}, true, false, false, {}, Dvd::None, false, {"-", "-", "-", "-", "-"},
         {"mnuCD", "mnuOpenCD", "mnuCloseCD", "mnuDVD"},
         {"mnuSplash", "mnuHelp", "mnuSongChange"}},
        {"no sound device, the album program runs",
         false, {music}, true, false, false, presence::QuorvaneCaption, Dvd::Player, false, {"-", "-", "-", "-", "-"},
         {"mnuQuorvane", "mnuAudio", "mnuCD", "mnuSleep", "mnuAlarm"},
         {"mnuSplash", "mnuHelp", "mnuSongChange"}},
        {"the sound is back, an audio CD, the paint program runs, both entries",
         true, {music}, true, false, false, presence::KorbelleCaption, Dvd::Player, true, {"-", "-", "-", "-", "-"},
         {"mnuKorbelle"},
         {"mnuStartup", "mnuQuickLaunch", "mnuSplash", "mnuHelp", "mnuSongChange"}},
        {"a CD without audio",
         true, {music}, false, false, false, {}, Dvd::None, false, {"1", "1", "1", "1", "Off"},
         {"mnuCD", "mnuDVD"},
         {"mnuSplash", "mnuHelp", "mnuCaptions", "mnuSongChange"}},
        {"two audio CDs, one playing",
         true, {music, second}, true, true, false, {}, Dvd::Player, false, {"0", "0", "0", "0", "On"},
         {"mnuCD"},
         {"mnuAlarm"}},
        {"the CD player holds a disc, the DVD player is open",
         true, {music}, true, false, true, {}, Dvd::PlayerButOpen, false, {"01", "abc", "abc", "01", "off"},
         {"mnuCD", "mnuDVD"},
         {"mnuAlarm", "mnuSplash", "mnuHelp", "mnuSongChange"}},
        {"odd values",
         true, {music}, true, false, false, {}, Dvd::Player, false, {" 1", "", "2", "true", "Off"},
         {},
         {"mnuSplash", "mnuHelp"}},
        {"more odd values",
         true, {music}, true, false, false, {}, Dvd::Player, false, {"abc", "2", "1.0", " 1", "ON"},
         {},
         {"mnuAlarm", "mnuHelp", "mnuSongChange"}},
        // clang-format on
    };
    Menu menu;
    const SettingKey *keys[] = {&keys::ShowSplashScreen, &keys::ShowPopupHelp, &keys::ShowSongChangePopup,
                                &keys::ShowCaptions, &keys::AlarmStatus};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        std::unique_ptr<support::NoSoundServer> silence;
        if (!row.sound)
            silence = std::make_unique<support::NoSoundServer>();
        setCdDrives(row.cds, row.audio);
        if (row.playing) {
            DriveEntry = FileSystem->Drives().back();
            InitCDDevice();
            PlayCDAudio();
            ASSERT_TRUE(support::WaitFor([] { return IsCDPlaying(); }));
        }
        windows.playCD.discLoaded = row.discLoaded;
        std::unique_ptr<presence::PresenceServer> other;
        if (!row.claimed.isEmpty()) {
            other = std::make_unique<presence::PresenceServer>(row.claimed);
            ASSERT_TRUE(other->claim());
        }
        std::optional<support::ScopedEnvironment> modules;
        if (row.dvd == Dvd::None)
            modules.emplace("VLC_PLUGIN_PATH", noModules.path());
        RecheckDvdPlayer();
        menu.mnuDVD->setEnabled(row.dvd != Dvd::PlayerButOpen);
        QFile::remove(FindStartupShortcut(QStringLiteral("Tessivo")));
        QFile::remove(QuickLaunchShortcutPath(QStringLiteral("Tessivo")));
        if (row.entries) {
            ASSERT_TRUE(CreateStartupShortcut({}, QStringLiteral("Tessivo"), QStringLiteral("/p/tessivo"), {}));
            ASSERT_TRUE(CreateQuickLaunchShortcut({}, {}, QStringLiteral("/p/tessivo"), {}));
        }
        for (int i = 0; i < 5; ++i) {
            if (row.settings[i] == QLatin1String("-"))
                DeleteSetting(*keys[i]);
            else
                SaveSetting(*keys[i], row.settings[i]);
        }

        menu.UpdateTrayMenu();
        EXPECT_EQ(Disabled(menu), row.disabled);
        EXPECT_EQ(Checked(menu), row.checked);
        CloseAllMCIDevices();
        DriveEntry = nullptr;
    }
}

TEST_F(TrayMenuTest, TheMenuShowingSetsTheStatesAndAsksForTheDvdPlayerOncePerRun)
{
    // No program of the desktop is named for DVDs; the program plays them
    // itself from the drive there.
    ASSERT_TRUE(support::WriteStubProgram(tools.path(), QStringLiteral("xdg-mime")));
    setCdDrives({music}, false);
    Menu menu;
    menu.mnuCD->setEnabled(true);
    emit menu.MenuTray->aboutToShow();
    EXPECT_TRUE(menu.mnuDVD->isEnabled());
    EXPECT_FALSE(menu.mnuCD->isEnabled()) << "no audio CD";

    // The drive goes: the answer of this run stands, and nothing outside is asked.
    setCdDrives({});
    for (int i = 0; i < 3; ++i)
        emit menu.MenuTray->aboutToShow();
    EXPECT_TRUE(menu.mnuDVD->isEnabled());
    EXPECT_EQ(support::StubArguments(tools.path(), QStringLiteral("xdg-mime"), 200), std::nullopt);

    // The next run, without a drive, greys it.
    RecheckDvdPlayer();
    menu.UpdateTrayMenu();
    EXPECT_FALSE(menu.mnuDVD->isEnabled());
}

TEST_F(TrayMenuTest, AClickOrDoubleClickOpensTheAlbumProgramOnceAndNotWhileItRuns)
{
    Menu menu;
    menu.TrayIcon_Activated(QSystemTrayIcon::Trigger);
    menu.TrayIcon_Activated(QSystemTrayIcon::DoubleClick);
    menu.TrayIcon_Activated(QSystemTrayIcon::Context);
    ASSERT_TRUE(support::StubArguments(folder.path(), QStringLiteral("quorvane")));
    EXPECT_EQ(*support::StubArguments(folder.path(), QStringLiteral("quorvane")), QStringList());
    support::Settle(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(support::StubStarts(folder.path(), QStringLiteral("quorvane")), 1);

    presence::PresenceServer album(presence::QuorvaneCaption);
    ASSERT_TRUE(album.claim());
    menu.TrayIcon_Activated(QSystemTrayIcon::DoubleClick);
    support::Settle(500);
    EXPECT_EQ(support::StubStarts(folder.path(), QStringLiteral("quorvane")), 1);
    EXPECT_FALSE(menu.mnuQuorvane->isEnabled());

    // The paint program's item starts its program.
    menu.mnuKorbelle->trigger();
    EXPECT_TRUE(support::StubArguments(folder.path(), QStringLiteral("korbelle")));
}

TEST_F(TrayMenuTest, TheOptionsWriteTheirSettingsAtOnceAndHelpShowsTheActiveWindowsTips)
{
    Menu menu;
    menu.UpdateTrayMenu();
    const struct {
        QAction *item;
        const SettingKey &key;
    } options[] = {
        {menu.mnuSplash, keys::ShowSplashScreen},
        {menu.mnuHelp, keys::ShowPopupHelp},
        {menu.mnuCaptions, keys::ShowCaptions},
        {menu.mnuSongChange, keys::ShowSongChangePopup},
    };
    CountingForm active;
    ActiveForm = &active;
    for (const auto &option : options) {
        SCOPED_TRACE(option.item->objectName().toStdString());
        const bool before = option.item->isChecked();
        option.item->trigger();
        EXPECT_EQ(option.item->isChecked(), !before);
        EXPECT_EQ(GetSetting(option.key), !before ? QStringLiteral("1") : QStringLiteral("0"));
        option.item->trigger();
        EXPECT_EQ(option.item->isChecked(), before);
        EXPECT_EQ(GetSetting(option.key), before ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Help went off and on again: the flag follows, the active window ran its activation once.
    EXPECT_TRUE(ShowPopupHelpFlag);
    EXPECT_EQ(active.activations, 1);
    menu.mnuHelp->trigger();
    EXPECT_FALSE(ShowPopupHelpFlag);
    EXPECT_EQ(active.activations, 1);
    ActiveForm.clear();
}

TEST_F(TrayMenuTest, TheStartUpAndMenuEntriesStartThisProgramFromAnAwkwardFolderAndGoAloneWhenSwitchedOff)
{
    QTemporaryDir parent;
    const QString programs = parent.filePath(QStringLiteral("a b%c\"$d"));
    ASSERT_TRUE(QDir().mkpath(programs));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(programs));
    Menu menu;
    menu.UpdateTrayMenu();
    const QString startup = FindStartupShortcut(QStringLiteral("Tessivo"));
    const QString launcher = QuickLaunchShortcutPath(QStringLiteral("Tessivo"));
    // Other entries beside ours stay whatever happens to ours.
    const QString neighbour = QFileInfo(startup).path() + QStringLiteral("/tessivo-other.desktop");
    QDir().mkpath(QFileInfo(startup).path());
    support::WriteFile(neighbour, "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");

    for (const auto &[item, path] : {std::pair{menu.mnuStartup, startup}, std::pair{menu.mnuQuickLaunch, launcher}}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        ASSERT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(support::DesktopEntryProblems(path), QString());
        EXPECT_EQ(desktop::ParseExecValue(support::DesktopEntryValue(path, QStringLiteral("Exec"))),
                  QStringList{programs + QStringLiteral("/tessivo")});
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(QFileInfo::exists(neighbour));
    QDir::setCurrent(previous);
}

TEST_F(TrayMenuTest, AStartUpNameHeldByAFolderOrALinkIsLeftAloneAndTheTickSaysSo)
{
    Menu menu;
    const QString startup = FindStartupShortcut(QStringLiteral("Tessivo"));
    QDir().mkpath(QFileInfo(startup).path());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("someone.desktop"));
    const QByteArray theirs = "[Desktop Entry]\nType=Application\nName=Someone\nExec=someone\n";
    support::WriteFile(target, theirs);

    const struct {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(startup)); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(target, startup)); }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("gone")), startup)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        menu.UpdateTrayMenu();
        EXPECT_FALSE(menu.mnuStartup->isChecked());
        menu.mnuStartup->trigger(); // on: nothing is written through it
        EXPECT_FALSE(menu.mnuStartup->isChecked());
        menu.mnuStartup->trigger();
        EXPECT_FALSE(menu.mnuStartup->isChecked());
        EXPECT_TRUE(QFileInfo(startup).isSymLink() || QFileInfo(startup).isDir());
        EXPECT_EQ(support::ContentsOf(target), theirs);
        if (QFileInfo(startup).isSymLink())
            QFile::remove(startup);
        else
            QDir(startup).removeRecursively();
    }
}

TEST_F(TrayMenuTest, TheDoorItemsUseTheOnlyDriveAskAmongSeveralAndSayWhenThereIsNone)
{
    Menu menu;
    support::FakeDoors doors;

    // None.
    menu.mnuOpenCD->trigger();
    menu.mnuCloseCD->trigger();
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("CD Player\tNo valid CDs are available"),
                                       QStringLiteral("CD Player\tNo valid CDs are available")}));

    // One: opened, then closed (nothing in it), the CD player closed with it.
    setCdDrives({music});
    ASSERT_NE(windows.playCD.form(), nullptr);
    menu.mnuOpenCD->trigger();
    const std::shared_ptr<support::FakeDoor> door = doors.door(music->record.path);
    EXPECT_EQ(door->opened, 1);
    ASSERT_TRUE(DriveEntry);
    EXPECT_EQ(DriveEntry->Path(), music->record.path);
    EXPECT_EQ(windows.unloaded, QStringList{QStringLiteral("PlayCD")});
    menu.mnuCloseCD->trigger();
    EXPECT_EQ(door->closed, 1);
    // Closed with a disc in it: the disc is there, nothing to do.
    menu.mnuCloseCD->trigger();
    EXPECT_EQ(door->closed, 1);

    // Two: the chooser, modal at the bottom right; Cancel does nothing.
    setCdDrives({music, second});
    bool modal = false;
    double left = 0, top = 0;
    QTimer::singleShot(200, [&] {
        ui::Form *chooser = windows.cdDriveSelect.loadedForm();
        ASSERT_NE(chooser, nullptr);
        modal = chooser->isModalShown();
        left = chooser->Left() + chooser->Width();
        top = chooser->Top() + chooser->Height();
        CdDriveCancelled = true;
        chooser->Unload();
    });
    menu.mnuOpenCD->trigger();
    EXPECT_TRUE(modal);
    EXPECT_DOUBLE_EQ(left, menu.SysInfo->WorkAreaLeft() + menu.SysInfo->WorkAreaWidth() - 360);
    EXPECT_DOUBLE_EQ(top, menu.SysInfo->WorkAreaTop() + menu.SysInfo->WorkAreaHeight() - 120);
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(doors.door(second->record.path)->opened, 0);
}

TEST_F(TrayMenuTest, ExitAsksWithTheAlarmLinesAndNoChangesNothing)
{
    ClosingMenu menu;
    menu.Load();
    SaveSetting(keys::AlarmStatus, QStringLiteral("off"));
    {
        support::MessageBoxAnswers answers({QStringLiteral("&No")});
        menu.mnuExit->trigger();
        EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Exit")});
    }
    support::Settle(100);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(ProgramClosing);
    EXPECT_FALSE(menu.endedWith);
    menu.Unload();
}

TEST_F(TrayMenuTest, ExitClosesThePlayersThenEveryWindowThenTheRestInOrder)
{
    support::TempProgramFolder program; // with the data file
    for (const char *name : {"quorvane", "korbelle"})
        ASSERT_TRUE(support::WriteStubProgram(program.path(), QString::fromLatin1(name)));
    ClosingMenu menu;
    menu.Load();
    ASSERT_TRUE(DataConnection.isOpen());
    AddTrayIcon(&menu, QStringLiteral("Tessivo"), {menu.MenuTray, menu.mnuExit, {}, {}});
    ASSERT_TRUE(TrayShown(&menu));
    for (support::FakeWindow *window : {&windows.playDVD, &windows.playList2, &windows.sleepTimer})
        ASSERT_NE(window->form(), nullptr);
    for (PlayerFace *face :
         {static_cast<PlayerFace *>(&windows.singleVideo), static_cast<PlayerFace *>(&windows.playCD),
          static_cast<PlayerFace *>(&windows.browser), static_cast<PlayerFace *>(&windows.singleAudio)})
        ASSERT_NE(face->form(), nullptr);
    AboutBox().Show(false);
    AboutBox().Unloaded.connect([this] { windows.unloaded << QStringLiteral("frmAbout"); });
    // What is still there as the last window goes.
    bool dataFileOpenAtTheEnd = false;
    windows.singleAudio.window()->Unloaded.connect(
        [&] { dataFileOpenAtTheEnd = DataConnection.isOpen() && ProgramClosing && !TrayShown(&menu); });

    // "off" is not "Off": the alarm counts as set.
    SaveSetting(keys::AlarmStatus, QStringLiteral("off"));
    menu.mnuExit->trigger(); // answered Yes (the default)
    EXPECT_EQ(
        support::ContentsOf(messageLog.path()),
        (QStringLiteral("Exit\tAre you sure you wish to exit the Tessivo program?") + AlarmLines + u'\n').toUtf8());
    ASSERT_TRUE(support::WaitFor([&] { return menu.endedWith.has_value(); }));
    EXPECT_EQ(*menu.endedWith, 0);
    EXPECT_FALSE(menu.isLoaded());
    ASSERT_GE(windows.unloaded.size(), 7);
    EXPECT_EQ(windows.unloaded.mid(0, 5), (QStringList{"SingleVideo", "PlayCD", "PlayDVD", "frmAbout", "PlayList2"}));
    QStringList rest = windows.unloaded.mid(5);
    rest.sort();
    EXPECT_EQ(rest, (QStringList{"Browser", "SingleAudio", "SleepTimer"}));
    EXPECT_TRUE(dataFileOpenAtTheEnd) << "the windows go before the tray icon's end and the data file";
    EXPECT_FALSE(DataConnection.isOpen());
    for (GlobalHotkeyControl *key : menu.Hotkeys())
        EXPECT_EQ(key->hKey(), 0) << key->objectName().toStdString();
    EXPECT_FALSE(TrayShown(&menu));
    EXPECT_EQ(ExistingAboutBox(), nullptr);
}

TEST_F(TrayMenuTest, APlaylistEditorKeptOpenKeepsTheProgramAndItsIcon)
{
    support::TempProgramFolder program;
    ClosingMenu menu;
    menu.Load();
    AddTrayIcon(&menu, QStringLiteral("Tessivo"), {menu.MenuTray, menu.mnuExit, {}, {}});
    windows.playList2.refusesUnload = true;
    ASSERT_NE(windows.playList2.form(), nullptr);
    windows.playList2.window()->Show();

    menu.mnuExit->trigger();
    support::Settle(300);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Exit\tAre you sure you wish to exit the Tessivo program?")});
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_FALSE(menu.endedWith);
    EXPECT_FALSE(ProgramClosing);
    EXPECT_TRUE(TrayShown(&menu));
    EXPECT_TRUE(DataConnection.isOpen());
    EXPECT_TRUE(windows.playList2.loadedForm());
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, windows.playList2.window())
        << "the editor has the focus";

    windows.playList2.refusesUnload = false;
    windows.playList2.form();
    menu.Unload();
    EXPECT_EQ(menu.endedWith, 0);
}

TEST_F(TrayMenuTest, TheSoundItemsStartTheDesktopsToolsAndAboutShowsItsBox)
{
    Menu menu;
    // The desktop's tools are stand-ins first on the path.
    ASSERT_TRUE(support::WriteStubProgram(tools.path(), QStringLiteral("pavucontrol")));
    menu.mnuMixer->trigger();
    const std::optional<QStringList> mixer = support::StubArguments(tools.path(), QStringLiteral("pavucontrol"));
    ASSERT_TRUE(mixer);
    EXPECT_EQ(*mixer, QStringList());
    menu.mnuMMProperties->trigger();
    EXPECT_TRUE(
        support::WaitFor([&] { return support::StubStarts(tools.path(), QStringLiteral("pavucontrol")) == 2; }));
    {
        support::ScopedEnvironment path("PATH", tools.filePath(QStringLiteral("nothing")));
        menu.mnuMMProperties->trigger();
    }
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("\tThe sound settings program is missing.")))
        << messages().last().toStdString();

    menu.mnuAbout->trigger();
    ASSERT_NE(ExistingAboutBox(), nullptr);
    EXPECT_TRUE(ExistingAboutBox()->isVisible());
    EXPECT_FALSE(ExistingAboutBox()->isModalShown());
    ExistingAboutBox()->Unload();
    ReleaseAboutBox();
}

TEST_F(TrayMenuTest, InAReadOnlyAutostartFolderTheTickFollowsWhatIsThere)
{
    QString whyNot;
    if (!support::EnterPrivateMountNamespace(&whyNot))
        GTEST_SKIP() << whyNot.toStdString();
    const std::unique_ptr<support::PrivateTmpfs> config = support::PrivateTmpfs::Mount(1 << 20, &whyNot);
    if (!config)
        GTEST_SKIP() << whyNot.toStdString();
    support::ScopedEnvironment configHome("XDG_CONFIG_HOME", config->path());
    Menu menu;
    const QString startup = FindStartupShortcut(QStringLiteral("Tessivo"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(startup).path()));

    // Nothing there and nothing can be written: the tick stays off.
    ASSERT_TRUE(config->setReadOnly(true));
    menu.UpdateTrayMenu();
    menu.mnuStartup->trigger();
    EXPECT_FALSE(menu.mnuStartup->isChecked());
    EXPECT_FALSE(QFileInfo::exists(startup));

    // Our entry there and it cannot be removed: the tick stays on, the entry too.
    ASSERT_TRUE(config->setReadOnly(false));
    ASSERT_TRUE(CreateStartupShortcut({}, QStringLiteral("Tessivo"), QStringLiteral("/p/tessivo"), {}));
    ASSERT_TRUE(config->setReadOnly(true));
    menu.UpdateTrayMenu();
    ASSERT_TRUE(menu.mnuStartup->isChecked());
    menu.mnuStartup->trigger();
    EXPECT_TRUE(menu.mnuStartup->isChecked());
    EXPECT_TRUE(QFileInfo(startup).isFile());
    config->setReadOnly(false);
}
