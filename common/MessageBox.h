#pragma once
// The window in which MsgBox shows a message: no title bar of its own but a
// painted heading strip with the title and a drawn close box, the body with
// the optional icon, the message text and up to four answer buttons, the
// separator lines, a count-down and a watch that paints the heading in its
// active or inactive look. It is loaded for one message and unloads itself
// as soon as it has an answer.
//
// It takes its look, buttons and texts as input and reports its answer and
// the body colour it painted; it reads and writes no variable of the
// message-box module (common/MsgBoxEnhanced.h), which owns them.
#include "platform/core/Colours.h"
#include "platform/ui/Form.h"

#include <QImage>
#include <QRect>
#include <QStringList>
#include <array>
#include <memory>

class QPushButton;
class QTimer;

namespace ui {
class PictureBox;
class LabelControl;
class LineControl;
class ImageControl;
} // namespace ui

// What the window is to look like; the module takes it from its settings
// when the message is asked for, so that settings changed while it waits to
// be shown do not change it.
struct MessageLook {
    Colour foreColorHeading = SystemColour::HighlightText; // the title
    Colour foreColorBody = SystemColour::ButtonText;       // the message text
    Colour backColorButtons = SystemColour::ButtonFace;
    bool gradientPaint = false;
    int gradientDirection = 1;
    Colour backColorBody = SystemColour::ButtonFace;
    Colour backColorHeading = SystemColour::ActiveCaption;
    bool solidColorHeading = false;
    int headingType = 0;
    bool moveable = false;
    bool keepOnTop = true;
    int timerSeconds = 0;
    int iconKind = -1; // negative: no icon
    QImage icon;
};

// The measures the layout starts from, in twips.
struct MessageLayoutInput {
    double titleWidth = 0; // width of the title label
    bool controlBox = true;
    int buttonCount = 1;
    double textWidth = 0; // the message label's size
    double textHeight = 0;
    bool icon = false;
    int iconWidth = 0;
    int iconHeight = 0;
    int textAlignment = 0; // 0 left, 1 right, 2 centred
    int startUpPosition = 2;
    int top = 0, left = 0; // for position 0
    QRect activeWindow;    // for position 1
    QRect screen;          // the screen
    QRect available;       // the part of it free of panels
};

// Where everything goes, in twips; the body's positions inside the body.
struct MessageLayout {
    int minimumWidth = 0;
    int buttonWidth = 0; // of the whole row, margins included
    int textLeft = 0, textTop = 0;
    int textHeight = 0; // shown height of the text (less than its own when cut)
    bool textCut = false;
    int windowWidth = 0, windowHeight = 0;
    int buttonTop = 0;
    int firstButtonLeft = 0;
    int top = 0, left = 0;
    int closeBoxLeft = 0;
};

// Lays a message out. The window never grows beyond the available screen
// and is kept inside it: a long text is cut rather than push the buttons off.
MessageLayout LayOutMessage(const MessageLayoutInput &in);

class MessageBox : public ui::Form {
    Q_OBJECT
public:
    // Design sizes, twips.
    static constexpr int DesignWidth = 5265;
    static constexpr int HeadingHeight = 330;
    static constexpr int ButtonWidth = 1095;
    static constexpr int ButtonHeight = 375;
    static constexpr int ButtonSpacing = 1200;

    MessageBox();
    ~MessageBox() override;

    // The controls, as the code that fills the window addresses them.
    ui::PictureBox *Background;
    std::array<QPushButton *, 4> MsgButton;
    std::unique_ptr<ui::LabelControl> MsgText;
    std::array<std::unique_ptr<ui::LineControl>, 3> HLine;
    QTimer *Timer2; // the active-window watch
    ui::PictureBox *TopHeading;
    std::unique_ptr<ui::ImageControl> ControlBoxUp;
    std::unique_ptr<ui::LabelControl> TopCaption;
    QTimer *Timer1; // the count-down
    std::unique_ptr<ui::ImageControl> ControlBoxDn;

    int FocusButton = 0;
    int ElapsedSeconds = 0;

    // Takes the look and gives the title, body, message text and buttons their colours.
    void setLook(const MessageLook &look);
    const MessageLook &look() const { return m_look; }
    // Gives the buttons their captions (at most four) and marks the default one (-1 none).
    void setButtons(const QStringList &captions, int defaultIndex);
    // Sets title and message and lays the window out around them.
    MessageLayout LayOut(const QString &title, const QString &message, MessageLayoutInput in);

    void PaintHeading(bool Active);
    bool headingActive() const { return m_headingActive; }
    int defaultButton() const { return m_defaultIndex; }

    // The answer the window left (0 until it has one); whether it has one
    // (it may also be closed without).
    int answer() const { return m_answer; }
    bool answered() const { return m_answered; }
    // Answers and unloads.
    void Answer(int code);

    // The body colour as painted: a patterned gradient replaces a system
    // colour by its RGB value.
    Colour bodyColour() const { return m_look.backColorBody; }

    // The pictures of the close box, raised and pressed.
    static QImage CloseBoxPicture(bool pressed);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void Form_KeyPress(int &keyAscii) override;
    void Form_KeyUp(int &keyCode, int &shift) override;

private:
    void PaintBody();
    void Watch();
    void CountDown();
    void StartDrag();

    MessageLook m_look;
    int m_answer = 0;
    bool m_answered = false;
    // The default button (-1 none); buttons mark themselves default while
    // they have the focus, so the mark itself cannot tell.
    int m_defaultIndex = -1;
    bool m_headingActive = false;
    bool m_headingPainted = false;
};
