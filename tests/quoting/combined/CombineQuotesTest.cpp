// The combined-quote window "Booklet/Job Merge" on a headless Kestrelbid:
// its controls, the merge from a saved quote, parts chosen through the
// outstanding-quotes list, the binding price and the exact total, the due
// date check, saving (new and recalled), Resave, viewing a part and
// deleting the combined quote.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "quoting/QuotingTestSupport.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "quoting/summary/QuoteActions.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "controls/MenuBar1.h"
#include "quoting/combined/CombinedQuote.h"
#include "quoting/combined/combineQuotes.h"
#include "quoting/summary/loadQuote.h"
#include "records/store/jobs/JobStore.h"

#include <fstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::combineQuotes;
using kb::Currency;
using K = kb::ui::ControlKind;

Currency money(double v) { return Currency::fromDouble(v); }

// The shop's five book bindings; binding 0 is the worked example: markup 25,
// setup 30 minutes, 500 books and 2000 signatures an hour, 60 an hour and
// 0.25 a book.
void setBindings(kb::AppState& app) {
    // A markup of 25 is taken as a share of the selling price, so costs are divided by 0.75 rather
    // than multiplied by 1.25.
    app.std.set_markup(25.0f);
    app.std.set_bkSetupTim(0, 30.0);
    app.std.set_bkRate(0, 500.0);
    app.std.set_colSPH(0, 2000.0);
    app.std.set_bkHrRate(0, 60.0);
    app.std.set_perbkMat(0, 0.25);
    app.mitem(15, 1) = "None";
    const char* names[5] = {"Saddle stitch", "Perfect", "Wire-O", "Coil", "Case bound"};
    // Item 1 of the list means no binding, so binding k sits at item k + 2. The record's
    // bindingChoice holds this item number counted from 1, while the menu's list index counts from
    // 0: Saddle stitch is binding 0, list index 1 and bindingChoice 2.
    for (int k = 0; k < 5; ++k) app.mitem(15, k + 2) = names[k];
    // The list has to reach 20, because saving a combined quote moves its parts to category 20.
    for (int k = 1; k <= 20; ++k) app.mitem(1, k) = "Category " + std::to_string(k);
}

// Checks the arithmetic without an app or a window: bindingPrices gets the rates, the binding
// counted from 0, the signatures per book and the slot quantities, and returns one price for each
// slot.
TEST(BindingPrice, WorkedExampleAndItsEdges) {
    kb::productionRec std;
    std.set_markup(25.0f);
    std.set_bkSetupTim(0, 30.0);
    std.set_bkRate(0, 500.0);
    std.set_colSPH(0, 2000.0);
    std.set_bkHrRate(0, 60.0);
    std.set_perbkMat(0, 0.25);
    // Slot 6 carries 1000 books. With 3 signatures that is 0.5 hours of setup, 1000 / 500 = 2
    // hours for the books and 3 x 1000 / 2000 = 1.5 hours for the signatures, 4.0 hours together.
    const kb::SlotQuantities q{0, 0, 500, 2000, 5000, 2000, 1000};
    const kb::SlotPrices p = kb::bindingPrices(std, 0, 3, q);
    // 4.0 hours x 60 + 1000 x 0.25 = 490, / 0.75 = 653.33
    EXPECT_DOUBLE_EQ(p[6], 653.33);
    // Slot 1 has quantity 0, which leaves 0.5 hours x 60 = 30, and 30 / 0.75 = 40.
    EXPECT_DOUBLE_EQ(p[1], 40.0) << "a quantity of 0 still carries the setup";
    EXPECT_EQ(kb::toCents(p[6]), Currency::fromCents(65333));

    // No binding prices nothing; a speed of 0 counts as no time, never a
    // price without end.
    for (double v : kb::bindingPrices(std, -1, 3, q)) EXPECT_EQ(v, 0.0);
    // With both speeds at 0 only the setup time and the material remain: (30 + 250) / 0.75 =
    // 373.33. The expected value goes through toCents because the price comes back already rounded
    // to the cent.
    std.set_bkRate(0, 0.0);
    std.set_colSPH(0, 0.0);
    const kb::SlotPrices zero = kb::bindingPrices(std, 0, 3, q);
    EXPECT_DOUBLE_EQ(zero[6], kb::toCents((0.5 * 60 + 1000 * 0.25) / 0.75).toDouble());

    kb::njobRec part;
    // The count is the parts value in whole tens with the remainder dropped: 45 gives 4 and 5
    // gives 0. The stored quotes below, with 20 and 10, therefore make 2 + 1 signatures.
    part.set_parts(45);
    EXPECT_EQ(kb::signatureCount(part), 4);
    part.set_parts(5);
    EXPECT_EQ(kb::signatureCount(part), 0);
    // Type X does not follow the tens rule: 80 counts as 1 signature, not 8.
    part.set_jobType("X");
    part.set_parts(80);
    EXPECT_EQ(kb::signatureCount(part), 1);
}

// Each test starts with customer 1234 loaded, the bindings set and quotes 100 and 101 on file. The
// helpers go through the same steps as a user: merge() opens the window from quote 100, choose()
// fills a further row, and stored() reads the result back from the file instead of trusting the
// window.
class CombineQuotesTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, 1234);
        setBindings(app);
        // The next number drawn is the counter plus one, so the first merge in each test becomes
        // 2001.
        setCounter(2000);
        // The description is longer than 35 characters so that the cut in the saved price line
        // shows. The price of 10.50 makes a sum of rounded amounts (22) differ from the exact one
        // (21.00).
        store(100, "O", "Booklet cover 4/4 on 100lb gloss cover stock, scored", 10.50, 20);
        store(101, "O", "Booklet text", 10.50, 10);
        app.mitem(20, 4) = ".rtf";
        app.std.set_wpextension(".rtf");
        app.std.set_wpcreate("BOBO");
    }

    // Writes the job counter as four bytes, highest first, whatever the byte order of the machine:
    // 2000 is 00 00 07 D0. Binary mode keeps the bytes from being translated, and the stream
    // closes on return, so the file is complete before the app reads it.
    void setCounter(std::int32_t n) {
        std::ofstream out(h.kbdata() / "jobnum", std::ios::binary | std::ios::trunc);
        const char b[4] = {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
                           static_cast<char>(n)};
        out.write(b, 4);
    }

    // Puts a one-price quote on file. Quantities 2 to 5 are multiples of the first, so 1000 gives
    // 2000, 3000, 4000 and 5000; two quotes with the same qty1 agree in all their quantities, and
    // another qty1 makes them differ.
    void store(std::int32_t number, const char* type, const char* description, double price1, std::int32_t parts,
               std::int32_t qty1 = 1000) {
        kb::njobRec g;
        g.set_jobType(type);
        g.set_jobNumber(number);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_description(description);
        g.set_quantity(1, qty1);
        for (int k = 2; k <= 5; ++k) g.set_quantity(k, qty1 * k);
        g.set_price(1, money(price1));
        g.set_parts(parts);
        // Any category other than 20 will do here, since the tests look for the change to 20 after
        // saving.
        g.set_category(3);
        std::int32_t asNew = 0;
        // ASSERT needs a function returning void, and it ends only this helper: after a failed
        // save the calling test still goes on.
        ASSERT_TRUE(kb::JobStore::save(g, number, false, kb::JobStore::kQuotes, asNew));
    }

    // Reads a record back from the quote file, or from the job file if fileSel says so. EXPECT is
    // used because the function returns a value; when nothing is found the test fails and the
    // caller gets the record as find left it.
    kb::njobRec stored(std::int32_t number, std::int32_t fileSel = kb::JobStore::kQuotes) {
        kb::njobRec r;
        EXPECT_TRUE(kb::JobStore::find(r, number, fileSel)) << number;
        return r;
    }

    // The summary's quote 100 merged, as "Combined qte" does.
    combineQuotes& merge() {
        EXPECT_TRUE(kb::getJob(app, 100, kb::JobStore::kQuotes));
        app.pendingAction = "SUMMARY";
        kb::combineQuotesInstance().bmerge();
        combineQuotes* w = app.findWindow<combineQuotes>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Select on a row, then quote n chosen in the outstanding-quotes list.
    void choose(combineQuotes& w, int row, std::int32_t n) {
        drv.click(*w.selectBtn[row]);
        kb::loadQuote* list = app.findWindow<kb::loadQuote>();
        ASSERT_NE(list, nullptr);
        list->number->setText(std::to_string(n));
        drv.click(*list->loadBtn);
    }

    // The stream is a temporary that closes at the end of the statement, so the template is
    // complete on disk before Create Document reads it.
    void writeTemplate(const std::string& text) {
        std::ofstream(h.kbdata() / "KBtext" / "CombinedQuoteTemplate.rtf", std::ios::binary) << text;
    }
};

TEST_F(CombineQuotesTest, ControlsAndKeyboardOrder) {
    combineQuotes& w = merge();
    EXPECT_EQ(w.title(), "Booklet/Job Merge");
    EXPECT_EQ(w.width(), 647);
    EXPECT_EQ(w.height(), 519);
    EXPECT_FALSE(w.resizable());
    // The numbers are left, top, width and height. An entry of {} leaves the text open: the
    // quantity label, for one, already reads 1000 after this merge.
    std::vector<ControlSpec> table = {
        {"Rectangle1", K::Rectangle, {}, 0, 514, 647, 5},
        {"Rectangle2", K::Rectangle, {}, 642, 0, 5, 519},
        {"StaticText1", K::Label, "Cover\n(Jacket 1)", 17, 32, 62, 37},
        {"StaticText2", K::Label, "Text\nJacket 2", 17, 103, 62, 37},
        {"StaticText3", K::Label, "Other\n(Jacket 3)", 17, 166, 62, 37},
        {"StaticText4", K::Label, "Other\n(Jacket 4)", 17, 234, 62, 37},
        {"StaticText5", K::Label, "Description", 158, 16, 100, 20},
        {"StaticText6", K::Label, "Booklet\nDesc.", 17, 386, 62, 33},
        {"StaticText7", K::Label, "Job#", 355, 16, 56, 20},
        {"StaticText8", K::Label, "Amount", 429, 16, 86, 20},
        {"StaticText9", K::Label, "Quantity", 85, 343, 62, 20},
        {"StaticText10", K::Label, "Total", 345, 343, 41, 20},
        {"quantity", K::Label, {}, 154, 343, 60, 20},
        {"total", K::Label, {}, 391, 343, 60, 20},
        {"bindEF", K::Label, {}, 318, 294, 60, 20},
        {"bindMenu", K::PopupMenu, {}, 85, 293, 221, 22},
        {"StaticText11", K::Label, "Binding:", 17, 294, 56, 20},
        {"bkltDesc", K::TextField, {}, 85, 393, 247, 22},
        {"category1", K::PopupMenu, {}, 462, 396, 160, 20},
        {"dueDate1", K::TextField, {}, 85, 440, 88, 22},
        {"POnumber1", K::TextField, {}, 291, 440, 160, 22},
        {"StaticText12", K::Label, "Category:", 395, 397, 60, 20},
        {"StaticText13", K::Label, "PO #", 253, 442, 33, 20},
        {"StaticText14", K::Label, "Date Due", 17, 442, 61, 20},
        {"combinedQuote", K::BevelButton, "Create Document", 488, 474, 134, 22},
        {"cresaveBtn", K::BevelButton, "Resave", 344, 474, 108, 22},
    };
    // The four rows are not evenly spaced, so their positions are listed instead of computed. Row
    // 1 also stands out of line: its description starts at 91 instead of 85 and lies one pixel
    // above its job number and amount.
    const int descTop[4] = {46, 114, 179, 246}, fieldTop[4] = {46, 115, 179, 246};
    const int selTop[4] = {34, 100, 167, 234}, viewTop[4] = {64, 131, 197, 264};
    for (int i = 0; i < 4; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        table.push_back({"description" + n, K::TextField, {}, i == 1 ? 91 : 85, descTop[i], 246, 22});
        table.push_back({"jobNum" + n, K::TextField, {}, 343, fieldTop[i], 80, 22});
        table.push_back({"amount" + n, K::TextField, {}, 435, fieldTop[i], 80, 22});
        table.push_back({"selectBtn" + n, K::PushButton, "Select", 542, selTop[i], 80, 22});
        table.push_back({"View" + n, K::PushButton, "View", 542, viewTop[i], 80, 22});
    }
    expectInventory(w, table);
    // Tab stops only at the buttons, the menus and the three fields filled in by hand; the
    // description, job number and amount of the rows are not in the order.
    expectTabOrder(w, {"selectBtn[0]", "View[0]", "selectBtn[1]", "View[1]", "selectBtn[2]", "View[2]",
                       "selectBtn[3]", "View[3]", "bindMenu", "bkltDesc", "category1", "dueDate1", "POnumber1"});
    EXPECT_EQ(w.bkltDesc->maxLength, 55);
    EXPECT_EQ(w.POnumber1->maxLength, 15);
    EXPECT_EQ(w.description[2]->maxLength, 55);
    EXPECT_TRUE(w.jobNum[0]->readOnly());
    EXPECT_EQ(w.bindMenu->listCount(), 6) << "no binding and all five book bindings";

    // Delete This Quote is this window's own command.
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileDeleteThisQuote));
    EXPECT_FALSE(drv.menuEnabled(kb::menu::FileRemoveThisJob));
}

// Follows one combined quote from the merge to the files. The window collects everything in brec;
// the quote file and the two parts are checked only after Create Document has closed the window.
TEST_F(CombineQuotesTest, MergeChoosePartsPriceTheBindingAndCreateTheDocument) {
    combineQuotes& w = merge();
    // The number is drawn at the merge, before anything is saved.
    EXPECT_EQ(w.brec.jobNumber(), 2001);
    EXPECT_TRUE(w.brec.isJobType('C'));
    EXPECT_EQ(w.brec.combinedJobNums(0), 100);
    // 1 is the menu's first item, no binding; the value is not a binding number.
    EXPECT_EQ(w.brec.bindingChoice(), 1);
    EXPECT_EQ(w.brec.category(), 1);
    EXPECT_EQ(w.brec.status(), 9);
    EXPECT_EQ(w.jobNum[1]->text(), "0");
    EXPECT_EQ(w.amount[0]->text(), "10.50");
    EXPECT_EQ(w.quantity->text(), "1000");
    EXPECT_FALSE(w.cresaveBtn->visible()) << "a new combined quote is in no job file";
    // The new quote lives in the window's brec, and the current record is still the quote it
    // started from.
    EXPECT_EQ(app.grec.jobNumber(), 100);

    choose(w, 1, 101);
    EXPECT_EQ(app.findWindow<kb::loadQuote>(), nullptr);
    EXPECT_EQ(w.jobNum[1]->text(), "101");
    EXPECT_EQ(w.description[1]->text(), "Booklet text");
    // Cents are added as cents: 10.50 + 10.50 is 21.00, never 22.
    EXPECT_EQ(w.total->text(), "21.00");
    EXPECT_EQ(w.brec.price(1), Currency::fromCents(2100));

    // Book binding 0 for 2 + 1 signatures: 653.33, shown 653.
    drv.choose(*w.bindMenu, 1);
    EXPECT_EQ(w.bindEF->text(), "653");
    // The binding label shows whole units, but the total uses the exact price: 21.00 + 653.33 =
    // 674.33.
    EXPECT_EQ(w.total->text(), "674.33");
    // Slot 6 belongs to quantity 1, so it is this slot that goes into the window's total.
    EXPECT_DOUBLE_EQ(app.combinePrices[6], 653.33);
    // Book binding 4, the last row, can be chosen.
    w.bindMenu->setListIndex(5);
    EXPECT_EQ(w.bindingPrice(), Currency()) << "its rates are not set: nothing";
    // Back to Saddle stitch, because the choice standing at the save is the one that is stored and
    // priced.
    w.bindMenu->setListIndex(1);

    typeOver(drv, *w.bkltDesc, "Spring catalogue");
    typeOver(drv, *w.POnumber1, "PO-77");
    // List index 4 is the fifth item, saved as category 5.
    w.category1->setListIndex(4);
    writeTemplate("{\\rtf1\\mac\n[company name]\\par\n[priceA1 here]\\par\n[quote number here]\\par\n}");
    // The message appears during the click below, so it has to be announced first.
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.combinedQuote);
    EXPECT_EQ(app.findWindow<combineQuotes>(), nullptr);

    const kb::njobRec c = stored(2001);
    EXPECT_TRUE(c.isJobType('C'));
    EXPECT_EQ(c.combinedJobNums(0), 100);
    EXPECT_EQ(c.combinedJobNums(1), 101);
    EXPECT_EQ(c.combinedJobNums(2), 0);
    EXPECT_EQ(c.bindingChoice(), 2);
    EXPECT_EQ(c.bindingDesc(), "Saddle stitch");
    EXPECT_EQ(c.description(), "Spring catalogue");
    EXPECT_EQ(c.poNumber(), "PO-77");
    EXPECT_EQ(c.category(), 5);
    EXPECT_EQ(c.quantity(1), 1000);
    // The price lines start at index 1 with the binding, followed by the parts in row order; index
    // 0 stays empty. Together 653.33 + 10.50 + 10.50 give price 1, 674.33.
    EXPECT_EQ(c.miscLineFirstPrice(1), Currency::fromCents(65333));
    EXPECT_EQ(c.miscLineFirstPrice(2), Currency::fromCents(1050));
    EXPECT_EQ(c.miscLineFirstPrice(3), Currency::fromCents(1050));
    EXPECT_EQ(c.miscLineFirstPrice(0), Currency());
    EXPECT_EQ(c.price(1), Currency::fromCents(67433));
    EXPECT_EQ(c.miscLineDesc(1), "Booklet cover 4/4 on 100lb gloss co") << "cut to 35";
    EXPECT_EQ(c.miscLineDesc(2), "Booklet text");
    EXPECT_EQ(stored(100).category(), 20);
    // Only part 1 points back at the combined quote, in its combinedJobNums(2). Part 2 gets the
    // new category but no link.
    EXPECT_EQ(stored(100).combinedJobNums(2), 2001);
    EXPECT_EQ(stored(101).category(), 20);
    EXPECT_EQ(stored(101).combinedJobNums(2), 0);

    // The letter: several quantities (the parts agree), whole amounts.
    std::ifstream in(h.kbdata() / "KBtext" / "q2001.rtf", std::ios::binary);
    const std::string letter((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(letter.find("Acme Press\\par"), std::string::npos) << letter;
    EXPECT_NE(letter.find("q2001 combined quote of q100, q101\\par"), std::string::npos) << letter;
    EXPECT_EQ(app.awaitedDocNumber, 2001);
}

// One window goes through a part that is not on file, a refused type, unequal quantities and a bad
// date. The steps build on each other: 555 stays in row 2 and is reported again whenever the rows
// are looked up.
TEST_F(CombineQuotesTest, AMissingPartAddsNothingAndOtherChecks) {
    combineQuotes& w = merge();
    choose(w, 1, 101);
    // Quote 555 is not on file: the row is cleared, the total is part 1's
    // and part 2's only.
    w.brec.set_combinedJobNums(2, 555);
    backend.dialogs.expectMsgBox("Can't find that quote.");
    w.showbook();
    // The row keeps the number itself, so the user can see which quote was not found.
    EXPECT_EQ(w.jobNum[2]->text(), "555");
    EXPECT_EQ(w.description[2]->text(), "");
    EXPECT_EQ(w.amount[2]->text(), "");
    EXPECT_EQ(w.total->text(), "21.00");

    // A large-format quote is refused, its Select mark cleared.
    store(300, "L", "Banner", 99.0, 10);
    // Only this message is announced, although row 2 still holds 555: the refusal comes before the
    // rows are looked up again.
    backend.dialogs.expectMsgBox("Large Format jobs may not be combined.");
    choose(w, 3, 300);
    // The Select marks count from 1, so row 3 has mark 4.
    EXPECT_EQ(w.gselbtn[4], 0);
    EXPECT_EQ(w.brec.combinedJobNums(3), 0);

    // Different quantities: one message, the letter covers quantity 1 only.
    store(102, "O", "Insert", 5.0, 10, 750);
    backend.dialogs.expectMsgBox("Selected quotes have different quantities.");
    backend.dialogs.expectMsgBox("Can't find that quote.");   // part 3 is still 555
    choose(w, 3, 102);
    EXPECT_EQ(w.gOneQty, 1);
    // 10.50 + 10.50 + 5.00; the missing part in row 2 counts as nothing.
    EXPECT_EQ(w.total->text(), "26.00");

    // The due date is checked when Tab leaves the field.
    typeOver(drv, *w.dueDate1, "31/31/2010");
    backend.dialogs.expectMsgBox("Bad date format!");
    drv.tab();
    // The focus stays in the field, so the date has to be corrected before Tab can move on.
    EXPECT_EQ(w.focus(), w.dueDate1);
}

// combineViewFlag tells bmerge that the user is returning from a viewed part and not starting a
// new merge. It holds for one return only: bmerge clears it, and so does closing the window.
TEST_F(CombineQuotesTest, ViewComesBackWithoutANewMergeAndClosingEndsTheView) {
    combineQuotes& w = merge();
    app.combineViewFlag = 1;   // as View leaves it
    // Viewing leaves the part as the current record. Without the flag, bmerge would take 101 as
    // the start of a new combined quote.
    app.grec.set_jobNumber(101);
    kb::combineQuotesInstance().bmerge();
    EXPECT_EQ(w.brec.jobNumber(), 2001) << "no new number drawn";
    EXPECT_EQ(app.combineViewFlag, 0);

    app.combineViewFlag = 1;
    w.close();
    EXPECT_EQ(app.combineViewFlag, 0) << "the next Combined qte starts a new merge";
}

TEST_F(CombineQuotesTest, RecalledCombinedQuoteKeepsItsChangesAndCanBeDeleted) {
    combineQuotes& w = merge();
    choose(w, 1, 101);
    writeTemplate("{\\rtf1\\mac\n[company name]\\par\n}");
    backend.dialogs.expectMsgBox("Quote has been saved.");
    drv.click(*w.combinedQuote);

    // Recalled from the list: Resave hidden (it is a quote), changes kept
    // in place by Create Document, the document recalled.
    ASSERT_TRUE(kb::getJob(app, 2001, kb::JobStore::kQuotes));
    app.pendingAction = "QUOTE";
    kb::loadcombine();
    combineQuotes& again = *app.findWindow<combineQuotes>();
    EXPECT_FALSE(again.cresaveBtn->visible());
    // No binding was chosen this time, so the total is the two parts alone.
    EXPECT_EQ(again.total->text(), "21.00");
    typeOver(drv, *again.bkltDesc, "Changed");
    // The first save already wrote q2001.rtf. The second Create Document brings that letter back
    // but still stores the changed record, as the description below shows.
    backend.dialogs.expectMsgBox("Previously saved written quote will be recalled!");
    drv.click(*again.combinedQuote);
    EXPECT_EQ(stored(2001).description(), "Changed");

    // Delete This Quote asks first; Cancel changes nothing.
    ASSERT_TRUE(kb::getJob(app, 2001, kb::JobStore::kQuotes));
    kb::loadcombine();
    combineQuotes& del = *app.findWindow<combineQuotes>();
    // The second argument is the answer given to the box; the later call without it lets the
    // deletion go ahead.
    backend.dialogs.expectMsgBox("Delete combined quote 2001?", kb::ui::mb::AnswerCancel);
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_EQ(app.findWindow<combineQuotes>(), &del);
    // Called only for the check inside it, that 2001 is still on file.
    stored(2001);
    backend.dialogs.expectMsgBox("Delete combined quote 2001?");
    drv.chooseMenu(kb::menu::FileDeleteThisQuote);
    EXPECT_EQ(app.findWindow<combineQuotes>(), nullptr);
    kb::njobRec gone;
    EXPECT_FALSE(kb::JobStore::find(gone, 2001, kb::JobStore::kQuotes));
    // The link written at the save has to go with the quote, or part 1 would point at a number no
    // longer on file.
    EXPECT_EQ(stored(100).combinedJobNums(2), 0) << "part 1 no longer points at it";
    EXPECT_EQ(app.grec.jobNumber(), 0);
}

// Resave is for combined jobs in the job file. The record is built by hand because the merge in
// this window makes quotes only.
TEST_F(CombineQuotesTest, ResaveWritesTheCombinedJobOverItsEntryInTheJobFile) {
    kb::njobRec job;
    job.set_jobType("C");
    job.set_jobNumber(3000);
    job.set_customerNumber(1234);
    job.set_combinedJobNums(0, 100);
    job.set_bindingChoice(1);
    job.set_quantity(1, 1000);
    std::int32_t asNew = 0;
    ASSERT_TRUE(kb::JobStore::save(job, 3000, false, kb::JobStore::kJobs, asNew));
    // The window opens from app.grec, here in place of a recall through getJob.
    app.grec = job;
    app.pendingAction = "STATUS";
    // A combined job's parts are looked up among the jobs.
    backend.dialogs.expectMsgBox("Can't find that job.");
    kb::loadcombine();
    combineQuotes& w = *app.findWindow<combineQuotes>();
    EXPECT_TRUE(w.cresaveBtn->visible());
    typeOver(drv, *w.bkltDesc, "Resaved");
    // Another number is made current after the window has opened. Resave must write 3000 from the
    // window's own record and leave the current record at 77.
    app.grec.set_jobNumber(77);
    const kb::njobRec before = app.grec;
    drv.click(*w.cresaveBtn);
    EXPECT_EQ(stored(3000, kb::JobStore::kJobs).description(), "Resaved");
    EXPECT_EQ(app.grec.jobNumber(), before.jobNumber());
}

} // namespace
} // namespace kbtest
