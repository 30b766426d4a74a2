#include "quorvane/Target.h"

#include "common/FormUtilities.h"
#include "common/Paths.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/PictureLoading.h"
#include "quorvane/core/MediaModule.h"
#include "quorvane/core/PictureFit.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace quorvane {

namespace {

constexpr int PictureLeft = 120, PictureTop = 120, PictureWidth = 5760, PictureHeight = 4200;

// The selected picture's full path.
QString SelectedPicturePath()
{
    const QString entry = PictureFiles.value(SelectedPicture);
    return AlbumMode ? entry : JoinPath(CurrentFolder, entry);
}

} // namespace

Target::Target() : m_random(SystemRandom())
{
    SetUpFixedWindow(this, QStringLiteral("Target"), QStringLiteral(" Target"), ui::border::FixedSingle, DesignWidth,
                     DesignHeight);
    setMdiChild(true);

    Picture1 = new ui::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaleMode(ui::ScaleMode::Pixels);
    Picture1->setCursor(Qt::CrossCursor);
    PlaceControl(Picture1, PictureLeft, PictureTop, PictureWidth, PictureHeight);
    Picture1->MouseDown.connect([this](int &, int &, double &x, double &y) { Picture1_MouseDown(x, y); });

    ScoreLabel = std::make_unique<ui::LabelControl>(this);
    ScoreLabel->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    ScoreLabel->setBackOpaque(false);
    ScoreLabel->setForeColor(RGB(255, 255, 255));
    ScoreLabel->move(120, 4515, 3000, 240);

    newGameButton = AddButton(this, QStringLiteral("newGameButton"), QStringLiteral("New Game"), 4560, 4455, 1320);
    connect(newGameButton, &QPushButton::clicked, this, &Target::newGameButton_Click);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Target::Timer1_Timer);
}

Target::~Target() = default;

void Target::Form_Load()
{
    if (QMdiSubWindow *sub = subWindow())
        sub->adjustSize();
    // At the child area's top left.
    Move(0, 0);
    PaintDialog(this, {newGameButton});

    // The whole picture is read off screen, fitted, and only the copy is shot at.
    ui::PictureBox whole;
    whole.setAutoSize(true);
    LoadPictureFile(SelectedPicturePath(), whole);
    const QImage loaded = whole.picture().isNull() ? InvalidPicture() : whole.picture();
    const QSize room = Picture1->size();
    m_picture = loaded
                    .scaled(PictureFit(loaded.size(), room).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                            Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    // Centred to the whole twip.
    const int left = PictureLeft + (PictureWidth - twips::fromPixelsX(m_picture.width())) / 2;
    const int top = PictureTop + (PictureHeight - twips::fromPixelsY(m_picture.height())) / 2;
    PlaceControl(Picture1, left, top, twips::fromPixelsX(m_picture.width()), twips::fromPixelsY(m_picture.height()));
    Picture1->resize(m_picture.size());
    m_game = std::make_unique<TargetGame>(m_picture.size(), BullsEyeRadius, m_random);
    Draw();
    Timer1->start();
}

void Target::Form_Activate()
{
    HelpForm = this;
}

void Target::Timer1_Timer()
{
    if (!m_game || m_game->Over())
        return;
    m_game->Jump();
    Draw();
}

void Target::newGameButton_Click()
{
    m_game->NewGame();
    Draw();
    Timer1->start();
}

void Target::Picture1_MouseDown(double x, double y)
{
    if (!m_game || m_game->Fire(QPoint(int(x), int(y))) == TargetGame::Shot::Ignored)
        return;
    Draw();
}

void Target::Draw()
{
    QImage shown = m_picture;
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_game->Over()) {
        const QPointF centre = m_game->Centre();
        const double r = m_game->Radius();
        const QColor rings[] = {Qt::red, Qt::white, Qt::red, Qt::white};
        for (int i = 0; i < 4; ++i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(rings[i]);
            painter.drawEllipse(centre, r * (4 - i) / 4, r * (4 - i) / 4);
        }
    }
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::black);
    for (const QPoint &hole : m_game->Holes())
        painter.drawEllipse(QPointF(hole), 3.0, 3.0);
    painter.end();
    Picture1->setPicture(shown);
    ScoreLabel->setCaption(m_game->Score() + (m_game->Over() ? QStringLiteral("  Game over") : QString()));
}

void Target::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
