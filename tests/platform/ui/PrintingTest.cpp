// Printing through the headless backend: deterministic metrics, wrapped and
// condensed text, pages, the styled-text printer and printer setups.

#include "UiFixture.h"

#include "platform/headless/FontMetrics.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"

using namespace kbtest;
namespace ui = kb::ui;
using kb::headless::DrawOp;
using kb::headless::FontMetrics;

namespace {

// One row of the table: the arguments of stringWidth and the width it must give back. The bold
// flag and a bold font name are separate fields, because either can ask for the bold widths.
struct WidthCase {
    const char* font;
    bool bold;
    const char* text;
    double size;
    double width;
};

class WidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthTest, StandardWidthTables) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(FontMetrics::stringWidth(c.font, c.size, c.bold, c.text), c.width);
}

// The expected widths are sums of character widths in thousandths of the size. Hello in Helvetica
// is 722 + 556 + 222 + 222 + 556 = 2278, so 12 points give 27.336. Courier has 600 for every
// character: 5 × 600 × 10 / 1000 = 30. The name "Helvetica Bold" with the flag off must match
// Helvetica with the flag on, both 29.34.
INSTANTIATE_TEST_SUITE_P(Fonts, WidthTest,
                         ::testing::Values(WidthCase{"Helvetica", false, "Hello", 12, 27.336},
                                           WidthCase{"Helvetica", true, "Hello", 12, 29.34},
                                           WidthCase{"Helvetica Bold", false, "Hello", 12, 29.34},
                                           WidthCase{"Courier", false, "Hello", 10, 30.0},
                                           WidthCase{"System", false, "1,234.50", 10, 38.92},
                                           WidthCase{"smallSystem", false, "", 9, 0.0}));

TEST_F(UiTest, PrintedPagesRecordFontSizeBoldAndBaseline) {
    // The answer is queued before the dialog is opened: accepted, with pages 2 to 3 chosen. The
    // graphics hands that range on to the caller through firstPage and lastPage.
    backend.dialogs.expectPrint(true, 2, 3);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(nullptr);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->firstPage(), 2);
    EXPECT_EQ(g->lastPage(), 3);
    g->setTextFont("Helvetica");
    g->setTextSize(10);
    g->setBold(true);
    g->drawString("INVOICE", 72, 36);
    g->drawLine(0, 40, 540, 40);
    g->nextPage();
    g->setBold(false);
    g->drawString("Page 2", 0, 12);
    g->drawPicture(ui::Picture(100, 50), 10, 20, 200, 100);
    // Destroying the graphics ends the job, so the checks of the recorded job, its finished flag
    // among them, come after this line.
    g.reset();
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& job = backend.printJobs[0];
    EXPECT_TRUE(job.finished);
    // The first page is there as soon as the printer is open, so a single nextPage makes two
    // pages.
    ASSERT_EQ(job.pages.size(), 2u);
    const DrawOp* t = job.pages[0].findText("INVOICE");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->font, "Helvetica");
    EXPECT_EQ(t->size, 10);
    EXPECT_TRUE(t->bold);
    EXPECT_EQ(t->x, 72);
    EXPECT_EQ(t->y, 36);
    EXPECT_EQ(job.pages[0].ops[1].kind, DrawOp::Line);
    EXPECT_EQ(job.pages[1].text(), "Page 2");
    EXPECT_EQ(job.pages[1].ops[1].kind, DrawOp::Picture);
    // The operation keeps the size drawn, 200, apart from the width of the picture itself, 100, so
    // scaling can be checked from the record.
    EXPECT_EQ(job.pages[1].ops[1].w, 200);
    EXPECT_EQ(job.pages[1].ops[1].pictureWidth, 100);
}

// A recorded page of a long report is made with room for as many drawings
// as the page before took: a list of thousands of pages is not recorded
// into records grown drawing by drawing and left half empty.
TEST_F(UiTest, EachRecordedPageHasRoomForAsManyDrawingsAsTheLast) {
    backend.dialogs.expectPrint(true, 1, 9999);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(nullptr);
    ASSERT_TRUE(g);
    // The nextPage after the third round starts a fourth page that stays empty, which is why four
    // pages are counted below.
    for (int page = 0; page < 3; ++page) {
        for (int line = 0; line < 135; ++line) g->drawString("Line " + std::to_string(line), 14, 12.0 * line);
        g->nextPage();
    }
    g.reset();
    const auto& job = backend.printJobs.at(0);
    ASSERT_EQ(job.pages.size(), 4u);
    // Page 0 has no page before it to take its room from, and page 3 holds no drawings, so pages 1
    // and 2 are compared. A capacity of exactly 135 shows that the room was reserved at once,
    // since a vector growing by itself usually ends with spare room.
    for (std::size_t p = 1; p < 3; ++p) {
        EXPECT_EQ(job.pages[p].ops.size(), 135u);
        EXPECT_EQ(job.pages[p].ops.capacity(), 135u) << "page " << p;
    }
}

// A picture drawn at its natural size covers its size in points: a grab of
// a window on a screen scaled twice holds twice the pixels for the same
// points, as the Qt backend draws it.
TEST_F(UiTest, PictureAtItsNaturalSizeCoversItsPointSize) {
    backend.dialogs.expectPrint(true);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(nullptr);
    ASSERT_TRUE(g);
    ui::Picture hidpi(400, 300);
    // With two pixels to a point, 400 by 300 pixels cover 200 by 150 points. The second picture
    // keeps the ratio it was made with, and its 90 by 60 come out unchanged.
    hidpi.setDevicePixelRatio(2);
    g->drawPicture(hidpi, 10, 20);
    g->drawPicture(ui::Picture(90, 60), 0, 0);
    g.reset();
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& ops = backend.printJobs[0].pages.at(0).ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOp::Picture);
    EXPECT_EQ(ops[0].x, 10);
    EXPECT_EQ(ops[0].y, 20);
    EXPECT_EQ(ops[0].w, 200);
    EXPECT_EQ(ops[0].h, 150);
    EXPECT_EQ(ops[0].pictureWidth, 400);
    EXPECT_EQ(ops[1].w, 90);
    EXPECT_EQ(ops[1].h, 60);
}

TEST_F(UiTest, CancelledPrintDialogGivesNoJob) {
    backend.dialogs.expectPrint(false);
    // A cancelled dialog gives a null graphics, so callers must test the pointer before they draw.
    EXPECT_EQ(ui::OpenPrinterDialog(nullptr), nullptr);
    EXPECT_TRUE(backend.printJobs.empty());
}

// A wrap of 0 means no wrapping, and then lines end only where the text has a line end. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct LayoutCase {
    const char* name;
    std::string text;
    double wrap;
    bool condense;
    std::vector<std::string> lines;
};

class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, WrapsAndCondenses) {
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinter(nullptr);
    g->setTextFont("Courier");   // 6 points a character at size 10
    g->setTextSize(10);
    EXPECT_EQ(g->layoutLines(GetParam().text, GetParam().wrap, GetParam().condense), GetParam().lines);
}

// At 6 points a character, a wrap of 42 holds 7 characters: "aaa bbb" fills it exactly and still
// fits, and the space at the break is dropped. A wrap of 24 holds 4, so a ten-letter word splits
// into 4, 4 and 2. Condensed text of 18 characters is 108 points wide, over the 60 allowed, and
// yet stays one whole line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(LayoutCase{"NoWrap", "one two\rthree", 0, false, {"one two", "three"}},
                      LayoutCase{"WrapAtSpaces", "aaa bbb ccc", 42, false, {"aaa bbb", "ccc"}},
                      LayoutCase{"LongWordBroken", "abcdefghij", 24, false, {"abcd", "efgh", "ij"}},
                      LayoutCase{"EmptyLineKept", "a\r\rb", 60, false, {"a", "", "b"}},
                      LayoutCase{"CrLfEndsOneLine", "a\r\nb\nc", 0, false, {"a", "b", "c"}},
                      LayoutCase{"LineEndLast", "a\r", 0, false, {"a", ""}},
                      LayoutCase{"NoText", "", 0, false, {""}},
                      LayoutCase{"CondenseFits", "short", 60, true, {"short"}},
                      LayoutCase{"CondenseNeverCuts", "Northwest Printing", 60, true, {"Northwest Printing"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, DrawStringPutsWrappedLinesOneLineHeightApart) {
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinter(nullptr);
    g->setTextFont("Courier");
    g->setTextSize(10);
    // The y given is the baseline of the first line. "ccc" wraps onto a second line, 12 points
    // below at this size, so it lands at 112.
    g->drawString("aaa bbb ccc", 5, 100, 42);
    g.reset();
    const auto& ops = backend.printJobs[0].pages[0].ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[1].text, "ccc");
    EXPECT_DOUBLE_EQ(ops[1].y, 112);
}

TEST_F(UiTest, CondensedTextIsNarrowedToItsWidthAndRecorded) {
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinter(nullptr);
    g->setTextFont("Courier");   // 6 points a character at size 10
    g->setTextSize(10);
    g->drawString("Northwest Printing", 5, 100, 60, true);   // 108 points wide
    g->drawString("short", 5, 120, 60, true);
    g.reset();
    const auto& ops = backend.printJobs[0].pages[0].ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "Northwest Printing");
    EXPECT_TRUE(ops[0].condense);
    EXPECT_EQ(ops[0].wrapWidth, 60);
    // The 108 points are squeezed into 60, a scale of about 0.556. "short" needs 30 points, which
    // already fit, so its scale stays 1: condensing narrows text but does not stretch it.
    EXPECT_DOUBLE_EQ(ops[0].scaleX, 60.0 / 108.0);
    EXPECT_DOUBLE_EQ(ops[0].w, 60);
    EXPECT_DOUBLE_EQ(ops[1].scaleX, 1);
}

TEST_F(UiTest, StyledTextPrinterBreaksPagesBlockByBlock) {
    ui::StyledText st;
    ui::StyleRun base;
    base.font = "Courier";
    base.size = 10;
    std::string text;
    for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + "\r";
    st.setText(text, base);
    st.setBold(0, 6, true);   // "line 1" bold
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinter(nullptr);
    ui::StyledTextPrinter stp(*g, st, 300);
    int pages = 0;
    // A new page is started before each block but the first, so the job has no blank page at its
    // start or end. Ten lines at four a page give 4, 4 and 2.
    while (!stp.eof()) {
        if (pages) g->nextPage();
        stp.drawBlock(0, 0, 48);   // four 12-point lines a page
        ++pages;
        // Stops the test if the printer does not advance through the text, where the loop would
        // otherwise run for good.
        ASSERT_LT(pages, 10);
    }
    g.reset();
    const auto& job = backend.printJobs[0];
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[0].text(), "line\n1\nline\n2\nline\n3\nline\n4");
    EXPECT_TRUE(job.pages[0].ops[0].bold);
    EXPECT_FALSE(job.pages[0].ops[2].bold);
    EXPECT_EQ(job.pages[2].text(), "line\n9\nline\n10");
    // The second block starts again at the top it was given, 0, so its first baseline lies one
    // ascent down.
    EXPECT_DOUBLE_EQ(job.pages[1].ops[0].y, FontMetrics::ascent("Courier", 10));
}

TEST_F(UiTest, PrinterSetupStringRoundTrips) {
    ui::PrinterSetup setup;
    backend.dialogs.expectPageSetup(true);
    ui::PrinterSetup choice;
    choice.landscape = true;
    choice.pageWidth = 792;
    choice.pageHeight = 612;
    choice.width = 720;
    choice.height = 540;
    // The scripted dialog hands this choice to the setup passed in. It has to be in place before
    // PageSetupDialog runs.
    backend.pageSetupChoice = choice;
    ASSERT_TRUE(ui::PageSetupDialog(setup));
    std::string stored = setup.setupString();
    ui::PrinterSetup restored;
    ASSERT_TRUE(restored.setSetupString(stored));
    EXPECT_TRUE(restored.landscape);
    EXPECT_EQ(restored.width, 720);
    // Text that is no setup of ours leaves the setup as it was.
    ui::PrinterSetup other;
    EXPECT_FALSE(other.setSetupString("garbage"));
    EXPECT_FALSE(other.landscape);
    // A setup that was neither chosen in a dialog nor restored has an empty setup string, and a
    // refused string must not change that.
    EXPECT_EQ(other.setupString(), "");
    backend.dialogs.expectPageSetup(false);
    EXPECT_FALSE(ui::PageSetupDialog(other));
}

} // namespace

namespace {

TEST_F(UiTest, LandscapeBeforeThePageSetupDialogTurnsThePage) {
    // A print routine with no stored setup turns its setup to landscape first.
    ui::PrinterSetup setup;
    // Turning the page swaps the printable sides, 540 by 720 becoming 720 by 540, and
    // setLandscape(false) at the end turns them back.
    setup.setLandscape(true);
    EXPECT_EQ(setup.width, 720);
    EXPECT_EQ(setup.height, 540);
    backend.dialogs.expectPageSetup(true);
    // No choice is scripted here, so accepting the dialog must keep the orientation set before it.
    ASSERT_TRUE(ui::PageSetupDialog(setup));
    ui::PrinterSetup restored;
    ASSERT_TRUE(restored.setSetupString(setup.setupString()));
    EXPECT_TRUE(restored.landscape);
    EXPECT_EQ(restored.pageWidth, 792);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinter(&restored);
    // The graphics measures the printable area, 720 by 540, not the sheet, whose width is 792.
    EXPECT_EQ(g->width(), 720);
    EXPECT_EQ(g->height(), 540);
    setup.setLandscape(false);
    EXPECT_EQ(setup.width, 540);
}

} // namespace
