/*
 * Recognises papers across stock and order records, proposes how much to order, books deliveries
 * into stock counts, and reads the files these rest on. A record is reduced to a PaperIdentity,
 * PaperIndex finds matching identities through hashed keys, and StockLookup holds both stock files
 * in memory with an index over each. Sums are worked in 64 bits and held to the 32-bit range when
 * they go into a proposal or a record.
 */
#include "paper/stock/PaperStock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/FolderItem.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/PaperMatch.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFile.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

// Lower case makes the key ignore case, and the tab keeps the two parts apart: "ab" with "c" must
// not give the same key as "a" with "bc".
std::string key(std::string_view a, std::string_view b) { return Lowercase(a) + '\t' + Lowercase(b); }

std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

PaperIdentity PaperIdentity::of(const nragRec& r) {
    return {r.stockNum(), r.supplier(), r.desc(), r.parentWidth(), r.parentLength()};
}

PaperIdentity PaperIdentity::of(const materialRec& r) {
    return {r.stockNum(), r.supplier(), r.desc(), r.parentWidth(), r.parentLength()};
}

bool PaperIdentity::stockNumberCounts() const { return characters(stockNum) >= 3; }

// The supplier must agree in either case. A stock number that differs does not rule a paper out,
// since description and size can still match it.
bool PaperIdentity::matches(const PaperIdentity& o) const {
    if (equalsText(supplier, o.supplier)) {
        if (stockNumberCounts() && equalsText(stockNum, o.stockNum)) return true;
        if (equalsText(desc, o.desc) && withinHundredth(width, o.width) && withinHundredth(length, o.length))
            return true;
    }
    return false;
}

// The keys are mapped to positions in papers_, so the list must not be reordered or shortened
// afterwards. Short stock numbers are entered as well; matches() never looks them up.
PaperIndex::PaperIndex(std::vector<PaperIdentity> papers) : papers_(std::move(papers)) {
    for (std::size_t i = 0; i < papers_.size(); ++i) {
        const PaperIdentity& p = papers_[i];
        byStock_.emplace(key(p.stockNum, p.supplier), i);
        byDesc_.emplace(key(p.desc, p.supplier), i);
    }
}

// Gives the same answer as PaperIdentity::matches on each entry, but compares sizes only among
// papers with the same description and supplier.
std::vector<std::size_t> PaperIndex::matches(const PaperIdentity& paper) const {
    std::vector<std::size_t> out;
    if (paper.stockNumberCounts()) {
        auto [b, e] = byStock_.equal_range(key(paper.stockNum, paper.supplier));
        for (auto it = b; it != e; ++it) out.push_back(it->second);
    }
    auto [b, e] = byDesc_.equal_range(key(paper.desc, paper.supplier));
    for (auto it = b; it != e; ++it) {
        const PaperIdentity& p = papers_[it->second];
        if (withinHundredth(paper.width, p.width) && withinHundredth(paper.length, p.length)) out.push_back(it->second);
    }
    // The hash tables give no list order, and a paper that agrees by both stock number and
    // description is found twice. Sorting brings such pairs together for unique and puts the
    // earliest position in front for first().
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<std::size_t> PaperIndex::first(const PaperIdentity& paper) const {
    auto m = matches(paper);
    if (m.empty()) return std::nullopt;
    return m.front();
}

std::int32_t leadingWhole(std::string_view text) {
    const double v = typedNumber(text);
    if (std::isnan(v)) return 0;
    // Converting a double beyond the 64-bit range is undefined, so it is limited before the cast
    // and to 32 bits after it. "3000000000" becomes 2147483647, and -2.7 becomes -2.
    return clamp32(static_cast<std::int64_t>(std::clamp(std::trunc(v), -9.0e18, 9.0e18)));
}

std::int64_t requiredOf(const nragRec& r) {
    std::int64_t sum = 0;
    for (int i = 1; i <= nragRec::kLines; ++i) sum += r.lineValue(i);
    return sum;
}

bool largeFormatPaper(const nragRec& r) { return equalsText(r.lineJobType(1), "L"); }

StockFileOf stockFileOf(const nragRec& r) {
    if (largeFormatPaper(r)) return {DataFolder::file("LFstock"), std::numeric_limits<std::int64_t>::max()};
    return {DataFolder::file("stdstock"), StockPapers::kStdSlots};
}

std::vector<materialRec> readStockRecords(DataStream& s, std::int64_t limit) {
    std::vector<materialRec> out;
    // The count is only a hint for the memory to reserve; max keeps a negative one from turning
    // into a huge unsigned size.
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, std::min(StockPapers::count(s), limit))));
    forEachRecord<materialRec>(s, [&out](const materialRec& r, std::int64_t) { out.push_back(r); }, limit);
    return out;
}

namespace {

std::vector<PaperIdentity> identities(const std::vector<materialRec>& recs) {
    std::vector<PaperIdentity> out;
    out.reserve(recs.size());
    for (const auto& r : recs) out.push_back(PaperIdentity::of(r));
    return out;
}

} // namespace

// Each stream lives in its own block, so the first is released before the second file is opened.
// One file alone is not enough for a result.
std::optional<StockLookup> StockLookup::load() {
    std::vector<materialRec> stdRecs, lfRecs;
    {
        auto s = openStdPaperFile(false);
        if (!s) return std::nullopt;
        stdRecs = readStockRecords(*s, StockPapers::kStdSlots);
    }
    {
        auto s = openLFMediaFile(false);
        if (!s) return std::nullopt;
        lfRecs = readStockRecords(*s, std::numeric_limits<std::int64_t>::max());
    }
    return StockLookup(std::move(stdRecs), std::move(lfRecs));
}

// The indexes are built from the members, not from the moved-out parameters, which relies on std_
// and lf_ being declared before them in the class.
StockLookup::StockLookup(std::vector<materialRec> std, std::vector<materialRec> lf)
    : std_(std::move(std)), lf_(std::move(lf)), stdIndex_(identities(std_)), lfIndex_(identities(lf_)) {}

// The pointer leads into this object's own lists and is good only as long as the StockLookup
// lives. Of several matching records the earliest in the file is taken.
const materialRec* StockLookup::find(const nragRec& paper) const {
    const bool lf = largeFormatPaper(paper);
    const auto at = (lf ? lfIndex_ : stdIndex_).first(PaperIdentity::of(paper));
    if (!at) return nullptr;
    return &(lf ? lf_ : std_)[*at];
}

// Orders in whole steps until the stock left over lies above the reorder point. With 300 on hand,
// none on order, 900 required, a point of 200 and a step of 500, base is -600, steps is 800 / 500
// + 1 = 2, and the result is 1000 ordered with a surplus of 400. A base equal to the point still
// orders one step. The first test also keeps step at 1 or more, so the division cannot be by zero.
OrderProposal proposeOrder(const materialRec* stock, bool largeFormat, std::int64_t onOrder, std::int64_t required) {
    if (!stock || stock->parentWidth().raw() == 0 || stock->reorderQty() < 1) return {clamp32(required), 0};
    std::int64_t step = stock->reorderQty();
    // A roll is bought whole: a reorder quantity shorter than the roll
    // orders the roll.
    const std::int64_t roll = stock->parentLength().raw() / Currency::kScale;
    if (largeFormat && stock->mediaKind() == 1 && step < roll) step = roll;
    const std::int64_t base = static_cast<std::int64_t>(stock->sheetsAvail()) + onOrder - stock->sheetsRequired();
    const std::int64_t point = stock->reorderPoint();
    std::int64_t steps = 0;
    if (base <= point) steps = (point - base) / step + 1;
    return {clamp32(steps * step), clamp32(base + steps * step)};
}

// With none on hand and 300 required, 500 received leaves 200 on hand and nothing required, while
// 200 received leaves 100 required. With 50 on hand, 200 received makes 250 and the required count
// is not touched.
void applyReceipt(materialRec& stock, std::int32_t q) {
    const std::int64_t onHand = stock.sheetsAvail();
    const std::int64_t required = stock.sheetsRequired();
    if (onHand != 0) {
        stock.set_sheetsAvail(clamp32(onHand + q));
    } else if (q > required) {
        stock.set_sheetsAvail(clamp32(static_cast<std::int64_t>(q) - required));
        stock.set_sheetsRequired(0);
    } else {
        stock.set_sheetsRequired(clamp32(required - q));
    }
}

std::string orderFileName(std::int32_t n, std::string_view code) {
    std::string name = "p" + std::to_string(n);
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        // A character of several UTF-8 bytes gives one "_" from its first byte, and the rest are
        // dropped: order 12 for "A&é" is named "p12A__".
        if ((c & 0xC0) == 0x80) continue;  // the rest of one character
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        name += letterOrDigit ? static_cast<char>(c) : '_';
    }
    return name;
}

std::vector<nragRec> readPaperRecords(DataStream& s) {
    std::vector<nragRec> out;
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, PaperOrders::count(s))));
    forEachRecord<nragRec>(s, [&out](const nragRec& r, std::int64_t) { out.push_back(r); });
    return out;
}

std::optional<std::vector<nragRec>> readPaperFile(const std::filesystem::path& file) {
    auto s = openDataStream(false, file);
    if (!s) return std::nullopt;
    return readPaperRecords(*s);
}

// The requirements file and any subfolder are returned too; callers that want only orders must
// pass over them.
std::vector<std::filesystem::path> paperOrderItems() {
    std::vector<std::filesystem::path> out;
    for (const FolderItem& item : FolderItem(PaperOrders::folder()).items()) {
        const std::string name = item.name();
        if (name.empty() || name[0] == '.') continue;
        out.push_back(item.path());
    }
    return out;
}

} // namespace kb
