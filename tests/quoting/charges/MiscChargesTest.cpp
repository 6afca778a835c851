// The Misc Charges window reached as the estimator reaches it (Window >
// Misc. Charges): its controls and keyboard order, the design charge in money
// or minutes, the preset lines, the per-quantity charges, OK and Back by job
// type, the author's-alteration group with the bytes it leaves in the job,
// and the help tags.

#include "digital/digBklt2.h"
#include "support/AppTestFixture.h"
#include "largeformat/LFpaper.h"
#include "quoting/QuotingTestSupport.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"

#include "controls/MenuBar1.h"
#include "largeformat/LFmiscCharges.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/DesignCharge.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/entry/JobOwner.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "jobs/miscJob.h"

#include <functional>

namespace kbtest {
namespace {

using kb::miscCharges;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

constexpr std::size_t kAaOffset = 3032;   // job line k starts at kAaOffset + 276 k
// Used both as the stride between lines and as the length compared when a removal has to move
// whole lines, so it must cover a line to its last byte.
constexpr std::size_t kAaSize = 276;

// Fixture for the window tests. SetUp puts known rates, presets and a sheet job of type "O" into
// the application before a window exists, since the window fills itself from them when it is
// shown. A test then changes what it needs, opens the window with reach(), works it through drv as
// a user would, and checks the controls, the record in app.grec and the messages. Expected
// messages are registered before the act that shows them.
class MiscChargesTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // A markup of 25 on a rate of 60 makes an hour of design cost 60 / (1 - 0.25) = 80.00, the
        // figure behind the 34 minutes expected for 45.00.
        app.std.set_markup(25.0f);
        app.std.set_dtpRate(60.0);
        // Blanks names 0 to 42 and their starting-number marks, so the presets set below are the
        // ones with content. Blank names still take a row in the popup, which is why it counts 41
        // rows with four of them filled.
        for (int k = 0; k <= 42; ++k) {
            app.extraStds.set_miscName(k, "");
            app.extraStds.set_miscAskStartNum(k, 0);
        }
        // Popup row r shows name r + 1, while the prices and the starting-number mark of that row
        // are stored under r. Row 0 is this entry, row 1 is "Shrink wrap" with the data of
        // preset(1, ...).
        app.extraStds.set_miscName(1, "No misc charge");
        app.extraStds.set_miscName(2, "Shrink wrap");       // preset index 1
        // Basis 2 shows as "Qty". The amounts are cents: 12.50 for the first, 0.75 for the
        // additional, and a minimum of 5.00.
        preset(1, 2, 1250, 75, 0, 500);
        app.extraStds.set_miscName(3, "Numbering");         // preset index 2
        // Basis 4 shows as "Set" and goes with a number in the set, here 100. The tests about set
        // sizes and starting numbers depend on this preset.
        preset(2, 4, 3000, 1500, 100, 2500);
        app.extraStds.set_miscAskStartNum(2, 1);
        app.extraStds.set_miscName(4, "Drilling");          // preset index 3, asked before
        // A negative first price, to show that the sign survives the way into the field as
        // "-2.00".
        preset(3, 1, -200, 0, 0, 0);
        app.extraStds.set_miscAskStartNum(3, 5000);
        // Number 42 marks a job line that carries a description of its own. It is not among the 41
        // rows a popup normally has and becomes row 42 when such a line is shown.
        app.extraStds.set_miscName(42, "other misc charge");
        // Entry 0 is cleared too but is not listed: the available list shows entries 1 to 39, so
        // its row 0 is entry 1.
        for (int e = 0; e < 40; ++e) app.gAAmisc[e] = kb::aaMiscrec();
        app.gAAmisc[1].set_desc("Text changes");
        // Prices each are held in 500ths of a unit of money: 6250 / 500 = 12.50.
        app.gAAmisc[1].set_sell500(6250);
        app.gAAmisc[2].set_desc("Scan");
        app.gAAmisc[2].set_sell500(2500);

        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        // The quantities end up as 1000, 2000, 0, 2000, 0, 2000. The copying of per-quantity
        // charges needs both groups of equals: 2, 4 and 6 at 2000, and 3 and 5 at 0.
        for (int q = 1; q <= 6; ++q) g.set_quantity(q, 0);
        g.set_quantity(1, 1000);
        g.set_quantity(2, 2000);
        g.set_quantity(4, 2000);
        g.set_quantity(6, 2000);
        g.set_status(1);
        g.set_numberUp(1, 1);
        // Preset 0 with a blank description is a line not yet chosen. It shows at popup row 0, and
        // OK turns it into preset 1, so a test can tell an untouched job from a stored one.
        for (int i = 0; i < 5; ++i) {
            g.set_miscLinePreset(i, 0);
            g.set_miscLineDesc(i, "");
        }
    }

    // Misc-charge preset k: basis, first and additional price and minimum in
    // cents, number in a set.
    void preset(int k, int basis, int first, int addl, int inSet, int minimum) {
        app.extraStds.set_miscBasis(k, basis);
        app.extraStds.set_miscFirstM(k, first);
        app.extraStds.set_miscAddlM(k, addl);
        app.extraStds.set_miscQtyInSet(k, inSet);
        app.extraStds.set_miscMinimum(k, minimum);
    }

    // Null once the window is closed, so the tests use it both to reach the window and to prove
    // that OK or Back closed it.
    miscCharges* window() { return app.findWindow<miscCharges>(); }

    // Goes through the Window menu, so the routing by job type applies. Job types "L" and "M" are
    // led to other windows from there; tests that need this window for them call
    // miscChargesInstance() and showMiscCharges() instead. EXPECT is used because the fatal ASSERT
    // macros need a function returning void.
    miscCharges& reach() {
        EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMiscCharges));
        miscCharges* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Typing goes through the driver, so the field's key and focus handling runs. Where a test
    // calls setText directly, it wants the value there without that typing.
    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }

    // Reads n bytes at off within job line k, k counted from 1, out of the job's image, so the
    // check covers the stored layout and not just the getters.
    std::string lineHex(int k, std::size_t off, std::size_t n) const {
        return hexAt(app.grec.StringValue(false), kAaOffset + kAaSize * k + off, n);
    }

    // Adds a typed alteration line through the entry fields.
    void addLine(miscCharges& w, const std::string& desc, const std::string& qty = "1",
                 const std::string& each = "10") {
        // The extension is left to the window, which works it out from quantity and price. The
        // entry must be in its adding state: with a charged line selected the same button re-saves
        // that line instead.
        enter(*w.aa.aaQty, qty);
        enter(*w.aa.aaDesc, desc);
        enter(*w.aa.aaEach, each);
        // A fixed moment reduced to its day by shortDate(), so the stored date can be compared
        // with the start of that day.
        enter(*w.aa.aaDate, kb::Date::fromSeconds(3'800'000'000LL).shortDate());
        enter(*w.aa.aaTime, "10:15");
        drv.click(*w.aa.addBtn);
    }

    std::vector<std::string> messages() const { return backend.dialogs.messages(); }
};


// ---------------------------------------------------------------- the window as built

TEST_F(MiscChargesTest, ControlsAndKeyboardOrder) {
    // Pins the window as built: size, limits, formats, places and tab order. A control added,
    // moved or renamed has to be entered in the tables below as well.
    miscCharges& w = reach();
    EXPECT_EQ(w.title(), "Misc Charges");
    EXPECT_EQ(w.width(), 718);
    EXPECT_EQ(w.height(), 554);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.aa.aaDesc->maxLength, 40);
    EXPECT_EQ(w.aa.aaNotes->maxLength, 150);
    for (kb::LimitEditField* f : {w.miscDesc4, w.miscDesc5, w.miscDesc6}) EXPECT_EQ(f->maxLength, 35);
    // The extra quantity's field has a format of its own, with a leading minus in the pattern,
    // unlike the field of quantity 1.
    EXPECT_EQ(w.fixed[0]->format(), "###0.00");
    EXPECT_EQ(w.fixed[5]->format(), "-###0.00");
    EXPECT_EQ(w.focus(), w.typeDollars);

    // The four numbers are left, top, width and height. Rectangle1 at 0, 549, 718, 5 lies along
    // the bottom edge, as 549 + 5 is the window's height of 554, and Rectangle2 along the right
    // edge, as 713 + 5 = 718.
    std::vector<ControlSpec> table = {
        {"typeDollars", K::TextField, {}, 90, 9, 60, 22},
        {"typeMinutes", K::TextField, {}, 158, 9, 60, 22},
        {"deliveryEF", K::TextField, {}, 333, 9, 60, 22},
        {"statusPop", K::PopupMenu, {}, 499, 9, 199, 20},
        {"Rectangle1", K::Rectangle, {}, 0, 549, 718, 5},
        {"Rectangle3", K::Rectangle, {}, 22, 41, 679, 216},
        {"StaticText6", K::Label, "Available AA/Misc pre-press charges", 73, 49, 194, 13},
        {"StaticText7", K::Label, "Charges for this job", 394, 49, 200, 13},
        {"StaticText8", K::Label, "Qty", 44, 171, 30, 20},
        {"StaticText9", K::Label, "Date", 44, 201, 30, 20},
        {"StaticText10", K::Label, "Desc.", 160, 171, 35, 20},
        {"StaticText11", K::Label, "Ea.", 469, 171, 21, 20},
        {"StaticText12", K::Label, "Ext.", 585, 171, 26, 20},
        {"StaticText13", K::Label, "Time", 160, 201, 35, 20},
        {"StaticText14", K::Label, "Notes", 296, 201, 37, 20},
        {"availableAAList", K::ListBox, {}, 44, 66, 265, 97},
        {"aaQty", K::TextField, {}, 76, 170, 60, 22},
        {"aaDesc", K::TextField, {}, 199, 170, 253, 22},
        {"aaEach", K::TextField, {}, 499, 169, 60, 22},
        {"aaExt", K::TextField, {}, 620, 169, 60, 22},
        {"aaDate", K::TextField, {}, 76, 200, 75, 22},
        {"aaTime", K::TextField, {}, 199, 200, 75, 22},
        {"aaNotes", K::TextField, {}, 343, 200, 337, 22},
        {"aaBtn", K::CheckBox, "AA not on original quote", 199, 228, 185, 20},
        {"addBtn", K::BevelButton, "Add", 469, 228, 80, 20},
        {"removeBtn", K::BevelButton, "Remove", 600, 228, 80, 20},
        {"chargedAAList", K::ListBox, {}, 317, 66, 363, 97},
        {"Rectangle2", K::Rectangle, {}, 713, 0, 5, 554},
        {"StaticText1", K::Label, "Qty x Parts", 339, 397, 65, 20},
        {"StaticText2", K::Label, "Design", 24, 10, 45, 20},
        {"StaticText3", K::Label, "min.", 224, 11, 37, 20},
        {"StaticText4", K::Label, "Delivery", 276, 10, 52, 20},
        {"StaticText5", K::Label, "Status:", 448, 9, 44, 20},
        {"StaticText15", K::Label, "Misc Charge Description", 22, 265, 300, 20},
        {"StaticText16", K::Label, "Based on", 339, 267, 65, 20},
        {"StaticText17", K::Label, "# in set", 429, 267, 49, 20},
        {"FirstUnit", K::Label, "1st m, fixed\ror 1st set", 528, 264, 56, 24},
        {"SecondUnit", K::Label, "addl. m or\raddl. set", 633, 264, 56, 24},
        {"StaticText22", K::Label, "$", 73, 10, 12, 20},
        {"miscDesc4", K::TextField, {}, 22, 395, 302, 22},
        {"miscDesc5", K::TextField, {}, 22, 429, 302, 22},
        {"StaticText23", K::Label, "Starting number", 20, 518, 112, 20},
        {"startNumEF", K::TextField, {}, 133, 517, 191, 22},
        {"miscDesc6", K::TextField, {}, 22, 483, 302, 22},
        {"StaticText24", K::Label, "Enter Misc charge for each quantity", 22, 462, 302, 20},
        {"StaticText25", K::Label, "Qty x Parts", 339, 429, 65, 20},
        {"backBtn", K::BevelButton, "<", 597, 518, 20, 22},
        {"OKbtn", K::BevelButton, "OK", 621, 517, 80, 22},
    };
    // Tops of the repeated rows. The price fields sit one pixel above the popups, and the third
    // "based" label breaks the pattern of two pixels below its popup, so the tops are listed
    // rather than computed.
    const int popTop[] = {293, 327, 361}, basedTop[] = {295, 329, 361}, priceTop[] = {292, 326, 360, 394, 428};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        table.push_back({"miscPop" + n, K::PopupMenu, {}, 22, popTop[i], 302, 22});
        table.push_back({"based" + n, K::Label, {}, 339, basedTop[i], 65, 20});
        table.push_back({"miscSet" + n, K::TextField, {}, 420, popTop[i], 65, 22});
    }
    // Five price rows against three popups: rows 3 and 4 belong to the typed descriptions
    // miscDesc4 and miscDesc5.
    for (int i = 0; i < 5; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        table.push_back({"firstM" + n, K::TextField, {}, 516, priceTop[i], 80, 22});
        table.push_back({"addlm" + n, K::TextField, {}, 621, priceTop[i], 80, 22});
    }
    // Maps a column on screen to its index. Column 1 holds index 5, the extra quantity, so it
    // stands right after quantity 1; the others follow in order.
    const int order[] = {0, 5, 1, 2, 3, 4}, fixedLeft[] = {333, 395, 457, 519, 581, 643},
              qtyLeft[] = {330, 392, 455, 517, 580, 643};
    for (int c = 0; c < 6; ++c) {
        const std::string n = "[" + std::to_string(order[c]) + "]";
        table.push_back({"fixed" + n, K::TextField, {}, fixedLeft[c], 483, 58, 22});
        table.push_back({"miscQty" + n, K::Label, {}, qtyLeft[c], 460, 58, 18});
    }
    // The control arrays had to be added to the table first, as the inventory is compared as a
    // whole.
    expectInventory(w, table);
    // The order follows the columns on screen and not the indexes, so "fixed[5]" comes right after
    // "fixed[0]". The starting number comes last, and the push buttons are not in the order.
    expectTabOrder(w, {"typeDollars", "typeMinutes", "deliveryEF", "statusPop", "availableAAList", "aaQty",
                       "aaDesc", "aaEach", "aaExt", "aaDate", "aaTime", "aaNotes", "aaBtn", "chargedAAList",
                       "miscPop[0]", "miscSet[0]", "firstM[0]", "addlm[0]", "miscPop[1]", "miscSet[1]",
                       "firstM[1]", "addlm[1]", "miscPop[2]", "miscSet[2]", "firstM[2]", "addlm[2]", "miscDesc4",
                       "firstM[3]", "addlm[3]", "miscDesc5", "firstM[4]", "addlm[4]", "miscDesc6", "fixed[0]",
                       "fixed[5]", "fixed[1]", "fixed[2]", "fixed[3]", "fixed[4]", "startNumEF"});
}

// ---------------------------------------------------------------- showing a job

TEST_F(MiscChargesTest, ShowsTheJobAndThePresets) {
    // The job is filled before the window opens, because showing the window is what copies the job
    // into the controls.
    kb::njobRec& g = app.grec;
    g.set_designCharge(kb::Currency::fromCents(4500));
    g.set_deliveryCharge(kb::Currency::fromCents(1250));
    g.set_status(9);   // "Misc jobs" on a sheet-fed job moves to "Press"
    // Charges count from 0 while quantities count from 1, so charge 5 belongs to quantity 6 and
    // must appear in fixed[5].
    g.set_qtyCharge(5, kb::Currency::fromCents(700));
    g.set_startingNumber(5001);
    // The amount is in 500ths like the price each: 10000 / 500 = 20.00 in the list.
    g.editAaCharge(1, [](kb::aaMiscrec& l) { l.set_desc("Proof changes"); l.set_amount16x500(10000); });
    g.editAaCharge(2, [](kb::aaMiscrec& l) { l.set_desc("AB"); });   // two characters: free, not listed
    miscCharges& w = reach();
    EXPECT_EQ(w.aa.availableAAList->listCount(), 39);
    EXPECT_EQ(w.aa.availableAAList->cell(0, 0), "Text changes");
    EXPECT_EQ(w.aa.availableAAList->cell(0, 1), "12.50");
    // Stops the test here if the count is wrong, as the cells read next belong to that one row.
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(w.aa.chargedAAList->cell(0, 2), "Proof changes");
    EXPECT_EQ(w.aa.chargedAAList->cell(0, 3), "20.00");
    EXPECT_EQ(w.typeDollars->text(), "45.00");
    EXPECT_EQ(w.typeMinutes->text(), "34") << "45 x 60 / (60 x 4/3) = 33.75";
    EXPECT_EQ(w.deliveryEF->text(), "12.50");
    EXPECT_EQ(w.statusPop->listCount(), 9);
    EXPECT_EQ(w.statusPop->text(), "Press");
    EXPECT_EQ(w.miscPop[0]->listCount(), 41);
    EXPECT_EQ(w.miscPop[0]->list(2), "Numbering");
    EXPECT_EQ(w.miscPop[0]->listIndex(), 0);
    // No chosen preset asks for a starting number, so the field is disabled, yet it still shows
    // the 5001 stored in the job.
    EXPECT_FALSE(w.startNumEF->enabled());
    // Columns left to right: quantities 1, 6, 2, 3, 4, 5.
    EXPECT_EQ(w.miscQty[0]->text(), "1000");
    EXPECT_EQ(w.miscQty[5]->text(), "2000");
    EXPECT_EQ(w.fixed[5]->text(), "7.00");
    EXPECT_EQ(w.startNumEF->text(), "5001");
    EXPECT_TRUE(w.fixed[0]->visible());

    // Showing again gives the same rows, no duplicates.
    w.showMiscCharges();
    // The lists and popups must be emptied before they are filled again; without that the counts
    // would double on the second showing.
    EXPECT_EQ(w.aa.availableAAList->listCount(), 39);
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(w.miscPop[1]->listCount(), 41);
    EXPECT_EQ(w.statusPop->listCount(), 9);
}

// The same status 9 that a sheet job shows as "Press" stays "Misc jobs" here, so the change of
// stage depends on the job type.
TEST_F(MiscChargesTest, AMiscJobHidesThePerQuantityRowAndKeepsItsStage) {
    app.grec.set_jobType("M");
    app.grec.set_status(9);
    // Opened directly, because the Window menu takes a job of type "M" to the misc job window.
    miscCharges& w = kb::miscChargesInstance();
    w.showMiscCharges();
    EXPECT_EQ(w.statusPop->text(), "Misc jobs");
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(w.fixed[k]->visible());
        EXPECT_FALSE(w.miscQty[k]->visible());
    }
    EXPECT_FALSE(w.miscDesc6->visible());
    EXPECT_FALSE(w.StaticText24->visible());
    // The typed description lines stay; what goes is the row that needs quantities.
    EXPECT_TRUE(w.miscDesc4->visible());
}

// ---------------------------------------------------------------- design charge

TEST(DesignChargeConversion, MinutesFromMoneyAndMoneyFromMinutes) {
    // The price of an hour is rate / (1 - markup / 100). With 20 and 40 it is 50.00, so 50.00 of
    // money is 60 minutes and 25.00 is 30. With no markup it is the rate itself.
    struct Case { double markup, rate, money, minutes; };
    const Case cases[] = {
        {25, 60, 45.00, 33.75},
        {20, 40, 50.00, 60.0},
        {20, 40, 25.00, 30.0},
        {0, 60, 30.00, 30.0},
    };
    // Each case is checked in both directions, so the two functions stay exact inverses. Neither
    // rounds: 33.75 comes back whole, and the rounding to whole minutes belongs to the window.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(kb::designMinutes(c.money, c.markup, c.rate).value(), c.minutes);
        EXPECT_DOUBLE_EQ(kb::designMoney(c.minutes, c.markup, c.rate).value(), c.money);
    }
    // Without a rate, or with a markup of 100, which makes 1 - markup / 100 zero, there is nothing
    // to divide by, so the result is empty rather than a number.
    EXPECT_FALSE(kb::designMinutes(10, 25, 0).has_value()) << "no DTP rate";
    EXPECT_FALSE(kb::designMinutes(10, 100, 60).has_value()) << "markup of 100";
    EXPECT_FALSE(kb::designMoney(10, 100, 60).has_value());
    // The two directions differ at a rate of 0: minutes can still be multiplied by it, so the
    // money is a plain 0.
    EXPECT_DOUBLE_EQ(kb::designMoney(10, 25, 0).value(), 0.0);
}

// Either field drives the other, at 40 / (1 - 0.20) = 50.00 an hour. Money is checked right after
// the minutes are typed, minutes after Tab has left the money field.
TEST_F(MiscChargesTest, DesignChargeFollowsEitherField) {
    app.std.set_markup(20.0f);
    app.std.set_dtpRate(40.0);
    app.grec.set_designCharge(kb::Currency::fromCents(375));
    miscCharges& w = reach();
    EXPECT_EQ(w.typeMinutes->text(), "5") << "3.75 at 50 an hour is 4.5 minutes, a half away from zero";

    enter(*w.typeMinutes, "30");
    EXPECT_EQ(w.typeDollars->text(), "25.00");
    // Backspace: the money follows the field's real text, "3".
    drv.key(kb::ui::keys::Backspace);
    // 3 minutes at 50.00 an hour are 2.50. A stale "30" would leave 25.00 standing.
    EXPECT_EQ(w.typeDollars->text(), "2.50");
    enter(*w.typeDollars, "50");
    drv.tab();
    EXPECT_EQ(w.typeMinutes->text(), "60");

    enter(*w.typeMinutes, "7");
    // 7 x 50 / 60 = 5.8333, shown as 5.83, and OK stores the amount shown, 583 cents.
    EXPECT_EQ(w.typeDollars->text(), "5.83");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.designCharge(), kb::Currency::fromCents(583));
}

// There is no Tab between typing and OK, so the store must take the text that is in the field at
// that moment and not wait for a focus change.
TEST_F(MiscChargesTest, TypedMoneyIsStoredByOKWithoutLeavingTheField) {
    miscCharges& w = reach();
    enter(*w.typeDollars, "45");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.designCharge(), kb::Currency::fromCents(4500));
}

// When one value cannot be worked out from the other, the window leaves the minutes empty or the
// money as it was, instead of showing a 0 that OK would store.
TEST_F(MiscChargesTest, NoDtpRateShowsNoMinutes) {
    app.std.set_dtpRate(0.0);
    app.grec.set_designCharge(kb::Currency::fromCents(4500));
    miscCharges& w = reach();
    EXPECT_EQ(w.typeMinutes->text(), "");
    enter(*w.typeDollars, "20");
    drv.tab();
    EXPECT_EQ(w.typeMinutes->text(), "");
    // The rate and markup are changed while the window is open and count from the next entry on,
    // so they are read at each conversion.
    app.std.set_dtpRate(60.0);
    app.std.set_markup(100.0f);
    enter(*w.typeMinutes, "30");
    EXPECT_EQ(w.typeDollars->text(), "20") << "no money for minutes at a markup of 100";
}

// ---------------------------------------------------------------- preset lines

TEST_F(MiscChargesTest, ChoosingAPresetFillsTheLine) {
    miscCharges& w = reach();
    drv.choose(*w.miscPop[0], 1);   // Shrink wrap
    EXPECT_EQ(w.firstM[0]->text(), "12.50");
    EXPECT_EQ(w.addlm[0]->text(), "0.75");
    EXPECT_EQ(w.based[0]->text(), "Qty");
    EXPECT_FALSE(w.miscSet[0]->enabled());
    // Choosing a preset writes the basis and the minimum into the job at once, before OK. Tests
    // that compare the job's bytes have to take their copy after the choice.
    EXPECT_EQ(app.grec.miscLineBasis(0), 2);
    EXPECT_EQ(app.grec.miscLineMinimum(0), 500) << "the minimum in cents, as stored";

    drv.choose(*w.miscPop[1], 2);   // Numbering, by the set, asks for a starting number
    EXPECT_EQ(w.based[1]->text(), "Set");
    EXPECT_TRUE(w.miscSet[1]->enabled());
    EXPECT_EQ(w.miscSet[1]->text(), "100");
    // The starting number is enabled by a chosen preset that asks for one, here the "Numbering" of
    // the second row.
    EXPECT_TRUE(w.startNumEF->enabled());
    EXPECT_TRUE(w.StaticText23->enabled());

    drv.choose(*w.miscPop[2], 3);   // a negative price; 5000 asks nothing and becomes 0
    EXPECT_EQ(w.firstM[2]->text(), "-2.00");
    // The choice also changes the standards and not just the window: the 5000 set for this preset
    // in SetUp is replaced by 0.
    EXPECT_EQ(app.extraStds.miscAskStartNum(3), 0);

    // The first entry clears the row's fields and leaves the job's basis.
    drv.choose(*w.miscPop[1], 0);
    EXPECT_EQ(w.firstM[1]->text(), "0.00");
    EXPECT_EQ(w.miscSet[1]->text(), "0");
    EXPECT_EQ(w.based[1]->text(), "Qty x Parts");
    EXPECT_TRUE(w.miscSet[1]->enabled());
    EXPECT_EQ(app.grec.miscLineBasis(1), 4);
    // With "Numbering" gone from the second row, no row asks for a starting number any more, so
    // the field is disabled again.
    EXPECT_FALSE(w.startNumEF->enabled());

    drv.choose(*w.miscPop[1], 2);
    enter(*w.startNumEF, "12 first");
    drv.click(*w.OKbtn);
    // For a line charged by the set, the number in the set becomes part of the stored description.
    EXPECT_EQ(app.grec.miscLineDesc(1), "Numbering 100/set");
    // The stored preset is the popup row plus one: row 2 is stored as 3.
    EXPECT_EQ(app.grec.miscLinePreset(1), 3);
    EXPECT_EQ(app.grec.miscLineDesc(0), "Shrink wrap");
    EXPECT_EQ(app.grec.miscLineFirstPrice(0), kb::Currency::fromCents(1250));
    EXPECT_EQ(app.grec.miscLineSetSize(1), 100);
    // The starting number is read from the front of the text, so "12 first" gives 12.
    EXPECT_EQ(app.grec.startingNumber(), 12);
}

// A line with preset 42 shows its own text in an additional popup row. Merely showing it settles
// some of its values in the job, before OK is clicked.
TEST_F(MiscChargesTest, ALineKeptUnderItsOwnDescription) {
    kb::njobRec& g = app.grec;
    g.set_miscLinePreset(0, 42);
    g.set_miscLineDesc(0, "Special folding");
    g.set_miscLineFirstPrice(0, kb::Currency::fromCents(4000));
    g.set_miscLineBasis(0, 3);
    // A line whose preset has been renamed since becomes a custom line too.
    g.set_miscLinePreset(1, 2);
    // Preset 2 is named "Shrink wrap", so this description no longer matches its preset. The text
    // of the job wins and the line is turned into a 42.
    g.set_miscLineDesc(1, "Gluing");
    g.set_miscLineFirstPrice(1, kb::Currency::fromCents(900));
    miscCharges& w = reach();
    ASSERT_EQ(w.miscPop[0]->listCount(), 42);
    EXPECT_EQ(w.miscPop[0]->text(), "Special folding");
    EXPECT_EQ(w.firstM[0]->text(), "40.00");
    EXPECT_EQ(w.based[0]->text(), "Qty x Parts");
    EXPECT_EQ(w.miscSet[0]->text(), "1");
    // Showing the line replaced the stored basis 3 by 1, set the number in a set to 1 and took the
    // first price, 40.00, as the minimum of 4000 cents.
    EXPECT_EQ(g.miscLineBasis(0), 1);
    EXPECT_EQ(g.miscLineSetSize(0), 1);
    EXPECT_EQ(g.miscLineMinimum(0), 4000);
    EXPECT_EQ(w.miscPop[1]->text(), "Gluing");
    EXPECT_EQ(g.miscLinePreset(1), 42);
    drv.click(*w.OKbtn);
    EXPECT_EQ(g.miscLinePreset(0), 42);
    EXPECT_EQ(g.miscLineDesc(0), "Special folding");
}

// Two guards ask for the number in a set: leaving the field with Tab, and OK for a priced line
// charged by the set.
TEST_F(MiscChargesTest, TheNumberInASetIsAskedForOnTab) {
    miscCharges& w = reach();
    drv.choose(*w.miscPop[0], 2);   // Numbering
    enter(*w.miscSet[0], "");
    backend.dialogs.expectMsgBox("Plese enter the number in a set!");
    drv.tab();
    // The focus must stay in the empty field, otherwise Tab would pass the question by.
    EXPECT_EQ(w.focus(), w.miscSet[0]);
    enter(*w.miscSet[0], "50");
    drv.tab();
    EXPECT_EQ(w.focus(), w.firstM[0]);
    // The question reads the chosen preset's basis, not the line's: the
    // first entry after a "Set" preset leaves the field enabled, unasked.
    drv.choose(*w.miscPop[1], 2);
    drv.choose(*w.miscPop[1], 0);
    EXPECT_EQ(app.grec.miscLineBasis(1), 4);
    enter(*w.miscSet[1], "");
    drv.tab();
    // With the first entry chosen nothing is asked, although the job's basis is still 4, so Tab
    // moves on to the price.
    EXPECT_EQ(w.focus(), w.firstM[1]);

    // OK does not store a priced "Set" line without a number in the set.
    enter(*w.miscSet[0], "0");
    // The first row still has the 30.00 of "Numbering", so it is a priced line by the set and a 0
    // there is refused like an empty field.
    backend.dialogs.expectMsgBox("Plese enter the number in a set!");
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(w.focus(), w.miscSet[0]);
    EXPECT_EQ(app.grec.miscLinePreset(0), 0) << "nothing stored";
}

// A set size, starting number or amount beyond what the job holds is refused
// on OK with a message naming it, and nothing of the window is stored (it
// used to be held at the end of its range).
TEST_F(MiscChargesTest, ANumberTheJobCannotHoldIsRefused) {
    miscCharges& w = reach();
    drv.choose(*w.miscPop[1], 2);   // Numbering, by the set, asks for a starting number
    // Copied after the preset is chosen, since the choice itself writes the basis and minimum into
    // the job. From here on a refused OK must leave every byte as it is.
    const std::string before = app.grec.StringValue(false);
    // Both values are too large at once: 40000 is past the 16-bit limit of 32767 and 3000000000
    // past the 32-bit limit of 2147483647. OK reports the set size first and stops there.
    enter(*w.miscSet[1], "40000");
    enter(*w.startNumEF, "3000000000");
    backend.dialogs.expectMsgBox("# in set of misc charge 2 must be a number from -32768 to 32767.");
    drv.click(*w.OKbtn);
    ASSERT_EQ(window(), &w);
    EXPECT_EQ(messages().size(), 1u) << "one refusal at a time";
    EXPECT_EQ(app.grec.StringValue(false), before);
    enter(*w.miscSet[1], "250");
    backend.dialogs.expectMsgBox("Starting number must be a number from -2147483648 to 2147483647.");
    drv.click(*w.OKbtn);
    ASSERT_EQ(window(), &w);
    EXPECT_EQ(app.grec.StringValue(false), before);
    // A negative starting number is within the range and is accepted; this round is refused for
    // the amount alone.
    enter(*w.startNumEF, "-12");
    enter(*w.fixed[0], "1e16");
    backend.dialogs.expectMsgBox(
        "The fixed charge of quantity 1 must be a number from -922337203685477 to 922337203685477.");
    drv.click(*w.OKbtn);
    ASSERT_EQ(window(), &w);
    EXPECT_EQ(app.grec.StringValue(false), before);
    enter(*w.fixed[0], "5");
    drv.click(*w.OKbtn);
    // With the last value put right, the one remaining OK stores the lot and closes the window.
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.grec.miscLineSetSize(1), 250);
    EXPECT_EQ(app.grec.startingNumber(), -12);
    EXPECT_EQ(app.grec.qtyCharge(0), kb::Currency::fromCents(500));
}

// Leaving a per-quantity field copies its charge to the quantities equal to it, but just where no
// charge stands yet.
TEST_F(MiscChargesTest, APerQuantityChargeIsCopiedToEqualQuantities) {
    miscCharges& w = reach();
    // Set directly so that no copy runs from this field. It must still read 10.00 after quantity
    // 6, its equal, is charged.
    w.fixed[3]->setText("10.00");   // quantity 4, 2000, already charged
    enter(*w.fixed[5], "7.5");      // the extra quantity, 2000
    drv.tab();
    EXPECT_EQ(w.fixed[1]->text(), "7.50") << "quantity 2 is 2000 too";
    EXPECT_EQ(w.fixed[3]->text(), "10.00");
    EXPECT_EQ(w.fixed[0]->text(), "0.00");
    // Quantities at 0 are equal to each other.
    enter(*w.fixed[2], "3");
    drv.tab();
    EXPECT_EQ(w.fixed[4]->text(), "3.00");
    // OK runs the copy of the field it leaves first.
    enter(*w.fixed[2], "4");
    // Emptied so that it counts as uncharged again; with the earlier 3.00 in it the copy would
    // pass it over and the job would not get 4.00.
    w.fixed[4]->setText("");
    drv.click(*w.OKbtn);
    EXPECT_EQ(app.grec.qtyCharge(4), kb::Currency::fromCents(400));
    // Quantity 6 keeps the 7.50 it was typed with; the copies made from other fields did not touch
    // it.
    EXPECT_EQ(app.grec.qtyCharge(5), kb::Currency::fromCents(750));
}

// ---------------------------------------------------------------- OK and Back

TEST_F(MiscChargesTest, OkRefusesAnAdditionalChargeWithoutAFirst) {
    // An additional charge above zero needs a first charge that is not zero. One cent is enough to
    // be refused, while a negative additional charge or a negative first charge passes, and
    // "1,200" must count as a charge in spite of its comma.
    struct Case { int row; const char* first; const char* addl; bool refused; };
    const Case cases[] = {
        {1, "", "5", true},  {3, "0", "5", true},   {4, "", "0.01", true},
        {0, "0", "-2", false}, {2, "-1", "5", false}, {3, "1,200", "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.first + "/" + c.addl);
        // Reset for each case so that 1.00 means nothing was stored and 99.00 means the window was
        // stored.
        app.grec.set_deliveryCharge(kb::Currency::fromCents(100));
        miscCharges& w = reach();
        w.firstM[c.row]->setText(c.first);
        w.addlm[c.row]->setText(c.addl);
        enter(*w.deliveryEF, "99");
        if (c.refused) {
            backend.dialogs.expectMsgBox("You cannot have an additional m charge without any charge for the first m.");
            drv.click(*w.OKbtn);
            EXPECT_EQ(window(), &w);
            // The refusal comes before anything is written: the 99 typed for delivery does not
            // reach the job.
            EXPECT_EQ(app.grec.deliveryCharge(), kb::Currency::fromCents(100));
            EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
            // Back leads to the paper window.
            drv.click(*w.backBtn);
            ASSERT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
            // Closed so that the next case starts from the Window menu without the step this one
            // left open.
            app.findWindow<kb::paperSpecs>()->close();
        } else {
                    drv.click(*w.OKbtn);
            EXPECT_EQ(window(), nullptr);
            EXPECT_EQ(app.grec.deliveryCharge(), kb::Currency::fromCents(9900));
        }
    }
}

// OK on a sheet job does more than store the fields: it refreshes the quantities and prices the
// job again.
TEST_F(MiscChargesTest, OkRepricesASheetJobAndStoresTheWindow) {
    kb::njobRec& g = app.grec;
    // A price of 42.00 that the new pricing must replace. Without it the zero expected at the end
    // would prove nothing.
    for (int k = 1; k <= 6; ++k) g.set_price(k, kb::Currency::fromCents(4200));
    miscCharges& w = reach();
    enter(*w.miscDesc4, "Special delivery");
    enter(*w.firstM[3], "25");
    enter(*w.miscDesc6, "Inserts");
    drv.choose(*w.statusPop, 2);
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(g.miscLineDesc(3), "Special delivery");
    EXPECT_EQ(g.miscLineFirstPrice(3), kb::Currency::fromCents(2500));
    EXPECT_EQ(g.qtyChargeDesc(), "Inserts");
    // The stored status is the popup row plus one: row 2 becomes status 3.
    EXPECT_EQ(g.status(), 3);
    EXPECT_EQ(g.miscLinePreset(0), 1) << "a line left at its first entry stores 1";
    EXPECT_EQ(g.quantity(6), 2000) << "twice quantity 1 after the refresh";
    EXPECT_EQ(g.price(1), kb::Currency()) << "the job was priced again";
}

// Back and OK are tried in turn for each job type, each on a window opened afresh. Back must leave
// the job as it was; OK must store the delivery charge even when the job cannot be priced.
TEST_F(MiscChargesTest, OkAndBackByJobType) {
    // A job that cannot be priced (here: a booklet or large-format job
    // without its printer) says so once before the summary.
    // Back leads to the paper window where the job kind has one (back "paper"),
    // a large-format job to its media window.
    struct Case { const char* type; const char* ok; const char* back; const char* pricingMessage = nullptr; };
    // In ok, null means the summary must open, and an empty text means no summary is expected. In
    // back, "paper" and "media" name the window to find, while null or empty means neither of
    // them.
    const Case cases[] = {
        {"O", nullptr, "paper"},
        {"C", nullptr, "paper"},
        {"D", nullptr, "paper", "could not be priced"},
        {"X", nullptr, nullptr, "digital printer 0 is not one of"},
        {"L", nullptr, "media", "large-format printer 0 is not one of"},
        {"M", "", ""},   // the misc job window
        {"K", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        app.grec.set_jobType(c.type);
        app.grec.set_deliveryCharge(kb::Currency::fromCents(100));
        {
            // A scope of its own, because Back closes this window and the reference must not be
            // used after that. The OK half below gets a new one.
            miscCharges& w = kb::miscChargesInstance();
            w.showMiscCharges();
            enter(*w.deliveryEF, "5");
            // The null test comes first, as a std::string cannot be made from a null pointer.
            const bool toPaper = c.back && std::string(c.back) == "paper";
            const bool toMedia = c.back && std::string(c.back) == "media";
            if (c.back && *c.back && !toPaper && !toMedia) backend.dialogs.expectMsgBox(c.back);
            drv.click(*w.backBtn);
            EXPECT_EQ(window(), nullptr);
            EXPECT_EQ(app.findWindow<kb::paperSpecs>() != nullptr, toPaper);
            // A booklet goes back to its paper page.
            EXPECT_EQ(app.findWindow<kb::digBklt2>() != nullptr, std::string(c.type) == "X");
            // Done for each type, since this closes the window just if it is open and so needs no
            // condition.
            app.closeIfOpen<kb::digBklt2>();
            if (toPaper) app.findWindow<kb::paperSpecs>()->close();
            EXPECT_EQ(app.findWindow<kb::LFpaper>() != nullptr, toMedia);
            if (toMedia) app.findWindow<kb::LFpaper>()->close();
            EXPECT_EQ(app.grec.deliveryCharge(), kb::Currency::fromCents(100)) << "Back drops what was typed";
        }
        miscCharges& w = kb::miscChargesInstance();
        w.showMiscCharges();
        enter(*w.deliveryEF, "5");
        // Has to be expected before the click: the pricing runs inside OK and shows its message
        // there, ahead of the summary.
        if (c.pricingMessage) backend.dialogs.expectMsgBox(c.pricingMessage);
        // No message: the calculation summary opens.
        if (c.ok && *c.ok) backend.dialogs.expectMsgBox(c.ok);
        drv.click(*w.OKbtn);
        if (!c.ok) EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
        app.closeIfOpen<kb::calcSummary>();
        EXPECT_EQ(window(), nullptr);
        // 5.00 replaces the 1.00 set at the top for every type in the table, including the three
        // that report a pricing message.
        EXPECT_EQ(app.grec.deliveryCharge(), kb::Currency::fromCents(500));
    }
}

// One menu item leads to three windows by job type: "L" to LFmiscCharges, "M" to miscJob, and "D"
// to this one.
TEST_F(MiscChargesTest, TheWindowMenuRoutesByJobType) {
    app.grec.set_jobType("L");
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMiscCharges));
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::LFmiscCharges>(), nullptr) << "a large-format job has charges of its own";
    app.grec.set_jobType("M");
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMiscCharges));
    EXPECT_NE(app.findWindow<kb::miscJob>(), nullptr);
    app.closeIfOpen<kb::miscJob>();
    EXPECT_EQ(window(), nullptr);
    app.grec.set_jobType("D");
    reach();
    // The main menu item closes the window of a job that is not a misc job.
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMainMenu));
    EXPECT_EQ(window(), nullptr);
}

// The windows of the steps replace one another. Each part opens a window of a neighbouring step
// first, so that there is something to be closed.
TEST_F(MiscChargesTest, EachRoadClosesTheOtherStepsWindows) {
    // Window > Misc. Charges closes the paper window first.
    kb::showPaperspecs();
    reach();
    EXPECT_EQ(app.findWindow<kb::paperSpecs>(), nullptr);
    // Window > Paper Specs closes this window.
    EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowPaperSpecs));
    EXPECT_EQ(window(), nullptr);
    ASSERT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
    // The paper window's "<" closes the summary and this window, then shows
    // the job's specifications.
    kb::showMiscCharges();
    // The summary is made just so that the click after it has one to close; its contents do not
    // matter here.
    app.instance<kb::calcSummary>();
    drv.click(*app.findWindow<kb::paperSpecs>()->backBtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::paperSpecs>(), nullptr);
    EXPECT_NE(app.findWindow<kb::EnterSpecs>(), nullptr);
    // Back closes the summary and the specifications.
    kb::showMiscCharges();
    app.instance<kb::calcSummary>();
    drv.click(*window()->backBtn);
    EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::EnterSpecs>(), nullptr);
    EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr);
    // None of these moves may ask or tell the user something.
    EXPECT_TRUE(messages().empty());
}

// A window belongs to the job it was filled from. The four acts that would write into the job must
// each notice that another job is now current, say so, close the window and leave the bytes alone.
TEST_F(MiscChargesTest, AWindowOfAnotherJobWritesNothingIntoTheCurrentOne) {
    // Each act starts from a window filled for the old job. Remove needs a row to select, which is
    // why "Kept line" is put into the job before the loop.
    const std::pair<const char*, std::function<void(miscCharges&)>> acts[] = {
        {"Add", [this](miscCharges& m) { drv.click(*m.aa.addBtn); }},
        {"Remove", [this](miscCharges& m) {
             drv.clickCell(*m.aa.chargedAAList, 0);
             drv.click(*m.aa.removeBtn);
         }},
        {"a preset", [this](miscCharges& m) { drv.choose(*m.miscPop[0], 1); }},
        {"OK", [this](miscCharges& m) { drv.click(*m.OKbtn); }},
    };
    app.grec.editAaCharge(1, [](kb::aaMiscrec& l) { l.set_desc("Kept line"); });
    std::int32_t number = 70;
    for (const auto& [name, act] : acts) {
        SCOPED_TRACE(name);
        miscCharges& w = reach();
        enter(*w.aa.aaDesc, "Old job's change");
        enter(*w.aa.aaDate, kb::Date::now().shortDate());
        enter(*w.deliveryEF, "40");
        // Another job is recalled while the window stays open.
        app.anotherJob();
        // The number goes up on each round, so the job in hand differs from the one the window was
        // filled with just above.
        app.grec.set_jobNumber(++number);
        // Copied after the switch and the new number, so a difference found later can come from
        // the act alone.
        const std::string current = app.grec.StringValue(false);
        backend.dialogs.expectMsgBox(kb::kAnotherJobMessage);
        act(w);
        EXPECT_EQ(app.grec.StringValue(false), current);
        EXPECT_EQ(window(), nullptr) << "the window closes";
        EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
        // Nothing pending means the expected message really was shown, not merely allowed.
        EXPECT_EQ(backend.dialogs.pending(), 0u);
    }
    // Filled again for the job in hand, the window stores into it.
    miscCharges& again = reach();
    addLine(again, "This job's change");
    EXPECT_EQ(app.grec.aaCharges(2).desc(), "This job's change");
}

// ---------------------------------------------------------------- alteration lines

TEST_F(MiscChargesTest, ChoosingAPresetAndAddingIt) {
    kb::njobRec& g = app.grec;
    g.editAaCharge(1, [](kb::aaMiscrec& l) { l.set_desc("First line"); });
    g.editAaCharge(2, [](kb::aaMiscrec& l) { l.set_desc("Second line"); });
    miscCharges& w = reach();
    drv.clickCell(*w.aa.availableAAList, 0);
    // 1 after a click in the available list, 2 after one in the charged list, and 0 again once a
    // line has been re-saved.
    EXPECT_EQ(w.aa.glastList, 1);
    EXPECT_EQ(w.aa.aaQty->text(), "1.00");
    EXPECT_EQ(w.aa.aaDesc->text(), "Text changes");
    EXPECT_EQ(w.aa.aaEach->text(), "12.50");
    EXPECT_EQ(w.aa.aaExt->text(), "12.50");
    EXPECT_EQ(w.aa.aaDate->text(), kb::Date::now().shortDate());
    // The focus goes to the quantity with its text replaced by the next typing: "3" makes 3 and
    // not 1.003, and the extension follows at once as 3 x 12.50 = 37.50.
    EXPECT_EQ(w.focus(), w.aa.aaQty);
    drv.type("3");
    EXPECT_EQ(w.aa.aaExt->text(), "37.50");
    drv.click(*w.aa.aaBtn);
    drv.click(*w.aa.addBtn);
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 3);
    EXPECT_EQ(w.aa.chargedAAList->cell(2, 2), "Text changes");
    EXPECT_EQ(w.aa.chargedAAList->cell(2, 3), "37.50");
    EXPECT_EQ(w.aa.chargedAAList->listIndex(), -1);
    // Line 3: quantity 300, price each 6250, amount 18750, the AA mark.
    EXPECT_EQ(lineHex(3, 4, 4), "00 00 01 2C");
    EXPECT_EQ(lineHex(3, 8, 4), "00 00 18 6A");
    EXPECT_EQ(lineHex(3, 16, 4), "00 00 49 3E");
    // Text is stored as a length byte and its characters: 0C is 12, the length of "Text changes".
    EXPECT_EQ(lineHex(3, 24, 13), "0C 54 65 78 74 20 63 68 61 6E 67 65 73");
    // The text at 228 is a single blank, length 1 and a space, and not an empty text.
    EXPECT_EQ(lineHex(3, 228, 2), "01 20");
    // The last six bytes of the line, as 270 + 6 = 276: the mark as a two-byte 1, then zeros.
    EXPECT_EQ(lineHex(3, 270, 6), "00 01 00 00 00 00");
    // The cast gives the list one element type, as aaDesc is of a type derived from TextField.
    for (kb::ui::TextField* f : {w.aa.aaQty, static_cast<kb::ui::TextField*>(w.aa.aaDesc), w.aa.aaEach, w.aa.aaExt,
                                 w.aa.aaDate, w.aa.aaTime})
        EXPECT_EQ(f->text(), "");
    EXPECT_FALSE(w.aa.aaBtn->value());
    EXPECT_EQ(w.aa.addBtn->caption(), "Add");
}

// One rule for scaled values in both programs: the exact decimal product,
// rounded half away from zero (a binary product stored 1.15 as 114 and 2.01 as
// 1004); and the numbers typed stay as typed when the focus leaves.
TEST_F(MiscChargesTest, NumbersOfAnEntryAreScaledByTheOneRule) {
    miscCharges& w = reach();
    addLine(w, "Scaling", "1.15", "2.01");
    EXPECT_EQ(app.grec.aaCharges(1).qty100(), 115);
    EXPECT_EQ(app.grec.aaCharges(1).sell500(), 1005);
    // The amount is rounded to cents before it is scaled: 2.3115 becomes 2.31, and 2.31 x 500 =
    // 1155. Scaling the unrounded product would give 1156.
    EXPECT_EQ(app.grec.aaCharges(1).amount16x500(), 1155) << "1.15 x 2.01 = 2.3115, shown 2.31";
    EXPECT_EQ(app.grec.aaCharges(1).date(), 3'800'000'000u - 3'800'000'000u % 86400u + 0u)
        << "the date as typed, at the start of its day";
    EXPECT_EQ(app.grec.aaCharges(1).timeText(), "10:15");

    // 1.125 x 8.125 is 9.140625: the patterns would have made it 1.13 x 8.13.
    addLine(w, "Typed", "1.125", "8.125");
    EXPECT_EQ(w.aa.aaQty->text(), "") << "the entry is cleared after Add";
    // Both halves go up: 1.125 x 100 = 112.5 gives 113, and 8.125 x 500 = 4062.5 gives 4063. The
    // amount comes from the typed numbers, so 9.140625 is 9.14 and 9.14 x 500 = 4570.
    EXPECT_EQ(app.grec.aaCharges(2).qty100(), 113);
    EXPECT_EQ(app.grec.aaCharges(2).sell500(), 4063);
    EXPECT_EQ(app.grec.aaCharges(2).amount16x500(), 4570) << "9.14, not 9.19";
}

// Leaving a field must not reformat it to two decimals, since the extension is worked out from the
// text and would change with it. The extension itself is shown in cents.
TEST_F(MiscChargesTest, TypedNumbersStayAsTypedWhenTheFocusLeaves) {
    miscCharges& w = reach();
    enter(*w.aa.aaQty, "1.125");
    enter(*w.aa.aaEach, "8.125");
    drv.tab();
    EXPECT_EQ(w.aa.aaQty->text(), "1.125");
    EXPECT_EQ(w.aa.aaEach->text(), "8.125");
    EXPECT_EQ(w.aa.aaExt->text(), "9.14");
}

// The one reader of numbers: the locale's grouping is no end of a number here
// either ("1,200" was read as 1).
TEST_F(MiscChargesTest, GroupedNumbersAreReadWhole) {
    miscCharges& w = reach();
    enter(*w.firstM[0], "1,200");
    enter(*w.addlm[0], "1,000.50");
    enter(*w.deliveryEF, "2,500");
    drv.click(*w.OKbtn);
    // Stops the test if OK was refused, and prints the message that explains it.
    ASSERT_EQ(window(), nullptr) << (messages().empty() ? "" : messages().front());
    EXPECT_EQ(app.grec.miscLineFirstPrice(0), kb::Currency::fromCents(120000));
    EXPECT_EQ(app.grec.miscLineAddlPrice(0), kb::Currency::fromCents(100050));
    EXPECT_EQ(app.grec.deliveryCharge(), kb::Currency::fromCents(250000));
}

// Add checks the entry before it writes. A refusal leaves both the job and the typed entry as they
// were, so the user can correct it.
TEST_F(MiscChargesTest, AnEntryThatCannotBeStoredIsRefused) {
    miscCharges& w = reach();
    const std::string before = app.grec.StringValue(false);
    // Three characters are the minimum because a line with a shorter description counts as free
    // and would not be listed.
    enter(*w.aa.aaDesc, "AB");
    enter(*w.aa.aaDate, kb::Date::now().shortDate());
    backend.dialogs.expectMsgBox("Please enter a description of at least 3 characters!");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(w.aa.aaDesc->text(), "AB") << "the entry stays";

    enter(*w.aa.aaDesc, "Film output");
    // The description is long enough now, so the date is the one thing left to refuse.
    enter(*w.aa.aaDate, "soon");
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(w.aa.aaDesc->text(), "Film output");
    EXPECT_EQ(app.grec.StringValue(false), before) << "nothing stored";
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 0);

    // Tab out of a date that is not one keeps the focus; a click elsewhere does not check.
    drv.focus(*w.aa.aaDate);
    // Tab has its own check with its own wording, apart from the one Add makes.
    backend.dialogs.expectMsgBox("Bad date format!");
    drv.tab();
    EXPECT_EQ(w.focus(), w.aa.aaDate);
}

TEST_F(MiscChargesTest, TwelveLinesAtMost) {
    miscCharges& w = reach();
    for (int k = 1; k <= 12; ++k) addLine(w, "Line " + std::to_string(k));
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 12);
    EXPECT_TRUE(messages().empty());
    enter(*w.aa.aaDesc, "Thirteenth");
    enter(*w.aa.aaDate, kb::Date::now().shortDate());
    backend.dialogs.expectMsgBox("Maximum of 12 AA/Misc. charges has been reached.");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(w.aa.aaDesc->text(), "Thirteenth");
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 12);
}

// Follows one full job through selecting, re-saving and removing. The later steps count on the
// rows the earlier ones left, so the order of the parts matters.
TEST_F(MiscChargesTest, SelectingReSavingAndRemovingLines) {
    kb::njobRec& g = app.grec;
    g.editAaCharge(1, [](kb::aaMiscrec& l) {
        l.set_desc("Half hour");
        // Stored in hundredths and 500ths: 250 is 2.50, 6000 is 12.00 each, and 15000 is 30.00.
        l.set_qty100(250);
        l.set_sell500(6000);
        l.set_amount16x500(15000);   // 30.00, as stored
        l.set_notes("rush");
        l.set_isAA(1);
    });
    miscCharges& w = reach();
    for (int k = 2; k <= 12; ++k) addLine(w, "Line " + std::to_string(k), "1", std::to_string(k));
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 12);

    drv.clickCell(*w.aa.chargedAAList, 0);
    EXPECT_EQ(w.aa.glastList, 2);
    EXPECT_EQ(w.aa.resaveLine(), 1);
    EXPECT_EQ(w.aa.aaQty->text(), "2.50");
    EXPECT_EQ(w.aa.aaEach->text(), "12.00");
    EXPECT_EQ(w.aa.aaExt->text(), "30.00");
    EXPECT_EQ(w.aa.aaNotes->text(), "rush");
    EXPECT_TRUE(w.aa.aaBtn->value());
    EXPECT_EQ(w.aa.addBtn->caption(), "Resave");

    // Re-saving writes the same line and goes back to adding.
    enter(*w.aa.aaDesc, "Hour and a half");
    enter(*w.aa.aaQty, "1.5");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(g.aaCharges(1).desc(), "Hour and a half");
    // 1.5 x 12.00 = 18.00, and 18.00 x 500 = 9000.
    EXPECT_EQ(g.aaCharges(1).amount16x500(), 9000);
    EXPECT_EQ(w.aa.chargedAAList->cell(0, 2), "Hour and a half");
    EXPECT_EQ(w.aa.addBtn->caption(), "Add");
    EXPECT_EQ(w.aa.glastList, 0);
    // A second click cannot write the empty entry over the line: it adds,
    // and the twelve lines are all in use.
    backend.dialogs.expectMsgBox("Maximum of 12 AA/Misc. charges has been reached.");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(g.aaCharges(1).desc(), "Hour and a half");

    // Remove with no row selected does nothing.
    drv.click(*w.aa.removeBtn);
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 12);

    // Removing line 1 of twelve moves the others up, every byte of them.
    const std::string img = g.StringValue(false);
    drv.clickCell(*w.aa.chargedAAList, 0);
    drv.click(*w.aa.removeBtn);
    const std::string after = g.StringValue(false);
    // Line k must now equal what line k + 1 was, over its full 276 bytes, so fields without a
    // control in the window have to move along too.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(after.substr(kAaOffset + kAaSize * k, kAaSize), img.substr(kAaOffset + kAaSize * (k + 1), kAaSize)) << k;
    // The line freed at the end holds a single blank as its description, which is too short to
    // count as a line in use.
    EXPECT_EQ(g.aaCharges(12).desc(), " ");
    EXPECT_EQ(g.aaCharges(12).date(), 0u);
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 11);
    EXPECT_EQ(w.aa.chargedAAList->listIndex(), -1);
    EXPECT_EQ(w.aa.aaDesc->text(), "");
    EXPECT_EQ(w.aa.addBtn->caption(), "Add");

    // The line removed is the row selected in this list, not the one last clicked.
    drv.clickCell(*w.aa.chargedAAList, 2);
    w.aa.chargedAAList->setListIndex(10);   // the highlight moved by keys
    drv.click(*w.aa.removeBtn);
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 10);
    EXPECT_EQ(g.aaCharges(3).desc(), "Line 4");
    EXPECT_EQ(g.aaCharges(10).desc(), "Line 11") << "Line 12, the selected row, is gone";
    EXPECT_EQ(g.aaCharges(11).desc(), " ");

    // The last present line only blanks.
    drv.clickCell(*w.aa.chargedAAList, 9);
    drv.click(*w.aa.removeBtn);
    EXPECT_EQ(g.aaCharges(10).desc(), " ");
    EXPECT_EQ(g.aaCharges(9).desc(), "Line 10");
    addLine(w, "Appended");
    EXPECT_EQ(g.aaCharges(10).desc(), "Appended");
}

// Calls the removal on a bare job without a window, to reach line numbers that no list row could
// give.
TEST(AAChargeGroupRemoval, ALineBeyondThePresentOnesMovesNothing) {
    kb::njobRec j;
    for (int k = 1; k <= 12; ++k) j.editAaCharge(k, [k](kb::aaMiscrec& l) { l.set_desc(k <= 3 ? "Line" + std::to_string(k) : " "); });
    j.editAaCharge(3, [](kb::aaMiscrec& l) {
        l.set_date(3'800'000'000u);
        l.set_timeText("10:15");
        l.set_notes("rush");
        l.set_amount16x500(500);
    });
    kb::AAChargeGroup::removeAA(j, 3);
    EXPECT_EQ(j.aaCharges(1).desc(), "Line1");
    EXPECT_EQ(j.aaCharges(2).desc(), "Line2");
    // A removed line is blank: date and numbers 0, every text one blank.
    const kb::aaMiscrec& gone = j.aaCharges(3);
    EXPECT_EQ(gone.date(), 0u);
    EXPECT_EQ(gone.amount16x500(), 0);
    for (const std::string& text : {gone.desc(), gone.notes(), gone.timeText(), gone.reserved228()})
        EXPECT_EQ(text, " ");
    kb::AAChargeGroup::removeAA(j, 7);
    EXPECT_EQ(j.aaCharges(2).desc(), "Line2");
    kb::AAChargeGroup::removeAA(j, 0);
    kb::AAChargeGroup::removeAA(j, 13);
    EXPECT_EQ(j.aaCharges(1).desc(), "Line1");
}

// ---------------------------------------------------------------- help tags

TEST_F(MiscChargesTest, HelpTagsFollowTheToggle) {
    miscCharges& w = reach();
    // The setting is read and not assumed, so the test holds whether the tags start shown or
    // hidden.
    const bool on = app.helpTagsOn;
    // Checks the tags for one state of the setting. The label and the OK button have no tag in
    // either state, so showing tags must not give them one.
    auto expectTags = [&](bool shown) {
        EXPECT_EQ(w.aa.aaBtn->helpTag().empty(), !shown);
        EXPECT_EQ(w.typeMinutes->helpTag(),
                  shown ? "Enter either time or money and one is calculated from the other based on the desktop "
                          "publishing rate." : "");
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(w.fixed[k]->helpTag(), shown ? "Enter an individual price for each of the quantities." : "");
        EXPECT_EQ(w.miscDesc6->helpTag(), shown ? "The name of the charge." : "");
        EXPECT_EQ(w.StaticText1->helpTag(), "");
        EXPECT_EQ(w.OKbtn->helpTag(), "");
    };
    expectTags(on);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    // One choice of the menu item must flip the setting once; handled twice, it would end where it
    // began.
    EXPECT_EQ(app.helpTagsOn, !on) << "flipped once";
    expectTags(!on);
    // The second choice proves the way back and also leaves the setting as the test found it.
    EXPECT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    expectTags(on);
}

}  // namespace
}  // namespace kbtest
