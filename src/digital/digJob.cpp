#include "digital/digJob.h"

#include <cmath>
#include <limits>

#include "app/App.h"
#include "controls/MenuBar1.h"
#include "controls/PatternedNumber.h"
#include "jobs/history/otherQty.h"
#include "customers/findCustomer.h"
#include "digital/digBooklet1.h"
#include "engine/copy/CopyJob.h"
#include "engine/digital/DigitalSheet.h"
#include "engine/EngineNotifier.h"
#include "engine/PricingContext.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/styledtext/StyledText.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/entry/JobCustomer.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kPresetRows = 20;
constexpr int kPrinters = 6;
constexpr const char* kSizePattern = "######.00";
constexpr const char* kFinishedPattern = "#####0.00";
constexpr std::int32_t kLargestQuantity = 1073741823;
constexpr const char* kNoItems = "You must have at least 1 item per pressheet!";
constexpr const char* kNoVersion = "There must be at least one version!";

struct Ink {
    std::int16_t mode;
    int colourMode;   // 1 black and white, 2 colour
    const char* sides;
};
constexpr Ink kInks[] = {
    {1, 1, "1/0 b/w digital prints"},   {2, 1, "1/1 b/w digital prints"}, {3, 2, "4/0 color digital prints"},
    {4, 2, "4/1 digital prints"},       {5, 2, "4/4 color digital prints"},
};

constexpr const char* kCoverage[] = {"up to 10%", "10% - 25%", "25% - 50%", "over 50%"};

double sizeOf(const ui::TextField& f) { return f.number(); }
std::int64_t wholeOf(const ui::TextField& f) { return wholeNumber(f.number()); }

const char* bleedMessage(bool leftRight) {
    return leftRight ? "Only 0, 1, or 2 edges can bleed Left and Right!"
                     : "Only 0, 1, or 2 edges can bleed Top and Bottom!";
}

// Reports a pricing failure as every window does, and brings the digital job
// window forward when the run size is larger than every standard sheet, so
// the estimator can change it.
class DigitalSheetFollowUp : public MessageBoxEngineNotifier {
public:
    void pricingFailed(const std::string& text, const std::string& title) override {
        MessageBoxEngineNotifier::pricingFailed(text, title);
        if (!ui::Application::hasCurrent()) return;
        // A booklet whose run sheet no standard size holds goes back to its
        // first page, where the run size is entered.
        if (text == kRunSizeLargerThanStandard) {
            kb::showDigBook();
            return;
        }
        if (text != kSheetLargerThanStandard) return;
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

EngineNotifier& digitalSheetFollowUp() {
    static DigitalSheetFollowUp followUp;
    return followUp;
}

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
    runPop->MouseDown = [this](int, int) {
        runPop_Change();
        return false;
    };
    numUp->GotFocus = [this] { numUp->selectAll(); };
    numUp->KeyDown = [this](const std::string& k) { return numUp_KeyDown(k); };
    bklt->Action = [this] { dnumOutKey(); };
    proofPop->Change = [this] { proofPop_Change(); };
    proof1Qty->LostFocus = [this] { proof1Qty_LostFocus(); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void digJob::AddMenuHandlers() {
    bindMenu(menu::FileOtherQuantities, [this] { return _FileOtherQuantities_Action(); });
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void digJob::Event_Open() {
    owner_.take();
    SetHelp();
}

void digJob::Event_EnableMenuItems() {
    for (const char* name : {menu::FileUpdateStandards, menu::FileImportJobFromWebSite})
        if (ui::MenuItem* item = MenuBar1Instance().item(name)) item->setEnabled(false);
}

bool digJob::_FileOtherQuantities_Action() {
    showOtherQuantities();
    return false;
}

bool digJob::_HelpToggleHelpTags_Action() {
    // One command flips the tags once: the application's own handler must
    // not run after this one.
    if (hasApp()) kb::app().SetHelp();
    SetHelp();
    return true;
}

void digJob::SetHelp() {
    const AppState& a = AppInstance();
    const std::pair<ui::Control*, int> tags[] = {
        {bklt, 104},      {bleedLR, 2},       {bleedTB, 3},        {catPop, 5},       {changeCust, 6},
        {coveragePop, 106}, {description, 11}, {due, 14},           {filePop, 108},    {finPop, 16},
        {Rectangle6, 110}, {gripperLR, 17},    {gripperTB, 18},     {noRip, 112},      {numFiles, 24},
        {numUp, 114},     {Rectangle5, 115},   {parts, 22},         {ponum, 28},       {printerPop, 118},
        {proof1Qty, 33},  {proofPop, 35},      {quantity, 120},     {runPop, 122},     {rush, 43},
        {salesmaker, 44}, {varData, 124},
    };
    for (const auto& [control, entry] : tags) control->setHelpTag(a.helpTags(entry));
}

// ---------------------------------------------------------------- showing

void digJob::fillLists() {
    const AppState& a = AppInstance();
    const ncompanyRec& c = a.custdata;
    const njobRec& g = a.grec;

    contact->deleteAllRows();
    for (int i = 0; i < ncompanyRec::kSlots && c.contactLen(i) >= 2; ++i) contact->addRow(c.contact(i));
    catPop->deleteAllRows();
    for (int i = 1; i <= 20; ++i) catPop->addRow(a.mitem(1, i));
    coveragePop->deleteAllRows();
    for (const char* band : kCoverage) coveragePop->addRow(band);
    proofPop->deleteAllRows();
    const bool digital = g.isJobType('D') || g.isJobType('X');
    for (int i = 1; i <= (digital ? 5 : 9); ++i) proofPop->addRow(a.mitem(8, i));
    if (digital) proofPop->addRow("additional piece/set");
    printerPop->deleteAllRows();
    for (int i = 1; i <= kPrinters; ++i) printerPop->addRow(a.mitem(5, i));
    filePop->deleteAllRows();
    for (int i = 1; i <= 10; ++i) filePop->addRow(a.dig.fileHand(i));
    runPop->deleteAllRows();
    for (int i = 1; i <= 7; ++i) runPop->addRow(a.mitem(11, i));
    finPop->deleteAllRows();
    for (int r = 0; r < kPresetRows && ui::utf8::length(a.mitem(17, r)) >= 3; ++r) finPop->addRow(a.mitem(17, r));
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
    selectRow(*proofPop, -1);
    custno->setText(Str(a.custdata.number()));
    company->setText(a.custdata.company(0));
    giveJobCurrentCustomer(a);
    a.webImportPending = 0;

    selectRow(*catPop, g.category() - 1);
    selectRow(*coveragePop, g.coverage(1) >= 1 ? g.coverage(1) - 1 : 0);
    selectRow(*printerPop, g.printer() - 1);
    checkColorCapability();
    if (g.fileType() >= 1) {
        selectRow(*filePop, g.fileType() - 1);
    } else {
        const std::string flag = g.fileOrTaxFlag();
        selectRow(*filePop, flag.rfind("C", 0) == 0 ? 0 : flag.rfind("N", 0) == 0 ? 9 : 1);
    }
    qtyPop->setListIndex(-1);

    quantity->setText(Str(g.quantity(1)));
    parts->setText(Format(g.parts() / 10.0, "####"));
    shownParts_ = parts->text();
    description->setText(g.description());
    finishedLength->setText(Format(g.finishedLength(), kFinishedPattern));
    shownFinishedLength_ = finishedLength->text();
    finishedWidth->setText(Format(g.finishedWidth(), kFinishedPattern));
    shownFinishedWidth_ = finishedWidth->text();
    ponum->setText(g.poNumber());
    shownDue_ = Date::fromStored(g.dueDate()).shortDate();
    due->setText(shownDue_);
    salesmaker->setText(Str(g.salesmaker()));
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    rush->setText(Str(g.rush()));
    parFolds->setText(Str(static_cast<std::int32_t>(g.parallelFolds(1))));
    raFolds->setText(Str(static_cast<std::int32_t>(g.rightAngleFolds(1))));
    bleedLR->setText(Str(g.bleedsLR(1)));
    bleedTB->setText(Str(g.bleedsTB(1)));
    pressLength->setText(Format(g.pressLength(1), kSizePattern));
    shownPressLength_ = pressLength->text();
    pressGripper->setText(Format(g.pressGripper(1), kSizePattern));
    shownPressGripper_ = pressGripper->text();
    proof1Qty->setText(Str(g.proofQty(0)));
    // After the quantity, so that the proof rule sees the stored quantity.
    selectRow(*proofPop, g.proofKind(0) - 1);

    shownVarData_ = g.variableData() >= 1;
    varData->setValue(shownVarData_);
    bklt->setValue(g.workAndTurn());
    noRip->setValue(g.noRip());
    gripperLR->setValue(g.gripperLR(1) == 1);
    gripperTB->setValue(g.gripperTB(1) == 1);
    if (g.inkMode() >= 1 && g.inkMode() <= 5) {
        ui::RadioButton* buttons[] = {oneZero, oneOne, fourZero, fourOne, fourFour};
        buttons[g.inkMode() - 1]->setValue(true);
    }
    shownPunch_ = static_cast<std::int8_t>(g.holePunch()) > 0;
    punch->setValue(shownPunch_);
    shownOnline_ = g.onlineFold() == 1;
    (shownOnline_ ? online : offline)->setValue(true);

    // Last, so that what the filling worked out gives way to what is stored.
    numUp->setText(Str(g.numberUp(1)));
    g.set_outStraight(0, outStraight0);
}

// ---------------------------------------------------------------- colour, number up

void digJob::checkColorCapability() {
    // A printer past the table counts as the last one; none chosen as element 0.
    const int printer = std::clamp(printerPop->listIndex() + 1, 0, kPrinters);
    const bool blackOnly = AppInstance().dig.colorCapable(printer) == 1;
    for (ui::RadioButton* b : {fourZero, fourOne, fourFour}) b->setEnabled(!blackOnly);
}

void digJob::dnumOutKey() {
    PressSheetEntry e;
    e.pressGripMargin = AppInstance().isMetric() ? 9.0 : 0.375;
    e.sheetWidth = sizeOf(*pressGripper);
    e.sheetLength = sizeOf(*pressLength);
    e.pieceLength = sizeOf(*finishedLength);
    e.pieceWidth = sizeOf(*finishedWidth);
    // With both edges bleeding there is no margin left for the gripper.
    const std::int64_t tb = wholeOf(*bleedTB);
    if (tb == 2 && gripperTB->value()) gripperTB->setValue(false);
    const std::int64_t lr = wholeOf(*bleedLR);
    if (lr == 2 && gripperLR->value()) gripperLR->setValue(false);
    e.bleedsTB = static_cast<int>(std::clamp<std::int64_t>(tb, -1, 3));
    e.bleedsLR = static_cast<int>(std::clamp<std::int64_t>(lr, -1, 3));
    e.gripperTB = gripperTB->value();
    e.gripperLR = gripperLR->value();
    e.workAndTurn = bklt->value();
    PricingContext ctx = appPricingContext();
    numUp->setText(Str(pressSheetNumberUp(ctx, e)));
}

// ---------------------------------------------------------------- handlers

void digJob::qtyPop_Change() {
    if (qtyPop->listIndex() >= 0) quantity->setText(qtyPop->text());
}

void digJob::parts_LostFocus() {
    if (parts->number() <= 0) important(kNoVersion);
}

void digJob::due_LostFocus() {
    if (!Date::parse(due->text())) important("Bad start date format!");
}

void digJob::finPop_Change() {
    const int i = finPop->listIndex();
    if (i < 0 || i >= kPresetRows) return;
    AppState& a = AppInstance();
    finishedLength->setText(Str(a.shtSize(i, 3) / 100.0));
    finishedWidth->setText(Str(a.shtSize(i, 4) / 100.0));
    if (a.shtSize(i, 5) > 0) {
        runPop->setListIndex(-1);
        pressLength->setText(Str(a.shtSize(i, 3) / 100.0));
        pressGripper->setText(Str(a.shtSize(i, 4) / 100.0));
    }
    a.finishAsPressSheet = a.shtSize(i, 6) > 0 ? 1 : 0;
}

bool digJob::bleed_KeyDown(ui::TextField& field) {
    const std::int64_t n = wholeOf(field);
    if (n >= 0 && n <= 2) return false;
    important(bleedMessage(&field == bleedLR));
    field.setText("0");
    field.setFocus();
    field.selectAll();
    return true;
}

void digJob::gripper_Action(ui::CheckBox& box) {
    ui::TextField& bleeds = &box == gripperLR ? *bleedLR : *bleedTB;
    if (wholeOf(bleeds) == 2 && box.value()) box.setValue(false);
    dnumOutKey();
}

void digJob::runPop_Change() {
    const int s = runPop->listIndex() + 1;
    if (s < 1 || s > 6) return;
    const AppState& a = AppInstance();
    // Millimetres are shown whole, inches with two decimals.
    const char* pattern = a.isMetric() ? "######" : "###.00";
    fillNumberAs(*pressLength, a.dig.stdLength(s) / 500.0, pattern);
    fillNumberAs(*pressGripper, a.dig.stdWidth(s) / 500.0, pattern);
}

bool digJob::numUp_KeyDown(const std::string& key) {
    if (key != ui::keys::Tab || wholeOf(*numUp) != 0) return false;
    important(kNoItems);
    numUp->setText("1");
    return true;
}

void digJob::proofPop_Change() {
    if (proofPop->listIndex() == 0) {
        proof1Qty->setText("0");
    } else if (proof1Qty->number() == 0) {
        proof1Qty->setText("1");
    }
}

void digJob::proof1Qty_LostFocus() {
    if (proof1Qty->number() == 0) selectRow(*proofPop, 0);
}

bool digJob::changeCust_MouseDown(int, int) {
    AppInstance().pendingAction = "DIG";
    kb::showFindCustomer();
    return false;
}

void digJob::OKbtn_Action() {
    if (!owner_.mayStore(*this)) return;
    if (saveDig()) return;
    close();
    showPaperspecs();
}

// ---------------------------------------------------------------- storing


bool digJob::buildJob(njobRec& g) {
    EntryReader in;
    // A popup showing no choice (a stored value it has no row for) keeps the
    // stored value.
    auto choice = [](const ui::PopupMenu& p, int stored, int offset) {
        return p.listIndex() >= 0 ? p.listIndex() + offset : stored;
    };
    g.set_contact(static_cast<std::int8_t>(choice(*contact, g.contact(), 0)));

    // The price is worked out per piece: a quantity of none cannot be priced.
    const double q = quantity->number();
    if (!(q >= 1 && q <= kLargestQuantity)) {
        in.fail("Please enter a quantity from 1 to " + Str(kLargestQuantity) + ".");
    } else {
        g.set_quantity(1, static_cast<std::int32_t>(std::trunc(q)));
        g.set_quantity(6, static_cast<std::int32_t>(std::trunc(q * 2)));
    }
    if (parts->text() != shownParts_) {
        const double v = parts->number();
        const std::int64_t tenths = std::isfinite(v) ? scaleToInt64(v, 10) : 0;
        if (!(tenths >= 1 && tenths <= std::numeric_limits<std::int32_t>::max()))
            in.fail(kNoVersion);
        else
            g.set_parts(static_cast<std::int32_t>(tenths));
    } else if (g.parts() < 1) {
        in.fail(kNoVersion);
    }
    g.set_description(description->text());

    // A size still showing the text it was shown with keeps the stored value,
    // which the two decimals of the display may have rounded.
    auto size = [](const ui::TextField& f, const std::string& shown, double stored) {
        return f.text() == shown ? stored : f.number();
    };
    const double fl = size(*finishedLength, shownFinishedLength_, g.finishedLength());
    const double fw = size(*finishedWidth, shownFinishedWidth_, g.finishedWidth());
    if (std::isfinite(static_cast<float>(fl)) && std::isfinite(static_cast<float>(fw))) {
        g.set_finishedLength(static_cast<float>(fl));
        g.set_finishedWidth(static_cast<float>(fw));
    }
    g.set_poNumber(ponum->text());
    if (due->text() != shownDue_) {
        if (auto d = Date::parse(due->text()); d && d->toStored())
            g.set_dueDate(*d->toStored());
        else
            in.fail("Bad start date format!");
    }

    g.set_salesmaker(in.whole<std::int16_t>(*salesmaker, "Salesmaker"));
    g.set_numFiles(in.whole<std::int8_t>(*numFiles, "# Files"));
    g.set_rush(in.whole<std::int16_t>(*rush, "Rush"));
    g.set_parallelFolds(1, in.whole<std::int8_t>(*parFolds, "Parallel folds"));
    g.set_rightAngleFolds(1, in.whole<std::int8_t>(*raFolds, "R angle folds"));
    g.set_bleedsLR(1, in.whole<std::int16_t>(*bleedLR, "Bleeds L-R"));
    g.set_bleedsTB(1, in.whole<std::int16_t>(*bleedTB, "Bleeds T-B"));
    const double pl = size(*pressLength, shownPressLength_, g.pressLength(1));
    const double pg = size(*pressGripper, shownPressGripper_, g.pressGripper(1));
    if (std::isfinite(pl) && std::isfinite(pg)) {
        g.set_pressLength(1, pl);
        g.set_pressGripper(1, pg);
    }
    // Pricing divides by the number up: none, or fewer, is refused.
    if (wholeOf(*numUp) >= 1)
        g.set_numberUp(1, in.whole<std::int16_t>(*numUp, "Items per pressheet"));
    else
        in.fail(std::string(kNoItems) + "\r" +
                "Please check finished flat size, bleeds, gripper and press sheet run size.");

    const std::int16_t proofs = in.whole<std::int16_t>(*proof1Qty, "The proof quantity");
    g.set_proofQty(0, proofs);
    g.set_category(static_cast<std::int8_t>(choice(*catPop, g.category(), 1)));
    g.set_printer(static_cast<std::int16_t>(choice(*printerPop, g.printer(), 1)));
    // A proof of no copies is no proof.
    g.set_proofKind(0, static_cast<std::int8_t>(proofs == 0 ? 1 : choice(*proofPop, g.proofKind(0), 1)));
    g.set_fileType(static_cast<std::int8_t>(choice(*filePop, g.fileType(), 1)));
    if (varData->value() != shownVarData_) g.set_variableData(varData->value() ? 1 : 0);
    g.set_workAndTurn(bklt->value() ? 1 : 0);
    g.set_noRip(noRip->value() ? 1 : 0);
    g.set_gripperLR(1, gripperLR->value() ? 1 : 0);
    g.set_gripperTB(1, gripperTB->value() ? 1 : 0);
    g.set_coverage(1, static_cast<std::int8_t>(choice(*coveragePop, g.coverage(1), 1)));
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
    if (in.ok && colourMode > 0) takeStandardPaper(g, colourMode);
    return in.ok;
}

void digJob::takeStandardPaper(njobRec& g, int colourMode) {
    if (!g.paperDesc(1).empty()) return;
    PricingContext ctx = appPricingContext();
    ctx.job = g;
    const int size = exactDigitalStandardSize(ctx);
    const int printer = g.printer();
    if (size < 1 || printer < 1 || printer > kPrinters) return;
    const int slot = size + 6 * (printer - 1) + 36 * (colourMode - 1);
    const std::int32_t record = AppInstance().dig.stdPaperStock(slot) - 1;
    // A slot without a linked paper leaves the job's paper empty.
    if (record < 0) return;
    auto stream = openStdPaperFile(false);
    if (!stream || record >= StockPapers::count(*stream)) return;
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
    g.set_supplierStockNum_bytes(1, fstock.stockNum_bytes().substr(0, 16));
    g.set_supplierStockNum_len(1, std::min<std::uint8_t>(fstock.stockNumLen(), 16));
    g.set_digDifficulty(1, static_cast<std::int8_t>(fstock.digDifficulty()));
}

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
