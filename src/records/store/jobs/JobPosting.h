#pragma once
// The job files' part in a posting: what JobStore::save and the freeing of a
// quote do, planned as posting steps on files the posting holds locked (the
// pair's record file and index, see JobStore::pair), so they reach the disk
// together with the posting's other files or not at all.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "records/njobRec.h"
#include "records/store/Posting.h"

namespace kb {

// The files of a pair, to name in Posting::lock.
std::vector<std::filesystem::path> jobPairFiles(std::int32_t fileSel);

// Plans saving job under number as JobStore::save does (replaceOnly: only
// over the record carrying number; otherwise as new, in the last free place
// of quotes or jobs, or at the end). savedAsNew: 1 stored as new, 0 the number
// is already there. False when nothing was planned (number 0, not found for
// replaceOnly, already there, or an index out of step with its records —
// reported).
bool planJobSave(Posting& posting, const njobRec& job, std::int32_t number, bool replaceOnly,
                 std::int32_t fileSel, std::int32_t& savedAsNew);

// Plans freeing the record and index entry carrying number (both rewritten
// with number 0, the rest kept). False when the index holds no such number.
bool planJobFree(Posting& posting, std::int32_t number, std::int32_t fileSel);

} // namespace kb
