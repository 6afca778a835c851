// The cost-per-click and budgeted-hourly-rate windows, reached by "Adjust
// Rates": their controls and keyboard order, every field's place and scale
// in the standards file, the minimum markup and its warnings, and what they
// refuse.

#include "DigitalTestSupport.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/digital/BHR.h"
#include "setup/digital/costPerClick.h"
#include "setup/digital/selectCopier.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::BHR;
using kb::setup::costPerClick;
using K = kb::ui::ControlKind;
using kb::SATextField;

// Opens the cost-per-click or the hourly-rate window from the pricing window, types into it and
// checks the stored numbers by their place in the standards file. The fixture prices odd printers
// by click and even ones by the hour, so the printer number decides which window comes up. Both
// windows keep speeds, setup, RIP, toner and discount in the same arrays, each under its own
// printer's element. The click window also works out a minimum markup while the user types, which
// depends on the digital markup and on the price mode.
class DigitalRateWindowsTest : public DigitalTest {
protected:
    // Both windows refuse zero clicks or hours, so the printers stored in these tests get a number
    // for them here; without it OK would be refused before a test reached its point.
    void SetUp() override {
        DigitalTest::SetUp();
        for (int n = 1; n <= 6; ++n) app.dig.set_priceMethod(n, n % 2 ? 2 : 3);  // 1, 3, 5 by click
        // The new price mode shows the low quantity bump and the minimum markup. It has no printer
        // number: one setting holds for all printers.
        app.dig.set_newCpcMode(1);
        app.dig.set_clickSlide(1, 10000);
        app.dig.set_clickSlide(3, 10000);
        app.dig.set_slideHr(2, 100);
        app.dig.set_slideHr(4, 100);
        // Click costs are stored times 5000, so 175 is 0.035; the discount is stored times 50, so
        // 250 is 5 %.
        app.dig.set_cpcColor(1, 175);
        app.dig.set_prodDisc(1, 250);
        // Toner is stored times 50000: 12 is 0.00024 and 6 is 0.00012, both finer than the four
        // decimals shown. Elements 1 to 6 are black toner and 7 to 12 colour.
        app.dig.set_toner(7, 12);     // colour toner of printer 1
        app.dig.set_toner(1, 6);      // finer than its pattern
        // The pricing counts two clicks for a 2, but the check box can store just 0 or 1; this
        // tells a stored 2 from a box that was ticked and saved.
        app.dig.set_tabloid2Clicks(1, 2);
        app.dig.set_lowQtyHinge(1, -5);
        // Printers 3 and 4 are the ones the refusal tests use; they need speeds above 0 so that
        // typing 0 is a change.
        for (int n : {3, 4}) {
            app.dig.set_cpmBwLetter(n, 50);
            app.dig.set_cpmClrTab(n, 25);
            app.dig.set_cpmBwTab(n, 25);
        }
        saveStandards();
    }
    // Opens the rate window of printer n (1..6) as the user does.
    template <class W>
    W& openRates(int n) {
        // The printer must be chosen before Adjust Rates is clicked, since that opens the window
        // for the printer shown and its method. W has to fit: costPerClick for an odd n, BHR for
        // an even one, or the cast gives null.
        auto& pricing = openBy<kb::setup::selectCopier>(mainWindow().Rates);
        drv.choose(*pricing.copierPop, n - 1);
        drv.click(*pricing.adjustRatesBtn);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr);
        // The pricing window is closed so that a test is left with the rate window, which is then
        // brought to the front for typing.
        drv.closeBox(pricing);
        drv.activate(*w);
        return *w;
    }
};

TEST_F(DigitalRateWindowsTest, CostPerClickInventoryAndKeyboardOrder) {
    costPerClick& w = openRates<costPerClick>(1);
    EXPECT_EQ(w.title(), "Cost Per Click");
    EXPECT_EQ(w.width(), 629);
    EXPECT_EQ(w.height(), 540);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    // The four numbers are left, top, width and height: Rectangle1 starts at 535 and is 5 high,
    // which ends at the window's height of 540.
    expectInventory(w, {
        {"GroupBox1", K::GroupBox, "Discount", 34, 316, 374, 94},
        {"StaticText19", K::Label, "Clicks for\nmax discount", 212, 356, 102, 37},
        {"slide", K::TextField, std::nullopt, 146, 359, 50, 22},
        {"clickSlide", K::TextField, std::nullopt, 324, 359, 60, 22},
        {"Rectangle1", K::Rectangle, std::nullopt, -1, 535, 629, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 624, 0, 5, 537},
        {"StaticText1", K::Label, "Name", 119, 14, 100, 20},
        {"StaticText2", K::Label, "Cost per click color ($)", 32, 46, 187, 20},
        {"StaticText3", K::Label, "Cost per click B/W ($)", 32, 78, 187, 20},
        {"StaticText4", K::Label, "Cost per click blank ($)", 32, 110, 187, 20},
        {"StaticText5", K::Label, "Color copies/min. letter size", 32, 142, 187, 20},
        {"StaticText6", K::Label, "Color copies/min. tabloid size", 17, 174, 202, 20},
        {"StaticText7", K::Label, "B/W copies/min. letter size", 17, 206, 202, 20},
        {"StaticText8", K::Label, "B/W copies/min. tabloid size", 17, 238, 202, 20},
        {"StaticText9", K::Label, "Basic setup charge ($)", 17, 270, 202, 20},
        {"StaticText10", K::Label, "Rip/job ($)", 353, 72, 151, 20},
        {"StaticText11", K::Label, "Rip/page from file ($)", 353, 121, 151, 20},
        {"StaticText12", K::Label, "Rip/page from hardcopy ($)", 338, 171, 166, 20},
        {"StaticText13", K::Label, "B/W toner ($)", 338, 220, 166, 20},
        {"StaticText14", K::Label, "Color toner ($)", 341, 270, 163, 20},
        {"StaticText15", K::Label, "regardless of # of page", 374, 92, 130, 17},
        {"StaticText16", K::Label, "per click 10% coverage", 366, 239, 138, 15},
        {"StaticText17", K::Label, "per click 10% coverage", 374, 289, 130, 15},
        {"StaticText18", K::Label, "Sliding scale\nproductivity\ndiscount %", 41, 345, 93, 50},
        {"printer", K::Label, "Docucolor", 231, 14, 171, 20},
        {"cpcOnlyClr", K::TextField, std::nullopt, 231, 45, 80, 22},
        {"cpcOnlyBW", K::TextField, std::nullopt, 231, 77, 80, 22},
        {"cpcOnlyBlank", K::TextField, std::nullopt, 231, 109, 80, 22},
        {"cpmClrLetter", K::TextField, std::nullopt, 231, 141, 80, 22},
        {"cpmClrTab", K::TextField, std::nullopt, 231, 173, 80, 22},
        {"cpmBwLetter", K::TextField, std::nullopt, 231, 205, 80, 22},
        {"cpmBwTab", K::TextField, std::nullopt, 231, 237, 80, 22},
        {"basicSetup", K::TextField, std::nullopt, 231, 269, 80, 22},
        {"tabloid2ClicksBtn", K::CheckBox, "Tabloid charges 2 clicks", 414, 39, 179, 20},
        {"ripPerFile", K::TextField, std::nullopt, 516, 71, 80, 22},
        {"ripPerPageFile", K::TextField, std::nullopt, 516, 119, 80, 22},
        {"ripPerPageHard", K::TextField, std::nullopt, 516, 170, 80, 22},
        {"bwToner", K::TextField, std::nullopt, 516, 219, 80, 22},
        {"clrToner", K::TextField, std::nullopt, 516, 269, 80, 22},
        {"showTable", K::PushButton, "Show Table", 496, 316, 97, 20},
        {"OK", K::PushButton, "OK", 513, 461, 80, 20},
        {"GroupBox2", K::GroupBox, "Low Quantity Bump", 34, 434, 374, 60},
        {"LQfixedPercent", K::TextField, std::nullopt, 145, 461, 50, 22},
        {"lowQtyFld", K::TextField, std::nullopt, 327, 462, 60, 22},
        {"StaticText20", K::Label, "Max Increase", 47, 464, 87, 20},
        {"StaticText21", K::Label, "Click Hinge", 237, 463, 87, 20},
        {"StaticText22", K::Label, "%", 207, 461, 18, 22},
        {"oldCPCBtn", K::CheckBox, "Use old CPC price mode", 34, 503, 191, 20},
        {"StaticText23", K::Label, "Min. Markup", 407, 390, 80, 31},
        {"resultMkup", K::TextField, std::nullopt, 419, 359, 60, 22},
    });
    // The keyboard goes down the left column, then the right one, and ends with the discount, the
    // bump and OK; it does not follow the order of the inventory.
    expectTabOrder(w, {"cpcOnlyClr", "cpcOnlyBW", "cpcOnlyBlank", "cpmClrLetter", "cpmClrTab", "cpmBwLetter",
                       "cpmBwTab", "basicSetup", "tabloid2ClicksBtn", "ripPerFile", "ripPerPageFile",
                       "ripPerPageHard", "bwToner", "clrToner", "showTable", "slide", "clickSlide",
                       "LQfixedPercent", "lowQtyFld", "oldCPCBtn", "resultMkup", "OK"});
    // The field is an outcome, not an entry: the user can reach it with the keyboard but cannot
    // type into it.
    EXPECT_TRUE(w.resultMkup->readOnly());
    EXPECT_EQ(w.cpcOnlyClr->format(), "0.000");
    EXPECT_EQ(w.bwToner->format(), "##.0000");
    EXPECT_FALSE(w.oldCPCBtn->helpTag().empty());
    // Shown through the patterns: 175 as 0.035, the colour toner from
    // element n + 6 (0.00024 to four decimals); a negative number keeps its
    // sign where the pattern writes none.
    EXPECT_EQ(w.cpcOnlyClr->text(), "0.035");
    EXPECT_EQ(w.slide->text(), "5.0");
    EXPECT_EQ(w.clrToner->text(), ".0002");
    // The hinge is a plain count without a scale, so the stored -5 is shown as it is.
    EXPECT_EQ(w.lowQtyFld->text(), "-5");
    EXPECT_TRUE(w.tabloid2ClicksBtn->value()) << "a stored 2 counts two clicks in the pricing";
    EXPECT_FALSE(w.oldCPCBtn->value());
    EXPECT_TRUE(w.GroupBox2->visible());
    // A field selects its whole text when it gets the focus.
    drv.focus(*w.cpcOnlyBW);
    // The other tests rely on this when they type over an old number without deleting it first.
    EXPECT_EQ(w.cpcOnlyBW->selLength(), w.cpcOnlyBW->length());
}

// Every field of the cost-per-click window: where it is stored and at which
// scale, typed and confirmed.
TEST_F(DigitalRateWindowsTest, CostPerClickFieldsReachTheirPlaceInTheFile) {
    // Printer 3 is used, so a store that forgot the printer and wrote to element 1 would be caught
    // by the last check.
    costPerClick& w = openRates<costPerClick>(3);
    struct Case {
        SATextField* field;
        const char* typed;
        std::size_t offset;  // in the digital standards
        int element;
        std::int32_t stored;
    };
    // The scales can be read off the rows: 0.043 x 5000 = 215 for click and page costs, 7.25 x 500
    // = 3625 for setup and RIP per job, 2.3 x 50 = 115 for percentages, 0.0012 x 50000 = 60 for
    // toner. Speeds and clicks are stored as typed. Colour toner goes to element 3 + 6 = 9.
    const Case cases[] = {
        {w.cpcOnlyClr, "0.35", 4788, 3, 1750},     {w.cpcOnlyBW, "0.043", 4816, 3, 215},
        {w.cpcOnlyBlank, "0.01", 4844, 3, 50},     {w.cpmClrLetter, "60", 4872, 3, 60},
        {w.cpmClrTab, "30", 4900, 3, 30},          {w.cpmBwLetter, "70", 4928, 3, 70},
        {w.cpmBwTab, "35", 4956, 3, 35},           {w.basicSetup, "7.25", 4984, 3, 3625},
        {w.slide, "2.3", 5012, 3, 115},            {w.clickSlide, "5000", 5068, 3, 5000},
        {w.ripPerPageFile, "0.1", 5236, 3, 500},   {w.ripPerPageHard, "0.15", 5264, 3, 750},
        {w.bwToner, "0.0012", 5348, 3, 60},        {w.clrToner, "0.0048", 5348, 9, 240},
        {w.ripPerFile, "5", 5558, 3, 2500},        {w.LQfixedPercent, "20", 7530, 3, 1000},
    };
    for (const Case& c : cases) enter(*c.field, c.typed);
    // The hinge is an Int16, so it stays out of the table, whose loop reads Int32 values.
    enter(*w.lowQtyFld, "1000");
    drv.click(*w.tabloid2ClicksBtn);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    for (const Case& c : cases) EXPECT_EQ(int32At(img, digInt32(c.offset, c.element)), c.stored) << c.field->name();
    EXPECT_EQ(int16At(img, digInt16(7516, 3)), 1000);
    EXPECT_EQ(int16At(img, digInt16(5196, 3)), 1);
    // The mode is a single byte for the whole file, with no element number.
    EXPECT_EQ(img.at(kDigBlock + 5428), 1) << "new price mode";
    // 175 is the fixture's number for printer 1, next to the 1750 just stored for printer 3.
    EXPECT_EQ(int32At(img, digInt32(4788, 1)), 175) << "printer 1 untouched";
}

TEST_F(DigitalRateWindowsTest, MinimumMarkupOfTheWorkedExamples) {
    // The markup is stored times 500: 17500 / 500 = 35.
    app.dig.set_dMarkup(17500);  // 35 %
    costPerClick& w = openRates<costPerClick>(3);
    // Printer 3 has no discount yet, so the minimum is the markup itself. With a discount the two
    // percentages are subtracted: 35 - 10 = 25.
    EXPECT_EQ(w.resultMkup->text(), "35.0");
    enter(*w.slide, "10");
    EXPECT_EQ(w.resultMkup->text(), "25.0");
    // The discount reaches the markup at the second key, not the first.
    enter(*w.slide, "3");
    EXPECT_EQ(w.resultMkup->text(), "32.0");
    // The box is announced between the two keys because the warning comes with the second one: the
    // field then holds 35, and 35 - 35 leaves 0.0.
    backend.dialogs.expectMsgBox(kb::setup::kDiscountWarning);
    drv.type("5");
    EXPECT_EQ(w.resultMkup->text(), "0.0");
    // Nothing pending means that the warning did come up.
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    // The discount goes back to 10 so that the minimum stays at 25 and just the bump can warn from
    // here on.
    enter(*w.slide, "10");
    // 35 + 65 is not below 100; 35 + 64 is.
    enter(*w.LQfixedPercent, "6");
    // The first key made the bump 6, and 35 + 6 = 41 is quiet; the 5 makes it 65 and the sum
    // reaches 100.
    backend.dialogs.expectMsgBox(kb::setup::kLowQtyBumpWarning);
    drv.type("5");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    enter(*w.LQfixedPercent, "64");
    // Neither warning stops OK.
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    // The last discount typed was 10, stored as 10 x 50 = 500.
    EXPECT_EQ(app.dig.prodDisc(3), 500);
}

TEST_F(DigitalRateWindowsTest, MarkupOf100OrMoreShowsNoMinimum) {
    app.dig.set_dMarkup(50000);
    // A markup of 100 % reaches the limit without any bump, so the warning comes while the window
    // opens and has to be announced before that.
    backend.dialogs.expectMsgBox(kb::setup::kLowQtyBumpWarning);
    costPerClick& w = openRates<costPerClick>(3);
    EXPECT_EQ(w.resultMkup->text(), "");
}

TEST_F(DigitalRateWindowsTest, OldPriceModeHidesTheBumpAndTheMinimum) {
    // The mode is set in memory before the window opens, because the window chooses what to hide
    // as it comes up.
    app.dig.set_newCpcMode(0);
    app.dig.set_dMarkup(1000);  // 2 %: the minimum would warn in the new mode
    // A discount of 10 % against a markup of 2 % makes the minimum 2 - 10 = -8. No box is
    // announced for the opening, so the old mode must stay quiet about it.
    app.dig.set_prodDisc(3, 500);
    costPerClick& w = openRates<costPerClick>(3);
    EXPECT_TRUE(w.oldCPCBtn->value());
    for (kb::ui::Control* c : std::vector<kb::ui::Control*>{w.resultMkup, w.StaticText23, w.LQfixedPercent, w.lowQtyFld,
                                                            w.GroupBox2, w.StaticText20, w.StaticText21, w.StaticText22})
        EXPECT_FALSE(c->visible()) << c->name();
    // The discount belongs to both price modes, so its group must not go away with the bump.
    EXPECT_TRUE(w.GroupBox1->visible());
    EXPECT_TRUE(w.StaticText18->visible());
    // Unticked: shown again, and the minimum worked out at once.
    backend.dialogs.expectMsgBox(kb::setup::kDiscountWarning);
    drv.click(*w.oldCPCBtn);
    EXPECT_TRUE(w.GroupBox2->visible());
    EXPECT_EQ(w.resultMkup->text(), "-8.0");
    drv.click(*w.oldCPCBtn);
    // The old mode does not work out a minimum, so no second warning is announced for this click.
    EXPECT_EQ(w.resultMkup->text(), "-8.0") << "ticking keeps the last text";
    drv.click(*w.OK);
    // OK with the box ticked stores 0, the old mode, into the single mode byte.
    EXPECT_EQ(h.stdsBytes().at(kDigBlock + 5428), 0);
}

TEST_F(DigitalRateWindowsTest, CostPerClickRefusals) {
    const std::string before = h.stdsBytes();
    costPerClick& w = openRates<costPerClick>(3);
    struct Case {
        SATextField* field;
        std::string typed;
        const char* message;
    };
    // An empty field counts as zero clicks, and so does 0.5, as the number is kept whole. 40000
    // does not fit the hinge's Int16, and 500000 x 5000 does not fit an Int32.
    const Case cases[] = {
        {w.clickSlide, kb::ui::keys::Backspace, "Sliding scale clicks may not be set to zero, however you can zero the percentage."},
        {w.clickSlide, "0.5", "Sliding scale clicks may not be set to zero, however you can zero the percentage."},
        {w.lowQtyFld, "40000", "\"40000\" is out of range for Click Hinge. Please enter a number from 0 to 32767."},
        {w.cpmBwLetter, "0", "B/W copies/min. letter size must be more than 0."},
        {w.cpmClrTab, "0", "Color copies/min. tabloid size must be more than 0."},
        {w.cpcOnlyClr, "500000", "\"500000\" is out of range for Cost per click color ($)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The entry is put back after each refusal; a bad one left behind could bring up its own
        // message in the next round.
        const std::string was = c.field->text();
        enter(*c.field, c.typed);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OK);
        EXPECT_TRUE(w.isOpen());
        // The refused entry stays for the user to correct. For Backspace that is an empty field,
        // since the key deletes the selected text.
        EXPECT_EQ(c.field->text(), c.typed == kb::ui::keys::Backspace ? "" : c.typed);
        EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
        enter(*c.field, was);
    }
    // Show Table has its own wording for zero clicks, different from the one OK gives in the table
    // above.
    backend.dialogs.expectMsgBox(
        "Clicks for max discount may not be zero, however you can set the max discount to zero if you wish to "
        "disable the quantity discount");
    enter(*w.clickSlide, "0");
    drv.click(*w.showTable);
    // Show Table sets gsample to 1 on its way to the grid, so 0 shows that the refusal came first.
    EXPECT_EQ(app.gsample, 0);
    // With the clicks set, Show Table stores, writes and leads to the grid.
    enter(*w.clickSlide, "2000");
    drv.click(*w.showTable);
    // The price grid opened by Adjust Rates has gsample 0, and the one opened from here has 1.
    EXPECT_EQ(app.gsample, 1);
    EXPECT_EQ(drv.front().title(), "Copy/Digital Price Grid");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(int32At(h.stdsBytes(), digInt32(5068, 3)), 2000);
}

TEST_F(DigitalRateWindowsTest, ColourSpeedsOfABlackAndWhitePrinterMayBeZero) {
    // Flag 1 marks the printer as black-and-white. The colour speeds are then not demanded, while
    // the black-and-white speed below is still typed as a number above 0.
    app.dig.set_colorCapable(3, 1);
    costPerClick& w = openRates<costPerClick>(3);
    enter(*w.cpmClrLetter, "0");
    enter(*w.cpmBwLetter, "45");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(app.dig.cpmBwLetter(3), 45);
}

TEST_F(DigitalRateWindowsTest, MetricCaptions) {
    // Mode 2 is metric: letter becomes A4 and tabloid A3 in the captions.
    app.unitMode = 2;
    // The setting holds C\H\F with single backslashes, which must be gone from the caption: it
    // reads CHF.
    app.currencySymbol = "C\\H\\F";
    costPerClick& c = openRates<costPerClick>(3);
    EXPECT_EQ(c.StaticText5->text(), "Color copies/min. A4 size");
    EXPECT_EQ(c.StaticText8->text(), "B/W copies/min. A3 size");
    EXPECT_EQ(c.tabloid2ClicksBtn->caption(), "A3 charges 2 clicks");
    EXPECT_EQ(c.StaticText2->text(), "Cost per click color (CHF)");
    // The click window is still open here; the second window must take its captions from the same
    // settings.
    BHR& b = openRates<BHR>(2);
    EXPECT_EQ(b.StaticText2->text(), "Color copies/min. A4 size");
    EXPECT_EQ(b.StaticText5->text(), "B/W copies/min. A3 size");
    EXPECT_EQ(b.tab2clicks->caption(), "A3 charges 2 clicks");
}

TEST_F(DigitalRateWindowsTest, HourlyRateInventoryAndKeyboardOrder) {
    BHR& w = openRates<BHR>(2);
    EXPECT_EQ(w.title(), "Budgeted Hourly Rate");
    EXPECT_EQ(w.width(), 647);
    EXPECT_EQ(w.height(), 464);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    // The numbers are again left, top, width and height. Many names recur from the click window,
    // but with other captions and places, so the two tables cannot be shared.
    expectInventory(w, {
        {"GroupBox1", K::GroupBox, "Discount", 54, 336, 374, 94},
        {"StaticText16", K::Label, "Hours for\nmax discount", 224, 372, 102, 37},
        {"prodDisc", K::TextField, std::nullopt, 166, 379, 50, 22},
        {"slideHr", K::TextField, std::nullopt, 344, 379, 60, 22},
        {"Rectangle1", K::Rectangle, std::nullopt, -1, 459, 647, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 642, 0, 5, 464},
        {"statictext", K::Label, "Hourly rate $/hr.", 35, 47, 187, 20},
        {"StaticText2", K::Label, "Color copies/min. letter size", 35, 79, 187, 20},
        {"StaticText3", K::Label, "Color copies/min. tabloid size", 20, 111, 202, 20},
        {"StaticText4", K::Label, "B/W copies/min. letter size", 20, 143, 202, 20},
        {"StaticText5", K::Label, "B/W copies/min. tabloid size", 20, 175, 202, 20},
        {"StaticText6", K::Label, "Basic setup charge", 20, 207, 202, 20},
        {"StaticText7", K::Label, "Rip/job", 373, 220, 151, 20},
        {"StaticText8", K::Label, "Rip/page from file", 373, 264, 151, 20},
        {"StaticText9", K::Label, "Rip/page from hardcopy", 358, 308, 166, 20},
        {"StaticText10", K::Label, "B/W toner", 358, 88, 166, 20},
        {"StaticText11", K::Label, "Color toner", 361, 132, 163, 20},
        {"StaticText12", K::Label, "regardless of # of pages", 409, 240, 115, 11},
        {"StaticText13", K::Label, "per click 10% coverage", 409, 107, 115, 11},
        {"StaticText14", K::Label, "per click 10% coverage", 409, 151, 115, 11},
        {"StaticText15", K::Label, "Sliding scale\nproductivity\ndiscount %", 52, 365, 102, 50},
        {"BHRhourly", K::TextField, std::nullopt, 234, 46, 80, 22},
        {"cpmClrLetter", K::TextField, std::nullopt, 234, 78, 80, 22},
        {"cpmClrTab", K::TextField, std::nullopt, 234, 110, 80, 22},
        {"cpmBwLetter", K::TextField, std::nullopt, 234, 142, 80, 22},
        {"cpmBwTab", K::TextField, std::nullopt, 234, 174, 80, 22},
        {"basicSetup", K::TextField, std::nullopt, 234, 206, 80, 22},
        {"foldFactor", K::TextField, std::nullopt, 536, 44, 80, 22},
        {"BWtoner", K::TextField, std::nullopt, 536, 87, 80, 22},
        {"clrToner", K::TextField, std::nullopt, 536, 131, 80, 22},
        {"BHRcpc", K::TextField, std::nullopt, 536, 175, 80, 22},
        {"ripPerJob", K::TextField, std::nullopt, 536, 219, 80, 22},
        {"ripPerPageFile", K::TextField, std::nullopt, 536, 263, 80, 22},
        {"ripPerPageHard", K::TextField, std::nullopt, 536, 307, 80, 22},
        {"tab2clicks", K::CheckBox, "Tabloid charges 2 clicks", 54, 277, 179, 20},
        {"StaticText17", K::Label, "Name", 122, 14, 100, 20},
        {"printerName", K::Label, "Mono 1", 234, 14, 171, 20},
        {"StaticText1", K::Label, "Fold speed factor", 350, 45, 174, 20},
        {"StaticText19", K::Label, "Cost per click", 373, 175, 151, 20},
        {"StaticText20", K::Label, "in addition to other BHR charges", 373, 195, 151, 11},
        {"showTable", K::PushButton, "Show Table", 519, 359, 97, 20},
        {"OK", K::PushButton, "OK", 536, 410, 80, 20},
    });
    // The discount fields come first here, while in the click window they follow Show Table.
    expectTabOrder(w, {"prodDisc", "slideHr", "BHRhourly", "cpmClrLetter", "cpmClrTab", "cpmBwLetter", "cpmBwTab",
                       "basicSetup", "foldFactor", "BWtoner", "clrToner", "BHRcpc", "ripPerJob", "ripPerPageFile",
                       "ripPerPageHard", "tab2clicks", "showTable", "OK"});
    // Hours are stored times 50, so the fixture's 100 is shown as 2.0.
    EXPECT_EQ(w.slideHr->text(), "2.0");
}

TEST_F(DigitalRateWindowsTest, HourlyRateFieldsReachTheirPlaceInTheFile) {
    // Printer 4: its toners are elements 4 and 10.
    BHR& w = openRates<BHR>(4);
    struct Case {
        SATextField* field;
        const char* typed;
        std::size_t offset;
        int element;
        std::int32_t stored;
    };
    // Speeds, setup, RIP, toner and discount have the same offsets as in the click window, so a
    // printer keeps them when its method changes. The hours at 5040 lie apart from the clicks at
    // 5068. By scale, 12.7 x 500 = 6350, 0.012 x 5000 = 60 and 8.2 x 50 = 410.
    const Case cases[] = {
        {w.BHRhourly, "12.7", 5292, 4, 6350},      {w.cpmClrLetter, "12", 4872, 4, 12},
        {w.cpmClrTab, "6", 4900, 4, 6},            {w.cpmBwLetter, "20", 4928, 4, 20},
        {w.cpmBwTab, "10", 4956, 4, 10},           {w.basicSetup, "4", 4984, 4, 2000},
        {w.foldFactor, "0.5", 5320, 4, 250},       {w.clrToner, "0.002", 5348, 10, 100},
        {w.BWtoner, "0.0004", 5348, 4, 20},        {w.BHRcpc, "0.012", 5400, 4, 60},
        {w.ripPerPageFile, "0.2", 5236, 4, 1000},  {w.ripPerPageHard, "0.3", 5264, 4, 1500},
        {w.prodDisc, "2.3", 5012, 4, 115},         {w.slideHr, "8.2", 5040, 4, 410},
        {w.ripPerJob, "3", 5558, 4, 1500},
    };
    for (const Case& c : cases) enter(*c.field, c.typed);
    // The box writes the same element as the tabloid box of the click window; one click turns it
    // from 0 to 1.
    drv.click(*w.tab2clicks);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    for (const Case& c : cases) EXPECT_EQ(int32At(img, digInt32(c.offset, c.element)), c.stored) << c.field->name();
    EXPECT_EQ(int16At(img, digInt16(5196, 4)), 1);
}

// A box stores what it shows: a stored 2 showed ticked (the pricing counts
// two clicks for it) and OK stores it as 1.
TEST_F(DigitalRateWindowsTest, BoxesStoreWhatTheyShow) {
    costPerClick& w = openRates<costPerClick>(1);
    EXPECT_TRUE(w.tabloid2ClicksBtn->value());
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    EXPECT_EQ(int16At(h.stdsBytes(), digInt16(5196, 1)), 1);
}

TEST_F(DigitalRateWindowsTest, HourlyRateRefusesHoursOfZero) {
    const std::string before = h.stdsBytes();
    BHR& w = openRates<BHR>(4);
    // This is the wording of Show Table; OK words the same refusal differently, so each case names
    // the button it clicks.
    const char* table =
        "Hours for max discount may not be zero, however you can set the max discount to zero if you wish to disable "
        "the quantity discount";
    struct Case {
        std::string typed;
        // True clicks OK, false clicks Show Table.
        bool ok;
        const char* message;
    };
    // Hours are judged by what would be stored: 0.005 x 50 = 0.25 becomes 0 and is refused like a
    // typed zero.
    const Case cases[] = {
        {kb::ui::keys::Backspace, true, "Sliding scale hours may not be set to zero, however you can zero the percentage."},
        {"0.0", true, "Sliding scale hours may not be set to zero, however you can zero the percentage."},
        {"0", false, table},
        // Hours that store as 0 would give the whole discount to every job.
        {"0.005", true, "Sliding scale hours may not be set to zero, however you can zero the percentage."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(*w.slideHr, c.typed);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(c.ok ? *w.OK : *w.showTable);
        EXPECT_TRUE(w.isOpen());
        // The entry is left in the field, and the next round simply types over it.
        EXPECT_EQ(w.slideHr->text(), c.typed == kb::ui::keys::Backspace ? "" : c.typed);
    }
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
    enter(*w.slideHr, "-1");
    enter(*w.cpmBwTab, "0");
    backend.dialogs.expectMsgBox("B/W copies/min. tabloid size must be more than 0.");
    drv.click(*w.OK);
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

// OK in either rate window without edits writes the file as it was, though
// values finer than their patterns are shown (toner 6 as 0.00012); only the
// ticked box with a stored 2 behind it stores what it shows, 1.
TEST_F(DigitalRateWindowsTest, OkWithoutEditsKeepsEveryByte) {
    // Not const, because the one change OK is expected to make is patched in before the final
    // comparison.
    std::string before = h.stdsBytes();
    costPerClick& c = openRates<costPerClick>(1);
    drv.focus(*c.cpcOnlyClr);
    // The window has 22 stops, so 25 tabs go all the way round and every field has gained and lost
    // the focus once. Printer 1 holds toner 6, which would come back as 5 if it were read from the
    // four decimals shown.
    for (int i = 0; i < 25; ++i) drv.tab();
    drv.click(*c.OK);
    ASSERT_FALSE(c.isOpen());
    BHR& b = openRates<BHR>(2);
    drv.focus(*b.prodDisc);
    // 18 stops here, so 20 tabs are again more than a full round.
    for (int i = 0; i < 20; ++i) drv.tab();
    drv.click(*b.OK);
    ASSERT_FALSE(b.isOpen());
    // Just the tabloid flag of printer 1 goes from 2 to 1. It is two bytes, high byte first, and
    // the length 2 keeps the leading zero byte in the string.
    before.replace(digInt16(5196, 1), 2, std::string("\0\x01", 2));
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

} // namespace
} // namespace kbtest
