#pragma once
// The paper availability check: every paper of the current job is looked up
// in the stock files ("stdstock", or "LFstock" for large-format jobs), its
// need in parent sheets (or roll length) is worked out, and two texts are
// built: paperMessage, one line per paper that falls short, and
// paperAvailText, the availability column of the calculation summary.
//
// In booking mode (after a job ticket printed, when a job is saved again) the
// needed sheets are also taken out of stock and the need is recorded in
// "paperOrders/PaperRequired". A job is booked once: what its line in
// PaperRequired already holds for a paper was booked before, so a resave or a
// reprinted ticket books only the difference (and gives sheets back when the
// need fell), never the whole requirement again.

#include <cstdint>
#include <filesystem>

#include "records/materialRec.h"

namespace kb {

class AppState;
class RecordAccess;

// Whether every Single and Double of the current job holds a number, so that
// it can be stored and booked. When one does not (a damaged record), the user
// is told the job and the field, and the caller writes nothing.
bool jobNumbersSound(AppState& app);

// rec receives, paper after paper, the stock record looked at; afterwards it
// holds the last paper's record, or its "(not stocked)" placeholder. A
// booking of a job whose numbers are not sound books nothing (false).
bool checkPaperAvailability(AppState& app, materialRec& rec, bool recordMode);
// The same reading and writing through files: a booking planned into a
// posting books exactly what the direct one does.
bool checkPaperAvailability(AppState& app, materialRec& rec, bool recordMode, RecordAccess& files);

// The stock file the current job's papers are looked up and booked in:
// "LFstock" for a large-format job, else "stdstock".
std::filesystem::path paperStockFile(const AppState& app);

// The need of the job's paper p against the stock record rec, in stock units;
// appends the paper's shortage line and availability line. Changes no record
// and no file.
std::int32_t checkSheetsOnHand(AppState& app, const materialRec& rec, std::int32_t p);

// What the job's line in PaperRequired holds for paper p: the need booked by
// the last booking of this job, 0 when it was never booked.
std::int32_t paperAlreadyBooked(AppState& app, std::int32_t p);
std::int32_t paperAlreadyBooked(AppState& app, std::int32_t p, RecordAccess& files);

} // namespace kb
