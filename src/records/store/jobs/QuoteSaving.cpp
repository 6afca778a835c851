#include "records/store/jobs/QuoteSaving.h"

#include <optional>
#include <string>

#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/HeldMessages.h"
#include "records/Notifier.h"
#include "records/materialRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"

namespace kb {

namespace {

constexpr const char* kImportant = "Important";
constexpr const char* kProblem = "Problem saving quote.";

bool is(const AppState& app, const char* keyword) { return equalsText(app.pendingAction, keyword); }

bool quoteSource(const AppState& app) { return is(app, "QUOTE") || is(app, "BQUOTE") || is(app, "QSAVE"); }

void caution(const std::string& text) { notifier().MsgBox(text, msg::kCaution, kImportant); }

// A combined quote's member: loaded into App.grec when found. Not found: the
// message (none while pendingAction is "PAPER") and nothing.
std::optional<std::string> lookupMember(AppState& app, std::int32_t number) {
    if (number <= 0) return std::nullopt;
    const bool quotes = quoteSource(app);
    if (!getJob(app, number, quotes ? JobStore::kQuotes : JobStore::kJobs)) {
        if (!is(app, "PAPER")) caution(quotes ? "Can't find that quote." : "Can't find that job.");
        return std::nullopt;
    }
    app.price[6] = app.grec.price(1).toDouble();
    for (int b = 1; b <= 5; ++b) app.price[b] = app.grec.price(b + 1).toDouble();
    return app.grec.description();
}

// Marks the member now in App.grec as merged and rewrites it in "quotes".
void resaveMember(AppState& app) {
    app.grec.set_category(20);
    const std::int32_t n = app.grec.jobNumber();
    if (!saveAny(app, n, true, JobStore::kQuotes)) caution("Quote " + std::to_string(n) + " is missing and cannot be resaved!");
}

// A quote save that failed is told once: "Problem saving quote.", then what
// the files said of it (which file could not be opened, and why).
class SaveProblem {
public:
    // Runs one step of the save with the files' notices held: kept for the
    // one message when the step fails, shown as they came when it succeeds.
    template <class Step>
    bool step(Step&& s) {
        HeldMessages held;
        const bool ok = s();
        if (ok) held.release();
        else told_ += (told_.empty() ? "" : " ") + held.take();
        return ok;
    }
    QuoteSave tell() const {
        caution(told_.empty() ? std::string(kProblem) : std::string(kProblem) + " " + told_);
        return QuoteSave::Failed;
    }

private:
    std::string told_;
};

// Which of the quote and job files carry number. False (the reason kept by
// problem) when either could not be read: whether the number is taken is
// then unknown, and nothing may be stored under it.
bool lookUpStored(SaveProblem& problem, std::int32_t number, bool& asQuote, bool& asJob) {
    return problem.step([&] {
        njobRec found;
        const JobStore::Lookup job = JobStore::lookup(found, number, JobStore::kJobs);
        if (job == JobStore::Lookup::Unreadable) return false;
        const JobStore::Lookup quote = JobStore::lookup(found, number, JobStore::kQuotes);
        asJob = job == JobStore::Lookup::Found;
        asQuote = quote == JobStore::Lookup::Found;
        return quote != JobStore::Lookup::Unreadable;
    });
}

} // namespace

QuoteSave saveQuote(AppState& app, SaveFollowUps& next) {
    SaveProblem problem;
    // The job in hand keeps no number once its quote was deleted or handed
    // over: it is stored as a new quote under a number drawn now.
    if (app.grec.jobNumber() == 0 && !problem.step([&] { return nextJobNumber(app); })) return problem.tell();
    const std::int32_t n = app.grec.jobNumber();
    bool asJob = false, asQuote = false;
    if (!lookUpStored(problem, n, asQuote, asJob)) return problem.tell();

    if (!asJob && !asQuote) {
        // A quotation or estimate goes out only under a number that was
        // stored: never one that no record carries.
        if (!problem.step([&] { return saveAny(app, n, false, JobStore::kQuotes); })) return problem.tell();
        notifier().MsgBox("Quote has been saved.");
        app.savedAsNew = 0;
        if (is(app, "WQTE")) next.makeWrittenQuote();
        if (is(app, "EQTE")) next.printOrEmailEstimate();
        return QuoteSave::Stored;
    }

    if (is(app, "WQTE")) {
        next.makeWrittenQuote();
        return QuoteSave::Stored;
    }
    if (is(app, "BQUOTE")) return QuoteSave::Stored;
    if (is(app, "EQTE")) {
        if (!app.grec.isJobType('M')) next.closeCalcSummary();
        next.printOrEmailEstimate();
    } else if (!app.grec.isJobType('C')) {
        // A failed save keeps the record under the number it came with and
        // the window it was saved from: nothing of the edit is lost.
        const bool ok = problem.step([&] {
            return nextJobNumber(app) && saveAny(app, app.grec.jobNumber(), false, JobStore::kQuotes);
        });
        if (!ok) {
            app.grec.set_jobNumber(n);
            return problem.tell();
        }
        if (!app.grec.isJobType('M')) next.closeCalcSummary();
        caution("Quote has been saved with new quote number " + std::to_string(app.grec.jobNumber()) + ".");
    } else {
        // A combined quote keeps its number, which its members point at: it
        // is rewritten in place when it is a stored quote, and never reported
        // as saved when nothing was written.
        if (!asQuote || !problem.step([&] { return saveAny(app, n, true, JobStore::kQuotes); }))
            return problem.tell();
        next.closeCalcSummary();
        notifier().MsgBox("Quote has been saved.");
    }
    if (!is(app, "KBTE")) app.pendingAction = "RSAVE";
    next.showMainMenu();
    return QuoteSave::Stored;
}

bool resaveJob(AppState& app, SaveFollowUps& next) {
    // A damaged job is refused before anything is written: the booking
    // after the save could not store its sizes.
    if (!jobNumbersSound(app)) return false;
    const std::int32_t n = app.grec.jobNumber();
    // Number 0 marks a free place (a job whose quote was just freed carries
    // it): it never names a job to overwrite.
    if (n == 0 || !saveAny(app, n, true, JobStore::kJobs)) {
        caution("Existing Job " + std::to_string(n) +
                " not found. This function only for use for existing jobs not outstanding quotes.");
        return false;
    }
    materialRec work;
    checkPaperAvailability(app, work, true);
    app.pendingAction = "JSAVE";
    notifier().MsgBox("Job has been saved.");
    if (!app.grec.isJobType('M')) next.closeCalcSummary();
    next.showMainMenu();
    return true;
}

bool combResave(AppState& app, const njobRec& rec) {
    const njobRec kept = app.grec;
    app.grec = rec;
    const bool ok = rec.jobNumber() != 0 && saveAny(app, rec.jobNumber(), true, JobStore::kJobs);
    if (!ok) caution("Job not found, resave failed!");
    app.grec = kept;
    return ok;
}

void makeBquote(AppState& app, njobRec& rec) {
    auto describe = [&rec](int line, const std::string& d) { rec.set_miscLineDesc(line, Left(d, 35)); };
    for (int k = 1; k <= 3; ++k) {
        if (rec.combinedJobNums(k) <= 0) continue;
        auto d = lookupMember(app, rec.combinedJobNums(k));
        if (!d) continue;
        describe(k + 1, *d);
        resaveMember(app);
    }
    if (auto d = lookupMember(app, rec.combinedJobNums(0))) {
        describe(1, *d);
        app.grec.set_combinedJobNums(2, rec.jobNumber());
        resaveMember(app);
    }
    app.grec = rec;
    app.pendingAction = "BQUOTE";
}

std::string lookupJobForCombine(AppState& app, std::int32_t number) {
    if (number <= 0) return {};
    if (auto d = lookupMember(app, number)) return *d;
    return is(app, "PAPER") ? "notFound" : "";
}

std::optional<std::string> loadCombinePart(AppState& app, std::int32_t number) { return lookupMember(app, number); }

bool saveCombinedQuote(AppState& app) {
    const std::int32_t n = app.grec.jobNumber();
    SaveProblem problem;
    bool asQuote = false, asJob = false;
    // Number 0 marks a free place: it never names a quote to write.
    bool ok = n != 0 && lookUpStored(problem, n, asQuote, asJob);
    if (ok && !asQuote && !asJob) {
        ok = problem.step([&] { return saveAny(app, n, false, JobStore::kQuotes); });
        if (ok) notifier().MsgBox("Quote has been saved.");
    } else if (ok) {
        // Recalled and changed in the window: the changes are kept where the
        // combined quote is stored, under its own number.
        ok = problem.step([&] { return saveAny(app, n, true, asQuote ? JobStore::kQuotes : JobStore::kJobs); });
    }
    if (!ok) problem.tell();
    return ok;
}

bool freeCombinedQuote(AppState& app, const njobRec& combined) {
    const std::int32_t n = combined.jobNumber();
    if (n <= 0) return false;
    const njobRec kept = app.grec;
    app.grec.set_jobNumber(0);
    if (!saveAny(app, n, true, JobStore::kQuotes)) {
        app.grec = kept;
        return false;
    }
    // The first part no longer belongs to a combined quote that is gone.
    njobRec first;
    const std::int32_t p = combined.combinedJobNums(0);
    if (p > 0 && JobStore::find(first, p, JobStore::kQuotes) && first.combinedJobNums(2) == n) {
        first.set_combinedJobNums(2, 0);
        std::int32_t savedAsNew = 0;
        JobStore::save(first, p, true, JobStore::kQuotes, savedAsNew);
    }
    return true;
}

bool saveMyInvoice(AppState& app, DataStream& stream, std::int32_t position) {
    if (writeAccountRec(stream, app.invoice, position)) return true;
    caution("Error saving file! Please contact Kestrelbid support.");
    return false;
}

} // namespace kb
