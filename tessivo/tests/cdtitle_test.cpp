// The CD title editor over a copy of the data file, with fake windows
// around it: its heights, the edit and save, what Cancel, Esc and the close
// box leave, a save the data file refuses, and the boxes' limits.
#include "common/CDAudio.h"
#include "common/CdTitleTables.h"
#include "common/DataFile.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/Grid2.h"
#include "platform/core/Twips.h"
#include "tessivo/CDTitle.h"
#include "tests/support/FakePlayerWindows.h"
#include "tests/support/MessageLogFile.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorkArea.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tessivo;

namespace {

class EditorWindows : public support::FakePlayerWindows {
public:
    CDTitleWindow editor;
    CDTitleFace &CDTitle() override { return editor; }
};

class CDTitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(OpenDataFile());
        LoadGenreList();
        EXPECT_TRUE(support::SetWorkArea(QRect(0, 0, 1280, 1000)));
        CurrentCdId = 0;
        CurrentCdNumber.clear();
    }
    void TearDown() override
    {
        if (ui::Form *open = windows.editor.loadedForm())
            open->Unload();
        QCoreApplication::processEvents();
        CloseDataFile();
        EXPECT_TRUE(support::SetWorkArea(QGuiApplication::primaryScreen()->geometry()));
    }

    // A disc in the data file with `tracks` default rows, ticks as given.
    CdTitleEdit disc(const QString &identity, int tracks, const QList<int> &ticked = {})
    {
        const std::optional<int> key = addCdTitle(identity, tracks);
        EXPECT_TRUE(key);
        CdTitleEdit edit;
        edit.key = key.value_or(0);
        edit.identity = identity;
        QList<CdSongRow> songs;
        for (int n = 1; n <= tracks; ++n) {
            const QString title = QStringLiteral("Track%1").arg(n, 2, 10, QLatin1Char('0'));
            songs.append({edit.key, n, QString(), title, ticked.contains(n)});
            edit.titles.trackTitles << title;
        }
        EXPECT_TRUE(replaceCdSongs(edit.key, songs));
        return edit;
    }

    CDTitle *open(const CdTitleEdit &edit)
    {
        Windows().CDTitle().Edit(edit);
        return windows.editor.window();
    }

    static int pixelsToTwips(int pixels) { return pixels * twips::perPixelY(); }

    // Clicks the grid's cell of `column` in row slot `slot`.
    static void clickCell(Grid2 *grid, int column, int slot)
    {
        const ui::LabelControl *cell = grid->Cell(column, slot);
        ASSERT_TRUE(cell);
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(twips::toPixelsX(cell->left() + 100), twips::toPixelsY(cell->top() + 100)));
    }

    support::TempProgramFolder folder;
    support::MessageLogFile messages;
    EditorWindows windows;
};

TEST_F(CDTitleTest, TheGridShowsUpTo20TracksAndTheWindowFitsItsButtons)
{
    const struct {
        int tracks;
        int rowsPerPage, gridHeight, buttonsTop;
    } cases[] = {
        {25, 20, 4830, 6435}, {5, 5, 1455, 3060}, {3, 4, 1230, 2835}, {2, 4, 1230, 2835}, {1, 4, 1230, 2835},
    };
    for (const auto &c : cases) {
        QElapsedTimer clock;
        clock.start();
        CDTitle *editor = open(disc(QStringLiteral("disc%1").arg(c.tracks), c.tracks));
        ASSERT_TRUE(editor) << c.tracks;
        EXPECT_LT(clock.elapsed(), 3000) << c.tracks << " tracks: the editor opens at once";
        EXPECT_EQ(editor->Grid1->RowsPerPage(), c.rowsPerPage) << c.tracks;
        EXPECT_EQ(editor->Grid1->heightUnits(), c.gridHeight) << c.tracks;
        EXPECT_EQ(pixelsToTwips(editor->okButton->y()), c.buttonsTop) << c.tracks;
        EXPECT_EQ(pixelsToTwips(editor->CancelButton->y()), c.buttonsTop) << c.tracks;
        EXPECT_EQ(editor->Height(), c.buttonsTop + 840) << c.tracks;
        EXPECT_EQ(editor->Grid1->Rows(), c.tracks);
        EXPECT_EQ(editor->Grid1->Row(), 1);
        EXPECT_EQ(editor->Grid1->Col(), 1);
        if (c.tracks == 25) {
            editor->Grid1->setRow(25);
            EXPECT_EQ(editor->Grid1->TopRow(), 5) << "scrolled to track 25";
            EXPECT_EQ(editor->Grid1->Cell(0, 19)->caption(), QStringLiteral("25     "));
            EXPECT_EQ(editor->Grid1->Cell(1, 19)->caption(), QStringLiteral(" Track25"));
        }
        editor->Unload();
    }
}

TEST_F(CDTitleTest, OnAShortWorkAreaTheGridShrinksAndTheWindowIsAsTallAsTheWorkArea)
{
    EXPECT_TRUE(support::SetWorkArea(QRect(0, 0, 1280, 400))); // 6000 twips
    CDTitle *editor = open(disc(QStringLiteral("short"), 25));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Height(), 6000);
    EXPECT_LT(editor->Grid1->heightUnits(), 4830);
    EXPECT_LE(editor->Grid1->heightUnits(), 6000 - 945 - 1500);
    EXPECT_EQ(pixelsToTwips(editor->okButton->y()), 6000 - 840);
    EXPECT_EQ(editor->Grid1->RowsPerPage(), 13);
}

TEST_F(CDTitleTest, OkStoresTheEditedDiscAndHandsTheTitlesBack)
{
    CdTitleEdit edit = disc(QStringLiteral("edited"), 3, {2});
    edit.titles.title = QStringLiteral("Old");
    edit.titles.style = QStringLiteral("ROCK");
    // Another window's drive walk has moved the program's disc elsewhere.
    const std::optional<int> other = addCdTitle(QStringLiteral("other disc"), 2);
    ASSERT_TRUE(other);
    CurrentCdId = *other;
    CurrentCdTitle = QStringLiteral("Other's title");
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->CDName->text(), QStringLiteral("Old"));
    EXPECT_EQ(editor->CategoryLabel->currentText(), QStringLiteral("Rock")) << "matched ignoring case";
    EXPECT_EQ(editor->CategoryLabel->count(), GenreCount);

    editor->CDName->setFocus();
    editor->CDName->selectAll();
    QTest::keyClicks(editor->CDName, QStringLiteral("It's \"New\""));
    editor->CDArtist->setText(QStringLiteral("<b>Ana</b> & Co"));
    editor->CDInputYear->setValue(1987);
    editor->CategoryLabel->setCurrentIndex(editor->CategoryLabel->findText(QStringLiteral("Jazz")));
    // Track 2 edited in place; track 3 keeps its default title.
    clickCell(editor->Grid1, 1, 1);
    ASSERT_TRUE(editor->Grid1->InputBox()->isVisible());
    EXPECT_EQ(editor->Grid1->Row(), 2);
    editor->Grid1->InputBox()->selectAll();
    QTest::keyClicks(editor->Grid1->InputBox(), QStringLiteral("Second song"));
    support::SaveSnapshot(editor, QStringLiteral("cdtitle_edited"));
    QTest::mouseClick(editor->okButton, Qt::LeftButton);
    EXPECT_FALSE(windows.editor.loadedForm());

    const std::optional<CdTitleRow> row = readCdTitle(edit.key);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->MediaDownloaded);
    EXPECT_EQ(row->MediaTitle, QStringLiteral("It's \"New\""));
    EXPECT_EQ(row->MediaArtist, QStringLiteral("<b>Ana</b> & Co"));
    EXPECT_EQ(row->MediaYear, 1987);
    EXPECT_EQ(row->MediaStyle, QStringLiteral("Jazz"));
    EXPECT_EQ(cdSongTitles(edit.key),
              (QStringList{QStringLiteral("Track01"), QStringLiteral("Second song"), QStringLiteral("Track03")}));
    EXPECT_EQ(cdSongSelections(edit.key), (QList<bool>{false, true, false})) << "ticks unchanged";

    ASSERT_EQ(windows.playCD.edited.size(), 1);
    const CdTitleEdit &back = windows.playCD.edited[0];
    EXPECT_EQ(back.key, edit.key);
    EXPECT_EQ(back.identity, QStringLiteral("edited"));
    EXPECT_EQ(back.titles.title, QStringLiteral("It's \"New\""));
    EXPECT_EQ(back.titles.trackTitles, cdSongTitles(edit.key));
    EXPECT_EQ(CurrentCdTitle, QStringLiteral("Other's title")) << "the program's disc is another one";

    // The same disc while the program's variables name it: they follow.
    CurrentCdId = edit.key;
    editor = open(back);
    ASSERT_TRUE(editor);
    editor->CDName->setText(QStringLiteral("Newer"));
    editor->okButton_Click();
    EXPECT_EQ(CurrentCdTitle, QStringLiteral("Newer"));
    EXPECT_EQ(CurrentCdArtist, QStringLiteral("<b>Ana</b> & Co"));
    EXPECT_EQ(CurrentCdYear, 1987);
    EXPECT_EQ(CurrentCdStyle, QStringLiteral("Jazz"));
}

TEST_F(CDTitleTest, OddTitlesAreStoredExactlyAndAStyleOutsideTheListIsStoredEmpty)
{
    CdTitleEdit edit = disc(QStringLiteral("odd"), 3);
    edit.titles.title = QStringLiteral("O'Brien \"live\"");
    edit.titles.artist = QString(10000, QChar(0x05E9));
    edit.titles.style = QStringLiteral("Not a genre");
    edit.titles.year = 0;
    edit.titles.trackTitles = {QStringLiteral("Line one\r\nline two"), QStringLiteral("  two leading blanks"),
                               QStringLiteral("<i>markup</i>")};
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->CategoryLabel->currentIndex(), -1);
    editor->okButton_Click();
    const std::optional<CdTitleRow> row = readCdTitle(edit.key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->MediaTitle, edit.titles.title);
    EXPECT_EQ(row->MediaArtist, edit.titles.artist);
    EXPECT_EQ(row->MediaStyle, QString());
    EXPECT_EQ(row->MediaYear, 0);
    EXPECT_EQ(cdSongTitles(edit.key), edit.titles.trackTitles);
}

TEST_F(CDTitleTest, CancelEscAndTheCloseBoxStoreNothing)
{
    const CdTitleEdit edit = disc(QStringLiteral("kept"), 2);
    const auto closeBy = [&](const char *how) {
        CDTitle *editor = open(edit);
        EXPECT_TRUE(editor) << how;
        if (!editor)
            return;
        editor->CDName->setText(QStringLiteral("Changed"));
        editor->Grid1->setCellData(1, 1, QStringLiteral("Changed"));
        if (QLatin1String(how) == QLatin1String("Cancel"))
            QTest::mouseClick(editor->CancelButton, Qt::LeftButton);
        else if (QLatin1String(how) == QLatin1String("Esc"))
            QTest::keyClick(editor->CDArtist, Qt::Key_Escape);
        else
            editor->close();
        EXPECT_FALSE(windows.editor.loadedForm()) << how;
    };
    for (const char *how : {"Cancel", "Esc", "close box"})
        closeBy(how);
    EXPECT_EQ(readCdTitle(edit.key)->MediaTitle, QString());
    EXPECT_FALSE(readCdTitle(edit.key)->MediaDownloaded);
    EXPECT_EQ(cdSongTitles(edit.key), edit.titles.trackTitles);
    EXPECT_TRUE(windows.playCD.edited.isEmpty());
}

TEST_F(CDTitleTest, EnterInTheGridsEditBoxPressesOk)
{
    const CdTitleEdit edit = disc(QStringLiteral("enter"), 4);
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    clickCell(editor->Grid1, 1, 0);
    QLineEdit *box = editor->Grid1->InputBox();
    ASSERT_TRUE(box->isVisible());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Typed"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(windows.editor.loadedForm());
    EXPECT_EQ(cdSongTitles(edit.key).value(0), QStringLiteral("Typed"));
    EXPECT_TRUE(readCdTitle(edit.key)->MediaDownloaded);
}

TEST_F(CDTitleTest, ARefusedSaveSaysSoAndKeepsTheWindowTheEditsAndTheRows)
{
    const CdTitleEdit edit = disc(QStringLiteral("refused"), 3);
    ASSERT_TRUE(DataConnection.execute(
        QStringLiteral("CREATE TEMP TRIGGER Refuse BEFORE UPDATE ON CD_Songs WHEN NEW.SongTitle = 'refused' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    editor->CDName->setText(QStringLiteral("Would be new"));
    editor->Grid1->setCellData(1, 1, QStringLiteral("First"));
    editor->Grid1->setCellData(1, 3, QStringLiteral("refused"));
    editor->okButton_Click();
    EXPECT_EQ(messages.messages(), (QStringList{QStringLiteral("CD Song Titles\tThe CD titles could not be saved.")}));
    ASSERT_EQ(windows.editor.loadedForm(), editor) << "the window stays open";
    EXPECT_EQ(editor->CDName->text(), QStringLiteral("Would be new"));
    EXPECT_EQ(editor->Grid1->CellData(1, 1).toString(), QStringLiteral("First"));
    EXPECT_EQ(readCdTitle(edit.key)->MediaTitle, QString());
    EXPECT_FALSE(readCdTitle(edit.key)->MediaDownloaded);
    EXPECT_EQ(cdSongTitles(edit.key), edit.titles.trackTitles);
    EXPECT_TRUE(windows.playCD.edited.isEmpty()) << "the player keeps its labels and list";
}

TEST_F(CDTitleTest, ADiscWithoutRowGetsOneAndItsNewKeyGoesBack)
{
    CdTitleEdit edit;
    edit.identity = QStringLiteral("never seen");
    edit.titles.trackTitles = {QStringLiteral("Track01"), QStringLiteral("Track02")};
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    editor->okButton_Click();
    ASSERT_EQ(windows.playCD.edited.size(), 1);
    const int key = windows.playCD.edited[0].key;
    EXPECT_GT(key, 0);
    EXPECT_EQ(cdMediaId(QStringLiteral("never seen")), key);
    EXPECT_EQ(cdSongTitles(key), edit.titles.trackTitles);
}

TEST_F(CDTitleTest, TheTitleTakes50CharactersPastedTooAndTheWindowStaysOnTop)
{
    const CdTitleEdit edit = disc(QStringLiteral("twelve"), 12);
    CDTitle *editor = open(edit);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(editor->caption(), QStringLiteral(" CD Song Titles"));
    editor->CDName->setFocus();
    QApplication::clipboard()->setText(QString(80, QLatin1Char('p')));
    editor->CDName->paste();
    EXPECT_EQ(editor->CDName->text(), QString(50, QLatin1Char('p')));
    editor->CDName->clear();
    QTest::keyClicks(editor->CDName, QString(60, QLatin1Char('k')));
    EXPECT_EQ(editor->CDName->text(), QString(50, QLatin1Char('k')));
    QTest::keyClicks(editor->CDArtist, QString(300, QLatin1Char('a')));
    EXPECT_EQ(editor->CDArtist->text().size(), 300) << "the artist has no limit";
    editor->CDName->setText(QStringLiteral("Twelve Songs"));
    editor->CDArtist->setText(QStringLiteral("The Band"));
    support::SaveSnapshot(editor, QStringLiteral("cdtitle_12_tracks"));

    // Asked again for the same disc, the open editor comes to the front with its edits.
    Windows().CDTitle().Edit(edit);
    EXPECT_EQ(windows.editor.window(), editor);
    EXPECT_EQ(editor->CDName->text(), QStringLiteral("Twelve Songs"));
    // For another disc it is replaced, unsaved.
    Windows().CDTitle().Edit(disc(QStringLiteral("another"), 2));
    ASSERT_TRUE(windows.editor.window());
    EXPECT_EQ(windows.editor.window()->Grid1->Rows(), 2);
    EXPECT_FALSE(readCdTitle(edit.key)->MediaDownloaded);
}

TEST(CDTitleStandIn, SaysTheEditorIsNotThereYet)
{
    support::MessageLogFile messages;
    CDTitleFace standIn;
    standIn.Edit(CdTitleEdit{});
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().value(0).endsWith(QStringLiteral("\tCD Song Titles is not there yet.")));
}

} // namespace
