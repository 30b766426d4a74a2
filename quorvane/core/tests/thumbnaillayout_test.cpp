#include "quorvane/core/ThumbnailLayout.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

using namespace thumbnails;

// The window of 9405 x 4770 twips: a main window 9600 wide whose client
// area is 6000 high.
constexpr double MainWidth = 9600, ClientHeight = 6000;

TEST(ThumbnailLayout, CountsTheCellsOfEachTabForTheThumbnailSize)
{
    const struct {
        int twips;
        int perRow, perCol;
    } cases[] = {
        {1440, 5, 2}, {720, 11, 4}, {3420, 2, 1}, {600, 14, 5}, {2160, 3, 1},
    };
    for (const auto &c : cases) {
        const ThumbnailLayout l = LayOutThumbnails(MainWidth, ClientHeight, c.twips);
        EXPECT_EQ(l.window, QRectF(0, 0, 9405, 4770));
        EXPECT_EQ(l.frameInnerWidth, 8670);
        EXPECT_EQ(l.frameInnerHeight, 3690);
        EXPECT_EQ(l.picsPerRow, c.perRow) << c.twips;
        EXPECT_EQ(l.picsPerCol, c.perCol) << c.twips;
        EXPECT_EQ(l.picsPerPage, c.perRow * c.perCol) << c.twips;
        ASSERT_EQ(int(l.pictureCells.size()), l.picsPerPage);
        EXPECT_EQ(l.videoRowsPerColumn, 9);
        EXPECT_EQ(l.videosPerPage, 18);
        EXPECT_EQ(l.audiosPerPage, 18);
        // Cells of T - 60 with a gap of 60, parked below the window.
        const QRectF &first = l.pictureCells.front();
        EXPECT_EQ(first, QRectF(270, 4770 + 270, c.twips - 60, c.twips - 60));
        if (l.picsPerRow > 1)
            EXPECT_EQ(l.pictureCells[1].left() - first.right(), 60);
        if (l.picsPerCol > 1)
            EXPECT_EQ(l.pictureCells[l.picsPerRow].top(), first.top() + c.twips);
        const QRectF &last = l.pictureCells.back();
        EXPECT_LE(last.right(), l.lineR1.x1) << "inside the frame";
        EXPECT_LE(last.bottom() - 4770, l.lineB1.y1) << "inside the frame once unparked";
    }
}

TEST(ThumbnailLayout, PlacesTheFrameTheBarsTheLabelsAndTheRows)
{
    const ThumbnailLayout l = LayOutThumbnails(MainWidth, ClientHeight, 1440);
    EXPECT_EQ(l.scroll, QRectF(9405 - 480, 195, 300, 4770 - 1095));
    EXPECT_EQ(l.countLabel.top(), 4770 - 795);
    EXPECT_EQ(l.positionLabel.left(), 9405 - 3240);
    EXPECT_EQ(l.positionNumber.left(), 9405 - 3240 + 2415 + 30);
    EXPECT_EQ(l.positionNumber.top(), 4770 - 810);
    EXPECT_EQ(l.sizeLabel.left(), (9405 - 2625) / 2.0 + 15);
    EXPECT_EQ(l.thumbnailSize.left(), l.sizeLabel.left() + 1440);
    EXPECT_EQ(l.inchLabel.left(), l.thumbnailSize.left() + 570);
    EXPECT_EQ(l.lineR2, (Line{8895, 195, 8895, 3870}));
    EXPECT_EQ(l.lineR1, (Line{8880, 210, 8880, 3855}));
    EXPECT_EQ(l.lineB2, (Line{180, 3870, 8895, 3870}));
    EXPECT_EQ(l.lineB1, (Line{180, 3855, 8895, 3855}));
    EXPECT_EQ(l.lineT1, (Line{180, 180, 8895, 180}));
    EXPECT_EQ(l.lineL2, (Line{195, 195, 195, 3840}));
    EXPECT_EQ(l.separator, QRectF(195 + (8670 - 105) / 2.0, 210, 105, 3660));
    EXPECT_EQ(l.maxNameWidth, 3758); // 4477.5 - 720, halves to even
    // Videos down the left column, then down the right one beyond the divider.
    EXPECT_EQ(l.videoRows[0].icon, QRectF(270, 4770 + 270, 300, 300));
    EXPECT_EQ(l.videoRows[0].name, QRectF(630, 4770 + 300, l.maxNameWidth, 240));
    EXPECT_EQ(l.videoRows[8].icon.top(), 4770 + 270 + 8 * 360);
    EXPECT_EQ(l.videoRows[9].icon, QRectF(l.separator.right() + 60, 4770 + 270, 300, 300));
    EXPECT_EQ(l.videoRows[9].name.left(), l.separator.right() + 60 + 360);
    EXPECT_EQ(l.audioRows.size(), l.videoRows.size());
}

TEST(ThumbnailLayout, TheCommandBarFollowsTheWindow)
{
    const ThumbnailLayout l = LayOutThumbnails(MainWidth, ClientHeight, 1440);
    const CommandBarLayout &bar = l.commandBar;
    EXPECT_EQ(bar.top, 4770);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.width, 9405);
    EXPECT_EQ(bar.ButtonLeft(QStringLiteral("paintButton")) + ButtonWidth, 9405 - 60);
    EXPECT_EQ(bar.ButtonLeft(QStringLiteral("HelpButton")) + ButtonWidth, 9405 - 60);
    EXPECT_EQ(bar.ButtonLeft(QStringLiteral("alarmButton")), 9405 - 390 - 330);
    EXPECT_EQ(bar.ButtonLeft(QStringLiteral("DirectoryButton")), 9405 - 390 - 9 * 330);
    EXPECT_EQ(bar.ButtonLeft(QStringLiteral("ejectButton")), 9405 - 390 - 10 * 330);
    EXPECT_EQ(bar.directoryNameWidth, bar.ButtonLeft(QStringLiteral("DirectoryButton")) - 690);
    ThumbnailDesign design;
    design.directoryNameLeft = 1000;
    EXPECT_EQ(LayOutThumbnails(MainWidth, ClientHeight, 1440, design).commandBar.directoryNameWidth,
              bar.directoryNameWidth - 310);
}

TEST(ThumbnailLayout, ATinyWindowKeepsOneCellAndOneRowAColumn)
{
    for (double client : {3000.0, 2000.0, 0.0}) {
        const ThumbnailLayout l = LayOutThumbnails(2000, client, 1440);
        EXPECT_EQ(l.picsPerRow, 1) << client;
        EXPECT_EQ(l.picsPerCol, 1) << client;
        EXPECT_EQ(l.picsPerPage, 1);
        EXPECT_EQ(l.pictureCells.size(), 1u);
        EXPECT_EQ(l.videoRowsPerColumn, 1);
        EXPECT_EQ(l.videosPerPage, 2);
        EXPECT_EQ(l.audiosPerPage, 2);
    }
}

TEST(ThumbnailLayout, TheStoredSizeIsAWholeNumberWithinItsBounds)
{
    const struct {
        const char *stored;
        int twips;
    } cases[] = {{"1440", 1440},   {"600", 600},  {"2160", 2160}, {"100", 120},     {"-5", 120},
                 {"40000", 32767}, {"abc", 1440}, {"", 1440},     {"1440.5", 1440}, {"2160.0", 2160}};
    for (const auto &c : cases)
        EXPECT_EQ(ThumbnailTwipsOf(QString::fromLatin1(c.stored)), c.twips) << c.stored;
}

} // namespace

TEST(ThumbnailLayout, TheSizeBoxRuleClampsCapsAndCutsTheInches)
{
    const struct {
        double inches;
        int frameInnerHeight;
        int twips;
    } cases[] = {
        {5, 10000, 4320},   {0, 10000, 720},   {0.25, 10000, 720}, {0.75, 10000, 1080}, {1.2345, 10000, 1777},
        {2.3, 10000, 3312}, {99, 10000, 4320}, {3, 1710, 1440},    {3, 300, 120},       {1, 0, 120},
    };
    for (const auto &c : cases)
        EXPECT_EQ(thumbnails::ThumbnailTwipsForInches(c.inches, c.frameInnerHeight), c.twips)
            << c.inches << " in a frame of " << c.frameInnerHeight;
}

TEST(ThumbnailLayout, TheFileDialogsOpenBelowOrAboveTheCellAndInsideTheArea)
{
    // A cell at (1000, 2000), 1000 x 1000 twips; dialogs 3000 x 2000; a
    // client area 9000 wide.
    const QRect cell(1000, 2000, 1000, 1000);
    struct Case {
        QRect cell;
        int mainHeight;
        bool keepInside;
        QPoint place;
    };
    const Case cases[] = {
        // Room below: under the cell.
        {cell, 10000, true, {1000, 3000}},
        // 5480 = 3000 + 2000 + 15 + 465: just fits below; one twip less goes above.
        {cell, 5480, true, {1000, 3000}},
        {cell, 5479, true, {1000, 15}},
        // Above the top: kept at 0 only when kept inside (properties).
        {QRect(1000, 500, 1000, 1000), 3000, true, {1000, 0}},
        {QRect(1000, 500, 1000, 1000), 3000, false, {1000, -1485}},
        // Past the right edge: pulled back 60 twips inside, again for properties only.
        {QRect(7000, 2000, 1000, 1000), 10000, true, {5940, 3000}},
        {QRect(7000, 2000, 1000, 1000), 10000, false, {7000, 3000}},
        // Exactly 60 twips before the edge stays.
        {QRect(5940, 2000, 1000, 1000), 10000, true, {5940, 3000}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thumbnails::CellDialogPlace(c.cell, QSize(3000, 2000), c.mainHeight, 9000, c.keepInside), c.place)
            << c.cell.x() << "," << c.cell.y() << " main " << c.mainHeight << " inside " << c.keepInside;
}
