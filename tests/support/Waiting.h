#pragma once
// Letting a test's events run while it waits for something to happen.
#include <functional>

namespace support {

// Lets events run (timers, posted events, deferred deletes) until `done`
// holds or `timeoutMs` have passed; answers whether it held at the end.
bool WaitFor(const std::function<bool()> &done, int timeoutMs = 5000);

// Lets events run for `ms`.
void Settle(int ms);

} // namespace support
