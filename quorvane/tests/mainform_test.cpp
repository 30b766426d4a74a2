// The main window in this process, with fake windows of later work and
// presence servers of the test's own standing in for the other programs.
#include "common/DataFile.h"
#include "common/Logo.h"
#include "common/ProgramVariables.h"
#include "common/SystemMenu.h"
#include "common/SystemMonitor.h"
#include "common/WindowMessage.h"
#include "common/frmAbout.h"
#include "controls/WorkAreaInfo.h"
#include "platform/presence/Presence.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/ProgramResets.h"
#include "tests/support/Snapshot.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WorkArea.h"

#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A window of later work: counts its activations, may refuse to close.
class FakeWindow : public ui::Form {
public:
    bool refuseClose = false;
    int activations = 0;
    void Form_Activate() override { ++activations; }

protected:
    void Form_QueryUnload(int &cancel, int) override
    {
        if (refuseClose) {
            cancel = 1;
            UnloadCancelled = true;
        }
    }
};

class FakeWindows : public AlbumWindows {
public:
    QStringList calls;
    bool help = false;
    bool speech = false;
    int tab = 2;

    int ThumbnailTab() const override { return tab; }
    void SetThumbnailWheel(int t, bool on) override { calls << QStringLiteral("wheel %1 %2").arg(t).arg(on); }
    void FocusSelectedCell() override { calls << QStringLiteral("focus"); }
    bool HelpButtonEnabled() const override { return help; }
    void SetHelpButtonEnabled(bool on) override { help = on; }
    void HelpButton_Click() override { calls << QStringLiteral("tour"); }
    void optionsButton_Click() override { calls << QStringLiteral("options"); }
    bool SpeechEngineAvailable() const override { return speech; }

    FakeWindow *fake(AlbumWindow id) { return static_cast<FakeWindow *>(Window(id)); }
    void registerFake(AlbumWindow id, bool mdiChild = true)
    {
        RegisterWindow(id, [mdiChild] {
            auto window = std::make_unique<FakeWindow>();
            window->setMdiChild(mdiChild);
            return window;
        });
    }
};

// The splash's status lines as the start-up writes them.
class RecordingServices : public AlbumServices {
public:
    struct Status {
        QString text;
        bool splashShown;
        bool onSplash;
    };
    QList<Status> statuses;
    void SetSplashStatus(const QString &text) override
    {
        AlbumServices::SetSplashStatus(text);
        MainForm *main = MainWindow();
        const bool onSplash =
            main && main->Splash() && main->Splash()->isVisible() && main->Splash()->Message->caption() == text;
        statuses.push_back({text, SplashShown, onSplash});
    }
};

class TestMainForm : public MainForm {
public:
    int rebuilds = 0;

private:
    void RebuildLayout() override { ++rebuilds; }
};

class MainFormTest : public ::testing::Test {
protected:
    std::unique_ptr<support::ScopedConfigHome> config = std::make_unique<support::ScopedConfigHome>();
    support::MessageLogFile messageLog;
    std::unique_ptr<support::TempProgramFolder> folder;
    FakeWindows windows;
    RecordingServices services;
    std::unique_ptr<TestMainForm> form;
    QList<int> endings;
    QRect workArea;

    void SetUp() override
    {
        folder.reset(); // the folder before puts back the current folder it found
        folder = std::make_unique<support::TempProgramFolder>();
        ASSERT_TRUE(folder->isValid());
        SplashShown = false;
        UnloadCancelled = false;
        HelpForm = nullptr;
        Logo::WaitMilliseconds = 0;
        SetAlbumWindows(&windows);
        SetProgramServices(&services);
        workArea = QGuiApplication::primaryScreen()->availableGeometry();
        // Stored placement of a normal window unless a test says otherwise.
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        SaveSetting(keys::MainLeft, QStringLiteral("300"));
        SaveSetting(keys::MainTop, QStringLiteral("450"));
        SaveSetting(keys::MainWidth, QStringLiteral("10500"));
        SaveSetting(keys::MainHeight, QStringLiteral("7500"));
    }

    void TearDown() override
    {
        closeForm();
        EXPECT_TRUE(support::SetWorkArea(workArea));
        SetAlbumWindows(nullptr);
        SetProgramServices(nullptr);
        Logo::WaitMilliseconds = 1000;
    }

    TestMainForm &load()
    {
        form = std::make_unique<TestMainForm>();
        form->EndProgram = [this](int code) { endings << code; };
        form->Load();
        return *form;
    }
    TestMainForm &loadActivated()
    {
        load();
        EXPECT_TRUE(QTest::qWaitFor([] { return MainWindowActivated; }, 5000));
        QTest::qWait(20);
        return *form;
    }
    void closeForm()
    {
        if (form && form->isLoaded() && !form->LoadFailed())
            form->Unload();
        StopShellNotify();
        form.reset();
        ReleaseAboutBox();
        CloseDataFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList messages() const { return messageLog.messages(); }
};

TEST_F(MainFormTest, LoadsBlackWithTheCaptionTheAreaAndTheStoredPlacement)
{
    TestMainForm &main = loadActivated();
    EXPECT_EQ(main.caption(), QStringLiteral(" Quorvane"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Left(), 300);
    EXPECT_EQ(main.Top(), 450);
    EXPECT_EQ(main.Width(), 10500);
    EXPECT_EQ(main.Height(), 7500);
    EXPECT_EQ(main.windowStateCode(), ui::state::Normal);
    EXPECT_EQ(main.MdiClient->viewMode(), QMdiArea::SubWindowView);
    EXPECT_EQ(main.MdiClient->background().color(), QColor(0, 0, 0));
    EXPECT_EQ(main.MdiClient->geometry(), main.rect());
    EXPECT_EQ(ui::MdiArea(), main.MdiClient);
    EXPECT_EQ(MdiClientWidth, main.width() * 15); // the inner size
    EXPECT_EQ(MdiClientHeight, main.height() * 15);
    EXPECT_EQ(main.RecordedWidth, 10500);
    EXPECT_FALSE(main.FirstActivation);
    EXPECT_FALSE(main.FocusSelectionPending);
    EXPECT_TRUE(main.FirstRunPending); // until the thumbnail window starts the timer
    EXPECT_FALSE(main.Timer1->isActive());
    EXPECT_EQ(windows.calls, (QStringList{"wheel 2 1", "focus"}));
    EXPECT_TRUE(messages().contains(QStringLiteral("Quorvane\tThumbnails is not there yet.")));
    EXPECT_TRUE(AgentCharacterPath.endsWith(QStringLiteral("/Guide.png")));
    EXPECT_TRUE(FileSystem != nullptr);
    EXPECT_TRUE(DataConnection.isOpen());
    support::SaveSnapshot(&main, QStringLiteral("quorvane_mainform"));
}

TEST_F(MainFormTest, TheFirstActivationLoadsTheThumbnailWindowAsAChild)
{
    windows.registerFake(AlbumWindow::Thumbnails);
    TestMainForm &main = loadActivated();
    ui::Form *thumbnails = windows.Window(AlbumWindow::Thumbnails);
    ASSERT_NE(thumbnails, nullptr);
    ASSERT_NE(thumbnails->subWindow(), nullptr);
    EXPECT_EQ(thumbnails->subWindow()->parentWidget()->parentWidget(), main.MdiClient);
    EXPECT_FALSE(messages().contains(QStringLiteral("Quorvane\tThumbnails is not there yet.")));
}

TEST_F(MainFormTest, TheSplashShowsOnlyForTheNumberOneWithNoOtherProgramRunning)
{
    const struct {
        const char *value; // nullptr: not stored
        const QString *running;
        bool splash;
    } cases[] = {
        {nullptr, nullptr, true},
        {"1", nullptr, true},
        {"1.0", nullptr, true},
        {"2", nullptr, false},
        {"0", nullptr, false},
        {"abc", nullptr, false},
        {"1", &presence::TessivoCaption, false},
        {"1", &presence::KorbelleCaption, false},
    };
    for (const auto &c : cases) {
        const std::string label = std::string(c.value ? c.value : "(none)") + (c.running ? " with a sibling" : "");
        if (c.value)
            SaveSetting(keys::ShowSplashScreen, QString::fromLatin1(c.value));
        else
            DeleteSetting(keys::ShowSplashScreen);
        std::unique_ptr<presence::PresenceServer> sibling;
        if (c.running) {
            sibling = std::make_unique<presence::PresenceServer>(*c.running);
            ASSERT_TRUE(sibling->claim());
        }
        services.statuses.clear();
        load();
        if (c.splash) {
            ASSERT_EQ(services.statuses.size(), 1) << label;
            EXPECT_EQ(services.statuses[0].text, QStringLiteral("PLEASE WAIT... Opening data file"));
            EXPECT_TRUE(services.statuses[0].splashShown) << label;
            EXPECT_TRUE(services.statuses[0].onSplash) << label;
        } else {
            EXPECT_TRUE(services.statuses.isEmpty()) << label; // no status line anywhere
        }
        EXPECT_EQ(TessivoWindow, c.running == &presence::TessivoCaption) << label;
        ASSERT_TRUE(QTest::qWaitFor([] { return MainWindowActivated; }, 5000));
        EXPECT_FALSE(SplashShown) << label; // gone at the first activation
        EXPECT_EQ(form->Splash(), nullptr);
        closeForm();
        MainWindowActivated = false;
    }
}

TEST_F(MainFormTest, ClosingStoresThePlacementByTheWindowsState)
{
    struct Case {
        const char *name;
        std::function<void(TestMainForm &)> before;
        QString maximised, left, top, width, height;
    };
    const int narrowWidth = 640, narrowHeight = 460; // pixels, smaller than the window
    const Case cases[] = {
        {"normal", [](TestMainForm &m) { m.Move(600, 750); }, "No", "600", "750", "10500", "7500"},
        {"maximised",
         [](TestMainForm &m) {
             m.setWindowStateCode(ui::state::Maximized);
             QTest::qWait(20);
         },
         "Yes", "300", "450", "10500", "7500"},
        {"minimised",
         [](TestMainForm &m) {
             m.Move(600, 750);
             m.setWindowStateCode(ui::state::Minimized);
             QTest::qWait(20);
         },
         "No", "300", "450", "10500", "7500"},
        // The smaller work area moves the window to its origin and shrinks it.
        {"narrow work area",
         [&](TestMainForm &) { EXPECT_TRUE(support::SetWorkArea(QRect(0, 0, narrowWidth, narrowHeight))); }, "No", "0",
         "0", QString::number(narrowWidth * 15), QString::number(narrowHeight * 15)},
    };
    for (const Case &c : cases) {
        // Each case starts as a test does.
        support::RunResets();
        SetUp();
        TestMainForm &main = loadActivated();
        c.before(main);
        endings.clear();
        EXPECT_TRUE(main.Unload());
        EXPECT_EQ(endings, QList<int>{0}) << c.name;
        EXPECT_TRUE(ProgramClosing) << c.name;
        EXPECT_FALSE(DataConnection.isOpen()) << c.name;
        EXPECT_EQ(GetSetting(keys::MainMaximized), c.maximised) << c.name;
        EXPECT_EQ(GetSetting(keys::MainLeft), c.left) << c.name;
        EXPECT_EQ(GetSetting(keys::MainTop), c.top) << c.name;
        EXPECT_EQ(GetSetting(keys::MainWidth), c.width) << c.name;
        EXPECT_EQ(GetSetting(keys::MainHeight), c.height) << c.name;
        TearDown();
    }
}

TEST_F(MainFormTest, AResizeToTheSameSizeLeavesNoStaleIgnoreFlag)
{
    TestMainForm &main = loadActivated();
    EXPECT_FALSE(IgnoreNextResize);
    main.RestorePlacement(); // the stored placement is the current one: no resize comes
    EXPECT_FALSE(IgnoreNextResize);
    main.Move(main.Left(), main.Top(), 12000, 7500); // the user's next resize acts
    QTest::qWait(20);
    EXPECT_TRUE(main.Timer2->isActive());
    EXPECT_EQ(MdiClientWidth, main.width() * 15);

    // A placement that does change the size is followed by the resize it skips.
    main.Timer2->stop();
    main.RestorePlacement();
    QTest::qWait(20);
    EXPECT_FALSE(IgnoreNextResize);
    EXPECT_FALSE(main.Timer2->isActive());
    EXPECT_EQ(main.Width(), 10500);
}

TEST_F(MainFormTest, ResizingMinimisesRebuildsOrWaitsForTheSizeToSettle)
{
    windows.registerFake(AlbumWindow::Thumbnails);
    windows.registerFake(AlbumWindow::Magnifier);
    TestMainForm &main = loadActivated();
    windows.Window(AlbumWindow::Thumbnails)->Move(0, 0, main.Width() - 195, 3000);
    ASSERT_NE(windows.LoadWindow(AlbumWindow::Magnifier), nullptr);

    main.setWindowStateCode(ui::state::Minimized);
    QTest::qWait(20);
    EXPECT_TRUE(main.WasMinimised);
    EXPECT_EQ(windows.Window(AlbumWindow::Magnifier), nullptr);

    // Back with the width the thumbnail window was laid out for: the resize timer.
    main.setWindowStateCode(ui::state::Normal);
    QTest::qWait(20);
    EXPECT_FALSE(main.WasMinimised);
    EXPECT_EQ(main.rebuilds, 0);

    // Back with another width: rebuilt at once.
    main.setWindowStateCode(ui::state::Minimized);
    QTest::qWait(20);
    main.Move(main.Left(), main.Top(), 11000, 7500);
    main.setWindowStateCode(ui::state::Normal);
    QTest::qWait(20);
    EXPECT_EQ(main.rebuilds, 1);

    main.setWindowStateCode(ui::state::Maximized);
    QTest::qWait(20);
    EXPECT_EQ(main.rebuilds, 2);
    EXPECT_EQ(main.LastWindowState, ui::state::Maximized);

    main.Timer2->stop();
    main.setWindowStateCode(ui::state::Normal);
    QTest::qWait(20);
    EXPECT_EQ(main.rebuilds, 2);
    EXPECT_TRUE(main.Timer2->isActive());
    EXPECT_EQ(main.Timer2->interval(), 600);
    EXPECT_EQ(main.LastWindowState, ui::state::Normal);

    // Smaller than the minimum: put back to it.
    main.Move(main.Left(), main.Top(), 5000, 7500);
    QTest::qWait(20);
    EXPECT_EQ(main.Width(), 9600);
}

TEST_F(MainFormTest, TheResizeTickRebuildsOnlyForANewSizeAndAWorkAreaChangeFitsTheWindow)
{
    TestMainForm &main = loadActivated();
    main.Move(0, 0, 10500, 7500);
    main.RecordedWidth = 10500;
    main.RecordedHeight = 7500;
    // Back to the size the layout was made for before the tick: no rebuild.
    main.Move(0, 0, 11000, 7500);
    main.Move(0, 0, 10500, 7500);
    QTest::qWait(900);
    EXPECT_EQ(main.rebuilds, 0);
    main.Move(0, 0, 11000, 7500);
    QTest::qWait(900);
    EXPECT_EQ(main.rebuilds, 1);
    EXPECT_FALSE(main.Timer2->isActive());

    // A work area smaller than the window: moved to its origin, shrunk, rebuilt.
    const int before = main.rebuilds;
    main.Move(600, 450, main.SysInfo->WorkAreaWidth() + 1500, main.SysInfo->WorkAreaHeight() + 1500);
    main.Timer2->stop();
    main.SysInfo->SettingChanged(1);
    EXPECT_NEAR(main.Left(), std::max(0, main.SysInfo->WorkAreaLeft()), 15);
    EXPECT_NEAR(main.Width(), main.SysInfo->WorkAreaWidth(), 15);
    EXPECT_GT(main.rebuilds, before);
    main.Timer2->stop();
}

TEST_F(MainFormTest, TheFirstRunTimerOffersTheTourOrTheOptionsAndRechecksWhileTheTourIsMissing)
{
    TestMainForm &main = loadActivated();
    windows.calls.clear();

    // No character: options (the options were never saved), checked again in a minute.
    main.Timer1_Timer();
    EXPECT_EQ(windows.calls, QStringList{"options"});
    EXPECT_FALSE(windows.help);
    EXPECT_FALSE(main.FirstRunPending);
    EXPECT_TRUE(main.Timer1->isActive());
    EXPECT_EQ(main.Timer1->interval(), 60000);

    // The character and its engine arrive: the button comes on, the timer stays off.
    QFile character(folder->filePath(QStringLiteral("Guide.png")));
    ASSERT_TRUE(character.open(QIODevice::WriteOnly));
    character.close();
    windows.speech = true;
    windows.calls.clear();
    main.Timer1_Timer();
    EXPECT_TRUE(windows.calls.isEmpty()); // not the first run any more
    EXPECT_TRUE(windows.help);
    EXPECT_FALSE(main.Timer1->isActive());

    // On a first run with both there, the tour; with the tour shown and the options saved, nothing.
    main.FirstRunPending = true;
    main.Timer1_Timer();
    EXPECT_EQ(windows.calls, QStringList{"tour"});
    SaveSetting(keys::MerlinShown, QStringLiteral("Yes"));
    SaveSetting(keys::Defined, QStringLiteral("Yes"));
    main.FirstRunPending = true;
    windows.calls.clear();
    main.Timer1_Timer();
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(MainFormTest, AnAlarmStartsThePlayerProgramWithoutArguments)
{
    ASSERT_TRUE(support::WriteStubProgram(folder->path(), QStringLiteral("tessivo")));
    SaveSetting(keys::AlarmStatus, QStringLiteral("Off"));
    load();
    EXPECT_FALSE(support::StubArguments(folder->path(), QStringLiteral("tessivo"), 300));
    closeForm();

    SaveSetting(keys::AlarmStatus, QStringLiteral("off")); // not exactly "Off": an alarm
    load();
    EXPECT_EQ(support::StubArguments(folder->path(), QStringLiteral("tessivo")), QStringList());
    closeForm();

    // Not when the player program runs already.
    QFile::remove(folder->filePath(QStringLiteral("tessivo.args")));
    presence::PresenceServer player(presence::TessivoCaption);
    ASSERT_TRUE(player.claim());
    load();
    EXPECT_TRUE(TessivoWindow);
    EXPECT_FALSE(support::StubArguments(folder->path(), QStringLiteral("tessivo"), 300));
}

TEST_F(MainFormTest, ADialogThatRefusesToCloseStopsTheClosing)
{
    windows.registerFake(AlbumWindow::OptionsEntry);
    TestMainForm &main = loadActivated();
    FakeWindow *options = static_cast<FakeWindow *>(windows.LoadWindow(AlbumWindow::OptionsEntry));
    ASSERT_NE(options, nullptr);
    options->Show();
    options->refuseClose = true;
    endings.clear();
    EXPECT_FALSE(main.Unload());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_TRUE(endings.isEmpty());
    EXPECT_FALSE(ProgramClosing);
    EXPECT_TRUE(DataConnection.isOpen());
    EXPECT_TRUE(options->isLoaded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui::Form::lastActive() == options; }, 2000));

    options->refuseClose = false;
    EXPECT_TRUE(main.Unload());
    EXPECT_EQ(endings, QList<int>{0});
    EXPECT_EQ(windows.Window(AlbumWindow::OptionsEntry), nullptr);
}

TEST_F(MainFormTest, TheSystemMenuShowsTheAboutBox)
{
    TestMainForm &main = loadActivated();
    SystemMenu *menu = SystemMenu::find(&main);
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> items = menu->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("About Quorvane"));
    EXPECT_EQ(items[0]->data().toUInt(), 1010u);
    EXPECT_TRUE(items[1]->isSeparator());

    SendWindowMessage(&main, wm::SysCommand, 1010, 0);
    EXPECT_TRUE(AboutBox().isVisible());
    EXPECT_FALSE(AboutBox().isModalShown());
}

TEST_F(MainFormTest, TheProgramComingBackRereadsThePopupSettingsAndReactivatesTheLastWindow)
{
    TestMainForm &main = loadActivated();
    EXPECT_TRUE(ShowPopupDataFlag);
    EXPECT_TRUE(ShowPopupHelpFlag);
    FakeWindow last;
    HelpForm = &last;
    SaveSetting(keys::ShowPopupData, QStringLiteral("False"));
    SaveSetting(keys::ShowPopupHelp, QStringLiteral("0"));
    SendWindowMessage(&main, wm::ActivateApp, 1, 0);
    EXPECT_FALSE(ShowPopupDataFlag);
    EXPECT_FALSE(ShowPopupHelpFlag);
    EXPECT_EQ(last.activations, 1);
    HelpForm = nullptr;
    SendWindowMessage(&main, wm::ActivateApp, 1, 0); // no window: nothing happens
}

TEST_F(MainFormTest, WithoutTheDataFileTheLoadEndsTheProgramAndWritesNothing)
{
    folder.reset();
    folder = std::make_unique<support::TempProgramFolder>(false);
    config.reset();
    config = std::make_unique<support::ScopedConfigHome>();
    TestMainForm &main = load();
    EXPECT_TRUE(main.LoadFailed());
    EXPECT_EQ(endings, QList<int>{1});
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(messages(), QStringList{"Quorvane\tThe Quorvane data file is missing or corrupted!"});
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));
    EXPECT_EQ(SystemMenu::find(&main), nullptr);
}

} // namespace
