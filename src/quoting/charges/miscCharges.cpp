/*
 * Fills a window from the current job record, reacts while it is edited, and copies it back when
 * OK accepts it. Showing reads AppInstance().grec and the shop's presets into the controls, while
 * leaving runs miscOK, whose checks come before savemspecs. Most entries stay in the controls
 * until then, but picking a preset writes the line's basis and minimum to the job at once, and
 * later steps read them from there. Storing from the window is gated by owner_, which is taken on
 * opening and on each refill. The job type decides which window comes before or after this one.
 */
#include "quoting/charges/miscCharges.h"

#include <cmath>
#include <limits>

#include "app/JobWindows.h"
#include "controls/MenuBar1.h"
#include "digital/digBklt2.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "largeformat/LFpaper.h"
#include "engine/JobPriceRefresh.h"
#include "engine/MiscCharges.h"
#include "largeformat/LFmiscCharges.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/Types.h"
#include "quoting/charges/ChargeRows.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "jobs/miscJob.h"

namespace kb {

namespace {

constexpr const char* kNoSetSize = "Plese enter the number in a set!";
using charges::basisCaption;
using charges::kNoFirstM;
using charges::kPricePattern;
using charges::kSetBasis;
using charges::whole;
// A start-number value that StartNumEnable puts back to 0 before adding up. Left in place, it
// would make the sum positive and enable the starting number by itself.
constexpr std::int32_t kAskedBefore = 5000;

// Each entry's number is the key under which Sethelp asks AppState::helpTags for the text, so
// renumbering an entry means changing the matching tag call as well.
constexpr charges::HelpText kMiscHelp[] = {
    {81, "Select to indicate Author's Alteration- a change made to correct the customer's work."},
    {82, "The date the work was done."},
    {83, "What work was done."},
    {84, "Price per unit."},
    {85, "Total sell price."},
    {86, "Specific details on the work done."},
    {87, "The number of units (quantity or hours) to be billed."},
    {88, "The time the work was done."},
    {89, "Add the charge described in the edit fields, to the list of charges to be billed."},
    {90, "If based on sets, the price for one additional set; otherwise the price for additional thousands."},
    {91, "The list of preset charges available."},
    {92, "Describes how the charge is calculated such as based on quantity, or sets."},
    {93, "The list of charges applied to this estimate."},
    {94, "The delivery charge as the sell price to the customer (all charges on the misc charges window are shown as "
         "the sell price)."},
    {95, "Either a fixed price, or if based on sets, the price for the first set, otherwise the price for the first "
         "thousand."},
    {96, "Enter an individual price for each of the quantities."},
    {97, "The name of the charge."},
    {98, "Choose a preset misc charge."},
    {99, "If based on sets, the number in a set otherwise this is disabled."},
    {100, "Delete the highlighted charge from the list of charges to be billed."},
    {101, "If numbering is selected as one of the preset charges, you may enter the starting number."},
    {102, "The current production department for this job or if a quote, it's first department when it becomes a job."},
    {103, "Enter either time or money and one is calculated from the other based on the desktop publishing rate."},
};

} // namespace

void DefineMiscHelp(ModuleState& state) { charges::defineHelpTexts(state, kMiscHelp); }

miscCharges& miscChargesInstance() { return ui::Application::current().instance<miscCharges>(); }

// The member of the same name fills the controls from the current job first, and only then is the
// window shown, so it comes up with that job's values.
void showMiscCharges() {
    miscCharges& w = miscChargesInstance();
    w.showMiscCharges();
    w.show();
}

void closeMiscCharges() { ui::Application::current().closeIfOpen<miscCharges>(); }

// Closes the other job windows first, then picks the charges window by job type: 'L' and 'M' have
// their own, and the rest get this one. This window still has branches for 'M' in setFields,
// miscOK and backBtn_Action, for when it is opened through showMiscCharges directly.
bool _WindowMiscCharges_Action() {
    const njobRec& job = AppInstance().grec;
    closeOtherJobWindows(JobStep::MiscCharges);
    if (job.isJobType('L')) showLFmiscCharges();
    else if (job.isJobType('M')) showMiscJob();
    else showMiscCharges();
    return true;
}

// ---------------------------------------------------------------- building

void miscCharges::bindHandlers() {
    // ChargeTopRow is built from the control pointers, so bindHandlers must run after
    // CreateControls has set them. It is assigned to the member before bind() so that the handlers
    // belong to topRow_ and not to a temporary.
    topRow_ = ChargeTopRow(typeDollars, typeMinutes, deliveryEF, statusPop);
    topRow_.bind();
    statusPop->Change = [this] { statusPop_Change(); };
    aa.bind();
    for (int i = 0; i < kPresetLines; ++i) {
        // The row index is captured by value, so each handler keeps the number of its own line
        // after the loop has ended.
        miscPop[i]->Change = [this, i] { miscPop_Change(i); };
        miscSet[i]->KeyDown = [this, i](const std::string& k) { return miscSet_KeyDown(i, k); };
    }
    for (LimitEditField* f : {miscDesc4, miscDesc5, miscDesc6}) f->Open = [f] { f->maxLength = 35; };
    for (int k = 0; k < kQuantities; ++k) fixed[k]->LostFocus = [this, k] { fixed_LostFocus(k); };
    backBtn->Action = [this] { backBtn_Action(); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void miscCharges::AddMenuHandlers() {
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void miscCharges::Event_Open() {
    owner_.take();
    // The alteration group asks this window's owner_ before storing, so it follows the same rule
    // as miscPop_Change and miscOK.
    aa.mayStore = [this] { return owner_.mayStore(*this); };
    Sethelp();
    setFields();
}

bool miscCharges::_HelpToggleHelpTags_Action() { return toggleHelpTags([this] { Sethelp(); }); }

void miscCharges::Sethelp() {
    const AppState& a = AppInstance();
    // Looks up the help text by its number in kMiscHelp and hangs it on the control. The top row
    // and the alteration group set their own tags.
    auto tag = [&a](ui::Control* c, int entry) { c->setHelpTag(a.helpTags(entry)); };
    aa.setHelpTags();
    topRow_.setHelpTags();
    for (ui::TextField* f : addlm) tag(f, 90);
    for (ui::Label* l : based) tag(l, 92);
    for (ui::TextField* f : firstM) tag(f, 95);
    for (ui::TextField* f : fixed) tag(f, 96);
    for (ui::Control* c : {miscDesc4, miscDesc5, miscDesc6}) tag(c, 97);
    for (ui::PopupMenu* p : miscPop) tag(p, 98);
    for (ui::TextField* f : miscSet) tag(f, 99);
    tag(startNumEF, 101);
}

// An 'M' job has no charge for each quantity, so the six quantities, their charges, the
// description and the heading are hidden. The hidden fields are still filled by showMiscCharges
// and read by savemspecs, so their text must remain valid numbers.
void miscCharges::setFields() {
    const bool shown = !AppInstance().grec.isJobType('M');
    for (int k = 0; k < kQuantities; ++k) {
        miscQty[k]->setVisible(shown);
        fixed[k]->setVisible(shown);
    }
    miscDesc6->setVisible(shown);
    StaticText24->setVisible(shown);
}

// ---------------------------------------------------------------- showing

void miscCharges::showMiscCharges() {
    // Taken here as well as in Event_Open, because a window that is already open can be refilled
    // for the current job.
    owner_.take();
    AppState& a = AppInstance();
    njobRec& job = a.grec;

    aa.fillAvailable();
    aa.fillCharged();
    // Emptying first keeps a second call from doubling the rows. Names are asked for with 1 to 41,
    // so row r shows miscName(r + 1), while miscPop_Change reads prices and basis with r itself.
    for (ui::PopupMenu* p : miscPop) {
        p->deleteAllRows();
        for (int k = 1; k <= 41; ++k) p->addRow(a.extraStds.miscName(k));
    }
    topRow_.show(job);

    checkChargePresets();
    for (int i = 0; i < kPresetLines; ++i) {
        based[i]->setText(basisCaption(job.miscLineBasis(i)));
        miscSet[i]->setEnabled(job.miscLineBasis(i) == kSetBasis);
    }
    // A custom line's description becomes a 42nd row, at index 41 (kCustomRow). This has to come
    // before the selection below, which can only pick a row that exists.
    for (int i = 0; i < kPresetLines; ++i)
        if (job.miscLinePreset(i) == kCustomPreset) miscPop[i]->addRow(job.miscLineDesc(i));
    for (int i = 0; i < kPresetLines; ++i) {
        const int preset = job.miscLinePreset(i);
        // A number outside the popup's rows selects no preset.
        const int row = preset >= 1 && preset <= kCustomPreset ? preset - 1 : 0;
        // Stored presets count from 1 and rows from 0: preset 5 selects row 4, and preset 42
        // selects row 41 if the loop above added it. If the popup has no such row, row 0 is
        // selected.
        miscPop[i]->setListIndex(row < miscPop[i]->listCount() ? row : 0);
    }
    for (int i = 0; i < kPresetLines; ++i) miscSet[i]->setText(Str(static_cast<std::int32_t>(job.miscLineSetSize(i))));
    for (int i = 0; i < kLines; ++i) firstM[i]->setText(Format(job.miscLineFirstPrice(i).toDouble(), kPricePattern));
    for (int i = 0; i < kLines; ++i) addlm[i]->setText(Format(job.miscLineAddlPrice(i).toDouble(), kPricePattern));
    miscDesc4->setText(job.miscLineDesc(3));
    miscDesc5->setText(job.miscLineDesc(4));
    miscDesc6->setText(job.qtyChargeDesc());
    for (int k = 0; k < kQuantities; ++k) {
        // Quantities are numbered from 1 in the job, but their charges from 0, so field k pairs
        // quantity(k + 1) with qtyCharge(k).
        miscQty[k]->setText(Str(job.quantity(k + 1)));
        fixed[k]->setText(Format(job.qtyCharge(k).toDouble(), "###0.00"));
    }
    startNumEF->setText(Str(job.startingNumber()));
}

// Enables the starting number and its label when at least one selected preset asks for it. The
// three presets' values are summed: 0, 1 and 0 give 1 and enable the field, while three zeros
// disable it. A popup with nothing selected adds nothing.
void miscCharges::StartNumEnable() {
    extraStdsRec& x = AppInstance().extraStds;
    std::int64_t sum = 0;
    for (ui::PopupMenu* p : miscPop) {
        const int r = p->listIndex();
        if (r < 0 || r > 42) continue;
        if (x.miscAskStartNum(r) == kAskedBefore) x.set_miscAskStartNum(r, 0);
        sum += x.miscAskStartNum(r);
    }
    startNumEF->setEnabled(sum > 0);
    StaticText23->setEnabled(sum > 0);
}

// ---------------------------------------------------------------- editing

void miscCharges::calctype(int direction) { topRow_.calctype(direction); }

void miscCharges::statusPop_Change() {
    charges::keepStatusOfJobKind(*statusPop);
}

// Runs when line i gets another preset: fills the line's fields and, except for row 0, stores
// basis and minimum. savemspecs never writes the basis, so miscOK and the saved description depend
// on what is stored here. The starting number is updated even when nothing is selected or storing
// is refused.
void miscCharges::miscPop_Change(int i) {
    const int k = miscPop[i]->listIndex();
    StartNumEnable();
    if (k < 0) return;
    // The preset's basis and minimum go into the job at once.
    if (!owner_.mayStore(*this)) return;
    AppState& a = AppInstance();
    njobRec& job = a.grec;
    if (k == 0) {
        firstM[i]->setText("0.00");
        addlm[i]->setText("0.00");
        miscSet[i]->setText("0");
        based[i]->setText("Qty x Parts");
    } else if (k == kCustomRow) {
        based[i]->setText("Qty x Parts");
        // The custom row has no preset to read prices from, so the line shows the prices already
        // in the job. The set size is stored as 1 before the field is filled from it below.
        firstM[i]->setText(Format(job.miscLineFirstPrice(i).toDouble(), kPricePattern));
        addlm[i]->setText(Format(job.miscLineAddlPrice(i).toDouble(), kPricePattern));
        job.set_miscLineSetSize(i, 1);
        job.set_miscLineBasis(i, 1);
        job.set_miscLineMinimum(i, scaleTo<std::int32_t>(job.miscLineFirstPrice(i).toDouble(), 100));
        miscSet[i]->setText(Str(static_cast<std::int32_t>(job.miscLineSetSize(i))));
    } else {
        const extraStdsRec& x = a.extraStds;
        // Preset prices are kept in hundredths: 1250 is shown as 12.5 in the price pattern.
        firstM[i]->setText(Format(x.miscFirstM(k) / 100.0, kPricePattern));
        addlm[i]->setText(Format(x.miscAddlM(k) / 100.0, kPricePattern));
        miscSet[i]->setText(Str(x.miscQtyInSet(k)));
        based[i]->setText(basisCaption(x.miscBasis(k)));
        job.set_miscLineBasis(i, static_cast<std::int16_t>(x.miscBasis(k)));
        job.set_miscLineMinimum(i, x.miscMinimum(k));
        // Reads back the basis stored two lines above, so the number in a set can be typed only
        // for a set-based preset.
        miscSet[i]->setEnabled(job.miscLineBasis(i) == kSetBasis);
    }
}

// Returns true only for Tab in an empty or zero field whose selected preset is priced by the set,
// after showing the message. Other keys and cases return false, and miscOK repeats the check for
// priced lines when the field was left another way.
bool miscCharges::miscSet_KeyDown(int i, const std::string& key) {
    if (key != ui::keys::Tab) return false;
    if (miscSet[i]->number() != 0) return false;
    const int r = miscPop[i]->listIndex();
    if (r < 0 || r > 42 || AppInstance().extraStds.miscBasis(r) != kSetBasis) return false;
    important(kNoSetSize);
    return true;
}

// Carries the charge just typed to the other fields with the same quantity that still hold 0. With
// quantities 500, 1000 and 500, typing 25.00 in the first also fills the third; a charge already
// entered there is kept. Quantities of 0 match each other too.
void miscCharges::fixed_LostFocus(int d) {
    const njobRec& job = AppInstance().grec;
    for (int k = 0; k < kQuantities; ++k) {
        if (k == d) continue;
        if (job.quantity(k + 1) == job.quantity(d + 1) && fixed[k]->number() == 0) fixed[k]->setText(fixed[d]->text());
    }
}

void miscCharges::finishFocusedField() {
    ui::Control* f = focus();
    // Converts in the direction of the field being edited, so the other design field agrees with
    // it before anything is stored.
    if (f == typeDollars) calctype(1);
    else if (f == typeMinutes) calctype(2);
    for (int k = 0; k < kQuantities; ++k)
        if (f == fixed[k]) fixed_LostFocus(k);
}

// ---------------------------------------------------------------- leaving

bool miscCharges::savemspecs() {
    // Every entry is read and checked first: a count or amount the job cannot
    // hold is refused, and the job stays exactly as it was.
    EntryReader in(EntryReader::Tell::First);
    // From here to the check of in.ok, values go only into locals. The line numbers in the
    // messages count from 1, as the estimator sees them.
    const ChargeTopRow::Charges topCharges = topRow_.read(in);
    std::array<std::int16_t, kPresetLines> inSet{};
    for (int i = 0; i < kPresetLines; ++i)
        inSet[i] = in.whole<std::int16_t>(*miscSet[i], "# in set of misc charge " + std::to_string(i + 1));
    std::array<Currency, kLines> firstPrices{}, addlPrices{};
    for (int i = 0; i < kLines; ++i) {
        const std::string line = " of misc charge " + std::to_string(i + 1);
        firstPrices[i] = in.money(*firstM[i], "The 1st m" + line);
        addlPrices[i] = in.money(*addlm[i], "The addl. m" + line);
    }
    std::array<Currency, kQuantities> fixedCharges{};
    for (int k = 0; k < kQuantities; ++k)
        fixedCharges[k] = in.money(*fixed[k], "The fixed charge of quantity " + std::to_string(k + 1));
    const std::int32_t startingNumber = in.whole<std::int32_t>(*startNumEF, "Starting number");
    if (!in.ok) return false;

    AppState& a = AppInstance();
    // The changes are made to a copy that replaces the job in one assignment at the end, so no
    // half-changed record is ever in AppInstance().
    njobRec job = a.grec;
    topRow_.store(job, topCharges);
    for (int i = 0; i < kPresetLines; ++i) {
        // The reverse of the selection in showMiscCharges: row 0 is stored as preset 1, and row 41
        // as kCustomPreset, 42.
        job.set_miscLinePreset(i, static_cast<std::int8_t>(miscPop[i]->listIndex() + 1));
        job.set_miscLineSetSize(i, inSet[i]);
    }
    for (int i = 0; i < kLines; ++i) {
        job.set_miscLineFirstPrice(i, firstPrices[i]);
        job.set_miscLineAddlPrice(i, addlPrices[i]);
    }
    for (int i = 0; i < kPresetLines; ++i) {
        std::string desc = miscPop[i]->text();
        // The basis comes from the job, where miscPop_Change put it. A set-based line records its
        // size in the description: "Padding" with 50 in a set becomes "Padding 50/set".
        if (job.miscLineBasis(i) == kSetBasis) desc += " " + miscSet[i]->text() + "/set";
        job.set_miscLineDesc(i, desc);
    }
    job.set_miscLineDesc(3, miscDesc4->text());
    job.set_miscLineDesc(4, miscDesc5->text());
    job.set_qtyChargeDesc(miscDesc6->text());
    // The quantities shown are the job's own, written back as they stand.
    for (int q = 1; q <= kQuantities; ++q) job.set_quantity(q, whole<std::int32_t>(miscQty[q - 1]->text()));
    for (int k = 0; k < kQuantities; ++k) job.set_qtyCharge(k, fixedCharges[k]);
    job.set_startingNumber(startingNumber);
    a.grec = job;
    return true;
}

// Ownership is checked before anything is touched, and the focused field is finished before the
// checks, so they see its final effects. Each refusal returns with the window still open.
bool miscCharges::miscOK() {
    if (!owner_.mayStore(*this)) return false;
    finishFocusedField();
    for (int i = 0; i < kLines; ++i) {
        // An additional price needs a first price: 0 and 5.00 is refused, while a line with both
        // at 0 is simply unused.
        if (firstM[i]->number() == 0 && addlm[i]->number() > 0) {
            important(kNoFirstM);
            return false;
        }
    }
    // Set pricing divides by the number in a set: a priced "Set" line
    // without one is not stored.
    const njobRec& job = AppInstance().grec;
    // Only the preset lines can be set-based. A line with both prices at 0 may leave the set
    // number at 0.
    for (int i = 0; i < kPresetLines; ++i) {
        const bool priced = firstM[i]->number() != 0 || addlm[i]->number() != 0;
        if (job.miscLineBasis(i) == kSetBasis && priced && miscSet[i]->number() <= 0) {
            important(kNoSetSize);
            setFocus(miscSet[i]);
            return false;
        }
    }
    if (!savemspecs()) return false;
    // Noted before closing, since it chooses between the misc job's own calculation and the
    // repriced summary.
    const bool miscJob = job.isJobType('M');
    close();
    if (miscJob) {
        miscJobMiscCalc();
    } else {
        // The prices follow what was just entered, then the summary shows them.
        showRepricedSummary();
    }
    return true;
}

// Goes back without calling savemspecs, so the fields' contents are not stored. The windows of
// later and neighbouring steps are closed first, then the job type picks the one to show; for 'K'
// none is opened here. After close() only the application and the job record are used, not this
// window's members.
void miscCharges::backBtn_Action() {
    ui::Application& app = ui::Application::current();
    app.closeIfOpen<calcSummary>();
    app.closeIfOpen<EnterSpecs>();
    close();
    app.closeIfOpen<digJob>();
    app.closeIfOpen<digBooklet1>();
    const njobRec& job = AppInstance().grec;
    if (job.isJobType('X')) showdigBklt2();
    else if (job.isJobType('K')) return;
    else if (job.isJobType('L')) showLFpaper();
    else if (job.isJobType('M')) showMiscJob();
    else showPaperspecs();
}

} // namespace kb
