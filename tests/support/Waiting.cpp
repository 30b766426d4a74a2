#include "tests/support/Waiting.h"

#include <QDeadlineTimer>
#include <QTest>

namespace support {

bool WaitFor(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Short slices, so that a state that lasts a few milliseconds is still
    // seen; and what was seen is the answer (asked once more, a state that
    // has passed meanwhile would read as never reached).
    for (;;) {
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
}

void Settle(int ms)
{
    WaitFor([] { return false; }, ms);
}

} // namespace support
