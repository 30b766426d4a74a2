#include "common/MsgBoxEnhanced.h"

#include "common/Beep.h"
#include "common/MessageBox.h"
#include "common/MessageLog.h"
#include "common/MessageSink.h"
#include "platform/core/Twips.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <deque>
#include <memory>

int MsgResult = 0;
int MsgTimerSeconds = 0;
int MsgGradientDirection = 1;
bool MsgMoveable = false;
bool MsgKeepOnTop = true;
bool MsgGradientPaint = false;
bool MsgModal = true;
Colour MsgBackColorBody = SystemColour::ButtonFace;
Colour MsgBackColorHeading = SystemColour::ActiveCaption;
QImage MsgIconHandle;
int MsgHeadingType = 0;
int MsgIconKind = -1;
bool MsgSolidColorHeading = false;

namespace {

constexpr int IconHand = 32513, IconQuestion = 32514, IconExclamation = 32515, IconAsterisk = 32516;

// A colour let of -1 stands for the property's default system colour.
Colour orDefault(Colour c, Colour fallback)
{
    return c == 0xFFFFFFFFu ? fallback : c;
}

// The look of a message from the shared settings and the message's icon.
MessageLook currentLook(Colour foreHeading, Colour foreBody, Colour backButtons)
{
    MessageLook look;
    look.foreColorHeading = foreHeading;
    look.foreColorBody = foreBody;
    look.backColorButtons = backButtons;
    look.gradientPaint = MsgGradientPaint;
    look.gradientDirection = MsgGradientDirection;
    look.backColorBody = MsgBackColorBody;
    look.backColorHeading = MsgBackColorHeading;
    look.solidColorHeading = MsgSolidColorHeading;
    look.headingType = MsgHeadingType;
    look.moveable = MsgMoveable;
    look.keepOnTop = MsgKeepOnTop;
    look.timerSeconds = MsgTimerSeconds;
    look.iconKind = MsgIconKind;
    look.icon = MsgIconKind >= 0 ? MsgIconHandle : QImage();
    return look;
}

QRect twipsRect(const QRect &pixels)
{
    return QRect(twips::fromPixelsX(pixels.x()), twips::fromPixelsY(pixels.y()), twips::fromPixelsX(pixels.width()),
                 twips::fromPixelsY(pixels.height()));
}

// ---- One message after the other.
//
// Each message gets its own window and its own answer. Only one window is
// shown at a time: a message asked for while another is open waits until
// that one has been answered. A modal caller waits for its own window's
// answer, however its wait nests with the others.

struct Request {
    QPointer<MessageBox> window;
    bool modal = true;
    bool beep = true;
    bool shown = false;
    bool done = false;
    int answer = 0;
    QEventLoop *loop = nullptr;
};

std::deque<std::shared_ptr<Request>> requests; // the front one is shown
bool showQueued = false;

void showFront();

void scheduleShowFront()
{
    if (showQueued)
        return;
    showQueued = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            showQueued = false;
            showFront();
        },
        Qt::QueuedConnection);
}

void finish(const std::shared_ptr<Request> &request, int answerCode)
{
    if (request->done)
        return;
    request->done = true;
    request->answer = answerCode;
    std::erase(requests, request);
    if (request->window)
        request->window->deleteLater();
    if (request->loop)
        request->loop->quit();
    if (!requests.empty())
        scheduleShowFront();
}

void showFront()
{
    while (!requests.empty()) {
        const std::shared_ptr<Request> request = requests.front();
        if (request->shown)
            return;
        MessageBox *box = request->window;
        if (!box) {
            finish(request, 0);
            continue;
        }
        request->shown = true;
        if (request->beep)
            Beep(BeepKind::Default);
        box->setWindowModality(request->modal ? Qt::ApplicationModal : Qt::NonModal);
        if (box->look().keepOnTop)
            box->setOnTop(true);
        box->Show(false);
        box->activateWindow();
        return;
    }
}

// Every ShowMessage of the shared routines goes through the program's box.
class GlobalSink : public MessageSink {
public:
    int ShowMessage(const QString &prompt, int buttons, const QString &title) override
    {
        return GlobalMsgBox().MsgBox(prompt, buttons, title);
    }
};

GlobalSink globalSink;
std::unique_ptr<MsgBoxEnhanced> globalBox;

} // namespace

QImage StandardIcon(int id)
{
    QStyle::StandardPixmap which;
    switch (id) {
    case IconHand: which = QStyle::SP_MessageBoxCritical; break;
    case IconQuestion: which = QStyle::SP_MessageBoxQuestion; break;
    case IconExclamation: which = QStyle::SP_MessageBoxWarning; break;
    case IconAsterisk: which = QStyle::SP_MessageBoxInformation; break;
    default: return {};
    }
    QStyle *style = QApplication::style();
    if (!style)
        return {};
    const int size = style->pixelMetric(QStyle::PM_LargeIconSize);
    return style->standardIcon(which).pixmap(size, size).toImage();
}

MsgBoxEnhanced::MsgBoxEnhanced()
{
    MsgResult = 0;
    MsgTimerSeconds = 0;
    MsgGradientDirection = 1;
    MsgMoveable = false;
    MsgKeepOnTop = true;
    MsgGradientPaint = false;
    MsgModal = true;
    MsgBackColorBody = SystemColour::ButtonFace;
    MsgBackColorHeading = SystemColour::ActiveCaption;
    MsgIconHandle = QImage();
    MsgHeadingType = 0;
    MsgIconKind = -1;
    MsgSolidColorHeading = false;

    m_ForeColorBody = SystemColour::ButtonText;
    m_BackColorButtons = SystemColour::ButtonFace;
    m_ForeColorHeading = SystemColour::HighlightText;
    const int iconPixels = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize) : 32;
    m_IconWidth = iconPixels * twips::perPixelX();
    m_IconHeight = iconPixels * twips::perPixelY();
    m_IconIds = {IconHand, IconQuestion, IconExclamation, IconAsterisk};
}

void MsgBoxEnhanced::setBackColorBody(Colour c)
{
    MsgBackColorBody = orDefault(c, SystemColour::ButtonFace);
}

void MsgBoxEnhanced::setBackColorButtons(Colour c)
{
    m_BackColorButtons = orDefault(c, SystemColour::ButtonFace);
}

void MsgBoxEnhanced::setBackColorHeading(Colour c)
{
    MsgBackColorHeading = orDefault(c, SystemColour::ActiveCaption);
}

void MsgBoxEnhanced::setForeColorBody(Colour c)
{
    m_ForeColorBody = orDefault(c, SystemColour::ButtonText);
}

void MsgBoxEnhanced::setForeColorHeading(Colour c)
{
    m_ForeColorHeading = orDefault(c, SystemColour::HighlightText);
}

void MsgBoxEnhanced::setGradientDirection(int direction)
{
    if (direction < 1 || direction > 16)
        direction = 1;
    // The patterned styles are stored with each pair swapped: 5 as 6, 6 as 5 ...
    if (direction >= 5)
        direction = direction % 2 == 1 ? direction + 1 : direction - 1;
    MsgGradientDirection = direction;
}

void MsgBoxEnhanced::setHeadingType(int type)
{
    MsgHeadingType = (type == 0 || type == 1) ? type : 0;
}

void MsgBoxEnhanced::setTextAlignment(int alignment)
{
    m_TextAlignment = (alignment >= 0 && alignment <= 2) ? alignment : 0;
}

void MsgBoxEnhanced::setTimerSeconds(int seconds)
{
    MsgTimerSeconds = seconds < 0 ? 0 : seconds;
}

void MsgBoxEnhanced::setStartUpPosition(int position)
{
    m_StartUpPosition = (position >= 0 && position <= 2) ? position : 2;
}

QString MsgBoxEnhanced::ChooseTitle(const QString &Title) const
{
    if (!Title.isEmpty())
        return Title;
    if (!m_DefaultTitle.isEmpty())
        return m_DefaultTitle;
    if (QWidget *active = QApplication::activeWindow()) {
        const QString caption = active->windowTitle().left(255);
        if (!caption.isEmpty())
            return caption;
    }
    return QStringLiteral("Message");
}

int MsgBoxEnhanced::MsgBox(const QString &Message, int Buttons, const QString &Title)
{
    if (MessageLogActive()) {
        // Logged for a test instead of shown, and answered with the default button.
        AppendToMessageLog(ChooseTitle(Title), Message);
        const ButtonsCode code = DecodeButtons(Buttons);
        return AnswerOfCaption(code.captions.value(std::max(0, code.defaultIndex)));
    }
    QWidget *active = QApplication::activeWindow();
    QRect activeRect;
    if (m_StartUpPosition == 1) {
        if (active)
            activeRect = twipsRect(active->frameGeometry());
        else
            m_StartUpPosition = 2;
    }

    auto *box = new MessageBox;
    box->Load();
    if (!box->isLoaded()) {
        delete box;
        return 0;
    }

    const ButtonsCode code = DecodeButtons(Buttons);
    // Only the four standard icons exist; any other group shows none.
    MsgIconKind = (code.iconGroup >= 1 && code.iconGroup <= m_IconIds.size()) ? code.iconGroup - 1 : -1;
    MsgIconHandle = MsgIconKind >= 0 ? StandardIcon(m_IconIds.at(MsgIconKind)) : QImage();
    const MessageLook look = currentLook(m_ForeColorHeading, m_ForeColorBody, m_BackColorButtons);
    box->setLook(look);

    const QString title = ChooseTitle(Title);
    box->setButtons(code.captions, code.defaultIndex);

    MessageLayoutInput in;
    in.controlBox = m_ControlBox;
    in.iconWidth = m_IconWidth;
    in.iconHeight = m_IconHeight;
    in.textAlignment = m_TextAlignment;
    in.startUpPosition = m_StartUpPosition;
    in.top = m_Top;
    in.left = m_Left;
    in.activeWindow = activeRect;
    QScreen *screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        in.screen = twipsRect(screen->geometry());
        in.available = twipsRect(screen->availableGeometry());
    }
    box->LayOut(title, Message, in);
    // The shared body colour takes the colour the window resolved, as the
    // gradient routine replaces a system colour in the variable it is given.
    if (MsgBackColorBody == look.backColorBody)
        MsgBackColorBody = box->bodyColour();

    MsgResult = 0;
    auto request = std::make_shared<Request>();
    request->window = box;
    request->modal = MsgModal;
    request->beep = m_SoundBeep;
    box->Unloaded.connect([request] {
        const MessageBox *window = request->window;
        if (window && window->answered())
            MsgResult = window->answer();
        finish(request, window ? window->answer() : 0);
    });
    QObject::connect(box, &QObject::destroyed, [request] { finish(request, 0); });
    requests.push_back(request);
    showFront();

    if (!request->modal)
        return 0;
    if (!request->done) {
        QEventLoop loop;
        request->loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        request->loop = nullptr;
    }
    MsgResult = request->answer;
    return request->answer;
}

MsgBoxEnhanced &GlobalMsgBox()
{
    if (!globalBox) {
        globalBox = std::make_unique<MsgBoxEnhanced>();
        SetMessageSink(&globalSink);
    }
    return *globalBox;
}

void ReleaseGlobalMsgBox()
{
    globalBox.reset();
}

void StyleMessageBox()
{
    MsgBoxEnhanced &box = GlobalMsgBox();
    box.setBackColorBody(RGB(255, 255, 255));
    box.setGradientPaint(true);
    box.setHeadingType(1);
    box.setMoveable(true);
    box.setTextAlignment(2);
}
