#pragma once
// The guided tour's character: a frameless window on top of the others that
// takes no focus, shaped by its figure (no compositor needed), with a
// right-click menu "Hide". Every request (move, show, play, speak, hide) is
// accepted at once and carried out later, one after the other. The figure's
// frames come from a sheet: one row per animation, frames side by side.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QTimer;
class QVariantAnimation;

#include "platform/speech/SpeechEngine.h"

namespace speech {

class AnimatedGuide : public QWidget {
    Q_OBJECT
public:
    // Why the character went: its own Hide request, or the user's menu.
    enum HideCause { ProgramHid = 0, UserHid = 1 };
    // The sheet's animations, by row.
    static const QStringList &Animations();
    // One frame of the sheet, pixels.
    static constexpr int FrameWidth = 96, FrameHeight = 112, FramesPerRow = 4;

    explicit AnimatedGuide(std::unique_ptr<SpeechEngine> voice = nullptr);
    ~AnimatedGuide() override;

    // Loads the sheet; false (nothing loaded) when it is missing or damaged.
    bool Load(const QString &sheetPath, const QString &name);
    bool Loaded() const { return !m_sheet.isNull(); }
    QString Name() const { return m_name; }

    // The requests, queued. MoveTo takes screen pixels (the figure's top left).
    void MoveTo(int x, int y);
    void Show();
    void Play(const QString &animation);
    void Speak(const QString &text);
    void Hide();
    // Drops the character: every later request is ignored.
    void Release();
    bool Released() const { return m_released; }

    // Shown, or asked to show and not hidden since.
    bool Visible() const { return m_showAsked || isVisible(); }
    // The requests issued since the load, as "MoveTo 10 20", "Show",
    // "Play Greet", "Speak <text>", "Hide" (dropped ones are not listed).
    const QStringList &Requests() const { return m_issued; }
    // Requests waiting or running.
    int Pending() const { return int(m_queue.size()) + (m_running ? 1 : 0); }

    // The character went (its identifier, the cause).
    std::function<void(const QString &id, int cause)> Hidden;

    // The balloon that shows what is spoken (null while none).
    QLabel *Balloon() const { return m_balloon; }
    // The user's menu choice "Hide".
    void HideByUser();

    // How long a line stays readable when the voice failed, milliseconds.
    static int ReadingTimeMs(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Request {
        enum Kind { Move, Show, Play, Speak, Hide } kind;
        QPoint at;
        QString text;
    };
    void issue(Request request, const QString &listed);
    void next();
    void done();
    void runPlay(const QString &animation);
    void runSpeak(const QString &text);
    void showFrame(int row, int frame);
    void endBalloon();
    // Everything stops and the character goes; later requests are dropped.
    void stop();
    void goAway(int cause);

    std::unique_ptr<SpeechEngine> m_voice;
    QImage m_sheet;
    QImage m_frame;
    QString m_name;
    std::deque<Request> m_queue;
    bool m_running = false;
    bool m_released = false;
    bool m_showAsked = false;
    QStringList m_issued;
    QTimer *m_frames;
    QTimer *m_reading;
    QVariantAnimation *m_walk = nullptr;
    int m_row = 0, m_frameIndex = 0;
    QLabel *m_balloon = nullptr;
    QMenu *m_menu;
};

} // namespace speech
