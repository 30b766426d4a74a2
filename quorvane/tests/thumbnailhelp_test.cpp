// The thumbnail window's balloon help over its boxes and the command bar's
// controls, and the file-data tips of its cells, following the two flags.
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "controls/NewImage.h"
#include "controls/ToolTipWindow.h"
#include "controls/hTooltip.h"
#include "quorvane/CommandBar.h"
#include "quorvane/core/MediaModule.h"
#include "tests/support/ThumbnailsFixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class ThumbnailHelpTest : public support::ThumbnailsFixture {
protected:
    void SetUp() override
    {
        ThumbnailsFixture::SetUp();
        windows.RegisterWindow(AlbumWindow::CommandBar, [] { return std::make_unique<CommandBar>(); });
        load();
        bar = windows.CommandBarWindow();
        ASSERT_NE(bar, nullptr);
    }
    void help(bool balloons, bool data)
    {
        ShowPopupHelpFlag = balloons;
        ShowPopupDataFlag = data;
        window->LoadHelp();
    }
    // The file-data text of a cell; nothing when it has no tip.
    std::optional<QString> dataTip(QWidget *cell) const
    {
        const QString text = window->TTHelpText ? window->TTHelpText->ToolText(cell) : QString();
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }

    CommandBar *bar = nullptr;
};

} // namespace

TEST_F(ThumbnailHelpTest, BalloonHelpGivesExactlyTheTwentyEightTipsEachTimeItIsSwitchedOn)
{
    for (int round = 0; round < 2; ++round) {
        help(false, false);
        EXPECT_EQ(window->BalloonOCX.TipCount(), 0);
        help(true, false);
        EXPECT_EQ(window->BalloonOCX.TipCount(), 28);
        // A second call with the same flags changes nothing.
        help(true, false);
        EXPECT_EQ(window->BalloonOCX.TipCount(), 28);
    }
    const struct {
        QWidget *control;
        const char *title;
        const char *firstLine;
    } rows[] = {
        {window->PositionNumber[1], "Position on Picture Number", "Enter a number to position on a specific"},
        {window->ThumbnailSize, "Thumbnail Size", "Enter the size (in inches) that you wish"},
        {bar->multimediaButton, "Multimedia Properties", "Click here to view or update the system's"},
        {bar->mixerButton, "Audio Mixer", "Click here to access the system's"},
        {bar->muteButton, "Mute", "Click here to mute or unmute"},
    };
    for (const auto &row : rows) {
        const auto tip = window->BalloonOCX.Tip(row.control);
        ASSERT_TRUE(tip.has_value()) << row.title;
        EXPECT_EQ(tip->title, QString::fromLatin1(row.title));
        EXPECT_TRUE(tip->text.startsWith(QString::fromLatin1(row.firstLine))) << tip->text.toStdString();
    }
    const auto folder = window->BalloonOCX.Tip(bar->DirectoryName.get());
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->title, QStringLiteral("Folder/Album"));
}

TEST_F(ThumbnailHelpTest, FileDataGoesOnTheFilledCellsButNotOnDeletedOnes)
{
    const QString shown = showFolder({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    ASSERT_GT(window->PicsPerPage, 3);
    PictureFiles[1] = QStringLiteral("(Deleted)");
    help(false, true);
    ASSERT_NE(window->TTHelpText, nullptr);
    EXPECT_EQ(window->TTHelpText->BackColor(), Colour(0x0080C0FF));
    const std::optional<QString> first = dataTip(window->ThumbImage[0]);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, BuildFileInfoText(QStringLiteral("a.jpg"), shown + QStringLiteral("/a.jpg")));
    EXPECT_EQ(dataTip(window->ThumbImage[1]), std::nullopt);
    EXPECT_TRUE(dataTip(window->ThumbImage[2]).has_value());
    EXPECT_EQ(dataTip(window->ThumbImage[3]), std::nullopt);

    // The same flags again keep the same tips; off releases them all.
    hTooltip *before = window->TTHelpText.get();
    help(false, true);
    EXPECT_EQ(window->TTHelpText.get(), before);
    help(false, false);
    EXPECT_EQ(window->TTHelpText, nullptr);
}

TEST_F(ThumbnailHelpTest, AnAlbumEntryIsNamedByItsFileAndReadFromItsPath)
{
    const QString folder = makeFolder({QStringLiteral("x.jpg")}, QStringLiteral("album"));
    showFolder({QStringLiteral("x.jpg")});
    AlbumMode = true;
    PictureFiles[0] = folder + QStringLiteral("/x.jpg");
    help(false, true);
    EXPECT_EQ(dataTip(window->ThumbImage[0]),
              std::optional<QString>(BuildFileInfoText(QStringLiteral("x.jpg"), folder + QStringLiteral("/x.jpg"))));
}
