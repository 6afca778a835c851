/*
 * Keeps a timer's mode and period within range and turns each real change into a restart, raising
 * the generation before the backend is told.
 */
#include "platform/ui/controls/Timer.h"

#include "platform/ui/Backend.h"

namespace kb::ui {

void Timer::setMode(int m) {
    if (m < ModeOff || m > ModeMultiple) m = ModeOff;
    if (m == mode_) return;
    mode_ = m;
    reset();
}

void Timer::setPeriod(int ms) {
    if (ms < 1) ms = 1;
    if (ms == period_) return;
    period_ = ms;
    reset();
}

void Timer::reset() {
    ++generation_;
    changed(Property::Value);
    if (Backend* b = backend()) b->timerChanged(*this);
}

} // namespace kb::ui
