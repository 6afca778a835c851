#include "digital/digBooklet1.h"

#include <cmath>
#include <cstdint>

#include "controls/MenuBar1.h"
#include "jobs/history/otherQty.h"
#include "digital/digBklt2.h"
#include "engine/ParentSheetCut.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/entry/JobCustomer.h"
#include "records/AppState.h"

namespace kb {

namespace {

constexpr int kPrinters = 6;
// Quantity 6 is twice quantity 1 and must fit the record too.
constexpr std::int32_t kLargestQuantity = 1073741823;
constexpr const char* kPapersRange = "You must use 1 to a maximum of 6 papers";

double sizeOf(const ui::TextField& f) { return f.number(); }
bool readsZero(const ui::TextField& f) { return sizeOf(f) == 0; }

// A size the job can be priced with: the count of pieces divides by it.
bool usableSize(double v) { return v > 0 && std::isfinite(static_cast<float>(v)); }

} // namespace

digBooklet1& digBooklet1Instance() { return ui::Application::current().instance<digBooklet1>(); }

void showDigBook(bool takeCustomer) {
    digBooklet1& w = digBooklet1Instance();
    w.showDigBook(takeCustomer);
    w.show();
}

void DefBookletHelp(ModuleState& state) {
    state.helpTags(126) = "The number of different papers or paper trays.";
    state.helpTags(128) = "In the case of both hardcopy originals and a file, enter the number of hardcopy originals.";
    state.helpTags(129) = "The number of finished booklets.";
}

// ---------------------------------------------------------------- building

void digBooklet1::bindHandlers() {
    sheet_ = SheetSizes({finishedLength, finishedWidth, pressLength, pressGripper});
    description->Open = [this] { description->maxLength = 50; };
    ponum->Open = [this] { ponum->maxLength = 15; };
    duedate->LostFocus = [this] { duedate_LostFocus(); };
    qtyPop->Change = [this] { qtyPop_Change(); };
    finishedPop->Change = [this] { finishedPop_Change(); };
    finishedWidth->TextChange = [this] { bnumOutKey(); };
    for (SATextField* f : {finishedLength, pressGripper, pressLength}) {
        f->TextChange = [this] { bnumOutKey(); };
        f->LostFocus = [this] { bnumOutKey(); };
    }
    runSize->Change = [this] { runSize_Change(); };
    numUp->GotFocus = [this] { numUp->selectAll(); };
    numUp->KeyDown = [this](const std::string& k) { return numUp_KeyDown(k); };
    proofPop->Change = [this] { proofPop_Change(); };
    proof1Qty->LostFocus = [this] { proof1Qty_LostFocus(); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void digBooklet1::AddMenuHandlers() { bindEntryMenus(*this); }

// ---------------------------------------------------------------- showing

void digBooklet1::Event_Open() {
    owner_.take();
    SetHelp();
}

void digBooklet1::fillLists() {
    fillCategories(*category);
    fillDigitalProofs(*proofPop);
    fillPrinters(*printerPop, kPrinters);
    fillFileTypes(*fileTypePop);
    fillRunSizes(*runSize);
    fillFinishedSizes(*finishedPop);
}

void digBooklet1::showDigBook(bool takeCustomer) {
    owner_.take();
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    // Only a customer just chosen for this job becomes its customer; on every
    // other road the job is shown with its own.
    const bool jobsCustomerLoaded = takeCustomer || loadJobsOwnCustomer(a);

    a.webImportPending = 0;
    fillContacts(*contact, jobsCustomerLoaded);
    selectRow(*contact, g.contact());
    fillLists();
    qtyPop->setListIndex(-1);
    showCustomerLine(a, jobsCustomerLoaded, *custNo, *company);

    description->setText(g.description());
    ponum->setText(g.poNumber());
    shownDue_.fill(*duedate, dueDateText(g));
    salesmaker->setText(Str(g.salesmaker()));
    rush->setText(Str(g.rush()));
    quantity->setText(Str(g.quantity(1)));
    orig->setText(Str(g.originals()));
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    sheet_.showFinishedSize(g);
    sheet_.showPressSheet(g);
    // After the sizes, so that the window shows the stored number up.
    numUp->setText(Str(g.numberUp(1)));
    proof1Qty->setText(Str(g.proofQty(0)));
    numPapers->setText(Str(static_cast<std::int32_t>(g.numPapers())));

    selectRow(*category, g.category() - 1);
    showFileType(*fileTypePop, g);
    variableData->setValue(g.variableData() >= 1);
    noRip->setValue(g.noRip());
    selectRow(*printerPop, g.printer() - 1);
    // Last, so that the proof rule applies to the quantity just shown.
    selectRow(*proofPop, g.proofKind(0) - 1);
    // The sizes as shown keep the job's own orientation.
    orientation_.reset();
}

void digBooklet1::SetHelp() {
    giveHelpTags({
        {category, 5},       {changeCust, 6},   {description, 11}, {duedate, 14},     {fileTypePop, 15},
        {finishedPop, 16},   {noRip, 112},      {numFiles, 24},    {numPapers, 126},  {numUp, 114},
        {orig, 128},         {ponum, 28},       {printerPop, 118}, {proof1Qty, 33},   {proofPop, 35},
        {quantity, 129},     {runSize, 122},    {rush, 43},        {salesmaker, 44},  {variableData, 124},
    });
}

// ---------------------------------------------------------------- number up

void digBooklet1::bnumOutKey() {
    const double runLength = sizeOf(*pressLength);
    const double runWidth = sizeOf(*pressGripper);
    const double finLength = sizeOf(*finishedLength);
    const double finWidth = sizeOf(*finishedWidth);
    // The count divides by the sizes: a side not yet given fits nothing.
    if (!(usableSize(runLength) && usableSize(runWidth) && usableSize(finLength) && usableSize(finWidth))) {
        numUp->setText("0");
        return;
    }
    AppState& a = AppInstance();
    // With edge codes 4 the allowance is not taken off, in either unit.
    const double allowance = a.isMetric() ? 9.0 : 0.375;
    // The cut leaves its orientation in the job it works on: a copy here, so
    // that the job changes only when OK stores the page (and never when this
    // page is left over from another job).
    njobRec scratch = a.grec;
    PricingContext app = appPricingContext(a);
    PricingContext ctx{scratch, app.prod, app.dig, app.module, app.time, app.cost, app.out, app.notifier,
                       app.customerDiscount};
    numUp->setText(Str(calcParentSheetCut(ctx, runLength, runWidth, finLength, finWidth, allowance, 4, 4, 0)));
    orientation_ = scratch.outStraight(0);
}

// ---------------------------------------------------------------- handlers

bool digBooklet1::_FileOtherQuantities_Action() {
    showOtherQuantities();
    return false;
}

bool digBooklet1::_HelpToggleHelpTags_Action() { return toggleHelpTags([this] { SetHelp(); }); }

void digBooklet1::duedate_LostFocus() { warnBadDueDate(*duedate); }

void digBooklet1::qtyPop_Change() { quantity->setText(qtyPop->text()); }

void digBooklet1::finishedPop_Change() { sheet_.takeFinishedPreset(finishedPop->listIndex()); }

void digBooklet1::runSize_Change() { sheet_.takeRunSize(runSize->listIndex() + 1); }

bool digBooklet1::numUp_KeyDown(const std::string& key) {
    if (key != ui::keys::Tab || !readsZero(*numUp)) return false;
    giveOneItem(*numUp);
    return true;
}

void digBooklet1::proofPop_Change() { followProofKind(*proofPop, *proof1Qty); }

void digBooklet1::proof1Qty_LostFocus() { dropProofWithoutCopies(*proofPop, *proof1Qty); }

bool digBooklet1::changeCust_MouseDown(int, int) {
    if (!owner_.mayStore(*this)) return false;
    // The page goes into the job first: the chosen customer refills the
    // window from the job, and what was typed since the last OK must survive.
    AppState& a = AppInstance();
    njobRec job = a.grec;
    if (!buildJob(job, false)) return false;
    a.grec = job;
    askForCustomer("COPY");
    return false;
}

void digBooklet1::OKbtn_Action() {
    if (!owner_.mayStore(*this)) return;
    const std::int64_t papers = wholeNumber(numPapers->number());
    if (papers < 1 || papers > kPaperSlots) {
        important(kPapersRange);
        return;
    }
    if (saveDigBook()) return;
    // The booklet's papers are chosen on its own papers page: a finished-size
    // preset chosen here must not set the parent sheet of a later job.
    AppInstance().finishAsPressSheet = 0;
    close();
    kb::showdigBklt2();
}

// ---------------------------------------------------------------- storing

bool digBooklet1::buildJob(njobRec& g, bool forOk) {
    const auto [fl, fw] = sheet_.finishedSize(g);
    const auto [pl, pg] = sheet_.pressSheet(g);
    if (forOk) {
        // The pricing divides by the sizes and by the number up.
        if (!(usableSize(fl) && usableSize(fw) && usableSize(pl) && usableSize(pg))) {
            important("Please enter a finished size and a run size larger than 0.");
            return false;
        }
        if (wholeNumber(numUp->number()) < 1) {
            important(kNoItems);
            return false;
        }
    }

    EntryReader in;
    g.set_contact(static_cast<std::int8_t>(chosenRow(*contact, g.contact(), 0)));
    g.set_description(description->text());
    g.set_poNumber(ponum->text());
    // A date that does not read keeps the one stored; the rest of the page is
    // stored all the same.
    readDueDate(in, *duedate, &shownDue_, BadDueDate::KeepStored, g);
    g.set_salesmaker(in.whole<std::int16_t>(*salesmaker, "Salesmaker"));
    g.set_rush(in.whole<std::int16_t>(*rush, "Rush"));
    readQuantity(in, *quantity, {.fewest = forOk ? 1 : 0, .most = kLargestQuantity}, g);
    g.set_originals(in.whole<std::int32_t>(*orig, "Originals"));
    g.set_numFiles(in.whole<std::int8_t>(*numFiles, "# Files"));
    storeFinishedSize(g, fl, fw);
    storePressSheet(g, pl, pg);
    g.set_numberUp(1, in.whole<std::int16_t>(*numUp, "#up"));
    if (orientation_) g.set_outStraight(0, *orientation_);
    const std::int16_t proofs = in.whole<std::int16_t>(*proof1Qty, "The proof quantity");
    g.set_proofQty(0, proofs);
    // A number of papers out of range is refused by OK; on the way to the
    // finder the job keeps its own, and with it its papers.
    const std::int64_t papers = wholeNumber(numPapers->number());
    if (papers >= 1 && papers <= kPaperSlots) g.set_numPapers(static_cast<std::int8_t>(papers));
    g.set_category(static_cast<std::int8_t>(chosenRow(*category, g.category(), 1)));
    // Any stored value from 1 shows the box ticked: an untouched box keeps it.
    if (variableData->value() != (g.variableData() >= 1)) g.set_variableData(variableData->value() ? 1 : 0);
    g.set_noRip(noRip->value() ? 1 : 0);
    g.set_printer(static_cast<std::int16_t>(chosenRow(*printerPop, g.printer(), 1)));
    // A proof of no copies is no proof.
    g.set_proofKind(0, static_cast<std::int8_t>(proofs == 0 ? 1 : chosenRow(*proofPop, g.proofKind(0), 1)));
    g.set_fileType(static_cast<std::int8_t>(chosenRow(*fileTypePop, g.fileType(), 1)));

    // The paper slots past the number of papers start afresh, so a paper
    // dropped from the booklet is not priced and comes back blank.
    for (int i = g.numPapers() + 1; i <= kPaperSlots; ++i) {
        if (i < 1) continue;
        g.set_paperDesc(i, "");
        g.set_paperSupplier(i, "");
        g.set_parentWidth(i, 0.0);
        g.set_parentLength(i, 0.0);
        g.set_bracket1Price(i, Currency());
        g.set_bracket2Price(i, Currency());
        g.set_qtyForBracket2(i, 0);
        g.set_coverage(i, 1);
        g.set_color1sOriginals(i, 0);
        g.set_color2sOriginals(i, 0);
        g.set_bw1sOriginals(i, 0);
        g.set_bw2sOriginals(i, 0);
        g.set_blankPages(i, 0);
        g.set_digDifficulty(i, 1);
    }
    return in.ok;
}

bool digBooklet1::saveDigBook() {
    AppState& a = AppInstance();
    njobRec job = a.grec;
    if (!buildJob(job, true)) return true;
    // A proof without copies shows as no proof, as it is stored.
    if (job.proofQty(0) == 0) selectRow(*proofPop, 0);
    a.grec = job;
    return false;
}

} // namespace kb
