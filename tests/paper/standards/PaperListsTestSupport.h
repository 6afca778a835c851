/*
 * Builds paper records in memory and moves whole stock files between disk and vectors, so that a
 * test can compare what a window saved with what it was given. Records lie in the file back to
 * back, and a record's index in the vector is its place in the file, counted from 0.
 */
#pragma once
// The paper lists' tests: papers made to order and the two stock files
// written and read back whole.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"

#include "platform/runtime/Currency.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

#include <cstring>
#include <string>
#include <vector>

namespace kbtest {

inline kb::materialRec stockPaper(const std::string& stock, const std::string& desc, const std::string& supplier,
                                  double width, double length, std::int64_t b1Cents) {
    kb::materialRec m;
    m.set_stockNum(stock);
    m.set_desc(desc);
    m.set_supplier(supplier);
    // Raw values are ten-thousandths. Adding 0.5 before the cast rounds to the nearest unit, so
    // 12.02 gives 120200 even if the product falls just short of it; this holds for sizes that are
    // not negative.
    m.set_parentWidth(kb::Currency::fromRaw(static_cast<std::int64_t>(width * 10000 + 0.5)));
    m.set_parentLength(kb::Currency::fromRaw(static_cast<std::int64_t>(length * 10000 + 0.5)));
    m.set_price(0, kb::Currency::fromCents(b1Cents));
    m.set_price(1, kb::Currency::fromCents(b1Cents / 2));
    m.set_paperKind(1);
    m.set_qtyForBkt2(2000);
    m.set_digDifficulty(2);
    return m;
}

inline std::string imageOf(const std::vector<kb::materialRec>& papers) {
    std::string bytes;
    for (const kb::materialRec& m : papers) bytes.append(reinterpret_cast<const char*>(m.data()), kb::materialRec::kSize);
    return bytes;
}

inline void putPapers(const std::filesystem::path& file, const std::vector<kb::materialRec>& papers) {
    kb::test::putFileBytes(file, imageOf(papers));
}

inline std::vector<kb::materialRec> papersIn(const std::filesystem::path& file) {
    const std::string bytes = kb::test::fileBytes(file);
    // The division drops an incomplete record at the end of the file.
    std::vector<kb::materialRec> out(bytes.size() / kb::materialRec::kSize);
    for (std::size_t i = 0; i < out.size(); ++i)
        std::memcpy(out[i].data(), bytes.data() + i * kb::materialRec::kSize, kb::materialRec::kSize);
    return out;
}

// A standard paper file of 800 places, the given papers at their places.
inline void putStdPapers(const std::filesystem::path& file, const std::vector<std::pair<int, kb::materialRec>>& placed) {
    // Places not named keep a default record. Places run from 0 to 799 and are not checked, and if
    // a place is given twice the later paper wins.
    std::vector<kb::materialRec> all(800);
    for (const auto& [place, m] : placed) all[static_cast<std::size_t>(place)] = m;
    putPapers(file, all);
}

} // namespace kbtest
