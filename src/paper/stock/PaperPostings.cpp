#include "paper/stock/PaperPostings.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <system_error>

#include "paper/stock/PaperStock.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/materialRec.h"
#include "records/store/Counters.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"
#include "records/store/PostingTemporary.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

void tell(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

std::string imageOf(const nragRec& r) { return std::string(reinterpret_cast<const char*>(r.data()), nragRec::kSize); }

// Requirements an earlier placement took aside under this name and never
// brought back (it stopped between taking them aside and its posting).
constexpr std::string_view kTakenAsidePrefix = ".PaperRequired-placing-";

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

fs::path orderFileOf(std::int32_t number, const Slot& slot) {
    return PaperOrders::folder() / orderFileName(number, slot.code);
}

// The order files a placement named but did not write: empty files of its
// own order number, which no other placement uses.
void removeUnwrittenOrderFiles(const std::vector<fs::path>& orderFiles) {
    std::error_code ec;
    for (const fs::path& f : orderFiles)
        if (fs::is_regular_file(f, ec) && fs::file_size(f, ec) == 0 && !ec) fs::remove(f, ec);
}

} // namespace

bool putBackRequirementsTakenAside() {
    std::vector<fs::path> aside;
    std::error_code ec;
    for (fs::directory_iterator it(PaperOrders::folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(kTakenAsidePrefix, 0) == 0) aside.push_back(it->path());
    std::sort(aside.begin(), aside.end());
    bool ok = true;
    const fs::path required = PaperOrders::requirementsFile();
    for (const fs::path& file : aside) {
        // A placement still at work holds its file; it brings it back itself.
        if (!DataOpener::tryOpen(true, file)) continue;
        Posting posting("Paper requirements put back");
        if (posting.lock({file, required})) {
            const std::vector<nragRec> recs = readPaperRecords(posting.file(file));
            for (const nragRec& r : recs) posting.append(required, imageOf(r));
            posting.remove(file);
            if (posting.commit()) continue;
        }
        tell("The paper requirements could not be put back; they are kept in the file " + file.string() + ".");
        ok = false;
    }
    return ok;
}

std::optional<PlacedOrder> planPaperOrder(Posting& posting, const RecordQuantities& quantities, std::int32_t number) {
    const fs::path required = PaperOrders::requirementsFile();
    // The order files are named from the requirements as they are now; the
    // posting then takes their locks and reads the requirements again.
    std::vector<fs::path> named;
    {
        auto now = readPaperFile(required);
        if (!now) return std::nullopt;
        auto slots = groupBySupplier(*now, quantities);
        if (!slots) return std::nullopt;
        for (const Slot& s : *slots) named.push_back(orderFileOf(number, s));
    }
    std::vector<fs::path> files = named;
    files.push_back(required);
    if (!posting.lock(files)) return std::nullopt;
    // Stopped before anything is written: the order files named (of this
    // order's own number) are not left empty in the folder.
    auto stop = [&named]() -> std::optional<PlacedOrder> {
        removeUnwrittenOrderFiles(named);
        return std::nullopt;
    };

    std::vector<nragRec> recs = readPaperRecords(posting.file(required));
    auto slots = groupBySupplier(recs, quantities);
    if (!slots) return stop();
    std::vector<fs::path> orderFiles;
    for (const Slot& s : *slots) {
        orderFiles.push_back(orderFileOf(number, s));
        if (std::find(named.begin(), named.end(), orderFiles.back()) == named.end()) {
            // A supplier code of a listed paper changed meanwhile.
            tell("The order was not placed: the paper requirements were changed on another workstation meanwhile. "
                 "Choose PaperRequired again to see them as they are now.");
            return stop();
        }
    }

    // Each paper ordered goes into its supplier's order file; a supplier
    // none of whose papers is ordered still gets its (empty) file.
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
    for (const fs::path& f : named)
        if (std::find(orderFiles.begin(), orderFiles.end(), f) == orderFiles.end()) posting.remove(f);

    // The papers not ordered stay required: the requirements file is
    // replaced by one that holds only them, or removed when none is left.
    std::string kept;
    for (std::int64_t k = 0; k < static_cast<std::int64_t>(recs.size()); ++k)
        if (!placed.count(k)) kept += imageOf(recs[static_cast<std::size_t>(k)]);
    if (kept.empty()) {
        posting.remove(required);
    } else {
        PostingTemporary::removeLeftovers(PaperOrders::folder(), PaperOrders::kNewRequirementsPrefix);
        std::optional<PostingTemporary> rest =
            PostingTemporary::make(required, PaperOrders::kNewRequirementsPrefix);
        if (!rest || !rest->write(kept) || !rest->finish()) {
            tell("The order was not placed: the papers not ordered could not be written in " +
                 PaperOrders::folder().string() + ".");
            return stop();
        }
        posting.renameOver(rest->path(), required);
        rest->keep();  // the posting's now; one never committed is cleared by the next placement
    }
    return PlacedOrder{number, std::move(recs)};
}

std::optional<PlacedOrder> placePaperOrder(const RecordQuantities& quantities) {
    {
        // The limits are checked before a number is drawn.
        auto now = readPaperFile(PaperOrders::requirementsFile());
        if (!now || !groupBySupplier(*now, quantities)) return std::nullopt;
    }
    const std::int32_t number = nextPaperOrderNumber();
    if (number == 0) return std::nullopt;

    // Taking the papers out of the requirements and writing the orders is
    // one posting: a stop anywhere leaves every requirement where it was or
    // in its order, never in neither.
    Posting posting("Paper order " + std::to_string(number));
    std::optional<PlacedOrder> placed = planPaperOrder(posting, quantities, number);
    if (!placed || !posting.commit()) return std::nullopt;  // told; a commit cut short is completed at the next start
    return placed;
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

    if (kept.empty()) {
        posting.remove(orderFile);
    } else {
        // The order file keeps only what was not booked: written whole under
        // a name of its own and renamed over the order in the posting.
        std::string prefix = "." + orderFile.filename().string() + ".kept";
        for (char& c : prefix)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
        PostingTemporary::removeLeftovers(PaperOrders::folder(), prefix);
        std::optional<PostingTemporary> rest = PostingTemporary::make(orderFile, prefix);
        bool written = rest.has_value();
        for (const nragRec& r : kept) written = written && rest->write(imageOf(r));
        if (!written || !rest->finish()) {
            tell("The order was not received: the papers that match no stock record could not be written.");
            return std::nullopt;
        }
        posting.renameOver(rest->path(), orderFile);
        rest->keep();
    }
    // A posting that did not finish is completed at the next start, with
    // the temporary it names: it stays in place.
    if (!posting.commit()) return std::nullopt;
    return kept;
}

} // namespace kb
