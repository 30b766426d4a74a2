// The thumbnail window's cells as the user works them, with the mouse and
// the keys through Qt Test: selecting and opening, the file menu's items,
// moving from cell to cell and from page to page, the red frame, and the
// display windows (fakes) and the player program (a stand-in) the entries
// open in.
#include "common/CDAudio.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "tests/support/FakeDrives.h"
#include "tests/support/Pixels.h"
#include "tests/support/Snapshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/StubProgram.h"
#include "tests/support/TestPictures.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace quorvane;

namespace {

using support::FakeAlbumWindow;

class ThumbnailCellsTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        support::ThumbnailsFixture::SetUp();
        // The display windows note the entry they were opened on.
        const std::tuple<AlbumWindow, bool *, int *, QList<int> *> windowsOf[] = {
            {AlbumWindow::SingleImage, &SingleImageOpen, &SelectedPicture, &imageOpens},
            {AlbumWindow::SingleVideo, &SingleVideoOpen, &SelectedVideo, &videoOpens},
            {AlbumWindow::SingleAudio, &SingleAudioOpen, &SelectedAudio, &audioOpens},
        };
        for (const auto &[id, flag, selected, opens] : windowsOf)
            windows.RegisterWindow(id, [this, id = id, flag = flag, selected = selected, opens = opens] {
                auto window = std::make_unique<FakeAlbumWindow>(flag);
                window->onLoad = [selected, opens] { *opens << *selected; };
                if (const auto hook = unloadHooks.find(id); hook != unloadHooks.end())
                    window->onUnload = hook->second;
                return window;
            });
    }

    // The window with the files of these names (empty files).
    Thumbnails &show(const QStringList &names)
    {
        Thumbnails &t = load();
        showFolder(names);
        support::Settle(50); // the window's own activation is over
        return t;
    }
    static QStringList numbered(const char *pattern, int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QString::fromLatin1(pattern).arg(i, 2, 10, QLatin1Char('0'));
        return names;
    }
    // The middle of a windowless label, in the pixels of its container.
    static QPoint middleOf(const ui::LabelControl &label)
    {
        return QPoint(twips::toPixelsX(label.left() + label.width() / 2),
                      twips::toPixelsY(label.top() + label.height() / 2));
    }
    // Runs `act`; when it pops up a menu, answers its visible items ("mnuCopy",
    // "mnuMove-" when disabled) and runs the item `choose` (or none).
    std::optional<QStringList> popUpDuring(const std::function<void()> &act, const QString &choose = QString())
    {
        std::optional<QStringList> shown;
        QTimer::singleShot(20, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QStringList items;
            for (QAction *action : menu->actions())
                if (action->isVisible())
                    items << action->objectName() + (action->isEnabled() ? QString() : QStringLiteral("-"));
            shown = items;
            if (QAction *chosen = menu->findChild<QAction *>(choose))
                chosen->trigger();
            menu->close();
        });
        act();
        support::Settle(60);
        return shown;
    }
    std::optional<QStringList> rightClick(QWidget *w, QPoint at = QPoint(5, 5))
    {
        return popUpDuring([w, at] {
            QTest::mousePress(w, Qt::RightButton, {}, at);
            QTest::mouseRelease(w, Qt::RightButton, {}, at);
        });
    }
    void key(QWidget *cell, Qt::Key k) { QTest::keyClick(cell, k); }

    QList<int> imageOpens, videoOpens, audioOpens;
    std::map<AlbumWindow, std::function<void()>> unloadHooks;
};

const QStringList PictureItems = {"mnuRename", "mnuCopy",  "mnuMove",      "mnuDelete",    "mnuPaint",     "mnuEmail",
                                  "mnuPrint",  "mnuShoot", "mnuClipboard", "mnuSlideshow", "mnuProperties"};

} // namespace

// ---- Clicks.

TEST_F(ThumbnailCellsTest, AClickOnAPictureOpensItAtOnceAndAnotherReplacesIt)
{
    Thumbnails &t = show({"a.png", "b.png", "c.png", "song.mp3"});
    QTest::mouseClick(t.ThumbImage[1], Qt::LeftButton);
    EXPECT_EQ(SelectedPicture, 1);
    EXPECT_EQ(imageOpens, QList<int>{1});
    EXPECT_TRUE(SingleImageOpen);
    ui::Form *first = windows.Window(AlbumWindow::SingleImage);
    ASSERT_NE(first, nullptr);

    windows.LoadWindow(AlbumWindow::SingleAudio)->Show();
    QTest::mouseClick(t.ThumbImage[2], Qt::LeftButton);
    EXPECT_EQ(imageOpens, (QList<int>{1, 2}));
    EXPECT_TRUE(SingleImageOpen);
    EXPECT_TRUE(SingleAudioOpen) << "an audio window playing stays";
    EXPECT_TRUE(SingleFilePath.isEmpty());
}

TEST_F(ThumbnailCellsTest, VideoAndAudioRowsOpenOnceTheirDelayRanOut)
{
    Thumbnails &t = show({"a.avi", "b.avi", "x.wav", "y.wav"});
    t.ThumbnailTabs->setCurrentTab(2);
    QTest::mouseClick(t.VideoIcon[1], Qt::LeftButton);
    EXPECT_EQ(SelectedVideo, 1);
    EXPECT_TRUE(videoOpens.isEmpty()) << "not at once";
    EXPECT_TRUE(t.DblClickDelay2->isActive());
    ASSERT_TRUE(support::WaitFor([&] { return !videoOpens.isEmpty(); }, 2000));
    EXPECT_EQ(videoOpens, QList<int>{1});

    // A double click on a name opens once; the open video window goes first.
    const QPoint name = middleOf(*t.VideoName[0]);
    QTest::mouseClick(t.ThumbnailTabs, Qt::LeftButton, {}, name);
    QTest::mouseDClick(t.ThumbnailTabs, Qt::LeftButton, {}, name);
    support::Settle(400);
    EXPECT_EQ(videoOpens, (QList<int>{1, 0}));

    // An audio row the same way (a sound device is there).
    support::PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    t.ThumbnailTabs->setCurrentTab(3);
    QTest::mouseClick(t.AudioIcon[1], Qt::LeftButton);
    EXPECT_TRUE(audioOpens.isEmpty());
    ASSERT_TRUE(support::WaitFor([&] { return !audioOpens.isEmpty(); }, 3000));
    EXPECT_EQ(audioOpens, QList<int>{1});
    EXPECT_FALSE(SingleVideoOpen) << "one player window at a time";
}

TEST_F(ThumbnailCellsTest, DeletedEntriesTakeNoClickMenuOrDelete)
{
    Thumbnails &t = show({"a.png", "b.png", "c.avi", "d.avi"});
    PictureFiles[0] = QString();
    PictureFiles[1] = QStringLiteral("(Deleted)");
    VideoFiles[0] = QString();
    t.VScroll_Change(1, 0);
    t.VScroll_Change(2, 0);
    QTest::mouseClick(t.ThumbImage[0], Qt::LeftButton);
    QTest::mouseClick(t.ThumbImage[1], Qt::LeftButton);
    EXPECT_EQ(rightClick(t.ThumbImage[1]), std::nullopt);
    EXPECT_TRUE(imageOpens.isEmpty());
    SelectedPicture = 1;
    key(t.ThumbImage[1], Qt::Key_Delete);

    t.ThumbnailTabs->setCurrentTab(2);
    QTest::mouseClick(t.VideoIcon[0], Qt::LeftButton);
    EXPECT_FALSE(t.DblClickDelay2->isActive());
    EXPECT_EQ(rightClick(t.VideoIcon[0]), std::nullopt);
    SelectedVideo = 0;
    key(t.VideoIcon[0], Qt::Key_Delete);
    EXPECT_TRUE(messages().filter(QStringLiteral("Delete")).isEmpty());
    // A real entry: the Delete key runs the file menu's command, which asks.
    SelectedVideo = 1;
    key(t.VideoIcon[1], Qt::Key_Delete);
    EXPECT_EQ(messages().filter(QStringLiteral("DeleteVerify is not there yet.")).size(), 1);
}

// ---- The file menu.

TEST_F(ThumbnailCellsTest, TheMenuOfEachKindOfCell)
{
    Thumbnails &t = show({"a.png", "b.ico", "c.avi", "d.mp3", "e.wav"});
    // At load Paint and the tag are hidden, the others shown and enabled.
    ASSERT_EQ(t.MenuFile->actions().size(), 12);
    for (QAction *action : t.MenuFile->actions()) {
        const bool hidden = action == t.mnuPaint || action == t.mnuMP3;
        EXPECT_EQ(action->isVisible(), !hidden) << action->objectName().toStdString();
        EXPECT_TRUE(hidden || action->isEnabled()) << action->objectName().toStdString();
    }
    EXPECT_EQ(t.mnuMP3->text(), QStringLiteral("\"Tag\" Data"));
    // A picture: every item but the tag.
    EXPECT_EQ(rightClick(t.ThumbImage[1]), PictureItems);
    EXPECT_EQ(SelectedPicture, 1);
    EXPECT_EQ(t.focusWidget(), t.ThumbImage[1]);

    t.ThumbnailTabs->setCurrentTab(3);
    const QStringList mp3 = {"mnuRename", "mnuCopy", "mnuMove", "mnuDelete", "mnuEmail", "mnuProperties", "mnuMP3"};
    EXPECT_EQ(rightClick(t.AudioIcon[0]), mp3);
    EXPECT_EQ(SelectedAudio, 0);
    const QStringList wav = {"mnuRename", "mnuCopy", "mnuMove", "mnuDelete", "mnuEmail", "mnuProperties"};
    EXPECT_EQ(rightClick(t.AudioIcon[1]), wav);

    // After the MP3 a picture hides the tag again; after a video Print is back.
    t.ThumbnailTabs->setCurrentTab(3);
    rightClick(t.AudioIcon[0]);
    t.ThumbnailTabs->setCurrentTab(1);
    EXPECT_EQ(rightClick(t.ThumbImage[0]), PictureItems);
    t.ThumbnailTabs->setCurrentTab(2);
    EXPECT_EQ(rightClick(t.VideoIcon[0]), wav);
    t.ThumbnailTabs->setCurrentTab(1);
    EXPECT_EQ(rightClick(t.ThumbImage[0]), PictureItems);
    EXPECT_TRUE(t.mnuPrint->isEnabled());

    // A picture entry of no picture kind.
    PictureFiles[0] = QStringLiteral("notes.txt");
    EXPECT_EQ(rightClick(t.ThumbImage[0]), wav);
    // The right button's context-menu request stays in the window: the main
    // window's system menu would open over the file menu.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), t.ThumbImage[1]->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(t.ThumbImage[1], &request);
    EXPECT_TRUE(request.isAccepted());
    // The menu's middle button too.
    EXPECT_TRUE(popUpDuring([&] {
        QTest::mousePress(t.ThumbImage[1], Qt::MiddleButton, {}, QPoint(5, 5));
        QTest::mouseRelease(t.ThumbImage[1], Qt::MiddleButton, {}, QPoint(5, 5));
    }));
}

TEST_F(ThumbnailCellsTest, TheMenuInAlbumModeAndWithOnePicture)
{
    Thumbnails &t = show({"a.png", "b.mp3"});
    // One picture: no slideshow.
    QStringList one = PictureItems;
    one.removeAll(QStringLiteral("mnuSlideshow"));
    EXPECT_EQ(rightClick(t.ThumbImage[0]), one);

    const QString folderPath = CurrentFolder;
    AlbumMode = true;
    PictureFiles = {JoinPath(folderPath, QStringLiteral("a.png")), JoinPath(folderPath, QStringLiteral("b.png")),
                    QString()};
    t.TotalImages = 2;
    AudioFiles = {JoinPath(folderPath, QStringLiteral("b.mp3")), QString()};
    t.VScroll_Change(1, 0);
    t.VScroll_Change(3, 0);
    const QStringList album = {"mnuRename-", "mnuCopy-", "mnuMove-",     "mnuDelete-",   "mnuPaint",     "mnuEmail",
                               "mnuPrint",   "mnuShoot", "mnuClipboard", "mnuSlideshow", "mnuProperties"};
    EXPECT_EQ(rightClick(t.ThumbImage[1]), album);
    t.ThumbnailTabs->setCurrentTab(3);
    EXPECT_EQ(rightClick(t.AudioIcon[0]), (QStringList{"mnuRename-", "mnuCopy-", "mnuMove-", "mnuDelete-", "mnuEmail",
                                                       "mnuProperties", "mnuMP3-"}));
}

TEST_F(ThumbnailCellsTest, TheRightButtonOnAVideoNameSelectsTheRowAndPopsUpTheMenu)
{
    Thumbnails &t = show(numbered("v%1.avi", 5));
    t.ThumbnailTabs->setCurrentTab(2);
    SelectedVideo = 0;
    const QPoint name = middleOf(*t.VideoName[3]);
    const auto items = popUpDuring(
        [&] {
            QTest::mousePress(t.ThumbnailTabs, Qt::RightButton, {}, name);
            QTest::mouseRelease(t.ThumbnailTabs, Qt::RightButton, {}, name);
        },
        QStringLiteral("mnuProperties"));
    ASSERT_TRUE(items);
    EXPECT_EQ(SelectedVideo, 3);
    EXPECT_EQ(t.focusWidget(), t.VideoIcon[3]);
    EXPECT_TRUE(t.HighlightShown[2]);
    // The chosen command ran before the menu went.
    EXPECT_EQ(windows.properties, QStringList{JoinPath(CurrentFolder, QStringLiteral("v03.avi"))});
    // The left button never pops it up.
    EXPECT_EQ(popUpDuring([&] {
                  QTest::mousePress(t.ThumbnailTabs, Qt::LeftButton, {}, middleOf(*t.VideoName[1]));
                  QTest::mouseRelease(t.ThumbnailTabs, Qt::LeftButton, {}, middleOf(*t.VideoName[1]));
              }),
              std::nullopt);
    EXPECT_TRUE(t.DblClickDelay2->isActive());
}

// ---- Keys.

TEST_F(ThumbnailCellsTest, ArrowsOnThePictureGrid)
{
    // 10 cells a page, 5 a row; 23 pictures: pages of 10, 10 and 3.
    Thumbnails &t = show(numbered("p%1.bmp", 23));
    ASSERT_EQ(t.PicsPerPage, 10);
    ThumbnailScroll *S = t.VScroll[1];

    // Right on the last cell of a page: the next page.
    key(t.ThumbImage[9], Qt::Key_Right);
    EXPECT_EQ(S->value(), 1);
    EXPECT_EQ(SelectedPicture, 10);
    // Down on the bottom row: the top of the same column.
    ASSERT_TRUE(t.FocusCell(1, 7));
    key(t.ThumbImage[7], Qt::Key_Down);
    EXPECT_EQ(SelectedPicture, 12);
    EXPECT_EQ(t.focusWidget(), t.ThumbImage[2]);
    // Down on the page's last cell with a page after it: that page.
    key(t.ThumbImage[9], Qt::Key_Down);
    EXPECT_EQ(S->value(), 2);
    EXPECT_EQ(SelectedPicture, 20);
    // The last page: Right on its last picture skips the hidden cells to cell 0.
    ASSERT_TRUE(t.FocusCell(1, 2));
    key(t.ThumbImage[2], Qt::Key_Right);
    EXPECT_EQ(S->value(), 2);
    EXPECT_EQ(SelectedPicture, 20);
    // Down from the top row where the cell below is past the end: the last picture.
    ASSERT_TRUE(t.FocusCell(1, 1));
    key(t.ThumbImage[1], Qt::Key_Down);
    EXPECT_EQ(SelectedPicture, 21) << "the column has nothing lower";
    ASSERT_TRUE(t.FocusCell(1, 2));
    key(t.ThumbImage[2], Qt::Key_Up);
    EXPECT_EQ(SelectedPicture, 22) << "the same column, nothing higher on this page";
    ASSERT_TRUE(t.FocusCell(1, 0));
    key(t.ThumbImage[0], Qt::Key_Up);
    EXPECT_EQ(S->value(), 1);
    EXPECT_EQ(SelectedPicture, 19);
    // Page Down on the last page does nothing; Page Up: the page before, cell 0, the frame.
    S->setValue(2);
    key(t.ThumbImage[0], Qt::Key_PageDown);
    EXPECT_EQ(S->value(), 2);
    key(t.ThumbImage[0], Qt::Key_PageUp);
    EXPECT_EQ(S->value(), 1);
    EXPECT_EQ(SelectedPicture, 10);
    EXPECT_TRUE(t.HighlightShown[1]);
    // Left on the first cell of the first page: the last picture of the page.
    S->setValue(0);
    key(t.ThumbImage[0], Qt::Key_Left);
    EXPECT_EQ(SelectedPicture, 9);
    key(t.ThumbImage[9], Qt::Key_Left);
    EXPECT_EQ(SelectedPicture, 8);

    // Keys not of the cells, a release with Alt: nothing.
    for (Qt::Key other : {Qt::Key_A, Qt::Key_Space})
        key(t.ThumbImage[8], other);
    QTest::keyRelease(t.ThumbImage[8], Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(SelectedPicture, 8);
    EXPECT_EQ(S->value(), 0);
}

TEST_F(ThumbnailCellsTest, EveryDirectionOnAPageWithHiddenCellsEnds)
{
    Thumbnails &t = show(numbered("p%1.bmp", 3)); // cells 3 to 9 hidden
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown};
    for (int k = 0; k < 3; ++k)
        for (Qt::Key direction : keys) {
            ASSERT_TRUE(t.FocusCell(1, k));
            key(t.ThumbImage[size_t(k)], direction);
            EXPECT_GE(SelectedPicture, 0);
            EXPECT_LT(SelectedPicture, 3) << k << " " << direction;
        }
    EXPECT_FALSE(t.FocusCell(1, 5));
    EXPECT_FALSE(t.FocusCell(1, 10));
    EXPECT_FALSE(t.FocusCell(2, 0)) << "a parked row";

    // The same on the video rows.
    showFolder(numbered("v%1.avi", 3));
    t.ThumbnailTabs->setCurrentTab(2);
    for (int k = 0; k < 3; ++k)
        for (Qt::Key direction : keys) {
            ASSERT_TRUE(t.FocusCell(2, k));
            key(t.VideoIcon[size_t(k)], direction);
            EXPECT_LT(SelectedVideo, 3) << k << " " << direction;
        }
    // Down on the last row of a short page: row 0; Up on row 0: the last row with a name.
    ASSERT_TRUE(t.FocusCell(2, 2));
    key(t.VideoIcon[2], Qt::Key_Down);
    EXPECT_EQ(SelectedVideo, 0);
    key(t.VideoIcon[0], Qt::Key_Up);
    EXPECT_EQ(SelectedVideo, 2);
}

TEST_F(ThumbnailCellsTest, RowKeysRunThroughBothColumnsAndThePages)
{
    // 18 rows a page (9 a column), 20 videos.
    Thumbnails &t = show(numbered("v%1.avi", 20));
    t.ThumbnailTabs->setCurrentTab(2);
    ThumbnailScroll *S = t.VScroll[2];
    ASSERT_TRUE(t.FocusCell(2, 8));
    key(t.VideoIcon[8], Qt::Key_Right); // the foot of the first column: the head of the second
    EXPECT_EQ(SelectedVideo, 9);
    ASSERT_TRUE(t.FocusCell(2, 17));
    key(t.VideoIcon[17], Qt::Key_Down);
    EXPECT_EQ(S->value(), 1);
    EXPECT_EQ(SelectedVideo, 18);
    key(t.VideoIcon[0], Qt::Key_Left);
    EXPECT_EQ(S->value(), 0);
    EXPECT_EQ(SelectedVideo, 17);
    key(t.VideoIcon[17], Qt::Key_PageDown);
    EXPECT_EQ(SelectedVideo, 18);
    EXPECT_TRUE(t.HighlightShown[2]);
    key(t.VideoIcon[0], Qt::Key_PageDown);
    EXPECT_EQ(S->value(), 1) << "the last page";
}

// ---- Focus and frame.

TEST_F(ThumbnailCellsTest, TheFrameLiesAroundTheSelectedCell)
{
    Thumbnails &t = show({"a.png", "b.png", "c.avi"});
    ASSERT_TRUE(t.FocusCell(1, 1));
    EXPECT_EQ(SelectedPicture, 1);
    EXPECT_TRUE(t.HighlightShown[1]);
    EXPECT_DOUBLE_EQ(t.PositionNumber[1]->value(), 2);
    const QImage image = t.grab().toImage();
    support::SaveSnapshot(image, QStringLiteral("thumbnails_frame_picture"));
    const QRect cell = t.ThumbImage[1]->geometry();
    const Colour red = RGB(255, 0, 0);
    // 30 twips (2 pixels) outside the cell on each side, 3 pixels wide.
    const int midX = cell.center().x(), midY = cell.center().y();
    EXPECT_EQ(support::PixelAt(image, cell.left() - 2, midY), red);
    EXPECT_EQ(support::PixelAt(image, cell.right() + 3, midY), red);
    EXPECT_EQ(support::PixelAt(image, midX, cell.top() - 2), red);
    EXPECT_EQ(support::PixelAt(image, midX, cell.bottom() + 3), red);
    EXPECT_NE(support::PixelAt(image, cell.left() - 5, midY), red);
    EXPECT_NE(support::PixelAt(image, cell.left() + 2, midY), red);
    const QRect frame = support::BoundsOf(image, red);
    EXPECT_EQ(frame, cell.adjusted(-3, -3, 4, 4)) << "around the cell, 2 pixels off, 3 wide";

    // A video row: from its icon to the end of its name, 345 twips high.
    t.ThumbnailTabs->setCurrentTab(2);
    EXPECT_TRUE(t.HighlightShown[2]);
    EXPECT_DOUBLE_EQ(t.PositionNumber[2]->value(), 1);
    const QImage rows = t.grab().toImage();
    support::SaveSnapshot(rows, QStringLiteral("thumbnails_frame_video"));
    const QRect icon = t.VideoIcon[0]->geometry();
    const ui::LabelControl &name = *t.VideoName[0];
    const QRect row = support::BoundsOf(rows, red);
    EXPECT_EQ(row.left(), icon.left() - 2 - 1);
    EXPECT_EQ(row.top(), icon.top() - 2 - 1);
    EXPECT_EQ(row.height(), 345 / 15 + 3);
    EXPECT_EQ(row.right(), twips::toPixelsX(name.left() + name.width() + 30) + 1);
}

TEST_F(ThumbnailCellsTest, ASelectionOffThePageDrawsNoFrame)
{
    Thumbnails &t = show(numbered("p%1.bmp", 15));
    ASSERT_TRUE(t.FocusCell(1, 3));
    EXPECT_DOUBLE_EQ(t.PositionNumber[1]->value(), 4);
    SelectedPicture = 12;
    t.ShowHighlight1();
    EXPECT_FALSE(t.HighlightLine[0]->visible());
    EXPECT_FALSE(t.HighlightShown[1]);
    EXPECT_DOUBLE_EQ(t.PositionNumber[1]->value(), 4) << "the box keeps its number";
    EXPECT_EQ(t.VScroll[1]->value(), 0) << "no page is changed";

    // An empty list: a cell that gets the focus hides the frame.
    showFolder({"only.avi"});
    t.ThumbnailTabs->setCurrentTab(1);
    t.ShowHighlight1();
    t.HighlightShown[1] = true;
    t.ThumbImage[0]->GotFocus();
    EXPECT_FALSE(t.HighlightLine[0]->visible());
    EXPECT_FALSE(t.HighlightShown[1]);
}

TEST_F(ThumbnailCellsTest, APictureCellThatTakesTheFocusEndsTheSlideshow)
{
    Thumbnails &t = show({"a.png", "b.png"});
    ASSERT_NE(windows.LoadWindow(AlbumWindow::SlideshowController), nullptr);
    ASSERT_TRUE(SlideshowRunning);
    ASSERT_TRUE(t.FocusCell(1, 1));
    EXPECT_EQ(windows.Window(AlbumWindow::SlideshowController), nullptr);
    EXPECT_FALSE(SlideshowRunning);
}

// ---- Opening.

TEST_F(ThumbnailCellsTest, AVideoClosesTheAudioWindowAndKeepsTheSelection)
{
    Thumbnails &t = show({"a.avi", "b.avi", "c.mp3"});
    windows.LoadWindow(AlbumWindow::SingleAudio)->Show();
    windows.LoadWindow(AlbumWindow::SingleVideo)->Show();
    // The closing video window writes its own selection back.
    unloadHooks[AlbumWindow::SingleVideo] = [] { SelectedVideo = 0; };
    windows.UnloadWindow(AlbumWindow::SingleVideo);
    windows.LoadWindow(AlbumWindow::SingleVideo)->Show();
    videoOpens.clear();
    t.ThumbnailTabs->setCurrentTab(2);
    QTest::mouseClick(t.VideoIcon[1], Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return !videoOpens.isEmpty(); }, 2000));
    EXPECT_EQ(videoOpens, QList<int>{1});
    EXPECT_EQ(SelectedVideo, 1);
    EXPECT_FALSE(SingleAudioOpen);

    // A video window that will not close takes the new video itself.
    static_cast<FakeAlbumWindow *>(windows.Window(AlbumWindow::SingleVideo))->refuseUnload = true;
    QTest::mouseClick(t.VideoIcon[0], Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return windows.videoLoads == 1; }, 2000));
    EXPECT_EQ(videoOpens, QList<int>{1});
    static_cast<FakeAlbumWindow *>(windows.Window(AlbumWindow::SingleVideo))->refuseUnload = false;
}

TEST_F(ThumbnailCellsTest, WithoutASoundDeviceAnAudioFileGivesTheMessageOnly)
{
    support::SavedEnvironment saved({"PULSE_SERVER"});
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    Thumbnails &t = show({"a.avi", "song.mp3"});
    windows.LoadWindow(AlbumWindow::SingleVideo)->Show();
    t.ThumbnailTabs->setCurrentTab(3);
    QTest::mouseClick(t.AudioIcon[0], Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return !messages().filter(QStringLiteral("Sound Setup")).isEmpty(); }, 3000));
    EXPECT_TRUE(
        messages().contains(QStringLiteral("Sound Setup\tYour computer is not configured to play audio files")));
    EXPECT_TRUE(audioOpens.isEmpty());
    EXPECT_FALSE(SingleVideoOpen);
    EXPECT_FALSE(SingleAudioOpen);
}

namespace {

class CdTrackCellsTest : public ThumbnailCellsTest {
protected:
    void SetUp() override
    {
        ThumbnailCellsTest::SetUp();
        ASSERT_TRUE(support::WriteStubProgram(folder.path(), QStringLiteral("tessivo")));
        auto source = std::make_shared<support::FakeDriveSource>();
        source->list.push_back(support::FakeDriveSource::drive(QStringLiteral("/dev/sr0"), drivetype::CdRom, false));
        FileSystem = std::make_shared<FileSystemObject>(source);
        // Tracks go over without a sound device as well.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    }
    void TearDown() override
    {
        CloseAllMCIDevices();
        DriveEntry = nullptr;
        FileSystem = nullptr;
        ThumbnailCellsTest::TearDown();
    }
    // Opens audio entry 0 of the list as a click would.
    void open(const QStringList &entries)
    {
        AudioFiles = entries + QStringList{QString()};
        window->TotalAudios = int(entries.size());
        window->VScroll_Change(3, 0);
        window->ThumbnailTabs->setCurrentTab(3);
        QTest::mouseClick(window->AudioIcon[0], Qt::LeftButton);
        support::Settle(300);
    }
    support::SavedEnvironment saved{{"PULSE_SERVER"}};
};

} // namespace

TEST_F(CdTrackCellsTest, ATrackReachesThePlayerProgramAsOneArgument)
{
    show({});
    AlbumMode = true;
    open({QStringLiteral("cdda://sr0/Track03.cda")});
    const auto args = support::StubArguments(folder.path(), QStringLiteral("tessivo"));
    ASSERT_TRUE(args);
    EXPECT_EQ(*args, QStringList{QStringLiteral("cdda://sr0/Track03.cda")});
    EXPECT_TRUE(SingleFilePath.isEmpty());
    EXPECT_TRUE(audioOpens.isEmpty());
    EXPECT_TRUE(messages().filter(QStringLiteral("Sound Setup")).isEmpty());

    AlbumMode = false;
    CurrentFolder = QStringLiteral("cdda://sr0");
    open({QStringLiteral("Track01.cda")});
    ASSERT_TRUE(support::WaitFor([&] { return support::StubStarts(folder.path(), QStringLiteral("tessivo")) == 2; }));
    EXPECT_EQ(support::StubArguments(folder.path(), QStringLiteral("tessivo")),
              QStringList{QStringLiteral("cdda://sr0/Track01.cda")});
    EXPECT_TRUE(SingleFilePath.isEmpty());
}

TEST_F(CdTrackCellsTest, WhatIsNoTrackAddressStartsNothing)
{
    show({});
    const QString plain = makeFolder({"Track01.cda"}, QStringLiteral("tracks"));
    CurrentFolder = plain;
    open({QStringLiteral("Track01.cda")});
    AlbumMode = true;
    for (const char *entry : {"cdda://sr9/Track01.cda", "cdda://sr0/Track00.cda", "cdda://sr0/Track1.cda"})
        open({QString::fromLatin1(entry)});
    support::Settle(300);
    EXPECT_EQ(support::StubStarts(folder.path(), QStringLiteral("tessivo")), 0);
    EXPECT_TRUE(SingleFilePath.isEmpty());
    EXPECT_TRUE(audioOpens.isEmpty());
}
