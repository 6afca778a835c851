#pragma once
// The job an entry window was filled from. An entry window stores only into
// that job: once another job has been started, loaded or recalled, a window
// left open from the earlier one must not write its entries into the new one.

#include <cstdint>

namespace kb {

namespace ui {
class Window;
}

class JobOwner {
public:
    // The window now shows the current job.
    void take();
    // The current job is still the one the window was filled from.
    bool isCurrent() const;
    // True when the window may store into the current job. Otherwise the
    // estimator is told that nothing was stored, the window closes, and the
    // result is false.
    bool mayStore(ui::Window& window) const;

private:
    std::int32_t number_ = 0;
    std::uint64_t generation_ = 0;
};

// The message of a window left over from another job.
extern const char* const kAnotherJobMessage;

} // namespace kb
