#pragma once
// A tool-tip window: a registry of tools (the controls of one host window,
// each with a tip text) that watches the mouse over each tool by itself and
// shows the tool's tip after the initial delay, hides it after the auto-pop
// time, when the mouse leaves the tool or presses a button on it, and shows
// the next tool's tip after the shorter reshow delay while one was just up.
// The tip has a plain bordered look or a balloon look (a rounded window with
// a stem pointing at the mouse or the tool), and may carry a bold title line
// with an icon above its text. Tips show whether or not the host window is
// active.
//
// A tool is a control's own window or a windowless control (a label or
// image painted on its container): the tip window then follows the mouse
// over the container and shows the tip while it rests on the control.
#include "platform/core/Colours.h"
#include "platform/ui/GraphicControls.h"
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

    // Icons of the title line.
    enum Icon { NoIcon = 0, InformationIcon = 1, WarningIcon = 2, ErrorIcon = 3 };

    struct Tool {
        unsigned flags = 0;
        QPointer<QWidget> holder; // the window that holds the tool
        QPointer<QWidget> id;     // the tool; for a windowless tool its container
        QString text;
        // A windowless tool: the control on the container `id`.
        const ui::GraphicControl *graphic = nullptr;
        QString title; // a bold line above the text; empty for none
        int icon = NoIcon;
        int look = -1;      // 0 plain, 1 balloon, -1 the window's look
        int visibleMs = -1; // how long the tip stays up; -1 the auto-pop time
    };

    // The window belongs to `owner` (it goes when the owner goes).
    explicit ToolTipWindow(QWidget *owner);
    ~ToolTipWindow() override;

    // Tools, in the order they were added. A tool whose control is destroyed
    // leaves the registry. Texts are kept up to their first NUL character.
    bool addTool(const Tool &tool);
    void deleteTool(const QWidget *id, const ui::GraphicControl *graphic = nullptr);
    void deleteAllTools();
    int toolCount() const;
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

    // The tool whose tip is up, or null (for a windowless tool its
    // container and the control); the title and text it shows.
    QWidget *shownTool() const { return isVisible() ? m_shown.data() : nullptr; }
    const ui::GraphicControl *shownGraphic() const { return isVisible() ? m_shownGraphic : nullptr; }
    QString shownText() const { return m_shownText; }
    QString shownTitle() const { return m_shownTitle; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(const QWidget *id, const ui::GraphicControl *graphic = nullptr) const;
    bool hostsTools(const QWidget *w) const;
    bool graphicAlive(const Tool &tool) const;
    void dropDeadGraphics();
    // The tool under a point of `w` (global position): a visible windowless
    // tool on it first, else its own.
    int toolAt(QWidget *w, QPoint global) const;
    void hoverTool(QWidget *w, const ui::GraphicControl *graphic, QPoint global);
    void leaveTool();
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
    const ui::GraphicControl *m_hoverGraphic = nullptr;
    QPointer<QWidget> m_shown; // the tool whose tip is up
    const ui::GraphicControl *m_shownGraphic = nullptr;
    QString m_shownText;
    QString m_shownTitle;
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
    QFont m_titleFont;
};
