// The job record's blank defaults and the keep-or-reset rules of the job
// starts, on an application state alone.

#include "app/JobStart.h"
#include "records/AppState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kb::AppState;
using kb::JobKind;

// The fraction is above one half on purpose: a date that was rounded would come out as 3786912001,
// one that is cut off gives kNowWhole.
constexpr double kNow = 3786912000.0 + 0.75;   // 2024-01-01, with a fraction of a second
// Too large for a signed 32-bit integer, hence the unsigned type here and in the date sums below.
constexpr std::uint32_t kNowWhole = 3786912000u;

// A job that carries something in every field the starts and the reset touch.
void fillPricedJob(AppState& app, const char* type) {
    kb::njobRec& g = app.grec;
    // These four identify the job; blankJobRecord must leave them alone.
    g.set_companyName("Acme Printing");
    g.set_customerNumber(1234);
    g.set_jobNumber(777);
    g.set_jobType(type);
    g.set_description("Letterhead");
    g.set_instructions("Rush it");
    g.set_bindingDesc("Perfect bound");
    g.set_qtyChargeDesc("Extra");
    g.set_status(5);
    // One second after the date origin, a value no start computes, so a kept due date is easy to
    // tell from a new one.
    g.set_dueDate(1);
    // Gives 2500, 5000, 7500, 10000, 12500 and 15000. Index 6 lies outside the range that blanking
    // clears.
    for (int i = 1; i <= 6; ++i) g.set_quantity(i, 2500 * i);
    for (int i = 0; i <= 8; ++i) {
        g.set_miscLineDesc(i, "line");
        g.set_miscLinePreset(i, 7);
        g.set_miscLineMinimum(i, 99);
        g.set_miscLineFirstPrice(i, kb::Currency::fromCents(1234));
    }
    g.set_paperDesc(1, "80# gloss");
    g.set_specialCut(1, 1);
    g.set_staple(3);
    g.set_lfColor(0, 4);
    g.set_combinedJobNums(2, 55);
    g.set_reserved1078(5, 9);
    for (int k = 0; k <= 12; ++k) {
        g.editAaCharge(k, [](kb::aaMiscrec& a) {
            a.set_date(5);
            a.set_desc("alteration");
            a.set_sell500(1000);
            a.set_timeText("0:30");
        });
    }
    // These live in the application state, not in the record, so a start has to clear them
    // separately.
    app.paperMessage = "short of paper";
    app.prevJobNum = 42;
    app.prevJobPrice = 300;
}

TEST(BlankGrec, ResetsTheQuoteAndKeepsIdentity) {
    AppState app;
    app.std.set_turnTime(7);
    fillPricedJob(app, "O");
    kb::blankJobRecord(app, kNow);
    const kb::njobRec& g = app.grec;

    // Identity stays until the caller sets it.
    EXPECT_EQ(g.companyName(), "Acme Printing");
    EXPECT_EQ(g.customerNumber(), 1234);
    EXPECT_EQ(g.jobNumber(), 777);
    EXPECT_EQ(g.jobType(), "O");

    EXPECT_EQ(g.description(), "");
    EXPECT_EQ(g.description_len(), 0);
    EXPECT_EQ(g.fileOrTaxFlag(), "F");
    EXPECT_EQ(g.status(), 1);
    EXPECT_EQ(g.parts(), 10);
    // Whole days are added to the whole second: 3786912000 + 7 * 86400 = 3787516800.
    EXPECT_EQ(g.dueDate(), kNowWhole + 7u * 86400u);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.quantity(i), 0) << i;
    EXPECT_EQ(g.quantity(6), 15000) << "the extra quantity is recomputed by the entry windows";
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(app.qty[i], 0);
    EXPECT_FLOAT_EQ(g.difficultyFactor(3), 1.0f);
    EXPECT_EQ(g.press(2), 1);
    EXPECT_EQ(g.numberUp(4), 1);
    EXPECT_EQ(g.paperDesc(1), "");
    EXPECT_EQ(g.lfColor(0), 1);
    EXPECT_EQ(g.staple(), 0);
    EXPECT_EQ(g.fileType(), 2);
    EXPECT_EQ(g.proofKind(1), 1);

    // Misc lines: texts and prices cleared on all nine; the preset fields only on 0..2.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(g.miscLineDesc(i), "") << i;
        EXPECT_EQ(g.miscLineFirstPrice(i).raw(), 0) << i;
    }
    EXPECT_EQ(g.miscLinePreset(2), 1);
    EXPECT_EQ(g.miscLineMinimum(2), 0);
    EXPECT_EQ(g.miscLinePreset(3), 7);
    EXPECT_EQ(g.miscLineMinimum(8), 99);

    // Alteration lines 1..12 dated now with one blank in each text; line 0 untouched.
    for (int k = 1; k <= 12; ++k) {
        const kb::aaMiscrec a = g.aaCharges(k);
        EXPECT_EQ(a.date(), kNowWhole) << k;
        EXPECT_EQ(a.desc(), " ");
        // The blank value of these texts is one space, not an empty text, so the stored length is
        // 1.
        EXPECT_EQ(a.desc_len(), 1);
        EXPECT_EQ(a.notes(), " ");
        EXPECT_EQ(a.reserved228(), " ");
        EXPECT_EQ(a.sell500(), 0);
        EXPECT_EQ(a.timeText(), "0:30");
    }
    EXPECT_EQ(g.aaCharges(0).desc(), "alteration");
    EXPECT_EQ(g.aaCharges(0).date(), 5u);
    EXPECT_TRUE(g.reserved6814());
    EXPECT_FLOAT_EQ(g.reserved6816(), 1.0f);
}

TEST(BlankGrec, TurnaroundOfZeroDaysIsDueNow) {
    AppState app;
    app.std.set_turnTime(0);
    kb::blankJobRecord(app, kNow);
    EXPECT_EQ(app.grec.dueDate(), kNowWhole);
}

// Keep or reset, by the shop's setting and the current job's type.
struct KeepCase {
    // A non-zero blankFields resets in any case. With 0 the job is kept only if its current type
    // suits the kind being started, and a misc start resets even then.
    JobKind kind;
    double blankFields;
    const char* currentType;
    bool expectReset;
};

class JobStartKeep : public ::testing::TestWithParam<KeepCase> {};

TEST_P(JobStartKeep, KeepsOrResetsTheCurrentJob) {
    const KeepCase c = GetParam();
    AppState app;
    app.std.set_turnTime(3);
    app.std.set_blankFields(c.blankFields);
    fillPricedJob(app, c.currentType);
    // The old job type decides between keeping and resetting, so it must be read before the new
    // letter is written over it.
    kb::prepareNewJob(app, c.kind, kNow);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.jobType(), std::string(1, kb::jobTypeLetter(c.kind)));
    if (c.expectReset) {
        EXPECT_EQ(g.description(), "");
        EXPECT_EQ(g.quantity(1), 0);
    } else {
        EXPECT_EQ(g.description(), "Letterhead");
        EXPECT_EQ(g.quantity(1), 2500);
    }
    // Every start clears these, kept or not.
    EXPECT_EQ(g.instructions(), "");
    EXPECT_EQ(app.paperMessage, "");
    EXPECT_EQ(app.prevJobNum, 0);
    EXPECT_EQ(app.prevJobPrice, 0);
    // Even a kept job gets fresh alteration lines, dated at the start and not with the 5 that was
    // filled in.
    EXPECT_EQ(g.aaCharges(5).date(), kNowWhole);
    EXPECT_EQ(g.aaCharges(5).desc(), " ");
    EXPECT_EQ(app.extraStds.miscName(42), "other misc charge");
    // The length is stored beside the text and must agree with it: "other misc charge" has 17
    // characters.
    EXPECT_EQ(app.extraStds.miscNameLen(42), 17);
}

// The keeping pairs are Offset with O, Digital with D, Booklet with X and LargeFormat with L, each
// at setting 0. An empty type matches no kind, so it resets.
INSTANTIATE_TEST_SUITE_P(
    Table, JobStartKeep,
    ::testing::Values(KeepCase{JobKind::Offset, 0, "O", false}, KeepCase{JobKind::Offset, 1, "O", true},
                      KeepCase{JobKind::Offset, 0, "D", true}, KeepCase{JobKind::Digital, 0, "D", false},
                      KeepCase{JobKind::Digital, 0, "O", true}, KeepCase{JobKind::Booklet, 0, "X", false},
                      KeepCase{JobKind::Booklet, 1, "X", true}, KeepCase{JobKind::LargeFormat, 0, "L", false},
                      KeepCase{JobKind::LargeFormat, 0, "C", true}, KeepCase{JobKind::Offset, 0, "", true},
                      KeepCase{JobKind::Misc, 0, "M", true}));

TEST(JobStart, SheetFedAlwaysPresetsItsQuantitiesAndDueDate) {
    AppState app;
    app.std.set_turnTime(2);
    fillPricedJob(app, "O");
    kb::prepareNewJob(app, JobKind::Offset, kNow);
    const kb::njobRec& g = app.grec;
    // Entry i - 2 belongs to quantity i. The job is kept, yet its 5000, 7500, 10000 and 12500 are
    // replaced by these.
    const int expected[] = {500, 1000, 2000, 5000};
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(g.quantity(i), expected[i - 2]);
        EXPECT_EQ(app.qty[i], expected[i - 2]);
    }
    EXPECT_EQ(g.quantity(1), 2500) << "kept";
    EXPECT_EQ(g.status(), 1);
    EXPECT_EQ(g.dueDate(), kNowWhole + 2u * 86400u);
    // These four are cleared although the job is kept. A kept digital job, by contrast, still has
    // its binding text.
    EXPECT_FALSE(g.specialCut(1));
    EXPECT_EQ(g.bindingDesc(), "");
    EXPECT_EQ(g.combinedJobNums(2), 0);
    EXPECT_EQ(g.reserved1078(5), 0);
}

TEST(JobStart, KeptDigitalJobKeepsQuantitiesAndDueDate) {
    AppState app;
    fillPricedJob(app, "D");
    const int mine[] = {150, 300, 600, 1200};
    for (int i = 2; i <= 5; ++i) app.grec.set_quantity(i, mine[i - 2]);
    // The 9 differs from every quantity of the job, so a copy made by mistake would show.
    for (int i = 2; i <= 5; ++i) app.qty[i] = 9;
    kb::prepareNewJob(app, JobKind::Digital, kNow);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(app.grec.quantity(i), mine[i - 2]);
    EXPECT_EQ(app.qty[3], 9) << "qty is copied only for a reset job";
    EXPECT_EQ(app.grec.dueDate(), 1u);
    EXPECT_EQ(app.grec.bindingDesc(), "Perfect bound");
}

// What a reset presets for each kind; q[0] to q[3] are quantities 2 to 5.
struct ResetQuantities {
    JobKind kind;
    int q[4];
};

class JobStartResetQuantities : public ::testing::TestWithParam<ResetQuantities> {};

TEST_P(JobStartResetQuantities, PresetOnReset) {
    const ResetQuantities c = GetParam();
    AppState app;
    // Type O suits none of the three kinds in the table, so each of them resets the job.
    fillPricedJob(app, "O");
    app.std.set_turnTime(4);
    kb::prepareNewJob(app, c.kind, kNow);
    // The presets must reach both the record and the working quantities, which the blanking had
    // set to 0.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(app.grec.quantity(i), c.q[i - 2]);
        EXPECT_EQ(app.qty[i], c.q[i - 2]);
    }
    EXPECT_EQ(app.grec.dueDate(), kNowWhole + 4u * 86400u) << "the due date blankGrec set";
}

INSTANTIATE_TEST_SUITE_P(Table, JobStartResetQuantities,
                         ::testing::Values(ResetQuantities{JobKind::Digital, {100, 200, 500, 1000}},
                                           ResetQuantities{JobKind::Booklet, {100, 200, 500, 1000}},
                                           ResetQuantities{JobKind::LargeFormat, {3, 5, 10, 20}}));

TEST(JobStart, BookletAndLargeFormatSpecifics) {
    AppState app;
    fillPricedJob(app, "O");
    // Both are set away from their starting values, so the checks below show that the booklet
    // start puts them back.
    app.curPaper = 4;
    app.bookletCutMode = 1;
    kb::prepareNewJob(app, JobKind::Booklet, kNow);
    // Filled as 3 and blanked to 0, so the 1 can only come from the booklet start after the reset.
    EXPECT_EQ(app.grec.staple(), 1);
    EXPECT_FALSE(app.grec.noRip());
    EXPECT_EQ(app.curPaper, 1);
    EXPECT_EQ(app.bookletCutMode, 0);

    // Runs on the state the booklet start left. Its job type is not L, so the record is reset
    // again, and the binding choice of 1 is set over the blank 0.
    kb::prepareNewJob(app, JobKind::LargeFormat, kNow);
    EXPECT_EQ(app.grec.bindingChoice(), 1);
}

TEST(JobStart, MiscAfterAPricedSheetFedJob) {
    AppState app;
    fillPricedJob(app, "O");
    kb::prepareNewJob(app, JobKind::Misc, kNow);
    const kb::njobRec& g = app.grec;
    // Quantities 2 to 5 stay at 0: unlike the other kinds, a misc job gets no presets.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.quantity(i), 0);
    // Status 9, flag "N" and colour 100 replace the blank defaults 1, "F" and 1, so they have to
    // be written after the blanking.
    EXPECT_EQ(g.status(), 9);
    EXPECT_EQ(g.fileOrTaxFlag(), "N");
    EXPECT_EQ(g.paperDesc(6), "none");
    EXPECT_EQ(g.paperDesc_len(6), 4);
    EXPECT_EQ(g.lfColor(0), 100);
    EXPECT_EQ(g.jobNumber(), 777) << "the misc start draws no number";
    EXPECT_EQ(g.jobType(), "M");
}

} // namespace
