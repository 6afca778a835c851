// Post Payments on a damaged ledger: a payment that would take an entry's
// paid or due amount, or the running balance, beyond what money can hold is
// refused in one message naming the entry and its invoice, before the
// deposit is printed, and nothing is written; a ledger damaged after the
// cheque was checked is refused again by its posting.

#include "accounting/receivables/ReceivablesTestSupport.h"

#include <filesystem>
#include <limits>
#include <map>

#include "accounting/receivables/accountingMenu.h"
#include "accounting/receivables/checkDep.h"
#include "accounting/receivables/checkProblem.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "support/FileBytes.h"

namespace kbtest {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kFoot = std::numeric_limits<std::int64_t>::min();

// Every file under the folder and its bytes.
std::map<std::filesystem::path, std::string> filesUnder(const std::filesystem::path& root) {
    std::map<std::filesystem::path, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[e.path()] = kb::test::fileBytes(e.path());
    return out;
}

class PostPaymentsDamagedLedgerTest : public ReceivablesTest {
protected:
    kb::checkDep& startDeposit() {
        drv.click(kb::accountingMenuInstance(), "deposit");
        kb::checkDep* w = app.findWindow<kb::checkDep>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    void typeInto(kb::ui::Control& c, const std::string& text) {
        drv.focus(c);
        drv.type(text);
    }
    // A cheque of the amount from the customer, paying the open invoices on
    // those rows of the list (row 0 is the deposit line).
    void enterCheque(kb::checkDep& w, const std::string& amount, std::int32_t customer, const std::vector<int>& rows) {
        typeInto(*w.amount, amount);
        typeInto(*w.customerNum, std::to_string(customer));
        drv.focus(*w.checkNum);  // leaving the number lists the open invoices
        w.checkNum->setText("123");
        for (int r : rows) drv.clickCell(*w.outstand, r, 2);
    }
    void cancelDeposit(kb::checkDep& w) {
        backend.dialogs.expectMsgBox("Are you sure you want to cancel", kb::ui::mb::AnswerYes);
        drv.click(w, "cancel");
    }
};

TEST_F(PostPaymentsDamagedLedgerTest, APaymentADamagedEntryCannotTakeIsRefusedNamingItAndNothingIsWritten) {
    struct Case {
        const char* why;
        std::vector<kb::nbillRec> ledger;
        const char* told;
    };
    // Invoice 300, 100.00 due, and what the cheque of 100.00 pays.
    auto invoice = [](std::int64_t paidRaw) {
        kb::nbillRec e = makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100});
        e.set_paidAmount(kb::Currency::fromRaw(paidRaw));
        return e;
    };
    auto withBalance = [](kb::nbillRec e, std::int64_t raw) {
        e.set_balance(kb::Currency::fromRaw(raw));
        return e;
    };
    // An invoice old enough to bear interest, and its open charge of 5.00.
    const kb::nbillRec old = makeEntry({testNow() - 90 * kDay, 300, 120, 120, "N", "", "", 120});
    const kb::nbillRec charge =
        makeEntry({testNow() - kDay, 310, 5, 5, "N", "INTEREST", "Interest on invoice 300", 125});
    const Case cases[] = {
        {"a paid amount at the top of money", {invoice(kTop - 10)},
         "Entry 1 (invoice 300) of customer 10's ledger holds an amount too large to add to this payment. Nothing "
         "of this payment was kept. Please correct that entry's amount in the ledger window."},
        {"a last balance at the foot of money",
         {invoice(0), withBalance(makeEntry({testNow() - kDay, 301, 50, 50, "N"}), kFoot + 10)},
         "Entry 2 (invoice 301) of customer 11's ledger holds an amount too large to add to this payment."},
        // The payment's balance fits; the forgiven interest entry's would not.
        {"a balance the forgiven interest cannot be taken from", {old, withBalance(charge, kFoot + 1000000 + 10)},
         "Entry 2 (invoice 310) of customer 12's ledger holds an amount too large to add to this payment."},
    };
    std::int32_t number = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        appendCustomer(customer(number, "Beta"));
        writeLedger(number, c.ledger);
        const auto before = filesUnder(h.kbdata());
        const std::size_t shownBefore = backend.dialogs.messages().size();
        kb::checkDep& w = startDeposit();
        enterCheque(w, "100.00", number, {1});
        backend.dialogs.expectMsgBox(c.told);
        drv.click(w, "done");
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        const std::vector<std::string> told = backend.dialogs.messages();
        ASSERT_EQ(told.size(), shownBefore + 1) << "one message, the refusal";
        EXPECT_EQ(app.findWindow<kb::checkProblem>(), nullptr) << "refused before any payment warning";
        EXPECT_TRUE(backend.printJobs.empty()) << "no deposit list printed";
        EXPECT_EQ(app.lateInvoices(1, 1).amountCents(), 0) << "nothing of the cheque kept";
        EXPECT_EQ(filesUnder(h.kbdata()), before) << "the ledger and every other data file as they were";
        ASSERT_NE(app.findWindow<kb::checkDep>(), nullptr) << "the payment stays to be corrected";
        cancelDeposit(w);
        ++number;
    }
}

// An amount due at the very top of money: what the invoices of the payment
// are due is named as it stands, never as a figure turned round.
TEST_F(PostPaymentsDamagedLedgerTest, ADueAmountAtTheTopOfMoneyIsRefusedAsItStands) {
    appendCustomer(customer(10, "Beta"));
    kb::nbillRec e = makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100});
    e.set_dueAmount(kb::Currency::fromRaw(kTop - 10));
    writeLedger(10, {e});
    const auto before = filesUnder(h.kbdata());
    kb::checkDep& w = startDeposit();
    enterCheque(w, "100.00", 10, {1});
    backend.dialogs.expectMsgBox("The total due on the invoices of this payment, 92233720368547");
    drv.click(w, "done");
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_EQ(filesUnder(h.kbdata()), before);
    cancelDeposit(w);
}

// The ledger is damaged on another workstation after the cheque was checked:
// its posting refuses, naming the entry, writes nothing, and the payment
// stays in the window to be posted once the entry is corrected.
TEST_F(PostPaymentsDamagedLedgerTest, ALedgerDamagedAfterTheCheckIsRefusedByThePosting) {
    appendCustomer(customer(10, "Beta"));
    const std::vector<kb::nbillRec> sound = {makeEntry({testNow() - kDay, 300, 100, 100, "N", "", "", 100}),
                                             makeEntry({testNow() - kDay, 301, 50, 50, "N", "", "", 150})};
    writeLedger(10, sound);
    kb::checkDep& w = startDeposit();
    enterCheque(w, "100.00", 10, {1});
    drv.click(w, "myNextBtn");
    ASSERT_EQ(w.entryNum->text(), "2") << "the cheque was checked and kept";

    std::vector<kb::nbillRec> damaged = sound;
    damaged[0].set_paidAmount(kb::Currency::fromRaw(kTop - 10));
    writeLedger(10, damaged);
    const auto before = filesUnder(h.kbdata());
    const std::size_t shownBefore = backend.dialogs.messages().size();
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    backend.dialogs.expectMsgBox("Entry 1 (invoice 300) of customer 10's ledger holds an amount too large to add to "
                                 "this payment. This payment was not posted. Please correct that entry's amount in "
                                 "the ledger window.");
    backend.dialogs.expectMsgBox("These payments were not posted; they stay in this window.");
    drv.click(w, "done");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    EXPECT_EQ(backend.dialogs.messages().size(), shownBefore + 3);
    EXPECT_EQ(filesUnder(h.kbdata()), before) << "the ledger and every other data file as they were";
    ASSERT_EQ(app.findWindow<kb::checkDep>(), &w);
    EXPECT_FALSE(w.cheque(1).posted);

    // Corrected, the same payment posts.
    writeLedger(10, sound);
    expectPrinting();
    backend.dialogs.expectMsgBox("Did the deposit print OK?", kb::ui::mb::AnswerYes);
    drv.click(w, "done");
    EXPECT_EQ(app.findWindow<kb::checkDep>(), nullptr);
    const auto l = ledgerOf(10);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].status(), "Y");
    EXPECT_EQ(l[2].balance(), kb::Currency::fromDouble(50));
}

} // namespace
} // namespace kbtest
