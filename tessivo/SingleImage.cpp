#include "tessivo/SingleImage.h"

#include "common/CaptionTable.h"
#include "common/FormUtilities.h"
#include "common/PathShortening.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "controls/AniGif.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/imaging/PictureDecoder.h"
#include "platform/imaging/RegularFile.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pointers.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/WindowParts.h"
#include "tessivo/core/DisplayFit.h"
#include "tessivo/core/TessivoModule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <unistd.h>

namespace tessivo {

namespace {

// GIF animations are composed at their own size: larger ones show their first picture.
constexpr qint64 MaxAnimatedPixels = 4096LL * 4096;

QSizeF twipsOf(QSize pixels)
{
    return QSizeF(twips::fromPixelsX(pixels.width()), twips::fromPixelsY(pixels.height()));
}

} // namespace

QImage SingleImage::InvalidPicture()
{
    QImage image(39, 39, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 38, 38);
    // A torn picture: a hill and a sun, crossed out in red.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygon({QPoint(3, 35), QPoint(14, 20), QPoint(22, 28), QPoint(28, 22), QPoint(36, 35)}));
    p.setBrush(QColor(255, 192, 0));
    p.drawEllipse(QPoint(28, 10), 4, 4);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(8, 8, 31, 31);
    p.drawLine(31, 8, 8, 31);
    return image;
}

SingleImage::SingleImage()
{
    setObjectName(QStringLiteral("SingleImage"));
    setCaption(QStringLiteral(" Picture Tessivo"));
    setBorderStyle(ui::border::Sizable);
    setKeyPreview(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, MinWindowWidth, 1185);

    Label1 = MakeWindowLabel(this, QString(), 0, 0, 495, 30, RGB(255, 255, 255));
    DescriptionLabel = MakeWindowLabel(this, QString(), 0, 30, 2580, 195, RGB(255, 255, 255));
    for (ui::LabelControl *label : {Label1.get(), DescriptionLabel.get()})
        label->setBackOpaque(true);

    Picture1 = std::make_unique<ui::ImageControl>(this);
    Picture1->setStretch(true);
    Picture1->move(0, PictureTop, 0, 0);
    Picture1->setVisible(false);

    Picture2 = new ui::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->moveUnits(0, PictureTop, 0, 0);
    Picture2->hide();

    Picture3 = new AniGif(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->initNew();
    Picture3->moveUnits(0, PictureTop, 0, 0);
    Picture3->hide();

    InvalidImage = InvalidPicture();

    CaptionLabel = MakeWindowLabel(this, QStringLiteral("Caption:"), 30, 0, 615, 255, RGB(255, 255, 255));
    CaptionText = new QLineEdit(this);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    CaptionText->setFont(WindowFont());
    PlaceControl(CaptionText, 660, 0, 1800, 285);

    ResizeTimer = new QTimer(this);
    ResizeTimer->setObjectName(QStringLiteral("ResizeTimer"));
    ResizeTimer->setInterval(300);
    ResizeTimer->setSingleShot(true);
    connect(ResizeTimer, &QTimer::timeout, this, [this] { ResizeTimer_Timer(); });
}

SingleImage::~SingleImage() = default;

QRectF SingleImage::WorkArea() const
{
    const WorkAreaInfo area(const_cast<SingleImage *>(this));
    return QRectF(area.WorkAreaLeft(), area.WorkAreaTop(), area.WorkAreaWidth(), area.WorkAreaHeight());
}

// ---- Load.

void SingleImage::Form_Load()
{
    const QPointF place = StoredPlace(this, keys::ImageTop, keys::ImageLeft, WorkArea().topLeft());
    Move(place.x(), place.y());
    setBackColor(MediumGrey);
    for (ui::LabelControl *label : {Label1.get(), DescriptionLabel.get()})
        label->setBackColor(MediumGrey);
    FormTitleHeight = MeasureTitleHeight(this);
    LoadImage();
}

void SingleImage::Form_Activate()
{
    ActiveForm = this;
}

bool SingleImage::DecodeFile(QSize fit)
{
    // The decoder's own formats and the rest get a second open; the
    // imaging formats one.
    const imaging::Loader road = imaging::LoaderFor(PicturePath);
    const int attempts = road == imaging::Loader::Imaging ? 1 : 2;
    // "jfx" and "xif" are TIFF files: another picture under those names is none.
    if (PictureExtension == QLatin1String("jfx") || PictureExtension == QLatin1String("xif")) {
        // Read by the name's bytes, as the decoder reads it.
        QByteArray head;
        if (!imaging::ReadRegularFile(PicturePath, 64, &head))
            return false;
        QBuffer start(&head);
        if (!start.open(QIODevice::ReadOnly) || QImageReader::imageFormat(&start) != "tiff")
            return false;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        imaging::Picture picture = imaging::Decode(PicturePath, fit);
        // A picture without width or height is none.
        if (picture.ok && !picture.naturalSize.isEmpty() && !picture.image.isNull()) {
            DimensionPicture = std::move(picture.image);
            NaturalSize = picture.naturalSize;
            m_frameCount = picture.frameCount;
            return true;
        }
    }
    return false;
}

void SingleImage::LoadImage()
{
    const ui::WaitPointer hourglass;
    const QPointer<SingleImage> alive(this);
    m_loading = true;
    PicturePath = MediaCommand;
    PictureExtension = FileExtension(PicturePath).left(3);
    setWindowStateCode(ui::state::Normal);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    Picture1->setVisible(false);
    Picture2->hide();
    Picture3->hide();
    if (m_movie)
        m_movie->stop();

    CaptionsShown = GetSetting(keys::ShowCaptions) == QLatin1String("1");
    CaptionLabel->setVisible(CaptionsShown);
    CaptionText->setVisible(CaptionsShown);
    CaptionText->setEnabled(CaptionsShown);
    MinWindowHeight = CaptionsShown ? 1185 : 885;
    m_titleUsed = FormTitleHeight;
    VerticalChrome = m_titleUsed + (CaptionsShown ? 630 : 330);

    const QString description = QStringLiteral(" ") + FileNamePart(PicturePath);
    DescriptionLabel->setCaption(description);
    const QRectF area = WorkArea();
    // Never more pixels than the work area can show.
    const QSize fit(twips::toPixelsX(area.width()), twips::toPixelsY(area.height()));
    NaturalSize = QSize();
    m_frameCount = 0;
    LoadGood = DecodeFile(fit);
    if (LoadGood) {
        const QSizeF natural = twipsOf(NaturalSize);
        PictureWidth = natural.width();
        PictureHeight = natural.height();
    } else {
        DimensionPicture = InvalidImage;
        NaturalSize = QSize();
        const QSizeF invalid = twipsOf(InvalidImage.size() * 2);
        PictureWidth = invalid.width();
        PictureHeight = invalid.height();
    }

    const QSizeF room(area.right() - Left() - HorizontalMargin, area.bottom() - Top() - VerticalChrome);
    const QSizeF shown = displayfit::FitPicture(QSizeF(PictureWidth, PictureHeight), room);
    PictureWidth = shown.width();
    PictureHeight = shown.height();
    SizeWindowToPicture();

    DescriptionLabel->move(0, 30, Width(), 195);
    DescriptionLabel->setCaption(ShortenPathForForm(this, description, int(DescriptionLabel->width()), 3));
    if (CaptionsShown)
        LoadCaption();

    bool shownElsewhere = false;
    const qint64 pixels = qint64(NaturalSize.width()) * NaturalSize.height();
    if (LoadGood && PictureExtension == QLatin1String("gif") && m_frameCount > 1 && pixels <= MaxAnimatedPixels) {
        Picture3->LoadFile(PicturePath, false);
        // Frame 1 is up: whether more follow needs no walk over the whole file.
        shownElsewhere = Picture3->severalFrames();
        if (shownElsewhere)
            Picture3->show();
    } else if (LoadGood && PictureExtension == QLatin1String("mng")) {
        // Opened by the name's bytes, as the decoder opened it.
        m_movie.reset();
        m_movieFile = std::make_unique<QFile>();
        const int fd = imaging::OpenRegularFile(PicturePath);
        if (fd >= 0 && !m_movieFile->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            ::close(fd);
        m_movie = std::make_unique<QMovie>(m_movieFile.get(), QByteArray("mng"));
        if (m_movieFile->isOpen() && m_movie->isValid()) {
            connect(m_movie.get(), &QMovie::frameChanged, this, [this] {
                if (m_movie)
                    Picture2->setPicture(m_movie->currentImage());
            });
            shownElsewhere = true;
            Picture2->show();
        } else {
            // An animation that cannot be opened shows the invalid image.
            m_movie.reset();
            LoadGood = false;
            DimensionPicture = InvalidImage;
        }
    }
    if (!shownElsewhere)
        Picture1->setPicture(DimensionPicture);
    SizeHolders(PictureWidth, PictureHeight);
    if (!shownElsewhere)
        Picture1->setVisible(true);
    if (m_movie && shownElsewhere)
        m_movie->start();

    QCoreApplication::processEvents();
    if (!alive)
        return;
    LoadedHeight = Height();
    LoadedWidth = Width();
    m_loading = false;
    Show();
}

void SingleImage::SizeWindowToPicture()
{
    double width = std::max(PictureWidth + HorizontalMargin, double(MinWindowWidth));
    const double needed = twips::roundHalfEven(surface().textWidth(DescriptionLabel->caption()) + 135);
    if (needed > width)
        width = std::min(needed, WorkArea().right() - Left());
    Move(Left(), Top(), width, PictureHeight + VerticalChrome);
}

void SingleImage::SizeHolders(double width, double height)
{
    Picture1->move(0, PictureTop, width, height);
    Picture2->moveUnits(0, PictureTop, width, height);
    Picture3->moveUnits(0, PictureTop, width, height);
    if (m_movie)
        m_movie->setScaledSize(QSize(twips::toPixelsX(width), twips::toPixelsY(height)));
}

void SingleImage::FitPictureToWindow()
{
    const QSizeF size = displayfit::FitPictureToWindow(QSizeF(PictureWidth, PictureHeight), QSizeF(Width(), Height()),
                                                       VerticalChrome, HorizontalMargin);
    if (!size.isEmpty())
        SizeHolders(size.width(), size.height());
}

// ---- Resizing.

void SingleImage::Form_Resize()
{
    setCaption(windowStateCode() == ui::state::Minimized ? QStringLiteral(" ") + FileNamePart(PicturePath)
                                                         : QStringLiteral(" Picture Tessivo"));
    if (m_loading)
        return;
    // A window learns its caption bar only once it shows: the window grows by
    // it once, so the picture keeps the size the load gave it.
    const double title = MeasureTitleHeight(this);
    if (isVisible() && title > 0 && title != m_titleUsed) {
        const double grow = title - m_titleUsed;
        m_titleUsed = title;
        FormTitleHeight = int(title);
        VerticalChrome += grow;
        if (windowStateCode() == ui::state::Normal) {
            const double height = std::min(Height() + grow, WorkArea().bottom() - Top());
            Move(Left(), Top(), Width(), height);
            LoadedHeight = Height();
            LoadedWidth = Width();
        }
    }
    if (windowStateCode() == ui::state::Maximized)
        ResizeTimer_Timer();
    else
        ResizeTimer->start();
    if (CaptionsShown)
        PlaceCaptionRow();
}

void SingleImage::ResizeTimer_Timer()
{
    ResizeTimer->stop();
    if (!isLoaded() || windowStateCode() == ui::state::Minimized)
        return;
    if (Width() < MinWindowWidth)
        Move(Left(), Top(), MinWindowWidth);
    else if (Height() < MinWindowHeight)
        Move(Left(), Top(), Width(), MinWindowHeight);
    else
        FitPictureToWindow();
}

// ---- Captions.

void SingleImage::PlaceCaptionRow()
{
    const double top = MeasureClientHeight(this) - CaptionLabel->height();
    CaptionLabel->move(CaptionLabel->left(), top);
    PlaceControl(CaptionText, 660, top - 45, std::max(0.0, Width() - 765), 285);
}

void SingleImage::LoadCaption()
{
    PlaceCaptionRow();
    CaptionText->setText(readCaption(captionKeyOf(PicturePath)));
}

void SingleImage::SaveCaption()
{
    if (CaptionsShown)
        saveCaption(captionKeyOf(PicturePath), CaptionText->text());
}

// ---- Keys.

void SingleImage::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case vk::Home: {
        // Typing in the caption keeps its own Home.
        if (CaptionText->hasFocus())
            break;
        const QRectF area = WorkArea();
        if (Top() != area.top() || Left() != area.left() || Height() != LoadedHeight || Width() != LoadedWidth) {
            setWindowStateCode(ui::state::Normal);
            Move(area.left(), area.top(), LoadedWidth, LoadedHeight);
        }
        break;
    }
    case vk::F1 + 1: setWindowStateCode(ui::state::Minimized); break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, false); break;
    }
}

// ---- Closing.

void SingleImage::Form_QueryUnload(int &, int)
{
    ResizeTimer->stop();
    if (m_movie)
        m_movie->stop();
    Picture3->Clear();
    Picture1->setPicture(QImage());
    DimensionPicture = QImage();
    if (windowStateCode() != ui::state::Minimized)
        SavePlace(this, keys::ImageTop, keys::ImageLeft);
    SaveCaption();
}

// ---- The face.

SingleImageWindow::SingleImageWindow() : PlayerFace(QStringLiteral("SingleImage")) {}

SingleImageWindow::~SingleImageWindow() = default;

SingleImage *SingleImageWindow::window() const
{
    return m_window.loaded();
}

ui::Form *SingleImageWindow::loadedForm() const
{
    return window();
}

ui::Form *SingleImageWindow::form()
{
    return m_window.make();
}

bool SingleImageWindow::load()
{
    return m_window.make() != nullptr;
}

} // namespace tessivo
