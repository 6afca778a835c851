/*
 * Checks the cutting of finished pieces out of one parent sheet: the count, the orientation flag
 * and two instruction texts. Both orientations are counted after bleed and gripper allowances, a
 * stagger cut may add pieces from the offcut, and the higher total is kept. calcParentSheetCut
 * returns the count but leaves the flag in slot 0 of outStraight and the texts in the output
 * record, so a test reads three places after one call.
 */
#include "engine/ParentSheetCut.h"

#include <limits>

#include "EngineFixture.h"

namespace kb::test {
namespace {

struct CutCase {
    const char* name;
    std::int32_t unitMode;
    double sheetLength, sheetWidth, pieceLength, pieceWidth, gripper;
    // Layout kinds 1 and 3 force an even count and give up the stagger cut, so 3 x 3 pieces count
    // as 8, but a single piece stays 1. Length code 4 keeps the gripper allowance from being
    // taken: 19 still holds two 9.5 pieces, where 18.625 holds one.
    int lengthCode, widthCode, layoutKind;
    std::int32_t count;
    // 0 when the piece length lies along the sheet length, 1 when the piece is turned. Equal
    // totals give 1, even when both are zero: 6 x 9 on 20 x 26 makes 6 + 2 from offcut one way and
    // 2 x 4 = 8 the other.
    float flag;
    const char* cut;      // nullptr: not checked
    const char* stagger;  // nullptr: not checked
};

const CutCase kCases[] = {
    {"letter on 23x35", 0, 23, 35, 8.5, 11, 0, 0, 0, 0, 8, 1.0f,
     "Cut the 11.00 out of the 23.00 parent 2 times and cut the 8.50 out of the 35.00 parent 4 times.", ""},
    {"stagger from offcut", 0, 12, 19, 3.5, 5, 0, 0, 0, 0, 11, 0.0f,
     "Cut the 3.50 out of the 12.00 parent 3 times and cut the 5.00 out of the 19.00 parent 3 times.",
     " Use stagger cut to cut 2 additional from offcut."},
    {"work and turn drops stagger", 0, 12, 19, 3.5, 5, 0, 0, 0, 1, 10, 1.0f,
     "Cut the 5.00 out of the 12.00 parent 2 times and cut the 3.50 out of the 19.00 parent 5 times.", ""},
    {"layout kind 3 is work and turn", 0, 12, 19, 3.5, 5, 0, 0, 0, 3, 10, 1.0f, nullptr, ""},
    {"tie goes to second orientation", 0, 20, 26, 6, 9, 0, 0, 0, 0, 8, 1.0f, nullptr, ""},
    {"tolerance saves a short sheet", 0, 16.998, 22, 8.5, 11, 0, 0, 0, 0, 4, 0.0f,
     "Cut the 8.50 out of the 17.00 parent 2 times and cut the 11.00 out of the 22.00 parent 2 times.", ""},
    {"gripper allowance taken", 0, 19, 13, 9.5, 6.5, 0.375, 0, 0, 0, 3, 0.0f, nullptr,
     " Use stagger cut to cut 1 additional from offcut."},
    {"gripper margin on the piece", 0, 19, 13, 9.5, 6.5, 0.375, 4, 0, 0, 4, 0.0f, nullptr, ""},
    {"even rule 3x3 counts 8", 0, 9, 9, 3, 3, 0, 0, 0, 1, 8, 1.0f, nullptr, ""},
    {"even rule keeps a single piece", 0, 4, 4, 3, 3, 0, 0, 0, 1, 1, 1.0f, nullptr, ""},
    {"metric A4 with bleeds", 2, 640, 900, 210, 297, 0, 2, 2, 0, 8, 1.0f,
     "Cut the 297 out of the 640 parent 2 times and cut the 210 out of the 900 parent 4 times.", ""},
    {"unit mode 15 is metric", 15, 640, 900, 210, 297, 0, 2, 2, 0, 8, 1.0f, nullptr, nullptr},
    {"unit mode 108 is metric", 108, 640, 900, 210, 297, 0, 2, 2, 0, 8, 1.0f, nullptr, nullptr},
    {"piece larger than the sheet", 0, 10, 10, 11, 12, 0, 0, 0, 0, 0, 1.0f, "", ""},
    {"piece of no size", 0, 23, 35, 0, 11, 0, 0, 0, 0, 0, 1.0f, "", ""},
};

TEST(ParentSheetCut, WorkedLayouts) {
    for (const CutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EngineRecords r;
        PricingContext ctx = r.context();
        r.module->unitMode = c.unitMode;
        // Seeded so that a run which leaves either text unwritten fails, in the rows with nullptr
        // too.
        r.out.cutInstruction = "stale";
        r.out.staggerInstruction = "stale";
        std::int32_t n = calcParentSheetCut(ctx, c.sheetLength, c.sheetWidth, c.pieceLength, c.pieceWidth, c.gripper,
                                            c.lengthCode, c.widthCode, c.layoutKind);
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(r.job.outStraight(0), c.flag);
        if (c.cut) {
            EXPECT_EQ(r.out.cutInstruction, c.cut);
        }
        if (c.stagger) {
            EXPECT_EQ(r.out.staggerInstruction, c.stagger);
        }
        EXPECT_NE(r.out.cutInstruction, "stale");
        EXPECT_NE(r.out.staggerInstruction, "stale");
    }
}

TEST(ParentSheetCut, BleedAllowancePerUnit) {
    // Length code 2 adds two bleed allowances to the piece length: 0.25 in
    // inches, so a 5.75 piece no longer fits 4 times along 23; code 6 adds the
    // same without taking the gripper allowance.
    EngineRecords r;
    PricingContext ctx = r.context();
    // 23 / 5.75 is exactly 4; with two bleeds the piece is 6 long and 23 / 6 leaves 3 whole
    // pieces.
    EXPECT_EQ(calcParentSheetCut(ctx, 23, 5, 5.75, 5, 0, 0, 0, 0), 4);
    EXPECT_EQ(calcParentSheetCut(ctx, 23, 5, 5.75, 5, 0, 2, 0, 0), 3);
    EXPECT_EQ(calcParentSheetCut(ctx, 23.5, 5, 5.75, 5, 0.5, 2, 0, 0), 3);
    EXPECT_EQ(calcParentSheetCut(ctx, 24.5, 5, 5.75, 5, 0.5, 6, 0, 0), 4);
    r.module->unitMode = 2;
    EXPECT_EQ(calcParentSheetCut(ctx, 600, 100, 150, 100, 0, 0, 0, 0), 4);
    EXPECT_EQ(calcParentSheetCut(ctx, 600, 100, 150, 100, 0, 1, 0, 0), 3);  // 153 each
}

TEST(ParentSheetCut, PieceCountsThatWouldOverflowSaturate) {
    EngineRecords r;
    PricingContext ctx = r.context();
    // Each direction holds 1e15 pieces, so the product is far outside 32 bits. Converting such a
    // double to an integer is undefined in C++, hence the clamp to the maximum.
    EXPECT_EQ(calcParentSheetCut(ctx, 1e12, 1e12, 1e-3, 1e-3, 0, 0, 0, 0), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace kb::test
