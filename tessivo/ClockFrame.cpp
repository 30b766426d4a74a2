#include "tessivo/ClockFrame.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/NewHeader.h"
#include "controls/WorkAreaInfo.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/settings/Settings.h"
#include "tessivo/FormFrame.h"
#include "tessivo/FormRoutines.h"
#include "tessivo/Menu.h"
#include "tessivo/PlayerPictures.h"
#include "tessivo/core/Clock.h"
#include "tessivo/core/ClockFrameLogic.h"
#include "tessivo/core/TessivoModule.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace tessivo {

namespace {

// The clock in the system's time format, without its zone.
QString clockText()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(CurrentClock().now().time(), format.trimmed());
}

} // namespace

ClockFrame::ClockFrame(const QString &name, const QString &caption, const QString &headerCaption, double width,
                       double height, Values values)
    : BalloonOCX(this), m_values(std::move(values))
{
    setObjectName(name);
    setCaption(caption);
    setBorderStyle(ui::border::None);
    setAutoRedraw(true);
    setKeyPreview(true);
    setFont(WindowFont());
    setSurfaceFont(WindowFont());
    Move(0, 0, width, height);

    Header = new NewHeader(this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->initNew();
    Header->setCaption(headerCaption);
    Header->setIcon(pictures::ClockIcon());
    Header->moveUnits(120, 120, width - 240, 375);
    Header->FormMinimize.connect([this] { setWindowStateCode(ui::state::Minimized); });
    Header->FormClose.connect([this] { Unload(ui::unload::FormControlMenu); });
    Header->MouseDown.connect([this](int &, int &, double &, double &) { DragForm(this); });
    MouseDown.connect([this](int &, int &, double &, double &) { DragForm(this); });

    auto panel = [this](const char *objectName, Colour back) {
        auto *box = new QFrame(this);
        box->setObjectName(QString::fromLatin1(objectName));
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        Tint(box, back);
        return box;
    };
    Picture1 = panel("Picture1", RGB(0, 0, 0));
    lblTime = new QLabel(Picture1);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setAlignment(Qt::AlignCenter);
    Picture2 = panel("Picture2", RGB(0, 0, 0));
    lblMessage = new QLabel(Picture2);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    for (QLabel *label : {lblTime, lblMessage}) {
        label->setFont(WindowFont());
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(0, 255, 0));
        label->setPalette(p);
    }

    playlistButton = new QPushButton(QStringLiteral("O&pen"), this);
    playlistButton->setObjectName(QStringLiteral("playlistButton"));
    connect(playlistButton, &QPushButton::clicked, this, [] {
        if (Menu *menu = Menu::instance())
            menu->mnuAudio_Click();
    });
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Picture3 = new QFrame(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture4 = new QFrame(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    // The clock and the strip side by side under the caption, the two lines below them.
    PlaceControl(Picture1, 180, 585, 1080, 315);
    PlaceControl(Picture2, 1320, 585, width - 1500, 315);
    lblTime->setGeometry(0, 0, Picture1->width(), Picture1->height());
    PlaceControl(Picture3, 180, 1005, width - 360, 15);
    PlaceControl(Picture4, 180, 1020, width - 360, 15);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(clockframe::StripIntervalMs);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

ClockFrame::~ClockFrame() = default;

QFont ClockFrame::WindowFont()
{
    return OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);
}

QLabel *ClockFrame::NewLabel(QWidget *on, const char *name, const QString &text, double left, double top, double width)
{
    auto *label = new QLabel(text, on);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(WindowFont());
    PlaceControl(label, left, top, width, 255);
    return label;
}

void ClockFrame::Tint(QWidget *control, Colour colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Button, ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QPointF ClockFrame::DefaultPlace() const
{
    const WorkAreaInfo area(const_cast<ClockFrame *>(this));
    const double h = m_values.centringHeight > 0 ? m_values.centringHeight : Height();
    return clockframe::DefaultPlace(area.WorkAreaLeft(), area.WorkAreaTop(), area.WorkAreaWidth(),
                                    area.WorkAreaHeight(), Width(), h);
}

void ClockFrame::LoadFrame()
{
    const QPointF place =
        clockframe::StoredPlace(GetSetting(m_values.topKey), GetSetting(m_values.leftKey), DefaultPlace());
    Move(place.x(), place.y());
    PaintGradient(this, 255, 255, 255, 1);
    DrawFormFrame(this);
    for (QWidget *frame : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2)})
        Tint(frame, MediumGrey);
    Tint(Picture3, m_values.lightLine);
    Tint(Picture4, m_values.darkLine);
    Tint(playlistButton, LightGrey);
    TipsState = false;
    lblTime->setText(clockText());
    SetStripText(m_values.idleText);
    m_stripLeft = 60;
    placeStrip();
    if (m_values.timersFromLoad)
        StartFrameTimers();
}

void ClockFrame::Form_Activate()
{
    Header->setFormHandle(qint64(windowId()));
    ActiveForm = this;
    if (ShowPopupHelpFlag != TipsState) {
        if (ShowPopupHelpFlag)
            AddBalloonTips();
        else
            BalloonOCX.RemoveAllTips();
        TipsState = ShowPopupHelpFlag;
    }
}

void ClockFrame::SetStripText(const QString &text)
{
    const int width = QFontMetrics(lblMessage->font()).horizontalAdvance(text) + 2;
    lblMessage->resize(width, Picture2->height());
    lblMessage->setText(text);
}

QString ClockFrame::StripText() const
{
    return lblMessage->text();
}

void ClockFrame::Timer1_Timer()
{
    lblTime->setText(clockText());
}

void ClockFrame::Timer2_Timer()
{
    const qint64 now = CurrentClock().elapsedMs();
    const qint64 step = m_stripAt < 0 ? 0 : now - m_stripAt;
    m_stripAt = now;
    m_stripLeft = clockframe::StripLeft(m_stripLeft, twips::fromPixelsX(lblMessage->width()),
                                        twips::fromPixelsX(Picture2->width()), step);
    // Most ticks fall within one pixel: nothing to draw then.
    if (twips::toPixelsX(m_stripLeft) != lblMessage->x())
        placeStrip();
}

void ClockFrame::placeStrip()
{
    lblMessage->move(twips::toPixelsX(m_stripLeft), 0);
}

void ClockFrame::StopFrameTimers()
{
    Timer1->stop();
    Timer2->stop();
}

void ClockFrame::StartFrameTimers()
{
    lblTime->setText(clockText());
    // The strip moves on from where it stood, not by the time it was still.
    m_stripAt = CurrentClock().elapsedMs();
    Timer1->start();
    Timer2->start();
}

void ClockFrame::FrameResize()
{
    if (windowStateCode() == ui::state::Minimized)
        StopFrameTimers();
    else if (!Timer2->isActive() && (m_values.timersFromLoad || isActiveWindow()))
        StartFrameTimers();
}

void ClockFrame::StorePlace()
{
    if (windowStateCode() == ui::state::Minimized)
        return;
    SaveSetting(m_values.topKey, QString::number(twips::roundHalfEven(Top())));
    SaveSetting(m_values.leftKey, QString::number(twips::roundHalfEven(Left())));
}

void ClockFrame::Form_KeyDown(int &KeyCode, int &Shift)
{
    switch (KeyCode) {
    case vk::Home: {
        const QPointF home = DefaultPlace();
        Move(home.x(), home.y());
        SaveSetting(m_values.topKey, QString::number(twips::roundHalfEven(Top())));
        SaveSetting(m_values.leftKey, QString::number(twips::roundHalfEven(Left())));
        break;
    }
    case vk::F1 + 1: setWindowStateCode(ui::state::Minimized); break;
    default: HandleFormKeyDown(this, KeyCode, Shift, false, false); break;
    }
}

} // namespace tessivo
