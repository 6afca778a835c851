// Customer statements: the period, the ledger put in date order in place,
// which entries are listed and in which aging column, the interest charged
// (to the cent, never while the invoice is not yet due), the balances, the
// rows a page holds and the page range.

#include "accounting/receivables/ReceivablesTestSupport.h"
#include "accounting/LedgerInvariant.h"

#include <fstream>

#include <map>

#include "accounting/receivables/Deposit.h"
#include "accounting/receivables/Statement.h"
#include "accounting/receivables/statements.h"
#include "app/MainMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/drawing/Graphics.h"
#include "quoting/QuotingTestSupport.h"
#include "records/store/Posting.h"
#include "support/FileBytes.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kDay = 86400;

class StatementTest : public ReceivablesTest {
protected:
    kb::StatementPeriod period() const { return kb::statementPeriod(kb::Date::fromSeconds(testNow()), false); }
    // Prints the statement of c with the options on a new job.
    bool print(const kb::ncompanyRec& c, kb::StatementOptions o = {}, int first = 1, int last = 32767) {
        backend.dialogs.expectPrint(true, first, last);
        auto g = kb::ui::OpenPrinterDialog(nullptr);
        std::int32_t printed = 0;
        const bool drawn = kb::oneCustStatement(app, *g, kb::ReportFonts::of(app), c, o,
                                                kb::Date::fromSeconds(testNow()), printed, {}, 612) ==
                           kb::StatementOutcome::Drawn;
        g->finish();
        return drawn;
    }
    const kb::headless::PrintedPage& page(std::size_t n = 0) { return lastJob().pages.at(n); }
    kb::ncompanyRec interestCustomer() {
        kb::ncompanyRec c = customer(30, "Late Payer", 30);
        c.set_daysDue(30);
        c.set_interestRate(20);  // 2 % a month
        c.set_addressLine1(0, "1 Main St");
        c.set_city(0, "Springfield");
        return c;
    }
};

TEST_F(StatementTest, PeriodsAreCalendarMonths) {
    const auto last = kb::statementPeriod(kb::Date::fromParts(2026, 1, 10, 9, 0, 0), false);
    EXPECT_EQ(last.start, kb::Date::fromParts(2025, 12, 1, 0, 0, 1).totalSeconds());
    EXPECT_EQ(last.end, kb::Date::fromParts(2025, 12, 31, 23, 59, 59).totalSeconds());
    const auto now = kb::Date::fromParts(2026, 1, 10, 9, 0, 0);
    const auto thisMonth = kb::statementPeriod(now, true);
    EXPECT_EQ(thisMonth.start, kb::Date::fromParts(2026, 1, 1, 0, 0, 1).totalSeconds());
    EXPECT_EQ(thisMonth.end, now.totalSeconds());
    EXPECT_EQ(kb::statementColumn(last.end - 5184000, last.end), 1);
    EXPECT_EQ(kb::statementColumn(last.end - 5184001, last.end), 2);
    EXPECT_EQ(kb::statementColumn(last.end - 2592000, last.end), 0);
    EXPECT_EQ(kb::statementColumn(last.end - 2592001, last.end), 1);
}

TEST_F(StatementTest, SortingRewritesTheLedgerInPlaceAndKeepsEveryEntry) {
    writeLedger(40, {makeEntry({300, 3, 30, 30, "N", "", "", 30}), makeEntry({100, 1, 10, 10, "N", "", "", 40}),
                     makeEntry({200, 2, 20, 0, "P", "", "", 20})});
    const auto file = kb::AccountFiles::file(40);
    const auto inode = fs::status(file).permissions();
    ASSERT_TRUE(kb::sortLedger(40));
    const auto l = ledgerOf(40);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].invoiceNumber(), 1);
    EXPECT_EQ(l[1].invoiceNumber(), 2);
    EXPECT_EQ(l[2].invoiceNumber(), 3);
    EXPECT_EQ(l[0].dueAmount(), kb::Currency::fromCents(1000)) << "entries move whole";
    EXPECT_EQ(l[0].balance(), kb::Currency::fromCents(1000)) << "balances follow the new order";
    EXPECT_EQ(l[1].balance(), kb::Currency::fromCents(-1000));
    EXPECT_EQ(l[2].balance(), kb::Currency::fromCents(2000));
    EXPECT_TRUE(runningBalancesHold(l));
    EXPECT_EQ(fs::status(file).permissions(), inode);
    EXPECT_FALSE(fs::exists(kb::AccountFiles::file(40).parent_path() / "b40"));
    // A missing ledger stays missing; an empty one stays empty.
    ASSERT_TRUE(kb::sortLedger(41));
    EXPECT_FALSE(fs::exists(kb::AccountFiles::file(41)));
    writeLedger(41, {});
    ASSERT_TRUE(kb::sortLedger(41));
    ASSERT_TRUE(fs::exists(kb::AccountFiles::file(41)));
    EXPECT_EQ(fs::file_size(kb::AccountFiles::file(41)), 0u);
}

// A ledger already in date order keeps its entries where they are; only
// balances that are off are written, as one run from the first to the last.
TEST_F(StatementTest, ALedgerInDateOrderHasOnlyItsBalancesMended) {
    const std::vector<kb::nbillRec> before = {makeEntry({100, 1, 10, 10, "N", "", "", 10}),
                                              makeEntry({200, 2, 20, 20, "N", "", "", 99}),
                                              makeEntry({200, 3, 5, 0, "P", "", "", 25}),
                                              makeEntry({300, 4, 30, 30, "N", "", "", 7}),
                                              makeEntry({400, 5, 1, 1, "N", "", "", 56})};
    writeLedger(40, before);
    std::vector<kb::Posting::Step> steps;
    {
        kb::Posting p("Ledger of customer 40 in date order");
        std::optional<std::vector<kb::nbillRec>> sorted;
        ASSERT_TRUE(kb::planLedgerSort(40, p, nullptr, &sorted));
        ASSERT_TRUE(sorted);
        ASSERT_EQ(sorted->size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ((*sorted)[i].invoiceNumber(), static_cast<std::int32_t>(i + 1));
        steps = p.steps();
    }
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].offset, static_cast<std::int64_t>(kb::nbillRec::kSize)) << "from the second entry";
    EXPECT_EQ(steps[0].after.size(), 3 * kb::nbillRec::kSize) << "to the fourth";
    ASSERT_TRUE(kb::sortLedger(40));
    const auto l = ledgerOf(40);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].balance(), kb::Currency::fromCents(3000));
    EXPECT_EQ(l[2].balance(), kb::Currency::fromCents(2500));
    EXPECT_EQ(l[3].balance(), kb::Currency::fromCents(5500));
    EXPECT_EQ(l[4].balance(), kb::Currency::fromCents(5600));
    EXPECT_TRUE(runningBalancesHold(l));
}

TEST_F(StatementTest, ASortStoppedHalfWayIsCompletedAtTheNextStart) {
    const std::vector<kb::nbillRec> before = {makeEntry({300, 3, 30, 30}), makeEntry({100, 1, 10, 10})};
    // Stopped after the record was placed: before the rewrite, and after it.
    for (bool rewritten : {false, true}) {
        SCOPED_TRACE(rewritten);
        writeLedger(40, before);
        std::string text;
        std::vector<kb::Posting::Step> steps;
        {
            kb::Posting p("Ledger of customer 40 in date order");
            ASSERT_TRUE(kb::planLedgerSort(40, p));
            steps = p.steps();
            text = p.recordText();
        }
        ASSERT_EQ(steps.size(), 1u);
        if (rewritten) {
            auto s = kb::openDataStream(true, kb::AccountFiles::file(40));
            ASSERT_TRUE(s->write(steps[0].after));
        }
        fs::create_directories(kb::postingFolder());
        std::ofstream(kb::postingFolder() / "ws-1-1.posting", std::ios::binary) << text;
        EXPECT_EQ(kb::completeLeftOverPostings(false).completed.size(), 1u);
        const auto l = ledgerOf(40);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].invoiceNumber(), 1);
        EXPECT_EQ(l[1].invoiceNumber(), 3);
    }
}

TEST_F(StatementTest, ListsOpenInvoicesAndThePeriodsPaymentsInTheirColumns) {
    const kb::StatementPeriod p = period();
    kb::ncompanyRec c = customer(31, "Steady Buyer", 300);
    c.set_addressLine1(0, "9 Elm");
    c.set_addressLine2(0, "ab");  // too short to print
    writeLedger(31, {makeEntry({p.end - 70 * kDay, 701, 100, 100, "N", "", "", 100}),   // over 30
                     makeEntry({p.start - kDay, 702, 50, 0, "Y", "", "", 150}),           // paid before: not listed
                     makeEntry({p.start + kDay, 703, 40, 0, "Y", "", "", 190}),           // paid in the period
                     makeEntry({p.start + 2 * kDay, 0, 20, 0, "P", "", "", 170}),         // payment in the period
                     makeEntry({p.end - 2592000, 704, 30, 30, "N", "", "", 200}),         // exactly 30 days: Current
                     makeEntry({p.end + kDay, 705, 5, 5, "N", "", "", 205})});            // after the period
    ASSERT_TRUE(print(c));
    const auto& pg = page();
    EXPECT_NE(textOp(pg, "Customer # 31"), nullptr);
    EXPECT_EQ(textOp(pg, "Ph. 555-0100  Fax ")->y, 235);
    EXPECT_EQ(textOp(pg, "$100.00")->x, 476);
    EXPECT_EQ(textOp(pg, "$100.00")->y, 367);
    EXPECT_EQ(textOp(pg, "$40.00 PD")->x, 224);
    EXPECT_EQ(textOp(pg, "$20.00-")->x, 224);
    EXPECT_EQ(textOp(pg, "$30.00")->x, 224);
    EXPECT_EQ(pg.text().find("702"), std::string::npos);
    EXPECT_EQ(pg.text().find("705"), std::string::npos);
    // The balance at the period end is the sum of the signed amounts up to it.
    const auto* bal = textOp(pg, "$200.00");
    ASSERT_NE(bal, nullptr);
    EXPECT_EQ(bal->x, 350);
    EXPECT_NE(textOp(pg, "1"), nullptr);
}

TEST_F(StatementTest, NoStatementWhenTheBalanceAtThePeriodEndIsZero) {
    const kb::StatementPeriod p = period();
    writeLedger(32, {makeEntry({p.end - 90 * kDay, 711, 100, 100, "N"}),
                     makeEntry({p.end - 80 * kDay, 0, 100, 0, "P"})});
    EXPECT_FALSE(print(interestCustomer()));
    writeLedger(30, {});
    EXPECT_FALSE(print(interestCustomer()));
}

TEST_F(StatementTest, InterestIsChargedToTheCentOnlyOnInvoicesPastTheirDueDate) {
    const kb::StatementPeriod p = period();
    // 2 % a month on 49.55 for one month is 0.991 (written as 0.99); on 49.50
    // it is 0.99 (not written).
    writeLedger(30, {makeEntry({p.end - 31 * kDay, 720, 49.55, 49.55, "N", "", "", 49.55}),
                     makeEntry({p.end - 31 * kDay, 721, 49.50, 49.50, "N", "", "", 99.05})});
    ASSERT_TRUE(print(interestCustomer(), {false, true, false}));
    auto l = ledgerOf(30);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].lineDesc(0), "Interest on invoice 720");
    EXPECT_EQ(l[2].amount(), kb::Currency::fromCents(99));
    EXPECT_EQ(l[2].poNumber(), "INTEREST");
    EXPECT_EQ(l[2].entryDate(), static_cast<std::uint32_t>(p.end));
    EXPECT_EQ(l[2].balance(), kb::Currency::fromCents(9905 + 99));
    EXPECT_EQ(l[2].invoiceNumber(), 2) << "a new data folder's first invoice number";
    EXPECT_TRUE(runningBalancesHold(l));
    EXPECT_NE(textOp(page(), "2 INT"), nullptr);
    // A second run charges nothing more.
    ASSERT_TRUE(print(interestCustomer(), {false, true, false}));
    EXPECT_EQ(ledgerOf(30).size(), 3u);
}

TEST_F(StatementTest, NoInterestWhileTheInvoiceIsNotYetDue) {
    const kb::StatementPeriod p = period();
    kb::ncompanyRec c = interestCustomer();
    c.set_daysBeforeInterest(5);  // overdue by the interest days, not yet due by the terms
    writeLedger(30, {makeEntry({p.end - 10 * kDay, 730, 500, 500, "N", "", "", 500})});
    bool notYetDue = false;
    EXPECT_EQ(kb::interestCharge(ledgerOf(30)[0], c, p.end, 0, &notYetDue), 0.0);
    EXPECT_TRUE(notYetDue);
    ASSERT_TRUE(print(c, {false, true, false}));
    EXPECT_EQ(ledgerOf(30).size(), 1u);
}

TEST_F(StatementTest, TwoChargesOnOneInvoiceAreListedAndCounted) {
    const kb::StatementPeriod p = period();
    writeLedger(30, {makeEntry({p.end - 95 * kDay, 740, 100, 100, "N", "", "", 100}),
                     makeEntry({p.end - 35 * kDay, 741, 2, 2, "N", "INTEREST", "Interest on invoice 740", 102}),
                     makeEntry({p.end - 5 * kDay, 742, 2, 2, "N", "INTEREST", "Interest on invoice 740", 104})});
    // Three months at 2 % on 100 is 6.00, 4.00 charged: 2.00 more.
    ASSERT_TRUE(print(interestCustomer(), {false, true, true}));
    const auto& pg = page();
    EXPECT_NE(textOp(pg, "741 INT"), nullptr);
    EXPECT_NE(textOp(pg, "742 INT"), nullptr);
    const auto l = ledgerOf(30);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3].amount(), kb::Currency::fromCents(200));
    EXPECT_TRUE(runningBalancesHold(l));
    // The current balance includes the charge just made.
    EXPECT_NE(textOp(pg, "$106.00"), nullptr);
    EXPECT_NE(pg.text().find("(Showing only unpaid invoices and payments)"), std::string::npos);
}

// Every text of a page with its place, one a line.
std::string drawnTexts(const kb::headless::PrintedPage& p) {
    std::string out;
    for (const auto& op : p.ops)
        if (op.kind == kb::headless::DrawOp::Text)
            out += std::to_string(static_cast<int>(op.x)) + " " + std::to_string(static_cast<int>(op.y)) + " " + op.text +
                   "\n";
    return out;
}

// Several overdue invoices and their charges, as a ledger holds them after
// years of statements: a charge is listed under its invoice when its first
// line names that invoice (letter case aside) and it comes after it; two
// entries of one invoice number each take the charges after them, the
// charge made for the first among them; a line naming another number, or
// the number written otherwise, is no charge of it. The page and the new
// charges are pinned whole.
TEST_F(StatementTest, ChargesOnSeveralOverdueInvoicesArePinned) {
    const kb::StatementPeriod p = period();
    auto charge = [&](std::int64_t days, std::int32_t n, double amount, const std::string& line) {
        return makeEntry({p.end - days * kDay, n, amount, amount, "N", "INTEREST", line});
    };
    writeLedger(30, {charge(200, 750, 1, "Interest on invoice 752"),  // before its invoice: not its charge
                     makeEntry({p.end - 190 * kDay, 751, 100, 100, "N"}),
                     makeEntry({p.end - 180 * kDay, 752, 300, 250, "N"}),
                     makeEntry({p.end - 170 * kDay, 751, 40, 40, "N"}),  // the number again
                     charge(150, 753, 2, "Interest on invoice 751"),
                     charge(140, 754, 5, "INTEREST ON INVOICE 752"),
                     charge(130, 755, 3, "Interest on invoice 0752"),
                     charge(120, 756, 4, "Interest on invoice 75"),
                     makeEntry({p.end - 110 * kDay, 757, 60, 0, "Y"}),
                     charge(100, 758, 6, "interest on invoice 751"),
                     makeEntry({p.end - 90 * kDay, 0, 50, 0, "P"}),
                     charge(60, 759, 7, "Interest on invoice 752"),
                     makeEntry({p.end - 20 * kDay, 760, 80, 80, "N"})});
    ASSERT_TRUE(print(interestCustomer(), {false, true, false}));
    EXPECT_EQ(drawnTexts(page()), R"(59 135 03/15/2026
59 175 Late Payer
427 175 Customer # 30
59 187 1 Main St
59 199 Springfield,  
59 235 Ph. 555-0100  Fax 
75 283 Statement for 02/01/2026 to 02/28/2026
350 319 Pastdue
476 319 Pastdue
53 331 Date
130 331 Invoice
224 331 Current
362 331 1-30
476 331 over 30
50 343 _____________________________________________________________________
50 367 08/22/2025
130 367 751
476 367 $100.00
50 379 10/01/2025
130 379 753 INT
476 379 $2.00
50 391 11/20/2025
130 391 758 INT
476 391 $6.00
50 403 02/28/2026
130 403 2 INT
476 403 $4.00
50 427 09/01/2025
130 427 752
476 427 $250.00
50 439 10/11/2025
130 439 754 INT
476 439 $5.00
50 451 12/30/2025
130 451 759 INT
476 451 $7.00
50 463 02/28/2026
130 463 3 INT
476 463 $18.00
50 487 09/11/2025
130 487 751
476 487 $40.00
50 499 10/01/2025
130 499 753 INT
476 499 $2.00
50 511 11/20/2025
130 511 758 INT
476 511 $6.00
50 523 02/28/2026
130 523 2 INT
476 523 $4.00
50 547 02/08/2026
130 547 760
224 547 $80.00
60 571 TOTALS:
224 571 $80.00
350 571 $0.00
476 571 $444.00
50 583 ---------------------------------------------------------------------
60 595 Balance (as of 02/28/2026)
350 595 $580.00
288 720 1
)");
    const auto l = ledgerOf(30);
    ASSERT_EQ(l.size(), 15u);
    std::string added;
    for (std::size_t i = 13; i < l.size(); ++i)
        added += std::to_string(l[i].invoiceNumber()) + " " + l[i].lineDesc(0) + " " +
                 std::to_string(l[i].amount().raw() / 100) + "\n";
    EXPECT_EQ(added, "2 Interest on invoice 751 400\n"
                     "3 Interest on invoice 752 1800\n");
    EXPECT_TRUE(runningBalancesHold(l));
}

TEST_F(StatementTest, PagesHold28RowsOr26UnderTheNoteAndKeepToTheRange) {
    const kb::StatementPeriod p = period();
    std::vector<kb::nbillRec> ledger;
    for (int i = 0; i < 30; ++i) ledger.push_back(makeEntry({p.start + kDay, 800 + i, 1, 0, "Y", "", "", i + 1.0}));
    writeLedger(33, ledger);
    const kb::ncompanyRec c = customer(33, "Paper Trail", 30);
    ASSERT_TRUE(print(c));
    ASSERT_EQ(lastJob().pages.size(), 2u);
    EXPECT_EQ(textOp(page(0), "827")->y, 691);
    EXPECT_EQ(textOp(page(1), "828")->y, 157);
    EXPECT_NE(textOp(page(1), "Statement Continued"), nullptr);
    EXPECT_NE(textOp(page(0), "1"), nullptr);
    ASSERT_TRUE(print(c, {false, false, false}, 2, 2));
    ASSERT_EQ(lastJob().pages.size(), 1u);
    EXPECT_EQ(textOp(page(0), "828")->y, 157) << "a skipped page moves the lines like a printed one";
    EXPECT_EQ(textOp(page(0), "827"), nullptr);
}

// Customer 77's ledger as a damaged one reached a shop: two invoices of
// 100.00 whose stored due amounts (raw ten-thousandths) add up beyond what
// money can hold; its balances are right, so the date order writes nothing.
class DamagedStatementTest : public StatementTest {
protected:
    void SetUp() override {
        StatementTest::SetUp();
        backend.virtualClock().setSecondsSince1904(static_cast<double>(kb::Date::fromParts(2025, 1, 15, 12, 0, 0).totalSeconds()));
    }
    static std::int64_t day(int y, int m, int d) { return kb::Date::fromParts(y, m, d, 9, 0, 0).totalSeconds(); }
    static kb::nbillRec damaged(std::int64_t date, std::int32_t invoice, double balance) {
        kb::nbillRec e = makeEntry({date, invoice, 100, 0, "N", "", "", balance});
        e.set_dueAmount(kb::Currency::fromRaw(4643282066680594544));
        return e;
    }
    void writeDamaged77() {
        writeLedger(77, {damaged(day(2024, 12, 5), 1001, 100), damaged(day(2024, 12, 10), 1002, 200)});
    }
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> dataFiles() {
        std::map<std::string, std::string> out;
        for (const auto& f : fs::recursive_directory_iterator(h.kbdata()))
            if (f.is_regular_file()) out[fs::relative(f.path(), h.kbdata()).string()] = kb::test::fileBytes(f.path());
        return out;
    }
    // Customer 77, who takes statements by e-mail.
    void appendMailedCustomer77() {
        kb::ncompanyRec c = customer(77, "Mailed Customer");
        c.set_email(0, "accounts@mailed.example");
        appendCustomer(c);
    }
    // Print Statements for a specified customer, last month, no new
    // interest: OK opens the customer finder.
    void askForEmailedStatement() {
        kb::statements& s = kb::statementsInstance();
        drv.click(*s.specifiedCust);
        drv.click(*s.lastMonth);
        drv.click(*s.No);
        drv.click(s, "OK");
    }
    // No e-mail wait is left on: a file of the statement's name saved now is
    // nobody's to mail.
    void expectNoWaitAndNothingMailed() {
        EXPECT_EQ(app.awaitedDocNumber, 0);
        EXPECT_EQ(app.awaitedDocKind, kb::MailDocument::None);
        EXPECT_EQ(kb::MainMenuInstance().fileReady->mode(), kb::ui::Timer::ModeOff);
        const fs::path mailFolder = h.kbdata() / "KBtext" / "Email to Customer";
        fs::create_directories(mailFolder);
        std::ofstream(mailFolder / "s77.pdf") << "%PDF-1.4";
        drv.advance(5000);
        EXPECT_TRUE(backend.mails.empty());
        fs::remove(mailFolder / "s77.pdf");
    }
    // Customer 77, who takes statements and is charged interest a day
    // after an invoice is due.
    static kb::ncompanyRec statementCustomer77() {
        kb::ncompanyRec c = customer(77, "Damaged Ledger");
        c.set_statements(true);
        c.set_interestRate(20);
        c.set_daysDue(1);
        c.set_daysBeforeInterest(1);
        return c;
    }
    // Print Statements for every statement customer, last month, with or
    // without new interest; the run is expected to refuse customer 77's
    // statement in its one box, naming entry 2 (invoice 1002) of his ledger.
    void runStatementsRefusing77(bool interest) {
        kb::statements& s = kb::statementsInstance();
        drv.click(*s.lastMonth);
        drv.click(interest ? *s.yes : *s.No);
        drv.click(*s.stateCust);
        expectPrinting();
        backend.dialogs.expectMsgBox("Entry 2 (invoice 1002) of customer 77's ledger holds an amount too large to add "
                                     "to the statement's totals. No statement was printed for this customer.");
        drv.click(s, "OK");
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        EXPECT_EQ(theMessage().find("Entry 2 (invoice 1002) of customer 77's ledger"), 0u);
        backend.dialogs.clear();
    }
    // The one message the run showed.
    std::string theMessage() {
        const std::vector<std::string> told = backend.dialogs.messages();
        EXPECT_EQ(told.size(), 1u);
        return told.empty() ? std::string() : told.front();
    }
};

// A sum of the statement that money cannot hold refuses that customer's
// statement before any of it is drawn, naming the entry as the ledger window
// numbers it, and the run goes on with the next customer: nothing half
// drawn is printed and nothing is written, with or without interest.
TEST_F(DamagedStatementTest, ADamagedLedgerRefusesItsOwnStatementAndTheRunGoesOn) {
    kb::ncompanyRec good = customer(78, "Next In Line");
    good.set_statements(true);
    good.set_interestRate(20);
    appendCustomer(statementCustomer77());
    appendCustomer(good);
    for (const bool interest : {false, true}) {
        SCOPED_TRACE(interest ? "adding interest" : "no new interest");
        writeDamaged77();
        writeLedger(78, {makeEntry({day(2024, 12, 20), 2001, 80, 80, "N", "", "", 80})});
        const auto before = dataFiles();
        const std::size_t jobs = backend.printJobs.size();

        runStatementsRefusing77(interest);

        ASSERT_EQ(backend.printJobs.size(), jobs + 1);
        const auto& job = backend.printJobs.back();
        ASSERT_EQ(job.pages.size(), 1u) << "customer 78's statement alone";
        EXPECT_NE(textOp(job.pages[0], "Customer # 78"), nullptr);
        EXPECT_NE(textOp(job.pages[0], "$80.00"), nullptr);
        EXPECT_EQ(job.pages[0].text().find("Customer # 77"), std::string::npos);
        EXPECT_EQ(job.pages[0].text().find("464328206668059"), std::string::npos);
        EXPECT_EQ(dataFiles(), before) << "no interest, counter or ledger was written";
    }
    // With 78 owing nothing too, the run draws no statement and prints no
    // empty page.
    writeLedger(78, {});
    kb::statements& s = kb::statementsInstance();
    expectPrinting();
    backend.dialogs.expectMsgBox("Entry 2 (invoice 1002) of customer 77's ledger");
    drv.click(s, "OK");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    EXPECT_TRUE(backend.printJobs.back().pages.empty());
}

// An interest charge already in the ledger counts in its invoice's column:
// an open invoice due a little under what money can hold and its stored
// charge of 2.00 add up beyond it (the balances, of the invoiced amounts,
// are sound), and the statement is refused naming the charge.
TEST_F(DamagedStatementTest, AStoredChargeTheTotalsCannotHoldRefusesTheStatement) {
    appendCustomer(statementCustomer77());
    kb::nbillRec invoice = makeEntry({day(2024, 9, 2), 1001, 100, 0, "N", "", "", 100});
    invoice.set_dueAmount(kb::Currency::fromRaw(9223372036854765807));
    writeLedger(77, {invoice, makeEntry({day(2024, 10, 2), 1002, 2, 2, "N", "INTEREST", "Interest on invoice 1001", 102})});
    const auto before = dataFiles();
    const std::size_t jobs = backend.printJobs.size();

    runStatementsRefusing77(false);

    ASSERT_EQ(backend.printJobs.size(), jobs + 1);
    EXPECT_TRUE(backend.printJobs.back().pages.empty()) << "nothing of customer 77 is drawn";
    EXPECT_EQ(dataFiles(), before);
}

// An overdue invoice whose interest charge would take the statement's sums
// beyond what money can hold: the charge is never written, nor a number
// drawn for it.
TEST_F(DamagedStatementTest, AChargeTheSumsCannotHoldIsNeverMade) {
    kb::ncompanyRec c = customer(77, "Damaged Ledger");
    c.set_interestRate(20);
    c.set_daysDue(30);
    kb::nbillRec huge = makeEntry({day(2024, 9, 2), 1001, 100, 0, "N", "", "", 100});
    huge.set_dueAmount(kb::Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 10000));
    writeLedger(77, {huge});
    const auto before = dataFiles();
    backend.dialogs.expectPrint(true);
    backend.dialogs.expectMsgBox("Entry 1 (invoice 1001) of customer 77's ledger holds an amount too large to add "
                                 "to the statement's totals.");
    auto g = kb::ui::OpenPrinterDialog(nullptr);
    std::int32_t printed = 0;
    EXPECT_EQ(kb::oneCustStatement(app, *g, kb::ReportFonts::of(app), c, {false, true, false},
                                   kb::Date::fromSeconds(static_cast<std::int64_t>(backend.virtualClock().secondsSince1904())),
                                   printed, {}, 612),
              kb::StatementOutcome::NotDrawn);
    g->finish();
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(lastJob().pages.at(0).ops.size(), 0u);
    EXPECT_EQ(dataFiles(), before);
}

// The e-mailed statement: a statement that is not drawn (refused, or a
// customer who owes nothing) prints no page, ends the wait for its file and
// mails nothing, whatever file of its name turns up later.
TEST_F(DamagedStatementTest, AnEmailedStatementNotDrawnIsNeitherPrintedNorMailed) {
    struct Case {
        const char* name;
        std::vector<kb::nbillRec> ledger;
        const char* told;
    };
    kb::nbillRec big1 = makeEntry({day(2024, 12, 5), 1001, 600e12, 600e12, "N", "", "", 600e12});
    kb::nbillRec big2 = makeEntry({day(2024, 12, 10), 1002, 600e12, 600e12, "N", "", "", 0});
    const Case cases[] = {
        {"balances beyond money", {big1, big2}, "Entry 2 (invoice 1002) of customer 77's ledger holds an amount too large"},
        {"totals beyond money", {damaged(day(2024, 12, 5), 1001, 100), damaged(day(2024, 12, 10), 1002, 200)},
         "Entry 2 (invoice 1002) of customer 77's ledger holds an amount too large to add to the statement's totals"},
        {"nothing owed", {makeEntry({day(2024, 12, 5), 1001, 100, 0, "Y", "", "", 100}),
                          makeEntry({day(2024, 12, 9), 0, 100, 0, "P", "", "", 0})},
         "Customer 77 owes nothing: there is no statement to send."},
        {"never invoiced", {}, "Customer 77 owes nothing: there is no statement to send."},
    };
    appendMailedCustomer77();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.ledger.empty()) fs::remove(kb::AccountFiles::file(77));
        else writeLedger(77, k.ledger);
        const std::size_t jobs = backend.printJobs.size();
        askForEmailedStatement();
        expectPrinting();
        backend.dialogs.expectMsgBox(k.told);
        findCustomerNumber(drv, "77");
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        EXPECT_EQ(theMessage().find(k.told), 0u);
        backend.dialogs.clear();

        ASSERT_EQ(backend.printJobs.size(), jobs + 1);
        EXPECT_TRUE(backend.printJobs.back().pages.empty()) << "not even an empty page";
        expectNoWaitAndNothingMailed();
    }
}

// An e-mailed statement whose print the user cancels (at the page setup or
// at the print dialog) leaves no wait behind: a file of its name saved later
// is not mailed.
TEST_F(DamagedStatementTest, AnEmailedStatementWhosePrintIsCancelledIsNotWaitedFor) {
    appendMailedCustomer77();
    writeLedger(77, {makeEntry({day(2024, 12, 5), 1001, 100, 100, "N", "", "", 100})});
    for (const bool atPageSetup : {true, false}) {
        SCOPED_TRACE(atPageSetup ? "cancelled at the page setup" : "cancelled at the print dialog");
        const std::size_t jobs = backend.printJobs.size();
        askForEmailedStatement();
        backend.dialogs.expectPageSetup(!atPageSetup);
        if (!atPageSetup) backend.dialogs.expectPrint(false);
        findCustomerNumber(drv, "77");
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        EXPECT_TRUE(backend.dialogs.messages().empty());

        EXPECT_EQ(backend.printJobs.size(), jobs);
        expectNoWaitAndNothingMailed();
    }
}

} // namespace
} // namespace kbtest
