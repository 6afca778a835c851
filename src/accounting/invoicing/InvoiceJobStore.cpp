/*
 * Books a new job in production or frees one, each as a single Posting that locks the record file
 * and index, plans the change and then commits. A return before the commit leaves both files as
 * they were.
 */
#include "accounting/invoicing/InvoiceJobStore.h"

#include <string>

#include "platform/ui/dialogs/Dialogs.h"
#include "records/njobRec.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"

namespace kb {

NewJobSave saveNewProductionJob(const njobRec& job) {
    Posting posting("Job " + std::to_string(job.jobNumber()) + " booked in production");
    if (!posting.lock(jobPairFiles(JobStore::kJobs))) return NewJobSave::Failed;
    std::int32_t savedAsNew = -1;
    // A refused plan means the number is taken only when it set savedAsNew to 0; the initial -1
    // left in place reports a plain failure.
    if (!planJobSave(posting, job, job.jobNumber(), false, JobStore::kJobs, savedAsNew))
        return savedAsNew == 0 ? NewJobSave::NumberTaken : NewJobSave::Failed;
    return posting.commit() ? NewJobSave::Saved : NewJobSave::Failed;
}

void tellNumberTaken(std::int32_t number) {
    ui::MsgBox("Not Saved! Job number " + std::to_string(number) + " already exists.", ui::mb::OK | ui::mb::Caution,
               "Important");
}

bool freeProductionJob(std::int32_t number) {
    // Freed entries carry number 0, so a search for 0 could match one of them.
    if (number <= 0) return false;
    Posting posting("Job " + std::to_string(number) + " freed in production");
    if (!posting.lock(jobPairFiles(JobStore::kJobs))) return false;
    if (!planJobFree(posting, number, JobStore::kJobs)) return false;
    return posting.commit();
}

} // namespace kb
