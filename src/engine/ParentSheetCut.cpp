#include "engine/ParentSheetCut.h"

#include <cmath>
#include <string>

#include "engine/EngineMath.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "records/ModuleState.h"
#include "records/njobRec.h"

namespace kb {

namespace {

// Every sheet side gets this much extra so that a sheet measured a hair short
// (16.998 for 17) still takes the pieces it was bought for.
constexpr double kTolerance = 0.004;

struct Orientation {
    double total = 0;
    std::string cutText;
    std::string staggerText;
};

// Counts stay in double precision (whole numbers, exact far beyond any sheet)
// so that an absurd entry saturates at the end instead of overflowing.
double wholePart(double x) { return std::trunc(x); }

std::string countText(double n) { return Str(truncateTo<std::int64_t>(n)); }

// One orientation: `along` is the piece side laid along the sheet length,
// `across` the other side; the texts name them by their own (unbled) sizes.
Orientation layOut(double sl, double sw, double usable, double pAlong, double pAcross,
                   const std::string& alongText, const std::string& acrossText, const std::string& sheetLenText,
                   const std::string& sheetWidText, bool evenRule) {
    Orientation o;
    if (!(usable >= pAlong && sw >= pAcross)) return o;
    const double nAlong = wholePart(usable / pAlong);
    const double nAcross = wholePart(sw / pAcross);
    o.cutText = "Cut the " + alongText + " out of the " + sheetLenText + " parent " + countText(nAlong) +
                " times" + " and cut the " + acrossText + " out of the " + sheetWidText + " parent " +
                countText(nAcross) + " times.";
    double base = nAlong * nAcross;
    if (evenRule) {
        if (std::fmod(base, 2.0) != 0.0 && base != 1.0) base -= 1.0;
        o.total = base;
        return o;
    }
    // Offcut strips, with the pieces turned a quarter turn. The second strip
    // is measured against the whole sheet length, without the gripper.
    double extra1 = 0, extra2 = 0;
    double r = usable - nAlong * pAlong;
    if (r >= pAcross && sw >= pAlong) extra1 = wholePart(r / pAcross) * wholePart(sw / pAlong);
    r = sw - nAcross * pAcross;
    if (r >= pAlong && sl >= pAcross) extra2 = wholePart(r / pAlong) * wholePart(sl / pAcross);

    const double extra = extra2 < extra1 ? extra1 : extra2;
    o.total = base + extra;
    if (extra > 0) o.staggerText = " Use stagger cut to cut " + countText(extra) + " additional from offcut.";
    return o;
}

} // namespace

std::int32_t calcParentSheetCut(PricingContext& ctx, double sheetLength, double sheetWidth, double pieceLength,
                                double pieceWidth, double gripperAllowance, std::int32_t lengthCode,
                                std::int32_t widthCode, std::int32_t layoutKind) {
    ctx.out.cutInstruction.clear();
    ctx.out.staggerInstruction.clear();
    const bool evenRule = layoutKind == 1 || layoutKind == 3;
    const bool metric = ctx.module.isMetric();
    const char* pattern = metric ? "######" : "##.00";
    const double bleed = metric ? 3.0 : 0.125;

    const std::string sheetLenText = Format(sheetLength, pattern);
    const std::string sheetWidText = Format(sheetWidth, pattern);
    const std::string pieceLenText = Format(pieceLength, pattern);
    const std::string pieceWidText = Format(pieceWidth, pattern);

    const int lengthBleeds = lengthCode >= 4 ? lengthCode - 4 : lengthCode;
    const double grip1 = lengthCode >= 4 ? 0.0 : gripperAllowance;
    const int widthBleeds = widthCode >= 4 ? widthCode - 4 : widthCode;
    const double grip2 = widthCode >= 4 ? 0.0 : gripperAllowance;

    const double pl = pieceLength + lengthBleeds * bleed;
    const double pw = pieceWidth + widthBleeds * bleed;
    const double sl = sheetLength + kTolerance;
    const double sw = sheetWidth + kTolerance;

    Orientation first, second;
    // A piece without a size (an empty entry) is not laid out at all: no
    // count, no instruction, rather than a division by zero.
    const bool measurable = pl > 0.0 && pw > 0.0 && std::isfinite(pl) && std::isfinite(pw) &&
                            std::isfinite(sl) && std::isfinite(sw);
    if (measurable) {
        first = layOut(sl, sw, sl - grip1, pl, pw, pieceLenText, pieceWidText, sheetLenText, sheetWidText, evenRule);
        second = layOut(sl, sw, sl - grip2, pw, pl, pieceWidText, pieceLenText, sheetLenText, sheetWidText, evenRule);
    }

    const Orientation& win = second.total < first.total ? first : second;
    ctx.out.cutInstruction = win.cutText;
    ctx.out.staggerInstruction = win.staggerText;
    ctx.job.set_outStraight(0, second.total < first.total ? 0.0f : 1.0f);
    return truncateTo<std::int32_t>(win.total);
}

std::int32_t calcParentSheetCut(double sheetLength, double sheetWidth, double pieceLength, double pieceWidth,
                                double gripperAllowance, std::int32_t lengthCode, std::int32_t widthCode,
                                std::int32_t layoutKind) {
    PricingContext ctx = appPricingContext();
    return calcParentSheetCut(ctx, sheetLength, sheetWidth, pieceLength, pieceWidth, gripperAllowance, lengthCode,
                              widthCode, layoutKind);
}

} // namespace kb
