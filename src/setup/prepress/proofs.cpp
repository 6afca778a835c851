/*
 * Moves the eight proofs between the standards in memory and the controls of the Proofs window.
 * showProofs fills the controls through shown_, and saveProofs reads them back through the same
 * object, so showProofs has to run first. Saving works in two phases: the numbers are read and
 * checked into local arrays, and only then is anything stored. OK closes the window only after
 * both the save and the file write have succeeded.
 */
#include "setup/prepress/proofs.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

namespace kb::setup {

namespace {
constexpr int kNameRow = 8;     // mitem row of the proof names; proof n is entry n + 1
constexpr int kNameWidth = 41;  // a name's slot in the standards file
} // namespace

void proofs::showProofs() {
    App& app = AppInstance();
    StaticText13->setText(app.isMetric() ? "Material\r(A4 size)" : "Material\r(letter size)");
    for (int i = 0; i < 8; ++i) proofName[i]->setText(app.mitem(kNameRow, i + 2));
    for (int i = 0; i < 4; ++i) {
        shown_.show(*prevTimepf[i], app.std.prevTimepf(i));
        shown_.show(*pMat[i], app.std.pMat(i));
        shown_.show(*pMin[i], app.std.pMin(i));
    }
    for (int i = 0; i < 4; ++i) shown_.show(*ps1Mat[i], app.std.ps1Mat(i));
    for (int i = 0; i < 4; ++i) shown_.show(*ps1Tim[i], app.std.ps1Tim(i));
    // Only a stored value of exactly 1 ticks the box; whatever else is stored shows as clear.
    for (int i = 0; i < 4; ++i) pFlat[i]->setValue(static_cast<double>(app.std.pFlat(i)) == 1.0);
    StaticText4->setText("Material\rper page  (" + captionSymbol(app.currencySymbol) + ")");
}

bool proofs::saveProofs() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::array<double, 4> preview{}, mat{}, minutes{}, prepMat{}, prepTime{};
    for (int i = 0; i < 4; ++i) {
        const std::string dtp = "DTP proof " + std::to_string(i + 1);
        // Pre-press proofs are numbered 5 to 8 on screen, though their arrays start at 0.
        const std::string pre = "pre-press proof " + std::to_string(i + 5);
        preview[i] = r.real(*prevTimepf[i], "the preview time of " + dtp);
        mat[i] = r.real(*pMat[i], "the material per page of " + dtp);
        minutes[i] = r.real(*pMin[i], "the time per page of " + dtp);
        prepTime[i] = r.real(*ps1Tim[i], "the time of " + pre);
        prepMat[i] = r.real(*ps1Mat[i], "the material of " + pre);
    }
    if (!r.ok()) return r.refuse();
    // Of the values read, only the time per page is narrowed from double to float below, so it
    // gets this extra check. It stands before the first store, so a failure leaves the standards
    // untouched.
    for (int i = 0; i < 4; ++i)
        if (!fitsSingle(*pMin[i], minutes[i], "the time per page of DTP proof " + std::to_string(i + 1))) return false;

    // Names go to entries 2 to 9 of the row, each cut to its slot.
    for (int i = 0; i < 8; ++i) app.mitem(kNameRow, i + 2) = Left(proofName[i]->text(), kNameWidth);
    for (int i = 0; i < 4; ++i) {
        app.std.set_prevTimepf(i, preview[i]);
        app.std.set_pMat(i, mat[i]);
        app.std.set_pMin(i, static_cast<float>(minutes[i]));
        app.std.set_ps1Mat(i, prepMat[i]);
        app.std.set_ps1Tim(i, prepTime[i]);
        // The box stores what it shows.
        app.std.set_pFlat(i, pFlat[i]->value() ? 1.0f : 0.0f);
    }
    return true;
}

void proofs::OK_Action() {
    if (!saveProofs()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
