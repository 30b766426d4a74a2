#pragma once
// The system-information control of a window: the work area (the part of
// the window's screen that panels and docks leave free) in twips, and a
// notice when it changes. SettingChanged carries 1 when the work area of
// the window's screen changed and 2 when a screen came or went or the
// window moved to another screen.
#include "platform/ui/Event.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>

class QScreen;
class QWidget;

class WorkAreaInfo : public QObject {
    Q_OBJECT
public:
    static constexpr int WorkAreaChange = 1;
    static constexpr int ScreenChange = 2;

    explicit WorkAreaInfo(QWidget *window);
    ~WorkAreaInfo() override;

    int WorkAreaLeft() const;
    int WorkAreaTop() const;
    int WorkAreaWidth() const;
    int WorkAreaHeight() const;

    // The screen the values come from: the window's, else the primary one.
    QScreen *screen() const;

    ui::Event<int> SettingChanged;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect workArea() const;
    void followScreen();
    void followWindowHandle();

    QPointer<QWidget> m_window;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_areaConnection;
    QMetaObject::Connection m_handleConnection;
};
