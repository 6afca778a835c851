// The Large Format Misc Charges window on a large-format job: its controls
// and keyboard order, the finishing rows priced from the shop's rates as the
// estimator chooses them, showing a job without changing it, what OK stores
// and where "<" leads, and the alteration lines with the bytes they leave.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "support/JobRecords.h"
#include "quoting/QuotingTestSupport.h"

#include "controls/MenuBar1.h"
#include "largeformat/LFmiscCharges.h"
#include "largeformat/LFpaper.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/calcSummary.h"

#include <tuple>

namespace kbtest {
namespace {

using kb::LFmiscCharges;
using K = kb::ui::ControlKind;
using kb::test::hexAt;

constexpr std::size_t kAaOffset = 3032;   // job line k starts at kAaOffset + 276 k
constexpr std::size_t kAaSize = 276;

class LFmiscChargesTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // The roll job the pricing works by hand: ten 24 x 36 in posters,
        // four grommets each (finishing operation 1), markup 50.
        kb::test::JobRecords rec;
        rec.loadSampleRollJob();
        app.grec = rec.job;
        app.std = rec.prod;
        app.extraStds = rec.module->extraStds;
        app.unitMode = 0;   // inches, whatever the machine's locale
        // The design charge uses these two. Dollars are minutes / 60 x rate / (1 - markup / 100),
        // so 30 minutes make 30.00 of cost and 60.00 of price. Finishing takes its markup from
        // extraStds.
        app.std.set_dtpRate(60.0);
        app.std.set_markup(50.0f);
        kb::extraStdsRec& x = app.extraStds;
        // All the misc names are blanked first, so that the popup shows just the names set below,
        // whatever the sample records hold.
        for (int k = 0; k <= 42; ++k) x.set_miscName(k, "");
        x.set_lfFinishName(1, "Grommets");
        // A by-area rate costs setup + (labor + material) x area. A 24 x 36 in poster is 6 sq.
        // ft., so its first-poster price is 2 x (10 + 2 x 6) = 44.00, where the 2 comes from the
        // finishing markup.
        x.set_lfFinishName(2, "Laminate");   // by area
        x.set_lfFinishSetup(2, 10.0);
        x.set_lfFinishLabor(2, 1.5);
        x.set_lfFinishMaterial(2, 0.5);
        // The same form per square metre: 600 x 900 mm is 0.54, so one poster is 2 x (10 + 20 x
        // 0.54) = 41.60.
        x.set_lfFinishName(3, "Mount");      // by area, metric rates
        x.set_lfFinishSetup(3, 10.0);
        x.set_lfFinishLabor(3, 15.0);
        x.set_lfFinishMaterial(3, 5.0);
        // Names sit one slot above their preset's other values: preset 1 is named in slot 2 but
        // keeps its basis and prices in slot 1. Slot 1 names popup row 0, the row that charges
        // nothing.
        x.set_miscName(1, "No misc charge");
        x.set_miscName(2, "Tickets");        // preset 1: by the set
        x.set_miscBasis(1, 4);
        // The first, additional and minimum charges are in cents, so 2500 shows as 25.00 in the
        // window.
        x.set_miscFirstM(1, 2500);
        x.set_miscAddlM(1, 1000);
        x.set_miscQtyInSet(1, 50);
        x.set_miscMinimum(1, 1500);
        x.set_miscName(3, "Drilling");       // preset 2
        x.set_miscBasis(2, 3);
        // Blanking the alteration presets leaves one known entry. The window lists entries 1 to
        // 39, blank ones too, so entry 1 appears as list row 0.
        for (int e = 0; e < 40; ++e) app.gAAmisc[e] = kb::aaMiscrec();
        app.gAAmisc[1].set_desc("Text changes");
        // The price is held as 500 times the amount: 6250 / 500 = 12.50.
        app.gAAmisc[1].set_sell500(6250);

        kb::njobRec& g = app.grec;
        g.set_jobNumber(77);
        g.set_status(1);
        // A hundred posters replace the ten of the sample, so the grommets total 2 x (5 + 0.35 x 4
        // x 100) = 290.00 in these tests.
        g.set_quantity(1, 100);
    }

    LFmiscCharges* window() { return app.findWindow<LFmiscCharges>(); }

    // Window > Misc. Charges on a large-format job.
    LFmiscCharges& reach() {
        // EXPECT is used here because the ASSERT macros can only return from a function without a
        // result.
        EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowMiscCharges));
        LFmiscCharges* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
    // The whole job as its record bytes. Comparing two of these strings catches a change to any
    // field that is stored, including ones a test doesn't name. Numbers appear high byte first.
    std::string job() const { return app.grec.StringValue(false); }
    // Reads n bytes of alteration line k, starting off bytes into it. For k = 1 and off = 4 that
    // is byte 3032 + 276 + 4 = 3312 of the job.
    std::string lineHex(int k, std::size_t off, std::size_t n) const {
        return hexAt(job(), kAaOffset + kAaSize * k + off, n);
    }

    // Fills in a line of 2 at 10, worth 20.00, and clicks Add. It checks nothing itself, so tests
    // can also use it for entries that must be refused; those have to announce the expected
    // message before calling it.
    void addLine(LFmiscCharges& w, const std::string& desc, const std::string& date) {
        enter(*w.aa.aaQty, "2");
        enter(*w.aa.aaDesc, desc);
        enter(*w.aa.aaEach, "10");
        enter(*w.aa.aaDate, date);
        enter(*w.aa.aaTime, "10:15");
        drv.click(*w.aa.addBtn);
    }
    // A fixed moment, written by the program's own short date format, so the typed date follows
    // the form that format gives and doesn't depend on the day of the run.
    static std::string aDate() { return kb::Date::fromSeconds(3'800'000'000LL).shortDate(); }
};

// ---------------------------------------------------------------- the window as built

TEST_F(LFmiscChargesTest, ControlsAndKeyboardOrder) {
    LFmiscCharges& w = reach();
    EXPECT_EQ(w.title(), "Large Format Misc Charges");
    EXPECT_EQ(w.width(), 721);
    EXPECT_EQ(w.height(), 530);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.aa.aaDesc->maxLength, 40);
    EXPECT_EQ(w.aa.aaNotes->maxLength, 150);
    EXPECT_EQ(w.miscDesc4->maxLength, 35);
    EXPECT_EQ(w.firstM[1], nullptr);
    EXPECT_EQ(w.addlm[2], nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w.first[i]->readOnly()) << "the finishing amounts are the shop's rates";
        EXPECT_TRUE(w.total[i]->readOnly());
    }

    // Each entry gives name, kind, caption, left, top, width and height. Rectangle1, for instance,
    // starts at 525 and is 5 high, which ends it on the window's 530.
    std::vector<ControlSpec> table = {
        {"typeDollars", K::TextField, {}, 90, 20, 60, 22},
        {"typeMinutes", K::TextField, {}, 158, 20, 60, 22},
        {"deliveryEF", K::TextField, {}, 333, 20, 60, 22},
        {"statusPop", K::PopupMenu, {}, 499, 20, 199, 20},
        {"Rectangle1", K::Rectangle, {}, 0, 525, 721, 5},
        {"Rectangle3", K::Rectangle, {}, 22, 50, 679, 216},
        {"StaticText6", K::Label, "Available pre-press and large format charges", 44, 58, 265, 13},
        {"StaticText7", K::Label, "Charges for this job", 394, 58, 200, 13},
        {"StaticText8", K::Label, "Qty", 44, 180, 30, 20},
        {"StaticText9", K::Label, "Date", 44, 210, 30, 20},
        {"StaticText10", K::Label, "Desc.", 160, 180, 35, 20},
        {"StaticText11", K::Label, "Ea.", 469, 180, 21, 20},
        {"StaticText12", K::Label, "Ext.", 585, 180, 26, 20},
        {"StaticText13", K::Label, "Time", 160, 210, 35, 20},
        {"StaticText14", K::Label, "Notes", 296, 210, 37, 20},
        {"availableAAList", K::ListBox, {}, 44, 75, 265, 97},
        {"aaQty", K::TextField, {}, 76, 179, 60, 22},
        {"aaDesc", K::TextField, {}, 199, 179, 253, 22},
        {"aaEach", K::TextField, {}, 499, 178, 60, 22},
        {"aaExt", K::TextField, {}, 620, 178, 60, 22},
        {"aaDate", K::TextField, {}, 76, 209, 75, 22},
        {"aaTime", K::TextField, {}, 199, 209, 75, 22},
        {"aaNotes", K::TextField, {}, 343, 209, 337, 22},
        {"aaBtn", K::CheckBox, "AA not on original quote", 199, 237, 185, 20},
        {"addBtn", K::BevelButton, "Add", 469, 237, 80, 20},
        {"removeBtn", K::BevelButton, "Remove", 600, 237, 80, 20},
        {"chargedAAList", K::ListBox, {}, 317, 75, 363, 97},
        {"Rectangle2", K::Rectangle, {}, 716, 0, 5, 530},
        {"finishPop[0]", K::PopupMenu, {}, 25, 310, 327, 22},
        {"StaticText1", K::Label, "Qty x Parts", 361, 458, 65, 20},
        {"perPoster[0]", K::TextField, {}, 435, 310, 60, 22},
        {"StaticText2", K::Label, "Design/Layout", 84, 2, 140, 16},
        {"first[0]", K::TextField, {}, 516, 310, 80, 22},
        {"StaticText3", K::Label, "min.", 224, 21, 37, 20},
        {"total[0]", K::TextField, {}, 620, 310, 80, 22},
        {"StaticText4", K::Label, "Delivery", 276, 20, 52, 20},
        {"finishPop[1]", K::PopupMenu, {}, 25, 344, 327, 22},
        {"StaticText5", K::Label, "Status:", 448, 20, 44, 20},
        {"perPoster[1]", K::TextField, {}, 435, 344, 60, 22},
        {"StaticText15", K::Label, "Finishing Description", 25, 284, 327, 20},
        {"first[1]", K::TextField, {}, 516, 344, 80, 22},
        {"StaticText16", K::Label, "Based on", 364, 288, 65, 16},
        {"total[1]", K::TextField, {}, 620, 344, 80, 22},
        {"StaticText17", K::Label, "# in set", 437, 400, 60, 16},
        {"FirstUnit", K::Label, "1st m, fixed\ror 1st set", 518, 392, 80, 26},
        {"SecondUnit", K::Label, "addl. m or\raddl. set", 620, 392, 80, 26},
        {"based[0]", K::Label, {}, 361, 424, 65, 20},
        {"LFbased[0]", K::Label, {}, 364, 312, 65, 20},
        {"StaticText22", K::Label, "$", 73, 21, 12, 20},
        {"miscPop[0]", K::PopupMenu, {}, 22, 422, 327, 22},
        {"miscSet[0]", K::TextField, {}, 437, 422, 60, 22},
        {"firstM[0]", K::TextField, {}, 518, 422, 80, 22},
        {"addlm[0]", K::TextField, {}, 620, 422, 80, 22},
        {"miscDesc4", K::TextField, {}, 22, 456, 327, 22},
        {"firstM[3]", K::TextField, {}, 518, 456, 80, 22},
        {"addlm[3]", K::TextField, {}, 620, 456, 80, 22},
        {"postersSqFt", K::Label, "Qty", 435, 288, 60, 16},
        {"StaticText18", K::Label, "first poster", 516, 288, 80, 16},
        {"StaticText19", K::Label, "Total", 620, 288, 80, 16},
        {"LFbased[1]", K::Label, {}, 364, 346, 65, 20},
        {"Line1", K::Line, {}, 10, 384, 700, 1},
        {"StaticText20", K::Label, "Misc Charge Description", 22, 396, 327, 20},
        {"backBtn", K::BevelButton, "<", 597, 492, 20, 22},
        {"OKbtn", K::BevelButton, "OK", 621, 491, 80, 22},
    };
    // Counts the table itself, so that an entry lost while editing it is reported apart from
    // differences in the window.
    EXPECT_EQ(table.size(), 64u);
    expectInventory(w, table);
    // The read-only amounts keep their place in the order, while the push buttons are not tab
    // stops. The finishing fields come after the alteration controls, and the typed charge comes
    // last.
    expectTabOrder(w, {"typeDollars", "typeMinutes", "deliveryEF", "statusPop", "availableAAList", "aaQty",
                       "aaDesc", "aaEach", "aaExt", "aaDate", "aaTime", "aaNotes", "aaBtn", "chargedAAList",
                       "finishPop[0]", "perPoster[0]", "first[0]", "total[0]", "finishPop[1]", "perPoster[1]",
                       "first[1]", "total[1]", "miscPop[0]", "miscSet[0]", "firstM[0]", "addlm[0]", "miscDesc4",
                       "firstM[3]", "addlm[3]"});
}

TEST_F(LFmiscChargesTest, HelpTagsFollowTheToggle) {
    LFmiscCharges& w = reach();
    // The test starts from whichever setting the application has and toggles twice, so it holds
    // for both and ends where it began.
    const bool on = app.helpTagsOn;
    // The tag is read afresh at each call, because the command must change the tags of a window
    // that is already open.
    auto tagged = [&w] { return w.finishPop[1]->helpTag() == "Choose a preset large format bindery operation."; };
    EXPECT_EQ(tagged(), on);
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(tagged(), !on);
    EXPECT_EQ(app.helpTagsOn, !on) << "one command switches the tags once";
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(tagged(), on);
    if (on) {
        EXPECT_EQ(w.perPoster[0]->helpTag().substr(0, 26), "For per unit operations, t");
    }
}

// ---------------------------------------------------------------- finishing rows

TEST_F(LFmiscChargesTest, FinishingPricedFromTheShopsRates) {
    struct Case {
        const char* name;
        int operation;          // row of the popup
        int unitMode;
        float width, length;
        int quantity, parts;
        const char* units;      // typed into perPoster, or null
        const char* first;
        const char* total;
        const char* basis;
        bool unitsEnabled;
    };
    // Parts are in tenths of a version, so 100 posters at 25 make 250 pieces: 2 x (10 + 12 x 250)
    // = 6020.00. Two versions with 4 grommets each make 2 x (5 + 0.35 x 4 x 200) = 570.00. Setup
    // is charged once per run, which is why a missing size or count still leaves 20.00 or 10.00.
    const Case cases[] = {
        {"by area, inches", 2, 0, 24, 36, 100, 10, nullptr, "44.00", "2420.00", "per Sq. Ft.", false},
        {"by area, 2.5 versions", 2, 0, 24, 36, 100, 25, nullptr, "44.00", "6020.00", "per Sq. Ft.", false},
        {"each, 4 units, two parts", 1, 0, 24, 36, 100, 20, "4", "12.80", "570.00", "per poster", true},
        {"each, units erased", 1, 0, 24, 36, 100, 10, "", "10.00", "10.00", "per poster", true},
        {"by area, metric", 3, 2, 600, 900, 50, 10, nullptr, "41.60", "1100.00", "per Sq. Meter", false},
        {"by area, metric 15", 3, 15, 600, 900, 50, 10, nullptr, "41.60", "1100.00", "per Sq. Meter", false},
        {"by area, metric 108", 3, 108, 600, 900, 50, 10, nullptr, "41.60", "1100.00", "per Sq. Meter", false},
        {"by area, no size", 2, 0, 0, 0, 100, 10, nullptr, "20.00", "20.00", "per Sq. Ft.", false},
        {"none", 0, 0, 24, 36, 100, 10, nullptr, "0.00", "0.00", " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.unitMode = c.unitMode;
        app.grec.set_finishedWidth(c.width);
        app.grec.set_finishedLength(c.length);
        app.grec.set_quantity(1, c.quantity);
        app.grec.set_parts(c.parts);
        LFmiscCharges& w = reach();
        // Taken after the window opens but before row 0 changes, so the later comparison shows
        // that choosing in one row does not reprice the other.
        const std::string row1First = w.first[1]->text();
        drv.choose(*w.finishPop[0], c.operation);
        // A null leaves the count as the window set it, while an empty string erases it. The two
        // differ: an erased count prices as zero units and leaves only the setup.
        if (c.units) enter(*w.perPoster[0], c.units);
        EXPECT_EQ(w.first[0]->text(), c.first);
        EXPECT_EQ(w.total[0]->text(), c.total);
        EXPECT_EQ(w.LFbased[0]->text(), c.basis);
        EXPECT_EQ(w.perPoster[0]->enabled(), c.unitsEnabled);
        if (c.operation == 0) {
            EXPECT_EQ(w.perPoster[0]->text(), "0");
        }
        EXPECT_EQ(w.first[1]->text(), row1First) << "the other row stays";
        // Closing makes the next case open a window on its own job values.
        w.close();
    }
}

TEST_F(LFmiscChargesTest, AnOperationOutsideTheTableOrAFullMarkupShowsNoAmounts) {
    // A preset beyond the forty operations selects nothing and reads nothing.
    app.grec.set_miscLinePreset(1, 60);
    // A stored preset is the popup row plus 1, so 1 to 41 are the valid values. The two rows show
    // how each end is treated: 60 gives no selection and blank amounts, while -3 falls back to
    // "none" with amounts of 0.00.
    app.grec.set_miscLinePreset(2, -3);
    LFmiscCharges& w = kb::LFmiscChargesInstance();
    w.showMiscCharges();
    EXPECT_EQ(w.finishPop[0]->listIndex(), -1);
    EXPECT_EQ(w.first[0]->text(), "");
    EXPECT_EQ(w.total[0]->text(), "");
    EXPECT_FALSE(w.perPoster[0]->enabled());
    EXPECT_EQ(w.finishPop[1]->listIndex(), 0) << "a preset below 1 is no finishing";
    EXPECT_EQ(w.total[1]->text(), "0.00");

    // A markup of 100 or more leaves no cost in the price.
    for (int markup : {100, 150}) {
        // The price is cost / (1 - markup / 100), which divides by zero at 100 and turns negative
        // at 150. The new markup counts from the next choice in the popup, without showing the
        // window again.
        app.extraStds.set_lfMarkup(markup);
        drv.choose(*w.finishPop[0], 2);
        EXPECT_EQ(w.LFbased[0]->text(), "per Sq. Ft.");
        EXPECT_EQ(w.first[0]->text(), "") << markup;
        EXPECT_EQ(w.total[0]->text(), "") << markup;
        // Going back to "none" makes choosing row 2 in the next round a real change of selection.
        drv.choose(*w.finishPop[0], 0);
    }
}

// ---------------------------------------------------------------- showing a job

TEST_F(LFmiscChargesTest, ShowingAJobLeavesItAsItWas) {
    kb::njobRec& g = app.grec;
    g.set_designCharge(kb::Currency::fromCents(1250));
    g.set_status(9);   // "Misc jobs" on a large-format job shows "Press"
    g.editAaCharge(1, [](kb::aaMiscrec& l) { l.set_desc("Proof changes"); l.set_amount16x500(10000); });
    g.editAaCharge(2, [](kb::aaMiscrec& l) { l.set_desc("AB"); });   // two characters: not listed
    // Preset 42 is the popup's last row, 41. Its name in the shop's table is blank here, so the
    // text shown has to come from the job line.
    g.set_miscLinePreset(0, 42);
    g.set_miscLineDesc(0, "Special folding");
    g.set_miscLineFirstPrice(0, kb::Currency::fromCents(1234));
    // Basis 3, minimum 99 and set size 7 are values the window must not take over for this preset.
    // It works with basis 1, a set of 1 and a minimum equal to the first charge, 1234 cents, yet
    // leaves the job's own values alone.
    g.set_miscLineBasis(0, 3);
    g.set_miscLineMinimum(0, 99);
    g.set_miscLineSetSize(0, 7);
    g.set_miscLineFirstPrice(1, kb::Currency::fromCents(9999));   // stale amounts
    g.set_miscLinePreset(2, 3);
    g.set_miscLineDesc(3, "Rush fee");
    g.set_miscLineFirstPrice(3, kb::Currency::fromCents(1500));
    g.set_miscLineAddlPrice(3, kb::Currency::fromCents(200));
    // Taken once the job is fully set up and before the window opens, so every later comparison
    // covers the showing alone.
    const std::string before = job();

    LFmiscCharges& w = reach();
    // All 39 entries are listed, blank ones included, which keeps row r on preset r + 1.
    EXPECT_EQ(w.aa.availableAAList->listCount(), 39);
    EXPECT_EQ(w.aa.availableAAList->cell(0, 0), "Text changes");
    EXPECT_EQ(w.aa.availableAAList->cell(0, 1), "12.50");
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(w.aa.chargedAAList->cell(0, 3), "20.00");
    EXPECT_EQ(w.typeDollars->text(), "12.50");
    EXPECT_EQ(w.typeMinutes->text(), "6") << "12.50 x 60 / (2 x 60) = 6.25";
    EXPECT_EQ(w.deliveryEF->text(), "25.00");
    EXPECT_EQ(w.statusPop->text(), "Press");
    ASSERT_EQ(w.miscPop[0]->listCount(), 42);
    EXPECT_EQ(w.miscPop[0]->listIndex(), 41);
    EXPECT_EQ(w.miscPop[0]->text(), "Special folding");
    EXPECT_EQ(w.firstM[0]->text(), "12.34");
    EXPECT_EQ(w.miscSet[0]->text(), "1");
    EXPECT_EQ(w.based[0]->text(), "Qty x Parts");
    EXPECT_EQ(w.lineBasis(), 1);
    EXPECT_EQ(w.lineMinimum(), 1234);
    // The forty operations plus "none" in front of them.
    ASSERT_EQ(w.finishPop[0]->listCount(), 41);
    EXPECT_EQ(w.finishPop[0]->list(0), "none");
    EXPECT_EQ(w.finishPop[0]->text(), "Grommets");
    EXPECT_EQ(w.perPoster[0]->text(), "4");
    EXPECT_TRUE(w.perPoster[0]->enabled());
    EXPECT_EQ(w.first[0]->text(), "12.80") << "recomputed: 2 x (5 + 0.35 x 4)";
    EXPECT_EQ(w.total[0]->text(), "290.00");
    EXPECT_EQ(w.finishPop[1]->text(), "Laminate");
    EXPECT_EQ(w.LFbased[1]->text(), "per Sq. Ft.");
    EXPECT_EQ(w.total[1]->text(), "2420.00");
    EXPECT_EQ(w.miscDesc4->text(), "Rush fee");
    EXPECT_EQ(w.firstM[3]->text(), "15.00");
    EXPECT_EQ(w.addlm[3]->text(), "2.00");
    EXPECT_EQ(job(), before) << "showing wrote into the job";

    // Showing again gives the same rows; "<" leaves the job as it was too.
    w.showMiscCharges();
    // The popups must be emptied before they are filled again; otherwise a second showing would
    // double their rows and shift the link between row and preset.
    EXPECT_EQ(w.miscPop[0]->listCount(), 42);
    EXPECT_EQ(w.statusPop->listCount(), 9);
    // This leaves a pending change in the window, so that "<" has something to discard.
    drv.choose(*w.miscPop[0], 1);
    EXPECT_EQ(w.lineBasis(), 4);
    drv.click(*w.backBtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.frontWindow(), app.findWindow<kb::LFpaper>()) << "\"<\" goes back to the media";
    // The job is compared after the media window has opened and closed, so a write by that window
    // would show here as well.
    app.closeIfOpen<kb::LFpaper>();
    EXPECT_EQ(job(), before) << "\"<\" wrote into the job";
}

TEST_F(LFmiscChargesTest, ANewJobShowsEmptyRows) {
    kb::njobRec& g = app.grec;
    // Preset 1 is row 0 in the popups, so all the rows start without a charge. Basis 0 has no
    // label of its own and is shown as "Qty x Parts".
    for (int i = 0; i <= 3; ++i) {
        g.set_miscLinePreset(i, 1);
        g.set_miscLineSetSize(i, 0);
        g.set_miscLineBasis(i, 0);
    }
    LFmiscCharges& w = reach();
    EXPECT_EQ(w.statusPop->text(), "Waiting art");
    EXPECT_EQ(w.firstM[0]->text(), "0.00");
    EXPECT_EQ(w.miscSet[0]->text(), "0");
    EXPECT_EQ(w.based[0]->text(), "Qty x Parts");
    EXPECT_FALSE(w.miscSet[0]->enabled());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.first[i]->text(), "0.00");
        EXPECT_EQ(w.total[i]->text(), "0.00");
        EXPECT_EQ(w.perPoster[i]->text(), "0");
        EXPECT_FALSE(w.perPoster[i]->enabled());
        EXPECT_EQ(w.LFbased[i]->text(), " ");
    }
}

// ---------------------------------------------------------------- OK and what it stores

TEST_F(LFmiscChargesTest, AnAdditionalChargeNeedsAFirstOne) {
    LFmiscCharges& w = reach();
    const std::string before = job();
    // An empty first charge with an additional one above 0 is the combination OK rejects. The
    // delivery is changed too, to prove that the check comes before anything is stored.
    enter(*w.firstM[0], "");
    enter(*w.addlm[0], "5.00");
    enter(*w.deliveryEF, "40");
    // The message has to be announced before the click, because the box comes up while the click
    // is being handled.
    backend.dialogs.expectMsgBox("You cannot have an additional m charge without any charge for the first m.");
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), &w) << "the window stays with the entries";
    EXPECT_EQ(w.deliveryEF->text(), "40");
    EXPECT_EQ(job(), before);
    // A negative first charge, or an additional one that is not above 0,
    // passes; the typed row is not checked.
    enter(*w.firstM[0], "-1.00");
    enter(*w.firstM[3], "");
    enter(*w.addlm[3], "5.00");
    drv.click(*w.OKbtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
}

// Follows the choices from the popups into the job. The basis, minimum and other preset values are
// held by the window until OK, which then writes all four lines, prices the job and opens the
// summary.
TEST_F(LFmiscChargesTest, OKStoresTheRowsIntoTheJobLines) {
    LFmiscCharges& w = reach();
    drv.choose(*w.miscPop[0], 1);   // Tickets, by the set of 50
    EXPECT_EQ(w.firstM[0]->text(), "25.00");
    EXPECT_EQ(w.addlm[0]->text(), "10.00");
    EXPECT_EQ(w.miscSet[0]->text(), "50");
    EXPECT_TRUE(w.miscSet[0]->enabled());
    EXPECT_EQ(w.based[0]->text(), "Set");
    EXPECT_EQ(app.grec.miscLineBasis(0), 0) << "the basis waits for OK";
    drv.choose(*w.miscPop[0], 2);   // Drilling
    EXPECT_FALSE(w.miscSet[0]->enabled());
    EXPECT_EQ(w.based[0]->text(), "Qty/#up");
    drv.choose(*w.miscPop[0], 0);   // no charge: the basis chosen before stays
    EXPECT_EQ(w.firstM[0]->text(), "0.00");
    EXPECT_EQ(w.lineBasis(), 3);
    // Tickets is chosen again because row 0 cleared the amounts, and the bytes checked below are
    // those of a charge by the set.
    drv.choose(*w.miscPop[0], 1);
    drv.choose(*w.finishPop[1], 0);
    enter(*w.miscDesc4, "Installation on site");
    enter(*w.firstM[3], "80");
    enter(*w.typeMinutes, "30");
    EXPECT_EQ(w.typeDollars->text(), "60.00") << "30 minutes at 60 an hour, markup 50";
    // Status is stored as the row plus 1, so row 7 becomes 8.
    drv.choose(*w.statusPop, 7);
    drv.click(*w.OKbtn);
    ASSERT_EQ(window(), nullptr);

    const kb::njobRec& g = app.grec;
    const std::string img = job();
    // One byte for each job line. The typed charge has no popup, and its byte is 0.
    EXPECT_EQ(hexAt(img, 1181, 4), "02 02 01 00") << "presets: row + 1";
    EXPECT_EQ(hexAt(img, 1262, 1), "0E") << "\"Tickets 50/set\" has 14 characters";
    // OK adds the set size to the preset's name, so the stored description isn't the popup text
    // alone.
    EXPECT_EQ(g.miscLineDesc(0), "Tickets 50/set");
    EXPECT_EQ(hexAt(img, 1622, 2), "00 04");
    EXPECT_EQ(hexAt(img, 1586, 4), "00 00 05 DC") << "minimum 1500 cents";
    EXPECT_EQ(hexAt(img, 1640, 6), "00 32 00 04 00 00") << "set sizes 50, 4 and the \"none\" row's 0";
    // Currency is stored as eight bytes counting ten-thousandths: 25.00 is 250000, or 3D090 in
    // hex.
    EXPECT_EQ(hexAt(img, 1658, 8), "00 00 00 00 00 03 D0 90") << "25.00";
    EXPECT_EQ(hexAt(img, 1190, 8), "00 00 00 00 00 01 86 A0") << "10.00";
    EXPECT_EQ(g.miscLineDesc(1), "Grommets");
    // A finishing line uses the two price fields in its own way: the first holds the price of one
    // poster and the additional one holds the total for the run. Code that reads these lines must
    // not add them together as it would for a misc charge.
    EXPECT_EQ(g.miscLineFirstPrice(1), kb::Currency::fromCents(1280));
    EXPECT_EQ(g.miscLineAddlPrice(1), kb::Currency::fromCents(29000));
    EXPECT_EQ(g.miscLinePreset(2), 1);
    EXPECT_EQ(g.miscLineDesc(2), "none");
    EXPECT_EQ(g.miscLineDesc(3), "Installation on site");
    EXPECT_EQ(g.miscLineFirstPrice(3), kb::Currency::fromCents(8000));
    EXPECT_EQ(g.designCharge(), kb::Currency::fromCents(6000));
    EXPECT_EQ(g.status(), 8) << "Sent out for finishing";
    // OK priced the job: the summary shows the new prices.
    EXPECT_NE(app.findWindow<kb::calcSummary>(), nullptr);
    EXPECT_GT(g.price(1).toDouble(), 0.0);
}

// A count or amount beyond what the job line holds is refused with a message
// naming it, and nothing of the window is stored: a finishing count held at
// 32767 would charge another price than the total shown beside it.
TEST_F(LFmiscChargesTest, ANumberTheJobCannotHoldIsRefused) {
    struct Case {
        const char* name;
        // A function finds the field, since each case opens a new window and a pointer kept in the
        // table would belong to no window yet.
        kb::ui::TextField* (*field)(LFmiscCharges&);
        const char* typed;
        const char* says;
    };
    // Counts must fit a signed 16-bit number. Amounts must fit Currency, whose 64 bits with four
    // decimals end at 922337203685477. 1e400 is beyond even a double and must be refused in the
    // same way.
    const Case cases[] = {
        {"finishing count", [](LFmiscCharges& w) { return w.perPoster[0]; }, "70000",
         "The finishing Qty must be a number from -32768 to 32767."},
        {"set size", [](LFmiscCharges& w) { return w.miscSet[0]; }, "-40000",
         "# in set must be a number from -32768 to 32767."},
        {"typed misc charge", [](LFmiscCharges& w) { return w.addlm[3]; }, "1e15",
         "The typed misc charge's addl. m must be a number from -922337203685477 to 922337203685477."},
        {"delivery", [](LFmiscCharges& w) { return static_cast<kb::ui::TextField*>(w.deliveryEF); }, "1e400",
         "Delivery must be a number from -922337203685477 to 922337203685477."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LFmiscCharges& w = reach();
        // These choices enable the set size and the count, and 4 is a valid count, so the one bad
        // entry typed afterwards is the only cause for a message.
        drv.choose(*w.miscPop[0], 1);   // Tickets, by the set
        drv.choose(*w.finishPop[0], 1);   // Grommets, priced each
        enter(*w.perPoster[0], "4");
        const std::string before = job();
        enter(*c.field(w), c.typed);
        backend.dialogs.expectMsgBox(c.says);
        drv.click(*w.OKbtn);
        ASSERT_EQ(window(), &w) << "the window stays with the entry";
        EXPECT_EQ(c.field(w)->text(), c.typed);
        EXPECT_EQ(job(), before);
        EXPECT_EQ(app.findWindow<kb::calcSummary>(), nullptr);
        w.close();
    }
    LFmiscCharges& w = reach();
    drv.choose(*w.finishPop[0], 1);
    // The largest count that fits must pass. It gives 2 x (5 + 0.35 x 32767 x 100) = 2293700.00,
    // which also checks that a large total is stored unchanged.
    enter(*w.perPoster[0], "32767");
    // Read before OK, because the window and its fields are gone afterwards.
    const std::string total = w.total[0]->text();
    drv.click(*w.OKbtn);
    ASSERT_EQ(window(), nullptr);
    EXPECT_EQ(app.grec.miscLineSetSize(1), 32767);
    EXPECT_EQ(kb::Format(app.grec.miscLineAddlPrice(1).toDouble(), "-###0.00"), total)
        << "the job is charged the total shown";
}

// ---------------------------------------------------------------- alteration lines

TEST_F(LFmiscChargesTest, AlterationLinesAddResaveAndRemove) {
    LFmiscCharges& w = reach();
    addLine(w, "Proof changes", aDate());
    addLine(w, "New photo", aDate());
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 2);
    EXPECT_EQ(app.grec.aaCharges(1).desc(), "Proof changes");
    EXPECT_EQ(lineHex(1, 4, 4), "00 00 00 C8") << "quantity 2 x 100";
    EXPECT_EQ(lineHex(1, 16, 4), "00 00 27 10") << "extension 20.00 x 500";

    // Pick the second line, change it, re-save it in place.
    drv.clickCell(*w.aa.chargedAAList, 1);
    EXPECT_EQ(w.aa.addBtn->caption(), "Resave");
    enter(*w.aa.aaQty, "3");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(app.grec.aaCharges(2).desc(), "New photo");
    EXPECT_EQ(app.grec.aaCharges(2).qty100(), 300);
    // A description under 3 characters marks a line as unused, so this shows that re-saving did
    // not add a third line.
    EXPECT_LT(app.grec.aaCharges(3).desc().size(), 3u);

    // Select the first line, then click a preset: Remove takes out the
    // selected line, never a line numbered by the preset's row.
    drv.clickCell(*w.aa.chargedAAList, 0);
    drv.clickCell(*w.aa.availableAAList, 1);
    drv.click(*w.aa.removeBtn);
    ASSERT_EQ(w.aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(app.grec.aaCharges(1).desc(), "New photo");
    EXPECT_EQ(lineHex(2, 0, 4), "00 00 00 00") << "the freed line is blank";
}

// An alteration line's quantity, price or extension beyond what the line
// holds is refused, and no line is added.
TEST_F(LFmiscChargesTest, AnAlterationTheLineCannotHoldIsRefused) {
    LFmiscCharges& w = reach();
    const std::string before = job();
    // Quantities are stored x 100 and amounts x 500 in signed 32-bit numbers, so the limits are
    // 2147483647 / 100 = 21474836 and 2147483647 / 500 = 4294967. In the last case both entries
    // fit by themselves, but 3000 x 3000 = 9000000 does not.
    for (const auto& [qty, each, says] :
         {std::tuple{"30000000", "1", "Qty must be a number from -21474836 to 21474836."},
          std::tuple{"1", "5000000", "Ea. must be a number from -4294967 to 4294967."},
          std::tuple{"3000", "3000", "Ext. must be a number from -4294967 to 4294967."}}) {
        SCOPED_TRACE(says);
        enter(*w.aa.aaQty, qty);
        enter(*w.aa.aaDesc, "Proof changes");
        enter(*w.aa.aaEach, each);
        enter(*w.aa.aaDate, aDate());
        backend.dialogs.expectMsgBox(says);
        drv.click(*w.aa.addBtn);
        EXPECT_EQ(w.aa.chargedAAList->listCount(), 0);
        EXPECT_EQ(job(), before);
        EXPECT_EQ(w.aa.aaDesc->text(), "Proof changes") << "the entry stays";
    }
    // Only the quantity and price are typed again. The description and date are those left by the
    // last refused entry, so this also shows that an entry can be corrected and added.
    enter(*w.aa.aaQty, "3000");
    enter(*w.aa.aaEach, "1");
    drv.click(*w.aa.addBtn);
    EXPECT_EQ(w.aa.chargedAAList->listCount(), 1);
    EXPECT_EQ(app.grec.aaCharges(1).qty100(), 300000);
}

// Checks a short description and a bad date on Add, then the date field's own check on Tab. The
// two date checks are separate and have different messages.
TEST_F(LFmiscChargesTest, ABadEntryStoresNothing) {
    LFmiscCharges& w = reach();
    const std::string before = job();
    backend.dialogs.expectMsgBox("Please enter a description of at least 3 characters!");
    addLine(w, "AB", aDate());
    EXPECT_EQ(job(), before) << "a line too short to be listed is never added";
    backend.dialogs.expectMsgBox("Bad start date format!");
    addLine(w, "Proof changes", "not a date");
    EXPECT_EQ(job(), before) << "a bad date stores no part of the line";
    EXPECT_EQ(w.aa.aaDesc->text(), "Proof changes") << "the entry stays";
    // Tab on a bad date keeps the focus in the field.
    drv.focus(*w.aa.aaDate);
    backend.dialogs.expectMsgBox("Bad date format!");
    drv.tab();
    EXPECT_EQ(w.focus(), w.aa.aaDate);
}

} // namespace
} // namespace kbtest
