#include "quoting/entry/EntryCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ParentSheetCut.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumberText.h"

namespace kb {

namespace {

// A piece side's code for the cutting calculation: its bleeding edges, plus 4
// when the piece carries its own gripper margin on that axis.
std::int32_t edgeCode(int bleeds, bool ownGripper) {
    const int b = std::clamp(bleeds, 0, 2);
    return b + (ownGripper ? 4 : 0);
}

// Rounds a count of plate sets or passes up, forgiving what a binary division
// leaves over a whole number (1.00005 sets is one set).
double roundUpSets(double ratio) {
    const double whole = std::floor(ratio);
    return ratio - whole > 0.0001 ? whole + 1 : std::trunc(ratio);
}

} // namespace

std::int64_t wholeNumber(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(v));
}

std::int64_t wholeValue(std::string_view text) { return wholeNumber(typedNumber(text)); }

std::int32_t pressSheetNumberUp(PricingContext& ctx, const PressSheetEntry& e) {
    return calcParentSheetCut(ctx, e.sheetLength, e.sheetWidth, e.pieceLength, e.pieceWidth, e.pressGripMargin,
                              edgeCode(e.bleedsTB, e.gripperTB), edgeCode(e.bleedsLR, e.gripperLR),
                              e.workAndTurn ? 1 : 0);
}

std::optional<std::pair<std::int32_t, std::int32_t>> inkSidesColours(std::string_view inkSides) {
    const std::size_t slash = inkSides.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    auto clampInt = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    const std::int32_t front = clampInt(wholeValue(inkSides.substr(0, slash)));
    const std::int32_t back = clampInt(wholeValue(inkSides.substr(slash + 1, 2)));
    return std::make_pair(front, back);
}

std::optional<PlatesPasses> platesAndPasses(std::string_view inkSides, std::int32_t count, bool workAndTurn,
                                            double numberUp, const PressFacts& press) {
    auto colours = inkSidesColours(inkSides);
    if (!colours) return std::nullopt;
    double more = colours->first, fewer = colours->second;
    if (more < fewer) std::swap(more, fewer);

    PlatesPasses r;
    if (numberUp > 0) {
        // With work and turn one plate set prints both sides of the sheet.
        const double ratio = workAndTurn ? (2.0 * count) / numberUp : count / numberUp;
        const double perSet = workAndTurn ? more : more + fewer;
        r.plates = wholeNumber(perSet * roundUpSets(ratio));
        r.directPlates = press.plateType > 0;
    }
    const double units = press.colorUnits >= 1 ? press.colorUnits : 1;
    double first, second;
    if (press.perfector) {
        first = (more + fewer) / units;
        second = 0;
    } else {
        first = more / units;
        second = fewer / units;
    }
    const std::int64_t total = wholeNumber(std::ceil(first) + std::ceil(second));
    // A job that turns its sheets goes through the press at least twice.
    r.passes = (workAndTurn && total == 1) ? 2 : total;
    return r;
}

} // namespace kb
