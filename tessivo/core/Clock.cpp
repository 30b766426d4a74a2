#include "tessivo/core/Clock.h"

#include <QElapsedTimer>

namespace tessivo {

namespace {

class SystemClock : public Clock {
public:
    SystemClock() { m_started.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return m_started.elapsed(); }

private:
    QElapsedTimer m_started;
};

Clock *installed = nullptr;

} // namespace

Clock::~Clock() = default;

Clock &CurrentClock()
{
    static SystemClock system;
    return installed ? *installed : system;
}

void SetClock(Clock *clock)
{
    installed = clock;
}

} // namespace tessivo
