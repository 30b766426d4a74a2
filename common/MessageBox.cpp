#include "common/MessageBox.h"

#include "common/FormUtilities.h"
#include "common/GradientRoutines.h"
#include "common/MessageAnswers.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "platform/ui/PictureBox.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Remembers which button last took the focus, so that the watch keeps the
// focus where Tab moved it.
class FocusWatch : public QObject {
public:
    FocusWatch(MessageBox *box, int index) : QObject(box), m_box(box), m_index(index) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_box->FocusButton = m_index;
        return false;
    }

private:
    MessageBox *m_box;
    int m_index;
};

int rounded(double v)
{
    return twips::roundHalfEven(v);
}

// The letter a "&" marks in a caption, upper case; null when none.
QChar MnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) != QLatin1Char('&'))
                return caption.at(i + 1).toUpper();
            ++i;
        }
    }
    return {};
}

} // namespace

MessageLayout LayOutMessage(const MessageLayoutInput &in)
{
    MessageLayout r;
    const int n = std::clamp(in.buttonCount, 1, 4);

    r.minimumWidth = rounded(in.titleWidth) + 300 + (in.controlBox ? 270 : 0);
    r.buttonWidth = n * MessageBox::ButtonWidth + (n - 1) * 105 + 570;
    r.textLeft = in.icon ? in.iconWidth + 270 : 150;
    const int labelWidth = rounded(in.textWidth);
    const int labelHeight = rounded(in.textHeight);
    const int textWidth = labelWidth + r.textLeft + 255;

    if (textWidth > r.buttonWidth && textWidth > r.minimumWidth)
        r.windowWidth = textWidth;
    else if (r.buttonWidth > r.minimumWidth)
        r.windowWidth = r.buttonWidth;
    else
        r.windowWidth = r.minimumWidth;
    const int widest = in.available.width() - 240;
    if (widest < r.windowWidth)
        r.windowWidth = widest;

    switch (in.textAlignment) {
    case 1: r.textLeft = std::max(r.textLeft, r.windowWidth - labelWidth - 270); break;
    case 2: {
        int x = rounded((r.windowWidth - labelWidth) / 2.0);
        x = x - (x % 15) - 30;
        r.textLeft = std::max(r.textLeft, x);
        break;
    }
    default: break;
    }

    r.textHeight = labelHeight;
    if (in.icon && labelHeight < in.iconHeight) {
        r.textTop = rounded((in.iconHeight - labelHeight) / 2.0) + 180 - 15;
        r.buttonTop = in.iconHeight + 330;
    } else {
        r.textTop = 150;
        r.buttonTop = 150 + labelHeight + 180;
    }
    r.firstButtonLeft = rounded((r.windowWidth - (r.buttonWidth - 570)) / 2.0);
    r.windowHeight = r.buttonTop + MessageBox::ButtonHeight + 570;

    // A text too high for the screen is cut so that the buttons stay on it.
    const int highest = in.available.height();
    if (highest > 0 && r.windowHeight > highest) {
        r.windowHeight = highest;
        r.buttonTop = std::max(0, highest - MessageBox::ButtonHeight - 570);
        r.textHeight = std::max(0, r.buttonTop - 180 - r.textTop);
        r.textCut = true;
    }

    switch (in.startUpPosition) {
    case 0:
        r.top = in.top;
        r.left = in.left;
        break;
    case 1:
        r.top = in.activeWindow.top() + rounded((in.activeWindow.height() - r.windowHeight) / 2.0);
        r.left = in.activeWindow.left() + rounded((in.activeWindow.width() - r.windowWidth) / 2.0);
        break;
    default:
        r.top = in.screen.top() + rounded((in.screen.height() - r.windowHeight) / 2.0);
        r.left = in.screen.left() + rounded((in.screen.width() - r.windowWidth) / 2.0);
        break;
    }
    // Wherever it was asked to go, the window stays on the available screen.
    if (!in.available.isEmpty()) {
        r.left = std::clamp(r.left, in.available.left(),
                            std::max(in.available.left(), in.available.left() + in.available.width() - r.windowWidth));
        r.top = std::clamp(r.top, in.available.top(),
                           std::max(in.available.top(), in.available.top() + in.available.height() - r.windowHeight));
    }
    r.closeBoxLeft = r.windowWidth - 360;
    return r;
}

QImage MessageBox::CloseBoxPicture(bool pressed)
{
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(QColor(211, 211, 198));
    const QColor white(255, 255, 255), light(192, 192, 192), grey(128, 128, 128), black(0, 0, 0);
    // Raised: light outer and white inner edges at the top left, black outer
    // and grey inner edges at the bottom right; pressed swaps them.
    const QColor outerTopLeft = pressed ? black : light, innerTopLeft = pressed ? grey : white;
    const QColor outerBottomRight = pressed ? light : black, innerBottomRight = pressed ? white : grey;
    for (int i = 0; i < 14; ++i) {
        image.setPixelColor(i, 13, outerBottomRight);
        image.setPixelColor(13, i, outerBottomRight);
    }
    for (int i = 1; i < 13; ++i) {
        image.setPixelColor(i, 12, innerBottomRight);
        image.setPixelColor(12, i, innerBottomRight);
    }
    for (int i = 0; i < 13; ++i) {
        image.setPixelColor(i, 0, outerTopLeft);
        image.setPixelColor(0, i, outerTopLeft);
    }
    for (int i = 1; i < 12; ++i) {
        image.setPixelColor(i, 1, innerTopLeft);
        image.setPixelColor(1, i, innerTopLeft);
    }
    for (int i = 4; i <= 9; ++i) {
        image.setPixelColor(i, i, black);
        image.setPixelColor(13 - i, i, black);
    }
    return image;
}

MessageBox::MessageBox()
{
    setBorderStyle(ui::border::None);
    // No button of its own on the taskbar.
    setWindowFlag(Qt::Tool, true);
    setKeyPreview(true);
    Move(0, 0, DesignWidth, HeadingHeight + 1350);

    Background = new ui::PictureBox(this);
    Background->moveUnits(0, HeadingHeight, DesignWidth, 1350);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(QStringLiteral("Button%1").arg(i + 1), Background);
        button->setGeometry(twips::toPixelsX(240 + i * ButtonSpacing), twips::toPixelsY(960),
                            twips::toPixelsX(ButtonWidth), twips::toPixelsY(ButtonHeight));
        button->setEnabled(false);
        button->setVisible(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(true); // Enter presses the focused button
        button->installEventFilter(new FocusWatch(this, i));
        connect(button, &QPushButton::clicked, this, [this, button] {
            const int code = AnswerOfCaption(button->text());
            if (code < 0)
                Unload(); // a caption of no answer leaves the answer as it was
            else
                Answer(code);
        });
        MsgButton[i] = button;
    }
    MsgText = std::make_unique<ui::LabelControl>(Background);
    MsgText->setBackOpaque(false);
    MsgText->setAutoSize(true);
    MsgText->setWordWrap(false);
    MsgText->move(750, 150);
    MsgText->setCaption(QStringLiteral("Message Text"));

    const Colour lineColours[3] = {RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64)};
    for (int i = 0; i < 3; ++i) {
        HLine[i] = std::make_unique<ui::LineControl>(Background);
        HLine[i]->setPoints(0, i * 15, DesignWidth, i * 15);
        HLine[i]->setBorderColor(lineColours[i]);
    }

    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, &MessageBox::Watch);

    TopHeading = new ui::PictureBox(this);
    TopHeading->moveUnits(0, 0, DesignWidth, HeadingHeight);
    ControlBoxUp = std::make_unique<ui::ImageControl>(TopHeading);
    ControlBoxUp->setPicture(CloseBoxPicture(false));
    ControlBoxUp->move(4905, 60);
    TopCaption = std::make_unique<ui::LabelControl>(TopHeading);
    TopCaption->setBackOpaque(false);
    TopCaption->setAutoSize(true);
    TopCaption->setFont(OriginalFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    TopCaption->setForeColor(SystemColour::HighlightText);
    TopCaption->move(75, 60);
    TopCaption->setCaption(QStringLiteral("Message"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MessageBox::CountDown);

    ControlBoxDn = std::make_unique<ui::ImageControl>(TopHeading);
    ControlBoxDn->setVisible(false);
    ControlBoxDn->setPicture(CloseBoxPicture(true));

    ControlBoxUp->MouseDown.connect(
        [this](int &, int &, double &, double &) { ControlBoxUp->setPicture(ControlBoxDn->picture()); });
    ControlBoxUp->MouseUp.connect([this](int &, int &, double &, double &) { Answer(answer::Cancel); });
    TopCaption->MouseDown.connect([this](int &, int &, double &, double &) { StartDrag(); });
    MsgText->MouseDown.connect([this](int &, int &, double &, double &) { StartDrag(); });
    Background->MouseDown.connect([this](int &, int &, double &, double &) { StartDrag(); });
}

MessageBox::~MessageBox() = default;

void MessageBox::Form_Load()
{
    FocusButton = 0;
}

void MessageBox::setLook(const MessageLook &look)
{
    m_look = look;
    TopCaption->setForeColor(look.foreColorHeading);
    Background->setBackColor(look.backColorBody);
    MsgText->setForeColor(look.foreColorBody);
    for (QPushButton *button : MsgButton) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, ToQColor(look.backColorButtons));
        button->setPalette(palette);
    }
}

void MessageBox::setButtons(const QStringList &captions, int defaultIndex)
{
    for (int i = 0; i < 4; ++i) {
        QPushButton *button = MsgButton[i];
        const bool used = i < captions.size();
        if (used)
            button->setText(captions.at(i));
        button->setEnabled(used);
        button->setVisible(used);
        button->setFocusPolicy(used ? Qt::StrongFocus : Qt::NoFocus);
        button->setDefault(i == defaultIndex);
    }
    m_defaultIndex = defaultIndex >= 0 && defaultIndex < captions.size() ? defaultIndex : -1;
}

MessageLayout MessageBox::LayOut(const QString &title, const QString &message, MessageLayoutInput in)
{
    TopCaption->setCaption(QString());
    TopCaption->setCaption(title);
    // The desktop's window lists know the window by the same title.
    setCaption(title);
    MsgText->setAutoSize(true);
    MsgText->setCaption(message);

    in.titleWidth = TopCaption->width();
    in.buttonCount = static_cast<int>(
        std::count_if(MsgButton.begin(), MsgButton.end(), [](const QPushButton *b) { return b->isEnabled(); }));
    in.textWidth = MsgText->width();
    in.textHeight = MsgText->height();
    in.icon = m_look.iconKind >= 0;
    const MessageLayout r = LayOutMessage(in);

    TopHeading->moveUnits(0, 0, r.windowWidth, HeadingHeight);
    Background->moveUnits(0, HeadingHeight, r.windowWidth, r.windowHeight - HeadingHeight);
    for (auto &line : HLine) {
        line->setPoints(line->x1(), line->y1(), r.windowWidth, line->y2());
        line->setVisible(m_look.headingType == 1);
    }
    MsgText->setAlignment(in.textAlignment);
    if (r.textCut) {
        MsgText->setAutoSize(false);
        MsgText->move(r.textLeft, r.textTop, MsgText->width(), r.textHeight);
    } else {
        MsgText->move(r.textLeft, r.textTop);
    }
    for (int i = 0; i < 4; ++i) {
        MsgButton[i]->move(twips::toPixelsX(r.firstButtonLeft + i * ButtonSpacing), twips::toPixelsY(r.buttonTop));
    }
    Move(r.left, r.top, r.windowWidth, r.windowHeight);
    ControlBoxUp->move(r.closeBoxLeft, ControlBoxUp->top());
    ControlBoxUp->setVisible(in.controlBox);
    PaintBody();
    PaintHeading(false);
    return r;
}

void MessageBox::PaintBody()
{
    if (m_look.gradientPaint) {
        if (m_look.gradientDirection > 4) {
            // The routine replaces a system colour by its RGB value (bodyColour()).
            PaintStyledGradient(Background, m_look.backColorBody, m_look.gradientDirection);
        } else {
            PaintLinearGradient(Background, m_look.backColorBody, m_look.gradientDirection, false, true);
        }
    } else {
        Background->surface().cls();
    }
    if (m_look.iconKind >= 0 && !m_look.icon.isNull())
        Background->surface().paintPicture(m_look.icon, 120, 180);
}

void MessageBox::PaintHeading(bool Active)
{
    if (m_headingPainted && m_headingActive == Active)
        return;
    m_headingPainted = true;
    m_headingActive = Active;
    if (!m_look.solidColorHeading) {
        if (Active)
            PaintLinearGradient(TopHeading, m_look.backColorHeading, 3, true, true);
        else
            PaintLinearGradient(TopHeading, SystemColour::InactiveCaption, 3, true, false);
    } else {
        TopHeading->setBackColor(Active ? m_look.backColorHeading : SystemColour::InactiveCaption);
    }
}

void MessageBox::Form_Activate()
{
    if (!isLoaded())
        return;
    if (m_look.keepOnTop)
        SetFormOnTop(this, true);
    PaintBody();
    if (m_defaultIndex >= 0)
        FocusButton = m_defaultIndex;
    if (m_look.timerSeconds > 0) {
        Timer1->start();
        ElapsedSeconds = 0;
    }
    Watch();
    Timer2->start();
}

void MessageBox::Watch()
{
    if (QApplication::activeWindow() == this) {
        PaintHeading(true);
        QPushButton *button = MsgButton[std::clamp(FocusButton, 0, 3)];
        if (button->isVisible() && button->isEnabled() && !button->hasFocus())
            button->setFocus(Qt::OtherFocusReason);
    } else {
        PaintHeading(false);
    }
}

void MessageBox::CountDown()
{
    ++ElapsedSeconds;
    if (ElapsedSeconds >= m_look.timerSeconds)
        Answer(answer::TimedOut);
}

void MessageBox::StartDrag()
{
    if (m_look.moveable)
        DragForm(this);
}

void MessageBox::Answer(int code)
{
    if (!isLoaded())
        return;
    m_answer = code;
    m_answered = true;
    Unload();
}

void MessageBox::Form_Unload(int &)
{
    Timer1->stop();
    Timer2->stop();
}

void MessageBox::Form_KeyPress(int &keyAscii)
{
    // The letter a caption marks presses its button.
    const QChar letter = QChar(keyAscii).toUpper();
    if (!letter.isLetterOrNumber())
        return;
    for (QPushButton *button : MsgButton) {
        if (button->isVisible() && button->isEnabled() && MnemonicOf(button->text()) == letter) {
            keyAscii = 0;
            button->click();
            return;
        }
    }
}

void MessageBox::Form_KeyUp(int &keyCode, int &)
{
    if (keyCode == vk::Escape) {
        keyCode = 0;
        Answer(answer::Cancel);
    }
}
