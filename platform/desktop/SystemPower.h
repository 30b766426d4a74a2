#pragma once
// Powering the computer off, restarting it or ending the user's session,
// through the desktop's login manager (logind, org.freedesktop.login1 on the
// system bus). No request is forced: logind honours the inhibitors that
// other programs hold, and a request that needs someone to type a password
// is refused rather than asked for (interactive is false). The program
// installs the real one (LogindPower on the system bus); tests install a
// fake or point LogindPower at a bus of their own.
#include <QDBusConnection>
#include <QString>

namespace desktop {

// The answer of one call: ok, or the D-Bus error's name and message; for
// canPowerOff the manager's word ("yes", "no", "challenge", "na").
struct PowerAnswer {
    bool ok = false;
    QString value;
    QString errorName;
    QString errorMessage;
};

class SystemPower {
public:
    virtual ~SystemPower();
    virtual PowerAnswer canPowerOff() = 0;
    virtual PowerAnswer powerOff() = 0;
    virtual PowerAnswer reboot() = 0;
    // Ends the user's own session (logs out).
    virtual PowerAnswer terminateSession() = 0;
};

class LogindPower : public SystemPower {
public:
    // How long a call waits for the manager's answer.
    static constexpr int DefaultTimeoutMs = 5000;
    explicit LogindPower(QDBusConnection bus, int timeoutMs = DefaultTimeoutMs);

    PowerAnswer canPowerOff() override;
    PowerAnswer powerOff() override;
    PowerAnswer reboot() override;
    PowerAnswer terminateSession() override;

private:
    PowerAnswer call(const QString &method, const QVariantList &arguments, bool textAnswer);
    QDBusConnection m_bus;
    int m_timeoutMs;
};

// The program's one; null until one is installed (then every call answers
// an error, nothing is asked of any bus).
SystemPower *CurrentSystemPower();
// Installs it (not owned); null removes it.
void SetSystemPower(SystemPower *power);

} // namespace desktop
