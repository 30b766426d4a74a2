#pragma once
// The balloon control of a window: balloon tips with a bold title over the
// window's controls, windowed or windowless. A window that offers balloon
// help keeps one, attaches its tips while the balloon help is on and drops
// them all when it goes off or the window closes.
#include "controls/ToolTipWindow.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;

namespace ui {
class GraphicControl;
}

class BalloonTips {
public:
    // The values of AddTip's numbers.
    static constexpr int PlainStyle = 0, BalloonStyle = 1;
    static constexpr int NoIcon = 0, InformationIcon = 1, WarningIcon = 2, ErrorIcon = 3;

    // What a control's tip holds.
    struct TipInfo {
        QString text; // lines joined by "\n"
        QString title;
        int style = BalloonStyle;
        int icon = NoIcon;
        int visibleMs = 0;
        bool centred = false;
    };

    // The tips belong to `window` and go with it.
    explicit BalloonTips(QWidget *window);
    ~BalloonTips();
    BalloonTips(const BalloonTips &) = delete;
    BalloonTips &operator=(const BalloonTips &) = delete;

    // Attaches a tip to a control: while the mouse rests on it, the tip shows
    // the title and the text, whose "\r\n" (or "\n") break its lines, for
    // `visibleMs` milliseconds (at most 65,535). Style 1 is the balloon look,
    // 0 the plain one; icon 1 information, 2 warning, 3 error, 0 none; with
    // `centred` the tip sits centred under the control instead of at the
    // mouse. A control's second tip replaces its first.
    void AddTip(QWidget *control, const QString &text, int style, const QString &title, int icon, int visibleMs,
                int centred);
    // The same for a windowless control.
    void AddTip(ui::GraphicControl *control, const QString &text, int style, const QString &title, int icon,
                int visibleMs, int centred);
    // A tip text of several lines, joined by "\r\n".
    static QString Lines(std::initializer_list<const char *> lines);

    // Removes every tip attached here; with none attached it does nothing.
    void RemoveAllTips();

    // The dialogs' tips: balloons with the information icon, shown as long
    // as the mouse rests, at the mouse.
    struct DialogTip {
        QWidget *control;
        const char *text, *title;
    };
    void AddDialogTips(std::initializer_list<DialogTip> tips);
    // Brings the tips in line with the balloon-help setting `on`: `attach`
    // adds them when they are not shown, or every tip is removed; `shown`
    // tells whether they are.
    void FollowSetting(bool on, bool &shown, const std::function<void()> &attach);

    int TipCount() const;
    std::optional<TipInfo> Tip(const QWidget *control) const;
    std::optional<TipInfo> Tip(const ui::GraphicControl *control) const;

    // The window that shows the tips, for looking at what it shows.
    ToolTipWindow *tipWindow() const { return m_tips.data(); }

private:
    void attach(QWidget *id, const ui::GraphicControl *graphic, QWidget *holder, const QString &text, int style,
                const QString &title, int icon, int visibleMs, int centred);
    std::optional<TipInfo> find(const QWidget *id, const ui::GraphicControl *graphic) const;

    QPointer<QWidget> m_window;
    QPointer<ToolTipWindow> m_tips;
};
