// The booklet programming, online and offline bindery, book binding and
// misc-charge preset windows of the setup program: their controls, what they
// show and work out, what they store at which offsets of the standards file,
// and what they refuse.

#include "setup/SetupTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "controls/cursorBevBtn.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/SetupMain.h"
#include "setup/bindery/bindery.h"
#include "setup/bindery/bookbinding.h"
#include "setup/bindery/miscCharges.h"
#include "setup/bindery/onlineBind.h"
#include "setup/bindery/programming.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
// Start of each of the three blocks in the standards file. The tests add a field's offset within
// its block to one of these.
constexpr std::size_t kStd = 0, kDig = 5168, kExtra = 271732;

// Builds the index suffix of a control in an array, so "progMin" + idx(3) gives the name
// "progMin[3]" used in the inventories and tab orders.
std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

// Every window of this family on standards whose values lie within their
// fields, a few with more decimals than their fields show.
class BinderySetupTest : public SetupTest {
protected:
    // Fills the three records and saves them once, so that memory and file agree at the start of
    // each test. Many values depend on their index, which makes a field read from or written to a
    // neighbouring element visible.
    void SetUp() override {
        startApp();
        kb::myDigRec& d = app.dig;
        // These integers count 1/500 of a unit: 10000 / 500 is 20 per cent. The markup is a share
        // of the selling price, so the factor is 1 / (1 - 0.20) = 1.25.
        d.set_dMarkup(10000);  // 20 per cent: a factor of 1.25
        d.set_progRate(30000); // 60 an hour
        for (int i = 0; i < 11; ++i) {
            d.set_progDesc(i, "Task " + std::to_string(i));
            d.set_progMin(i, 500 * i + 4);  // 2.008 and the like: shown finer than the pattern
        }
        // At 500 units a minute the five automatic charges are 7.5, 30, 0.002, 30 and 12 minutes.
        // The programming tests start from these.
        d.set_clrModePrg(3750);
        d.set_numPaperPrg(15000);
        d.set_varDataPrg(1);
        d.set_staplePrg(15000);
        d.set_bindPrg(6000);
        d.set_trimSetup(617);  // 1.234, which "##.00" rounds
        d.set_trimPerSet(1250);
        d.set_punchSetup(500);
        // The per-sheet rates for punching and folding use a finer scale of 5000, so 6251 is
        // 1.2502 and 625 is 0.125.
        d.set_punchPerSet(6251);
        d.set_foldSetup(2500);
        d.set_foldPerSht(625);
        for (int i = 0; i < 12; ++i) {
            d.set_stapleSetup(i, 100 * i + 7);
            d.set_staplePerSet(i, 10 * i + 3);
        }
        d.set_minFold(6251);
        d.set_minCut(3000);
        // Both rows of names are filled from 0 to 30, well beyond what the windows show, so that
        // the entries around the edited ones can be compared before and after.
        for (int e = 0; e < 31; ++e) {
            app.mitem(24, e) = "Staple " + std::to_string(e);
            app.mitem(15, e) = "Binding " + std::to_string(e);
        }
        kb::productionRec& s = app.std;
        s.set_foldRate(45.125);
        s.set_foldSetup(12.25);
        s.set_foldIPH(4000);
        s.set_rafoldIPH(1200.75);
        s.set_foldPlate(3.5);
        s.set_cutRate(40);
        s.set_cutSheetsHr(2000);
        s.set_CvrCutSheetsHr(1500);
        s.set_boxRate(25.5);
        s.set_boxIPH(3000);
        s.set_boxMat(1.255);
        // Six elements are filled although the book binding window has five rows. The sixth serves
        // as a guard behind each array.
        for (int k = 0; k < 6; ++k) {
            s.set_bkSetupTim(k, 15.25 + k);
            s.set_bkRate(k, 300.5 + k);
            s.set_perbkMat(k, 0.125 + k);
            s.set_colSPH(k, 1000 + k);
            s.set_bkHrRate(k, 30.333 + k);
        }
        kb::extraStdsRec& x = app.extraStds;
        // The misc charges have 43 elements, of which the window edits forty. The basis runs
        // through 1 to 4, and the prices are in hundredths, so a minimum of 1001 at index 1 is
        // 10.01.
        for (int i = 0; i < 43; ++i) {
            x.set_miscName(i, "Misc " + std::to_string(i));
            x.set_miscBasis(i, 1 + i % 4);
            x.set_miscShowOnQuote(i, i % 2);
            x.set_miscQtyInSet(i, 10 * i);
            x.set_miscMinimum(i, 1001 * i);
            x.set_miscFirstM(i, 2002 * i);
            x.set_miscAddlM(i, 303 * i);
            x.set_miscPerHour(i, 60 * i);
            // The integer division makes the flag change every second index: 0 and 1 give 0, 2 and
            // 3 give 1. It thus differs from the quote flag at some indexes, and a mix-up of the
            // two can be seen.
            x.set_miscAskStartNum(i, (i / 2) % 2);
        }
        saveStandards();
    }
    kb::setup::SetupMain& main() { return kb::setup::SetupMainInstance(); }
    template <class W>
    W& open(kb::cursorBevBtn* button) {
        // The setup window holds its buttons as pointers while the shared openBy takes a
        // reference, so this wrapper only dereferences and passes the window type on.
        return openBy<W>(*button);
    }
    kb::setup::programming& openProgramming() { return open<kb::setup::programming>(main().Programming); }
};

// ---- Every window

// Each button opens a window of its own on every press; OK without an edit
// writes the standards file byte for byte as it was.
TEST_F(BinderySetupTest, OKWithoutEditsWritesTheSameFile) {
    const std::string before = h.stdsBytes();
    // One pass over the five buttons runs the same checks on each window. The title tells a
    // wrongly wired button apart and also names the failing round in the trace.
    const std::pair<kb::cursorBevBtn*, const char*> buttons[] = {
        {main().Programming, "Booklet programming"}, {main().Online, "Online Bindery"},
        {main().Offline, "Offline Bindery"},         {main().Book, "Book Binding"},
        {main().MiscCharges, "Misc Charges"},
    };
    for (const auto& [button, title] : buttons) {
        SCOPED_TRACE(title);
        drv.click(*button);
        // The reference to the first window is taken before the second press, because front()
        // answers with the newer window afterwards.
        kb::ui::Window& first = drv.front();
        drv.click(*button);
        kb::ui::Window& w = drv.front();
        ASSERT_NE(&first, &w) << "a window of its own on every press";
        EXPECT_EQ(w.title(), title);
        EXPECT_FALSE(w.resizable());
        EXPECT_TRUE(w.hasCloseBox());
        EXPECT_EQ(w.defaultButton(), nullptr);
        EXPECT_EQ(w.cancelButton(), nullptr);
        EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
        drv.closeBox(first);
        // The older window is closed before OK is pressed in the newer one, so the write that is
        // compared with the original bytes comes from the second window.
        drv.click(*w.find<kb::ui::PushButton>("OK"));
        EXPECT_FALSE(w.isOpen());
        EXPECT_TRUE(h.stdsBytes() == before);
    }
}

// ---- Booklet programming

TEST_F(BinderySetupTest, ProgrammingInventoryAndKeyboardOrder) {
    // Opened directly and not through its button, so the controls are checked as they are built,
    // before stored values are shown in them.
    auto& w = app.openNew<kb::setup::programming>();
    EXPECT_EQ(w.width(), 570);
    EXPECT_EQ(w.height(), 500);
    std::vector<ControlSpec> table = {
        {"GroupBox1", K::GroupBox, "Auto programming charges", 7, 327, 430, 156},
        {"Rectangle1", K::Rectangle, {}, 4, 495, 566, 5},
        {"Rectangle2", K::Rectangle, {}, 565, 0, 5, 500},
        {"StaticText1", K::Label, "Description", 20, 3, 215, 20},
        {"StaticText2", K::Label, "Time (min)", 246, 3, 82, 20},
        {"StaticText3", K::Label, "Sell", 349, 3, 60, 20},
        {"StaticText9", K::Label, "Hourly rate", 452, 292, 88, 20},
        {"progRate", K::TextField, {}, 457, 318, 80, 22},
        {"OK", K::PushButton, "OK", 457, 451, 80, 20},
    };
    // Each automatic charge is a pair of minutes and selling price with a label. The table gives
    // the pairs in screen order, which is also the keyboard order.
    const struct {
        const char *minutes, *sell, *label, *caption;
    } rows[] = {{"clrModePrg", "clrSell", "StaticText4", "Ea. color mode (BW/ color, blank"},
                {"numPaperPrg", "paperSell", "StaticText5", "Ea. paper type"},
                {"varDataPrg", "varDataSell", "StaticText6", "Variable data"},
                {"staplePrg", "stapleSell", "StaticText7", "Staple, 3 hole punch, or fold"},
                {"bindPrg", "bindSell", "StaticText8", "Book binding"}};
    std::vector<std::string> order;
    for (int r = 0; r < 5; ++r) {
        const int top = 351 + 26 * r;
        table.push_back({rows[r].minutes, K::TextField, {}, 246, top, 80, 22});
        table.push_back({rows[r].sell, K::TextField, {}, 339, top, 80, 22});
        table.push_back({rows[r].label, K::Label, rows[r].caption, 20, top + 1, 214, 20});
        order.push_back(rows[r].minutes);
        order.push_back(rows[r].sell);
        EXPECT_EQ(w.find<kb::ui::TextField>(rows[r].minutes)->format(), "###.##");
        EXPECT_EQ(w.find<kb::ui::TextField>(rows[r].sell)->format(), "##.00");
    }
    // The task rows are 27 apart: row 3 is at 30 + 81 = 111. Tab runs across a row, from
    // description to minutes to price, before it goes down.
    for (int k = 0; k < 11; ++k) {
        const int top = 30 + 27 * k;
        table.push_back({"progDesc" + idx(k), K::TextField, {}, 20, top, 215, 22});
        table.push_back({"progMin" + idx(k), K::TextField, {}, 247, top, 80, 22});
        table.push_back({"digSell" + idx(k), K::TextField, {}, 339, top, 80, 22});
        for (const char* n : {"progDesc", "progMin", "digSell"}) order.push_back(n + idx(k));
    }
    order.push_back("progRate");
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    // Row 0 stands for the automatic charges of the group below. It shows the fixed word "Auto"
    // and its three fields are disabled, so the editable tasks start at row 1.
    EXPECT_EQ(w.progDesc[0]->text(), "Auto");
    for (kb::ui::Control* c : {static_cast<kb::ui::Control*>(w.progDesc[0]), static_cast<kb::ui::Control*>(w.progMin[0]),
                               static_cast<kb::ui::Control*>(w.digSell[0])})
        EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(w.progDesc[1]->enabled());
    EXPECT_EQ(w.progMin[3]->format(), "###.##");
    EXPECT_EQ(w.digSell[3]->format(), "##.00");
    EXPECT_EQ(w.progRate->format(), "###.00");
    EXPECT_TRUE(w.OK->bold());
}

// The worked examples at a markup of 20 per cent and a rate of 60: minutes
// to sell and back, in the group and in the task table, key by key.
TEST_F(BinderySetupTest, ProgrammingSellsFollowTheEditedField) {
    auto& w = openProgramming();
    // The price is the minutes times the hourly rate / 60 times the markup factor. With a rate of
    // 60, 12 minutes cost 12, and 12 times 1.25 is 15.00.
    EXPECT_EQ(w.bindSell->text(), "15.00") << "12 minutes";
    EXPECT_EQ(w.clrModePrg->text(), "7.50") << "3750 held";
    EXPECT_EQ(w.progRate->text(), "60.00");
    // Element 0 has 4 stored, yet the row stays blank in minutes and price, because it is not a
    // task of its own.
    EXPECT_EQ(w.progMin[0]->text(), "");
    EXPECT_EQ(w.digSell[0]->text(), "");
    EXPECT_EQ(w.progDesc[4]->text(), "Task 4");

    // The price is worked out after each key, not when the field is left: 3 minutes give 3.75, and
    // the added 0 makes it 30 minutes and 37.50.
    enter(*w.clrModePrg, "3");
    EXPECT_EQ(w.clrSell->text(), "3.75");
    drv.type("0");
    EXPECT_EQ(w.clrSell->text(), "37.50");
    drv.tab();
    ASSERT_EQ(w.focus(), w.clrSell);
    // Going the other way, the price is divided by the factor. Tab has selected the old price, so
    // the 7 replaces it and gives 7 / 1.25 = 5.60; the next key makes it 75, which gives 60.00.
    drv.type("7");
    // What the window writes with its own pattern stands as written.
    EXPECT_EQ(w.clrModePrg->text(), "5.60");
    drv.type("5");
    EXPECT_EQ(w.clrModePrg->text(), "60.00");
    enter(*w.clrSell, "30");
    // Leaving the price must not start a second calculation from the rounded text. The minutes
    // stay at 30 / 1.25 = 24.00.
    drv.tab();
    EXPECT_EQ(w.clrModePrg->text(), "24.00");

    // A key typed over the selection prices the text the field holds.
    drv.focus(*w.bindPrg);  // entering selects the whole text
    drv.type("5");
    EXPECT_EQ(w.bindPrg->text(), "5");
    EXPECT_EQ(w.bindSell->text(), "6.25");
    // Backspace at the end: the price of what is left, at once.
    enter(*w.numPaperPrg, "30");
    drv.key(kb::ui::keys::Backspace);
    EXPECT_EQ(w.numPaperPrg->text(), "3");
    EXPECT_EQ(w.paperSell->text(), "3.75");
    // A letter goes in; the number before it prices.
    enter(*w.staplePrg, "30x");
    EXPECT_EQ(w.stapleSell->text(), "37.50");

    // The task table works the same way, and reads minutes as typed.
    enter(*w.progMin[3], "1,200");
    EXPECT_EQ(w.digSell[3]->text(), "1500.00");
    enter(*w.progMin[3], "30");
    EXPECT_EQ(w.digSell[3]->text(), "37.50");
    enter(*w.digSell[3], "37.5");
    EXPECT_EQ(w.progMin[3]->text(), "30.00");
    // Row 2 holds 1004, or 2.008 minutes, and shows it as 2.01. An edit in row 3 must leave it as
    // it is.
    EXPECT_EQ(w.progMin[2]->text(), "2.01") << "other rows untouched";

    // The rate as typed prices every row before the field is left.
    enter(*w.progRate, "90");
    EXPECT_EQ(w.digSell[3]->text(), "56.25");
    EXPECT_EQ(w.clrSell->text(), "45.00") << "24 minutes at 90";
    EXPECT_EQ(app.dig.progRate(), 30000) << "nothing stored before OK";

    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // Minutes and rate are stored times 500. The third task's 30 minutes become 15000, the rate of
    // 90 becomes 45000, and the 24 minutes worked out from a price become 12000.
    EXPECT_EQ(int32At(img, kDig + 462 + 4 * 3), 15000);
    EXPECT_EQ(int32At(img, kDig + 506), 45000);
    EXPECT_EQ(int32At(img, kDig + 510), 12000);
    EXPECT_EQ(int32At(img, kDig + 514), 1500);
    EXPECT_EQ(int32At(img, kDig + 522), 15000);
    EXPECT_EQ(int32At(img, kDig + 526), 2500);
}

// One minute at a rate of 20 and no markup sells for .33; tabbing through
// that sell leaves the minute as it was.
TEST_F(BinderySetupTest, ProgrammingTabbingThroughASellChangesNoMinutes) {
    // With no markup, a rate of 10000 / 500 = 20 and 500 / 500 = 1 minute, the exact price is
    // 0.3333. Working back from the shown .33 would give 0.99 minutes, so any recalculation on the
    // way through would be noticed.
    app.dig.set_dMarkup(0);
    app.dig.set_progRate(10000);
    app.dig.set_clrModePrg(500);
    app.dig.set_progMin(1, 500);
    auto& w = openProgramming();
    EXPECT_EQ(w.clrSell->text(), ".33");
    EXPECT_EQ(w.digSell[1]->text(), ".33");
    drv.activate(w);
    drv.focus(*w.clrModePrg);
    // The first Tab enters the price and the second leaves it again without a key typed. The same
    // is then done in the task table, which has its own set of fields.
    drv.tab();
    drv.tab();
    drv.focus(*w.progMin[1]);
    drv.tab();
    drv.tab();
    // The text is turned into a number before it is compared, so the check is about the minute's
    // value and not about how many decimals are shown.
    EXPECT_DOUBLE_EQ(kb::Val(w.clrModePrg->text()), 1.0);
    EXPECT_DOUBLE_EQ(kb::Val(w.progMin[1]->text()), 1.0);
    enter(*w.progMin[2], "1");  // typed: stored as typed
    drv.tab();
    drv.tab();
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(int32At(img, kDig + 510), 500);
    EXPECT_EQ(int32At(img, kDig + 462 + 4), 500);
    // This row was typed and not just tabbed through. It too must be stored as 500 after its price
    // has gained and lost the focus.
    EXPECT_EQ(int32At(img, kDig + 462 + 8), 500);
}

// The bytes of the task table: descriptions cut to 41 bytes with their
// length, the exact decimal product, empty rows, element 0 untouched.
TEST_F(BinderySetupTest, ProgrammingStoresTheTaskTable) {
    const std::string before = h.stdsBytes();
    auto& w = openProgramming();
    const std::string d45(45, 'd');
    // The three long or empty descriptions take different routes: setText puts all 45 characters
    // in, typing is stopped at the limit, and Backspace leaves nothing. The stored length has to
    // be right for each.
    w.progDesc[1]->setText(d45);  // pasted: cut when stored
    enter(*w.progDesc[2], std::string(44, 'e'));  // typing stops at 41
    enter(*w.progDesc[3], kb::ui::keys::Backspace);
    enter(*w.progMin[3], kb::ui::keys::Backspace);
    enter(*w.progDesc[4], " Imposition ");
    // In binary floating point 2.01 times 500 falls just short of 1005, and cutting off the
    // fraction would store 1004. The check below expects 1005.
    enter(*w.progMin[4], "2.01");
    enter(*w.progMin[5], "abc");
    enter(*w.progMin[6], "-3");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    // The eleven length bytes stand at the very start of the block and the texts follow in slots
    // of 41 bytes, so the minutes begin at 11 + 11 * 41 = 462. The cast to signed char fixes the
    // sign whatever plain char is on the platform.
    auto len = [&](int i) { return static_cast<int>(static_cast<signed char>(img.at(kDig + i))); };
    auto desc = [&](int i, std::size_t n) { return img.substr(kDig + 11 + 41 * i, n); };
    auto minutes = [&](int i) { return int32At(img, kDig + 462 + 4 * i); };
    EXPECT_EQ(len(1), 41);
    EXPECT_EQ(desc(1, 41), std::string(41, 'd'));
    EXPECT_EQ(len(2), 41);
    EXPECT_EQ(desc(2, 41), std::string(41, 'e'));
    EXPECT_EQ(len(3), 0);
    EXPECT_EQ(minutes(3), 0);
    EXPECT_EQ(len(4), 12);
    EXPECT_EQ(desc(4, 12), " Imposition ");
    EXPECT_EQ(minutes(4), 1005);
    EXPECT_EQ(minutes(5), 0);
    EXPECT_EQ(minutes(6), -1500);
    // Row 7 holds 3504, or 7.008 minutes, and shows 7.01. Reading the shown text back would store
    // 3505, so an untouched field has to give its held value.
    EXPECT_EQ(minutes(7), 500 * 7 + 4) << "untouched: exactly as held";
    EXPECT_EQ(img.at(kDig), before.at(kDig)) << "element 0 untouched";
    EXPECT_EQ(desc(0, 41), before.substr(kDig + 11, 41));
    EXPECT_EQ(minutes(0), 4);
    // The programming fields end at offset 530, after the book-binding minutes at 526. The rest of
    // the file has to be identical, the other blocks included.
    EXPECT_EQ(img.substr(kDig + 530), before.substr(kDig + 530)) << "nothing beyond the programming block";

    auto& again = openProgramming();
    EXPECT_EQ(again.progDesc[1]->text(), std::string(41, 'd'));
    EXPECT_EQ(again.progMin[4]->text(), "2.01");
}

// The rate typed reaches memory only with OK: a window closed by its close
// box leaves nothing for a later save to write.
TEST_F(BinderySetupTest, ProgrammingRateTypedAndClosedStoresNothing) {
    const std::string before = h.stdsBytes();
    auto& w = openProgramming();
    enter(*w.progRate, "45");
    drv.tab();
    // 7.5 minutes at 45 an hour cost 5.625, and times 1.25 that is 7.03125. The window prices with
    // the typed rate although app.dig still has 30000.
    EXPECT_EQ(w.clrSell->text(), "7.03") << "7.5 minutes at 45, marked up";
    enter(*w.progDesc[1], "New task");
    drv.closeBox(w);
    EXPECT_EQ(app.dig.progRate(), 30000);
    EXPECT_EQ(app.dig.progDesc(1), "Task 1");
    // The OK of another window saves the standards. If the closed programming window had left its
    // rate or description in memory, this save would carry it into the file and the bytes would
    // differ.
    auto& v = open<kb::setup::bindery>(main().Offline);
    drv.click(*v.OK);
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_EQ(openProgramming().progRate->text(), "60.00");
}

// No price at a markup of 100 per cent, no minutes from a price without a
// rate: the fields stay empty, nothing divides by zero.
TEST_F(BinderySetupTest, ProgrammingWithoutAFactorShowsNoPrices) {
    // 50000 / 500 is 100 per cent, so the factor would be 1 / (1 - 1). The window then shows an
    // empty price and not a zero or an infinite one, and a typed price gives no minutes either.
    app.dig.set_dMarkup(50000);
    auto& w = openProgramming();
    EXPECT_EQ(w.clrSell->text(), "");
    EXPECT_EQ(w.digSell[1]->text(), "");
    enter(*w.clrModePrg, "12");
    EXPECT_EQ(w.clrSell->text(), "");
    enter(*w.clrSell, "10");
    EXPECT_EQ(w.clrModePrg->text(), "");
    drv.closeBox(w);

    // Here the markup is harmless and the rate is zero. Minutes can still be priced, at .00, but a
    // price cannot be turned into minutes, so the minutes field is emptied.
    app.dig.set_dMarkup(0);
    auto& v = openProgramming();
    enter(*v.progRate, "0");
    EXPECT_EQ(v.digSell[2]->text(), ".00");
    enter(*v.digSell[2], "10");
    EXPECT_EQ(v.progMin[2]->text(), "");
    enter(*v.bindSell, "10");
    EXPECT_EQ(v.bindPrg->text(), "");
    drv.click(*v.OK);
    // The emptied minutes are stored as 0, replacing the 1004 from SetUp, and the typed rate of
    // zero is accepted.
    EXPECT_EQ(app.dig.progMin(2), 0);
    EXPECT_EQ(app.dig.progRate(), 0);
}

// A value beyond what its field holds is refused with a message; nothing of
// the window is stored, and it stays with the entries.
TEST_F(BinderySetupTest, ProgrammingRefusesAValueBeyondItsField) {
    const std::string before = h.stdsBytes();
    auto& w = openProgramming();
    // The description is a valid edit made before the bad time. It must not reach app.dig, which
    // shows that the check comes before the first store.
    enter(*w.progDesc[1], "Kept");
    enter(*w.progMin[1], "5000000");
    // The limits in the message follow from the scale: 2147483647 / 500 is 4294967.29, so the
    // largest whole number is 4294967. The entry would need 2,500,000,000.
    backend.dialogs.expectMsgBox(
        "\"5000000\" is out of range for the time of task 1. Please enter a number from -4294967 to 4294967.");
    drv.click(*w.OK);
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.progMin[1]->text(), "5000000");
    EXPECT_EQ(app.dig.progDesc(1), "Task 1");
    EXPECT_TRUE(h.stdsBytes() == before);
}

// ---- Online bindery

TEST_F(BinderySetupTest, OnlineInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::onlineBind>();
    EXPECT_EQ(w.width(), 570);
    EXPECT_EQ(w.height(), 500);
    std::vector<ControlSpec> table = {
        {"GroupBox1", K::GroupBox, "Stapling", 20, 134, 434, 337},
        {"Rectangle1", K::Rectangle, {}, 4, 495, 566, 5},
        {"Rectangle2", K::Rectangle, {}, 565, 0, 5, 500},
        {"StaticText1", K::Label, "Trim", 127, 46, -1, 20},
        {"StaticText2", K::Label, "Online 3 hole punch", 127, 78, -1, 20},
        {"StaticText3", K::Label, "Online folding", 127, 110, -1, 20},
        {"trimSetup", K::TextField, {}, 264, 45, 80, 22},
        {"trimPerSet", K::TextField, {}, 356, 46, 80, 22},
        {"punchSetup", K::TextField, {}, 264, 76, 80, 22},
        {"punchPerSet", K::TextField, {}, 356, 77, 80, 22},
        {"foldSetup", K::TextField, {}, 264, 107, 80, 22},
        {"foldPerSht", K::TextField, {}, 356, 108, 80, 22},
        {"StaticText4", K::Label, "Setup", 264, 19, 80, 20},
        {"StaticText5", K::Label, "Each", 356, 20, 80, 20},
        {"StaticText6", K::Label, "Set", 448, 47, 52, 20},
        {"StaticText7", K::Label, "Sheet", 448, 79, 52, 20},
        {"StaticText8", K::Label, "Sheet", 448, 111, 52, 20},
        {"OK", K::PushButton, "OK", 470, 460, 80, 20},
    };
    // The rows are listed by hand because the spacing is uneven: 28 pixels after the first row and
    // 27 between the others.
    const int tops[] = {164, 192, 219, 246, 273, 300, 327, 354, 381, 408, 435};
    std::vector<std::string> order;
    for (int i = 0; i < 11; ++i) {
        table.push_back({"stapleDesc" + idx(i), K::TextField, {}, 47, tops[i], 189, 22});
        table.push_back({"stapleSetup" + idx(i), K::TextField, {}, 264, tops[i], 80, 22});
        table.push_back({"staplePerSet" + idx(i), K::TextField, {}, 356, tops[i], 80, 22});
        for (const char* n : {"stapleDesc", "stapleSetup", "staplePerSet"}) order.push_back(n + idx(i));
    }
    // Trim, punch and folding stand above the stapling group on the screen, but the keyboard
    // reaches them after the eleven stapling rows.
    for (const char* n : {"trimSetup", "trimPerSet", "punchSetup", "punchPerSet", "foldSetup", "foldPerSht", "OK"})
        order.push_back(n);
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_FALSE(w.stapleDesc[0]->enabled());
    EXPECT_EQ(w.punchPerSet->format(), "##.000");
    EXPECT_EQ(w.foldPerSht->format(), "##.000");
    EXPECT_EQ(w.trimSetup->format(), "##.00");
    EXPECT_EQ(w.staplePerSet[4]->format(), "##.00");
    EXPECT_TRUE(w.GroupBox1->bold());
}

// The six rates and the stapling rows with their scales; descriptions into
// row 24 entries 1 to 11 only.
TEST_F(BinderySetupTest, OnlineStoresItsChargesAndDescriptions) {
    const std::string before = h.stdsBytes();
    auto& w = open<kb::setup::onlineBind>(main().Online);
    // The stored 617 is 1.234. The field shows two decimals, while number() still returns the full
    // value; OK relies on that for a field that was not edited.
    EXPECT_EQ(w.trimSetup->text(), "1.23");
    EXPECT_DOUBLE_EQ(w.trimSetup->number(), 1.234);
    // The per-sheet charge uses the scale of 5000: 6251 / 5000 is 1.2502, shown with three
    // decimals.
    EXPECT_EQ(w.punchPerSet->text(), "1.250");
    // Row i of the window belongs to element i + 1 of the charges and to entry i + 1 of row 24, so
    // rows 0 to 10 cover 1 to 11.
    EXPECT_EQ(w.stapleDesc[0]->text(), "Staple 1");
    EXPECT_EQ(w.stapleDesc[10]->text(), "Staple 11");
    EXPECT_EQ(w.stapleSetup[0]->text(), ".21") << "element 1: 107 / 500";

    // Each case names a field, what is typed, where it is stored and the expected integer. The
    // scale depends on the field: 2.5 for trimming gives 1250 at 500, while 0.125 for punching
    // gives 625 at 5000. "12 each" counts as 12.
    const struct {
        kb::ui::TextField* field;
        const char* typed;
        std::size_t offset;
        std::int32_t stored;
    } cases[] = {
        {w.trimPerSet, "2.5", kDig + 4594, 1250},       {w.punchSetup, "1.15", kDig + 4606, 575},
        {w.punchPerSet, "0.125", kDig + 4610, 625},     {w.foldPerSht, "0.570", kDig + 4618, 2850},
        {w.foldSetup, "abc", kDig + 4614, 0},           {w.stapleSetup[0], "2.01", kDig + 4622 + 4, 1005},
        {w.stapleSetup[3], "12 each", kDig + 4622 + 16, 6000}, {w.staplePerSet[10], "-0.5", kDig + 4670 + 44, -250},
    };
    enter(*w.stapleDesc[1], std::string(45, 's'));  // typing stops at 41
    w.stapleDesc[2]->setText(std::string(50, 'p'));  // pasted: cut when stored
    enter(*w.stapleDesc[3], kb::ui::keys::Backspace);
    enter(*w.stapleDesc[4], " Saddle ");
    // The last one keeps the focus as OK is clicked.
    for (const auto& c : cases) enter(*c.field, c.typed);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    for (const auto& c : cases) EXPECT_EQ(int32At(img, c.offset), c.stored) << c.typed;
    // The shown 1.23 would come back as 615. Keeping 617 shows that the field's held number is
    // used when nothing was typed.
    EXPECT_EQ(int32At(img, kDig + 4590), 617) << "untouched: kept exactly, not as its pattern rounds it";
    // Element 0 of both stapling arrays has no row in the window. Its seeded 7 and 3 would be
    // overwritten if the rows were stored without the shift by one.
    EXPECT_EQ(int32At(img, kDig + 4622), 7) << "element 0 untouched";
    EXPECT_EQ(int32At(img, kDig + 4670), 3);
    EXPECT_EQ(img.substr(mitemOffset(24, 2), 42), "\x29" + std::string(41, 's'));
    EXPECT_EQ(img.substr(mitemOffset(24, 3), 42), "\x29" + std::string(41, 'p'));
    // An emptied stapling description is stored with length 0, unlike the sales categories, where
    // an empty name turns into a blank.
    EXPECT_EQ(img.at(mitemOffset(24, 4)), 0);
    EXPECT_EQ(img.substr(mitemOffset(24, 5), 9), "\x08 Saddle ");
    // Entry 0 lies before the window's range. Entry 1 is its first row, left unedited, so both
    // must keep the full 42 bytes of their slots.
    EXPECT_EQ(img.substr(mitemOffset(24, 0), 42), before.substr(mitemOffset(24, 0), 42));
    EXPECT_EQ(img.substr(mitemOffset(24, 1), 42), before.substr(mitemOffset(24, 1), 42));
    EXPECT_EQ(img.substr(mitemOffset(24, 12), 42 * 19), before.substr(mitemOffset(24, 12), 42 * 19))
        << "entries 12 to 30, the fonts among them";
}

// ---- Offline bindery and book binding

TEST_F(BinderySetupTest, OfflineInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::bindery>();
    EXPECT_EQ(w.width(), 607);
    EXPECT_EQ(w.height(), 290);
    std::vector<ControlSpec> table = {
        {"Rectangle1", K::Rectangle, {}, 0, 285, 607, 5},
        {"Rectangle2", K::Rectangle, {}, 602, 0, 5, 290},
        {"Rectangle3", K::Rectangle, {}, 0, 101, 607, 5},
        {"Rectangle4", K::Rectangle, {}, 0, 176, 607, 5},
        {"OK", K::PushButton, "OK", 490, 257, 80, 20},
    };
    // One line for each label and field pair, in keyboard order. The labels and fields are not on
    // a strict grid, so the positions are given singly, and the format is checked from the same
    // line.
    const struct {
        const char *label, *caption;
        int labelLeft, labelTop, labelWidth;
        const char* field;
        int left, top;
        const char* format;
    } rows[] = {
        {"StaticText1", "Folding rate $/hour", 20, 14, 133, "foldRate", 158, 13, "###.00"},
        {"StaticText2", "Parallel fold IPH", 20, 40, 133, "foldIPH", 158, 38, "######"},
        {"StaticText3", "Right angle fold IPH", 20, 66, 133, "rafoldIPH", 158, 63, "######"},
        {"StaticText4", "Basic folder setup time (min)", 291, 14, 187, "foldSetup", 490, 12, "###.0"},
        {"StaticText5", "Fold plate setup time (min)", 291, 40, 187, "foldPlate", 490, 39, "###.0"},
        {"StaticText6", "Min. fold charge (sell)", 291, 66, 187, "minFold", 490, 66, "###.00"},
        {"StaticText7", "Cutting rate $/hour", 20, 118, 187, "cutRate", 158, 117, "###.00"},
        {"StaticText8", "Min cut charge (sell)", 20, 144, 187, "minCut", 158, 143, "###.00"},
        {"StaticText9", "Sheets cut per hour (text)", 291, 118, 187, "cutSheetsHr", 490, 117, "######"},
        {"StaticText10", "Sheets cut per hour (cover)", 291, 144, 187, "CvrCutSheetsHr", 490, 143, "######"},
        {"StaticText13", "Boxing rate $/hour", 20, 198, 133, "boxRate", 158, 197, "###.00"},
        {"StaticText11", "Sheets boxed per hour", 291, 198, 187, "boxIPH", 490, 197, "######"},
        {"StaticText12", "Box material $/1000 sheets", 291, 224, 187, "boxMat", 490, 223, "###.00"},
    };
    std::vector<std::string> order;
    for (const auto& r : rows) {
        table.push_back({r.label, K::Label, r.caption, r.labelLeft, r.labelTop, r.labelWidth, 20});
        table.push_back({r.field, K::TextField, {}, r.left, r.top, 80, 22});
        order.push_back(r.field);
        EXPECT_EQ(w.find<kb::ui::TextField>(r.field)->format(), r.format) << r.field;
    }
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
}

// Each value at its offset with its type and scale.
TEST_F(BinderySetupTest, OfflineStoresEachValueAtItsOffset) {
    auto& w = open<kb::setup::bindery>(main().Offline);
    EXPECT_EQ(w.minFold->text(), "12.50");
    // 6251 / 500 is 12.502, of which the field shows 12.50. The speed below has no decimals in its
    // pattern, so 1200.75 appears rounded as 1201.
    EXPECT_DOUBLE_EQ(w.minFold->number(), 12.502);
    EXPECT_EQ(w.rafoldIPH->text(), "1201");
    // The three ways a value is stored here: an eight-byte double as typed, a four-byte whole
    // number, and a four-byte integer of the value times 500. The last two are read in the same
    // way, so the loop only has to tell Double apart.
    enum Type { Double, Int, Scaled };
    const struct {
        kb::ui::TextField* field;
        const char* typed;
        std::size_t offset;
        Type type;
        double stored;
    } cases[] = {
        {w.foldRate, "47.5", kStd + 1954, Double, 47.5},    {w.foldSetup, "10.5", kStd + 1962, Double, 10.5},
        {w.foldPlate, "0", kStd + 1970, Double, 0},
        {w.cutRate, "abc", kStd + 1982, Double, 0},         {w.cutSheetsHr, "2500", kStd + 1990, Int, 2500},
        {w.boxRate, "22", kStd + 1994, Double, 22},         {w.boxIPH, "0", kStd + 2002, Int, 0},
        {w.boxMat, "3.25", kStd + 2006, Double, 3.25},      {w.rafoldIPH, "900", kStd + 2210, Double, 900},
        {w.CvrCutSheetsHr, "800", kStd + 2218, Int, 800},   {w.minCut, "2.01", kDig + 7508, Scaled, 1005},
        {w.minFold, "12.75", kDig + 7512, Scaled, 6375},
        // A fraction typed into a whole number is dropped; the focus stays
        // in the field as OK is clicked.
        {w.foldIPH, "1200.9", kStd + 1978, Int, 1200},
    };
    // The edits are made in the order of the table, which leaves the focus in foldIPH. Its value
    // must be stored although the field was not left before OK.
    for (const auto& c : cases) enter(*c.field, c.typed);
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    for (const auto& c : cases) {
        // The doubles are compared exactly. That works because each of the typed values, such as
        // 47.5 and 3.25, has an exact binary form.
        if (c.type == Double)
            EXPECT_EQ(doubleAt(img, c.offset), c.stored) << c.typed;
        else
            EXPECT_EQ(int32At(img, c.offset), static_cast<std::int32_t>(c.stored)) << c.typed;
    }
}

// Two windows open: the last OK decides; a count beyond an Int32 is refused.
TEST_F(BinderySetupTest, OfflineLastOKWinsAndAWholeNumberMustFit) {
    auto& a = open<kb::setup::bindery>(main().Offline);
    auto& b = open<kb::setup::bindery>(main().Offline);
    enter(*a.foldRate, "11");
    enter(*b.foldRate, "22");
    // b is stored first and a second, against the order in which they were opened. The result of
    // 11 therefore comes from the order of the OKs.
    drv.click(*b.OK);
    drv.click(*a.OK);
    EXPECT_EQ(doubleAt(h.stdsBytes(), 1954), 11.0);

    auto& c = open<kb::setup::bindery>(main().Offline);
    // Counts are stored unscaled, so the limits are those of a four-byte signed integer itself.
    // The refused entry leaves the seeded 3000 in memory.
    enter(*c.boxIPH, "3000000000");
    backend.dialogs.expectMsgBox("\"3000000000\" is out of range for the sheets boxed per hour. Please enter a number "
                                 "from -2147483648 to 2147483647.");
    drv.click(*c.OK);
    EXPECT_TRUE(c.isOpen());
    EXPECT_EQ(app.std.boxIPH(), 3000);
}

TEST_F(BinderySetupTest, BookBindingInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::bookbinding>();
    EXPECT_EQ(w.width(), 600);
    EXPECT_EQ(w.height(), 308);
    std::vector<ControlSpec> table = {
        {"Rectangle1", K::Rectangle, {}, -2, 303, 600, 5},
        {"Rectangle2", K::Rectangle, {}, 595, 0, 5, 308},
        {"StaticText6", K::Label, "Description", 36, 30, 197, 20},
        {"StaticText7", K::Label, "Setup\rTime (min)", 245, 22, 60, 28},
        {"StaticText8", K::Label, "Bind only\rbooks/hr", 310, 22, 60, 28},
        {"StaticText9", K::Label, "Material\rcost/book", 378, 22, 58, 28},
        {"StaticText10", K::Label, "Collate\rsigs/hr", 442, 22, 55, 28},
        {"StaticText11", K::Label, "$/hr\rrate", 508, 23, 60, 28},
        {"OK", K::PushButton, "OK", 260, 250, 80, 20},
    };
    // The five number columns of each binding, in keyboard order, with the left edge and the
    // pattern that hold for the whole column.
    const struct {
        const char* name;
        int left;
        const char* format;
    } columns[] = {{"bkSetupTim", 245, "##.0"}, {"bkRate", 310, "#####"}, {"perbkMat", 376, "##.00"},
                   {"colSPH", 442, "#####"},    {"bkHrRate", 508, "###.00"}};
    std::vector<std::string> order;
    for (int k = 0; k < 5; ++k) {
        // Binding rows are 32 apart, so row 2 has its fields at 53 + 64 = 117 and its label one
        // pixel lower.
        const int top = 53 + 32 * k;
        table.push_back({"StaticText" + std::to_string(k + 1), K::Label, std::to_string(k + 1), 14, top + 1, 17, 20});
        table.push_back({"bookBindDesc" + idx(k), K::TextField, {}, 36, top, 197, 22});
        order.push_back("bookBindDesc" + idx(k));
        for (const auto& c : columns) {
            table.push_back({c.name + idx(k), K::TextField, {}, c.left, top, 60, 22});
            order.push_back(c.name + idx(k));
            EXPECT_EQ(w.find<kb::ui::TextField>(c.name, k)->format(), c.format);
        }
    }
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
}

// Each rate of each binding at its offset; descriptions into row 15 entries
// 2 to 6, cut to 40 characters; element 5 and the other entries untouched.
TEST_F(BinderySetupTest, BookBindingStoresTheFiveBindings) {
    const std::string before = h.stdsBytes();
    auto& w = open<kb::setup::bookbinding>(main().Book);
    // The first row shows entry 2 of row 15, so the description of row k is entry k + 2, while its
    // numbers are in element k of each array.
    EXPECT_EQ(w.bookBindDesc[0]->text(), "Binding 2");
    EXPECT_EQ(w.bkHrRate[1]->text(), "31.33");
    // Where each column's array starts, in the order of the columns on the screen, which is not
    // the order in the file. Each array holds six doubles, so binding k is 8 * k bytes further on.
    const std::size_t columnAt[] = {4496, 4592, 4448, 4544, 4268};  // setup, rate, material, collate, hourly
    // Values the columns' patterns show as typed: the speeds whole.
    auto typed = [](int k, int j) { return 10.0 * k + j + (j == 1 || j == 3 ? 0.0 : 0.5); };
    for (int k = 0; k < 5; ++k) {
        kb::ui::TextField* row[] = {w.bkSetupTim[k], w.bkRate[k], w.perbkMat[k], w.colSPH[k], w.bkHrRate[k]};
        // Edited and untouched cells alternate like a chessboard. Each edited cell thus has
        // untouched neighbours in its row and column, and a value that lands in the wrong place is
        // found.
        for (int j = 0; j < 5; ++j)
            if ((k + j) % 2 == 0) enter(*row[j], kb::Str(typed(k, j)));
    }
    // This replaces the 11 typed into the same cell above, to show that a speed of zero is stored
    // as zero. The check below has its own case for it.
    enter(*w.bkRate[1], "0");
    enter(*w.bookBindDesc[0], std::string(45, 'b'));  // typing stops at 40
    w.bookBindDesc[1]->setText(std::string(50, 'p'));  // pasted: cut when stored
    enter(*w.bookBindDesc[2], kb::ui::keys::Backspace);
    enter(*w.bookBindDesc[4], " Perfect ");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    const std::string img = h.stdsBytes();
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE("binding " + std::to_string(k) + ", column " + std::to_string(j));
            const std::size_t at = columnAt[j] + 8 * k;
            if (k == 1 && j == 1)
                EXPECT_EQ(doubleAt(img, at), 0.0);
            else if ((k + j) % 2 == 0)
                EXPECT_EQ(doubleAt(img, at), typed(k, j));
            else
                EXPECT_EQ(img.substr(at, 8), before.substr(at, 8)) << "untouched";
        }
    }
    // Forty bytes after the start of a column is its sixth element, which the window does not
    // show.
    for (std::size_t at : columnAt) EXPECT_EQ(img.substr(at + 40, 8), before.substr(at + 40, 8)) << "element 5";
    // The binding descriptions are limited to 40 characters, one less than the slot could take, so
    // the length byte is 0x28.
    EXPECT_EQ(img.substr(mitemOffset(15, 2), 41), "\x28" + std::string(40, 'b'));
    EXPECT_EQ(img.substr(mitemOffset(15, 3), 41), "\x28" + std::string(40, 'p'));
    EXPECT_EQ(img.at(mitemOffset(15, 4)), 0);
    // Entry 5 belongs to row 3, the one description that is not edited, and must come back with
    // the whole slot unchanged.
    EXPECT_EQ(img.substr(mitemOffset(15, 5), 42), before.substr(mitemOffset(15, 5), 42));
    EXPECT_EQ(img.substr(mitemOffset(15, 6), 10), "\x09 Perfect ");
    // 84 bytes are the two slots of entries 0 and 1 before the window's range. The next check
    // covers the 24 slots from entry 7 to entry 30 behind it.
    EXPECT_EQ(img.substr(mitemOffset(15, 0), 84), before.substr(mitemOffset(15, 0), 84));
    EXPECT_EQ(img.substr(mitemOffset(15, 7), 42 * 24), before.substr(mitemOffset(15, 7), 42 * 24));
}

// ---- Misc-charge presets

constexpr std::size_t valueAt(std::size_t field, int k) { return kExtra + field + 4 * static_cast<std::size_t>(k); }
// Offsets of the value arrays within the third block. Each takes 43 four-byte integers, or 172
// bytes, so kBasis + 172 is kShow. The start-number flags do not follow directly on the speeds.
constexpr std::size_t kBasis = 13685, kShow = 13857, kQtyInSet = 14029, kMinimum = 14201, kFirstM = 14373,
                      kAddlM = 14545, kPerHour = 14717, kAskStart = 15577;
// The names keep their 43 length bytes in front and apart from the characters, so the first text
// starts at 11879 + 43 = 11922.
constexpr std::size_t nameLenAt(int i) { return kExtra + 11879 + static_cast<std::size_t>(i); }
// Name slots are 41 bytes long without a length byte. The 43 of them end at 11922 + 1763 = 13685,
// where the basis values begin.
constexpr std::size_t nameAt(int i) { return kExtra + 11922 + 41 * static_cast<std::size_t>(i); }

TEST_F(BinderySetupTest, MiscChargesInventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::miscCharges>();
    EXPECT_EQ(w.width(), 453);
    EXPECT_EQ(w.height(), 400);
    expectInventory(w, {
                           {"mchargeMenu", K::PopupMenu, {}, 54, 45, 19, 20},
                           {"GroupBox1", K::GroupBox, "Based on", 127, 82, 185, 156},
                           {"Rectangle3", K::Rectangle, {}, 130, 100, 179, 137},
                           {"qtyParts", K::RadioButton, "Quantity x parts", 152, 108, 133, 20},
                           {"qty", K::RadioButton, "Quantity", 152, 140, 100, 20},
                           {"qtyUp", K::RadioButton, "Quantity/# up", 152, 172, 117, 20},
                           {"set", K::RadioButton, "Set", 152, 204, 100, 20},
                           {"chargeName", K::TextField, {}, 74, 44, 320, 22},
                           {"Rectangle1", K::Rectangle, {}, 0, 395, 453, 5},
                           {"Rectangle2", K::Rectangle, {}, 448, 0, 5, 400},
                           {"unit", K::TextField, {}, 20, 288, 70, 22},
                           {"minimum", K::TextField, {}, 102, 288, 70, 22},
                           {"firstm", K::TextField, {}, 184, 288, 70, 22},
                           {"addlm", K::TextField, {}, 266, 288, 70, 22},
                           {"miscTime", K::TextField, {}, 348, 288, 70, 22},
                           {"StaticText2", K::Label, "Description", 106, 14, 230, 20},
                           {"StaticText3", K::Label, "Qty in\rset", 20, 257, 70, 25},
                           {"StaticText4", K::Label, "Min.\rcharge", 102, 257, 70, 25},
                           {"StaticText5", K::Label, "1st m or\r1st set", 184, 257, 70, 25},
                           {"StaticText6", K::Label, "Addl m or\raddl sets", 266, 257, 70, 25},
                           {"StaticText7", K::Label, "IPH or\rsets/hr", 348, 257, 70, 25},
                           {"showBtn", K::CheckBox, "Show on quote", 22, 330, 230, 20},
                           {"OK", K::PushButton, "OK", 338, 360, 80, 20},
                           {"NumBtn", K::CheckBox, "Ask for starting number", 22, 362, 190, 20},
                       });
    // NumBtn comes after OK in the keyboard order, although it stands to the left of it on the
    // screen.
    expectTabOrder(w, {"mchargeMenu", "qtyParts", "qty", "qtyUp", "set", "chargeName", "unit", "minimum", "firstm",
                       "addlm", "miscTime", "showBtn", "OK", "NumBtn"});
    EXPECT_TRUE(w.qtyParts->value());
    EXPECT_FALSE(w.showBtn->value());
    // The popup is still empty because the names are loaded when the window is opened through its
    // button, as the next test does.
    EXPECT_EQ(w.mchargeMenu->listCount(), 0);
    EXPECT_EQ(w.whichMisc, 0);
    EXPECT_EQ(w.minimum->format(), "####.00");
    EXPECT_EQ(w.unit->format(), "######");
}

// Preset k at value index k and name index k + 1; the popup lists the forty
// names; switching stores the preset shown first, by mouse or not.
TEST_F(BinderySetupTest, MiscChargesPresetsAtTheirIndexes) {
    const std::string before = h.stdsBytes();
    auto& w = open<kb::setup::miscCharges>(main().MiscCharges);
    ASSERT_EQ(w.mchargeMenu->listCount(), 40);
    // Row 0 shows the name at index 2 but the values at index 1. Names are one further on than
    // values, so row 39 shows name 41 and value 40.
    EXPECT_EQ(w.mchargeMenu->list(0), "Misc 2");
    EXPECT_EQ(w.mchargeMenu->list(39), "Misc 41");
    EXPECT_EQ(w.chargeName->text(), "Misc 2");
    // The other fields at index 1 follow from SetUp: the quote flag is 1, the start-number flag is
    // (1 / 2) % 2 = 0, and a minimum of 1001 hundredths is 10.01.
    EXPECT_TRUE(w.qty->value()) << "basis 2 at index 1";
    EXPECT_TRUE(w.showBtn->value());
    EXPECT_FALSE(w.NumBtn->value());
    EXPECT_EQ(w.minimum->text(), "10.01");
    EXPECT_EQ(w.unit->text(), "10");

    enter(*w.minimum, "1.15");
    enter(*w.firstm, "12.5");
    enter(*w.addlm, "2.01");
    enter(*w.unit, "250");
    enter(*w.miscTime, "1200");
    // Clicking the radio button replaces the basis, while the two check boxes are turned over: the
    // quote flag from on to off and the start-number flag from off to on.
    drv.click(*w.set);
    drv.click(*w.showBtn);
    drv.click(*w.NumBtn);
    enter(*w.chargeName, "Shrink wrap");
    drv.choose(*w.mchargeMenu, 5);  // the mouse: stored before the list opens
    // whichMisc holds the popup row, counted from 0. Row 5 has its values at index 6 and its name
    // at index 7.
    EXPECT_EQ(w.whichMisc, 5);
    EXPECT_EQ(w.chargeName->text(), "Misc 7");
    // The new name also has to appear in the list, since the popup is filled from the names and
    // would otherwise still offer "Misc 2".
    EXPECT_EQ(w.mchargeMenu->list(0), "Shrink wrap");
    EXPECT_EQ(app.extraStds.miscMinimum(1), 115);
    EXPECT_TRUE(h.stdsBytes() == before) << "switching writes no file";

    enter(*w.firstm, "7");
    // This changes the row without a mouse press, so the preset being left has to be stored by the
    // change of row itself. The 7 belongs to value index 6 and becomes 700 hundredths.
    w.mchargeMenu->setListIndex(2);  // the keyboard: no mouse press, still stored
    EXPECT_EQ(app.extraStds.miscFirstM(6), 700);
    EXPECT_EQ(w.chargeName->text(), "Misc 4");
    enter(*w.addlm, "99");
    drv.closeBox(w);
    // Row 2 has its values at index 3, where 303 * 3 = 909 was seeded. The close box drops the
    // typed 99, but what was stored in memory by the earlier switches stays.
    EXPECT_EQ(app.extraStds.miscAddlM(3), 909) << "the close box drops the preset on screen";

    auto& v = open<kb::setup::miscCharges>(main().MiscCharges);
    // The reopened window shows the price stored by the first switch, although that window was
    // closed without OK. Pressing OK here then writes the changes of both earlier presets to the
    // file.
    EXPECT_EQ(v.minimum->text(), "1.15");
    drv.click(*v.OK);
    const std::string img = h.stdsBytes();
    // The "Set" button is stored as basis 4. The two flags were turned over from their seeded
    // values, and the prices are in hundredths, while the quantity and the speed are whole
    // numbers.
    EXPECT_EQ(int32At(img, valueAt(kBasis, 1)), 4);
    EXPECT_EQ(int32At(img, valueAt(kShow, 1)), 0);
    EXPECT_EQ(int32At(img, valueAt(kAskStart, 1)), 1);
    EXPECT_EQ(int32At(img, valueAt(kQtyInSet, 1)), 250);
    EXPECT_EQ(int32At(img, valueAt(kMinimum, 1)), 115);
    EXPECT_EQ(int32At(img, valueAt(kFirstM, 1)), 1250);
    EXPECT_EQ(int32At(img, valueAt(kAddlM, 1)), 201);
    EXPECT_EQ(int32At(img, valueAt(kPerHour, 1)), 1200);
    EXPECT_EQ(img.at(nameLenAt(2)), 11);
    EXPECT_EQ(img.substr(nameAt(2), 11), "Shrink wrap");
    EXPECT_EQ(int32At(img, valueAt(kFirstM, 6)), 700);
    // Outside the forty presets nothing moved.
    for (int i : {0, 41, 42})
        for (std::size_t f : {kBasis, kShow, kQtyInSet, kMinimum, kFirstM, kAddlM, kPerHour, kAskStart})
            EXPECT_EQ(int32At(img, valueAt(f, i)), int32At(before, valueAt(f, i)));
    for (int i : {0, 1, 42}) EXPECT_EQ(img.substr(nameLenAt(i), 1), before.substr(nameLenAt(i), 1));
    EXPECT_EQ(img.substr(nameAt(0), 82), before.substr(nameAt(0), 82));
}

// Names cut to 41 bytes; a basis the window does not know leaves the buttons
// as they were; a start-number flag above 1 is cleared once shown.
TEST_F(BinderySetupTest, MiscChargesNamesBasesAndFlags) {
    // Index 2 gets a basis that belongs to none of the four buttons. Index 3 gets a known basis
    // and a start-number flag far above 1; its preset is shown first, so that its button is still
    // set when index 2 follows.
    app.extraStds.set_miscBasis(2, 0);
    app.extraStds.set_miscBasis(3, 3);
    app.extraStds.set_miscAskStartNum(3, 5000);
    auto& w = open<kb::setup::miscCharges>(main().MiscCharges);
    drv.choose(*w.mchargeMenu, 2);  // preset 3: its flag above 1
    EXPECT_FALSE(w.NumBtn->value());
    // The flag is put to 0 in memory as soon as the preset is shown, before any switch or OK.
    EXPECT_EQ(app.extraStds.miscAskStartNum(3), 0);
    drv.choose(*w.mchargeMenu, 1);  // preset 2: basis 0 after basis 3
    EXPECT_TRUE(w.qtyUp->value());
    w.chargeName->setText(std::string(50, 'n'));  // pasted
    // Choosing the row already shown stores the preset and shows it again, so the field comes back
    // with the 41 characters that fit the slot.
    drv.choose(*w.mchargeMenu, 1);  // the arrow clicked on the preset shown
    EXPECT_EQ(w.chargeName->text(), std::string(41, 'n'));
    EXPECT_EQ(w.mchargeMenu->list(1), std::string(41, 'n'));
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    // The unknown basis 0 is replaced by 3, because OK stores the button that is set, and that is
    // the one left over from the preset shown before.
    EXPECT_EQ(int32At(img, valueAt(kBasis, 2)), 3);
    EXPECT_EQ(img.at(nameLenAt(3)), 41);
    EXPECT_EQ(int32At(img, valueAt(kAskStart, 3)), 0);
}

// The counts' pattern writes no digit for 0: a preset without a quantity in
// a set or a speed shows those fields empty, the prices ".00", and storing it
// again keeps its zeros.
TEST_F(BinderySetupTest, MiscChargesShowsZeroCountsAsEmptyFields) {
    // The five setters have the same signature, so a loop over member pointers clears all of them
    // at index 4, which popup row 3 shows.
    for (auto set : {&kb::extraStdsRec::set_miscQtyInSet, &kb::extraStdsRec::set_miscPerHour,
                     &kb::extraStdsRec::set_miscMinimum, &kb::extraStdsRec::set_miscFirstM,
                     &kb::extraStdsRec::set_miscAddlM})
        (app.extraStds.*set)(4, 0);
    app.extraStds.set_miscPerHour(5, -3);
    auto& w = open<kb::setup::miscCharges>(main().MiscCharges);
    drv.choose(*w.mchargeMenu, 3);
    EXPECT_EQ(w.unit->text(), "");
    EXPECT_EQ(w.miscTime->text(), "");
    EXPECT_EQ(w.minimum->text(), ".00");
    EXPECT_EQ(w.firstm->text(), ".00");
    EXPECT_EQ(w.addlm->text(), ".00");
    // Leaving the preset stores its empty fields. An empty field reads as 0, so the preset looks
    // the same when it is chosen again and OK writes zeros.
    drv.choose(*w.mchargeMenu, 4);
    EXPECT_EQ(w.miscTime->text(), "-3") << "a negative count keeps its sign";
    // The quantity at index 5 is 10 * 5 = 50. It shows that the empty field of the preset before
    // was filled again.
    EXPECT_EQ(w.unit->text(), "50");
    drv.choose(*w.mchargeMenu, 3);
    drv.click(*w.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(int32At(img, valueAt(kQtyInSet, 4)), 0);
    EXPECT_EQ(int32At(img, valueAt(kPerHour, 4)), 0);
    EXPECT_EQ(int32At(img, valueAt(kPerHour, 5)), -3);
}

TEST_F(BinderySetupTest, MiscChargesRefusesAPriceBeyondCents) {
    auto& w = open<kb::setup::miscCharges>(main().MiscCharges);
    // In hundredths this price would be 3,000,000,000, above what four signed bytes hold.
    // 2147483647 / 100 is 21474836.47, which gives the limit in the message.
    enter(*w.firstm, "30000000");
    backend.dialogs.expectMsgBox(
        "\"30000000\" is out of range for the first m or first set. Please enter a number from -21474836 to 21474836.");
    // Here it is the switch to another preset that brings up the refusal, not OK. The window stays
    // on row 0 with the typed price, and the stored 2002 is unchanged.
    drv.choose(*w.mchargeMenu, 3);
    EXPECT_EQ(w.whichMisc, 0);
    EXPECT_EQ(w.firstm->text(), "30000000");
    EXPECT_EQ(app.extraStds.miscFirstM(1), 2002);
}

} // namespace
} // namespace kbtest
