/*
 * Checks how many press sheets come out of a parent sheet, laid straight and turned, and which
 * count is finally stored. calcNumberOut reads the job record and writes its results back into it,
 * where the expectations pick them up. The paper number, 1 unless given, chooses the parent size,
 * the forced cut and the result slots, while the press sheet size comes from slot 1.
 */
#include "engine/NumberOut.h"

#include "EngineFixture.h"

namespace kb::test {
namespace {

struct OutCase {
    const char* name;
    double parentW, parentL, grip, len;
    // Whole pieces for both ways of laying the sheet: 12.5 x 19 on 25 x 38 gives 2 x 2 = 4
    // straight and 1 x 3 = 3 turned. The count takes the larger unless a rule raises two layouts
    // of 4 to 6.
    float straight, turned, count;
};

const OutCase kCases[] = {
    {"straight wins", 25, 38, 12.5, 19, 4, 3, 4},
    {"rule 1", 23, 35, 8.5, 14, 4, 4, 6},
    {"rule 2", 23, 35, 8.75, 14.25, 4, 4, 6},
    {"rule 3", 22.5, 35, 8.5, 14, 4, 4, 6},
    {"rule 3 needs 14 or less", 22.5, 35, 8.5, 14.5, 4, 4, 4},
    {"tabloid: no rule", 23, 35, 11, 17, 4, 3, 4},
    {"a count above 6 is never changed", 23, 35, 5.75, 8.75, 16, 12, 16},
    {"press sheet larger than parent", 10, 12, 13, 14, 0, 0, 0},
    {"no press sheet entered", 23, 35, 0, 0, 0, 0, 0},
};

TEST(NumberOut, PressSheetsOutOfTheParent) {
    for (const OutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EngineRecords r;
        PricingContext ctx = r.context();
        r.job.set_parentWidth(1, c.parentW);
        r.job.set_parentLength(1, c.parentL);
        r.job.set_pressGripper(1, c.grip);
        r.job.set_pressLength(1, c.len);
        r.job.set_numberOut(2, 7.0f);
        calcNumberOut(ctx);
        EXPECT_EQ(r.job.outStraight(1), c.straight);
        EXPECT_EQ(r.job.outTurned(1), c.turned);
        EXPECT_EQ(r.job.numberOut(1), c.count);
        EXPECT_EQ(r.job.numberOut(2), 7.0f);  // other paper slots untouched
    }
}

TEST(NumberOut, ForcedCutKeepsTheEnteredCount) {
    EngineRecords r;
    PricingContext ctx = r.context();
    r.job.set_parentWidth(1, 25);
    r.job.set_parentLength(1, 38);
    r.job.set_pressGripper(1, 12.5);
    r.job.set_pressLength(1, 19);
    // The 9s must be cleared by the forced cut; without it the sizes would give 4 and 3, and a
    // count of 4.
    r.job.set_outStraight(1, 9.0f);
    r.job.set_outTurned(1, 9.0f);
    r.job.set_numberOut(1, 5.0f);
    r.job.set_specialCut(1, 1);
    calcNumberOut(ctx);
    EXPECT_EQ(r.job.outStraight(1), 0.0f);
    EXPECT_EQ(r.job.outTurned(1), 0.0f);
    EXPECT_EQ(r.job.numberOut(1), 5.0f);
}

TEST(NumberOut, EachPaperCutsTheOnePressSheetFromItsOwnParent) {
    EngineRecords r;
    PricingContext ctx = r.context();
    r.job.set_pressGripper(1, 8.5);
    r.job.set_pressLength(1, 11);
    r.job.set_parentWidth(1, 17);
    r.job.set_parentLength(1, 22);
    r.job.set_parentWidth(3, 11);
    r.job.set_parentLength(3, 17);  // 1 straight, 2 turned
    r.job.set_specialCut(1, 1);     // the first paper's forced cut does not hold the third
    r.job.set_numberOut(1, 5.0f);
    calcNumberOut(ctx, 3);
    EXPECT_EQ(r.job.outStraight(3), 1.0f);
    EXPECT_EQ(r.job.outTurned(3), 2.0f);
    EXPECT_EQ(r.job.numberOut(3), 2.0f);
    EXPECT_EQ(r.job.numberOut(1), 5.0f);
}

} // namespace
} // namespace kb::test
