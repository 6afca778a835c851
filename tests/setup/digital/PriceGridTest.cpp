// The copy price grid window of the setup program: its controls, the grid it
// shows (typed from the stored grid, or computed from a printer's cost per
// click or hourly rate), what it stores at which offsets of the standards
// file, under whose selection, and what it refuses; and a copy job the main
// program prices from a grid typed and saved through it.

#include "setup/digital/DigitalTestSupport.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "engine/copy/CopyJob.h"
#include "engine/JobPriceRefresh.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/digital/BHR.h"
#include "setup/digital/costPerClick.h"
#include "setup/digital/priceGrid.h"
#include "setup/digital/selectCopier.h"
#include "standards/StandardsApp.h"
#include "support/ControlInventory.h"
#include "support/JobRecords.h"

#include <cmath>

namespace kbtest {
namespace {

using kb::setup::priceGrid;
using K = kb::ui::ControlKind;

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

// Where the grid's values lie in the standards file.
std::size_t cbreakAt(int m, int kind, int n) { return 77358 + static_cast<std::size_t>((m * 3 + kind) * 12 + n) * 2; }
std::size_t cpriceBAt(int p, int s, int j, int k, int h, int c) {
    return 111208 + 4 * static_cast<std::size_t>(((((p * 7 + s) * 7 + j) * 13 + k) * 3 + h) * 3 + c);
}
std::size_t totalCopiesAt(int p) { return 4976 + 8 * static_cast<std::size_t>(p - 1); }
std::size_t descLenAt(int k) { return kDigBlock + 1398 + k; }
std::size_t descAt(int k) { return kDigBlock + 1398 + 73 + 41 * static_cast<std::size_t>(k); }

constexpr std::int16_t kColourOrg[5] = {2, 10, 25, 50, 100};
constexpr std::int16_t kColourCopies[11] = {50, 100, 150, 200, 250, 500, 1000, 2500, 5000, 10000, 25000};
constexpr std::int16_t kBwOrg[5] = {5, 10, 25, 50, 100};
constexpr std::int16_t kBwCopies[11] = {1, 2, 3, 4, 5, 10, 15, 20, 50, 100, 250};

// Printer 1 ("Docucolor", colour) priced by the grid, with stored values
// finer than the window shows them; printer 2 ("Mono 1") black and white
// only; the rates of the worked examples on printer 1, letter size.
class PriceGridTest : public DigitalTest {
protected:
    void SetUp() override {
        DigitalTest::SetUp();
        kb::myDigRec& d = app.dig;
        d.set_priceMethod(1, 1);
        d.set_priceMethod(2, 1);
        for (int i = 1; i <= 5; ++i) {
            app.cbreak(2, 1, i) = kColourOrg[i - 1];
            app.cbreak(1, 1, i) = kBwOrg[i - 1];
        }
        for (int i = 1; i <= 11; ++i) {
            app.cbreak(2, 2, i) = kColourCopies[i - 1];
            app.cbreak(1, 2, i) = kBwCopies[i - 1];
        }
        for (int j = 1; j <= 6; ++j)
            for (int k = 1; k <= 12; ++k) {
                app.cpriceB(1, 1, j, k, 2, 2) = 3600 + 100 * j + k;  // 0.0721 .. 0.0812, one in 50000 finer
                app.cpriceB(1, 1, j, k, 1, 2) = 2000 + k;
                app.cpriceB(2, 1, j, k, 2, 1) = 1500;
            }
        app.cpriceB(1, 1, 1, 1, 2, 2) = 3627;  // shows 0.0725
        d.set_stdPaperPrice(kb::myDigRec::paperSlot(1, 1, 2), 6173);  // 12.346 shows 12.35
        d.set_stdPaperDesc(kb::myDigRec::paperSlot(1, 1, 2), "Laser 28#");
        d.set_stdPaperPrice(kb::myDigRec::paperSlot(1, 2, 2), 9000);
        d.set_deductPaper(7, 5);          // printer 1 colour: deducts for paper, stored as 5
        app.std.set_totalCopies(0, 0.5);  // not total copies mode
        d.set_cpmClrLetter(1, 60);
        d.set_cpmClrTab(1, 30);
        d.set_cpmBwLetter(1, 70);
        d.set_cpmBwTab(1, 35);
        saveStandards();
    }
    void workedExampleRates() {
        kb::myDigRec& d = app.dig;
        d.set_cpcColor(1, 400);
        d.set_toner(7, 500);
        d.set_basicSetup(1, 2500);
        d.set_ripPerPageFile(1, 500);
        d.set_ripPerJob(1, 1000);
        d.set_prodDisc(1, 500);
        d.set_clickSlide(1, 1000);
        d.set_lowQtyHinge(1, 200);
        d.set_lqMaxIncrease(1, 1000);
        d.set_stdPaperPrice(37, 25000);
        d.set_dMarkup(20000);
        d.set_dPaperMarkup(15000);
        d.set_bhrHourly(1, 30000);
        d.set_bhrCpc(1, 100);
        d.set_slideHr(1, 100);
        d.set_cpmClrLetter(1, 50);
    }
    kb::setup::selectCopier& openPricing(int row) {
        auto& w = openBy<kb::setup::selectCopier>(mainWindow().Rates);
        drv.choose(*w.copierPop, row);
        return w;
    }
    // The typed grid of a printer, opened by "Adjust Rates".
    priceGrid& openTyped(int row) {
        auto& pricing = openPricing(row);
        drv.click(*pricing.adjustRatesBtn);
        auto* g = dynamic_cast<priceGrid*>(&drv.front());
        EXPECT_NE(g, nullptr) << drv.front().title();
        return *g;
    }
    // The computed grid of printer 1 by the method, opened by "Show Table".
    priceGrid& openComputed(int method) {
        app.dig.set_priceMethod(1, method);
        workedExampleRates();
        saveStandards();
        auto& pricing = openPricing(0);
        drv.click(*pricing.adjustRatesBtn);
        if (method == 2) drv.click(*dynamic_cast<kb::setup::costPerClick&>(drv.front()).showTable);
        else drv.click(*dynamic_cast<kb::setup::BHR&>(drv.front()).showTable);
        auto* g = dynamic_cast<priceGrid*>(&drv.front());
        EXPECT_NE(g, nullptr) << drv.front().title();
        return *g;
    }
};

TEST_F(PriceGridTest, InventoryAndKeyboardOrder) {
    priceGrid& w = openTyped(0);
    EXPECT_EQ(w.title(), "Copy/Digital Price Grid");
    EXPECT_EQ(w.width(), 644);
    EXPECT_EQ(w.height(), 565);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.hasMinimizeBox());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);

    std::vector<ControlSpec> table = {
        {"sizePop", K::PopupMenu, {}, 20, 34, 155, 20},
        {"copierName", K::Label, "Docucolor", 20, 6, 155, 20},
        {"overOrg", K::Label, "100", 548, 65, 48, 20},
        {"StaticText2", K::Label, "over", 548, 35, 40, 20},
        {"StaticText8", K::Label, "# of originals", 260, 6, 209, 20},
        {"StaticText9", K::Label, "Copies each", 20, 65, 111, 20},
        {"overCopies", K::Label, "25000", 95, 394, 60, 20},
        {"StaticText22", K::Label, "over", 43, 394, 40, 20},
        {"Line1", K::Line, {}, 165, 68},
        {"GroupBox1", K::GroupBox, "", 9, 418, 157, 55},
        {"BlackWhiteBtn", K::RadioButton, "Black & White", 19, 425, 134, 20},
        {"ColorBtn", K::RadioButton, "Color", 19, 447, 134, 20},
        {"GroupBox2", K::GroupBox, "", 178, 418, 239, 55},
        {"addlCopyBtn", K::RadioButton, "2nd side counts as addl. copy", 187, 425, 221, 20},
        {"deductPaperBtn", K::RadioButton, "2nd side deducts for paper", 187, 447, 221, 20},
        {"GroupBox3", K::GroupBox, "", 429, 418, 167, 55},
        {"BasedonfileBtn", K::RadioButton, "Based on file", 439, 425, 149, 20},
        {"hardcopyBtn", K::RadioButton, "Based on hardcopy", 439, 447, 149, 20},
        {"StaticText1", K::Label, "Color copies/min. letter size", 9, 509, 191, 20},
        {"StaticText23", K::Label, "Color copies/min. tabloid size", 9, 536, 199, 20},
        {"StaticText24", K::Label, "B/W copies/min. letter size", 341, 510, 179, 20},
        {"StaticText25", K::Label, "B/W copies/min tabloid size", 335, 537, 186, 20},
        {"StaticText26", K::Label, "Standard paper cost /m\r(included in above prices)", 9, 478, 134, 31},
        {"StaticText27", K::Label, "Desc.", 251, 483, 30, 17},
        {"paperCost", K::TextField, {}, 152, 479, 80, 22},
        {"paperDesc", K::TextField, {}, 288, 479, 228, 22},
        {"cpmClrLetter", K::TextField, {}, 207, 509, 80, 22},
        {"cpmClrTab", K::TextField, {}, 207, 537, 80, 22},
        {"cpmBwLetter", K::TextField, {}, 528, 509, 80, 22},
        {"cpmBwTab", K::TextField, {}, 528, 536, 80, 22},
        {"OK", K::PushButton, "OK", 528, 479, 80, 20},
        {"totalCopies", K::CheckBox, "Total copies mode", 462, 5, 166, 20},
    };
    const int orgLabel[5] = {193, 266, 340, 413, 484}, orgTo[5] = {172, 246, 320, 393, 462},
              orgField[5] = {193, 266, 340, 413, 482}, cellLeft[6] = {172, 246, 320, 393, 467, 539};
    const char* from[5] = {"1", "3", "11", "26", "51"};
    std::vector<std::string> order = {"sizePop"};
    for (int c = 0; c < 5; ++c) {
        table.push_back({"CalcOrg" + idx(c), K::Label, from[c], orgLabel[c], 35, c == 4 ? 48 : 40, 20});
        table.push_back({"originals" + idx(c), K::TextField, {}, orgField[c], 64, c == 4 ? 48 : 40, c == 0 ? 22 : 21});
        table.push_back({"StaticText" + std::to_string(3 + c), K::Label, "to", orgTo[c], 65, 15, 20});
        order.push_back("originals" + idx(c));
    }
    for (int r = 0; r < 11; ++r) {
        const std::string first = r == 0 ? "1" : std::to_string(kColourCopies[r - 1] + 1);
        table.push_back({"calcCopies" + idx(r), K::Label, first, 20, 94 + 27 * r, 48, 20});
        table.push_back({"StaticText" + std::to_string(r == 0 ? 10 : 11 + r), K::Label, "to", 74, 94 + 27 * r, 15, 20});
        table.push_back({"copiesEa" + idx(r), K::TextField, {}, 95, 93 + 27 * r, 60, 22});
        order.push_back("copiesEa" + idx(r));
    }
    for (int i = 0; i < 72; ++i) {
        table.push_back({"tmprice" + idx(i), K::TextField, {}, cellLeft[i / 12], 93 + 27 * (i % 12), 60, 22});
        order.push_back("tmprice" + idx(i));
    }
    for (const char* n : {"BlackWhiteBtn", "ColorBtn", "addlCopyBtn", "deductPaperBtn", "BasedonfileBtn", "hardcopyBtn",
                          "paperCost", "paperDesc", "cpmClrLetter", "cpmClrTab", "cpmBwLetter", "cpmBwTab", "OK",
                          "totalCopies"})
        order.push_back(n);
    expectInventory(w, table);
    expectTabOrder(w, order);

    EXPECT_EQ(w.tmprice[71]->tabIndex(), 128);
    EXPECT_EQ(w.tmprice[0]->format(), "0.0000");
    EXPECT_EQ(w.paperCost->format(), "###.00");
    EXPECT_EQ(w.cpmBwTab->format(), "#####");
    EXPECT_TRUE(w.OK->bold());
    EXPECT_EQ(w.orgTo[0]->textFont(), "System");
    EXPECT_EQ(w.orgTo[1]->textFont(), "smallSystem");
    EXPECT_EQ(w.StaticText26->textSize(), 11);
    EXPECT_NE(dynamic_cast<kb::SATextField*>(w.paperCost), nullptr);
    EXPECT_NE(dynamic_cast<kb::StoredTextField*>(w.paperDesc), nullptr);
    EXPECT_EQ(w.Line1->borderWidth(), 2);
    EXPECT_EQ(w.Line1->y2() - w.Line1->y1(), 342);
    EXPECT_EQ(w.Line1->x2(), 165);
    EXPECT_EQ(w.sizePop->listCount(), 6);
    EXPECT_EQ(w.sizePop->list(1), "Tabloid");
    // Tabbing into a break field or a cell selects its text.
    drv.focus(*w.copiesEa[10]);
    drv.tab();
    EXPECT_EQ(w.focus(), w.tmprice[0]);
    EXPECT_EQ(w.tmprice[0]->selLength(), 6);
}

// The typed grid: break labels, cells, paper, selections; the metric captions.
TEST_F(PriceGridTest, ShowsTheStoredGrid) {
    priceGrid& w = openTyped(0);
    EXPECT_EQ(w.selection().mode, 0);
    EXPECT_EQ(w.originals[0]->text(), "2");
    EXPECT_EQ(w.copiesEa[10]->text(), "25000");
    EXPECT_EQ(w.tmprice[0]->text(), "0.0725");
    EXPECT_EQ(w.tmprice[13]->text(), "0.0760");
    EXPECT_EQ(w.paperCost->text(), "12.35");
    EXPECT_EQ(w.paperDesc->text(), "Laser 28#");
    EXPECT_EQ(w.cpmClrLetter->text(), "60");
    EXPECT_TRUE(w.ColorBtn->value() && w.ColorBtn->enabled());
    EXPECT_TRUE(w.deductPaperBtn->value());
    EXPECT_TRUE(w.BasedonfileBtn->value());
    EXPECT_FALSE(w.totalCopies->value());
    for (int i : {0, 12, 71}) EXPECT_TRUE(w.tmprice[i]->enabled());

    // Black and white: its own break points and their ranges.
    drv.click(*w.BlackWhiteBtn);
    const char* orgFrom[5] = {"1", "6", "11", "26", "51"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(w.CalcOrg[c]->text(), orgFrom[c]);
    EXPECT_EQ(w.overOrg->text(), "100");
    const char* copyFrom[11] = {"1", "2", "3", "4", "5", "6", "11", "16", "21", "51", "101"};
    for (int r = 0; r < 11; ++r) EXPECT_EQ(w.calcCopies[r]->text(), copyFrom[r]);
    EXPECT_EQ(w.overCopies->text(), "250");
    EXPECT_EQ(app.goldBwClr, 1);

    // A break typed with a group separator is read as typed.
    enter(*w.originals[3], "1,500");
    drv.focus(*w.originals[4]);
    EXPECT_EQ(w.CalcOrg[4]->text(), "1501");
    EXPECT_EQ(app.cbreak(1, 1, 4), 1500);

    // An emptied break field stores 0: the next range starts at 1.
    enter(*w.originals[0], "");
    drv.key(kb::ui::keys::Backspace);
    drv.focus(*w.originals[1]);
    EXPECT_EQ(w.CalcOrg[1]->text(), "1");
    EXPECT_EQ(app.cbreak(1, 1, 1), 0);

    // Total copies mode greys every column but the first.
    drv.click(*w.totalCopies);
    EXPECT_TRUE(w.tmprice[11]->enabled());
    for (int i : {12, 40, 71}) EXPECT_FALSE(w.tmprice[i]->enabled());
    drv.click(*w.totalCopies);
    EXPECT_TRUE(w.tmprice[12]->enabled());

    // Metric captions.
    app.unitMode = 2;
    priceGrid& m = openTyped(0);
    EXPECT_EQ(m.StaticText1->text(), "Color copies/min. A4 size");
    EXPECT_EQ(m.StaticText23->text(), "Color copies/min. A3 size");
    EXPECT_EQ(m.StaticText24->text(), "B/W copies/min. A4 size");
    EXPECT_EQ(m.StaticText25->text(), "B/W copies/min A3 size");
}

TEST_F(PriceGridTest, TotalCopiesModeGreysOnShow) {
    app.std.set_totalCopies(0, 1.0);
    saveStandards();
    priceGrid& w = openTyped(0);
    EXPECT_TRUE(w.totalCopies->value());
    EXPECT_TRUE(w.tmprice[0]->enabled());
    EXPECT_FALSE(w.tmprice[12]->enabled());
}

// Show and OK without an edit: not one byte changes, though every stored
// value is finer than the window shows it.
TEST_F(PriceGridTest, TypedGridShowAndOkKeepsEveryByte) {
    priceGrid& w = openTyped(0);
    const std::string before = h.stdsBytes();
    drv.click(*w.hardcopyBtn);
    drv.click(*w.BasedonfileBtn);
    drv.choose(*w.sizePop, 1);
    drv.choose(*w.sizePop, 0);
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

// What a typed grid stores, at its offsets of the standards file.
TEST_F(PriceGridTest, SaveGridStoresAtItsOffsets) {
    priceGrid& w = openTyped(0);
    enter(*w.originals[1], "12");
    enter(*w.copiesEa[10], "30000");
    enter(*w.tmprice[24], "0.0725");
    enter(*w.tmprice[13], "0.29");
    enter(*w.tmprice[71], "");
    drv.key(kb::ui::keys::Backspace);
    enter(*w.cpmBwTab, "40");
    enter(*w.paperCost, "24.7");
    enter(*w.paperDesc, "A paper description longer than forty-one bytes");
    drv.click(*w.addlCopyBtn);
    drv.click(*w.totalCopies);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());

    const std::string img = h.stdsBytes();
    EXPECT_EQ(int16At(img, cbreakAt(2, 1, 2)), 12);
    EXPECT_EQ(int16At(img, cbreakAt(2, 2, 11)), 30000);
    EXPECT_EQ(int16At(img, cbreakAt(1, 1, 2)), 10) << "black and white keeps its break points";
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 3, 1, 2, 2)), 3625) << "the typed 0.0725, not 3624";
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 1, 1, 2, 2)), 3627) << "an untouched cell keeps what it shows rounded";
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 2, 2, 2, 2)), 14500);
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 6, 12, 2, 2)), 0) << "an emptied cell stores 0";
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 3, 5, 2, 2)), 3905) << "an untouched cell";
    EXPECT_EQ(int32At(img, cpriceBAt(1, 1, 1, 1, 1, 2)), 2001) << "the hardcopy grid";
    EXPECT_EQ(int16At(img, digInt16(4464, 7)), 0) << "2nd side counts as an additional copy";
    EXPECT_EQ(int16At(img, digInt16(4464, 1)), 0) << "black and white of printer 1";
    EXPECT_EQ(doubleAt(img, totalCopiesAt(1)), 1.0);
    EXPECT_EQ(doubleAt(img, totalCopiesAt(2)), 0.0);
    const int slot = kb::myDigRec::paperSlot(1, 1, 2);
    EXPECT_EQ(slot, 37);
    EXPECT_EQ(int32At(img, digInt32(1106, slot)), 12350);
    EXPECT_EQ(static_cast<unsigned char>(img.at(descLenAt(slot))), 41) << "the length byte says what is stored";
    EXPECT_EQ(img.substr(descAt(slot), 41), std::string("A paper description longer than forty-one bytes").substr(0, 41));
    EXPECT_EQ(int32At(img, digInt32(4956, 1)), 40);
    EXPECT_EQ(int32At(img, digInt32(4872, 1)), 60);

    // The standard paper slot of printer 6, size 6, colour is the last.
    EXPECT_EQ(kb::myDigRec::paperSlot(6, 6, 2), 72);
    EXPECT_EQ(kb::myDigRec::paperSlot(1, 1, 1), 1);
}

// A change of size, colour mode or source stores the grid being left,
// by mouse or by keyboard, under the selection it was shown with.
TEST_F(PriceGridTest, ChangingTheSelectionStoresTheGridLeft) {
    priceGrid& w = openTyped(0);
    enter(*w.tmprice[1], "0.5");
    drv.click(*w.hardcopyBtn);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 2, 2, 2), 25000);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 2, 1, 2), 2002);
    EXPECT_EQ(w.tmprice[1]->text(), "0.0400");
    EXPECT_EQ(app.goldHcopy, 1);

    enter(*w.tmprice[2], "0.25");
    enter(*w.paperCost, "20");
    drv.focus(*w.sizePop);
    drv.key(kb::ui::keys::Down);
    EXPECT_EQ(w.selection().size, 2);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 3, 1, 2), 12500) << "stored under size 1 though the keyboard chose";
    EXPECT_EQ(app.dig.stdPaperPrice(37), 10000);
    EXPECT_EQ(w.paperCost->text(), "18.00");
    EXPECT_EQ(app.goldpsize, 2);

    // Leaving the paper cost stores it and keeps the text as typed.
    enter(*w.paperCost, "12.35");
    drv.focus(*w.paperDesc);
    EXPECT_EQ(app.dig.stdPaperPrice(38), 6175);
    EXPECT_EQ(w.paperCost->text(), "12.35");
}

// two grid windows on two printers; each stores only under its own.
TEST_F(PriceGridTest, TwoWindowsStoreOnlyTheirOwnPrinter) {
    app.dig.set_colorCapable(3, 2);
    app.dig.set_priceMethod(3, 1);
    saveStandards();
    priceGrid& a = openTyped(0);
    priceGrid& b = openTyped(2);
    EXPECT_EQ(app.goldmach, 3);
    EXPECT_EQ(b.copierName->text(), "Wide");
    drv.click(*b.hardcopyBtn);
    drv.activate(a);
    enter(*a.tmprice[5], "1.5");
    enter(*a.cpmClrTab, "33");
    drv.click(*a.deductPaperBtn);
    drv.click(*a.addlCopyBtn);
    drv.click(*a.OK);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 6, 2, 2), 75000);
    EXPECT_EQ(app.cpriceB(3, 1, 1, 6, 2, 2), 0);
    EXPECT_EQ(app.cpriceB(3, 1, 1, 6, 1, 2), 0);
    EXPECT_EQ(app.dig.cpmClrTab(1), 33);
    EXPECT_EQ(app.dig.cpmClrTab(3), 0);
    EXPECT_EQ(app.dig.deductPaper(7), 0);
    EXPECT_EQ(app.dig.deductPaper(9), 0);
    drv.activate(b);
    enter(*b.tmprice[0], "2");
    drv.click(*b.OK);
    EXPECT_EQ(app.cpriceB(3, 1, 1, 1, 1, 2), 100000) << "b stores its hardcopy grid of printer 3";
    EXPECT_EQ(app.cpriceB(1, 1, 1, 1, 2, 2), 3627);
}

// a black-and-white printer opened while colour was chosen shows
// and stores its black-and-white grid, never a colour one.
TEST_F(PriceGridTest, BlackAndWhitePrinterShowsItsBlackAndWhiteGrid) {
    app.goldBwClr = 2;
    app.gsample = 0;
    priceGrid& w = kb::setup::openPriceGrid(2);
    EXPECT_EQ(w.selection().colour, 1);
    EXPECT_EQ(app.goldBwClr, 1);
    EXPECT_TRUE(w.BlackWhiteBtn->value());
    EXPECT_FALSE(w.ColorBtn->enabled());
    EXPECT_EQ(w.tmprice[0]->text(), "0.0300");
    EXPECT_EQ(w.originals[0]->text(), "5");
    enter(*w.tmprice[0], "0.04");
    drv.click(*w.OK);
    EXPECT_EQ(app.cpriceB(2, 1, 1, 1, 2, 1), 2000);
    EXPECT_EQ(app.cpriceB(2, 1, 1, 1, 2, 2), 0);
}

// Values beyond their stored widths are refused, nothing is stored and the
// window keeps the entries.
TEST_F(PriceGridTest, RefusesValuesThatDoNotFit) {
    priceGrid& w = openTyped(0);
    const std::string before = h.stdsBytes();
    enter(*w.tmprice[3], "0.3");
    backend.dialogs.expectMsgBox("\"40000\" is out of range for copies each break point 2. Please enter a number from "
                                 "-32768 to 32767.");
    enter(*w.copiesEa[1], "40000");
    drv.focus(*w.copiesEa[2]);
    EXPECT_EQ(w.copiesEa[1]->text(), "40000");
    EXPECT_EQ(w.focus(), w.copiesEa[1]);
    EXPECT_EQ(app.cbreak(2, 2, 2), 100);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 4, 2, 2), 3704) << "nothing half-stored";
    enter(*w.copiesEa[1], "120");
    backend.dialogs.expectMsgBox("\"50000\" is out of range for the price of originals range 1, copies each range 7. "
                                 "Please enter a number from -42949 to 42949.");
    enter(*w.tmprice[6], "50000");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(h.stdsBytes(), before);
    backend.dialogs.expectMsgBox("A paper price may not be negative.");
    enter(*w.tmprice[6], "0.1");
    enter(*w.paperCost, "-5");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    enter(*w.paperCost, "5");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(app.cbreak(2, 2, 2), 120);
}

// A cell typed with a slip in it is no price: OK says which cell, nothing is
// stored and the window stays with the text as typed. Untouched, emptied and
// plainly typed cells still store as before.
// A negative stored price shows its sign, and OK leaves it as it was.
TEST_F(PriceGridTest, ANegativePriceShowsItsSign) {
    app.cpriceB(1, 1, 2, 2, 2, 2) = -2500;
    app.dig.set_cpmBwTab(1, -35);
    priceGrid& w = openTyped(0);
    EXPECT_EQ(w.tmprice[13]->text(), "-0.0500");
    EXPECT_EQ(w.cpmBwTab->text(), "-35");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    EXPECT_EQ(app.cpriceB(1, 1, 2, 2, 2, 2), -2500);
    EXPECT_EQ(app.dig.cpmBwTab(1), -35);
}

TEST_F(PriceGridTest, RefusesACellThatIsNotANumber) {
    const std::string before = h.stdsBytes();
    priceGrid* w = nullptr;
    for (const char* typed : {"0.O5", "$0.05", "abc", "0.05 each", "-"}) {
        SCOPED_TRACE(typed);
        if (w) w->close();
        w = &openTyped(0);
        enter(*w->tmprice[2], "0.0611");
        enter(*w->tmprice[14], typed);
        backend.dialogs.expectMsgBox("\"" + std::string(typed) +
                                     "\" is not a number. Please enter the price of originals range 2, copies each "
                                     "range 3 as a number, such as 0.0500.");
        drv.click(*w->OK);
        ASSERT_TRUE(w->isOpen());
        EXPECT_EQ(w->tmprice[14]->text(), typed);
        EXPECT_EQ(w->focus(), w->tmprice[14]);
        EXPECT_EQ(app.cpriceB(1, 1, 2, 3, 2, 2), 3803) << "the cell keeps its price";
        EXPECT_EQ(app.cpriceB(1, 1, 1, 3, 2, 2), 3703) << "nothing half-stored";
        EXPECT_EQ(h.stdsBytes(), before);
        // Leaving the grid for another sheet size is refused the same way.
        backend.dialogs.expectMsgBox("is not a number");
        drv.choose(*w->sizePop, 1);
        EXPECT_EQ(w->selection().size, 1);
        EXPECT_EQ(app.cpriceB(1, 1, 2, 3, 2, 2), 3803);
    }
    enter(*w->tmprice[14], " 0.0525 ");
    drv.click(*w->OK);
    ASSERT_FALSE(w->isOpen());
    EXPECT_EQ(app.cpriceB(1, 1, 2, 3, 2, 2), 2625);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 3, 2, 2), 3055);
    EXPECT_EQ(int32At(h.stdsBytes(), cpriceBAt(1, 1, 2, 3, 2, 2)), 2625);
}

// The computed grid of the worked examples, sampled at the stored break
// points (2 originals, 50 copies each in the first cell).
TEST_F(PriceGridTest, ComputedGridShowsTheWorkedExamples) {
    app.dig.set_newCpcMode(true);
    priceGrid& w = openComputed(2);
    EXPECT_EQ(w.selection().mode, 1);
    EXPECT_EQ(w.tmprice[0]->text(), "0.3996");
    EXPECT_TRUE(w.noBreakSet);
    // The labels and what a computed grid does not use are hidden: 55 cells show.
    int visible = 0;
    for (auto* c : w.tmprice) visible += c->visible();
    EXPECT_EQ(visible, 55);
    for (kb::ui::Control* c : std::initializer_list<kb::ui::Control*>{w.CalcOrg[0], w.calcCopies[3], w.overOrg,
                                                                      w.overCopies, w.orgTo[0], w.copiesTo[0],
                                                                      w.totalCopies, w.cpmBwTab, w.StaticText1})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(w.StaticText8->visible() && w.StaticText9->visible());
    // A break of 0 copies gives no price: the row shows empty.
    enter(*w.copiesEa[1], "0");
    drv.focus(*w.copiesEa[2]);
    EXPECT_EQ(w.tmprice[1]->text(), "");
    EXPECT_EQ(w.copiesEa[1]->text(), "0") << "the counts typed stay";
    enter(*w.copiesEa[1], "50");
    drv.focus(*w.copiesEa[2]);
    EXPECT_EQ(w.tmprice[1]->text(), "0.3996");
    drv.closeBox(w);

    app.dig.set_newCpcMode(false);
    EXPECT_EQ(openComputed(2).tmprice[0]->text(), "0.3380");
    EXPECT_EQ(openComputed(3).tmprice[0]->text(), "0.2743");
}

// OK on a computed grid stores its cells as shown (four decimals x 50000)
// under that grid alone, and nothing else changes.
TEST_F(PriceGridTest, ComputedGridStoresItsCellsAsShown) {
    app.dig.set_newCpcMode(true);
    priceGrid& w = openComputed(2);
    const std::string before = h.stdsBytes();
    std::vector<std::string> shown;
    for (auto* c : w.tmprice) shown.push_back(c->text());
    drv.click(*w.OK);
    const std::string after = h.stdsBytes();
    EXPECT_EQ(int32At(after, cpriceBAt(1, 1, 1, 1, 2, 2)), 19980) << "0.3996";
    for (int i = 0; i < 72; ++i) {
        const std::size_t at = cpriceBAt(1, 1, i / 12 + 1, i % 12 + 1, 2, 2);
        ASSERT_FALSE(shown[i].empty());
        EXPECT_EQ(int32At(after, at), kb::scaleTo<std::int32_t>(kb::Val(shown[i]), 50000)) << i;
    }
    std::string masked = after;
    for (int i = 0; i < 72; ++i) {
        const std::size_t at = cpriceBAt(1, 1, i / 12 + 1, i % 12 + 1, 2, 2);
        masked.replace(at, 4, before.substr(at, 4));
    }
    EXPECT_EQ(firstDifference(masked, before), "");
}

// The warning: a key in a break field of a computed grid keeps the
// stored cells; the other fields are stored and the file written.
TEST_F(PriceGridTest, ComputedGridAfterABreakKeyIsNotSaved) {
    priceGrid& w = openComputed(2);
    enter(*w.originals[0], "3");
    drv.focus(*w.paperCost);
    enter(*w.paperDesc, "Gloss");
    backend.dialogs.expectMsgBox(
        "Price Grid not saved since originals and copies each were changed.\rCPC/BHR rates are saved as shown.");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
    const kb::headless::ShownDialog& shown = backend.dialogs.shown().back();
    EXPECT_EQ(shown.title, "");
    EXPECT_EQ(shown.style, kb::ui::mb::OK);
    EXPECT_EQ(app.cpriceB(1, 1, 1, 1, 2, 2), 3627);
    EXPECT_EQ(app.cbreak(2, 1, 1), 2);
    kb::AppState fresh;
    ASSERT_TRUE(kb::loadStandards(fresh, kb::StdsProgram::Kestrelbid));
    EXPECT_EQ(fresh.dig.stdPaperDesc(37), "Gloss");
    EXPECT_EQ(fresh.cpriceB(1, 1, 1, 1, 2, 2), 3627);
}

// The three openers reach the window.
TEST_F(PriceGridTest, TheThreeOpenersOpenTheGrid) {
    EXPECT_EQ(openTyped(0).selection().mode, 0);
    EXPECT_EQ(app.gsample, 0);
    EXPECT_EQ(openComputed(2).selection().mode, 1);
    EXPECT_EQ(app.gsample, 1);
    EXPECT_EQ(openComputed(3).selection().printer, 1);
}

// A grid typed and saved through the window; the main program reads the
// file and prices a copy job from it.
TEST_F(PriceGridTest, ACopyJobIsPricedFromTheGridTheWindowSaved) {
    // The sample job: 10 black-and-white originals, 500 copies each, from
    // file, on letter size 1 of printer 1.
    priceGrid& w = openTyped(0);
    drv.click(*w.BlackWhiteBtn);
    const char* org[5] = {"1", "5", "10", "50", "100"};
    for (int c = 0; c < 5; ++c) enter(*w.originals[c], org[c]);
    const char* copies[11] = {"10", "25", "50", "100", "250", "500", "1000", "2500", "5000", "10000", "25000"};
    for (int r = 0; r < 11; ++r) enter(*w.copiesEa[r], copies[r]);
    enter(*w.tmprice[2 * 12 + 5], "0.05");
    enter(*w.paperCost, "8");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());

    kb::AppState fresh;
    ASSERT_TRUE(kb::loadStandards(fresh, kb::StdsProgram::Kestrelbid));
    kb::test::JobRecords rec;
    rec.loadSampleCopyJob();
    rec.module->cbreak = fresh.cbreak;
    rec.module->cpriceB = fresh.cpriceB;
    rec.dig.set_stdPaperPrice(1, fresh.dig.stdPaperPrice(1));
    EXPECT_EQ(rec.dig.stdPaperPrice(1), 4000);
    const kb::PriceResult r = kb::calcCopyJob(rec.ctx, 500);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_NEAR(rec.cost.press(), 250.0, 1e-9);  // 5000 prints x 0.05
    EXPECT_DOUBLE_EQ(r.price, 270.00);
    ASSERT_TRUE(kb::refreshJobPrices(rec.ctx));
    EXPECT_EQ(rec.job.price(1), kb::toCurrency(270.00));
}

} // namespace
} // namespace kbtest
