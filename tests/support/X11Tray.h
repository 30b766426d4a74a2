#pragma once
// An X11 system tray for the tests on an X server of their own: another X
// client (build/tests/support/suite_x11tray) that owns the screen's tray
// selection for as long as the object lives, and announces itself as a tray
// manager does. It docks nothing.
#include <QProcess>
#include <QString>

namespace support {

class X11TrayStub {
public:
    X11TrayStub();
    ~X11TrayStub(); // the tray goes
    X11TrayStub(const X11TrayStub &) = delete;
    X11TrayStub &operator=(const X11TrayStub &) = delete;

    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    bool m_ready = false;
    QString m_error;
};

} // namespace support
