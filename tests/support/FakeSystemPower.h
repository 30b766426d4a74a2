#pragma once
// The login manager played by the test (platform/desktop/SystemPower.h):
// each request written down ("CanPowerOff", "PowerOff", ...) and answered
// as set. It never powers anything off. Installed while it lives.
#include "platform/desktop/SystemPower.h"

#include <QStringList>

namespace support {

class FakeSystemPower : public desktop::SystemPower {
public:
    FakeSystemPower() { desktop::SetSystemPower(this); }
    ~FakeSystemPower() override { desktop::SetSystemPower(nullptr); }
    FakeSystemPower(const FakeSystemPower &) = delete;
    FakeSystemPower &operator=(const FakeSystemPower &) = delete;

    QStringList calls;
    // CanPowerOff's word; the requests' answer (refused: this error).
    QString can = QStringLiteral("yes");
    bool refuse = false;
    QString errorMessage = QStringLiteral("Operation not permitted");

    desktop::PowerAnswer canPowerOff() override
    {
        calls << QStringLiteral("CanPowerOff");
        return {true, can, {}, {}};
    }
    desktop::PowerAnswer powerOff() override { return request(QStringLiteral("PowerOff")); }
    desktop::PowerAnswer reboot() override { return request(QStringLiteral("Reboot")); }
    desktop::PowerAnswer terminateSession() override { return request(QStringLiteral("TerminateSession")); }

private:
    desktop::PowerAnswer request(const QString &method)
    {
        calls << method;
        if (refuse)
            return {false, {}, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), errorMessage};
        return {true, {}, {}, {}};
    }
};

} // namespace support
