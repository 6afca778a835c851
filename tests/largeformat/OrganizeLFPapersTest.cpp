// Organizing the standard media list: the rows of "LFstock", dragging,
// editing, Clear and Save with what they leave in the file (another
// workstation's changes meanwhile included), and the printed list with its
// pages and page numbers.

#include "LargeFormatTestSupport.h"
#include "support/FileBytes.h"
#include "support/ControlInventory.h"

#include "controls/MenuBar1.h"
#include "largeformat/MediaRows.h"
#include "largeformat/organizeLFPapers.h"
#include "platform/ui/controls/ListRows.h"
#include "support/ListRowsChecks.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "records/store/stock/LFMedia.h"

namespace kbtest {
namespace {

using kb::organizeLFPapers;
using kb::headless::DrawOp;
using kb::headless::PrintedPage;
using K = kb::ui::ControlKind;

// Each test writes a media file, works the window through the headless driver and then reads the
// file or the print job back. The helpers cover those steps: open and print drive the window,
// stockNumbers reads the stored order, and numbersOn and pageNumber pick texts out of a printed
// page by position.
class OrganizeLFPapersTest : public LargeFormatTest {
protected:
    // Goes through the main menu as a user would. The media file has to be in place before this
    // call, because the window's rows come from what the file holds then.
    organizeLFPapers& open() {
        drv.activate(kb::MainMenuInstance());
        EXPECT_TRUE(drv.chooseMenu(kb::menu::orgLfPaper));
        organizeLFPapers* w = app.findWindow<organizeLFPapers>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Reads the file afresh on every call, so it shows what was stored and not what an open window
    // displays.
    static std::vector<std::string> stockNumbers() {
        std::vector<std::string> out;
        const std::vector<kb::materialRec> media = kb::readLFMedia().value();
        for (const kb::materialRec& m : media) out.push_back(m.stockNum());
        return out;
    }

    // Medium i stands at index i - 1: numbered(3) gives S1, S2 and S3, which the window numbers 1,
    // 2 and 3. Tests rely on this to tell a medium from its row after a move.
    static std::vector<kb::materialRec> numbered(int n) {
        std::vector<kb::materialRec> media;
        for (int i = 1; i <= n; ++i) media.push_back(medium("S" + std::to_string(i), "Medium " + std::to_string(i), 54, 150, true));
        return media;
    }

    // The media lines' "#" texts of a page, in order.
    static std::vector<std::string> numbersOn(const PrintedPage& p) {
        std::vector<std::string> out;
        // Texts at x 20 belong to the "#" column; y 46 is the heading line, which would otherwise
        // be counted as a medium.
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.x == 20 && op.y != 46) out.push_back(op.text);
        return out;
    }
    // Finds the page number by its line, y 530, whatever its x, since x differs between the last
    // page and the ones before it. Gives null when nothing is printed there.
    static const DrawOp* pageNumber(const PrintedPage& p) {
        for (const DrawOp& op : p.ops)
            if (op.kind == DrawOp::Text && op.y == 530) return &op;
        return nullptr;
    }

    // Prints through the window and returns the newest job. The window stays open afterwards, so a
    // test that prints a second time with another file closes it first.
    const kb::headless::PrintJob& print(int first = 1, int last = 32767) {
        organizeLFPapers& w = open();
        // Both dialogs come up during the click, so their answers must be queued before it.
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        drv.click(*w.print);
        EXPECT_EQ(app.findWindow<organizeLFPapers>(), &w) << "printing keeps the window";
        return backend.printJobs.back();
    }
};

// The media lists' rows, read from the file or given as records, are the
// cells of each medium, numbered from 1 in file order; a torn last record
// is no medium.
TEST_F(OrganizeLFPapersTest, MediaRowsAreTheCellsOfEachMedium) {
    auto media = numbered(3);
    media[1].set_desc("Caf\xc3\xa9 satin");
    // Raw prices count ten-thousandths, so this is -1.2345. Together with the accented description
    // and the negative count below it tries the cells that are easiest to get wrong.
    media[1].set_price(2, kb::Currency::fromRaw(-12345));
    media[2].set_sheetsCol8(-4);
    mediaFile(media);
    {
        // The block ends the stream's life before the rows are read. The 100 bytes go in at the
        // file's end, behind three whole records, so the count must stay 3.
        auto s = kb::openLFMediaFile(true);
        ASSERT_TRUE(s);
        s->setPosition(s->length());
        ASSERT_TRUE(s->write(std::string(100, '\1')));
    }
    for (kb::MediaColumns columns : {kb::MediaColumns::MediaWindow, kb::MediaColumns::Organize}) {
        const int n = columns == kb::MediaColumns::Organize ? 16 : 13;
        auto read = kb::readMediaRows(columns);
        auto given = kb::mediaRows(media, columns);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->count(), 3);
        ASSERT_EQ(given->count(), 3);
        for (int r = 0; r < 3; ++r) {
            // One medium's cells are the yardstick for both sources, so the rows read from the
            // file and those built from records must agree with each other too.
            const std::vector<std::string> cells = kb::mediaRow(media[static_cast<std::size_t>(r)], r + 1, columns);
            EXPECT_EQ(kb::test::rowTexts(*read, r, n), cells) << r;
            EXPECT_EQ(kb::test::rowTexts(*given, r, n), cells) << r;
        }
        EXPECT_EQ(kb::test::rowTexts(*read, 1, n)[4], "Caf\xc3\xa9 satin");
        kb::test::expectNumbersReadAsTheirTexts(*read, n);
    }
}

TEST_F(OrganizeLFPapersTest, TheWindowListsEveryMediumOfTheFile) {
    auto media = numbered(2);
    // Width zero makes Save and the printed list leave a medium out, but the window must still
    // show it.
    media[1].set_parentWidth(kb::Currency());
    media[1].set_sheetsRequired(4);
    media[1].set_reorderQty(12);
    mediaFile(media);
    organizeLFPapers& w = open();
    EXPECT_EQ(w.title(), "Organize Large Format Paper");
    EXPECT_EQ(w.width(), 800);
    EXPECT_EQ(w.height(), 550);
    expectInventory(w, {
        {"Rectangle1", K::Rectangle, {}, 0, 545, 800, 5},
        {"Rectangle2", K::Rectangle, {}, 795, 3, 5, 547},
        {"save", K::BevelButton, "Save", 700, 510, 80, 22},
        {"StaticText1", K::Label, "Drag and drop rows to organize in new order", 20, 499, 295, 20},
        {"clearBtn", K::BevelButton, "Clear", 546, 510, 80, 22},
        {"sPapersList", K::ListBox, {}, 7, 14, 781, 473},
        {"print", K::BevelButton, "Print", 392, 510, 80, 22},
    });
    ASSERT_EQ(w.sPapersList->columnCount(), 16);
    EXPECT_EQ(w.sPapersList->heading(15), "Reorder Qty");
    EXPECT_EQ(w.sPapersList->columnType(6), kb::ui::ListBox::ColumnType::Default);
    EXPECT_EQ(w.sPapersList->columnType(7), kb::ui::ListBox::ColumnType::Editable);
    ASSERT_EQ(w.sPapersList->listCount(), 2) << "a medium of width 0 is listed too";
    EXPECT_EQ(w.sPapersList->cell(1, 0), "2");
    EXPECT_EQ(w.sPapersList->cell(1, 2), "0.00");
    EXPECT_EQ(w.sPapersList->cell(1, 13), "4");
    EXPECT_EQ(w.sPapersList->cell(1, 15), "12");
    drv.clickHeading(*w.sPapersList, 4);
    EXPECT_EQ(w.sPapersList->cell(0, 0), "1") << "a heading never sorts";
}

TEST_F(OrganizeLFPapersTest, SaveWritesTheNewOrderWithTheEditsAndKeepsWhatOthersAdded) {
    auto media = numbered(4);
    media[0].set_price(0, kb::Currency::fromRaw(123456));   // 12.3456, shown as 12.35
    media[1].set_price(0, kb::Currency::fromRaw(50000));
    media[2].set_parentWidth(kb::Currency());   // never cleared, still left out
    mediaFile(media);
    organizeLFPapers& w = open();
    // The rows now read 4, 1, 2, 3, so medium 2 is in row 2 for the edits below, and the "#" cell
    // travels with its row.
    drv.dragRow(*w.sPapersList, 3, 0);
    EXPECT_EQ(w.sPapersList->cell(0, 0), "4");
    drv.editCell(*w.sPapersList, 2, 7, "7.5");     // medium 2's cost
    // The comma is read as grouping and the fraction is dropped, so 1012 is stored.
    drv.editCell(*w.sPapersList, 2, 11, "1,012.9");   // its stock on hand, typed with digit grouping

    // Meanwhile another workstation learns a medium and changes the
    // description and stock of medium 1.
    {
        // Starts from the original order and values, so the file knows nothing of the drag or the
        // edits while the window still shows its older rows.
        auto now = media;
        now[0].set_sheetsAvail(77);
        now.push_back(medium("S5", "Medium 5", 60, 100, true));
        mediaFile(now);
    }
    drv.click(*w.save);
    EXPECT_EQ(app.findWindow<organizeLFPapers>(), nullptr);
    const auto saved = kb::readLFMedia().value();
    // S3 drops out for its zero width, the dragged order holds for the rest, and S5, which the
    // window never listed, goes to the end.
    ASSERT_EQ(stockNumbers(), (std::vector<std::string>{"S4", "S1", "S2", "S5"}));
    // Taking the price from the cell's text, 12.35, would store 123500 instead.
    EXPECT_EQ(saved[1].price(0).raw(), 123456) << "an untouched price keeps its four decimals";
    EXPECT_EQ(saved[1].sheetsAvail(), 77) << "an untouched count keeps the other workstation's";
    EXPECT_EQ(saved[2].price(0), kb::toCurrency(7.5));
    EXPECT_EQ(saved[2].sheetsAvail(), 1012);
}

// A count or price typed into the list beyond what the medium's record holds
// is refused, naming the cell, and the file is left as it was; typed digit
// grouping is read as the user means it.
TEST_F(OrganizeLFPapersTest, ACellTheRecordCannotHoldIsRefused) {
    mediaFile(numbered(3));
    // The whole file is compared byte by byte, so even a partial write before the refusal would
    // show.
    const std::string before = kb::test::fileBytes(kb::DataFolder::file("LFstock"));
    organizeLFPapers& w = open();
    // Above 2147483647, the largest 32-bit count. The message counts rows from 1, so row index 1
    // is named as row 2.
    drv.editCell(*w.sPapersList, 1, 11, "3000000000");
    backend.dialogs.expectMsgBox(w.sPapersList->heading(11) + " of row 2 must be a number from -2147483648 to "
                                 "2147483647.");
    drv.click(*w.save);
    EXPECT_EQ(app.findWindow<organizeLFPapers>(), &w);
    EXPECT_TRUE(kb::test::fileBytes(kb::DataFolder::file("LFstock")) == before) << "nothing written";
    drv.editCell(*w.sPapersList, 1, 11, "1,200");
    // A 64-bit raw price in ten-thousandths ends at 922337203685477.5807, so 1e15 does not fit.
    // Row 2 is valid by now, yet it must not be written while row 3 is refused.
    drv.editCell(*w.sPapersList, 2, 7, "1e15");
    backend.dialogs.expectMsgBox(w.sPapersList->heading(7) + " of row 3 must be a number from -922337203685477 to "
                                 "922337203685477.");
    drv.click(*w.save);
    EXPECT_TRUE(kb::test::fileBytes(kb::DataFolder::file("LFstock")) == before);
    drv.editCell(*w.sPapersList, 2, 7, "99.5");
    drv.click(*w.save);
    EXPECT_EQ(app.findWindow<organizeLFPapers>(), nullptr);
    const auto saved = kb::readLFMedia().value();
    EXPECT_EQ(saved[1].sheetsAvail(), 1200);
    EXPECT_EQ(saved[2].price(0), kb::toCurrency(99.5));
}

TEST_F(OrganizeLFPapersTest, ClearBlanksTheMediumItsRowShows) {
    mediaFile(numbered(3));
    organizeLFPapers& w = open();
    // Nothing selected: nothing happens.
    drv.click(*w.clearBtn);
    EXPECT_EQ(stockNumbers().size(), 3u);
    EXPECT_EQ(stockNumbers()[0], "S1");

    // Another workstation has saved the list in another order meanwhile: the
    // row of S2 still blanks S2.
    auto moved = numbered(3);
    // The file now holds S2, S1, S3 while the window still shows S1, S2, S3, so clearing by row
    // position would blank S1.
    std::swap(moved[0], moved[1]);
    mediaFile(moved);
    w.sPapersList->setSelected(1, true);
    // Two rows are selected, but the click blanks just the first of them: S3 stays as it was.
    w.sPapersList->setSelected(2, true);
    drv.click(*w.clearBtn);
    EXPECT_EQ(stockNumbers(), (std::vector<std::string>{"", "S1", "S3"}));
    EXPECT_EQ(w.sPapersList->cell(1, 6), "roll");
    EXPECT_EQ(w.sPapersList->cell(1, 5), "  ");
    EXPECT_EQ(w.sPapersList->cell(1, 2), "0.00");
    // The blanked row keeps its place and number in the window, although its record is the first
    // in the file.
    EXPECT_EQ(w.sPapersList->cell(1, 0), "2");
    const kb::materialRec blank = kb::readLFMedia().value()[0];
    EXPECT_EQ(blank.mediaKind(), 1);
    EXPECT_EQ(blank.paperKind(), 1);
    EXPECT_EQ(blank.digDifficulty(), 1);
    EXPECT_EQ(blank.supplierLen(), 2);

    // Save leaves the cleared medium out.
    drv.click(*w.save);
    // The order is the window's, with the blanked row between S1 and S3 skipped.
    EXPECT_EQ(stockNumbers(), (std::vector<std::string>{"S1", "S3"}));
}

TEST_F(OrganizeLFPapersTest, ThePrintedListPagesAndNumbers) {
    auto media = numbered(3);
    media[1].set_parentWidth(kb::Currency());   // prints nothing
    media[2].set_desc(std::string(50, 'd'));
    media[2].set_mediaKind(2);
    mediaFile(media);
    {
        const kb::headless::PrintJob& job = print();
        ASSERT_EQ(job.pages.size(), 1u);
        const PrintedPage& p = job.pages[0];
        const DrawOp* title = p.findText("Standard Paper List of ");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, 14);
        EXPECT_EQ(title->size, 18);
        const DrawOp* heading = p.findText("Aval");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->x, 515);
        EXPECT_EQ(heading->y, 46);
        // A skipped medium leaves a gap: the third keeps the number 3 it has in the window.
        EXPECT_EQ(numbersOn(p), (std::vector<std::string>{"1", "3"}));
        bool cut = false;
        // Matching the whole text proves the cut, since an uncut description would be 50
        // characters long.
        for (const DrawOp& op : p.ops) cut = cut || op.text == std::string(39, 'd');
        EXPECT_TRUE(cut) << "a description prints its first 39 characters";
        bool sheetMark = false;
        for (const DrawOp& op : p.ops) sheetMark = sheetMark || (op.text == "S" && op.x == 338);
        EXPECT_TRUE(sheetMark) << "sheets print S";
        ASSERT_NE(pageNumber(p), nullptr);
        EXPECT_EQ(pageNumber(p)->x, 350);
    }

    struct Case {
        int media, first, last;
        std::vector<std::vector<std::string>> firstLines;   // per printed page: first medium and page number text
        std::vector<double> numberX;
    };
    // The first page takes 18 media, so the second starts with 19, and 38 media fill it with 20.
    // The page number stands at x 288 when the list goes on and at 350 on its last page, judged by
    // the whole list: page 1 of 30 media printed alone still has 288.
    const Case cases[] = {
        {19, 1, 32767, {{"1", "1"}, {"19", "2"}}, {288, 350}},
        {38, 1, 32767, {{"1", "1"}, {"19", "2"}}, {288, 350}},   // the full last page is numbered too
        {30, 2, 2, {{"19", "2"}}, {350}},                         // page 2 as in the whole list
        {30, 1, 1, {{"1", "1"}}, {288}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.media) + " media, pages " + std::to_string(c.first) + "-" + std::to_string(c.last));
        mediaFile(numbered(c.media));
        // Closes the window the previous print left open, so that print opens a new one that reads
        // the file just written.
        app.findWindow<organizeLFPapers>()->close();
        const kb::headless::PrintJob& job = print(c.first, c.last);
        ASSERT_EQ(job.pages.size(), c.firstLines.size());
        for (std::size_t i = 0; i < job.pages.size(); ++i) {
            const auto numbers = numbersOn(job.pages[i]);
            ASSERT_FALSE(numbers.empty());
            EXPECT_EQ(numbers.front(), c.firstLines[i][0]);
            const DrawOp* n = pageNumber(job.pages[i]);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->text, c.firstLines[i][1]);
            EXPECT_EQ(n->x, c.numberX[i]);
        }
        if (c.first > 1) {
            // The title belongs to page 1, so a range starting later prints without it.
            EXPECT_EQ(job.pages[0].findText("Standard Paper List of "), nullptr);
        }
    }
}

// A list of many pages must run on to its last record, so the final number on the last page is
// checked.
TEST_F(OrganizeLFPapersTest, EveryRecordOfALongFileIsPrinted) {
    mediaFile(numbered(805));
    const kb::headless::PrintJob& job = print();
    const auto last = numbersOn(job.pages.back());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), "805");
}

} // namespace
} // namespace kbtest
