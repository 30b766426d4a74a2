#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/WindowMessage.h"
#include "platform/files/FileSystemObject.h"
#include "platform/files/FolderWatch.h"
#include "platform/ui/Form.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Snapshot.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using support::FakeDriveSource;

namespace {

// The user turns to another program: its window takes the focus; the window
// system gives it back.
support::OtherProgramWindow &otherProgram()
{
    static support::OtherProgramWindow window;
    return window;
}

void deactivateProgram()
{
    ASSERT_TRUE(otherProgram().takeFocus());
}

void giveActivationTo(QWidget *window)
{
    ASSERT_TRUE(otherProgram().giveFocusTo(window));
}

class RecordingServices : public ProgramServices {
public:
    bool HandleSystemCommand(std::uint32_t id) override
    {
        commands.push_back(id);
        return id == 1010;
    }
    void HandleAppActivate() override { ++activations; }
    void HandleAppDeactivate() override { ++deactivations; }
    void HandleFolderChange() override { ++folderChanges; }
    std::vector<std::uint32_t> commands;
    int activations = 0;
    int deactivations = 0;
    int folderChanges = 0;
};

class RecordingSink : public MessageSink {
public:
    int ShowMessage(const QString &prompt, int buttons, const QString &) override
    {
        shown.push_back({prompt, buttons});
        return 1;
    }
    std::vector<std::pair<QString, int>> shown;
};

// A window that notes the messages that reach its own handling.
class NotingForm : public ui::Form {
public:
    std::vector<unsigned> reached;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == WindowMessageEvent::eventType())
            reached.push_back(static_cast<WindowMessageEvent *>(e)->message);
        return ui::Form::event(e);
    }
};

class Monitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramServices(&services);
        SetMessageSink(&sink);
    }
    void TearDown() override
    {
        StopShellNotify();
        SetProgramServices(nullptr);
        SetMessageSink(nullptr);
        FileSystem.reset();
    }
    RecordingServices services;
    RecordingSink sink;
};

} // namespace

TEST_F(Monitor, HookingTwiceShowsTheMessageAndKeepsOneHook)
{
    NotingForm form;
    ASSERT_TRUE(HookWindow(&form));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(HookWindow(&form));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].first,
              QStringLiteral("Unable to successfully subclass &H") + QString::number(form.windowId(), 16).toUpper());
    EXPECT_EQ(sink.shown[0].second, 16);

    SendWindowMessage(&form, wm::SysCommand, 1010, 0);
    EXPECT_EQ(services.commands, std::vector<std::uint32_t>{1010}) << "hooked once, heard once";
    EXPECT_EQ(form.reached, std::vector<unsigned>{wm::SysCommand}) << "passed on to the window";

    EXPECT_TRUE(UnhookWindow(&form));
    EXPECT_FALSE(UnhookWindow(&form));
    SendWindowMessage(&form, wm::SysCommand, 1010, 0);
    EXPECT_EQ(services.commands.size(), 1u);
    EXPECT_TRUE(HookWindow(&form)) << "an unhooked window can be hooked again";
    EXPECT_FALSE(HookWindow(nullptr));
    EXPECT_EQ(sink.shown.back().first, QStringLiteral("Unable to successfully subclass &H0"));
}

TEST_F(Monitor, TheWindowProcedureRoutesEachMessage)
{
    const struct {
        unsigned message;
        quintptr wParam;
        qintptr lParam;
        std::vector<std::uint32_t> commands;
        int activations, deactivations, folderChanges;
    } cases[] = {
        {wm::SysCommand, 1010, 0, {1010}, 0, 0, 0},
        {wm::SysCommand, 0xF060, 0, {0xF060}, 0, 0, 0}, // the system's own commands come too
        {wm::ActivateApp, 1, 0, {}, 1, 0, 0},
        {wm::ActivateApp, 0, 0, {}, 0, 1, 0},
        {wm::ShellNotify, 0, shellevent::MkDir, {}, 0, 0, 1},
        {wm::ShellNotify, 0, shellevent::RmDir, {}, 0, 0, 1},
        {wm::ShellNotify, 0, shellevent::RenameFolder, {}, 0, 0, 1},
        {wm::ShellNotify, 0, shellevent::DriveAdd, {}, 0, 0, 1},
        {wm::ShellNotify, 0, shellevent::DriveRemoved, {}, 0, 0, 1},
        {wm::ShellNotify, 0, shellevent::Create, {}, 0, 0, 0},
        {wm::ShellNotify, 0, shellevent::Delete, {}, 0, 0, 0},
        {wm::ShellNotify, 0, shellevent::RenameItem, {}, 0, 0, 0},
        {wm::ShellNotify, 0, shellevent::MkDir | shellevent::Create, {}, 0, 0, 0},
        {15, 0, 0, {}, 0, 0, 0},
    };
    for (const auto &c : cases) {
        RecordingServices fresh;
        SetProgramServices(&fresh);
        NotingForm form;
        ASSERT_TRUE(HookWindow(&form));
        EXPECT_EQ(SendWindowMessage(&form, c.message, c.wParam, c.lParam), 0);
        EXPECT_EQ(fresh.commands, c.commands) << c.message << " " << c.lParam;
        EXPECT_EQ(fresh.activations, c.activations) << c.message << " " << c.wParam;
        EXPECT_EQ(fresh.deactivations, c.deactivations) << c.message << " " << c.wParam;
        EXPECT_EQ(fresh.folderChanges, c.folderChanges) << c.message << " " << c.lParam;
        EXPECT_EQ(form.reached, std::vector<unsigned>{c.message});
    }
    SetProgramServices(&services);

    NotingForm form;
    ASSERT_TRUE(HookWindow(&form));
    SendWindowMessage(&form, wm::NcDestroy, 0, 0);
    EXPECT_FALSE(UnhookWindow(&form)) << "the destroy message unhooks";
}

TEST_F(Monitor, ActivationAndDeactivationOfTheProgramReachTheServices)
{
    deactivateProgram(); // whatever earlier tests left active
    ui::Form main;
    main.Move(0, 0, 3000, 2000);
    ASSERT_TRUE(HookWindow(&main));
    main.Show();
    main.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return services.activations >= 1; })) << "activation";
    EXPECT_EQ(services.deactivations, 0);

    deactivateProgram();
    ASSERT_TRUE(support::WaitFor([&] { return services.deactivations >= 1; })) << "deactivation";

    main.Show();
    giveActivationTo(&main);
    EXPECT_TRUE(support::WaitFor([&] { return services.activations >= 2; })) << "activation again";
    EXPECT_EQ(services.deactivations, 1);

    // A window destroyed goes with its hook.
    {
        ui::Form other;
        ASSERT_TRUE(HookWindow(&other));
    }
    deactivateProgram();
    EXPECT_TRUE(support::WaitFor([&] { return services.deactivations >= 2; }));
    EXPECT_EQ(services.deactivations, 2);
}

TEST_F(Monitor, FoldersMadeInAShownFolderReachTheFolderServiceAndFilesDoNot)
{
    QTemporaryDir dir;
    auto drives = std::make_shared<FakeDriveSource>();
    drives->list = {FakeDriveSource::drive(QStringLiteral("/"), drivetype::Fixed)};
    FileSystem = std::make_shared<FileSystemObject>(drives);
    ShownFolders::instance().add(dir.path());

    NotingForm main;
    ASSERT_TRUE(HookWindow(&main));
    ASSERT_TRUE(StartShellNotify(&main));
    const quintptr registration = ShellNotifyHandle;
    EXPECT_NE(registration, 0u);
    EXPECT_FALSE(StartShellNotify(&main));
    EXPECT_EQ(ShellNotifyHandle, registration) << "the first registration stays";
    ASSERT_NE(ShellNotifyWatch(), nullptr);

    std::vector<long> notices;
    QObject::connect(ShellNotifyWatch(), &FolderWatch::changed,
                     [&](long e, const QString &, const QString &) { notices.push_back(e); });

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("new folder")));
    EXPECT_TRUE(support::WaitFor([&] { return services.folderChanges == 1; })) << "folder made";

    QFile file(dir.filePath(QStringLiteral("picture.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(support::WaitFor([&] { return std::count(notices.begin(), notices.end(), shellevent::Create) == 1; }));
    support::Settle(100); // the notice's message is delivered
    EXPECT_EQ(services.folderChanges, 1) << "a file made is no folder change";

    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("new folder"), QStringLiteral("renamed")));
    EXPECT_TRUE(support::WaitFor([&] { return services.folderChanges == 2; })) << "folder renamed";
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("renamed")));
    EXPECT_TRUE(support::WaitFor([&] { return services.folderChanges == 3; })) << "folder removed";

    drives->list.push_back(FakeDriveSource::drive(QStringLiteral("/media/stick"), drivetype::Removable));
    ShellNotifyWatch()->checkVolumes();
    EXPECT_TRUE(support::WaitFor([&] { return services.folderChanges == 4; })) << "drive added";
    drives->list.pop_back();
    ShellNotifyWatch()->checkVolumes();
    EXPECT_TRUE(support::WaitFor([&] { return services.folderChanges == 5; })) << "drive removed";
    EXPECT_EQ(std::count(main.reached.begin(), main.reached.end(), wm::ShellNotify), 6);

    EXPECT_TRUE(StopShellNotify());
    EXPECT_FALSE(StopShellNotify());
    EXPECT_EQ(ShellNotifyWatch(), nullptr);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("after")));
    support::Settle(300);
    EXPECT_EQ(services.folderChanges, 5);
    ShownFolders::instance().remove(dir.path());
}

TEST_F(Monitor, SystemMenuItemsLiveInTheWindowsContextMenu)
{
    NotingForm main;
    main.Move(0, 0, 4500, 3000);
    SystemMenu *menu = SystemMenu::of(&main);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SystemMenu::of(&main), menu);
    EXPECT_EQ(SystemMenu::find(&main), menu);
    menu->AppendSeparator();
    menu->AppendItem(1010, QStringLiteral("About Quorvane"));
    ASSERT_TRUE(HookWindow(&main));
    main.Show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // A right click on the window opens it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30), main.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&main, &click);
    ASSERT_TRUE(menu->menu()->isVisible());
    support::SaveSnapshot(menu->menu(), QStringLiteral("system_menu"));
    QAction *about = menu->menu()->actions().back();
    EXPECT_EQ(about->text(), QStringLiteral("About Quorvane"));
    about->trigger();
    menu->menu()->hide();
    ASSERT_TRUE(support::WaitFor([&] { return !services.commands.empty(); }));
    EXPECT_EQ(services.commands, std::vector<std::uint32_t>{1010});
    EXPECT_EQ(std::count(main.reached.begin(), main.reached.end(), wm::SysCommand), 1) << "and on to the window";

    // So does Alt+Space, and the menu key.
    giveActivationTo(&main); // as the window system does when a menu closes
    QTest::keyClick(&main, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(support::WaitFor([&] { return menu->menu()->isVisible(); })) << "Alt+Space";
    menu->menu()->hide();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), main.mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(&main, &key);
    EXPECT_TRUE(menu->menu()->isVisible()) << "menu key";
    menu->menu()->hide();

    // A window with no items keeps its context menu events for itself.
    ui::Form plain;
    SystemMenu::of(&plain);
    QContextMenuEvent other(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(&plain, &other);
    EXPECT_FALSE(SystemMenu::find(&plain)->menu()->isVisible());
}
