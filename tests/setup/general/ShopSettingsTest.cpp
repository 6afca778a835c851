// The shop-settings windows: paper settings, sales categories and the
// general settings with the e-mail quote terms: what they show, what they
// store at which offsets of the standards file, and what they refuse.

#include "setup/SetupTestSupport.h"

#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/general/Paper.h"
#include "setup/SetupMain.h"
#include "setup/general/salesCategories.h"
#include "setup/general/General.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/LimitEditField.h"
#include "support/ControlInventory.h"

#include <fstream>

namespace kbtest {
namespace {

// Offsets in the standards file.
constexpr std::size_t kDig = 5168;

// Holds the opening sentence of the message alone. The general settings test compares the full
// text of the box, which goes on with a remark in brackets, so the helper that takes this string
// must accept the start of a message.
constexpr const char* kMarkupMessage = "Enter markup as a percentage of SELL price, not cost.";

// Starts the application before each test, so a test body can go straight to the records in app,
// the driver drv and the bytes of the standards file that h returns.
class ShopSettingsTest : public SetupTest {
protected:
    void SetUp() override { startApp(); }
    // Opens the window by way of its button in the setup main window. Calling it again while one
    // is open gives a second, independent window, which the test of the last OK depends on.
    kb::setup::Paper& openPaper() { return openBy<kb::setup::Paper>(*kb::setup::SetupMainInstance().Paper); }
};

// ---- Paper

TEST_F(ShopSettingsTest, PaperInventoryAndKeyboardOrder) {
    // Checks the window as it stands right after opening. The four numbers in a table entry are
    // left, top, width and height: Rectangle1 starts at 364 and is 5 wide, so it ends at the
    // window width of 369.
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
    // Read after the tab order check, so that check must leave the focus where opening the window
    // put it.
    EXPECT_EQ(w.focus(), w.paperMarkup) << "the first field takes the focus";
}

// Two rounds: first OK on an untouched window must leave the file as it was, then typed values
// must land at fixed offsets. The digital markup is stored as a whole number of 1/500 percent, so
// 12500 shows as 25.
TEST_F(ShopSettingsTest, PaperShowsAndStoresAtTheirOffsets) {
    app.std.set_paperMarkup(2.3f);
    app.std.set_brknPak(0.333333333);
    app.dig.set_dPaperMarkup(12500);
    saveStandards();
    // Taken after saveStandards, so the image already holds the values set above and any later
    // difference comes from the window.
    const std::string before = h.stdsBytes();
    {
        kb::setup::Paper& w = openPaper();
        EXPECT_EQ(w.dPaperMarkup->text(), "25");
        // The stored float is not exactly 2.3, so the field has to show a short form and not the
        // digits of the nearest binary value.
        EXPECT_EQ(w.paperMarkup->text(), "2.3");
        // OK without edits keeps every byte (0.333333333 shown with seven digits).
        drv.click(*w.OK);
        EXPECT_FALSE(w.isOpen());
        // The field shows fewer digits than the double holds. Were an untouched field read back
        // from its text, the stored 0.333333333 would change here although nobody edited it.
        EXPECT_TRUE(h.stdsBytes() == before);
    }
    kb::setup::Paper& w = openPaper();
    // Odd input is read leniently and not refused: the number is taken from the front of the text,
    // so "12%" gives 12, while an emptied field and "x3", which has no leading number, both give
    // 0.
    enter(*w.paperMarkup, "12%");
    enter(*w.wasteFirstPass, kb::ui::keys::Backspace);
    enter(*w.wasteAddPass, "12,5");
    enter(*w.brknPak, "x3");
    enter(*w.wasteFold, "-2.5");
    enter(*w.dPaperMarkup, "12.3456");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // The offsets do not follow the order of the fields on screen: 10, 14, 18 and 22 are the
    // floats for the markup, the two pass wastes and the folding waste, while the package
    // surcharge is a double at 714.
    EXPECT_FLOAT_EQ(floatAt(img, 10), 12.0f);
    EXPECT_FLOAT_EQ(floatAt(img, 14), 0.0f);
    EXPECT_FLOAT_EQ(floatAt(img, 18), 125.0f) << "a group sign is read through";
    EXPECT_FLOAT_EQ(floatAt(img, 22), -2.5f);
    EXPECT_DOUBLE_EQ(doubleAt(img, 714), 0.0);
    // 12.3456 times 500 is 6172.8, which is stored as 6173. The field lies 5228 bytes into the
    // block that starts at kDig.
    EXPECT_EQ(int32At(img, kDig + 5228), 6173) << "6172.8, halves away from zero";
    kb::setup::Paper& again = openPaper();
    // The window shows what was stored and not what was typed: 6173 divided by 500 is 12.346, so
    // the fourth decimal is gone after one save.
    EXPECT_EQ(again.dPaperMarkup->text(), "12.346");
    EXPECT_EQ(again.wasteFirstPass->text(), "0");
    enter(*again.dPaperMarkup, "-5");
    drv.click(*again.OK);
    // Negative markups are accepted, and the sign survives the scaling: -5 times 500 is -2500. The
    // limit of 100 applies at the upper end.
    EXPECT_EQ(int32At(h.stdsBytes(), kDig + 5228), -2500);
    EXPECT_EQ(openPaper().dPaperMarkup->text(), "-5");
}

// Either paper markup of 100 or more is refused with the general markup's
// message; nothing is stored and the window keeps what was typed.
TEST_F(ShopSettingsTest, PaperMarkupsBelowOneHundred) {
    // The image from before the first refusal serves both passes of the loop, because nothing may
    // reach the file until the final OK.
    const std::string before = h.stdsBytes();
    kb::setup::Paper& w = openPaper();
    for (const char* field : {"paperMarkup", "dPaperMarkup"}) {
        SCOPED_TRACE(field);
        auto& f = drv.get<kb::ui::TextField>(w, field);
        // A valid edit in another field acts as a witness: if OK stored fields one by one before
        // checking the markups, this 7 would turn up in the record or the file.
        enter(*w.wasteFold, "7");
        enter(f, "100");
        // The expected box has to be announced before the click, since the click itself brings the
        // message up.
        backend.dialogs.expectMsgBox(kMarkupMessage);
        drv.click(*w.OK);
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.focus(), &f);
        EXPECT_EQ(f.text(), "100");
        EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
        EXPECT_TRUE(h.stdsBytes() == before);
        // The record in memory is checked as well as the file. A refusal that left the 7 in memory
        // would let a later save write it.
        EXPECT_FLOAT_EQ(app.std.wasteFold(), 0.0f);
        // Puts the field just under the limit, so the next pass is refused for the digital markup
        // alone and the last OK finds both values valid.
        enter(f, "99.9");
    }
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_FLOAT_EQ(app.std.paperMarkup(), 99.9f);
    // 99.9 times 500 is 49950, the scaled form of a value just below the limit.
    EXPECT_EQ(app.dig.dPaperMarkup(), 49950);
}

// Three windows are open on the same record. The close box must drop edits from both file and
// memory, and of two OKs on the same field the later one decides.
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
    // Window c was opened before this OK and still holds its own 5. The 3 stored here is therefore
    // replaced by the next click, with no warning about the change in between.
    drv.click(*a.OK);
    drv.click(*c.OK);
    EXPECT_FLOAT_EQ(floatAt(h.stdsBytes(), 22), 5.0f);
}

// ---- Sales categories

TEST_F(ShopSettingsTest, SalesCategoriesInventoryAndKeyboardOrder) {
    // The twenty fields form two columns of ten, so the expected table and the tab order are
    // computed from the index instead of being written out.
    auto& w = openBy<kb::setup::salesCategories>(*kb::setup::SetupMainInstance().SaleCategories);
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
        // Rows are 34 apart and the right column sits one pixel lower. For k = 13 the row is 3,
        // giving 22 + 102 + 1 = 125, and its label starts at 126.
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
    // The last two names are fixed, so their fields are disabled. They still appear in the
    // expected tab order, and it is the Tab key that has to step past them.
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

// Field k of the window belongs to entry k + 1 of group 1, so catName[0] edits entry 1 and
// catName[4] shows the empty entry 5.
TEST_F(ShopSettingsTest, SalesCategoriesStoreEveryNameAnEmptyOneAsABlank) {
    for (int k = 1; k <= 20; ++k) app.mitem(1, k) = k == 5 ? "" : "Cat " + std::to_string(k);
    // Entry 19 belongs to a disabled field. Leaving it empty shows whether OK also rewrites names
    // the user cannot edit.
    app.mitem(1, 19) = "";
    // Entries 0 and 21 lie just outside the twenty that the window edits. They are filled so that
    // a loop running one too far at either end is noticed.
    app.mitem(1, 0) = "zero";
    app.mitem(1, 21) = "beyond";
    saveStandards();
    const std::string before = h.stdsBytes();
    auto& w = openBy<kb::setup::salesCategories>(*kb::setup::SetupMainInstance().SaleCategories);
    EXPECT_EQ(w.catName[0]->text(), "Cat 1");
    EXPECT_EQ(w.catName[4]->text(), "");
    enter(*w.catName[0], kb::ui::keys::Backspace);  // emptied
    enter(*w.catName[1], "  Posters ");
    // 41 characters is the most a name slot holds. Typing is stopped at that length, but setText
    // gets past the limit, so the store has to cut the text itself.
    const std::string name41(41, 'n');
    w.catName[2]->setText(name41 + "cut");  // pasted beyond the slot
    enter(*w.catName[3], name41 + "xyz");   // typing stops at the slot
    EXPECT_EQ(w.catName[3]->text(), name41);
    drv.closeBox(w);
    EXPECT_TRUE(h.stdsBytes() == before) << "the close box stores nothing";
    EXPECT_EQ(app.mitem(1, 1), "Cat 1");

    // The first window was closed without storing, so the edits are made again in a new one and
    // this time confirmed with OK.
    auto& v = openBy<kb::setup::salesCategories>(*kb::setup::SetupMainInstance().SaleCategories);
    enter(*v.catName[0], kb::ui::keys::Backspace);
    enter(*v.catName[1], "  Posters ");
    v.catName[2]->setText(name41 + "cut");
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    const std::string img = h.stdsBytes();
    // Names are stored with a length byte in front. An emptied name becomes length 1 and a space,
    // not length 0.
    EXPECT_EQ(img.substr(mitemOffset(1, 1), 2), std::string("\x01 "));
    // Spaces around a name are kept: two in front, the seven letters and one behind make 10, which
    // is the length byte 0x0A.
    EXPECT_EQ(img.substr(mitemOffset(1, 2), 11), "\x0A  Posters ");
    // 0x29 is 41, so the pasted tail "cut" is dropped and the length byte matches the characters
    // that were kept.
    EXPECT_EQ(img.substr(mitemOffset(1, 3), 42), "\x29" + name41);
    EXPECT_EQ(img.substr(mitemOffset(1, 5), 2), std::string("\x01 ")) << "an empty name untouched becomes a blank";
    EXPECT_EQ(img.substr(mitemOffset(1, 19), 2), std::string("\x01 ")) << "a fixed name too";
    // The literal is split because C is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(img.substr(mitemOffset(1, 20), 7), "\x06" "Cat 20");
    EXPECT_EQ(app.mitem(1, 0), "zero");
    EXPECT_EQ(app.mitem(1, 21), "beyond");
    // The blank reads back as one space, so a name that was empty before the save no longer shows
    // as empty text.
    EXPECT_EQ(openBy<kb::setup::salesCategories>(*kb::setup::SetupMainInstance().SaleCategories).catName[0]->text(), " ");
}

// ---- General

class GeneralTest : public ShopSettingsTest {
protected:
    // Opens a new window through the General button. Tests call it again after OK to see how
    // stored values are read back.
    kb::setup::General& open() { return openBy<kb::setup::General>(*kb::setup::SetupMainInstance().General); }
    // The terms live in a file of their own beside the standards data, so saving this window
    // touches two files and each can be checked separately.
    std::filesystem::path footer() const { return h.kbdata() / "email footer"; }
};

// Captions use a carriage return as the line break, and the labels holding one are 37 high where
// single-line labels are mostly 20.
TEST_F(GeneralTest, InventoryAndKeyboardOrder) {
    auto& w = open();
    EXPECT_EQ(w.title(), "General");
    EXPECT_EQ(w.width(), 691);
    EXPECT_EQ(w.height(), 561);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    expectInventory(
        w, {{"GroupBox1", K::GroupBox, "", 499, 272, 146, 52},
            {"USlayoutBtn", K::RadioButton, "US label Layout", 505, 280, 134, 20},
            {"IntLayoutBtn", K::RadioButton, "Intl label Layout", 505, 300, 134, 20},
            {"Rectangle1", K::Rectangle, {}, 0, 555, 690, 5},
            {"Rectangle2", K::Rectangle, {}, 684, 0, 6, 559},
            {"Rectangle3", K::Rectangle, {}, 0, 115, 690, 4},
            {"Line1", K::Line},
            {"Line2", K::Line},
            {"StaticText1", K::Label, "General labor and\rsupply markup (%)", 8, 4, 125, 37},
            {"StaticText2", K::Label, "Digital markup", 8, 63, 100, 20},
            {"StaticText3", K::Label, "Rip, run,toner %", 8, 87, 100, 14},
            {"StaticText4", K::Label, "Press sliding scale\rdiscount (max %)", 239, 4, 116, 37},
            {"StaticText5", K::Label, "# hours for max\rdiscount", 239, 61, 116, 37},
            {"StaticText6", K::Label, "Turnaround\rtime (days)", 463, 5, 85, 37},
            {"StaticText7", K::Label, "Word processor creator code", 8, 129, 179, 20},
            {"StaticText9", K::Label, "Price qualifier (only, for etc.)", 8, 160, 179, 20},
            {"StaticText10", K::Label, "WP import extension", 366, 130, 129, 20},
            {"StaticText11", K::Label, "Template file extension", 8, 188, 166, 20},
            {"StaticText12", K::Label, "Label page\rtop margin", 8, 281, 81, 37},
            {"StaticText13", K::Label, "Space between\rlabels", 239, 281, 101, 37},
            {"StaticText14", K::Label, "Job ticket\rsystem", 8, 336, 66, 37},
            {"StaticText15", K::Label, "Terms and conditions\rfor text based email quote", 8, 393, 142, 37},
            {"StaticText16", K::Label, "MonoSpace Font", 8, 526, 100, 20},
            {"Rectangle6", K::Rectangle, {}, 0, 376, 690, 4},
            {"Rectangle7", K::Rectangle, {}, 0, 452, 690, 4},
            {"overallMarkup", K::TextField, {}, 136, 10, 80, 22},
            {"dMarkup", K::TextField, {}, 136, 68, 80, 22},
            {"slidePercent", K::TextField, {}, 361, 11, 80, 22},
            {"slideHr", K::TextField, {}, 363, 69, 80, 22},
            {"turnTime", K::TextField, {}, 565, 12, 80, 22},
            {"wpcreate", K::TextField, {}, 190, 128, 80, 22},
            {"wpextension", K::TextField, {}, 503, 128, 142, 22},
            {"qualifier", K::TextField, {}, 190, 157, 80, 22},
            {"freeDel", K::CheckBox, "Assume free delivery on quotes", 7, 214, 254, 20},
            {"tempExtension", K::TextField, {}, 190, 186, 80, 22},
            {"useBtemp", K::CheckBox, "Macs use rtf1", 366, 160, 261, 20},
            {"usePrtf1", K::CheckBox, "PCs use rtf1", 366, 192, 181, 20},
            {"labeltop", K::TextField, {}, 94, 287, 80, 22},
            {"labelvspace", K::TextField, {}, 346, 287, 80, 22},
            {"jobSAVeBtn", K::RadioButton, "Job SAVe (preferred)", 78, 334, 153, 20},
            {"standaloneBtn", K::RadioButton, "Standalone", 78, 355, 153, 20},
            {"showjobcostBtn", K::CheckBox, "Show job cost on screen", 244, 334, 191, 20},
            {"showsellpriceBtn", K::CheckBox, "Show sell price on job ticket", 244, 355, 207, 20},
            {"BlankfieldsBtn", K::CheckBox, "Blank fields on New Estimate", 453, 335, 209, 38},
            {"foottext", K::TextArea, {}, 171, 384, 438, 64},
            {"extDesc", K::CheckBox, "Extended job descriptions on invoices", 8, 459, 276, 20},
            {"OK", K::PushButton, "OK", 565, 527, 80, 20},
            {"Rectangle4", K::Rectangle, {}, 0, 269, 690, 4},
            {"Rectangle5", K::Rectangle, {}, 0, 326, 690, 4},
            {"Rectangle8", K::Rectangle, {}, 0, 482, 690, 4},
            {"clrTypeBtn", K::CheckBox, "Zero design on load history", 462, 40, 210, 21},
            {"clrAABtn", K::CheckBox, "Clear prepress misc ", 463, 68, 204, 20},
            {"MonoFontPop", K::PopupMenu, {}, 119, 524, 173, 20},
            {"StaticText17", K::Label, "Proportional Font", 8, 494, 109, 20},
            {"PropFontPop", K::PopupMenu, {}, 119, 493, 173, 20},
            {"StaticText18", K::Label, "Bold Prop.", 409, 493, 71, 20},
            {"BoldPropPop", K::PopupMenu, {}, 489, 492, 173, 20},
            {"BoldOK", K::CheckBox, "Bold OK", 314, 493, 77, 20},
            {"BoldOKMono", K::CheckBox, "Bold OK", 314, 524, 77, 20},
            {"Rectangle9", K::Rectangle, {}, 0, 236, 690, 4},
            {"discMiscJobBtn", K::CheckBox, "Customer Discount applies to brokered/misc job", 8, 246, 339, 18},
            {"rushOnMiscChargeBtn", K::CheckBox, "Rush applies to misc. charges", 366, 245, 277, 20},
            {"Label1", K::Label, "on load history", 483, 88, 100, 20}});
    // The keyboard order is not the order on screen: OK comes before the two load history boxes,
    // the font menus and the boxes after them.
    expectTabOrder(w, {"USlayoutBtn", "IntLayoutBtn", "overallMarkup", "dMarkup", "slidePercent", "slideHr",
                       "turnTime", "wpcreate", "wpextension", "qualifier", "freeDel", "tempExtension", "useBtemp",
                       "usePrtf1", "labeltop", "labelvspace", "jobSAVeBtn", "standaloneBtn", "showjobcostBtn",
                       "showsellpriceBtn", "BlankfieldsBtn", "foottext", "extDesc", "OK", "clrTypeBtn", "clrAABtn",
                       "MonoFontPop", "PropFontPop", "BoldPropPop", "BoldOK", "BoldOKMono", "discMiscJobBtn",
                       "rushOnMiscChargeBtn"});
    // The formats decide how a stored number is shown. With one decimal in the pattern, a markup
    // of 33.334 appears as 33.3.
    EXPECT_EQ(w.overallMarkup->format(), "-##.0");
    EXPECT_EQ(w.labeltop->format(), "##");
    EXPECT_EQ(w.labelvspace->format(), "###");
    EXPECT_EQ(w.overallMarkup->helpTag(), "% of profit in sell price (gross profit/sell)");
    // This limits typing to four characters, although the record has room for five. Text set from
    // code can therefore be longer than typed text.
    EXPECT_EQ(w.wpcreate->maxLength, 4);
    EXPECT_EQ(w.focus(), w.USlayoutBtn) << "the first of the keyboard order";
    // The two radio groups are apart.
    drv.click(*w.IntLayoutBtn);
    drv.click(*w.standaloneBtn);
    EXPECT_FALSE(w.USlayoutBtn->value());
    EXPECT_FALSE(w.jobSAVeBtn->value());
    EXPECT_TRUE(w.IntLayoutBtn->value());
    drv.click(*w.jobSAVeBtn);
    EXPECT_TRUE(w.IntLayoutBtn->value());
}

// A markup of 100 or more is refused with its message; nothing is stored,
// neither the standards file nor the terms file is written, and the window
// keeps what was typed.
TEST_F(GeneralTest, MarkupsOfOneHundredAreRefused) {
    { std::ofstream(footer(), std::ios::binary) << "old terms"; }
    const std::string before = h.stdsBytes();
    auto& w = open();
    // These two edits are witnesses for the refusal: one would show in the standards record, the
    // other in the terms file, if either were stored before the markups were checked.
    enter(*w.slideHr, "9");
    enter(*w.foottext, "new terms");
    // The limit is a comparison of numbers and includes 100 itself, so "100.0" must be refused
    // just like "100", however it is written.
    for (const char* general : {"100", "100.0", "150"}) {
        enter(*w.overallMarkup, general);
        backend.dialogs.expectMsgBox(kMarkupMessage);
        drv.click(*w.OK);
        EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
        EXPECT_EQ(backend.dialogs.shown().back().text,
                  "Enter markup as a percentage of SELL price, not cost. (Your profit may not be 100% of the sell price.)");
    }
    // The general markup is made valid first, so the refusal that follows can come from the
    // digital markup alone, and the focus must go to that field.
    enter(*w.overallMarkup, "50");
    enter(*w.dMarkup, "100");
    backend.dialogs.expectMsgBox(kMarkupMessage);
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.dMarkup);
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_EQ(kb::test::fileBytes(footer()), "old terms");
    EXPECT_DOUBLE_EQ(app.std.slideHr(), 0.0);
    EXPECT_EQ(w.slideHr->text(), "9") << "as typed";

    enter(*w.overallMarkup, "99.9");
    enter(*w.dMarkup, "-5");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_FLOAT_EQ(floatAt(h.stdsBytes(), 6), 99.9f);
    // The digital markup uses the same scale of 500 as the digital paper markup and sits four
    // bytes before it: -5 becomes -2500.
    EXPECT_EQ(int32At(h.stdsBytes(), kDig + 5224), -2500);
}

// Covers three ways of storing a number: scaled and rounded, cut to a whole number, and as a plain
// double. An untouched field must keep its stored value exactly.
TEST_F(GeneralTest, NumbersAtTheirOffsets) {
    app.std.set_slidePercent(0.333333333);
    saveStandards();
    auto& w = open();
    enter(*w.turnTime, "2.9");
    enter(*w.labeltop, "12");
    enter(*w.dMarkup, "33.333");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    std::string img = h.stdsBytes();
    EXPECT_EQ(int32At(img, kDig + 5224), 16667) << "16666.5, halves away from zero";
    // The turnaround time is a two-byte whole number, high byte first, and 2.9 is cut to 2, not
    // rounded to 3. The length is given because the string starts with a zero byte.
    EXPECT_EQ(img.substr(2018, 2), std::string("\0\x02", 2));
    EXPECT_DOUBLE_EQ(doubleAt(img, 2122), 12.0);
    EXPECT_DOUBLE_EQ(doubleAt(img, 2178), 0.333333333) << "left as shown";
    EXPECT_EQ(img.substr(3564, 2), std::string("\0\x01", 2)) << "setupSaved";
    EXPECT_DOUBLE_EQ(doubleAt(img, 4042), 1.0) << "setupSaved2";
    auto& v = open();
    // 33.333 was stored as 16667, which is 33.334 when divided by 500, and the pattern then leaves
    // one decimal.
    EXPECT_EQ(v.dMarkup->text(), "33.3") << "33.334 through its pattern";
    enter(*v.dMarkup, "45.3");
    // 40000 does not fit a signed two-byte number, whose highest value is 32767. It has to be
    // refused, since cutting it down would store a different time.
    enter(*v.turnTime, "40000");
    backend.dialogs.expectMsgBox("\"40000\" is out of range for the turnaround time.");
    drv.click(*v.OK);
    EXPECT_TRUE(v.isOpen());
    enter(*v.turnTime, "3");
    drv.click(*v.OK);
    img = h.stdsBytes();
    // 45.3 times 500 is 22650, which divides back to exactly 45.3, so a markup with one decimal
    // survives a save and a reopen.
    EXPECT_EQ(int32At(img, kDig + 5224), 22650);
    EXPECT_EQ(open().dMarkup->text(), "45.3");
}

// The creator code and extension: their length bytes never count more than
// the record holds.
TEST_F(GeneralTest, CreatorCodeAndExtension) {
    auto& w = open();
    enter(*w.wpcreate, "ABCDEF");
    EXPECT_EQ(w.wpcreate->text(), "ABCD") << "typing stops at four";
    // Setting the text directly skips the typing limit, so six characters reach the store, which
    // must cut them to the five the record holds.
    w.wpcreate->setText("ABCDEF");  // pasted
    w.wpextension->setText(std::string(25, 'x'));
    enter(*w.qualifier, "only");
    enter(*w.tempExtension, ".rtf");
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    // The length byte and five characters fill 2020 to 2025, and the extension begins at 2026. A
    // sixth character would overwrite its length byte.
    EXPECT_EQ(img.substr(2020, 6), "\x05" "ABCDE");
    // 0x15 is 21: of the 25 characters given, 21 are kept and counted.
    EXPECT_EQ(img.substr(2026, 22), "\x15" + std::string(21, 'x'));
    EXPECT_EQ(img.substr(mitemOffset(20, 1), 5), "\x04only");
    EXPECT_EQ(img.substr(mitemOffset(20, 4), 5), "\x04.rtf");
    EXPECT_EQ(open().wpcreate->text(), "ABCDE");
}

// Every installed font is offered, the system's first too; a stored font this
// workstation lacks stays chosen and is stored again; no font is ever
// stored empty.
TEST_F(GeneralTest, FontsKeepAFontNotInstalledHere) {
    // In group 24, entries 20 to 22 hold the fixed-width, proportional and bold font names, and 23
    // and 24 hold the two bold boxes as the words True and False.
    app.mitem(24, 20) = "Monaco";
    app.mitem(24, 21) = "Courier";
    app.mitem(24, 22) = "";
    app.mitem(24, 23) = "True";
    app.mitem(24, 24) = "False";
    auto& w = open();
    // Three installed fonts plus the stored one that is missing, which is put at the top with a
    // note. The proportional menu needs no extra entry because Courier is installed.
    ASSERT_EQ(w.MonoFontPop->listCount(), 4);
    EXPECT_EQ(w.MonoFontPop->list(0), "Monaco (not installed here)");
    EXPECT_EQ(w.MonoFontPop->listIndex(), 0);
    ASSERT_EQ(w.PropFontPop->listCount(), 3);
    EXPECT_EQ(w.PropFontPop->list(0), "Courier");
    EXPECT_EQ(w.PropFontPop->text(), "Courier");
    EXPECT_EQ(w.BoldPropPop->listIndex(), -1);
    EXPECT_TRUE(w.BoldOK->value());
    // Ticking the proportional bold box turns the separate bold font menu off, and unticking it
    // turns the menu on. The fixed-width box has no effect on that menu.
    EXPECT_FALSE(w.BoldPropPop->enabled());
    EXPECT_FALSE(w.BoldOKMono->value());
    drv.click(*w.BoldOK);
    EXPECT_TRUE(w.BoldPropPop->enabled());
    drv.click(*w.BoldOKMono);
    EXPECT_TRUE(w.BoldPropPop->enabled());
    drv.click(*w.OK);
    // The bare name is stored, without the note shown in the menu. Otherwise the note would become
    // part of the font name.
    EXPECT_EQ(app.mitem(24, 20), "Monaco");
    EXPECT_EQ(app.mitem(24, 21), "Courier");
    EXPECT_EQ(app.mitem(24, 22), "") << "no font chosen: the entry stays as it was";
    EXPECT_EQ(app.mitem(24, 23), "False");
    EXPECT_EQ(app.mitem(24, 24), "True");

    // Set in memory without saving the file, so the window takes its fonts from the record in
    // memory.
    app.mitem(24, 22) = "Times";
    auto& v = open();
    // The font has to be chosen before the next click, because ticking the box disables this menu.
    drv.choose(*v.BoldPropPop, "Helvetica");
    drv.click(*v.BoldOK);  // disabled, yet its choice is stored
    drv.choose(*v.MonoFontPop, "Times");
    drv.click(*v.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(img.substr(mitemOffset(24, 22), 10), "\x09Helvetica");
    EXPECT_EQ(img.substr(mitemOffset(24, 20), 6), "\x05Times");
    EXPECT_EQ(img.substr(mitemOffset(24, 23), 5), "\x04True");
}

TEST_F(GeneralTest, FlagsAndChoices) {
    // Mixes clean flags with values no checkbox writes, 0.5 and 2, to show how the window treats
    // them when loading and what it writes back on OK.
    app.std.set_showJobCost(0.5);
    app.std.set_clrType(2);
    app.std.set_freeDel(1);
    app.std.set_intlLabelLayout(0.0);
    app.std.set_jobTicketStyle(1.0f);
    app.std.set_rushOnMisc(1);
    saveStandards();
    auto& w = open();
    EXPECT_FALSE(w.showjobcostBtn->value()) << "only exactly 1 is set";
    EXPECT_FALSE(w.clrTypeBtn->value());
    EXPECT_TRUE(w.freeDel->value());
    EXPECT_TRUE(w.USlayoutBtn->value());
    EXPECT_TRUE(w.jobSAVeBtn->value());
    EXPECT_TRUE(w.rushOnMiscChargeBtn->value());
    EXPECT_FALSE(w.extDesc->value());
    // A click flips the box, so this one goes from ticked to unticked, while the ones below that
    // start unticked become ticked.
    drv.click(*w.freeDel);
    drv.click(*w.extDesc);
    drv.click(*w.IntLayoutBtn);
    drv.click(*w.standaloneBtn);
    drv.click(*w.discMiscJobBtn);
    drv.click(*w.usePrtf1);
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    // Two neighbouring two-byte numbers, high byte first: 0 at 3678 for free delivery and 1 at
    // 3680 for the extended descriptions.
    EXPECT_EQ(img.substr(3678, 4), std::string("\0\0\0\x01", 4)) << "freeDel off, extDesc on";
    // Choosing the international layout stores 1 here, and choosing the standalone ticket stores 0
    // at 2014, so the two radio groups end up in separate numbers.
    EXPECT_DOUBLE_EQ(doubleAt(img, 3970), 1.0);
    EXPECT_FLOAT_EQ(floatAt(img, 2014), 0.0f);
    // These two neighbouring bytes are the discount and rush flags. One was ticked just now and
    // the other was already set and left alone, so both must be 1.
    EXPECT_EQ(img.at(4429), 1);
    EXPECT_EQ(img.at(4428), 1);
    EXPECT_DOUBLE_EQ(doubleAt(img, 4058), 1.0);
    EXPECT_DOUBLE_EQ(doubleAt(img, 3978), 0.0) << "a box stores what it shows: 0.5 showed unticked";
    EXPECT_EQ(img.at(4416), 0) << "a clrType of 2 showed unticked and is stored as 0";
}

// The terms of the e-mail quote: read whole, written whole with exactly the
// text's bytes, an empty text an empty file; a file that cannot be written
// is reported and the rest is saved.
TEST_F(GeneralTest, EmailFooterFile) {
    auto& w = open();
    EXPECT_EQ(w.foottext->text(), "") << "no file: empty terms, no message";
    // The control holds UTF-8, where the accented e takes two bytes and the dash three. The file
    // holds Mac Roman, one byte for each, 8E and D1, and the carriage return stays as it is.
    w.foottext->setText("Net 30 days.\rPrices valid 30 days. Caf\xC3\xA9 \xE2\x80\x94 ok");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    EXPECT_EQ(kb::test::fileBytes(footer()), "Net 30 days.\rPrices valid 30 days. Caf\x8E \xD1 ok");
    auto& v = open();
    // Reading converts back to UTF-8, so the terms survive a save and a reopen unchanged.
    EXPECT_EQ(v.foottext->text(), "Net 30 days.\rPrices valid 30 days. Caf\xC3\xA9 \xE2\x80\x94 ok");
    enter(*v.overallMarkup, "40");
    drv.closeBox(v);
    EXPECT_EQ(kb::test::fileBytes(footer()), "Net 30 days.\rPrices valid 30 days. Caf\x8E \xD1 ok");

    auto& x = open();
    x.foottext->setText("");
    drv.click(*x.OK);
    // Empty terms still leave a file behind. It is emptied and not deleted, and the old terms must
    // not remain in it.
    ASSERT_TRUE(std::filesystem::exists(footer()));
    EXPECT_EQ(std::filesystem::file_size(footer()), 0u);

    std::filesystem::remove(footer());
    // A directory under the same name makes the write fail. The file has to be removed first, or
    // the directory could not be created.
    std::filesystem::create_directory(footer());  // cannot be replaced by a file
    auto& y = open();
    enter(*y.overallMarkup, "35");
    backend.dialogs.expectMsgBox("Problem saving email footer");
    drv.click(*y.OK);
    EXPECT_EQ(backend.dialogs.shown().back().title, "");
    // Unlike a refused markup, a failed terms file does not keep the window open: the message is
    // shown, the window closes and the new markup of 35 is in the standards file.
    EXPECT_FALSE(y.isOpen()) << "the rest is saved";
    EXPECT_FLOAT_EQ(floatAt(h.stdsBytes(), 6), 35.0f);
}

} // namespace
} // namespace kbtest
