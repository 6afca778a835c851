// The Paper-Media Management window: how it opens, what it lists, its three
// views, the surplus that follows an edited order and the sort of its paper
// list.

#include "PaperStockTestSupport.h"
#include "support/ControlInventory.h"

#include "jobs/history/paperOrder.h"
#include "platform/ui/controls/TextArea.h"

#include "platform/runtime/Date.h"
#include "platform/runtime/FolderItem.h"
#include "platform/ui/controls/Label.h"

namespace kbtest {
namespace {

using kb::paperManage;
using K = kb::ui::ControlKind;
namespace fs = std::filesystem;

TEST_F(PaperStockTest, TheMainMenuOpensTheWindowListingTheOrdersNewestFirst) {
    // The files are written before the window opens. The third name begins with a dot and must
    // stay out of the list.
    writePapers(orders() / "p1024AB", {paper("12345", "80# Gloss", "AB", 23, 35)});
    writePapers(orders() / "p9ZZ", {});
    writePapers(orders() / ".hidden", {});
    // p1024AB was placed long ago, p9ZZ yesterday: by date, not by text.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(orders() / "p1024AB", now - std::chrono::hours(24 * 400));
    fs::last_write_time(orders() / "p9ZZ", now - std::chrono::hours(24));

    // The program's clock reads the time the files were written.
    backend.virtualClock().setSecondsSince1904(
        static_cast<double>(kb::FolderItem(orders() / "PaperRequired").modificationDate()->totalSeconds()));
    paperManage& w = open();
    EXPECT_EQ(app.pendingAction, "PAPER");
    EXPECT_EQ(w.title(), "Paper-Media Management");
    EXPECT_EQ(w.width(), 800);
    EXPECT_EQ(w.height(), 580);
    expectInventory(w, {
        {"Rectangle1", K::Rectangle, {}, 0, 575, 800, 5},
        {"Rectangle2", K::Rectangle, {}, 795, 0, 5, 577},
        {"Done", K::BevelButton, "Done", 700, 540, 80, 22},
        {"sPapersList", K::ListBox, {}, 11, 203, 772, 314},
        {"orders", K::ListBox, {}, 11, 40, 289, 108},
        {"StaticText1", K::Label, "Outstanding orders", 12, 14, 161, 19},
        {"StaticText2", K::Label, "Order detail", 11, 178, 161, 19},
        {"Place", K::BevelButton, "Place", 585, 540, 80, 22},
        {"Receive", K::BevelButton, "Receive", 470, 540, 80, 22},
        {"print", K::BevelButton, "Print", 241, 540, 80, 22},
        {"create", K::BevelButton, "Create", 355, 540, 80, 22},
        {"labelBtn", K::BevelButton, "Stock labels", 333, 128, 100, 22},
        {"InkBtn", K::BevelButton, "Print ink req.", 636, 128, 147, 22},
    });
    EXPECT_EQ(w.sPapersList->columnCount(), 13);
    // Column 10 exists but takes no room on screen. It holds the sheet width as a bare number,
    // such as 12.50, next to the readable size in column 2.
    EXPECT_EQ(w.sPapersList->columnPixelWidths()[10], 0);
    EXPECT_EQ(w.sPapersList->heading(7), "Avail");
    EXPECT_EQ(w.sPapersList->listCount(), 0);
    EXPECT_FALSE(w.print->enabled());
    // Only Print is blocked while no file is chosen. The other buttons can be pressed, which is
    // why the clicks below check that they do no harm.
    for (auto* b : {w.Done, w.Place, w.Receive, w.create, w.labelBtn, w.InkBtn}) EXPECT_TRUE(b->enabled()) << b->name();

    EXPECT_EQ(column(*w.orders, 1), (std::vector<std::string>{"PaperRequired", "p9ZZ", "p1024AB"}))
        << "newest first; the hidden item is not listed";
    // This holds because the clock was set from this file's own modification date. With any other
    // clock the file's day and the program's today could differ.
    EXPECT_EQ(w.orders->cell(0, 0), kb::Date::now().shortDate());

    // Nothing chosen: Place, Receive and Create change nothing.
    drv.click(*w.Place);
    drv.click(*w.Receive);
    EXPECT_TRUE(fs::exists(orders() / "p1024AB"));
    // Only the label button answers with a message when no order is chosen, so just one is
    // expected here.
    backend.dialogs.expectMsgBox("No paper order selected!");
    drv.click(*w.labelBtn);
    // The ink requirements open on the paper order sheet.
    drv.click(*w.InkBtn);
    ASSERT_NE(app.findWindow<kb::paperOrder>(), nullptr);
    EXPECT_NE(app.findWindow<kb::paperOrder>()->EditField1->text().find("Ink Requirements of"), std::string::npos);
    app.findWindow<kb::paperOrder>()->close();

    // A contextual click on an order chooses nothing.
    drv.clickCell(*w.orders, 2, 0, kb::ui::Modifiers{.contextual = true});
    // The contextual flag and the control key are two ways to the same kind of click, and both
    // must leave the file reference empty and no row marked.
    drv.clickCell(*w.orders, 2, 0, kb::ui::Modifiers{.control = true});
    EXPECT_TRUE(w.rf.empty());
    EXPECT_EQ(w.orders->listIndex(), -1);
    drv.clickCell(*w.orders, 2, 0);   // the date column chooses the file as well
    EXPECT_EQ(w.rf.filename(), "p1024AB");
    EXPECT_EQ(w.sPapersList->listCount(), 1);
    drv.click(*w.Done);
    EXPECT_EQ(app.findWindow<paperManage>(), nullptr);

    // The main menu's P key opens it as well, with nothing chosen.
    app.pendingAction = "SPECS";
    // A key goes to the active window, so the main menu has to be brought to the front first.
    drv.activate(kb::MainMenuInstance());
    drv.key("p");
    paperManage* again = app.findWindow<paperManage>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(app.pendingAction, "PAPER");
    // The window closed before had p1024AB chosen. The new one must not take that over.
    EXPECT_TRUE(again->rf.empty());
    EXPECT_EQ(again->sPapersList->listCount(), 0);
}

TEST_F(PaperStockTest, TheRequirementsViewShowsEachPapersStockFromItsOwnFile) {
    // One record more than the 800 standard places, so that index 800 can hold a paper the lookup
    // has to ignore.
    std::vector<kb::materialRec> std(801);
    std[0] = stockPaper("12345", "80# Gloss", "KP", 23, 35, {.avail = 300, .transit = 20});
    std[1] = stockPaper("AB", "Short number", "KP", 12.5, 18, {.avail = 7, .transit = 1});
    std[2] = stockPaper("", "Near", "KP", 8.5, 11, {.avail = 55});
    std[800] = stockPaper("99999", "Past the list", "KP", 8.5, 11, {.avail = 9});
    writeStock("stdstock", std);
    // The vinyl is only in this file, so the 40 and 2 expected in the last row can have come from
    // nowhere else.
    writeStock("LFstock", {stockPaper("", "Vinyl", "LF", 54, 150, {.avail = 40, .transit = 2})});

    // Description and size disagree with the stock record and the supplier is in small letters.
    // The row must still find its 300 sheets, through the five-character stock number.
    auto withReq = paper("12345", "renamed", "kp", 1, 1, {{1, "O", 100}, {2, "D", 50}});
    withReq.set_lineValue(0, 999);   // element 0 belongs to no job
    writePapers(required(), {
        withReq,
        paper("AB", "Short number x", "KP", 12.5, 18),     // two characters: never by stock number
        paper("", "Short number", "KP", 12.5, 18),
        paper("", "near", "KP", 8.505, 11),              // 0.005 apart: the same paper
        paper("", "Near", "KP", 8.51, 11),               // 0.01 apart: another
        paper("99999", "Past the list", "KP", 8.5, 11),  // record 800 is not a standard paper
        paper("", "Vinyl", "LF", 54, 150, {{7, "L", 30}}),
    });
    paperManage& w = show("PaperRequired");
    EXPECT_TRUE(w.print->enabled());
    EXPECT_FALSE(w.Place->enabled());
    EXPECT_TRUE(w.create->enabled());
    EXPECT_FALSE(w.Receive->enabled());
    EXPECT_EQ(w.sPapersList->columnType(7), kb::ui::ListBox::ColumnType::Default);
    ASSERT_EQ(w.sPapersList->listCount(), 7);
    EXPECT_EQ(column(*w.sPapersList, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    // Row by row: 300 by stock number; 0 because AB is too short to match and the description
    // differs; 7 by description, supplier and size; 55 with "near" in small letters and a width
    // 0.005 off; 0 at 0.01 off; 0 for record 800; 40 from LFstock.
    EXPECT_EQ(column(*w.sPapersList, 7), (std::vector<std::string>{"300", "0", "7", "55", "0", "0", "40"}));
    EXPECT_EQ(column(*w.sPapersList, 8), (std::vector<std::string>{"20", "0", "1", "0", "0", "0", "2"}));
    // The requirement is the sum over the jobs, 100 + 50. The 999 in element 0 must not be added.
    EXPECT_EQ(w.sPapersList->cell(0, 9), "150");
    EXPECT_EQ(w.sPapersList->cell(2, 2), "12.50 x 18.00");
    EXPECT_EQ(w.sPapersList->cell(2, 10), "12.50");
    EXPECT_EQ(w.sPapersList->cell(2, 11), "18.00");
    EXPECT_EQ(w.sPapersList->cell(6, 12), "L");
}

TEST_F(PaperStockTest, AnEmptyRequirementsFileStillSetsTheView) {
    paperManage& w = show("PaperRequired");
    EXPECT_EQ(w.sPapersList->listCount(), 0);
    EXPECT_EQ(w.sPapersList->heading(9), "Req");
    // With no rows at all, Create still switches columns 7 to 9 to their new headings, opens
    // column 7 for typing and swaps the two buttons: Place becomes available and Create does not.
    drv.click(*w.create);
    EXPECT_EQ(w.sPapersList->heading(7), "Order");
    EXPECT_EQ(w.sPapersList->heading(8), "Surplus");
    EXPECT_EQ(w.sPapersList->heading(9), " ");
    EXPECT_EQ(w.sPapersList->columnType(7), kb::ui::ListBox::ColumnType::Editable);
    EXPECT_TRUE(w.Place->enabled());
    EXPECT_FALSE(w.create->enabled());
}

TEST_F(PaperStockTest, TheSurplusFollowsTheEditedOrderAndTheListSortsByNumbers) {
    // The first paper has 120 sheets, above its reorder point of 100, so nothing is proposed. The
    // second needs 300, has none and has 100 on order, which leaves it 200 short. Ordering 200
    // would bring it to 0, under its reorder point of 50, so 300 is proposed in lots of 100 and
    // the surplus is 100.
    writeStock("stdstock", {stockPaper("11111", "100# Cover", "KP", 23, 35, {.avail = 120, .reorderPoint = 100, .reorderQty = 250}),
                            stockPaper("22222", "60# Text", "KP", 23, 35, {.avail = 0, .required = 300, .reorderPoint = 50, .reorderQty = 100})});
    // This outstanding order has neither description nor size, so its 100 sheets can be credited
    // to the second paper only through the stock number.
    writePapers(orders() / "p3KP", {paper("22222", "", "KP", 0, 0, {}, 100)});
    writePapers(required(), {paper("11111", "100# Cover", "KP", 23, 35, {{1, "O", 10}}),
                             paper("22222", "60# Text", "KP", 23, 35, {{2, "O", 300}})});
    // The copy is taken before the window opens, so the byte comparison below covers both opening
    // it and Create.
    const kb::njobRec before = app.grec;
    paperManage& w = show("PaperRequired");
    drv.click(*w.create);
    EXPECT_EQ(std::memcmp(before.data(), app.grec.data(), kb::njobRec::kSize), 0) << "the job in work is untouched";
    EXPECT_EQ(column(*w.sPapersList, 7), (std::vector<std::string>{"0", "300"}));
    EXPECT_EQ(column(*w.sPapersList, 8), (std::vector<std::string>{"120", "100"}));

    // The surplus is worked out afresh from the 120 in stock: 500 gives 620, 800 gives 920 and 500
    // gives 620 again. Adding to the surplus already shown would give 1420 at the second step.
    drv.editCell(*w.sPapersList, 0, 7, "500");
    EXPECT_EQ(w.sPapersList->cell(0, 8), "620");
    drv.editCell(*w.sPapersList, 0, 7, "800");
    EXPECT_EQ(w.sPapersList->cell(0, 8), "920");
    drv.editCell(*w.sPapersList, 0, 7, "500");
    EXPECT_EQ(w.sPapersList->cell(0, 8), "620");
    drv.editCell(*w.sPapersList, 0, 7, "lots");
    EXPECT_EQ(w.sPapersList->cell(0, 8), "120") << "letters count 0";

    // As plain text "100# Cover" would come before "60# Text"; by number 60 comes first.
    drv.clickHeading(*w.sPapersList, 3);
    EXPECT_EQ(column(*w.sPapersList, 3), (std::vector<std::string>{"60# Text", "100# Cover"}))
        << "descriptions order by the number they begin with";

    // Done leaves every file as it was.
    const std::string req = kb::test::fileBytes(required());
    drv.click(*w.Done);
    EXPECT_EQ(kb::test::fileBytes(required()), req);
    // The edited quantities were never placed, so no new order file may appear next to the two
    // that were there.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired", "p3KP"}));
}

TEST_F(PaperStockTest, TheOrderViewEditsOnlyTheQuantity) {
    writePapers(orders() / "p7KP", {paper("12345", "80# Gloss", "KP", 23, 35, {}, 500)});
    paperManage& w = show("p7KP");
    // An order already placed has no surplus to show: column 7 is its quantity and column 8 has a
    // blank heading. Of the three steps only Receive is left.
    EXPECT_EQ(w.sPapersList->heading(7), "Qty");
    EXPECT_EQ(w.sPapersList->heading(8), " ");
    EXPECT_FALSE(w.Place->enabled());
    EXPECT_FALSE(w.create->enabled());
    EXPECT_TRUE(w.Receive->enabled());
    EXPECT_EQ(w.sPapersList->cell(0, 7), "500");
    drv.editCell(*w.sPapersList, 0, 7, "450");
    EXPECT_EQ(w.sPapersList->cell(0, 7), "450");
    // Here an edit has no follow-up. In the view after Create the same edit would have filled this
    // column.
    EXPECT_EQ(w.sPapersList->cell(0, 8), "");
    // A contextual click neither selects nor edits.
    drv.clickCell(*w.sPapersList, 0, 7, kb::ui::Modifiers{.contextual = true});
    drv.clickCell(*w.sPapersList, 0, 7, kb::ui::Modifiers{.control = true});
    // An edit row of -1 means that no cell is open for typing.
    EXPECT_EQ(w.sPapersList->editRow(), -1);
}

} // namespace
} // namespace kbtest
