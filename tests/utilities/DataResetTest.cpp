// The data reset and the opening balances, and the reset password setting:
// a refused reset changes no byte of the data folder; an accepted one sets
// the counters, removes the ledgers and histories, empties the job files and
// moves aside the documents that reused numbers would find.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include <fstream>
#include <map>
#include <sstream>

#include "accounting/LedgerInvariant.h"
#include "accounting/receivables/accountRec.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"
#include "records/store/ResetPassword.h"
#include "setup/ResetPasswordCommand.h"
#include "utilities/DataReset.h"
#include "utilities/caution.h"
#include "utilities/fileUtilities.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file. Tests that care
// about the difference ask fs::exists as well.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parent folders are made first because an ofstream creates only the file, not the path to it.
// Old contents are replaced.
void putBytes(const fs::path& p, const std::string& b) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << b;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    // Keys are paths relative to the root, so two snapshots compare equal only when the same files
    // hold the same bytes. Folders have no entry of their own, so an added empty folder would not
    // show.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = bytesOf(e.path());
    return out;
}

// Reads the first four bytes of the counter file as a big-endian number, so the file must exist
// and hold at least that many.
std::int32_t counter(const char* name) {
    const std::string b = bytesOf(kb::DataFolder::file(name));
    return kb::detail::loadBE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(b.data()));
}

// Gives each test a data folder with two customers, a vendor, a prospect, job and quote files,
// numbered documents and a job counter of 400. The expected results below depend on these values.
class DataResetTest : public AppTest {
protected:
    void SetUp() override {
        app.customersFile = kb::DataFolder::file("customers");
        appendCustomer({20, "Acme Press", "Boston", "Ann"});
        appendCustomer({-5, "Paper Vendor"});
        // The prospect has a positive number like a customer and differs by its isCustomer flag.
        // It gets no ledger below, so a balance entry that looked only for missing ledgers would
        // stop at it.
        kb::ncompanyRec prospect = makeCustomer({21, "Maybe Later"});
        prospect.set_isCustomer(0);
        appendCustomer(prospect);
        appendCustomer({22, "Beta Books", "Albany", "Bob"});
        // The vendor, -5, gets the same files as the two customers, so the tests can tell whether
        // a reset spares it.
        for (std::int32_t n : {20, 22, -5}) {
            putBytes(kb::AccountFiles::file(n), std::string(1002, 'L'));
            putBytes(kb::DataFolder::file("oldjobs", "c" + std::to_string(n)), "history");
            putBytes(kb::DataFolder::file("oldjobs", "c" + std::to_string(n) + "x"), "index");
        }
        // The contents are only filler. What matters is that the files are not empty, so their
        // size shows whether a reset emptied or kept them.
        putBytes(kb::DataFolder::file("jobfile"), std::string(7184, 'J'));
        putBytes(kb::DataFolder::file("quotes"), std::string(7184, 'Q'));
        // Two documents carry an invoice or quote number in their names and one does not. A reset
        // must move the numbered ones and leave the template.
        putBytes(kb::DataFolder::file("KBtext", "i1001.rtf"), "invoice");
        putBytes(kb::DataFolder::file("KBtext", "q55.rtf"), "quote");
        putBytes(kb::DataFolder::file("KBtext", "template.rtf"), "shop template");
        putBytes(kb::DataFolder::file("paperOrders", "PaperRequired"), "job 55 paper");
        // With the counter at 400, a reset that keeps the quotes is refused for 400 and accepted
        // for 401.
        ASSERT_TRUE(kb::Counters::set(kb::Counters::kJobCounter, 400));
    }

    kb::caution& openCaution() {
        kb::caution& w = kb::cautionInstance();
        w.show();
        return w;
    }
    // Puts the window in a known state without pressing any button; the test clicks deleteData
    // itself.
    void fill(kb::caution& w, const std::string& pass, const std::string& job, const std::string& inv, bool keep) {
        w.password->setText(pass);
        w.jobNumber->setText(job);
        w.invoiceNumber->setText(inv);
        // A click flips the check box, so it is clicked only when its value differs from the
        // wanted one.
        if (w.keepQuotes->value() != keep) drv.click(*w.keepQuotes);
    }
};

TEST_F(DataResetTest, WindowOpensWithTheBalanceEntryDisabled) {
    kb::caution& w = openCaution();
    for (kb::ui::Control* c : std::initializer_list<kb::ui::Control*>{w.OK, w.startBalance, w.StaticText8, w.StaticText7})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(w.password->password());
    w.jobNumber->setText("5");
    drv.click(*w.cancel);
    EXPECT_EQ(app.findWindow<kb::caution>(), nullptr);
    // Text typed before the cancel must be gone when the window opens again, although it is the
    // same window object, as the next check shows.
    EXPECT_EQ(openCaution().jobNumber->text(), "");
    EXPECT_EQ(&openCaution(), &kb::cautionInstance());
}

TEST_F(DataResetTest, TheWindowShowsNoMenuBarAndTakesNoMenuShortcut) {
    kb::caution& w = openCaution();
    ASSERT_NE(backend.frameOf(w), nullptr);
    EXPECT_FALSE(backend.frameOf(w)->menuBar);
    // The focus is put in a field of this window first, so the shortcut is typed here and not into
    // another window.
    drv.focus(*w.password);
    kb::ui::Modifiers ctrl;
    ctrl.control = true;
    drv.key("q", ctrl);
    EXPECT_FALSE(app.quitRequested()) << "Quit is not reachable from this window";
    EXPECT_TRUE(w.isOpen());
}

// Each row is refused for one reason. Only the wrong password closes the window; the number errors
// leave it open for another try. The last row asks to keep the quotes with 400, which equals the
// counter and so is not higher.
TEST_F(DataResetTest, RefusedResetsChangeNoByte) {
    struct Case {
        std::string pass, job, inv;
        bool keep;
        const char* message;
        bool closes;
    } cases[] = {
        {"wrong", "1001", "5001", false, "Incorrect password - no files changed!", true},
        {"TAMEX", "", "5001", false, "must be whole numbers of 1 or more", false},
        {"tamex", "0", "5001", false, "must be whole numbers of 1 or more", false},
        {"tamex", "1001", "12.5", false, "must be whole numbers of 1 or more", false},
        {"tamex", "400", "5001", true, "New starting job number must be higher than any number previously used!", false},
    };
    // Taken once before the loop, so every case is compared with the untouched folder and not with
    // what the case before it left.
    const auto before = snapshot(h.kbdata());
    for (const Case& c : cases) {
        kb::caution& w = openCaution();
        fill(w, c.pass, c.job, c.inv, c.keep);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.deleteData);
        EXPECT_EQ(app.findWindow<kb::caution>() == nullptr, c.closes) << c.message;
        if (!c.closes) {
            EXPECT_EQ(w.password->text(), "") << "the password is emptied after every attempt";
            // A window left open by a refusal is closed here so that the next case opens it again.
            w.close();
        }
        EXPECT_EQ(snapshot(h.kbdata()), before) << c.message;
    }
}

TEST_F(DataResetTest, AcceptedResetWipesThenTakesOpeningBalances) {
    kb::caution& w = openCaution();
    fill(w, "Tamex", "1001", "5001", false);
    drv.click(*w.deleteData);
    // The counters hold the number before the next one to be given: a starting job of 1001 is
    // stored as 1000, and a starting invoice of 5001 as 5000.
    EXPECT_EQ(counter("jobnum"), 1000);
    EXPECT_EQ(counter("inv#"), 5000);
    for (std::int32_t n : {20, 22}) {
        EXPECT_FALSE(fs::exists(kb::AccountFiles::file(n))) << n;
        EXPECT_FALSE(fs::exists(kb::DataFolder::file("oldjobs", "c" + std::to_string(n)))) << n;
    }
    EXPECT_TRUE(fs::exists(kb::AccountFiles::file(-5))) << "vendors keep their files";
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("jobfile")), 0u);
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("quotes")), 0u);
    EXPECT_FALSE(fs::exists(kb::DataFolder::file("KBtext", "i1001.rtf")));
    EXPECT_FALSE(fs::exists(kb::DataFolder::file("KBtext", "q55.rtf")));
    EXPECT_TRUE(fs::exists(kb::DataFolder::file("KBtext", "template.rtf")));
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("paperOrders", "PaperRequired")), 0u);
    // The reset makes one new folder inside KBtext for what it moves aside. Its name is not fixed
    // here, so it is found as the only directory there.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(kb::DataFolder::file("KBtext")))
        if (e.is_directory()) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytesOf(aside[0] / "i1001.rtf"), "invoice");
    // The paper list is kept beside the documents, while the file in paperOrders stays in place
    // with no bytes.
    EXPECT_EQ(bytesOf(aside[0] / "PaperRequired"), "job 55 paper");

    // The first customer without a ledger is shown; the prospect is passed over.
    ASSERT_TRUE(w.OK->enabled());
    EXPECT_EQ(w.StaticText8->text(), "20\rAnn\rAcme Press\r\r\rBoston,  \r");
    w.startBalance->setText("12 dollars");
    backend.dialogs.expectMsgBox("Please enter the starting balance as a number");
    drv.click(*w.OK);
    EXPECT_FALSE(fs::exists(kb::AccountFiles::file(20)));
    // A balance beyond what money holds is refused naming the field, not kept
    // at the range's end.
    for (const char* beyond : {"9999999999999999999", "-922337203685478"}) {
        drv.clickText(*w.startBalance, 0, static_cast<int>(w.startBalance->text().size()));
        drv.type(beyond);
        backend.dialogs.expectMsgBox("Starting balance must be a number from -922337203685477 to 922337203685477.");
        drv.click(*w.OK);
        // back() on an empty list is undefined, so the list is checked first. The full text is
        // then compared, limits included.
        ASSERT_FALSE(backend.dialogs.shown().empty());
        EXPECT_EQ(backend.dialogs.shown().back().text,
                  "Starting balance must be a number from -922337203685477 to 922337203685477.");
        EXPECT_FALSE(fs::exists(kb::AccountFiles::file(20))) << beyond;
    }
    // The thousands comma is accepted: 1,250.25 becomes 125025 cents in the entry read back below.
    w.startBalance->setText("1,250.25");
    drv.click(*w.OK);
    kb::nbillRec e;
    {
        // The inner block releases the open ledger before the ledger window and the next balance
        // entry run. The count is asserted first, because record 0 can be read only if it exists.
        auto s = kb::AccountFiles::open(20, false);
        ASSERT_EQ(kb::AccountFiles::count(*s), 1);
        kb::readAccountRec(*s, e, 0);
    }
    EXPECT_EQ(e.amount(), kb::Currency::fromCents(125025));
    // As the only entry in the ledger, the opening amount is also the running balance, and all of
    // it is still due.
    EXPECT_EQ(e.balance(), e.amount());
    EXPECT_EQ(e.dueAmount(), e.amount());
    EXPECT_EQ(e.lineDesc(0), " Initial account balance entry.");
    EXPECT_EQ(e.status(), "Y");
    EXPECT_EQ(e.taxCode(1), 1);
    EXPECT_EQ(e.taxCode(2), 13) << "no second tax";
    EXPECT_EQ(e.invoiceNumber(), 0);
    EXPECT_TRUE(ledgerBalancesHold(20));
    // The ledger window shows it with the first tax and no second tax.
    app.mitem(6, 1) = "State tax";
    // Record 0 is customer 20, the first one SetUp appended, whose ledger was just started.
    app.custdata = recordAt(0);
    kb::accountRec& ledger = kb::accountRecInstance();
    ledger.initViewAcct();
    EXPECT_EQ(ledger.salesTaxPop1->text(), "State tax");
    EXPECT_EQ(ledger.salesTaxPop2->text(), "No second tax");
    drv.click(*ledger.cancelBtn);
    // After customer 20 the entry goes to 22, passing over the vendor -5 and the prospect 21 that
    // lie between them in the file.
    EXPECT_EQ(w.StaticText8->text().substr(0, 3), "22\r");
    // Zero is accepted as a starting balance and moves the entry on like any other amount.
    w.startBalance->setText("0");
    drv.click(*w.OK);
    EXPECT_EQ(app.findWindow<kb::caution>(), nullptr) << "the window closes after the last customer";
}

// 401 is the lowest number accepted while the counter stands at 400, and storing 401 less one
// leaves the counter unchanged. The quotes file and the quote document stay, but the invoice
// document is still moved away.
TEST_F(DataResetTest, KeepingQuotesNeedsANumberAboveTheCounter) {
    kb::caution& w = openCaution();
    fill(w, "tamex", "401", "1", true);
    drv.click(*w.deleteData);
    EXPECT_EQ(counter("jobnum"), 400);
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("quotes")), 7184u);
    EXPECT_TRUE(fs::exists(kb::DataFolder::file("KBtext", "q55.rtf")));
    EXPECT_FALSE(fs::exists(kb::DataFolder::file("KBtext", "i1001.rtf")));
}

TEST_F(DataResetTest, PasswordSettingIsAHashThatIgnoresLetterCase) {
    EXPECT_EQ(kb::checkResetPassword("TaMeX"), kb::ResetPasswordCheck::Match);
    ASSERT_TRUE(kb::storeResetPassword("Shop Secret 9", 1000));
    const std::string line = bytesOf(kb::resetPasswordFile());
    // The second argument, 1000, appears in the stored line after the name of the method.
    EXPECT_EQ(line.rfind("pbkdf2-sha256$1000$", 0), 0u) << line;
    // The search leaves out the first letter, so it would find the word whether that letter was
    // kept as typed or made small.
    EXPECT_EQ(line.find("ecret"), std::string::npos);
    EXPECT_EQ(kb::checkResetPassword("shop SECRET 9"), kb::ResetPasswordCheck::Match);
    EXPECT_EQ(kb::checkResetPassword("tamex"), kb::ResetPasswordCheck::NoMatch);
    // A fresh salt every time the same password is set.
    ASSERT_TRUE(kb::storeResetPassword("Shop Secret 9", 1000));
    EXPECT_NE(bytesOf(kb::resetPasswordFile()), line);
    // A damaged setting refuses every password, the default too.
    putBytes(kb::resetPasswordFile(), "pbkdf2-sha256$1000$not base64!$");
    EXPECT_EQ(kb::checkResetPassword("shop secret 9"), kb::ResetPasswordCheck::Unreadable);
    EXPECT_EQ(kb::checkResetPassword("tamex"), kb::ResetPasswordCheck::Unreadable);

    const auto before = snapshot(h.kbdata());
    kb::caution& w = openCaution();
    fill(w, "tamex", "1001", "1", false);
    backend.dialogs.expectMsgBox("cannot be read, so no password is accepted");
    drv.click(*w.deleteData);
    EXPECT_EQ(snapshot(h.kbdata()), before);
}

// The rows cover two equal entries, two different ones, empty ones and input that is not a
// terminal. The status is 0 when the password is set, 1 when the entries are refused and 2 without
// a terminal.
TEST_F(DataResetTest, SetResetPasswordCommandAsksTwiceOnATerminal) {
    struct Case {
        std::vector<std::string> typed;
        bool terminal;
        int status;
        const char* says;
    } cases[] = {
        {{"Pressroom 42", "Pressroom 42"}, true, 0, "is set"},
        {{"Pressroom 42", "Pressroom 43"}, true, 1, "differ"},
        {{"", ""}, true, 1, "No password"},
        {{"Pressroom 42", "Pressroom 42"}, false, 2, "terminal"},
    };
    for (const Case& c : cases) {
        // The setting of the row before is removed, so the file's existence afterwards tells only
        // what this row did.
        fs::remove(kb::resetPasswordFile());
        std::size_t next = 0;
        std::ostringstream out;
        // The reader hands out the typed entries in order. at() throws if the command asks more
        // often than the row has entries.
        const int status = kb::setup::setResetPasswordCommand(
            out, [&](const char*) -> std::optional<std::string> { return c.typed.at(next++); }, c.terminal, 1000);
        EXPECT_EQ(status, c.status) << c.says;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("Pressroom"), std::string::npos) << "the typed text is never shown";
        EXPECT_EQ(fs::exists(kb::resetPasswordFile()), c.status == 0) << c.says;
        if (c.status == 0) {
            EXPECT_EQ(kb::checkResetPassword("PRESSROOM 42"), kb::ResetPasswordCheck::Match);
            // The whole test root is searched, not just the setting, so a copy of the typed text
            // in another file would be found too.
            for (const auto& [name, bytes] : snapshot(h.root()))
                EXPECT_EQ(bytes.find("ressroom"), std::string::npos) << name;
        }
    }
}

} // namespace
} // namespace kbtest
