#include "jobs/miscJobHandOver.h"

#include <string>
#include <vector>

#include "records/AppState.h"
#include "records/store/JobPosting.h"
#include "records/store/JobStore.h"
#include "records/store/Posting.h"

namespace kb {

JobHandOver handMiscJobToProduction(AppState& app, bool replaceWhenThere) {
    app.savedAsNew = 0;
    const std::int32_t number = app.grec.jobNumber();
    if (number == 0) return JobHandOver::Failed;
    Posting posting("Job " + std::to_string(number) + " to production");
    std::vector<std::filesystem::path> files = jobPairFiles(JobStore::kJobs);
    for (const auto& f : jobPairFiles(JobStore::kQuotes)) files.push_back(f);
    if (!posting.lock(files)) return JobHandOver::Failed;

    const njobRec job = app.grec;
    std::int32_t savedAsNew = -1;
    bool replaced = false;
    if (!planJobSave(posting, job, number, false, JobStore::kJobs, savedAsNew)) {
        // Anything but "the number is there" (a damaged index that could not
        // be rebuilt) has been reported and stops the hand-over.
        if (savedAsNew != 0) return JobHandOver::Failed;
        if (!replaceWhenThere) return JobHandOver::AlreadyThere;
        if (!planJobSave(posting, job, number, true, JobStore::kJobs, savedAsNew)) return JobHandOver::Failed;
        replaced = true;
    }
    // A job never saved as a quote has no quote entry to free.
    planJobFree(posting, number, JobStore::kQuotes);
    if (!posting.commit()) return JobHandOver::Failed;
    app.savedAsNew = replaced ? 0 : 1;
    return replaced ? JobHandOver::Replaced : JobHandOver::Added;
}

} // namespace kb
