#pragma once
// Placing the paper requirements as orders, and receiving a delivered order
// into stock. Each is one posting: every file it writes reaches the disk
// together or not at all, and a stop in the middle is completed at the next
// start.
//
// The quantities come from the window's list as a map from record number
// (from 0) to the quantity typed for it, so a list the user has re-sorted
// still orders and books each paper by its own record.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/nragRec.h"

namespace kb {

class Posting;

using RecordQuantities = std::map<std::int64_t, std::int32_t>;

// One placement handles at most this many supplier codes, and this many
// papers of one supplier.
constexpr int kMaxOrderSuppliers = 10;
constexpr int kMaxSupplierPapers = 101;

struct PlacedOrder {
    std::int32_t number = 0;
    // The requirement records as they were placed, the quantity ordered in
    // orderQty of each paper ordered: what the paper detail prints.
    std::vector<nragRec> requirements;
};

// Places the requirements: groups their papers by supplier code, draws one
// order number, writes one order file per supplier with the papers whose
// quantity is above 0, and leaves in the requirements file only the papers
// not ordered (none left: the file goes). Taking the papers out of the
// requirements and writing the orders is one posting, under the lock of the
// requirements, so a requirement another workstation records meanwhile
// waits for it and is kept. Nothing when nothing was placed (the user has
// been told why).
std::optional<PlacedOrder> placePaperOrder(const RecordQuantities& quantities);
// Its posting under order number `number`: names the order files from the
// requirements as they are, takes the locks, reads the requirements again
// and plans the placement. Nothing when nothing is to be written (told).
std::optional<PlacedOrder> planPaperOrder(Posting& posting, const RecordQuantities& quantities, std::int32_t number);

// Requirements that an earlier version's placement took aside
// (".PaperRequired-placing-...") and, stopped before its posting, never
// brought back are appended to the requirements file again. False when one
// could not be (the user has been told where it is kept).
bool putBackRequirementsTakenAside();

// Receives the order file: each paper's quantity is booked into its stock
// record ("LFstock" for large-format media, else the first 800 places of
// "stdstock"), only its two counts changed. The order file goes when every
// paper was booked; otherwise it is rewritten holding only the papers that
// were not, which are returned (an empty list: all booked). Nothing when
// nothing was written (the user has been told why).
std::optional<std::vector<nragRec>> receivePaperOrder(const std::filesystem::path& orderFile,
                                                      const RecordQuantities& quantities);

} // namespace kb
