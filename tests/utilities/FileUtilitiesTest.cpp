// The File Utilities window and what it starts, driven as a shop drives it:
// the buttons, the printer-settings box, the purge of old quotes, the
// customer import and the order-frequency report, read back from the files
// and pages they leave.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include <fstream>
#include <map>
#include <sstream>

#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "customers/lists/selectCustomers.h"
#include "customers/lists/shipLabel.h"
#include "platform/headless/RecordingGraphics.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/TextField.h"
#include "records/njobRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"
#include "utilities/CustomerImport.h"
#include "utilities/OrderFrequency.h"
#include "utilities/QuotePurge.h"
#include "utilities/caution.h"
#include "utilities/fileUtilities.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::fileUtilities;
using kb::headless::DrawOp;

// Today in the tests: 2026-06-15 at 10:00.
const kb::Date kToday = kb::Date::fromParts(2026, 6, 15, 10, 0, 0);

// A missing file reads as an empty string, the same as an empty one, so tests that must tell the
// two apart ask the file system for the size instead.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Matches the whole string, so "1" is not found inside "12" or "10". Returns the first match in
// drawing order. The pointer refers into page.ops and holds only while the page lives; null means
// no match.
const DrawOp* exact(const kb::headless::PrintedPage& page, const std::string& text) {
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

// Replaces whatever the file held. An ofstream creates no folders, so the parent folder must exist
// beforehand, and a failed write goes unreported.
void putBytes(const fs::path& p, const std::string& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << b;
}

class FileUtilitiesTest : public AppTest {
protected:
    void SetUp() override {
        // The clock is fixed so that the day counts below stay the same whenever the suite runs.
        backend.virtualClock().setSecondsSince1904(static_cast<double>(kToday.totalSeconds()));
        app.customersFile = kb::DataFolder::file("customers");
        fs::create_directories(h.settingsFolder());
    }

    // Works on the program's shared window instance, so a test that closed the window calls this
    // again rather than keeping its old reference.
    fileUtilities& open() {
        fileUtilities& w = kb::fileUtilitiesInstance();
        w.show();
        return w;
    }
    bool isOpen() { return app.findWindow<fileUtilities>() != nullptr; }

    // Appends one quote to the record file and its entry to the index file, both at the same slot.
    // The two files must therefore already hold the same number of records.
    void addQuote(std::int32_t number, const kb::Date& due) {
        kb::njobRec j;
        j.set_jobNumber(number);
        j.set_companyName("Acme " + std::to_string(number));
        j.set_dueDate(due.toStored().value());
        auto pair = kb::JobStore::pair(kb::JobStore::kQuotes);
        auto rec = kb::openDataStream(true, pair.records);
        auto idx = kb::openDataStream(true, pair.index);
        // Taken before the write, so it names the first free slot: 0 in an empty file, 3 when
        // three records are stored.
        const auto n = static_cast<std::int32_t>(rec->length() / kb::njobRec::kSize);
        kb::writeJob(*rec, j, n);
        kb::writeJobIndexEntry(*idx, j, n);
    }
    // Reads the job numbers straight from the bytes in file order, so the checks cover the stored
    // layout as well as which quotes survive. The flag picks the index file instead of the record
    // file.
    std::vector<std::int32_t> quoteNumbers(bool index) {
        auto pair = kb::JobStore::pair(kb::JobStore::kQuotes);
        const std::string b = bytesOf(index ? pair.index : pair.records);
        const std::size_t size = index ? kb::xnJobRec::kSize : kb::njobRec::kSize;
        // Offset of the big-endian job number within one index entry or one record. It must change
        // along with the record layout.
        const std::size_t at = index ? 144 : 2802;
        std::vector<std::int32_t> out;
        // The bound leaves out an incomplete last record and makes a missing or empty file yield
        // an empty list.
        for (std::size_t i = 0; i + size <= b.size(); i += size)
            out.push_back(kb::detail::loadBE<std::int32_t>(reinterpret_cast<const std::uint8_t*>(b.data()) + i + at));
        return out;
    }
    // The click runs the purge and any dialogs it raises, so callers queue the expected dialogs
    // before calling this.
    void purge(fileUtilities& w, const std::string& date) {
        w.purgeDate->setText(date);
        drv.click(*w.purgeBtn);
    }
};

TEST_F(FileUtilitiesTest, ButtonsOpenTheirWindowsAndSomeCloseThisOne) {
    struct Case {
        const char* button;
        const char* action;   // pendingAction afterwards ("" unchanged from "X")
        bool staysOpen;
    } cases[] = {{"phoneList", "PHON", true}, {"mailList", "MAIL", true},   {"exportBtn", "EXPT", true},
                 {"EmailBtn", "EMAI", true},  {"printShip", "X", true},     {"initialBalances", "X", true},
                 {"changeCustData", "CUST", false}, {"vendorBtn", "CUST", false}};
    // The vendor button has to stay last in the table, because the checks after the loop read the
    // mode and title it leaves. Both buttons that close the window set CUST, so the keyword alone
    // cannot tell them apart.
    for (const Case& c : cases) {
        // Reset on each round, so a button that sets no keyword shows up as "X" and not as the
        // keyword of the button before it.
        app.pendingAction = "X";
        fileUtilities& w = open();
        drv.click(w, c.button);
        EXPECT_EQ(app.pendingAction, c.action) << c.button;
        EXPECT_EQ(isOpen(), c.staysOpen) << c.button;
        // Closed so that the next round starts from a fresh window and isOpen() tells about that
        // round's button alone.
        if (c.staysOpen) w.close();
    }
    EXPECT_NE(app.findWindow<kb::selectCustomers>(), nullptr);
    EXPECT_NE(app.findWindow<kb::shipLabel>(), nullptr);
    EXPECT_NE(app.findWindow<kb::caution>(), nullptr);
    // The vendor button leaves the finder listing vendors.
    EXPECT_TRUE(app.vendorMode);
    EXPECT_EQ(kb::findCustomerInstance().title(), "Find Vendor");

    // The main menu's button starts with customers again; its F key does not.
    drv.click(kb::MainMenuInstance(), "utilities");
    // The vendor button left this true, so false here proves the menu click cleared it.
    EXPECT_FALSE(app.vendorMode);
    EXPECT_TRUE(isOpen());
    open().close();
    // Set again by hand, since the click above has just cleared it and the F key could not
    // otherwise be shown to leave it alone.
    app.vendorMode = true;
    drv.key("F");
    EXPECT_TRUE(app.vendorMode);
}

TEST_F(FileUtilitiesTest, ClosingStoresThePrinterSettingsChoiceInByteZero) {
    const fs::path printSet = h.settingsFolder() / "printSet";
    // The second byte is there to show that closing rewrites byte zero alone. The explicit length
    // matters for the strings below that start with a zero byte, which would otherwise end at
    // once.
    putBytes(printSet, std::string("\1\1", 2));
    app.useStoredSetups = true;
    fileUtilities& w = open();
    EXPECT_TRUE(w.savePrtr->value());
    drv.click(*w.savePrtr);
    drv.closeBox(w);
    EXPECT_EQ(bytesOf(printSet), std::string("\0\1", 2));
    EXPECT_FALSE(app.useStoredSetups);

    // Unchanged, it is written again with its own value; a missing file is
    // made one byte long.
    open().close();
    EXPECT_EQ(bytesOf(printSet), std::string("\0\1", 2));
    fs::remove(printSet);
    app.useStoredSetups = true;
    open().close();
    // The file that held 0 is gone and the flag is true again, so the new byte is 1 rather than
    // the choice stored last.
    EXPECT_EQ(bytesOf(printSet), std::string("\1", 1));
}

TEST_F(FileUtilitiesTest, PurgeDateMustBeADateAtLeastTwentyNineDaysBack) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "Bad start date format!"},
        {"i ", "Bad start date format!"},
        {"5/18/2026", "Date too recent, purge not processed!"},   // 28 days back
        {"5/17/2026 10:00", "Date too recent, purge not processed!"},   // 29 days to the second
    };
    // Counting back 29 days from 6/15 10:00 gives 5/17 10:00, and that exact moment is still
    // refused. "i " with a trailing space is not the import key, so it is read as a date and
    // fails. A refused purge leaves the window open with the typed text in place.
    for (const Case& c : cases) {
        fileUtilities& w = open();
        backend.dialogs.expectMsgBox(c.message);
        purge(w, c.text);
        EXPECT_TRUE(isOpen()) << c.text;
        EXPECT_EQ(w.purgeDate->text(), c.text);
    }
    // "i" in either case is the customer import: its file dialog, nothing purged.
    for (const char* i : {"i", "I"}) {
        // No path stands for a cancelled file dialog, which ends the import without a message.
        backend.dialogs.expectOpenFile(std::nullopt);
        purge(open(), i);
        EXPECT_TRUE(isOpen());
    }
    // One message for each of the four refused dates; the two cancelled imports added none.
    EXPECT_EQ(backend.dialogs.messages().size(), 4u);
}

TEST_F(FileUtilitiesTest, PurgeDropsQuotesDueByTheDateAndPacksBothFiles) {
    const kb::Date cut = kb::Date::fromParts(2026, 5, 1, 0, 0, 0);
    // The quotes numbered 0 and -104 fall due well after the purge date, so only their numbers can
    // be the reason they are dropped.
    addQuote(101, cut.addDays(3));
    addQuote(102, cut);                     // due at the purge date to the second: dropped
    addQuote(0, cut.addDays(90));           // a free record
    addQuote(103, cut.addSeconds(1));       // a second later: kept
    addQuote(-104, cut.addDays(90));        // a negative number
    addQuote(105, cut.addDays(-400));
    // Quote 102 has its document both with and without the extension, and both must go. q101.rtf
    // belongs to a quote that is kept, and notes.txt to no quote.
    for (const char* doc : {"q102.rtf", "q102", "q105.rtf", "q101.rtf", "notes.txt"})
        putBytes(kb::DataFolder::file("KBtext", doc), "x");
    app.std.set_wpextension(".rtf");

    fileUtilities& w = open();
    backend.dialogs.expectMsgBox("Quotes were successfully purged.");
    purge(w, "5/1/2026");
    EXPECT_FALSE(isOpen());
    // The survivors stood in slots 0 and 3 of six; they now fill slots 0 and 1 in their old order.
    EXPECT_EQ(quoteNumbers(false), (std::vector<std::int32_t>{101, 103}));
    EXPECT_EQ(quoteNumbers(true), (std::vector<std::int32_t>{101, 103}));
    for (const char* gone : {"q102.rtf", "q102", "q105.rtf"})
        EXPECT_FALSE(fs::exists(kb::DataFolder::file("KBtext", gone))) << gone;
    for (const char* kept : {"q101.rtf", "notes.txt"})
        EXPECT_TRUE(fs::exists(kb::DataFolder::file("KBtext", kept))) << kept;
    // rfind with position 0 returns 0 only when the name begins with "newquotes", so this fails
    // for any such file left in the data folder.
    for (const auto& e : fs::directory_iterator(kb::DataFolder::path()))
        EXPECT_NE(e.path().filename().string().rfind("newquotes", 0), 0u) << "left behind: " << e.path();
    EXPECT_TRUE(fs::is_empty(kb::postingFolder()) || !fs::exists(kb::postingFolder()));

    // No quote file at all: both come out empty.
    fs::remove(kb::DataFolder::file("quotes"));
    backend.dialogs.expectMsgBox("Quotes were successfully purged.");
    purge(open(), "5/1/2026");
    // Only the record file was removed. The index still held 101 and 103, so its zero length shows
    // that it follows the records and not its own old entries.
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("quotes")), 0u);
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("quotesx")), 0u);
}

TEST_F(FileUtilitiesTest, AnInterruptedPurgeIsCompletedAtTheNextStart) {
    const kb::Date cut = kb::Date::fromParts(2026, 5, 1);
    addQuote(201, cut.addDays(-5));
    addQuote(202, cut.addDays(5));
    const std::string oldQuotes = bytesOf(kb::DataFolder::file("quotes"));
    // A type of its own, so the catch below swallows this staged stop alone and any other
    // exception still fails the test.
    struct Stopped {};
    try {
        // The callback receives the posting while the live files are untouched. Saving its record
        // text to the posting folder before throwing leaves the disk as a stopped workstation
        // would.
        kb::purgeQuotes(app, cut.totalSeconds(), [](const kb::Posting& p) {
            fs::create_directories(kb::postingFolder());
            putBytes(kb::postingFolder() / "ws1-1-1.posting", p.recordText());
            throw Stopped{};   // the workstation stops before the first rename
        });
    } catch (const Stopped&) {
    }
    EXPECT_EQ(bytesOf(kb::DataFolder::file("quotes")), oldQuotes);
    // Works from the saved record alone: quote 201, due before the cut, disappears from both files
    // although purgeQuotes never finished.
    kb::completeLeftOverPostings(false);
    EXPECT_EQ(quoteNumbers(false), (std::vector<std::int32_t>{202}));
    EXPECT_EQ(quoteNumbers(true), (std::vector<std::int32_t>{202}));
}

// A line of the import layout: 41 fields, the given ones set.
std::string importLine(const std::map<int, std::string>& set, int fields = 41) {
    std::string line;
    for (int i = 0; i < fields; ++i) {
        // A tab goes before each field except the first, so 41 fields give 40 tabs and unset
        // fields stay empty between them. A key at or beyond the field count is ignored.
        if (i > 0) line += '\t';
        auto it = set.find(i);
        if (it != set.end()) line += it->second;
    }
    return line;
}

TEST_F(FileUtilitiesTest, ImportedLinesBecomeCustomersFromNumberTwo) {
    // With field 19 empty, field 18 is the city line; with it filled, field 18 becomes the second
    // address line. The Gamma and Delta rows pin what other layouts give: without IN the city is
    // empty and the zip starts at the fourth character, and without the comma the city loses its
    // last letter.
    struct Case {
        std::map<int, std::string> fields;
        std::string company, address2, city, zip;
        // "Net 30" gives 30 days and "Net 120" gives 20, while "cod" and "Prepaid" give 0. The
        // first tax code is 1 for the NON-taxable row and 2 for the others, including those with
        // no tax field.
        std::int16_t daysDue, tax1;
    } cases[] = {
        {{{2, "\"Acme, Inc.\""}, {18, "Springfield, IN 46201"}, {27, "Net 30"}, {29, "Taxable"}},
         "Acme, Inc.", "", "Springfield", "46201", 30, 2},
        {{{2, "Beta"}, {18, "Suite 4"}, {19, "Gary, in 46401"}, {27, "cod"}, {29, "NON-taxable"}},
         "Beta", "Suite 4", "Gary", "46401", 0, 1},
        {{{2, "Gamma"}, {18, "Box 9"}, {19, "Chicago, IL 60601"}, {27, "Net 120"}},
         "Gamma", "Box 9", "", "cago, IL 60601", 20, 2},
        {{{2, "Delta"}, {18, "Dayton IN 45402"}, {27, "Prepaid"}}, "Delta", "", "Dayto", "45402", 0, 2},
        {{{2, std::string(50, 'C')}, {18, "X, IN 1"}}, std::string(45, 'C'), "", "X", "1", 0, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> f = kb::importFields(importLine(c.fields));
        const kb::ncompanyRec r = kb::importedCustomer(f, 7);
        EXPECT_EQ(r.number(), 7);
        EXPECT_EQ(r.company(0), c.company);
        EXPECT_EQ(r.addressLine2(0), c.address2) << c.company;
        EXPECT_EQ(r.city(0), c.city) << c.company;
        // The state is IN for each row, the one with Chicago, IL included.
        EXPECT_EQ(r.st(0), "IN");
        EXPECT_EQ(r.zip(0), c.zip) << c.company;
        EXPECT_EQ(r.city(1), c.city) << "the Ship To slot repeats the address";
        EXPECT_EQ(r.daysDue(), c.daysDue) << c.company;
        // Interest starts a week after the due days: 30 gives 37, and 0 gives 7.
        EXPECT_EQ(r.daysBeforeInterest(), c.daysDue + 7);
        EXPECT_EQ(r.tax1Code(), c.tax1) << c.company;
        EXPECT_EQ(r.tax2Code(), 13);
        EXPECT_EQ(r.isCustomer(), 1);
        EXPECT_EQ(r.interestRate(), 15);
        EXPECT_EQ(r.newsletter(), 1);
        EXPECT_EQ(r.startDate(), 0u);
    }
    // Length bytes count the whole text: 50 for a company cut to 45, e-mail
    // and joined instructions capped at 81.
    const kb::ncompanyRec r = kb::importedCustomer(
        kb::importFields(importLine({{2, std::string(50, 'C')}, {15, std::string(90, 'e')},
                                     {31, std::string(60, 'a')}, {40, " " + std::string(59, 'b')}})),
        2);
    EXPECT_EQ(r.companyLen(0), 50);
    EXPECT_EQ(r.emailLen(0), 81);
    EXPECT_EQ(r.instructions1Len(), 81);
    // The 60 a's end at index 59, so these four characters straddle the join: two a's, one space
    // and the first b. Together the two texts are far longer than the cap of 81.
    EXPECT_EQ(r.instructions1_bytes().substr(58, 4), "aa b");
}

TEST_F(FileUtilitiesTest, ImportReplacesTheCustomerPairAfterConfirmation) {
    appendCustomer({1205, "Old Customer"});
    appendCustomer({-3, "Old Vendor"});
    const fs::path src = h.root() / "customers.txt";
    // The lines end in CR LF, LF and a bare CR, and each must be recognised. The heading is passed
    // over without being counted, so the three-field line is the one reported as skipped.
    putBytes(src, "heading line\r\n" + importLine({{2, "First Co"}, {18, "Muncie, IN 47302"}}) + "\r\n" +
                      "too\tfew\tfields\n" + importLine({{2, "Second Co"}, {27, "xyz"}}) + "\r");
    const std::string oldCustomers = bytesOf(kb::DataFolder::file("customers"));

    // Cancelled at the confirmation: nothing changes.
    backend.dialogs.expectOpenFile(src.string());
    // The count of 2 takes in the vendor, who is stored in the same pair of files and would be
    // lost as well.
    backend.dialogs.expectMsgBox("its 2 customers and vendors will be gone", kb::ui::mb::AnswerCancel);
    purge(open(), "i");
    EXPECT_EQ(bytesOf(kb::DataFolder::file("customers")), oldCustomers);

    backend.dialogs.expectOpenFile(src.string());
    backend.dialogs.expectMsgBox("Import the customers of this file?", kb::ui::mb::AnswerOK);
    backend.dialogs.expectMsgBox("1 line was skipped");
    purge(open(), "i");
    // Exactly two records, so the import replaced the old customer and vendor instead of adding to
    // them.
    EXPECT_EQ(fs::file_size(kb::DataFolder::file("customers")), 2 * kb::ncompanyRec::kSize);
    const auto index = kb::CustomerStore::readIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].number(), 2);
    // The skipped line between the two customers uses up no number.
    EXPECT_EQ(index[1].number(), 3);
    EXPECT_EQ(recordAt(1).company(0), "Second Co");
    EXPECT_EQ(recordAt(1).daysDue(), 0);   // unknown terms never repeat the line before
    EXPECT_TRUE(isOpen());
}

TEST_F(FileUtilitiesTest, OrderFrequencyListsCustomersWithFiveOrders) {
    // Writes a customer's account entries in the order given, oldest first, from slot 0. Each pair
    // is the entry's age in days and its one-letter status.
    auto ledger = [](std::int32_t customer, const std::vector<std::pair<int, const char*>>& entries) {
        auto s = kb::AccountFiles::open(customer, true);
        std::int32_t n = 0;
        for (const auto& [daysAgo, status] : entries) {
            kb::nbillRec e;
            e.set_entryDate(kToday.addDays(-daysAgo).toStored().value());
            e.set_status(status);
            e.set_statusLen(1);
            kb::writeAccountRec(*s, e, n++);
        }
    };
    appendCustomer({10, "beta press"});
    appendCustomer({11, "Alpha Print"});
    appendCustomer({12, "Six Only"});
    appendCustomer({13, "Payments Between"});
    kb::ncompanyRec prospect = makeCustomer({14, "Prospect"});
    prospect.set_isCustomer(0);
    appendCustomer(prospect);
    // Y and N entries count as orders and P entries do not. Customer 12 has six orders but only
    // six entries, 13 has just four orders among its eight entries, and 14 is not marked as a
    // customer, so none of the three is listed.
    ledger(10, {{40, "Y"}, {30, "Y"}, {20, "Y"}, {13, "N"}, {3, "Y"}, {1, "P"}, {0, "P"}});
    ledger(11, {{52, "Y"}, {42, "N"}, {32, "Y"}, {22, "N"}, {12, "Y"}, {5, "P"}, {4, "P"}});
    ledger(12, {{60, "Y"}, {50, "Y"}, {40, "Y"}, {30, "Y"}, {20, "Y"}, {10, "Y"}});
    ledger(13, {{60, "P"}, {50, "P"}, {40, "Y"}, {30, "P"}, {20, "Y"}, {10, "P"}, {5, "Y"}, {1, "Y"}});
    ledger(14, {{40, "Y"}, {30, "Y"}, {20, "Y"}, {10, "Y"}, {5, "Y"}, {1, "Y"}, {0, "Y"}});

    const auto rows = kb::orderFrequencyRows(kToday.totalSeconds());
    ASSERT_EQ(rows.size(), 2u);
    // Alpha Print was added second and has the higher number, so the rows do not follow the
    // customer file's order.
    EXPECT_EQ(rows[0].name, "Alpha Print");
    // Five orders make four gaps: from 52 to 12 days ago is 40 days, and 40 / 4 = 10.
    EXPECT_EQ(rows[0].averageDays, 10);
    EXPECT_EQ(rows[0].daysSince, 12);
    EXPECT_EQ(rows[1].number, 10);
    // From 40 to 3 days ago is 37 days, and 37 / 4 = 9.25, which a double holds exactly, so a
    // plain comparison works.
    EXPECT_EQ(rows[1].averageDays, 9.25);
    EXPECT_EQ(rows[1].daysSince, 3);
    EXPECT_FALSE(fs::exists(kb::AccountFiles::file(99)));

    // Printed: the heads, numbers right-aligned, overdue days larger; the
    // window closes and the keyword is emptied.
    app.pendingAction = "X";
    fileUtilities& w = open();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*w.OrderBtn);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(app.pendingAction, "");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& page = backend.printJobs[0].pages.at(0);
    EXPECT_NE(page.findText("Time Between Orders "), nullptr);
    EXPECT_EQ(page.findText("Alpha Print")->y, 51);
    EXPECT_EQ(page.findText("Alpha Print")->x, 85);
    // Customer 12 is not listed, so this text can only be Alpha Print's days since the last order.
    const DrawOp* twelve = exact(page, "12");
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->size, 10);   // 12 - 10 is not more than 2
    EXPECT_EQ(exact(page, "1")->y, 720);
}

TEST_F(FileUtilitiesTest, OrderFrequencyBreaksPagesAfterFortyFourRows) {
    std::vector<kb::OrderFrequencyRow> rows;
    // Numbers run from 2 to 91 and names from 1000 to 1089. At 44 rows a page, 90 rows fill two
    // pages and leave two rows for a third.
    for (int i = 0; i < 90; ++i) rows.push_back({i + 2, "Customer " + std::to_string(1000 + i), 10, 13});
    kb::headless::PrintJob job;
    {
        kb::headless::RecordingGraphics g(job);
        kb::drawOrderFrequency(g, {"Helvetica", true}, "Helvetica Bold", "6/15/2026", rows);
        g.finish();
    }
    ASSERT_EQ(job.pages.size(), 3u);
    // The 44th row lies 43 steps of 15 below the first: 51 + 645 = 696. Later pages start at 49,
    // so their last row is at 694.
    EXPECT_EQ(job.pages[0].findText("Customer 1043")->y, 696);
    EXPECT_EQ(job.pages[1].findText("Customer 1044")->y, 49);
    EXPECT_EQ(job.pages[1].findText("Customer 1087")->y, 694);
    const DrawOp* overdue = exact(job.pages[0], "13");
    // 13 - 10 = 3 is more than 2, so the days are drawn at size 12 instead of 10.
    EXPECT_EQ(overdue->size, 12);
    EXPECT_EQ(exact(job.pages[0], "2")->x, 34);

    // A range that starts at page 2 prints page 2's rows.
    kb::headless::PrintJob ranged;
    ranged.firstPage = 2;
    ranged.lastPage = 2;
    {
        kb::headless::RecordingGraphics g(ranged);
        kb::drawOrderFrequency(g, {"Helvetica", true}, "Helvetica Bold", "6/15/2026", rows);
        g.finish();
    }
    // Only the requested page is recorded, so page 2 is found at index 0.
    ASSERT_EQ(ranged.pages.size(), 1u);
    EXPECT_EQ(ranged.pages[0].findText("Time Between Orders"), nullptr);
    // Same row and height as in the full print, so the rows of the page left out were still
    // counted.
    EXPECT_EQ(ranged.pages[0].findText("Customer 1044")->y, 49);
}

} // namespace
} // namespace kbtest
