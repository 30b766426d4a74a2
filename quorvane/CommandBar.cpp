#include "quorvane/CommandBar.h"

#include "common/AsyncMixer.h"
#include "common/CDAudio.h"
#include "common/DvdAvailability.h"
#include "common/FileSearch.h"
#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/Mixer.h"
#include "common/PathShortening.h"
#include "common/Paths.h"
#include "common/ProgramVariables.h"
#include "common/SuitePrograms.h"
#include "common/frmAbout.h"
#include "controls/Button.h"
#include "controls/NewSlider.h"
#include "controls/NewTabControl.h"
#include "controls/ThumbnailScroll.h"
#include "platform/core/Twips.h"
#include "platform/files/FileSystemObject.h"
#include "platform/settings/Settings.h"
#include "quorvane/AlbumServices.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/MainForm.h"
#include "quorvane/SharedKeys.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/ThumbnailLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace quorvane {

namespace {

constexpr int ButtonSide = 330;
constexpr int TopRowTop = 30;
constexpr int BottomRowTop = 390;
const QString SoundMissing = QStringLiteral("Your computer is not configured to play audio files");

// ---- The button pictures, drawn here.

QImage blankPicture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawDisc(QPainter &p, const QRectF &r)
{
    QRadialGradient shine(r.center(), r.width() / 2);
    shine.setColorAt(0, QColor(250, 250, 255));
    shine.setColorAt(0.6, QColor(170, 200, 235));
    shine.setColorAt(1, QColor(120, 140, 200));
    p.setBrush(shine);
    p.setPen(QPen(QColor(60, 70, 110), 1));
    p.drawEllipse(r);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(r.center(), r.width() / 8, r.width() / 8);
}

void drawNote(QPainter &p, double s, const QColor &c)
{
    p.setPen(QPen(c, s / 14));
    p.setBrush(c);
    p.drawEllipse(QRectF(s * 0.18, s * 0.62, s * 0.26, s * 0.2));
    p.drawEllipse(QRectF(s * 0.56, s * 0.54, s * 0.26, s * 0.2));
    p.drawLine(QPointF(s * 0.42, s * 0.7), QPointF(s * 0.42, s * 0.18));
    p.drawLine(QPointF(s * 0.8, s * 0.62), QPointF(s * 0.8, s * 0.1));
    p.drawPolygon(QPolygonF{{s * 0.42, s * 0.18}, {s * 0.8, s * 0.1}, {s * 0.8, s * 0.2}, {s * 0.42, s * 0.28}});
}

QImage drawPicture(const QString &name, int side)
{
    QImage image = blankPicture(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    const QPen outline(QColor(40, 40, 60), 1);
    if (name == QLatin1String("DirectoryButton")) {
        p.setPen(outline);
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF{{s * 0.08, s * 0.25},
                                {s * 0.4, s * 0.25},
                                {s * 0.48, s * 0.35},
                                {s * 0.92, s * 0.35},
                                {s * 0.92, s * 0.82},
                                {s * 0.08, s * 0.82}});
    } else if (name == QLatin1String("refreshButton")) {
        p.setPen(QPen(QColor(30, 130, 60), s / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 60 * 16, 270 * 16);
        p.setBrush(QColor(30, 130, 60));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{s * 0.55, s * 0.05}, {s * 0.85, s * 0.22}, {s * 0.55, s * 0.38}});
    } else if (name == QLatin1String("cdButton")) {
        drawDisc(p, QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    } else if (name == QLatin1String("ejectButton") || name == QLatin1String("closeButton")) {
        const bool up = name == QLatin1String("ejectButton");
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 70));
        if (up)
            p.drawPolygon(QPolygonF{{s * 0.5, s * 0.15}, {s * 0.85, s * 0.55}, {s * 0.15, s * 0.55}});
        else
            p.drawPolygon(QPolygonF{{s * 0.15, s * 0.15}, {s * 0.85, s * 0.15}, {s * 0.5, s * 0.55}});
        p.drawRect(QRectF(s * 0.15, s * 0.68, s * 0.7, s * 0.14));
    } else if (name == QLatin1String("audioButton")) {
        drawNote(p, s, QColor(30, 60, 150));
    } else if (name == QLatin1String("videoButton")) {
        p.setPen(outline);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(s * 0.12, s * 0.22, s * 0.76, s * 0.56));
        p.setBrush(Qt::white);
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(s * (0.17 + 0.18 * i), s * 0.26, s * 0.08, s * 0.07));
            p.drawRect(QRectF(s * (0.17 + 0.18 * i), s * 0.67, s * 0.08, s * 0.07));
        }
        p.setBrush(QColor(140, 190, 240));
        p.drawRect(QRectF(s * 0.2, s * 0.38, s * 0.6, s * 0.24));
    } else if (name == QLatin1String("albumButton")) {
        p.setPen(outline);
        p.setBrush(QColor(150, 40, 40));
        p.drawRect(QRectF(s * 0.18, s * 0.12, s * 0.64, s * 0.76));
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(QRectF(s * 0.3, s * 0.25, s * 0.4, s * 0.3));
    } else if (name == QLatin1String("dvdButton")) {
        drawDisc(p, QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        QFont f;
        f.setPixelSize(int(s * 0.28));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(120, 20, 20));
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("DVD"));
    } else if (name == QLatin1String("searchButton") || name == QLatin1String("magnifierButton")) {
        p.setPen(QPen(QColor(50, 50, 70), s / 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(name == QLatin1String("searchButton") ? QColor(200, 230, 255) : QColor(255, 250, 200));
        p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.5, s * 0.5));
        p.drawLine(QPointF(s * 0.56, s * 0.56), QPointF(s * 0.86, s * 0.86));
    } else if (name == QLatin1String("sortButton")) {
        p.setPen(QPen(QColor(40, 40, 90), s / 10));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * 0.12, s * (0.25 + 0.25 * i)), QPointF(s * (0.35 + 0.15 * i), s * (0.25 + 0.25 * i)));
        p.setBrush(QColor(40, 40, 90));
        p.drawLine(QPointF(s * 0.78, s * 0.15), QPointF(s * 0.78, s * 0.8));
        p.drawPolygon(QPolygonF{{s * 0.64, s * 0.65}, {s * 0.92, s * 0.65}, {s * 0.78, s * 0.88}});
    } else if (name == QLatin1String("sleepButton")) {
        QPainterPath moon;
        moon.addEllipse(QRectF(s * 0.15, s * 0.15, s * 0.65, s * 0.65));
        QPainterPath bite;
        bite.addEllipse(QRectF(s * 0.35, s * 0.05, s * 0.6, s * 0.6));
        p.setPen(outline);
        p.setBrush(QColor(240, 210, 60));
        p.drawPath(moon.subtracted(bite));
    } else if (name == QLatin1String("alarmButton")) {
        p.setPen(outline);
        p.setBrush(QColor(230, 70, 50));
        p.drawEllipse(QRectF(s * 0.05, s * 0.08, s * 0.3, s * 0.3));
        p.drawEllipse(QRectF(s * 0.65, s * 0.08, s * 0.3, s * 0.3));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(s * 0.15, s * 0.18, s * 0.7, s * 0.7));
        p.setPen(QPen(Qt::black, s / 14));
        p.drawLine(QPointF(s * 0.5, s * 0.53), QPointF(s * 0.5, s * 0.3));
        p.drawLine(QPointF(s * 0.5, s * 0.53), QPointF(s * 0.68, s * 0.6));
    } else if (name == QLatin1String("paintButton")) {
        p.setPen(outline);
        p.setBrush(QColor(150, 100, 50));
        p.drawPolygon(QPolygonF{{s * 0.75, s * 0.08}, {s * 0.9, s * 0.22}, {s * 0.45, s * 0.62}, {s * 0.35, s * 0.52}});
        p.setBrush(QColor(220, 40, 120));
        p.drawEllipse(QRectF(s * 0.12, s * 0.55, s * 0.3, s * 0.3));
    } else if (name == QLatin1String("internetButton")) {
        p.setPen(QPen(QColor(20, 80, 160), s / 16));
        p.setBrush(QColor(150, 200, 250));
        const QRectF r(s * 0.1, s * 0.1, s * 0.8, s * 0.8);
        p.drawEllipse(r);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s * 0.32, s * 0.1, s * 0.36, s * 0.8));
        p.drawLine(QPointF(s * 0.1, s * 0.5), QPointF(s * 0.9, s * 0.5));
    } else if (name == QLatin1String("optionsButton")) {
        p.setPen(outline);
        p.setBrush(QColor(150, 150, 160));
        QPolygonF gear;
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const double r = (i % 2 ? 0.28 : 0.42) * s;
            gear << QPointF(s / 2 + r * std::cos(a), s / 2 + r * std::sin(a));
        }
        p.drawPolygon(gear);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.12, s * 0.12);
    } else if (name == QLatin1String("multimediaButton") || name == QLatin1String("mixerButton")
               || name == QLatin1String("Picture1") || name == QLatin1String("Picture2")) {
        p.setPen(outline);
        p.setBrush(QColor(80, 80, 90));
        p.drawPolygon(QPolygonF{{s * 0.1, s * 0.38},
                                {s * 0.28, s * 0.38},
                                {s * 0.5, s * 0.15},
                                {s * 0.5, s * 0.85},
                                {s * 0.28, s * 0.62},
                                {s * 0.1, s * 0.62}});
        if (name == QLatin1String("Picture2")) {
            p.setPen(QPen(QColor(200, 30, 30), s / 10, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s * 0.6, s * 0.35), QPointF(s * 0.9, s * 0.65));
            p.drawLine(QPointF(s * 0.9, s * 0.35), QPointF(s * 0.6, s * 0.65));
        } else if (name == QLatin1String("mixerButton")) {
            p.setPen(QPen(QColor(30, 30, 30), s / 14));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(s * (0.62 + 0.13 * i), s * 0.15), QPointF(s * (0.62 + 0.13 * i), s * 0.85));
        } else {
            p.setPen(QPen(QColor(30, 110, 40), s / 14));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(s * 0.35, s * 0.3, s * 0.35, s * 0.4), -60 * 16, 120 * 16);
            p.drawArc(QRectF(s * 0.3, s * 0.15, s * 0.55, s * 0.7), -60 * 16, 120 * 16);
        }
    } else {
        // The about and help buttons: a letter on a round face.
        const bool help = name == QLatin1String("HelpButton");
        p.setPen(outline);
        p.setBrush(help ? QColor(90, 60, 160) : QColor(30, 110, 180));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        QFont f;
        f.setPixelSize(int(s * 0.6));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, help ? QStringLiteral("?") : QStringLiteral("i"));
    }
    return image;
}

int pictureSide()
{
    return std::max(8, twips::toPixelsX(ButtonSide) - 8);
}

void yieldOnce()
{
    QCoreApplication::processEvents();
}

} // namespace

CommandBar::CommandBar()
{
    setObjectName(QStringLiteral("CommandBar"));
    setMdiChild(true);
    setBorderStyle(ui::border::None);
    setCaption(QStringLiteral("CommandBar"));
    setKeyPreview(true);
    resize(twips::toPixelsX(DesignWidth), twips::toPixelsY(DesignHeight));

    DirectoryLabel = std::make_unique<ui::LabelControl>(this);
    DirectoryLabel->setCaption(QStringLiteral("Folder:"));
    DirectoryLabel->move(90, 90, 600, 240);
    DirectoryName = std::make_unique<ui::LabelControl>(this);
    DirectoryName->move(690, 90, 3000, 240);
    Label1 = std::make_unique<ui::LabelControl>(this);
    Label1->setCaption(QStringLiteral("Sound volume:"));
    Label1->move(90, 450, 1200, 240);
    Volume = std::make_unique<ui::LabelControl>(this);
    Volume->setCaption(QStringLiteral("100% "));
    Volume->move(1335, 450, 525, 240);
    for (ui::LabelControl *label : {DirectoryLabel.get(), DirectoryName.get(), Label1.get(), Volume.get()}) {
        label->setBackOpaque(false);
        label->Click.connect([this] { BringOpenWindowForward(); });
    }

    Picture1 = std::make_unique<ui::ImageControl>(this);
    Picture1->setPicture(drawPicture(QStringLiteral("Picture1"), pictureSide()));
    Picture1->setVisible(false);
    Picture2 = std::make_unique<ui::ImageControl>(this);
    Picture2->setPicture(drawPicture(QStringLiteral("Picture2"), pictureSide()));
    Picture2->setVisible(false);

    DirectoryButton = NewCommandButton("DirectoryButton", QStringLiteral("Folder"));
    refreshButton = NewCommandButton("refreshButton", QStringLiteral("Refresh"));
    cdButton = NewCommandButton("cdButton", QStringLiteral("CD Player"));
    ejectButton = NewCommandButton("ejectButton", QStringLiteral("Open CD Door"));
    closeButton = NewCommandButton("closeButton", QStringLiteral("Close CD Door"));
    audioButton = NewCommandButton("audioButton", QStringLiteral("Audio Playlists"));
    videoButton = NewCommandButton("videoButton", QStringLiteral("Video Playlists"));
    albumButton = NewPictureButton("albumButton");
    dvdButton = NewCommandButton("dvdButton", QStringLiteral("DVD Player"));
    searchButton = NewCommandButton("searchButton", QStringLiteral("Search"));
    sortButton = NewCommandButton("sortButton", QStringLiteral("Selection and Sort"));
    sleepButton = NewPictureButton("sleepButton");
    alarmButton = NewCommandButton("alarmButton", QStringLiteral("Alarm Clock"));
    paintButton = NewPictureButton("paintButton");
    internetButton = NewCommandButton("internetButton", QStringLiteral("Web Browser"));
    magnifierButton = NewCommandButton("magnifierButton", QStringLiteral("Magnifier"));
    optionsButton = NewCommandButton("optionsButton", QStringLiteral("Options"));
    multimediaButton = NewCommandButton("multimediaButton", QStringLiteral("Sound Settings"));
    mixerButton = NewCommandButton("mixerButton", QStringLiteral("Volume Control"));
    aboutButton = NewPictureButton("aboutButton");
    HelpButton = NewCommandButton("HelpButton", QStringLiteral("Guided Tour"));
    HelpButton->setEnabled(false);
    // Takes the focus from the pressed button; out of sight.
    focusButton = new QPushButton(this);
    focusButton->setObjectName(QStringLiteral("focusButton"));
    PlaceControl(focusButton, -600, 0, 15, 15);

    Slider1 = new NewSlider(this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->initNew();
    Slider1->setMax(100);
    Slider1->moveUnits(1860, 420, 2280, 300);
    Slider1->Scroll.connect([this](int value) { ChangeVolume(value); });
    Slider1->Changed.connect([this](int value) { ChangeVolume(value); });
    muteButton = NewCommandButton("muteButton", QStringLiteral("Mute"));
    PlaceControl(muteButton, 4230, BottomRowTop, ButtonSide, ButtonSide);

    connect(DirectoryButton, &QPushButton::clicked, this, [this] { DirectoryButton_Click(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { refreshButton_Click(); });
    connect(cdButton, &QPushButton::clicked, this, [this] { cdButton_Click(); });
    connect(ejectButton, &QPushButton::clicked, this, [this] { ejectButton_Click(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { closeButton_Click(); });
    connect(audioButton, &QPushButton::clicked, this, [this] { audioButton_Click(); });
    connect(videoButton, &QPushButton::clicked, this, [this] { videoButton_Click(); });
    albumButton->Click.connect([this] { albumButton_Click(); });
    connect(dvdButton, &QPushButton::clicked, this, [this] { dvdButton_Click(); });
    connect(searchButton, &QPushButton::clicked, this, [this] { searchButton_Click(); });
    connect(sortButton, &QPushButton::clicked, this, [this] { sortButton_Click(); });
    sleepButton->Click.connect([this] { sleepButton_Click(); });
    connect(alarmButton, &QPushButton::clicked, this, [this] { alarmButton_Click(); });
    paintButton->Click.connect([this] { paintButton_Click(); });
    connect(internetButton, &QPushButton::clicked, this, [this] { internetButton_Click(); });
    connect(magnifierButton, &QPushButton::clicked, this, [this] { magnifierButton_Click(); });
    connect(optionsButton, &QPushButton::clicked, this, [this] { optionsButton_Click(); });
    connect(multimediaButton, &QPushButton::clicked, this, [this] { multimediaButton_Click(); });
    connect(mixerButton, &QPushButton::clicked, this, [this] { mixerButton_Click(); });
    aboutButton->Click.connect([this] { aboutButton_Click(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButton_Click(); });
    connect(muteButton, &QPushButton::clicked, this, [this] { muteButton_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The buttons' first places, until the layout lines them up.
    thumbnails::CommandBarLayout design;
    design.width = DesignWidth;
    const auto rows = thumbnails::TopRowButtons.size();
    for (size_t i = 0; i < rows; ++i)
        design.buttonLeft[i] = DesignWidth - 390 - ButtonSide * double(i);
    for (size_t i = 0; i < thumbnails::BottomRowButtons.size(); ++i)
        design.buttonLeft[rows + i] = DesignWidth - 390 - ButtonSide * double(i);
    design.directoryNameWidth = design.ButtonLeft(QStringLiteral("DirectoryButton")) - 690;
    design.top = -1200;
    Arrange(design);
}

CommandBar::~CommandBar()
{
    if (m_ownsMixer)
        CloseAsyncMixer();
}

QPushButton *CommandBar::NewCommandButton(const char *name, const QString &tip)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QPixmap::fromImage(drawPicture(QString::fromLatin1(name), pictureSide()))));
    button->setIconSize(QSize(pictureSide(), pictureSide()));
    button->setAccessibleName(tip);
    return button;
}

Button *CommandBar::NewPictureButton(const char *name)
{
    auto *button = new Button(this);
    button->setObjectName(QString::fromLatin1(name));
    button->initNew();
    button->setCaption(QString());
    button->setPicture(drawPicture(QString::fromLatin1(name), pictureSide()));
    return button;
}

void CommandBar::Arrange(const thumbnails::CommandBarLayout &layout)
{
    if (isLoaded() || layout.top >= 0)
        Move(layout.left, layout.top, layout.width);
    const size_t rows = thumbnails::TopRowButtons.size();
    for (size_t i = 0; i < rows + thumbnails::BottomRowButtons.size(); ++i) {
        const char *name = i < rows ? thumbnails::TopRowButtons[i] : thumbnails::BottomRowButtons[i - rows];
        auto *control = findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!control)
            continue;
        const int top = i < rows ? TopRowTop : BottomRowTop;
        if (auto *user = qobject_cast<ui::SurfaceWidget *>(control))
            user->moveUnits(layout.buttonLeft[i], top, ButtonSide, ButtonSide);
        else
            PlaceControl(control, int(layout.buttonLeft[i]), top, ButtonSide, ButtonSide);
    }
    if (layout.directoryNameWidth > 0)
        DirectoryName->move(DirectoryName->left(), DirectoryName->top(), layout.directoryNameWidth);
    update();
}

void CommandBar::SetDirectoryCaptions(const QString &label, const QString &name)
{
    DirectoryLabel->setCaption(label);
    DirectoryName->setCaption(name);
}

QString CommandBar::FolderCaption(const QString &folder) const
{
    return ShortenPathForForm(this, QStringLiteral(" ") + folder, int(DirectoryName->width()), 3);
}

void CommandBar::ShowFolder(const QString &folder)
{
    DirectoryName->setCaption(FolderCaption(folder));
}

// ---- Window events.

void CommandBar::Form_Load()
{
    for (QPushButton *button : findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (button != focusButton)
            TintControl(button, QPalette::Button, LightGrey);
    albumButton->setBackColor(LightGrey);
    aboutButton->setBackColor(LightGrey);
    Move(Left(), -1200);

    // The mixer answers from what it has: the window never waits for the
    // sound server after this.
    if (!CurrentMixerBackend()) {
        OpenAsyncMixer();
        m_ownsMixer = true;
    }
    Slider1->setValue(GetMixerVolume(mixer::Speakers));
    ShowVolume(Slider1->value());
    Timer1_Timer();
    Timer1->start();
}

void CommandBar::Form_Resize()
{
    PaintGradient(this, 238, 238, 238, 1);
}

void CommandBar::Form_QueryUnload(int &, int)
{
    Timer1->stop();
    if (m_ownsMixer) {
        CloseAsyncMixer();
        m_ownsMixer = false;
    }
}

// ---- Volume and mute.

void CommandBar::ShowVolume(int value)
{
    Volume->setCaption(QString::number(value) + QStringLiteral("% "));
}

void CommandBar::ShowMutePicture(bool muted)
{
    m_showsMuted = muted;
    muteButton->setIcon(QIcon(QPixmap::fromImage(muted ? Picture2->picture() : Picture1->picture())));
}

void CommandBar::Timer1_Timer()
{
    ShowMutePicture(GetMixerMute(mixer::SpeakersMute));
    const int volume = GetMixerVolume(mixer::Speakers);
    if (!Slider1->Scrolling())
        Slider1->setValue(volume);
    ShowVolume(volume);
    KeepPartVolumesFull();
}

void CommandBar::ChangeVolume(int newVolume)
{
    Timer1->stop();
    BringOpenWindowForward();
    ShowVolume(newVolume);
    Volume->refresh();
    SetHeardVolume(newVolume);
    Timer1->start();
}

void CommandBar::muteButton_Click()
{
    BringOpenWindowForward();
    const bool muted = GetMixerMute(mixer::SpeakersMute);
    ShowMutePicture(!muted);
    SetMixerMute(mixer::SpeakersMute, !muted);
}

// ---- The bring-forward rule.

void CommandBar::BringOpenWindowForward()
{
    focusButton->setFocus();
    const std::pair<AlbumWindow, bool> order[] = {
        {AlbumWindow::SingleImage, SingleImageOpen},     {AlbumWindow::SingleAudio, SingleAudioOpen},
        {AlbumWindow::SingleVideo, SingleVideoOpen},     {AlbumWindow::OptionsEntry, OptionsEntryOpen},
        {AlbumWindow::SelectionSort, SelectionSortOpen}, {AlbumWindow::FindFiles, FindFilesOpen},
    };
    for (const auto &[id, open] : order) {
        if (!open)
            continue;
        ui::Form *window = Windows().Window(id);
        if (window && window->windowStateCode() == ui::state::Minimized)
            continue;
        // A window that cannot take the focus still ends the search.
        if (window) {
            window->activateWindow();
            window->setFocus();
        }
        return;
    }
    Thumbnails *thumbnails = Windows().ThumbnailsWindow();
    if (!thumbnails)
        return;
    switch (thumbnails->CurrentTab()) {
    case 1:
        if (thumbnails->TotalImages > 0)
            thumbnails->ShowHighlight1();
        break;
    case 2:
        if (thumbnails->TotalVideos > 0)
            thumbnails->ShowHighlight2();
        break;
    case 3:
        if (thumbnails->TotalAudios > 0)
            thumbnails->ShowHighlight3();
        break;
    default: break;
    }
    thumbnails->activateWindow();
    thumbnails->setFocus();
}

bool CommandBar::SoundDevicePresent()
{
    const AsyncMixer *async = CurrentAsyncMixer();
    const bool present = async && CurrentMixerBackend() == async ? async->outputCount() > 0 : DetectSoundDevices() != 0;
    if (!present)
        ShowMessage(SoundMissing, 48, QStringLiteral("Sound Setup"));
    return present;
}

void CommandBar::Launch(const QString &program, const QStringList &arguments)
{
    StartSuiteProgram(program, arguments);
}

// ---- The buttons.

void CommandBar::DirectoryButton_Click()
{
    BringOpenWindowForward();
    const QString remembered = CurrentFolder;
    ChosenFolder = AlbumMode ? Thumbnails::DefaultFolder() : CurrentFolder;
    DirectoryCancelled = true;
    QPointer<CommandBar> alive(this);
    Windows().ChooseDirectoryDisplay(ChosenFolder, QStringLiteral("Show"));
    // The chooser is modeless: the other windows stay usable meanwhile.
    WaitWhileVisible(AlbumWindow::ChooseDirectory);
    if (!alive || DirectoryCancelled)
        return;
    if (SameFolder(ChosenFolder, remembered))
        return;
    AlbumMode = false;
    DirectoryLabel->setCaption(QStringLiteral("Folder:"));
    CurrentFolder = ChosenFolder;
    ShowFolder(CurrentFolder);
    Windows().ChangeDirectory();
}

void CommandBar::HelpButton_Click()
{
    BringOpenWindowForward();
    ui::Form *agent = Windows().LoadWindow(AlbumWindow::AgentHelp);
    if (!agent)
        return;
    if (const MainForm *main = MainWindow())
        agent->Move(agent->Left(), main->Height() + 300);
    Windows().StartAgentTour(Windows().Window(AlbumWindow::Thumbnails));
}

void CommandBar::aboutButton_Click()
{
    BringOpenWindowForward();
    AboutBox().Show(false);
}

void CommandBar::refreshButton_Click()
{
    BringOpenWindowForward();
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        thumbnails->ChangePattern();
    QPointer<CommandBar> alive(this);
    yieldOnce();
    if (!alive)
        return;
    if (SingleAudioOpen)
        if (ui::Form *audio = Windows().Window(AlbumWindow::SingleAudio)) {
            audio->Show();
            audio->setWindowStateCode(ui::state::Minimized);
        }
}

bool CommandBar::CdDriveMissing()
{
    if (IsCDPlaying())
        return false;
    ListCdDrives();
    if (CdDriveCount == 0) {
        ShowMessage(QStringLiteral("No valid CDs are available"), 0);
        return true;
    }
    // One drive or more: the first CD drive is the one the doors act on.
    if (FileSystem)
        for (const std::shared_ptr<Drive> &drive : FileSystem->Drives())
            if (drive->DriveType() == drivetype::CdRom) {
                DriveEntry = drive;
                break;
            }
    return false;
}

bool CommandBar::AudioCdMissing()
{
    ListAudioCdDrives();
    if (CdDriveCount == 0)
        return true;
    if (FileSystem)
        for (const std::shared_ptr<Drive> &drive : FileSystem->Drives())
            if (drive->DriveType() == drivetype::CdRom && drive->IsReady() && drive->HasAudioCd()) {
                DriveEntry = drive;
                break;
            }
    return false;
}

void CommandBar::ejectButton_Click()
{
    BringOpenWindowForward();
    if (CdDriveMissing())
        return;
    if (!IsCDPlaying())
        InitCDDevice();
    OpenCDDoor();
    CloseAllMCIDevices();
}

void CommandBar::closeButton_Click()
{
    BringOpenWindowForward();
    if (CdDriveMissing() || IsCDPlaying())
        return;
    MediaPresentAnswer = QString(30, QLatin1Char(' '));
    SendCdCommand(QStringLiteral("status cd media present"), MediaPresentAnswer, 30);
    // No answer (the device was not open) counts as no disc: the door closes.
    if (MediaPresentAnswer.trimmed().remove(QChar(0)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return;
    InitCDDevice();
    CloseCDDoor();
    CloseAllMCIDevices();
}

void CommandBar::cdButton_Click()
{
    BringOpenWindowForward();
    if (!SoundDevicePresent())
        return;
    if (IsCDPlaying())
        return;
    if (AudioCdMissing()) {
        ShowMessage(QStringLiteral("No CDs are available for playing"), 0, QStringLiteral("CD Player"));
        return;
    }
    for (AlbumWindow id : {AlbumWindow::SingleAudio, AlbumWindow::SingleVideo, AlbumWindow::SingleImage})
        Windows().UnloadWindow(id);
    Launch(QStringLiteral("tessivo"), {QStringLiteral("//cd")});
}

void CommandBar::audioButton_Click()
{
    BringOpenWindowForward();
    if (SoundDevicePresent())
        Launch(QStringLiteral("tessivo"), {QStringLiteral("//audio")});
}

void CommandBar::videoButton_Click()
{
    BringOpenWindowForward();
    Launch(QStringLiteral("tessivo"), {QStringLiteral("//video")});
}

void CommandBar::albumButton_Click()
{
    BringOpenWindowForward();
    Windows().UnloadWindow(AlbumWindow::AlbumEdit);
    Windows().LoadAlbumSelect();
    if (!Windows().Window(AlbumWindow::AlbumSelect))
        return;
    const QSize size = Windows().AlbumSelectSize();
    const double buttonLeft = twips::fromPixelsX(albumButton->x());
    const double buttonTop = twips::fromPixelsY(albumButton->y());
    const double buttonWidth = twips::fromPixelsX(albumButton->width());
    const int left = int(std::lround(buttonLeft + buttonWidth / 2 - size.width() / 2.0 - 15));
    const int top = int(std::lround(buttonTop + Top() - size.height() - 30));
    Windows().PlaceAlbumSelect(left, top);
    Windows().ShowAlbumSelect();
}

void CommandBar::dvdButton_Click()
{
    BringOpenWindowForward();
    if (DvdPlayerAvailable())
        Launch(QStringLiteral("tessivo"), {QStringLiteral("//dvd")});
    else
        ShowMessage(QStringLiteral("DVD player is not available"), 48, QStringLiteral("DVD Player"));
}

void CommandBar::searchButton_Click()
{
    BringOpenWindowForward();
    Windows().FindFilesPositionForm();
    Windows().ShowFindFiles();
    Windows().ClearFindFilesList();
    QPointer<CommandBar> alive(this);
    yieldOnce();
    if (!alive)
        return;
    if (ui::Form *search = Windows().Window(AlbumWindow::FindFiles)) {
        search->activateWindow();
        search->setFocus();
    }
}

void CommandBar::sortButton_Click()
{
    BringOpenWindowForward();
    if (ui::Form *dialog = Windows().LoadWindow(AlbumWindow::SelectionSort)) {
        dialog->Show();
        dialog->setWindowStateCode(ui::state::Normal);
    }
}

void CommandBar::sleepButton_Click()
{
    BringOpenWindowForward();
    if (SoundDevicePresent())
        Launch(QStringLiteral("tessivo"), {QStringLiteral("//sleep")});
}

void CommandBar::alarmButton_Click()
{
    BringOpenWindowForward();
    if (SoundDevicePresent())
        Launch(QStringLiteral("tessivo"), {QStringLiteral("//alarm")});
}

void CommandBar::paintButton_Click()
{
    BringOpenWindowForward();
    Launch(QStringLiteral("korbelle"), {});
}

void CommandBar::magnifierButton_Click()
{
    BringOpenWindowForward();
    if (ui::Form *magnifier = Windows().LoadWindow(AlbumWindow::Magnifier))
        magnifier->Show();
}

void CommandBar::optionsButton_Click()
{
    BringOpenWindowForward();
    if (ui::Form *options = Windows().LoadWindow(AlbumWindow::OptionsEntry)) {
        options->Show();
        options->setWindowStateCode(ui::state::Normal);
    }
}

void CommandBar::internetButton_Click()
{
    BringOpenWindowForward();
    Launch(QStringLiteral("tessivo"), {QStringLiteral("//browser")});
}

void CommandBar::multimediaButton_Click()
{
    BringOpenWindowForward();
    OpenSoundSettings();
}

void CommandBar::mixerButton_Click()
{
    OpenVolumeControl();
}

// ---- Keys.

void CommandBar::GoHome()
{
    const QString before = CurrentFolder;
    AlbumMode = false;
    CurrentFolder = Thumbnails::DefaultFolder();
    if (SameFolder(CurrentFolder, before))
        return;
    DirectoryLabel->setCaption(QStringLiteral("Folder:"));
    ShowFolder(CurrentFolder);
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow())
        thumbnails->ChangePattern();
}

void CommandBar::Form_KeyDown(int &KeyCode, int &Shift)
{
    Thumbnails *thumbnails = Windows().ThumbnailsWindow();
    const int tab = thumbnails ? thumbnails->CurrentTab() : 0;
    ThumbnailScroll *scroll = thumbnails && tab >= 1 && tab <= 3 ? thumbnails->VScroll[tab] : nullptr;
    const int key = KeyCode;
    switch (key) {
    case 19: // Pause
        if (thumbnails) {
            if (tab == 1 && thumbnails->TotalImages > 0)
                thumbnails->FocusCell(1, 0);
            else if (tab == 2 && thumbnails->TotalVideos > 0)
                thumbnails->FocusCell(2, 0);
            else if (tab == 3 && thumbnails->TotalAudios > 0)
                thumbnails->FocusCell(3, 0);
        }
        break;
    case 37:
    case 38:
    case 39:
    case 40:
        if (thumbnails) {
            int code = key, shift = Shift;
            thumbnails->Form_KeyDown(code, shift);
        }
        break;
    case 33: // Page Up
        if (scroll && scroll->value() > 0)
            scroll->setValue(scroll->value() - 1);
        break;
    case 34: // Page Down
        if (scroll && scroll->value() < scroll->Max())
            scroll->setValue(scroll->value() + 1);
        break;
    case 36: GoHome(); break;
    case 35:
        if (scroll)
            scroll->setValue(scroll->Max());
        break;
    case 27: Windows().UnloadMainWindow(); break;
    case 112:
        if (Shift == 2) {
            if (thumbnails)
                thumbnails->ThumbnailTabs->setCurrentTab(1);
        } else if (Windows().HelpButtonEnabled()) {
            HelpButton_Click();
        }
        break;
    case 113:
        if (Shift == 2) {
            if (thumbnails)
                thumbnails->ThumbnailTabs->setCurrentTab(2);
        } else if (MainForm *main = MainWindow()) {
            main->setWindowStateCode(ui::state::Minimized);
        }
        break;
    case 114:
        if (Shift == 2 && thumbnails)
            thumbnails->ThumbnailTabs->setCurrentTab(3);
        break;
    default: HandleShortcutKey(this, KeyCode, Shift, shortcut::WindowKeys); return;
    }
    // The bar's own keys stop here: the pressed button does not take them too.
    KeyCode = 0;
}

} // namespace quorvane
