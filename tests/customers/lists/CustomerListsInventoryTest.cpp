// The controls of the customer selection, shipping label and mass e-mail
// windows as they are laid out, and their keyboard order.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"

#include "customers/lists/massEmail.h"
#include "customers/lists/selectCustomers.h"
#include "customers/lists/shipLabel.h"
#include "platform/ui/controls/TextArea.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;

// Compares three windows with fixed tables: title, size and whether the window can be resized,
// then every control with its kind, caption and place, then the keyboard order. The four numbers
// in a row are left, top, width and height. Each test fetches its own window and only reads from
// it; no customer records are written and no keys are pressed, so a change of layout in a window
// has to be repeated in its table here.
class CustomerListsInventoryTest : public AppTest {};

TEST_F(CustomerListsInventoryTest, SelectCustomersControls) {
    // The keyword is in place before the window is first asked for; the other two tests leave it
    // as the fixture has it.
    app.pendingAction = "EMAI";
    kb::selectCustomers& w = kb::selectCustomersInstance();
    EXPECT_EQ(w.title(), "Select Customers");
    EXPECT_EQ(w.width(), 405);
    EXPECT_EQ(w.height(), 118);
    EXPECT_FALSE(w.resizable());
    // The two rectangles are bars along the bottom and right edges: 113 + 5 gives the height of
    // 118, and 400 + 5 the width of 405. They have to move when the window size changes.
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, std::nullopt, 0, 113, 402, 5},
                           {"Rectangle2", K::Rectangle, std::nullopt, 400, 0, 5, 118},
                           {"customers", K::RadioButton, "Customers only", 20, 14, 129, 22},
                           {"prospects", K::RadioButton, "Prospects only", 20, 46, 129, 22},
                           {"RadioButton3", K::RadioButton, "Both", 20, 78, 100, 22},
                           {"newsletterBtn", K::CheckBox, "Newsleter recipients only", 191, 14, 194, 20},
                           {"selectOK", K::BevelButton, "OK", 305, 78, 80, 22},
                           {"individualBtn", K::CheckBox, "Choose Individually", 191, 45, 194, 20},
                       });
    // selectOK is made between newsletterBtn and individualBtn but has no place in the keyboard
    // order, so the focus passes straight from one check box to the other.
    expectTabOrder(w, {"customers", "prospects", "RadioButton3", "newsletterBtn", "individualBtn"});
}

TEST_F(CustomerListsInventoryTest, ShipLabelControls) {
    kb::shipLabel& w = kb::shipLabelInstance();
    EXPECT_EQ(w.title(), "Shipping labels");
    EXPECT_EQ(w.width(), 353);
    EXPECT_EQ(w.height(), 283);
    EXPECT_FALSE(w.resizable());
    // The five lines are elements of one array and carry their index in the name. They stand 34
    // apart, so the last is at 45 + 4 * 34 = 181.
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, std::nullopt, 0, 278, 353, 5},
                           {"Rectangle2", K::Rectangle, std::nullopt, 348, 0, 5, 283},
                           {"StaticText1", K::Label, "Enter up to 5 lines for shipping labels", 37, 14, 256, 20},
                           {"labelLine[0]", K::TextField, std::nullopt, 32, 45, 287, 22},
                           {"labelLine[1]", K::TextField, std::nullopt, 32, 79, 287, 22},
                           {"labelLine[2]", K::TextField, std::nullopt, 32, 113, 287, 22},
                           {"labelLine[3]", K::TextField, std::nullopt, 32, 147, 287, 22},
                           {"labelLine[4]", K::TextField, std::nullopt, 32, 181, 287, 22},
                           {"numLabels", K::TextField, std::nullopt, 92, 229, 80, 22},
                           {"StaticText2", K::Label, "# labels", 32, 230, 52, 22},
                           {"OK", K::BevelButton, "OK", 239, 231, 80, 22},
                       });
    expectTabOrder(w, {"labelLine[0]", "labelLine[1]", "labelLine[2]", "labelLine[3]", "labelLine[4]",
                       "numLabels"});
}

TEST_F(CustomerListsInventoryTest, MassEmailControls) {
    kb::massEmail& w = kb::massEmailInstance();
    EXPECT_EQ(w.title(), "Create Email");
    EXPECT_EQ(w.width(), 778);
    EXPECT_EQ(w.height(), 598);
    EXPECT_TRUE(w.resizable());
    // The wheel is centred over the text area: 381 plus half of 16 is 389, half the window's
    // width, and it ends at 2 + 16 = 18, where ef begins.
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, std::nullopt, 0, 593, 778, 5},
                           {"Rectangle2", K::Rectangle, std::nullopt, 773, 0, 5, 595},
                           {"ef", K::TextArea, std::nullopt, 11, 18, 756, 459},
                           {"ProgressWheel1", K::ProgressWheel, std::nullopt, 381, 2, 16, 16},
                           {"testEmail", K::TextField, std::nullopt, 11, 559, 307, 22},
                           {"sendTest", K::BevelButton, "Test", 368, 559, 80, 22},
                           {"sendAll", K::BevelButton, "Send All", 524, 560, 80, 22},
                           {"Cancel", K::BevelButton, "Done", 681, 559, 80, 22},
                           {"email", K::Label, "Email address for test", 27, 537, 271, 18},
                           {"staticField", K::Label, "Email subject :", 11, 499, 90, 18},
                           {"subject", K::TextField, std::nullopt, 105, 497, 422, 22},
                           {"processing", K::Label, "Processing . . .", 548, 501, 213, 20},
                       });
    // The order follows the making of the controls and not their place: testEmail comes before
    // subject although it lies lower in the window, at 559 against 497.
    expectTabOrder(w, {"ef", "testEmail", "subject"});
    // Checked by itself because the keyboard order does not show it: ef has its place in that
    // order and accepts tabs as well.
    EXPECT_TRUE(w.ef->acceptTabs);
}

} // namespace
} // namespace kbtest
