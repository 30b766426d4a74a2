#pragma once
// The enhanced message box of all three programs: MsgBox shows one message
// in the MessageBox window with a painted heading, an optional standard
// icon, one to three answer buttons, an optional close box, an optional
// count-down and a beep, and answers the number of the button chosen.
//
// Each program holds one object, GlobalMsgBox(), created on first use. The
// look settings the window reads live beside it, shared by all objects;
// creating an object puts every setting back to its default. Only this
// module writes the Msg* variables: the window takes its look and texts as
// input and reports its answer and the body colour it painted.
#include "common/MessageAnswers.h"
#include "platform/core/Colours.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The message-box module's shared state (what the window reads).
extern int MsgResult;            // answer of the message on show
extern int MsgTimerSeconds;      // TimerSeconds
extern int MsgGradientDirection; // GradientDirection, as stored
extern bool MsgMoveable;
extern bool MsgKeepOnTop;
extern bool MsgGradientPaint;
extern bool MsgModal;
extern Colour MsgBackColorBody;
extern Colour MsgBackColorHeading;
extern QImage MsgIconHandle; // the standard icon of the message on show
extern int MsgHeadingType;
extern int MsgIconKind; // icon group - 1; negative: no icon
extern bool MsgSolidColorHeading;

class MsgBoxEnhanced {
public:
    MsgBoxEnhanced();

    // Shows the message and answers the button chosen (see answer::). With
    // Modal false it answers 0 at once and the window stays until answered.
    // A message asked for while another is open is shown after that one has
    // been answered; each caller gets the answer given to its own message.
    int MsgBox(const QString &Message, int Buttons = 0, const QString &Title = QString());

    Colour BackColorBody() const { return MsgBackColorBody; }
    void setBackColorBody(Colour c);
    Colour BackColorButtons() const { return m_BackColorButtons; }
    void setBackColorButtons(Colour c);
    Colour BackColorHeading() const { return MsgBackColorHeading; }
    void setBackColorHeading(Colour c);
    Colour ForeColorBody() const { return m_ForeColorBody; }
    void setForeColorBody(Colour c);
    Colour ForeColorHeading() const { return m_ForeColorHeading; }
    void setForeColorHeading(Colour c);
    bool GradientPaint() const { return MsgGradientPaint; }
    void setGradientPaint(bool on) { MsgGradientPaint = on; }
    // 1 to 4 linear, 5 to 16 patterned; stored with each pair of patterned
    // styles swapped (a let of 5 reads back 6).
    int GradientDirection() const { return MsgGradientDirection; }
    void setGradientDirection(int direction);
    int HeadingType() const { return MsgHeadingType; }
    void setHeadingType(int type);
    bool SolidColorHeading() const { return MsgSolidColorHeading; }
    void setSolidColorHeading(bool on) { MsgSolidColorHeading = on; }
    // 0 left, 1 right, 2 centred.
    int TextAlignment() const { return m_TextAlignment; }
    void setTextAlignment(int alignment);
    bool Moveable() const { return MsgMoveable; }
    void setMoveable(bool on) { MsgMoveable = on; }
    bool KeepOnTop() const { return MsgKeepOnTop; }
    void setKeepOnTop(bool on) { MsgKeepOnTop = on; }
    bool Modal() const { return MsgModal; }
    void setModal(bool on) { MsgModal = on; }
    int TimerSeconds() const { return MsgTimerSeconds; }
    void setTimerSeconds(int seconds);
    bool SoundBeep() const { return m_SoundBeep; }
    void setSoundBeep(bool on) { m_SoundBeep = on; }
    bool ControlBox() const { return m_ControlBox; }
    void setControlBox(bool on) { m_ControlBox = on; }
    // 0 at Top and Left, 1 centred over the active window, 2 centred on the screen.
    int StartUpPosition() const { return m_StartUpPosition; }
    void setStartUpPosition(int position);
    int Top() const { return m_Top; }
    void setTop(int twipsTop) { m_Top = twipsTop < 0 ? 0 : twipsTop; }
    int Left() const { return m_Left; }
    void setLeft(int twipsLeft) { m_Left = twipsLeft < 0 ? 0 : twipsLeft; }
    const QString &DefaultTitle() const { return m_DefaultTitle; }
    void setDefaultTitle(const QString &title) { m_DefaultTitle = title; }

    // The standard icon's size in twips and the identifiers of the four icons.
    int IconWidth() const { return m_IconWidth; }
    int IconHeight() const { return m_IconHeight; }
    const QList<int> &IconIds() const { return m_IconIds; }

    // The title a message gets: Title, else DefaultTitle, else the active
    // window's caption, else "Message".
    QString ChooseTitle(const QString &Title) const;

private:
    Colour m_ForeColorBody;
    Colour m_BackColorButtons;
    Colour m_ForeColorHeading;
    int m_Top = 0;
    int m_Left = 0;
    int m_IconWidth = 0;
    int m_IconHeight = 0;
    QList<int> m_IconIds;
    int m_StartUpPosition = 2;
    int m_TextAlignment = 0;
    bool m_SoundBeep = true;
    bool m_ControlBox = true;
    QString m_DefaultTitle;
};

// The program's message box, created (with every setting at its default) on
// first use; from then on it also shows every ShowMessage of the shared
// routines.
MsgBoxEnhanced &GlobalMsgBox();
// Drops the program's message box (the main window does so as it closes);
// the next use creates a fresh one.
void ReleaseGlobalMsgBox();

// The programs' common look: white gradient body, heading separator,
// movable, centred text.
void StyleMessageBox();

// The picture of a standard icon by its identifier (32513 hand, 32514
// question mark, 32515 exclamation mark, 32516 asterisk); null for others.
QImage StandardIcon(int id);
