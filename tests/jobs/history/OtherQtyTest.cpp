// The Other Quantities window: opened from the job entry windows' File
// menu, its lists by job type, a preset chosen into its field, OK storing
// the four fields (a blank one as 0), and the close box storing nothing.

#include "jobs/history/HistoryTestSupport.h"
#include "support/ControlInventory.h"

#include "controls/MenuBar1.h"
#include "jobs/history/otherQty.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"

namespace kbtest {
namespace {

using kb::otherQty;
using K = kb::ui::ControlKind;

// Tests of the four-row quantity window. Row r, counted from 0, edits quantity r + 2 of the job,
// so quantities 1 and 6 lie outside the window and must come through untouched.
class OtherQtyTest : public HistoryTest {
protected:
    // Sets the job up afresh on each call: quantities 1 to 6 become 250, 500, 1000, 1500, 2000 and
    // 2500. A window already open is filled again from them.
    otherQty& open(const char* type) {
        app.grec.set_jobType(type);
        for (int q = 1; q <= 6; ++q) app.grec.set_quantity(q, q == 1 ? 250 : 500 * (q - 1));
        // Quantity 5 is set to 0 afterwards, so that the last row shows how an unused quantity
        // looks.
        app.grec.set_quantity(5, 0);
        kb::showOtherQuantities();
        otherQty* w = app.findWindow<otherQty>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(OtherQtyTest, ControlsAndTheListsOfEachJobType) {
    otherQty& w = open("O");
    EXPECT_EQ(w.title(), "Other Quantities");
    EXPECT_EQ(w.width(), 244);
    EXPECT_EQ(w.height(), 265);
    std::vector<ControlSpec> table = {
        {"Rectangle1", K::Rectangle, {}, 0, 260, 244, 5},
        {"Rectangle2", K::Rectangle, {}, 239, 0, 5, 265},
        {"OK", K::BevelButton, "OK", 85, 204, 80, 22},
    };
    // The rows lie 41 apart, with each label one lower than its field and menu.
    const int tops[] = {31, 72, 113, 154};
    for (int r = 0; r < 4; ++r) {
        const std::string i = "[" + std::to_string(r) + "]";
        table.push_back({"StaticText" + std::to_string(r + 1), K::Label, "Qty:", 33, tops[r] + 1, 30, 20});
        table.push_back({"sQtyPop" + i, K::PopupMenu, {}, 63, tops[r], 20, 20});
        table.push_back({"sQty" + i, K::TextField, {}, 85, tops[r], 95, 22});
    }
    expectInventory(w, table);
    // Row 0 is quantity 2, hence 500; row 2 is quantity 4, hence 1500.
    EXPECT_EQ(w.sQty[0]->text(), "500");
    EXPECT_EQ(w.sQty[2]->text(), "1500");
    EXPECT_EQ(w.sQty[3]->text(), "0");
    ASSERT_EQ(w.sQtyPop[2]->listCount(), 18);
    EXPECT_EQ(w.sQtyPop[2]->list(17), "100000");
    // No entry is selected on opening, although 1500 already stands in the field.
    EXPECT_EQ(w.sQtyPop[2]->listIndex(), -1);

    for (const char* type : {"D", "X", "L"}) {
        SCOPED_TRACE(type);
        // The window from the first call is still open, so w now shows the list of the new job
        // type.
        open(type);
        ASSERT_EQ(w.sQtyPop[0]->listCount(), 20);
        EXPECT_EQ(w.sQtyPop[0]->list(0), "50");
        EXPECT_EQ(w.sQtyPop[0]->list(19), "50000");
    }
}

TEST_F(OtherQtyTest, OKStoresTheFieldsAndTheCloseBoxNothing) {
    otherQty& w = open("O");
    // Choosing a preset writes it to the field beside the menu and leaves the job alone.
    drv.choose(*w.sQtyPop[2], "2500");
    EXPECT_EQ(w.sQty[2]->text(), "2500");
    EXPECT_EQ(app.grec.quantity(4), 1500) << "stored only by OK";
    drv.closeBox(w);
    EXPECT_EQ(app.grec.quantity(4), 1500);

    // Opening again sets the job's quantities back, so nothing of the first half carries over.
    otherQty& again = open("O");
    // The blank is the case of interest: it must be stored as 0 and not leave the old 1000.
    const char* typed[] = {"1000", "", "300", "200"};
    for (int r = 0; r < 4; ++r) again.sQty[r]->setText(typed[r]);
    drv.click(*again.OK);
    EXPECT_EQ(app.findWindow<otherQty>(), nullptr);
    const std::int32_t want[] = {1000, 0, 300, 200};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(app.grec.quantity(r + 2), want[r]);
        // OK writes to two places, the job and the application's own quantities, which use the
        // same numbering.
        EXPECT_EQ(app.qty[r + 2], want[r]);
    }
    EXPECT_EQ(app.grec.quantity(1), 250);
    EXPECT_EQ(app.grec.quantity(6), 2500);
}

// A quantity beyond what the job holds is refused naming its row; no row is
// stored and the window stays.
TEST_F(OtherQtyTest, AQuantityBeyondTheJobIsRefusedNamingItsRow) {
    otherQty& w = open("O");
    // The whole job as text, so that a change to any field it holds would show up.
    const std::string before = app.grec.StringValue(false);
    const auto qty2 = app.qty[2];
    for (int r = 0; r < 4; ++r) {
        // The span covers the full text, so the typing replaces the old quantity.
        drv.clickText(*w.sQty[r], 0, static_cast<int>(w.sQty[r]->text().size()));
        // Row 1 gets a good value. Rows 2 and 4 fall below the 32-bit range, and row 3 is too
        // large even for 64 bits.
        drv.type(r == 0 ? "700" : r == 2 ? "9999999999999999999" : "-3000000000");
    }
    // Rows 2, 3 and 4 are all out of range, but only the first of them is named.
    backend.dialogs.expectMsgBox("Qty of row 2 must be a number from -2147483648 to 2147483647.");
    drv.click(*w.OK);
    ASSERT_FALSE(backend.dialogs.shown().empty());
    EXPECT_EQ(backend.dialogs.shown().back().text, "Qty of row 2 must be a number from -2147483648 to 2147483647.");
    EXPECT_EQ(app.findWindow<otherQty>(), &w);
    // Row 1's 700 was valid and is not stored either, so all rows are checked before the first is
    // written.
    EXPECT_EQ(app.grec.StringValue(false), before) << "nothing stored";
    EXPECT_EQ(app.qty[2], qty2);
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

} // namespace
} // namespace kbtest
