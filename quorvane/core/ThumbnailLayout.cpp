#include "quorvane/core/ThumbnailLayout.h"

#include "common/SettingValues.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace thumbnails {

namespace {
// Rounding as the original's conversions to whole numbers did: halves to even.
int whole(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The rows of one column pair (videos or audios).
std::vector<ListRow> listRows(int rowsPerColumn, double parkedTop, const ThumbnailDesign &d, double separatorRight)
{
    std::vector<ListRow> rows;
    const int count = 2 * rowsPerColumn;
    rows.reserve(count);
    const double pitch = d.iconSize + 60;
    for (int i = 0; i < count; ++i) {
        const bool second = i >= rowsPerColumn;
        const int row = second ? i - rowsPerColumn : i;
        const double iconLeft = second ? separatorRight + 60 : d.iconLeft;
        const double nameLeft = second ? iconLeft + pitch : d.nameLeft;
        const double top = parkedTop + row * pitch;
        rows.push_back({QRectF(iconLeft, top, d.iconSize, d.iconSize), QRectF(nameLeft, top + 30, 0, d.nameHeight)});
    }
    return rows;
}
} // namespace

double CommandBarLayout::ButtonLeft(const QString &name) const
{
    for (size_t i = 0; i < TopRowButtons.size(); ++i)
        if (name == QLatin1String(TopRowButtons[i]))
            return buttonLeft[i];
    for (size_t i = 0; i < BottomRowButtons.size(); ++i)
        if (name == QLatin1String(BottomRowButtons[i]))
            return buttonLeft[TopRowButtons.size() + i];
    return 0;
}

ThumbnailLayout LayOutThumbnails(double mainOuterWidth, double mdiClientHeight, int thumbnailTwips,
                                 const ThumbnailDesign &d)
{
    ThumbnailLayout l;
    const double W = mainOuterWidth - 195;
    const double H = mdiClientHeight - 1230; // the band below is the command bar's
    const int T = thumbnailTwips;
    l.window = QRectF(0, 0, W, H);

    l.scroll = QRectF(W - d.scrollWidth - 180, d.scrollTop, d.scrollWidth, H - 1095);
    const double labelTop = H - 795;
    l.countLabel = QRectF(d.countLabelLeft, labelTop, d.countLabelWidth, d.countLabelHeight);
    l.positionLabel = QRectF(W - 3240, labelTop, d.positionLabelWidth, d.positionLabelHeight);
    l.positionNumber = QRectF(l.positionLabel.left() + d.positionLabelWidth + 30, labelTop - 15, d.positionNumberWidth,
                              d.positionNumberHeight);

    const double sizeLeft = (W - (d.thumbnailSizeWidth + d.sizeLabelWidth + d.inchLabelWidth + 75)) / 2 + 15;
    l.sizeLabel = QRectF(sizeLeft, labelTop, d.sizeLabelWidth, d.sizeLabelHeight);
    l.thumbnailSize =
        QRectF(sizeLeft + d.sizeLabelWidth + 30, labelTop - 15, d.thumbnailSizeWidth, d.thumbnailSizeHeight);
    l.inchLabel =
        QRectF(l.thumbnailSize.left() + d.thumbnailSizeWidth + 45, labelTop, d.inchLabelWidth, d.inchLabelHeight);

    // The frame, from the scroll bar inwards.
    const double r2 = l.scroll.left() - 30, r1 = r2 - 15;
    const double b2 = l.scroll.top() + l.scroll.height(), b1 = b2 - 15;
    l.lineT1 = {180, 180, r2, 180};
    l.lineL1 = {180, 180, 180, b2};
    l.lineR1 = {r1, 210, r1, b2 - 15};
    l.lineB1 = {180, b1, r2, b1};
    l.lineT2 = {195, 195, r2, 195};
    l.lineL2 = {195, 195, 195, b2 - 30};
    l.lineR2 = {r2, 195, r2, b2};
    l.lineB2 = {180, b2, r2, b2};
    l.frameInnerWidth = whole(l.lineR1.x1 - l.lineL2.x1 - 15);
    l.frameInnerHeight = whole(l.lineB2.y1 - l.lineT1.y1);

    const double separatorLeft = l.lineL2.x1 + (l.frameInnerWidth - d.separatorWidth) / 2;
    l.separator = QRectF(separatorLeft, d.separatorTop, d.separatorWidth, l.frameInnerHeight - 30);
    l.maxNameWidth = whole(separatorLeft - d.nameLeft - 90);

    // The picture grid: a cell of T - 60 and a gap of 60 in both directions.
    const int cell = static_cast<qint16>(T - 60);
    const double parked = H; // the tab control's height
    l.picsPerRow = std::max(1, static_cast<int>(std::floor((l.frameInnerWidth - 120) / double(cell + 60))));
    l.picsPerCol = std::max(1, static_cast<int>(std::floor((l.frameInnerHeight - 120) / double(cell + 60))));
    l.picsPerPage = l.picsPerRow * l.picsPerCol;
    l.pictureCells.reserve(l.picsPerPage);
    for (int row = 0; row < l.picsPerCol; ++row)
        for (int column = 0; column < l.picsPerRow; ++column)
            l.pictureCells.emplace_back(d.cellLeft + column * (cell + 60), parked + 270 + row * (cell + 60), cell,
                                        cell);

    // The video and audio columns either side of the divider.
    l.videoRowsPerColumn = std::max(1, (l.frameInnerHeight - 120) / whole(d.iconSize + 60));
    l.videosPerPage = 2 * l.videoRowsPerColumn;
    const double separatorRight = separatorLeft + d.separatorWidth;
    l.videoRows = listRows(l.videoRowsPerColumn, parked + 270, d, separatorRight);
    for (ListRow &row : l.videoRows)
        row.name.setWidth(l.maxNameWidth);
    l.audioRowsPerColumn = l.videoRowsPerColumn;
    l.audiosPerPage = l.videosPerPage;
    l.audioRows = l.videoRows;

    // The command bar directly under the window, its buttons right-aligned.
    CommandBarLayout &bar = l.commandBar;
    bar.left = 0;
    bar.top = H;
    bar.width = W;
    for (size_t i = 0; i < TopRowButtons.size(); ++i)
        bar.buttonLeft[i] = W - 390 - ButtonWidth * i;
    for (size_t i = 0; i < BottomRowButtons.size(); ++i)
        bar.buttonLeft[TopRowButtons.size() + i] = W - 390 - ButtonWidth * i;
    bar.directoryNameWidth = bar.ButtonLeft(QStringLiteral("DirectoryButton")) - d.directoryNameLeft;
    return l;
}

int ThumbnailTwipsOf(const QString &stored)
{
    const std::optional<double> value = NumberOf(stored);
    if (!value || *value != std::floor(*value))
        return 1440;
    return static_cast<int>(std::clamp(*value, 120.0, 32767.0));
}

int ThumbnailTwipsForInches(double inches, int frameInnerHeight)
{
    double value = std::clamp(inches, 0.5, 3.0);
    const double cap = (frameInnerHeight - 270) / 1440.0;
    if (value > cap)
        value = cap;
    const double twips = std::floor(std::round(value * 1440 * 1e6) / 1e6);
    return std::clamp(int(twips), 120, 32767);
}

double InchesShown(int twips)
{
    return std::round(twips / 1440.0 * 1000) / 1000;
}

QPoint CellDialogPlace(const QRect &cell, QSize dialog, int mainHeight, int clientWidth, bool keepInside)
{
    int left = cell.left();
    const int cellBottom = cell.top() + cell.height();
    int top = mainHeight - 465 < dialog.height() + cellBottom + 15 ? cell.top() - dialog.height() + 15 : cellBottom;
    if (keepInside) {
        if (left + dialog.width() + 60 > clientWidth)
            left = clientWidth - dialog.width() - 60;
        if (top < 0)
            top = 0;
    }
    return {left, top};
}

} // namespace thumbnails

} // namespace quorvane
