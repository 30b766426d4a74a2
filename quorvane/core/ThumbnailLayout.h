#pragma once
// The arithmetic of the thumbnail window's layout, without widgets: from the
// main window's outer width, its client height and the thumbnail size it
// gives every position of the window's controls, the cell counts and the
// places of the command bar's buttons. All lengths are twips.
//
// The cells are "parked": every cell and name-label top includes the tab
// control's height, which puts them below the visible part of the window;
// the tab switch moves the current tab's cells up by that height.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace quorvane {

namespace thumbnails {

// The design values the layout keeps.
struct ThumbnailDesign {
    double scrollWidth = 300, scrollTop = 195;
    double countLabelLeft = 180, countLabelWidth = 3000, countLabelHeight = 255;
    double positionLabelWidth = 2415, positionLabelHeight = 255;
    double positionNumberWidth = 630, positionNumberHeight = 285;
    double sizeLabelWidth = 1410, sizeLabelHeight = 255;
    double thumbnailSizeWidth = 525, thumbnailSizeHeight = 285;
    double inchLabelWidth = 615, inchLabelHeight = 255;
    double separatorTop = 210, separatorWidth = 105;
    double cellLeft = 270;                   // ThumbImage(0)
    double iconLeft = 270, iconSize = 300;   // VideoIcon(0), AudioIcon(0)
    double nameLeft = 630, nameHeight = 240; // VideoName(0), AudioName(0)
    // The command bar's folder label, which the layout widens up to the folder button.
    double directoryNameLeft = 690;
};

struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Line &) const = default;
};

// One video or audio row: its icon and its name label.
struct ListRow {
    QRectF icon;
    QRectF name;
};

// The command bar's buttons in the two rows, from the right.
inline constexpr std::array<const char *, 10> TopRowButtons = {"paintButton",    "alarmButton",      "sleepButton",
                                                               "mixerButton",    "multimediaButton", "optionsButton",
                                                               "sortButton",     "searchButton",     "refreshButton",
                                                               "DirectoryButton"};
inline constexpr std::array<const char *, 11> BottomRowButtons = {"HelpButton",     "aboutButton", "magnifierButton",
                                                                  "internetButton", "dvdButton",   "albumButton",
                                                                  "videoButton",    "audioButton", "cdButton",
                                                                  "closeButton",    "ejectButton"};
constexpr double ButtonWidth = 330;

struct CommandBarLayout {
    double left = 0, top = 0, width = 0;
    // The Left of each button, in the order of TopRowButtons then BottomRowButtons.
    std::array<double, TopRowButtons.size() + BottomRowButtons.size()> buttonLeft{};
    double directoryNameWidth = 0;
    double ButtonLeft(const QString &name) const;
};

struct ThumbnailLayout {
    // The window (and the tab control, which covers it).
    QRectF window;
    // The scroll bars of the three tabs share one place, and so do the count
    // labels, position labels and boxes.
    QRectF scroll;
    QRectF countLabel;
    QRectF positionLabel;
    QRectF positionNumber;
    QRectF sizeLabel, thumbnailSize, inchLabel;
    // The etched frame: dark lines T1, L1, R1, B1 and white T2, L2, R2, B2.
    Line lineT1, lineL1, lineR1, lineB1, lineT2, lineL2, lineR2, lineB2;
    int frameInnerWidth = 0, frameInnerHeight = 0;
    QRectF separator;
    int maxNameWidth = 0;

    int picsPerRow = 0, picsPerCol = 0, picsPerPage = 0;
    std::vector<QRectF> pictureCells; // parked, numbered row by row
    int videoRowsPerColumn = 0, videosPerPage = 0;
    std::vector<ListRow> videoRows; // parked, down the left column then the right one
    int audioRowsPerColumn = 0, audiosPerPage = 0;
    std::vector<ListRow> audioRows;

    CommandBarLayout commandBar;
};

// The layout for the main window's outer width, its client height
// (MdiClientHeight) and the thumbnail size T. A window too small for one row
// or column keeps one picture cell, and one row in each video and audio column.
ThumbnailLayout LayOutThumbnails(double mainOuterWidth, double mdiClientHeight, int thumbnailTwips,
                                 const ThumbnailDesign &design = {});

// The thumbnail size as the setting "ThumbnailSize" holds it: a whole number
// of twips between 120 and 32,767; a value that is no whole number reads 1440.
int ThumbnailTwipsOf(const QString &stored);

// The thumbnail size the size box's inches give: kept between 0.5 and 3,
// capped at (frameInnerHeight - 270) / 1440 so that one row of cells fits,
// then the whole twips of inches x 1440 (taken after rounding to six
// decimals, so that 2.3 gives 3312), never below 120.
int ThumbnailTwipsForInches(double inches, int frameInnerHeight);
// The inches the size box shows for a size: rounded to its three decimals
// (the number box itself cuts the digits it does not show).
double InchesShown(int twips);

// Where the file properties and MP3 tag dialogs open at a cell (twips of the
// thumbnail window): at the cell's left, below the cell, or above it when it
// would come within 465 + 15 twips of the main window's outer height. With
// `keepInside` a dialog past the right edge (60 twips before the client
// width) is pulled back inside it, and one above the top comes down to 0.
QPoint CellDialogPlace(const QRect &cell, QSize dialog, int mainHeight, int clientWidth, bool keepInside);

} // namespace thumbnails

} // namespace quorvane
