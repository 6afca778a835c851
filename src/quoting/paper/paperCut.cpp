/*
 * Words the cut of a parent sheet from figures already in the job and carries the estimator's
 * answer on. Both windows work on the slot cutSlot gives and share the job in AppState. OK and a
 * stored forced number both end in goOnAfterCut; Recalculate instead clears the special cut mark
 * and returns to the paper page, where the cut is worked out again.
 */
#include "quoting/paper/paperCut.h"

#include <cmath>

#include "digital/digBklt2.h"
#include "engine/offset/PaperPrice.h"
#include "engine/Trimming.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "records/store/stock/PaperAvailability.h"
#include "jobs/miscJob.h"

namespace kb {

namespace {

constexpr const char* kCR = "\r";

bool isBooklet(const njobRec& job) { return job.jobType() == "X"; }

} // namespace

// With curPaper at 3 a booklet works on slot 3, while another job stays on slot 1.
std::int32_t cutSlot(const njobRec& job, std::int32_t curPaper) { return isBooklet(job) ? curPaper : 1; }

std::string cutInstructions(const njobRec& g, std::int32_t slot, const std::string& shortage) {
    // The press sheet is read from slot 1 even for a booklet paper in another slot; only the
    // parent sheet and the number out follow slot.
    const double grip = g.pressGripper(1);
    const double length = g.pressLength(1);
    const double parentW = g.parentWidth(slot);
    const double parentL = g.parentLength(slot);
    const float out = g.numberOut(slot);
    const std::string head = "Number of pressheets out of a parent sheet is " + Str(out);
    std::string h, b;
    // The order of the tests matters: a forced cut is named even where the sizes match, and
    // matching sizes are reported before the layouts are compared. In these first three cases h
    // stays empty, so the text opens with a blank line.
    if (g.specialCut(slot)) {
        b = "Special paper cut has been forced!";
    } else if (grip == parentL && length == parentW) {
        b = std::string(" No cutting of parent sheet") + kCR + " (Parent sheet and pressheet same size.)";
    } else if (grip == parentW && length == parentL) {
        // The same sheet turned: the grip edge lies along the parent width here, along the parent
        // length above.
        b = std::string(" No cutting of parent sheet") + kCR + " Parent sheet and pressheet same size.";
    } else if (out == g.outStraight(slot)) {
        // When both layouts give the same number, the straight one is described. A 12.5 grip by 19
        // press sheet from a 25 by 38 parent gives 2 times 2, or 4 out: the 12.5 is taken from the
        // 25 and the 19 from the 38.
        h = head;
        b = "Take the " + Str(grip) + " out of the " + Str(parentW) + kCR + "and take the " + Str(length) +
            " out of the " + Str(parentL);
    } else if (out == g.outTurned(slot)) {
        h = head;
        b = "Take the " + Str(length) + " out of the " + Str(parentW) + kCR + "and take the " + Str(grip) +
            " out of the " + Str(parentL);
    } else {
        h = head;
        // Reached with the mark clear, when the number out agrees with neither layout.
        b = "Special paper cut has been forced";
    }
    return h + kCR + b + kCR + kCR + shortage;
}

// ---------------------------------------------------------------- cutting window

paperCut& paperCutInstance() { return ui::Application::current().instance<paperCut>(); }

void showPaperCut() {
    paperCut& w = paperCutInstance();
    w.showPaperCut();
    w.show();
}

void paperCut::Event_Open() { SetHelp(); }

void paperCut::SetHelp() {
    const AppState& a = AppInstance();
    forcecutBtn->setHelpTag(a.helpTags(78));
    recalculateBtn->setHelpTag(a.helpTags(79));
    OK->setHelpTag(a.helpTags(80));
}

void paperCut::showPaperCut() {
    AppState& a = AppInstance();
    const njobRec& g = a.grec;
    const std::int32_t slot = cutSlot(g, a.curPaper);
    std::string shortage;
    if (isBooklet(g)) {
        // Booklet papers are checked against the stock without reserving.
        checkPaperAvailability(a, fstock, false);
        // Read only after the check has run for this booklet; for other jobs shortage stays empty,
        // so no message of an earlier booklet shows.
        shortage = a.paperMessage;
    }
    if (g.numberOut(slot) == 0) ui::Beep();
    cutInfo->setText(cutInstructions(g, slot, shortage));
}

void paperCut::OK_Action() { cutOK(); }

void paperCut::cutOK() { goOnAfterCut(false); }

void paperCut::recalculateBtn_Action() {
    AppState& a = AppInstance();
    // This clears the mark but leaves the number out alone; the new figure comes from the paper
    // page opened below.
    a.grec.set_specialCut(cutSlot(a.grec, a.curPaper), 0);
    close();
    if (isBooklet(a.grec)) showdigBklt2();
    else showPaperspecs();
}

void paperCut::forcecutBtn_Action() {
    AppState& a = AppInstance();
    // Only the mark is set here; the number follows when saveForce accepts it.
    a.grec.set_specialCut(cutSlot(a.grec, a.curPaper), 1);
    forceCut& f = forceCutInstance();
    f.showForce();
    f.show();
}

void goOnAfterCut(bool forced) {
    ui::Application& app = ui::Application::current();
    AppState& a = AppInstance();
    // Reached from either window, so the cutting window may still be open beneath the forced one.
    app.closeIfOpen<paperCut>();
    const std::string type = a.grec.jobType();
    if (type == "X") {
        // After OK on the booklet paper page the booklet goes on to its misc
        // charges; otherwise the page shows the paper chosen in its popup.
        if (a.bookletOK == 1) {
            app.closeIfOpen<digBklt2>();
            showMiscCharges();
        } else {
            digBklt2& page = digBklt2Instance();
            page.showEachPaper();
            page.show();
        }
        return;
    }
    // An approved misc job was already priced by paperOK, so only a forced number needs the amount
    // worked out again.
    if (type == "M" && forced) {
        // The misc job's paper amount starts from its trimming.
        calcTrimming(false);
        calcPaperPrice(false);
    }
    app.closeIfOpen<paperSpecs>();
    if (type == "M") showMiscJobAndSell();
    else showMiscCharges();
}

// ---------------------------------------------------------------- forced cutting window

forceCut& forceCutInstance() { return ui::Application::current().instance<forceCut>(); }

void forceCut::showForce() {
    const AppState& a = AppInstance();
    numberOut->setText(Str(a.grec.numberOut(cutSlot(a.grec, a.curPaper))));
    // With the present number selected, typing replaces it.
    numberOut->selectAll();
}

bool forceCut::saveForce() {
    AppState& a = AppInstance();
    const double v = numberOut->number();
    // The paper price divides the press sheets by the number out.
    if (!(v > 0) || !std::isfinite(static_cast<float>(v)) || static_cast<float>(v) <= 0) {
        ui::MsgBox("The number out must be more than 0.", ui::mb::OK | ui::mb::Caution, "Important");
        numberOut->setFocus();
        numberOut->selectAll();
        return false;
    }
    a.grec.set_numberOut(cutSlot(a.grec, a.curPaper), static_cast<float>(v));
    return true;
}

void forceCut::OK_Action() {
    // On a refusal the window stays open with the field selected for another try.
    if (!saveForce()) return;
    close();
    goOnAfterCut(true);
}

} // namespace kb
