#pragma once
// The frame of the player program's two clock windows, the sleep timer and
// the alarm clock: a borderless window with a painted grey background and a
// shaded edge, the caption bar on top, a live clock, a message strip whose
// text moves from right to left, balloon tips, a button that opens the
// playlist chooser, and the same placement and keys. Each window gives its
// own values (ClockFrame::Values) and its controls; the arithmetic is
// tessivo/core/ClockFrameLogic.h.
#include "controls/BalloonTips.h"
#include "platform/core/Colours.h"
#include "platform/settings/SettingKeys.h"
#include "platform/ui/Form.h"

#include <QPointF>

class NewHeader;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tessivo {

class ClockFrame : public ui::Form {
    Q_OBJECT
public:
    struct Values {
        SettingKey topKey;
        SettingKey leftKey;
        double centringHeight = 0; // the height the default Top centres; 0: the window's own
        Colour lightLine = 0;
        Colour darkLine = 0;
        QString idleText;
        bool timersFromLoad = true; // else each activation starts them
    };

    ClockFrame(const QString &name, const QString &caption, const QString &headerCaption, double width, double height,
               Values values);
    ~ClockFrame() override;

    // ---- The frame's controls, by their names.
    NewHeader *Header;
    QFrame *Picture1;
    QLabel *lblTime;
    QFrame *Picture2;
    QLabel *lblMessage;
    QTimer *Timer1; // 1000 ms: the clock
    QTimer *Timer2; // the strip
    QPushButton *playlistButton;
    QGroupBox *Frame1, *Frame2;
    QFrame *Picture3, *Picture4;
    BalloonTips BalloonOCX;
    // The balloon option the tips were last applied for.
    bool TipsState = false;

    void Form_Activate() override;

    // Puts a new text in the strip; it moves on from where the strip was.
    void SetStripText(const QString &text);
    QString StripText() const;
    // The strip label's Left in twips.
    double StripLeft() const { return m_stripLeft; }
    void Timer1_Timer();
    void Timer2_Timer();

    // Where Home puts the window.
    QPointF DefaultPlace() const;
    const Values &values() const { return m_values; }

protected:
    // The frame's part of the load: the place, the painting, the clock, the timers.
    void LoadFrame();
    // Writes the place (not while minimised).
    void StorePlace();
    void StopFrameTimers();
    void StartFrameTimers();
    // The window's own tips, attached when balloon help is on.
    virtual void AddBalloonTips() = 0;
    // Its font, for every control.
    static QFont WindowFont();
    static void Tint(QWidget *control, Colour colour);
    // A label of one line in the window's font.
    static QLabel *NewLabel(QWidget *on, const char *name, const QString &text, double left, double top, double width);

    void Form_KeyDown(int &KeyCode, int &Shift) override;
    // The window was minimised or restored: the clock and strip stop or start.
    void FrameResize();

private:
    void placeStrip();
    Values m_values;
    double m_stripLeft = 0;
    qint64 m_stripAt = -1;
};

} // namespace tessivo
