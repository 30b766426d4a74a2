#pragma once
// A tool-tip window: a registry of tools (the controls of one host window,
// each with a tip text) that watches the mouse over each tool by itself and
// shows the tool's tip after the initial delay, hides it after the auto-pop
// time, when the mouse leaves the tool or presses a button on it, and shows
// the next tool's tip after the shorter reshow delay while one was just up.
// The tip has a plain bordered look or a balloon look (a rounded window with
// a stem pointing at the mouse or the tool). Tips show whether or not the
// host window is active.
#include "platform/core/Colours.h"
#include "platform/ui/SurfaceWidget.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <vector>

class ToolTipWindow : public ui::SurfaceWidget {
    Q_OBJECT
public:
    // Tool flags.
    static constexpr unsigned IdIsWindow = 0x01; // the identifier is the tool's own window
    static constexpr unsigned CentreTip = 0x02;  // the tip is centred below the tool
    static constexpr unsigned Subclass = 0x10;   // the tip window watches the tool's mouse itself

    // Kinds of delay.
    enum Delay { Automatic = 0, Reshow = 1, AutoPop = 2, Initial = 3 };

    struct Tool {
        unsigned flags = 0;
        QPointer<QWidget> holder; // the window that holds the tool
        QPointer<QWidget> id;     // the tool
        QString text;
    };

    // The window belongs to `owner` (it goes when the owner goes).
    explicit ToolTipWindow(QWidget *owner);
    ~ToolTipWindow() override;

    // Tools, in the order they were added. A tool whose control is destroyed
    // leaves the registry. Texts are kept up to their first NUL character.
    bool addTool(const Tool &tool);
    void deleteTool(const QWidget *id);
    int toolCount() const { return static_cast<int>(m_tools.size()); }
    std::optional<Tool> tool(int index) const;
    void updateTipText(const QWidget *id, const QString &text);

    // Delays in milliseconds. Automatic sets the initial delay and derives
    // the others (auto-pop 10 times, reshow a fifth of it); a negative time
    // (or for Automatic one below 1) returns to the defaults, which follow
    // the double-click time. Reading Automatic gives the initial delay.
    void setDelayTime(int kind, int milliseconds);
    int delayTime(int kind) const;

    Colour tipBackColor() const { return m_backColor; }
    void setTipBackColor(Colour c);
    Colour tipTextColor() const { return m_textColor; }
    void setTipTextColor(Colour c);
    // The widest a tip's text may be before it wraps, in pixels; -1 for no limit.
    int maxTipWidth() const { return m_maxWidth; }
    void setMaxTipWidth(int pixels);
    // Room around the text, in pixels.
    QMargins margin() const { return m_margin; }
    void setMargin(const QMargins &margin);
    bool balloon() const { return m_balloon; }
    void setBalloon(bool on);

    // The tool whose tip is up, or null; the text it shows.
    QWidget *shownTool() const { return isVisible() ? m_shown.data() : nullptr; }
    QString shownText() const { return m_shownText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(const QWidget *id) const;
    void forget(QObject *id);
    void watch(QWidget *w, bool on);
    void startShowTimer(int milliseconds);
    void showTip();
    void hideTip();
    void layoutAndPaint(const Tool &tool);

    std::vector<Tool> m_tools;
    QTimer m_showTimer;
    QTimer m_popTimer;
    QPointer<QWidget> m_hover; // the tool the mouse is over
    QPointer<QWidget> m_shown; // the tool whose tip is up
    QString m_shownText;
    QPoint m_mouse;              // last mouse position over the tool, global
    bool m_doneForVisit = false; // shown or dismissed: no tip again until the mouse leaves
    QElapsedTimer m_sinceHidden; // a tip that just went lets the next one come sooner

    int m_initial, m_autoPop, m_reshow;
    Colour m_backColor;
    Colour m_textColor;
    int m_maxWidth = -1;
    QMargins m_margin;
    bool m_balloon = false;
    QFont m_tipFont;
};
