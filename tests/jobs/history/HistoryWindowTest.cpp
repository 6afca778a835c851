// The Job History window: reached from a chosen customer, its controls, the
// rows of the history index (newest first, freed entries left out, Sell and
// Ink cells), sorting by the headings and the search on the description.

#include "jobs/history/HistoryTestSupport.h"
#include "support/ControlInventory.h"

#include "app/PendingAction.h"
#include "jobs/history/history.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/DataOpener.h"
#include "records/xnJobRec.h"

namespace kbtest {
namespace {

using kb::history;
using K = kb::ui::ControlKind;

// Opens the Job History window for the fixture's customer and checks when it opens, how it is laid
// out, and how its list is filled, sorted and searched. Tests store their jobs first, then call
// open(), and compare whole list columns through column(). The columns used are 4 for inks, 5 for
// the job number, 6 for the purchase order and 7 for the amount. day() turns a calendar date into
// the stored form that the due dates use.
std::uint32_t day(int y, int m, int d) { return kb::Date::fromParts(y, m, d, 10).toStored().value(); }

class HistoryWindowTest : public HistoryTest {
protected:
    // At least one job has to be stored before this is called, since a customer without history
    // gets a message and no window.
    history& open() {
        kb::showJobHistory(app);
        history* w = app.findWindow<history>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Reads the cells from the top row down, so the result shows the current sort order as well as
    // the texts.
    static std::vector<std::string> column(const history& w, int c) {
        std::vector<std::string> out;
        for (int r = 0; r < w.quoteList->listCount(); ++r) out.push_back(w.quoteList->cell(r, c));
        return out;
    }
};

TEST_F(HistoryWindowTest, ACustomerWithoutHistorySaysSoAndOpensNoWindow) {
    backend.dialogs.expectMsgBox("Acme Press has no job history.");
    kb::showJobHistory(app);
    EXPECT_EQ(app.findWindow<history>(), nullptr);
}

TEST_F(HistoryWindowTest, ControlsAndKeyboardOrder) {
    storeHistory(historyJob({}));
    history& w = open();
    EXPECT_EQ(w.title(), "Job History for Acme Press");
    EXPECT_EQ(w.width(), 798);
    EXPECT_EQ(w.height(), 550);
    EXPECT_FALSE(w.resizable());
    expectInventory(w, {
        {"number", K::TextField, {}, 93, 39, 80, 22},
        {"search", K::TextField, {}, 93, 71, 245, 22},
        {"loadBtn", K::BevelButton, "Load", 386, 112, 80, 22},
        {"StaticText1", K::Label, "Number", 16, 40, 67, 20},
        {"StaticText2", K::Label, "Search for", 16, 72, 67, 20},
        {"Canvas1", K::Canvas, {}, 619, 6, 159, 137},
        {"quoteList", K::ListBox, {}, 16, 155, 762, 375},
        {"editResave", K::CheckBox, "Load to edit/resave", 20, 112, 147, 20},
        {"Print", K::BevelButton, "Print", 214, 112, 80, 22},
        {"searchBtn", K::BevelButton, "Search", 386, 71, 80, 22},
    });
    expectTabOrder(w, {"number", "search", "quoteList"});
    // Column 0 has width 0 and an empty heading: it stays out of sight and serves as the sort key
    // for the dates.
    EXPECT_EQ(w.quoteList->columnWidths(), "0,100,72,223,121,68,80,99");
    const char* headings[] = {"", "Date", "Qty", "Description", "Ink", "Qte#", "PO#", "Sell"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(w.quoteList->heading(c), headings[c]);
}

TEST_F(HistoryWindowTest, NewestFirstWithoutFreedEntries) {
    storeHistory(historyJob({.number = 10, .description = "Old", .due = day(2009, 12, 12), .price = 0}));
    // Job 11 has the latest due date, so it would head the list if its freed entry were not
    // skipped.
    storeHistory(historyJob({.number = 11, .description = "Freed", .due = day(2011, 1, 1)}));
    storeHistory(historyJob({.number = 12, .type = "C", .description = "Combined", .due = day(2010, 1, 2),
                             .price = 1234.5}));
    {
        // The middle entry freed in the index, as a purge leaves it.
        auto index = kb::openDataStream(true, kb::DataFolder::file("oldjobs", "c1234x"));
        kb::xnJobRec e;
        // Entries have a fixed size, so the second one starts at kSize. The position is set again
        // before the write because the read has moved past the entry, and writing there would
        // overwrite the third.
        index->setPosition(kb::xnJobRec::kSize);
        e.setStringValue(false, index->read(kb::xnJobRec::kSize));
        e.set_jobNumber(0);
        index->setPosition(kb::xnJobRec::kSize);
        index->write(e.StringValue(false));
    }
    history& w = open();
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"12", "10"}));
    EXPECT_EQ(column(w, 7), (std::vector<std::string>{"1234.50", ".00"}));
    EXPECT_EQ(column(w, 4), (std::vector<std::string>{" ", "4/0 process"})) << "a combined ticket has no inks";
    EXPECT_EQ(w.quoteList->sortedColumn(), 3) << "the Description heading carries the mark";
}

TEST_F(HistoryWindowTest, HeadingsSortByDatesAndNumbers) {
    storeHistory(historyJob({.number = 1, .due = day(2010, 1, 2), .price = 2, .po = "7"}));
    storeHistory(historyJob({.number = 2, .due = day(2009, 12, 12), .price = 0.5, .po = "A-100"}));
    storeHistory(historyJob({.number = 3, .due = day(2009, 2, 28), .price = 10, .po = "12"}));
    history& w = open();
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"1", "2", "3"}));

    // The direction is asked of the list, not assumed, so either one passes if the rows agree with
    // it. The amounts must sort as numbers: as text, "10.00" would come before "2.00".
    drv.clickHeading(*w.quoteList, 7);
    const int sellDirection = w.quoteList->columnSortDirection(7);
    EXPECT_EQ(column(w, 7), sellDirection > 0 ? (std::vector<std::string>{".50", "2.00", "10.00"})
                                              : (std::vector<std::string>{"10.00", "2.00", ".50"}));
    drv.clickHeading(*w.quoteList, 6);
    const std::vector<std::string> po = column(w, 6);
    // A purchase order that does not begin with a digit counts as 0, so "A-100" sorts below "7".
    // Compared as text, "12" would come before "7".
    EXPECT_EQ(po, w.quoteList->columnSortDirection(6) > 0 ? (std::vector<std::string>{"A-100", "7", "12"})
                                                          : (std::vector<std::string>{"12", "7", "A-100"}));

    // The Date heading sorts by the dates, in the direction it shows.
    drv.clickHeading(*w.quoteList, 1);
    // A click on Date (column 1) sorts by the hidden column 0, where the dates are numbers. Both
    // columns must report the same direction, so that the visible heading shows the order really
    // used.
    EXPECT_EQ(w.quoteList->sortedColumn(), 0);
    const bool ascending = w.quoteList->columnSortDirection(0) > 0;
    EXPECT_EQ(w.quoteList->columnSortDirection(0), w.quoteList->columnSortDirection(1));
    // Ascending puts February 2009 (job 3) first, then December 2009 (job 2) and January 2010 (job
    // 1).
    EXPECT_EQ(column(w, 5), ascending ? (std::vector<std::string>{"3", "2", "1"})
                                      : (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(HistoryWindowTest, SearchLooksInTheDescriptionOnly) {
    storeHistory(historyJob({.number = 1, .description = "Business Cards", .due = day(2010, 1, 1)}));
    storeHistory(historyJob({.number = 2, .description = "CARD STOCK", .due = day(2010, 1, 2)}));
    storeHistory(historyJob({.number = 3, .description = "Letterhead", .due = day(2010, 1, 3), .po = "card"}));
    history& w = open();
    // Job 3 is the newest and has "card" as its purchase order, so it would come first if the
    // search looked beyond the description.
    w.search->setText("card");
    drv.click(*w.searchBtn);
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"2", "1"}));
    // An empty search brings all three jobs back, again with the newest first.
    w.search->setText("");
    drv.click(*w.searchBtn);
    EXPECT_EQ(column(w, 5), (std::vector<std::string>{"3", "2", "1"}));
}

} // namespace
} // namespace kbtest
