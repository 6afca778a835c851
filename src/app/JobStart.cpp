/*
 * Turns the current job record into a new estimate. prepareNewJob decides whether the record is
 * kept or blanked, then lays shared steps and the defaults of the job kind over it; blankJobRecord
 * does the full reset and can also be called alone. Both work directly on app.grec and keep
 * app.qty 2 to 5 equal to the record's quantities whenever they set them. The order matters,
 * because later steps overwrite values set by earlier ones.
 */
#include "app/JobStart.h"

#include <cmath>
#include <limits>

#include "records/AppState.h"

namespace kb {

namespace {

constexpr int kAaFirst = 1, kAaLast = 12;
constexpr const char* kOtherMiscCharge = "other misc charge";
constexpr int kOtherMiscChargeEntry = 42;

// Dates are unsigned 32-bit seconds. A value out of range sticks at 0 or 4294967295, where a plain
// cast would wrap round to an unrelated date.
std::uint32_t clampDate(std::int64_t seconds) {
    if (seconds < 0) return 0;
    if (seconds > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(seconds);
}

// Turn time is in days: 5 adds 5 * 86400 = 432000 seconds. The sum is made in 64 bits, so a long
// turn time reaches clampDate without overflowing.
std::uint32_t dueDateFrom(const AppState& app, std::uint32_t now) {
    const std::int64_t turn = static_cast<std::int64_t>(app.std.turnTime()) * 86400;
    return clampDate(static_cast<std::int64_t>(now) + turn);
}

// app.qty is a second copy of the record's quantities and has to be refreshed after each change to
// them. Entry 1 is not copied.
void copyQuantitiesToQty(AppState& app) {
    for (int i = 2; i <= 5; ++i) app.qty[i] = app.grec.quantity(i);
}

// Quantity 1 is left as it was; a caller that needs it cleared must do so itself.
void setQuantities(AppState& app, std::int32_t q2, std::int32_t q3, std::int32_t q4, std::int32_t q5) {
    app.grec.set_quantity(2, q2);
    app.grec.set_quantity(3, q3);
    app.grec.set_quantity(4, q4);
    app.grec.set_quantity(5, q5);
    copyQuantitiesToQty(app);
}

} // namespace

// NaN and infinity give 0, since converting them to an integer is undefined. Rounding goes down,
// so -0.5 becomes -1 and is then held at 0.
std::uint32_t jobDateOf(double secondsSince1904) {
    if (!std::isfinite(secondsSince1904)) return 0;
    return clampDate(static_cast<std::int64_t>(std::floor(secondsSince1904)));
}

// The letter is what the record stores and what prepareNewJob compares. Booklets use 'X'. The
// return after the switch covers a value outside the enum.
char jobTypeLetter(JobKind kind) {
    switch (kind) {
    case JobKind::Offset: return 'O';
    case JobKind::Digital: return 'D';
    case JobKind::Booklet: return 'X';
    case JobKind::LargeFormat: return 'L';
    case JobKind::Misc: return 'M';
    }
    return 'O';
}

// Each line is changed inside the function given to editAaCharge. The texts get one blank, not an
// empty string.
void resetAaLines(njobRec& job, std::uint32_t date) {
    for (int i = kAaFirst; i <= kAaLast; ++i) {
        job.editAaCharge(i, [date](aaMiscrec& line) {
            line.set_date(date);
            line.set_qty100(0);
            line.set_sell500(0);
            line.set_reserved12(0);
            line.set_amount16x500(0);
            line.set_reserved20(0);
            line.set_desc(" ");
            line.set_notes(" ");
            line.set_reserved228(" ");
            line.set_isAA(0);
            line.set_reserved272(0);
            line.set_reserved274(0);
        });
    }
}

// Job type and customer are not touched here, so a caller that changes the kind sets the type
// itself. The loops run to different ends because the record's arrays differ in length; check the
// bounds of a field before moving it to another loop.
void blankJobRecord(AppState& app, double nowSeconds) {
    app.anotherJob();
    njobRec& g = app.grec;
    const std::uint32_t now = jobDateOf(nowSeconds);
    const Currency zero;

    // Identity, customer and dates.
    g.set_description("");
    g.set_instructions("");
    g.set_poNumber("");
    g.set_fileOrTaxFlag("F");
    g.set_category(1);
    g.set_status(1);
    g.set_rerun(0);
    g.set_contact(0);
    g.set_vendorNumber(0);
    g.set_dueDate(dueDateFrom(app, now));
    g.set_artFile("");

    // Quantities, prices and charges.
    for (int i = 1; i <= 5; ++i) g.set_quantity(i, 0);
    // These four run from 0 to 6, while the quantities above run from 1 to 5.
    for (int i = 0; i <= 6; ++i) {
        g.set_price(i, zero);
        g.set_qtyCharge(i, zero);
        g.set_printSell(i, zero);
        g.set_combinedJobNums(i, 0);
    }
    g.set_parts(10);
    g.set_rush(0);
    g.set_designCharge(zero);
    g.set_deliveryCharge(zero);
    g.set_qtyChargeDesc("");
    g.set_marginPercent(0.0);
    g.set_miscTextFlag(1);
    g.set_bindingDesc("");

    // Sizes, press and layout.
    g.set_finishedWidth(0.0f);
    g.set_finishedLength(0.0f);
    for (int i = 0; i <= 2; ++i) {
        g.set_press(i, 1);
        g.set_pressLength(i, 0.0);
        g.set_pressGripper(i, 0.0);
        g.set_bleedsLR(i, 0);
        g.set_bleedsTB(i, 0);
        g.set_gripperTB(i, 1);
        g.set_gripperLR(i, 1);
        g.set_nonBlackInks(i, 0);
        g.set_closeRegisters(i, 0);
        g.set_inkSides(i, "");
        g.set_reserved2262(i, 1);
    }
    for (int i = 0; i <= 6; ++i) {
        g.set_difficultyFactor(i, 1.0f);
        g.set_difficulty(i, 1);
        g.set_coverage(i, 1);
        g.set_lfColor(i, 1);
    }
    for (int i = 0; i <= 4; ++i) {
        g.set_numberUp(i, 1);
        g.set_passes(i, 1);
        g.set_metalPlates(i, 0);
        g.set_parallelFolds(i, 0);
        g.set_rightAngleFolds(i, 0);
        g.set_trimCuts(i, 0);
        g.set_reserved2157(i, 0);
    }
    g.set_directPlates(1, 0);
    g.set_printer(1);
    g.set_rollMedia(0);
    g.set_inkMode(0);

    // Paper slots.
    for (int i = 0; i <= 6; ++i) {
        g.set_paperDesc(i, "");
        g.set_paperSupplier(i, "");
        g.set_supplierStockNum(i, "");
        g.set_stdPaperNum(i, 0);
        g.set_specialCut(i, 0);
        g.set_paperKind(i, 0);
        g.set_parentWidth(i, 0.0);
        g.set_parentLength(i, 0.0);
        g.set_bracket1Price(i, zero);
        g.set_bracket2Price(i, zero);
        g.set_paperSell(i, zero);
        g.set_qtyForBracket2(i, 0);
        g.set_pressSheets(i, 0);
        g.set_outStraight(i, 0.0f);
        g.set_outTurned(i, 0.0f);
        g.set_numberOut(i, 0.0f);
        g.set_paperAmount(i, 0.0);
        g.set_digDifficulty(i, 1);
        g.set_reserved2788(i, 0);
        g.set_reserved6890(i, 0);
    }

    // Digital and booklet work.
    g.set_originals(0);
    g.set_fileType(2);
    g.set_numFiles(1);
    g.set_numPapers(1);
    g.set_variableData(0);
    g.set_programming(1);
    g.set_programMinutes(0);
    for (int i = 0; i <= 6; ++i) {
        g.set_color1sOriginals(i, 0);
        g.set_color2sOriginals(i, 0);
        g.set_bw1sOriginals(i, 0);
        g.set_bw2sOriginals(i, 0);
        g.set_extra1sOriginals(i, 0);
        g.set_blankPages(i, 0);
    }
    g.set_staple(0);
    g.set_holePunch(0);
    g.set_onlineTrim(0);
    g.set_onlineFold(0);
    g.set_noRip(0);

    // Proofs and bindery.
    for (int i = 0; i <= 1; ++i) {
        g.set_proofKind(i, 1);
        g.set_proofSize(i, 1);
        g.set_proofQty(i, 0);
    }
    g.set_startingNumber(0);

    // Misc-charge lines: all nine lose their texts and prices; only the three
    // preset-driven lines carry a preset, basis, set size and minimum.
    for (int i = 0; i <= 8; ++i) {
        g.set_miscLineDesc(i, "");
        g.set_miscLineAddlPrice(i, zero);
        g.set_miscLineFirstPrice(i, zero);
    }
    for (int i = 0; i <= 2; ++i) {
        g.set_miscLinePreset(i, 1);
        g.set_miscLineMinimum(i, 0);
        g.set_miscLineBasis(i, 0);
        g.set_miscLineSetSize(i, 0);
    }

    resetAaLines(g, now);

    // Reserved fields the blank quote carries.
    g.set_reserved1076(0);
    g.set_bindingChoice(0);
    g.set_reserved1982("");
    g.set_reserved2143(0.0);
    g.set_reserved6814(1);
    g.set_reserved6815(0);
    g.set_reserved6816(1.0f);

    // Has to follow the quantity loop; it brings app.qty 2 to 5 to zero with the record.
    copyQuantitiesToQty(app);
}

void prepareNewJob(AppState& app, JobKind kind, double nowSeconds) {
    // A new estimate is another job, also when it keeps the fields of the last.
    app.anotherJob();
    // A web request still pending in the customer windows is not this job's.
    app.webImportPending = 0;
    njobRec& g = app.grec;
    const std::uint32_t now = jobDateOf(nowSeconds);
    const char letter = jobTypeLetter(kind);

    // The old type must be read before set_jobType below replaces it. With blankFields at 0, a "D"
    // job followed by a digital start is kept, while an "O" job followed by a digital start is
    // reset. An empty type counts as another kind.
    bool reset = true;
    if (kind != JobKind::Misc) {
        const std::string type = g.jobType();
        const bool sameKind = !type.empty() && type[0] == letter;
        reset = app.std.blankFields() > 0 || !sameKind;
    }
    if (reset) {
        blankJobRecord(app, nowSeconds);
        // These defaults belong to the reset: a kept digital, booklet or large format job holds on
        // to its own quantities, and a kept booklet to its staple setting.
        switch (kind) {
        case JobKind::Digital: setQuantities(app, 100, 200, 500, 1000); break;
        case JobKind::Booklet:
            setQuantities(app, 100, 200, 500, 1000);
            g.set_staple(1);
            break;
        case JobKind::LargeFormat: setQuantities(app, 3, 5, 10, 20); break;
        default: break;
        }
    }

    // Written at each start, so a different name in this entry does not outlast a new job.
    app.extraStds.set_miscName(kOtherMiscChargeEntry, kOtherMiscCharge);
    g.set_jobType(std::string(1, letter));

    // Steps every kind shares.
    app.prevJobNum = 0;
    app.prevJobPrice = 0;
    // From here on the steps also serve a kept job, whose instructions, paper message and
    // alteration lines would otherwise carry over from the last estimate.
    g.set_instructions("");
    app.paperMessage.clear();
    resetAaLines(g, now);
    g.set_reserved6814(1);
    g.set_reserved6815(0);
    g.set_reserved6816(1.0f);

    // Sheet-fed and misc starts set their own due date and clear the
    // finishing texts and the combined-quote mark.
    if (kind == JobKind::Offset || kind == JobKind::Misc) {
        g.set_specialCut(1, 0);
        g.set_dueDate(dueDateFrom(app, now));
        g.set_bindingDesc("");
        g.set_qtyChargeDesc("");
        for (int i = 0; i <= 20; ++i) g.set_reserved1078(i, 0);
        g.set_combinedJobNums(2, 0);
        g.set_numFiles(1);
    }

    switch (kind) {
    case JobKind::Offset:
        g.set_status(1);
        // Set after the reset test, so an offset start gets 500, 1000, 2000 and 5000 even when the
        // rest of the job is kept.
        setQuantities(app, 500, 1000, 2000, 5000);
        break;
    case JobKind::Booklet:
        g.set_noRip(0);
        app.curPaper = 1;
        app.bookletOK = 0;
        app.bookletCutMode = 0;
        break;
    case JobKind::LargeFormat:
        // Must come after the reset, which sets this choice to 0.
        g.set_bindingChoice(1);
        break;
    case JobKind::Misc:
        g.set_status(9);
        g.set_fileOrTaxFlag("N");
        g.set_paperDesc(6, "none");
        // Clears quantity 1 as well, which setQuantities would leave alone.
        for (int i = 1; i <= 5; ++i) g.set_quantity(i, 0);
        copyQuantitiesToQty(app);
        g.set_lfColor(0, 100);
        break;
    case JobKind::Digital:
        break;
    }
}

} // namespace kb
