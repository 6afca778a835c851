// The large-format printers, finished-size presets and large-format
// finishing windows of the setup program: their controls, what they show and
// work out, what they store at which offsets of the standards file, and what
// they refuse.

#include "setup/SetupTestSupport.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "controls/cursorBevBtn.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupMain.h"
#include "setup/bindery/bindery.h"
#include "setup/largeformat/LFpaper.h"
#include "setup/largeformat/lfFinish.h"
#include "setup/largeformat/lfPrinters.h"
#include "standards/StandardsApp.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "engine/PricingContext.h"
#include "support/JobRecords.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
// Base of the absolute addresses that at8, at4 and nameAt form. The field constants below count
// from the start of block 5, so a bare field offset read from the file image would land in another
// block.
constexpr std::size_t kExtra = 271732;  // block 5 in the standards file
constexpr std::size_t kNewCost = 4430;  // the cost switch in block 1

// Offsets of block 5's large-format fields.
constexpr std::size_t kFinSizeLen = 0, kFinSizeName = 21, kFinSizeWidth = 651, kFinSizeLength = 819,
                      kPrinterNameLen = 987, kPrinterName = 998, kFinishNameLen = 1328, kFinishName = 1369,
                      kFinishHourly = 2599, kFinishSetup = 2927, kFinishLabor = 3255, kFinishMaterial = 3583,
                      kFinishBasis = 4731, kSpeedNameLen = 4895, kSpeedName = 5016, kSpeedRate = 8646,
                      kPrintCost = 9614, kInkCost = 10582, kBleed = 11006, kTrimCost = 11094, kMarkup = 11182,
                      kPricingMethod = 11186, kSlideDisc = 11230, kSlideMaxHours = 11318;
// Address of entry i in a table of 8-byte doubles. The tables keep an entry 0, so a 1-based number
// goes in as it is: at8(kPrintCost, 1) is 271732 + 9614 + 8 = 281354.
constexpr std::size_t at8(std::size_t field, int i) { return kExtra + field + 8 * static_cast<std::size_t>(i); }
// The same for 4-byte integers. The markup is a single value, not a table, and is read as entry 0;
// the pricing methods start right behind it, at 11186 = 11182 + 4.
constexpr std::size_t at4(std::size_t field, int i) { return kExtra + field + 4 * static_cast<std::size_t>(i); }
// Address of a name's 30-byte text slot. The slot holds text alone; the length bytes sit in a
// table of their own, one byte an entry, so a name is checked in two places: its length at the Len
// offset plus i, its text here.
constexpr std::size_t nameAt(std::size_t field, int i) { return kExtra + field + 30 * static_cast<std::size_t>(i); }

// Every table filled with values that tell their entries apart: speed entry
// k rates k and costs k / 10, ink entry c costs c / 1000, printer p trims for
// p / 100; a few values finer than their fields show them.
class LargeFormatSetupTest : public SetupTest {
protected:
    // Fills the standards in memory and saves them, so that each test starts with file and memory
    // alike. The windows fill from memory: a test that changes app.extraStds afterwards sees its
    // values in the window at once, while the file keeps those set here until something is saved.
    void SetUp() override {
        startApp();
        kb::extraStdsRec& x = app.extraStds;
        // Entry 0 is filled here and in the loops below although the windows show entries from 1
        // on. A row number used without its + 1 then shows a wrong value instead of a blank one.
        for (int p = 0; p <= 10; ++p) {
            x.set_lfPrinterName(p, "Printer " + std::to_string(p));
            x.set_lfTrimCost(p, p / 100.0);
            x.set_lfBleed(p, 0.125);
            x.set_lfSlideDisc(p, 10 + p);
            x.set_lfSlideMaxHours(p, 20 + p);
            // Printer 4 alone starts with method 2, simplified pricing; the others are cost based.
            x.set_lfPricingMethod(p, p == 4 ? 2 : 1);
        }
        // 120 entries are 10 printers of 12 speeds each. Since the rate equals the entry number,
        // the text of the speed field tells which entry the window picked.
        for (int k = 0; k <= 120; ++k) {
            x.set_lfSpeedName(k, "Speed " + std::to_string(k));
            x.set_lfSpeedRate(k, k);
            x.set_lfPrintCost(k, k / 10.0);
        }
        // 30 entries are 10 printers of 3 colour modes each.
        for (int c = 0; c <= 30; ++c) x.set_lfInkCost(c, c / 1000.0);
        x.set_lfMarkup(50);
        for (int i = 0; i <= 20; ++i) {
            x.set_lfFinSizeName(i, "Size " + std::to_string(i));
            x.set_lfFinSizeWidth(i, 10 + i);
            // The eighth of an inch is finer than the two decimals shown: preset 1 is held as
            // 21.125 and shown as 21.13. A window that stored its shown text back would change the
            // file.
            x.set_lfFinSizeLength(i, 20 + i + 0.125);
        }
        for (int i = 0; i <= 40; ++i) {
            x.set_lfFinishName(i, "Finish " + std::to_string(i));
            x.set_lfFinishHourly(i, 50);
            x.set_lfFinishLabor(i, i);
            x.set_lfFinishMaterial(i, 0.125);
            x.set_lfFinishSetup(i, 25);
            // Odd entries get basis 2, each, and even ones basis 1, per area. Entry 1, the one a
            // new window shows, is therefore priced each.
            x.set_lfFinishBasis(i, 1 + i % 2);
        }
        // The switch starts at 1, so the check box of the printers window opens ticked and one
        // click stores 0.
        app.std.set_lfNewCost(1);
        saveStandards();
    }
    kb::setup::SetupMain& main() { return kb::setup::SetupMainInstance(); }
    // Opening through the main window's button gives a filled window. The inventory tests use
    // app.openNew instead, which leaves the controls as created.
    kb::setup::lfPrinters& openPrinters() { return openBy<kb::setup::lfPrinters>(*main().lfprinterBtn); }
    kb::setup::LFpaper& openPresets() { return openBy<kb::setup::LFpaper>(*main().rollPaperBtn); }
    kb::setup::lfFinish& openFinishing() { return openBy<kb::setup::lfFinish>(*main().finishBtn); }
};

// ---- Every window

// Each button brings its one window forward and fills it; OK without an edit
// writes the standards file byte for byte as it was; the windows are off the
// list of those to come.
TEST_F(LargeFormatSetupTest, OKWithoutEditsWritesTheSameFile) {
    const std::string before = h.stdsBytes();
    const std::pair<kb::cursorBevBtn*, const char*> buttons[] = {
        {main().lfprinterBtn, "Large Format Printers"},
        {main().rollPaperBtn, "Finished Size Presets"},
        {main().finishBtn, "Large Format Finishing"},
    };
    for (const auto& [button, title] : buttons) {
        SCOPED_TRACE(title);
        drv.click(*button);
        kb::ui::Window& w = drv.front();
        // The main window goes back in front before the second click, so that finding w in front
        // again shows the button raised it.
        drv.activate(main());
        drv.click(*button);
        ASSERT_EQ(&drv.front(), &w) << "one window of its kind, brought forward";
        EXPECT_EQ(w.title(), title);
        EXPECT_FALSE(w.resizable());
        EXPECT_TRUE(w.hasCloseBox());
        EXPECT_EQ(w.defaultButton(), nullptr);
        EXPECT_EQ(w.cancelButton(), nullptr);
        EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
        // Tab through every field, then OK.
        drv.activate(w);
        // Thirty tabs are more than the 22 stops of the longest window, the printers, so each
        // field is entered and left at least once. A field that rewrote its value from the rounded
        // text on leaving would show up in the file comparison.
        for (int i = 0; i < 30; ++i) drv.tab();
        drv.click(*w.find<kb::ui::PushButton>("OK"));
        EXPECT_FALSE(w.isOpen());
        // Compared as a bool because EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(h.stdsBytes() == before);
    }
}

// ---- Large-format printers

TEST_F(LargeFormatSetupTest, PrintersInventoryAndKeyboardOrder) {
    // Created without being filled, so the popups are still empty and the buttons and notice stand
    // at their initial settings.
    auto& w = app.openNew<kb::setup::lfPrinters>();
    EXPECT_EQ(w.width(), 681);
    EXPECT_EQ(w.height(), 613);
    const std::string each = "(each printer)";
    // A row gives name, kind, text, left, top, width and height. The two strips close the window's
    // edges: Rectangle1 ends at 608 + 5 = 613, the height, and Rectangle2 at 676 + 5 = 681, the
    // width.
    expectInventory(
        w, {
               {"Rectangle1", K::Rectangle, {}, 0, 608, 681, 5},
               {"Rectangle2", K::Rectangle, {}, 676, 0, 5, 613},
               {"OK", K::PushButton, "OK", 440, 566, 80, 20},
               {"StaticText1", K::Label, "Printer name", 20, 21, 100, 20},
               {"printerName", K::TextField, {}, 145, 19, 240, 22},
               {"lfPrinterPop", K::PopupMenu, {}, 125, 19, 19, 22},
               {"lfSpeedPop", K::PopupMenu, {}, 125, 78, 19, 22},
               {"lfSpeedName", K::TextField, {}, 145, 78, 240, 22},
               {"lfSpeed", K::TextField, {}, 145, 124, 80, 22},
               {"StaticText2", K::Label, "Sq. ft. per hour\rcoated paper", 232, 121, 150, 32},
               {"StaticText3", K::Label, "Speed", 145, 57, 240, 20},
               {"costPrtSq", K::TextField, {}, 300, 196, 80, 22},
               {"sellPrtSq", K::TextField, {}, 395, 196, 80, 22},
               {"StaticText4", K::Label, "Printing per Square foot on coated", 20, 198, 270, 20},
               {"costInkSq", K::TextField, {}, 300, 250, 80, 22},
               {"sellInkSq", K::TextField, {}, 395, 250, 80, 22},
               {"StaticText5", K::Label, "Ink per Sq. foot at 10% coverage\rDraft mode on coated paper", 20, 244,
                270, 32},
               {"costTotal", K::TextField, {}, 300, 364, 80, 22},
               {"sellTotal", K::TextField, {}, 395, 364, 80, 22},
               {"StaticText6", K::Label, "Total", 200, 366, 90, 20},
               {"StaticText7", K::Label, "Cost", 300, 176, 80, 16},
               {"StaticText8", K::Label, "Sell", 395, 176, 80, 16},
               {"bleed", K::TextField, {}, 175, 426, 70, 22},
               {"markup", K::TextField, {}, 175, 476, 70, 22},
               {"StaticText9", K::Label, "Bleed size (inches)", 20, 428, 150, 20},
               {"StaticText10", K::Label, "Large Format Markup", 20, 478, 150, 20},
               {"StaticText11", K::Label, "%", 250, 478, 20, 20},
               {"StaticText12", K::Label,
                "Shop wide. Calculated as percent of proft in sell price (same as margin). Applies to large format "
                "printing, ink, and finishing. General markup applies to file handling, dtp, and misc charges.",
                20, 504, 310, 58},
               {"simple", K::Label, "Simplified Pricing Is In Effect!", 300, 392, 300, 20},
               {"costTrim", K::TextField, {}, 300, 310, 80, 22},
               {"sellTrim", K::TextField, {}, 395, 310, 80, 22},
               {"StaticText13", K::Label, "Trimming per sq. Ft.", 20, 312, 270, 20},
               {"colorPop", K::PopupMenu, {}, 490, 250, 110, 22},
               {"StaticText14", K::Label, "(up to 10 printers)", 395, 22, 200, 18},
               {"StaticText15", K::Label, "(up to 12 speeds for each of 10 printers)", 145, 101, 280, 18},
               {"StaticText16", K::Label, "(separate rate for each speed on each printer)", 20, 218, 270, 18},
               {"StaticText17", K::Label, "(separate rate for ea color mode on ea printer)", 20, 278, 270, 18},
               {"StaticText18", K::Label, each, 20, 332, 270, 18},
               {"StaticText19", K::Label, each, 20, 448, 150, 18},
               {"Rectangle3", K::Rectangle, {}, 350, 420, 300, 124},
               {"StaticText20", K::Label, "Sliding scale discount", 360, 434, 170, 20},
               {"StaticText21", K::Label, "Hours for max discount", 360, 486, 170, 20},
               {"StaticText22", K::Label, "%", 612, 434, 20, 20},
               {"slideDisc", K::TextField, {}, 535, 432, 70, 22},
               {"slideMaxHrs", K::TextField, {}, 535, 484, 70, 22},
               {"StaticText23", K::Label, each, 360, 456, 170, 18},
               {"StaticText24", K::Label, each, 360, 508, 170, 18},
               {"GroupBox1", K::GroupBox, "", 440, 56, 220, 104},
               {"Rectangle4", K::Rectangle, {}, 442, 58, 216, 100},
               {"simplified", K::RadioButton, "Simplified pricing", 455, 66, 190, 20},
               {"costBtn", K::RadioButton, "Cost based pricing", 455, 126, 190, 20},
               {"StaticText25", K::Label, "fixed $/sq Ft for each paper.", 475, 88, 180, 32},
               {"oldCost", K::CheckBox, "New cost based calc (usually checked)", 20, 578, 300, 20},
           });
    // The order of this list is what counts here, and it differs from that of the inventory: the
    // printer popup comes before its name field. The two totals are stops as well, although they
    // are read-only.
    expectTabOrder(w, {"OK", "lfPrinterPop", "printerName", "lfSpeedPop", "lfSpeedName", "lfSpeed", "costPrtSq",
                       "sellPrtSq", "costInkSq", "sellInkSq", "colorPop", "costTrim", "sellTrim", "costTotal",
                       "sellTotal", "bleed", "markup", "slideDisc", "slideMaxHrs", "simplified", "costBtn",
                       "oldCost"});
    // As created, before it is filled.
    EXPECT_EQ(w.lfPrinterPop->listCount(), 0);
    EXPECT_EQ(w.lfSpeedPop->listCount(), 0);
    ASSERT_EQ(w.colorPop->listCount(), 3);
    EXPECT_EQ(w.colorPop->list(0), "Color");
    EXPECT_EQ(w.colorPop->list(1), "B&W");
    EXPECT_EQ(w.colorPop->list(2), "Grayscale");
    EXPECT_EQ(w.colorPop->listIndex(), 0);
    EXPECT_TRUE(w.costBtn->value());
    EXPECT_FALSE(w.simplified->value());
    // The notice starts visible although cost based pricing is chosen. Filling the window is what
    // brings the two into line, as PrintersPricingMethod checks for a printer without simplified
    // pricing.
    EXPECT_TRUE(w.simple->visible());
    EXPECT_TRUE(w.sellTotal->enabled());
    EXPECT_FALSE(w.oldCost->value());
    EXPECT_TRUE(w.costTotal->readOnly());
    EXPECT_TRUE(w.sellTotal->readOnly());
    EXPECT_TRUE(w.lfPrinterPop->arrowOnly());
    EXPECT_EQ(w.printerName->limitText(), 30);
    EXPECT_EQ(w.lfSpeedName->limitText(), 30);
    EXPECT_EQ(w.costInkSq->format(), "###.000");
    EXPECT_EQ(w.sellTotal->format(), "###.000");
    EXPECT_EQ(w.lfSpeed->format(), "####.00");
    EXPECT_EQ(w.simplified->parent(), w.GroupBox1);
    EXPECT_EQ(w.slideDisc->parent(), w.Rectangle3);
    EXPECT_TRUE(w.simple->bold());
    EXPECT_EQ(w.simple->textColor().value(), 0x99031Cu);
    EXPECT_EQ(w.StaticText14->textColor().value(), 0x413F40u);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x87D048u);
}

// The worked examples: sells at a markup of 50, a sell typed at 25 working
// back its cost, the markup changing the sells and nothing else.
TEST_F(LargeFormatSetupTest, PrintersSellsAndTotals) {
    // Round numbers put into entry 1 of each table, the printer, speed and ink the window opens
    // on. They go into memory before the window opens because it is filled at that moment.
    kb::extraStdsRec& x = app.extraStds;
    x.set_lfPrintCost(1, 5.0);
    x.set_lfInkCost(1, 0.05);
    x.set_lfTrimCost(1, 0.25);
    auto& w = openPrinters();
    EXPECT_EQ(w.costPrtSq->text(), "5.00");
    EXPECT_EQ(w.costInkSq->text(), ".050");
    EXPECT_EQ(w.costTrim->text(), ".25");
    EXPECT_EQ(w.markup->text(), "50.00");
    // A sell is cost / (1 - markup / 100), since the markup is a share of the sell price: at 50,
    // 5.00 / 0.5 = 10.00.
    EXPECT_EQ(w.sellPrtSq->text(), "10.00");
    EXPECT_EQ(w.sellInkSq->text(), ".100");
    EXPECT_EQ(w.sellTrim->text(), ".50");
    // The total cost is printing, ink and trimming together, 5 + 0.05 + 0.25 = 5.300. The total
    // sell is that sum priced in the same way, 5.3 / 0.5 = 10.600.
    EXPECT_EQ(w.costTotal->text(), "5.300");
    EXPECT_EQ(w.sellTotal->text(), "10.600");
    EXPECT_EQ(w.bleed->text(), ".125");
    EXPECT_EQ(w.lfSpeed->text(), "1.00");

    // Leaves the costs alone and prices them anew: 5 / 0.75 = 6.67 and 0.25 / 0.75 = .33.
    enter(*w.markup, "25");
    EXPECT_EQ(w.sellPrtSq->text(), "6.67");
    EXPECT_EQ(w.sellTrim->text(), ".33");
    EXPECT_EQ(w.costPrtSq->text(), "5.00");
    EXPECT_EQ(w.costTotal->text(), "5.300");
    enter(*w.slideDisc, "40");
    EXPECT_EQ(w.sellPrtSq->text(), "6.67") << "the sliding scale prices nothing here";
    enter(*w.sellPrtSq, "12");
    EXPECT_EQ(w.costPrtSq->text(), "5.00") << "nothing before the field is left";
    // Leaving the sell turns the formula round: 12 x (1 - 0.25) = 9.00. Waiting until then keeps a
    // half-typed sell from overwriting the cost.
    drv.tab();
    EXPECT_EQ(w.costPrtSq->text(), "9.00");
    EXPECT_EQ(w.sellPrtSq->text(), "12.00");
    // The total follows the cost that was worked back: 9 + 0.05 + 0.25.
    EXPECT_EQ(w.costTotal->text(), "9.300");
    enter(*w.sellInkSq, ".2");
    drv.tab();
    // 0.2 x 0.75 = .150.
    EXPECT_EQ(w.costInkSq->text(), ".150");
    enter(*w.costTrim, "1");
    EXPECT_EQ(w.sellTrim->text(), "1.33") << "a cost prices its sell as it is typed";

    // The trimming cost has been typed but not tabbed out of; OK has to store it all the same.
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // The cost is what the file holds. The sells are worked out from cost and markup when the
    // window shows them, so a typed sell is checked here through its cost, 9.0 for the sell of 12.
    EXPECT_EQ(doubleAt(img, at8(kPrintCost, 1)), 9.0);
    EXPECT_EQ(doubleAt(img, at8(kInkCost, 1)), 0.15);
    EXPECT_EQ(doubleAt(img, at8(kTrimCost, 1)), 1.0);
    // The markup is kept as a 4-byte whole number, unlike the 8-byte rates around it.
    EXPECT_EQ(int32At(img, at4(kMarkup, 0)), 25);
    EXPECT_EQ(doubleAt(img, at8(kSlideDisc, 1)), 40.0);
}

// A markup with a fraction prices as typed while shown and is stored whole.
TEST_F(LargeFormatSetupTest, PrintersMarkupStoredWhole) {
    app.extraStds.set_lfPrintCost(1, 6.65);
    auto& w = openPrinters();
    enter(*w.markup, "33.5");
    // 6.65 / (1 - 0.335) = 6.65 / 0.665 = 10.00, so the half percent counts while the typed text
    // is still in the field.
    EXPECT_EQ(w.sellPrtSq->text(), "10.00");
    drv.choose(*w.lfSpeedPop, 0);  // the arrow pressed on the speed shown: stored
    // 33.5 is cut, not rounded, on storing; rounding would have given 34.
    EXPECT_EQ(app.extraStds.lfMarkup(), 33);
    drv.click(*main().lfprinterBtn);  // filled again from memory
    EXPECT_EQ(w.markup->text(), "33.00");
    // Worked from the stored 33 now: 6.65 / 0.67 = 9.925, shown as 9.93. The price moves from
    // 10.00 although nobody typed anything in between.
    EXPECT_EQ(w.sellPrtSq->text(), "9.93");
}

// The entries a choice of printer, speed and colour mode shows, and where
// the window stores them: speed (p - 1) x 12 + s, ink (p - 1) x 3 + c + 1.
TEST_F(LargeFormatSetupTest, PrintersEntryNumbers) {
    // Popup rows count from 0 and table entries from 1. For printer row 9 and speed row 11 the
    // speed entry is 9 x 12 + 11 + 1 = 120; with colour row 2 the ink entry is 9 x 3 + 2 + 1 = 30.
    const struct {
        int printer, speed, color;  // popup rows
        int speedEntry, inkEntry;
    } cases[] = {
        {0, 0, 0, 1, 1},     // printer 1, speed 1, "Color"
        {9, 11, 0, 120, 28}, // speed 12 of printer 10
        {9, 11, 2, 120, 30}, // "Grayscale" of printer 10
        {1, 4, 1, 17, 5},
        {2, 4, 1, 29, 8},    // printer 3 chosen while speed 5 and "B&W" show
    };
    auto& w = openPrinters();
    for (const auto& c : cases) {
        SCOPED_TRACE("speed entry " + std::to_string(c.speedEntry));
        drv.choose(*w.colorPop, c.color);
        drv.choose(*w.lfSpeedPop, c.speed);
        // The printer is chosen last on purpose: this change has to carry the speed and colour
        // rows already chosen over to the new printer's entries.
        drv.choose(*w.lfPrinterPop, c.printer);
        // Rates equal their entry numbers, so this text names the entry read. For printer row 1
        // and speed row 4 that is 12 + 4 + 1 = 17, shown as 17.00.
        EXPECT_EQ(w.lfSpeed->text(), kb::Format(c.speedEntry, "####.00"));
        EXPECT_EQ(w.lfSpeedName->text(), "Speed " + std::to_string(c.speedEntry));
        EXPECT_EQ(w.costInkSq->text(), kb::Format(c.inkEntry / 1000.0, "####.000"));
        EXPECT_EQ(w.printerName->text(), "Printer " + std::to_string(c.printer + 1));
        ASSERT_EQ(w.lfPrinterPop->listCount(), 10);
        ASSERT_EQ(w.lfSpeedPop->listCount(), 12);
        // The speed list belongs to the printer shown and has to be refilled on a change of
        // printer. For printer row 2 its first row is entry 2 x 12 + 1 = 25.
        EXPECT_EQ(w.lfSpeedPop->list(0), "Speed " + std::to_string(c.printer * 12 + 1));
        EXPECT_EQ(w.lfSpeedPop->listIndex(), c.speed);
    }
    // Printer 3, speed 5, "B&W" shown: edits reach entries 3, 29 and 8.
    enter(*w.lfSpeed, "150");
    enter(*w.costPrtSq, "2.5");
    enter(*w.costInkSq, ".075");
    enter(*w.costTrim, ".5");
    // Choosing another printer stores the fields under the old numbers before the new ones are
    // shown. Were the row changed first, the edits would land in printer 1's entries.
    drv.choose(*w.lfPrinterPop, 0);
    EXPECT_EQ(app.extraStds.lfSpeedRate(29), 150.0);
    EXPECT_EQ(app.extraStds.lfPrintCost(29), 2.5);
    EXPECT_EQ(app.extraStds.lfInkCost(8), 0.075);
    EXPECT_EQ(app.extraStds.lfTrimCost(3), 0.5);
    EXPECT_EQ(app.extraStds.lfSpeedRate(5), 5.0) << "printer 1 untouched";
    EXPECT_EQ(w.lfSpeed->text(), "5.00") << "speed 5 of printer 1";
    // The choice outlives the window.
    drv.closeBox(w);
    auto& v = openPrinters();
    // Row 0 is printer 1, chosen last; the speed and colour rows stay from the choices before it.
    // The new window therefore opens on speed entry 5 and ink entry 2.
    EXPECT_EQ(v.lfPrinterPop->listIndex(), 0);
    EXPECT_EQ(v.lfSpeedPop->listIndex(), 4);
    EXPECT_EQ(v.colorPop->listIndex(), 1);
}

// Every field of a printer at its offset of block 5, the switch at 4430 of
// block 1, a text that is no number stored as 0.
TEST_F(LargeFormatSetupTest, PrintersStoreEachFieldAtItsOffset) {
    // Taken before any edit, as the reference for the comparison at the end that the rest of the
    // file stayed the same.
    const std::string before = h.stdsBytes();
    auto& w = openPrinters();
    drv.choose(*w.lfPrinterPop, 1);
    drv.choose(*w.lfSpeedPop, 2);
    drv.choose(*w.colorPop, 1);  // printer 2, speed entry 15, ink entry 5
    enter(*w.printerName, "Roland");
    enter(*w.lfSpeedName, "Draft");
    // A number is read from the start of the text up to the first thing that cannot belong to it,
    // so this stores 12.5.
    enter(*w.lfSpeed, "12.5 per foot");
    // The dollar sign stands in front, so no number is read at all and the cost is stored as 0,
    // not 12.5.
    enter(*w.costPrtSq, "$12.50");
    // A lone Backspace empties the field; an empty text is stored as 0 too.
    enter(*w.costInkSq, kb::ui::keys::Backspace);
    enter(*w.costTrim, "0.35");
    enter(*w.bleed, ".25");
    enter(*w.slideDisc, "15");
    enter(*w.slideMaxHrs, "8");
    // Choosing simplified pricing takes effect on screen at once: the notice appears and the total
    // sell is greyed. It reaches the file as method 2.
    drv.click(*w.simplified);
    EXPECT_TRUE(w.simple->visible());
    EXPECT_FALSE(w.sellTotal->enabled());
    // SetUp stored the switch as 1, so this click unticks the box. Despite the control's name,
    // ticked means 1 at kNewCost and unticked 0.
    drv.click(*w.oldCost);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // Length byte of printer 2. It is read apart from the text, because the slot at nameAt has no
    // end mark that would show where the name stops.
    EXPECT_EQ(img.at(kExtra + kPrinterNameLen + 2), 6);
    EXPECT_EQ(img.substr(nameAt(kPrinterName, 2), 6), "Roland");
    EXPECT_EQ(img.at(kExtra + kSpeedNameLen + 15), 5);
    EXPECT_EQ(img.substr(nameAt(kSpeedName, 15), 5), "Draft");
    EXPECT_EQ(doubleAt(img, at8(kSpeedRate, 15)), 12.5);
    EXPECT_EQ(doubleAt(img, at8(kPrintCost, 15)), 0.0);
    EXPECT_EQ(doubleAt(img, at8(kInkCost, 5)), 0.0);
    EXPECT_EQ(doubleAt(img, at8(kTrimCost, 2)), 0.35);
    EXPECT_EQ(doubleAt(img, at8(kBleed, 2)), 0.25);
    EXPECT_EQ(doubleAt(img, at8(kSlideDisc, 2)), 15.0);
    EXPECT_EQ(doubleAt(img, at8(kSlideMaxHours, 2)), 8.0);
    EXPECT_EQ(int32At(img, at4(kPricingMethod, 2)), 2);
    // The markup was not edited. It is missing from the places blanked below as well, so storing a
    // printer has to leave it byte for byte the same.
    EXPECT_EQ(int32At(img, at4(kMarkup, 0)), 50);
    EXPECT_EQ(img.at(kNewCost), 0) << "the switch unticked";
    // Nothing else of the file moved.
    std::string a = img, b = before;
    // Each place that was meant to change is blanked in both images, which leaves the final
    // comparison to find a change anywhere else, in block 5 or outside it.
    for (std::size_t off : {at8(kSpeedRate, 15), at8(kPrintCost, 15), at8(kInkCost, 5), at8(kTrimCost, 2),
                            at8(kBleed, 2), at8(kSlideDisc, 2), at8(kSlideMaxHours, 2)}) {
        a.replace(off, 8, 8, '\0');
        b.replace(off, 8, 8, '\0');
    }
    for (std::size_t off : {at4(kPricingMethod, 2)}) {
        a.replace(off, 4, 4, '\0');
        b.replace(off, 4, 4, '\0');
    }
    for (std::size_t off : {kExtra + kPrinterNameLen + 2, kExtra + kSpeedNameLen + 15, kNewCost}) a[off] = b[off] = 0;
    // The whole 30-byte slot is blanked, not just the letters of the name, so the comparison says
    // nothing about what stands behind a short name.
    a.replace(nameAt(kPrinterName, 2), 30, 30, '\0');
    b.replace(nameAt(kPrinterName, 2), 30, 30, '\0');
    a.replace(nameAt(kSpeedName, 15), 30, 30, '\0');
    b.replace(nameAt(kSpeedName, 15), 30, 30, '\0');
    EXPECT_TRUE(a == b);
}

// A method never stored shows as cost based and is stored as 1; choosing
// the other method shows and hides the notice.
TEST_F(LargeFormatSetupTest, PrintersPricingMethod) {
    // Put into memory only after SetUp saved a 1, so that the window meets a value that is neither
    // of the two methods.
    app.extraStds.set_lfPricingMethod(1, 0);
    auto& w = openPrinters();
    EXPECT_TRUE(w.costBtn->value());
    EXPECT_FALSE(w.simplified->value());
    EXPECT_FALSE(w.simple->visible());
    EXPECT_TRUE(w.sellTotal->enabled());
    drv.choose(*w.lfPrinterPop, 3);  // printer 4: simplified
    // Printer 1 was stored on the way to printer 4, and its 0 became the method its buttons
    // showed.
    EXPECT_EQ(app.extraStds.lfPricingMethod(1), 1);
    EXPECT_TRUE(w.simplified->value());
    EXPECT_FALSE(w.costBtn->value());
    EXPECT_TRUE(w.simple->visible());
    EXPECT_FALSE(w.sellTotal->enabled());
    // Printer 4 at speed 1 uses speed entry 3 x 12 + 1 = 37, a cost of 3.7, and ink entry 3 x 3 +
    // 1 = 10, a cost of .01; the trimming is .04.
    EXPECT_EQ(w.sellTotal->text(), "7.500") << "greyed, still shown: (3.7 + .01 + .04) / .5";
    drv.click(*w.costBtn);
    EXPECT_FALSE(w.simplified->value());
    EXPECT_FALSE(w.simple->visible());
    EXPECT_TRUE(w.sellTotal->enabled());
    drv.click(*w.OK);
    // Printer 4 started with 2, so the 1 in the file comes from the click on the other button.
    EXPECT_EQ(int32At(h.stdsBytes(), at4(kPricingMethod, 4)), 1);
}

// A markup of 100 or more leaves no price: the sells show nothing, and the
// markup is refused with the markup message, the window kept, nothing stored.
TEST_F(LargeFormatSetupTest, PrintersRefuseAMarkupOf100OrMore) {
    const std::string before = h.stdsBytes();
    auto& w = openPrinters();
    // Left as a bare 4 without decimals. Finding the same text after each refusal shows that the
    // fields were not filled again.
    enter(*w.costPrtSq, "4");
    // At 100 the divisor 1 - markup / 100 is 0, and at 150 it is negative; neither yields a price,
    // so both have to be caught.
    for (const char* m : {"100", "150"}) {
        SCOPED_TRACE(m);
        enter(*w.markup, m);
        EXPECT_EQ(w.sellPrtSq->text(), "");
        EXPECT_EQ(w.sellInkSq->text(), "");
        EXPECT_EQ(w.sellTotal->text(), "");
        // Working a cost back from 3 would give 0 at 100 and -1.5 at 150. The cost has to keep
        // printer 1's .01 instead.
        enter(*w.sellTrim, "3");
        drv.tab();
        EXPECT_EQ(w.costTrim->text(), ".01") << "no sell works back a cost";
        // Announced before the click, because the message comes up while the click is being
        // handled.
        backend.dialogs.expectMsgBox(
            "Enter markup as a percentage of SELL price, not cost. (Your profit may not be 100% of the sell price.)");
        drv.click(*w.OK);
        EXPECT_TRUE(w.isOpen());
        // The focus goes to the field at fault, ready for it to be typed again.
        EXPECT_EQ(w.focus(), w.markup);
        EXPECT_EQ(w.costPrtSq->text(), "4");
    }
    backend.dialogs.expectMsgBox(
        "Enter markup as a percentage of SELL price, not cost. (Your profit may not be 100% of the sell price.)");
    // Changing the printer would store the one shown, so it meets the same check as OK. The row
    // must not move either, or the fields would stand under another printer's number.
    drv.choose(*w.lfPrinterPop, 5);
    EXPECT_EQ(w.lfPrinterPop->listIndex(), 0) << "the list stays closed";
    // Memory is checked as well as the file: nothing may be stored before the markup is found
    // good, or the next OK elsewhere would write half an edit.
    EXPECT_EQ(app.extraStds.lfMarkup(), 50);
    EXPECT_EQ(app.extraStds.lfPrintCost(1), 0.1);
    EXPECT_TRUE(h.stdsBytes() == before);
    // Just under the limit a price still exists: 4 / (1 - 0.999) = 4000.00. The markup is accepted
    // and cut to 99 on storing.
    enter(*w.markup, "99.9");
    EXPECT_EQ(w.sellPrtSq->text(), "4000.00");
    drv.click(*w.OK);
    EXPECT_EQ(int32At(h.stdsBytes(), at4(kMarkup, 0)), 99);
}

// Passing through the sells leaves every cost exactly as stored, however
// finely it is held.
TEST_F(LargeFormatSetupTest, PrintersTabbingThroughSellsKeepsTheCosts) {
    // Costs finer than their fields show. At a markup of 33 the first sell is 9.004 / 0.67 =
    // 13.4388, shown as 13.44; working back from that text would give 13.44 x 0.67 = 9.0048 and
    // change the stored cost.
    kb::extraStdsRec& x = app.extraStds;
    x.set_lfPrintCost(1, 9.004);
    x.set_lfInkCost(1, 0.0504);
    x.set_lfTrimCost(1, 0.333);
    x.set_lfMarkup(33);
    auto& w = openPrinters();
    EXPECT_EQ(w.costInkSq->text(), ".050");
    drv.activate(w);
    drv.focus(*w.lfSpeed);
    // In the tab order the eleventh tab reaches the markup and the twelfth leaves it, so the costs
    // and sells, and the markup they depend on, have all been entered and left without typing.
    for (int i = 0; i < 12; ++i) drv.tab();  // on through every rate to the markup
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(doubleAt(img, at8(kPrintCost, 1)), 9.004);
    EXPECT_EQ(doubleAt(img, at8(kInkCost, 1)), 0.0504);
    EXPECT_EQ(doubleAt(img, at8(kTrimCost, 1)), 0.333);
}

// Names cut to their 30 bytes with a true length byte; a name typed shows in
// the list once it is filled again.
TEST_F(LargeFormatSetupTest, PrintersNamesCutToTheirSlots) {
    auto& w = openPrinters();
    // setText goes past the limit that holds for typing, so this long name has to be cut when it
    // is stored.
    w.printerName->setText(std::string(45, 'p'));  // pasted past the limit
    enter(*w.lfSpeedName, std::string(40, 's'));   // typing stops at 30
    EXPECT_EQ(w.lfSpeedName->text(), std::string(30, 's'));
    // Moving to speed 2 stores the names and fills both lists again, which is where the cut texts
    // first appear.
    drv.choose(*w.lfSpeedPop, 1);
    EXPECT_EQ(w.lfPrinterPop->list(0), std::string(30, 'p'));
    EXPECT_EQ(w.lfSpeedPop->list(0), std::string(30, 's'));
    // In UTF-8 the accented letter takes two bytes. The file holds it as one, 0x83 in Mac Roman,
    // so the length byte has to be counted after the conversion: 5, not 6.
    enter(*w.printerName, "Épson");
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(img.at(kExtra + kPrinterNameLen + 1), 5);
    EXPECT_EQ(img.substr(nameAt(kPrinterName, 1), 5), "\x83pson");
    EXPECT_EQ(img.at(kExtra + kSpeedNameLen + 1), 30);
    // A name that fills its slot leaves no room for an end mark; the length byte of 30 alone tells
    // where it stops.
    EXPECT_EQ(img.substr(nameAt(kSpeedName, 1), 30), std::string(30, 's'));
}

// Moving by the keyboard stores the entry shown as the mouse does; the close
// box drops only the edits of the entry on screen, and the next OK of any
// setup window writes what was stored.
TEST_F(LargeFormatSetupTest, PrintersKeyboardChoiceAndCloseBox) {
    auto& w = openPrinters();
    enter(*w.costPrtSq, "7");
    drv.focus(*w.lfSpeedPop);
    drv.key(kb::ui::keys::Down);
    EXPECT_EQ(w.lfSpeedPop->listIndex(), 1);
    // The arrow key stored entry 1 before the fields went on to entry 2, whose cost of 2 / 10
    // shows as .20.
    EXPECT_EQ(app.extraStds.lfPrintCost(1), 7.0);
    EXPECT_EQ(w.costPrtSq->text(), ".20");
    enter(*w.costPrtSq, "8");
    drv.closeBox(w);
    // The 8 was typed for entry 2 and never stored, so memory still holds the 0.2 from SetUp.
    EXPECT_EQ(app.extraStds.lfPrintCost(2), 0.2);
    // Entry 1's 7 was stored in memory but not yet in the file. OK in a window that has nothing to
    // do with printers writes the whole standards, and the 7 goes with them.
    auto& v = openBy<kb::setup::bindery>(*main().Offline);
    drv.click(*v.OK);
    EXPECT_EQ(doubleAt(h.stdsBytes(), at8(kPrintCost, 1)), 7.0);
}

// ---- Finished-size presets

TEST_F(LargeFormatSetupTest, PresetsInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::LFpaper>();
    EXPECT_EQ(w.width(), 606);
    EXPECT_EQ(w.height(), 180);
    expectInventory(w, {
                           {"Rectangle1", K::Rectangle, {}, 0, 175, 606, 5},
                           {"Rectangle2", K::Rectangle, {}, 601, 0, 5, 180},
                           {"OK", K::PushButton, "OK", 496, 138, 80, 20},
                           {"StaticText6", K::Label, "Finished Size Desc.", 20, 31, 140, 20},
                           {"lfFinSize", K::TextField, {}, 190, 29, 326, 22},
                           {"lfFinSizePop", K::PopupMenu, {}, 165, 29, 25, 22},
                           {"finWidth", K::TextField, {}, 190, 96, 80, 22},
                           {"finLength", K::TextField, {}, 300, 96, 80, 22},
                           {"StaticText7", K::Label, "Width (inches)", 175, 74, 110, 18},
                           {"StaticText8", K::Label, "Length (inches)", 285, 74, 110, 18},
                       });
    // Here the name field comes before its popup, the other way round from the printers and
    // finishing windows.
    expectTabOrder(w, {"OK", "lfFinSize", "lfFinSizePop", "finWidth", "finLength"});
    EXPECT_EQ(w.lfFinSize->limitText(), 30);
    EXPECT_TRUE(w.lfFinSizePop->arrowOnly());
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x6DDFEAu);
    // whichSize counts popup rows from 0, so row 0 stands for preset 1.
    EXPECT_EQ(w.whichSize(), 0);
}

// Twenty rows always, empty ones too; sizes shown with two decimals and
// stored as typed; entry 0 never touched; a new window starts at preset 1.
TEST_F(LargeFormatSetupTest, PresetsShowAndStore) {
    kb::extraStdsRec& x = app.extraStds;
    x.set_lfFinSizeName(3, "");
    x.set_lfFinSizeWidth(3, 0);
    x.set_lfFinSizeLength(3, 24);
    // The changes to preset 3 above are in memory and not in this image. That does no harm, as the
    // image serves for comparing entry 0 alone.
    const std::string before = h.stdsBytes();
    auto& w = openPresets();
    ASSERT_EQ(w.lfFinSizePop->listCount(), 20);
    EXPECT_EQ(w.lfFinSizePop->list(0), "Size 1");
    EXPECT_EQ(w.lfFinSizePop->list(19), "Size 20");
    EXPECT_EQ(w.lfFinSize->text(), "Size 1");
    EXPECT_EQ(w.finWidth->text(), "11.00");
    // 21.125 rounded for display. The end of this test checks, on preset 5, that such a length
    // keeps its eighth in the file.
    EXPECT_EQ(w.finLength->text(), "21.13");
    // Row 2 is preset 3, the one without a name. Its row has to stay in the list, or the presets
    // behind it would move up and no longer match their entry numbers.
    drv.choose(*w.lfFinSizePop, 2);
    EXPECT_EQ(w.lfFinSizePop->list(2), "");
    EXPECT_EQ(w.lfFinSize->text(), "");
    EXPECT_EQ(w.finWidth->text(), ".00");
    EXPECT_EQ(w.finLength->text(), "24.00");
    enter(*w.lfFinSize, "Banner");
    // The leading number counts and the unit behind it is ignored. The length below has no number
    // in front and becomes 0.
    enter(*w.finWidth, "12.5 in");
    enter(*w.finLength, "in");
    drv.choose(*w.lfFinSizePop, 4);
    EXPECT_EQ(w.lfFinSizePop->list(2), "Banner");
    EXPECT_EQ(x.lfFinSizeWidth(3), 12.5);
    EXPECT_EQ(x.lfFinSizeLength(3), 0.0);
    enter(*w.finWidth, "36.125");
    w.lfFinSize->setText(std::string(40, 'b'));  // pasted past the limit
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_EQ(img.at(kExtra + kFinSizeLen + 3), 6);
    EXPECT_EQ(img.substr(nameAt(kFinSizeName, 3), 6), "Banner");
    EXPECT_EQ(doubleAt(img, at8(kFinSizeWidth, 3)), 12.5);
    // Preset 5 was on screen when OK was clicked; preset 3 had been stored by the change of row.
    // The file has to contain both.
    EXPECT_EQ(doubleAt(img, at8(kFinSizeWidth, 5)), 36.125);
    // The width of this preset was edited and the length was not, so an edit to one must not cause
    // the other to be stored from its rounded text, 25.13.
    EXPECT_EQ(doubleAt(img, at8(kFinSizeLength, 5)), 25.125) << "untouched: exactly as held";
    EXPECT_EQ(img.at(kExtra + kFinSizeLen + 5), 30);
    EXPECT_EQ(img.substr(nameAt(kFinSizeName, 5), 30), std::string(30, 'b'));
    EXPECT_EQ(img.at(kExtra + kFinSizeLen), before.at(kExtra + kFinSizeLen)) << "entry 0 untouched";
    EXPECT_EQ(img.substr(nameAt(kFinSizeName, 0), 30), before.substr(nameAt(kFinSizeName, 0), 30));
    EXPECT_EQ(img.substr(at8(kFinSizeWidth, 0), 8), before.substr(at8(kFinSizeWidth, 0), 8));
    EXPECT_EQ(img.substr(at8(kFinSizeLength, 0), 8), before.substr(at8(kFinSizeLength, 0), 8));

    auto& again = openPresets();
    // Unlike the printers window, which opens again on its last choice, this one starts over.
    EXPECT_EQ(again.whichSize(), 0) << "a new window starts at preset 1";
    EXPECT_EQ(again.lfFinSize->text(), "Size 1");
}

// Metric captions; a press on the popup stores the preset shown even when
// the list is left on the same row; the keyboard stores it too; the close
// box drops only the preset on screen.
TEST_F(LargeFormatSetupTest, PresetsMetricAndSwitching) {
    // Unit mode 2 is metric. It is set before the window opens, so that the filling picks the
    // captions.
    app.unitMode = 2;
    auto& w = openPresets();
    EXPECT_EQ(w.StaticText7->text(), "Width (mm)");
    EXPECT_EQ(w.StaticText8->text(), "Length (mm)");
    enter(*w.finWidth, "841");
    // Row 0 is the row already shown, so the row does not change; the press alone has to store the
    // width.
    drv.choose(*w.lfFinSizePop, 0);
    EXPECT_EQ(app.extraStds.lfFinSizeWidth(1), 841.0);
    enter(*w.finLength, "1189");
    drv.focus(*w.lfFinSizePop);
    drv.key(kb::ui::keys::Down);
    EXPECT_EQ(w.whichSize(), 1);
    EXPECT_EQ(app.extraStds.lfFinSizeLength(1), 1189.0);
    enter(*w.finLength, "99");
    drv.closeBox(w);
    // The 99 was typed for preset 2 and dropped; 22.125 is 20 + 2 + 0.125 from SetUp.
    EXPECT_EQ(app.extraStds.lfFinSizeLength(2), 22.125);
}

// ---- Large-format finishing

TEST_F(LargeFormatSetupTest, FinishingInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::lfFinish>();
    EXPECT_EQ(w.width(), 570);
    EXPECT_EQ(w.height(), 398);
    // The controls outside the four rate rows; the loop below adds those rows, so that their
    // shared spacing is written down once.
    std::vector<ControlSpec> table = {
        {"Rectangle3", K::Rectangle, {}, 20, 55, 530, 40},
        {"GroupBox1", K::GroupBox, "", 25, 58, 520, 34},
        {"perSqFt", K::RadioButton, "Based on per sq. Ft.", 35, 65, 200, 20},
        {"basedEach", K::RadioButton, "Based on each (eyelet, wind slit etc.)", 250, 65, 280, 20},
        {"Rectangle1", K::Rectangle, {}, 0, 393, 570, 5},
        {"Rectangle2", K::Rectangle, {}, 565, 0, 5, 398},
        {"OK", K::PushButton, "OK", 361, 345, 80, 20},
        {"StaticText4", K::Label, "Cost", 250, 105, 91, 16},
        {"StaticText5", K::Label, "Sell", 350, 105, 91, 16},
        {"StaticText6", K::Label, "FInishing Desc.", 20, 21, 110, 20},
        {"finishname", K::TextField, {}, 155, 19, 322, 22},
        {"finishDescPop", K::PopupMenu, {}, 135, 19, 19, 22},
        {"setupMin", K::TextField, {}, 250, 269, 91, 23},
        {"StaticText8", K::Label, "Setup time (minutes)", 20, 271, 220, 20},
        {"StaticText9", K::Label, "calc. based on hourly rate and setup charge", 350, 267, 190, 30},
    };
    const struct {
        const char *cost, *sell, *label, *caption;
    } rows[] = {{"costHourly", "sellHourly", "StaticText1", "Hourly rate"},
                {"costLaborSq", "sellLaborSq", "baseText", "$/sq. foot (exclude material)"},
                {"costMat", "sellMat", "staticMat", "Material per sq. Foot"},
                {"costSetup", "sellSetup", "StaticText7", "Setup (fixed amount)"}};
    // Built in step with the table: the popup, name and basis buttons first, then cost and sell of
    // each row in turn, then the minutes and OK.
    std::vector<std::string> order = {"finishDescPop", "finishname", "perSqFt", "basedEach"};
    for (int r = 0; r < 4; ++r) {
        // The rows stand 36 apart, at 125, 161, 197 and 233. The set-up minutes, at 269 in the
        // table above, continue the same spacing.
        const int top = 125 + 36 * r;
        table.push_back({rows[r].cost, K::TextField, {}, 250, top, 91, 23});
        table.push_back({rows[r].sell, K::TextField, {}, 350, top, 91, 23});
        table.push_back({rows[r].label, K::Label, rows[r].caption, 20, top + 2, 220, 20});
        order.push_back(rows[r].cost);
        order.push_back(rows[r].sell);
        EXPECT_EQ(w.find<kb::ui::TextField>(rows[r].cost)->format(), "###.00");
        // The cost fields are kb::SATextField and the sells are not. Both are looked up by their
        // common base type, so the cast is what tells them apart.
        EXPECT_NE(dynamic_cast<kb::SATextField*>(w.find<kb::ui::TextField>(rows[r].cost)), nullptr);
        EXPECT_EQ(dynamic_cast<kb::SATextField*>(w.find<kb::ui::TextField>(rows[r].sell)), nullptr);
    }
    order.push_back("setupMin");
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_TRUE(w.perSqFt->value());
    EXPECT_FALSE(w.basedEach->value());
    EXPECT_EQ(w.finishDescPop->listCount(), 0);
    EXPECT_TRUE(w.setupMin->readOnly());
    EXPECT_EQ(w.finishname->limitText(), 30);
    EXPECT_EQ(w.whichFin, 0);
    // whichBase uses the numbers of the stored basis, 1 per area and 2 each, whereas whichFin is a
    // popup row counted from 0.
    EXPECT_EQ(w.whichBase, 1);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0x7A4125u);
}

// The worked examples at a markup of 40; the set-up minutes follow the costs
// whatever the markup; a sell typed lands key by key and works back its cost
// only when it is left.
TEST_F(LargeFormatSetupTest, FinishingSellsAndMinutes) {
    app.extraStds.set_lfMarkup(40);
    app.extraStds.set_lfFinishHourly(1, 30);
    auto& w = openFinishing();
    EXPECT_EQ(w.costHourly->text(), "30.00");
    // Priced by the same formula as in the printers window: 30 / (1 - 0.4) = 50.00.
    EXPECT_EQ(w.sellHourly->text(), "50.00");
    EXPECT_EQ(w.costMat->text(), ".13");
    // The minutes are setup cost / hourly cost x 60, here 25 / 30 x 60 = 50. Costs are used and
    // not sells, which is why the markup has no part in them.
    EXPECT_EQ(w.setupMin->text(), "50.00") << "25 at 30 an hour";
    enter(*w.costHourly, "50");
    // 25 / 50 x 60 = 30, worked out as the cost is typed, without leaving the field. The setup
    // sell stays at 25 / 0.6 = 41.67, as its own cost did not change.
    EXPECT_EQ(w.setupMin->text(), "30.00");
    EXPECT_EQ(w.sellSetup->text(), "41.67");

    // Typed into a sell, each key lands as typed; Backspace takes one back.
    drv.activate(w);
    drv.focus(*w.sellLaborSq);
    EXPECT_EQ(w.sellLaborSq->selLength(), w.sellLaborSq->length()) << "entering selects the whole sell";
    // The first key replaces the selected sell and the others follow it, giving 805. Reformatting
    // the field after each key would upset both the next key and the Backspace.
    for (const char* k : {"8", "0", "5"}) drv.key(k);
    drv.key(kb::ui::keys::Backspace);
    EXPECT_EQ(w.sellLaborSq->text(), "80");
    EXPECT_EQ(w.costLaborSq->text(), "1.00") << "no cost before the sell is left";
    drv.tab();
    // 80 x (1 - 0.4) = 48.00.
    EXPECT_EQ(w.costLaborSq->text(), "48.00");
    EXPECT_EQ(w.sellLaborSq->text(), "80.00");

    // Passing through a sell changes nothing; a stored markup of 0 sells at cost.
    drv.click(*w.OK);
    // Set in memory after the OK, so the window opened next takes this markup together with the
    // hourly rate and labor just stored.
    app.extraStds.set_lfMarkup(0);
    app.extraStds.set_lfFinishMaterial(1, 0.125);
    auto& v = openFinishing();
    EXPECT_EQ(v.sellMat->text(), ".13");
    EXPECT_EQ(v.setupMin->text(), "30.00") << "whatever the markup";
    drv.activate(v);
    drv.focus(*v.costHourly);
    // Eight tabs go from the hourly cost through the other seven cost and sell fields to the
    // minutes, so each sell is entered and left.
    for (int i = 0; i < 8; ++i) drv.tab();
    drv.click(*v.OK);
    const std::string img = h.stdsBytes();
    // At a markup of 0 the sell is shown as .13, and working back from that text would have stored
    // 0.13.
    EXPECT_EQ(doubleAt(img, at8(kFinishMaterial, 1)), 0.125);
    EXPECT_EQ(doubleAt(img, at8(kFinishLabor, 1)), 48.0);
    EXPECT_EQ(doubleAt(img, at8(kFinishHourly, 1)), 50.0);
}

// No division by zero: no hourly rate shows no minutes, a stored markup of
// 100 or more shows no sells and works no cost back.
TEST_F(LargeFormatSetupTest, FinishingShowsEmptyWhereNothingDivides) {
    // Both divisors are made zero at once: the hourly rate under the minutes and 1 - markup / 100
    // under the sells.
    app.extraStds.set_lfFinishHourly(1, 0);
    app.extraStds.set_lfMarkup(100);
    auto& w = openFinishing();
    EXPECT_EQ(w.setupMin->text(), "");
    EXPECT_EQ(w.sellHourly->text(), "");
    EXPECT_EQ(w.sellSetup->text(), "");
    enter(*w.sellSetup, "40");
    drv.tab();
    // The typed 40 would work back to 40 x 0 = 0, so without the check the stored setup charge
    // would be lost.
    EXPECT_EQ(w.costSetup->text(), "25.00");
    enter(*w.costHourly, kb::ui::keys::Backspace);
    EXPECT_EQ(w.setupMin->text(), "");
    enter(*w.costHourly, "60");
    // 25 / 60 x 60 = 25. The minutes come back as soon as there is an hourly rate, although the
    // sells still cannot be worked out.
    EXPECT_EQ(w.setupMin->text(), "25.00");
    drv.click(*w.OK);
    // This window only reads the markup, so a stored 100 does not stop OK here as it does in the
    // printers window.
    EXPECT_EQ(app.extraStds.lfFinishSetup(1), 25.0);
    EXPECT_EQ(app.extraStds.lfFinishHourly(1), 60.0);
}

// The basis: its labels by unit mode, a stored basis other than 2 shown per
// area and stored as 1, the other button relabelling only.
TEST_F(LargeFormatSetupTest, FinishingBasisAndLabels) {
    app.extraStds.set_lfFinishBasis(1, 0);
    // The stored 0 is met in the first pass. By the second it has become 1, which shows per area
    // as well, so the same expectations hold for both.
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        app.unitMode = mode;
        const bool metric = mode == 2;
        auto& w = openFinishing();
        EXPECT_EQ(w.perSqFt->caption(), metric ? "Based on per meter sq." : "Based on per sq. Ft.");
        EXPECT_TRUE(w.perSqFt->value());
        EXPECT_EQ(w.baseText->text(), metric ? "price per meter sq. (exclude material)" : "$/sq. foot (exclude material)");
        EXPECT_EQ(w.staticMat->text(), metric ? "Material per meter sq." : "Material per sq. Foot");
        // Entry 3 has basis 1 + 3 % 2 = 2. The caption of the per-area button keeps its unit even
        // while the other basis is chosen.
        drv.choose(*w.finishDescPop, 2);  // entry 3: each
        EXPECT_TRUE(w.basedEach->value());
        EXPECT_EQ(w.baseText->text(), "Labor each (eyelet, wind slit etc.)");
        EXPECT_EQ(w.staticMat->text(), "Material each");
        EXPECT_EQ(w.perSqFt->caption(), metric ? "Based on per meter sq." : "Based on per sq. Ft.");
        drv.click(*w.perSqFt);
        EXPECT_EQ(w.whichBase, 1);
        // Entry 3's labor cost from SetUp. Changing the basis gives the amount another meaning but
        // does not convert it.
        EXPECT_EQ(w.costLaborSq->text(), "3.00") << "amounts stay as they are";
        // Back to each before moving on, because the change of row stores entry 3 with the basis
        // then chosen.
        drv.click(*w.basedEach);
        drv.choose(*w.finishDescPop, 0);
        // Closed so that the next pass opens a new window, filled under the other unit mode.
        drv.closeBox(w);
    }
    EXPECT_EQ(app.extraStds.lfFinishBasis(1), 1) << "a basis other than 2 stored as 1";
    EXPECT_EQ(app.extraStds.lfFinishBasis(3), 2);
}

// An operation's fields at their offsets; descriptions cut to their slots;
// the keyboard stores as the mouse does; entry 0 untouched.
TEST_F(LargeFormatSetupTest, FinishingStoresAnOperation) {
    const std::string before = h.stdsBytes();
    auto& w = openFinishing();
    // The last row, entry 40. It tries the end of each finishing table, where a wrong entry size
    // or count would do the most damage.
    drv.choose(*w.finishDescPop, 39);
    EXPECT_EQ(w.finishname->text(), "Finish 40");
    enter(*w.finishname, "Grommets");
    enter(*w.costHourly, "45");
    enter(*w.costLaborSq, "abc");
    enter(*w.costMat, ".35");
    enter(*w.costSetup, "12");
    // Entry 40 is per area already, so this click must leave it so and not switch the pair over.
    drv.click(*w.perSqFt);
    drv.focus(*w.finishDescPop);
    drv.key(kb::ui::keys::Up);
    // One row up from 39 is row 38, entry 39. Entry 40 has been stored by the move and its new
    // name shows in the list.
    EXPECT_EQ(w.whichFin, 38);
    EXPECT_EQ(w.finishDescPop->list(39), "Grommets");
    w.finishname->setText(std::string(33, 'f'));  // pasted past the limit
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_EQ(img.at(kExtra + kFinishNameLen + 40), 8);
    EXPECT_EQ(img.substr(nameAt(kFinishName, 40), 8), "Grommets");
    EXPECT_EQ(doubleAt(img, at8(kFinishHourly, 40)), 45.0);
    EXPECT_EQ(doubleAt(img, at8(kFinishLabor, 40)), 0.0);
    EXPECT_EQ(doubleAt(img, at8(kFinishMaterial, 40)), 0.35);
    EXPECT_EQ(doubleAt(img, at8(kFinishSetup, 40)), 12.0);
    EXPECT_EQ(int32At(img, at4(kFinishBasis, 40)), 1);
    EXPECT_EQ(img.at(kExtra + kFinishNameLen + 39), 30);
    EXPECT_EQ(img.substr(nameAt(kFinishName, 39), 30), std::string(30, 'f'));
    EXPECT_EQ(img.at(kExtra + kFinishNameLen), before.at(kExtra + kFinishNameLen));
    // The popup begins at entry 1, so entry 0 can be reached only by a wrong number; comparing its
    // bytes finds such a write.
    for (std::size_t f : {kFinishHourly, kFinishLabor, kFinishMaterial, kFinishSetup})
        EXPECT_EQ(img.substr(at8(f, 0), 8), before.substr(at8(f, 0), 8));
}

// ---- What Kestrelbid reads

// Rates entered in the three windows and saved reach the main program's
// reading of the standards file, in a fresh state.
TEST_F(LargeFormatSetupTest, KestrelbidReadsWhatTheWindowsSaved) {
    auto& p = openPrinters();
    drv.choose(*p.lfPrinterPop, 1);
    enter(*p.printerName, "Latex 360");
    // Printer 2 at speed 1 is speed entry 12 + 1 = 13, the entry the rate and printing cost are
    // looked for in below.
    enter(*p.lfSpeed, "150");
    enter(*p.costPrtSq, "1.2");
    enter(*p.bleed, ".5");
    // There is one markup for the shop, so the 40 entered here also prices the finishing window
    // opened further down.
    enter(*p.markup, "40");
    drv.click(*p.simplified);
    drv.click(*p.oldCost);
    drv.click(*p.OK);
    auto& s = openPresets();
    enter(*s.lfFinSize, "Banner 3 x 6");
    enter(*s.finWidth, "36");
    enter(*s.finLength, "72");
    drv.click(*s.OK);
    auto& f = openFinishing();
    enter(*f.finishname, "Hemming");
    enter(*f.sellLaborSq, "1");
    // The sell has to be left before OK, as that is when its cost is worked back: 1 x (1 - 0.4) =
    // 0.6.
    drv.tab();
    drv.click(*f.OK);

    // A state of its own, so that the values below can come from the file alone and not from what
    // the windows left in memory.
    kb::AppState fresh;
    ASSERT_TRUE(kb::loadStandards(fresh, kb::StdsProgram::Kestrelbid));
    const kb::extraStdsRec& x = fresh.extraStds;
    EXPECT_EQ(x.lfPrinterName(2), "Latex 360");
    EXPECT_EQ(x.lfSpeedRate(13), 150.0);
    EXPECT_EQ(x.lfPrintCost(13), 1.2);
    EXPECT_EQ(x.lfBleed(2), 0.5);
    EXPECT_EQ(x.lfMarkup(), 40);
    EXPECT_EQ(x.lfPricingMethod(2), 2);
    EXPECT_EQ(fresh.std.lfNewCost(), 0);
    EXPECT_EQ(x.lfFinSizeName(1), "Banner 3 x 6");
    EXPECT_EQ(x.lfFinSizeWidth(1), 36.0);
    EXPECT_EQ(x.lfFinSizeLength(1), 72.0);
    EXPECT_EQ(x.lfFinishName(1), "Hemming");
    EXPECT_EQ(x.lfFinishLabor(1), 0.6) << "a sell of 1.00 at the markup of 40";
    // The basis was not touched and entry 1 has 1 + 1 % 2 = 2 from SetUp; storing the operation
    // has to keep it.
    EXPECT_EQ(x.lfFinishBasis(1), 2);
}

// A shop enters the rates of the engine's worked roll job through the
// printers and finishing windows alone, saves, and Kestrelbid prices that job
// from the file they wrote: the hand-worked 241.00.
TEST_F(LargeFormatSetupTest, AJobIsPricedFromTheRatesTheWindowsSaved) {
    // Clears the table values of SetUp, so that the rates in the job's price are the ones typed
    // below. The save puts the cleared state into the file too.
    app.extraStds = kb::extraStdsRec{};
    // Starts the switch at 0, so that the one click on the check box below turns it on.
    app.std.set_lfNewCost(0);
    saveStandards();
    auto& p = openPrinters();
    enter(*p.lfSpeed, "100");
    enter(*p.costPrtSq, ".5");
    enter(*p.costInkSq, ".2");
    enter(*p.costTrim, ".1");
    enter(*p.slideDisc, "10");
    enter(*p.slideMaxHrs, "10");
    // Typed after the costs, which it leaves as they are. It is needed by the finishing window,
    // where the labor is entered as a sell.
    enter(*p.markup, "50");
    drv.click(*p.oldCost);
    drv.click(*p.OK);
    ASSERT_FALSE(p.isOpen());
    auto& f = openFinishing();
    enter(*f.finishname, "Grommets");
    drv.click(*f.basedEach);
    enter(*f.costSetup, "5");
    enter(*f.sellLaborSq, ".5");  // a cost of .25 at the markup of 50
    // Leaves the sell so that 0.5 x 0.5 = 0.25 becomes the labor cost before the material is
    // typed.
    drv.tab();
    enter(*f.costMat, ".1");
    drv.click(*f.OK);
    ASSERT_FALSE(f.isOpen());

    kb::AppState fresh;
    ASSERT_TRUE(kb::loadStandards(fresh, kb::StdsProgram::Kestrelbid));
    kb::test::JobRecords rec;
    rec.loadSampleRollJob();
    // Replaces the rates after the sample job is loaded, so that the price is worked out from
    // those read from the file.
    rec.module->extraStds = fresh.extraStds;
    // The switch belongs to block 1 and not to the large-format block, so copying extraStds does
    // not bring it along.
    rec.prod.set_lfNewCost(fresh.std.lfNewCost());
    const kb::PriceResult r = kb::calcLargeFormatJob(rec.ctx, 10);
    // Stops here on a failure and prints its reason, as the price would mean nothing then.
    ASSERT_TRUE(r.ok) << r.failure;
    // The price is a sum of products of decimal fractions, so it is compared to within a few units
    // in the last place, not bit for bit.
    EXPECT_DOUBLE_EQ(r.price, 241.0);
}

} // namespace
} // namespace kbtest
