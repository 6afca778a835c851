// The digital printer setup and standard digital paper windows: their
// controls and keyboard order, what they show and store, byte for byte in the
// standards file, and the sizes and prices they refuse.

#include "DigitalTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/digital/digitalPaper.h"
#include "setup/digital/digitalSetup.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using kb::setup::digitalPaper;
using kb::setup::digitalSetup;
using K = kb::ui::ControlKind;

// Opens the printer setup and the standard paper windows from the main window, types into them and
// compares app.dig, app.mitem and the bytes of the standards file. Printer setup holds its six
// rows on screen until OK, which stores them together or, if one is refused, not at all. The paper
// window shows one printer at a time and stores that printer into memory whenever another is
// chosen, but writes the file on OK alone. Sizes and paper prices are stored times 500, so 8.5 is
// 4250. Control arrays count from 0, file elements from 1.
class DigitalPrintersTest : public DigitalTest {
protected:
    // Each call opens a further window; the test of independent windows holds two of them at once.
    digitalSetup& openSetup() { return openBy<digitalSetup>(mainWindow().Setup); }
    digitalPaper& openPapers() { return openBy<digitalPaper>(mainWindow().DigitalPapers); }
};

TEST_F(DigitalPrintersTest, PrinterSetupInventoryAndKeyboardOrder) {
    digitalSetup& w = openSetup();
    EXPECT_EQ(w.title(), "Digital Printer/Copier Setup");
    EXPECT_EQ(w.width(), 650);
    EXPECT_EQ(w.height(), 290);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_EQ(w.defaultButton(), nullptr);
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle}, {"Rectangle2", K::Rectangle},
                                      {"Rectangle3", K::Rectangle}, {"StaticText2", K::Label, "Digital Printer Name"},
                                      {"StaticText4", K::Label, "Color Capable"},
                                      {"StaticText3", K::Label, "Paper Description"},
                                      {"StaticText5", K::Label, "Size"},
                                      {"OK", K::PushButton, "OK"}};
    // The numbers in the label names follow no single step: the printer labels go from 1 to 8 and
    // then by 3. They are therefore listed per row instead of being worked out.
    const int printerLabel[] = {1, 8, 11, 14, 17, 20}, sizeLabel[] = {6, 9, 12, 15, 18, 21}, times[] = {7, 10, 13, 16, 19, 22};
    std::vector<std::string> order;
    // The keyboard goes down all six printer names first and only then across each row, so the
    // names are added in a loop of their own.
    for (int i = 0; i < 6; ++i) order.push_back("digPrinterName[" + std::to_string(i) + "]");
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        table.push_back({"StaticText" + std::to_string(printerLabel[i]), K::Label, std::to_string(i + 1)});
        table.push_back({"StaticText" + std::to_string(sizeLabel[i]), K::Label, std::to_string(i + 1)});
        table.push_back({"StaticText" + std::to_string(times[i]), K::Label, "X"});
        table.push_back({"digPrinterName[" + n + "]", K::TextField});
        table.push_back({"iscolor[" + n + "]", K::CheckBox, ""});
        table.push_back({"digPaperDesc[" + n + "]", K::TextField});
        table.push_back({"pwidth[" + n + "]", K::TextField});
        table.push_back({"plength[" + n + "]", K::TextField});
        for (const char* c : {"iscolor[", "digPaperDesc[", "pwidth[", "plength["}) order.push_back(c + n + "]");
    }
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_EQ(w.pwidth[0]->format(), "#####.00");
    // Row n of both halves at one height, evenly spaced.
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(w.digPrinterName[i]->top(), w.pwidth[i]->top());
        // Every gap is compared with the one between the first two rows, so the test holds
        // whatever the actual spacing is.
        EXPECT_EQ(w.pwidth[i]->top() - w.pwidth[i - 1]->top(), w.pwidth[1]->top() - w.pwidth[0]->top());
    }

    // Shown through the pattern from the first showing: 4250 as 8.50, 5500
    // as 11.00; colour only where the flag is 2.
    EXPECT_EQ(w.digPrinterName[0]->text(), "Docucolor");
    EXPECT_EQ(w.pwidth[0]->text(), "8.50");
    EXPECT_EQ(w.plength[0]->text(), "11.00");
    EXPECT_EQ(w.digPaperDesc[1]->text(), "Tabloid");
    EXPECT_TRUE(w.iscolor[0]->value());
    EXPECT_FALSE(w.iscolor[1]->value());
    EXPECT_FALSE(w.iscolor[2]->value());
    // A size field selects its whole text when it gets the focus; leaving
    // it changes nothing.
    drv.focus(*w.pwidth[0]);
    // With the whole text selected, typing replaces the old size instead of adding to it.
    EXPECT_EQ(w.pwidth[0]->selLength(), w.pwidth[0]->length());
    drv.tab();
    EXPECT_EQ(w.pwidth[0]->text(), "8.50");
}

TEST_F(DigitalPrintersTest, PrinterSetupStoresEveryRowWhereTheFileKeepsIt) {
    digitalSetup& w = openSetup();
    // Row index 3 is printer 4, read back below as item 4 of group 5.
    enter(*w.digPrinterName[3], "Konica C3070");
    drv.click(*w.iscolor[2]);   // row 3 colour: 2
    drv.click(*w.iscolor[0]);   // row 1 no longer: 1
    enter(*w.digPaperDesc[2], "A3");
    // Stored times 500: 297 becomes 148500 and 420 becomes 210000.
    enter(*w.pwidth[2], "297");
    enter(*w.plength[2], "420");
    // The same number typed with another spelling must give the stored value for 8.5, 4250.
    enter(*w.pwidth[1], "8.50");  // as 8.5 would
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_EQ(int16At(img, digInt16(1036, 1)), 1);
    EXPECT_EQ(int16At(img, digInt16(1036, 2)), 1) << "left as shown";
    EXPECT_EQ(int16At(img, digInt16(1036, 3)), 2);
    // A box stores what it shows: a flag the file never set showed
    // unticked and is stored as black-and-white, which Kestrelbid reads so.
    for (int n : {4, 5, 6}) EXPECT_EQ(int16At(img, digInt16(1036, n)), 1) << "printer " << n;
    EXPECT_EQ(int32At(img, digInt32(1050, 3)), 148500);
    EXPECT_EQ(int32At(img, digInt32(1078, 3)), 210000);
    EXPECT_EQ(int32At(img, digInt32(1050, 2)), 4250);
    EXPECT_EQ(int32At(img, digInt32(1078, 2)), 8500);
    // Twelve characters after a length byte of 12 make the 13 bytes compared.
    EXPECT_EQ(img.substr(mitemOffset(5, 4), 13), "\x0c" "Konica C3070");
    // The length byte stands in a literal of its own because A would otherwise be taken as another
    // hex digit of the escape; the same goes for the D of the next name.
    EXPECT_EQ(img.substr(mitemOffset(11, 3), 3), "\x02" "A3");
    EXPECT_EQ(img.substr(mitemOffset(5, 1), 10), "\x09" "Docucolor");
}

TEST_F(DigitalPrintersTest, PrinterSetupRefusesSizesItCannotStoreOrUse) {
    const std::string before = h.stdsBytes();
    digitalSetup& w = openSetup();
    struct Case {
        int row;
        bool width;
        const char* typed;
        const char* message;
    };
    // The limits in the first message come from the scale: 2147483647 / 500 is 4294967.29, so
    // 4294967 is the largest whole number that fits, while 5000000 x 500 does not.
    const Case cases[] = {
        // x500 beyond an Int32.
        {0, true, "5000000", "\"5000000\" is out of range for the width of standard sheet 1. Please enter a number from -4294967 to 4294967."},
        // A described sheet of no length: a job would divide by it.
        {1, false, "0", "The length of standard sheet 2 must be more than 0."},
        {0, true, "-8.5", "The width of standard sheet 1 may not be negative."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        kb::ui::TextField& f = c.width ? *w.pwidth[c.row] : *w.plength[c.row];
        // The old text is put back at the end of each round, so that the next case is refused for
        // its own entry and not for this one.
        const std::string was = f.text();
        enter(f, c.typed);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OK);
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.focus(), &f);
        EXPECT_EQ(f.text(), c.typed) << "the window keeps the entry";
        // All rows are checked before any is stored; a refusal in row 2 must not leave row 1
        // already written.
        EXPECT_EQ(firstDifference(h.stdsBytes(), before), "") << "nothing half-stored";
        enter(f, was);
    }
    // An unused row may stay empty; a row without a description may hold 0.
    enter(*w.pwidth[4], "");
    drv.click(*w.OK);
    EXPECT_FALSE(w.isOpen());
}

TEST_F(DigitalPrintersTest, PrinterSetupWindowsAreIndependentAndTheCloseBoxKeeps) {
    const std::string before = h.stdsBytes();
    digitalSetup& a = openSetup();
    digitalSetup& b = openSetup();
    enter(*a.digPrinterName[1], "Changed in A");
    EXPECT_EQ(b.digPrinterName[1]->text(), "Mono 1");
    drv.closeBox(a);
    // The close box drops the typed name: memory keeps the old one, as does the file.
    EXPECT_EQ(app.mitem(5, 2), "Mono 1");
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
    // OK without edits writes the file as it was, but for the colour flags:
    // each box stores what it showed, so any flag but 2 (colour) becomes 1.
    std::string expected = before;
    // The flag is two bytes with the high one first, so 1 is 00 01. The length 2 is given to the
    // string because the text would otherwise end at its leading zero byte.
    for (int n = 1; n <= 6; ++n)
        if (int16At(before, digInt16(1036, n)) != 2) expected.replace(digInt16(1036, n), 2, std::string("\0\x01", 2));
    drv.click(*b.OK);
    EXPECT_EQ(firstDifference(h.stdsBytes(), expected), "");
}

TEST_F(DigitalPrintersTest, PaperWindowInventoryAndKeyboardOrder) {
    digitalPaper& w = openPapers();
    EXPECT_EQ(w.title(), "Standard Digital Paper");
    EXPECT_EQ(w.width(), 625);
    EXPECT_EQ(w.height(), 475);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle},       {"Rectangle2", K::Rectangle},
                                      {"PopupMenu1", K::PopupMenu},       {"StaticText1", K::Label, "Printer:"},
                                      {"StaticText2", K::Label, "Size"},  {"StaticText3", K::Label, "Price/m"},
                                      {"StaticText4", K::Label, "Description"}, {"OK", K::PushButton, "OK"}};
    // As in the other window, the label numbers change their step after the first rows, from 3 to
    // 2, so they are listed.
    const int rowLabel[] = {5, 8, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
    const int times[] = {7, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
    std::vector<std::string> order = {"PopupMenu1"};
    for (int r = 0; r < 12; ++r) {
        const std::string n = std::to_string(r);
        // The rows come in pairs, one pair to a size: even rows are black-and-white, odd rows
        // colour.
        table.push_back({"StaticText" + std::to_string(rowLabel[r]), K::Label, r % 2 ? "Color" : "B/W"});
        table.push_back({"StaticText" + std::to_string(times[r]), K::Label, "X"});
        table.push_back({"pwidth[" + n + "]", K::Label});
        table.push_back({"plength[" + n + "]", K::Label});
        table.push_back({"paperDesc[" + n + "]", K::TextField});
        table.push_back({"stdpapers[" + n + "]", K::TextField});
        order.push_back("paperDesc[" + n + "]");
        order.push_back("stdpapers[" + n + "]");
    }
    order.push_back("OK");
    expectInventory(w, table);
    // 8 single controls and 12 rows of 6 make 80, so nothing stands in the window beyond the
    // table.
    EXPECT_EQ(w.controls().size(), 80u);
    expectTabOrder(w, order);
    EXPECT_EQ(w.stdpapers[0]->format(), "###.00");
    // The description is the widest field, under its heading.
    EXPECT_GT(w.paperDesc[0]->width(), 2 * w.stdpapers[0]->width());
    EXPECT_EQ(w.StaticText4->left(), w.paperDesc[0]->left());
    EXPECT_EQ(w.StaticText4->width(), w.paperDesc[0]->width());
    ASSERT_EQ(w.PopupMenu1->listCount(), 6);
    EXPECT_EQ(w.PopupMenu1->list(0), "Docucolor");
    // A printer without a name still has its entry, which keeps the popup index equal to the
    // printer number less 1.
    EXPECT_EQ(w.PopupMenu1->list(5), "");
    EXPECT_EQ(w.PopupMenu1->listIndex(), 0);
    // Both rows of a size show that size.
    EXPECT_EQ(w.pwidth[0]->text(), "8.5");
    EXPECT_EQ(w.plength[1]->text(), "11");
    EXPECT_EQ(w.pwidth[3]->text(), "11");
    EXPECT_EQ(w.plength[2]->text(), "17");
}

TEST_F(DigitalPrintersTest, PaperSlotsOfEveryRowAndPrinter) {
    // Slot k = s + 6 (n - 1) + 36 (m - 1).
    const int cases[][3] = {{1, 0, 1}, {1, 1, 37}, {1, 11, 42}, {1, 10, 6}, {2, 0, 7}, {6, 10, 36},
                            {3, 3, 50}, {3, 0, 13}, {3, 11, 54}, {6, 11, 72}};
    // For row r, the size s is r / 2 + 1 and m is 1 for black-and-white or 2 for colour. Printer
    // 3, row 3 gives s = 2, m = 2 and 2 + 12 + 36 = 50.
    for (const auto& c : cases) EXPECT_EQ(digitalPaper::slotOf(c[0], c[1]), c[2]) << c[0] << " " << c[1];

    // Each slot gets its own price, 0.20 times its number, so the price shown tells which slot was
    // read: slot 13 shows 2.60.
    for (int k = 1; k <= 72; ++k) app.dig.set_stdPaperPrice(k, 100 * k);
    app.dig.set_stdPaperDesc(50, "Gloss 100#");
    digitalPaper& w = openPapers();
    EXPECT_EQ(w.stdpapers[0]->text(), ".20");   // slot 1, through "###.00"
    EXPECT_EQ(w.stdpapers[1]->text(), "7.40");   // slot 37
    drv.choose(*w.PopupMenu1, 2);
    // whichPaper counts from 0 like the popup, so 2 is printer 3.
    EXPECT_EQ(w.whichPaper, 2);
    EXPECT_EQ(w.stdpapers[0]->text(), "2.60");   // slot 13
    EXPECT_EQ(w.paperDesc[3]->text(), "Gloss 100#");
    EXPECT_EQ(w.stdpapers[11]->text(), "10.80"); // slot 54
}

TEST_F(DigitalPrintersTest, PaperStoresEachPrinterItShowsHoweverTheChoiceChanged) {
    const std::string before = h.stdsBytes();
    digitalPaper& w = openPapers();
    // Row 2 is the black-and-white row of size 2, slot 2 for printer 1; 12.5 is stored as 6250.
    enter(*w.stdpapers[2], "12.5");
    enter(*w.paperDesc[2], std::string(45, 'x'));
    drv.choose(*w.PopupMenu1, 1);  // a click on the popup, printer 2
    EXPECT_EQ(app.dig.stdPaperPrice(2), 6250);
    EXPECT_EQ(app.dig.stdPaperDesc(2), std::string(40, 'x')) << "the field takes 40 characters";
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "") << "only OK writes";
    // Row 1 of printer 2 is colour, size 1: 1 + 6 + 36 = slot 43, where 30 is stored as 15000.
    enter(*w.stdpapers[1], "30");
    enter(*w.paperDesc[1], "Color 80#");
    // The keyboard skips the mouse press: the printer shown is still stored first.
    w.PopupMenu1->setListIndex(4);
    EXPECT_EQ(app.dig.stdPaperPrice(43), 15000);
    EXPECT_EQ(w.stdpapers[1]->text(), ".00");
    // An emptied price is no error: OK still stores and closes.
    enter(*w.stdpapers[0], "");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_EQ(int32At(img, digInt32(1106, 2)), 6250);
    EXPECT_EQ(int32At(img, digInt32(1106, 43)), 15000);
    // The descriptions are kept in two parts: 73 length bytes, one per element from 0 to 72, and
    // then the texts in cells of 41 bytes. Slot 43 therefore has its length at 43 and its text at
    // 73 + 41 x 43.
    EXPECT_EQ(img.at(kDigBlock + 1398 + 43), 9) << "length byte of slot 43";
    EXPECT_EQ(img.substr(kDigBlock + 1398 + 73 + 41 * 43, 9), "Color 80#");
    EXPECT_EQ(img.at(kDigBlock + 1398 + 2), 40);

    // A new window opens on printer 1 again.
    digitalPaper& v = openPapers();
    // Unlike the pricing window, this one does not reopen on the printer chosen last.
    EXPECT_EQ(v.whichPaper, 0);
    EXPECT_EQ(v.stdpapers[2]->text(), "12.50");
}

TEST_F(DigitalPrintersTest, PaperRefusesAPriceItCannotStore) {
    digitalPaper& w = openPapers();
    // Row 5 is the colour row of size 3, the name used in the message. 9999999 x 500 is beyond an
    // Int32.
    enter(*w.stdpapers[5], "9999999");
    backend.dialogs.expectMsgBox("is out of range for Color price of size 3");
    drv.choose(*w.PopupMenu1, 3);
    // The store comes before the change of printer, so a price that cannot be stored also puts the
    // popup back; otherwise it would name a printer whose prices are not shown.
    EXPECT_EQ(w.whichPaper, 0) << "stays on the printer it could not store";
    EXPECT_EQ(w.PopupMenu1->listIndex(), 0);
    enter(*w.stdpapers[5], "-1");
    backend.dialogs.expectMsgBox("A paper price may not be negative.");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(app.dig.stdPaperPrice(41), 0);
}

TEST_F(DigitalPrintersTest, PaperOkWithoutEditsKeepsEveryByte) {
    app.dig.set_stdPaperPrice(3, 12345);  // 24.69: shown with more digits than its pattern
    app.dig.set_stdPaperDesc(3, "Bond");
    saveStandards();
    const std::string before = h.stdsBytes();
    digitalPaper& w = openPapers();
    drv.focus(*w.paperDesc[0]);
    // The order has 26 stops, so 25 tabs from the first description go through every price field.
    for (int i = 0; i < 25; ++i) drv.tab();  // every pattern applied
    // The change to printer 6 stores printer 1 from its fields, and OK then stores printer 6;
    // neither may alter a byte.
    drv.choose(*w.PopupMenu1, 5);
    drv.click(*w.OK);
    EXPECT_EQ(firstDifference(h.stdsBytes(), before), "");
}

} // namespace
} // namespace kbtest
