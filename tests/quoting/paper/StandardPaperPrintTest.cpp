// The printed standard paper list: where the title, headings, rule, paper
// lines and page numbers are drawn, how pages break, the page range of the
// print dialog, cancelled dialogs and a file that cannot be read.

#include "support/AppTestFixture.h"

#include "platform/runtime/Currency.h"
#include "platform/ui/controls/BevelButton.h"
#include "quoting/paper/standardPapers.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

#include <filesystem>

namespace kbtest {
namespace {

using kb::headless::DrawOp;
using kb::headless::PrintedPage;

// papers() fills the stock file, print() drives one print through the scripted dialogs, and at()
// picks drawn texts off a recorded page by their x. A field is thus known by its column: paper
// numbers stand at 20, a page's own number at 288 when another page follows and at 350 on the last
// page.
class StandardPaperPrintTest : public AppTest {
protected:
    void SetUp() override { startApp(); }

    // count papers, ten to a category: places 0..9, 100..109, ...
    void papers(int count) {
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(s);
        for (int i = 0; i < count; ++i) {
            kb::materialRec m;
            m.set_desc("Paper " + std::to_string(i + 1));
            m.set_parentWidth(kb::Currency::fromCents(2500));
            m.set_parentLength(kb::Currency::fromCents(3800));
            // i = 19 goes to 1 * 100 + 9 = place 109 and i = 20 to place 200, which leaves 90 free
            // places between the groups for the printout to pass over.
            ASSERT_TRUE(kb::writeMaterialRec(*s, m, (i / 10) * 100 + i % 10));
        }
    }

    // The dialog answers are queued before the click because the click itself brings up both
    // dialogs, page setup first. The default range ends far beyond the pages these tests fill, so
    // it prints the whole list.
    void print(int first = 1, int last = 32767) {
        kb::ShowStandard();
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        drv.click(*app.findWindow<kb::standardPapers>()->printListBtn);
        // Printing closes the list window, which is why each call opens it anew.
        EXPECT_EQ(app.findWindow<kb::standardPapers>(), nullptr);
    }

    // The texts drawn at x, in drawing order.
    static std::vector<const DrawOp*> at(const PrintedPage& p, double x) {
        // The pointers lead into p.ops and hold no longer than the page does. Comparing x exactly
        // works because the columns are whole numbers.
        std::vector<const DrawOp*> out;
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == x) out.push_back(&op);
        return out;
    }
};

TEST_F(StandardPaperPrintTest, EmptyListPrintsItsHeaderAndPageOne) {
    print();
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const kb::headless::PrintJob& job = backend.printJobs.back();
    EXPECT_TRUE(job.setup.landscape) << "no stored setup: landscape";
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    const DrawOp* title = p.findText("Standard Paper List of ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 14);
    EXPECT_EQ(title->y, 25);
    EXPECT_EQ(title->size, 18);
    // Three headings start left of their fields: Index at 14 over numbers at 20, Splr at 410 over
    // 420, BktQty at 475 over 490. The others share the x of their column.
    const std::pair<const char*, double> headings[] = {{"Index", 14}, {"Stk#", 55}, {"Size", 100}, {"Description", 190},
                                                        {"Splr", 410}, {"Bkt1", 440}, {"BktQty", 475}, {"Bkt2", 520},
                                                        {"Avail", 580}, {"Order", 640}};
    for (const auto& [text, x] : headings) {
        const DrawOp* h = p.findText(text);
        ASSERT_NE(h, nullptr) << text;
        EXPECT_EQ(h->x, x) << text;
        EXPECT_EQ(h->y, 44) << text;
        EXPECT_EQ(h->font, "Courier");
        EXPECT_EQ(h->size, 10);
    }
    const DrawOp* rule = p.findText(std::string(109, '_'));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->x, 10);
    EXPECT_EQ(rule->y, 50);
    const auto numbers = at(p, 350);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text, "1");
    EXPECT_EQ(numbers[0]->y, 530);
    EXPECT_FALSE(app.paperOrderSettings.empty()) << "the setup is kept for the next print";
}

TEST_F(StandardPaperPrintTest, LinesFieldsAndPageBreaks) {
    papers(20);
    {
        // A long description, a small width, and a place without width.
        auto s = kb::openStdPaperFile(true);
        kb::materialRec m;
        // The stored record is read first so that the length of 38.00 written by papers() survives
        // and shows in the size column.
        readMaterialRec(*s, m, 0);
        m.set_desc(std::string(50, 'L'));
        m.set_parentWidth(kb::Currency::fromCents(50));
        m.set_price(0, kb::Currency::fromCents(4150));
        m.set_stockNum("ST-1");
        m.set_supplier("KP");
        m.set_qtyForBkt2(2000);
        m.set_sheetsAvail(-5);
        m.set_sheetsCol8(300);
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, 0));
        kb::materialRec none;
        none.set_desc("no width");
        // One raw unit below zero counts as no width, so place 50 gets no line although it has a
        // description.
        none.set_parentWidth(kb::Currency::fromRaw(-1));
        ASSERT_TRUE(kb::writeMaterialRec(*s, none, 50));
    }
    print();
    const auto& pages = backend.printJobs.back().pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto first = at(pages[0], 20);
    // Lines are 24 apart: 74 + 18 * 24 = 506 is the nineteenth and last line of page one.
    ASSERT_EQ(first.size(), 19u);
    EXPECT_EQ(first[0]->y, 74);
    EXPECT_EQ(first[0]->size, 9);
    EXPECT_EQ(first[18]->y, 506);
    std::vector<std::string> numbers;
    for (const DrawOp* op : first) numbers.push_back(op->text);
    EXPECT_EQ(numbers[9], "10");
    EXPECT_EQ(numbers[10], "101") << "place order, no category line";
    const std::pair<double, std::string> line1[] = {{55, "ST-1"}, {100, "0.50 x 38.00"}, {190, std::string(39, 'L')},
                                                     {420, "KP"}, {440, "41.50"}, {490, "2000"}, {520, "0.00"},
                                                     {580, "-5"}, {640, "300"}};
    for (const auto& [x, text] : line1) {
        const auto col = at(pages[0], x);
        ASSERT_FALSE(col.empty()) << x;
        // Where a heading shares the column, as at 440, it was drawn first at y 44 and line one is
        // the second text. At 420 and 490 no heading interferes and the first text is the line.
        const DrawOp* field = col[0]->y == 74 ? col[0] : col[1];
        EXPECT_EQ(field->text, text) << x;
        EXPECT_EQ(field->y, 74) << x;
    }
    EXPECT_EQ(pages[0].findText("no width"), nullptr);
    ASSERT_EQ(at(pages[0], 288).size(), 1u);
    EXPECT_EQ(at(pages[0], 288)[0]->text, "1");
    EXPECT_TRUE(at(pages[0], 350).empty());
    const auto second = at(pages[1], 20);
    ASSERT_EQ(second.size(), 1u);
    // The twentieth paper sits at place 109 and so has number 110. Without title and headings its
    // page starts higher, at 49 instead of 74.
    EXPECT_EQ(second[0]->text, "110");
    EXPECT_EQ(second[0]->y, 49);
    ASSERT_EQ(at(pages[1], 350).size(), 1u);
    EXPECT_EQ(at(pages[1], 350)[0]->text, "2");
    EXPECT_EQ(pages[1].findText("Standard Paper List"), nullptr);
}

TEST_F(StandardPaperPrintTest, PageRangePrintsThosePagesAsInTheWholeList) {
    // Page one takes 19 papers and page two 20, so of 45 papers the last 6, from paper 40 on, fall
    // to page three.
    struct Case {
        int page;
        const char* firstPaper;
        std::size_t lines;
        double numberX;
    } cases[] = {{2, "20", 20, 288}, {3, "40", 6, 350}};
    papers(45);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        print(c.page, c.page);
        const auto& pages = backend.printJobs.back().pages;
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].findText("Standard Paper List"), nullptr);
        const auto lines = at(pages[0], 20);
        ASSERT_EQ(lines.size(), c.lines);
        // Paper k sits at place (k - 1) / 10 * 100 + (k - 1) % 10, numbered one more.
        const int k = std::stoi(c.firstPaper);
        // Paper 20 gives 1 * 100 + 9 + 1 = 110, paper 40 gives 3 * 100 + 9 + 1 = 310.
        EXPECT_EQ(lines[0]->text, std::to_string((k - 1) / 10 * 100 + (k - 1) % 10 + 1));
        EXPECT_EQ(lines[0]->y, 49);
        const auto number = at(pages[0], c.numberX);
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0]->text, std::to_string(c.page));
    }
}

TEST_F(StandardPaperPrintTest, CancelledDialogsPrintNothingAndCloseTheList) {
    kb::ShowStandard();
    backend.dialogs.expectPageSetup(false);
    drv.click(*app.findWindow<kb::standardPapers>()->printListBtn);
    EXPECT_EQ(app.findWindow<kb::standardPapers>(), nullptr);
    kb::ShowStandard();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    drv.click(*app.findWindow<kb::standardPapers>()->printListBtn);
    EXPECT_EQ(app.findWindow<kb::standardPapers>(), nullptr);
    // A job may exist even though a dialog was cancelled; it counts as nothing printed if it has
    // no pages or was not finished.
    for (const auto& job : backend.printJobs) EXPECT_TRUE(job.pages.empty() || !job.finished);
}

TEST_F(StandardPaperPrintTest, AnUnreadableFileStartsNoPrintJob) {
    kb::ShowStandard();
    // The list opens while the file is still good. A directory of the same name then makes the
    // read at print time fail, and no print dialog is queued because the message has to come
    // before it.
    std::filesystem::remove(h.kbdata() / "stdstock");
    std::filesystem::create_directory(h.kbdata() / "stdstock");
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectMsgBox("stdstock");
    const std::size_t jobs = backend.printJobs.size();
    drv.click(*app.findWindow<kb::standardPapers>()->printListBtn);
    EXPECT_EQ(backend.printJobs.size(), jobs);
    EXPECT_EQ(app.findWindow<kb::standardPapers>(), nullptr);
}

} // namespace
} // namespace kbtest
