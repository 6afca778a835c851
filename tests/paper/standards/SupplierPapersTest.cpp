// The supplier paper list: its controls, its rows, the search, taking a
// paper into the job (also after sorting), moving papers into a standard
// category, "Use to Update" and the printed list.

#include "PaperListsTestSupport.h"

#include "digital/digBklt2.h"
#include "paper/standards/SupplierPaperRows.h"
#include "paper/standards/supplierPapers.h"
#include "platform/ui/controls/ListRows.h"
#include "support/ListRowsChecks.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/QuotingTestSupport.h"
#include "quoting/paper/paperSpecs.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::materialRec;
using kb::supplierPapers;
using kb::headless::DrawOp;
using kb::headless::PrintedPage;

// Each test writes its papers into the data folder of a started program, opens the list as the
// program does and then drives it through clicks and typed text. What a test expects is read back
// from the window, the job record or the bytes of the two stock files, so both the display and the
// stored result are covered.
class SupplierPapersTest : public AppTest {
protected:
    // The program has to be started first, since the job record and the category names set here
    // belong to it. Job type O makes a taken paper go to slot 1, and the name set for index 2 is
    // the one expected on the third category button.
    void SetUp() override {
        startApp();
        app.grec.set_jobType("O");
        app.std.set_paperCatName(2, "Cover stock");
    }
    std::filesystem::path splr() const { return h.kbdata() / "Splrstock"; }
    std::filesystem::path stdstock() const { return h.kbdata() / "stdstock"; }

    // A click that takes a paper or prints closes the list, so a test that goes on afterwards
    // calls this again instead of keeping the old reference.
    supplierPapers& open() {
        kb::showSupplierPapers();
        supplierPapers* w = app.findWindow<supplierPapers>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Column 0 holds the record's position in the file, counted from 1, not the row on screen. The
    // result therefore shows which records are listed and in what order, whatever search or sort
    // is in force.
    static std::vector<std::string> numbers(const supplierPapers& w) {
        std::vector<std::string> out;
        for (int r = 0; r < w.sPapersList->listCount(); ++r) out.push_back(w.sPapersList->cell(r, 0));
        return out;
    }
    // Typing does not filter the list by itself; the rows change with the click on the button.
    void search(supplierPapers& w, const std::string& text) {
        typeOver(drv, *w.paperSearch, text);
        drv.click(*w.FindPaper);
    }
};

// The blank middle record checks that empty places are listed and counted. "Gloss" stands in the
// description of the first paper but only in the stock number of the third, which lets a search
// test tell the two fields apart. The price 4550 is shown as 45.50.
std::vector<materialRec> threePapers() {
    return {stockPaper("G80", "80# Gloss Text", "KP", 25, 38, 4550), materialRec(),
            stockPaper("gloss-7", "Opaque Smooth", "KP", 8.5, 11, 1200)};
}

TEST_F(SupplierPapersTest, ControlsAndRows) {
    putPapers(splr(), threePapers());
    supplierPapers& w = open();
    EXPECT_EQ(w.title(), "Supplier Papers");
    EXPECT_EQ(w.width(), 750);
    EXPECT_EQ(w.height(), 625);
    EXPECT_FALSE(w.resizable());
    std::vector<ControlSpec> table = {
        {"StaticText2", K::Label, "Search Description:", 20, 14, 134, 20},
        {"paperSearch", K::TextField, {}, 160, 12, 274, 22},
        {"FindPaper", K::PushButton, "Show matches", 482, 12, 129, 22},
        {"ProgressWheel1", K::ProgressWheel, {}, 333, 40, 16, 16},
        {"sPapersList", K::ListBox, {}, 20, 59, 710, 415},
        {"StaticText1", K::Label, "Click on your selection", 20, 480, 155, 20},
        {"StaticText3", K::Label, "Standard Papers", 416, 486, 114, 20},
        {"Rectangle3", K::Rectangle, {}, 223, 508, 507, 87},
        {"importBtn", K::CheckBox, "Move Mode", 20, 511, 100, 20},
        {"printListBtn", K::BevelButton, "Print List", 20, 543, 116, 20},
        {"UpdatePaperBtn", K::BevelButton, "Use to Update", 20, 578, 116, 20},
        {"Rectangle1", K::Rectangle, {}, 0, 620, 750, 5},
        {"Rectangle2", K::Rectangle, {}, 745, 3, 5, 622},
    };
    // The eight buttons stand in four columns of two, filled downwards: index 5 is in column 2,
    // row 1, at 233 + 248 = 481 and 520 + 41 = 561. Index 2 must carry the name given in SetUp.
    for (int i = 0; i < 8; ++i)
        table.push_back({"PaperCatBtn[" + std::to_string(i) + "]", K::PushButton, i == 2 ? "Cover stock" : app.std.paperCatName(i),
                         233 + 124 * (i / 2), 520 + 41 * (i % 2), 110, 20});
    expectInventory(w, table);
    EXPECT_FALSE(w.ProgressWheel1->visible());
    EXPECT_FALSE(w.importBtn->value());
    // The category buttons belong to Move Mode only, so they are checked before and after the box
    // is ticked.
    for (auto* b : w.PaperCatBtn) EXPECT_FALSE(b->enabled());
    drv.click(*w.importBtn);
    for (auto* b : w.PaperCatBtn) EXPECT_TRUE(b->enabled());

    kb::ui::ListBox& l = *w.sPapersList;
    EXPECT_EQ(l.columnWidths(), "48,80,122,267,33,70,70");
    ASSERT_EQ(l.listCount(), 3);
    const std::vector<std::string> first = {"1", "G80", "25.00 x 38.00", "80# Gloss Text", "KP", "45.50", "22.75"};
    const std::vector<std::string> empty = {"2", "", "0.00 x 0.00", "", "", "0.00", "0.00"};
    // An empty record is a full row: it keeps its number 2 and shows zeros for size and prices,
    // with blank texts between them.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(l.cell(0, c), first[c]) << c;
        EXPECT_EQ(l.cell(1, c), empty[c]) << c;
    }
}

// The rows the list formats as it shows them: a last record cut short by
// more than half reads as an empty paper, one cut by less is no paper; the
// numbers the window's compare orders by read as the texts shown.
TEST_F(SupplierPapersTest, RowsOfTheFileAndTheirNumbers) {
    std::vector<materialRec> papers = threePapers();
    // The fourth paper has a description that begins with a negative number, sizes with three
    // decimals and a negative price, so the comparison of numbers with shown texts meets both
    // signs and rounding.
    papers.push_back(stockPaper("SP-9", "-12 Kraft", "AB", 12.345, 18.005, -1999));
    putPapers(splr(), papers);
    std::string bytes = kb::test::fileBytes(splr());
    // Half a record after four whole ones counts as a fifth row. The tail is filled with ones
    // instead of zeros, so any byte of it that reached the row would spoil the empty texts
    // expected below.
    kb::test::putFileBytes(splr(), bytes + std::string(materialRec::kSize / 2, '\1'));
    auto rows = kb::readSupplierPaperRows("");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 5);
    EXPECT_EQ(kb::test::rowTexts(*rows, 4, 7), (std::vector<std::string>{"5", "", "0.00 x 0.00", "", "", "0.00", "0.00"}));
    kb::test::expectNumbersReadAsTheirTexts(*rows, 7);
    // One byte less than half a record and the tail no longer counts, which leaves the four whole
    // papers.
    kb::test::putFileBytes(splr(), bytes + std::string(materialRec::kSize / 2 - 1, '\1'));
    EXPECT_EQ(kb::readSupplierPaperRows("")->count(), 4);
}

TEST_F(SupplierPapersTest, ShowMatchesSearchesTheDescriptionOnly) {
    putPapers(splr(), threePapers());
    supplierPapers& w = open();
    typeOver(drv, *w.paperSearch, "GLOSS");
    EXPECT_EQ(w.sPapersList->listCount(), 3) << "typing alone changes nothing";
    // Record 3 has "gloss" in its stock number gloss-7 only. A search that looked at that field
    // too would list 1 and 3.
    drv.click(*w.FindPaper);
    EXPECT_EQ(numbers(w), std::vector<std::string>{"1"}) << "capitals match, the stock number never";
    EXPECT_FALSE(w.ProgressWheel1->visible());
    // Each search starts again from the whole file: record 3 is found although the search before
    // it had left only record 1 in the list.
    search(w, "smooth");
    EXPECT_EQ(numbers(w), std::vector<std::string>{"3"});
    search(w, "");
    EXPECT_EQ(numbers(w), (std::vector<std::string>{"1", "2", "3"})) << "empty search: every record, empty ones too";
}

TEST_F(SupplierPapersTest, ARowClickTakesThePaperOfItsNumber) {
    std::vector<materialRec> papers = threePapers();
    // Both texts are longer than the job record keeps. Of the 20 characters of the stock number 16
    // must arrive, and of the 71 of the description 70.
    materialRec longOne = stockPaper("12345678901234567890", std::string(71, 'D'), "AB", 12, 18, 3750);
    longOne.set_sheetsAvail(99);
    papers.push_back(longOne);
    putPapers(splr(), papers);
    struct Case {
        const char* jobType;
        // The two job types choose the slot differently. With curPaper at 3 in both rounds, O
        // still fills slot 1 while X fills slot 3.
        int curPaper, slot;
    } cases[] = {{"O", 3, 1}, {"X", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobType);
        app.grec.set_jobType(c.jobType);
        app.curPaper = c.curPaper;
        app.pendingAction = "SPECS";
        supplierPapers& w = open();
        // Sorted by this price the records stand as 2, 3, 4, 1 with 0.00, 12.00, 37.50 and 45.50.
        // Row 2 is then record 4, where the unsorted list has record 3, so a paper taken by its
        // row instead of its number would be the wrong one.
        drv.clickHeading(*w.sPapersList, 5);   // Brkt 1, ascending: row 0 the empty paper
        ASSERT_EQ(w.sPapersList->cell(3, 0), "1");
        drv.clickCell(*w.sPapersList, 2, 4);   // 37.50: paper 4
        EXPECT_EQ(app.findWindow<supplierPapers>(), nullptr) << "the list closes";
        EXPECT_EQ(app.pendingAction, "");
        const kb::njobRec& g = app.grec;
        EXPECT_EQ(g.paperDesc(c.slot), std::string(70, 'D'));
        EXPECT_EQ(g.supplierStockNum(c.slot), "1234567890123456");
        EXPECT_EQ(g.stdPaperNum(c.slot), 5) << "the chosen number plus one";
        EXPECT_DOUBLE_EQ(g.parentWidth(c.slot), 12.0);
        // raw() counts ten-thousandths, so the price 3750, shown as 37.50, reads 375000 here.
        EXPECT_EQ(g.bracket1Price(c.slot).raw(), 375000);
        EXPECT_EQ(g.qtyForBracket2(c.slot), 2000);
        // The job type also decides which form follows the choice: digBklt2 for X, paperSpecs for
        // O.
        if (std::string(c.jobType) == "X") EXPECT_NE(app.findWindow<kb::digBklt2>(), nullptr);
        else EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
        // Closing whichever form was opened lets the next round, and the last part of the test,
        // start with the list alone.
        app.closeIfOpen<kb::digBklt2>();
        app.closeIfOpen<kb::paperSpecs>();
    }
    // The empty row puts an empty paper into the slot.
    app.grec.set_jobType("O");
    // Slot 1 still holds the long paper from the O round, so the empty values checked below prove
    // that the blank record overwrote it. The difficulty stays 0 here, unlike in Move Mode, where
    // a paper without one is given 1.
    supplierPapers& w = open();
    drv.clickCell(*w.sPapersList, 1, 0);
    EXPECT_EQ(app.grec.paperDesc(1), "");
    EXPECT_EQ(app.grec.parentWidth(1), 0.0);
    EXPECT_EQ(app.grec.digDifficulty(1), 0);
}

TEST_F(SupplierPapersTest, AContextualClickTakesNothing) {
    putPapers(splr(), threePapers());
    supplierPapers& w = open();
    kb::ui::Modifiers right;
    right.contextual = true;
    // The click lands on a real paper of an O job, so an ordinary click here would close the list
    // and fill slot 1. All three effects are checked: the window stays, no row is selected and the
    // slot is still empty.
    drv.clickCell(*w.sPapersList, 0, 1, right);
    EXPECT_EQ(app.findWindow<supplierPapers>(), &w);
    EXPECT_EQ(w.sPapersList->selCount(), 0);
    EXPECT_EQ(app.grec.paperDesc(1), "");
}

TEST_F(SupplierPapersTest, MoveModeFillsTheFreePlacesOfTheCategoryUntilItIsFull) {
    std::vector<materialRec> papers;
    for (int i = 1; i <= 4; ++i) papers.push_back(stockPaper("S" + std::to_string(i), "Paper " + std::to_string(i), "KP", 8.5, 11, 1000 * i));
    // Only S1 loses its difficulty. S2 keeps the 2 that stockPaper gives it, which shows below
    // that the move fills in a missing value and leaves an existing one alone.
    papers[0].set_digDifficulty(0);
    putPapers(splr(), papers);
    // Category 3 (places 200 to 299) has two free places: 205 and 299.
    std::vector<std::pair<int, materialRec>> placed;
    // One gap lies among taken places and the other is the last place of the range, which the loop
    // stops short of. The move must pass over taken places and still reach 299.
    for (int p = 200; p < 299; ++p)
        if (p != 205) placed.push_back({p, stockPaper("T", "Taken", "ZZ", 1, 1, 100)});
    putStdPapers(stdstock(), placed);

    supplierPapers& w = open();
    drv.click(*w.importBtn);
    drv.clickCell(*w.sPapersList, 0, 3);
    EXPECT_EQ(app.findWindow<supplierPapers>(), &w) << "in Move Mode a click only selects";
    // Shift extends the selection from the row clicked before, so rows 0 to 2 end up chosen: three
    // papers for two free places.
    drv.clickCell(*w.sPapersList, 1, 3, kb::ui::Modifiers{.shift = true});
    drv.clickCell(*w.sPapersList, 2, 3, kb::ui::Modifiers{.shift = true});
    ASSERT_EQ(w.sPapersList->selCount(), 3);
    // The message has to be expected before the click, because the dialog comes up while the click
    // is being handled. S1 and S2 are placed first, and it appears once, for S3.
    backend.dialogs.expectMsgBox("No space available in chosen category!");
    drv.click(*w.PaperCatBtn[2]);
    EXPECT_EQ(backend.dialogs.messages().size(), 1u);
    EXPECT_EQ(app.pendingAction, "3");
    // The moved papers leave the list at once, but the remaining rows keep their file numbers. S3
    // is now row 0 and still number 3.
    EXPECT_EQ(numbers(w), (std::vector<std::string>{"3", "4"}));
    EXPECT_TRUE(w.sPapersList->selected(0)) << "the paper that found no room stays selected";

    const std::vector<materialRec> std = papersIn(stdstock());
    EXPECT_EQ(std[205].stockNum(), "S1");
    EXPECT_EQ(std[205].digDifficulty(), 1) << "a paper without difficulty gets the first";
    EXPECT_EQ(std[299].stockNum(), "S2");
    EXPECT_EQ(std[299].digDifficulty(), 2);
    const std::string after = kb::test::fileBytes(splr());
    ASSERT_EQ(after.size(), 4u * materialRec::kSize) << "the supplier file keeps its length";
    // A moved record is overwritten with zeros in its place, not cut out. Cutting it out would
    // shift S3 from position 2 to 0 and make the numbers on screen point to other papers.
    EXPECT_EQ(after.substr(0, 2 * materialRec::kSize), std::string(2 * materialRec::kSize, '\0'));
    EXPECT_EQ(papersIn(splr())[2].stockNum(), "S3");

    // The next filling shows the moved papers as empty rows with their numbers.
    w.ShowSStandard();
    EXPECT_EQ(numbers(w), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(w.sPapersList->cell(0, 2), "0.00 x 0.00");
    // No row selected: the buttons do nothing.
    drv.click(*w.PaperCatBtn[0]);
    // Place 0 is the first of the first category and was free, so a paper moved by this click
    // would have landed there.
    EXPECT_EQ(papersIn(stdstock())[0].stockNum(), "");
}

TEST_F(SupplierPapersTest, UseToUpdateRefreshesTheCatalogueAndKeepsTheShopsStock) {
    materialRec first = stockPaper("A100", "New name", "KP", 12, 18, 5000);
    first.set_sheetsAvail(7);
    first.set_digDifficulty(4);
    // This record has the same stock number and supplier as the one before it, in small letters.
    // The name and price in the catalogue must still come from the earlier record.
    materialRec second = stockPaper("a100", "Second match", "kp", 13, 19, 6000);
    putPapers(splr(), {materialRec(), first, second, stockPaper("B200", "Other", "ZZ", 1, 1, 1)});

    // The stock counts and the difficulty differ from those of the supplier's record: 1500 sheets
    // against 7, difficulty 3 against 4. A value copied over by mistake would therefore show.
    materialRec kept = stockPaper("A100", "Old name", "KP", 11, 17, 4000);
    kept.set_sheetsAvail(1500);
    kept.set_sheetsRequired(200);
    kept.set_sheetsCol8(3000);
    kept.set_reorderPoint(500);
    kept.set_reorderQty(5000);
    kept.set_digDifficulty(3);
    // B200 is in both files but under the suppliers KP and ZZ, so the stock number alone must not
    // be enough. The paper after it has no stock number, just like the blank record that opens the
    // supplier file, and must not change either.
    materialRec otherSupplier = stockPaper("B200", "Untouched", "KP", 2, 2, 200);
    materialRec noStock = stockPaper("", "No stock number", "KP", 3, 3, 300);
    putStdPapers(stdstock(), {{0, kept}, {1, otherSupplier}, {2, noStock}});
    const std::string before = kb::test::fileBytes(stdstock());

    supplierPapers& w = open();
    backend.dialogs.expectMsgBox("Standard paper list has been updated!");
    drv.click(*w.UpdatePaperBtn);
    EXPECT_FALSE(w.ProgressWheel1->visible());
    const std::vector<materialRec> std = papersIn(stdstock());
    ASSERT_EQ(std.size(), 800u);
    EXPECT_EQ(std[0].desc(), "New name") << "the lower-numbered match";
    // Sizes are kept in ten-thousandths as prices are: 12 inches is 120000, taken from the
    // supplier's record in place of the old 11.
    EXPECT_EQ(std[0].parentWidth().raw(), 120000);
    EXPECT_EQ(std[0].price(0).raw(), 500000);
    EXPECT_EQ(std[0].sheetsAvail(), 1500) << "the shop's stock keeping stays";
    EXPECT_EQ(std[0].sheetsRequired(), 200);
    EXPECT_EQ(std[0].sheetsCol8(), 3000);
    EXPECT_EQ(std[0].reorderPoint(), 500);
    EXPECT_EQ(std[0].reorderQty(), 5000);
    EXPECT_EQ(std[0].digDifficulty(), 3);
    const std::string after = kb::test::fileBytes(stdstock());
    // Record 0 is the only one updated, so everything after its bytes must be identical to the
    // file before the click.
    EXPECT_EQ(after.substr(materialRec::kSize), before.substr(materialRec::kSize)) << "a different supplier code is not a match";

    // An empty supplier file changes nothing and still reports.
    putPapers(splr(), {});
    backend.dialogs.expectMsgBox("Standard paper list has been updated!");
    drv.click(*w.UpdatePaperBtn);
    EXPECT_EQ(kb::test::fileBytes(stdstock()), after);
}

// ------------------------------------------------------------ printed list

class SupplierPrintTest : public SupplierPapersTest {
protected:
    // n printable papers; width 0 at every position in `skipped`.
    void papers(int n, std::vector<int> skipped = {}) {
        std::vector<materialRec> all;
        int made = 0;
        for (int pos = 0; made < n || std::find(skipped.begin(), skipped.end(), pos) != skipped.end(); ++pos) {
            if (std::find(skipped.begin(), skipped.end(), pos) != skipped.end()) {
                all.push_back(materialRec());
                continue;
            }
            // Stock number and description carry the file number, so the paper at position 0 is
            // S1.
            all.push_back(stockPaper("S" + std::to_string(pos + 1), "Paper " + std::to_string(pos + 1), "KP", 8.5, 11, 1000));
            ++made;
        }
        putPapers(splr(), all);
    }
    const kb::headless::PrintJob& print(int first = 1, int last = 32767) {
        supplierPapers& w = open();
        // Both dialogs come up during the click on the print button, so their answers are lined up
        // beforehand. The default range 1 to 32767 takes in every page these tests produce.
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        // Tests print several times in a loop. Counting the jobs before the click makes sure the
        // job returned is the new one and not one left from an earlier round.
        const std::size_t jobs = backend.printJobs.size();
        drv.click(*w.printListBtn);
        EXPECT_EQ(app.findWindow<supplierPapers>(), nullptr) << "printing closes the list";
        EXPECT_EQ(backend.printJobs.size(), jobs + 1);
        return backend.printJobs.back();
    }
    // The file numbers are the only texts drawn at x 20, so the position alone picks them out, one
    // for each printed paper.
    static std::vector<std::string> indexes(const PrintedPage& p) {
        std::vector<std::string> out;
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == 20) out.push_back(op.text);
        return out;
    }
    // The page number is recognised by its place at the foot. An empty result means that nothing
    // was drawn there.
    static std::string pageNumber(const PrintedPage& p) {
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == 288 && op.y == 720) return op.text;
        return "";
    }
    // Gives the height of the first paper line, which tells a page with the head from one without;
    // -1 means the page has no paper line.
    static int firstLineY(const PrintedPage& p) {
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == 20) return static_cast<int>(op.y);
        return -1;
    }
};

TEST_F(SupplierPrintTest, PagesHold27PapersAndAreNumberedAtTheFoot) {
    struct Case {
        int papers;
        // The cases sit around the full page. No papers still give one numbered page with the
        // head, 27 fill a single page that carries no number, and the 28th opens page 2, after
        // which both pages are numbered.
        std::vector<std::string> numbers;   // page numbers of the pages
    } cases[] = {{0, {"1"}}, {26, {"1"}}, {27, {""}}, {28, {"1", "2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.papers);
        papers(c.papers);
        const auto& job = print();
        ASSERT_EQ(job.pages.size(), c.numbers.size());
        for (std::size_t i = 0; i < job.pages.size(); ++i) EXPECT_EQ(pageNumber(job.pages[i]), c.numbers[i]) << i;
        const PrintedPage& p1 = job.pages[0];
        ASSERT_NE(p1.findText("Supplier Paper List of "), nullptr);
        EXPECT_EQ(p1.findText("Supplier Paper List of ")->y, 25);
        ASSERT_NE(p1.findText("BktQty"), nullptr);
        EXPECT_EQ(p1.findText("BktQty")->font, "Courier");
        if (c.papers >= 27) {
            EXPECT_EQ(indexes(p1).size(), 27u);
            // The head pushes the first line down to 70, against 49 on later pages, yet both kinds
            // of page hold 27 papers.
            EXPECT_EQ(firstLineY(p1), 70);
        }
        if (c.papers == 28) {
            EXPECT_EQ(indexes(job.pages[1]), std::vector<std::string>{"28"});
            EXPECT_EQ(firstLineY(job.pages[1]), 49);
            EXPECT_EQ(job.pages[1].findText("Supplier Paper List"), nullptr) << "no head on later pages";
        }
    }
}

TEST_F(SupplierPrintTest, EmptyRecordsKeepTheirNumbersAndDescriptionsAreCut) {
    std::vector<materialRec> all;
    for (int i = 0; i < 5; ++i) all.push_back(stockPaper("S", i == 4 ? std::string(45, 'x') : "Paper", "KP", 8.5, 11, 1000));
    // A width of zero alone keeps a record off the paper, even with its other fields filled. Its
    // number is not given to the next one, so the printed numbers run 1, 2, 4, 5.
    all[2].set_parentWidth(kb::Currency());
    putPapers(splr(), all);
    const auto& job = print();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(indexes(job.pages[0]), (std::vector<std::string>{"1", "2", "4", "5"}));
    // The two checks fix the cut from both sides: 38 of the 45 characters are printed and a 39th
    // is not.
    EXPECT_NE(job.pages[0].findText(std::string(38, 'x')), nullptr);
    EXPECT_EQ(job.pages[0].findText(std::string(39, 'x')), nullptr);
}

TEST_F(SupplierPrintTest, ARangePrintsItsPagesOnly) {
    struct Case {
        int papers, page;
        const char* first;
        // Page n starts with paper (n - 1) * 27 + 1: page 2 with 28 and page 3 with 55. Neither
        // page is the last of its list, so each is full.
        const char* last;
    } cases[] = {{60, 2, "28", "54"}, {90, 3, "55", "81"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.papers);
        papers(c.papers);
        const auto& job = print(c.page, c.page);
        ASSERT_EQ(job.pages.size(), 1u) << "one sheet";
        const std::vector<std::string> lines = indexes(job.pages[0]);
        ASSERT_EQ(lines.size(), 27u);
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last);
        // A page printed alone looks as it does within the whole list: it starts at 49 without the
        // head and carries its own number, not 1.
        EXPECT_EQ(firstLineY(job.pages[0]), 49);
        EXPECT_EQ(pageNumber(job.pages[0]), std::to_string(c.page));
        EXPECT_EQ(job.pages[0].findText("Supplier Paper List"), nullptr);
    }
}

TEST_F(SupplierPrintTest, CancellingTheDialogsPrintsNothingAndClosesTheList) {
    papers(3);
    for (bool setupOk : {false, true}) {
        supplierPapers& w = open();
        backend.dialogs.expectPageSetup(setupOk);
        // A refused page setup ends the printing before the print dialog, so an answer to that
        // dialog is lined up only in the second round. The list closes in both rounds and is
        // opened anew each time.
        if (setupOk) backend.dialogs.expectPrint(false);
        const std::size_t jobs = backend.printJobs.size();
        drv.click(*w.printListBtn);
        EXPECT_EQ(backend.printJobs.size(), jobs);
        EXPECT_EQ(app.findWindow<supplierPapers>(), nullptr);
    }
}

} // namespace
} // namespace kbtest
