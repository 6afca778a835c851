// Organizing the standard paper list: the 800 rows, a heading click, a drag
// and Save, closing without Save, Clear (also after a drag) and the edited
// cells that Save takes back.

#include "PaperListsTestSupport.h"

#include "controls/MenuBar1.h"
#include "app/MainMenu.h"
#include "paper/standards/organizePapers.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::materialRec;
using kb::organizePapers;

// Every test starts from a stock file of 800 records in which S1 to S6 fill the first six places.
// open() works on the window, while stockNumbers() and papersIn() read the file from disk, so a
// check on them sees saved data and not what the list happens to show.
class OrganizePapersTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        std::vector<std::pair<int, materialRec>> placed;
        for (int i = 0; i < 6; ++i) {
            // Bracket 1 is 1000 + i cents and bracket 2 is half of it in whole cents: for S2 that
            // is 1001 and 500, shown as 10.01 and 5.00.
            materialRec m = stockPaper("S" + std::to_string(i + 1), "Paper " + std::to_string(i + 1), "KP", 8.5, 11, 1000 + i);
            m.set_sheetsAvail(100 * (i + 1));
            m.set_reorderQty(5000);
            placed.push_back({i, m});
        }
        // The value is finer than the cell that shows it. A Save that read every price back from
        // its cell would store 123500 here, which the check for 123456 in the Save test would
        // catch.
        placed[0].second.set_price(0, kb::Currency::fromRaw(123456));   // 12.3456, shown 12.35
        putStdPapers(stdstock(), placed);
    }
    std::filesystem::path stdstock() const { return h.kbdata() / "stdstock"; }

    // The reference is good only until Save or the close box closes the window; a test that goes
    // on after that calls open() again.
    organizePapers& open() {
        drv.activate(kb::MainMenuInstance());
        EXPECT_TRUE(drv.chooseMenu(kb::menu::EditOrganizeStandardPapers));
        organizePapers* w = app.findWindow<organizePapers>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Reads the file afresh on each call, and at() throws if the file holds fewer than n records.
    std::vector<std::string> stockNumbers(int n) const {
        const std::vector<materialRec> all = papersIn(stdstock());
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(all.at(static_cast<std::size_t>(i)).stockNum());
        return out;
    }
};

TEST_F(OrganizePapersTest, ListsEveryPlaceAndNeverSorts) {
    organizePapers& w = open();
    EXPECT_EQ(w.title(), "Organize Paper");
    EXPECT_EQ(w.width(), 800);
    EXPECT_EQ(w.height(), 555);
    expectInventory(w, {
        {"sPapersList", K::ListBox, {}, 15, 14, 762, 466},
        {"StaticText1", K::Label, "Drag and drop rows to organize in new order", 20, 484, 288, 20},
        {"clearBtn", K::BevelButton, "Clear", 526, 513, 80, 22},
        {"save", K::BevelButton, "Save", 700, 513, 80, 22},
        {"Rectangle1", K::Rectangle, {}, 0, 550, 800, 5},
        {"Rectangle2", K::Rectangle, {}, 795, 3, 5, 552},
    });
    kb::ui::ListBox& l = *w.sPapersList;
    EXPECT_EQ(l.columnWidths(), "49,88,116,275,32,70,70,70,70,77,82,82");
    EXPECT_EQ(l.columnType(4), kb::ui::ListBox::ColumnType::Default);
    EXPECT_EQ(l.columnType(5), kb::ui::ListBox::ColumnType::Editable);
    ASSERT_EQ(l.listCount(), 800);
    // ASSERT stops at the first wrong number, so a shifted list gives one failure and not
    // hundreds.
    for (int r = 0; r < 800; ++r) ASSERT_EQ(l.cell(r, 0), std::to_string(r + 1));
    const std::vector<std::string> second = {"2", "S2", "8.50 x 11.00", "Paper 2", "KP", "10.01", "5.00", "200", "0", "0", "0", "5000"};
    // A place never filled has an empty supplier, unlike a cleared one, whose supplier is two
    // blanks.
    const std::vector<std::string> empty = {"800", "", "0.00 x 0.00", "", "", "0.00", "0.00", "0", "0", "0", "0", "0"};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(l.cell(1, c), second[c]) << c;
        EXPECT_EQ(l.cell(799, c), empty[c]) << c;
    }
    // Column 3 is the description. An ascending sort on it would bring the empty rows to the top,
    // so number 1 still in row 0 shows that the click did not sort.
    drv.clickHeading(l, 3);
    EXPECT_EQ(l.cell(0, 0), "1") << "a heading click leaves the order";
}

TEST_F(OrganizePapersTest, SaveWritesTheRowsOrderAndTheEditedCells) {
    const std::string before = kb::test::fileBytes(stdstock());
    organizePapers& w = open();
    // Row 4 moves to the top and the four rows above it slide down by one, giving 5, 1, 2, 3, 4,
    // 6.
    drv.dragRow(*w.sPapersList, 4, 0);
    ASSERT_EQ(w.sPapersList->cell(0, 0), "5");
    drv.closeBox(w);
    EXPECT_EQ(kb::test::fileBytes(stdstock()), before) << "closing without Save writes nothing";

    organizePapers& again = open();
    drv.dragRow(*again.sPapersList, 4, 0);
    // The edits come after the drag, so row 1 is paper 1 and row 2 is paper 2. They must be stored
    // with the paper now in that row, not with the paper that had that place in the file.
    drv.editCell(*again.sPapersList, 1, 6, "12.5");    // paper 1's bracket 2
    drv.editCell(*again.sPapersList, 2, 7, "many");    // paper 2's stock: a word
    // The comma is skipped and the fraction dropped, not rounded, so 1250 is stored.
    drv.editCell(*again.sPapersList, 2, 11, "1,250.9");  // typed with digit grouping
    drv.click(*again.save);
    EXPECT_EQ(app.findWindow<organizePapers>(), nullptr) << "Save closes the window";
    EXPECT_EQ(stockNumbers(7), (std::vector<std::string>{"S5", "S1", "S2", "S3", "S4", "S6", ""}));
    const std::vector<materialRec> after = papersIn(stdstock());
    ASSERT_EQ(after.size(), 800u);
    EXPECT_EQ(after[1].price(0).raw(), 123456) << "an unedited price keeps its four decimals";
    EXPECT_EQ(after[1].price(1).raw(), 125000);
    EXPECT_EQ(after[2].sheetsAvail(), 0) << "a count typed as a word";
    EXPECT_EQ(after[2].reorderQty(), 1250);
    EXPECT_EQ(after[2].desc(), "Paper 2");
    // The drag reordered the first five places only, so from the sixth record on the file must be
    // the same byte for byte, the empty places included.
    EXPECT_EQ(kb::test::fileBytes(stdstock()).substr(5 * materialRec::kSize), before.substr(5 * materialRec::kSize));

    organizePapers& third = open();
    EXPECT_EQ(third.sPapersList->cell(1, 6), "12.50");
}

// A count or price typed beyond what the paper's record holds is refused,
// naming the cell, and the file is left as it was.
TEST_F(OrganizePapersTest, ACellTheRecordCannotHoldIsRefused) {
    const std::string before = kb::test::fileBytes(stdstock());
    organizePapers& w = open();
    // The value lies below the smallest 32-bit integer. Row index 2 is called row 3 in the
    // message, which counts from 1.
    drv.editCell(*w.sPapersList, 2, 11, "-3000000000");
    backend.dialogs.expectMsgBox(w.sPapersList->heading(11) + " of row 3 must be a number from -2147483648 to "
                                 "2147483647.");
    drv.click(*w.save);
    // The same window object is still open, so the user can correct the cell and save again.
    EXPECT_EQ(app.findWindow<organizePapers>(), &w);
    EXPECT_TRUE(kb::test::fileBytes(stdstock()) == before) << "nothing written";
    // The upper limit itself is accepted.
    drv.editCell(*w.sPapersList, 2, 11, "2147483647");
    drv.click(*w.save);
    EXPECT_EQ(app.findWindow<organizePapers>(), nullptr);
    EXPECT_EQ(papersIn(stdstock())[2].reorderQty(), 2147483647);
}

TEST_F(OrganizePapersTest, ClearBlanksThePlaceNamedInTheRow) {
    organizePapers& w = open();
    drv.click(*w.clearBtn);   // no row selected: nothing
    EXPECT_EQ(stockNumbers(1), std::vector<std::string>{"S1"});
    // The list now runs 1, 2, 4, 5, 6, 3 while the file keeps its old order until Save.
    drv.dragRow(*w.sPapersList, 2, 5);   // paper 3 after paper 6
    const int row = 5;
    ASSERT_EQ(w.sPapersList->cell(row, 0), "3");
    // Clear works on the selected row, so a cell of that row is clicked first.
    drv.clickCell(*w.sPapersList, row, 1);
    drv.click(*w.clearBtn);
    // Clear takes the place from the number in column 0. Going by the row index would blank the
    // sixth place and lose paper 6, although the row shows paper 3.
    const std::vector<materialRec> cleared = papersIn(stdstock());
    EXPECT_EQ(cleared[2].parentWidth().raw(), 0) << "place 3 is blanked at once";
    EXPECT_EQ(cleared[2].supplier(), "  ");
    EXPECT_EQ(cleared[2].paperKind(), 1);
    EXPECT_EQ(cleared[2].digDifficulty(), 1);
    const std::vector<std::string> shown = {"3", "", "0.00 x 0.00", "", "  ", "0.00", "0.00", "0", "0", "0", "0", "0"};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(w.sPapersList->cell(row, c), shown[c]) << c;
    drv.click(*w.save);
    // Save then writes the rows in list order, so the blanked paper moves to the sixth place and
    // S4 to S6 move up by one.
    EXPECT_EQ(stockNumbers(6), (std::vector<std::string>{"S1", "S2", "S4", "S5", "S6", ""}));
    EXPECT_EQ(papersIn(stdstock())[5].supplier(), "  ") << "the blank paper at the row's new place";
}

} // namespace
} // namespace kbtest
