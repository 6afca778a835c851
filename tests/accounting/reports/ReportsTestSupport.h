#pragma once
// Customers and ledgers written straight into the data folder, the report
// window driven through its OK button with the print dialogs answered, and
// what the recorded pages hold.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "accounting/reports/report2.h"
#include "controls/SATextField.h"
#include "platform/headless/PrintRecord.h"
#include "platform/runtime/Date.h"
#include "records/nbillRec.h"
#include "records/njobRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"

#include <string>
#include <vector>

namespace kbtest {

inline std::uint32_t at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
    return kb::Date::fromParts(y, m, d, hh, mm, ss).toStored().value();
}
inline std::string shortDate(int y, int m, int d) { return kb::Date::fromParts(y, m, d).shortDate(); }

struct EntrySpec {
    std::uint32_t date;
    double amount = 0;
    double tax1 = 0, tax2 = 0;
    int code1 = 1, code2 = 13;
    const char* status = "N";
    std::int32_t invoice = 100;
    double balance = 0;
    const char* line0 = "";
    std::int32_t qty0 = 0;
    const char* po = "";
};

inline kb::nbillRec entry(const EntrySpec& s) {
    kb::nbillRec e;
    e.set_entryDate(s.date);
    e.set_amount(kb::Currency::fromDouble(s.amount));
    e.set_taxAmount(1, kb::Currency::fromDouble(s.tax1));
    e.set_taxAmount(2, kb::Currency::fromDouble(s.tax2));
    e.set_taxCode(1, static_cast<std::int8_t>(s.code1));
    e.set_taxCode(2, static_cast<std::int8_t>(s.code2));
    e.set_status(s.status);
    e.set_statusLen(1);
    e.set_invoiceNumber(s.invoice);
    e.set_balance(kb::Currency::fromDouble(s.balance));
    e.set_lineDesc(0, s.line0);
    e.set_lineQty(0, s.qty0);
    e.set_poNumber(s.po);
    return e;
}

inline void writeLedger(std::int32_t customer, const std::vector<kb::nbillRec>& entries) {
    auto s = kb::AccountFiles::open(customer, true);
    ASSERT_TRUE(s);
    s->setLength(0);
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_TRUE(kb::writeAccountRec(*s, entries[i], static_cast<std::int32_t>(i)));
}

inline kb::ncompanyRec customer(std::int32_t number, const std::string& name, int isCustomer = 1, int tax2 = 13) {
    kb::ncompanyRec c = makeCustomer({number, name});
    c.set_isCustomer(isCustomer);
    c.set_tax2Code(static_cast<std::int16_t>(tax2));
    return c;
}

class ReportTest : public AppTest {
protected:
    void SetUp() override { startApp(); }

    // Opens the window in a mode, types the dates, presses OK with both
    // print dialogs confirmed for the page range; the recorded job.
    const kb::headless::PrintJob& run(const std::string& mode, const std::string& start, const std::string& end = "",
                                      int first = 1, int last = 32767) {
        kb::report2& w = kb::showReport(mode);
        w.startDate->setText(start);
        w.endDate->setText(end);
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        const std::size_t jobs = backend.printJobs.size();
        drv.click(*w.OK);
        EXPECT_EQ(backend.printJobs.size(), jobs + 1) << "one print job";
        return backend.printJobs.back();
    }
};

// Every text drawn on a page, with where it stands.
inline std::vector<const kb::headless::DrawOp*> texts(const kb::headless::PrintedPage& p) {
    std::vector<const kb::headless::DrawOp*> out;
    for (const auto& op : p.ops)
        if (op.kind == kb::headless::DrawOp::Text) out.push_back(&op);
    return out;
}
// The first text exactly equal to s on the page, or null.
inline const kb::headless::DrawOp* exact(const kb::headless::PrintedPage& p, const std::string& s) {
    for (const auto& op : p.ops)
        if (op.kind == kb::headless::DrawOp::Text && op.text == s) return &op;
    return nullptr;
}

} // namespace kbtest
