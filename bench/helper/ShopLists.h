#pragma once
// The lists of a shop's data that the list benchmarks open, and what each
// one reads: shared by the benchmarks and the helper that opens a list in a
// program just started.

#include <string_view>

namespace kb::bench {

// A generated shop at scale 1 (n) holds 50,000 customers, 100,000 quotes,
// 30,000 jobs in production, 200,000 jobs in one customer's history, three
// ledgers of 10,000 entries, 20,000 supplier papers and 5,000 media; at
// scale 2 (2n), twice each.
struct ShopList {
    const char* name;
    const char* file;   // the file the list reads, in KBdata
};

inline constexpr ShopList kShopLists[] = {
    {"history", "oldjobs/c1234x"},  // the job history of customer 1234
    {"quotes", "quotesx"},          // main menu key L
    {"jobs", "jobfilex"},           // key V, the jobs in production
    {"status", "jobfilex"},         // key J, the same list for the job status
    {"customers", "customersx"},    // key C, the customer finder
    {"supplier", "Splrstock"},      // the supplier paper list
    {"media", "LFstock"},           // the large-format media window
    {"ledger", "accounts/a1001"},   // Post Payments: the open invoices of customer 1001
    {"payments", "customers"},      // Post Payments opened: its list of every customer
};

inline constexpr int kHistoryCustomer = 1234;
inline constexpr int kLedgerCustomer = 1001;

// The rows each list shows at scale 1.
inline constexpr int kShopRows[] = {200000, 100000, 30000, 30000, 50000, 20000, 5000, 5001, 50000};

} // namespace kb::bench
