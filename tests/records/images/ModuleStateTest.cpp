// The shared module state starts at its defaults in every fresh object, its
// arrays are bounds-checked, and setDefaultLists fills the stage names and
// preset quantities.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "records/AppState.h"
#include "records/HelpTags.h"
#include "records/ModuleState.h"

namespace kb {
namespace {

// Besides the single values, this reads the highest index of several arrays, such as
// helpTags(183), to show that they are blank right to the end.
TEST(ModuleState, FreshStateHoldsTheDefaults) {
    ModuleState s;
    EXPECT_EQ(s.curQty, 500);
    EXPECT_EQ(s.selectedItem, 1);
    EXPECT_EQ(s.curPaper, 1);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.currencySymbol, "$");
    EXPECT_TRUE(s.currencyLeads);
    EXPECT_EQ(s.newsletterOnly, 1);
    EXPECT_EQ(s.fixedFont, "Courier");
    EXPECT_FALSE(s.printCopies);
    EXPECT_TRUE(s.zeroPad.empty());
    EXPECT_EQ(s.awaitedDocNumber, 0);
    EXPECT_EQ(s.emailWaitStart, 0.0);
    EXPECT_FALSE(s.helpTagsOn);
    EXPECT_EQ(s.jobTickPrinter, nullptr);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.qty(i), 0) << i;
    for (int i = 0; i < ModuleState::kAAmiscPresets; ++i) EXPECT_TRUE(s.gAAmisc(i) == aaMiscrec()) << i;
    EXPECT_TRUE(s.extraStds == extraStdsRec());
    EXPECT_EQ(s.cpriceB(6, 6, 6, 12, 2, 2), 0);
    // The stage names are not part of the defaults; they come from setDefaultLists.
    EXPECT_EQ(s.mitem(25, 1), "");
    EXPECT_EQ(s.helpTags(183), "");
}

TEST(ModuleState, SetDefaultListsFillsStagesAndPresetQuantities) {
    ModuleState s;
    // Put there first so that the test proves old text is replaced and not kept.
    s.mitem(25, 1) = "left over from the file";
    s.setDefaultLists();
    s.setDefaultLists();  // a second run gives the same result
    const char* stages[] = {"Waiting art", "Design/DTP", "Pre-Press", "Waiting proof approval", "Waiting paper",
                            "Press", "Bindery", "Sent out for finished", "Misc job"};
    // Stages fill rows 1 to 9, hence the shift by one from the array; rows 0 and 10 beside them
    // must stay blank.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.mitem(25, i + 1), stages[i]);
    EXPECT_EQ(s.mitem(25, 0), "");
    EXPECT_EQ(s.mitem(25, 10), "");
    const int expected[8] = {0, 0, 500, 1000, 2000, 5000, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.qty(i), expected[i]) << i;
    // Filling the preset quantities in slots 2 to 5 must not change the current quantity.
    EXPECT_EQ(s.curQty, 500);
}

// First writes the highest valid index of each array, then goes one step outside in one dimension
// at a time with the others in range, so that a check on the total size alone would not be enough.
TEST(ModuleState, ArraysKeepTheirBounds) {
    ModuleState s;
    s.cprice(6, 6, 6, 12, 2) = 7;
    s.cbreak(2, 2, 11) = 8;
    s.shtSize(20, 6) = 9;
    s.mitem(25, 30) = "last";
    s.proofNames(9) = "Proof";
    s.lateInvoices(40, 20).set_invoice(20, 1);
    s.depositPayments(40).set_payer("Payer");
    EXPECT_EQ(s.cprice(6, 6, 6, 12, 2), 7);
    // The write to the last element must not have landed on the first, as a wrong index
    // calculation could make it do.
    EXPECT_EQ(s.cprice(0, 0, 0, 0, 0), 0) << "elements do not alias";

    // Each access is wrapped in a function, so it runs inside the throw check and not while the
    // table is being built.
    const std::function<void()> outside[] = {
        [&] { s.cprice(7, 0, 0, 0, 0); },   [&] { s.cprice(0, 0, 0, 13, 0); },
        [&] { s.cpriceB(0, 0, 0, 0, 0, 3); }, [&] { s.cbreak(3, 0, 0); },
        [&] { s.cbreak(0, 0, 12); },        [&] { s.mitem(26, 0); },
        [&] { s.mitem(0, 31); },            [&] { s.shtSize(21, 0); },
        [&] { s.shtSize(0, -1); },          [&] { s.gAAmisc(40); },
        [&] { s.qty(8); },                  [&] { s.price(7) = 1.0; },
        [&] { s.helpTags(184); },           [&] { s.webImportFields(76); },
        [&] { s.depositPayments(41); },     [&] { s.lateInvoices(0, 21); },
        [&] { s.proofNames(10); },          [&] { s.combinePrices(-1); },
    };
    for (std::size_t k = 0; k < std::size(outside); ++k) {
        EXPECT_THROW(outside[k](), OutOfBoundsException) << "case " << k;
    }
}

// The metric modes are the three single values 2, 15 and 108, not a range: 3 lies between them and
// is not metric.
TEST(ModuleState, MetricUnitModes) {
    for (int mode : {2, 15, 108}) EXPECT_TRUE(ModuleState::isMetricUnitMode(mode)) << mode;
    for (int mode : {0, 1, 3}) EXPECT_FALSE(ModuleState::isMetricUnitMode(mode)) << mode;
}

// Without an installed state, asking for one throws. Installing a second hides the first, and
// leaving the inner block brings the first back with its job number still 0. Each state is
// declared before its guard so that the guard is undone while the state still exists.
TEST(AppState, InstalledForTheScopeOnly) {
    EXPECT_FALSE(hasAppInstance());
    EXPECT_THROW(AppInstance(), std::logic_error);
    {
        AppState outer;
        ScopedAppState installOuter(outer);
        EXPECT_EQ(&AppInstance(), &outer);
        {
            AppState inner;
            ScopedAppState installInner(inner);
            AppInstance().grec.set_jobNumber(42);
            EXPECT_EQ(inner.grec.jobNumber(), 42);
        }
        EXPECT_EQ(&AppInstance(), &outer);
        EXPECT_EQ(outer.grec.jobNumber(), 0);
    }
    EXPECT_FALSE(hasAppInstance());
}

TEST(HelpTags, SpecificationTextsGoToTheirEntries) {
    AppState app;
    // Must come before setSpecsHelpTags, which takes no argument and fills the installed state.
    ScopedAppState install(app);
    setSpecsHelpTags();
    EXPECT_EQ(app.helpTags(2), "The number of edges that bleed left and right requiring more width (0,1 or 2)");
    EXPECT_EQ(app.helpTags(6), "Assign a different  customer to the current estimate.");
    EXPECT_EQ(app.helpTags(20),
              "The number of items on a press sheet (number \u201Cup\u201D). Calculated automatically but may be "
              "overridden.");
    EXPECT_EQ(app.helpTags(44), "Enter a number that relates to a salesperson to keep track of who sold this job.");
    for (int empty : {0, 9, 10, 26, 31, 45, 183}) EXPECT_EQ(app.helpTags(empty), "") << empty;
    std::set<std::string> distinct;
    int written = 0;
    for (int i = 1; i <= 44; ++i) {
        if (!app.helpTags(i).empty()) {
            ++written;
            distinct.insert(app.helpTags(i));
        }
    }
    // Of entries 1 to 44, numbers 9, 10, 26 and 31 are blank, which leaves 40. Some entries share
    // a text, so just 37 differ; changing one of a shared pair alters the second count.
    EXPECT_EQ(written, 40);
    EXPECT_EQ(distinct.size(), 37u);
}

} // namespace
} // namespace kb
