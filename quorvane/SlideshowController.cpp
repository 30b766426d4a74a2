#include "quorvane/SlideshowController.h"

#include "common/Background.h"
#include "common/FormUtilities.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "platform/core/FontMap.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/AlbumWindows.h"
#include "quorvane/NumberBox.h"
#include "quorvane/SingleImage.h"
#include "quorvane/Thumbnails.h"
#include "quorvane/core/DisplayPaging.h"
#include "quorvane/core/MediaModule.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace quorvane {

namespace {

QRect area;

// The main window's client area on the screen; the screen without one.
QRect ClientArea()
{
    if (QMdiArea *mdi = ui::MdiArea(); mdi && mdi->isVisible())
        return QRect(mdi->viewport()->mapToGlobal(QPoint(0, 0)), mdi->viewport()->size());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

QRect SlideshowArea()
{
    return area;
}

SlideshowController::SlideshowController()
{
    SetUpFixedWindow(this, QStringLiteral("SlideshowController"), QStringLiteral(" Slideshow"),
                     ui::border::FixedToolWindow, DesignWidth, DesignHeight);

    SecondsLabel = std::make_unique<ui::LabelControl>(this);
    SecondsLabel->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25));
    SecondsLabel->setBackOpaque(false);
    SecondsLabel->setForeColor(RGB(0, 0, 0));
    SecondsLabel->setCaption(QStringLiteral("Seconds:"));
    SecondsLabel->move(120, 165, 780, 240);

    Ciferra1 = NewOneTo99Box(this, QStringLiteral("Ciferra1"), 5, 960, 120, 540);
    Ciferra1->Change.connect([this] { ApplySeconds(); });

    stopButton = AddButton(this, QStringLiteral("stopButton"), QStringLiteral("Stop"), 1620, 90, 1110);
    connect(stopButton, &QPushButton::clicked, this, &SlideshowController::stopButton_Click);

    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &SlideshowController::Timer1_Timer);
}

SlideshowController::~SlideshowController()
{
    if (m_backdrop)
        m_backdrop->deleteLater();
    area = QRect();
}

void SlideshowController::Form_Load()
{
    SlideshowRunning = true;
    m_finished = false;
    PaintDialog(this, {stopButton});

    const int count = int(PictureFiles.size());
    m_current = paging::IsDeleted(PictureFiles.value(SelectedPicture))
                    ? paging::NextEntry(PictureFiles, count, SelectedPicture, true)
                    : SelectedPicture;
    if (m_current < 0 || m_current >= count) {
        // Nothing but deleted entries: no slideshow.
        m_current = -1;
        QTimer::singleShot(0, this, [this] { Unload(); });
        return;
    }

    area = ClientArea();
    m_backdrop = new Background;
    m_backdrop->setObjectName(QStringLiteral("Background"));
    m_backdrop->Load();
    m_backdrop->setGeometry(area);
    m_backdrop->Unloaded.connect([self = QPointer(this)] {
        if (self)
            self->Finish();
    });
    m_backdrop->Show();

    SelectedPicture = m_current;
    SingleFilePath.clear();
    Windows().UnloadWindow(AlbumWindow::SingleImage);
    SingleImageOpen = true;
    if (ui::Form *picture = Windows().LoadWindow(AlbumWindow::SingleImage)) {
        picture->Unloaded.connect([self = QPointer(this)] {
            if (self)
                self->Finish();
        });
        picture->Show();
    } else {
        SingleImageOpen = false;
    }

    // Over the backdrop's bottom right corner, again once the frame is known.
    PlaceOverBackdrop();
    QTimer::singleShot(100, this, &SlideshowController::PlaceOverBackdrop);
    ApplySeconds();
    Timer1->start();
}

void SlideshowController::PlaceOverBackdrop()
{
    if (isLoaded() && !area.isEmpty())
        move(area.right() - frameGeometry().width() - 20, area.bottom() - frameGeometry().height() - 20);
}

void SlideshowController::Form_Activate()
{
    HelpForm = this;
    Ciferra1->Highlight();
}

void SlideshowController::ApplySeconds()
{
    const int seconds = std::clamp(int(Ciferra1->value()), 1, 99);
    Timer1->setInterval(seconds * 1000);
}

void SlideshowController::Timer1_Timer()
{
    const int next = paging::NextEntry(PictureFiles, int(PictureFiles.size()), m_current, true);
    if (next < 0) {
        Finish();
        return;
    }
    m_current = next;
    SelectedPicture = next;
    if (auto *picture = qobject_cast<SingleImage *>(Windows().Window(AlbumWindow::SingleImage)))
        picture->ShowEntry(next);
}

void SlideshowController::stopButton_Click()
{
    Finish();
}

void SlideshowController::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Timer1->stop();
    if (m_current >= 0)
        SelectedPicture = m_current;
    area = QRect();
    if (Thumbnails *thumbnails = Windows().ThumbnailsWindow()) {
        // It closes the picture window, the backdrop and this window.
        thumbnails->Timer1->start();
    } else {
        Windows().UnloadWindow(AlbumWindow::SingleImage);
        if (m_backdrop)
            m_backdrop->Unload();
        SlideshowRunning = false;
    }
    if (isLoaded())
        Unload();
}

void SlideshowController::Form_QueryUnload(int &, int)
{
    // However it closes, the slideshow ends with it.
    Finish();
}

void SlideshowController::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
