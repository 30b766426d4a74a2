// The main window's layout rebuild over the real main window, thumbnail
// window and command bar (in-process, offscreen): a size change settles,
// the rebuild keeps the selection's page without reading the lists again,
// recomputes the last pages, waits the option dialogs minimised and leaves
// nothing set that would swallow the user's next resize.
#include "common/DataFile.h"
#include "common/ProgramVariables.h"
#include "controls/ThumbnailScroll.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/CommandBar.h"
#include "quorvane/MainForm.h"
#include "quorvane/SelectionSort.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/LayoutRebuild.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// The windows the rebuild works on, with what the tour and the first-run
// timer would open left out.
class RebuildWindows : public AlbumWindows {
public:
    RebuildWindows()
    {
        RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
        RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        RegisterWindow(AlbumWindow::SelectionSort, [] { return std::make_unique<SelectionSort>(); });
    }
    void optionsButton_Click() override {}
    void HelpButton_Click() override {}
};

class RebuildTest : public ::testing::Test {
protected:
    support::ScopedConfigHome config;
    support::MessageLogFile messageLog;
    support::TempProgramFolder folder;
    RebuildWindows windows;
    AlbumServices services;
    std::unique_ptr<MainForm> main;

    void SetUp() override
    {
        SetAlbumWindows(&windows);
        SetProgramServices(&services);
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SaveSetting(keys::Defined, QStringLiteral("Yes"));
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        SaveSetting(keys::MainLeft, QStringLiteral("0"));
        SaveSetting(keys::MainTop, QStringLiteral("0"));
        SaveSetting(keys::MainWidth, QStringLiteral("10500"));
        SaveSetting(keys::MainHeight, QStringLiteral("8400"));
        main = std::make_unique<MainForm>();
        main->EndProgram = [](int) {};
        main->Load();
        ASSERT_TRUE(QTest::qWaitFor([] { return MainWindowActivated; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return windows.ThumbnailsWindow() != nullptr; }, 5000));
        QTest::qWait(50);
    }
    void TearDown() override
    {
        if (main && main->isLoaded())
            main->Unload();
        main.reset();
        CloseDataFile();
        SetAlbumWindows(nullptr);
        SetProgramServices(nullptr);
    }
    // The thumbnail window shows a folder of `count` pictures.
    Thumbnails &showPictures(int count)
    {
        const QString path = folder.filePath(QStringLiteral("pictures"));
        QDir().mkpath(path);
        for (int i = 0; i < count; ++i)
            support::Touch(path + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        CurrentFolder = path;
        Thumbnails &t = *windows.ThumbnailsWindow();
        t.ChangePattern();
        return t;
    }
    // A new size, as the user drags it, settled by the resize timer.
    void resizeTo(int width, int height)
    {
        main->Move(main->Left(), main->Top(), width, height);
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Timer2->isActive(); }, 5000));
        QTest::qWait(100);
    }
};

} // namespace

TEST_F(RebuildTest, ASelectionOffTheFirstPageKeepsItsPageAndTheListsAreNotReadAgain)
{
    Thumbnails &t = showPictures(40);
    ASSERT_EQ(t.TotalImages, 40);
    ASSERT_GT(t.PicsPerPage, 0);
    const int selected = std::min(39, 2 * t.PicsPerPage + 1); // on the third page where there is one
    SelectedPicture = selected;
    // A file added meanwhile shows only when the lists are read again.
    support::Touch(CurrentFolder + QStringLiteral("/added.jpg"));

    resizeTo(12000, 9000);
    EXPECT_EQ(main->RecordedWidth, 12000);
    EXPECT_EQ(t.TotalImages, 40) << "no refresh for a selection off the first page";
    EXPECT_EQ(t.VScroll[1]->Max(), layout::LastPageIndex(40, t.PicsPerPage));
    EXPECT_EQ(t.VScroll[1]->value(), selected / t.PicsPerPage);
    EXPECT_EQ(SelectedPicture, selected);
    EXPECT_FALSE(RebuildingForms);
    EXPECT_TRUE(SkipWindowMinimize);
    EXPECT_TRUE(t.isVisible());

    // The next resize is the user's own again: it is acted on.
    resizeTo(10500, 8400);
    EXPECT_EQ(main->RecordedWidth, 10500);
    EXPECT_EQ(main->RecordedHeight, 8400);
}

TEST_F(RebuildTest, ASelectionOnTheFirstPageReadsTheListsAgainAndAnOpenDialogWaitsMinimised)
{
    Thumbnails &t = showPictures(5);
    SelectedPicture = 1;
    support::Touch(CurrentFolder + QStringLiteral("/added.jpg"));
    ui::Form *sort = windows.LoadWindow(AlbumWindow::SelectionSort);
    ASSERT_NE(sort, nullptr);
    sort->Show();
    QTest::qWait(50);

    resizeTo(12000, 9000);
    EXPECT_EQ(t.TotalImages, 6);
    EXPECT_EQ(sort->windowStateCode(), ui::state::Minimized);
    EXPECT_FALSE(RebuildingForms);

    // Back to the size it was made for before the timer ticks: no rebuild.
    const int before = t.TotalImages;
    support::Touch(CurrentFolder + QStringLiteral("/another.jpg"));
    main->Move(main->Left(), main->Top(), 12600, 9000);
    main->Move(main->Left(), main->Top(), 12000, 9000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Timer2->isActive(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(t.TotalImages, before);
}
