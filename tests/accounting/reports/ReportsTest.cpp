// The accounting reports as printed: which entries and jobs they take, what
// each line shows and where it stands, and the totals.

#include "accounting/reports/ReportsTestSupport.h"

#include "accounting/reports/Reports.h"

#include <filesystem>
#include <fstream>

namespace kbtest {
namespace {

using kb::headless::PrintedPage;

// ---- Account entries

class AccountEntriesTest : public ReportTest {
protected:
    // Four entries round the period 1 to 10 March: one on its first second, one on its last, and
    // one just outside at either end. The report numbers entries by their place in the ledger, so
    // invoice 501 is entry 1 and invoice 499 is entry 4.
    void SetUp() override {
        ReportTest::SetUp();
        // The last argument is the customer's second tax code. With 13 the report uses the layout
        // with one tax column; the next test passes 4 and gets two.
        app.custdata = customer(7, "Harbour Lights Restaurant Group Ltd.", 1, 13);
        writeLedger(7, {
                           entry({at(2023, 3, 1), 100, 8, 0, 1, 13, "Y", 501, 100, "Business cards", 500}),
                           entry({at(2023, 3, 10, 23, 59, 59), 50, 4, 0, 1, 13, "N", 502, 150, "short", 0}),
                           entry({at(2023, 3, 11), 70, 0, 0, 1, 13, "N", 503, 220}),
                           entry({at(2023, 2, 28, 23, 59, 59), 30, 0, 0, 1, 13, "N", 499, 30}),
                       });
    }
};

// Both ends of the period count: the start day from 00:00:00 and the end day through 23:59:59.
// Rows run from the end of the ledger backwards, so entry 2 stands above entry 1.
TEST_F(AccountEntriesTest, ListsThePeriodNewestFirstInTheOneTaxLayout) {
    const auto& job = run("PACCT", shortDate(2023, 3, 1), shortDate(2023, 3, 10));
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    ASSERT_NE(exact(p, "Account Entries for Harbour Lights Restaurant Gro"), nullptr) << "the name cut to 29";
    EXPECT_NE(exact(p, "Tax"), nullptr);
    EXPECT_EQ(exact(p, "Tax2"), nullptr);
    EXPECT_EQ(exact(p, "Balance")->x, 460);
    EXPECT_EQ(exact(p, "Balance")->size, 10);
    // Entry 2 (23:59:59 of the end day) first, then entry 1 (00:00 of the start day).
    const auto* e2 = exact(p, "2");
    // The foot of the page can hold a 1 as well. The check against the Business cards row below
    // ties this one to the entry.
    const auto* e1 = exact(p, "1");
    ASSERT_TRUE(e2 && e1);
    EXPECT_EQ(e2->x, 25);
    EXPECT_EQ(e2->y, 88);
    EXPECT_LT(e2->y, e1->y);
    EXPECT_EQ(exact(p, "3"), nullptr) << "the day after the period";
    EXPECT_EQ(exact(p, "4"), nullptr) << "the day before the period";
    EXPECT_EQ(exact(p, "short"), nullptr) << "a line of six characters and no quantity has no row";
    const auto* cards = exact(p, "Business cards");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(exact(p, "500")->y, cards->y);
    EXPECT_EQ(cards->y + 12, e1->y) << "the line rows stand above their entry row";
    EXPECT_EQ(exact(p, "$150.00")->x, 460);
    EXPECT_EQ(exact(p, "$8.00")->x, 270);
    EXPECT_NE(exact(p, "Y"), nullptr);
    ASSERT_NE(app.findWindow<kb::report2>(), nullptr) << "the window stays after the report";
    // This report leaves its window open when it is done, unlike the others here, so the test
    // closes it.
    app.findWindow<kb::report2>()->close();
}

// Checks the wider layout, where the Tax2 column at 330 pushes Balance from 460 to 475, and then
// the limit below which the last page still has room for its number.
TEST_F(AccountEntriesTest, TwoTaxLayoutAndTheLastPageNumber) {
    app.custdata = customer(7, "Harbour", 1, 4);
    std::vector<kb::nbillRec> many;
    // 26 entries at 24 points from 88: the last row at 688 takes no number.
    for (int i = 0; i < 26; ++i) many.push_back(entry({at(2023, 4, 1), 10, 1, 0.5, 1, 4, "N", 600 + i, 10}));
    writeLedger(7, many);
    const auto& job = run("PACCT", shortDate(2023, 4, 1), shortDate(2023, 4, 1));
    const PrintedPage& p = job.pages[0];
    EXPECT_EQ(exact(p, "Tax1")->size, 9);
    EXPECT_EQ(exact(p, "Tax2")->x, 330);
    EXPECT_EQ(exact(p, "Total")->x, 398);
    EXPECT_EQ(exact(p, "Balance")->x, 475);
    EXPECT_EQ(exact(p, "$0.50")->x, 330);
    // The entries share one date, so the order comes from their place in the ledger: the newest,
    // entry 26, is on top and entry 1 takes the bottom row.
    EXPECT_EQ(exact(p, "1")->y, 88 + 24 * 25);
    for (const auto* op : texts(p)) EXPECT_FALSE(op->x == 288 && op->y == 720) << "no number below a row at 688";

    many.pop_back();  // the last row at 664: the number is drawn
    // The shorter list has to replace the ledger outright. A 26th entry left behind would put the
    // last row back at 688, and no number would be drawn.
    writeLedger(7, many);
    const auto& again = run("PACCT", shortDate(2023, 4, 1), shortDate(2023, 4, 1));
    const auto* n = exact(again.pages[0], "1");
    bool numbered = false;
    // Entry 1 prints a 1 too, so the page number is recognised by its place, x 288 and y 720, not
    // by its text.
    for (const auto* op : texts(again.pages[0])) numbered = numbered || (op->x == 288 && op->y == 720);
    EXPECT_TRUE(numbered);
    EXPECT_NE(n, nullptr);
}

// A customer with no ledger file is an ordinary case: the page comes out with its headings, and
// reading must not create the file a8.
TEST_F(AccountEntriesTest, ACustomerWithoutLedgerGetsHeadingsAndNoFile) {
    app.custdata = customer(8, "New Co");
    const auto& job = run("PACCT", shortDate(2023, 1, 1), shortDate(2023, 12, 31));
    EXPECT_NE(exact(job.pages[0], "Entry#"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(h.kbdata() / "accounts" / "a8")) << "a report makes no ledger";
}

// ---- Balance of all accounts

class BalanceTest : public ReportTest {
protected:
    // Each customer but the first two stands for a reason to be left out: a negative number for a
    // vendor, a 0 for a prospect, a balance of half a cent, and a ledger whose first entry comes
    // after the balance day.
    void SetUp() override {
        ReportTest::SetUp();
        appendCustomer(customer(3, "Zephyr Books"));
        appendCustomer(customer(1, "alpha Cafe"));
        appendCustomer(customer(-4, "Vendor Paper"));
        appendCustomer(customer(5, "Prospect Inc", 0));
        appendCustomer(customer(6, "Beta Half Cent"));
        appendCustomer(customer(9, "Gamma Late"));
        // The balance of an account is the one stored in its last entry before the cut, not a sum:
        // 40, then -12.30. The entry at 23:59:59 ends the reading, so the 777 after it is not seen
        // although its date is earlier.
        writeLedger(3, {entry({at(2023, 5, 1), 0, 0, 0, 1, 13, "N", 1, 40}),
                        entry({at(2023, 5, 31, 10), 0, 0, 0, 1, 13, "N", 2, -12.30}),
                        entry({at(2023, 5, 31, 23, 59, 59), 0, 0, 0, 1, 13, "N", 3, 999}),
                        // out of date order: never reached
                        entry({at(2023, 5, 2), 0, 0, 0, 1, 13, "N", 4, 777})});
        // The zeros appended next must not be read as an entry. Their balance of 0 would then be
        // the latest one and replace the 25.50.
        writeLedger(1, {entry({at(2023, 1, 1), 0, 0, 0, 1, 13, "N", 5, 25.5})});
        // A damaged ledger's partial tail (zeros, dated 1904) is no entry.
        std::ofstream(h.kbdata() / "accounts" / "a1", std::ios::binary | std::ios::app) << std::string(600, '\0');
        writeLedger(-4, {entry({at(2023, 1, 1), 0, 0, 0, 1, 13, "N", 6, 1000})});
        writeLedger(5, {entry({at(2023, 1, 1), 0, 0, 0, 1, 13, "N", 7, 2000})});
        writeLedger(6, {entry({at(2023, 1, 1), 0, 0, 0, 1, 13, "N", 8, 0.005})});
        writeLedger(9, {entry({at(2023, 6, 1), 0, 0, 0, 1, 13, "N", 9, 55})});
    }
};

// Rows are 15 apart from 51, so two customers take 51 and 66, and the total at 96 leaves one row
// blank. It is 25.50 - 12.30 = 13.20.
TEST_F(BalanceTest, ListsCustomersByNameWithTheirBalanceAtTheEndOfTheDay) {
    const auto& job = run("ABAL", shortDate(2023, 5, 31));
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    EXPECT_NE(exact(p, "Balance of All Accounts as of " + shortDate(2023, 5, 31)), nullptr);
    const auto* alpha = exact(p, "alpha Cafe");
    const auto* zephyr = exact(p, "Zephyr Books");
    ASSERT_TRUE(alpha && zephyr);
    EXPECT_EQ(alpha->y, 51) << "names sort ignoring case";
    EXPECT_EQ(zephyr->y, 66);
    EXPECT_EQ(alpha->x, 85);
    const auto* minus = exact(p, "-$12.30");
    // The cut here is 23:59:59 itself, not counted. The account entries and receivables reports do
    // count an entry at that second of their end day.
    ASSERT_NE(minus, nullptr) << "23:59:59 of the balance day does not count";
    EXPECT_EQ(minus->y, 66);
    for (const char* absent : {"Vendor Paper", "Prospect Inc", "Beta Half Cent", "Gamma Late", "$777.00", "$999.00"})
        EXPECT_EQ(p.findText(absent), nullptr) << absent;
    const auto* total = exact(p, "Balance of all accounts: $13.20");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, 100);
    EXPECT_EQ(total->y, 96);
    EXPECT_NE(exact(p, "1"), nullptr);
    EXPECT_EQ(app.findWindow<kb::report2>(), nullptr) << "the report closes its window";
    // A finished report clears the keyword. After a refused date, as in the next test, it stays,
    // so that OK can be pressed again.
    EXPECT_EQ(app.pendingAction, "");
}

// This mode answers a bad date by emptying the field. No message box is scripted, in contrast to
// the other modes' bad dates.
TEST_F(BalanceTest, AnUnreadableDateEmptiesTheFieldAndPrintsNothing) {
    kb::report2& w = kb::showReport("ABAL");
    w.startDate->setText("next week");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.startDate->text(), "");
    // The keyword must outlive the refusal, because OK looks it up on each click; without it a
    // corrected date would run nothing.
    EXPECT_EQ(app.pendingAction, "ABAL");
    EXPECT_TRUE(backend.printJobs.empty());
    w.close();
}

// ---- Receivables

class ReceivablesTest : public ReportTest {
protected:
    // The two ledgers mix ordinary invoices with the special kinds: payments in either letter
    // case, forgiven interest, an interest invoice, amounts under half a cent, the tax codes 0 and
    // 13 that name no category, and an opening balance, which is not a sale.
    void SetUp() override {
        ReportTest::SetUp();
        // Categories run from 1 to 12. Code 13, used in many entries here, stands for no tax
        // category.
        for (int k = 1; k <= 12; ++k) app.mitem(6, k) = "Tax " + std::to_string(k);
        appendCustomer(customer(2, "Mill Street Bakery and Pastry Shop"));  // 34 characters
        appendCustomer(customer(4, "Anchor Marine"));
        writeLedger(2, {
                           entry({at(2023, 7, 1), 108, 5, 3, 1, 2, "N", 701}),
                           entry({at(2023, 7, 31, 23, 59, 59), 50, 0.004, 0, 3, 3, "N", 702}),
                           entry({at(2023, 8, 1), 999, 0, 0, 1, 13, "N", 703}),
                           entry({at(2023, 7, 5), 40, 0, 0, 1, 13, "p", 0, 0, "Cheque 1001"}),
                           entry({at(2023, 7, 6), 2, 0, 0, 1, 13, "P", 0, 0, "Forgiven interest on 701"}),
                           entry({at(2023, 7, 7), 1.5, 0, 0, 1, 13, "N", 704, 0, "", 0, "Interest"}),
                       });
        writeLedger(4, {
                           entry({at(2023, 7, 2), 0.004, 0, 0, 1, 13, "N", 801}),
                           entry({at(2023, 7, 3), 10, 1, 1, 13, 13, "N", 802}),
                           entry({at(2023, 7, 4), 20, 0, 0, 0, 13, "N", 803}),
                           entry({at(2023, 7, 4), 500, 0, 0, 1, 13, "N", 0, 500, " Initial account balance entry."}),
                       });
    }
};

// The job has three parts, each starting a page: the entries by customer, the totals by tax
// category, and the ranking. The same invoices feed the three, but interest, tax and opening
// balances are treated differently in each.
TEST_F(ReceivablesTest, EntriesTotalsByTaxCategoryAndTopCustomers) {
    const auto& job = run("ARECV", shortDate(2023, 7, 1), shortDate(2023, 7, 31));
    ASSERT_EQ(job.pages.size(), 3u);
    const PrintedPage& entries = job.pages[0];
    EXPECT_NE(exact(entries, "Receivables for " + shortDate(2023, 7, 1) + " to " + shortDate(2023, 7, 31)), nullptr);
    // Anchor Marine first (by name); its 0.004 invoice prints as zero.
    const auto* anchor = exact(entries, "Anchor Marine");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->y, 73);
    // The first entry shares the row of the customer's name.
    EXPECT_EQ(exact(entries, "801")->y, 73);
    EXPECT_NE(exact(entries, "Mill Street Bakery and Pa"), nullptr) << "names cut to 25";
    EXPECT_NE(exact(entries, "check"), nullptr) << "a lower-case p is a payment";
    EXPECT_NE(exact(entries, "forgiven int."), nullptr);
    EXPECT_NE(exact(entries, "704I"), nullptr);
    EXPECT_NE(exact(entries, "702"), nullptr) << "23:59:59 of the end day";
    EXPECT_EQ(exact(entries, "703"), nullptr);
    // Mill Street: invoices 108 + 50, interest 1.5.
    EXPECT_NE(exact(entries, "$159.50"), nullptr);
    EXPECT_EQ(exact(entries, "Total Invoices:")->x, 390);
    // The 10 of invoice 802 is taken with its tax included; the sales total on the next page takes
    // 8 for it.
    EXPECT_NE(exact(entries, "$30.00"), nullptr) << "Anchor Marine: 0 + 10 + 20, the opening balance not";

    const PrintedPage& totals = job.pages[1];
    // A row is found by its category name, and amounts are then looked up at that height. The same
    // sum can stand in several rows, as $100.00 does for categories 1 and 3, so the text alone
    // would prove nothing.
    auto rowOf = [&](int k) { return exact(totals, "Tax " + std::to_string(k))->y; };
    auto at = [&](const std::string& text, int y) {
        for (const auto* op : texts(totals))
            if (op->text == text && op->y == y) return true;
        return false;
    };
    // Tax 1: 108 - 8 = 100 net, tax 5. Tax 2: the same 100 net, tax 3.
    EXPECT_TRUE(at("$100.00", rowOf(1)));
    EXPECT_TRUE(at("$5.00", rowOf(1)));
    EXPECT_TRUE(at("$3.00", rowOf(2)));
    // Invoice 702, both codes 3: its net twice, the 0.004 tax as zero.
    EXPECT_TRUE(at("$100.00", rowOf(3)));
    // Invoice 802 carries code 13 twice, which is no category.
    EXPECT_TRUE(at("$0.00", rowOf(12)));
    EXPECT_NE(exact(totals, "Payments deposited: $40.00"), nullptr);
    // This is 5 + 3 from invoice 701. The two taxes of 1 on invoice 802 carry code 13 and are not
    // added, yet they are still taken off its net sale of 8.
    EXPECT_NE(exact(totals, "Total sales tax: $8.00"), nullptr);
    // 100 + 50 + 0 + 8 + 20 (code 0 still a sale), the opening balance not.
    EXPECT_NE(exact(totals, "Total Sales (not incl tax or interest): $178.00"), nullptr);
    EXPECT_NE(exact(totals, "Interest forgiven: $2.00"), nullptr);
    EXPECT_NE(exact(totals, "Interest invoiced: $1.50"), nullptr);

    const PrintedPage& top = job.pages[2];
    EXPECT_NE(top.findText("Top 30 Customers For"), nullptr);
    EXPECT_EQ(exact(top, "Mill Street Bakery and Pa")->y, 54);
    EXPECT_EQ(exact(top, "$158.00")->y, 54) << "the ranking leaves interest out";
    EXPECT_EQ(exact(top, "Anchor Marine")->y, 78);
    EXPECT_EQ(exact(top, "$30.00")->y, 78);
    EXPECT_EQ(app.findWindow<kb::report2>(), nullptr) << "the report closes its window";
}

// With the two customers from SetUp there are 37 to rank. The amounts run from 100 to 134 beside
// Mill Street's 158 and Anchor Marine's 30, so the seven that drop out are 100 to 105 and the 30.
TEST_F(ReceivablesTest, TopThirtyKeepsTheLargest) {
    for (int n = 100; n < 135; ++n) {
        appendCustomer(customer(n, "Customer " + std::to_string(n)));
        // The amount equals the customer number, so a name in the ranking also tells its amount.
        writeLedger(n, {entry({at(2023, 7, 10), static_cast<double>(n), 0, 0, 1, 13, "N", n})});
    }
    const auto& job = run("ARECV", shortDate(2023, 7, 1), shortDate(2023, 7, 31));
    // The ranking pages: from the one with the title on.
    std::size_t first = 0;
    while (first < job.pages.size() && !job.pages[first].findText("Top 30 Customers For")) ++first;
    // The entries of so many customers can take several pages, so the ranking is found by its
    // title. Without this check a missing title would send the loops below past the end of the
    // pages.
    ASSERT_LT(first, job.pages.size());
    std::vector<std::string> ranks, names;
    for (std::size_t i = first; i < job.pages.size(); ++i) {
        for (const auto* op : texts(job.pages[i])) {
            // Ranks are told from names by their columns, x 160 and x 190, and are gathered across
            // pages in printing order.
            if (op->x == 160) ranks.push_back(op->text);
            if (op->x == 190) names.push_back(op->text);
        }
    }
    ASSERT_EQ(ranks.size(), 30u);
    EXPECT_EQ(ranks.front(), "1");
    EXPECT_EQ(ranks.back(), "30");
    // Mill Street's 158 first, then 134 down to 106; rows that no longer fit
    // go on to another page.
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names[0], "Mill Street Bakery and Pa");
    EXPECT_EQ(names[1], "Customer 134");
    EXPECT_EQ(names[29], "Customer 106");
    // Thirty rows 24 apart from 54 would end at 750, below the foot at 720, so the ranking needs a
    // second page.
    EXPECT_EQ(job.pages.size(), first + 2);
}

// ---- Daily sales

class DailySalesTest : public ReportTest {
protected:
    // Two customers sell on the same day so that their amounts add up, and a prospect sells on it
    // too, which must not show. The payment, the opening balance and the sale on the 21st are
    // there to be left out.
    void SetUp() override {
        ReportTest::SetUp();
        appendCustomer(customer(1, "One"));
        appendCustomer(customer(2, "Two"));
        appendCustomer(customer(3, "Prospect", 0));
        writeLedger(1, {entry({at(2023, 3, 10), 110, 10, 0}), entry({at(2023, 3, 20, 23, 59, 59), 50, 0, 0}),
                        entry({at(2023, 3, 21), 70, 0, 0}), entry({at(2023, 3, 12), 30, 0, 0, 1, 13, "P"}),
                        entry({at(2023, 3, 15), 500, 0, 0, 1, 13, "N", 0, 0, " Initial account balance entry."})});
        writeLedger(2, {entry({at(2023, 3, 10, 15), 21, 1, 0}), entry({at(2023, 3, 16), -5, 0, 0})});
        writeLedger(3, {entry({at(2023, 3, 10), 1000, 0, 0})});
    }
    // The text drawn at (x, y), if any.
    static std::string cell(const PrintedPage& p, int x, int y) {
        // Coordinates are compared as whole numbers. An empty result means nothing is drawn at
        // that place, which the tests use to show that a row is missing.
        for (const auto* op : texts(p))
            if (static_cast<int>(op->x) == x && static_cast<int>(op->y) == y) return op->text;
        return "";
    }
};

// Days 1 to 15 fill the left column and 16 onward the right, both from y 73 in steps of 24. Day 10
// is therefore at 73 + 24 * 9 = 289, and day 20 at 73 + 24 * 4 = 169 on the right.
TEST_F(DailySalesTest, OneMonthFromTheStartDay) {
    // An end date in the next month moves into the start's month.
    const auto& job = run("SALES", shortDate(2023, 3, 10), shortDate(2023, 4, 20));
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    EXPECT_NE(exact(p, "Daily Sales for " + shortDate(2023, 3, 10) + " to " + shortDate(2023, 3, 20)), nullptr);
    EXPECT_EQ(cell(p, 52, 73 + 24 * 9), "10");
    // Day 10: 110 - 10 + 21 - 1 of two customers; the prospect adds nothing.
    const auto* day10 = exact(p, "$120.00");
    ASSERT_NE(day10, nullptr);
    EXPECT_EQ(day10->y, 73 + 24 * 9);
    // The rows begin at day 1 whatever the start day is, so the first zero belongs to day 1.
    EXPECT_EQ(exact(p, "$0.00")->y, 73) << "days before the start stand at zero";
    EXPECT_EQ(cell(p, 252, 73), "16") << "day 16 heads the right column";
    EXPECT_NE(exact(p, "-$5.00"), nullptr);
    EXPECT_EQ(cell(p, 252, 73 + 24 * 4), "20");
    EXPECT_EQ(cell(p, 252, 73 + 24 * 5), "") << "no row after the end day";
    // 120 + 50 - 5: the payment, the opening balance and the 21st are not sales.
    const auto* total = exact(p, " Total sales for the month (not including tax):  $165.00");
    ASSERT_NE(total, nullptr);
    // Day 31 would be the sixteenth row of the right column, at 73 + 24 * 15 = 433. The total
    // stays below that even when the rows stop at day 20.
    EXPECT_GT(total->y, 73 + 24 * 15) << "below the row of day 31";
    EXPECT_EQ(app.findWindow<kb::report2>(), nullptr) << "the report closes its window";
}

// Four periods that strain the end day: one filling exactly the left column, one longer than its
// month, one running backwards, and one reaching past today.
TEST_F(DailySalesTest, EndDaysAndTheCurrentMonth) {
    // 15 fills only the left column; a 31st in a 30-day month is its 30th.
    const auto& fifteen = run("SALES", shortDate(2023, 3, 1), shortDate(2023, 3, 15));
    EXPECT_EQ(cell(fifteen.pages[0], 252, 73), "");
    EXPECT_EQ(cell(fifteen.pages[0], 52, 73 + 24 * 14), "15");
    const auto& april = run("SALES", shortDate(2023, 4, 1), shortDate(2023, 5, 31));
    EXPECT_EQ(cell(april.pages[0], 252, 73 + 24 * 14), "30");
    // An end day before the start day: nothing counts.
    const auto& none = run("SALES", shortDate(2023, 3, 20), shortDate(2023, 3, 5));
    EXPECT_NE(exact(none.pages[0], " Total sales for the month (not including tax):  $0.00"), nullptr);
    // A start in the current month ends today (the test clock: 1 January 2024).
    const auto& now = run("SALES", shortDate(2024, 1, 1), shortDate(2024, 1, 25));
    EXPECT_EQ(cell(now.pages[0], 52, 73), "1");
    EXPECT_EQ(cell(now.pages[0], 52, 73 + 24), "");
}

// Tests the date arithmetic without printing. Neither start lies in the month of today, so only
// the length of the start's month limits the end day.
TEST(DailySalesPeriod, EndDayClampedToTheStartMonth) {
    const kb::Date today = kb::Date::fromParts(2024, 1, 1);
    const auto p = kb::reports::dailySalesPeriod(kb::Date::fromParts(2023, 4, 2), kb::Date::fromParts(2023, 5, 31), today);
    EXPECT_EQ(p.endDay.day(), 30);
    EXPECT_EQ(p.endDay.month(), 4);
    // The end reaches to the last second of the day, so sales late on the end day still count.
    EXPECT_EQ(p.end, kb::Date::fromParts(2023, 4, 30, 23, 59, 59).totalSeconds());
    // An end in an earlier month is moved forward in the same way: day 31 carried into February
    // 2023 becomes the 28th.
    const auto q = kb::reports::dailySalesPeriod(kb::Date::fromParts(2023, 2, 2), kb::Date::fromParts(2023, 1, 31), today);
    EXPECT_EQ(q.endDay.day(), 28);
    EXPECT_EQ(q.endDay.month(), 2);
}

// ---- Sales by category

class SalesByCategoryTest : public ReportTest {
protected:
    // Makes a job with only the fields this report depends on: due date, category and a price in
    // slot 1.
    static kb::njobRec job(std::uint32_t due, int category, double price) {
        kb::njobRec j;
        j.set_dueDate(due);
        // The category is a signed byte, so -1 is stored as 255. That makes it the test value for
        // bytes above 127.
        j.set_category(static_cast<std::int8_t>(category));
        j.set_price(1, kb::Currency::fromDouble(price));
        return j;
    }
    // Writes the jobs in the order given, not by date, which lets a test put an early job after a
    // late one. A failed ASSERT leaves only this helper; the calling SetUp goes on.
    static void writeHistory(std::int32_t customer, const std::vector<kb::njobRec>& jobs) {
        auto s = kb::openDataStream(true, kb::DataFolder::file("oldjobs", "c" + std::to_string(customer)));
        ASSERT_TRUE(s);
        for (std::size_t i = 0; i < jobs.size(); ++i) ASSERT_TRUE(kb::writeJob(*s, jobs[i], static_cast<std::int32_t>(i)));
    }
    void SetUp() override {
        ReportTest::SetUp();
        // Category 7 has a blank name on purpose: its row must still be printed with its total, so
        // that later categories keep their places.
        for (int k = 1; k <= 20; ++k) app.mitem(1, k) = k == 7 ? "" : "Cat " + std::to_string(k);
        appendCustomer(customer(1, "One"));
        appendCustomer(customer(2, "Two", 0));  // prospects count here
        appendCustomer(customer(-3, "Vendor"));
        // Traced for September: 100 + 25.50 go to category 1, and the 7 from 31 August is passed
        // over without ending the reading. Categories 0, 21, 127 and -1 lie outside 1 to 20. The
        // job of 1 October ends the reading, so category 3 keeps 10, not 15.
        writeHistory(1, {job(at(2023, 9, 1), 1, 100), job(at(2023, 9, 1), 1, 25.5), job(at(2023, 8, 31, 23, 59, 59), 1, 7),
                         job(at(2023, 9, 5), 0, 50), job(at(2023, 9, 5), 21, 60), job(at(2023, 9, 5), 127, 70),
                         job(at(2023, 9, 5), -1, 80),
                         job(at(2023, 9, 6), 2, -20), job(at(2023, 9, 30, 23, 59, 59), 3, 10),
                         job(at(2023, 10, 1), 3, 1000),
                         job(at(2023, 9, 10), 3, 5)});  // after the stop: never read
        writeHistory(2, {job(at(2023, 9, 15), 20, 12)});
        // The vendor's job lies within the period and has a valid category, so only the negative
        // customer number keeps its 999 out.
        writeHistory(-3, {job(at(2023, 9, 15), 5, 999)});
    }
};

// Checks the total of single categories by their place on the page, then that the amounts with
// categories outside 1 to 20 appear nowhere.
TEST_F(SalesByCategoryTest, TotalsByCategoryOverThePeriod) {
    const auto& job = run("CAT", shortDate(2023, 9, 1), shortDate(2023, 9, 30));
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    EXPECT_NE(exact(p, "Sales by Category  " + shortDate(2023, 9, 1) + " - " + shortDate(2023, 9, 30)), nullptr);
    // Category k stands at 52 + 24 * (k - 1), so category 20 is at 508. The word returned for a
    // missing row cannot be taken for an amount.
    auto total = [&](int k) {
        for (const auto* op : texts(p))
            if (op->x == 320 && op->y == 52 + 24 * (k - 1)) return op->text;
        return std::string("<none>");
    };
    EXPECT_EQ(total(1), "$125.50") << "the same day twice";
    EXPECT_EQ(total(2), "-$20.00");
    EXPECT_EQ(total(3), "$10.00") << "reading stops at the first job after the period";
    EXPECT_EQ(total(5), "$0.00") << "vendors have no history here";
    EXPECT_EQ(total(7), "$0.00");
    EXPECT_EQ(total(20), "$12.00");
    EXPECT_EQ(exact(p, "Cat 20")->x, 174);
    EXPECT_EQ(exact(p, "Cat 20")->y, 508);
    EXPECT_EQ(p.findText("$50.00"), nullptr) << "category 0 is no line";
    EXPECT_EQ(p.findText("$60.00"), nullptr);
    EXPECT_EQ(p.findText("$70.00"), nullptr);
    EXPECT_EQ(p.findText("$80.00"), nullptr) << "a category byte above 127 counts nowhere";
    EXPECT_EQ(app.findWindow<kb::report2>(), nullptr) << "the report closes its window";
}

// ---- Damaged amounts

// Stored amounts whose sum money cannot hold (a damaged ledger or history):
// each report refuses before any dialog, naming the record, and prints
// nothing rather than a total wrapped round. The window stays for another try.
TEST_F(SalesByCategoryTest, SumsTooLargeToAddUpAreRefusedNamingTheRecord) {
    // One such amount fits in a signed 64-bit integer, but two make 9286564133361189088, above its
    // limit of 9223372036854775807. It therefore takes a second record to go over.
    const kb::Currency half = kb::Currency::fromRaw(4643282066680594544);
    // Customer 21 comes before 22 both by number and by name. The amount of 21 is added without
    // trouble and the one of 22 goes over, so the message must name 22.
    for (std::int32_t c : {21, 22}) {
        appendCustomer(customer(c, c == 21 ? "Aa Damaged" : "Bb Damaged"));
        kb::nbillRec e = entry({at(2023, 3, 10), 0, 0, 0, 1, 13, "N", 900 + c});
        e.set_amount(half);
        // Both fields are needed: the balance report adds up balances, while the sales and
        // receivables reports add up amounts.
        e.set_balance(half);
        writeLedger(c, {e});
        kb::njobRec j = job(at(2023, 3, 10), 1, 0);
        // The job number is what the CAT message quotes: 700 + 22 gives job 722. Ledger entries
        // are named by their place instead, so invoice 922 is called entry 1.
        j.set_jobNumber(700 + c);
        j.set_price(1, half);
        writeHistory(c, {j});
    }
    const std::string entry22 = "Entry 1 of customer 22's ledger holds an amount too large to add to the report's "
                                "totals. Nothing was printed. Please correct that entry's amount in the ledger window.";
    // The periods all take in 10 March, the date of the large records. ABAL has no end date, so
    // its end stays empty.
    const struct {
        const char* mode;
        std::string start, end;
        std::string says;
    } cases[] = {
        {"ABAL", shortDate(2023, 5, 31), "", entry22},
        {"SALES", shortDate(2023, 3, 1), shortDate(2023, 3, 31), entry22},
        {"ARECV", shortDate(2023, 3, 1), shortDate(2023, 3, 31), entry22},
        {"CAT", shortDate(2023, 3, 1), shortDate(2023, 3, 31),
         "The price of job 722 in the history of customer 22 is too large to add to the report's totals. Nothing was "
         "printed. Please check that job's price."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        kb::report2& w = kb::showReport(c.mode);
        w.startDate->setText(c.start);
        w.endDate->setText(c.end);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OK);
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text, c.says);
        EXPECT_TRUE(backend.printJobs.empty());
        // The message box is the only dialog scripted, so nothing left over means it was shown,
        // and the report stopped before page setup.
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        EXPECT_EQ(app.findWindow<kb::report2>(), &w);
        // The window is still open after the refusal and would keep the captions of this mode, so
        // it is closed before the next case.
        w.close();
    }
}

} // namespace
} // namespace kbtest
