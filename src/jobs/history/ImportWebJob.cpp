/*
 * Overwrites the current job record field by field from a web request's numbered text fields,
 * after raising the pending flag that loadHist clears. Texts are cut to fixed lengths, and numbers
 * go through Val, so they arrive as typed text. Choices are matched against fixed words, and a
 * choice without a match falls back to a default or leaves the job's value. The misc-charge
 * presets also copy their rates from the extra standards.
 */
#include "jobs/history/ImportWebJob.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/AppState.h"

namespace kb {

namespace {

template <typename Int>
Int wholeOf(const std::string& text) {
    return scaleTo<Int>(std::trunc(Val(text)), 1);
}

// The first misc-charge lines take the preset the request names by the
// number its bindery choice begins with (2 to 40); any other leaves the line.
void presetLine(AppState& app, int line, const std::string& field) {
    // Two characters hold the whole number: "12 Drill" gives 12, while text without a leading
    // number gives 0 and leaves the line alone.
    const int n = wholeOf<std::int32_t>(Left(field, 2));
    if (n < 2 || n > 40) return;
    const extraStdsRec& x = app.extraStds;
    njobRec& g = app.grec;
    g.set_miscLinePreset(line, static_cast<std::int8_t>(n));
    // Rates are indexed one below the preset number, as in checkMisc: preset 5 reads entry 4.
    g.set_miscLineFirstPrice(line, Currency::fromCents(x.miscFirstM(n - 1)));
    g.set_miscLineAddlPrice(line, Currency::fromCents(x.miscAddlM(n - 1)));
    g.set_miscLineBasis(line, static_cast<std::int16_t>(x.miscBasis(n - 1)));
    g.set_miscLineMinimum(line, x.miscMinimum(n - 1));
}

} // namespace

void importWebJob(AppState& app) {
    const Date now = Date::now();
    app.webImportPending = 1;
    njobRec& g = app.grec;
    auto f = [&app](int position) -> const std::string& { return app.webImportFields[position]; };

    g.set_companyName(Left(f(1), 40));
    g.set_description(Left(f(43), 50));
    g.set_poNumber(Left(f(48), 15));
    // At most 6 + 1 + 43 = 50 characters.
    g.set_inkSides(1, Left(f(58), 6) + " " + Left(f(59), 43));
    // Parts are kept in tenths, so "2" becomes 20; loadHist divides by 10 to read them.
    g.set_parts(scaleTo<std::int32_t>(Val(f(54)), 10));

    const std::string& fold = f(64);
    g.set_parallelFolds(1, static_cast<std::int8_t>(equalsText(fold, "Half Fold") ? 1 : equalsText(fold, "Tri Fold") ? 2 : 0));
    g.set_rightAngleFolds(1, 0);

    std::optional<std::uint32_t> due;
    if (const auto parsed = Date::parse(f(45))) due = parsed->toStored();
    // An unreadable date doesn't stop the import: the user is told and today is used.
    if (!due) {
        ui::MsgBox("Bad start date format!", ui::mb::OK + ui::mb::Caution, "Important");
        due = now.toStored().value_or(0);
    }
    g.set_dueDate(*due);

    g.set_quantity(1, wholeOf<std::int32_t>(f(51)));
    // The request's second and third quantities are priced and kept with
    // the job; a blank one leaves the new job's preset.
    for (int q = 2; q <= 3; ++q) {
        const std::int32_t n = wholeOf<std::int32_t>(f(50 + q));
        if (n <= 0) continue;
        g.set_quantity(q, n);
        // The application's own quantity must match the one in the record.
        app.qty[q] = n;
    }

    struct Bleeds {
        const char* text;
        std::int16_t lr, tb, gripTB, gripLR;  // -1: unchanged
    };
    constexpr Bleeds kBleeds[] = {{"None", 0, 0, -1, -1},
                                  {"1 Side", 1, 0, -1, -1},
                                  {"2 Sides", 2, 0, 0, 1},
                                  {"3 Sides", 2, 1, 0, 1},
                                  {"4 Sides", 2, 2, 0, 0}};
    // "3 Sides" sets 2 and 1 and both grippers; unmatched text changes nothing.
    for (const Bleeds& b : kBleeds) {
        if (!equalsText(f(60), b.text)) continue;
        g.set_bleedsLR(1, b.lr);
        g.set_bleedsTB(1, b.tb);
        if (b.gripTB >= 0) g.set_gripperTB(1, b.gripTB);
        if (b.gripLR >= 0) g.set_gripperLR(1, b.gripLR);
    }

    g.set_nonBlackInks(1, wholeOf<std::int16_t>(f(57)));
    g.set_finishedWidth(static_cast<float>(Val(f(55))));
    g.set_finishedLength(static_cast<float>(Val(f(56))));

    presetLine(app, 0, f(65));
    presetLine(app, 1, f(66));

    const std::string art = Uppercase(Left(f(47), 4));
    // Only the first four letters count, and anything else, blank included, gives 2.
    g.set_fileType(static_cast<std::int8_t>(art == "FILM" ? 10 : art == "HARD" ? 1 : 2));
}

} // namespace kb
