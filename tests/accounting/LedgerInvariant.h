#pragma once
// The rule every writer of a ledger keeps: each entry's stored balance is the
// balance before it plus its amount, or minus it for a payment ("P", in
// either case); the first starts from zero. Worked out here on its own, not
// through the program's helpers, so a test catches a writer and a helper
// that are wrong together.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "records/nbillRec.h"
#include "records/store/customers/AccountFiles.h"

namespace kbtest {

inline ::testing::AssertionResult runningBalancesHold(const std::vector<kb::nbillRec>& ledger) {
    std::int64_t running = 0;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const kb::nbillRec& e = ledger[i];
        const std::string status = e.statusLen() >= 1 ? e.status() : std::string();
        const bool payment = status == "P" || status == "p";
        running += payment ? -e.amount().raw() : e.amount().raw();
        if (e.balance().raw() != running)
            return ::testing::AssertionFailure()
                   << std::fixed << std::setprecision(4) << "entry " << i + 1 << " of " << ledger.size() << " (invoice " << e.invoiceNumber() << ", status \""
                   << status << "\", amount " << e.amount().toDouble() << ") stores the balance "
                   << e.balance().toDouble() << " where the entries before it and its own amount give "
                   << kb::Currency::fromRaw(running).toDouble();
    }
    return ::testing::AssertionSuccess();
}

// A customer's ledger as it is on disk, read past any lock.
inline std::vector<kb::nbillRec> ledgerOnDisk(std::int32_t customer) {
    std::vector<kb::nbillRec> ledger;
    std::ifstream in(kb::AccountFiles::file(customer), std::ios::binary);
    std::string image(kb::nbillRec::kSize, '\0');
    while (in.read(image.data(), static_cast<std::streamsize>(image.size()))) {
        ledger.emplace_back();
        std::memcpy(ledger.back().data(), image.data(), image.size());
    }
    return ledger;
}

// The rule for a customer's ledger file as it is on disk.
inline ::testing::AssertionResult ledgerBalancesHold(std::int32_t customer) {
    return runningBalancesHold(ledgerOnDisk(customer));
}

} // namespace kbtest
