#pragma once
// Paper requirements and paper orders: "paperOrders/PaperRequired" holds one
// nragRec per paper with up to 60 jobs that need it (lines 1..60, line 0
// reserved); the paper-order files p<order> beside it hold the same records.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "records/nragRec.h"
#include "records/store/DataStream.h"

namespace kb {

class AppState;
class RecordAccess;

class PaperOrders {
public:
    static constexpr int kLines = 60;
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

// Makes the folder paperOrders when it is missing (with the data folder's
// mode). False, after telling the user, when it cannot be made.
bool makePaperOrdersFolder();

} // namespace kb
