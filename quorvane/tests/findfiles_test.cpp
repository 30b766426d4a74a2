// The album program's search window in this process: the real window over
// generated folder trees and drives of the test's own, the real main window
// for its place in the child-window area, fake display windows, a stub
// player program in the program folder, and messages logged instead of shown.
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SystemMonitor.h"
#include "common/frmAbout.h"
#include "controls/BalloonTips.h"
#include "controls/ExplorerTreeView.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/FindFiles.h"
#include "quorvane/MainForm.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "sharedwindows/SearchResultList.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakeCdLookup.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SearchWindowChecks.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A display window of later work: notes what it found when it loaded.
class FakeDisplay : public ui::Form {
public:
    explicit FakeDisplay(QRectF place) : m_place(place) {}
    bool openedFromSearch = false;
    QString path;

protected:
    void Form_Load() override
    {
        openedFromSearch = OpenedFromSearch;
        OpenedFromSearch = false;
        path = SingleFilePath;
        Move(m_place.left(), m_place.top(), m_place.width(), m_place.height());
    }

private:
    QRectF m_place;
};

class TestWindows : public AlbumWindows {
public:
    QRectF displayPlace{0, 0, 3000, 2000};
    int helpLoads = 0;

    TestWindows()
    {
        RegisterWindow(AlbumWindow::FindFiles, [] { return std::make_unique<quorvane::FindFiles>(); });
        for (AlbumWindow display : {AlbumWindow::SingleImage, AlbumWindow::SingleVideo, AlbumWindow::SingleAudio})
            RegisterWindow(display, [this] { return std::make_unique<FakeDisplay>(displayPlace); });
        RegisterWindow(AlbumWindow::RenameFile, [] { return std::make_unique<ui::Form>(); });
    }
    void LoadHelp() override { ++helpLoads; }
    quorvane::FindFiles *search() const { return static_cast<quorvane::FindFiles *>(Window(AlbumWindow::FindFiles)); }
    FakeDisplay *display(AlbumWindow id) const { return static_cast<FakeDisplay *>(Window(id)); }
};

// The sizes the search window places itself by.
class TestServices : public AlbumServices {
public:
    QSize mainForm{9600, 8000};
    QSize thumbnails{9405, 7000};
    QSize MainFormSize() const override { return mainForm; }
    QSize ThumbnailsSize() const override { return thumbnails; }
};

class FindFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(tree.isValid());
        LoadExtensionLists();
        LastSearchFolder.clear();
        root = tree.path();
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(root, drivetype::Fixed)};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        SaveSetting(keys::DefaultFolder, root);
        SaveSetting(keys::ShowPopupHelp, QStringLiteral("0"));
        SetAlbumWindows(&windows);
        SetProgramServices(&services);
        // The window lives in the main window's child-window area, as in the program.
        area.resize(1000, 800);
        area.show();
        ui::SetMdiArea(&area);
    }
    void TearDown() override
    {
        ProgramClosing = true;
        for (AlbumWindow id : AllAlbumWindows)
            windows.UnloadWindow(id);
        ProgramClosing = false;
        SetAlbumWindows(nullptr);
        SetProgramServices(nullptr);
        ui::SetMdiArea(nullptr);
        CloseAllMCIDevices();
        CdLookup.reset();
        CloseDataFile();
        DriveEntry = nullptr;
        FileSystem = nullptr;
    }

    QString p(const char *relative) const { return root + QLatin1Char('/') + QString::fromUtf8(relative); }
    // A position in twips as a window takes it: on whole pixels.
    static double onPixels(double twipsValue) { return twips::fromPixelsX(twips::toPixelsX(twipsValue)); }
    QStringList messages() const { return messageLog.messages(); }

    // The search command: placed, shown, the list emptied.
    quorvane::FindFiles *show()
    {
        ShowSearchWindow();
        quorvane::FindFiles *search = windows.search();
        EXPECT_NE(search, nullptr);
        if (search) {
            QApplication::setActiveWindow(search->window());
            search->Form_Activate();
        }
        return search;
    }

    support::ScopedConfigHome config;
    support::MessageLogFile messageLog;
    support::TempProgramFolder program;
    QTemporaryDir tree;
    QString root;
    std::shared_ptr<support::FakeDriveSource> drives;
    QMdiArea area;
    TestWindows windows;
    TestServices services;
};

} // namespace

TEST_F(FindFilesTest, PositionFormCentresOnTheMainWindowNeverAboveIt)
{
    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->caption(), QStringLiteral(" File Search"));
    ASSERT_EQ(search->subWindow()->mdiArea(), &area);
    EXPECT_EQ(search->Left(), onPixels((9600 - search->Width()) / 2));
    EXPECT_EQ(search->Top(), onPixels(std::round((8000 - search->Height()) / 2 - 300)));
    EXPECT_EQ(search->size(), QSize(5550 / 15, 5715 / 15)) << "the frame comes round the laid-out inner size";
    services.mainForm = QSize(3000, 4000);
    windows.FindFilesPositionForm();
    EXPECT_EQ(search->Top(), 0);
    EXPECT_LT(search->Left(), 0);
    EXPECT_TRUE(FindFilesOpen);
    EXPECT_EQ(HelpForm, search);
    EXPECT_GE(windows.helpLoads, 1);
}

TEST_F(FindFilesTest, AChosenResultOpensInItsWindowOrSaysWhyNot)
{
    for (const char *name : {"a.jpg", "clip.avi", "icon.ico", "x.mpv", "gone.png", ".hidden.gif", "song.mp3"})
        support::Touch(p(name));
    support::SavedEnvironment saved({"PULSE_SERVER"});
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);

    struct Case {
        const char *name;
        std::optional<AlbumWindow> opens;
    };
    const Case cases[] = {
        {"a.jpg", AlbumWindow::SingleImage},
        {"clip.avi", AlbumWindow::SingleVideo},
        {"icon.ico", AlbumWindow::SingleImage},
        {"x.mpv", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::ListAndSelect(*search, root, p(c.name));
        search->ShowSelectedFile();
        EXPECT_EQ(SingleFilePath, p(c.name));
        EXPECT_EQ(SingleFileName, QString::fromUtf8(c.name));
        EXPECT_EQ(SingleFileFolder, root);
        for (AlbumWindow display : {AlbumWindow::SingleImage, AlbumWindow::SingleVideo, AlbumWindow::SingleAudio}) {
            FakeDisplay *window = windows.display(display);
            if (c.opens && display == *c.opens) {
                ASSERT_NE(window, nullptr);
                EXPECT_TRUE(window->openedFromSearch);
                EXPECT_EQ(window->path, p(c.name));
                EXPECT_TRUE(window->isVisible());
            } else {
                EXPECT_EQ(window, nullptr) << WindowName(display).toStdString();
            }
        }
    }
    EXPECT_TRUE(messages().isEmpty());

    // Removed since the search, or hidden: the message, nothing opens.
    support::ListAndSelect(*search, root, p("gone.png"));
    QFile::remove(p("gone.png"));
    search->ShowSelectedFile();
    support::ListAndSelect(*search, root, p(".hidden.gif"));
    search->ShowSelectedFile();
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Quorvane\tThe selected file is missing or invalid"),
                                       QStringLiteral("Quorvane\tThe selected file is missing or invalid")}));
    EXPECT_EQ(windows.display(AlbumWindow::SingleImage), nullptr);

    // Audio without a sound server: the audio message.
    support::ListAndSelect(*search, root, p("song.mp3"));
    search->ShowSelectedFile();
    EXPECT_EQ(messages().last(), QStringLiteral("Sound Setup\tYour computer is not configured to play audio files"));
    EXPECT_EQ(windows.display(AlbumWindow::SingleAudio), nullptr);
}

TEST_F(FindFilesTest, AudioPlaysInTheAudioWindowWhenThereIsSound)
{
    support::PrivateSoundServer sound;
    if (!sound.isRunning())
        GTEST_SKIP() << sound.error().toStdString();
    support::Touch(p("song.mp3"));
    quorvane::FindFiles *search = show();
    support::ListAndSelect(*search, root, p("song.mp3"));
    search->ShowSelectedFile();
    FakeDisplay *audio = windows.display(AlbumWindow::SingleAudio);
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->openedFromSearch);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FindFilesTest, ItMovesAsideOnceForAWindowThatOpensAtTheCornerOverIt)
{
    support::Touch(p("a.jpg"));
    support::Touch(p("b.jpg"));
    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);
    // Elsewhere: it stays.
    windows.displayPlace = QRectF(600, 0, 9000, 7000);
    const double left = search->Left(), top = search->Top();
    support::ListAndSelect(*search, root, p("a.jpg"));
    search->ShowSelectedFile();
    EXPECT_EQ(search->Left(), left);
    EXPECT_EQ(search->Top(), top);
    EXPECT_FALSE(search->MovedAside);
    // At 0,0 reaching in: to the bottom right of the thumbnail window.
    windows.displayPlace = QRectF(0, 0, 9000, 7000);
    search->ShowSelectedFile();
    EXPECT_TRUE(search->MovedAside);
    EXPECT_EQ(search->Left(), onPixels(9405 - search->Width()));
    EXPECT_EQ(search->Top(), onPixels(std::max(0.0, 7000 - search->Height())));
    // Never again in this run.
    search->Move(150, 150);
    support::ListAndSelect(*search, root, p("b.jpg"));
    search->ShowSelectedFile();
    EXPECT_EQ(search->Left(), 150);
    EXPECT_EQ(search->Top(), 150);
}

TEST_F(FindFilesTest, ACdTrackStartsThePlayerProgramWithItsAddressAlone)
{
    ASSERT_TRUE(support::WriteStubProgram(program.path(), QStringLiteral("tessivo")));
    ASSERT_TRUE(OpenDataFile());
    QTemporaryDir images;
    auto image = support::MakeAudioCdImage(images.path(), QStringLiteral("disc"), {{1.0, 1.0}});
    ASSERT_TRUE(image);
    image->addTo(*drives);
    auto lookup = std::make_unique<support::FakeCdLookup>();
    lookup->matches = {support::FakeCdLookup::Match(QStringLiteral("Album"), {QString(), QString()})};
    CdLookup = std::move(lookup);

    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);
    search->FolderTree->setPath(image->cuePath);
    ASSERT_EQ(search->FileList->count(), 2);
    EXPECT_EQ(search->FileList->line(1), QStringLiteral("Track02"));
    search->FileList->setCurrentRow(1);
    search->FileList_DblClick();
    const std::optional<QStringList> arguments = support::StubArguments(program.path(), QStringLiteral("tessivo"));
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, QStringList{search->HoldList.at(1)});
    EXPECT_TRUE(ParseCdTrackAddress(arguments->first()));
    for (AlbumWindow display : {AlbumWindow::SingleImage, AlbumWindow::SingleVideo, AlbumWindow::SingleAudio})
        EXPECT_EQ(windows.Window(display), nullptr);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(FindFilesTest, TheWindowsRoutinesReachTheLoadedWindow)
{
    EXPECT_EQ(windows.FindFilesState(), ui::state::Normal);
    windows.ClearFindFilesList(); // not loaded: nothing
    windows.UnloadFindFiles();
    EXPECT_EQ(windows.search(), nullptr);

    support::Touch(p("Pics/a.jpg"));
    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);
    support::ListAndSelect(*search, p("Pics"), p("Pics/a.jpg"));
    windows.ClearFindFilesList();
    EXPECT_EQ(search->FileList->count(), 0);
    windows.SetFindFilesState(ui::state::Minimized);
    EXPECT_EQ(windows.FindFilesState(), ui::state::Minimized);
    windows.SetFindFilesState(ui::state::Normal);

    // A folder made meanwhile: the tree waits for the next activation, which
    // builds it again on the same folder (and empties the results); F5 does it at once.
    support::ListAndSelect(*search, p("Pics"), p("Pics/a.jpg"));
    QDir().mkpath(p("Pics/New"));
    const QString newKey = p("Pics/New") + QLatin1Char('/');
    windows.RefreshFolderTree(AlbumWindow::FindFiles);
    ASSERT_NE(search->FolderTree->SelectedItem(), nullptr);
    EXPECT_EQ(search->FolderTree->SelectedItem()->ChildByKey(newKey), nullptr);
    EXPECT_EQ(search->FileList->count(), 1);
    search->Form_Activate();
    EXPECT_EQ(search->FolderTree->Path(), p("Pics"));
    ASSERT_NE(search->FolderTree->SelectedItem(), nullptr);
    EXPECT_NE(search->FolderTree->SelectedItem()->ChildByKey(newKey), nullptr);
    EXPECT_EQ(search->FileList->count(), 0);
    QDir().mkpath(p("Pics/Newer"));
    windows.RefreshFolderTree(AlbumWindow::FindFiles);
    search->FileName->setFocus();
    QTest::keyClick(search->FileName, Qt::Key_F5);
    EXPECT_NE(search->FolderTree->SelectedItem()->ChildByKey(p("Pics/Newer") + QLatin1Char('/')), nullptr);

    // Closing only hides it; the program closing unloads it.
    windows.UnloadFindFiles();
    EXPECT_EQ(windows.search(), search);
    EXPECT_FALSE(search->isVisible());
    EXPECT_FALSE(FindFilesOpen);
    EXPECT_EQ(LastSearchFolder, p("Pics"));
    ProgramClosing = true;
    windows.UnloadFindFiles();
    EXPECT_EQ(windows.search(), nullptr);
    EXPECT_FALSE(FindFilesLoaded);
}

TEST_F(FindFilesTest, BalloonHelpFollowsTheOption)
{
    quorvane::FindFiles *search = show();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->BalloonOCX->TipCount(), 0);
    support::ExpectBalloonsFollowTheOption(*search, ShowPopupHelpFlag);
}

namespace {

class FindFilesInMainWindowTest : public FindFilesTest {
protected:
    void SetUp() override
    {
        FindFilesTest::SetUp();
        SaveSetting(keys::MainMaximized, QStringLiteral("No"));
        SaveSetting(keys::MainLeft, QStringLiteral("300"));
        SaveSetting(keys::MainTop, QStringLiteral("300"));
        SaveSetting(keys::MainWidth, QStringLiteral("10500"));
        SaveSetting(keys::MainHeight, QStringLiteral("9000"));
        SaveSetting(keys::ShowSplashScreen, QStringLiteral("0"));
        SetProgramServices(&realServices);
        windows.RegisterWindow(AlbumWindow::Thumbnails, [] { return std::make_unique<Thumbnails>(); });
        main = std::make_unique<MainForm>();
        main->EndProgram = [](int) {};
        main->Load();
        ASSERT_TRUE(QTest::qWaitFor([] { return MainWindowActivated; }, 5000));
        FileSystem = std::make_shared<FileSystemObject>(drives); // the main window made its own
    }
    void TearDown() override
    {
        if (main && main->isLoaded())
            main->Unload();
        StopShellNotify();
        main.reset();
        ReleaseAboutBox();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FindFilesTest::TearDown();
    }
    // A key as the user presses it: to the control with the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    AlbumServices realServices;
    std::unique_ptr<MainForm> main;
};

} // namespace

TEST_F(FindFilesInMainWindowTest, CtrlFShowsItInTheMainWindowAndEscHidesIt)
{
    for (const char *name : {"Holiday/beach.jpg", "Holiday/Beach/sunset.png", "Music/song.mp3", "Videos/clip.avi"})
        support::Touch(p(name));
    // Ctrl+F where the focus is: in the thumbnail window.
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitFor([this] { return windows.Window(AlbumWindow::Thumbnails) != nullptr; }, 3000));
    press(Qt::Key_F, Qt::ControlModifier);
    quorvane::FindFiles *search = windows.search();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->subWindow(), nullptr) << "a child window of the main window";
    EXPECT_EQ(search->subWindow()->mdiArea(), main->MdiClient);
    EXPECT_TRUE(search->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([search] { return FindFilesOpen && search->FileName->hasFocus(); }, 3000));
    EXPECT_EQ(search->Left(), onPixels((main->Width() - search->Width()) / 2));

    // Enter in the name box starts the search; Enter in the list then shows the first result.
    press(Qt::Key_Return);
    ASSERT_EQ(search->HoldList.size(), 4);
    EXPECT_TRUE(search->FileList->hasFocus());
    EXPECT_EQ(search->startButton->text(), QStringLiteral("&Show"));
    support::SaveSnapshot(main.get(), QStringLiteral("quorvane_findfiles_in_main_window"));
    press(Qt::Key_Return);
    FakeDisplay *image = windows.display(AlbumWindow::SingleImage);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->path, p("Holiday/beach.jpg"));
    windows.UnloadWindow(AlbumWindow::SingleImage);

    // Esc hides it and empties the results; Ctrl+F brings it back on the same folder.
    QApplication::setActiveWindow(main.get());
    search->FileList->setFocus();
    press(Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
    EXPECT_FALSE(FindFilesOpen);
    EXPECT_EQ(search->FileList->count(), 0);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->FolderTree->Path(), root);
    EXPECT_EQ(search->FileList->count(), 0);

    // The program closing unloads it.
    main->Unload();
    EXPECT_FALSE(FindFilesLoaded);
}
