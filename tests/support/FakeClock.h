#pragma once
// A clock for the tests of the clock windows: a date and time in a time
// zone that the test sets and moves, and a steady count that moves with it.
// Installed while it lives.
#include "tessivo/core/Clock.h"

#include <QTimeZone>

namespace support {

class FakeClock : public tessivo::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(21, 0)),
                       const QTimeZone &zone = QTimeZone::systemTimeZone())
        : m_zone(zone), m_now(start.toTimeZone(m_zone))
    {
        tessivo::SetClock(this);
    }
    ~FakeClock() override { tessivo::SetClock(nullptr); }
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsed; }

    // Puts the time at `when` (the steady count moves on by the difference, never back).
    void set(const QDateTime &when)
    {
        const qint64 step = m_now.msecsTo(when);
        m_elapsed += step > 0 ? step : 0;
        m_now = when.toTimeZone(m_zone);
    }
    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_elapsed += ms > 0 ? ms : 0;
    }
    void advanceSeconds(qint64 s) { advanceMs(s * 1000); }
    void advanceMinutes(qint64 m) { advanceMs(m * 60000); }
    // The steady count alone (the wall clock stays).
    void advanceSteadyMs(qint64 ms) { m_elapsed += ms; }

private:
    QTimeZone m_zone;
    QDateTime m_now;
    qint64 m_elapsed = 0;
};

} // namespace support
