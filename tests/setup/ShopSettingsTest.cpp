// The shop-settings windows: paper settings, sales categories and the
// general settings with the e-mail quote terms: what they show, what they
// store at which offsets of the standards file, and what they refuse.

#include "SetupTestSupport.h"

#include "app/SATextField.h"
#include "app/cursorBevBtn.h"
#include "platform/ui/Label.h"
#include "platform/ui/Line.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/TextField.h"
#include "setup/Paper.h"
#include "setup/SetupMain.h"
#include "setup/salesCategories.h"
#include "app/LimitEditField.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

// Offsets in the standards file.
constexpr std::size_t kDig = 5168;

// int32At supplies the four stored bytes as a signed integer, and memcpy then moves the same bits
// into a float. A plain conversion would turn the bit pattern into a number of that size, and
// reading through a cast pointer would break the aliasing rules.
float floatAt(const std::string& img, std::size_t off) {
    const std::uint32_t v = static_cast<std::uint32_t>(int32At(img, off));
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// Both paper markup fields are expected to be refused with this one text, so the test below uses
// it for the press markup and the digital markup alike.
constexpr const char* kMarkupMessage = "Enter markup as a percentage of SELL price, not cost.";

// Fixture for the paper and sales-category windows. The tests set values in app.std, app.dig or
// the mitem table, drive the windows through drv, and compare both memory and the bytes that
// h.stdsBytes() returns.
class ShopSettingsTest : public SetupTest {
protected:
    void SetUp() override { startApp(); }
    template <class W>
    W& openBy(kb::cursorBevBtn* button) {
        // The click has to come first, because the window is found as the front one after it. The
        // cast then checks that the button opened the expected kind of window, and the caller gets
        // a reference to that instance even when others of the kind are open.
        drv.click(*button);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr);
        return *w;
    }
    kb::setup::Paper& openPaper() { return openBy<kb::setup::Paper>(kb::setup::SetupMainInstance().Paper); }
    // Replaces the whole content of a field as a user would. The window is activated first because
    // some tests keep several open. With everything selected, typed text overwrites the old value,
    // and a single Backspace passed as the text empties the field.
    void enter(kb::ui::TextField& f, const std::string& text) {
        drv.activate(f.window());
        drv.focus(f);
        f.selectAll();
        drv.type(text);
    }
};

// ---- Paper

TEST_F(ShopSettingsTest, PaperInventoryAndKeyboardOrder) {
    kb::setup::Paper& w = openPaper();
    EXPECT_EQ(w.title(), "Paper");
    EXPECT_EQ(w.width(), 369);
    EXPECT_EQ(w.height(), 301);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    expectInventory(w, {{"StaticText1", K::Label, "Paper markup for offset (%)", 20, 13, 216, 20},
                        {"paperMarkup", K::TextField, {}, 253, 12, 80, 22},
                        {"StaticText2", K::Label, "Paper waste first press pass (%)", 20, 47, 216, 20},
                        {"wasteFirstPass", K::TextField, {}, 253, 46, 80, 22},
                        {"StaticText3", K::Label, "Paper waste addl. press passes (%)", 20, 81, 223, 20},
                        {"wasteAddPass", K::TextField, {}, 253, 80, 80, 22},
                        {"StaticText4", K::Label, "Broken pkg surcharge (pressheets)", 20, 115, 223, 20},
                        {"brknPak", K::TextField, {}, 253, 114, 80, 22},
                        {"StaticText5", K::Label, "Paper waster for par. folding (%)", 20, 149, 216, 20},
                        {"wasteFold", K::TextField, {}, 253, 148, 80, 22},
                        {"StaticText6", K::Label, "Paper markup for digital (%)", 20, 220, 216, 20},
                        {"dPaperMarkup", K::TextField, {}, 253, 219, 80, 22},
                        {"Line1", K::Line},
                        {"OK", K::PushButton, "OK", 253, 261, 80, 20},
                        {"Rectangle1", K::Rectangle, {}, 364, -1, 5, 302},
                        {"Rectangle2", K::Rectangle, {}, 0, 296, 368, 5}});
    expectTabOrder(w, {"paperMarkup", "wasteFirstPass", "wasteAddPass", "brknPak", "wasteFold", "dPaperMarkup", "OK"});
    EXPECT_EQ(w.focus(), w.paperMarkup) << "the first field takes the focus";
}

TEST_F(ShopSettingsTest, PaperShowsAndStoresAtTheirOffsets) {
    // These values test display against storage. 2.3f has no exact binary form, 0.333333333 has
    // more digits than the field shows, and the digital markup is held in units of 1/500 per cent,
    // so 12500 stands for 25.
    app.std.set_paperMarkup(2.3f);
    app.std.set_brknPak(0.333333333);
    app.dig.set_dPaperMarkup(12500);
    saveStandards();
    const std::string before = h.stdsBytes();
    {
        kb::setup::Paper& w = openPaper();
        EXPECT_EQ(w.dPaperMarkup->text(), "25");
        EXPECT_EQ(w.paperMarkup->text(), "2.3");
        // OK without edits keeps every byte (0.333333333 shown with seven digits).
        drv.click(*w.OK);
        EXPECT_FALSE(w.isOpen());
        // The comparison sits inside EXPECT_TRUE so that a failure does not print two whole file
        // images. Equal bytes mean that OK did not write back the shortened text of the surcharge
        // in place of the stored double.
        EXPECT_TRUE(h.stdsBytes() == before);
    }
    kb::setup::Paper& w = openPaper();
    // Each entry tests one rule for reading numbers: a trailing sign, an emptied field, a decimal
    // comma, a leading letter, a negative value, and more decimals than the stored scale can hold.
    enter(*w.paperMarkup, "12%");
    enter(*w.wasteFirstPass, kb::ui::keys::Backspace);
    enter(*w.wasteAddPass, "12,5");
    enter(*w.brknPak, "x3");
    enter(*w.wasteFold, "-2.5");
    enter(*w.dPaperMarkup, "12.3456");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_FLOAT_EQ(floatAt(img, 10), 12.0f);
    EXPECT_FLOAT_EQ(floatAt(img, 14), 0.0f);
    EXPECT_FLOAT_EQ(floatAt(img, 18), 12.0f) << "a decimal comma ends the number";
    EXPECT_FLOAT_EQ(floatAt(img, 22), -2.5f);
    // Reading stops at the first character that cannot belong to a number. In "x3" that is the
    // very first one, so the value is 0 and the 3 is not picked up.
    EXPECT_DOUBLE_EQ(doubleAt(img, 714), 0.0);
    // 12.3456 times 500 is 6172.8, and the fraction is dropped rather than rounded, which leaves
    // 6172. Shown again, 6172 / 500 gives 12.344, so the reopened window differs from what was
    // typed.
    EXPECT_EQ(int32At(img, kDig + 5228), 6172);
    kb::setup::Paper& again = openPaper();
    EXPECT_EQ(again.dPaperMarkup->text(), "12.344");
    EXPECT_EQ(again.wasteFirstPass->text(), "0");
    enter(*again.dPaperMarkup, "-5");
    drv.click(*again.OK);
    // Negative markups are accepted and use the same scale: -5 times 500 is -2500.
    EXPECT_EQ(int32At(h.stdsBytes(), kDig + 5228), -2500);
    EXPECT_EQ(openPaper().dPaperMarkup->text(), "-5");
}

// Either paper markup of 100 or more is refused with the general markup's
// message; nothing is stored and the window keeps what was typed.
TEST_F(ShopSettingsTest, PaperMarkupsBelowOneHundred) {
    const std::string before = h.stdsBytes();
    kb::setup::Paper& w = openPaper();
    for (const char* field : {"paperMarkup", "dPaperMarkup"}) {
        SCOPED_TRACE(field);
        auto& f = drv.get<kb::ui::TextField>(w, field);
        // The valid fold waste is entered along with the bad markup, so that a window which stored
        // its fields one by one before checking them would be caught by the wasteFold and file
        // checks below.
        enter(*w.wasteFold, "7");
        enter(f, "100");
        backend.dialogs.expectMsgBox(kMarkupMessage);
        drv.click(*w.OK);
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.focus(), &f);
        EXPECT_EQ(f.text(), "100");
        EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
        EXPECT_TRUE(h.stdsBytes() == before);
        EXPECT_FLOAT_EQ(app.std.wasteFold(), 0.0f);
        // The refused field gets a valid value before the next round. Without this the second pass
        // would still be stopped by paperMarkup, and dPaperMarkup would not be the field that is
        // tested.
        enter(f, "99.9");
    }
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_FLOAT_EQ(app.std.paperMarkup(), 99.9f);
    // 99.9 times 500 is 49950, so a value just below the limit is stored in full by the same
    // window that refused 100 twice.
    EXPECT_EQ(app.dig.dPaperMarkup(), 49950);
}

// Three windows are opened before any OK. Closing b drops its surcharge, a writes a fold waste of
// 3, and c, opened before that write, then puts 5 over it. The windows do not lock or refresh each
// other.
TEST_F(ShopSettingsTest, PaperCloseBoxAndLastOkWins) {
    const std::string before = h.stdsBytes();
    kb::setup::Paper& a = openPaper();
    kb::setup::Paper& b = openPaper();
    enter(*a.wasteFold, "3");
    enter(*b.brknPak, "4");
    drv.closeBox(b);
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_DOUBLE_EQ(app.std.brknPak(), 0.0);
    kb::setup::Paper& c = openPaper();
    enter(*c.wasteFold, "5");
    drv.click(*a.OK);
    drv.click(*c.OK);
    EXPECT_FLOAT_EQ(floatAt(h.stdsBytes(), 22), 5.0f);
}

// ---- Sales categories

TEST_F(ShopSettingsTest, SalesCategoriesInventoryAndKeyboardOrder) {
    auto& w = openBy<kb::setup::salesCategories>(kb::setup::SetupMainInstance().SaleCategories);
    EXPECT_EQ(w.title(), "Sales Categories");
    EXPECT_EQ(w.width(), 587);
    EXPECT_EQ(w.height(), 419);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table;
    std::vector<std::string> order;
    for (int k = 0; k < 20; ++k) {
        const bool right = k >= 10;
        // The right column sits one pixel lower than the left. For k = 13 the row is 3, so top is
        // 22 + 102 + 1 = 125, with the label at 126 and the field at left 325.
        const int top = 22 + 34 * (k % 10) + (right ? 1 : 0);
        table.push_back({"StaticText" + std::to_string(k + 1), K::Label, std::to_string(k + 1), right ? 300 : 13, top + 1, 23, 20});
        table.push_back({"catName[" + std::to_string(k) + "]", K::TextField, {}, right ? 325 : 38, top, 224, 22});
        order.push_back("catName[" + std::to_string(k) + "]");
    }
    table.push_back({"OK", K::PushButton, "OK", 469, 379, 80, 20});
    table.push_back({"Rectangle1", K::Rectangle, {}, 0, 414, 587, 5});
    table.push_back({"Rectangle2", K::Rectangle, {}, 582, 0, 5, 419});
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    // The last two names are fixed. Their fields are still listed in the tab order above, but they
    // are disabled, so Tab from catName[17] lands on OK.
    EXPECT_FALSE(w.catName[18]->enabled());
    EXPECT_FALSE(w.catName[19]->enabled());
    EXPECT_TRUE(w.catName[17]->enabled());
    EXPECT_EQ(w.focus(), w.catName[0]);
    // Tab goes down the left column, then the right, past the two fixed names.
    drv.focus(*w.catName[9]);
    drv.tab();
    EXPECT_EQ(w.focus(), w.catName[10]);
    drv.focus(*w.catName[17]);
    drv.tab();
    EXPECT_EQ(w.focus(), w.OK);
}

TEST_F(ShopSettingsTest, SalesCategoriesStoreEveryNameAnEmptyOneAsABlank) {
    // catName[k] shows entry k + 1 of row 1. Entry 5 is an empty name in an editable field and
    // entry 19 an empty one in a disabled field. Entries 0 and 21 lie just outside the window's
    // twenty and act as guards.
    for (int k = 1; k <= 20; ++k) app.mitem(1, k) = k == 5 ? "" : "Cat " + std::to_string(k);
    app.mitem(1, 19) = "";
    app.mitem(1, 0) = "zero";
    app.mitem(1, 21) = "beyond";
    saveStandards();
    const std::string before = h.stdsBytes();
    auto& w = openBy<kb::setup::salesCategories>(kb::setup::SetupMainInstance().SaleCategories);
    EXPECT_EQ(w.catName[0]->text(), "Cat 1");
    EXPECT_EQ(w.catName[4]->text(), "");
    enter(*w.catName[0], kb::ui::keys::Backspace);  // emptied
    enter(*w.catName[1], "  Posters ");
    const std::string name41(41, 'n');
    // setText goes around the limit that applies to typing, so the field can hold 44 characters
    // here. The second window below uses the same route to show that OK does the cutting.
    w.catName[2]->setText(name41 + "cut");  // pasted beyond the slot
    enter(*w.catName[3], name41 + "xyz");   // typing stops at the slot
    EXPECT_EQ(w.catName[3]->text(), name41);
    drv.closeBox(w);
    EXPECT_TRUE(h.stdsBytes() == before) << "the close box stores nothing";
    EXPECT_EQ(app.mitem(1, 1), "Cat 1");

    // The first window was closed without OK, so this one starts from the stored names again and
    // the edits have to be repeated before OK can store them.
    auto& v = openBy<kb::setup::salesCategories>(kb::setup::SetupMainInstance().SaleCategories);
    enter(*v.catName[0], kb::ui::keys::Backspace);
    enter(*v.catName[1], "  Posters ");
    v.catName[2]->setText(name41 + "cut");
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    const std::string img = h.stdsBytes();
    // A name is stored as a length byte followed by its characters, so "\x01 " is a one-character
    // name made of a blank. The slot takes 42 bytes: the length and up to 41 characters.
    EXPECT_EQ(img.substr(mitemOffset(1, 1), 2), std::string("\x01 "));
    // The outer blanks are kept: two before, seven letters and one after make 10, which is the
    // 0x0A in front.
    EXPECT_EQ(img.substr(mitemOffset(1, 2), 11), "\x0A  Posters ");
    EXPECT_EQ(img.substr(mitemOffset(1, 3), 42), "\x29" + name41);
    EXPECT_EQ(img.substr(mitemOffset(1, 5), 2), std::string("\x01 ")) << "an empty name untouched becomes a blank";
    EXPECT_EQ(img.substr(mitemOffset(1, 19), 2), std::string("\x01 ")) << "a fixed name too";
    // The literal is split because C is a hexadecimal digit. Written in one piece, "\x06Cat 20"
    // would take the C, and the a after it, into the escape.
    EXPECT_EQ(img.substr(mitemOffset(1, 20), 7), "\x06" "Cat 20");
    EXPECT_EQ(app.mitem(1, 0), "zero");
    EXPECT_EQ(app.mitem(1, 21), "beyond");
    // Once stored, the emptied name comes back as a single blank and not as an empty field, so
    // opening the window again does not restore the earlier state.
    EXPECT_EQ(openBy<kb::setup::salesCategories>(kb::setup::SetupMainInstance().SaleCategories).catName[0]->text(), " ");
}

} // namespace
} // namespace kbtest
