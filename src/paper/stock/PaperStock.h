#pragma once
// What the paper-media desk knows of a paper: how a requirement or order
// record is recognised on a stock record and on another order record (its
// stock number of three characters or more with its supplier, or else its
// description, supplier and sheet size to within 0.01), how much to order
// of it, and how a delivery changes its stock counts.
//
// Sizes are compared in whole ten-thousandths, as the records store them, so
// "less than 0.01 apart" means exactly that and never depends on how a
// binary fraction happens to round.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Currency.h"
#include "records/materialRec.h"
#include "records/nragRec.h"
#include "records/store/stock/PaperMatch.h"  // withinHundredth

namespace kb {

class DataStream;

// The paper a record names.
struct PaperIdentity {
    std::string stockNum, supplier, desc;
    Currency width, length;

    static PaperIdentity of(const nragRec& r);
    static PaperIdentity of(const materialRec& r);

    // The stock number is long enough to name the paper alone.
    bool stockNumberCounts() const;
    bool matches(const PaperIdentity& other) const;
};

// A list of papers looked up many times: finds, in list order, the papers
// that match one paper without comparing it with every entry.
class PaperIndex {
public:
    explicit PaperIndex(std::vector<PaperIdentity> papers);
    // Positions of the papers that match `paper`, ascending.
    std::vector<std::size_t> matches(const PaperIdentity& paper) const;
    // The first position that matches, or nothing.
    std::optional<std::size_t> first(const PaperIdentity& paper) const;
    std::size_t size() const { return papers_.size(); }

private:
    std::vector<PaperIdentity> papers_;
    std::unordered_multimap<std::string, std::size_t> byStock_, byDesc_;
};

// The number a cell or field begins with, read as the user types numbers
// (digit grouping included), as a whole number of a 32-bit field: the
// fraction dropped, out-of-range values held at the field's limits.
std::int32_t leadingWhole(std::string_view text);

// The sheets (or length) all the jobs of a paper require: lines 1 to 60.
std::int64_t requiredOf(const nragRec& r);

// The paper is a large-format medium: its first job line is of type "L".
bool largeFormatPaper(const nragRec& r);

// The stock file a paper is kept in and how many of its records count:
// "LFstock" whole for large-format media, else the 800 places of
// "stdstock".
struct StockFileOf {
    std::filesystem::path file;
    std::int64_t limit;
};
StockFileOf stockFileOf(const nragRec& r);

// Reads the records a stock file holds, up to limit.
std::vector<materialRec> readStockRecords(DataStream& s, std::int64_t limit);

// Both stock files read once, for many look-ups. Nothing when one could not
// be opened (the opener has told the user).
class StockLookup {
public:
    static std::optional<StockLookup> load();
    StockLookup(std::vector<materialRec> std, std::vector<materialRec> lf);
    // The stock record of the paper, or nothing when it is not stocked.
    const materialRec* find(const nragRec& paper) const;

private:
    std::vector<materialRec> std_, lf_;
    PaperIndex stdIndex_, lfIndex_;
};

// The suggestion of Create for one paper.
struct OrderProposal {
    std::int32_t order = 0;
    std::int32_t surplus = 0;
};
// stock: the paper's stock record (nothing when not stocked); onOrder: the
// sheets of it in the outstanding order files; required: the sheets its
// jobs require (what is proposed for a paper the shop does not keep).
OrderProposal proposeOrder(const materialRec* stock, bool largeFormat, std::int64_t onOrder, std::int64_t required);

// Books q sheets received into a stock record: with sheets on hand they go
// on hand; with none, they first fill what jobs still require.
void applyReceipt(materialRec& stock, std::int32_t q);

// The order file of order n to a supplier: "p", the number, the supplier
// code with every character but a letter or digit turned into "_".
std::string orderFileName(std::int32_t n, std::string_view supplierCode);

// Every whole record of a paper-order file (the requirements or an order),
// nothing when it could not be opened (the opener has told the user).
std::optional<std::vector<nragRec>> readPaperFile(const std::filesystem::path& file);
std::vector<nragRec> readPaperRecords(DataStream& s);

// The visible items of the paper-order folder (dot-files are invisible).
std::vector<std::filesystem::path> paperOrderItems();

} // namespace kb
