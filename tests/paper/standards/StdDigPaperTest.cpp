// The standard digital papers window: slot numbering, how it opens, the
// radio buttons, linking a paper (size check, price, description, and the
// links saved over what others saved meanwhile), OK, and the pending link
// that ends with the windows.

#include "PaperListsTestSupport.h"

#include <cmath>
#include <limits>

#include "digital/digBklt2.h"
#include "paper/standards/StdDigPaper.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "standards/StandardsApp.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::StdDigPaper;
using kb::materialRec;

constexpr const char* kUnlinked = "Please link a standard paper for this printer, size and color mode. ";
// At 49 characters this is longer than the 41 that a price grid slot keeps, while the job's paper
// keeps it whole. The tests can thus tell the two copies apart.
const std::string kLongDesc = "Digital Silk 100# Text Extra Bright Smooth Finish";

// Sets up printers and run sizes, a job of type M and a stock file with one paper that fits size 1
// and one that does not. No slot is linked at the start, so opening the window brings up the
// message that asks for a link.
class StdDigPaperTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        for (int i = 1; i <= 6; ++i) app.mitem(5, i) = "Printer " + std::to_string(i);
        for (int i = 1; i <= 7; ++i) app.mitem(11, i) = "Size " + std::to_string(i);
        // Standard sizes are stored in units of 1/500, so 18 becomes 9000 and is shown as 18.00.
        // Size 1 is 18 x 12; size 2 has the larger numbers that the metric check shows.
        app.dig.set_stdLength(1, 18 * 500);
        app.dig.set_stdWidth(1, 12 * 500);
        app.dig.set_stdLength(2, 457 * 500);
        app.dig.set_stdWidth(2, 305 * 500);
        ASSERT_TRUE(kb::saveRates(app));
        app.grec.set_jobType("M");
        materialRec p = stockPaper("D100", kLongDesc, "KP", 12, 18, 3750);
        p.set_digDifficulty(3);
        // Places count from 0 and paper numbers from 1, so these are papers 5 and 7. Paper 7 is
        // only 0.02 too wide, which is already enough to be refused.
        putStdPapers(h.kbdata() / "stdstock", {{4, p}, {6, stockPaper("W", "Wrong size", "KP", 12.02, 18, 100)}});
    }

    StdDigPaper& open(bool expectUnlinked = true) {
        // The message is raised while the window opens, so it has to be expected beforehand.
        if (expectUnlinked) backend.dialogs.expectMsgBox(kUnlinked);
        kb::showStdDigPaper();
        StdDigPaper* w = app.findWindow<StdDigPaper>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Link Paper, then a click on the row of standard paper `number`.
    void linkThrough(StdDigPaper& w, int number) {
        // The click only marks a link as pending and opens the list; the link itself is made when
        // a paper is picked there.
        drv.click(*w.linkBtn);
        EXPECT_EQ(app.pendingAction, "LINK");
        EXPECT_EQ(app.paperCategory, 0);
        kb::standardPapers* list = app.findWindow<kb::standardPapers>();
        ASSERT_NE(list, nullptr);
        // Paper 5 is in row 4. The one click both chooses the paper and closes the list.
        drv.clickCell(*list->sPapersList, number - 1, 3);
        EXPECT_EQ(app.findWindow<kb::standardPapers>(), nullptr);
    }
};

TEST_F(StdDigPaperTest, SlotNumbers) {
    // The slot is size + 6 * (printer - 1) + 36 * (mode - 1). Printer 2, size 3, mode 1 gives 3 +
    // 6 = 9, and the last slot is 6 + 30 + 36 = 72.
    struct Case {
        int printer, size, mode, slot;
    } cases[] = {{1, 1, 1, 1}, {6, 6, 1, 36}, {1, 1, 2, 37}, {6, 6, 2, 72}, {2, 3, 1, 9}};
    for (const Case& c : cases) EXPECT_EQ(StdDigPaper::slotOf(c.printer, c.size, c.mode), c.slot);
}

TEST_F(StdDigPaperTest, OpensFromThePaperWindowOnTheJobsPrinter) {
    kb::paperSpecs& ps = kb::paperSpecsInstance();
    backend.dialogs.expectMsgBox(kUnlinked);
    drv.click(*ps.stdDigitalBtn);
    StdDigPaper* w = app.findWindow<StdDigPaper>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title(), "Digital Paper Linked to Price Grid");
    EXPECT_EQ(w->width(), 620);
    EXPECT_EQ(w->height(), 240);
    expectInventory(*w, {
        {"Rectangle1", K::Rectangle, {}, 0, 235, 620, 5},
        {"Rectangle2", K::Rectangle, {}, 615, 0, 5, 240},
        {"StaticText5", K::Label, "Printer:", 20, 50, 54, 20},
        {"printerPop1", K::PopupMenu, {}, 72, 49, 168, 20},
        {"StaticText1", K::Label, "Run size:", 307, 50, 60, 20},
        {"runPop1", K::PopupMenu, {}, 371, 49, 20, 20},
        {"StaticText2", K::Label, "Length", 415, 30, 50, 15},
        {"pressLength1", K::TextField, {}, 400, 49, 80, 22},
        {"StaticText4", K::Label, "X", 484, 50, 17, 20},
        {"StaticText3", K::Label, "Edge to grip", 513, 30, 63, 15},
        {"pressGripper1", K::TextField, {}, 504, 49, 80, 22},
        {"bwBtn", K::RadioButton, "B/W", 20, 96, 62, 20},
        {"bwDesc", K::TextField, {}, 94, 95, 386, 22},
        {"bwCost", K::TextField, {}, 504, 96, 80, 22},
        {"clrBtn", K::RadioButton, "Color", 20, 128, 62, 20},
        {"clrDesc", K::TextField, {}, 94, 127, 386, 22},
        {"clrCost", K::TextField, {}, 504, 127, 80, 22},
        {"linkBtn", K::BevelButton, "Link Paper", 94, 186, 96, 20},
        {"cancel", K::BevelButton, "Cancel", 400, 186, 80, 22},
        {"OK", K::BevelButton, "OK", 504, 186, 80, 22},
    });
    EXPECT_EQ(w->printerPop1->listIndex(), 0) << "a job without a printer opens on the first";
    EXPECT_EQ(w->runPop1->listCount(), 7);
    EXPECT_TRUE(w->bwBtn->value());
    EXPECT_EQ(w->pressLength1->text(), "18.00");
    EXPECT_EQ(w->pressGripper1->text(), "12.00");
    EXPECT_EQ(w->bwCost->text(), "0.00");

    // The modes change nothing until the next change of printer or size.
    drv.click(*w->clrBtn);
    EXPECT_FALSE(w->bwBtn->value());
    EXPECT_EQ(w->bwCost->text(), "0.00");

    // Printer 3 is entry 2 of the menu. Showing the window again, though it is open, moves it to
    // the job's printer and checks that slot, hence another message.
    app.grec.set_printer(3);
    backend.dialogs.expectMsgBox(kUnlinked);
    w->showDigPaper();
    EXPECT_EQ(w->printerPop1->listIndex(), 2);

    // Metric sizes show no decimals.
    app.unitMode = 2;
    // Entry 1 is size 2, whose slot is not linked either.
    backend.dialogs.expectMsgBox(kUnlinked);
    drv.choose(*w->runPop1, 1);
    EXPECT_EQ(w->pressLength1->text(), "457");
    EXPECT_EQ(w->pressGripper1->text(), "305");
    // The seventh entry is no standard size: nothing changes, nothing is said.
    drv.choose(*w->runPop1, 6);
    EXPECT_EQ(w->pressLength1->text(), "457");
}

TEST_F(StdDigPaperTest, LinkPaperLinksTheChosenPaperAndTheCloseKeepsWhatOthersSaved) {
    StdDigPaper& w = open();
    linkThrough(w, 5);
    EXPECT_EQ(app.pendingAction, "");
    EXPECT_EQ(app.grec.paperDesc(1), kLongDesc) << "the job takes the paper in any case";
    EXPECT_EQ(app.dig.stdPaperPrice(1), 18750) << "37.50 per 1000 sheets, times 500";
    EXPECT_EQ(app.dig.stdPaperDesc(1), kLongDesc.substr(0, 41));
    // The slot keeps the paper's number, counted from 1, not its place in the file.
    EXPECT_EQ(app.dig.stdPaperStock(1), 5);
    EXPECT_EQ(w.bwCost->text(), "37.50");
    EXPECT_EQ(w.bwDesc->text(), kLongDesc.substr(0, 41));
    // Color has a slot of its own, 37 for this printer and size, so linking the B/W slot leaves it
    // without a price.
    EXPECT_EQ(w.clrCost->text(), "0.00");

    // Meanwhile the setup program saves a price of slot 2 and an hourly rate.
    {
        // A second set of standards plays the other program. t is made from *d, so d has to live
        // as long as t is used. The app's own copy does not learn of the two new values.
        auto d = std::make_unique<kb::StandardsData>();
        auto t = kb::StandardsTables::of(*d);
        ASSERT_TRUE(kb::loadStandards(h.kbdata(), t, kb::StdsProgram::KBSetup14));
        d->dig.set_stdPaperPrice(2, 777);
        d->std.set_IPH(0, 4321);
        ASSERT_TRUE(kb::saveRates(h.kbdata(), t, kb::StdsProgram::KBSetup14));
    }
    // Cancel does not take the link back: it is in the file afterwards, next to the other
    // program's 777 and 4321. Writing the app's whole copy on closing would have put the old
    // values back over those two.
    drv.click(*w.cancel);
    EXPECT_EQ(app.findWindow<StdDigPaper>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::paperSpecs>(), nullptr) << "Cancel shows no paper window";
    ASSERT_TRUE(kb::loadStandards(app));
    EXPECT_EQ(app.dig.stdPaperPrice(1), 18750);
    EXPECT_EQ(app.dig.stdPaperStock(1), 5);
    EXPECT_EQ(app.dig.stdPaperPrice(2), 777);
    EXPECT_EQ(app.std.IPH(0), 4321);
}

TEST_F(StdDigPaperTest, OnlyAPaperOfTheStandardSizeIsLinked) {
    StdDigPaper& w = open();
    // Either side may differ from 12 x 18 by less than 0.02: 12.0199 is linked and 12.02 is not. A
    // sheet of 18 x 12 is refused, so the sides are not swapped to make it fit. Comparisons with
    // NaN are false, so a test for "too far off" alone would let NaN through.
    struct Case {
        double width, length;
        bool linked;
    } cases[] = {{12, 18, true}, {12.0199, 18, true}, {12, 17.99, true}, {12.02, 18, false}, {12, 18.02, false}, {18, 12, false},
                   // damaged sizes of a job record: of no standard size
                   {std::nan(""), 18, false}, {12, std::numeric_limits<double>::infinity(), false},
                   {-1e300, 18, false}, {12, 1e300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.length));
        // Reset for each case, so that a 9 left by an accepted paper cannot pass for a link made
        // now.
        app.dig.set_stdPaperStock(1, 0);
        app.grec.set_parentWidth(1, c.width);
        app.grec.set_parentLength(1, c.length);
        // Place 9 of the stock file is empty, and still the link is made when the job's sizes fit:
        // the size is checked against the job record, and this number is only what gets stored in
        // the slot.
        app.listChoice = 9;
        if (!c.linked) backend.dialogs.expectMsgBox("You chose a paper of a different size that the standard size indicated. ");
        w.linkPaper();
        EXPECT_EQ(app.dig.stdPaperStock(1), c.linked ? 9 : 0);
    }
    // Through the list: the job keeps the paper, the slot stays as it was.
    app.dig.set_stdPaperStock(1, 0);
    backend.dialogs.expectMsgBox("You chose a paper of a different size");
    linkThrough(w, 7);
    // Picking from the list fills the job's paper before the size is checked, so a refused link
    // still changes the job.
    EXPECT_EQ(app.grec.paperDesc(1), "Wrong size");
    EXPECT_EQ(app.dig.stdPaperStock(1), 0);
    backend.dialogs.expectMsgBox(kUnlinked);
    drv.click(*w.OK);
    EXPECT_EQ(app.findWindow<StdDigPaper>(), &w) << "OK on an unlinked slot reads nothing";
    EXPECT_EQ(app.grec.paperDesc(1), "Wrong size");
}

TEST_F(StdDigPaperTest, OKTakesTheLinkedPaperIntoTheJobsPaper) {
    app.dig.set_stdPaperStock(StdDigPaper::slotOf(1, 1, 1), 5);
    ASSERT_TRUE(kb::saveRates(app));
    // For job type M the paper goes to the job's paper 1 although curPaper is 2; for type X it
    // goes to paper curPaper.
    struct Case {
        const char* jobType;
        int curPaper, slot;
    } cases[] = {{"M", 2, 1}, {"X", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobType);
        app.grec.set_jobType(c.jobType);
        app.curPaper = c.curPaper;
        // 44 is a marker that differs from the linked paper's number 5, so a copy that took the
        // number along would show.
        app.grec.set_stdPaperNum(c.slot, 44);
        // The message is expected although slot 1 is linked, because the color slot 37 has no
        // paper.
        StdDigPaper& w = open();   // a new window checks the colour slot first
        drv.click(*w.OK);
        EXPECT_EQ(app.findWindow<StdDigPaper>(), nullptr);
        EXPECT_EQ(app.grec.paperDesc(c.slot), kLongDesc);
        EXPECT_EQ(app.grec.bracket1Price(c.slot).raw(), 375000);
        EXPECT_EQ(app.grec.digDifficulty(c.slot), 3);
        EXPECT_EQ(app.grec.stdPaperNum(c.slot), 44) << "the standard paper number stays";
        // OK also leads on to a different window: the booklet window for type X, the paper window
        // otherwise.
        if (std::string(c.jobType) == "X") EXPECT_NE(app.findWindow<kb::digBklt2>(), nullptr);
        else EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
    }
}

TEST_F(StdDigPaperTest, APendingLinkEndsWithTheWindows) {
    StdDigPaper& w = open();
    drv.click(*w.linkBtn);
    kb::standardPapers* list = app.findWindow<kb::standardPapers>();
    ASSERT_NE(list, nullptr);
    drv.closeBox(*list);
    EXPECT_EQ(app.pendingAction, "") << "a list closed without a choice links nothing later";

    // This time the link window is closed first and the list stays open, so the pending action
    // must be dropped by the closing window, not by the list.
    drv.click(*w.linkBtn);
    drv.closeBox(w);
    EXPECT_EQ(app.pendingAction, "") << "the link window closed, nothing is linked any more";
    // A paper chosen in the list now is an ordinary choice.
    list = app.findWindow<kb::standardPapers>();
    ASSERT_NE(list, nullptr);
    // Row 4 is paper 5, which has the right size. The size check would let it through, so only the
    // dropped action keeps it from being linked.
    drv.clickCell(*list->sPapersList, 4, 3);
    EXPECT_EQ(app.findWindow<StdDigPaper>(), nullptr);
    ASSERT_TRUE(kb::loadStandards(app));
    // Checks all 72 slots in the reloaded standards, so a link saved to a wrong slot would be
    // found too.
    for (int k = 1; k <= 72; ++k) EXPECT_EQ(app.dig.stdPaperStock(k), 0) << k;
}

} // namespace
} // namespace kbtest
