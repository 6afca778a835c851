#pragma once
// What the job specs window works out while the estimator types: the
// items per press sheet (number-up) from the sizes, bleeds, gripper margins
// and work and turn, and the plates and press passes from the inks per side,
// the versions, the number-up and the press. Plain functions over plain
// values, so every worked example can be checked without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

struct PricingContext;

// The entry the number-up is worked out from, in the shop's size unit.
struct PressSheetEntry {
    double sheetLength = 0;      // press sheet "Length"
    double sheetWidth = 0;       // press sheet "Edge to grip"
    double pieceLength = 0;      // finished length
    double pieceWidth = 0;       // finished width
    int bleedsTB = 0;            // bleeding edges top and bottom (0..2)
    int bleedsLR = 0;            // bleeding edges left and right (0..2)
    bool gripperTB = false;      // the piece has its own gripper margin top-bottom
    bool gripperLR = false;      // ... left-right
    bool workAndTurn = false;
    double pressGripMargin = 0;  // the press's gripper margin
};

// Pieces per press sheet, through the shared cutting calculation (which also
// leaves its cutting instruction and the orientation in ctx). A bleed count
// outside 0..2 counts as the nearest of them: 3 or 4 edges would read as the
// "own gripper margin" code of the calculation. 0 when nothing fits or a
// size is missing.
std::int32_t pressSheetNumberUp(PricingContext& ctx, const PressSheetEntry& e);

// The chosen press, as the plates and passes need it.
struct PressFacts {
    std::int8_t plateType = 0;   // above 0: direct (computer-to-plate) plates
    std::int32_t colorUnits = 0;
    bool perfector = false;
};

struct PlatesPasses {
    // Plates, when the number-up is above 0; which field shows them.
    std::optional<std::int64_t> plates;
    bool directPlates = false;
    std::int64_t passes = 0;
};

// Front and back colours of an ink text "#/#" (optionally followed by ink
// names): the number before the first "/" and the number in the two
// characters after it. Nothing when the text has no "/".
std::optional<std::pair<std::int32_t, std::int32_t>> inkSidesColours(std::string_view inkSides);

// Plates and passes for the ink text, the count of versions (1 for parts),
// work and turn, the number-up and the press. Nothing when the ink text has
// no "/": the fields then stay as they are. A press without colour units
// counts as a one-unit press, so the passes are never undefined.
std::optional<PlatesPasses> platesAndPasses(std::string_view inkSides, std::int32_t count, bool workAndTurn,
                                            double numberUp, const PressFacts& press);

// A number's whole part, the fraction dropped, saturating at the int64 range
// (NaN is 0).
std::int64_t wholeNumber(double v);

// The whole part of the number a text begins with, read as a typed number.
std::int64_t wholeValue(std::string_view text);

} // namespace kb
