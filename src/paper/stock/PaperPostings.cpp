#include "paper/stock/PaperPostings.h"

#include <unistd.h>

#include <atomic>
#include <limits>
#include <set>
#include <system_error>

#include "paper/stock/PaperStock.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Dialogs.h"
#include "records/materialRec.h"
#include "records/store/Counters.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/PaperOrders.h"
#include "records/store/Posting.h"
#include "records/store/StockPapers.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

std::atomic<unsigned long> asideSequence{0};

void tell(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

std::string imageOf(const nragRec& r) { return std::string(reinterpret_cast<const char*>(r.data()), nragRec::kSize); }

// A name of this placement's own for the requirements taken aside: a
// dot-file, so the window never lists it as an order.
fs::path asideName() {
    return PaperOrders::folder() / (".PaperRequired-placing-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(++asideSequence));
}

struct Slot {
    std::string code;
    std::vector<std::int64_t> records;
};

// Groups the records that have a quantity by supplier code, in order of
// first appearance; a code "-a" takes no slot. Nothing, after telling the
// user, when the placement would pass the limits of one order.
std::optional<std::vector<Slot>> groupBySupplier(const std::vector<nragRec>& recs, const RecordQuantities& q) {
    std::vector<Slot> slots;
    for (std::int64_t k = 0; k < static_cast<std::int64_t>(recs.size()); ++k) {
        if (!q.count(k)) continue;  // recorded after the list was shown: kept as a requirement
        const std::string code = recs[static_cast<std::size_t>(k)].supplier();
        if (equalsText(code, "-a")) continue;
        Slot* slot = nullptr;
        for (Slot& s : slots)
            if (equalsText(s.code, code)) slot = &s;
        if (!slot) {
            if (static_cast<int>(slots.size()) == kMaxOrderSuppliers) {
                tell("The order was not placed: one order goes to at most " + std::to_string(kMaxOrderSuppliers) +
                     " suppliers, and these requirements name more.");
                return std::nullopt;
            }
            slots.push_back({code, {}});
            slot = &slots.back();
        }
        if (static_cast<int>(slot->records.size()) == kMaxSupplierPapers) {
            tell("The order was not placed: one order holds at most " + std::to_string(kMaxSupplierPapers) +
                 " papers of one supplier, and supplier \"" + slot->code + "\" has more.");
            return std::nullopt;
        }
        slot->records.push_back(k);
    }
    return slots;
}

// Puts requirements taken aside back: appended to the requirements file as
// it is now (another workstation may have started a new one), the aside
// file removed. False (the user told where they are) when it could not be.
bool putBack(const fs::path& aside) {
    Posting posting("Paper requirements put back");
    const fs::path required = PaperOrders::requirementsFile();
    if (posting.lock({aside, required})) {
        const std::vector<nragRec> recs = readPaperRecords(posting.file(aside));
        const std::int64_t at = posting.plannedLength(required) / nragRec::kSize;
        for (std::size_t i = 0; i < recs.size(); ++i)
            posting.writeRecord(required, recs[i], at + static_cast<std::int64_t>(i));
        posting.remove(aside);
        if (posting.commit()) return true;
    }
    tell("The paper requirements could not be put back; they are kept in the file " + aside.string() + ".");
    return false;
}

} // namespace

std::optional<PlacedOrder> placePaperOrder(const RecordQuantities& quantities) {
    const fs::path required = PaperOrders::requirementsFile();
    {
        // The limits are checked before anything changes.
        auto now = readPaperFile(required);
        if (!now || !groupBySupplier(*now, quantities)) return std::nullopt;
    }

    // The requirements are taken aside under their lock: a requirement
    // recorded from now on goes into a new requirements file.
    const fs::path aside = asideName();
    std::vector<nragRec> recs;
    {
        auto s = openDataStream(true, required);
        if (!s) return std::nullopt;
        std::error_code ec;
        fs::rename(required, aside, ec);
        if (ec) {
            tell("The order was not placed: the requirements file could not be renamed (" + ec.message() + ").");
            return std::nullopt;
        }
        recs = readPaperRecords(*s);
    }
    auto slots = groupBySupplier(recs, quantities);
    if (!slots) {
        putBack(aside);
        return std::nullopt;
    }
    const std::int32_t number = nextPaperOrderNumber();
    if (number == 0) {
        putBack(aside);
        return std::nullopt;
    }

    Posting posting("Paper order " + std::to_string(number));
    std::vector<fs::path> files{aside, required};
    std::vector<fs::path> orderFiles;
    for (const Slot& s : *slots) {
        orderFiles.push_back(PaperOrders::folder() / orderFileName(number, s.code));
        files.push_back(orderFiles.back());
    }
    if (!posting.lock(files)) {
        putBack(aside);
        return std::nullopt;
    }
    std::set<std::int64_t> placed;
    for (std::size_t j = 0; j < slots->size(); ++j) {
        posting.create(orderFiles[j]);  // a supplier with nothing ordered still has its order file
        for (std::int64_t k : (*slots)[j].records) {
            const std::int32_t q = quantities.at(k);
            if (q <= 0) continue;
            nragRec& r = recs[static_cast<std::size_t>(k)];
            r.set_orderQty(q);
            posting.append(orderFiles[j], imageOf(r));
            placed.insert(k);
        }
    }
    bool kept = false;
    for (std::int64_t k = 0; k < static_cast<std::int64_t>(recs.size()); ++k) {
        if (placed.count(k)) continue;
        posting.append(required, imageOf(recs[static_cast<std::size_t>(k)]));
        kept = true;
    }
    // With everything placed and nothing recorded meanwhile, no requirements
    // file is left until the next job's paper is recorded.
    if (!kept && posting.plannedLength(required) == 0) posting.remove(required);
    posting.remove(aside);
    if (!posting.commit()) return std::nullopt;  // told; completed at the next start
    return PlacedOrder{number, std::move(recs)};
}

std::optional<std::vector<nragRec>> receivePaperOrder(const fs::path& orderFile, const RecordQuantities& quantities) {
    const fs::path stdFile = DataFolder::file("stdstock");
    const fs::path lfFile = DataFolder::file("LFstock");
    std::error_code ec;
    if (!fs::exists(orderFile, ec)) return std::vector<nragRec>{};  // received already: nothing to book

    Posting posting("Paper order " + orderFile.filename().string() + " received");
    if (!posting.lock({orderFile, stdFile, lfFile})) return std::nullopt;
    std::vector<nragRec> order = readPaperRecords(posting.file(orderFile));
    // The stock is read under its lock: each paper changes the record as it
    // stands now, and a second paper of one stock record sees the first.
    std::vector<materialRec> stdRecs = readStockRecords(posting.file(stdFile), StockPapers::kStdSlots);
    std::vector<materialRec> lfRecs = readStockRecords(posting.file(lfFile), std::numeric_limits<std::int64_t>::max());
    std::vector<PaperIdentity> stdIds, lfIds;
    for (const auto& m : stdRecs) stdIds.push_back(PaperIdentity::of(m));
    for (const auto& m : lfRecs) lfIds.push_back(PaperIdentity::of(m));
    const PaperIndex stdIndex(std::move(stdIds)), lfIndex(std::move(lfIds));
    std::set<std::size_t> stdChanged, lfChanged;

    std::vector<nragRec> kept;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(order.size()); ++i) {
        nragRec& r = order[static_cast<std::size_t>(i)];
        auto q = quantities.find(i);
        if (q == quantities.end()) {
            kept.push_back(r);  // not in the list the user saw: not received
            continue;
        }
        r.set_orderQty(q->second);
        const bool lf = largeFormatPaper(r);
        const auto at = (lf ? lfIndex : stdIndex).first(PaperIdentity::of(r));
        if (!at) {
            kept.push_back(r);
            continue;
        }
        applyReceipt((lf ? lfRecs : stdRecs)[*at], q->second);
        (lf ? lfChanged : stdChanged).insert(*at);
    }
    for (std::size_t n : stdChanged) posting.writeRecord(stdFile, stdRecs[n], static_cast<std::int64_t>(n));
    for (std::size_t n : lfChanged) posting.writeRecord(lfFile, lfRecs[n], static_cast<std::int64_t>(n));

    fs::path temporary;
    if (kept.empty()) {
        posting.remove(orderFile);
    } else {
        // The order file keeps only what was not booked: written whole under
        // a name of its own and renamed over the order in the posting.
        temporary = PaperOrders::folder() / ("." + orderFile.filename().string() + ".kept-" +
                                             std::to_string(::getpid()));
        auto t = openDataStream(true, temporary);
        bool written = t.has_value() && t->setLength(0);
        for (const nragRec& r : kept) written = written && t->write(imageOf(r));
        written = written && t->flush();
        t.reset();
        if (!written) {
            fs::remove(temporary, ec);
            tell("The order was not received: the papers that match no stock record could not be written.");
            return std::nullopt;
        }
        posting.renameOver(temporary, orderFile);
    }
    // A posting that did not finish is completed at the next start, with
    // the temporary it names: it stays in place.
    if (!posting.commit()) return std::nullopt;
    return kept;
}

} // namespace kb
