#pragma once
// The time of the player program's clock windows: the date and time now in
// the clock's time zone, and a steady count of milliseconds for what moves
// by time. The program uses the system's clock; tests install one they set
// and move (tests/support/FakeClock.h).
#include <QDateTime>

namespace tessivo {

class Clock {
public:
    virtual ~Clock();
    // Now, in the clock's time zone.
    virtual QDateTime now() const = 0;
    // Milliseconds on a steady count that never goes back.
    virtual qint64 elapsedMs() const = 0;
};

// The installed clock, else the system's.
Clock &CurrentClock();
// Installs a clock (not owned); null puts the system's back.
void SetClock(Clock *clock);

} // namespace tessivo
