#include "tessivo/VolumeMessage.h"

#include "common/FormUtilities.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace tessivo {

namespace {

// Made at its first use and never destroyed with the program's statics;
// an unloaded one goes at the next showing.
QPointer<VolumeMessage> &theNotice()
{
    static QPointer<VolumeMessage> w;
    return w;
}

} // namespace

VolumeMessage::VolumeMessage()
{
    setObjectName(QStringLiteral("VolumeMessage"));
    setCaption(QString());
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoRedraw(true);
    setKeyPreview(true);
    Move(0, 0, WindowWidth, WindowHeight);
    const char *texts[5] = {nullptr, "The Quorvane alarm clock", "is currently running.",
                            "Make sure your speaker volume", "is loud enough to get your attention."};
    const int tops[5] = {0, 150, 600, 1080, 1560};
    for (int i = 1; i <= 4; ++i) {
        auto *label = new QLabel(QString::fromLatin1(texts[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 13.5));
        label->setAlignment(Qt::AlignCenter);
        PlaceControl(label, 0, tops[i], WindowWidth, 360);
        label->installEventFilter(this);
        Label[size_t(i)] = label;
    }
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(7000);
    connect(Timer1, &QTimer::timeout, this, [this] { Unload(); });
    Click.connect([this] { Unload(); });
}

VolumeMessage::~VolumeMessage() = default;

void VolumeMessage::Form_Load()
{
    PaintGradient(this, 255, 255, 255, 1);
    const WorkAreaInfo area(this);
    Move(area.WorkAreaLeft() + (area.WorkAreaWidth() - Width()) / 2,
         area.WorkAreaTop() + area.WorkAreaHeight() - Height() - 300);
    Timer1->start();
}

void VolumeMessage::Form_KeyDown(int &KeyCode, int &)
{
    KeyCode = 0;
    Unload();
}

bool VolumeMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && isLoaded()) {
        QTimer::singleShot(0, this, [this] {
            if (isLoaded())
                Unload();
        });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

VolumeMessage *LoadedVolumeMessage()
{
    VolumeMessage *w = theNotice().data();
    return w && w->isLoaded() ? w : nullptr;
}

VolumeMessage *ShowVolumeMessage()
{
    QPointer<VolumeMessage> &w = theNotice();
    if (w && !w->isLoaded()) {
        w->deleteLater();
        w = nullptr;
    }
    if (!w)
        w = new VolumeMessage;
    w->Show();
    w->activateWindow();
    w->setFocus();
    return LoadedVolumeMessage();
}

void UnloadVolumeMessage()
{
    if (VolumeMessage *w = LoadedVolumeMessage()) {
        w->Timer1->stop();
        w->Unload();
    }
}

} // namespace tessivo
