#include "quorvane/Magnifier.h"

#include "common/FormUtilities.h"
#include "common/MessageSink.h"
#include "common/ProgramServices.h"
#include "platform/core/Twips.h"
#include "platform/ui/PictureBox.h"
#include "quorvane/core/MagnifierView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace quorvane {

Magnifier::Magnifier()
{
    SetUpFixedWindow(this, QStringLiteral("Magnifier"), QStringLiteral(" Magnifier"), ui::border::FixedToolWindow,
                     DesignWidth, DesignHeight);

    Picture1 = new ui::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(rect());

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Magnifier::Timer1_Timer);
}

Magnifier::~Magnifier() = default;

bool Magnifier::ScreenGrabAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void Magnifier::Form_Load()
{
    if (!ScreenGrabAvailable()) {
        ShowMessage(QStringLiteral("The screen cannot be magnified on this desktop."), 48);
        QTimer::singleShot(0, this, [this] { Unload(); });
        return;
    }
    setOnTop(true);
    // Out of the way at the top right of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - frameGeometry().width() - 20, area.top() + 20);
    }
    Timer1->start();
}

void Magnifier::Timer1_Timer()
{
    if (!isVisible() || isMinimized())
        return;
    const QPoint pointer = QCursor::pos();
    // Over the magnifier itself the last picture stays.
    if (frameGeometry().contains(pointer))
        return;
    Magnify(pointer);
}

void Magnifier::Magnify(QPoint pointer)
{
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect part = magnifier::SourceRect(pointer, Picture1->size(), screen->geometry());
    if (part.isEmpty())
        return;
    const QRect local = part.translated(-screen->geometry().topLeft());
    const QImage taken = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    if (taken.isNull())
        return;
    Picture1->setPicture(taken.scaled(taken.size() * magnifier::Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void Magnifier::Form_KeyDown(int &keyCode, int &shift)
{
    Services().HandleShortcutKey(this, keyCode, shift, false, false);
}

} // namespace quorvane
