// A cheque of a bank deposit: its lines on the deposit list, its check
// against the payer's ledger, and its posting (invoices settled in slot
// order, interest charges covered or forgiven, the payment and forgiven
// interest entries), each cheque whole or not at all.

#include "accounting/receivables/ReceivablesTestSupport.h"
#include "accounting/LedgerInvariant.h"

#include <fstream>

#include "accounting/receivables/Deposit.h"
#include "records/store/Posting.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
// In seconds, the unit of testNow() and of the entry dates.
constexpr std::int64_t kDay = 86400;

// Cheques are numbered from 1 and each has rows in app.lateInvoices(cheque, row). Row 1 also
// carries the cheque's own number, customer and amount.
class DepositTest : public ReceivablesTest {
protected:
    // Writes all 20 slots, zeroing those past the list, so a short cheque does not inherit
    // invoices from a longer one set before it. Slot 1 takes invoices[0].
    void setSlots(int c, const std::vector<std::int32_t>& invoices) {
        for (int j = 1; j <= 20; ++j)
            app.lateInvoices(c, j).set_invoiceNo(j <= static_cast<int>(invoices.size()) ? invoices[j - 1] : 0);
    }
    kb::ChequeCheck check(int c, const kb::ncompanyRec& payer, const std::string& amount,
                          const std::vector<std::string>& cells) {
        // The ledger is read from disk at each call, so writeLedger must have run for this payer
        // first. The cells are the invoice numbers as text, in list order.
        return kb::checkCheque(app, c, payer, "552", amount, cells, ledgerOf(payer.number()), testNow());
    }
};

TEST_F(DepositTest, ChequeLinesNameTheChequeAndItsInvoices) {
    struct Case {
        std::vector<std::int32_t> slots;
        int unitMode;
        std::array<std::string, 4> lines;
    };
    // The first line joins three slots and the later ones six, so twenty invoices split 3, 6, 6,
    // 5. An empty slot still leaves its separating space: invoice 4 alone on the second line is
    // followed by five. Unit mode 0 gives "Check#", while 2 and 108 give "Cheque#".
    const Case cases[] = {
        {{1001, 1002}, 0, {"Check# 552 For inv. 1001 1002 ", "", "", ""}},
        {{1001}, 2, {"Cheque# 552 For inv. 1001  ", "", "", ""}},
        {{1, 2, 3, 4}, 0, {"Check# 552 For inv. 1 2 3", "4     ", "", ""}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, {"Check# 552 For inv. 1 2 3", "4 5 6 7 8 9", "10     ", ""}},
        {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120},
         108,
         {"Cheque# 552 For inv. 101 102 103", "104 105 106 107 108 109", "110 111 112 113 114 115",
          "116 117 118 119 120"}},
    };
    for (const Case& c : cases) {
        app.unitMode = c.unitMode;
        app.lateInvoices(1, 1).set_checkNumber("552");
        setSlots(1, c.slots);
        EXPECT_EQ(kb::chequeLines(app, 1, static_cast<int>(c.slots.size())), c.lines);
    }
    // A long cheque number cuts the line at 49 characters.
    app.unitMode = 0;
    // Uncut, the line would be 63 characters: 7 for "Check# ", 14 for the number, 10 for " For
    // inv. " and 32 for the three invoices.
    app.lateInvoices(1, 1).set_checkNumber("12345678901234");
    setSlots(1, {1234567890, 1234567891, 1234567892});
    const std::string line = kb::chequeLines(app, 1, 3)[0];
    EXPECT_EQ(line.size(), 49u);
    // The stored block keeps a length beside each line, and that length must be the one after the
    // cut.
    kb::storeChequeBlock(app, 1, 3);
    EXPECT_EQ(app.depositPayments[1].lineLen(0), 49);
}

TEST_F(DepositTest, CheckComparesTheAmountWithinHalfACent) {
    const kb::ncompanyRec payer = customer(12, "Payer", 30);
    writeLedger(12, {makeEntry({testNow() - kDay, 700, 100, 100})});
    // 0.004 away from the 100.00 due, so it passes and is stored as 10000 cents.
    const kb::ChequeCheck ok = check(1, payer, "100.004", {"700"});
    EXPECT_EQ(ok.result, kb::ChequeCheck::Accepted);
    EXPECT_EQ(ok.invTotalCents, 10000);
    EXPECT_EQ(app.lateInvoices(1, 1).amountCents(), 10000);
    EXPECT_EQ(app.lateInvoices(1, 1).customer(), 12);
    const kb::ChequeCheck warn = check(1, payer, "100.006", {"700"});
    EXPECT_EQ(warn.result, kb::ChequeCheck::Warning);
    EXPECT_EQ(warn.problem, "Total of invoices not equal to amount of check");
    // A warned cheque still keeps its amount, here 100.006 rounded up to 10001 cents.
    EXPECT_EQ(app.lateInvoices(1, 1).amountCents(), 10001);
    // The deposit row first: a deposit on order, whatever the amounts.
    EXPECT_EQ(check(1, payer, "55", {"1", "700"}).result, kb::ChequeCheck::Accepted);
    // Rows 700 then 1: compared against invoice 700 alone.
    EXPECT_EQ(check(1, payer, "55", {"700", "1"}).result, kb::ChequeCheck::Warning);
    // The amount equals what the ledger has due, yet without any cell there is nothing to pay.
    EXPECT_EQ(check(1, payer, "100", {}).result, kb::ChequeCheck::NoRows);
}

TEST_F(DepositTest, CheckWarnsOfPaidAndMissingInvoices) {
    const kb::ncompanyRec payer = customer(12, "Payer", 30);
    // A lower-case "y" counts as paid too. Invoice 700 has nothing due, so 700 and 701 together
    // come to exactly 50 and the paid invoice is the only thing to warn of.
    writeLedger(12, {makeEntry({testNow() - kDay, 700, 100, 0, "y"}), makeEntry({testNow() - kDay, 701, 50, 50})});
    const kb::ChequeCheck paid = check(1, payer, "50", {"700", "701"});
    EXPECT_EQ(paid.result, kb::ChequeCheck::Warning);
    EXPECT_EQ(paid.problem, "Invoice 700 was previously marked as paid\r");
    const kb::ChequeCheck missing = check(1, payer, "50", {"700", "701", "999"});
    // A missing invoice outranks the paid warning: the message names 999 and says nothing of 700.
    EXPECT_EQ(missing.result, kb::ChequeCheck::MissingInvoice);
    EXPECT_EQ(missing.problem, "Customer 12 doesn't have invoice 999\r Please correct");
    // Unlike a warned cheque, one with a missing invoice is left with amount 0.
    EXPECT_EQ(app.lateInvoices(1, 1).amountCents(), 0);
    writeLedger(13, {});
    EXPECT_EQ(check(1, customer(13, "Empty", 30), "5", {"700"}).result, kb::ChequeCheck::NoInvoices);
    // The deposit row needs no ledger entry, so even a customer with an empty ledger can pay a
    // deposit on order.
    EXPECT_EQ(check(1, customer(13, "Empty", 30), "5", {"1"}).result, kb::ChequeCheck::Accepted);
}

TEST_F(DepositTest, CheckGathersTheOpenInterestOfOverdueInvoices) {
    const kb::ncompanyRec payer = customer(12, "Payer", 30);
    const std::int64_t now = testNow();
    std::vector<kb::nbillRec> ledger = {
        makeEntry({now - 30 * kDay - 1, 800, 100, 100}),  // overdue by a second
        makeEntry({now - 30 * kDay, 801, 100, 100}),      // exactly the days: not overdue
    };
    // Charges 900, 901 and 902 of 1.50 each, the only ones that should count: 450 cents.
    for (int k = 0; k < 3; ++k)
        ledger.push_back(makeEntry({now - kDay, 900 + k, 1.5, 1.5, "N", "INTEREST", "Interest on invoice 800"}));
    ledger.push_back(makeEntry({now - kDay, 903, 2, 0, "Y", "INTEREST", "interest on INVOICE 800"}));  // settled
    // Open, but its invoice 801 is not overdue, so the charge is not gathered.
    ledger.push_back(makeEntry({now - kDay, 904, 2, 2, "N", "INTEREST", "Interest on invoice 801"}));
    writeLedger(12, ledger);
    // An earlier check of this cheque left lines behind: they do not count.
    app.lateInvoices(1, 5).set_invoiceJ(77);
    app.lateInvoices(1, 5).set_paid(3, 999);
    // 100 + 100 for the invoices and 3 x 1.50 for the charges. The total agrees only if exactly
    // those three are added.
    const kb::ChequeCheck r = check(1, payer, "204.50", {"800", "801"});
    EXPECT_EQ(r.result, kb::ChequeCheck::Accepted) << r.problem;
    EXPECT_EQ(r.interestCents, 450);
    // Row 1 names the overdue invoice and lists its charges from position 1, so position 3 holds
    // 902. Row 2 stays 0 because 801 bears no interest.
    EXPECT_EQ(app.lateInvoices(1, 1).invoiceJ(), 800);
    EXPECT_EQ(app.lateInvoices(1, 1).invoice(3), 902);
    EXPECT_EQ(app.lateInvoices(1, 1).paid(3), 150);
    EXPECT_EQ(app.lateInvoices(1, 1).invoice(4), 0);
    EXPECT_EQ(app.lateInvoices(1, 2).invoiceJ(), 0);
    EXPECT_EQ(app.lateInvoices(1, 5).paid(3), 0);

    // Twenty-five charges: the first twenty count.
    std::vector<kb::nbillRec> many = {makeEntry({now - 60 * kDay, 810, 100, 100})};
    // Charges 1000 to 1024 of 1.00 each. Positions 1 to 20 take 1000 to 1019, so the interest is
    // 20.00 and a cheque of 120 matches.
    for (int k = 0; k < 25; ++k)
        many.push_back(makeEntry({now - kDay, 1000 + k, 1, 1, "N", "INTEREST", "Interest on invoice 810"}));
    writeLedger(14, many);
    const kb::ChequeCheck twenty = check(2, customer(14, "Many", 30), "120", {"810"});
    EXPECT_EQ(twenty.interestCents, 2000);
    EXPECT_EQ(app.lateInvoices(2, 1).invoice(20), 1019);
}

// Fills the cheque rows by hand instead of running checkCheque, so each test chooses the exact
// amounts and charges that posting sees.
class PostingTest : public DepositTest {
protected:
    // Cheque c from customer 20 for amount cents against the invoices.
    void cheque(int c, std::int64_t cents, const std::vector<std::int32_t>& invoices) {
        kb::lateinvRec& h = app.lateInvoices(c, 1);
        h.set_customer(20);
        h.set_company("Payer");
        // Cheque 1 becomes number 101, which the ledger line and the completion message below both
        // show.
        h.set_checkNumber(std::to_string(100 + c));
        h.set_amountCents(static_cast<std::int32_t>(cents));
        setSlots(c, invoices);
    }
    static std::uint32_t runDate() { return static_cast<std::uint32_t>(testNow()); }
};

TEST_F(PostingTest, PaysInvoicesInSlotOrderAndAppendsThePayment) {
    writeLedger(20, {makeEntry({testNow() - kDay, 500, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - kDay, 501, 60, 60, "N", "", "", 160}),
                     makeEntry({testNow() - kDay, 502, 40, 40, "N", "", "", 200})});
    // 130.00 against 100, 60 and 40: 500 is settled, 501 gets the remaining 30 and stays open, and
    // 502 gets nothing.
    cheque(1, 13000, {500, 501, 502});
    ASSERT_TRUE(kb::postCheque(app, 1, {20000, false, false}, runDate()));
    auto l = ledgerOf(20);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].status(), "Y");
    EXPECT_EQ(l[0].dueAmount(), kb::Currency());
    EXPECT_EQ(l[1].status(), "N");
    EXPECT_EQ(l[1].paidAmount(), kb::Currency::fromCents(3000));
    EXPECT_EQ(l[1].dueAmount(), kb::Currency::fromCents(3000));
    EXPECT_EQ(l[2].status(), "N");
    EXPECT_EQ(l[2].dueAmount(), kb::Currency::fromCents(4000));
    EXPECT_EQ(l[3].status(), "P");
    EXPECT_EQ(l[3].amount(), kb::Currency::fromCents(13000));
    // The last running balance, 200, less the whole cheque of 130.
    EXPECT_EQ(l[3].balance(), kb::Currency::fromCents(7000));
    EXPECT_EQ(l[3].lineDesc(0), "Check# 101 For inv. 500 501 502");
    EXPECT_EQ(l[3].entryDate(), runDate());

    // A second cheque of the same customer sees the first one's changes; an
    // excess is applied to no invoice but lowers the balance whole.
    cheque(2, 10000, {501, 502});
    // 70.00 is what is still due, 30 on 501 and 40 on 502. The cheque of 100 takes the balance
    // from 70 to -30.
    ASSERT_TRUE(kb::postCheque(app, 2, {7000, false, false}, runDate()));
    l = ledgerOf(20);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].status(), "Y");
    EXPECT_EQ(l[2].status(), "Y");
    EXPECT_EQ(l[2].dueAmount(), kb::Currency());
    EXPECT_EQ(l[4].balance(), kb::Currency::fromCents(-3000));
    EXPECT_TRUE(runningBalancesHold(l));
}

TEST_F(PostingTest, ForgivenInterestIsTheSumOfTheChargesForgiven) {
    writeLedger(20, {makeEntry({testNow() - 90 * kDay, 600, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - kDay, 601, 3, 3, "N", "INTEREST", "Interest on invoice 600", 103}),
                     makeEntry({testNow() - kDay, 602, 2, 2, "N", "INTEREST", "Interest on invoice 600", 105})});
    // Pays the invoice and the first charge; the second is forgiven.
    cheque(1, 10300, {600});
    // The charge rows checkCheque would have gathered: purchase invoice 600 with charges 601 of
    // 3.00 and 602 of 2.00.
    app.lateInvoices(1, 1).set_invoiceJ(600);
    app.lateInvoices(1, 1).set_invoice(1, 601);
    app.lateInvoices(1, 1).set_paid(1, 300);
    app.lateInvoices(1, 1).set_invoice(2, 602);
    app.lateInvoices(1, 1).set_paid(2, 200);
    // The total leaves interest out: 103.00 less 100.00 leaves 3.00, which covers 601 and nothing
    // of 602. The second member, true, chooses forgiveness.
    ASSERT_TRUE(kb::postCheque(app, 1, {10000, true, false}, runDate()));
    auto l = ledgerOf(20);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].status(), "Y");
    EXPECT_EQ(l[2].status(), "Y");
    // The F marks a forgiven charge; 601 was paid and has none.
    EXPECT_EQ(l[3].lineDesc(4), "interest inv. 601 602F ");
    EXPECT_EQ(l[4].amount(), kb::Currency::fromCents(200));
    EXPECT_EQ(l[3].balance(), kb::Currency::fromCents(200));
    // The balance falls in two steps: 105 - 103 = 2 after the payment, then 2 - 2 = 0 after the
    // forgiven interest entry.
    EXPECT_EQ(l[4].balance(), kb::Currency());
    EXPECT_EQ(l[4].lineDesc(0), "Forgiven interest on purchase inv. 600 ");
    EXPECT_EQ(l[4].lineDesc(4), "interest inv 602F ");
    EXPECT_TRUE(runningBalancesHold(l));

    // A cheque short on the invoice itself, with forgiveness chosen, forgives
    // only interest: with every charge covered nothing is forgiven at all.
    writeLedger(21, {makeEntry({testNow() - 90 * kDay, 610, 100, 100, "N", "", "", 100})});
    cheque(2, 5000, {610});
    // cheque() always names customer 20, so the payer is changed before posting.
    app.lateInvoices(2, 1).set_customer(21);
    ASSERT_TRUE(kb::postCheque(app, 2, {10000, true, false}, runDate()));
    // The invoice and the payment only, with no forgiven interest entry.
    EXPECT_EQ(ledgerOf(21).size(), 2u);
}

TEST_F(PostingTest, EachChequeIsSettledAgainstItsOwnTotal) {
    writeLedger(20, {makeEntry({testNow() - 90 * kDay, 620, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - kDay, 621, 5, 5, "N", "INTEREST", "Interest on invoice 620", 105})});
    cheque(1, 10500, {620});
    app.lateInvoices(1, 1).set_invoiceJ(620);
    app.lateInvoices(1, 1).set_invoice(1, 621);
    app.lateInvoices(1, 1).set_paid(1, 500);
    // Its own total (100.00) covers the charge; another cheque's (200.00)
    // would have left it unpaid.
    const auto charges = kb::classifyCharges(app, 1, {10000, false, false});
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0].state, kb::ChargeClass::Covered);
    // 105.00 less 200.00 leaves nothing for the charge, and with forgiveness not chosen it is
    // Unpaid.
    EXPECT_EQ(kb::classifyCharges(app, 1, {20000, false, false})[0].state, kb::ChargeClass::Unpaid);
}

TEST_F(PostingTest, AChequeStoppedHalfWayIsCompletedAtTheNextStart) {
    writeLedger(20, {makeEntry({testNow() - kDay, 500, 100, 100, "N", "", "", 100}),
                     makeEntry({testNow() - kDay, 501, 60, 60, "N", "", "", 160})});
    cheque(1, 16000, {500, 501});
    // Copied out because the Posting is gone at the end of the block below, while its steps and
    // record text are needed to stage the interruption.
    std::vector<kb::Posting::Step> steps;
    std::string text;
    {
        kb::Posting p(kb::chequePostingName(app, 1));
        ASSERT_TRUE(kb::planCheque(app, 1, {16000, false, false}, runDate(), p));
        steps = p.steps();
        text = p.recordText();
    }  // stopped before anything was written
    // Planning alone must leave the ledger as it was.
    ASSERT_EQ(ledgerOf(20).size(), 2u);
    ASSERT_FALSE(steps.empty());
    // The first step reached the disk, then the workstation stopped.
    {
        auto s = kb::openDataStream(true, kb::DataFolder::path() / steps[0].file);
        s->setPosition(steps[0].offset);
        // Puts the step's new bytes at its own offset, leaving the ledger partly changed. The
        // block closes the stream before completion reads the file.
        ASSERT_TRUE(s->write(steps[0].after));
    }
    fs::create_directories(kb::postingFolder());
    // The temporary stream is closed at the end of this statement, so the whole record is on disk
    // before completion looks for it.
    std::ofstream(kb::postingFolder() / "ws-1-1.posting", std::ios::binary) << text;
    const kb::PostingCompletion done = kb::completeLeftOverPostings(false);
    EXPECT_EQ(done.completed, std::vector<std::string>{"Payment of cheque 101 from Payer"});
    const auto l = ledgerOf(20);
    // Two invoices and one payment: the step already on disk must not add a second entry.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].status(), "Y");
    EXPECT_EQ(l[1].status(), "Y");
    EXPECT_EQ(l[2].balance(), kb::Currency());
}

} // namespace
} // namespace kbtest
