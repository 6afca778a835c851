/*
 * Checks the miscellaneous charges of a job: the price of one line under its basis, the piece
 * count behind it, the links between lines and named presets, the time text, and the total of
 * author's alterations. Line prices and times both start from the module's current quantity, which
 * the tests set by hand before calling. A table covers the pricing rules, and small fixtures fill
 * in presets and lines for the rest.
 */
#include "engine/MiscCharges.h"

#include "EngineFixture.h"

namespace kb::test {
namespace {

// One row of input for calcPricedLine with its expected price. The two prices are in whole
// currency units, the minimum in cents.
struct LineCase {
    const char* name;
    const char* jobType;
    std::int32_t curQty, parts, numberUp;
    double first, addl;
    std::int32_t preset, setSize, basis, minimumCents;
    double price;
};

// The rows with a basis of 1 to 4 follow first - addl + addl x units, so zero units still cost 40
// - 25 = 15.00. Units are thousands of pieces for bases 1 to 3 and whole sets for basis 4. The
// first row works out at 15 + 25 x 0.5 = 27.50 and is raised to 30.00. Without a basis, 800 pieces
// pay the full first price. Half-up rounding turns 2501 / 2 into 1251, hence 20 + 20 x 1.251 =
// 45.02. In the last row, counting the 30 parts would give 7 sets and 190.00.
const LineCase kLines[] = {
    {"basis 1 below a thousand held at the minimum", "O", 500, 10, 1, 40, 25, 22, 1, 1, 3000, 30.00},
    {"basis 1 at a thousand", "O", 1000, 10, 1, 40, 25, 22, 1, 1, 3000, 40.00},
    {"basis 1 beyond a thousand", "O", 3000, 10, 1, 40, 25, 22, 1, 1, 3000, 90.00},
    {"basis 1 counts parts", "O", 1000, 20, 1, 40, 25, 22, 1, 1, 0, 65.00},
    {"basis 1 half parts", "O", 1000, 25, 1, 40, 25, 22, 1, 1, 0, 77.50},
    {"no basis: first thousand", "O", 800, 10, 1, 40, 25, 22, 1, 0, 10000, 40.00},
    {"no basis: beyond, minimum ignored", "O", 3000, 10, 1, 40, 25, 22, 1, 0, 10000, 90.00},
    {"basis 5 prices like no basis", "O", 3000, 10, 1, 40, 25, 22, 1, 5, 0, 90.00},
    {"preset 1 charges nothing", "O", 3000, 10, 1, 40, 25, 1, 1, 1, 3000, 0.00},
    {"preset 1 without basis still priced", "O", 3000, 10, 1, 40, 25, 1, 1, 0, 0, 90.00},
    {"basis 2 ignores parts", "O", 3000, 20, 1, 40, 25, 22, 1, 2, 0, 90.00},
    {"basis 3 per number up", "O", 3000, 10, 3, 40, 25, 22, 1, 3, 0, 40.00},
    {"basis 3 rounds half up", "O", 2501, 10, 2, 40, 20, 22, 1, 3, 0, 45.02},
    {"basis 3 with no number up", "O", 3000, 10, 0, 40, 25, 22, 1, 3, 0, 15.00},
    {"basis 4: 2.4 sets count 2", "O", 120, 10, 1, 40, 25, 22, 50, 4, 0, 65.00},
    {"basis 4: 2.5 sets count 3", "O", 125, 10, 1, 40, 25, 22, 50, 4, 0, 90.00},
    {"basis 4 with no set size", "O", 120, 10, 1, 40, 25, 22, 0, 4, 0, 15.00},
    {"basis 4 of a copy job counts copies", "X", 120, 30, 1, 40, 25, 22, 50, 4, 0, 65.00},
};

TEST(MiscCharges, PricedLineByBasis) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        // Records are rebuilt for each row, so no row inherits a job type, quantity or number up.
        EngineRecords r;
        PricingContext ctx = r.context();
        r.job.set_jobType(c.jobType);
        r.module->curQty = c.curQty;
        r.job.set_parts(c.parts);
        r.job.set_numberUp(1, static_cast<std::int16_t>(c.numberUp));
        EXPECT_NEAR(calcPricedLine(ctx, c.first, c.addl, c.preset, c.setSize, c.basis, c.minimumCents), c.price, 1e-9);
    }
}

TEST(MiscCharges, PieceCountOfCopyJobsComesFromTheOriginals) {
    EngineRecords r;
    PricingContext ctx = r.context();
    r.job.set_jobType("X");
    r.module->curQty = 100;
    r.job.set_parts(10);
    r.job.set_bw1sOriginals(1, 6);
    r.job.set_color1sOriginals(2, 3);
    r.job.set_extra1sOriginals(3, 1);
    r.job.set_bw2sOriginals(1, 2);
    r.job.set_blankPages(4, 1);
    // 100 copies of 11.5: ten one-sided originals count whole, while the two two-sided ones and
    // the blank page count half each.
    EXPECT_EQ(miscPieceCount(ctx), 1150);
    r.job.set_bw1sOriginals(1, 0);
    r.job.set_color1sOriginals(2, 0);
    r.job.set_extra1sOriginals(3, 1);
    r.job.set_bw2sOriginals(1, 0);
    r.job.set_blankPages(4, 0);
    // With a single extra original left, the count is the 100 copies alone.
    EXPECT_EQ(miscPieceCount(ctx), 100);
}

class ChargePresets : public EngineTest {
protected:
    void preset(int p, const std::string& name) { r.module->extraStds.set_miscName(p, name); }
    // The first price defaults to a non-zero amount because a line without one is skipped by the
    // preset check.
    void line(int i, int p, const std::string& desc, double first = 10.0) {
        r.job.set_miscLinePreset(i, static_cast<std::int8_t>(p));
        r.job.set_miscLineDesc(i, desc);
        r.job.set_miscLineFirstPrice(i, Currency::fromDouble(first));
    }
};

TEST_F(ChargePresets, LinksFollowThePresetNames) {
    setJobType("O");
    preset(5, "Numbering");
    preset(6, "Perforating");
    line(0, 5, "Numbering");              // still the preset's name
    line(1, 6, "Scoring");                // preset renamed since
    line(2, 5, "Numbering 50 per set");   // name followed by a set size
    checkChargePresets(ctx);
    EXPECT_EQ(r.job.miscLinePreset(0), 5);
    // 42 is the number for a custom line; a line whose text no longer begins with its preset's
    // name is moved there.
    EXPECT_EQ(r.job.miscLinePreset(1), 42);
    EXPECT_EQ(r.job.miscLinePreset(2), 5);
    EXPECT_EQ(r.job.miscLineDesc(1), "Scoring");  // nothing else changes
}

TEST_F(ChargePresets, IndexesOutsideThePresetsBecomeCustom) {
    setJobType("D");
    line(0, 0, "Anything");
    line(1, 1, "Anything");
    line(2, 1, "Anything", 0.0);  // no first price: left alone
    checkChargePresets(ctx);
    EXPECT_EQ(r.job.miscLinePreset(0), 42);
    EXPECT_EQ(r.job.miscLinePreset(1), 42);
    EXPECT_EQ(r.job.miscLinePreset(2), 1);
}

TEST_F(ChargePresets, LongNamesComparedOnTheirFirst35Characters) {
    setJobType("O");
    const std::string name = "Die cutting with a custom steel rule die, large";
    preset(7, name);
    // The line holds the name cut to 35 characters, ending in "steel rul". Comparing against the
    // full preset name would wrongly turn it into a custom line.
    line(0, 7, name.substr(0, 35));
    checkChargePresets(ctx);
    EXPECT_EQ(r.job.miscLinePreset(0), 7);
}

TEST_F(ChargePresets, LargeFormatLinesAreNeverRelinked) {
    setJobType("L");
    preset(5, "Numbering");
    line(0, 5, "Grommets");
    line(1, 0, "Grommets");
    checkChargePresets(ctx);
    // Neither the mismatched name nor index 0 leads to 42, though both would on the other job
    // types tested here.
    EXPECT_EQ(r.job.miscLinePreset(0), 5);
    EXPECT_EQ(r.job.miscLinePreset(1), 0);
}

class TimeText : public EngineTest {
protected:
    void SetUp() override {
        setJobType("O");
        r.job.set_miscTextFlag(1);
        r.job.set_parts(10);
        r.job.set_numberUp(1, 4);
        r.module->curQty = 3000;
    }
    // Takes the preset number as lines store it; the basis and rate tables start at zero, hence p
    // - 1.
    void presetRate(int p, int basis, int perHour) {
        r.module->extraStds.set_miscBasis(p - 1, basis);
        r.module->extraStds.set_miscPerHour(p - 1, perHour);
    }
};

TEST_F(TimeText, HoursByPresetBasis) {
    presetRate(5, 1, 2000);
    // 3000 pieces at 2000 an hour are 1.5 hours.
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 1), "1:30");
    presetRate(5, 2, 4000);
    // Below one hour the hour digit is replaced by a blank, so 0.75 hours reads " :45".
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 1), " :45");
    presetRate(5, 3, 750);  // 3000 / 4 up = 750 units
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 1), "1:00");
    presetRate(5, 4, 30);  // 3000 / 50 = 60 sets
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 50), "2:00");
    presetRate(5, 9, 30);
    // An unknown basis yields no text at all, even with a rate present.
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 50), "");
}

TEST_F(TimeText, NoTimeWithoutAPresetOrRate) {
    presetRate(5, 1, 0);
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 1), "");
    // The custom number has a valid basis and rate here, so the empty text comes from the number
    // itself.
    presetRate(42, 1, 1000);
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 42, 1), "");
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 1, 1), "");
    presetRate(5, 1, 1000);
    r.job.set_miscTextFlag(0);
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 1), "");
}

TEST_F(TimeText, ZeroSetSizeShowsNoTime) {
    presetRate(5, 4, 30);
    // Zero sets count as zero hours, which still prints, unlike the empty text for a missing rate.
    EXPECT_EQ(miscChargeTimeText(ctx, 0, 0, 5, 0), " :00");
}

TEST_F(EngineTest, AuthorsAlterationsAreTotalled) {
    // A stale total must be reset to 0 when no line carries an amount, not added to.
    r.out.aaChargeTotal = 99;
    EXPECT_EQ(sumAAChargeAmounts(ctx), 0.0);
    EXPECT_EQ(r.out.aaChargeTotal, 0.0);
    r.job.editAaCharge(1, [](aaMiscrec& l) { l.set_amount16x500(50000); });
    r.job.editAaCharge(12, [](aaMiscrec& l) { l.set_amount16x500(6250); });
    r.job.editAaCharge(0, [](aaMiscrec& l) { l.set_amount16x500(500000); });  // line 0 is not in use
    EXPECT_DOUBLE_EQ(sumAAChargeAmounts(ctx), 112.50);
    EXPECT_DOUBLE_EQ(r.out.aaChargeTotal, 112.50);
}

} // namespace
} // namespace kb::test
