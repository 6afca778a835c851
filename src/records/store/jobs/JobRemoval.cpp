#include "records/store/jobs/JobRemoval.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

bool isMiscCredit(const njobRec& job) { return job.isJobType('M') && job.price(1) < Currency{}; }

njobRec jobAsRemoved(const njobRec& job, std::uint32_t now) {
    njobRec out = job;
    out.set_dueDate(now);
    if (out.isJobType('M')) {
        out.set_status(9);
        out.set_category(20);
    }
    // The mark always fits: the description is cut first, so no text is
    // lost after it and the length byte counts exactly what is stored.
    constexpr std::string_view mark = " [ns]";
    const std::size_t keep = std::min<std::size_t>(out.description_len(), kRemovedDescriptionMax - mark.size());
    std::string d = out.description_bytes().substr(0, keep);
    d += mark;
    out.set_description_bytes(d);
    out.set_description_len(static_cast<std::uint8_t>(d.size()));
    return out;
}

RemovalPlan planJobRemoval(Posting& posting, const njobRec& removed, std::int32_t number,
                           std::int32_t removalAccount) {
    if (number == 0) return RemovalPlan::NotInProduction;
    std::vector<std::filesystem::path> files = jobPairFiles(JobStore::kJobs);
    if (removalAccount > 0)
        for (const auto& f : jobPairFiles(removalAccount)) files.push_back(f);
    if (!posting.lock(files)) return RemovalPlan::Busy;

    // Looked up under the lock (by the index): another workstation may have
    // invoiced or removed the job since the window was filled.
    njobRec freed = removed;
    freed.set_jobNumber(0);
    std::int32_t unused = 0;
    if (!planJobSave(posting, freed, number, true, JobStore::kJobs, unused)) return RemovalPlan::NotInProduction;
    if (removalAccount > 0) {
        // Number -1 is never on file: the copy is always added, as an
        // invoiced job's is.
        std::int32_t savedAsNew = -1;
        if (!planJobSave(posting, removed, -1, false, removalAccount, savedAsNew)) return RemovalPlan::NotStored;
    }
    return RemovalPlan::Planned;
}

QuoteDeletion planQuoteDeletion(Posting& posting, std::int32_t number) {
    if (number == 0) return QuoteDeletion::NotFound;
    if (!posting.lock(jobPairFiles(JobStore::kQuotes))) return QuoteDeletion::Busy;
    return planJobFree(posting, number, JobStore::kQuotes) ? QuoteDeletion::Planned : QuoteDeletion::NotFound;
}

} // namespace kb
