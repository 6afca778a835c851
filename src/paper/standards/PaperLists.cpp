#include "paper/standards/PaperLists.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/Notifier.h"
#include "records/njobRec.h"
#include "records/store/stock/StockPaperCopy.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kPerCategory = 100;
constexpr std::int64_t kRec = static_cast<std::int64_t>(materialRec::kSize);
constexpr const char* kNotSaved = "Error saving file! Please contact Kestrelbid support.";

void notSaved() { notifier().MsgBox(kNotSaved, msg::kCaution, "Important"); }

// The whole file behind an open stream.
std::string readWhole(DataStream& s) {
    s.setPosition(0);
    const std::int64_t len = s.length();
    return len > 0 ? s.read(static_cast<std::size_t>(len)) : std::string();
}

materialRec recordAt(const std::string& image, std::int64_t index) {
    materialRec m;
    const std::int64_t at = index * kRec;
    if (index >= 0 && at < static_cast<std::int64_t>(image.size())) {
        const std::size_t n = std::min<std::size_t>(materialRec::kSize, image.size() - static_cast<std::size_t>(at));
        // Only a whole record is a paper; a cut tail reads as an empty one.
        if (n == materialRec::kSize) std::memcpy(m.data(), image.data() + at, n);
    }
    return m;
}

void putRecord(std::string& image, std::int64_t index, const materialRec& m) {
    const std::size_t at = static_cast<std::size_t>(index * kRec);
    if (image.size() < at + materialRec::kSize) image.resize(at + materialRec::kSize, '\0');
    std::memcpy(image.data() + at, m.data(), materialRec::kSize);
}

// Replaces the standard paper file whole with image while the caller holds
// its exclusive lock: another workstation reads the old papers or the new,
// never a mixture.
bool replaceStdPapers(const DataStream& locked, const std::string& image) {
    if (std::error_code ec = writeFileAtomically(locked.file(), image)) {
        notifier().MsgBox("The standard paper list could not be saved (" + ec.message() +
                              "). The list on file is unchanged.",
                          msg::kCaution, "Important");
        return false;
    }
    return true;
}

std::string matchKey(const materialRec& m) { return Lowercase(m.stockNum()) + '\x01' + Lowercase(m.supplier()); }

} // namespace

std::vector<std::string> paperListCells(const materialRec& m, std::int64_t number) {
    return {std::to_string(number), m.stockNum(), paperSizeText(m.parentWidth(), m.parentLength()),
            m.desc(),               m.supplier(), paperPriceText(m.price(0)),
            paperPriceText(m.price(1))};
}

std::string paperSizeText(Currency width, Currency length) {
    return Format(width.toDouble(), "####0.00") + " x " + Format(length.toDouble(), "####0.00");
}

std::string paperPriceText(Currency price) { return Format(price.toDouble(), "###0.00"); }

void copyPaperIntoJob(njobRec& g, std::int32_t slot, const materialRec& m) {
    copyStockPaper(g, m, slot, g.stdPaperNum(slot));
}

std::int64_t supplierPaperCount(std::int64_t length) {
    if (length <= 0) return 0;
    return (length + kRec / 2) / kRec;
}

std::optional<materialRec> readSupplierPaper(std::int64_t index) {
    auto s = openSupplierPaperFile(false);
    if (!s) return std::nullopt;
    materialRec m;
    if (index >= 0 && index <= INT32_MAX) readMaterialRec(*s, m, static_cast<std::int32_t>(index));
    return m;
}

MoveResult moveSupplierPaper(int category, std::int64_t index) {
    if (category < 1 || category > 8 || index < 0 || index > INT32_MAX) return MoveResult::NotMoved;
    // The standard papers first, then the supplier papers, both held until
    // the move is done: no other workstation takes the same place or the
    // same supplier paper in between.
    auto stdFile = openStdPaperFile(true);
    if (!stdFile) return MoveResult::NotMoved;
    const std::int32_t first = (category - 1) * kPerCategory;
    std::int32_t place = -1;
    materialRec rec;
    for (std::int32_t n = first; n < first + kPerCategory && place < 0; ++n) {
        readMaterialRec(*stdFile, rec, n);
        if (rec.parentWidth().raw() == 0) place = n;
    }
    if (place < 0) return MoveResult::CategoryFull;
    auto splr = openSupplierPaperFile(true);
    if (!splr) return MoveResult::NotMoved;
    const auto i = static_cast<std::int32_t>(index);
    materialRec paper;
    readMaterialRec(*splr, paper, i);
    // Difficulty 0 names no entry of the digital difficulty table.
    if (paper.digDifficulty() == 0) paper.set_digDifficulty(1);
    if (!writeMaterialRec(*stdFile, paper, place) || !stdFile->flush()) {
        notSaved();
        return MoveResult::NotMoved;
    }
    stdFile.reset();
    // Only a paper that reached the standard list leaves the supplier list.
    if (i < StockPapers::count(*splr)) {
        if (!writeMaterialRec(*splr, materialRec(), i) || !splr->flush()) {
            notSaved();
            return MoveResult::Moved;
        }
    }
    return MoveResult::Moved;
}

bool updateStdPapersFromSupplier() {
    auto stdFile = openStdPaperFile(true);
    if (!stdFile) return false;
    auto splr = openSupplierPaperFile(false);
    if (!splr) return false;
    const std::string supplierImage = readWhole(*splr);
    splr.reset();
    // The first supplier paper of each stock number and supplier code.
    std::unordered_map<std::string, std::int64_t> firstOf;
    const std::int64_t m = supplierPaperCount(static_cast<std::int64_t>(supplierImage.size()));
    firstOf.reserve(static_cast<std::size_t>(m));
    for (std::int64_t j = 0; j < m; ++j) firstOf.emplace(matchKey(recordAt(supplierImage, j)), j);

    std::string image = readWhole(*stdFile);
    bool changed = false;
    for (std::int64_t i = 0; i < StockPapers::kStdSlots; ++i) {
        materialRec p = recordAt(image, i);
        if (p.stockNumLen() == 0) continue;
        auto found = firstOf.find(matchKey(p));
        if (found == firstOf.end()) continue;
        const materialRec s = recordAt(supplierImage, found->second);
        // The merchant's catalogue comes over; what the shop keeps of the
        // paper (stock, orders, reorder settings, difficulty) stays.
        p.set_desc(s.desc());
        p.set_supplier(s.supplier());
        p.set_parentWidth(s.parentWidth());
        p.set_parentLength(s.parentLength());
        for (int e = 0; e < 5; ++e) p.set_price(e, s.price(e));
        p.set_paperKind(s.paperKind());
        p.set_qtyForBkt2(s.qtyForBkt2());
        putRecord(image, i, p);
        changed = true;
    }
    if (!changed) return true;
    return replaceStdPapers(*stdFile, image);
}

materialRec blankStdPaper() {
    materialRec r;
    r.set_supplier("  ");
    r.set_paperKind(1);
    r.set_digDifficulty(1);
    return r;
}

bool clearStdPaper(std::int32_t number) {
    if (number < 1 || number > StockPapers::kStdSlots) return false;
    auto s = openStdPaperFile(true);
    if (!s) return false;
    if (!writeMaterialRec(*s, blankStdPaper(), number - 1) || !s->flush()) {
        notSaved();
        return false;
    }
    return true;
}

bool saveOrganizedStdPapers(const std::vector<OrganizedPaper>& rows) {
    // The exclusive lock keeps every other workstation out until the new
    // file is in place; each paper is taken as it is stored now.
    auto s = openStdPaperFile(true);
    if (!s) return false;
    const std::string old = readWhole(*s);
    std::string image = old;
    const std::int64_t wanted = std::max<std::int64_t>(StockPapers::kStdSlots, static_cast<std::int64_t>(rows.size()));
    if (static_cast<std::int64_t>(image.size()) < wanted * kRec) image.resize(static_cast<std::size_t>(wanted * kRec), '\0');
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const OrganizedPaper& row = rows[r];
        materialRec p = recordAt(old, row.number - 1);
        for (int e = 0; e < 2; ++e)
            if (row.price[e]) p.set_price(e, *row.price[e]);
        if (row.sheetsAvail) p.set_sheetsAvail(*row.sheetsAvail);
        if (row.sheetsCol8) p.set_sheetsCol8(*row.sheetsCol8);
        if (row.sheetsRequired) p.set_sheetsRequired(*row.sheetsRequired);
        if (row.reorderPoint) p.set_reorderPoint(*row.reorderPoint);
        if (row.reorderQty) p.set_reorderQty(*row.reorderQty);
        putRecord(image, static_cast<std::int64_t>(r), p);
    }
    return replaceStdPapers(*s, image);
}

} // namespace kb
