#include "largeformat/LFmiscCharges.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/JobWindows.h"
#include "controls/MenuBar1.h"
#include "engine/EngineMath.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "largeformat/LFpaper.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/ChargeRows.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/summary/calcSummary.h"
#include "records/AppState.h"

namespace kb {

namespace {

using charges::kPricePattern;
constexpr int kPerUnit = 2;   // a finishing operation priced each

constexpr charges::HelpText kLFHelp[] = {
    {176, "Choose a preset large format bindery operation."},
    {177, "The price for the first finished piece."},
    {179, "What the selected bindery operation price is based upon."},
    {180, "The description of a bindery operation."},
    {182, "For per unit operations, the number of units on one finished piece. Ex.: The number of grommets on one "
          "banner."},
};

} // namespace

void DefineLFmiscHelp(ModuleState& state) { charges::defineHelpTexts(state, kLFHelp); }

LFmiscCharges& LFmiscChargesInstance() { return ui::Application::current().instance<LFmiscCharges>(); }

void showLFmiscCharges() {
    LFmiscCharges& w = LFmiscChargesInstance();
    w.showMiscCharges();
    w.show();
}

// ---------------------------------------------------------------- building

void LFmiscCharges::bindHandlers() {
    // Made here because the four control pointers are null until CreateControls has run; layout()
    // keeps that order.
    topRow_ = ChargeTopRow(typeDollars, typeMinutes, deliveryEF, statusPop);
    topRow_.bind();
    statusPop->Change = [this] { statusPop_Change(); };
    aa.bind();
    for (int i = 0; i < kFinishRows; ++i) {
        // The row number is captured by value, so each handler keeps its own row after the loop
        // has moved on.
        finishPop[i]->Change = [this, i] { finishPop_Change(i); };
        perPoster[i]->TextChange = [this, i] { perPoster_TextChange(i); };
    }
    miscPop[0]->Change = [this] { miscPop_Change(); };
    miscDesc4->Open = [this] { miscDesc4->maxLength = 35; };
    backBtn->Action = [this] { backBtn_Action(); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void LFmiscCharges::AddMenuHandlers() {
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void LFmiscCharges::Event_Open() {
    owner_.take();
    // The alteration group changes the job's lines while the window is open, not at OK, so it has
    // to ask the same ownership question that miscOK asks before storing.
    aa.mayStore = [this] { return owner_.mayStore(*this); };
    SetHelp();
}

bool LFmiscCharges::_HelpToggleHelpTags_Action() { return toggleHelpTags([this] { SetHelp(); }); }

void LFmiscCharges::SetHelp() {
    const AppState& a = AppInstance();
    auto tag = [&a](ui::Control* c, int entry) { c->setHelpTag(a.helpTags(entry)); };
    aa.setHelpTags();
    topRow_.setHelpTags();
    // Only members 0 and kTypedRow of addlm and firstM are ever created. The others stay null, so
    // these two arrays cannot be walked with a plain loop as the finishing arrays are.
    tag(addlm[0], 90);
    tag(addlm[kTypedRow], 90);
    tag(based[0], 92);
    for (ui::PopupMenu* p : finishPop) tag(p, 176);
    for (ui::TextField* f : first) tag(f, 177);
    tag(firstM[0], 95);
    tag(firstM[kTypedRow], 95);
    for (ui::Label* l : LFbased) tag(l, 179);
    tag(miscDesc4, 180);
    tag(miscPop[0], 98);
    tag(miscSet[0], 99);
    for (ui::TextField* f : perPoster) tag(f, 182);
}

// ---------------------------------------------------------------- showing

void LFmiscCharges::showMiscCharges() {
    // Taken here as well as in Event_Open, because a window that is already open can be shown
    // again for another job.
    owner_.take();
    AppState& a = AppInstance();
    const njobRec& job = a.grec;
    // Line 0's basis and minimum stay the job's until a preset is chosen;
    // the popup's selection below chooses the stored one.
    lineBasis_ = job.miscLineBasis(0);
    lineMinimum_ = job.miscLineMinimum(0);

    aa.fillAvailable();
    aa.fillCharged();
    miscPop[0]->deleteAllRows();
    // Stored preset numbers start at 1 and popup rows at 0: names 1 to 41 fill rows 0 to 40. The
    // job's own description, added further down for preset 42, therefore lands on row 41, which is
    // kCustomRow. Changing the count here means changing both constants.
    for (int k = 1; k <= 41; ++k) miscPop[0]->addRow(a.extraStds.miscName(k));
    for (ui::PopupMenu* p : finishPop) {
        p->deleteAllRows();
        p->addRow("none");
        for (int k = 1; k <= kFinishOperations; ++k) p->addRow(a.extraStds.lfFinishName(k));
    }
    topRow_.show(job);

    based[0]->setText(charges::basisCaption(lineBasis_));
    miscSet[0]->setEnabled(lineBasis_ == charges::kSetBasis);
    if (job.miscLinePreset(0) == kCustomPreset) miscPop[0]->addRow(job.miscLineDesc(0));
    // A stored number beyond the popup's rows selects nothing.
    auto rowOf = [](int preset, int rows) { return std::max(preset - 1, 0) < rows ? std::max(preset - 1, 0) : -1; };
    // The selection comes before the amounts, since miscPop_Change puts the shop's figures into
    // the same fields and the job's stored ones must be written last. Presets 0 and 1 both give
    // row 0, and 42 gives row 41 only when the description row was added above.
    miscPop[0]->setListIndex(rowOf(job.miscLinePreset(0), miscPop[0]->listCount()));
    for (int i = 0; i < kFinishRows; ++i)
        finishPop[i]->setListIndex(rowOf(job.miscLinePreset(i + 1), finishPop[i]->listCount()));

    // The job's own misc charge is priced by the piece: one in a set.
    const bool custom = miscPop[0]->listIndex() == kCustomRow;
    miscSet[0]->setText(Str(custom ? 1 : static_cast<std::int32_t>(job.miscLineSetSize(0))));
    for (int i = 0; i < kFinishRows; ++i)
        perPoster[i]->setText(Str(static_cast<std::int32_t>(job.miscLineSetSize(i + 1))));
    for (int m : {0, kTypedRow}) {
        firstM[m]->showNumber(job.miscLineFirstPrice(m).toDouble());
        addlm[m]->showNumber(job.miscLineAddlPrice(m).toDouble());
    }
    miscDesc4->setText(job.miscLineDesc(kTypedRow));
    // The finishing amounts are always the shop's present rates.
    for (int i = 0; i < kFinishRows; ++i) CalcFinish(i);
}

// ---------------------------------------------------------------- editing

void LFmiscCharges::statusPop_Change() { charges::keepStatusOfJobKind(*statusPop); }

void LFmiscCharges::showFinishing(int i, const std::string& firstText, const std::string& totalText) {
    first[i]->setText(firstText);
    total[i]->setText(totalText);
}

// Prices a row twice with the same rates, for a single piece and for the whole run. Writing to
// perPoster can call back here through perPoster_TextChange, so pricing_[i] turns the nested call
// away. A row outside 0 and 1 is ignored.
void LFmiscCharges::CalcFinish(int i) {
    if (i < 0 || i >= kFinishRows || pricing_[i]) return;
    pricing_[i] = true;
    const AppState& a = AppInstance();
    const njobRec& job = a.grec;
    const extraStdsRec& lf = a.extraStds;
    const bool metric = a.isMetric();
    const int k = finishPop[i]->listIndex();
    // Row 0 is "none": both amounts and the count become zero, and the count cannot be typed until
    // an operation is chosen.
    if (k == 0) {
        showFinishing(i, "0.00", "0.00");
        perPoster[i]->setText("0");
        perPoster[i]->setEnabled(false);
        LFbased[i]->setText(" ");
    } else if (k < 1 || k > kFinishOperations) {
        // No operation of the shop's table: nothing to price.
        showFinishing(i, "", "");
        perPoster[i]->setEnabled(false);
        LFbased[i]->setText(" ");
    } else {
        const bool each = lf.lfFinishBasis(k) == kPerUnit;
        perPoster[i]->setEnabled(each);
        LFbased[i]->setText(each ? "per poster" : metric ? "per Sq. Meter" : "per Sq. Ft.");
        const double markupPercent = lf.lfMarkup();
        if (markupPercent >= 100.0) {
            // The markup leaves no cost in the price: no amount can be shown.
            showFinishing(i, "", "");
        } else {
            const double f = markupFactor(markupPercent, "large-format markup");
            // Only an operation priced each uses the typed count; one priced by area passes 0 and
            // depends on the finished size instead.
            const double units = each ? perPoster[i]->number() : 0.0;
            const double width = typedValue(job.finishedWidth());
            const double length = typedValue(job.finishedLength());
            // parts() is held in tenths, so a quantity of 500 with a stored 20 makes 500 x 2.0 =
            // 1000 pieces. The division by 10.0 keeps a half part: a stored 15 gives 750.
            const double run = static_cast<double>(job.quantity(1)) * (job.parts() / 10.0);
            const double one = lfFinishingSell(lf, k, units, 1.0, width, length, metric, f);
            const double all = lfFinishingSell(lf, k, units, run, width, length, metric, f);
            showFinishing(i, Format(one, kPricePattern), Format(all, kPricePattern));
        }
    }
    // The branches above all run through to here. A return added among them would leave the flag
    // set, and the row would refuse every later pricing.
    pricing_[i] = false;
}

void LFmiscCharges::miscPop_Change() {
    const int k = miscPop[0]->listIndex();
    if (k < 0) return;
    const njobRec& job = AppInstance().grec;
    if (k == 0) {
        firstM[0]->setText("0.00");
        addlm[0]->setText("0.00");
        miscSet[0]->setText("0");
        based[0]->setText("Qty x Parts");
    } else if (k == kCustomRow) {
        based[0]->setText("Qty x Parts");
        firstM[0]->showNumber(job.miscLineFirstPrice(0).toDouble());
        addlm[0]->showNumber(job.miscLineAddlPrice(0).toDouble());
        lineBasis_ = 1;
        // The minimum is held in hundredths, so a first price of 12.50 becomes a minimum of 1250.
        lineMinimum_ = scaleTo<std::int32_t>(job.miscLineFirstPrice(0).toDouble(), 100);
        miscSet[0]->setText("1");
    } else if (k < kCustomRow) {
        const extraStdsRec& x = AppInstance().extraStds;
        // The shop's table holds its prices in hundredths: 1250 is shown as 12.50. The minimum
        // further down is taken over unscaled, because lineMinimum_ uses hundredths too.
        firstM[0]->showNumber(x.miscFirstM(k) / 100.0);
        addlm[0]->showNumber(x.miscAddlM(k) / 100.0);
        miscSet[0]->setText(Str(x.miscQtyInSet(k)));
        based[0]->setText(charges::basisCaption(x.miscBasis(k)));
        // A basis no line can be priced by is not taken.
        const std::int32_t basis = x.miscBasis(k);
        lineBasis_ = basis >= 0 && basis <= charges::kSetBasis ? static_cast<std::int16_t>(basis) : 0;
        lineMinimum_ = x.miscMinimum(k);
        miscSet[0]->setEnabled(lineBasis_ == charges::kSetBasis);
    }
}

// ---------------------------------------------------------------- leaving

bool LFmiscCharges::savemspecs() {
    // Every entry is read and checked first: a count or amount the job cannot
    // hold is refused, and the job stays exactly as it was. A count held at
    // the end of its range would price the job by another count than the
    // total shown.
    EntryReader in(EntryReader::Tell::First);
    // The top row is read here with the other entries but stored only after the check below, so
    // its values wait in topCharges.
    const ChargeTopRow::Charges topCharges = topRow_.read(in);
    const std::int16_t inSet = in.whole<std::int16_t>(*miscSet[0], "# in set");
    std::array<std::int16_t, kFinishRows> units{};
    std::array<Currency, kFinishRows> firstPoster{}, totals{};
    for (int i = 0; i < kFinishRows; ++i) {
        units[i] = in.whole<std::int16_t>(*perPoster[i], "The finishing Qty");
        firstPoster[i] = in.money(*first[i], "The finishing price of the first poster");
        totals[i] = in.money(*total[i], "The finishing total");
    }
    const Currency firstMisc = in.money(*firstM[0], "The misc charge's 1st m");
    const Currency addlMisc = in.money(*addlm[0], "The misc charge's addl. m");
    const Currency firstTyped = in.money(*firstM[kTypedRow], "The typed misc charge's 1st m");
    const Currency addlTyped = in.money(*addlm[kTypedRow], "The typed misc charge's addl. m");
    if (!in.ok) return false;

    AppState& a = AppInstance();
    // The setters work on a copy, and the job takes it over in one assignment at the end.
    njobRec job = a.grec;
    topRow_.store(job, topCharges);
    // A row is stored one higher than its index, the reverse of rowOf in showMiscCharges: row 41
    // becomes preset 42. A popup with nothing selected has index -1 and stores 0.
    job.set_miscLinePreset(0, static_cast<std::int8_t>(miscPop[0]->listIndex() + 1));
    for (int i = 0; i < kFinishRows; ++i)
        job.set_miscLinePreset(i + 1, static_cast<std::int8_t>(finishPop[i]->listIndex() + 1));
    job.set_miscLineSetSize(0, inSet);
    for (int i = 0; i < kFinishRows; ++i) job.set_miscLineSetSize(i + 1, units[i]);
    job.set_miscLineFirstPrice(0, firstMisc);
    job.set_miscLineAddlPrice(0, addlMisc);
    for (int i = 0; i < kFinishRows; ++i) {
        job.set_miscLineFirstPrice(i + 1, firstPoster[i]);
        job.set_miscLineAddlPrice(i + 1, totals[i]);
    }
    job.set_miscLineFirstPrice(kTypedRow, firstTyped);
    job.set_miscLineAddlPrice(kTypedRow, addlTyped);
    job.set_miscLineBasis(0, lineBasis_);
    job.set_miscLineMinimum(0, lineMinimum_);
    std::string desc = miscPop[0]->text();
    // The set size becomes part of the stored description: a preset named "Grommets" with 25 in
    // the field is stored as "Grommets 25/set".
    if (lineBasis_ == charges::kSetBasis) desc += " " + miscSet[0]->text() + "/set";
    job.set_miscLineDesc(0, desc);
    for (int i = 0; i < kFinishRows; ++i) job.set_miscLineDesc(i + 1, finishPop[i]->text());
    job.set_miscLineDesc(kTypedRow, miscDesc4->text());
    a.grec = job;
    return true;
}

// Runs its checks before anything is written: ownership, then the preset charge, then the ranges
// inside savemspecs. Each refusal leaves the window open with the typed values still in it.
bool LFmiscCharges::miscOK() {
    if (!owner_.mayStore(*this)) return false;
    // The buttons take no focus: the money typed last is converted here.
    if (focus() == typeDollars) topRow_.calctype(1);
    // An additional price needs a first one: 0.00 with 4.00 is refused, while 0.00 with 0.00
    // passes as no charge.
    if (firstM[0]->number() == 0 && addlm[0]->number() > 0) {
        important(charges::kNoFirstM);
        return false;
    }
    if (!savemspecs()) return false;
    close();
    // The prices follow what was just entered, then the summary shows them.
    showRepricedSummary();
    return true;
}

void LFmiscCharges::backBtn_Action() {
    closeOtherJobWindows(JobStep::MiscCharges);
    close();
    showLFpaper();
}

} // namespace kb
