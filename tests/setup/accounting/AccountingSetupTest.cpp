// The accounting setup window of KBSetup14: its controls and keyboard order,
// what it shows of the stored taxes, terms and invoice texts, and the bytes
// OK writes into the standards file.

#include "setup/SetupTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "controls/cursorBevBtn.h"
#include "setup/SetupMain.h"
#include "setup/accounting/accountingSetup.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::accountingSetup;

// Offsets in the standards file: block 1 (productionRec) at 0, block 2 (myDigRec) after it.
constexpr std::size_t kDig = 5168;
// Offsets in the first block. The fields up to kCompTax are read as eight-byte doubles, even the
// day counts and the tax numbers, while kInvHdrPrint is a two-byte integer. A reader of the wrong
// width would run into the neighbouring field.
constexpr std::size_t kInterestRate = 4018, kLateDays = 4026, kDueDays = 4034, kDefTax1 = 4066, kDefTax2 = 4074,
                      kCompTax = 4082, kInvHdrPrint = 4090;
// Offsets in the second block. Sales tax rates are four-byte integers, so rate k is at kSalesTax +
// 4 * k. The bottom texts keep their lengths apart from their characters: one byte per slot from
// kBottomLen, and slots of 81 bytes from kBottomText.
constexpr std::size_t kSalesTax = kDig + 5586, kCashAcct = kDig + 6244, kRemovalAcct = kDig + 6248,
                      kBottomLen = kDig + 6398, kBottomText = kDig + 6409;

// Reads a two-byte integer with the high byte first. The casts to unsigned char stop a byte of
// 0x80 or more from being sign-extended and spoiling the other half, and the outer cast brings the
// sign back for the whole value. An offset past the end throws from at().
inline std::int16_t int16At(const std::string& img, std::size_t off) {
    return static_cast<std::int16_t>((static_cast<unsigned char>(img.at(off)) << 8) |
                                     static_cast<unsigned char>(img.at(off + 1)));
}

// Fixture for the accounting window. Its SetUp gives each kind of field a recognisable stored
// value, and saves it, so that memory and file agree before a window is opened.
class AccountingSetupTest : public SetupTest {
protected:
    void SetUp() override {
        startApp();
        // Tax description k belongs to taxDesc[k - 1]. Entry 5 is left empty to show that the
        // popups do not skip it.
        for (int k = 1; k <= 12; ++k) app.mitem(6, k) = k == 5 ? "" : "Tax " + std::to_string(k);
        app.std.set_defTax1(2);
        // Default taxes are stored as numbers counted from 1. With twelve taxes, 13 selects the
        // extra last row of the second popup, "No second tax".
        app.std.set_defTax2(13);
        // The header flag is given a value other than 0 or 1 on purpose: it has to show as
        // checked, and the round-trip test looks at what OK makes of it.
        app.std.set_invHdrPrint(2);
        app.std.set_compTax(1);
        app.std.set_lateDays(30);
        app.std.set_dueDays(15);
        app.std.set_interestRate(1.5);
        // Rates are held in thousandths of a per cent, so 8250 is 8.25 and 1001 is 1.001.
        app.dig.set_salesTax(0, 8250);
        app.dig.set_salesTax(1, 1001);
        // The window shows rates 0 to 11. The elements from 12 to 55 get distinct values so that a
        // write past the window's twelve would show up in the file.
        for (int k = 12; k <= 55; ++k) app.dig.set_salesTax(k, 100 + k);
        // The window edits bottom texts 1 and 2. Slots 0 and 3 are filled as guards on either
        // side, and slot 2 is left unset.
        app.dig.set_invBottomText(0, "slot zero");
        app.dig.set_invBottomText(1, "Thank you for your business");
        app.dig.set_invBottomText(3, "slot three");
        app.dig.set_cashAcct(1010);
        app.dig.set_removalAcct(1200);
        saveStandards();
    }
    accountingSetup& open() { return openBy<accountingSetup>(*kb::setup::SetupMainInstance().Accounting); }
};

TEST_F(AccountingSetupTest, InventoryAndKeyboardOrder) {
    // Drawn before showAcct fills it: the window as built.
    auto& w = app.openNew<accountingSetup>();
    EXPECT_EQ(w.title(), "Accounting Setup");
    EXPECT_EQ(w.width(), 616);
    EXPECT_EQ(w.height(), 526);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.defaultButton(), nullptr) << "Return does not press OK";
    EXPECT_EQ(w.cancelButton(), nullptr) << "Escape does not close the window";
    // The first popup has one row per tax, and the second has one more for having no second tax.
    // Before the stored names are loaded, the rows carry plain numbers, which is why both popups
    // show "1".
    EXPECT_EQ(w.defTax1->listCount(), 12);
    EXPECT_EQ(w.defTax2->listCount(), 13);
    EXPECT_EQ(w.defTax2->list(12), "No second tax");
    EXPECT_EQ(w.defTax1->text(), "1");
    EXPECT_EQ(w.defTax2->text(), "1");
    EXPECT_FALSE(w.invHdrPrint->value());
    EXPECT_EQ(w.tx[3]->text(), "");

    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table;
    std::vector<std::string> order;
    for (int i = 0; i < 12; ++i) {
        const bool right = i >= 6;
        // The twelve taxes stand in two columns of six. For i = 7 the row is 1, so top is 41 + 31
        // = 72 in the right column, and its labels are StaticText15 and StaticText16.
        const int top = 41 + 31 * (i % 6);
        const std::string n = std::to_string(i);
        table.push_back({"StaticText" + std::to_string(2 * i + 1), K::Label, std::to_string(i + 1), right ? 322 : 20,
                         top + 1, 22, 20});
        table.push_back({"taxDesc[" + n + "]", K::TextField, {}, right ? 349 : 47, top, 139, 22});
        table.push_back({"tx[" + n + "]", K::TextField, {}, right ? 497 : 195, top, 63, 22});
        table.push_back({"StaticText" + std::to_string(2 * i + 2), K::Label, "%", right ? 565 : 263, top + 1, 22, 20});
        order.push_back("taxDesc[" + n + "]");
        order.push_back("tx[" + n + "]");
    }
    const std::vector<ControlSpec> rest = {
        {"StaticText25", K::Label, "Days since invoice before interest is charged", 18, 243, 165, 35},
        {"StaticText26", K::Label, "Days since invoice that payment is due", 18, 282, 165, 35},
        {"StaticText27", K::Label, "Past due interest rate", 18, 321, 152, 20},
        {"StaticText28", K::Label, "Text for bottom of invoice 1", 18, 396, 85, 25},
        {"StaticText29", K::Label, "Text for bottom of invoice 2", 18, 434, 85, 24},
        {"lateDays", K::TextField, {}, 195, 256, 63, 22},
        {"due", K::TextField, {}, 195, 288, 63, 22},
        {"interestRate", K::TextField, {}, 195, 320, 63, 22},
        {"StaticText30", K::Label, "% per month", 263, 322, 89, 20},
        {"invHdrPrint", K::CheckBox, "Use header on invoice", 18, 360, 173, 20},
        {"textInvBottom[0]", K::TextField, {}, 115, 397, 373, 22},
        {"textInvBottom[1]", K::TextField, {}, 115, 436, 373, 22},
        {"GroupBox1", K::GroupBox, "", 353, 245, 243, 134},
        {"StaticText31", K::Label, "Sales tax", 360, 258, 70, 20},
        {"StaticText32", K::Label, "Sales tax 2", 360, 297, 70, 20},
        {"compTax", K::CheckBox, "Tax 2 on subtotal plus tax 1", 361, 337, 226, 20},
        {"defTax1", K::PopupMenu, {}, 436, 257, 151, 20},
        {"defTax2", K::PopupMenu, {}, 436, 296, 151, 20},
        {"Ok", K::PushButton, "OK", 507, 476, 80, 20},
        {"StaticText33", K::Label, "Description", 47, 14, 139, 20},
        {"StaticText34", K::Label, "Tax", 198, 14, 60, 20},
        {"StaticText35", K::Label, "Description", 349, 14, 139, 20},
        {"StaticText36", K::Label, "Tax", 500, 14, 60, 20},
        {"Line1", K::Line, {}},
        {"StaticText37", K::Label, "Defaults", 263, 229, 89, 20},
        {"Rectangle1", K::Rectangle, {}, 611, 0, 5, 525},
        {"Rectangle2", K::Rectangle, {}, -1, 521, 615, 5},
        {"StaticText38", K::Label, "Cash acct #", 18, 477, 75, 20},
        {"StaticText39", K::Label, "Acct for removals", 305, 477, 108, 20},
        {"cashFld", K::TextField, {}, 115, 476, 63, 22},
        {"trashFld", K::TextField, {}, 425, 476, 63, 22},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    expectInventory(w, table);
    // The keyboard order differs from the order of the controls in the table above: the bottom
    // texts come before the tax defaults, and OK comes after the two account numbers.
    for (const char* n : {"lateDays", "due", "interestRate", "invHdrPrint", "textInvBottom[0]", "textInvBottom[1]",
                          "compTax", "defTax1", "defTax2", "cashFld", "trashFld", "Ok"})
        order.push_back(n);
    expectTabOrder(w, order);
    EXPECT_EQ(w.StaticText28->textSize(), 11);
    EXPECT_EQ(w.StaticText25->textSize(), 12);
    EXPECT_TRUE(w.Ok->bold());

    // Tab from the bottom of the left column goes to the top of the right
    // one, and from the last rate to the terms.
    drv.focus(*w.tx[5]);
    drv.tab();
    EXPECT_EQ(w.focus(), static_cast<kb::ui::Control*>(w.taxDesc[6]));
    drv.focus(*w.tx[11]);
    drv.tab();
    EXPECT_EQ(w.focus(), static_cast<kb::ui::Control*>(w.lateDays));
}

TEST_F(AccountingSetupTest, ShowsTheStoredSettings) {
    auto& w = open();
    EXPECT_EQ(w.taxDesc[0]->text(), "Tax 1");
    EXPECT_EQ(w.tx[0]->text(), "8.25");
    EXPECT_EQ(w.tx[1]->text(), "1.001");
    EXPECT_EQ(w.tx[2]->text(), "0.0");
    ASSERT_EQ(w.defTax1->listCount(), 12);
    ASSERT_EQ(w.defTax2->listCount(), 13);
    // A popup row stands for a tax by its position. Leaving out the unnamed fifth tax would shift
    // the later rows, and choosing one of them would store the number of its neighbour.
    EXPECT_EQ(w.defTax1->list(4), "") << "an empty name keeps its row";
    // The row is the stored number less one: 2 selects row 1, "Tax 2", and 13 selects row 12.
    EXPECT_EQ(w.defTax1->text(), "Tax 2");
    EXPECT_EQ(w.defTax2->text(), "No second tax");
    EXPECT_TRUE(w.invHdrPrint->value()) << "a stored 2 shows checked";
    EXPECT_TRUE(w.compTax->value());
    EXPECT_EQ(w.lateDays->text(), "30");
    EXPECT_EQ(w.due->text(), "15");
    EXPECT_EQ(w.interestRate->text(), "1.5");
    // textInvBottom[0] shows element 1, not element 0. Mixing up the two would show "slot zero"
    // here.
    EXPECT_EQ(w.textInvBottom[0]->text(), "Thank you for your business") << "bottom text 1 is element 1";
    EXPECT_EQ(w.textInvBottom[1]->text(), "");
    EXPECT_EQ(w.cashFld->text(), "1010");
    EXPECT_EQ(w.trashFld->text(), "1200");

    // Gaining the focus selects the whole rate, so typing replaces it.
    drv.focus(*w.tx[0]);
    drv.type("6.5");
    EXPECT_EQ(w.tx[0]->text(), "6.5");
}

TEST_F(AccountingSetupTest, OkWritesEveryFieldAndKeepsTheRest) {
    const std::string before = h.stdsBytes();
    auto& w = open();
    // The edits cover a new rate, an emptied rate, an overlong name and texts, a cleared check
    // box, both popups and one account number. The other fields are left alone to see that OK
    // writes their old values back.
    enter(*w.tx[2], "7.125");
    enter(*w.tx[3], kb::ui::keys::Backspace);  // empty rate
    const std::string longName(45, 'N');
    w.taxDesc[4]->setText(longName);           // pasted beyond the slot
    enter(*w.interestRate, "1.75");
    enter(*w.due, "45");
    const std::string longText(90, 'b');
    w.textInvBottom[0]->setText("Pay within 30 days");
    w.textInvBottom[1]->setText(longText);
    drv.click(*w.invHdrPrint);   // off
    // The popups take rows counted from 0. Row 11 is stored as 12 and row 0 as 1, as the checks on
    // kDefTax1 and kDefTax2 expect.
    drv.choose(*w.defTax1, 11);
    drv.choose(*w.defTax2, 0);
    enter(*w.cashFld, "2020");
    drv.click(*w.Ok);
    ASSERT_FALSE(w.isOpen());

    const std::string img = h.stdsBytes();
    // The file has fixed offsets, so its size must not change however long the entered texts are.
    ASSERT_EQ(img.size(), before.size());
    EXPECT_EQ(int32At(img, kSalesTax), 8250) << "an untouched rate comes back";
    EXPECT_EQ(int32At(img, kSalesTax + 4), 1001);
    // 7.125 times 1000 is 7125, at the third rate, eight bytes into the array. The emptied fourth
    // rate is stored as 0.
    EXPECT_EQ(int32At(img, kSalesTax + 8), 7125);
    EXPECT_EQ(int32At(img, kSalesTax + 12), 0);
    for (int k = 12; k <= 55; ++k) EXPECT_EQ(int32At(img, kSalesTax + 4 * k), 100 + k) << "unused rate " << k;
    // taxDesc[4] is entry 5 of row 6. Its slot holds a length byte and 41 characters, so the 45
    // letters are cut and the length byte is 0x29, which is 41.
    EXPECT_EQ(img.substr(mitemOffset(6, 5), 42), "\x29" + std::string(41, 'N')) << "a name is cut to its slot";
    EXPECT_EQ(img.substr(mitemOffset(6, 1), 6), "\x05Tax 1");
    EXPECT_DOUBLE_EQ(doubleAt(img, kInterestRate), 1.75);
    EXPECT_DOUBLE_EQ(doubleAt(img, kLateDays), 30);
    EXPECT_DOUBLE_EQ(doubleAt(img, kDueDays), 45);
    EXPECT_DOUBLE_EQ(doubleAt(img, kDefTax1), 12);
    EXPECT_DOUBLE_EQ(doubleAt(img, kDefTax2), 1);
    EXPECT_DOUBLE_EQ(doubleAt(img, kCompTax), 1);
    EXPECT_EQ(int16At(img, kInvHdrPrint), 0);
    // The length byte of slot 1 is checked apart from its characters, which start 81 bytes into
    // the text area. "Pay within 30 days" has 18 characters.
    EXPECT_EQ(img.at(kBottomLen + 1), 18);
    EXPECT_EQ(img.substr(kBottomText + 81, 18), "Pay within 30 days");
    EXPECT_EQ(img.at(kBottomLen + 2), 80) << "a longer text keeps 80 characters";
    // An 81-byte slot takes 80 characters, and the last byte stays zero. This also shows that the
    // long text did not run into slot 3.
    EXPECT_EQ(img.substr(kBottomText + 2 * 81, 81), std::string(80, 'b') + std::string(1, '\0'));
    EXPECT_EQ(img.at(kBottomLen + 0), 9) << "slot 0 is not the window's";
    EXPECT_EQ(img.substr(kBottomText + 3 * 81, 10), "slot three");
    EXPECT_EQ(int32At(img, kCashAcct), 2020);
    EXPECT_EQ(int32At(img, kRemovalAcct), 1200);

    // Opened again, the window shows what was stored.
    auto& v = open();
    EXPECT_EQ(v.tx[2]->text(), "7.125");
    EXPECT_EQ(v.textInvBottom[1]->text(), longText.substr(0, 80));
    EXPECT_EQ(v.defTax1->text(), "Tax 12");
}

TEST_F(AccountingSetupTest, OkUnchangedRoundTripsAndStoredFlagsSettle) {
    // invHdrPrint 2 shows checked and stores 1; a stored 0 default tax shows
    // no row and stores 0 again; 13 stays "No second tax".
    app.std.set_defTax1(0);
    saveStandards();
    auto& w = open();
    // A stored 0 is one less than the first row, so the list index is -1 and nothing is selected.
    // OK adds the one back and writes 0, instead of silently choosing the first tax.
    EXPECT_EQ(w.defTax1->listIndex(), -1);
    drv.click(*w.Ok);
    const std::string img = h.stdsBytes();
    // The check box can only say on or off, so the stored 2 becomes 1 although the user changed
    // nothing. The header flag is therefore the one seeded value that an OK without edits is
    // expected to alter here.
    EXPECT_EQ(int16At(img, kInvHdrPrint), 1);
    EXPECT_DOUBLE_EQ(doubleAt(img, kDefTax1), 0);
    EXPECT_DOUBLE_EQ(doubleAt(img, kDefTax2), 13);
    EXPECT_EQ(int32At(img, kSalesTax), 8250);
    EXPECT_EQ(int32At(img, kSalesTax + 4), 1001);
    EXPECT_DOUBLE_EQ(doubleAt(img, kInterestRate), 1.5);
    EXPECT_EQ(img.substr(kBottomText + 81, 27), "Thank you for your business");
}

TEST_F(AccountingSetupTest, CloseBoxStoresNothingAndEveryPressOpensAnotherWindow) {
    const std::string before = h.stdsBytes();
    auto& first = open();
    enter(*first.tx[0], "9");
    auto& second = open();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.isOpen());
    // Each window keeps its entries in its own controls. The second is filled from the stored rate
    // of 8250 and so shows 8.25 while the first still holds the typed 9.
    EXPECT_EQ(first.tx[0]->text(), "9");
    EXPECT_EQ(second.tx[0]->text(), "8.25");
    drv.closeBox(second);
    drv.closeBox(first);
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_EQ(app.dig.salesTax(0), 8250);
}

TEST_F(AccountingSetupTest, ARateBeyondItsFieldIsRefusedAndNothingIsStored) {
    const std::string before = h.stdsBytes();
    auto& w = open();
    // A valid edit goes in with the bad rate. If OK stored fields as it read them, the due days
    // could change before the rate is refused; the last check expects the old 15 in memory.
    enter(*w.due, "60");
    // At 1000 units per per cent this rate would need 9,999,999,000, far above the 2,147,483,647
    // that a four-byte signed integer can hold.
    enter(*w.tx[0], "9999999");
    backend.dialogs.expectMsgBox("is out of range for the rate of sales tax 1");
    drv.click(*w.Ok);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.tx[0]->text(), "9999999");
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_DOUBLE_EQ(app.std.dueDays(), 15) << "nothing half-stored";
}

} // namespace
} // namespace kbtest
