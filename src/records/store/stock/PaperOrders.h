#pragma once
// Paper requirements and paper orders: "paperOrders/PaperRequired" holds one
// nragRec per paper with up to 60 jobs that need it (lines 1..60, line 0
// reserved); the paper-order files p<order> beside it hold the same records.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "records/nragRec.h"
#include "records/store/DataStream.h"

namespace kb {

class AppState;
class Posting;
class RecordAccess;

class PaperOrders {
public:
    static constexpr int kLines = 60;
    // A requirements file written whole before a posting renames it into
    // place is named this, "-" and six letters or digits: a dot-file, never
    // listed as an order.
    static constexpr std::string_view kNewRequirementsPrefix = ".PaperRequired-new";
    static std::filesystem::path folder();
    static std::filesystem::path requirementsFile();
    static std::int64_t count(const DataStream& s);
};

// Record n; a record the file does not hold whole reads as all zeros.
void readPaperMgmtRec(DataStream& stream, nragRec& rec, std::int32_t n);
// Writes record n (n equal to the count appends). False when the write failed.
bool writePaperMgmtRec(DataStream& stream, const nragRec& rec, std::int32_t n);

// Enters the current job's paper of the given slot (0..6) on its requirement
// record with the quantity needed, in stock units. False when nothing could
// be recorded (the user has been told).
bool writePaperRequirements(AppState& app, std::int32_t needed, std::int32_t slot);
// The same through files (planned into a posting, or straight).
bool writePaperRequirements(AppState& app, std::int32_t needed, std::int32_t slot, RecordAccess& files);

// The data reset's part: the requirements are copied whole into the folder
// keepIn (as "PaperRequired"), then replaced by an empty file, one posting
// under the requirements' lock, so that "PaperRequired" is there all the way
// through. True when done (or there were none); false when the user has been
// told why not. beforeCommit (tests) sees the posting about to be committed.
bool startPaperRequirementsAgain(const std::filesystem::path& keepIn,
                                 const std::function<void(const Posting&)>& beforeCommit = {});

// Makes the folder paperOrders when it is missing (with the data folder's
// mode). False, after telling the user, when it cannot be made.
bool makePaperOrdersFolder();

} // namespace kb
