// Posting a confirmed invoice: the ledger entry's amounts and status, the
// balance, the credit memo's lowering of the credited invoice, the jobs
// moved into the history in the same posting, and what stops a posting
// with nothing written.

#include "accounting/invoicing/InvoicingTestSupport.h"
#include "accounting/LedgerInvariant.h"

#include "accounting/invoicing/InvoicePosting.h"

#include <limits>
#include "platform/ui/dialogs/Dialogs.h"
#include "records/store/Posting.h"

namespace kbtest {
namespace {

using kb::Currency;
using kb::InvoicePosted;
using kb::InvoiceSnapshot;

Currency cents(std::int64_t c) { return Currency::fromCents(c); }

// Customer 17 and invoice number 1042 are fixed, so the tests that name either one rely on them.
// The deposit goes only into the charges, and the invoice record carries no job lines until a
// caller such as invoiceOf sets them.
InvoiceSnapshot snap(const char* mode, Currency total, Currency deposit, std::int32_t credited = 0) {
    InvoiceSnapshot s;
    s.mode = mode;
    s.customer = 17;
    s.total = total;
    s.charges.deposit = deposit;
    s.invoice.set_invoiceNumber(1042);
    s.invoice.set_creditedInvoice(0, credited);
    return s;
}

// In each row, paid plus due equals the amount, while the balance grows by the rounded total
// without regard to the deposit. With 100.00 carried over and a total of 250.00, the balance is
// 350.00 whether or not a deposit was paid.
TEST(LedgerEntry, AmountsStatusAndBalanceFollowTheTotalAndDeposit) {
    kb::nbillRec previous;
    previous.set_balance(cents(10000));
    // The raw values catch rounding in the wrong place. A total of -100.004 against 100.00 would
    // leave a balance of -0.004, which must be stored as zero although the amount keeps its raw
    // value. A deposit of 250.004 counts as 250.00, so nothing is due and the status is "y". Modes
    // "Y" and "D" enter no money even though a total is given.
    const struct {
        const char* what;
        const char* mode;
        Currency total, deposit;
        bool hasPrevious;
        const char* status;
        Currency paid, due, balance, amount;
    } cases[] = {
        {"first entry of a new ledger", "N", cents(5000), {}, false, "N", {}, cents(5000), cents(5000), cents(5000)},
        {"balance 100.00 and a total of -100.004", "N", Currency::fromRaw(-1000040), {}, true, "N", {},
         Currency::fromRaw(-1000040), {}, Currency::fromRaw(-1000040)},
        {"deposit 250.004 on 250.00", "N", cents(25000), Currency::fromRaw(2500040), true, "y", cents(25000), {},
         cents(35000), cents(25000)},
        {"deposit above the total", "N", cents(25000), cents(25100), true, "N", cents(25100), cents(-100), cents(35000),
         cents(25000)},
        {"zero invoice", "Y", cents(9999), cents(50), true, "y", {}, {}, cents(10000), {}},
        {"deposit receipt", "D", cents(25000), {}, true, "y", {}, {}, cents(10000), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null previous entry means an empty ledger, so the running balance starts from zero.
        // The date is above the signed 32-bit maximum of 2147483647 and must pass through as
        // unsigned.
        const kb::nbillRec e = kb::ledgerEntryOf(snap(c.mode, c.total, c.deposit), c.hasPrevious ? &previous : nullptr,
                                                 Currency{}, 3870000000u);
        EXPECT_EQ(e.status(), c.status);
        EXPECT_EQ(e.statusLen(), 1);
        EXPECT_EQ(e.paidAmount(), c.paid);
        EXPECT_EQ(e.dueAmount(), c.due);
        EXPECT_EQ(e.balance(), c.balance);
        EXPECT_EQ(e.amount(), c.amount);
        EXPECT_EQ(e.entryDate(), 3870000000u);
    }
    // The snapshot still carries number 1042, yet the entry must show 0, so a zero invoice cannot
    // be found in the ledger by that number.
    const kb::nbillRec zero = kb::ledgerEntryOf(snap("Y", cents(100), {}), &previous, Currency{}, 1);
    EXPECT_EQ(zero.invoiceNumber(), 0);
    EXPECT_EQ(zero.deposit(), Currency{});
}

// The third argument of ledgerEntryOf is the part of the total that comes from credit memos, as a
// negative amount. It counts as already paid, so due is the total less the deposit less that
// credit.
TEST(LedgerEntry, ACreditMemoIsNeverOwedTwice) {
    // A credit memo alone: settled at once, its amount paid.
    kb::nbillRec alone = kb::ledgerEntryOf(snap("N", cents(-4000), {}, 1207), nullptr, cents(-4000), 1);
    EXPECT_EQ(alone.status(), "y");
    EXPECT_EQ(alone.dueAmount(), Currency{});
    EXPECT_EQ(alone.paidAmount(), cents(-4000));
    // The balance still falls by the full credit: settling the entry affects what is due on it,
    // not what the customer's account stands at.
    EXPECT_EQ(alone.balance(), cents(-4000));
    // Beside an ordinary job of 100.00: the new entry owes the job.
    kb::nbillRec beside = kb::ledgerEntryOf(snap("N", cents(6000), {}, 1207), nullptr, cents(-4000), 1);
    EXPECT_EQ(beside.status(), "N");
    EXPECT_EQ(beside.dueAmount(), cents(10000));
    EXPECT_EQ(beside.paidAmount(), cents(-4000));
    EXPECT_EQ(beside.amount(), cents(6000));
}

class InvoicePostingTest : public AppTest {
protected:
    // The customer must be on file before any posting, since postInvoice looks it up and gives up
    // with CustomerMissing otherwise.
    void SetUp() override {
        startApp();
        appendCustomer(invoiceCustomer());
    }
    // The jobs fill the invoice lines from index 0 in the order given. The total is taken as
    // passed and is not worked out from the jobs, so a test has to keep the two consistent. The
    // first tax rate is zero unless the test sets it afterwards.
    InvoiceSnapshot invoiceOf(std::vector<std::int32_t> jobs, Currency total) {
        InvoiceSnapshot s = snap("N", total, {});
        for (std::size_t i = 0; i < jobs.size(); ++i) s.invoice.set_lineJob(static_cast<int>(i), jobs[i]);
        s.charges.tax1Rate = 0;
        return s;
    }
};

TEST_F(InvoicePostingTest, JobsMoveToTheHistoryAndTheEntryIsAppendedInOnePosting) {
    kb::njobRec misc = productionJob(502, 40, "M");
    misc.set_category(20);
    misc.set_description("A misc job with a description of fifty-two chars, cut");
    writeJobFile({productionJob(501, 100), misc, productionJob(503, 7)});
    writeLedger(17, {ledgerEntry(1000, 50, 50, 50)});
    // App.grec gets a job that is on no line and in no file, so any use of it as a work buffer
    // during the posting shows up in the byte comparison below.
    const kb::njobRec before = app.grec = productionJob(999, 1);
    ASSERT_EQ(kb::postInvoice(app, invoiceOf({501, 502}, cents(10000))), InvoicePosted::Posted);

    EXPECT_FALSE(inJobs(501));
    EXPECT_FALSE(inJobs(502));
    EXPECT_TRUE(inJobs(503)) << "a job not on the invoice stays in production";
    kb::njobRec moved;
    ASSERT_TRUE(inHistory(502, 17, &moved));
    EXPECT_EQ(moved.status(), 9);
    EXPECT_EQ(moved.description(), std::string("A misc job with a description of fifty-two chars, cut").substr(0, 50) + " [ns]")
        << "the tag follows the description cut to 50 characters";
    // The stored length must match the text: 50 characters kept plus the 5 of " [ns]".
    EXPECT_EQ(moved.description_len(), 55);
    EXPECT_TRUE(inHistory(501, 17));
    const auto ledger = ledgerOf(17);
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].invoiceNumber(), 1042);
    // The earlier entry left a balance of 50.00 and the invoice adds 100.00.
    EXPECT_EQ(ledger[1].balance(), cents(15000));
    EXPECT_EQ(ledger[1].lineJob(0), 501);
    EXPECT_TRUE(runningBalancesHold(ledger));
    EXPECT_EQ(std::memcmp(app.grec.data(), before.data(), kb::njobRec::kSize), 0) << "App.grec is left alone";
    EXPECT_EQ(app.custdata.number(), 17);
    // A finished posting leaves no record behind; one that stayed would be taken for an
    // interrupted posting at the next start. The folder itself may be absent or empty.
    EXPECT_FALSE(std::filesystem::exists(kb::postingFolder()) && !std::filesystem::is_empty(kb::postingFolder()));
}

TEST_F(InvoicePostingTest, ACreditMemoLowersTheCreditedInvoiceByTheCreditAndItsTax) {
    kb::njobRec credit = productionJob(601, -40, "M");
    // On a credit memo job the first quantity holds the number of the credited invoice. The
    // snapshot names none here, so the number found in the new ledger entry below must have come
    // from the job.
    credit.set_quantity(0, 1207);
    writeJobFile({credit, productionJob(602, 100, "M")});
    // Number 1207 appears twice on purpose, with another invoice between: matching goes by number
    // through the whole ledger and does not stop at the first hit.
    writeLedger(17, {ledgerEntry(1207, 108, 108, 108), ledgerEntry(1300, 10, 10, 118), ledgerEntry(1207, 5, 5, 123, "Y")});
    InvoiceSnapshot s = invoiceOf({601, 602}, cents(6480));  // 60.00 at 8 %
    // The rate must be set again because invoiceOf cleared it. The credit's own tax is worked out
    // from it: 40.00 at 8 % is 3.20, so 43.20 is taken off invoice 1207.
    s.charges.tax1Rate = 8000;
    ASSERT_EQ(kb::postInvoice(app, s), InvoicePosted::Posted);
    const auto ledger = ledgerOf(17);
    ASSERT_EQ(ledger.size(), 4u);
    EXPECT_EQ(ledger[0].dueAmount(), cents(10800 - 4320)) << "lowered by the credit and its own tax";
    // The due amount becomes 5.00 - 43.20 = -38.20; it is not held at zero, and the status "Y"
    // stays as it was.
    EXPECT_EQ(ledger[2].dueAmount(), cents(500 - 4320)) << "every entry of that number, as before";
    EXPECT_EQ(ledger[2].status(), "Y");
    EXPECT_EQ(ledger[1].dueAmount(), cents(1000));
    EXPECT_EQ(ledger[3].creditedInvoice(0), 1207);
    // The total of 64.80 plus the 43.20 credited elsewhere gives 108.00, which is the job's 100.00
    // with 8 % tax.
    EXPECT_EQ(ledger[3].dueAmount(), cents(10800)) << "the new entry owes the job with its tax";
    EXPECT_EQ(ledger[3].status(), "N");
    EXPECT_TRUE(runningBalancesHold(ledger));
    EXPECT_FALSE(inJobs(601));
    EXPECT_FALSE(inHistory(601, 17)) << "a credit memo is never put in the history";
}

// A credited invoice whose stored due amount (damaged) cannot take the
// credit, or a deposit and credit that cannot be taken off the total: the
// posting is refused naming what to check, and nothing is written.
TEST_F(InvoicePostingTest, AmountsTooLargeToAddUpPostNothing) {
    kb::njobRec credit = productionJob(611, -40, "M");
    credit.set_quantity(0, 1207);
    writeJobFile({credit, productionJob(612, 100, "M")});
    kb::nbillRec damaged = ledgerEntry(1207, 108, 0, 108);
    // Only five raw units remain above the smallest value, so taking off a credit of 40.00, which
    // is 400000 raw units, would wrap round to a huge positive debt.
    damaged.set_dueAmount(Currency::fromRaw(std::numeric_limits<std::int64_t>::min() + 5));
    // The damaged entry stands second, and the message counts entries from 1, so it names entry 2
    // and not the invoice number.
    writeLedger(17, {ledgerEntry(1100, 10, 10, 10), damaged});
    const std::string jobsBefore = kb::test::fileBytes(kb::DataFolder::file("jobfile"));
    const std::string ledgerBefore = kb::test::fileBytes(kb::AccountFiles::file(17));
    backend.dialogs.expectMsgBox("Entry 2 of customer 17's ledger holds an amount too large to add to this credit. "
                                 "Nothing was posted; the invoice waits for another try.");
    EXPECT_EQ(kb::postInvoice(app, invoiceOf({611, 612}, cents(6000))), InvoicePosted::NotStored);
    ASSERT_FALSE(backend.dialogs.shown().empty());
    EXPECT_EQ(backend.dialogs.shown().back().text.rfind("Entry 2 of customer 17's ledger", 0), 0u);
    EXPECT_EQ(kb::test::fileBytes(kb::DataFolder::file("jobfile")), jobsBefore);
    EXPECT_EQ(kb::test::fileBytes(kb::AccountFiles::file(17)), ledgerBefore);
    EXPECT_FALSE(inHistory(612, 17));

    // The second case needs a sound ledger and a job without a credit, so that only the deposit
    // can overflow. Job 612 is still in the job file because the refused posting above left it
    // there.
    writeLedger(17, {ledgerEntry(1100, 10, 10, 10)});
    const std::string plainBefore = kb::test::fileBytes(kb::AccountFiles::file(17));
    // The total itself can be held, but taking the deposit of 1.00 off it passes the lower end of
    // the range.
    InvoiceSnapshot s = invoiceOf({612}, Currency::fromRaw(std::numeric_limits<std::int64_t>::min() + 5));
    s.charges.deposit = cents(100);
    backend.dialogs.expectMsgBox("The credit and the deposit of this invoice are too large to take off its total.");
    EXPECT_EQ(kb::postInvoice(app, s), InvoicePosted::NotStored);
    ASSERT_FALSE(backend.dialogs.shown().empty());
    EXPECT_EQ(backend.dialogs.shown().back().text.rfind("The credit and the deposit", 0), 0u);
    EXPECT_EQ(kb::test::fileBytes(kb::AccountFiles::file(17)), plainBefore);
    EXPECT_TRUE(inJobs(612));
}

TEST_F(InvoicePostingTest, NothingIsWrittenWhenTheCustomerOrAHistoryCopyIsMissing) {
    writeJobFile({productionJob(701, 10)});
    const std::string jobsBefore = kb::test::fileBytes(kb::DataFolder::file("jobfile"));
    InvoiceSnapshot s = invoiceOf({701}, cents(1000));
    // The job exists and only the customer is unknown, so the refusal can have no other cause.
    s.customer = 99;
    backend.dialogs.expectMsgBox("Customer number 99 could not be found!");
    EXPECT_EQ(kb::postInvoice(app, s), InvoicePosted::CustomerMissing);
    EXPECT_EQ(kb::test::fileBytes(kb::DataFolder::file("jobfile")), jobsBefore);
    // Not even an empty ledger may be created for the unknown customer.
    EXPECT_FALSE(std::filesystem::exists(kb::DataFolder::file("accounts", "a99")));
}

// Neither a repeated nor a missing job stops the posting. The second line for 801 is reported as
// not found because the first has already taken the job, and a single ledger entry covers all
// three lines.
TEST_F(InvoicePostingTest, AJobOnTwoLinesIsMovedOnceAndAMissingJobIsReported) {
    writeJobFile({productionJob(801, 10)});
    backend.dialogs.expectMsgBox("Job 801 cannot be found.");
    backend.dialogs.expectMsgBox("Job 802 cannot be found.");
    ASSERT_EQ(kb::postInvoice(app, invoiceOf({801, 801, 802}, cents(1000))), InvoicePosted::Posted);
    kb::njobRec j;
    auto history = kb::openDataStream(false, kb::JobStore::pair(17).index);
    // The index holds one record for each history copy, so its length shows that 801 was not added
    // twice.
    EXPECT_EQ(history->length(), static_cast<std::int64_t>(kb::xnJobRec::kSize)) << "one history copy";
    EXPECT_EQ(ledgerOf(17).size(), 1u);
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// A posting that stopped after any of its steps is finished at the next
// start: the files end as a whole posting leaves them, and the user is told
// which invoice of which customer was completed.
TEST_F(InvoicePostingTest, AStopAfterAnyStepIsCompletedAtTheNextStart) {
    kb::njobRec credit = productionJob(902, -10, "M");
    credit.set_quantity(0, 1207);
    const std::vector<kb::njobRec> jobs{productionJob(901, 100), credit};
    const std::vector<kb::nbillRec> ledger{ledgerEntry(1207, 108, 108, 108)};
    const std::vector<std::filesystem::path> files{kb::AccountFiles::file(17), kb::DataFolder::file("jobfile"),
                                                   kb::DataFolder::file("jobfilex"), kb::JobStore::pair(17).records,
                                                   kb::JobStore::pair(17).index};
    // Each round must start from identical bytes. The history files are emptied as well, or the
    // job copies of earlier rounds would remain and spoil the comparison.
    auto reset = [&] {
        writeJobFile(jobs);
        writeLedger(17, ledger);
        for (const char* f : {"oldjobs/c17", "oldjobs/c17x"}) kb::test::putFileBytes(kb::DataFolder::file(f), "");
    };
    auto contents = [&] {
        std::vector<std::string> out;
        for (const auto& f : files) out.push_back(kb::test::fileBytes(f));
        return out;
    };
    const InvoiceSnapshot s = invoiceOf({901, 902}, cents(9000));
    kb::ncompanyRec customer;
    ASSERT_TRUE(kb::invoiceCustomerOf(s, customer));
    // The whole posting once, for the files it leaves (its date aside: the clock stands still).
    reset();
    std::size_t steps = 0;
    std::vector<std::string> whole;
    {
        // Planning only gathers the steps; commit writes them. The block ends the posting's life
        // before the loop starts, which releases its locks for the next posting on the same files.
        kb::Posting p(kb::invoicePostingPurpose(s, customer.company(0)));
        kb::nbillRec entry;
        ASSERT_EQ(kb::planInvoicePosting(s, customer, p, entry), InvoicePosted::Posted);
        steps = p.steps().size();
        ASSERT_TRUE(p.commit());
        whole = contents();
    }
    // Guards against a plan with so few steps that the loop below would prove little.
    ASSERT_GE(steps, 5u);
    // Stopped after step `done`, or inside it: its write torn after the
    // first page (4096-byte block) of its file, as a kill or a power cut
    // between two pages leaves it (the job records span pages).
    for (std::size_t done = 0; done <= steps; ++done) {
        for (bool torn : {false, true}) {
            // After the last step there is no next one left to tear.
            if (torn && done == steps) continue;
            SCOPED_TRACE("stopped after step " + std::to_string(done) + (torn ? ", the next one torn" : ""));
            reset();
            std::vector<kb::Posting::Step> planned;
            {
                kb::Posting p(kb::invoicePostingPurpose(s, customer.company(0)));
                kb::nbillRec entry;
                ASSERT_EQ(kb::planInvoicePosting(s, customer, p, entry), InvoicePosted::Posted);
                std::filesystem::create_directories(kb::postingFolder());
                // The record is put in place by hand, since commit would carry out the steps as
                // well. It must describe the plan made from the untouched files, so it is saved
                // before any step is replayed.
                kb::test::putFileBytes(kb::postingFolder() / "ws1-100-1.posting", p.recordText());
                // The steps are copied out because the posting is destroyed at the end of this
                // block, while the replay needs them afterwards.
                planned = p.steps();
            }  // the program stops: its locks go with it
            for (std::size_t k = 0; k < done + (torn ? 1 : 0); ++k) {
                // The bytes from the step's offset to the end of the page it starts in. For offset
                // 5000 that is (1 + 1) * 4096 - 5000 = 3192. A step that ends before that is
                // written whole, since substr stops at the end of the text.
                const std::size_t firstPage = static_cast<std::size_t>((planned[k].offset / 4096 + 1) * 4096 - planned[k].offset);
                auto f = kb::openDataStream(true, kb::DataFolder::path() / planned[k].file);
                ASSERT_TRUE(f);
                f->setPosition(planned[k].offset);
                f->write(k < done ? planned[k].after : planned[k].after.substr(0, firstPage));
            }
            backend.dialogs.expectMsgBox("Invoice 1042 of customer 17 Acme Print Buyers");
            const kb::PostingCompletion c = kb::completeLeftOverPostings(true);
            ASSERT_EQ(c.completed.size(), 1u);
            // The files must match even when every step had already been written. A step puts
            // given bytes at a fixed offset, so writing it again changes nothing.
            EXPECT_EQ(contents(), whole);
        }
    }
}

} // namespace
} // namespace kbtest
