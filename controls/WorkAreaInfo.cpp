#include "controls/WorkAreaInfo.h"

#include "platform/core/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WorkAreaInfo::WorkAreaInfo(QWidget *window) : QObject(window), m_window(window)
{
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] {
        followScreen();
        SettingChanged(ScreenChange);
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
        followScreen();
        SettingChanged(ScreenChange);
    });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        if (!m_window || !m_window->windowHandle()) {
            followScreen();
            SettingChanged(ScreenChange);
        }
    });
    if (window)
        window->installEventFilter(this);
    followWindowHandle();
    followScreen();
}

WorkAreaInfo::~WorkAreaInfo() = default;

QScreen *WorkAreaInfo::screen() const
{
    if (m_window && m_window->windowHandle() && m_window->windowHandle()->screen())
        return m_window->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

QRect WorkAreaInfo::workArea() const
{
    QScreen *s = screen();
    return s ? s->availableGeometry() : QRect();
}

int WorkAreaInfo::WorkAreaLeft() const
{
    return twips::fromPixelsX(workArea().x());
}

int WorkAreaInfo::WorkAreaTop() const
{
    return twips::fromPixelsY(workArea().y());
}

int WorkAreaInfo::WorkAreaWidth() const
{
    return twips::fromPixelsX(workArea().width());
}

int WorkAreaInfo::WorkAreaHeight() const
{
    return twips::fromPixelsY(workArea().height());
}

void WorkAreaInfo::followScreen()
{
    QScreen *s = screen();
    if (s == m_screen)
        return;
    disconnect(m_areaConnection);
    m_screen = s;
    if (s)
        m_areaConnection =
            connect(s, &QScreen::availableGeometryChanged, this, [this] { SettingChanged(WorkAreaChange); });
}

void WorkAreaInfo::followWindowHandle()
{
    // The window's native handle exists once it is shown; from then on a move
    // to another screen is a change of screens.
    if (!m_window || !m_window->windowHandle() || m_handleConnection)
        return;
    m_handleConnection = connect(m_window->windowHandle(), &QWindow::screenChanged, this, [this] {
        followScreen();
        SettingChanged(ScreenChange);
    });
    followScreen();
}

bool WorkAreaInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)) {
        if (event->type() == QEvent::WinIdChange) {
            disconnect(m_handleConnection);
            m_handleConnection = {};
        }
        followWindowHandle();
    }
    return QObject::eventFilter(watched, event);
}
