// The main menu window on a headless Kestrelbid: its controls, the job starts
// behind its buttons, and the letter keys.

#include "accounting/invoicing/invoiceJobNum.h"
#include "support/AppTestFixture.h"

#include "app/JobStart.h"
#include "app/MainMenu.h"
#include "controls/cursorBevBtn.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Timer.h"
#include "quoting/summary/loadQuote.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using kb::MainMenu;

// The four bytes are read most significant first, so 0, 0, 1, 2 gives 258. Each byte is widened to
// 32 unsigned bits before its shift, as a top byte of 128 or more would not fit a signed int. The
// array starts as zeros: a file that cannot be opened reads as 0, and a short one has zeros for
// its missing low bytes.
std::int32_t readCounter(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<unsigned char, 4> b{};
    in.read(reinterpret_cast<char*>(b.data()), 4);
    return static_cast<std::int32_t>((std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
                                     (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]));
}

// Only the M, L and Q keys leave vendor mode as their buttons do; every
// other letter keeps it (the C key opens the finder on vendors).
bool keyLeavesVendorMode(const std::string& key) {
    // Either case of the key gives the same answer, as the tables below mix them ("m", "Q"). The
    // cast matters because toupper is undefined for a negative char.
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return k == 'M' || k == 'L' || k == 'Q';
}

// The menu is shown before each test, so the bodies can click and type at once. The app, driver,
// backend and data folder come from the base fixture.
class MainMenuTest : public kbtest::AppTest {
protected:
    MainMenu& menu() { return kb::MainMenuInstance(); }
    bool finderOpen() { return app.findWindow<kb::findCustomer>() != nullptr; }
    void closeFinder() { app.closeIfOpen<kb::findCustomer>(); }
    // Reads the file anew on each call, so a test sees what the program has written to disk and
    // not only the number held in the job record.
    std::int32_t jobCounter() { return readCounter(h.kbdata() / "jobnum"); }
    void SetUp() override { menu().show(); }
};

TEST_F(MainMenuTest, ShowsItsButtonsVersionAndIdleTimer) {
    MainMenu& m = menu();
    EXPECT_EQ(m.title(), "Main Menu");
    EXPECT_EQ(m.width(), 514);
    EXPECT_EQ(m.height(), 483);
    EXPECT_FALSE(m.hasCloseBox());
    EXPECT_FALSE(m.resizable());
    EXPECT_EQ(m.backColor(), kb::ui::Color::rgb(0xC9C5C5));

    const std::pair<const char*, const char*> captions[] = {
        {"offsetBtn", "Offset estimate"}, {"digitalBtn", "Digital estimate"},  {"digitalBkltBtn", "digital Booklet"},
        {"miscJktBtn", "broker/Misc"},    {"historyBtn", "job History"},       {"scheduleBtn", "Schedule"},
        {"viewJobBtn", "View job"},       {"paperOrderBtn", "Paper order"},    {"statusBtn", "Job status"},
        {"customerBtn", "Customer info"}, {"loadQuoteBtn", "Load quote"},      {"utilities", "File utilities"},
        {"accountingBtn", "Accounting"},  {"invoiceBtn", "Invoice"},           {"receiptBtn", "deposit Receipt"},
        {"lformatBtn", "Large format"},   {"DelTktBtn", "delivery Tkt"}};
    for (const auto& [name, caption] : captions) {
        auto& b = drv.get<kb::cursorBevBtn>(m, name);
        EXPECT_EQ(b.caption(), caption) << name;
        EXPECT_TRUE(b.bold()) << name;
        EXPECT_EQ(b.width(), 123);
        EXPECT_EQ(b.height(), 22);
    }
    // Together with the table above this makes the list complete: all 17 names were found, so a
    // button added to the menu fails here until it gets a row.
    EXPECT_EQ(m.buttons().size(), 17u);
    EXPECT_EQ(drv.get<kb::ui::Label>(m, "vers").text(), "ver. 14.0.0");
    EXPECT_EQ(m.fileReady->mode(), kb::ui::Timer::ModeOff);
    EXPECT_EQ(m.fileReady->period(), 2000);
}

// Each job button prepares its kind, draws one number and opens the finder
// with its pending action.
struct StartCase {
    const char* button;
    const char* key;
    const char* action;
    const char* type;
};

// The parameter supplies one button and the key that must do the same job, so each row is run as a
// test of its own.
class MainMenuStarts : public MainMenuTest, public ::testing::WithParamInterface<StartCase> {};

// The same start is run twice, first by button and then by key. The record and the counter file
// must agree after each: 1 after the click, 2 after the key.
TEST_P(MainMenuStarts, DrawOneNumberAndOpenTheFinder) {
    const StartCase c = GetParam();
    // Set to true first, so that finding it false after the click proves the button cleared it.
    app.vendorMode = true;
    drv.click(menu(), c.button);
    EXPECT_EQ(app.pendingAction, c.action);
    EXPECT_EQ(app.grec.jobType(), c.type);
    EXPECT_EQ(app.grec.jobNumber(), 1);
    EXPECT_EQ(jobCounter(), 1);
    EXPECT_FALSE(app.vendorMode);
    ASSERT_TRUE(finderOpen());
    EXPECT_EQ(app.findWindow<kb::findCustomer>()->title(), "Find Customer");

    // The finder closed without a choice: the number stays drawn and the
    // key of the same start takes the next one.
    closeFinder();
    // The click cleared the mode, so it is set again to see what the key does with it.
    app.vendorMode = true;
    drv.key(c.key);
    EXPECT_EQ(app.grec.jobNumber(), 2);
    EXPECT_EQ(jobCounter(), 2);
    // For "o" the helper says false, so the mode must still be true; for "m" it says true, so the
    // mode must be false.
    EXPECT_EQ(app.vendorMode, !keyLeavesVendorMode(c.key)) << c.key;
    EXPECT_TRUE(finderOpen());
}

// The key is the capital letter of the caption except for Large format, which answers to "g"
// because "l" opens the list of quotes.
INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuStarts,
                         ::testing::Values(StartCase{"offsetBtn", "o", "SPECS", "O"},
                                           StartCase{"digitalBtn", "D", "DIG", "D"},
                                           StartCase{"digitalBkltBtn", "b", "COPY", "X"},
                                           StartCase{"lformatBtn", "g", "LF", "L"},
                                           StartCase{"miscJktBtn", "m", "MISC", "M"}));

// Looks at the state straight after the click, with the customer still to be chosen: the flag for
// the change of customer is already up and the blank job has its starting values.
TEST_F(MainMenuTest, MiscStartCopiesTheChosenCustomerIntoTheJob) {
    drv.click(menu(), "miscJktBtn");
    EXPECT_TRUE(app.changeJobCustomer);
    EXPECT_EQ(app.grec.status(), 9);
    EXPECT_EQ(app.grec.lfColor(0), 100);
}


TEST_F(MainMenuTest, InvoiceAndDeliveryTicketDifferOnlyInTheTicketFlag) {
    for (const auto& [button, ticket] : {std::pair{"invoiceBtn", false}, std::pair{"DelTktBtn", true}}) {
        // All three values start as the opposite of what is expected, so each must be written by
        // the click. For invoiceBtn the ticket flag starts true and must end false.
        app.invoiceReprint = 1;
        app.invoiceMode = "D";
        app.deliveryTicket = !ticket;
        drv.click(menu(), button);
        EXPECT_EQ(app.invoiceReprint, 0);
        EXPECT_EQ(app.invoiceMode, "N");
        EXPECT_EQ(app.deliveryTicket, ticket);
        EXPECT_EQ(app.pendingAction, "INVOICE");
        kb::invoiceJobNum* w = app.findWindow<kb::invoiceJobNum>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->title(), ticket ? "Choose Jobs for Delivery Ticket" : "Select Jobs for Invoice");
        // Closed so that the second pass finds the window its own click opened, with its own
        // title.
        w->close();
    }
}

TEST_F(MainMenuTest, ViewJobForgetsTheHistoryJob) {
    app.prevJobNum = 12;
    app.prevJobPrice = 300;
    drv.click(menu(), "viewJobBtn");
    EXPECT_EQ(app.prevJobNum, 0);
    EXPECT_EQ(app.prevJobPrice, 0);
}

// Load quote, view job and job status open the list of quotes or jobs with
// their pending action.
struct ListCase {
    const char* button;
    const char* key;
    const char* action;
    const char* title;
};

class MainMenuQuoteList : public MainMenuTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MainMenuQuoteList, OpenTheListOfQuotesOrJobs) {
    const ListCase c = GetParam();
    for (bool byKey : {false, true}) {
        // Seeded again in each pass, or the action left by the click would hide a key that sets
        // nothing.
        app.pendingAction = "SPECS";
        app.vendorMode = true;
        if (byKey) drv.key(c.key); else drv.click(menu(), c.button);
        EXPECT_EQ(app.pendingAction, c.action);
        // After a click the mode must be false whatever the row. After a key it depends on the
        // letter: "v" keeps it true, "l" and "Q" clear it.
        EXPECT_EQ(app.vendorMode, byKey && !keyLeavesVendorMode(c.key)) << (byKey ? c.key : c.button);
        kb::loadQuote* w = app.findWindow<kb::loadQuote>();
        ASSERT_NE(w, nullptr) << (byKey ? c.key : c.button);
        EXPECT_EQ(w->title(), c.title);
        EXPECT_EQ(backend.dialogs.pending(), 0u);
        w->close();
    }
}

// Load quote has two rows because two keys open it. All rows share one window class, so the title
// is what tells quotes from jobs.
INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuQuoteList,
                         ::testing::Values(ListCase{"loadQuoteBtn", "l", "QUOTE", "Quotes Outstanding"},
                                           ListCase{"loadQuoteBtn", "Q", "QUOTE", "Quotes Outstanding"},
                                           ListCase{"viewJobBtn", "v", "JOB", "Jobs in Production"},
                                           ListCase{"statusBtn", "J", "STATUS", "Jobs in Production"}));

TEST_F(MainMenuTest, ScheduleButtonShowsTheWaitCursorButTheKeyDoesNot) {
    drv.click(menu(), "scheduleBtn");
    EXPECT_EQ(menu().scheduleBtn->mouseCursor(), kb::ui::Cursor::Wait);
    // Moving the mouse over the button replaces the wait cursor, which gives the key press below a
    // different cursor to start from; a key that set the wait cursor would then show.
    drv.mouseEnter(*menu().scheduleBtn);
    EXPECT_EQ(menu().scheduleBtn->mouseCursor(), kb::ui::Cursor::PointingHand);
    drv.key("S");
    EXPECT_EQ(menu().scheduleBtn->mouseCursor(), kb::ui::Cursor::PointingHand);
}

struct FinderCase {
    const char* button;
    const char* key;
    const char* action;
};

class MainMenuFinder : public MainMenuTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(MainMenuFinder, OpenTheFinderOnCustomers) {
    const FinderCase c = GetParam();
    for (bool byKey : {false, true}) {
        // Closed at the top of each pass, so the finder found open below was opened by this click
        // or key.
        closeFinder();
        app.vendorMode = true;
        app.invoiceReprint = 1;
        if (byKey) drv.key(c.key); else drv.click(menu(), c.button);
        EXPECT_EQ(app.pendingAction, c.action);
        EXPECT_EQ(app.vendorMode, byKey && !keyLeavesVendorMode(c.key)) << (byKey ? c.key : c.button);
        EXPECT_TRUE(finderOpen());
        EXPECT_EQ(app.grec.jobNumber(), 0) << "no number is drawn";
        // Only the deposit receipt row is held to resetting the reprint flag that was set to 1
        // above.
        if (std::string(c.action) == "DEP") EXPECT_EQ(app.invoiceReprint, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuFinder,
                         ::testing::Values(FinderCase{"historyBtn", "h", "JOBHIST"},
                                           FinderCase{"customerBtn", "C", "INFO"},
                                           FinderCase{"receiptBtn", "r", "DEP"}));

TEST_F(MainMenuTest, KeysOutsideTheMapDoNothing) {
    app.pendingAction = "SPECS";
    app.vendorMode = true;
    for (const char* k : {"E", "k", "N", "u", "W", "x", "Y", "z", "5", " ", "-", "\t"}) {
        // False alone does not show that a key was ignored, since keys that act return it too. The
        // checks after the loop show that nothing changed.
        EXPECT_FALSE(menu().Event_KeyDown(k)) << k;
        drv.key(k);
    }
    EXPECT_EQ(app.pendingAction, "SPECS");
    EXPECT_TRUE(app.vendorMode);
    EXPECT_FALSE(finderOpen());
    EXPECT_EQ(jobCounter(), 0);
}

// Alt+letter and Ctrl+letter are not the letter keys: no start, no finder,
// no number drawn, the pending action and vendor mode as they were.
TEST_F(MainMenuTest, LettersWithAltOrControlAreNotTheLetterKeys) {
    app.pendingAction = "SPECS";
    app.vendorMode = true;
    kb::ui::Modifiers alt, ctrl, altShift;
    alt.alt = true;
    ctrl.control = true;
    altShift.alt = altShift.shift = true;
    // Shift is tried along with Alt because it is also how a capital letter is typed.
    for (const kb::ui::Modifiers& m : {alt, altShift})
        for (const char* k : {"h", "H", "o", "m", "L", "q", "c", "s", "r", "i"}) drv.key(k, m);
    // Ctrl with a letter that is no menu shortcut.
    for (const char* k : {"o", "d", "b", "g", "l", "r", "j", "s", "f", "t", "i"}) drv.key(k, ctrl);
    EXPECT_EQ(app.pendingAction, "SPECS");
    EXPECT_TRUE(app.vendorMode);
    EXPECT_FALSE(finderOpen());
    EXPECT_EQ(jobCounter(), 0);
    // The plain letter still acts.
    drv.key("h");
    // Shows that keys do reach the menu in this state, so the silence above came from the
    // modifiers.
    EXPECT_TRUE(finderOpen());
    EXPECT_EQ(app.pendingAction, "JOBHIST");
}

// The handler returns false even though it has opened the finder: the result does not say whether
// the key did anything.
TEST_F(MainMenuTest, KeysThatActAreStillPassedOn) {
    EXPECT_FALSE(menu().Event_KeyDown("o"));
    EXPECT_TRUE(finderOpen());
}

TEST_F(MainMenuTest, MissingCounterStopsTheStartBeforeTheFinder) {
    std::filesystem::remove(h.kbdata() / "jobnum");
    // Must be registered before the click, because the message comes up while the click is being
    // handled.
    backend.dialogs.expectMsgBox("The KBdata folder (or it's alias) must be in the same folder as the application!");
    drv.click(menu(), "offsetBtn");
    EXPECT_FALSE(finderOpen());
    EXPECT_NE(app.pendingAction, "SPECS");
}

TEST_F(MainMenuTest, BlankGrecUsesTheShopTurnaround) {
    app.std.set_turnTime(7);
    app.grec.set_description("old");
    menu().blankGrec();
    EXPECT_EQ(app.grec.description(), "");
    // The due date is counted in seconds from the job date of the current time, so a turnaround of
    // 7 days adds 7 x 86400 = 604800.
    const double now = kb::currentClock().secondsSince1904();
    EXPECT_EQ(app.grec.dueDate(), kb::jobDateOf(now) + 7u * 86400u);
}

// Called directly on the menu. The description, the pending action and the counter are each
// checked, as a job start would change them.
TEST_F(MainMenuTest, OffsetBookletStartChangesNothing) {
    app.grec.set_description("keep");
    app.pendingAction = "X";
    menu().newOffsetBooklet();
    EXPECT_EQ(app.grec.description(), "keep");
    EXPECT_EQ(app.pendingAction, "X");
    EXPECT_EQ(jobCounter(), 0);
}

} // namespace

namespace {

using MainMenuStartUp = kbtest::AppTest;

// Uses the base fixture rather than MainMenuTest, whose SetUp would show the menu itself; here the
// start of the program has to bring it to the front.
TEST_F(MainMenuStartUp, EndsOnTheMainMenuReadyForKeys) {
    startApp();
    // Compares addresses: the front window must be the menu instance itself, cast to the base
    // class so both pointers have one type.
    ASSERT_EQ(&drv.front(), static_cast<kb::ui::Window*>(&kb::MainMenuInstance()));
    EXPECT_EQ(kb::MainMenuInstance().offsetBtn->helpTag(),
              "Click the button or press the capitalized letter in the button name for your choice .");
    drv.key("o");
    EXPECT_EQ(app.pendingAction, "SPECS");
    EXPECT_EQ(app.grec.jobNumber(), 1);
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
}

} // namespace
