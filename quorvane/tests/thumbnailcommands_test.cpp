// The thumbnail window's keyboard commands and the commands of its file
// menu, on the real window over real files in temporary folders: keys sent
// to the window as Qt Test types them, the real command bar for the Ctrl +
// letter keys, fakes for the dialogs of other windows that answer at once,
// and the real copy, move and delete routines.
#include "common/MessageSink.h"
#include "common/Paths.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/core/KeyCodes.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/CommandBar.h"
#include "quorvane/MainForm.h"
#include "tests/support/Files.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestPictures.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace quorvane;

namespace {

using support::EntryExists;
using support::FakeAlbumWindow;
using support::FakeConfirmation;

// The shared keys as the thumbnail window passes them on.
class RecordingServices : public support::WideMainServices {
public:
    QList<QPair<int, int>> passed;
    void HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree) override
    {
        passed.append({keyCode, shift});
        AlbumServices::HandleShortcutKey(window, keyCode, shift, unloadOnF2, refreshTree);
    }
};

class ThumbnailCommandsTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        SetProgramServices(&recording);
        windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        windows.RegisterWindow(AlbumWindow::DeleteVerify,
                               [this] { return std::make_unique<FakeConfirmation>(deleteAnswer); });
        windows.RegisterWindow(AlbumWindow::ReplaceVerify,
                               [this] { return std::make_unique<FakeConfirmation>(replaceAnswer); });
        windows.RegisterWindow(AlbumWindow::ChooseDirectory, [] { return std::make_unique<FakeAlbumWindow>(); });
        windows.RegisterWindow(AlbumWindow::Target, [this] {
            auto target = std::make_unique<FakeAlbumWindow>();
            target->onLoad = [this] { ++targets; };
            return target;
        });
        SaveSetting(keys::DeleteOption, QStringLiteral("1"));
        load();
        SetMessageSink(&shown);
    }
    void TearDown() override
    {
        SetMessageSink(nullptr);
        ThumbnailsFixture::TearDown();
    }

    // A folder shown with real pictures (and the other files empty).
    QString showPictures(const QStringList &pictures, const QStringList &others = {})
    {
        const QString path = makeFolder(others);
        for (const QString &name : pictures)
            support::WriteFile(JoinPath(path, name),
                               support::EncodePicture(support::QuadrantPicture(QSize(40, 30)), "png"));
        CurrentFolder = path;
        window->ChangePattern();
        support::Settle(30);
        return path;
    }
    // p00.png, p01.png, ... (empty files).
    static QStringList numbered(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
        return names;
    }
    void keyDown(int code, int shift = 0) { window->Form_KeyDown(code, shift); }
    void keyUp(int code, int shift)
    {
        QTest::keyRelease(window, Qt::Key(QtKeyFromVirtualKey(code)), ModifiersFromShiftState(shift));
    }
    // The focus event of a cell whose window becomes active again.
    static void returnFocus(QWidget *cell)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(cell, &event);
    }
    void chooserAccepts(const QString &folder, const QString &name = QString())
    {
        windows.onChooseDirectory = [=](const QString &, const QString &) {
            ChosenFolder = folder;
            if (!name.isEmpty())
                TargetFileName = name;
            DirectoryCancelled = false;
        };
    }
    void select(int tab, int index)
    {
        window->ThumbnailTabs->setCurrentTab(tab);
        window->FocusCell(tab, index - (tab == 1 ? PageFirstPicture : tab == 2 ? PageFirstVideo : PageFirstAudio));
    }

    RecordingServices recording;
    support::RecordedMessages shown;
    int deleteAnswer = 6, replaceAnswer = 6, targets = 0;
};

} // namespace

// ---- Keys.

TEST_F(ThumbnailCommandsTest, FunctionKeysChooseTheTabsAndPassNothingOn)
{
    showPictures({"a.png"}, {"b.avi", "c.wav"});
    const struct {
        int code, shift, tab;
    } rows[] = {{vk::F1 + 1, 2, 2}, {vk::F1 + 2, 2, 3}, {vk::F1, 2, 1}, {vk::F1 + 2, 0, 1}, {vk::F1 + 2, 1, 1}};
    for (const auto &row : rows) {
        keyDown(row.code, row.shift);
        EXPECT_EQ(window->CurrentTab(), row.tab) << row.code << " " << row.shift;
    }
    EXPECT_TRUE(recording.passed.isEmpty());

    // F1 runs the tour only while its button is enabled.
    windows.SetHelpButtonEnabled(false);
    keyDown(vk::F1);
    EXPECT_EQ(windows.helpClicks, 0);
    windows.SetHelpButtonEnabled(true);
    keyDown(vk::F1);
    EXPECT_EQ(windows.helpClicks, 1);
}

TEST_F(ThumbnailCommandsTest, F2AloneMinimisesTheMainWindow)
{
    MainForm main;
    main.show();
    keyDown(vk::F1 + 1);
    EXPECT_EQ(main.windowStateCode(), 1);
    EXPECT_EQ(window->CurrentTab(), 1);
}

TEST_F(ThumbnailCommandsTest, CtrlLettersRunTheEnabledButtonsOfTheBarOnly)
{
    const QString folder = showPictures({"a.png"});
    CommandBar *bar = windows.CommandBarWindow();
    ASSERT_NE(bar, nullptr);

    // Ctrl+S: the selection dialog (not there in this test: its message).
    keyDown('S', 2);
    EXPECT_TRUE(shown.prompts().contains(QStringLiteral("SelectionSort is not there yet.")));
    // Ctrl+R: the folder read again shows a new file.
    support::WriteFile(JoinPath(folder, QStringLiteral("new.png")),
                       support::EncodePicture(QImage(4, 4, QImage::Format_RGB32), "png"));
    keyDown('R', 2);
    EXPECT_EQ(window->TotalImages, 2);
    // Ctrl+S with its button disabled: nothing.
    shown.clear();
    bar->findChild<QWidget *>(QStringLiteral("sortButton"))->setEnabled(false);
    keyDown('S', 2);
    EXPECT_TRUE(shown.shown.isEmpty());
    // Ctrl+G and Ctrl with no letter: nothing, and not passed on.
    keyDown('G', 2);
    keyDown(vk::F1 + 4, 2);
    EXPECT_TRUE(recording.passed.isEmpty());
    // Ctrl+Shift and Alt with a letter go to the shared keys (which do nothing with them).
    keyDown('R', 3);
    keyDown('R', 4);
    EXPECT_EQ(recording.passed, (QList<QPair<int, int>>{{'R', 3}, {'R', 4}}));
    EXPECT_EQ(window->TotalImages, 2);
}

TEST_F(ThumbnailCommandsTest, HomeShowsTheDefaultFolderOrGoesBackToTheFirstPage)
{
    const QStringList many = numbered(60);
    const QString folder = showFolder(many);
    SaveSetting(keys::DefaultFolder, folder);
    ASSERT_GE(window->VScroll[1]->Max(), 2);
    window->VScroll[1]->setValue(2);
    window->ThumbnailTabs->setCurrentTab(2);
    AlbumMode = true; // the folder counts, not the mode
    keyDown(vk::Home);
    EXPECT_EQ(window->VScroll[1]->value(), 0);
    EXPECT_EQ(window->CurrentTab(), 2);
    EXPECT_FALSE(AlbumMode);
    EXPECT_EQ(CurrentFolder, folder);

    // A default folder that differs only in case is another folder.
    const QString upper = makeFolder({"other.png"}, QStringLiteral("SHOWN"));
    SaveSetting(keys::DefaultFolder, upper);
    keyDown(vk::Home);
    EXPECT_EQ(CurrentFolder, upper);
    EXPECT_EQ(window->TotalImages, 1);

    // A missing default folder: the media folder.
    SaveSetting(keys::DefaultFolder, folder + QStringLiteral("/gone"));
    keyDown(vk::Home);
    EXPECT_EQ(CurrentFolder, Thumbnails::MediaFolder());
    EXPECT_EQ(window->TotalImages, 0);
}

TEST_F(ThumbnailCommandsTest, EnterInAPositionBoxGoesToThatEntry)
{
    const QStringList many = numbered(40);
    showFolder(many);
    const int perPage = window->PicsPerPage;
    ASSERT_LT(perPage, 40);
    window->PositionBoxFocused[1] = true;
    const struct {
        double typed;
        int selected;
    } rows[] = {{0, 0}, {1, 0}, {double(perPage + 2), perPage + 1}, {500, 39}};
    for (const auto &row : rows) {
        window->PositionNumber[1]->setValue(row.typed);
        keyDown(vk::Return);
        EXPECT_EQ(SelectedPicture, row.selected) << row.typed;
        EXPECT_EQ(window->VScroll[1]->value(), row.selected / perPage);
        EXPECT_TRUE(window->HighlightShown[1]);
    }
    EXPECT_TRUE(windows.Window(AlbumWindow::SingleImage) == nullptr);

    // An empty list: nothing shown or selected.
    showFolder({});
    window->PositionBoxFocused[1] = true;
    window->PositionNumber[1]->setValue(3);
    keyDown(vk::Return);
    EXPECT_FALSE(window->HighlightShown[1]);
}

TEST_F(ThumbnailCommandsTest, EnterOpensTheSelectionOnceTheRenameWindowsEnterIsSpent)
{
    showPictures({"a.png", "b.png"});
    int opens = 0;
    windows.RegisterWindow(AlbumWindow::SingleImage, [&] {
        auto w = std::make_unique<FakeAlbumWindow>(&SingleImageOpen);
        w->onLoad = [&] { ++opens; };
        return w;
    });
    // No frame on the tab: nothing.
    window->HideHighlight();
    keyDown(vk::Return);
    EXPECT_EQ(opens, 0);

    select(1, 1);
    ASSERT_TRUE(window->HighlightShown[1]);
    IgnoreNextEnter = true;
    keyDown(vk::Return);
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(IgnoreNextEnter);
    keyDown(vk::Return);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(SelectedPicture, 1);
}

TEST_F(ThumbnailCommandsTest, CtrlNOnReleasePopsUpTheMenuOfTheSelectionOnThePageShown)
{
    const QStringList many = numbered(40);
    showFolder(many);
    const int perPage = window->PicsPerPage;
    window->VScroll[1]->setValue(1);
    select(1, perPage + 1);
    std::optional<int> menuFor;
    auto watchMenu = [&] {
        menuFor.reset();
        QTimer::singleShot(20, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menuFor = SelectedPicture;
                menu->close();
            }
        });
    };
    watchMenu();
    keyUp('N', 2);
    support::Settle(60);
    EXPECT_EQ(menuFor, perPage + 1);

    // The selection on another page: nothing.
    window->VScroll[1]->setValue(0);
    SelectedPicture = perPage + 1;
    watchMenu();
    keyUp('N', 2);
    support::Settle(60);
    EXPECT_EQ(menuFor, std::nullopt);
}

TEST_F(ThumbnailCommandsTest, CtrlTOnReleaseOpensTheTagOfAnMp3Only)
{
    showPictures({"a.png"}, {"song.mp3", "tone.wav"});
    select(1, 0);
    keyUp('T', 2);
    select(3, 1); // tone.wav (sorted by name)
    ASSERT_EQ(AudioFiles[SelectedAudio], QStringLiteral("tone.wav"));
    keyUp('T', 2);
    EXPECT_TRUE(windows.mp3Tags.isEmpty());
    select(3, 0);
    keyUp('T', 2);
    ASSERT_EQ(windows.mp3Tags.size(), 1);
    EXPECT_EQ(windows.mp3Tags[0], JoinPath(CurrentFolder, QStringLiteral("song.mp3")));
    keyUp('T', 0);
    keyUp('T', 3);
    EXPECT_EQ(windows.mp3Tags.size(), 1);
}

// ---- The file menu.

TEST_F(ThumbnailCommandsTest, ACopyIntoTheShownFolderShowsItAndElsewhereChangesNothing)
{
    const QString folder = showPictures({"a.png"});
    const QString other = makeFolder({}, QStringLiteral("other"));
    select(1, 0);
    chooserAccepts(other);
    const int changes = windows.directoryChanges;
    window->mnuCopy_Click();
    EXPECT_TRUE(EntryExists(JoinPath(other, QStringLiteral("a.png"))));
    EXPECT_EQ(window->TotalImages, 1);
    EXPECT_EQ(windows.directoryChanges, changes);

    chooserAccepts(folder, QStringLiteral("copy.png"));
    window->mnuCopy_Click();
    EXPECT_EQ(window->TotalImages, 2);
    EXPECT_TRUE(PictureFiles.contains(QStringLiteral("copy.png")));
    // The first chooser starts at the folder shown at the load, the next at the last target.
    EXPECT_EQ(windows.chooserStarts, QStringList({Thumbnails::MediaFolder(), other}));
}

TEST_F(ThumbnailCommandsTest, AMoveOrDeleteMarksTheEntryAndItsCellDeleted)
{
    ShowPopupDataFlag = true;
    window->LoadHelp();
    const QString folder = showPictures({"a.png", "b.png"}, {"c.avi", "d.avi"});
    const QString other = makeFolder({}, QStringLiteral("other"));
    ASSERT_FALSE(window->TTHelpText->ToolText(window->ThumbImage[1]).isEmpty());

    select(1, 1);
    chooserAccepts(other);
    window->mnuMove_Click();
    EXPECT_FALSE(EntryExists(JoinPath(folder, QStringLiteral("b.png"))));
    EXPECT_TRUE(PictureFiles[1].isEmpty());
    EXPECT_EQ(window->TotalImages, 2);
    EXPECT_FALSE(window->HighlightShown[1]);
    EXPECT_TRUE(window->TTHelpText->ToolText(window->ThumbImage[1]).isEmpty());
    EXPECT_EQ(window->ThumbImage[1]->shownPicture(), Services().DeletedImage().toImage());
    // The focus coming back as the window becomes active again leaves the frame hidden.
    returnFocus(window->ThumbImage[1]);
    EXPECT_FALSE(window->HighlightShown[1]);
    // The entry can no longer be opened or acted on.
    shown.clear();
    window->mnuCopy_Click();
    window->mnuDelete_Click();
    EXPECT_TRUE(shown.shown.isEmpty());

    // Delete answered No or Esc: nothing.
    select(2, 0);
    for (int answer : {7, 2}) {
        deleteAnswer = answer;
        window->mnuDelete_Click();
        EXPECT_EQ(VideoFiles[0], QStringLiteral("c.avi"));
    }
    deleteAnswer = 6;
    window->mnuDelete_Click();
    EXPECT_FALSE(EntryExists(JoinPath(folder, QStringLiteral("c.avi"))));
    EXPECT_TRUE(VideoFiles[0].isEmpty());
    EXPECT_EQ(window->VideoName[0]->caption(), QStringLiteral("(Deleted)"));
    EXPECT_FALSE(window->HighlightShown[2]);
    returnFocus(window->VideoIcon[0]);
    EXPECT_FALSE(window->HighlightShown[2]);
    EXPECT_TRUE(window->TTHelpText->ToolText(window->VideoIcon[0]).isEmpty());
    EXPECT_EQ(VideoFiles[1], QStringLiteral("d.avi"));
}

TEST_F(ThumbnailCommandsTest, AFailedMoveKeepsTheSourceTheEntryAndTheCell)
{
    const QString folder = showPictures({"a.png"});
    const QString other = makeFolder({}, QStringLiteral("other"));
    QDir().mkpath(JoinPath(other, QStringLiteral("a.png")));
    select(1, 0);
    chooserAccepts(other);
    window->mnuMove_Click();
    EXPECT_TRUE(EntryExists(JoinPath(folder, QStringLiteral("a.png"))));
    EXPECT_EQ(PictureFiles[0], QStringLiteral("a.png"));
    EXPECT_TRUE(window->HighlightShown[1]);
    EXPECT_EQ(shown.shown.size(), 1);
}

TEST_F(ThumbnailCommandsTest, NoCommandActsOnADeletedEntryOrOnePastTheList)
{
    showPictures({"a.png", "b.png"}, {"c.mp3"});
    PictureFiles[0].clear();
    PictureFiles[1] = QStringLiteral("(Deleted)");
    void (Thumbnails::*commands[])() = {&Thumbnails::mnuRename_Click,     &Thumbnails::mnuCopy_Click,
                                        &Thumbnails::mnuMove_Click,       &Thumbnails::mnuDelete_Click,
                                        &Thumbnails::mnuPaint_Click,      &Thumbnails::mnuEmail_Click,
                                        &Thumbnails::mnuPrint_Click,      &Thumbnails::mnuShoot_Click,
                                        &Thumbnails::mnuClipboard_Click,  &Thumbnails::mnuSlideshow_Click,
                                        &Thumbnails::mnuProperties_Click, &Thumbnails::mnuMP3_Click};
    const struct {
        int tab, index;
    } selections[] = {{1, 0}, {1, 1}, {1, 2}, {1, -1}, {3, 5}};
    for (const auto &s : selections) {
        window->ThumbnailTabs->setCurrentTab(s.tab);
        (s.tab == 1 ? SelectedPicture : SelectedAudio) = s.index;
        for (auto command : commands)
            (window->*command)();
        keyUp('P', 2);
        keyUp('T', 2);
    }
    EXPECT_TRUE(shown.shown.isEmpty());
    EXPECT_TRUE(windows.chooserStarts.isEmpty());
    EXPECT_TRUE(windows.properties.isEmpty());
    EXPECT_TRUE(windows.mp3Tags.isEmpty());
    EXPECT_EQ(targets, 0);
    EXPECT_EQ(windows.Window(AlbumWindow::RenameFile), nullptr);
}

TEST_F(ThumbnailCommandsTest, InAlbumModeTheCommandsUseTheEntrysOwnPath)
{
    const QString folder = showPictures({"a.png"}, {"song.mp3"});
    const QString picture = JoinPath(folder, QStringLiteral("a.png"));
    const QString song = JoinPath(folder, QStringLiteral("song.mp3"));
    ASSERT_TRUE(support::WriteStubProgram(QDir::currentPath(), QStringLiteral("korbelle")));
    AlbumMode = true;
    CurrentFolder = QStringLiteral("My album");
    PictureFiles[0] = picture;
    AudioFiles[0] = song;
    select(1, 0);

    window->mnuProperties_Click();
    EXPECT_EQ(windows.properties.value(0), picture);
    window->mnuPaint_Click();
    EXPECT_EQ(support::StubArguments(QDir::currentPath(), QStringLiteral("korbelle")), QStringList{picture});
    window->mnuClipboard_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 30));
    window->mnuPrint_Click();
    EXPECT_EQ(PrintFilePath, picture);
    window->mnuEmail_Click();
    EXPECT_EQ(EmailAttachmentPath, picture);
    select(3, 0);
    keyUp('T', 2);
    EXPECT_EQ(windows.mp3Tags.value(0), song);
}

TEST_F(ThumbnailCommandsTest, TheRenameAndPropertiesWindowsOpenAtTheCell)
{
    showPictures({"a.png", "b.png"}, {"c.avi"});
    select(1, 1);
    windows.RegisterWindow(AlbumWindow::RenameFile, [] { return std::make_unique<FakeAlbumWindow>(); });
    window->mnuRename_Click();
    const NewImage *cell = window->ThumbImage[1];
    EXPECT_EQ(SourceFile, QStringLiteral("b.png"));
    EXPECT_EQ(RenameLeft, int(cell->leftUnits() + window->Left()) - 45);
    EXPECT_EQ(RenameTop, int(cell->topUnits() + cell->heightUnits() + window->Top()));
    ASSERT_NE(windows.Window(AlbumWindow::RenameFile), nullptr);

    // Properties: below the cell in a tall main window, above it in a short one.
    windows.dialogSize = QSize(3000, 2000);
    MdiClientWidth = 9600;
    windows.mainPlacement = QRectF(0, 0, 9600, 20000);
    window->mnuProperties_Click();
    ASSERT_EQ(windows.propertyPlaces.size(), 1u);
    EXPECT_EQ(windows.propertyPlaces[0], QPoint(int(cell->leftUnits()), int(cell->topUnits() + cell->heightUnits())));
    windows.mainPlacement = QRectF(0, 0, 9600, 2500);
    window->mnuProperties_Click();
    EXPECT_EQ(windows.propertyPlaces[1].y(), 0) << "never above the top";
    // A dialog that would reach past the right edge is pulled inside.
    windows.dialogSize = QSize(9000, 2000);
    window->mnuProperties_Click();
    EXPECT_EQ(windows.propertyPlaces[2].x(), 9600 - 9000 - 60);
}

TEST_F(ThumbnailCommandsTest, SlideshowIsShownModallyAndShootOpensTheTarget)
{
    showPictures({"a.png", "b.png"});
    bool modal = false;
    windows.RegisterWindow(AlbumWindow::SlideshowController, [&] {
        auto slideshow = std::make_unique<FakeConfirmation>(0);
        slideshow->beforeAnswer = [&](FakeConfirmation &shownDialog) { modal = shownDialog.isModalShown(); };
        return slideshow;
    });
    select(1, 1);
    window->HideHighlight();
    window->mnuSlideshow_Click();
    EXPECT_TRUE(modal);
    // Afterwards the selected picture has the focus and its frame.
    EXPECT_TRUE(window->HighlightShown[1]);
    EXPECT_EQ(SelectedPicture, 1);

    window->mnuShoot_Click();
    EXPECT_EQ(targets, 1);
    ASSERT_NE(windows.Window(AlbumWindow::Target), nullptr);
    EXPECT_TRUE(windows.Window(AlbumWindow::Target)->isVisible());
}
