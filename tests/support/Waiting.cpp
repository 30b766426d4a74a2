#include "tests/support/Waiting.h"

#include <QDeadlineTimer>
#include <QTest>

namespace support {

bool WaitFor(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Short slices, so that a state that lasts a few milliseconds is still seen.
    while (!done() && !deadline.hasExpired())
        QTest::qWait(2);
    return done();
}

void Settle(int ms)
{
    WaitFor([] { return false; }, ms);
}

} // namespace support
