/*
 * Checks how calcRollNumberOut lays pieces on a roll: straight or turned, how many across, the
 * roll length used and the waste. The results come back through reference arguments, and the
 * orientation through outStraight(0), 0 for straight and 1 for turned. The number across is also
 * an input when specialCut forces the layout. Each case builds its own records and fills the
 * results with values it does not expect, so an untouched result shows.
 */
#include "engine/largeformat/RollNumberOut.h"

#include "engine/EngineFixture.h"

namespace kb::test {
namespace {

struct RollCase {
    const char* name;
    std::int32_t unitMode;
    double bleed;
    double rollWidth, pieceLength, pieceWidth;
    // Bleeds added to each dimension: with two of 0.25 an 18-inch width becomes 18.5, and two
    // across exactly fill the 37-inch roll.
    int lengthBleeds, widthBleeds, quantity, parts;
    double rollLength, waste;
    std::int32_t across;
    float flag;
};

// Lengths are in feet, or metres in unit mode 2; waste is the unused strip of one row. In the
// second row a width of 100 cannot go across 50, so the piece is turned: 26 across, 4 rows of 100
// = 400 inches, waste (50 - 26) x 100 = 2400.
const RollCase kCases[] = {
    {"straight wastes less", 0, 0, 36, 24, 18, 0, 0, 10, 1, 10.0, 0.0, 2, 0.0f},
    {"turned taken when straight fits none", 0, 0, 50, 26, 100, 0, 0, 4, 1, 400.0 / 12, 2400.0, 1, 1.0f},
    {"across never exceeds the pieces", 0, 0, 36, 10, 10, 0, 0, 1, 1, 10.0 / 12, 260.0, 1, 0.0f},
    {"parts multiply the pieces", 0, 0, 36, 24, 18, 0, 0, 5, 2, 10.0, 0.0, 2, 0.0f},
    {"metric divides by 1000", 2, 0, 914, 610, 457, 0, 0, 10, 1, 3.05, 0.0, 2, 0.0f},
    {"bleeds widen both orientations", 0, 0.25, 37, 24, 18, 0, 2, 10, 1, 10.0, 0.0, 2, 0.0f},
};

TEST(RollNumberOut, ChosenLayouts) {
    for (const RollCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EngineRecords r;
        PricingContext ctx = r.context();
        r.module->unitMode = c.unitMode;
        r.job.set_printer(3);
        r.module->extraStds.set_lfBleed(3, c.bleed);
        // Neither 0 nor 1, so the flag checked below must have been written by the call.
        r.job.set_outStraight(0, 0.5f);
        double length = -1, waste = -1;
        std::int32_t across = 99;
        calcRollNumberOut(ctx, length, waste, across, c.rollWidth, c.pieceLength, c.pieceWidth, c.lengthBleeds,
                          c.widthBleeds, c.quantity, c.parts);
        EXPECT_NEAR(length, c.rollLength, 1e-9);
        EXPECT_NEAR(waste, c.waste, 1e-9);
        EXPECT_EQ(across, c.across);
        EXPECT_EQ(r.job.outStraight(0), c.flag);
    }
}

TEST(RollNumberOut, ForcedLayoutUsesTheStoredOrientation) {
    EngineRecords r;
    PricingContext ctx = r.context();
    r.job.set_specialCut(1, 1);
    r.job.set_outStraight(0, 1.0f);
    double length = 0, waste = 0;
    // An input here: with the layout forced, 10 pieces at 2 across make the 5 rows.
    std::int32_t across = 2;
    // Straight would fit 2 across with no waste; the forced turned layout puts
    // two 24-inch lengths across a 50-inch roll, rows 18 long.
    calcRollNumberOut(ctx, length, waste, across, 50, 24, 18, 0, 0, 10, 1);
    EXPECT_EQ(across, 2);
    EXPECT_NEAR(length, 5 * 18 / 12.0, 1e-12);
    EXPECT_NEAR(waste, (50 - 48) * 18.0, 1e-12);
    EXPECT_EQ(r.job.outStraight(0), 1.0f);
}

TEST(RollNumberOut, ForcedLayoutWithoutANumberAcrossIsChosenHere) {
    EngineRecords r;
    PricingContext ctx = r.context();
    r.job.set_specialCut(1, 1);
    r.job.set_outStraight(0, 1.0f);
    double length = 0, waste = 0;
    // No number across to work with, so the stored turned flag gives way too: the normal choice
    // finds 2 across straight and resets it to 0.
    std::int32_t across = 0;
    calcRollNumberOut(ctx, length, waste, across, 36, 24, 18, 0, 0, 10, 1);
    EXPECT_EQ(across, 2);
    EXPECT_NEAR(length, 10.0, 1e-12);
    EXPECT_EQ(r.job.outStraight(0), 0.0f);
}

TEST(RollNumberOut, NothingFitsLeavesTheCallersValues) {
    for (double pieceWidth : {40.0, 0.0}) {
        EngineRecords r;
        PricingContext ctx = r.context();
        double length = 7, waste = 8;
        std::int32_t across = 9;
        // The pieces are 40 x 40, too large either way round, and 0 x 0, which would divide by
        // zero. Both return without writing.
        calcRollNumberOut(ctx, length, waste, across, 36, pieceWidth == 0.0 ? 0.0 : 40.0, pieceWidth, 0, 0, 10, 1);
        EXPECT_EQ(length, 7);
        EXPECT_EQ(waste, 8);
        EXPECT_EQ(across, 9);
    }
}

} // namespace
} // namespace kb::test
