/*
 * Converts a sleep in ticks to clock units; zero or negative does nothing.
 */
#include "platform/headless/HeadlessClock.h"

#include "platform/headless/HeadlessBackend.h"

namespace kb::headless {

void HeadlessClock::sleepTicks(std::int64_t n) {
    if (n > 0) backend_.advanceUnits(n * kUnitsPerTick);
}

} // namespace kb::headless
