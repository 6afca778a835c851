/*
 * Moves the offline bindery rates between the window's fields and the working standards, and has
 * them written on OK. showBindery fills the fields through shown_, and saveBindery hands the same
 * shown_ to its reader, so the two belong together and have to cover the same fields with the same
 * scales.
 */
#include "setup/bindery/bindery.h"

#include "controls/SATextField.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
// A charge of 12.50 is held as 6250. Showing and saving both use this constant, otherwise a charge
// would change on each round trip.
constexpr std::int64_t kScale = 500;  // the least charges are held as money x500
} // namespace

void bindery::showBindery() {
    App& app = AppInstance();
    const productionRec& s = app.std;
    shown_.show(*foldRate, s.foldRate());
    shown_.show(*foldSetup, s.foldSetup());
    shown_.show(*foldIPH, s.foldIPH());
    shown_.show(*rafoldIPH, s.rafoldIPH());
    shown_.show(*foldPlate, s.foldPlate());
    shown_.show(*minFold, app.dig.minFold(), kScale);
    shown_.show(*cutRate, s.cutRate());
    shown_.show(*cutSheetsHr, s.cutSheetsHr());
    shown_.show(*CvrCutSheetsHr, s.CvrCutSheetsHr());
    shown_.show(*boxRate, s.boxRate());
    shown_.show(*boxIPH, s.boxIPH());
    shown_.show(*boxMat, s.boxMat());
    shown_.show(*minCut, app.dig.minCut(), kScale);
}

bool bindery::saveBindery() {
    App& app = AppInstance();
    FieldReader r(shown_);
    const double fRate = r.real(*foldRate, "the folding rate");
    const double fSetup = r.real(*foldSetup, "the basic folder setup time");
    const std::int32_t fIPH = r.whole(*foldIPH, "the parallel folds per hour");
    const double raIPH = r.real(*rafoldIPH, "the right angle folds per hour");
    const double fPlate = r.real(*foldPlate, "the fold plate setup time");
    const std::int32_t fMin = r.scaled(*minFold, "the minimum fold charge", kScale);
    const double cRate = r.real(*cutRate, "the cutting rate");
    const std::int32_t cText = r.whole(*cutSheetsHr, "the text sheets cut per hour");
    const std::int32_t cCover = r.whole(*CvrCutSheetsHr, "the cover sheets cut per hour");
    const double bRate = r.real(*boxRate, "the boxing rate");
    const std::int32_t bIPH = r.whole(*boxIPH, "the sheets boxed per hour");
    const double bMat = r.real(*boxMat, "the box material");
    const std::int32_t cMin = r.scaled(*minCut, "the minimum cut charge", kScale);
    // The check stands between the last read and the first setter because the setters write
    // straight into the working standards and nothing here could take them back.
    if (!r.ok()) return r.refuse();

    productionRec& s = app.std;
    s.set_foldRate(fRate);
    s.set_foldSetup(fSetup);
    s.set_foldIPH(fIPH);
    s.set_rafoldIPH(raIPH);
    s.set_foldPlate(fPlate);
    app.dig.set_minFold(fMin);
    s.set_cutRate(cRate);
    s.set_cutSheetsHr(cText);
    s.set_CvrCutSheetsHr(cCover);
    s.set_boxRate(bRate);
    s.set_boxIPH(bIPH);
    s.set_boxMat(bMat);
    app.dig.set_minCut(cMin);
    return true;
}

// Memory is updated before the file is written, so after a failed write the working standards
// already hold the new values, and pressing OK again retries the write.
void bindery::OK_Action() {
    if (!saveBindery()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
