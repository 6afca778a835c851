/*
 * Tests describe entries as EntrySpec values; makeEntry turns them into records and writeLedger
 * stores them as a customer's whole ledger, where the program then finds them. After a print,
 * lastJob gives the newest job, and textsAt or textOp pick texts from its pages. expectPrinting
 * queues the dialog answers, so it comes before the click that prints.
 */
#pragma once
// Customers and ledgers written straight to disk for the receivables tests,
// ledgers read back, and the text drawn on printed pages.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "accounting/LedgerInvariant.h"
#include "customers/CustomerTestSupport.h"
#include "platform/headless/PrintRecord.h"
#include "platform/runtime/Date.h"
#include "records/nbillRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/RecordFile.h"
#include "support/AppTestFixture.h"

namespace kbtest {

// Tests fill this by position, so moving a field shifts their values; trailing fields left out
// keep these defaults.
struct EntrySpec {
    std::int64_t date = 0;
    std::int32_t invoice = 0;
    double amount = 0;
    double due = 0;
    const char* status = "N";
    const char* po = "";
    std::string line0 = "";
    // Stored as given, never summed: invoices of 100 and 50 need 100 and 150 here for sound
    // running balances.
    double balance = 0;
};

inline kb::nbillRec makeEntry(const EntrySpec& s) {
    kb::nbillRec e;
    // Seconds since 1904 reach about 3.86 billion in 2026, beyond a signed 32-bit value but within
    // an unsigned one.
    e.set_entryDate(static_cast<std::uint32_t>(s.date));
    e.set_invoiceNumber(s.invoice);
    e.set_amount(kb::Currency::fromDouble(s.amount));
    e.set_dueAmount(kb::Currency::fromDouble(s.due));
    e.set_status(s.status);
    e.set_statusLen(1);
    e.set_poNumber(s.po);
    e.set_lineDesc(0, s.line0);
    e.set_balance(kb::Currency::fromDouble(s.balance));
    return e;
}

inline void writeLedger(std::int32_t customer, const std::vector<kb::nbillRec>& entries) {
    auto s = kb::AccountFiles::open(customer, true);
    ASSERT_TRUE(s);
    // Drops the former entries, so a shorter ledger keeps no old tail and an empty list leaves an
    // empty file.
    s->setLength(0);
    for (std::size_t i = 0; i < entries.size(); ++i) kb::writeAccountRec(*s, entries[i], static_cast<std::int32_t>(i));
}

// The ledger as it is on disk, read past any lock.
inline std::vector<kb::nbillRec> ledgerOf(std::int32_t customer) { return ledgerOnDisk(customer); }

inline kb::ncompanyRec customer(std::int32_t number, const std::string& name, std::int16_t days = 30,
                                const std::string& phone = "555-0100") {
    kb::ncompanyRec c = makeCustomer({number, name});
    c.set_daysBeforeInterest(days);
    c.set_phone(0, phone);
    return c;
}

// The text operations of a page at a baseline.
inline std::vector<const kb::headless::DrawOp*> textsAt(const kb::headless::PrintedPage& p, double y) {
    // The pointers lead into p.ops and last only as long as the page.
    std::vector<const kb::headless::DrawOp*> out;
    for (const auto& op : p.ops)
        if (op.kind == kb::headless::DrawOp::Text && op.y == y) out.push_back(&op);
    return out;
}

// The first exact match in drawing order, or null; a text drawn twice, as a lone cheque's amount
// and the deposit total, needs its baseline checked too.
inline const kb::headless::DrawOp* textOp(const kb::headless::PrintedPage& p, const std::string& text) {
    for (const auto& op : p.ops)
        if (op.kind == kb::headless::DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

// 2026-03-15 12:00:00 in stored seconds.
inline std::int64_t testNow() { return kb::Date::fromParts(2026, 3, 15, 12, 0, 0).totalSeconds(); }

// A started Kestrelbid whose clock reads testNow().
class ReceivablesTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        backend.virtualClock().setSecondsSince1904(static_cast<double>(testNow()));
    }
    const kb::headless::PrintJob& lastJob() { return backend.printJobs.back(); }
    void expectPrinting(int first = 1, int last = 32767) {
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
    }
};

} // namespace kbtest
