// The printer pricing window: its controls and keyboard order, the printer
// it shows and stores, the cost and sell columns of the difficulty factors,
// the pricing-method buttons and the rate windows "Adjust Rates" opens.

#include "DigitalTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/digital/BHR.h"
#include "setup/digital/costPerClick.h"
#include "setup/digital/selectCopier.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::selectCopier;
using K = kb::ui::ControlKind;

// Drives the printer pricing window by clicks and typed text, then checks what it shows, what it
// leaves in app.dig and what reaches the standards file. The fixture gives printers 1, 2 and 3 the
// methods 1, 2 and 3, so a test gets the price grid, cost per click or hourly rate by choosing a
// printer. The pricing windows share app.gwhichCopier: choosing a printer sets it and a new window
// opens on it. Values are stored as scaled whole numbers, 5000 to the unit for click costs and 500
// for sheet sizes and percentages.
class DigitalPricingTest : public DigitalTest {
protected:
    // Printers 4 to 6 get no method here; the tests of a printer without one rely on that when
    // they expect priceMethod to be 0.
    void SetUp() override {
        DigitalTest::SetUp();
        app.dig.set_priceMethod(1, 1);
        app.dig.set_priceMethod(2, 2);
        app.dig.set_priceMethod(3, 3);
        // With the scales of 5000 and 500, 7500 is the blank cost 1.500 and 6500 the width 13.00.
        app.dig.set_cpcBlank(1, 7500);
        app.dig.set_maxWidth(1, 6500);
        app.dig.set_maxLength(1, 9500);
        // Slot 2 is row 1 of printer 1: the cost is 5250 / 5000 = 1.050 and the speed reduction
        // 6250 / 500 = 12.5 %.
        app.dig.set_cpcDif(2, 5250);
        app.dig.set_ddf(2, 6250);
        // Slots 1, 5, 9, 13, 17 and 21 are row 0 of the six printers, and 6 is row 1 of printer 2.
        // Each holds a different number, so a store into the wrong slot shows up.
        for (int d : {1, 5, 6, 9, 13, 17, 21}) app.dig.set_cpcDif(d, 1000 + d);
        // The cost-per-click window refuses to store zero clicks, so printer 2 needs a number here
        // before a test can click OK in that window.
        app.dig.set_clickSlide(2, 1000);
        app.dig.set_slideHr(3, 100);
        // Tests compare the bytes of the file before and after, so these values must be in it
        // before a window opens, or the first OK would count them as changes.
        saveStandards();
    }
    // Each call opens another window, even while an earlier one is open;
    // TwoWindowsNeverWriteIntoEachOthersPrinter needs both at once.
    selectCopier& openPricing() { return openBy<selectCopier>(mainWindow().Rates); }
};

TEST_F(DigitalPricingTest, InventoryAndKeyboardOrder) {
    selectCopier& w = openPricing();
    EXPECT_EQ(w.title(), "Select Printer/Copier");
    EXPECT_EQ(w.width(), 570);
    EXPECT_EQ(w.height(), 444);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    std::vector<ControlSpec> table = {
        {"GroupBox2", K::GroupBox, "Difficulty Factors"}, {"StaticText5", K::Label, "Description"},
        {"StaticText6", K::Label, "Extra per click"},      {"StaticText7", K::Label, "Speed reduction %"},
        {"StaticText8", K::Label, "Cost"},                 {"StaticText9", K::Label, "Sell"},
        {"GroupBox1", K::GroupBox, "Pricing Method"},      {"priceGridBtn", K::RadioButton, "Copy price grid"},
        {"perClickBtn", K::RadioButton, "Cost per click"}, {"BHRBtn", K::RadioButton, "Budgeted hourly rate"},
        {"Rectangle1", K::Rectangle, std::nullopt, 0, 439, 570, 5},
        {"Rectangle2", K::Rectangle, std::nullopt, 565, 0, 5, 444},
        {"copierPop", K::PopupMenu},                       {"StaticText1", K::Label, "Digital printer:"},
        {"StaticText2", K::Label, "Cost per click blank"}, {"cpcOnlyBlank", K::TextField},
        {"StaticText3", K::Label, "Max Sheet Size"},       {"StaticText4", K::Label, "X"},
        {"dwidth", K::TextField},                          {"dlength", K::TextField},
        {"adjustRatesBtn", K::PushButton, "Adjust Rates"}, {"OK", K::PushButton, "OK"}};
    // The inventory and the keyboard order share the names of the four factor rows, so one loop
    // fills both lists. The keyboard goes through the rows first, then the method buttons and the
    // rest.
    std::vector<std::string> order;
    for (int j = 0; j < 4; ++j)
        for (const char* c : {"dfName[", "cpcDif[", "cpcDifSell[", "ddf["}) {
            table.push_back({c + std::to_string(j) + "]", K::TextField});
            order.push_back(c + std::to_string(j) + "]");
        }
    for (const char* c : {"priceGridBtn", "perClickBtn", "BHRBtn", "copierPop", "cpcOnlyBlank", "dwidth", "dlength",
                          "adjustRatesBtn", "OK"})
        order.push_back(c);
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_EQ(w.dfName[0]->text(), "Regular/easy");
    // Row 0 is the fixed base factor: it is shown with its name but cannot be edited, so the tests
    // type only into rows 1 to 3.
    for (kb::ui::TextField* f : std::initializer_list<kb::ui::TextField*>{w.dfName[0], w.cpcDif[0], w.cpcDifSell[0], w.ddf[0]})
        EXPECT_FALSE(f->enabled());
    EXPECT_EQ(w.dfName[1]->limitText(), 40);
    EXPECT_EQ(w.cpcDif[1]->format(), "0.000");
    EXPECT_EQ(w.ddf[1]->format(), "##.0");
    EXPECT_EQ(w.cpcOnlyBlank->format(), "##.000");
    EXPECT_EQ(w.dwidth->format(), "#####.00");
    // "Cost per click blank" and the largest length stand in one column,
    // "Adjust Rates" under the length, at its right edge.
    EXPECT_EQ(w.cpcOnlyBlank->left(), w.dlength->left());
    EXPECT_EQ(w.adjustRatesBtn->left() + w.adjustRatesBtn->width(), w.dlength->left() + w.dlength->width());
}

TEST_F(DigitalPricingTest, ShowsAndStoresThePrinterOfItsWorkedExamples) {
    selectCopier& w = openPricing();
    ASSERT_EQ(w.copierPop->listCount(), 6);
    EXPECT_EQ(w.copierPop->list(1), "Mono 1");
    // Popup indexes count from 0 while the elements in app.dig count from 1, so index 0 is printer
    // 1 and list(1) above is printer 2.
    EXPECT_EQ(w.copierPop->listIndex(), 0);
    EXPECT_TRUE(w.priceGridBtn->value());
    EXPECT_EQ(w.cpcOnlyBlank->text(), "1.500");
    EXPECT_EQ(w.dwidth->text(), "13.00");
    EXPECT_EQ(w.dfName[1]->text(), "Heavy stock");
    EXPECT_EQ(w.cpcDif[1]->text(), "1.050") << "shown through its pattern from the first showing";
    EXPECT_EQ(w.cpcDifSell[1]->text(), "1.500") << "30 % of the sell price";
    EXPECT_EQ(w.ddf[1]->text(), "12.5");
    EXPECT_EQ(w.cpcDifSell[2]->text(), "0.000");

    // A sell typed becomes the cost to three decimals.
    enter(*w.cpcDifSell[1], "2");
    // The cost is the sell price less the markup: 2 x (1 - 0.30) = 1.400, stored further down as
    // 1.4 x 5000 = 7000.
    drv.tab();
    EXPECT_EQ(w.cpcDif[1]->text(), "1.400");
    enter(*w.ddf[2], "12.5");
    enter(*w.dwidth, "19.2");
    enter(*w.dfName[3], "Coated");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // The first argument is the array's place in the digital standards, the second its element.
    // Row 2 of printer 1 is slot 3, so the 12.5 typed there is read back from element 3 as 6250.
    EXPECT_EQ(int32At(img, digInt32(5096, 2)), 7000);
    EXPECT_EQ(int32At(img, digInt32(4490, 3)), 6250);
    EXPECT_EQ(int32At(img, digInt32(4732, 1)), 9600);
    // The length and the blank cost were not typed into, so they must come back as the fixture
    // stored them.
    EXPECT_EQ(int32At(img, digInt32(4760, 1)), 9500);
    EXPECT_EQ(int32At(img, digInt32(4844, 1)), 7500);
    // A text is kept with its length byte in front. The literal is split because C is a hex digit
    // and would otherwise be read as part of the \x escape.
    EXPECT_EQ(img.substr(mitemOffset(23, 4), 7), "\x06" "Coated");
    // The elements of row 0 and of the other printers are never touched.
    for (int d : {1, 5, 6, 9, 13, 17, 21}) EXPECT_EQ(int32At(img, digInt32(5096, d)), 1000 + d) << d;
}

TEST_F(DigitalPricingTest, DifficultySlotsOfEachPrinter) {
    // Four slots to a printer, with row 0 first: printer 6 starts at 21, so its rows 1 and 3 are
    // slots 22 and 24, the two set below.
    for (int n = 1; n <= 6; ++n)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(selectCopier::slotOf(n, j), (n - 1) * 4 + j + 1);
    app.dig.set_cpcDif(22, 500);
    app.dig.set_ddf(24, 1000);
    selectCopier& w = openPricing();
    drv.choose(*w.copierPop, 5);
    EXPECT_EQ(w.cpcDif[1]->text(), "0.100");
    EXPECT_EQ(w.ddf[3]->text(), "2.0");
    // gwhichCopier counts from 0 like the popup, so 5 means printer 6.
    EXPECT_EQ(app.gwhichCopier, 5);
    // The next window opens on the printer chosen last.
    drv.closeBox(w);
    EXPECT_EQ(openPricing().copierPop->listIndex(), 5);
}

TEST_F(DigitalPricingTest, SellColumnFollowsTheDigitalMarkup) {
    struct Case {
        std::int32_t markup;
        const char* sell;  // of a cost of 1.05
    };
    // Sell is cost / (1 - markup), with 50000 standing for 100 %: 1.05 / 0.7 = 1.500 and 1.05 /
    // 0.5 = 2.100. At 100 % the divisor is 0 and above it negative, so the field stays blank.
    const Case cases[] = {{0, "1.050"}, {15000, "1.500"}, {25000, "2.100"}, {50000, ""}, {60000, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        app.dig.set_dMarkup(c.markup);
        selectCopier& w = openPricing();
        EXPECT_EQ(w.cpcDifSell[1]->text(), c.sell);
        // A markup of 100 % or more has no sell price: typing one moves nothing.
        enter(*w.cpcDifSell[1], "3");
        drv.tab();
        EXPECT_EQ(w.cpcDif[1]->text(), c.markup >= 50000 ? "1.050" : kb::Format(3 * (1 - c.markup / 50000.0), "0.000"));
        // The close box drops the cost worked out from the typed 3, so the next case starts from
        // 1.05 again.
        drv.closeBox(w);
    }
}

TEST_F(DigitalPricingTest, MethodButtonsWriteTheMethodAtOnce) {
    selectCopier& w = openPricing();
    EXPECT_TRUE(w.cpcOnlyBlank->enabled());
    drv.click(*w.perClickBtn);
    // The method is in app.dig before OK is clicked, unlike the text fields, which wait for a
    // store.
    EXPECT_EQ(app.dig.priceMethod(1), 2);
    EXPECT_FALSE(w.priceGridBtn->value());
    EXPECT_FALSE(w.cpcOnlyBlank->enabled());
    EXPECT_TRUE(w.StaticText2->enabled()) << "the label follows when the printer is next shown";
    EXPECT_TRUE(w.cpcDif[1]->enabled());
    // Printer 3 is priced by the hourly rate: no click columns.
    drv.choose(*w.copierPop, 2);
    EXPECT_TRUE(w.BHRBtn->value());
    EXPECT_FALSE(w.cpcDif[1]->enabled());
    EXPECT_FALSE(w.cpcDifSell[2]->enabled());
    EXPECT_TRUE(w.ddf[1]->enabled());
    EXPECT_FALSE(w.StaticText2->enabled());
    // A printer with no method keeps the buttons as they are; the next store
    // gives it the chosen one.
    drv.choose(*w.copierPop, 3);
    EXPECT_TRUE(w.BHRBtn->value());
    EXPECT_EQ(app.dig.priceMethod(4), 0);
    drv.click(*w.OK);
    // OK stored the hourly rate into printer 4 because that button was still chosen from printer 3
    // when printer 4 came up.
    EXPECT_EQ(app.dig.priceMethod(4), 3);
    EXPECT_EQ(int16At(h.stdsBytes(), digInt16(4718, 4)), 3);
}

TEST_F(DigitalPricingTest, AdjustRatesOpensTheRateWindowOfTheMethod) {
    selectCopier& w = openPricing();
    // Copy price grid.
    app.goldBwClr = 0;
    // Both are cleared first so that the 2s expected below can only come from the click on Adjust
    // Rates.
    app.goldHcopy = 0;
    drv.click(*w.adjustRatesBtn);
    EXPECT_EQ(drv.front().title(), "Copy/Digital Price Grid");
    EXPECT_EQ(app.gsample, 0);
    // goldmach counts printers from 1, whereas gwhichCopier counts from 0.
    EXPECT_EQ(app.goldmach, 1);
    EXPECT_EQ(app.goldBwClr, 2);
    EXPECT_EQ(app.goldHcopy, 2);
    EXPECT_TRUE(w.isOpen());

    // Cost per click on a black-and-white printer.
    drv.activate(w);
    drv.choose(*w.copierPop, 1);
    drv.click(*w.adjustRatesBtn);
    auto* cpc = dynamic_cast<kb::setup::costPerClick*>(&drv.front());
    ASSERT_NE(cpc, nullptr);
    // shownPrinter() of the rate window counts from 1, but that of the pricing window counts from
    // 0: the check on v below expects 4 for printer 5.
    EXPECT_EQ(cpc->shownPrinter(), 2);
    EXPECT_EQ(cpc->printer->text(), "Mono 1");
    EXPECT_EQ(app.goldBwClr, 1);

    // Hourly rate.
    drv.activate(w);
    drv.choose(*w.copierPop, 2);
    drv.click(*w.adjustRatesBtn);
    auto* bhr = dynamic_cast<kb::setup::BHR*>(&drv.front());
    ASSERT_NE(bhr, nullptr);
    EXPECT_EQ(bhr->printerName->text(), "Wide");
    EXPECT_EQ(app.goldmach, 3);

    // No method (a new window on printer 5 has no button chosen): the
    // window is stored and written, no rate window opens.
    drv.activate(w);
    drv.choose(*w.copierPop, 4);
    drv.closeBox(w);
    // Choosing printer 5 in w would have left the hourly button on, so only a newly opened window
    // shows no button chosen.
    selectCopier& v = openPricing();
    EXPECT_EQ(v.shownPrinter(), 4);
    EXPECT_FALSE(v.priceGridBtn->value() || v.perClickBtn->value() || v.BHRBtn->value());
    enter(*v.dlength, "20");
    const std::size_t windows = app.windows().size();
    drv.click(*v.adjustRatesBtn);
    EXPECT_EQ(app.windows().size(), windows);
    // Adjust Rates stores even when it opens nothing: 20 x 500 = 10000.
    EXPECT_EQ(int32At(h.stdsBytes(), digInt32(4760, 5)), 10000);
    EXPECT_EQ(app.dig.priceMethod(5), 0);

    // The cost-per-click window still stores into printer 2, whatever was
    // chosen since.
    drv.activate(*cpc);
    enter(*cpc->cpcOnlyBW, "0.05");
    drv.click(*cpc->OK);
    EXPECT_EQ(app.dig.cpcBW(2), 250);
    EXPECT_EQ(app.dig.cpcBW(5), 0);
}

// Two pricing windows: each stores under the printer it shows, though the
// other chose another printer since (which is what a new window opens on).
TEST_F(DigitalPricingTest, TwoWindowsNeverWriteIntoEachOthersPrinter) {
    selectCopier& a = openPricing();
    selectCopier& b = openPricing();
    drv.choose(*b.copierPop, 2);
    EXPECT_EQ(app.gwhichCopier, 2);
    // b opened last and is in front, so a must be brought forward before typing.
    drv.activate(a);
    enter(*a.dwidth, "14");
    drv.click(*a.perClickBtn);
    drv.click(*a.OK);
    EXPECT_EQ(app.dig.maxWidth(1), 7000);
    EXPECT_EQ(app.dig.priceMethod(1), 2);
    // Printer 3 must keep width 0 and method 3, although gwhichCopier pointed at it while a was
    // stored.
    EXPECT_EQ(app.dig.maxWidth(3), 0);
    EXPECT_EQ(app.dig.priceMethod(3), 3);
    drv.click(*b.OK);
    EXPECT_EQ(app.dig.maxWidth(1), 7000) << "b showed printer 3 and stored only that";
}

TEST_F(DigitalPricingTest, RefusesASpeedReductionOf100OrMore) {
    const std::string before = h.stdsBytes();
    selectCopier& w = openPricing();
    enter(*w.ddf[2], "100");
    // The expected box is announced before the click, because it comes up while the click is being
    // handled. The message counts factors from 1, so ddf[2] is factor 3.
    backend.dialogs.expectMsgBox("The speed reduction of difficulty factor 3 must be from 0 to below 100 %.");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.ddf[2]);
    enter(*w.ddf[2], "99.9");
    enter(*w.dlength, "-1");
    backend.dialogs.expectMsgBox("The length of the largest sheet may not be negative.");
    // Only the length is complained of, so 99.9 passed the check on the speed reduction. Adjust
    // Rates makes the same checks as OK before it opens anything.
    drv.click(*w.adjustRatesBtn);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(app.windows().size(), 2u) << "no rate window";
    enter(*w.dlength, "1");
    // Nor does a refused value let another printer show.
    enter(*w.ddf[1], "150");
    backend.dialogs.expectMsgBox("The speed reduction of difficulty factor 2 must be from 0 to below 100 %.");
    drv.choose(*w.copierPop, 1);
    EXPECT_EQ(w.shownPrinter(), 0);
    EXPECT_EQ(w.copierPop->listIndex(), 0);
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

TEST_F(DigitalPricingTest, OkWithoutEditsKeepsEveryByte) {
    // The field shows three decimals, and storing 0.001 back would give 5 instead of 7. A value
    // nobody edited must therefore be kept as it was, not read back from the text.
    app.dig.set_cpcDif(3, 7);  // 0.0014: finer than its pattern
    saveStandards();
    const std::string before = h.stdsBytes();
    selectCopier& w = openPricing();
    drv.focus(*w.dfName[1]);
    for (int i = 0; i < 20; ++i) drv.tab();
    // Choosing printer 3 stores printer 1 on the way, so both the change of printer and OK are
    // covered.
    drv.choose(*w.copierPop, 2);
    drv.click(*w.OK);
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

} // namespace
} // namespace kbtest
