// The outstanding quotes and jobs reached from the main menu: its controls
// and keyboard order, the rows it lists from the job store, the search, the
// missing-quote messages, and what loading a quote or job leads to.

#include "jobs/jobStatus.h"
#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/QuoteListRows.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/summary/loadQuote.h"
#include "records/store/jobs/JobStore.h"
#include "jobs/miscJob.h"

namespace kbtest {
namespace {

using kb::loadQuote;
using K = kb::ui::ControlKind;

// One record for store() to write. Status and due date default to 0, so quotes can leave them out.
// The customer should be 1234 or 555, because store() derives the company name from it.
struct Stored {
    std::int32_t number;
    const char* type;
    const char* description;
    std::int32_t customer;
    std::int8_t status = 0;
    std::uint32_t due = 0;
};

// Fixture for the list of outstanding quotes and jobs. Tests write records with store(), then call
// open() with the main menu button that decides which list appears, and read the rows back with
// column(). Storing comes first because the list is filled as the window opens. Customer 1234 is
// the one in memory at the start, so a test that loads a record of customer 555 can see the
// customer change.
class LoadQuoteTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        appendCustomer(makeCustomer({555, "Bolt Signs", "Shelbyville", "Ann"}));
        kb::loadCustomerByNumber(app, 1234);
    }

    // Goes through the real JobStore::save(), so the window reads records as the program writes
    // them. fileSel chooses between the quotes and the jobs file, which keep separate records: the
    // same number may exist in one and not in the other.
    void store(std::int32_t fileSel, const Stored& s) {
        kb::njobRec g;
        g.set_jobType(s.type);
        g.set_jobNumber(s.number);
        g.set_customerNumber(s.customer);
        g.set_companyName(s.customer == 555 ? "Bolt Signs" : "Acme Press");
        g.set_description(s.description);
        g.set_quantity(1, 1000);
        g.set_parts(10);
        g.set_status(s.status);
        g.set_dueDate(s.due);
        std::int32_t asNew = 0;
        ASSERT_TRUE(kb::JobStore::save(g, s.number, false, fileSel, asNew));
    }

    loadQuote* window() { return app.findWindow<loadQuote>(); }

    // The button decides the mode: loadQuoteBtn lists quotes, viewJobBtn lists jobs, and statusBtn
    // lists jobs whose choice leads to the status window.
    loadQuote& open(const char* button) {
        drv.click(kb::MainMenuInstance(), button);
        loadQuote* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Reads one column from top to bottom as displayed, so comparing it with a list checks the
    // sort order as well as the content.
    static std::vector<std::string> column(const loadQuote& w, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < w.quoteList->listCount(); ++r) out.push_back(w.quoteList->cell(r, c));
        return out;
    }
};

TEST_F(LoadQuoteTest, ControlsAndKeyboardOrder) {
    loadQuote& w = open("loadQuoteBtn");
    EXPECT_EQ(w.width(), 795);
    EXPECT_EQ(w.height(), 567);
    EXPECT_FALSE(w.resizable());
    expectInventory(w, {
        {"number", K::TextField, {}, 171, 40, 80, 22},
        {"search", K::TextField, {}, 171, 72, 253, 22},
        {"loadBtn", K::BevelButton, "Load", 344, 113, 80, 20},
        {"StaticText1", K::Label, "Number", 52, 41, 112, 20},
        {"StaticText2", K::Label, "Search for", 67, 73, 97, 20},
        {"Canvas1", K::Canvas, {}, 616, 6, 159, 137},
        {"quoteList", K::ListBox, {}, 20, 155, 755, 392},
    });
    expectTabOrder(w, {"number", "search", "quoteList"});
    EXPECT_EQ(w.quoteList->columnCount(), 9);
    // Eight widths for nine columns: the last column has none of its own. The first has width 0
    // and is hidden; the Date heading sorts by it.
    EXPECT_EQ(w.quoteList->columnWidths(), "0,86,70,205,135,60,85,116");
    const char* headings[] = {"", "Date", "Qty", "Description", "Company", "Qte#", "Sell", "Status", ""};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(w.quoteList->heading(c), headings[c]);
}

TEST_F(LoadQuoteTest, QuotesNewestFirstAndTheSearchOnTheDescription) {
    // Stored in the order 5, 12, 9, which is neither rising nor falling, so the expected 12, 9, 5
    // can only come from sorting.
    store(kb::JobStore::kQuotes, {5, "O", "Letterhead", 1234});
    store(kb::JobStore::kQuotes, {12, "O", "Business cards", 1234});
    store(kb::JobStore::kQuotes, {9, "O", "brochure", 555});
    loadQuote& w = open("loadQuoteBtn");
    EXPECT_EQ(w.title(), "Quotes Outstanding");
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"12", "9", "5"}));
    EXPECT_EQ(column(w, 7), (std::vector<std::string>{"outstanding", "outstanding", "outstanding"}));
    EXPECT_EQ(column(w, 4), (std::vector<std::string>{"Acme Press", "Bolt Signs", "Acme Press"}));

    drv.focus(*w.search);
    // The rows are 12, 9 and 5, and "brochure" belongs to quote 9, hence row 1. The next letter
    // makes the search "BROx", which matches nothing.
    drv.type("BRO");
    EXPECT_EQ(w.quoteList->listIndex(), 1) << "case ignored, on the description";
    drv.type("x");
    EXPECT_EQ(w.quoteList->listIndex(), 1) << "no match leaves the selection";
    w.search->setText("");
    EXPECT_EQ(w.quoteList->listIndex(), 0) << "an empty search selects the first row";
}

TEST_F(LoadQuoteTest, JobsByDueDateWithTheirStatusNames) {
    // Due dates are stored in seconds, so whole days are added as multiples of 86400. Jobs 41, 42
    // and 40 fall due on March 9, 10 and 11, an order that differs from their numbers.
    const std::uint32_t day = 86400, base = kb::Date::fromParts(2026, 3, 8).toStored().value();
    store(kb::JobStore::kJobs, {40, "O", "Flyers", 1234, 6, base + 3 * day});
    store(kb::JobStore::kJobs, {41, "O", "Posters", 1234, 0, base + day});
    store(kb::JobStore::kJobs, {42, "O", "Cards", 555, 2, base + 2 * day});
    loadQuote& w = open("viewJobBtn");
    EXPECT_EQ(w.title(), "Jobs in Production");
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"41", "42", "40"}));
    EXPECT_EQ(column(w, 7), (std::vector<std::string>{"", "desktop publishing", "press"}));

    // The Date heading orders by the time behind the text (3/9 before 3/10).
    drv.clickHeading(*w.quoteList, 5);
    drv.clickHeading(*w.quoteList, 1);
    EXPECT_EQ(w.quoteList->sortedColumn(), 0);
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"41", "42", "40"}));
}

TEST_F(LoadQuoteTest, AMissingQuoteSaysSoAndTheWindowStays) {
    store(kb::JobStore::kQuotes, {5, "O", "Letterhead", 1234});
    loadQuote& w = open("loadQuoteBtn");
    // An empty number field, with no row selected, is looked up as number 0.
    backend.dialogs.expectMsgBox("Quote number 0 could not be found!");
    drv.click(*w.loadBtn);
    w.number->setText("77");
    backend.dialogs.expectMsgBox("Quote number 77 could not be found!");
    drv.click(*w.loadBtn);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(w.quoteList->listCount(), 1);

    // Quote 5 in memory is not job 5: the empty list of jobs does not hand
    // the quote over as a job.
    w.number->setText("5");
    drv.click(*w.loadBtn);
    ASSERT_EQ(app.grec.jobNumber(), 5);
    // Opens the jobs list without going through the main menu, so quote 5 stays in app.grec. The
    // lookup has to go by the jobs file and not by the number already in memory.
    app.pendingAction = "STATUS";
    kb::showQuotes();
    loadQuote& jobs = *window();
    EXPECT_EQ(jobs.quoteList->listCount(), 0);
    jobs.number->setText("5");
    backend.dialogs.expectMsgBox("Job number 5 could not be found!");
    drv.click(*jobs.loadBtn);
    EXPECT_EQ(window(), &jobs);
    EXPECT_EQ(app.pendingAction, "STATUS");
}

TEST_F(LoadQuoteTest, FillingTheListEndsAHistoryResaveAndACustomerChange) {
    // A job from a customer's history to be re-saved there, then the list:
    // what is recalled from it is not that history job.
    for (const char* button : {"loadQuoteBtn", "viewJobBtn"}) {
        SCOPED_TRACE(button);
        // Set again on each pass, because opening the list clears both flags and the second button
        // would otherwise prove nothing.
        app.historyJobLoaded = true;
        app.changeJobCustomer = true;
        loadQuote& w = open(button);
        EXPECT_FALSE(app.historyJobLoaded);
        EXPECT_FALSE(app.changeJobCustomer);
        // Closed so that the next pass finds the window its own button opened.
        w.close();
    }
}

TEST_F(LoadQuoteTest, LoadingAQuoteOpensItsSummaryDueOnAWeekday) {
    store(kb::JobStore::kQuotes, {5, "O", "Letterhead", 555});
    store(kb::JobStore::kQuotes, {12, "O", "Business cards", 1234});
    loadQuote& w = open("loadQuoteBtn");
    // A typed number wins over the row the search selected.
    drv.focus(*w.search);
    // Selects the row of quote 12, so the typed 5 and the selection disagree and the test can tell
    // which one is used.
    drv.type("Bus");
    w.number->setText("5");
    drv.click(*w.loadBtn);
    EXPECT_EQ(window(), nullptr) << "the window closes on hand-over";
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.grec.jobNumber(), 5);
    EXPECT_EQ(app.custdata.number(), 555);
    EXPECT_EQ(app.pendingAction, "SUMMARY");
    EXPECT_EQ(app.grec.numPapers(), 1);
    // The record was stored with due date 0, so this date was worked out on loading, from the
    // current time and the standard turn time.
    EXPECT_EQ(app.grec.dueDate(), kb::recalledQuoteDueDate(kb::Date::now().totalSeconds(), app.std.turnTime()));
    const int weekday = kb::Date::fromStored(app.grec.dueDate()).dayOfWeek();
    // Days count from Sunday as 1, so 2 to 6 is Monday to Friday.
    EXPECT_TRUE(weekday >= 2 && weekday <= 6) << weekday;
}

TEST_F(LoadQuoteTest, ARowClickLoadsTheJobForItsStatus) {
    store(kb::JobStore::kJobs, {40, "O", "Flyers", 555, 6, 1000});
    loadQuote& w = open("statusBtn");
    // A click on a cell is enough to load the row, without the Load button. The action stays
    // STATUS, so the job goes to the status window and not to the summary.
    drv.clickCell(*w.quoteList, 0, 3);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.grec.jobNumber(), 40);
    EXPECT_EQ(app.custdata.number(), 555);
    EXPECT_EQ(app.pendingAction, "STATUS");
    EXPECT_NE(app.findWindow<kb::jobStatus>(), nullptr);
}

TEST_F(LoadQuoteTest, CombinedAndMiscQuotesLoadTheirOwnCustomerFirst) {
    struct Case {
        const char* type;
        const char* next;
    } cases[] = {{"C", nullptr}, {"M", nullptr}};  // each opens its own window
    std::int32_t n = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Puts customer 1234 back in memory on each pass, so finding 555 afterwards shows that
        // this load switched the customer.
        kb::loadCustomerByNumber(app, 1234);
        store(kb::JobStore::kQuotes, {n, c.type, "Combined", 555});
        loadQuote& w = open("loadQuoteBtn");
        w.number->setText(std::to_string(n));
        if (c.next) backend.dialogs.expectMsgBox(c.next);
        drv.click(*w.loadBtn);
        // A misc quote opens in the misc job window.
        EXPECT_EQ(app.findWindow<kb::miscJob>() != nullptr, std::string(c.type) == "M");
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(app.grec.jobNumber(), n);
        EXPECT_EQ(app.custdata.number(), 555);
        EXPECT_EQ(app.pendingAction, "QUOTE") << "kept for the window that follows";
        ++n;
    }
}

} // namespace
} // namespace kbtest
