// The standard paper list: its controls, what each row shows, where it
// opens, the numeric sorting, a click taking the paper into the job with its
// availability message, Edit, and a file that cannot be read.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "quoting/QuotingTestSupport.h"

#include "platform/runtime/Currency.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

#include <filesystem>

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::materialRec;
using kb::standardPapers;

materialRec paper(const std::string& desc, double width, double length, const std::string& supplier,
                  std::int64_t b1Cents, std::int32_t avail) {
    materialRec m;
    m.set_desc(desc);
    m.set_parentWidth(kb::Currency::fromCents(static_cast<std::int64_t>(width * 100)));
    m.set_parentLength(kb::Currency::fromCents(static_cast<std::int64_t>(length * 100)));
    m.set_supplier(supplier);
    m.set_price(0, kb::Currency::fromCents(b1Cents));
    m.set_price(1, kb::Currency::fromCents(b1Cents - 500));
    m.set_paperKind(1);
    m.set_qtyForBkt2(2000);
    m.set_digDifficulty(3);
    m.set_sheetsAvail(avail);
    m.set_sheetsCol8(1500);
    return m;
}

// The fixture sets up a job that can be priced and a stock file with papers at places 0, 1, 2 and
// 120. A place is counted from 0 while the number shown and stored in the job is one more, so
// place 120 is paper 121. Tests steer what the list does through app.pendingAction, which has to
// be set before the list is opened or used.
class StandardPapersTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // The speed, press, passes, number up and sheet sizes are there so that taking a paper can
        // price the job; the click test relies on getting press sheets and a number out above 0.
        app.std.set_IPH(0, 5000);
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_quantity(1, 10000);
        g.set_parts(10);
        g.set_press(1, 1);
        g.set_passes(1, 1);
        g.set_numberUp(1, 2);
        g.set_pressLength(1, 19.0);
        g.set_pressGripper(1, 12.0);
        app.pendingAction = "SPECS";
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        ASSERT_TRUE(kb::writeMaterialRec(*s, paper("80# Gloss Text", 25, 38, "KP", 4550, 100000), 0));
        ASSERT_TRUE(kb::writeMaterialRec(*s, paper("60# Offset", 23, 35, "AB", 3000, 10), 1));
        ASSERT_TRUE(kb::writeMaterialRec(*s, paper("Vellum Bristol", 8.5, 14, "ZZ", 9000, 0), 2));
        // Place 120 lies in category 1 and stretches the file to 121 records, so the places
        // between 2 and 120 are free ones inside the file, those after it beyond its end.
        ASSERT_TRUE(kb::writeMaterialRec(*s, paper("100# Cover", 8.5, 11, "CC", 12000, 500), 120));
    }

    // Category c starts at row c * 100. It is read when the list opens, hence it is set before
    // ShowStandard().
    standardPapers& openAt(int category) {
        app.paperCategory = category;
        kb::ShowStandard();
        standardPapers* w = app.findWindow<standardPapers>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The row now showing paper number n.
    int rowOf(const standardPapers& w, int n) {
        // Sorting moves the rows, so a paper is found by the number in column 0; -1 means that no
        // row shows it.
        for (int r = 0; r < w.sPapersList->listCount(); ++r)
            if (w.sPapersList->cell(r, 0) == std::to_string(n)) return r;
        return -1;
    }

    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
};

TEST_F(StandardPapersTest, ControlsAndRows) {
    standardPapers& w = openAt(0);
    EXPECT_EQ(w.title(), "Standard Papers");
    EXPECT_EQ(w.width(), 840);
    EXPECT_EQ(w.height(), 553);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0xE5FFD8u);
    // The two rectangles edge the window: 835 + 5 makes the width of 840 and 548 + 5 the height of
    // 553.
    expectInventory(w, {
        {"Rectangle1", K::Rectangle, {}, 0, 548, 840, 5},
        {"Rectangle2", K::Rectangle, {}, 835, 3, 5, 550},
        {"Edit", K::BevelButton, "Edit", 502, 511, 80, 20},
        {"sPapersList", K::ListBox, {}, 12, 14, 811, 466},
        {"StaticText1", K::Label, "Click on your selection", 20, 492, 155, 20},
        {"StaticText2", K::Label, "Paper #:", 309, 511, 73, 20},
        {"paperNumber", K::TextField, {}, 391, 511, 80, 22},
        {"printListBtn", K::BevelButton, "Print List", 201, 511, 102, 20},
    });
    expectTabOrder(w, {"sPapersList", "paperNumber"});
    kb::ui::ListBox& l = *w.sPapersList;
    // Nine widths for columns 0 to 8; they add up to 810, one less than the width of the list box.
    EXPECT_EQ(l.columnWidths(), "47,84,104,265,30,70,70,70,70");
    EXPECT_EQ(l.heading(8), "On Order");

    ASSERT_EQ(l.listCount(), 800) << "every place, free ones too, from a file of 121 records";
    // The second price is 30.00 less the 5.00 that paper() takes off, and 1500 is the fixed value
    // paper() gives to sheetsCol8.
    const std::vector<std::string> second = {"2", "", "23.00 x 35.00", "60# Offset", "AB", "30.00", "25.00", "10", "1500"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(l.cell(1, c), second[c]) << c;
    // Place 799 lies beyond the end of the file and still gets a row, with its number and empty
    // values.
    const std::vector<std::string> free = {"800", "", "0.00 x 0.00", "", "", "0.00", "0.00", "0", "0"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(l.cell(799, c), free[c]) << c;
    EXPECT_EQ(l.cell(0, 5), "45.50");
}

TEST_F(StandardPapersTest, OpensAtTheCategoryOrTheEditedPaper) {
    // Outside an edit the category picks the row: 3 gives row 300. During an edit the job's paper
    // number wins and the category is ignored: 250 gives row 249. The list scrolls to four rows
    // above the chosen one, but not below 0, so row 3 has scroll 0.
    struct Case {
        const char* action;
        int category, edited, row, scroll;
    } cases[] = {
        {"SPECS", 0, 0, 0, 0},
        {"SPECS", 3, 0, 300, 296},
        {"EPAPSPECS", 3, 4, 3, 0},
        {"EPAPSPECS", 0, 250, 249, 245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.action);
        // An open list is closed first, so that each case tests a fresh opening.
        app.closeIfOpen<standardPapers>();
        app.pendingAction = c.action;
        app.grec.set_stdPaperNum(1, static_cast<std::int16_t>(c.edited));
        standardPapers& w = openAt(c.category);
        EXPECT_EQ(w.sPapersList->listIndex(), c.row);
        EXPECT_EQ(w.sPapersList->scrollPosition(), c.scroll);
    }
    app.pendingAction = "SPECS";
}

TEST_F(StandardPapersTest, SortsByTheLeadingNumber) {
    standardPapers& w = openAt(0);
    kb::ui::ListBox& l = *w.sPapersList;
    drv.clickHeading(l, 3);   // Description
    // 797 free places and "Vellum" read 0; then 60#, 80#, 100#.
    EXPECT_EQ(l.cell(797, 3), "60# Offset");
    // Of 800 rows three descriptions begin with a number, so the 797 that read as 0 fill rows 0 to
    // 796 and the numbered ones follow from row 797.
    EXPECT_EQ(l.cell(798, 3), "80# Gloss Text");
    EXPECT_EQ(l.cell(799, 3), "100# Cover");
    drv.clickHeading(l, 3);
    EXPECT_EQ(l.cell(0, 3), "100# Cover") << "a second click reverses";
    drv.clickHeading(l, 4);   // Spl, as text
    // As text the 796 empty suppliers come first, then AB, CC, KP and ZZ in rows 796 to 799.
    EXPECT_EQ(l.cell(796, 4), "AB");
    EXPECT_EQ(l.cell(799, 4), "ZZ");
    drv.clickHeading(l, 0);
    EXPECT_EQ(l.cell(0, 0), "1");
    EXPECT_EQ(l.cell(799, 0), "800") << "numbers sort as numbers, not as text";

    // After a sort a click takes the paper whose number the row shows.
    drv.clickHeading(l, 3);
    drv.clickCell(l, rowOf(w, 121), 2);
    EXPECT_EQ(app.findWindow<standardPapers>(), nullptr);
    EXPECT_EQ(app.grec.stdPaperNum(1), 121);
    EXPECT_EQ(app.grec.paperDesc(1), "100# Cover");
    EXPECT_EQ(app.pendingAction, "");
}

TEST_F(StandardPapersTest, AClickTakesThePaperAndTellsItsAvailability) {
    kb::showPaperspecs();
    kb::paperSpecs& p = *app.findWindow<kb::paperSpecs>();
    // The list is opened from the paper window here, so that the window is there to show the taken
    // paper and its message afterwards.
    drv.click(*p.paperCatBtn[0]);
    standardPapers& w = *app.findWindow<standardPapers>();
    drv.clickCell(*w.sPapersList, 1, 3);   // 60# Offset, 10 sheets on hand
    EXPECT_EQ(app.findWindow<standardPapers>(), nullptr);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.paperDesc(1), "60# Offset");
    EXPECT_EQ(g.paperSupplier(1), "AB");
    EXPECT_EQ(g.parentWidth(1), 23.0);
    EXPECT_EQ(g.parentLength(1), 35.0);
    EXPECT_EQ(g.bracket1Price(1), kb::Currency::fromCents(3000));
    EXPECT_EQ(g.bracket2Price(1), kb::Currency::fromCents(2500));
    EXPECT_EQ(g.qtyForBracket2(1), 2000);
    EXPECT_EQ(g.digDifficulty(1), 3);
    EXPECT_EQ(g.stdPaperNum(1), 2);
    ASSERT_GT(g.numberOut(1), 0.0f) << "the job was priced again";
    ASSERT_GT(g.pressSheets(1), 0);
    EXPECT_EQ(p.paperDescription->text(), "60# Offset");
    // Adding 0.99 before the cut rounds a part sheet up: 500.5 becomes 501.49 and then 501, while
    // an even 6000 stays 6000. The message depends on the new pricing, as both values come from
    // it.
    const int need = static_cast<int>(g.pressSheets(1) / g.numberOut(1) + 0.99);
    EXPECT_EQ(p.PaperAvailFld->text(),
              "Job requires " + std::to_string(need) + " sheets and only 10 are available.");
}

TEST_F(StandardPapersTest, AvailabilityMessages) {
    // Stock equal to the need, 6000 against 6000, gives no message. In the last case a number out
    // of 0 gets its own text in spite of plentiful stock, and it cannot go through the division
    // that finds the need.
    struct Case {
        const char* type;
        std::int32_t pressSheets;
        float out;
        std::int32_t avail;
        const char* says;
    } cases[] = {
        {"O", 12000, 2, 5000, "Job requires 6000 sheets and only 5000 are available."},
        {"O", 12000, 2, 6000, ""},
        {"O", 1001, 2, 0, "Job requires 501 sheets and only 0 are available."},
        {"O", 1000, 3, 0, "Job requires 334 sheets and only 0 are available."},
        {"O", 1000, 8, 0, "Job requires 125 sheets and only 0 are available."},
        {"D", 1001, 2, 0, "Job requires 501 sheets and only 0 are available."},
        {"D", 1000, 3, 0, "Job requires 334 sheets and only 0 are available."},
        {"D", 1000, 8, 0, "Job requires 125 sheets and only 0 are available."},
        {"O", 1000, 0, 99999, "Parent sheet smaller than press sheet!"},
    };
    // A marker text: paperAvailMessage() has to hand back its message without storing it here.
    app.paperMessage = "kept";
    for (const Case& c : cases) {
        app.grec.set_jobType(c.type);
        app.grec.set_pressSheets(1, c.pressSheets);
        app.grec.set_numberOut(1, c.out);
        materialRec m = paper("x", 25, 38, "KP", 100, c.avail);
        EXPECT_EQ(kb::paperAvailMessage(app, m), c.says) << c.type << " " << c.pressSheets << "/" << c.out;
    }
    EXPECT_EQ(app.paperMessage, "kept") << "the summary's own texts are left alone";
}

TEST_F(StandardPapersTest, TextsAreCutToTheJobsFields) {
    // A description of 71 characters behind a length byte of 255, a stock
    // number of 20: the job keeps what its fields hold, with true lengths.
    materialRec m = paper(std::string(71, 'D'), 25, 38, "KPX", 100, 0);
    m.set_stockNum("ABCDEFGHIJKLMNOPQRST");
    // Set after the description, so that the record goes to the file with a length that its text
    // does not have.
    m.set_desc_len(255);
    {
        auto s = kb::openStdPaperFile(true);
        // Place 9 is the paper that takeStandardPaper() below knows as number 10. The block ends
        // the test's hold on the file before that call reads it.
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, 9));
    }
    app.grec.set_jobType("M");
    // A value that a new pricing could change, set so that the check after the take can tell that
    // none took place.
    app.grec.set_numberOut(1, 2.0f);
    ASSERT_TRUE(kb::takeStandardPaper(app, 10));
    EXPECT_EQ(app.grec.paperDesc(1), std::string(70, 'D'));
    EXPECT_EQ(app.grec.paperDesc_len(1), 70);
    EXPECT_EQ(app.grec.supplierStockNum(1), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(app.grec.supplierStockNum_len(1), 16);
    EXPECT_EQ(app.grec.paperSupplier(1), "KPX");
    EXPECT_EQ(app.grec.numberOut(1), 2.0f) << "a misc job is not priced again";
    // 0 and 801 are the nearest numbers outside the list's 1 to 800.
    EXPECT_FALSE(kb::takeStandardPaper(app, 0));
    EXPECT_FALSE(kb::takeStandardPaper(app, 801));
}

TEST_F(StandardPapersTest, EditTakesOnlyAPlaceOfTheList) {
    // Text without a leading number reads as 0, and so does 0.5 once its fraction is cut; 801 is
    // one past the last place. Each must leave both the window and the pending action as they
    // were.
    for (const char* bad : {"0", "-3", "", "abc", "0.5", "801"}) {
        standardPapers& w = openAt(0);
        enter(*w.paperNumber, bad);
        drv.click(*w.Edit);
        EXPECT_NE(app.findWindow<standardPapers>(), nullptr) << bad;
        EXPECT_EQ(app.pendingAction, "SPECS") << bad;
    }
    standardPapers& w = *app.findWindow<standardPapers>();
    // Reading stops at the first character that is no digit, so this is paper 121.
    enter(*w.paperNumber, "121abc");
    drv.click(*w.Edit);
    EXPECT_EQ(app.findWindow<standardPapers>(), nullptr);
    // The edit puts EPAP in front of the action it interrupts, which lets the paper window return
    // to SPECS when it closes.
    EXPECT_EQ(app.pendingAction, "EPAPSPECS");
    EXPECT_EQ(app.grec.stdPaperNum(1), 121);
    kb::paperSpecs* p = app.findWindow<kb::paperSpecs>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OKbtn->caption(), "Save");
    EXPECT_EQ(p->paperDescription->text(), "100# Cover");

    // Closed without saving, the paper window ends the edit: the next one
    // works on the job's paper.
    drv.closeBox(*p);
    EXPECT_EQ(app.pendingAction, "SPECS");
    kb::showPaperspecs();
    EXPECT_EQ(app.findWindow<kb::paperSpecs>()->OKbtn->caption(), "OK");
}

TEST_F(StandardPapersTest, AListForLinkingUsedForAnEditTakesWithoutLinking) {
    app.pendingAction = "LINK";
    standardPapers& w = openAt(0);
    enter(*w.paperNumber, "2");
    drv.click(*w.Edit);
    ASSERT_EQ(app.pendingAction, "EPAPLINK");
    // Saving the edit leads back to the list, opened at the edited paper: number 2 is row 1. The
    // action is now empty instead of LINK, so the next click just takes the paper.
    drv.click(*app.findWindow<kb::paperSpecs>()->OKbtn);
    standardPapers* again = app.findWindow<standardPapers>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->sPapersList->listIndex(), 1);
    EXPECT_EQ(app.pendingAction, "");
    drv.clickCell(*again->sPapersList, 0, 0);   // taken, not linked: no message
    EXPECT_EQ(app.grec.stdPaperNum(1), 1);
    EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
}

TEST_F(StandardPapersTest, BookletJobsCannotEdit) {
    app.grec.set_jobType("X");
    standardPapers& w = openAt(0);
    EXPECT_FALSE(w.Edit->enabled());
}

TEST_F(StandardPapersTest, AFileThatCannotBeReadChangesNothing) {
    standardPapers& w = openAt(0);
    const std::string shown = w.sPapersList->cell(1, 3);
    std::filesystem::remove(h.kbdata() / "stdstock");
    std::filesystem::create_directory(h.kbdata() / "stdstock");
    // A copy of the whole job record, so that a change to any one of its fields by the failed take
    // would show.
    const kb::njobRec before = app.grec;
    backend.dialogs.expectMsgBox("stdstock");
    drv.clickCell(*w.sPapersList, 1, 3);
    EXPECT_EQ(app.grec, before);
    EXPECT_NE(app.findWindow<standardPapers>(), nullptr);
    backend.dialogs.expectMsgBox("stdstock");
    // Filling the list again fails in the same way and must keep the rows already shown.
    w.ShowStandard();
    EXPECT_EQ(w.sPapersList->cell(1, 3), shown);
}

} // namespace
} // namespace kbtest
