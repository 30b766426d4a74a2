#include "quorvane/SingleImage.h"

#include "common/CaptionTable.h"
#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/AniGif.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/SlideshowController.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/PictureFit.h"
#include "quorvane/core/PrintLayout.h"

#include <QLineEdit>

namespace quorvane {

namespace {

QSizeF twipsOf(QSize pixels)
{
    return QSizeF(twips::fromPixelsX(pixels.width()), twips::fromPixelsY(pixels.height()));
}

} // namespace

SingleImage::SingleImage() : DisplayWindow(1, QStringLiteral("SingleImage"), QStringLiteral(" Picture"))
{
    // A slideshow shows the picture alone over its backdrop, outside the child area.
    if (SlideshowRunning) {
        setMdiChild(false);
        setBorderStyle(ui::border::None);
        HideButtons();
    }
    Picture1 = std::make_unique<ui::ImageControl>(this);
    Picture1->setStretch(true);
    Picture1->move(Margin, PictureTop, 0, 0);

    Picture3 = new AniGif(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->initNew();
    Picture3->hide();

    CaptionLabel = std::make_unique<ui::LabelControl>(this);
    CaptionLabel->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    CaptionLabel->setBackOpaque(false);
    CaptionLabel->setForeColor(RGB(255, 255, 255));
    CaptionLabel->setCaption(QStringLiteral("Caption:"));
    CaptionLabel->setVisible(false);
    CaptionText = new QLineEdit(this);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    CaptionText->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    CaptionText->hide();
    // Enter and the focus leaving both end an edit.
    connect(CaptionText, &QLineEdit::editingFinished, this, &SingleImage::SaveCaption);
}

SingleImage::~SingleImage() = default;

double SingleImage::TopOfPicture() const
{
    return SlideshowRunning ? LabelHeight + Margin : PictureTop;
}

double SingleImage::CaptionSpace() const
{
    return m_captions ? CaptionRow : 0;
}

QSize SingleImage::PictureRoom() const
{
    const double width = WorkWidth - 120 - FrameWidth() - 2 * Margin;
    const double height = WorkHeight - FrameHeight() - TopOfPicture() - CaptionSpace() - Margin;
    return QSize(std::max(1, twips::toPixelsX(width)), std::max(1, twips::toPixelsY(height)));
}

void SingleImage::Form_Load()
{
    if (SlideshowRunning && !SlideshowArea().isEmpty()) {
        // The backdrop is the room (the child-area margin is not there).
        WorkHeight = twips::fromPixelsY(SlideshowArea().height());
        WorkWidth = twips::fromPixelsX(SlideshowArea().width()) + 120;
    } else {
        WorkHeight = MdiClientHeight - 60;
        const ui::Form *thumbnails = Windows().Window(AlbumWindow::Thumbnails);
        WorkWidth = int(thumbnails ? thumbnails->Width() : MdiClientWidth);
    }
    m_captions = !SlideshowRunning && GetSetting(keys::ShowCaptions) == QLatin1String("1");
    CaptionLabel->setVisible(m_captions);
    CaptionText->setVisible(m_captions);
    DisplayWindow::Form_Load();
}

void SingleImage::ShowFile()
{
    SaveCaption();
    Picture3->Clear();
    Picture3->hide();
    ui::PictureBox whole;
    whole.setAutoSize(true);
    int frames = 0;
    const bool good = !FileName.isEmpty() && LoadPictureFile(FileName, whole, &frames);
    m_picture = good ? whole.picture() : InvalidPicture();
    NaturalSize = good ? m_picture.size() : QSize();
    m_animated = false;
    if (good && FileExtension(FileName) == QLatin1String("gif") && frames > 1) {
        Picture3->LoadFile(FileName, false);
        // Frame 1 is up: whether more follow needs no walk over the whole file.
        m_animated = Picture3->severalFrames();
    }
    // Shrunk to the room, never enlarged; an animation plays at its own size.
    const QSize shown = m_animated ? m_picture.size() : PictureFit(m_picture.size(), PictureRoom());
    const QSizeF size = twipsOf(shown);
    PictureWidth = size.width();
    PictureHeight = size.height();
    Picture1->setPicture(m_animated ? QImage() : m_picture);
    if (m_animated)
        Picture3->show();
    SetFormSize();

    CaptionKey = captionKeyOf(FileName);
    m_loadedCaption = m_captions && !FileName.isEmpty() ? readCaption(CaptionKey) : QString();
    CaptionText->setText(m_loadedCaption);
    CaptionText->setEnabled(m_captions && !FileName.isEmpty());
}

void SingleImage::SetFormSize()
{
    if (windowStateCode() == ui::state::Maximized) {
        SetFullSize();
        return;
    }
    // The buttons' row sets the least width, but in a slideshow, which shows none.
    const double least = SlideshowRunning ? 0 : RowWidth() + Margin;
    const double width = std::max(PictureWidth + 2 * Margin, least) + FrameWidth();
    const double height = TopOfPicture() + PictureHeight + CaptionSpace() + Margin + FrameHeight();
    if (SlideshowRunning && !SlideshowArea().isEmpty()) {
        const QRect area = SlideshowArea();
        const double left = twips::fromPixelsX(area.left()) + (twips::fromPixelsX(area.width()) - width) / 2;
        const double top = twips::fromPixelsY(area.top()) + (twips::fromPixelsY(area.height()) - height) / 2;
        MoveWindow(left, top, width, height);
    } else {
        MoveWindow(Left(), Top(), width, height);
    }
    PlacePicture(PictureWidth, PictureHeight);
}

void SingleImage::SetFullSize()
{
    const double innerWidth = twips::fromPixelsX(width());
    const double innerHeight = twips::fromPixelsY(height());
    const QSize room(twips::toPixelsX(innerWidth - 2 * Margin),
                     twips::toPixelsY(innerHeight - TopOfPicture() - CaptionSpace() - Margin));
    // An animation keeps its own size; anything else fills the window.
    const QSize shown = m_animated ? m_picture.size() : printing::PictureRect(m_picture.size(), room).size();
    if (shown.isEmpty())
        return;
    PictureWidth = twips::fromPixelsX(shown.width());
    PictureHeight = twips::fromPixelsY(shown.height());
    PlacePicture(PictureWidth, PictureHeight);
}

void SingleImage::ResizeWork()
{
    if (windowStateCode() == ui::state::Maximized) {
        SetFullSize();
        return;
    }
    // The user's own size: the picture shrinks into it, never past its own size.
    if (!m_animated) {
        const QSize room(twips::toPixelsX(twips::fromPixelsX(width()) - 2 * Margin),
                         twips::toPixelsY(twips::fromPixelsY(height()) - TopOfPicture() - CaptionSpace() - Margin));
        const QSizeF size = twipsOf(PictureFit(m_picture.size(), room));
        PictureWidth = size.width();
        PictureHeight = size.height();
    }
    PlacePicture(PictureWidth, PictureHeight);
}

void SingleImage::LayoutWork()
{
    PlacePicture(PictureWidth, PictureHeight);
}

void SingleImage::PlacePicture(double width, double height)
{
    const double inner = twips::fromPixelsX(this->width());
    const double left = std::max<double>(Margin, (inner - width) / 2);
    Picture1->move(left, TopOfPicture(), width, height);
    Picture3->moveUnits(left, TopOfPicture(), width, height);
    PlaceCaptionRow();
    invalidate();
}

void SingleImage::PlaceCaptionRow()
{
    if (!m_captions)
        return;
    const double top = twips::fromPixelsY(height()) - CaptionRow + 60;
    CaptionLabel->move(Margin, top + 45, 720, 240);
    PlaceControl(CaptionText, Margin + 765, top, std::max(600.0, twips::fromPixelsX(width()) - 765.0 - 2 * Margin),
                 285);
}

void SingleImage::SaveCaption()
{
    if (!m_captions || FileName.isEmpty())
        return;
    const QString typed = CaptionText->text();
    if (typed == m_loadedCaption)
        return;
    CaptionKey = captionKeyOf(FileName);
    if (saveCaption(CaptionKey, typed))
        m_loadedCaption = typed;
}

void SingleImage::CloseFile()
{
    SaveCaption();
    Picture3->Clear();
}

} // namespace quorvane
