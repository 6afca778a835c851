// The paper detail report and the stock labels as they are drawn, and the
// merchants' price lists read into the supplier paper list.

#include "PaperStockTestSupport.h"

#include <map>

#include "controls/MenuBar1.h"
#include "paper/standards/supplierPapers.h"
#include "paper/stock/PaperImport.h"
#include "platform/runtime/TextInputStream.h"

namespace kbtest {
namespace {

using kb::paperManage;
using kb::headless::DrawOp;
using kb::headless::PrintedPage;
namespace fs = std::filesystem;

// Texts come back in the order they were drawn, which the tests use as the column order. The
// height is compared exactly, which works for the whole-number positions asked for here. The
// pointers lead into p.ops, so the page must outlive them.
std::vector<const DrawOp*> textsAt(const PrintedPage& p, double y) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : p.ops)
        if (op.kind == DrawOp::Text && op.y == y) out.push_back(&op);
    return out;
}

kb::nragRec glossPaper() {
    kb::nragRec r = paper("12345", "80# Gloss Text", "ABC", 23, 35, {{1234, "O", 250, 500}, {1250, "D", 100, 200}}, 2000);
    r.set_price(0, kb::toCurrency(45.5));
    r.set_price(1, kb::toCurrency(40.25));
    r.set_qty(0, 5000);
    r.set_lineFinSize2(1, kb::toCurrency(12));
    r.set_lineFinSize1(1, kb::toCurrency(18));
    r.set_lineFinSize2(2, kb::toCurrency(12.5));
    r.set_lineFinSize1(2, kb::toCurrency(19));
    return r;
}

class ReportTest : public PaperStockTest {
protected:
    // The reference returned is to the newest job in the backend's list. The window is looked up
    // again by type after the click because w is no longer valid once Print has closed it.
    const kb::headless::PrintJob& printDetail(const std::string& file) {
        paperManage& w = show(file);
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        drv.click(*w.print);
        // EXPECT and not ASSERT, as ASSERT returns without a value and so cannot be used in a
        // function that returns one.
        EXPECT_EQ(app.findWindow<paperManage>(), nullptr) << "Print closes the window";
        return backend.printJobs.back();
    }
    const kb::headless::PrintJob& printLabels(const std::string& file) {
        paperManage& w = show(file);
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        drv.click(*w.labelBtn);
        return backend.printJobs.back();
    }
};

TEST_F(ReportTest, TheDetailListsEachPaperWithItsJobs) {
    // A width of 0 keeps the paper off the report, yet it still uses up its record number: the row
    // after it is numbered 3.
    kb::nragRec blank = paper("1", "no width", "ABC", 0, 35);
    kb::nragRec noJobs = paper("777", std::string(50, 'd'), "ABC", 8.5, 11);
    noJobs.set_lineValue(4, 100);   // behind a free line 1: counted, not listed
    writePapers(orders() / "p1023ABC", {glossPaper(), blank, noJobs});
    const auto& job = printDetail("p1023ABC");
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    ASSERT_NE(p.findText("Paper detail for p1023ABC   "), nullptr);
    EXPECT_EQ(p.findText("Paper detail for")->size, 18);
    std::vector<std::string> row;
    for (const DrawOp* op : textsAt(p, 76)) row.push_back(op->text);
    // The ninth text is the sum over the job lines, 250 + 100 = 350 parent sheets, and the last is
    // the quantity ordered.
    EXPECT_EQ(row, (std::vector<std::string>{"1", "12345", "23.00 x 35.00", "80# Gloss Text", "ABC", "45.50", "5000",
                                             "40.25", "350", "2000"}));
    EXPECT_EQ(textsAt(p, 88).at(0)->text, "job 1234 requires 250 parent size or 500 of 12.00 x 18.00");
    EXPECT_EQ(textsAt(p, 100).at(0)->text, "job 1250 requires 100 parent size or 200 of 12.50 x 19.00");
    // Record 2 has no width: the next row is record 3, 36 points below.
    ASSERT_FALSE(textsAt(p, 136).empty());
    EXPECT_EQ(textsAt(p, 136)[0]->text, "3");
    // The description was written with 50 characters and is cut to 39 to fit its column.
    EXPECT_EQ(textsAt(p, 136)[3]->text, std::string(39, 'd'));
    EXPECT_EQ(textsAt(p, 136)[8]->text, "100");
    // Job lines are 12 points apart, so this is where the first job of record 3 would have been.
    EXPECT_TRUE(textsAt(p, 148).empty());
    ASSERT_EQ(textsAt(p, 530).size(), 1u);
    EXPECT_EQ(textsAt(p, 530)[0]->text, "1");
    EXPECT_EQ(textsAt(p, 530)[0]->x, 350);
}

TEST_F(ReportTest, ALongDetailBreaksAtTheLandscapeFootAndNumbersEveryPage) {
    std::vector<kb::nragRec> papers;
    for (int i = 0; i < 30; ++i) papers.push_back(glossPaper());
    writePapers(required(), papers);
    const auto& job = printDetail("PaperRequired");
    // A lower bound is enough: the test is about what each page holds, not about how many papers
    // fit on one.
    ASSERT_GE(job.pages.size(), 3u);
    for (std::size_t n = 0; n < job.pages.size(); ++n) {
        SCOPED_TRACE(n);
        const auto numbers = textsAt(job.pages[n], 530);
        ASSERT_EQ(numbers.size(), 1u) << "every page carries its number";
        EXPECT_EQ(numbers[0]->text, std::to_string(n + 1));
        // The page number at 530 is left out of the check; all other text has to end by 506, which
        // keeps the rows clear of it.
        for (const DrawOp& op : job.pages[n].ops)
            if (op.kind == DrawOp::Text && op.y != 530) EXPECT_LE(op.y, 506) << op.text;
    }
}

TEST_F(ReportTest, LabelsRunTenToAPageOnePerJob) {
    kb::nragRec sheet = paper("S1", "Banner stock", "LF", 24, 36, {{1240, "L", 40}});
    kb::nragRec none = paper("N1", "No jobs", "KP", 8.5, 11);   // line 1 free: no label
    none.set_lineJobNum(2, 55);
    std::vector<JobLine> ten;
    // The list holds eight jobs: with two labels from the first paper and one from the second they
    // make eleven, one more than a page takes.
    for (int j = 1; j <= 8; ++j) ten.push_back({2000 + j, "O", 10, 20});
    writePapers(orders() / "p4KP", {glossPaper(), sheet, none, paper("T", "Eight", "KP", 1, 1, ten)});
    const auto& job = printLabels("p4KP");
    ASSERT_EQ(job.pages.size(), 2u) << "eleven labels: ten, then one";
    const PrintedPage& p = job.pages[0];
    // The stock number 12345 starts with the same digits; the size of 50 checked below shows that
    // the job number was found.
    const DrawOp* first = p.findText("1234");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, 50);
    EXPECT_EQ(first->x, 30);
    EXPECT_EQ(first->y, 54);
    EXPECT_NE(p.findText("Requires 500 sheets of 12.00 x 18.00"), nullptr);
    EXPECT_NE(p.findText("or 250 sheets of 23.00 x 35.00"), nullptr);
    EXPECT_NE(p.findText("Supplier: ABC  Stk# 12345"), nullptr);
    const DrawOp* second = p.findText("1250");
    ASSERT_NE(second, nullptr);
    // Labels fill a row from left to right, 288 points apart, and then move down 144. The third
    // label, job 1240, is therefore at 54 + 144 = 198, and five rows of two fill the page.
    EXPECT_EQ(second->x, 318);
    EXPECT_EQ(second->y, 54);
    EXPECT_EQ(p.findText("1240")->y, 198);
    // The job with no finished quantity gets this shorter wording, with its 40 sheets alone.
    EXPECT_NE(p.findText(" requires 40 sheets."), nullptr);
    EXPECT_EQ(p.findText("55"), nullptr);
    // Job 2008 is the eleventh label and starts again at the top left of the second page.
    const DrawOp* last = job.pages[1].findText("2008");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 30);
    EXPECT_EQ(last->y, 54);
}

// The page is ended as soon as its tenth label is drawn, without looking whether another follows,
// so ten labels leave a second page with nothing on it.
TEST_F(ReportTest, ExactlyTenLabelsEndOnAFreshPage) {
    std::vector<JobLine> ten;
    for (int j = 1; j <= 10; ++j) ten.push_back({3000 + j, "O", 10, 20});
    writePapers(orders() / "p2KP", {paper("T", "Ten", "KP", 1, 1, ten)});
    const auto& job = printLabels("p2KP");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_TRUE(job.pages[1].ops.empty());
}

// A line of a price list: the given fields, the rest empty.
std::string line(const std::map<int, std::string>& fields, int count, char separator) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += separator;
        auto it = fields.find(i);
        if (it != fields.end()) out += it->second;
    }
    return out;
}

// The reader takes a stream, so a list can be read from text in memory without a file.
std::vector<kb::materialRec> read(const std::string& text) {
    auto in = kb::TextInputStream::fromText(text);
    return kb::readPriceList(in);
}

TEST(PriceListImport, KellyListsSkipTheirHeadingAndPriceOnce) {
    const std::string heading = line({{0, "Vendor"}, {1, "Item"}}, 21, '\t');
    const std::string kelly = line({{0, "KELLY PAPER"}, {1, "K-100"}, {2, "23x35"}, {3, "Gloss"}, {5, "1000.9"},
                                    {6, "80"}, {8, "0.0074"}, {10, "45.5"}, {20, "Text"}},
                                   21, '\t');
    // Lines end with a bare carriage return here, with a line feed in the generic lists and with
    // both in the Spicers list, so all three endings are covered. Of these three lines the heading
    // and the one with too few fields are dropped.
    const auto recs = read(heading + "\r" + kelly + "\r" + "short\tline\r");
    ASSERT_EQ(recs.size(), 1u);
    const kb::materialRec& r = recs[0];
    // The description is put together from fields 6, 20 and 3, in that order.
    EXPECT_EQ(r.desc(), "80# Text Gloss");
    EXPECT_EQ(r.supplier(), "KP");
    EXPECT_EQ(r.parentWidth(), kb::toCurrency(23));
    EXPECT_EQ(r.parentLength(), kb::toCurrency(35));
    EXPECT_EQ(r.price(0), kb::toCurrency(45.5));
    // The list has one price, so it is stored for both quantities.
    EXPECT_EQ(r.price(1), kb::toCurrency(45.5));
    // The text was "1000.9"; the fraction is cut off.
    EXPECT_EQ(r.qtyForBkt2(), 1000);
    EXPECT_EQ(r.weight(), 80);
    EXPECT_EQ(r.paperKind(), 1);
    EXPECT_EQ(r.stockNum(), "K-100");
}

// The merchant's name picks the supplier code, and a name that is not known gets MP. Spicers gets
// MP here as well: its own code goes with its own nine-field layout, tested below.
TEST(PriceListImport, GenericListsReadEveryLineWithTheirCodeAndBasis) {
    struct Case {
        std::string merchant, code;
        std::size_t papers;   // the first line is read as a paper too
    };
    for (const Case& c : {Case{"Unisource", "UN", 2}, Case{"xpedx", "XP", 2}, Case{"Lindenmeyr Munroe", "LM", 2}, Case{"Somebody Else", "MP", 2},
                          Case{"Spicers", "MP", 2}}) {
        SCOPED_TRACE(c.merchant);
        const std::string first = line({{0, "Vendor"}, {1, "Stock"}}, 24, ',');
        const std::string data = line({{0, c.merchant}, {1, "U-1"}, {2, "35"}, {3, "Bond"}, {5, "100"}, {6, "20.4"},
                                       {8, "0.0075"}, {11, "4.5"}, {12, "4"}, {15, "0"}, {16, "1000"},
                                       {20, "White"}, {22, "Smooth"}, {23, "3"}},
                                      24, ',');
        const auto recs = read(first + "\n" + data + "\n");
        ASSERT_EQ(recs.size(), c.papers);
        // The joining marks stay when the texts are empty: the # and three blanks.
        EXPECT_EQ(recs[0].desc(), "#   ") << "a heading line is a paper of empty texts";
        const kb::materialRec& r = recs[1];
        EXPECT_EQ(r.supplier(), c.code);
        // The size field is "35" with no x in it, so it is taken as the length and the width stays
        // zero.
        EXPECT_EQ(r.parentWidth(), kb::Currency());
        EXPECT_EQ(r.parentLength(), kb::toCurrency(35));
        // 4.5 is stored as 45 and 4 as 40, ten times the listed price, which turns a price per 100
        // sheets into one per 1000.
        EXPECT_EQ(r.price(0), kb::toCurrency(45)) << "per 100 sheets";
        EXPECT_EQ(r.price(1), kb::toCurrency(40));
        EXPECT_EQ(r.qtyForBkt2(), 1000);
        EXPECT_EQ(r.weight(), 20);
        EXPECT_EQ(r.paperKind(), 3);
        EXPECT_EQ(r.desc(), "20.4# White Smooth 3 part Bond");
    }
}

TEST(PriceListImport, SpicersAndLongFieldsAreKeptWithinTheirWidths) {
    const std::string first = line({{4, "Spicers"}}, 9, '\t');
    const std::string stock(40, 's');
    const std::string data = line({{0, std::string(80, 'n')}, {2, "12.5"}, {3, "500"}, {4, stock}, {6, "8.5"},
                                   {7, "11"}, {8, "150"}},
                                  9, '\t');
    // The heading is given twice. The first is used up as the heading and the second is read as a
    // paper, so three lines make two records and the data is in recs[1].
    const auto recs = read(first + "\r\n" + line({{4, "Spicers"}}, 9, '\t') + "\r\n" + data + "\r\n");
    ASSERT_EQ(recs.size(), 2u);
    const kb::materialRec& r = recs[1];
    EXPECT_EQ(r.supplier(), "SP");
    // Length and text are checked separately, so that the stored length cannot claim more
    // characters than were copied: 80 are cut to 71 here, and the stock number from 40 to 31.
    EXPECT_EQ(r.desc_len(), 71) << "never more than the field holds";
    EXPECT_EQ(r.desc(), std::string(71, 'n'));
    EXPECT_EQ(r.stockNum_len(), 31);
    EXPECT_EQ(r.stockNum(), std::string(31, 's'));
    EXPECT_EQ(r.parentWidth(), kb::toCurrency(8.5));
    EXPECT_EQ(r.qtyForBkt2(), 500);
    EXPECT_EQ(r.paperKind(), 3);
}

class ImportTest : public PaperStockTest {};

TEST_F(ImportTest, TheImportReplacesTheSupplierListWholeAfterTheCaution) {
    // There are two old papers and the import brings two as well, so the number of records cannot
    // tell the lists apart; the checks below look at their contents.
    writeStock("Splrstock", {stockPaper("OLD1", "Old", "ZZ", 1, 1), stockPaper("OLD2", "Old", "ZZ", 1, 1)});
    const fs::path list = h.root() / "list.csv";
    kb::test::putFileBytes(list, line({{0, "Vendor"}}, 24, ',') + "\n" +
                                     line({{0, "Unisource"}, {1, "U-9"}, {2, "23x35"}, {11, "9"}}, 24, ',') + "\n");
    // After Cancel no file dialog is queued, as the import stops before it asks for a file.
    backend.dialogs.expectMsgBox("Kelly paper files have just one price.", kb::ui::mb::AnswerCancel);
    drv.activate(kb::MainMenuInstance());
    EXPECT_TRUE(drv.chooseMenu(kb::menu::FilePaperImport));
    EXPECT_EQ(stock("Splrstock").size(), 2u) << "Cancel imports nothing";

    backend.dialogs.expectMsgBox("Kelly paper files have just one price.");
    backend.dialogs.expectOpenFile(list.string());
    EXPECT_TRUE(drv.chooseMenu(kb::menu::FilePaperImport));
    EXPECT_NE(app.findWindow<kb::supplierPapers>(), nullptr) << "the supplier list shows what was imported";
    const auto now = stock("Splrstock");
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].stockNum(), "U-9");
    // This record comes from the heading line, whose own first field is "Vendor". The UN is found
    // from the Unisource line, so one code is used for the whole list.
    EXPECT_EQ(now[0].supplier(), "UN");
    const auto& shown = backend.dialogs.shown();
    // All the dialogs shown are searched, message boxes included, for a file type called "Text
    // Files" with five extensions.
    bool filtered = false;
    for (const auto& d : shown)
        for (const auto& t : d.types)
            if (t.name == "Text Files" && t.extensions.size() == 5) filtered = true;
    EXPECT_TRUE(filtered);
}

} // namespace
} // namespace kbtest
