#pragma once
// A timer: off, single (fires once, then turns itself off) or multiple
// (fires every period). Periods are milliseconds. Changing the mode or the
// period restarts the count from now. Timers fire on the event loop and while
// the program lets time pass (Clock::sleepTicks), never in the middle of a
// handler. The backend schedules; it calls UserInput::timerFired when due.

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class Timer : public Control {
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
    Timer() : Control(ControlKind::Timer) { setVisible(false); }

    int mode() const { return mode_; }
    void setMode(int m);
    int period() const { return period_; }
    void setPeriod(int ms);
    // Restarts the count of the current period from now.
    void reset();
    // A serial number that changes on every restart, so a backend can tell a
    // rescheduled timer from one still counting.
    unsigned generation() const { return generation_; }

    std::function<void()> Action;
    virtual void onAction() { if (Action) Action(); }

private:
    friend class UserInput;
    friend class Window;
    int mode_ = ModeOff;
    int period_ = 1000;
    unsigned generation_ = 0;
};

} // namespace kb::ui
