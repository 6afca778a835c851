/*
 * Runs the window where a quote's job specifications are typed. The current job is copied into the
 * controls, handlers keep number-up, plates and passes in step while the user edits, and OK reads
 * the controls back into the job and opens the paper window. Changes flow one way: a size, bleed
 * or gripper edit goes to numOutKey, which fills the items per sheet and then calls
 * calcPlatesPasses, while ink, press and version edits go straight to the latter. The lists must
 * be filled before rows are selected, because popup rows map by position to the codes stored in
 * the job. Storing works on a copy of the job, so a refused entry leaves the current one as it
 * was.
 */
#include "quoting/entry/EnterSpecs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/MenuBar1.h"
#include "jobs/history/otherQty.h"
#include "engine/PricingContext.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/styledtext/StyledText.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"

namespace kb {

namespace {

// These four are popup rows counted from 0, so each is one less than the code stored in the job:
// row 6 is difficulty 7. They must stay in step with the order in which fillLists adds the rows.
constexpr int kHandTypedDifficulty = 6;
constexpr int kFirstPrePressProof = 5;
constexpr int kDtpProofSize = 0;
constexpr int kTabloidSize = 3;
// Half of the largest 32-bit integer, rounded down: doubled it gives 2147483646, which still fits,
// while one more would overflow.
constexpr std::int32_t kLargestQuantity = 1073741823;

// Kept at 64 bits so that callers can test or clamp the range before narrowing to a record field.
std::int64_t wholeOf(const ui::TextField& f) { return wholeNumber(f.number()); }

// The largest edge to grip in a sentence: its digits and up to two
// decimals, never a bare or trailing point (20, 20.25, 0).
std::string gripperText(double edge) {
    std::string text = Format(edge, "#####0.##");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

} // namespace

EnterSpecs& EnterSpecsInstance() { return ui::Application::current().instance<EnterSpecs>(); }

void showEspecs() {
    // The controls are filled before the window is shown, so the previous job's values are not on
    // view first.
    EnterSpecs& w = EnterSpecsInstance();
    w.showEspecs();
    w.show();
}

// ---------------------------------------------------------------- building

void EnterSpecs::bindHandlers() {
    // sheet_ works on these eight controls from here on. numOutKey and the showing and storing
    // code all go through it, so it must be set before any of them runs.
    sheet_ = SheetSizes(
        {finishedLength, finishedWidth, pressLength, pressGripper, bleedsLR, bleedsTB, gripperLR, gripperTB});
    quantityPop->Change = [this] { quantityPop_Change(); };
    multiplier->KeyDown = [this](const std::string& k) { return multiplier_KeyDown(k); };
    multiplier->TextChange = [this] { calcPlatesPasses(); };
    multiplier->LostFocus = [this] { calcPlatesPasses(); };
    multiplier->GotFocus = [this] { multiplier->selectAll(); };
    vers->Action = [this] { vers_Action(); };
    description->Open = [this] { description->maxLength = 50; };
    finishedSize->Change = [this] { finishedSize_Change(); };
    for (SATextField* f : {finishedWidth, finishedLength, pressLength}) {
        f->TextChange = [this] { numOutKey(); };
        f->LostFocus = [this] { numOutKey(); };
    }
    pressGripper->TextChange = [this] { numOutKey(); };
    pressGripper->LostFocus = [this] { numOutKey(); };
    pressGripper->KeyDown = [this](const std::string& k) { return pressGripper_KeyDown(k); };
    pressGripper->GotFocus = [this] { pressGripper->selectAll(); };
    for (ui::TextField* f : {bleedsLR, bleedsTB}) {
        // f is captured by value because it is the loop's own variable; a reference to it would
        // dangle once the loop ends.
        f->KeyDown = [this, f](const std::string& k) { return bleeds_KeyDown(*f, k); };
        f->LostFocus = [this, f] { bleeds_LostFocus(*f); };
        f->GotFocus = [f] { f->selectAll(); };
    }
    for (ui::CheckBox* b : {gripperLR, gripperTB}) {
        b->Action = [this, b] { gripper_Action(*b); };
        b->LostFocus = [this] { numOutKey(); };
    }
    POnumber->Open = [this] { POnumber->maxLength = 15; };
    dueDate->KeyDown = [this](const std::string& k) { return dueDate_KeyDown(k); };
    pressPop->Change = [this] { calcPlatesPasses(); };
    inkSides->TextChange = [this] { calcPlatesPasses(); };
    inkSides->Open = [this] { inkSides->maxLength = 51; };
    pressheetPop->Change = [this] { pressheetPop_Change(); };
    items->LostFocus = [this] { items_LostFocus(); };
    // Work-and-turn affects both the number-up and the plates. One call serves for both, since
    // numOutKey ends in calcPlatesPasses.
    bookletBtn->Action = [this] { numOutKey(); };
    difficultyPop->Change = [this] { difficultyPop_Change(); };
    df->KeyDown = [this](const std::string& k) { return df_KeyDown(k); };
    df->GotFocus = [this] { df->selectAll(); };
    proofPop1->Change = [this] { proofPop_Change(1); };
    proofPop2->Change = [this] { proofPop_Change(2); };
    proofSize1->Change = [this] { proofSize_Change(1); };
    proofSize2->Change = [this] { proofSize_Change(2); };
    proof1Qty->LostFocus = [this] { proofQty_LostFocus(1); };
    proof2Qty->LostFocus = [this] { proofQty_LostFocus(2); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    OKbtn->Action = [this] { OKbtn_Action(); };
    AddMenuHandlers();
}

void EnterSpecs::AddMenuHandlers() { bindEntryMenus(*this); }

// ---------------------------------------------------------------- showing

void EnterSpecs::Event_Open() {
    owner_.take();
    SetHelp();
}

void EnterSpecs::fillLists() {
    const AppState& a = AppInstance();
    fillContacts(*contact);
    fillFinishedSizes(*finishedSize);
    pressheetPop->deleteAllRows();
    // The list stops at the first name shorter than two characters instead of skipping it.
    // pressheetPop_Change uses the row directly as the index of the stored sheet size, so a
    // skipped row would shift all the later ones.
    for (int r = 0; r < kSheetPresetRows && ui::utf8::length(a.mitem(16, r)) >= 2; ++r)
        pressheetPop->addRow(a.mitem(16, r));
    fillCategories(*category);
    coverage->deleteAllRows();
    // Stops at the first unnamed coverage, again so that row numbers match the stored codes: row 0
    // is coverage 1, and there are at most ten rows.
    for (int i = 0; i <= 9 && a.extraStds.inkCovNameLen(i) > 0; ++i) coverage->addRow(a.extraStds.inkCovName(i));
    pressPop->deleteAllRows();
    // Row 0 is press 1. The std and extraStds press tables are read with the row itself, the dig
    // tables with the row plus one.
    for (int i = 1; i <= 12; ++i) pressPop->addRow(a.mitem(2, i));
    difficultyPop->deleteAllRows();
    for (int i = 1; i <= 7; ++i) difficultyPop->addRow(a.mitem(12, i));
    for (ui::PopupMenu* p : {proofPop1, proofPop2}) {
        p->deleteAllRows();
        for (int i = 1; i <= 9; ++i) p->addRow(a.mitem(8, i));
    }
    fillFileTypes(*fileType);
    for (ui::PopupMenu* p : {proofSize1, proofSize2}) {
        p->deleteAllRows();
        // The order matters: row 0 must remain the dtp proof and row 3 Tabloid, as kDtpProofSize
        // and kTabloidSize name them by position.
        for (const char* s : {"dtp proof", "Letter", "Legal", "Tabloid", "4 Page", "8 Page"}) p->addRow(s);
    }
}

void EnterSpecs::showEspecs() {
    owner_.take();
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    // The orientation that the number-up leaves in the job belongs to the
    // job's own layout: filling the window must not change it.
    const float outStraight0 = g.outStraight(0);

    // Must come before any selectRow below, as it empties and refills the popups.
    fillLists();
    selectRow(*contact, g.contact());
    // A job without a coverage yet (0) shows the first row, so pressing OK stores it as coverage
    // 1.
    selectRow(*coverage, g.coverage(1) >= 1 ? g.coverage(1) - 1 : 0);
    selectRow(*pressPop, g.press(1) - 1);

    quantityPop->setListIndex(-1);
    a.webImportPending = 0;

    showCustomerLine(a, true, *customerNum, *customerName);
    quantity->setText(Str(g.quantity(1)));
    // The whole quantity is selected so that typing replaces it.
    quantity->setSelection(0, quantity->length());
    // shownMultiplier_ remembers what was put in the field. buildJob compares against it to tell a
    // typed multiplier from one merely shown.
    showVersions(*multiplier, shownMultiplier_, g);
    vers->setValue(g.versions());
    vers->setCaption(g.versions() ? "parts" : "vers.");
    description->setText(g.description());
    sheet_.showFinishedSize(g);
    POnumber->setText(g.poNumber());
    dueDate->setText(dueDateText(g));
    salesmaker->setText(Str(g.salesmaker()));
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    rush->setText(Str(g.rush()));
    nonBlackInks->setText(Str(g.nonBlackInks(1)));
    inkSides->setText(g.inkSides(1));
    parfolds->setText(Str(static_cast<std::int32_t>(g.parallelFolds(1))));
    rafolds->setText(Str(static_cast<std::int32_t>(g.rightAngleFolds(1))));
    closeReg->setText(Str(g.closeRegisters(1)));
    bleedsLR->setText(Str(g.bleedsLR(1)));
    bleedsTB->setText(Str(g.bleedsTB(1)));
    sheet_.showPressSheet(g);
    proof1Qty->setText(Str(g.proofQty(0)));
    proof2Qty->setText(Str(g.proofQty(1)));

    selectRow(*category, g.category() - 1);

    // g is the current job itself, so this default is written to the record at once, even if the
    // user never presses OK.
    if (g.difficulty(1) == 0) g.set_difficulty(1, 1);
    const int difficulty = g.difficulty(1);
    // Difficulties 1 to 5 show the shop's preset of today, not the factor saved with the job:
    // difficulty 3 shows presetdf(2). Since buildJob stores what df shows, pressing OK on an old
    // quote takes over a changed preset. Difficulties above 5 show the job's own factor.
    selectRow(*difficultyPop, difficulty - 1);
    df->setText(difficulty >= 1 && difficulty <= 5 ? Str(a.std.presetdf(difficulty - 1))
                                                   : Str(g.difficultyFactor(1)));

    selectRow(*proofPop1, g.proofKind(0) - 1);
    selectRow(*proofPop2, g.proofKind(1) - 1);
    selectRow(*proofSize1, g.proofSize(0) - 1);
    selectRow(*proofSize2, g.proofSize(1) - 1);

    showFileType(*fileType, g);

    rerunBtn->setValue(g.rerun());
    bookletBtn->setValue(g.workAndTurn());
    gripperLR->setValue(g.gripperLR(1) == 1);
    gripperTB->setValue(g.gripperTB(1) == 1);

    // Last, so that what the filling worked out gives way to what is stored.
    items->setText(Str(g.numberUp(1)));
    passes->setText(Str(static_cast<std::int32_t>(g.passes(1))));
    metalPlates->setText(Str(g.metalPlates(1)));
    directPlates->setText(Str(g.directPlates(1)));
    // Undoes any change of orientation made by number-up runs while the window was being filled.
    g.set_outStraight(0, outStraight0);
}

void EnterSpecs::SetHelp() {
    giveHelpTags({
        {bleedsLR, 2},      {bleedsTB, 3},     {bookletBtn, 4},     {category, 5},      {changeCust, 6},
        {closeReg, 7},      {coverage, 8},     {description, 11},   {difficultyPop, 12}, {directPlates, 13},
        {dueDate, 14},      {fileType, 15},    {finishedSize, 16},  {gripperLR, 17},    {gripperTB, 18},
        {inkSides, 19},     {items, 20},       {metalPlates, 21},   {multiplier, 22},   {nonBlackInks, 23},
        {numFiles, 24},     {parfolds, 25},    {passes, 27},        {POnumber, 28},     {pressGripper, 29},
        {pressheetPop, 30}, {pressLength, 31}, {pressPop, 32},      {proof1Qty, 33},    {proof2Qty, 34},
        {proofPop1, 35},    {proofPop2, 36},   {proofSize1, 37},    {proofSize2, 38},   {quantity, 39},
        {quantityPop, 40},  {rafolds, 41},     {rerunBtn, 42},      {rush, 43},         {salesmaker, 44},
    });
}

// ---------------------------------------------------------------- number-up, plates and passes

int EnterSpecs::pressRow() const { return pressPop->listIndex(); }

// Recomputes the items per press sheet from the sizes, bleeds and grippers now in the window,
// replacing whatever was typed there, then the plates and passes that depend on it.
void EnterSpecs::numOutKey() {
    // The dig tables count in five-hundredths, so a margin of 250 becomes 0.5. They are indexed
    // from 1 for the first press; with no press chosen, row -1 reads index 0.
    const PressSheetEntry e = sheet_.entry(AppInstance().dig.gripMargin(pressRow() + 1) / 500.0, *bookletBtn);
    PricingContext ctx = appPricingContext();
    items->setText(Str(pressSheetNumberUp(ctx, e)));
    // Must follow the line that sets items, because the plate calculation reads the number-up back
    // from that field.
    calcPlatesPasses();
}

void EnterSpecs::calcPlatesPasses() {
    const int row = pressRow();
    // Plates and passes belong to a press: with none chosen they stay as they are.
    if (row < 0) return;
    // The press facts come from tables indexed by the row itself, without the plus one of the dig
    // tables.
    const AppState& a = AppInstance();
    PressFacts press;
    press.plateType = a.std.plateType(row);
    press.colorUnits = a.extraStds.pressColors(row);
    press.perfector = a.extraStds.pressPerfector(row);
    // Parts share their plates; versions each need their own.
    const std::int64_t versions = std::clamp<std::int64_t>(wholeOf(*multiplier), INT32_MIN, INT32_MAX);
    // The clamp keeps this narrowing in range: a multiplier of 3000000000 counts as 2147483647
    // instead of wrapping to a negative number.
    const std::int32_t count = vers->value() ? 1 : static_cast<std::int32_t>(versions);
    auto r = platesAndPasses(inkSides->text(), count, bookletBtn->value(), items->number(), press);
    // Without a result the three fields keep their last values.
    if (!r) return;
    // A job has either direct or metal plates: the count goes to one field and the other is
    // blanked. When no plate count comes back both stay as they are, yet the passes are still
    // updated.
    if (r->plates) {
        (r->directPlates ? directPlates : metalPlates)->setText(Str(*r->plates));
        (r->directPlates ? metalPlates : directPlates)->setText("");
    }
    passes->setText(Str(r->passes));
}

// ---------------------------------------------------------------- handlers

bool EnterSpecs::_FileOtherQuantities_Action() {
    showOtherQuantities();
    return false;
}

bool EnterSpecs::_HelpToggleHelpTags_Action() {
    return toggleHelpTags([] { EnterSpecsInstance().SetHelp(); });
}

void EnterSpecs::quantityPop_Change() { quantity->setText(quantityPop->text()); }

bool EnterSpecs::multiplier_KeyDown(const std::string& key) {
    // Merely warns: false is returned even for a multiplier of zero, unlike the due date and
    // gripper checks, which return true when they refuse.
    if (key == ui::keys::Tab && multiplier->number() == 0) important(kNoVersion);
    return false;
}

void EnterSpecs::vers_Action() {
    vers->setCaption(vers->value() ? "parts" : "vers.");
    calcPlatesPasses();
}

void EnterSpecs::finishedSize_Change() { sheet_.takeFinishedPreset(finishedSize->listIndex()); }

bool EnterSpecs::refuseBleeds(ui::TextField& field) {
    // The kb:: is needed because this member hides the free function of the same name. The second
    // argument tells which of the two bleed fields is meant.
    return kb::refuseBleeds(field, &field == bleedsLR, bleedCountFits(field));
}

// The key itself is ignored; the check looks at the count already in the field. A 3 just typed is
// therefore caught at the next key or when the field is left.
bool EnterSpecs::bleeds_KeyDown(ui::TextField& field, const std::string&) { return refuseBleeds(field); }

void EnterSpecs::bleeds_LostFocus(ui::TextField& field) {
    // A count that only the next key would have caught is refused on the way
    // out too, before it reaches the number-up.
    refuseBleeds(field);
    numOutKey();
}

void EnterSpecs::gripper_Action(ui::CheckBox& box) {
    // Comes before the number-up, which reads the gripper boxes and must see the corrected state.
    sheet_.dropGripperOnBleeds(box);
    numOutKey();
}

bool EnterSpecs::dueDate_KeyDown(const std::string& key) {
    // Tab alone is checked here. A bad date left by a mouse click is refused in buildJob when the
    // job is stored.
    if (key != ui::keys::Tab || Date::parse(dueDate->text())) return false;
    important("Bad date format!");
    return true;
}

void EnterSpecs::pressheetPop_Change() {
    const int i = pressheetPop->listIndex();
    // Guards the table lookup below against -1 (no choice) and rows past the presets.
    if (i < 0 || i >= kSheetPresetRows) return;
    const AppState& a = AppInstance();
    // Preset sizes are stored in hundredths: 2600 is shown as 26. The number-up is not called
    // here; both fields have numOutKey bound to their TextChange.
    pressLength->setText(Str(a.shtSize(i, 1) / 100.0));
    pressGripper->setText(Str(a.shtSize(i, 2) / 100.0));
}

bool EnterSpecs::pressGripper_KeyDown(const std::string& key) {
    if (key != ui::keys::Tab) return false;
    // The press width is in five-hundredths like the grip margin: 10125 gives 20.25 as the largest
    // edge.
    const double most = AppInstance().dig.pressWidth(pressRow() + 1) / 500.0;
    // Written as a negated "greater than", so an edge equal to the maximum passes, and so does a
    // value that is not a number.
    if (!(pressGripper->number() > most)) return false;
    pressGripper->setFocus();
    important("Maximum gripper edge is " + gripperText(most) + ".");
    pressGripper->setSelection(0, pressGripper->length());
    return true;
}

void EnterSpecs::items_LostFocus() {
    // buildJob refuses a count below 1 as well, for the case where OK is reached without this
    // handler having run.
    if (wholeOf(*items) < 1) giveOneItem(*items);
}

void EnterSpecs::difficultyPop_Change() {
    const int i = difficultyPop->listIndex();
    // Rows 0 to 5 bring their preset. Row 6, the hand-typed one, leaves df alone, so the row
    // change made by df_KeyDown cannot overwrite the factor being typed.
    if (i >= 0 && i <= 5) df->setText(Str(AppInstance().std.presetdf(i)));
}

bool EnterSpecs::df_KeyDown(const std::string& key) {
    const unsigned char code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    // Codes 45 to 57 are "-", ".", "/" and the digits. Typing one moves the popup to the
    // hand-typed row; Tab, Backspace and an empty key (code 0) do not. The row count is checked
    // first so that a shorter list is never given a row it lacks.
    if (code >= 45 && code <= 57 && difficultyPop->listCount() > kHandTypedDifficulty)
        difficultyPop->setListIndex(kHandTypedDifficulty);
    return false;
}

void EnterSpecs::proofPop_Change(int line) {
    ui::PopupMenu& kind = line == 1 ? *proofPop1 : *proofPop2;
    ui::PopupMenu& size = line == 1 ? *proofSize1 : *proofSize2;
    // When followProofKind returns false the paper size stays as it is.
    if (!followProofKind(kind, line == 1 ? *proof1Qty : *proof2Qty)) return;
    // Computer-made proofs come on the proof paper, pre-press proofs on tabloid.
    selectRow(size, kind.listIndex() < kFirstPrePressProof ? kDtpProofSize : kTabloidSize);
}

void EnterSpecs::proofSize_Change(int line) {
    ui::PopupMenu& kind = line == 1 ? *proofPop1 : *proofPop2;
    ui::PopupMenu& size = line == 1 ? *proofSize1 : *proofSize2;
    // Keeps size and kind paired when the user picks a size. A pre-press proof (row 5 and up) may
    // have any size but the dtp one, which turns into Tabloid; for the other kinds any choice
    // springs back to the dtp proof.
    if (kind.listIndex() >= kFirstPrePressProof) {
        if (size.listIndex() == kDtpProofSize) selectRow(size, kTabloidSize);
    } else {
        selectRow(size, kDtpProofSize);
    }
}

void EnterSpecs::proofQty_LostFocus(int line) {
    dropProofWithoutCopies(line == 1 ? *proofPop1 : *proofPop2, line == 1 ? *proof1Qty : *proof2Qty);
}

bool EnterSpecs::changeCust_MouseDown(int, int) {
    askForCustomer("SPECS");
    return false;
}

void EnterSpecs::OKbtn_Action() {
    if (!owner_.mayStore(*this)) return;
    // saveEspecs returns true when the job was refused, so the window stays open with its entries
    // for correction.
    if (saveEspecs()) return;
    close();
    showPaperspecs();
}

// ---------------------------------------------------------------- storing

bool EnterSpecs::buildJob(njobRec& g) {
    // Reading goes on after a bad field, with the outcome gathered in in.ok. The record passed in
    // may then be partly filled, so it must be a copy the caller can throw away.
    EntryReader in;
    // A popup showing no choice (a stored value it has no row for) keeps the
    // stored value: a contact of -1 would point before the customer's first.
    auto choice = [](const ui::PopupMenu& p, int stored, int offset) {
        // The offset turns a row into a stored code: row 2 is press 3 with offset 1, while
        // contacts use offset 0 and store the row itself.
        return static_cast<std::int8_t>(chosenRow(p, stored, offset));
    };
    g.set_contact(choice(*contact, g.contact(), 0));

    // The quantity takes the locale's digit grouping: 1,000 is a thousand.
    // The sixth quantity is twice the first, so the first must leave room for it.
    readQuantity(in, *quantity,
                 {.fewest = -kLargestQuantity, .most = kLargestQuantity, .message = "Qty must be a number from "}, g);

    // Tenths of versions shown as a whole number stay as stored until the
    // multiplier is typed over.
    if (!shownMultiplier_.unchanged(*multiplier)) {
        // Versions are stored in tenths, so 2.5 becomes 25. An infinite or undefined number skips
        // the scaling and goes to inRange as it is.
        const double parts = multiplier->number();
        g.set_parts(in.inRange<std::int32_t>(
            std::isfinite(parts) ? static_cast<double>(scaleToInt64(parts, 10)) : parts, "The multiplier times 10"));
    }
    g.set_versions(vers->value() ? 1 : 0);
    g.set_description(description->text());

    const auto [fl, fw] = sheet_.finishedSize(g);
    // The values in the record are tested after storing, not the typed ones, so a size that ends
    // up as zero there is refused too.
    if (!storeFinishedSize(g, fl, fw) || g.finishedLength() == 0 || g.finishedWidth() == 0)
        in.fail("Please enter a finished size!");

    g.set_poNumber(POnumber->text());
    readDueDate(in, *dueDate, nullptr, BadDueDate::Refuse, g);

    g.set_salesmaker(in.whole<std::int16_t>(*salesmaker, "Salesmaker"));
    g.set_numFiles(in.whole<std::int8_t>(*numFiles, "# Files"));
    g.set_rush(in.whole<std::int16_t>(*rush, "Rush"));
    g.set_nonBlackInks(1, in.whole<std::int16_t>(*nonBlackInks, "# Washups"));
    g.set_inkSides(1, inkSides->text());
    g.set_parallelFolds(1, in.whole<std::int8_t>(*parfolds, "Parallel folds"));
    g.set_rightAngleFolds(1, in.whole<std::int8_t>(*rafolds, "R angle folds"));
    g.set_closeRegisters(1, in.whole<std::int16_t>(*closeReg, "Close registers"));
    // More than two bleeding edges would read as a piece's own gripper margin.
    for (ui::TextField* f : {bleedsLR, bleedsTB}) {
        const std::int64_t n = wholeOf(*f);
        if (n < 0 || n > 2) {
            in.fail(bleedsMessage(f == bleedsLR));
        } else if (f == bleedsLR) {
            g.set_bleedsLR(1, static_cast<std::int16_t>(n));
        } else {
            g.set_bleedsTB(1, static_cast<std::int16_t>(n));
        }
    }
    const auto [pl, pg] = sheet_.pressSheet(g);
    const bool pressHolds = storePressSheet(g, pl, pg);
    const std::int64_t up = wholeOf(*items);
    // A count below 1 is not stored; the copy keeps its earlier number-up and the entry fails on
    // the next line.
    if (up >= 1) g.set_numberUp(1, in.whole<std::int16_t>(*items, "Items per pressheet"));
    if (up < 1 || !pressHolds) failNoItems(in);

    g.set_passes(1, in.whole<std::int8_t>(*passes, "Passes thru press"));
    g.set_metalPlates(1, in.whole<std::int16_t>(*metalPlates, "Metal Plates"));
    g.set_directPlates(1, in.whole<std::int16_t>(*directPlates, "Direct Plates"));
    // Both quantities are read ahead of the proof kinds because a quantity of 0 decides the kind
    // further down.
    const std::int16_t qty1 = in.whole<std::int16_t>(*proof1Qty, "The quantity of proof 1");
    const std::int16_t qty2 = in.whole<std::int16_t>(*proof2Qty, "The quantity of proof 2");
    g.set_proofQty(0, qty1);
    g.set_proofQty(1, qty2);
    g.set_category(choice(*category, g.category(), 1));
    g.set_press(1, choice(*pressPop, g.press(1), 1));
    g.set_difficulty(1, difficultyPop->listIndex() >= 0 ? static_cast<std::int16_t>(difficultyPop->listIndex() + 1)
                                                          : g.difficulty(1));
    const double factor = df->number();
    // The test is made on the value as a float, the type the record holds: 1e39 is finite as a
    // double but too large for a float.
    if (std::isfinite(static_cast<float>(factor)))
        g.set_difficultyFactor(1, static_cast<float>(factor));
    else
        in.fail("The difficulty factor is too large.");
    // A proof of no copies is no proof.
    g.set_proofKind(0, qty1 == 0 ? std::int8_t{1} : choice(*proofPop1, g.proofKind(0), 1));
    g.set_proofKind(1, qty2 == 0 ? std::int8_t{1} : choice(*proofPop2, g.proofKind(1), 1));
    g.set_proofSize(0, choice(*proofSize1, g.proofSize(0), 1));
    g.set_proofSize(1, choice(*proofSize2, g.proofSize(1), 1));
    g.set_fileType(choice(*fileType, g.fileType(), 1));
    g.set_rerun(rerunBtn->value() ? 1 : 0);
    g.set_workAndTurn(bookletBtn->value() ? 1 : 0);
    g.set_gripperLR(1, gripperLR->value() ? 1 : 0);
    g.set_gripperTB(1, gripperTB->value() ? 1 : 0);
    g.set_coverage(1, choice(*coverage, g.coverage(1), 1));
    return in.ok;
}

// Returns true when the entries were refused and false when the job was stored.
bool EnterSpecs::saveEspecs() {
    AppState& a = AppInstance();
    // Starting from the full current job keeps the fields this window does not show.
    njobRec job = a.grec;
    if (!buildJob(job)) return true;
    // The proofs without copies show as no proof, as they are stored.
    if (job.proofQty(0) == 0) selectRow(*proofPop1, 0);
    if (job.proofQty(1) == 0) selectRow(*proofPop2, 0);
    // The single point where the edited job replaces the current one, reached when every entry was
    // accepted.
    a.grec = job;
    return false;
}

} // namespace kb
