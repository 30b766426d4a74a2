// The thumbnail window's controls as its design places them.
#include "quorvane/Thumbnails.h"

#include "common/UserFolders.h"

#include "common/LoadingMessage.h"
#include "common/ProgramServices.h"
#include "controls/Ciferra.h"
#include "controls/Divider3D.h"
#include "controls/NewImage.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "controls/hTooltip.h"
#include "platform/core/FontMap.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/core/MediaModule.h"

#include <QDir>
#include <QPainter>
#include <QTimer>

namespace quorvane {

namespace {

constexpr Colour DarkLine = 0x404040;
constexpr Colour WhiteLine = RGB(255, 255, 255);
constexpr Colour HighlightRed = 0x0000FF;
constexpr int IconPixels = 20; // the 300-twip icon box

QFont labelFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

std::unique_ptr<ui::LabelControl> makeLabel(ui::SurfaceWidget *on, const QString &caption, double width, double height)
{
    auto label = std::make_unique<ui::LabelControl>(on);
    label->setBackOpaque(false);
    label->setFont(labelFont());
    label->setForeColor(RGB(0, 0, 0));
    label->setCaption(caption);
    label->move(0, 0, width, height);
    label->setVisible(false);
    return label;
}

std::unique_ptr<ui::LineControl> makeLine(ui::SurfaceWidget *on, Colour colour, int width = 1)
{
    auto line = std::make_unique<ui::LineControl>(on);
    line->setBorderColor(colour);
    line->setBorderWidth(width);
    line->setVisible(false);
    return line;
}

} // namespace

// The fixed pictures of the video and audio rows: a strip of film, a note.
QImage Thumbnails::ListIcon(bool video)
{
    QImage image(IconPixels, IconPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(220, 230, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (video) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 60));
        p.drawRect(QRectF(3, 2, 14, 16));
        p.setBrush(QColor(240, 240, 240));
        for (int y = 3; y < 18; y += 4) {
            p.drawRect(QRectF(4, y, 2, 2));
            p.drawRect(QRectF(14, y, 2, 2));
        }
        p.setBrush(QColor(120, 180, 240));
        p.drawRect(QRectF(7, 4, 6, 5));
        p.drawRect(QRectF(7, 11, 6, 5));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 140));
        p.drawEllipse(QRectF(3, 12, 6, 5));
        p.drawEllipse(QRectF(11, 10, 6, 5));
        p.setPen(QPen(QColor(40, 60, 140), 1.5));
        p.drawLine(QPointF(8.5, 14), QPointF(8.5, 4));
        p.drawLine(QPointF(16.5, 12), QPointF(16.5, 2));
        p.setPen(QPen(QColor(40, 60, 140), 2.5));
        p.drawLine(QPointF(8.5, 4.5), QPointF(16.5, 2.5));
    }
    return image;
}

namespace {

void setIndex(QObject *control, const QString &name, int index)
{
    control->setObjectName(name);
    control->setProperty("Index", index);
}

} // namespace

Thumbnails::Thumbnails() : BalloonOCX(this)
{
    setObjectName(QStringLiteral("Thumbnails"));
    setMdiChild(true);
    setBorderStyle(ui::border::None);
    setCaption(QStringLiteral("Thumbnails"));
    setKeyPreview(true);
    CreateControls();
    ConnectBoxes();
}

// The windowless controls, members, go before the tab control they lie on.
Thumbnails::~Thumbnails()
{
    EndPictureDecoding();
}

void Thumbnails::CreateControls()
{
    // The tab control first: the lowest child, under everything else.
    ThumbnailTabs = new NewTabControl(this);
    ThumbnailTabs->setObjectName(QStringLiteral("ThumbnailTabs"));
    ThumbnailTabs->initNew();
    ThumbnailTabs->setCaption(1, QStringLiteral("Pictures"));
    ThumbnailTabs->setCaption(2, QStringLiteral("Videos"));
    ThumbnailTabs->setCaption(3, QStringLiteral("Audios"));
    ThumbnailTabs->Click.connect([this](qint16 &previous, qint16 &current) { ThumbnailTabs_Click(previous, current); });

    CreateFrameLines();

    static const char *const positionCaptions[] = {nullptr, "Position on picture number:", "Position on video number:",
                                                   "Position on audio number:"};
    for (int i = 1; i <= 3; ++i) {
        VScroll[i] = new ThumbnailScroll(this);
        setIndex(VScroll[i], QStringLiteral("VScroll"), i);
        VScroll[i]->initNew();
        VScroll[i]->hide();
        VScroll[i]->Scrolled.connect([this, i](int value) { VScroll_Change(i, value); });

        CountLabel[i] = makeLabel(ThumbnailTabs, QString(), 3000, 255);
        CountLabel[i]->move(180, 0, 3000, 255);
        PositionLabel[i] = makeLabel(ThumbnailTabs, QString::fromLatin1(positionCaptions[i]), 2415, 255);

        PositionNumber[i] = new Ciferra(this);
        setIndex(PositionNumber[i], QStringLiteral("PositionNumber"), i);
        PositionNumber[i]->initNew();
        PositionNumber[i]->setFormat(QStringLiteral("##,###"));
        PositionNumber[i]->setPositiveOnly(true);
        PositionNumber[i]->setEnabled(false);
        PositionNumber[i]->moveUnits(0, 0, 630, 285);
        PositionNumber[i]->hide();
    }

    SizeLabel = makeLabel(ThumbnailTabs, QStringLiteral("Thumbnail size:"), 1410, 255);
    ThumbnailSize = new Ciferra(this);
    ThumbnailSize->setObjectName(QStringLiteral("ThumbnailSize"));
    ThumbnailSize->initNew();
    ThumbnailSize->setFormat(QStringLiteral("0.000"));
    ThumbnailSize->setMinValue(0.5);
    ThumbnailSize->setMaxValue(3);
    ThumbnailSize->setUseMaxMinValues(true);
    ThumbnailSize->setPositiveOnly(true);
    ThumbnailSize->setValue(1);
    ThumbnailSize->setEnabled(false);
    ThumbnailSize->moveUnits(0, 0, 525, 285);
    ThumbnailSize->hide();
    InchLabel = makeLabel(ThumbnailTabs, QStringLiteral("inches"), 615, 255);

    Separator = new Divider3D(this);
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->moveUnits(0, 210, 105, 1000);
    Separator->hide();

    // Element 0 of each cell array, as designed.
    ThumbImage.push_back(NewPictureCell());
    ThumbImage[0]->moveUnits(270, 0, 1380, 1380);
    AddListRow(true);
    AddListRow(false);

    for (auto &line : HighlightLine)
        line = makeLine(ThumbnailTabs, HighlightRed, 3);

    DimensionPicture = new ui::PictureBox(this);
    DimensionPicture->setObjectName(QStringLiteral("DimensionPicture"));
    DimensionPicture->setAutoSize(true);
    DimensionPicture->hide();
    DeletedImage = std::make_unique<ui::ImageControl>(ThumbnailTabs);
    DeletedImage->setPicture(StandInPicture(true));
    DeletedImage->setVisible(false);
    InvalidImage = std::make_unique<ui::ImageControl>(ThumbnailTabs);
    InvalidImage->setPicture(StandInPicture(false));
    InvalidImage->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    DblClickDelay2 = new QTimer(this);
    DblClickDelay2->setObjectName(QStringLiteral("DblClickDelay2"));
    DblClickDelay2->setInterval(150);
    DblClickDelay2->setSingleShot(true);
    DblClickDelay3 = new QTimer(this);
    DblClickDelay3->setObjectName(QStringLiteral("DblClickDelay3"));
    DblClickDelay3->setInterval(150);
    DblClickDelay3->setSingleShot(true);
    connect(DblClickDelay2, &QTimer::timeout, this, &Thumbnails::DblClickDelay2_Timer);
    connect(DblClickDelay3, &QTimer::timeout, this, &Thumbnails::DblClickDelay3_Timer);

    CreateFileMenu();
}

void Thumbnails::CreateFrameLines()
{
    LineT1 = makeLine(ThumbnailTabs, DarkLine);
    LineL1 = makeLine(ThumbnailTabs, DarkLine);
    LineR1 = makeLine(ThumbnailTabs, DarkLine);
    LineB1 = makeLine(ThumbnailTabs, DarkLine);
    LineT2 = makeLine(ThumbnailTabs, WhiteLine);
    LineL2 = makeLine(ThumbnailTabs, WhiteLine);
    LineR2 = makeLine(ThumbnailTabs, WhiteLine);
    LineB2 = makeLine(ThumbnailTabs, WhiteLine);
}

NewImage *Thumbnails::NewPictureCell()
{
    auto *cell = new NewImage(this);
    setIndex(cell, QStringLiteral("ThumbImage"), int(ThumbImage.size()));
    cell->initNew();
    cell->hide();
    ConnectPictureCell(cell, int(ThumbImage.size()));
    return cell;
}

void Thumbnails::AddListRow(bool video)
{
    auto &icons = video ? VideoIcon : AudioIcon;
    auto &names = video ? VideoName : AudioName;
    icons.push_back(NewListIcon(video));
    names.push_back(NewNameLabel(video));
    ConnectListRow(video, int(icons.size()) - 1);
}

ui::PictureBox *Thumbnails::NewListIcon(bool video)
{
    const auto &icons = video ? VideoIcon : AudioIcon;
    auto *icon = new ui::PictureBox(this);
    setIndex(icon, video ? QStringLiteral("VideoIcon") : QStringLiteral("AudioIcon"), int(icons.size()));
    icon->setPicture(ListIcon(video));
    icon->moveUnits(270, 270, 300, 300);
    icon->setFocusPolicy(Qt::StrongFocus);
    icon->hide();
    return icon;
}

std::unique_ptr<ui::LabelControl> Thumbnails::NewNameLabel(bool video)
{
    auto label = makeLabel(ThumbnailTabs, video ? QStringLiteral("Video file name") : QStringLiteral("Audio file name"),
                           1000, 240);
    label->move(630, 300, 1000, 240);
    return label;
}

int Thumbnails::CurrentTab() const
{
    return ThumbnailTabs->CurrentTab();
}

QString Thumbnails::MediaFolder()
{
    return UserMediaFolder(MediaFolderKind::Pictures);
}

void Thumbnails::HideHighlight()
{
    for (auto &line : HighlightLine)
        line->setVisible(false);
    const int tab = CurrentTab();
    if (tab >= 1 && tab <= 3)
        HighlightShown[tab] = false;
}

int &Thumbnails::Total(thumbnails::Kind kind)
{
    return kind == thumbnails::Pictures ? TotalImages : kind == thumbnails::Videos ? TotalVideos : TotalAudios;
}

int Thumbnails::CellsPerPage(thumbnails::Kind kind) const
{
    return kind == thumbnails::Pictures ? PicsPerPage : kind == thumbnails::Videos ? VideosPerPage : AudiosPerPage;
}

QWidget *Thumbnails::FirstCell(int tab) const
{
    switch (tab) {
    case 2: return VideoIcon.at(0);
    case 3: return AudioIcon.at(0);
    default: return ThumbImage.at(0);
    }
}

} // namespace quorvane
