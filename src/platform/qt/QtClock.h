#pragma once
// The program's clock while the Qt backend runs: real time, and waits that
// let due timers fire but take no user input (the busy-file retry loop).

#include "platform/runtime/Clock.h"

#include <functional>

class QWidget;

namespace kb::ui {

class QtClock : public kb::Clock {
public:
    std::int64_t ticks() override { return system_.ticks(); }
    double secondsSince1904() override { return system_.secondsSince1904(); }
    void sleepTicks(std::int64_t n) override;
    // Told when a wait begins and ends, so timers may fire inside it.
    std::function<void(bool)> waiting;
    // The content of the window that takes input during waits, or null:
    // while it is shown, clicks and keys reach it (and nothing else).
    std::function<QWidget*()> inputWindow;

private:
    kb::SystemClock system_;
};

} // namespace kb::ui
