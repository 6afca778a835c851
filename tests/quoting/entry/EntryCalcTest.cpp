// The items per press sheet and the plates and passes of the job specs
// window, worked out without the window from the shop's worked examples.

#include "quoting/entry/EntryCalc.h"

#include "platform/runtime/LocaleInfo.h"
#include "support/EngineRecords.h"

#include <gtest/gtest.h>

namespace kbtest {
namespace {

using kb::PressSheetEntry;

struct UpCase {
    const char* what;
    bool metric;
    PressSheetEntry e;
    std::int32_t up;
};

// Length comes before width in both pairs, so a piece named 8.5x11 in the table is passed as 11,
// 8.5. The default gripper of 0.5 serves the inch rows; the metric row passes its own 10.
PressSheetEntry sheet(double sl, double sw, double pl, double pw, double grip = 0.5) {
    PressSheetEntry e;
    e.sheetLength = sl;
    e.sheetWidth = sw;
    e.pieceLength = pl;
    e.pieceWidth = pw;
    e.pressGripMargin = grip;
    return e;
}

// Takes the entry by value and returns the altered copy, so a row can set its bleeds or boxes
// inside the table.
template <class F>
PressSheetEntry with(PressSheetEntry e, F f) {
    f(e);
    return e;
}

TEST(SpecsNumberUp, WorkedExamples) {
    // The first row needs pieces turned both ways: three at 8.5 across take 25.5 by 11, two at 11
    // across take 22 by 8.5, together 19.5 of the 20, so 5. Laid one way only, at most 4 fit.
    const UpCase cases[] = {
        {"26x20, 8.5x11", false, sheet(26, 20, 11, 8.5), 5},
        {"26x20, 8.5x11, bleeds 2/2", false,
         with(sheet(26, 20, 11, 8.5), [](auto& e) { e.bleedsTB = e.bleedsLR = 2; }), 4},
        {"19x13, 4x6", false, sheet(19, 13, 6, 4), 9},
        {"19x13, 4x6, work and turn", false, with(sheet(19, 13, 6, 4), [](auto& e) { e.workAndTurn = true; }), 8},
        {"11x8.5, 8.5x11: the gripper takes the length", false, sheet(11, 8.5, 11, 8.5), 0},
        {"11x8.5 with the top-bottom gripper box", false,
         with(sheet(11, 8.5, 11, 8.5), [](auto& e) { e.gripperTB = true; }), 1},
        {"11x8.5 with only the left-right box", false,
         with(sheet(11, 8.5, 11, 8.5), [](auto& e) { e.gripperLR = true; }), 0},
        {"metric 720x520, 210x297, bleeds 2/2, gripper 10", true,
         with(sheet(720, 520, 297, 210, 10), [](auto& e) { e.bleedsTB = e.bleedsLR = 2; }), 5},
        {"empty press sheet", false, sheet(0, 0, 11, 8.5), 0},
        {"empty finished size", false, sheet(26, 20, 0, 0), 0},
        // Four bleeding edges are two: never the code of a piece with its own gripper margin.
        {"bleeds 4 count as 2", false, with(sheet(11, 8.5, 11, 8.5), [](auto& e) { e.bleedsTB = 4; }), 0},
        {"bleeds 4 with no box equal bleeds 2", false,
         with(sheet(26, 20, 11, 8.5), [](auto& e) { e.bleedsTB = e.bleedsLR = 4; }), 4},
    };
    for (const UpCase& c : cases) {
        kb::test::EngineRecords r;
        // Mode 2 stands for metric. The records are new for each row, so one row's mode can't
        // carry into the next.
        r.module->unitMode = c.metric ? 2 : 0;
        kb::PricingContext ctx = r.context();
        EXPECT_EQ(kb::pressSheetNumberUp(ctx, c.e), c.up) << c.what;
    }
}

// Empty plates mean that the call leaves the plate count alone, and then the direct flag isn't
// compared either.
struct PlateCase {
    const char* inkSides;
    double items;
    bool workAndTurn;
    std::int32_t count;
    kb::PressFacts press;
    std::optional<std::int64_t> plates;
    bool direct;
    std::int64_t passes;
};

TEST(SpecsPlatesPasses, WorkedExamples) {
    const kb::PressFacts four{0, 4, false}, fourPerfecting{0, 4, true}, twoPerfecting{0, 2, true};
    // Plates are the colours of both sides times the sets, which are count over items rounded up:
    // 1/4 with 3 versions at 2 up is 5 x 2 = 10. Work and turn shares plates, so 4/4 needs 4, not
    // 8. Passes add up per side, 6/2 on four units being 2 + 1 = 3; a perfecting press takes the
    // sides together, 5/1 being 6 colours on 4 units, so 2.
    const PlateCase cases[] = {
        {"4/4", 4, false, 1, four, 8, false, 2},
        {"4/4", 4, true, 1, four, 4, false, 2},
        {"4/0", 8, true, 1, four, 4, false, 2},
        {"4/0", 8, false, 1, four, 4, false, 1},
        {"1/4", 2, false, 3, four, 10, false, 2},
        {"6/2", 1, false, 1, four, 8, false, 3},
        {"2/2", 2, false, 1, twoPerfecting, 4, false, 2},
        {"1/1", 2, true, 1, twoPerfecting, 1, false, 2},
        {"5/1 PMS 185", 3, false, 7, four, 18, false, 3},
        {"5/1", 3, false, 7, fourPerfecting, 18, false, 2},
        {"4/", 1, false, 1, four, 4, false, 1},
        {"0/0", 1, true, 1, four, 0, false, 0},
        {"4/4", 4, false, 0, four, 0, false, 2},             // an empty multiplier counts no versions
        {"4/4", 4, false, 1, {1, 4, false}, 8, true, 2},     // a direct-plate press
        {"4/4", 0, false, 1, four, std::nullopt, false, 2},  // no number-up: plates stay
        {"4/4", 4, false, 1, {0, 0, false}, 8, false, 8},    // a press without units counts as one unit
    };
    for (const PlateCase& c : cases) {
        SCOPED_TRACE(std::string(c.inkSides) + " items " + std::to_string(c.items) + " count " +
                     std::to_string(c.count));
        auto r = kb::platesAndPasses(c.inkSides, c.count, c.workAndTurn, c.items, c.press);
        // Ends the test before an empty result is dereferenced.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->plates, c.plates);
        if (c.plates) {
            EXPECT_EQ(r->directPlates, c.direct);
        }
        EXPECT_EQ(r->passes, c.passes);
    }
    EXPECT_FALSE(kb::platesAndPasses("4 colour", 4, false, 1, four).has_value()) << "no slash: nothing changes";
}

TEST(SpecsPlatesPasses, SetsRoundUpPastATolerance) {
    const kb::PressFacts four{0, 4, false};
    // 10001 versions on 10000 up: 1.0001 is one set; 1.0002 two.
    EXPECT_EQ(kb::platesAndPasses("1/0", 100005, false, 100000, four)->plates, 1);
    // 100020 / 100000 is 1.0002, past the tolerance, so a second set starts; 1.00005 in the call
    // before still counts as one. With a single colour the plates equal the sets.
    EXPECT_EQ(kb::platesAndPasses("1/0", 100020, false, 100000, four)->plates, 2);
}

TEST(SpecsPlatesPasses, InkTextReadsTwoCharactersAfterTheSlash) {
    EXPECT_EQ(kb::inkSidesColours("4/1 PMS 185"), std::make_pair(4, 1));
    EXPECT_EQ(kb::inkSidesColours("4/12"), std::make_pair(4, 12));
    // The third digit is left unread, which also keeps the ink number in "4/1 PMS 185" out of the
    // back colours.
    EXPECT_EQ(kb::inkSidesColours("4/123"), std::make_pair(4, 12));
    // Text that is no number counts as 0 colours as long as there is a slash; without one there is
    // no result at all.
    EXPECT_EQ(kb::inkSidesColours("x/y"), std::make_pair(0, 0));
    EXPECT_FALSE(kb::inkSidesColours("4 colour").has_value());
}

} // namespace
} // namespace kbtest
