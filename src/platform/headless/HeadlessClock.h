#pragma once
// The headless backend's clock: virtual time that moves only when a test
// advances it or the program lets time pass (sleepTicks), firing the due
// timers in order on the way. Time is kept in 1/3000 s so that both ticks
// (1/60 s) and timer periods (ms) are exact.

#include "platform/runtime/Clock.h"

namespace kb::headless {

class HeadlessBackend;

class HeadlessClock : public kb::Clock {
public:
    static constexpr std::int64_t kUnitsPerSecond = 3000, kUnitsPerTick = 50, kUnitsPerMs = 3;

    explicit HeadlessClock(HeadlessBackend& backend, double startSecondsSince1904 = 3786912000.0 /* 2024-01-01 */)
        : backend_(backend), start_(startSecondsSince1904) {}

    std::int64_t ticks() override { return units_ / kUnitsPerTick; }
    double secondsSince1904() override { return start_ + static_cast<double>(units_) / kUnitsPerSecond; }
    // Lets n ticks pass, running the timers that come due.
    void sleepTicks(std::int64_t n) override;
    void setSecondsSince1904(double s) { start_ = s - static_cast<double>(units_) / kUnitsPerSecond; }

    std::int64_t units() const { return units_; }
    std::int64_t milliseconds() const { return units_ / kUnitsPerMs; }

private:
    friend class HeadlessBackend;
    HeadlessBackend& backend_;
    double start_;
    std::int64_t units_ = 0;
};

} // namespace kb::headless
