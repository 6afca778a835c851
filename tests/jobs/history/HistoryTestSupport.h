#pragma once
// A started Kestrelbid with one customer whose job history is written
// straight into "oldjobs/c<n>" and its index, and papers and media written
// into the stock lists.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "customers/CustomerTestSupport.h"
#include "support/AppTestFixture.h"

#include "platform/runtime/Date.h"
#include "records/materialRec.h"
#include "records/njobRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/StockPapers.h"

namespace kbtest {

constexpr std::int32_t kCustomer = 1234;

struct HistJob {
    std::int32_t number = 1;
    const char* type = "O";
    const char* description = "Business Cards";
    std::uint32_t due = 3870000000u;
    std::int32_t quantity = 500;
    double price = 100;
    const char* ink = "4/0 process";
    const char* po = "";
};

inline kb::njobRec historyJob(const HistJob& s) {
    kb::njobRec g;
    g.set_jobNumber(s.number);
    g.set_jobType(s.type);
    g.set_customerNumber(kCustomer);
    g.set_companyName("Acme Press");
    g.set_description(s.description);
    g.set_dueDate(s.due);
    g.set_quantity(1, s.quantity);
    g.set_price(1, kb::Currency::fromDouble(s.price));
    g.set_inkSides(1, s.ink);
    g.set_poNumber(s.po);
    g.set_parts(10);
    g.set_numPapers(1);
    return g;
}

// Appends the job to the customer's history (record and index entry).
inline void storeHistory(const kb::njobRec& g, std::int32_t customer = kCustomer) {
    std::int32_t asNew = 0;
    ASSERT_TRUE(kb::JobStore::save(g, g.jobNumber(), false, customer, asNew));
}

inline kb::materialRec paper(const std::string& desc, const std::string& supplier, double width, double length,
                             double bracket1, double bracket2 = 0, const std::string& stockNum = "") {
    kb::materialRec m;
    m.set_desc(desc);
    m.set_supplier(supplier);
    m.set_parentWidth(kb::Currency::fromDouble(width));
    m.set_parentLength(kb::Currency::fromDouble(length));
    m.set_price(0, kb::Currency::fromDouble(bracket1));
    m.set_price(1, kb::Currency::fromDouble(bracket2));
    m.set_stockNum(stockNum);
    m.set_paperKind(1);
    return m;
}

// Writes the record into slot n of the stock file.
inline void putStock(const char* file, const kb::materialRec& m, std::int32_t n) {
    auto s = kb::openDataStream(true, kb::DataFolder::file(file));
    ASSERT_TRUE(s);
    ASSERT_TRUE(kb::writeMaterialRec(*s, m, n));
}

class HistoryTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({kCustomer, "Acme Press", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, kCustomer);
    }
};

} // namespace kbtest
