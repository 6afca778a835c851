/*
 * Fills the digital job window from the current job, follows the estimator's edits and, on OK,
 * stores the window back and goes on to the paper page. showDig writes the job into the controls
 * and remembers how some of them were shown; buildJob reads the controls into a copy of the job,
 * and saveDig puts that copy in place only when the checks pass. Between the two, edits to sizes,
 * bleeds and grippers run dnumOutKey, which replaces the number up. A pricing notifier leads back
 * to the entry window when the sheet is too large for the standard sizes.
 */
#include "digital/digJob.h"

#include <algorithm>

#include "controls/MenuBar1.h"
#include "jobs/history/otherQty.h"
#include "digital/digBooklet1.h"
#include "engine/copy/CopyJob.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/EngineNotifier.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

// Limits the printer list, the clamp in checkColorCapability and the slots in takeStandardPaper.
// The slot formula is laid out for six: a seventh printer in colour mode 1 with size 1 would give
// 1 + 36 = 37, the slot of printer 1 in mode 2.
constexpr int kPrinters = 6;
// Equal to 2^30 - 1, so twice the largest quantity, 2147483646, still fits in 32 bits.
constexpr std::int32_t kLargestQuantity = 1073741823;

// What one ink button stores: mode goes into the job's inkMode and sides into its inkSides.
// colourMode is not stored; it only picks the half of the standard paper table that
// takeStandardPaper reads.
struct Ink {
    std::int16_t mode;
    int colourMode;   // 1 black and white, 2 colour
    const char* sides;
};
// Row i belongs to button i of the array in buildJob, and showDig finds the button again as mode -
// 1. The rows and both button arrays must therefore keep one order, with modes running from 1 to
// 5.
constexpr Ink kInks[] = {
    {1, 1, "1/0 b/w digital prints"},   {2, 1, "1/1 b/w digital prints"}, {3, 2, "4/0 color digital prints"},
    {4, 2, "4/1 digital prints"},       {5, 2, "4/4 color digital prints"},
};

// The position is what gets stored, counted from 1: "25% - 50%" is row 2 and coverage 3.
// Reordering the bands would change the meaning of stored jobs.
constexpr const char* kCoverage[] = {"up to 10%", "10% - 25%", "25% - 50%", "over 50%"};

// Gives 64 bits, so the tests of the number up against 0 and 1 see a large entry before it is
// narrowed to 16 bits.
std::int64_t wholeOf(const ui::TextField& f) { return wholeNumber(f.number()); }

// Reports a pricing failure as every window does, and brings the digital job
// window forward when the run size is larger than every standard sheet, so
// the estimator can change it.
class DigitalSheetFollowUp : public MessageBoxEngineNotifier {
public:
    // The message comes first, then the follow-up is picked by comparing the text with the two
    // constants, so a caller must pass the constant unchanged. Other failures move no window.
    void pricingFailed(const std::string& text, const std::string& title) override {
        MessageBoxEngineNotifier::pricingFailed(text, title);
        // Without a running application there is no window to find or show, so the report is all
        // that is done.
        if (!ui::Application::hasCurrent()) return;
        // A booklet whose run sheet no standard size holds goes back to its
        // first page, where the run size is entered.
        if (text == kRunSizeLargerThanStandard) {
            kb::showDigBook();
            return;
        }
        if (text != kSheetLargerThanStandard) return;
        // A window that is already there is only brought forward, which keeps what has been typed
        // in it. kb::showDig would fill it again from the stored job.
        if (digJob* w = ui::Application::current().findWindow<digJob>()) {
            w->show();
        } else {
            kb::showDig();
        }
    }
};

} // namespace

digJob& digJobInstance() { return ui::Application::current().instance<digJob>(); }

void showDig() {
    digJob& w = digJobInstance();
    w.showDig();
    w.show();
}

// The object is made at the first call and lives until the program ends, so the reference stays
// valid between pricings.
EngineNotifier& digitalSheetFollowUp() {
    static DigitalSheetFollowUp followUp;
    return followUp;
}

// The entry numbers are the link to the controls: SetHelp gives the same numbers to the fields,
// for instance 118 to printerPop. A number changed here must be changed there too. The numbers
// below 100 in SetHelp are not written here.
void DefDigHelp(ModuleState& state) {
    const std::pair<int, const char*> texts[] = {
        {104, "Work and turn/tumble layout normally not used in digital printing."},
        {106, "Some printers may be set to charge for toner or ink according to the ink coverage."},
        {108, "Choose the file type supplied or hardcopy if 'off the glass.'"},
        {110, "Choose the ink combination as front/back where 1 = black and 4 = full color."},
        {112, "Check to remove rip charge for rerun jobs."},
        {114, "The number of finished pieces on one run size press sheet."},
        {115, "If folded, enter the number of folds and if online or offline; otherwise enter zero folds."},
        {118, "Choose which printer will be used."},
        {120, "The number of finished pieces or if more than 1 vers/parts enter the number of sets."},
        {122, "Choose a preset size or enter the size manually."},
        {124, "Check to charge for the extra file work required for a mail merge type variable data job."},
    };
    for (const auto& [entry, text] : texts) state.helpTags(entry) = text;
}

// ---------------------------------------------------------------- building

void digJob::bindHandlers() {
    // Takes the control pointers, so the controls must exist before this runs. The order counts,
    // length before width and pressLength before pressGripper: the fields share one type, and a
    // swap would still compile.
    sheet_ = SheetSizes(
        {finishedLength, finishedWidth, pressLength, pressGripper, bleedLR, bleedTB, gripperLR, gripperTB});
    description->Open = [this] { description->maxLength = 50; };
    ponum->Open = [this] { ponum->maxLength = 15; };
    due->LostFocus = [this] { due_LostFocus(); };
    qtyPop->Change = [this] { qtyPop_Change(); };
    parts->LostFocus = [this] { parts_LostFocus(); };
    printerPop->Change = [this] { checkColorCapability(); };
    finPop->Change = [this] { finPop_Change(); };
    for (SATextField* f : {finishedWidth, finishedLength, pressLength, pressGripper}) {
        f->TextChange = [this] { dnumOutKey(); };
        f->LostFocus = [this] { dnumOutKey(); };
    }
    // The handlers copy f, because the loop variable is gone by the time they run.
    for (ui::TextField* f : {bleedLR, bleedTB}) {
        f->TextChange = [this] { dnumOutKey(); };
        f->KeyDown = [this, f](const std::string&) { return bleed_KeyDown(*f); };
        f->GotFocus = [f] { f->selectAll(); };
    }
    for (ui::CheckBox* b : {gripperLR, gripperTB}) {
        b->Action = [this, b] { gripper_Action(*b); };
        b->LostFocus = [this] { dnumOutKey(); };
    }
    runPop->Change = [this] { runPop_Change(); };
    // A press runs the same code as a change, so the run size already selected can be applied
    // again without choosing another row first.
    runPop->MouseDown = [this](int, int) {
        runPop_Change();
        return false;
    };
    numUp->GotFocus = [this] { numUp->selectAll(); };
    numUp->KeyDown = [this](const std::string& k) { return numUp_KeyDown(k); };
    // The box is an input of the number up, passed on by dnumOutKey, so ticking it has to work the
    // number out again.
    bklt->Action = [this] { dnumOutKey(); };
    proofPop->Change = [this] { proofPop_Change(); };
    proof1Qty->LostFocus = [this] { proof1Qty_LostFocus(); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void digJob::AddMenuHandlers() { bindEntryMenus(*this); }

void digJob::Event_EnableMenuItems() {
    for (const char* name : {menu::FileUpdateStandards, menu::FileImportJobFromWebSite})
        if (ui::MenuItem* item = MenuBar1Instance().item(name)) item->setEnabled(false);
}

// ---------------------------------------------------------------- showing

void digJob::Event_Open() {
    owner_.take();
    SetHelp();
}

// Only makes the rows; showDig selects among them afterwards. The position of a row is what the
// job stores, so the selections are right only while the lists keep their order.
void digJob::fillLists() {
    fillContacts(*contact);
    fillCategories(*catPop);
    coveragePop->deleteAllRows();
    for (const char* band : kCoverage) coveragePop->addRow(band);
    fillDigitalProofs(*proofPop);
    fillPrinters(*printerPop, kPrinters);
    fillFileTypes(*filePop);
    fillRunSizes(*runPop);
    fillFinishedSizes(*finPop);
}

void digJob::showDig() {
    owner_.take();
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    // The orientation that the number-up leaves in the job belongs to the
    // job's own layout: filling the window must not change it.
    const float outStraight0 = g.outStraight(0);

    fillLists();
    selectRow(*contact, g.contact());
    // Leaves the proof without a choice while the other fields are filled; the stored kind is
    // selected further down, once its quantity is in place.
    selectRow(*proofPop, -1);
    showCustomerLine(a, true, *custno, *company);
    a.webImportPending = 0;

    // Stored choices count from 1 and rows from 0. A stored 0 gives row -1, which shows no choice,
    // and buildJob then keeps the stored value.
    selectRow(*catPop, g.category() - 1);
    // Unlike the other lists, a coverage below 1 shows the first band instead of no choice.
    selectRow(*coveragePop, g.coverage(1) >= 1 ? g.coverage(1) - 1 : 0);
    selectRow(*printerPop, g.printer() - 1);
    // Reads the printer from the popup, so it has to follow that selection.
    checkColorCapability();
    showFileType(*filePop, g);
    qtyPop->setListIndex(-1);

    quantity->setText(Str(g.quantity(1)));
    showVersions(*parts, shownParts_, g);
    description->setText(g.description());
    sheet_.showFinishedSize(g);
    ponum->setText(g.poNumber());
    shownDue_.fill(*due, dueDateText(g));
    salesmaker->setText(Str(g.salesmaker()));
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    rush->setText(Str(g.rush()));
    parFolds->setText(Str(static_cast<std::int32_t>(g.parallelFolds(1))));
    raFolds->setText(Str(static_cast<std::int32_t>(g.rightAngleFolds(1))));
    bleedLR->setText(Str(g.bleedsLR(1)));
    bleedTB->setText(Str(g.bleedsTB(1)));
    sheet_.showPressSheet(g);
    proof1Qty->setText(Str(g.proofQty(0)));
    // After the quantity, so that the proof rule sees the stored quantity.
    selectRow(*proofPop, g.proofKind(0) - 1);

    // The box can show only yes or no, while the stored number may be above 1. buildJob writes it
    // only when the box differs from this remembered state, so a stored 2 survives an untouched
    // box.
    shownVarData_ = g.variableData() >= 1;
    varData->setValue(shownVarData_);
    bklt->setValue(g.workAndTurn());
    noRip->setValue(g.noRip());
    gripperLR->setValue(g.gripperLR(1) == 1);
    gripperTB->setValue(g.gripperTB(1) == 1);
    // Mode 3 picks buttons[2], fourZero. The range test keeps the index within the five buttons.
    if (g.inkMode() >= 1 && g.inkMode() <= 5) {
        ui::RadioButton* buttons[] = {oneZero, oneOne, fourZero, fourOne, fourFour};
        buttons[g.inkMode() - 1]->setValue(true);
    }
    // The value is read as a signed byte, so a stored 200 counts as negative and leaves the box
    // unticked. As with variable data, it is written back only if the box was changed.
    shownPunch_ = static_cast<std::int8_t>(g.holePunch()) > 0;
    punch->setValue(shownPunch_);
    // Only exactly 1 counts as online; another value shows as offline and is kept unless the
    // choice changes.
    shownOnline_ = g.onlineFold() == 1;
    (shownOnline_ ? online : offline)->setValue(true);

    // Last, so that what the filling worked out gives way to what is stored.
    numUp->setText(Str(g.numberUp(1)));
    g.set_outStraight(0, outStraight0);
}

void digJob::SetHelp() {
    giveHelpTags({
        {bklt, 104},      {bleedLR, 2},       {bleedTB, 3},        {catPop, 5},       {changeCust, 6},
        {coveragePop, 106}, {description, 11}, {due, 14},           {filePop, 108},    {finPop, 16},
        {Rectangle6, 110}, {gripperLR, 17},    {gripperTB, 18},     {noRip, 112},      {numFiles, 24},
        {numUp, 114},     {Rectangle5, 115},   {parts, 22},         {ponum, 28},       {printerPop, 118},
        {proof1Qty, 33},  {proofPop, 35},      {quantity, 120},     {runPop, 122},     {rush, 43},
        {salesmaker, 44}, {varData, 124},
    });
}

// ---------------------------------------------------------------- colour, number up

void digJob::checkColorCapability() {
    // A printer past the table counts as the last one; none chosen as element 0.
    const int printer = std::clamp(printerPop->listIndex() + 1, 0, kPrinters);
    // Row 2 is printer 3, and no choice is element 0. The value 1 turns off the three buttons with
    // colour on the front; other values turn them on again.
    const bool blackOnly = AppInstance().dig.colorCapable(printer) == 1;
    for (ui::RadioButton* b : {fourZero, fourOne, fourFour}) b->setEnabled(!blackOnly);
}

// Collects the sizes, bleeds and grippers through sheet_ and has the engine work out the number
// up. The result replaces whatever the field holds, so a number typed by hand lasts only until the
// next edit that runs this.
void digJob::dnumOutKey() {
    const PressSheetEntry e = sheet_.entry(AppInstance().isMetric() ? 9.0 : 0.375, *bklt);
    PricingContext ctx = appPricingContext();
    numUp->setText(Str(pressSheetNumberUp(ctx, e)));
}

// ---------------------------------------------------------------- handlers

bool digJob::_FileOtherQuantities_Action() {
    showOtherQuantities();
    return false;
}

bool digJob::_HelpToggleHelpTags_Action() { return toggleHelpTags([this] { SetHelp(); }); }

void digJob::qtyPop_Change() {
    // showDig sets the list to -1, meaning no preset, and that must not overwrite the quantity
    // field.
    if (qtyPop->listIndex() >= 0) quantity->setText(qtyPop->text());
}

// Only warns, so the estimator can go on to other fields; buildJob is where a missing version
// stops the store, with the same message.
void digJob::parts_LostFocus() {
    if (parts->number() <= 0) important(kNoVersion);
}

// A warning only, like the one for the versions: buildJob reads the date again with
// BadDueDate::Refuse.
void digJob::due_LostFocus() { warnBadDueDate(*due); }

void digJob::finPop_Change() { sheet_.takeFinishedPreset(finPop->listIndex(), runPop); }

bool digJob::bleed_KeyDown(ui::TextField& field) { return refuseBleeds(field, &field == bleedLR, bleedCountFits(field)); }

// The gripper and bleeds are settled first, because the count that follows reads both.
void digJob::gripper_Action(ui::CheckBox& box) {
    sheet_.dropGripperOnBleeds(box);
    dnumOutKey();
}

// Run sizes are passed counting from 1, with 0 for no choice, whereas finPop_Change passes its row
// counting from 0.
void digJob::runPop_Change() { sheet_.takeRunSize(runPop->listIndex() + 1); }

bool digJob::numUp_KeyDown(const std::string& key) {
    // Only Tab on a number up of zero is caught, and giveOneItem then deals with the field. Other
    // keys, and Tab on another number, go through.
    if (key != ui::keys::Tab || wholeOf(*numUp) != 0) return false;
    giveOneItem(*numUp);
    return true;
}

void digJob::proofPop_Change() { followProofKind(*proofPop, *proof1Qty); }

void digJob::proof1Qty_LostFocus() { dropProofWithoutCopies(*proofPop, *proof1Qty); }

bool digJob::changeCust_MouseDown(int, int) {
    askForCustomer("DIG");
    return false;
}

// Nothing is stored unless owner_ allows it. saveDig answers true on failure, so a refused page
// stays open with its entries, and the paper page opens only once the job is stored.
void digJob::OKbtn_Action() {
    if (!owner_.mayStore(*this)) return;
    if (saveDig()) return;
    close();
    showPaperspecs();
}

// ---------------------------------------------------------------- storing

bool digJob::buildJob(njobRec& g) {
    // Gathers the outcome of the checks. A failed one does not stop the reading, so g may end up
    // half filled; the caller must drop it when the result is false.
    EntryReader in;
    // A popup showing no choice (a stored value it has no row for) keeps the
    // stored value.
    g.set_contact(static_cast<std::int8_t>(chosenRow(*contact, g.contact(), 0)));

    // The price is worked out per piece: a quantity of none cannot be priced.
    readQuantity(in, *quantity, {.fewest = 1, .most = kLargestQuantity}, g);
    if (const auto tenths = versionTenths(*parts, shownParts_, g.parts()))
        g.set_parts(*tenths);
    else
        in.fail(kNoVersion);
    g.set_description(description->text());
    // Read before the store below, while g still holds the earlier size that an untouched field
    // may keep. The pair has the length first, as does the press sheet's further down.
    const auto [fl, fw] = sheet_.finishedSize(g);
    storeFinishedSize(g, fl, fw);
    g.set_poNumber(ponum->text());
    readDueDate(in, *due, &shownDue_, BadDueDate::Refuse, g);

    g.set_salesmaker(in.whole<std::int16_t>(*salesmaker, "Salesmaker"));
    g.set_numFiles(in.whole<std::int8_t>(*numFiles, "# Files"));
    g.set_rush(in.whole<std::int16_t>(*rush, "Rush"));
    g.set_parallelFolds(1, in.whole<std::int8_t>(*parFolds, "Parallel folds"));
    g.set_rightAngleFolds(1, in.whole<std::int8_t>(*raFolds, "R angle folds"));
    g.set_bleedsLR(1, in.whole<std::int16_t>(*bleedLR, "Bleeds L-R"));
    g.set_bleedsTB(1, in.whole<std::int16_t>(*bleedTB, "Bleeds T-B"));
    const auto [pl, pg] = sheet_.pressSheet(g);
    storePressSheet(g, pl, pg);
    // Pricing divides by the number up: none, or fewer, is refused.
    if (wholeOf(*numUp) >= 1)
        g.set_numberUp(1, in.whole<std::int16_t>(*numUp, "Items per pressheet"));
    else
        failNoItems(in);

    // Kept because it also decides the kind of proof: with 0 copies kind 1 is stored whatever the
    // popup shows. Kind 1 is row 0, the row saveDig then selects.
    const std::int16_t proofs = in.whole<std::int16_t>(*proof1Qty, "The proof quantity");
    g.set_proofQty(0, proofs);
    g.set_category(static_cast<std::int8_t>(chosenRow(*catPop, g.category(), 1)));
    g.set_printer(static_cast<std::int16_t>(chosenRow(*printerPop, g.printer(), 1)));
    // A proof of no copies is no proof.
    g.set_proofKind(0, static_cast<std::int8_t>(proofs == 0 ? 1 : chosenRow(*proofPop, g.proofKind(0), 1)));
    g.set_fileType(static_cast<std::int8_t>(chosenRow(*filePop, g.fileType(), 1)));
    if (varData->value() != shownVarData_) g.set_variableData(varData->value() ? 1 : 0);
    g.set_workAndTurn(bklt->value() ? 1 : 0);
    g.set_noRip(noRip->value() ? 1 : 0);
    g.set_gripperLR(1, gripperLR->value() ? 1 : 0);
    g.set_gripperTB(1, gripperTB->value() ? 1 : 0);
    g.set_coverage(1, static_cast<std::int8_t>(chosenRow(*coveragePop, g.coverage(1), 1)));
    // Stays 0 when no ink button is set; the job then keeps its stored ink, and no standard paper
    // is looked up.
    int colourMode = 0;
    const ui::RadioButton* buttons[] = {oneZero, oneOne, fourZero, fourOne, fourFour};
    for (int i = 0; i < 5; ++i) {
        if (!buttons[i]->value()) continue;
        g.set_inkMode(kInks[i].mode);
        g.set_inkSides(1, kInks[i].sides);
        colourMode = kInks[i].colourMode;
        break;
    }
    if (punch->value() != shownPunch_) g.set_holePunch(punch->value() ? 1 : 0);
    if (online->value() != shownOnline_) g.set_onlineFold(online->value() ? 1 : 0);
    // Comes last because the lookup works from the size and printer just written into g, and is
    // skipped when a check has failed.
    if (in.ok && colourMode > 0) takeStandardPaper(g, colourMode);
    return in.ok;
}

// Gives a job without a paper the one linked to its standard size, printer and colour mode. A
// paper already described is kept, and if a step finds nothing the job's paper stays empty, which
// is not an error.
void digJob::takeStandardPaper(njobRec& g, int colourMode) {
    if (!g.paperDesc(1).empty()) return;
    PricingContext ctx = appPricingContext();
    // The edited job is not yet the current one, so the context is given g; otherwise the size
    // would be looked up from the values before the edit.
    ctx.job = g;
    const int size = exactDigitalStandardSize(ctx);
    const int printer = g.printer();
    if (size < 1 || printer < 1 || printer > kPrinters) return;
    // Six sizes for each printer, six printers for each colour mode. Size 2 on printer 3 in colour
    // gives 2 + 12 + 36 = 50. The test above keeps a missing size or printer from landing in a
    // neighbour's slot.
    const int slot = size + 6 * (printer - 1) + 36 * (colourMode - 1);
    // Links count records from 1 and the file from 0, so an empty link of 0 becomes -1.
    const std::int32_t record = AppInstance().dig.stdPaperStock(slot) - 1;
    // A slot without a linked paper leaves the job's paper empty.
    if (record < 0) return;
    auto stream = openStdPaperFile(false);
    // A link past the end of the file, like a file that does not open, leaves the paper empty.
    if (!stream || record >= StockPapers::count(*stream)) return;
    // fstock is declared outside this method, so it still holds this record after the return.
    readMaterialRec(*stream, fstock, record);
    stream->close();
    g.set_paperDesc(1, fstock.desc());
    g.set_paperSupplier(1, fstock.supplier());
    g.set_parentWidth(1, fstock.parentWidth().toDouble());
    g.set_parentLength(1, fstock.parentLength().toDouble());
    g.set_bracket1Price(1, fstock.price(0));
    g.set_bracket2Price(1, fstock.price(1));
    g.set_paperKind(1, static_cast<std::int8_t>(fstock.paperKind()));
    g.set_qtyForBracket2(1, fstock.qtyForBkt2());
    // The job takes at most 16 bytes of the stock number, and the length below is capped to match:
    // a stored length of 20 becomes 16.
    g.set_supplierStockNum_bytes(1, fstock.stockNum_bytes().substr(0, 16));
    g.set_supplierStockNum_len(1, std::min<std::uint8_t>(fstock.stockNumLen(), 16));
    g.set_digDifficulty(1, static_cast<std::int8_t>(fstock.digDifficulty()));
}

// Works on a copy, so a failed check leaves the current job as it was, including the paper that
// takeStandardPaper may fill in. The result is true when the store failed.
bool digJob::saveDig() {
    AppState& a = AppInstance();
    njobRec job = a.grec;
    if (!buildJob(job)) return true;
    // A proof without copies shows as no proof, as it is stored.
    if (job.proofQty(0) == 0) selectRow(*proofPop, 0);
    a.grec = job;
    return false;
}

} // namespace kb
