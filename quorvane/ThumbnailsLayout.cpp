// The thumbnail window's layout: ChangeFormSize applies the arithmetic of
// ThumbnailLayout to the controls.
#include "common/ProgramServices.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"

namespace quorvane {

namespace {

void placeLine(ui::LineControl &line, const thumbnails::Line &l)
{
    line.setPoints(l.x1, l.y1, l.x2, l.y2);
}

void place(QWidget *w, const QRectF &r)
{
    static_cast<ui::SurfaceWidget *>(w)->moveUnits(r.left(), r.top(), r.width(), r.height());
}

void place(ui::BoxedGraphic &g, const QRectF &r)
{
    g.move(r.left(), r.top(), r.width(), r.height());
}

} // namespace

void Thumbnails::ChangeFormSize()
{
    TearDownLayout();
    const QSize main = Services().MainFormSize();
    const thumbnails::ThumbnailLayout l = thumbnails::LayOutThumbnails(main.width(), MdiClientHeight, ThumbnailTwips);
    Move(l.window.left(), l.window.top(), l.window.width(), l.window.height());
    place(ThumbnailTabs, l.window);
    PlaceTabControls(l);
    PlaceFrame(l);
    BuildPictureGrid(l);
    BuildListRows(l, true);
    BuildListRows(l, false);
    Windows().ArrangeCommandBar(l.commandBar);
    for (ui::LineControl *line : {LineT1.get(), LineL1.get(), LineR1.get(), LineB1.get(), LineT2.get(), LineL2.get(),
                                  LineR2.get(), LineB2.get()})
        line->setVisible(true);
    HideHighlight();
}

void Thumbnails::TearDownLayout()
{
    // The pictures of the old cells are of no use any more.
    EndPictureDecoding();
    ThumbImage[0]->hide();
    ThumbImage[0]->LoadFile(QString(), nullptr);
    for (size_t i = 1; i < ThumbImage.size(); ++i)
        ThumbImage[i]->hide();
    for (size_t i = 0; i < VideoIcon.size(); ++i) {
        VideoIcon[i]->hide();
        VideoName[i]->setVisible(false);
    }
    for (size_t i = 0; i < AudioIcon.size(); ++i) {
        AudioIcon[i]->hide();
        AudioName[i]->setVisible(false);
    }
    for (ui::LineControl *line : {LineT1.get(), LineL1.get(), LineR1.get(), LineB1.get(), LineT2.get(), LineL2.get(),
                                  LineR2.get(), LineB2.get()})
        line->setVisible(false);
    Separator->hide();
    for (int i = 1; i <= 3; ++i) {
        CountLabel[i]->setVisible(false);
        PositionLabel[i]->setVisible(false);
        PositionNumber[i]->hide();
        PositionNumber[i]->setEnabled(false);
        ThumbnailTabs->setCaption(i, QString());
    }
    SizeLabel->setVisible(false);
    InchLabel->setVisible(false);
    ThumbnailSize->hide();
    ThumbnailSize->setEnabled(false);
}

void Thumbnails::PlaceTabControls(const thumbnails::ThumbnailLayout &l)
{
    for (int i = 1; i <= 3; ++i) {
        place(VScroll[i], l.scroll);
        place(*CountLabel[i], l.countLabel);
        place(*PositionLabel[i], l.positionLabel);
        place(PositionNumber[i], l.positionNumber);
    }
    place(*SizeLabel, l.sizeLabel);
    place(ThumbnailSize, l.thumbnailSize);
    place(*InchLabel, l.inchLabel);
}

void Thumbnails::PlaceFrame(const thumbnails::ThumbnailLayout &l)
{
    placeLine(*LineT1, l.lineT1);
    placeLine(*LineL1, l.lineL1);
    placeLine(*LineR1, l.lineR1);
    placeLine(*LineB1, l.lineB1);
    placeLine(*LineT2, l.lineT2);
    placeLine(*LineL2, l.lineL2);
    placeLine(*LineR2, l.lineR2);
    placeLine(*LineB2, l.lineB2);
    FrameInnerWidth = l.frameInnerWidth;
    FrameInnerHeight = l.frameInnerHeight;
    place(Separator, l.separator);
    MaxNameWidth = l.maxNameWidth;
}

void Thumbnails::BuildPictureGrid(const thumbnails::ThumbnailLayout &l)
{
    // The cells of the old layout are reused where they exist: none keeps a
    // picture, a tip or a place of it.
    PicsPerRow = l.picsPerRow;
    PicsPerCol = l.picsPerCol;
    PicsPerPage = l.picsPerPage;
    while (ThumbImage.size() > size_t(PicsPerPage)) {
        delete ThumbImage.back();
        ThumbImage.pop_back();
    }
    while (ThumbImage.size() < size_t(PicsPerPage))
        ThumbImage.push_back(NewPictureCell());
    for (int k = 0; k < PicsPerPage; ++k) {
        NewImage *cell = ThumbImage[k];
        if (k > 0)
            cell->LoadFile(QString(), nullptr);
        if (TTHelpText)
            TTHelpText->RemoveTool(cell);
        cell->hide();
        place(cell, l.pictureCells[k]);
    }
}

void Thumbnails::BuildListRows(const thumbnails::ThumbnailLayout &l, bool video)
{
    auto &icons = video ? VideoIcon : AudioIcon;
    auto &names = video ? VideoName : AudioName;
    const std::vector<thumbnails::ListRow> &rows = video ? l.videoRows : l.audioRows;
    if (video) {
        VideoRowsPerColumn = l.videoRowsPerColumn;
        VideosPerPage = l.videosPerPage;
    } else {
        AudioRowsPerColumn = l.audioRowsPerColumn;
        AudiosPerPage = l.audiosPerPage;
    }
    const size_t count = rows.size();
    while (icons.size() > count) {
        delete icons.back();
        icons.pop_back();
        names.pop_back();
    }
    while (icons.size() < count)
        AddListRow(video);
    for (size_t i = 0; i < count; ++i) {
        if (TTHelpText)
            TTHelpText->RemoveTool(icons[i]);
        icons[i]->hide();
        place(icons[i], rows[i].icon);
        names[i]->setVisible(false);
        names[i]->setCaption(video ? QStringLiteral("Video file name") : QStringLiteral("Audio file name"));
        place(*names[i], rows[i].name);
    }
}

} // namespace quorvane
