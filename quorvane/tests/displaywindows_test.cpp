// The picture window and the slideshow over real files and a copy of the
// data file: the fit (shrunk, never enlarged; maximised, fitted; an
// animated GIF at its own size), paging that skips deleted entries, one
// file from the search, captions stored under their key, pictures that
// cannot be read, the open flag and keys; the slideshow stepping round the
// list and its Stop; the file buttons, a delete or move marking its cell in
// the real thumbnail window at once; a picture cell's click opening the
// real window.
#include "common/CaptionTable.h"
#include "common/ProgramServices.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/hTooltip.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/SingleImage.h"
#include "quorvane/SlideshowController.h"
#include "tests/support/RecordedKeys.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestPictures.h"
#include "tests/support/ThumbnailsFixture.h"
#include "tests/support/Waiting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using namespace quorvane;

namespace {

using quorvane::SingleImage;

class DisplayWindowsTest : public support::ThumbnailsFixture {
protected:
    QString media;

    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        windows.RegisterWindow(AlbumWindow::SingleImage, [] { return std::make_unique<SingleImage>(); });
        windows.RegisterWindow(AlbumWindow::SlideshowController,
                               [] { return std::make_unique<quorvane::SlideshowController>(); });
        media = makeFolder({}, QStringLiteral("media"));
        CurrentFolder = media;
        // A room of 600 x 400 pixels for the picture (no frame offscreen).
        MdiClientWidth = 9000 + 240;
        MdiClientHeight = 6000 + 60 + SingleImage::PictureTop + SingleImage::Margin;
    }

    QString picture(const QString &name, QSize size)
    {
        const QString path = JoinPath(media, name);
        EXPECT_TRUE(support::QuadrantPicture(size).save(path));
        return path;
    }

    SingleImage *open(int selected)
    {
        SelectedPicture = selected;
        auto *w = static_cast<SingleImage *>(windows.LoadWindow(AlbumWindow::SingleImage));
        if (w)
            w->Show();
        return w;
    }
};

} // namespace

TEST_F(DisplayWindowsTest, PicturesShrinkToTheRoomNeverGrowAndAnAnimationKeepsItsSize)
{
    picture(QStringLiteral("big.png"), {4000, 3000});
    picture(QStringLiteral("small.png"), {300, 200});
    QImage frame(700, 500, QImage::Format_RGB32);
    frame.fill(Qt::red);
    support::WriteFile(JoinPath(media, QStringLiteral("anim.gif")), support::MakeGifPicture(frame, 3));
    PictureFiles = {QStringLiteral("big.png"), QStringLiteral("small.png"), QStringLiteral("anim.gif"), QString()};

    SelectedPicture = 0;
    auto *w = static_cast<SingleImage *>(windows.LoadWindow(AlbumWindow::SingleImage));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->PictureRoom(), QSize(600, 400));
    w->Show();
    EXPECT_TRUE(SingleImageOpen);
    EXPECT_EQ(w->NaturalSize, QSize(4000, 3000));
    EXPECT_EQ(w->PictureWidth, 533 * 15);
    EXPECT_EQ(w->PictureHeight, 400 * 15);
    support::SaveSnapshot(w, QStringLiteral("quorvane_singleimage"));

    w->nextButton->click();
    EXPECT_EQ(SelectedPicture, 1);
    EXPECT_EQ(w->PictureWidth, 300 * 15) << "never enlarged";
    EXPECT_EQ(w->PictureHeight, 200 * 15);

    w->nextButton->click();
    EXPECT_TRUE(w->Animated());
    EXPECT_EQ(w->PictureWidth, 700 * 15) << "an animation plays at its own size";
    EXPECT_EQ(w->PictureHeight, 500 * 15);

    // Maximised, a still picture fills the window (a small one grows too).
    w->previousButton->click();
    w->setWindowStateCode(ui::state::Maximized);
    QTest::qWait(50);
    w->SetFormSize();
    const double innerWidth = twips::fromPixelsX(w->width()) - 2 * SingleImage::Margin;
    const double innerHeight = twips::fromPixelsY(w->height()) - SingleImage::PictureTop - SingleImage::Margin;
    EXPECT_GT(w->PictureWidth, 300 * 15);
    EXPECT_LE(w->PictureWidth, innerWidth + 15);
    EXPECT_LE(w->PictureHeight, innerHeight + 15);
    EXPECT_TRUE(std::abs(w->PictureWidth - innerWidth) <= 15 || std::abs(w->PictureHeight - innerHeight) <= 15);
    EXPECT_NEAR(w->PictureWidth / w->PictureHeight, 1.5, 0.02);

    w->Unload();
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_TRUE(windows.UnloadWindow(AlbumWindow::SingleImage)) << "unloading it again does nothing";
}

// A photograph of 16 bits a channel (8 bytes a pixel in Qt's own reader,
// over the decoders' allocation limit) shows at 8 bits a channel.
TEST_F(DisplayWindowsTest, APngOfSixteenBitsAChannelShowsItsPixels)
{
    const support::Quadrants colours = {QColor::fromRgba64(0x1234, 0xABCD, 0x7F80),
                                        QColor::fromRgba64(0xFFFF, 0x0101, 0x8080),
                                        QColor::fromRgba64(0x0000, 0x5555, 0xFEFF),
                                        QColor::fromRgba64(0x3333, 0x9999, 0xCCCC)};
    ASSERT_TRUE(support::WriteDeepPng(JoinPath(media, QStringLiteral("deep.png")), QSize(8000, 6000), colours));
    PictureFiles = {QStringLiteral("deep.png")};
    SingleImage *w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NaturalSize, QSize(8000, 6000));
    const QImage shown = w->Picture1->picture();
    ASSERT_EQ(shown.size(), QSize(8000, 6000));
    const QPoint probes[4] = {{1000, 1000}, {7000, 1000}, {1000, 5000}, {7000, 5000}};
    for (int q = 0; q < 4; ++q) {
        const QRgba64 c = colours[std::size_t(q)].rgba64();
        EXPECT_EQ(QColor(shown.pixel(probes[q])), QColor(support::EightBitsOf(c.red()), support::EightBitsOf(c.green()),
                                                         support::EightBitsOf(c.blue())))
            << "quadrant " << q;
    }
    w->Unload();
}

TEST_F(DisplayWindowsTest, PagingSkipsDeletedEntriesAndAFileFromTheSearchHasNone)
{
    for (const char *name : {"a.png", "c.png", "d.png"})
        picture(QString::fromLatin1(name), {40, 30});
    PictureFiles = {QStringLiteral("a.png"), QString(), QStringLiteral("c.png"), QStringLiteral("d.png"), QString()};
    ShiftEscapeExit = true;

    SingleImage *w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ShiftEscapeExit);
    EXPECT_FALSE(w->firstButton->isEnabled());
    EXPECT_FALSE(w->previousButton->isEnabled());
    w->nextButton->click();
    EXPECT_EQ(SelectedPicture, 2);
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("c.png")));
    EXPECT_EQ(w->DescriptionLabel->text(), QStringLiteral(" c.png"));
    w->lastButton->click();
    EXPECT_EQ(SelectedPicture, 3);
    EXPECT_FALSE(w->nextButton->isEnabled());
    EXPECT_FALSE(w->lastButton->isEnabled());
    w->previousButton->click();
    EXPECT_EQ(SelectedPicture, 2);
    w->firstButton->click();
    EXPECT_EQ(SelectedPicture, 0);
    w->Unload();

    // A deleted entry selected shows the next file.
    w = open(1);
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("c.png")));
    w->Unload();

    // The search's one file: no paging, no rename; the flag is cleared.
    OpenedFromSearch = true;
    SingleFilePath = JoinPath(media, QStringLiteral("d.png"));
    w = open(0);
    EXPECT_FALSE(OpenedFromSearch);
    EXPECT_EQ(w->FileName, SingleFilePath);
    EXPECT_EQ(SelectedPicture, 0);
    for (QPushButton *b : {w->firstButton, w->previousButton, w->nextButton, w->lastButton, w->renameButton})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->copyButton->isEnabled());
    w->Unload();
    SingleFilePath.clear();

    // Album mode: full paths, and no file changes.
    AlbumMode = true;
    PictureFiles = {JoinPath(media, QStringLiteral("c.png")), QString()};
    w = open(0);
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("c.png")));
    for (QPushButton *b : {w->renameButton, w->copyButton, w->moveButton, w->deleteButton})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->emailButton->isEnabled());
    EXPECT_TRUE(w->printButton->isEnabled());
    w->Unload();
}

TEST_F(DisplayWindowsTest, CaptionsAreStoredUnderTheKeyExactlyAndRemovedWhenEmptied)
{
    SaveSetting(keys::ShowCaptions, QStringLiteral("1"));
    picture(QStringLiteral("O'Neil.jpg"), {60, 40});
    picture(QStringLiteral("other.png"), {60, 40});
    PictureFiles = {QStringLiteral("O'Neil.jpg"), QStringLiteral("other.png"), QString()};
    SingleImage *w = open(0);
    ASSERT_TRUE(w->CaptionText->isVisible());
    EXPECT_EQ(w->CaptionText->text(), QString());

    const QString caption = QStringLiteral("Pat's \"day\" ") + QString(988, QLatin1Char('x'));
    ASSERT_EQ(caption.size(), 1000);
    w->CaptionText->setFocus();
    w->CaptionText->setText(caption);
    QTest::keyClick(w->CaptionText, Qt::Key_Return);
    EXPECT_EQ(readCaption(QStringLiteral("ONeil.jpg")), caption);
    EXPECT_EQ(CaptionKey, QStringLiteral("ONeil.jpg"));

    // Paging away keeps what was typed; coming back shows it.
    w->CaptionText->setText(QStringLiteral("changed"));
    w->nextButton->click();
    EXPECT_EQ(readCaption(QStringLiteral("ONeil.jpg")), QStringLiteral("changed"));
    EXPECT_EQ(w->CaptionText->text(), QString());
    w->previousButton->click();
    EXPECT_EQ(w->CaptionText->text(), QStringLiteral("changed"));

    // Emptied: the row goes.
    w->CaptionText->setText(QString());
    w->Unload();
    EXPECT_EQ(readCaption(QStringLiteral("ONeil.jpg")), QString());
}

TEST_F(DisplayWindowsTest, PicturesThatCannotBeReadShowTheInvalidPictureWithoutHanging)
{
    support::WriteFile(JoinPath(media, QStringLiteral("empty.jpg")), QByteArray());
    const QByteArray png = support::EncodePicture(support::QuadrantPicture({200, 100}), "png");
    support::WriteFile(JoinPath(media, QStringLiteral("cut.png")), png.left(png.size() / 2));
    support::WriteFile(JoinPath(media, QStringLiteral("named.gif")), png); // a PNG under another name
    support::WriteFile(JoinPath(media, QStringLiteral("huge.png")), support::WithPngSize(png, {60000, 60000}));
    ASSERT_EQ(mkfifo(QFile::encodeName(JoinPath(media, QStringLiteral("x.jpg"))).constData(), 0600), 0);
    PictureFiles = {QStringLiteral("empty.jpg"),
                    QStringLiteral("cut.png"),
                    QStringLiteral("huge.png"),
                    QStringLiteral("x.jpg"),
                    QStringLiteral("gone.jpg"),
                    QStringLiteral("named.gif"),
                    QString()};
    SingleImage *w = open(0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(PictureFiles[i].toStdString());
        EXPECT_EQ(SelectedPicture, i);
        EXPECT_TRUE(w->NaturalSize.isEmpty());
        EXPECT_FALSE(w->Picture1->picture().isNull()) << "the invalid picture shows";
        w->nextButton->click();
    }
    EXPECT_EQ(w->NaturalSize, QSize(200, 100)) << "the content decides, not the name";
    w->Unload();
}

TEST_F(DisplayWindowsTest, KeysAreSharedAndTheResizeFlagIsLeftOnlyWhenTheSizeChanges)
{
    support::RecordedKeys keys;
    picture(QStringLiteral("a.png"), {200, 100});
    picture(QStringLiteral("b.png"), {200, 100});
    PictureFiles = {QStringLiteral("a.png"), QStringLiteral("b.png"), QString()};
    SingleImage *w = open(0);
    QTest::qWait(20);
    EXPECT_FALSE(IgnoreNextResize);
    // A picture of the same size: no resize comes, so no flag may wait for one.
    w->nextButton->click();
    QTest::qWait(20);
    EXPECT_FALSE(IgnoreNextResize);
    QTest::keyClick(w->nextButton, Qt::Key_F2);
    EXPECT_EQ(keys.keys, QStringList{QStringLiteral("SingleImage 113 0 0 0")});
    w->Unload();
}

TEST_F(DisplayWindowsTest, DeleteAndMoveShowTheNextEntryAndRenameClosesTheWindowFirst)
{
    int answer = 6, asked = 0;
    windows.RegisterWindow(AlbumWindow::DeleteVerify,
                           [&] { return std::make_unique<support::FakeConfirmation>(answer, &asked); });
    SaveSetting(keys::DeleteOption, QStringLiteral("1"));
    const QString other = makeFolder({}, QStringLiteral("other"));
    for (const char *name : {"a.png", "b.png", "c.png"})
        picture(QString::fromLatin1(name), {40, 30});
    PictureFiles = {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png"), QString()};
    SingleImage *w = open(0);

    // Refused: the file stays and shows on.
    answer = 7;
    w->deleteButton->click();
    EXPECT_TRUE(QFile::exists(JoinPath(media, QStringLiteral("a.png"))));
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("a.png")));
    EXPECT_EQ(PictureFiles[0], QStringLiteral("a.png"));

    answer = 6;
    w->deleteButton->click();
    EXPECT_FALSE(QFile::exists(JoinPath(media, QStringLiteral("a.png"))));
    EXPECT_EQ(PictureFiles[0], QString()) << "the entry stays, deleted";
    EXPECT_EQ(SelectedPicture, 1);
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("b.png")));

    windows.onChooseDirectory = [&](const QString &, const QString &) {
        ChosenFolder = other;
        DirectoryCancelled = false;
    };
    w->moveButton->click();
    EXPECT_TRUE(QFile::exists(JoinPath(other, QStringLiteral("b.png"))));
    EXPECT_FALSE(QFile::exists(JoinPath(media, QStringLiteral("b.png"))));
    EXPECT_EQ(PictureFiles[1], QString());
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("c.png")));

    // The last file gone: the window closes.
    w->deleteButton->click();
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleImage), nullptr);
    EXPECT_EQ(asked, 3);

    // Rename closes the window, then opens the rename window for the entry.
    picture(QStringLiteral("d.png"), {40, 30});
    PictureFiles = {QStringLiteral("d.png"), QString()};
    w = open(0);
    w->renameButton->click();
    EXPECT_FALSE(SingleImageOpen);
    EXPECT_EQ(SourceFile, QStringLiteral("d.png"));
    EXPECT_NE(windows.Window(AlbumWindow::RenameFile), nullptr);
}

TEST_F(DisplayWindowsTest, ADeleteOrMoveMarksTheShownEntrysCellAtOnceOnlyWhenItIsOnThePageShown)
{
    windows.RegisterWindow(AlbumWindow::DeleteVerify, [] { return std::make_unique<support::FakeConfirmation>(6); });
    SaveSetting(keys::DeleteOption, QStringLiteral("1"));
    const QString other = makeFolder({}, QStringLiteral("other"));
    windows.onChooseDirectory = [&](const QString &, const QString &) {
        ChosenFolder = other;
        DirectoryCancelled = false;
    };
    ShowPopupDataFlag = true;
    load();
    window->LoadHelp();
    // A page and two pictures more.
    const int perPage = window->PicsPerPage;
    ASSERT_GE(perPage, 4);
    for (int i = 0; i < perPage + 2; ++i)
        picture(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), {40, 30});
    CurrentFolder = media;
    window->ChangePattern();
    ASSERT_TRUE(support::WaitFor([&] { return !window->PicturePageLoading(); }));
    ASSERT_EQ(PageLastPicture, perPage - 1);
    const QImage deletedPicture = Services().DeletedImage().toImage();
    const auto deletedCells = [&] {
        QList<int> cells;
        for (size_t k = 0; k < window->ThumbImage.size(); ++k)
            if (window->ThumbImage[k]->shownPicture() == deletedPicture)
                cells << int(k);
        return cells;
    };
    const auto tippedCells = [&] {
        QList<int> cells;
        for (size_t k = 0; k < window->ThumbImage.size(); ++k)
            if (!window->TTHelpText->ToolText(window->ThumbImage[k]).isEmpty())
                cells << int(k);
        return cells;
    };
    ASSERT_TRUE(deletedCells().isEmpty());
    ASSERT_TRUE(tippedCells().contains(1));

    // Entry 1 shown while the thumbnails' selection has moved on to entry 2:
    // the delete marks the shown entry and its cell, not the selection's.
    SingleImage *w = open(1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(window->FocusCell(1, 2));
    ASSERT_EQ(SelectedPicture, 2);
    w->deleteButton->click();
    EXPECT_FALSE(QFile::exists(JoinPath(media, QStringLiteral("p01.png"))));
    EXPECT_TRUE(PictureFiles[1].isEmpty());
    EXPECT_EQ(PictureFiles[2], QStringLiteral("p02.png"));
    EXPECT_EQ(deletedCells(), QList<int>{1}) << "at once, before any page fill";
    EXPECT_EQ(window->ThumbImage[1]->widthUnits(), ThumbnailTwips - 60);
    EXPECT_FALSE(tippedCells().contains(1));
    EXPECT_TRUE(tippedCells().contains(2));
    EXPECT_FALSE(window->HighlightShown[1]);
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("p02.png")));
    EXPECT_EQ(SelectedPicture, 2);
    support::SaveSnapshot(window, QStringLiteral("quorvane_displaywindow_deletedcell"));

    // The last entry, on the next page: its entry goes, no cell of the page shown changes.
    const QList<int> tipped = tippedCells();
    const QString last = PictureFiles[perPage + 1];
    w->lastButton->click();
    ASSERT_EQ(SelectedPicture, perPage + 1);
    w->moveButton->click();
    EXPECT_TRUE(QFile::exists(JoinPath(other, last)));
    EXPECT_TRUE(PictureFiles[perPage + 1].isEmpty());
    EXPECT_FALSE(PictureFiles[perPage].isEmpty());
    EXPECT_EQ(deletedCells(), QList<int>{1});
    EXPECT_EQ(tippedCells(), tipped);
    EXPECT_EQ(w->FileName, JoinPath(media, PictureFiles[perPage])) << "the one before it";
    w->Unload();
    // That page shows it deleted when it comes (its second cell).
    window->VScroll_Change(1, 1);
    ASSERT_TRUE(support::WaitFor([&] { return !window->PicturePageLoading(); }));
    EXPECT_EQ(PageFirstPicture, perPage);
    EXPECT_EQ(deletedCells(), QList<int>{1});
}

TEST_F(DisplayWindowsTest, TheSlideshowStepsRoundTheListSkippingDeletedEntriesAndStopSelects)
{
    load();
    for (const char *name : {"a.png", "c.png", "d.png"})
        picture(QString::fromLatin1(name), {80, 60});
    PictureFiles = {QStringLiteral("a.png"), QString(), QStringLiteral("c.png"), QStringLiteral("d.png"), QString()};
    SelectedPicture = 2;
    QStringList shown;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto *show = static_cast<quorvane::SlideshowController *>(windows.Window(AlbumWindow::SlideshowController));
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(SlideshowRunning);
        EXPECT_EQ(show->Ciferra1->value(), 5);
        ASSERT_NE(show->Backdrop(), nullptr);
        EXPECT_TRUE(show->Backdrop()->isVisible());
        auto *picture = static_cast<SingleImage *>(windows.Window(AlbumWindow::SingleImage));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->nextButton->isVisible()) << "the picture alone";
        show->Ciferra1->setValue(1);
        shown << FileNamePart(picture->FileName);
        for (int i = 0; i < 3; ++i) {
            const QString before = picture->FileName;
            EXPECT_TRUE(support::WaitFor([&] { return picture->FileName != before; }, 3000));
            shown << FileNamePart(picture->FileName);
        }
        checked = true;
        show->stopButton->click();
    });
    windows.LoadWindow(AlbumWindow::SlideshowController)->Show(true);
    ASSERT_TRUE(checked);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("c.png"), QStringLiteral("d.png"), QStringLiteral("a.png"),
                                  QStringLiteral("c.png")}));
    EXPECT_EQ(SelectedPicture, 2);
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_TRUE(support::WaitFor([] { return !SlideshowRunning; }, 2000));
    EXPECT_EQ(windows.Window(AlbumWindow::SingleImage), nullptr);

    // Closing the picture window ends it as Stop does; only deleted entries: none starts.
    SelectedPicture = 0;
    QTimer::singleShot(0, [&] { windows.UnloadWindow(AlbumWindow::SingleImage); });
    windows.LoadWindow(AlbumWindow::SlideshowController)->Show(true);
    EXPECT_EQ(windows.Window(AlbumWindow::SlideshowController), nullptr);
    EXPECT_TRUE(support::WaitFor([] { return !SlideshowRunning; }, 2000));
    PictureFiles = {QString(), QStringLiteral("(Deleted)"), QString()};
    windows.LoadWindow(AlbumWindow::SlideshowController)->Show(true);
    EXPECT_EQ(windows.Window(AlbumWindow::SingleImage), nullptr);
}

TEST_F(DisplayWindowsTest, AClickOnAPictureCellOpensThePictureWindow)
{
    picture(QStringLiteral("a.png"), {120, 90});
    picture(QStringLiteral("b.png"), {90, 120});
    load();
    CurrentFolder = media;
    window->ChangePattern();
    ASSERT_TRUE(support::WaitFor([&] { return !window->PicturePageLoading(); }));
    QTest::mouseClick(window->ThumbImage[1], Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return windows.Window(AlbumWindow::SingleImage) != nullptr; }));
    auto *w = static_cast<SingleImage *>(windows.Window(AlbumWindow::SingleImage));
    EXPECT_EQ(w->FileName, JoinPath(media, QStringLiteral("b.png")));
    EXPECT_TRUE(SingleImageOpen);
}
