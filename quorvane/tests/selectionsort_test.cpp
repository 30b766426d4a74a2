// The selection and sort dialog over the real thumbnail window: what it
// shows of the stored choice, its save into the settings store of the
// test's own, the refresh of the thumbnails it asks for, its closing
// question, keys, balloon tips and place.
#include "common/MessageSink.h"
#include "common/ProgramVariables.h"
#include "platform/settings/Settings.h"
#include "quorvane/CommandBar.h"
#include "quorvane/SelectionSort.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/SettingsDialogChecks.h"
#include "tests/support/Snapshot.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString Question = QStringLiteral("The Quorvane selection/sort options have changed.\r\n"
                                        "Do you wish to save the changes?");

class SelectionSortTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        SetMessageSink(&shown);
        windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        windows.RegisterWindow(AlbumWindow::SelectionSort, [] { return std::make_unique<SelectionSort>(); });
        load();
    }
    void TearDown() override
    {
        shown.answerWith({7, 7, 7});
        windows.UnloadWindow(AlbumWindow::SelectionSort);
        windows.UnloadWindow(AlbumWindow::CommandBar);
        ThumbnailsFixture::TearDown();
    }
    // Opened as the command bar's sort button opens it.
    SelectionSort &open()
    {
        // The window system's activation changes after the last closing come
        // first, while the window that closed is still there.
        QTest::qWait(20);
        windows.CommandBarWindow()->sortButton_Click();
        auto *dialog = qobject_cast<SelectionSort *>(windows.Window(AlbumWindow::SelectionSort));
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    SelectionSort *dialog() const { return qobject_cast<SelectionSort *>(windows.Window(AlbumWindow::SelectionSort)); }
    static QString stored(const SettingKey &key) { return GetSetting(key); }

    support::RecordedMessages shown;
};

} // namespace

TEST_F(SelectionSortTest, TheDefaultChoiceShowsEveryBoxTickedAndNothingChanged)
{
    SelectionSort &d = open();
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(d.SelectPic[i]->isChecked()) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(d.SelectVid[i]->isChecked()) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(d.SelectAud[i]->isChecked()) << i;
    EXPECT_FALSE(d.SelectVid[4]->isChecked() || d.SelectAud[6]->isChecked());
    EXPECT_TRUE(d.SelectVid[4]->isHidden() && d.SelectAud[6]->isHidden());
    EXPECT_TRUE(d.AllPictures->isChecked() && d.AllVideos->isChecked() && d.AllAudios->isChecked()
                && d.AllTypes->isChecked());
    EXPECT_TRUE(d.SortOrder[1]->isChecked());
    EXPECT_FALSE(d.saveButton->isEnabled());
    EXPECT_EQ(d.exitButton->text(), QStringLiteral("Close"));
    EXPECT_EQ(d.TabControl->currentIndex(), 0);
    support::SaveSnapshot(&d, QStringLiteral("quorvane_selectionsort"));

    // The place: centred over the main window's width and its client height.
    EXPECT_NEAR(d.Top(), (MdiClientHeight - d.Height()) / 2 - 15, 15);
    EXPECT_NEAR(d.Left(), (9600 - d.Width()) / 2, 15);

    d.SelectPic[3]->click();
    EXPECT_TRUE(d.saveButton->isEnabled());
    EXPECT_EQ(d.exitButton->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(d.AllPictures->isChecked() || d.AllTypes->isChecked());
}

TEST_F(SelectionSortTest, SavingWithoutAFileTypeIsRefusedAndWritesNothing)
{
    SelectionSort &d = open();
    d.AllTypes->click();
    d.saveButton->click();
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown[0].prompt, QStringLiteral("At least one file type must be selected for display."));
    EXPECT_EQ(shown.shown[0].buttons, 16);
    EXPECT_EQ(shown.shown[0].title, QStringLiteral("File Selection and Sort Options"));
    EXPECT_TRUE(d.SelectionInvalid);
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.saveButton->isEnabled());
    EXPECT_TRUE(GetSetting(QStringLiteral("SelectPictures")).isEmpty());
}

TEST_F(SelectionSortTest, ASaveInFolderModeRefreshesTheThumbnailsAndInAlbumModeDoesNot)
{
    showFolder({QStringLiteral("a.gif"), QStringLiteral("b.jpg")});
    ASSERT_EQ(window->TotalImages, 2);
    for (bool album : {true, false}) {
        SCOPED_TRACE(album ? "album mode" : "folder mode");
        AlbumMode = album;
        SelectionSort &d = open();
        if (d.SelectPic[2]->isChecked())
            d.SelectPic[2]->click();
        d.SortOrder[2]->click();
        d.SortDescending->click();
        d.saveButton->click();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(stored(keys::SelectPictures), QStringLiteral("10111111000000000001"));
        EXPECT_EQ(stored(keys::SelectVideos), QStringLiteral("11100000000000000000"));
        EXPECT_EQ(stored(keys::SelectAudios), QStringLiteral("11111000000000000000"));
        EXPECT_EQ(stored(keys::SortOrder), QStringLiteral("2"));
        EXPECT_EQ(stored(keys::SortDescending), album ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_EQ(window->TotalImages, album ? 2 : 1);
    }
}

TEST_F(SelectionSortTest, TheClosingQuestionDecidesWhatHappensToTheChanges)
{
    support::CheckClosingQuestion<SelectionSort>(
        shown,
        {
            {"No", 7, false, true, false, 1},
            {"Cancel", 2, false, false, false, 1},
            {"Yes", 6, false, true, true, 1},
            {"Yes while invalid", 6, true, false, false, 2},
        },
        Question, QStringLiteral("Exit Sort/Selection Entry"),
        [&](const support::ClosingCase &c) -> SelectionSort & {
            DeleteSetting(keys::SelectPictures);
            SelectionSort &d = open();
            if (c.refused) {
                if (!d.AllTypes->isChecked())
                    d.AllTypes->click();
                d.AllTypes->click();
            } else
                d.SelectPic[1]->click();
            return d;
        },
        [&] { return dialog(); },
        [&](const support::ClosingCase &c) {
            EXPECT_EQ(!GetSetting(QStringLiteral("SelectPictures")).isEmpty(), c.written);
        });
}

TEST_F(SelectionSortTest, ShiftEscapeEndsTheProgramOnlyWhenTheDialogCloses)
{
    open().SelectPic[1]->click();
    support::CheckShiftEscapeEndsTheProgramOnlyWhenTheDialogCloses(shown, windows, [&] { return dialog(); });
}

TEST_F(SelectionSortTest, F1MinimisesTheDialogForTheTourWhileItsButtonIsEnabled)
{
    SelectionSort &d = open();
    windows.SetHelpButtonEnabled(false);
    QTest::keyClick(&d, Qt::Key_F1);
    EXPECT_NE(d.windowStateCode(), ui::state::Minimized);
    windows.SetHelpButtonEnabled(true);
    QTest::keyClick(&d, Qt::Key_F1);
    EXPECT_EQ(d.windowStateCode(), ui::state::Minimized);
    // Opening it again brings it back.
    windows.CommandBarWindow()->sortButton_Click();
    EXPECT_EQ(d.windowStateCode(), ui::state::Normal);
}

TEST_F(SelectionSortTest, TheBalloonTipsFollowTheHelpSettingAtEachActivation)
{
    SelectionSort &d = open();
    ShowPopupHelpFlag = true;
    d.Form_Activate();
    EXPECT_EQ(d.BalloonOCX.TipCount(), 30);
    const auto tip = d.BalloonOCX.Tip(d.exitButton);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->title, QStringLiteral("Close/Cancel"));
    EXPECT_EQ(tip->text.count(QLatin1Char('\n')), 2);
    d.Form_Activate();
    EXPECT_EQ(d.BalloonOCX.TipCount(), 30);
    ShowPopupHelpFlag = false;
    d.Form_Activate();
    EXPECT_EQ(d.BalloonOCX.TipCount(), 0);
    ShowPopupHelpFlag = true;
    d.Form_Activate();
    EXPECT_TRUE(SelectionSortOpen);
    d.exitButton->click();
    EXPECT_FALSE(SelectionSortOpen);
}
