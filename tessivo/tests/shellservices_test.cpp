// The player program's shell services: the keys every window shares, the
// message centred on a window, the program's activation, folder changes,
// the work area changing, the players' context-menu commands, and the
// skinned windows' region and frame.
#include "common/Mixer.h"
#include "common/MsgBoxEnhanced.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/WindowMessage.h"
#include "controls/ExplorerTreeView.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/FolderWatch.h"
#include "platform/settings/Settings.h"
#include "tessivo/FormFrame.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/PlayerActions.h"
#include "tessivo/TessivoServices.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Pixels.h"
#include "tests/support/RecordingActions.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

// A window that counts its activations and notes the messages reaching it.
class NotingForm : public ui::Form {
public:
    int activations = 0;
    QList<unsigned> reached;
    void Form_Activate() override { ++activations; }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == WindowMessageEvent::eventType())
            reached << static_cast<WindowMessageEvent *>(e)->message;
        return ui::Form::event(e);
    }
};

class ShellServices : public ::testing::Test {
protected:
    void SetUp() override { SetProgramServices(&services); }
    void TearDown() override
    {
        SetProgramServices(nullptr);
        ActiveForm.clear();
        FindFilesLoaded = false;
        FileSystem.reset();
    }
    QStringList messages() const { return messageLog.messages(); }

    TessivoServices services;
    support::FakePlayerWindows windows;
    support::RecordingActions actions;
    support::MessageLogFile messageLog;
};

} // namespace

TEST_F(ShellServices, TheCommonKeysByCodeAndShiftState)
{
    const support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    ASSERT_TRUE(OpenMixer(0));
    server.pactl({QStringLiteral("set-sink-volume"), support::PrivateSoundServer::sinkName(), QStringLiteral("50%")});
    server.pactl({QStringLiteral("set-sink-mute"), support::PrivateSoundServer::sinkName(), QStringLiteral("0")});
    Menu menu;

    struct Case {
        int key, shift;
        int volume;       // the speakers afterwards
        bool muted;       // and their mute
        bool closed;      // the window unloaded
        bool searchShown; // the search window asked for
    };
    const int F6 = vk::F1 + 5, F7 = vk::F1 + 6, F8 = vk::F1 + 7, F = vk::KeyA + 5;
    const Case cases[] = {
        {F6, 0, 49, false, false, false},
        {F7, 0, 50, false, false, false},
        {F7, 0, 51, false, false, false},
        {F8, 0, 51, true, false, false},
        {F8, 0, 51, false, false, false},
        {F6, vk::AltMask, 51, false, false, false},
        {F, vk::CtrlMask | vk::ShiftMask, 51, false, false, false},
        {vk::Escape, vk::ShiftMask, 51, false, false, false},
        {vk::F1 + 4, 0, 51, false, false, false},
        {F, vk::CtrlMask, 51, false, false, true},
        {vk::Escape, 0, 51, false, true, false},
    };
    for (const Case &c : cases) {
        ui::Form form;
        form.Load();
        windows.calls.clear();
        HandleFormKeyDown(&form, c.key, c.shift, false, false);
        const QString which = QStringLiteral("key %1 shift %2").arg(c.key).arg(c.shift);
        EXPECT_EQ(server.outputPercent(), c.volume) << qPrintable(which);
        EXPECT_EQ(server.outputMuted(), c.muted) << qPrintable(which);
        EXPECT_EQ(!form.isLoaded(), c.closed) << qPrintable(which);
        EXPECT_EQ(windows.calls.contains(QStringLiteral("FindFiles.form")), c.searchShown) << qPrintable(which);
    }

    // Ctrl+F does nothing while the search's tray item is greyed.
    menu.mnuSearch->setEnabled(false);
    windows.calls.clear();
    HandleFormKeyDown(nullptr, F, vk::CtrlMask, false, false);
    EXPECT_TRUE(windows.calls.isEmpty());
    CloseMixer();
}

TEST_F(ShellServices, F5ReadsTheFolderTreeAgainOnlyWhenAskedTo)
{
    auto drives = std::make_shared<support::FakeDriveSource>();
    drives->list = {support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed)};
    FileSystem = std::make_shared<FileSystemObject>(drives);
    ui::Form form;
    auto *tree = new ExplorerTreeView(&form);
    tree->setObjectName(QStringLiteral("FolderTree"));
    tree->initNew();
    form.Load();
    tree->SetUpdateFlag();
    HandleFormKeyDown(&form, vk::F1 + 4, 0, true, false);
    EXPECT_TRUE(tree->UpdatePending()) << "the audio player's F5 does nothing";
    HandleFormKeyDown(&form, vk::F1 + 4, 0, false, true);
    EXPECT_FALSE(tree->UpdatePending()) << "the search window's F5 reads the tree again";
    EXPECT_TRUE(form.isLoaded());
}

TEST_F(ShellServices, AMessageCentresOnItsWindowAndThenOnTheScreenAgain)
{
    GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
    ui::Form normal;
    normal.Load();
    EXPECT_EQ(ShowFormMessage(&normal, QStringLiteral("first"), 48, QStringLiteral("Audio Player")), 1);
    EXPECT_EQ(GlobalMsgBox().StartUpPosition(), 2);

    ui::Form minimised;
    minimised.Load();
    minimised.setWindowStateCode(ui::state::Minimized);
    GlobalMsgBox().setStartUpPosition(0);
    EXPECT_EQ(ShowFormMessage(&minimised, QStringLiteral("second"), 0, QString()), 1);
    EXPECT_EQ(GlobalMsgBox().StartUpPosition(), 2);
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Audio Player\tfirst"), QStringLiteral("Tessivo\tsecond")}));
    ReleaseGlobalMsgBox();
}

TEST_F(ShellServices, TheProgramBecomingActiveReadsTheHelpOptionAgainAndActivatesTheLastWindowOnce)
{
    Menu menu;
    ASSERT_TRUE(HookWindow(&menu));
    NotingForm last;
    last.Load();
    ActiveForm = &last;
    SaveSetting(keys::ShowPopupHelp, QStringLiteral("1"));
    SendWindowMessage(&menu, wm::ActivateApp, 1, 0);
    EXPECT_TRUE(ShowPopupHelpFlag);
    EXPECT_TRUE(menu.mnuHelp->isChecked());
    EXPECT_EQ(last.activations, 1);

    // Another program switches the help off: it writes the settings file itself.
    {
        QSaveFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nShowPopupHelp=0\n");
        ASSERT_TRUE(file.commit());
    }
    SendWindowMessage(&menu, wm::ActivateApp, 1, 0);
    EXPECT_FALSE(ShowPopupHelpFlag);
    EXPECT_FALSE(menu.mnuHelp->isChecked());
    EXPECT_EQ(last.activations, 2);
    SendWindowMessage(&menu, wm::ActivateApp, 0, 0);
    EXPECT_EQ(last.activations, 2) << "the program going inactive activates nothing";
    UnhookWindow(&menu);
    DeleteSetting(keys::ShowPopupHelp);
}

TEST_F(ShellServices, FoldersChangingMarkTheSearchTreeOnlyWhileTheSearchWindowIsLoaded)
{
    QTemporaryDir dir;
    auto drives = std::make_shared<support::FakeDriveSource>();
    drives->list = {support::FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed)};
    FileSystem = std::make_shared<FileSystemObject>(drives);
    ShownFolders::instance().add(dir.path());
    Menu menu;
    ASSERT_TRUE(HookWindow(&menu));
    ASSERT_TRUE(StartShellNotify(&menu));

    // Each change on a fresh tree: the mark is taken off only by reading the tree again.
    auto marks = [&](const std::function<void()> &change, bool loaded) {
        ExplorerTreeView fresh;
        windows.findFiles.folderTree = &fresh;
        FindFilesLoaded = loaded;
        change();
        const bool marked = support::WaitFor([&] { return fresh.UpdatePending(); }, 3000);
        windows.findFiles.folderTree = nullptr;
        return marked;
    };
    QDir here(dir.path());
    EXPECT_TRUE(marks([&] { here.mkdir(QStringLiteral("made")); }, true)) << "folder made";
    EXPECT_TRUE(marks([&] { here.rename(QStringLiteral("made"), QStringLiteral("renamed")); }, true))
        << "folder renamed";
    EXPECT_TRUE(marks([&] { here.rmdir(QStringLiteral("renamed")); }, true)) << "folder removed";
    EXPECT_FALSE(marks([&] { support::Touch(dir.filePath(QStringLiteral("song.mp3"))); }, true)) << "a file made";
    EXPECT_FALSE(marks([&] { here.mkdir(QStringLiteral("unseen")); }, false)) << "the search window is not loaded";
    EXPECT_TRUE(marks([&] { here.rmdir(QStringLiteral("unseen")); }, true)) << "the watch still runs";

    StopShellNotify();
    UnhookWindow(&menu);
    ShownFolders::instance().remove(dir.path());
}

TEST_F(ShellServices, ASmallerWorkAreaShrinksTheBrowserButNotAMaximisedOne)
{
    Menu menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QScreen *screen = menu.screen();
    const QRect full = screen->geometry(), before = screen->availableGeometry();
    ui::Form *browser = windows.browser.form();
    ASSERT_NE(browser, nullptr);
    BrowserOpen = true;
    const int wide = full.width() * 15 + 3000, tall = full.height() * 15 + 3000;
    browser->Move(600, 450, wide, tall);
    const QRect smaller(full.x(), full.y(), full.width() - 200, full.height() - 100);
    ASSERT_TRUE(support::SetWorkArea(smaller));
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->Left(), 600);
    EXPECT_EQ(browser->Top(), 450);
    EXPECT_EQ(browser->Width(), smaller.width() * 15);
    EXPECT_EQ(browser->Height(), smaller.height() * 15);

    // Maximised, or not open: left alone.
    browser->Move(600, 450, wide, tall);
    browser->setWindowStateCode(ui::state::Maximized);
    const double maximisedWidth = browser->Width();
    ASSERT_TRUE(support::SetWorkArea(before));
    ASSERT_TRUE(support::SetWorkArea(smaller));
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->Width(), maximisedWidth);
    browser->setWindowStateCode(ui::state::Normal);
    browser->Move(600, 450, wide, tall);
    BrowserOpen = false;
    ASSERT_TRUE(support::SetWorkArea(before));
    ASSERT_TRUE(support::SetWorkArea(smaller));
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->Width(), wide) << "no browser open";
    ASSERT_TRUE(support::SetWorkArea(before));
}

TEST_F(ShellServices, EachContextMenuCommandReachesItsActionAndTarget)
{
    const std::pair<quint32, const char *> table[] = {
        {1011, "Play audio"},     {1012, "Pause audio"},       {1013, "Stop audio"}, {1014, "Rewind audio"},
        {1015, "JumpBack audio"}, {1016, "JumpForward audio"}, {1017, "Next audio"}, {1021, "Play CD"},
        {1022, "Pause CD"},       {1023, "Stop CD"},           {1024, "Rewind CD"},  {1025, "JumpBack CD"},
        {1026, "JumpForward CD"}, {1027, "NextTrackStep"},
    };
    for (const auto &[id, action] : table) {
        actions.calls.clear();
        EXPECT_TRUE(PlayerSystemMenuCommand(id)) << id;
        EXPECT_EQ(actions.calls, QStringList{QString::fromLatin1(action)}) << id;
    }
    actions.calls.clear();
    for (quint32 other : {0u, 1010u, 1018u, 1019u, 1020u, 1028u})
        EXPECT_FALSE(PlayerSystemMenuCommand(other)) << other;
    EXPECT_TRUE(actions.calls.isEmpty());

    // The main window's own procedure hands its commands on too.
    Menu menu;
    ASSERT_TRUE(HookWindow(&menu));
    SendWindowMessage(&menu, wm::SysCommand, 1013, 0);
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("Stop audio")});
    UnhookWindow(&menu);
}

TEST_F(ShellServices, AnAcceptedContextMenuCommandStopsAtThePlayersFilter)
{
    NotingForm player;
    player.Load();
    SystemMenu *menu = SystemMenu::of(&player);
    menu->AppendItem(1013, QStringLiteral("Stop"));
    menu->AppendItem(1018, QStringLiteral("Not a player command"));
    HookTaskbarMenu(&player);
    HookTaskbarMenu(&player); // once is enough
    const QList<QAction *> items = menu->menu()->actions();
    ASSERT_EQ(items.size(), 2);

    items[0]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("Stop audio")});
    EXPECT_TRUE(player.reached.isEmpty()) << "an accepted command never reaches the window";

    items[1]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(player.reached, QList<unsigned>{wm::SysCommand});
    EXPECT_EQ(actions.calls.size(), 1);

    UnhookTaskbarMenu(&player);
    items[0]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.calls.size(), 1) << "unhooked, the command goes to the window";
    EXPECT_EQ(player.reached.size(), 2);
}

TEST(FormFrame, RegionAndLinesOfABorderlessWindow)
{
    ui::Form form;
    form.setBorderStyle(ui::border::None);
    form.setAutoRedraw(true);
    form.Move(0, 0, 4215, 3480);
    form.surface().setBackColor(RGB(0, 0, 255));
    DrawFormFrame(&form);
    EXPECT_EQ(form.mask().boundingRect(), QRect(QPoint(2, 0), QPoint(277, 228)));
    EXPECT_EQ(form.mask().rectCount(), 1);
    EXPECT_EQ(GetFormInnerWidth(&form), 4215);

    const QImage &image = form.surface().image();
    support::SaveSnapshot(image, QStringLiteral("tessivo_form_frame"));
    using support::PixelAt;
    // The first light line runs from (0, 0) to (4170, 0) without its end.
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 272, 0), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 277, 0), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 278, 0), RGB(0, 0, 255));
    // The eighth light line, one pixel further in each step.
    EXPECT_EQ(PixelAt(image, 100, 7), RGB(164, 164, 164));
    EXPECT_EQ(PixelAt(image, 7, 100), RGB(164, 164, 164));
    // The first dark bottom line from (-15, 3420) to (4140, 3420).
    EXPECT_EQ(PixelAt(image, 0, 228), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 275, 228), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 276, 228), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 275, 100), RGB(0, 0, 0)) << "the first dark right line";
    EXPECT_EQ(PixelAt(image, 266, 100), RGB(189, 189, 189)) << "the tenth dark right line";

    // Smaller than its frame: nothing of it shows, and nothing breaks.
    ui::Form tiny;
    tiny.setBorderStyle(ui::border::None);
    tiny.Move(0, 0, 15, 15);
    DrawFormFrame(&tiny);
    EXPECT_FALSE(tiny.mask().intersects(QRect(0, 0, 1, 1)));
}
