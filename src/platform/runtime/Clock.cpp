/*
 * Keeps one process-wide pointer to the installed clock, where null selects a shared system clock
 * built on first use. Each scoped installation saves the pointer it replaces and puts it back, so
 * nested installations must end in reverse order.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace kb {

namespace {
Clock* gCurrent = nullptr;

SystemClock& systemClock() {
    static SystemClock c;
    return c;
}
} // namespace

std::int64_t SystemClock::ticks() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    // Multiplying before dividing keeps the fraction: 50000 microseconds give 3 ticks, where
    // dividing first would give 0.
    return duration_cast<microseconds>(steady_clock::now() - start).count() * 60 / 1000000;
}

double SystemClock::secondsSince1904() {
    // Local wall-clock time: the broken-down local time counted as if it were UTC.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::time_t asUtc = timegm(&local);
    constexpr double k1904to1970 = 2082844800.0;
    return static_cast<double>(asUtc) + k1904to1970;
}

void SystemClock::sleepTicks(std::int64_t n) {
    if (n > 0) std::this_thread::sleep_for(std::chrono::microseconds(n * 1000000 / 60));
}

Clock& currentClock() { return gCurrent ? *gCurrent : systemClock(); }

ScopedClock::ScopedClock(Clock& c) : previous_(gCurrent) { gCurrent = &c; }
ScopedClock::~ScopedClock() { gCurrent = previous_; }

} // namespace kb
