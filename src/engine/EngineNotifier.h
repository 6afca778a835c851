#pragma once
// How a price calculation tells the person at the screen that it could not
// price a job (a sheet larger than every standard size, a job kind not yet
// priced, a standard that would divide by zero). The engine never opens a
// window: the windows implement this interface, batch callers (schedules,
// price lists, reports) and tests record what was reported.

#include <string>
#include <vector>

namespace kb {

class EngineNotifier {
public:
    virtual ~EngineNotifier() = default;
    // A calculation failed; text is the message as the estimator should read
    // it, title the message box's title (empty for none).
    virtual void pricingFailed(const std::string& text, const std::string& title) = 0;
};

// Hands each failure to the current kb::notifier() as a message box with the
// caution icon: what the running program uses until a window installs its own.
class MessageBoxEngineNotifier : public EngineNotifier {
public:
    void pricingFailed(const std::string& text, const std::string& title) override;
};

// Keeps every failure, shows nothing. For tests and for callers that price
// many jobs and list the failures afterwards.
class RecordingEngineNotifier : public EngineNotifier {
public:
    struct Failure {
        std::string text;
        std::string title;
    };
    void pricingFailed(const std::string& text, const std::string& title) override {
        failures.push_back({text, title});
    }
    std::vector<Failure> failures;
};

// The notifier the thin wrappers (refreshJobPrices(), calcSheetJobPrice(q), ...)
// report through: a MessageBoxEngineNotifier until one is installed.
EngineNotifier& engineNotifier();

class ScopedEngineNotifier {
public:
    explicit ScopedEngineNotifier(EngineNotifier& n);
    ~ScopedEngineNotifier();
    ScopedEngineNotifier(const ScopedEngineNotifier&) = delete;
    ScopedEngineNotifier& operator=(const ScopedEngineNotifier&) = delete;

private:
    EngineNotifier* previous_;
};

} // namespace kb
