#include "jobs/miscJobHandOver.h"

#include <filesystem>
#include <string>
#include <vector>

#include "records/AppState.h"
#include "records/materialRec.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"
#include "records/store/RecordAccess.h"

namespace kb {

JobHandOver planMiscJobHandOver(AppState& app, bool replaceWhenThere, bool bookPaper, Posting& posting) {
    const std::int32_t number = app.grec.jobNumber();
    if (number == 0) return JobHandOver::Failed;
    std::vector<std::filesystem::path> files = jobPairFiles(JobStore::kJobs);
    for (const auto& f : jobPairFiles(JobStore::kQuotes)) files.push_back(f);
    if (bookPaper) {
        files.push_back(paperStockFile(app));
        files.push_back(PaperOrders::requirementsFile());
        if (!makePaperOrdersFolder()) return JobHandOver::Failed;
    }
    if (!posting.lock(files)) return JobHandOver::Failed;

    const njobRec job = app.grec;
    std::int32_t savedAsNew = -1;
    JobHandOver planned = JobHandOver::Added;
    if (!planJobSave(posting, job, number, false, JobStore::kJobs, savedAsNew)) {
        // Anything but "the number is there" (a damaged index that could not
        // be rebuilt) has been reported and stops the hand-over.
        if (savedAsNew != 0) return JobHandOver::Failed;
        if (!replaceWhenThere) return JobHandOver::AlreadyThere;
        if (!planJobSave(posting, job, number, true, JobStore::kJobs, savedAsNew)) return JobHandOver::Failed;
        planned = JobHandOver::Replaced;
    }
    // A job never saved as a quote has no quote entry to free.
    planJobFree(posting, number, JobStore::kQuotes);
    if (bookPaper) {
        // Booked as the posting will leave the files: the stock and the
        // requirements change with the job or not at all.
        RecordAccess access(posting);
        materialRec work;
        if (!checkPaperAvailability(app, work, true, access)) return JobHandOver::Failed;  // told
    }
    return planned;
}

JobHandOver handMiscJobToProduction(AppState& app, bool replaceWhenThere, bool bookPaper) {
    app.savedAsNew = 0;
    Posting posting("Job " + std::to_string(app.grec.jobNumber()) + " to production");
    const JobHandOver planned = planMiscJobHandOver(app, replaceWhenThere, bookPaper, posting);
    if (planned != JobHandOver::Added && planned != JobHandOver::Replaced) return planned;
    if (!posting.commit()) return JobHandOver::Failed;
    app.savedAsNew = planned == JobHandOver::Added ? 1 : 0;
    return planned;
}

} // namespace kb
