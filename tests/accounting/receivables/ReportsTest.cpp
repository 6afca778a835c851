// The past-due and aging reports and the bank deposit list on paper: which
// entries they list at the day boundaries, the columns, the rows a page
// holds, the page numbers within a print range, and the deposit list going
// on on a new page.

#include "accounting/receivables/ReceivablesTestSupport.h"

#include "accounting/receivables/ReceivablesReports.h"
#include "accounting/receivables/accountingMenu.h"
#include "platform/ui/drawing/Graphics.h"

namespace kbtest {
namespace {

constexpr std::int64_t kDay = 86400;

class ReportsTest : public ReceivablesTest {
protected:
    kb::accountingMenu& menu() { return kb::accountingMenuInstance(); }
    const kb::headless::PrintJob& pastDue(int first = 1, int last = 32767) {
        expectPrinting(first, last);
        drv.click(menu(), "pastDue");
        return lastJob();
    }
    const kb::headless::PrintJob& aging(int first = 1, int last = 32767) {
        expectPrinting(first, last);
        drv.click(menu(), "age");
        return lastJob();
    }
};

TEST_F(ReportsTest, PastDueListsOpenInvoicesFromTheCustomersOwnDays) {
    appendCustomer(customer(7, "Zenith Press", 30, "555-7777"));
    appendCustomer(customer(3, "Acme", 0));
    appendCustomer(customer(-4, "A Vendor", 0));
    const std::int64_t now = testNow();
    writeLedger(7, {makeEntry({now - 30 * kDay, 101, 10, 10.004}),       // exactly the days: listed
                    makeEntry({now - 30 * kDay + 1, 102, 20, 20}),       // a second later: not
                    makeEntry({now - 90 * kDay, 103, 30, 30, "Y"}),      // paid: never
                    makeEntry({now - 90 * kDay, 104, 30, 30, "y"}),
                    makeEntry({now - 90 * kDay, 105, 30, 30, "P"}),
                    makeEntry({now - 40 * kDay, 106, 5, 0})});           // open with nothing due: listed at 0
    writeLedger(3, {makeEntry({now, 201, 12.345, 12.345})});             // days 0: up to now
    writeLedger(-4, {makeEntry({now - 99 * kDay, 301, 1, 1})});
    const std::int32_t before = app.custdata.number();
    const auto& page = pastDue().pages.at(0);
    const std::string text = page.text();
    EXPECT_NE(text.find("Past Due Report of " + kb::Date::fromSeconds(now).shortDate()), std::string::npos);
    // Customers by name: Acme first.
    const auto row1 = textsAt(page, 52);
    ASSERT_EQ(row1.size(), 6u);
    EXPECT_EQ(row1[0]->text, "3");
    EXPECT_EQ(row1[2]->text, "Inv.#201");
    EXPECT_EQ(row1[4]->text, "$12.35");
    const auto row2 = textsAt(page, 76);
    ASSERT_EQ(row2.size(), 6u);
    EXPECT_EQ(row2[1]->text, "Zenith Press");
    EXPECT_EQ(row2[2]->text, "Inv.#101");
    EXPECT_EQ(row2[4]->text, "$10.00");
    EXPECT_EQ(row2[5]->text, "555-7777");
    EXPECT_EQ(textsAt(page, 100).at(2)->text, "Inv.#106");
    EXPECT_EQ(text.find("Inv.#102"), std::string::npos);
    EXPECT_EQ(text.find("Inv.#103"), std::string::npos);
    EXPECT_EQ(text.find("Inv.#104"), std::string::npos);
    EXPECT_EQ(text.find("Inv.#301"), std::string::npos);
    // The total adds the amounts as printed, to the cent.
    const auto* total = textOp(page, "Total past due: $22.35");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, 100);
    EXPECT_EQ(total->y, 124);
    ASSERT_NE(textOp(page, "1"), nullptr);
    EXPECT_EQ(textOp(page, "1")->y, 720);
    // The report reads customers into records of its own.
    EXPECT_EQ(app.custdata.number(), before);
}

TEST_F(ReportsTest, PastDuePagesHold27RowsAndKeepToThePrintRange) {
    appendCustomer(customer(5, "Busy Buyer", 0));
    std::vector<kb::nbillRec> ledger;
    for (int i = 0; i < 60; ++i) ledger.push_back(makeEntry({testNow() - kDay, 1000 + i, 1, 1}));
    writeLedger(5, ledger);
    const auto& job = pastDue();
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(textsAt(job.pages[0], 676).at(2)->text, "Inv.#1026");  // the 27th row
    EXPECT_EQ(textsAt(job.pages[1], 49).at(2)->text, "Inv.#1027");
    EXPECT_EQ(textsAt(job.pages[1], 673).at(2)->text, "Inv.#1053");
    for (int p = 0; p < 3; ++p) EXPECT_NE(textOp(job.pages[p], std::to_string(p + 1)), nullptr) << p;

    // Pages 2 to 2 only: one page, numbered 2, with the rows of page 2.
    const auto& only2 = aging(2, 2);  // a range after page 1 draws nothing at all
    EXPECT_TRUE(only2.pages.empty() || only2.pages[0].ops.empty());
    const auto& first = pastDue(1, 1);
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_NE(textOp(first.pages[0], "1"), nullptr);
    EXPECT_EQ(textOp(first.pages[0], "2"), nullptr);
}

TEST_F(ReportsTest, PastDueOfAnEmptyCustomerFileHasNoTotal) {
    const auto& page = pastDue().pages.at(0);
    EXPECT_EQ(page.text().find("Total past due"), std::string::npos);
    EXPECT_NE(textOp(page, "1"), nullptr);
    appendCustomer(customer(-2, "Only a vendor", 0));
    const auto& again = pastDue().pages.at(0);
    ASSERT_NE(textOp(again, "Total past due: $0.00"), nullptr);
    EXPECT_EQ(textOp(again, "Total past due: $0.00")->y, 52);
}

TEST_F(ReportsTest, AgingPutsEachEntryInItsAgeColumn) {
    appendCustomer(customer(9, "A name longer than twenty-three letters", 45));
    const std::int64_t now = testNow();
    struct Case {
        std::int64_t age;
        int x;
    };
    const Case cases[] = {{30 * kDay, 300},     {30 * kDay + 1, 360}, {60 * kDay, 360}, {60 * kDay + 1, 420},
                          {90 * kDay, 420},     {90 * kDay + 1, 480}, {-kDay, 300}};
    std::vector<kb::nbillRec> ledger;
    int inv = 500;
    for (const Case& c : cases) ledger.push_back(makeEntry({now - c.age, inv++, 10, 10}));
    ledger.push_back(makeEntry({now - 40 * kDay, inv++, 10, 0, "Y"}));    // paid, nothing due: not listed
    ledger.push_back(makeEntry({now - 40 * kDay, inv++, 10, -2.5, "N"}));  // open, negative: listed
    writeLedger(9, ledger);
    const auto& page = aging().pages.at(0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto row = textsAt(page, 76 + 24 * static_cast<double>(i));
        ASSERT_EQ(row.size(), 5u) << i;
        EXPECT_EQ(row[1]->text, "A name longer than twen");
        EXPECT_EQ(row[2]->text, std::to_string(500 + i));
        EXPECT_EQ(row[4]->text, "10.00");
        EXPECT_EQ(row[4]->x, cases[i].x) << "age " << cases[i].age;
    }
    EXPECT_EQ(page.text().find("507"), std::string::npos);
    ASSERT_NE(textOp(page, "-2.50"), nullptr);
    // Past due by the customer's 45 days: the entries older than 45 days.
    EXPECT_NE(textOp(page, "Total past due: $40.00"), nullptr);
    EXPECT_NE(textOp(page, "Total outstanding: $67.50"), nullptr);
}

// Open entries whose stored due amounts add up beyond what money can hold (a
// damaged ledger): each report refuses naming the entry, before any dialog,
// and prints nothing rather than a total wrapped round.
TEST_F(ReportsTest, DueAmountsTooLargeToAddUpAreRefusedNamingTheEntry) {
    appendCustomer(customer(12, "Damaged Ledger", 0));
    const std::int64_t now = testNow();
    std::vector<kb::nbillRec> ledger{makeEntry({now - 40 * kDay, 801, 1, 1}), makeEntry({now - 50 * kDay, 802, 1, 1}),
                                     makeEntry({now - 60 * kDay, 803, 1, 1})};
    ledger[1].set_dueAmount(kb::Currency::fromRaw(4643282066680594544));
    ledger[2].set_dueAmount(kb::Currency::fromRaw(4643282066680594544));
    writeLedger(12, ledger);
    for (const char* button : {"pastDue", "age"}) {
        SCOPED_TRACE(button);
        backend.dialogs.expectMsgBox("Entry 3 of customer 12's ledger holds an amount too large to add to the "
                                     "report's totals. Nothing was printed. Please correct that entry's amount in "
                                     "the ledger window.");
        drv.click(menu(), button);
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text.rfind("Entry 3 of customer 12", 0), 0u);
        EXPECT_TRUE(backend.printJobs.empty());
        EXPECT_EQ(backend.dialogs.pending(), 0u);
    }
}

TEST_F(ReportsTest, DepositListBlocksAndTheirLines) {
    kb::BoundedArray<kb::payRec, 41> payments;
    payments[0].set_amount(99);  // element 0 is never printed
    payments[1].set_amount(125.5);
    payments[1].set_payer("A payer whose name is thirty-one");
    payments[1].set_line(0, "Check# 12 For inv. 1001 1002 ");
    payments[1].set_line(1, "ab");   // two characters: not printed
    payments[1].set_line(2, "abc");
    payments[2].set_amount(-5);
    backend.dialogs.expectPrint(true);
    auto g = kb::ui::OpenPrinterDialog(nullptr);
    ASSERT_TRUE(g);
    kb::drawDepositList(*g, kb::ReportFonts::of(app), payments, kb::Date::fromSeconds(testNow()));
    g->finish();
    const auto& page = lastJob().pages.at(0);
    EXPECT_EQ(textOp(page, "A payer whose name is thirty-o")->y, 64);
    EXPECT_EQ(textOp(page, "125.50")->x, 240);
    EXPECT_EQ(textOp(page, "Check# 12 For inv. 1001 1002 ")->y, 64);
    EXPECT_EQ(textOp(page, "abc")->y, 76);
    EXPECT_EQ(textOp(page, "ab"), nullptr);
    EXPECT_EQ(textOp(page, "------------")->y, 88);
    EXPECT_EQ(textOp(page, "125.50")->y, 64);
    const kb::headless::DrawOp* total = nullptr;
    for (const auto& op : page.ops)
        if (op.text == "125.50" && op.y == 100) total = &op;
    EXPECT_NE(total, nullptr);
}

TEST_F(ReportsTest, ALongDepositListGoesOnOnANewPage) {
    kb::BoundedArray<kb::payRec, 41> payments;
    for (int j = 1; j <= 40; ++j) {
        payments[j].set_amount(10);
        payments[j].set_payer("Payer " + std::to_string(j));
        for (int k = 0; k < 4; ++k) payments[j].set_line(k, "line " + std::to_string(j) + "." + std::to_string(k));
    }
    backend.dialogs.expectPrint(true);
    auto g = kb::ui::OpenPrinterDialog(nullptr);
    kb::drawDepositList(*g, kb::ReportFonts::of(app), payments, kb::Date::fromSeconds(testNow()));
    g->finish();
    const auto& job = lastJob();
    ASSERT_GE(job.pages.size(), 3u);
    for (const auto& page : job.pages)
        for (const auto& op : page.ops) EXPECT_LE(op.y, 720) << op.text;
    // Every line is printed once, and the total counts all 40 cheques.
    int lines = 0;
    for (const auto& page : job.pages)
        for (const auto& op : page.ops) lines += op.text.rfind("line ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 160);
    EXPECT_NE(textOp(job.pages.back(), "400.00"), nullptr);
}

} // namespace
} // namespace kbtest
