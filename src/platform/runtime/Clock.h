#pragma once
// Time as the system sees it: ticks (sixtieths of a second), the wall clock as
// seconds since 1904-01-01 00:00 local time, and a way to let time pass while
// timers run but no user input is taken (the busy-file retry loop waits so).
// One clock is current per process; tests install a virtual one so that
// retries and timers run without waiting. The UI layer installs a clock whose
// sleepTicks also fires due timers.

#include <cstdint>

namespace kb {

class Clock {
public:
    virtual ~Clock() = default;
    // Sixtieths of a second since some fixed start; never goes back.
    virtual std::int64_t ticks() = 0;
    // Local wall-clock seconds since 1904-01-01 00:00 (no zone or DST shift applied).
    virtual double secondsSince1904() = 0;
    // Lets n ticks pass; timers may run meanwhile, user input is not taken.
    virtual void sleepTicks(std::int64_t n) = 0;
};

// The real clock: steady ticks, the system's local time, a real sleep.
class SystemClock : public Clock {
public:
    std::int64_t ticks() override;
    double secondsSince1904() override;
    void sleepTicks(std::int64_t n) override;
};

// A clock that moves only when told: sleepTicks advances it at once.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double startSecondsSince1904 = 3786912000.0 /* 2024-01-01 */)
        : seconds_(startSecondsSince1904) {}
    std::int64_t ticks() override { return ticks_; }
    double secondsSince1904() override { return seconds_ + static_cast<double>(ticks_) / 60.0; }
    void sleepTicks(std::int64_t n) override { advanceTicks(n); }
    void advanceTicks(std::int64_t n) { if (n > 0) ticks_ += n; }
    void setSecondsSince1904(double s) { seconds_ = s - static_cast<double>(ticks_) / 60.0; }

private:
    double seconds_;
    std::int64_t ticks_ = 0;
};

// The current clock (a SystemClock until another is installed).
Clock& currentClock();
// Installs a clock for the life of this object, restoring the previous one after.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// Shorthands for the current clock.
inline std::int64_t Ticks() { return currentClock().ticks(); }

} // namespace kb
