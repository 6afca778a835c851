// The calculation summary reached as the estimator reaches it (the pending
// action "SUMMARY" after a customer or quote was chosen): its controls and
// keyboard order, the texts it shows, quantity pricing and Price Adjust, the
// buttons and letter keys, the guards of the price list and the job ticket,
// saving twice, and the special instructions.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/pricelist/PriceListGap.h"
#include "records/store/jobs/JobStore.h"
#include "standards/StandardsApp.h"

#include <fstream>

namespace kbtest {
namespace {

using kb::calcSummary;
using K = kb::ui::ControlKind;

// Fixture for the calculation summary. SetUp() puts customer 1234 on file and builds job 77
// directly in app.grec, reach() runs the pending action that prices the job and opens the window,
// and window() tells whether it is still open. State the summary needs while opening, such as the
// job type or an artwork folder, is set before reach(); state a button handler reads is set after
// it. Expected dialogs are queued before the step that raises them.
class CalcSummaryTest : public AppTest {
protected:
    // The customer has to be on file before loadCustomerByNumber() looks it up. The job goes
    // straight into app.grec and is not saved, so the quotes file holds no record of it until a
    // test clicks Save; the file size checks count on that.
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
        // Quantities are numbered from 1 here but the pop-up's rows from 0, so quantity 1 is row 0
        // and quantity 2 is row 1.
        g.set_quantity(1, 1000);
        g.set_quantity(2, 2500);
        // The value 10 appears as 1 in the job cost line: the tests look for "1000 x 1" and "2500
        // x 1".
        g.set_parts(10);
    }

    // Looks the window up afresh on each call and gives null once the summary has closed. After a
    // click that may close it, tests ask here instead of using the reference from reach().
    calcSummary* window() { return app.findWindow<calcSummary>(); }

    // The way the program brings it up: the pending action reprices the job
    // and shows the summary.
    calcSummary& reach() {
        // The action has to be set first, because runPendingAction() takes what to do from this
        // field.
        app.pendingAction = "SUMMARY";
        kb::runPendingAction();
        calcSummary* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

// Each inventory row gives name, kind, caption, left, top, width and height. Rectangle1, for
// example, starts at 681 and is 5 high, so it ends exactly at the window height of 686; moving one
// of these means changing the other.
TEST_F(CalcSummaryTest, ControlsAndKeyboardOrder) {
    calcSummary& w = reach();
    EXPECT_EQ(w.title(), "Calculation Summary");
    EXPECT_EQ(w.width(), 793);
    EXPECT_EQ(w.height(), 686);
    EXPECT_FALSE(w.resizable());
    expectInventory(w, {
        {"jobcost", K::Label, {}, 446, 374, 326, 31},
        {"secondarySell", K::Label, {}, 446, 412, 326, 32},
        {"primarySell", K::Label, {}, 446, 453, 326, 40},
        {"Rectangle1", K::Rectangle, {}, 0, 681, 793, 5},
        {"Rectangle2", K::Rectangle, {}, 788, 0, 5, 686},
        {"mainMenuBtn", K::BevelButton, "Main menu", 78, 577, 120, 22},
        {"Rectangle3", K::Rectangle, {}, 0, 1, 5, 681},
        {"GroupBox1", K::RoundRectangle, {}, 442, 216, 331, 151},
        {"miscDesc", K::Label, {}, 444, 221, 170, 112},
        {"miscSell", K::Label, {}, 626, 221, 74, 112},
        {"miscTime", K::Label, {}, 709, 221, 56, 112},
        {"priceAdjustDesc", K::TextField, {}, 444, 343, 170, 20},
        {"priceAdj", K::TextField, {}, 701, 343, 65, 20},
        {"calcBtn", K::BevelButton, "Price Adjust", 619, 343, 75, 20},
        {"GroupBox2", K::RoundRectangle, {}, 555, 2, 218, 63},
        {"due", K::Label, {}, 559, 7, 207, 56},
        {"GroupBox4", K::RoundRectangle, {}, 20, 69, 753, 144},
        {"paperInfo", K::Label, {}, 113, 73, 494, 134},
        {"paperSize", K::Label, {}, 27, 73, 74, 134},
        {"paperReq", K::Label, {}, 620, 73, 65, 134},
        {"paperAvail", K::Label, {}, 700, 73, 65, 134},
        {"GroupBox5", K::RoundRectangle, {}, 20, 216, 203, 151},
        {"prepressDesc", K::Label, {}, 24, 225, 100, 81},
        {"prepressSell", K::Label, {}, 135, 225, 80, 81},
        {"attachArtBtn", K::BevelButton, "Attach art", 39, 325, 60, 18},
        {"artFile", K::Label, {}, 25, 330, 189, 26},
        {"OpenArtBtn", K::BevelButton, "Open art", 143, 325, 60, 18},
        {"GroupBox6", K::RoundRectangle, {}, 228, 216, 209, 151},
        {"pressDesc", K::Label, {}, 231, 225, 104, 128},
        {"pressSell", K::Label, {}, 347, 225, 81, 128},
        {"aaMiscList", K::ListBox, {}, 20, 369, 407, 107},
        {"redo", K::BevelButton, "Redo", 78, 607, 120, 22},
        {"combineBtn", K::BevelButton, "Combined qte", 78, 637, 120, 22},
        {"emailQteBtn", K::BevelButton, "Email qte", 253, 576, 120, 22},
        {"jobTicketBtn", K::BevelButton, "Print job ticket", 253, 606, 120, 22},
        {"writtenQte", K::BevelButton, "Written quote", 253, 636, 120, 22},
        {"saveQte", K::BevelButton, "save Quote", 428, 584, 120, 22},
        {"newEstimate", K::BevelButton, "New estimate", 428, 626, 120, 22},
        {"resaveBtn", K::BevelButton, "reSave Job", 601, 584, 120, 22},
        {"priceList", K::BevelButton, "price List", 601, 626, 120, 22},
        {"CalcQtyPop", K::PopupMenu, {}, 20, 24, 100, 22},
        {"StaticText1", K::Label, "Price details for:", 23, 2, 97, 20},
        {"companyDesc", K::Label, {}, 123, 5, 425, 56},
        {"Rectangle4", K::Rectangle, {}, 442, 368, 331, 1},
        {"Rectangle5", K::Rectangle, {}, 443, 408, 331, 1},
        {"Rectangle6", K::Rectangle, {}, 443, 445, 331, 1},
        {"StaticText14", K::Label, "Special Instructions", 20, 483, 114, 18},
        {"instructions", K::TextArea, {}, 20, 503, 753, 39},
    });
    // The buttons are not in the keyboard order; the letter key tests further down cover reaching
    // them without the mouse.
    expectTabOrder(w, {"CalcQtyPop", "priceAdjustDesc", "priceAdj", "aaMiscList", "instructions"});
    // The first column has width 0 and so stays out of sight. The visible text starts at column 1,
    // which is why the alterations test reads description and amount from columns 3 and 4.
    EXPECT_EQ(w.aaMiscList->columnWidths(), "0,59,59,175,60");
    EXPECT_EQ(w.priceAdjustDesc->maxLength, 35);
}

// Checks the state straight after opening, with no quantity chosen yet. A carriage return
// separates the lines of a label, and rows 0 and 1 of the pop-up are the two quantities from
// SetUp().
TEST_F(CalcSummaryTest, ShowsTheJobWithItsQuantitiesAndQuantityOneAfterwards) {
    calcSummary& w = reach();
    EXPECT_EQ(w.companyDesc->text(), "job77 Letterhead\r1234  Acme Press");
    EXPECT_EQ(w.StaticText1->text(), "Price details for:");
    ASSERT_EQ(w.CalcQtyPop->listCount(), 6);
    const char* rows[] = {"1000", "2500", "0", "0", "0", "2000"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(w.CalcQtyPop->list(r), rows[r]);
    EXPECT_EQ(w.CalcQtyPop->listIndex(), 0);
    EXPECT_EQ(w.priceAdj->text(), "0.00");
    // Compares just the six characters "1000: ", so the test does not depend on the price that the
    // rates produce.
    EXPECT_EQ(w.primarySell->text().substr(0, 6), "1000: ");
    EXPECT_TRUE(w.primarySell->enabled());
    EXPECT_EQ(app.curQty, 1000);
    EXPECT_EQ(w.focus(), nullptr) << "the letter keys reach the window";
}

// Follows one window through a quantity choice and then a price adjustment, checking after each
// that label, pop-up and app.curQty agree on which quantity is meant.
TEST_F(CalcSummaryTest, ChoosingAQuantityShowsItsBreakdownThenQuantityOneAgain) {
    // Turned on before the summary opens, since the job cost label is what shows which quantity
    // was priced last.
    app.std.set_showJobCost(1);
    calcSummary& w = reach();
    drv.choose(*w.CalcQtyPop, 1);
    EXPECT_NE(w.jobcost->text().find("Job cost for 2500 x 1 is"), std::string::npos) << w.jobcost->text();
    // The label now describes 2500 while app.curQty is 1000 again: a choice changes what is shown,
    // not the quantity that later steps start from.
    EXPECT_EQ(app.curQty, 1000);

    // Price Adjust reprices every quantity: the pop-up returns to quantity 1
    // first, so the job-cost line describes what the breakdown shows.
    drv.focus(*w.priceAdjustDesc);
    drv.type("Loyal customer");
    EXPECT_TRUE(w.primarySell->enabled()) << "the description alone dims nothing";
    drv.focus(*w.priceAdj);
    // The typed amount is not yet part of the prices shown, so both selling prices stay dimmed
    // until Price Adjust has repriced the job.
    drv.type("-25");
    EXPECT_FALSE(w.primarySell->enabled());
    EXPECT_FALSE(w.secondarySell->enabled());
    drv.click(*w.calcBtn);
    EXPECT_EQ(app.grec.miscLineFirstPrice(8).raw(), -250000);
    EXPECT_EQ(app.grec.miscLineDesc(8), "Loyal customer");
    EXPECT_EQ(w.CalcQtyPop->listIndex(), 0);
    EXPECT_NE(w.jobcost->text().find("Job cost for 1000 x 1 is"), std::string::npos) << w.jobcost->text();
    // The field is rewritten from the stored amount, so the typed "-25" comes back with two
    // decimals.
    EXPECT_EQ(w.priceAdj->text(), "-25.00");
    EXPECT_TRUE(w.primarySell->enabled());
    EXPECT_TRUE(w.secondarySell->enabled());
}

// Reading skips the thousands comma and stops at the first character that cannot belong to the
// number. "1,250.5" gives 1250.5 x 10000 = 12505000, "7.5x" gives 75000, and text with no leading
// number gives 0.
TEST_F(CalcSummaryTest, PriceAdjustReadsTheNumberAtTheStart) {
    calcSummary& w = reach();
    struct Case {
        const char* typed;
        std::int64_t raw;
    } cases[] = {{"1,250.5", 12505000}, {"abc", 0}, {"", 0}, {"7.5x", 75000}};
    // All cases share one window and one job, so "abc" also proves that a zero replaces the
    // 12505000 left by the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.priceAdj->setText(c.typed);
        drv.click(*w.calcBtn);
        EXPECT_EQ(app.grec.miscLineFirstPrice(8).raw(), c.raw);
    }
    w.priceAdjustDesc->setText("");
    drv.click(*w.calcBtn);
    EXPECT_EQ(app.grec.miscLineDesc_len(8), 0);
}

// The type is changed after the window is open, so the pop-up's handler has to look at the job
// type when the choice is made.
TEST_F(CalcSummaryTest, AMiscJobIgnoresTheQuantityChoice) {
    calcSummary& w = reach();
    app.grec.set_jobType("M");
    const std::string before = w.primarySell->text();
    // A marker value: the ordinary path would leave app.curQty at 1000, so finding 1 afterwards
    // proves that no repricing ran.
    app.curQty = 1;
    drv.choose(*w.CalcQtyPop, 1);
    EXPECT_EQ(app.curQty, 1);
    EXPECT_EQ(w.primarySell->text(), before);
}

// The same button does two things. The first click stores job 77, sets QSAVE and leaves the
// summary open; the second stores the job again under a fresh number, sets RSAVE and closes the
// window.
TEST_F(CalcSummaryTest, SavingTwiceStoresACopyUnderANewNumber) {
    calcSummary& w = reach();
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.saveQte);
    ASSERT_NE(window(), nullptr) << "the summary stays open";
    EXPECT_EQ(app.pendingAction, "QSAVE");
    backend.dialogs.expectMsgBox("Quote has been saved with new quote number");
    drv.click(*w.saveQte);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.pendingAction, "RSAVE");
    EXPECT_NE(app.grec.jobNumber(), 77);
    // Records have a fixed size, so two record lengths mean the copy was added and the first quote
    // was not overwritten.
    EXPECT_EQ(std::filesystem::file_size(h.kbdata() / "quotes"), 2 * kb::njobRec::kSize);
}

// A second save that cannot draw its new number stores nothing, and the
// summary stays on the job as it was: nothing goes on as after a save.
TEST_F(CalcSummaryTest, AFailedSaveKeepsTheSummaryOnTheJob) {
    calcSummary& w = reach();
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.saveQte);
    const auto counter = h.kbdata() / "jobnum";
    // A directory under the counter's name cannot be opened as the counter file, whatever rights
    // the test runs with. The file must be removed first, because create_directory() does not
    // replace an existing file.
    std::filesystem::remove(counter);
    std::filesystem::create_directory(counter);
    backend.dialogs.expectMsgBox("Problem saving quote. Unable to open file jobnum");
    drv.click(*w.saveQte);
    EXPECT_EQ(backend.dialogs.messages().size(), 2u) << "the first save's, then one for the failure";
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(app.frontWindow(), &w);
    EXPECT_EQ(app.pendingAction, "QSAVE");
    // The old number has to survive the failure; otherwise the job on screen would carry a number
    // that was never drawn for it.
    EXPECT_EQ(app.grec.jobNumber(), 77);
    EXPECT_EQ(std::filesystem::file_size(h.kbdata() / "quotes"), kb::njobRec::kSize);
}

// The charges 5 and -5 add up to zero, so a guard that looked at their total would let the price
// list open. Each quantity's charge has to be tested by itself.
TEST_F(CalcSummaryTest, PriceListGuardBlocksAnyPerQuantityCharge) {
    calcSummary& w = reach();
    app.grec.set_qtyCharge(1, kb::Currency::fromDouble(5));
    app.grec.set_qtyCharge(2, kb::Currency::fromDouble(-5));
    backend.dialogs.expectMsgBox(
        "Price list cannot be used for estimates with misc charges entered individually for each quantity.");
    drv.click(*w.priceList);
    // With both charges back at zero the same button opens the price list window, and the summary
    // stays open beside it.
    app.grec.set_qtyCharge(1, kb::Currency());
    app.grec.set_qtyCharge(2, kb::Currency());
    drv.click(*w.priceList);
    EXPECT_NE(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::PriceListGap>(), nullptr);
}

// Customer number 1 in the job is treated as a customer without a number of its own. Instead of
// printing, the click sets the action CUST, closes the summary and opens the customer window.
TEST_F(CalcSummaryTest, JobTicketAsksForARealCustomer) {
    app.grec.set_customerNumber(1);
    calcSummary& w = reach();
    backend.dialogs.expectMsgBox("Please assign a number to this customer and enter their information");
    drv.click(*w.jobTicketBtn);
    EXPECT_EQ(app.pendingAction, "CUST");
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::findCustomer>(), nullptr);
}

TEST_F(CalcSummaryTest, JobTicketOfAHistoryNumberOffersANewOne) {
    calcSummary& w = reach();
    // The question about a new number comes up because this equals the job's own number, 77. It is
    // set after reach(), so the button has to compare the two at the time of the click.
    app.prevJobNum = 77;
    app.prevJobPrice = 40;
    // The three dialogs are queued in the order the click raises them: the new number, the page
    // setup, then whether the ticket printed.
    backend.dialogs.expectMsgBox("Do you want to assign a new job number?", kb::ui::mb::AnswerYes);
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the job ticket print correctly?", kb::ui::mb::AnswerCancel);
    drv.click(*w.jobTicketBtn);
    // Clearing both history fields while also drawing a new number is what keeps the second click
    // from asking again.
    EXPECT_EQ(app.prevJobNum, 0);
    EXPECT_EQ(app.prevJobPrice, 0);
    EXPECT_NE(app.grec.jobNumber(), 77);
    // Asked once: the number is no longer the history job's.
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the job ticket print correctly?", kb::ui::mb::AnswerCancel);
    drv.click(*w.jobTicketBtn);
}

TEST_F(CalcSummaryTest, LetterKeysFollowTheirButtons) {
    // This flag moves re-saving from the button to the menu: with it the button is off and the
    // menu item on, and without it, as in the large-format test, the other way round. It is set
    // before the window opens.
    app.historyJobLoaded = true;
    calcSummary& w = reach();
    EXPECT_FALSE(w.resaveBtn->enabled());
    EXPECT_TRUE(drv.menuEnabled("FileResavetoHistory"));
    drv.key("s");  // the re-save button is off: nothing happens
    drv.key("d");
    drv.key("x");
    ASSERT_NE(window(), nullptr);
    // Unlike the keys before it, this one has an enabled button behind it: the summary closes and
    // the main menu comes to the front.
    drv.key("m");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
}

TEST_F(CalcSummaryTest, LargeFormatJobHasNoPriceListByButtonOrKey) {
    app.grec.set_jobType("L");
    // Queued before reach() because pricing the job while the window opens already raises it. The
    // fixture sets no printer, hence the 0 in the text.
    backend.dialogs.expectMsgBox("large-format printer 0 is not one of");
    calcSummary& w = reach();
    EXPECT_FALSE(w.priceList->enabled());
    EXPECT_TRUE(w.resaveBtn->enabled());
    EXPECT_FALSE(drv.menuEnabled("FileResavetoHistory"));
    // The letter is the capital in the caption "price List", as s is in "reSave Job". A disabled
    // button has to disable its key too, or the keyboard would get round the rule.
    drv.key("l");
    EXPECT_NE(window(), nullptr);
}

// Redo hands the job over: the summary closes before the specification window is checked for, so
// the two are not left open together.
TEST_F(CalcSummaryTest, RedoOpensTheSpecificationWindow) {
    calcSummary& w = reach();
    drv.click(*w.redo);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::EnterSpecs>(), nullptr);
}

TEST_F(CalcSummaryTest, ResaveToHistoryOfAJobNotInTheHistory) {
    // Needed for the menu item to be enabled. The flag alone does not make job 77 part of the
    // customer's history, which is why the re-save ends in a message and the summary stays.
    app.historyJobLoaded = true;
    calcSummary& w = reach();
    (void)w;
    backend.dialogs.expectMsgBox("No job with that number exists in the history for Acme Press");
    drv.chooseMenu("FileResavetoHistory");
    EXPECT_NE(window(), nullptr);
}

// The job is read straight after typing, with no button click or change of focus between, so the
// text area has to write through on each change.
TEST_F(CalcSummaryTest, InstructionsGoIntoTheJobAtOnce) {
    calcSummary& w = reach();
    drv.focus(*w.instructions);
    drv.type("Deliver to back door");
    EXPECT_EQ(app.grec.instructions(), "Deliver to back door");
    // Fills the field to its limit of 250 in one step. The focus is still here from above, so the
    // "b" typed next really arrives and has to be refused.
    w.instructions->setText(std::string(250, 'a'));
    EXPECT_EQ(app.grec.instructions_len(), 250);
    drv.type("b");
    EXPECT_EQ(app.grec.instructions_len(), 250) << "no 251st character";
    w.instructions->setText("");
    EXPECT_EQ(app.grec.instructions_len(), 0);
}

TEST_F(CalcSummaryTest, AuthorsAlterationsListed) {
    app.grec.editAaCharge(3, [](kb::aaMiscrec& l) {
        l.set_qty100(100);
        // The amount is held in units of 1/500, so 12500 / 500 = 25.00, the text expected in
        // column 4.
        l.set_amount16x500(12500);
        l.set_desc("Text change");
    });
    calcSummary& w = reach();
    ASSERT_EQ(w.aaMiscList->listCount(), 1);
    EXPECT_EQ(w.aaMiscList->cell(0, 3), "Text change");
    EXPECT_EQ(w.aaMiscList->cell(0, 4), "25.00");
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

namespace fs = std::filesystem;

// Adds artwork files to the summary fixture. Source files are made under "incoming", outside the
// artwork folder, so whatever turns up under the customer's folder g1234 was copied there by the
// program.
class ArtworkTest : public CalcSummaryTest {
protected:
    // Creates the parent folders first, since ofstream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the content is on disk before the
    // program copies the file.
    fs::path artFile(const char* name, const char* content = "art") {
        fs::path p = h.root() / "incoming" / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << content;
        return p;
    }
    fs::path defaultFolder() const { return h.programFolder() / "CustomerArt"; }
};

TEST_F(ArtworkTest, FirstAttachmentMakesTheDefaultFolderAndKeepsRatesSavedMeanwhile) {
    calcSummary& w = reach();
    // The setup program saves a rate after the summary came up.
    {
        // A separate state writes the rate to disk while the app still holds the standards it
        // loaded earlier. If attaching wrote that older copy back whole, the rate of 77 would be
        // lost.
        kb::AppState setup;
        ASSERT_TRUE(kb::loadStandards(setup));
        setup.std.set_dtpRate(77);
        ASSERT_TRUE(kb::saveRates(setup));
    }
    fs::path art = artFile("logo.pdf");
    backend.dialogs.expectOpenFile(art.string());
    backend.dialogs.expectMsgBox("is now created as 'CustomerArt' in the Kestrelbid folder.");
    drv.click(*w.attachArtBtn);
    EXPECT_TRUE(fs::exists(defaultFolder() / "g1234" / "logo.pdf"));
    EXPECT_EQ(w.artFile->text(), "logo.pdf");
    EXPECT_EQ(app.grec.artFile(), "logo.pdf");
    // Read into a fresh state, because app.dig could hold the new folder path without its ever
    // having been saved.
    kb::AppState reread;
    ASSERT_TRUE(kb::loadStandards(reread));
    EXPECT_EQ(reread.dig.artFolderPath(), defaultFolder().string());
    EXPECT_EQ(reread.std.dtpRate(), 77) << "the setup program's rate survives";

    // The next one says nothing; a cancelled panel changes nothing.
    backend.dialogs.expectOpenFile(artFile("proof.jpg").string());
    drv.click(*w.attachArtBtn);
    EXPECT_EQ(app.grec.artFile(), "proof.jpg");
    backend.dialogs.expectOpenFile(std::nullopt);
    drv.click(*w.attachArtBtn);
    EXPECT_EQ(app.grec.artFile(), "proof.jpg");

    // Open art hands the customer's copy to the desktop.
    drv.click(*w.OpenArtBtn);
    ASSERT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(backend.launches[0], (defaultFolder() / "g1234" / "proof.jpg").string());
}

TEST_F(ArtworkTest, DroppedFolderIsCopiedWholeAndOnlyTheFirstItemTaken) {
    // With a folder set and present on disk, no default folder is made, so no message is expected
    // here.
    app.dig.set_artFolderPath((h.root() / "Art").string());
    fs::create_directories(h.root() / "Art");
    calcSummary& w = reach();
    fs::path job = h.root() / "incoming" / "Job 77";
    fs::create_directories(job / "links");
    std::ofstream(job / "links" / "a.tif") << "tif";
    // The second file is created before the drop, so its absence from the customer's folder shows
    // it was passed over and not that it was missing.
    drv.dropFiles(*w.attachArtBtn, {job.string(), artFile("second.pdf").string()});
    EXPECT_TRUE(fs::exists(h.root() / "Art" / "g1234" / "Job 77" / "links" / "a.tif"));
    EXPECT_FALSE(fs::exists(h.root() / "Art" / "g1234" / "second.pdf"));
    EXPECT_EQ(app.grec.artFile(), "Job 77");
}

TEST_F(ArtworkTest, MissingArtFolderIsSaidAndNothingRecorded) {
    // A folder that is set but missing is reported and not created, unlike the case where none was
    // set. Both attaching and opening have to notice it.
    app.dig.set_artFolderPath((h.root() / "Gone").string());
    calcSummary& w = reach();
    backend.dialogs.expectOpenFile(artFile("logo.pdf").string());
    backend.dialogs.expectMsgBox("was not found. Nothing was attached.");
    drv.click(*w.attachArtBtn);
    EXPECT_EQ(app.grec.artFile_len(), 0);
    EXPECT_EQ(w.artFile->text(), "");
    backend.dialogs.expectMsgBox("The default artwork folder '" + (h.root() / "Gone").string() + "' was not found ");
    drv.click(*w.OpenArtBtn);
    EXPECT_TRUE(backend.launches.empty());
}

TEST_F(ArtworkTest, OpenArtOpensOnlyAPlainNameInTheCustomersFolder) {
    app.dig.set_artFolderPath((h.root() / "Art").string());
    fs::create_directories(h.root() / "Art" / "g1234");
    // From Art/g1234 the name "../../secret" leads to this file. Because it exists, the refusal
    // has to come from the form of the name and not from a failed lookup; ".." likewise names a
    // folder that is there.
    std::ofstream(h.root() / "secret") << "x";
    calcSummary& w = reach();
    for (const char* name : {"../../secret", ".."}) {
        app.grec.set_artFile(name);
        backend.dialogs.expectMsgBox("is not a plain file name");
        drv.click(*w.OpenArtBtn);
    }
    // An empty name means nothing is attached and gets its own message instead of the one about
    // plain file names.
    app.grec.set_artFile("");
    backend.dialogs.expectMsgBox("No artwork is attached to this job.");
    drv.click(*w.OpenArtBtn);
    EXPECT_TRUE(backend.launches.empty());
}

} // namespace
} // namespace kbtest
