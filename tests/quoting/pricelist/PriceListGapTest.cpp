// The price-list window reached from the calculation summary: its controls,
// the numbers it reads, the document and export it leaves on disk, the
// in-use path, and the job left as it was. The pricing of the run is also
// tried with the engine's entries replaced, to see which quantities reach it.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include "app/PendingAction.h"
#include "engine/EngineNotifier.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/pricelist/PriceListGap.h"
#include "quoting/pricelist/PriceListRun.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::PriceListGap;
using K = kb::ui::ControlKind;

// Binary mode keeps carriage returns as they are on disk, which the export test counts. A file
// that cannot be opened yields an empty string, so a missing document shows up as a failed search
// in the caller.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PriceListGapTest : public AppTest {
protected:
    // The customer must be stored before loadCustomerByNumber can find it, and the job fields are
    // set before the summary opens on them. The job number matters later: 77 gives q77.rtf for the
    // document and plx77.csv as the suggested export name.
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, 1234);
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_jobNumber(77);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_description("Letterhead");
        g.set_quantity(1, 2500);
        // Parts count tenths of a version, so 10 is one version, just as 1.5 versions are stored
        // as 15.
        g.set_parts(10);
        app.std.set_wpextension(".rtf");
        app.std.set_useBtemp(0);
        app.pendingAction = "SUMMARY";
        // Runs the action named just before, which brings up the summary. The tests reach the
        // price-list window through its button, so set-up stops here if it is not there.
        kb::runPendingAction();
        ASSERT_NE(summary(), nullptr);
    }

    kb::calcSummary* summary() { return app.findWindow<kb::calcSummary>(); }
    PriceListGap* window() { return app.findWindow<PriceListGap>(); }

    // Needs an open summary, because the window is reached by clicking its button. It can be
    // called again after a finished run, since OK closes the window and brings the summary back.
    // EXPECT is used because ASSERT needs a function returning void.
    PriceListGap& open() {
        drv.click(*summary()->priceList);
        PriceListGap* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Sets the texts directly, without keystrokes, so whatever is passed stays in the fields until
    // OK reads it.
    void enter(PriceListGap& w, const std::string& start, const std::string& step) {
        w.startQty->setText(start);
        w.increment->setText(step);
    }

    // Tied to the job number from SetUp. A test that changes the number, as some do to 78, 79 or
    // 80, gets its later documents under another name.
    fs::path document() const { return h.kbdata() / "KBtext" / "q77.rtf"; }
};

TEST_F(PriceListGapTest, ControlsKeyboardOrderAndDefaults) {
    PriceListGap& w = open();
    EXPECT_EQ(w.title(), "Price List Quantity Increment");
    EXPECT_EQ(w.width(), 367);
    EXPECT_EQ(w.height(), 174);
    EXPECT_FALSE(w.resizable());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.hasMinimizeBox());
    expectInventory(w, {
        {"StaticText1", K::Label, "Enter your preferences for this price list:", 32, 21, 302, 34},
        {"StaticText2", K::Label, "Starting Qty", 32, 65, 100, 20},
        {"startQty", K::TextField, {}, 143, 64, 80, 22},
        {"StaticText3", K::Label, "Increment", 32, 99, 100, 20},
        {"increment", K::TextField, {}, 143, 98, 80, 22},
        {"exportCbx", K::CheckBox, "Export to data file", 55, 136, 162, 22},
        {"OK1", K::BevelButton, "OK", 267, 143, 80, 22},
    });
    // As everywhere in the program, the check box is no keyboard stop.
    expectTabOrder(w, {"startQty", "increment"});
    // The starting quantity comes from the job's first quantity, 2500.
    EXPECT_EQ(w.startQty->text(), "2500");
    EXPECT_EQ(w.increment->text(), "1000");
    EXPECT_FALSE(w.exportCbx->value());
    EXPECT_EQ(w.focus(), w.startQty);

    // Reopened after a price list, it offers the job's numbers again.
    enter(w, "300", "50");
    // The answer is queued before the click, because the message box comes up while the click is
    // still being handled.
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.OK1);
    EXPECT_EQ(window(), nullptr);
    // The accepted numbers are kept in the application, yet the reopened window below shows 2500
    // and 1000 again, not 300 and 50.
    EXPECT_EQ(app.listStartQty, 300);
    EXPECT_EQ(app.listIncrement, 50);
    app.grec.set_jobNumber(78);
    PriceListGap& again = open();
    EXPECT_EQ(again.startQty->text(), "2500");
    EXPECT_EQ(again.increment->text(), "1000");
}

TEST_F(PriceListGapTest, OkWritesTheDocumentAndLeavesTheJobAsItWas) {
    // A copy by value, taken before the run, to compare with the live record afterwards.
    const kb::njobRec before = app.grec;
    const auto prices = app.price;
    PriceListGap& w = open();
    // Goes through real keystrokes, unlike enter(), so that the comma has to pass the field's own
    // input handling before OK reads 1500.
    drv.focus(*w.startQty);
    w.startQty->setText("");
    drv.type("1,500");
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.OK1);
    EXPECT_EQ(app.listStartQty, 1500) << "read as typed, digit grouping and all";
    EXPECT_EQ(app.listIncrement, 1000);
    EXPECT_EQ(app.pendingAction, "KBTE");

    const std::string doc = readBytes(document());
    // rfind with start position 0 can match at the front alone, so this asks whether the document
    // begins with the header.
    EXPECT_EQ(doc.rfind("{\\rtf0\\mac\\ansicpg10000", 0), 0u);
    EXPECT_NE(doc.find("\r\\pard\\ql{\\plain\\f16\\fs24\\cf1 1500: ---- $"), std::string::npos) << doc.substr(doc.size() - 200);
    // The last of the sixty quantities: 1500 + 59 * 1000 = 60500.
    EXPECT_NE(doc.find("60500: ---- $"), std::string::npos);
    ASSERT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(fs::path(backend.launches[0]), document());
    EXPECT_EQ(app.awaitedDocNumber, 77);

    // No export without the tick; the summary is back on the job as it was.
    for (const auto& d : backend.dialogs.shown()) EXPECT_NE(d.kind, kb::headless::DialogKind::SaveFile);
    EXPECT_EQ(window(), nullptr);
    ASSERT_NE(summary(), nullptr);
    // Pricing works through a current quantity, so the run has to put the job's own 2500 back when
    // it is done.
    EXPECT_EQ(app.curQty, 2500);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(app.grec.quantity(k), before.quantity(k));
        EXPECT_EQ(app.grec.price(k), before.price(k));
    }
    for (int b = 1; b <= 6; ++b) EXPECT_DOUBLE_EQ(app.price[b], prices[b]);
}

TEST_F(PriceListGapTest, ExportWritesSixtyLinesEndedByCarriageReturns) {
    PriceListGap& w = open();
    // Sixty quantities from 1000 in steps of 1000 end at 1000 + 59 * 1000 = 60000, the last line
    // looked for below.
    enter(w, "1000", "1000");
    drv.click(*w.exportCbx);
    const fs::path csv = h.root() / "plx77.csv";
    // The two answers are queued in the order the dialogs appear: the quote is saved first, then
    // the export file is asked for.
    backend.dialogs.expectMsgBox("Quote has been saved.");
    backend.dialogs.expectSaveFile(csv.string());
    drv.click(*w.OK1);
    const auto& shown = backend.dialogs.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().suggestedName, "plx77.csv");

    const std::string bytes = readBytes(csv);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 60);
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    // The last line is ended too, so sixty lines give sixty carriage returns, not fifty-nine.
    EXPECT_EQ(bytes.back(), '\r');
    EXPECT_EQ(bytes.rfind("1000,", 0), 0u) << "no header line";
    EXPECT_NE(bytes.find("\r60000,"), std::string::npos);
    // The same prices as the document, with cents.
    const std::string doc = readBytes(document());
    const std::size_t first = bytes.find(',') + 1;
    const std::string cents = bytes.substr(first, bytes.find('\r') - first);
    // The searched text is 12 characters long, so the copy starts at the first digit after the
    // dollar sign. The first match is the line for 1000, because 11000, which also contains it,
    // comes later. stoll stops at the first character that is no digit, so the 20 characters may
    // run past the price.
    const std::string whole = doc.substr(doc.find("1000: ---- $") + 12, 20);
    EXPECT_EQ(std::llround(std::stod(cents)), std::stoll(whole));
}

TEST_F(PriceListGapTest, ExistingFileThatCannotBeRemoved) {
    // A folder of that name with something in it cannot be removed.
    const fs::path csv = h.root() / "plx77.csv";
    fs::create_directories(csv / "inside");
    PriceListGap& w = open();
    drv.click(*w.exportCbx);
    backend.dialogs.expectMsgBox("Quote has been saved.");
    backend.dialogs.expectSaveFile(csv.string());
    // Cancel gives up the export without another message, and the program still goes back to the
    // summary.
    backend.dialogs.expectMsgBox(kb::kExportInUseMessage, kb::ui::mb::AnswerCancel);
    drv.click(*w.OK1);
    EXPECT_TRUE(fs::is_directory(csv / "inside"));
    EXPECT_NE(summary(), nullptr) << "the summary still comes back";
    EXPECT_EQ(window(), nullptr);

    // OK tries once more; what is still in the way is reported, not written over.
    app.grec.set_jobNumber(79);
    // The dialog again answers with the blocked plx77.csv although the job is now 79. The final
    // message therefore names the chosen file, not the job's suggested one.
    PriceListGap& again = open();
    drv.click(*again.exportCbx);
    backend.dialogs.expectMsgBox("Quote has been saved.");
    backend.dialogs.expectSaveFile(csv.string());
    backend.dialogs.expectMsgBox(kb::kExportInUseMessage, kb::ui::mb::AnswerOK);
    backend.dialogs.expectMsgBox("The price list could not be written to plx77.csv.");
    drv.click(*again.OK1);
    EXPECT_TRUE(fs::is_directory(csv / "inside"));

    // An ordinary old file is replaced.
    app.grec.set_jobNumber(80);
    const fs::path old = h.root() / "plx80.csv";
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the export replaces it.
    std::ofstream(old) << "old";
    PriceListGap& third = open();
    drv.click(*third.exportCbx);
    backend.dialogs.expectMsgBox("Quote has been saved.");
    backend.dialogs.expectSaveFile(old.string());
    drv.click(*third.OK1);
    // The old text holds no carriage return, so 60 of them can come only from the new export. The
    // temporary stream lives until the whole expression ends, which keeps its buffer valid while
    // counting.
    EXPECT_EQ(std::count_if(std::istreambuf_iterator<char>(std::ifstream(old).rdbuf()), {}, [](char c) { return c == '\r'; }), 60);
}

TEST_F(PriceListGapTest, CancelledSaveDialogWritesNothing) {
    PriceListGap& w = open();
    drv.click(*w.exportCbx);
    backend.dialogs.expectMsgBox("Quote has been saved.");
    // An empty optional stands for a cancelled dialog. The document does not depend on the export
    // and is still there afterwards.
    backend.dialogs.expectSaveFile(std::nullopt);
    drv.click(*w.OK1);
    EXPECT_TRUE(fs::exists(document()));
    EXPECT_NE(summary(), nullptr);
}

TEST_F(PriceListGapTest, RunsBeyondTheQuantityRangeAreRefused) {
    PriceListGap& w = open();
    struct Case {
        const char *start, *step;
    };
    // The first two cases have a number that does not fit 32 bits by itself. In the other two both
    // numbers fit but the sixtieth quantity does not: 2000000000 + 59 * 10000000 = 2590000000, and
    // the same below zero.
    for (const Case& c : {Case{"3000000000", "10"}, Case{"10", "-3000000000"}, Case{"2000000000", "10000000"},
                          Case{"-2000000000", "-10000000"}}) {
        SCOPED_TRACE(std::string(c.start) + " " + c.step);
        enter(w, c.start, c.step);
        backend.dialogs.expectMsgBox("2147483647");
        drv.click(*w.OK1);
        ASSERT_EQ(window(), &w) << "the window stays";
        EXPECT_EQ(w.startQty->text(), c.start);
        EXPECT_EQ(w.increment->text(), c.step);
    }
    EXPECT_FALSE(fs::exists(document()));
    // The refusal comes before the numbers are stored in the application, so the starting quantity
    // is still 0.
    EXPECT_EQ(app.listStartQty, 0);
    for (const auto& d : backend.dialogs.shown()) EXPECT_EQ(d.title, "Important");
}

TEST_F(PriceListGapTest, AWindowLeftFromAnotherJobMakesNoPriceList) {
    PriceListGap& w = open();
    // The job changes while the window is open. OK must notice this, say so and close, or it would
    // price a job the window was not opened for.
    app.anotherJob();
    backend.dialogs.expectMsgBox(kb::kAnotherJobMessage);
    drv.click(*w.OK1);
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(fs::exists(document()));
}

TEST_F(PriceListGapTest, PerQuantityChargesKeepTheWindowClosed) {
    // One cent on a single quantity is enough to block the price list. The button is clicked
    // directly below because open() expects a window.
    app.grec.set_qtyCharge(3, kb::Currency::fromDouble(0.01));
    backend.dialogs.expectMsgBox(
        "Price list cannot be used for estimates with misc charges entered individually for each quantity.");
    drv.click(*summary()->priceList);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(PriceListGapTest, QuantitiesOfZeroOrBelowArePricedZeroWithoutTheEngine) {
    std::vector<std::int32_t> asked;
    kb::JobEntries entries;
    // Stands in for the engine: it notes which quantities arrive and charges half a dollar a
    // piece. It also changes the press time and current quantity, so the later checks show that
    // the run restores them.
    entries.sheet = [&asked](kb::PricingContext& ctx, std::int32_t q) {
        asked.push_back(q);
        ctx.time.set_press(99);  // slots of its own
        ctx.module.curQty = q;
        return kb::PriceResult::success(q * 0.5);
    };
    // Fails on purpose. The first run is a job of type O, so the empty failure list also proves
    // that this entry was not used for it.
    entries.copy = [](kb::PricingContext&, std::int32_t) { return kb::PriceResult::failed("copy"); };
    const kb::njobRec before = app.grec;
    const double press = app.time.press();
    kb::RecordingEngineNotifier report;
    const kb::PriceListRun run = kb::priceListRun(app, *kb::priceListQuantities(100, -10), report, entries);
    // From 100 down by 10, the quantities 100 to 10 are the ten above zero. Index 10 is quantity 0
    // and index 59 is 100 - 590 = -490; both get a zero price without reaching the entry.
    EXPECT_EQ(asked.size(), 10u);
    EXPECT_EQ(asked.back(), 10);
    EXPECT_EQ(run.quantity[59], -490);
    EXPECT_EQ(run.price[9], kb::Currency::fromDouble(5));
    EXPECT_EQ(run.price[10], kb::Currency());
    EXPECT_EQ(run.price[59], kb::Currency());
    EXPECT_TRUE(report.failures.empty());
    // Compares the whole record byte by byte, so a change in a field not named here is caught as
    // well.
    EXPECT_EQ(std::memcmp(before.data(), app.grec.data(), kb::njobRec::kSize), 0);
    EXPECT_DOUBLE_EQ(app.time.press(), press);
    EXPECT_EQ(app.curQty, 2500);

    // A booklet goes to the copy-job entry; its failures are reported once.
    app.grec.set_jobType("X");
    kb::priceListRun(app, *kb::priceListQuantities(100, 100), report, entries);
    // Sixty quantities fail in the same way, but one report is made for the run.
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].text, "copy");

    EXPECT_FALSE(kb::priceListQuantities(2147483647, 1));
    // The highest start that fits with step 1: the sixtieth quantity is then exactly 2147483647.
    // Starting at 2147483647 itself overflows and gives an empty result.
    EXPECT_TRUE(kb::priceListQuantities(2147483647 - 59, 1));
}

TEST(PriceListCsv, CentsWithoutALeadingZero) {
    // Starts at -1, so indexes 0 to 3 hold the quantities -1, 0, 1 and 2. The comparison below
    // stops before the line for 3, the first whose price is not set here.
    kb::PriceListRun run = *kb::priceListQuantities(-1, 1);
    run.price[0] = kb::Currency::fromDouble(0.5);
    run.price[1] = kb::Currency::fromDouble(0);
    run.price[2] = kb::Currency::fromDouble(1234.005);
    run.price[3] = kb::Currency::fromDouble(-2.5);  // a negative price keeps its sign
    const std::string csv = kb::priceListCsv(run);
    EXPECT_EQ(csv.substr(0, csv.find("\r3,")), "-1,.50\r0,.00\r1,1234.01\r2,-2.50");
}

// A quote that could not be saved gets no price list: no document, no export
// file; the window stays for another try.
TEST_F(PriceListGapTest, AFailedSaveWritesNoPriceList) {
    PriceListGap& w = open();
    drv.click(*w.exportCbx);
    const fs::path quotes = h.kbdata() / "quotes";
    // A folder takes the place of the quotes file, so opening it as a file fails. Removing a file
    // that is not there is no error, so this works whether or not one exists yet.
    fs::remove(quotes);
    fs::create_directory(quotes);  // the quotes file cannot be opened
    backend.dialogs.expectMsgBox("Problem saving quote. Unable to open file quotes");
    drv.click(*w.OK1);
    EXPECT_EQ(backend.dialogs.messages().size(), 1u) << "one failure, one message";
    EXPECT_FALSE(fs::exists(document()));
    EXPECT_TRUE(backend.launches.empty());
    EXPECT_EQ(app.awaitedDocNumber, 0);
    for (const auto& d : backend.dialogs.shown()) EXPECT_NE(d.kind, kb::headless::DialogKind::SaveFile);
    // Unlike a failed export, which closes the window and returns to the summary, a failed save
    // keeps it open.
    EXPECT_EQ(window(), &w);
    EXPECT_NE(summary(), nullptr);
}

} // namespace
} // namespace kbtest
