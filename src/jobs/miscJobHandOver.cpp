#include "jobs/miscJobHandOver.h"

#include "records/AppState.h"
#include "records/store/JobStore.h"

namespace kb {

JobHandOver handMiscJobToProduction(AppState& app, bool replaceWhenThere) {
    app.savedAsNew = 0;
    const std::int32_t number = app.grec.jobNumber();
    std::int32_t savedAsNew = -1;
    bool replaced = false;
    if (!JobStore::save(app.grec, number, false, JobStore::kJobs, savedAsNew)) {
        // Anything but "the number is there" (a damaged index that could not
        // be rebuilt) has been reported and stops the hand-over.
        if (savedAsNew != 0) return JobHandOver::Failed;
        if (!replaceWhenThere) return JobHandOver::AlreadyThere;
        if (!JobStore::save(app.grec, number, true, JobStore::kJobs, savedAsNew)) return JobHandOver::Failed;
        replaced = true;
    }
    // The quote's entry is freed by writing the job over it under number 0;
    // a job never saved as a quote has none.
    njobRec freed = app.grec;
    freed.set_jobNumber(0);
    std::int32_t unused = 0;
    JobStore::save(freed, number, true, JobStore::kQuotes, unused);
    app.savedAsNew = replaced ? 0 : 1;
    return replaced ? JobHandOver::Replaced : JobHandOver::Added;
}

} // namespace kb
