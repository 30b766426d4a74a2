// The player program's search window in this process: the real window over
// generated folder trees and drives of the test's own (a CUE/BIN audio CD
// image among them), the real command dispatch of an unloaded main window,
// fake player windows, the real settings store, and messages logged.
#include "common/CDAudio.h"
#include "common/DataFile.h"
#include "common/MsgBoxEnhanced.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SearchPlacement.h"
#include "controls/BalloonTips.h"
#include "controls/ExplorerTreeView.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/media/MciStrings.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "sharedwindows/SearchResultList.h"
#include "tessivo/FindFiles.h"
#include "tessivo/Menu.h"
#include "tessivo/MessageRouting.h"
#include "tessivo/core/TessivoModule.h"
#include "tests/support/CdImages.h"
#include "tests/support/FakeCdLookup.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/SearchWindowChecks.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

// The fakes, with the real search window behind its face; a stand-in CD
// player when asked for.
class SearchWindows : public support::FakePlayerWindows {
public:
    std::unique_ptr<FindFilesWindowFace> search = std::make_unique<FindFilesWindowFace>();
    PlayCDFace standInCD;
    bool useStandInCD = false;

    FindFilesFace &FindFiles() override { return *search; }
    PlayCDFace &PlayCD() override { return useStandInCD ? standInCD : playCD; }
};

// Notes what the CD player window showed when it was hidden.
class HideWatch : public QObject {
public:
    std::function<void()> onHide;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && onHide)
            onHide();
        return false;
    }
};

class FindFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new support::PrivateSoundServer;
        LoadExtensionLists();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        ASSERT_TRUE(tree.isValid());
        root = tree.path();
        drives = std::make_shared<support::FakeDriveSource>();
        drives->list = {support::FakeDriveSource::drive(root, drivetype::Fixed, true, QStringLiteral("MEDIA"))};
        FileSystem = std::make_shared<FileSystemObject>(drives);
        SaveSetting(keys::DefaultFolder, root);
        ShowPopupHelpFlag = false;
        GlobalMsgBox().setDefaultTitle(QStringLiteral("Tessivo"));
    }
    void TearDown() override
    {
        ProgramClosing = true;
        if (ui::Form *search = windows.search->loadedForm())
            search->Unload();
        ProgramClosing = false;
        CloseAllMCIDevices();
        CdLookup.reset();
        CloseDataFile();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        MediaCommand.clear();
    }

    QString p(const char *relative) const { return root + QLatin1Char('/') + QString::fromUtf8(relative); }
    void files(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            support::Touch(p(name));
    }
    // A position in twips as a window takes it: on whole pixels.
    static double onPixels(double value) { return twips::fromPixelsX(twips::toPixelsX(value)); }
    // Centred in the work area at the window's size now (Home), or at its
    // laid-out size (its load, when the frame round it is not known yet).
    static searchplacement::Position centred(const FindFiles *search)
    {
        return centredAt(search, search->Width(), search->Height());
    }
    static searchplacement::Position centredAtLoad(const FindFiles *search) { return centredAt(search, 5550, 5955); }
    static searchplacement::Position centredAt(const FindFiles *search, double width, double height)
    {
        const WorkAreaInfo &area = *search->SysInfo;
        return {onPixels(area.WorkAreaLeft() + (area.WorkAreaWidth() - width) / 2),
                onPixels(area.WorkAreaTop() + (area.WorkAreaHeight() - height) / 2)};
    }
    static searchplacement::Position placeOf(const ui::Form *window) { return {window->Left(), window->Top()}; }

    // The search command, as the tray item and Ctrl+F give it.
    FindFiles *show()
    {
        menu.mnuSearch_Click();
        FindFiles *search = windows.search->window();
        EXPECT_NE(search, nullptr);
        if (search) {
            QApplication::setActiveWindow(search);
            support::WaitFor([search] { return search->isActiveWindow(); }, 2000);
        }
        return search;
    }
    // The program ends and starts again: a new window, the same settings.
    void newRun()
    {
        ProgramClosing = true;
        if (ui::Form *search = windows.search->loadedForm())
            search->Unload();
        ProgramClosing = false;
        windows.search = std::make_unique<FindFilesWindowFace>();
        LastSearchFolder.clear();
        FindFilesLoaded = false;
    }

    static support::PrivateSoundServer *server;
    support::ScopedConfigHome config;
    support::MessageLogFile log;
    support::TempProgramFolder program;
    QTemporaryDir tree;
    QString root;
    std::shared_ptr<support::FakeDriveSource> drives;
    SearchWindows windows;
    Menu menu;
};

support::PrivateSoundServer *FindFilesTest::server = nullptr;

const QString Missing = QStringLiteral("File Search\tThe selected file is missing or invalid");

} // namespace

TEST_F(FindFilesTest, TheSearchCommandShowsItWithThePlayersLayoutAndItSearches)
{
    files({"Holiday/beach.jpg", "Holiday/Beach/sunset.png", "Music/beach party.mp3", "Videos/clip.avi"});
    // Loaded hidden at start, as the main window does when it has no command.
    ASSERT_TRUE(windows.search->load());
    FindFiles *search = windows.search->window();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(FindFilesLoaded);
    EXPECT_EQ(windows.search->FolderTree(), search->FolderTree);

    EXPECT_EQ(show(), search);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->caption(), QStringLiteral(" Media Search"));
    EXPECT_EQ(search->size(), QSize(5550 / 15, 5955 / 15));
    EXPECT_FALSE(search->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(placeOf(search), centredAtLoad(search));
    EXPECT_EQ(ActiveForm, search);
    EXPECT_EQ(search->FolderTree->geometry(), QRect(1080 / 15, 1260 / 15, 4230 / 15, 1740 / 15));
    EXPECT_EQ(search->FileList->geometry(), QRect(1080 / 15, 3570 / 15, 4230 / 15, 2010 / 15));
    EXPECT_EQ(search->Count3->top(), 5385);
    // The focus order.
    const QStringList tabStops{"FileName", "FileType", "FolderTree", "Check1", "FileList", "startButton", "stopButton"};
    QStringList order;
    QWidget *w = search->FileName;
    for (int i = 0; i < 100 && order.size() < tabStops.size(); ++i, w = w->nextInFocusChain())
        if (tabStops.contains(w->objectName()) && !order.contains(w->objectName()))
            order << w->objectName();
    EXPECT_EQ(order, tabStops);

    // One search with the name box and Enter.
    search->FileName->setFocus();
    QTest::keyClicks(search->FileName, QStringLiteral("beach*"));
    QTest::keyClick(search->FileName, Qt::Key_Return);
    EXPECT_EQ(search->HoldList, (QStringList{p("Holiday/beach.jpg"), p("Music/beach party.mp3")}));
    EXPECT_EQ(search->FileList->count(), 2);
    EXPECT_EQ(search->Count3->caption(), QStringLiteral("2 "));
    EXPECT_EQ(search->startButton->text(), QStringLiteral("&Show"));
    support::SaveSnapshot(search, QStringLiteral("tessivo_findfiles"));

    // Ctrl+F in the window is the search command again: the list is emptied.
    QTest::keyClick(search->FileList, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->FileList->count(), 0);
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

TEST_F(FindFilesTest, ItsPlaceIsStoredWhenItHidesUnlessMinimisedAndTakenAtTheNextLoad)
{
    files({"Pics/a.jpg", "Pics/b.jpg"});
    FindFiles *search = show();
    ASSERT_TRUE(search);
    EXPECT_EQ(placeOf(search), centredAtLoad(search)) << "no stored place: centred in the work area";
    EXPECT_EQ(GetSetting(keys::SearchTop), QString());

    // Moved, then hidden with Esc: the results, the count and the caption reset.
    search->Move(1500, 1200);
    support::ListAndSelect(*search, p("Pics"), p("Pics/a.jpg"));
    ASSERT_EQ(search->FileList->count(), 2);
    QTest::keyClick(search->FileList, Qt::Key_Escape);
    support::ExpectHiddenWithResultsReset(*search);
    EXPECT_EQ(GetSetting(keys::SearchTop), QStringLiteral("1200"));
    EXPECT_EQ(GetSetting(keys::SearchLeft), QStringLiteral("1500"));

    // Shown again: the same folder, the list empty, the same place.
    EXPECT_EQ(show(), search);
    EXPECT_EQ(search->FolderTree->Path(), p("Pics"));
    EXPECT_EQ(search->FileList->count(), 0);
    EXPECT_EQ(placeOf(search), (searchplacement::Position{1500, 1200}));

    // Home centres it; F2 minimises it; hidden while minimised, the stored place stays.
    search->FileName->setFocus();
    QTest::keyClick(search->FileName, Qt::Key_Home);
    EXPECT_EQ(placeOf(search), centred(search));
    QTest::keyClick(search->FileName, Qt::Key_F2);
    EXPECT_EQ(search->windowStateCode(), ui::state::Minimized);
    QTest::keyClick(search->FileName, Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(GetSetting(keys::SearchTop), QStringLiteral("1200"));
    EXPECT_EQ(GetSetting(keys::SearchLeft), QStringLiteral("1500"));

    // The next run loads it at the stored place.
    newRun();
    search = show();
    ASSERT_TRUE(search);
    EXPECT_EQ(placeOf(search), (searchplacement::Position{1500, 1200}));
    EXPECT_FALSE(search->MovedAside);

    // The program closing unloads it and stores its place.
    search->Move(3000, 600);
    ProgramClosing = true;
    EXPECT_TRUE(search->Unload());
    ProgramClosing = false;
    EXPECT_FALSE(FindFilesLoaded);
    EXPECT_EQ(GetSetting(keys::SearchTop), QStringLiteral("600"));
    EXPECT_EQ(GetSetting(keys::SearchLeft), QStringLiteral("3000"));
}

TEST_F(FindFilesTest, AStoredPlaceThatIsNoNumberOrOffTheScreenCentresIt)
{
    struct Case {
        const char *top;
        const char *left;
        bool centredTop;
        bool centredLeft;
    };
    const Case cases[] = {
        {"abc", "450", true, false},   {"-99999", "450", true, true}, {"300", "1e9", true, true},
        {" 300", "450", false, false}, {"", "", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.left);
        newRun();
        SaveSetting(keys::SearchTop, QString::fromUtf8(c.top));
        SaveSetting(keys::SearchLeft, QString::fromUtf8(c.left));
        FindFiles *search = show();
        ASSERT_TRUE(search);
        EXPECT_EQ(search->Top(), c.centredTop ? centredAtLoad(search).top : 300);
        EXPECT_EQ(search->Left(), c.centredLeft ? centredAtLoad(search).left : 450);
    }
}

TEST_F(FindFilesTest, AChosenFileGoesToTheDispatchAndTheWindowMovesOutOfItsWay)
{
    files({"a.jpg", "b.png", "clip.avi", "x.mpv", "song.mp3", "gone.jpg", ".hidden.gif", "-rf.jpg", "new\nline.jpg"});
    FindFiles *search = show();
    ASSERT_TRUE(search);
    const searchplacement::Position start = placeOf(search);
    const WorkAreaInfo &area = *search->SysInfo;

    // A picture window opened elsewhere: the window stays.
    ASSERT_NE(windows.singleImage.form(), nullptr);
    windows.singleImage.window()->Move(9000, 0);
    windows.calls.clear();
    support::ListAndSelect(*search, root, p("a.jpg"));
    search->ShowSelectedFile();
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("SingleImage.form")});
    EXPECT_EQ(MediaCommand, p("a.jpg"));
    EXPECT_EQ(MediaCommandFileName, QStringLiteral("a.jpg"));
    EXPECT_EQ(placeOf(search), start);
    EXPECT_FALSE(search->MovedAside);

    // At 0,0 reaching in: to the work area's bottom right corner, once per run.
    windows.singleImage.window()->Move(0, 0);
    support::ListAndSelect(*search, root, p("b.png"));
    search->ShowSelectedFile();
    EXPECT_TRUE(search->MovedAside);
    EXPECT_EQ(placeOf(search),
              (searchplacement::Position{onPixels(area.WorkAreaWidth() - search->Width()),
                                         onPixels(std::max(0.0, area.WorkAreaHeight() - search->Height()))}));
    search->Move(start.left, start.top);
    support::ListAndSelect(*search, root, p("a.jpg"));
    search->ShowSelectedFile();
    EXPECT_EQ(placeOf(search), start);

    // A video as well, with the move of a new run.
    search->MovedAside = false;
    windows.calls.clear();
    support::ListAndSelect(*search, root, p("clip.avi"));
    search->ShowSelectedFile();
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("SingleVideo.LoadVideo ") + p("clip.avi"),
                                          QStringLiteral("SingleVideo.focusPauseButton")}));
    EXPECT_TRUE(search->MovedAside);

    // An audio file: beside the player that covers it, on its right.
    search->MovedAside = false;
    search->Move(1500, 1500);
    windows.calls.clear();
    support::ListAndSelect(*search, root, p("song.mp3"));
    search->ShowSelectedFile();
    ASSERT_FALSE(windows.calls.isEmpty());
    EXPECT_EQ(windows.calls.first(), QStringLiteral("SingleAudio.LoadAudio ") + p("song.mp3"));
    const ui::Form *player = windows.singleAudio.loadedForm();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(placeOf(search), (searchplacement::Position{onPixels(player->Left() + player->Width()), 1500}));
    EXPECT_TRUE(search->MovedAside);

    // .mpv reaches the dispatch, which has no window for it: nothing moves.
    search->MovedAside = false;
    search->Move(start.left, start.top);
    windows.calls.clear();
    support::ListAndSelect(*search, root, p("x.mpv"));
    search->ShowSelectedFile();
    EXPECT_EQ(MediaCommand, p("x.mpv"));
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(placeOf(search), start);
    EXPECT_FALSE(search->MovedAside);

    // Awkward names reach it whole, as one value.
    for (const char *name : {"-rf.jpg", "new\nline.jpg"}) {
        windows.calls.clear();
        support::ListAndSelect(*search, root, p(name));
        search->ShowSelectedFile();
        EXPECT_EQ(MediaCommandFileName, QString::fromUtf8(name));
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("SingleImage.form")}) << name;
    }
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();

    // Removed since the search, or hidden: the message, nothing opens.
    windows.calls.clear();
    support::ListAndSelect(*search, root, p("gone.jpg"));
    QFile::remove(p("gone.jpg"));
    search->ShowSelectedFile();
    support::ListAndSelect(*search, root, p(".hidden.gif"));
    search->ShowSelectedFile();
    EXPECT_EQ(log.messages(), (QStringList{Missing, Missing}));
    EXPECT_TRUE(windows.calls.isEmpty());
    // Nothing selected: nothing at all.
    search->FileList->setCurrentRow(-1);
    search->ShowSelectedFile();
    EXPECT_EQ(log.messages().size(), 2);
}

namespace {

class CdSearchTest : public FindFilesTest {
protected:
    void SetUp() override
    {
        FindFilesTest::SetUp();
        ASSERT_TRUE(images.isValid());
        ASSERT_TRUE(OpenDataFile());
        for (auto [name, tracks] : {std::pair{"first", 3}, std::pair{"second", 2}}) {
            auto made = support::MakeAudioCdImage(images.path(), QString::fromLatin1(name),
                                                  {std::vector<double>(size_t(tracks), 1.0)});
            ASSERT_TRUE(made);
            made->addTo(*drives);
            discs.push_back(*made);
        }
        titles({QStringLiteral("One"), QString(), QStringLiteral("Three")});
        files({"Music/song.mp3"});
    }
    // The titles the next disc read finds.
    void titles(const QStringList &tracks)
    {
        auto lookup = std::make_unique<support::FakeCdLookup>();
        lookup->matches = {support::FakeCdLookup::Match(QStringLiteral("Album"), tracks)};
        CdLookup = std::move(lookup);
    }
    static QStringList lines(const SearchResultList &list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.line(i);
        return out;
    }

    QTemporaryDir images;
    std::vector<support::CdImage> discs;
};

} // namespace

TEST_F(CdSearchTest, TheCdPlayerOfAnotherDriveClosesFirstThenTheTracksAreListed)
{
    FindFiles *search = show();
    ASSERT_TRUE(search);
    search->FileType->setCurrentIndex(15); // All audios
    PlayCDLoaded = true;
    ui::Form *player = windows.playCD.form();
    ASSERT_NE(player, nullptr);
    player->Show();
    windows.playCD.driveLetter = QStringLiteral("/dev/sr7");
    HideWatch watch;
    int linesWhenClosed = -1;
    watch.onHide = [&] { linesWhenClosed = search->FileList->count(); };
    player->installEventFilter(&watch);

    search->FolderTree->setPath(discs[0].cuePath);
    EXPECT_FALSE(player->isLoaded());
    EXPECT_EQ(linesWhenClosed, 0) << "closed before the tracks were listed";
    EXPECT_TRUE(search->AudioCdSelected);
    EXPECT_EQ(lines(*search->FileList), (QStringList{"One", "Track02", "Three"}));
    EXPECT_EQ(search->HoldList.size(), 3);
    EXPECT_TRUE(search->FileName->isReadOnly());
    EXPECT_EQ(search->FileName->focusPolicy(), Qt::NoFocus);

    // Playing the drive selected: it is left alone.
    windows.playCD.form();
    windows.playCD.driveLetter = discs[0].cuePath;
    linesWhenClosed = -1;
    search->FolderTree->setPath(p("Music"));
    EXPECT_FALSE(search->FileName->isReadOnly());
    search->FolderTree->setPath(discs[0].cuePath);
    EXPECT_TRUE(player->isLoaded());
    EXPECT_EQ(linesWhenClosed, -1);
    EXPECT_EQ(search->FileList->count(), 3);

    // A track goes to the CD player with its address, and the window moves beside it.
    search->Move(1500, 1500);
    search->FileList->setFocus();
    search->FileList->setCurrentRow(1);
    windows.calls.clear();
    search->FileList_DblClick();
    EXPECT_EQ(MediaCommand, CdTrackAddress(*DriveEntry, 2));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("PlayCD.LoadAudio ") + discs[0].cuePath + QLatin1Char(' ')
                                         + CdTrackAddress(*DriveEntry, 2)});
    EXPECT_TRUE(search->MovedAside);
    EXPECT_EQ(search->Left(), onPixels(player->Left() + player->Width()));
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

TEST_F(CdSearchTest, AnotherDiscIsReadForItsOwnTracksWhenNothingPlays)
{
    FindFiles *search = show();
    ASSERT_TRUE(search);
    search->FileType->setCurrentIndex(15);
    search->FolderTree->setPath(discs[0].cuePath);
    ASSERT_EQ(search->FileList->count(), 3);
    ASSERT_NE(mci::OpenDevice(), nullptr) << "the first disc's read leaves its device open";
    titles({QStringLiteral("Bee"), QStringLiteral("Sea")});
    search->FolderTree->setPath(discs[1].cuePath);
    EXPECT_EQ(lines(*search->FileList), (QStringList{"Bee", "Sea"}));
    EXPECT_EQ(search->HoldList.size(), 2);
    EXPECT_EQ(search->HoldList.first(), CdTrackAddress(*DriveEntry, 1));
    EXPECT_TRUE(search->HoldList.first().contains(QStringLiteral("second")));
}

TEST_F(CdSearchTest, ATrackOfADiscTakenOutOrAStandInPlayerAnswersAtOnce)
{
    FindFiles *search = show();
    ASSERT_TRUE(search);
    search->FileType->setCurrentIndex(15);
    search->FolderTree->setPath(discs[0].cuePath);
    ASSERT_EQ(search->FileList->count(), 3);

    // No CD player yet: its one message.
    windows.useStandInCD = true;
    search->FileList->setCurrentRow(0);
    search->FileList_DblClick();
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Tessivo\tPlayCD is not there yet.")});
    EXPECT_FALSE(search->MovedAside);

    // The drive gone from the list since: no such track.
    drives->list.pop_back();
    drives->list.pop_back();
    search->FileList->setCurrentRow(2);
    search->FileList_DblClick();
    EXPECT_EQ(log.messages().last(), Missing);
}

TEST_F(FindFilesTest, AFolderMadeMeanwhileShowsAtTheNextActivationOrWithF5)
{
    files({"Pics/a.jpg"});
    FindFiles *search = show();
    ASSERT_TRUE(search);
    support::ListAndSelect(*search, p("Pics"), p("Pics/a.jpg"));
    QDir().mkpath(p("Pics/New"));
    UpdateSearchTree();
    ASSERT_NE(search->FolderTree->SelectedItem(), nullptr);
    EXPECT_EQ(search->FolderTree->SelectedItem()->ChildByKey(p("Pics/New") + QLatin1Char('/')), nullptr);
    EXPECT_EQ(search->FileList->count(), 1);
    search->Form_Activate();
    EXPECT_EQ(search->FolderTree->Path(), p("Pics"));
    ASSERT_NE(search->FolderTree->SelectedItem(), nullptr);
    EXPECT_NE(search->FolderTree->SelectedItem()->ChildByKey(p("Pics/New") + QLatin1Char('/')), nullptr);
    EXPECT_EQ(search->FileList->count(), 0);

    // Hidden, the next showing reads it again; F5 reads it at once.
    QTest::keyClick(search->FileName, Qt::Key_Escape);
    QDir().mkpath(p("Pics/Hidden"));
    UpdateSearchTree();
    show();
    EXPECT_NE(search->FolderTree->SelectedItem()->ChildByKey(p("Pics/Hidden") + QLatin1Char('/')), nullptr);
    QDir().mkpath(p("Pics/Newer"));
    UpdateSearchTree();
    search->FileName->setFocus();
    QTest::keyClick(search->FileName, Qt::Key_F5);
    EXPECT_NE(search->FolderTree->SelectedItem()->ChildByKey(p("Pics/Newer") + QLatin1Char('/')), nullptr);

    // Not loaded: the notice marks nothing.
    ProgramClosing = true;
    search->Unload();
    ProgramClosing = false;
    UpdateSearchTree();
    EXPECT_EQ(windows.search->FolderTree(), nullptr);
}

TEST_F(FindFilesTest, BalloonsFollowTheOptionAtEachActivation)
{
    FindFiles *search = show();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->BalloonOCX->TipCount(), 0);
    support::ExpectBalloonsFollowTheOption(*search, ShowPopupHelpFlag);
}
