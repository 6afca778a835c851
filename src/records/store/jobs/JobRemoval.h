#pragma once
// Taking a job out of production without invoicing it, and deleting a saved
// quote: each one posting, so the freed record and its index entry (and, for
// a removed job, its copy in the job history of the shop's account for
// removals) reach the disk together or not at all.

#include <cstdint>

#include "records/njobRec.h"
#include "records/store/Posting.h"

namespace kb {

// A misc job whose first price is negative: a credit. It leaves production
// without going to any job history.
bool isMiscCredit(const njobRec& job);

// The job as it leaves production: due now; a misc job at the last stage and
// in the category of work not charged; " [ns]" after its description, which
// is cut first so the whole stays within kRemovedDescriptionMax bytes.
constexpr std::size_t kRemovedDescriptionMax = 35;
njobRec jobAsRemoved(const njobRec& job, std::uint32_t now);

enum class RemovalPlan {
    Planned,
    Busy,             // a file stayed busy; the opener has told the user
    NotInProduction,  // jobfile holds no job of that number
    NotStored,        // the history copy could not be planned
};

// Locks jobfile with its index (and the history pair of removalAccount when
// it is above 0) and plans: removed appended to that history, and the record
// and index entry of job number in jobfile freed. A removalAccount of 0
// (a misc credit) plans no history copy.
RemovalPlan planJobRemoval(Posting& posting, const njobRec& removed, std::int32_t number,
                           std::int32_t removalAccount);

enum class QuoteDeletion {
    Planned,
    Busy,      // told by the opener
    NotFound,  // quotes holds no quote of that number
};

// Locks the quote pair and plans freeing quote number's record and entry.
QuoteDeletion planQuoteDeletion(Posting& posting, std::int32_t number);

} // namespace kb
