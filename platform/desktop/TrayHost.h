#pragma once
// Whether the desktop has a place for tray icons, and when that changes.
// Two kinds of tray exist: a StatusNotifierWatcher on the session bus with a
// host registered (the icon and its menu go over D-Bus), and the X11 system
// tray (a window owning the screen's _NET_SYSTEM_TRAY_Sn selection, which
// docks the icon). A desktop may have either, both or neither: a default
// GNOME session, for one, has neither.
#include <QDBusConnection>
#include <QObject>
#include <memory>

class QDBusServiceWatcher;

namespace desktop {

class TrayHost : public QObject {
    Q_OBJECT
public:
    explicit TrayHost(QObject *parent = nullptr);
    ~TrayHost() override;

    // A StatusNotifierWatcher with a host is on the session bus.
    bool busHost() const { return m_busHost; }
    // An X11 system tray owns its selection on the program's screen.
    bool x11Tray() const;

signals:
    // One of the two answers changed.
    void changed();

private slots:
    // The watcher's own news of hosts coming and going.
    void hostNews();

private:
    struct X11Tray;
    // Asks the watcher whether a host is registered; `wait` for the answer,
    // else take it when it comes.
    void askBus(bool wait);
    void setBusHost(bool on);

    QDBusConnection m_bus;
    QDBusServiceWatcher *m_busWatch = nullptr;
    bool m_busHost = false;
    int m_busQuestion = 0;
    std::unique_ptr<X11Tray> m_x11;
};

} // namespace desktop
