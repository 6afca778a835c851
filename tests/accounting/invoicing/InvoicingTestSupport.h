/*
 * Builds customer, job and ledger records in memory and reads ledgers, jobs and counter files back
 * from disk for comparison. The record builders save nothing; a test has to store what they
 * return. writeLedger and ledgerOf are a matched pair: element i of the vector is record i of the
 * customer's account file.
 */
#pragma once
// A started headless Kestrelbid with a customer, jobs in production and a
// ledger written straight to disk, and readers of what the invoicing left.

#include <cstdint>
#include <string>
#include <vector>

#include "customers/CustomerTestSupport.h"
#include "jobs/JobsTestSupport.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "records/store/customers/AccountFiles.h"
#include "records/store/jobs/JobStore.h"

namespace kbtest {

inline kb::ncompanyRec invoiceCustomer(std::int32_t number = 17, const char* name = "Acme Print Buyers") {
    kb::ncompanyRec c = makeCustomer({number, name, "Springfield"});
    c.set_addressLine1(0, "12 Mill Road");
    c.set_st(0, "IL");
    c.set_zip(0, "62701");
    c.set_phone(0, "555-0100");
    c.set_addressLine1(1, "Dock 4");
    c.set_company(1, "Acme Warehouse");
    c.set_daysDue(30);
    c.set_interestRate(15);
    return c;
}

// A job of customer 17 in production.
inline kb::njobRec productionJob(std::int32_t number, double price, const char* type = "O",
                                 std::int32_t customer = 17) {
    kb::njobRec j = makeJob({.number = number, .type = type, .status = 3, .price = price});
    j.set_customerNumber(customer);
    j.set_poNumber("PO-77");
    if (j.isJobType('M')) j.set_fileOrTaxFlag("N");
    return j;
}

// An empty result means either that the account file could not be opened or that it holds no
// entries.
inline std::vector<kb::nbillRec> ledgerOf(std::int32_t customer) {
    std::vector<kb::nbillRec> out;
    auto s = kb::AccountFiles::open(customer, false);
    if (!s) return out;
    for (std::int64_t i = 0; i < kb::AccountFiles::count(*s); ++i) {
        out.emplace_back();
        kb::readAccountRec(*s, out.back(), static_cast<std::int32_t>(i));
    }
    return out;
}

inline void writeLedger(std::int32_t customer, const std::vector<kb::nbillRec>& entries) {
    auto s = kb::AccountFiles::open(customer, true);
    ASSERT_TRUE(s);
    // Emptied first, since writing 2 entries over a file of 5 would leave the last 3 old ones
    // behind.
    s->setLength(0);
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_TRUE(kb::writeAccountRec(*s, entries[i], static_cast<std::int32_t>(i)));
}

inline kb::nbillRec ledgerEntry(std::int32_t invoice, double amount, double due, double balance, const char* status = "N") {
    kb::nbillRec e;
    e.set_invoiceNumber(invoice);
    e.set_amount(kb::Currency::fromDouble(amount));
    e.set_dueAmount(kb::Currency::fromDouble(due));
    e.set_balance(kb::Currency::fromDouble(balance));
    e.set_status(status);
    // The length is kept apart from the text and fixed at 1, so status must be a single letter.
    e.set_statusLen(1);
    e.set_entryDate(3870000000u);
    return e;
}

inline bool inJobs(std::int32_t number) {
    kb::njobRec j;
    return kb::JobStore::find(j, number, kb::JobStore::kJobs);
}

// Passing the customer number where inJobs passes kJobs makes the same find look in that
// customer's history. out is left untouched when nothing is found.
inline bool inHistory(std::int32_t number, std::int32_t customer, kb::njobRec* out = nullptr) {
    kb::njobRec j;
    const bool found = kb::JobStore::find(j, number, customer);
    if (found && out) *out = j;
    return found;
}

inline std::int32_t counterValue(const char* name) {
    const std::string b = kb::test::fileBytes(kb::DataFolder::file(name));
    if (b.size() < 4) return 0;
    // Big-endian: bytes 00 00 03 E9 give 1001. The uint8_t casts keep a byte such as E9 from being
    // sign-extended over the higher ones.
    return static_cast<std::int32_t>((std::uint8_t(b[0]) << 24) | (std::uint8_t(b[1]) << 16) |
                                     (std::uint8_t(b[2]) << 8) | std::uint8_t(b[3]));
}

} // namespace kbtest
