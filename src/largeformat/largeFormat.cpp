/*
 * Fills the large-format entry window from the current job, reacts to changes in its controls and
 * puts the checked entries back into the job. showLF loads the lists before it selects rows in
 * them; the way back runs from OK or the customer label through saveLF to buildJob. The printer
 * and size handlers share the counter filling_ and do nothing while it is above zero. Popup rows
 * count from 0 and most of the job's choices from 1, hence the steps of one in both directions.
 * owner_ is taken when the window is filled and asked before a store.
 */
#include "largeformat/largeFormat.h"

#include <cmath>
#include <limits>

#include "controls/MenuBar1.h"
#include "controls/PatternedNumber.h"
#include "jobs/history/otherQty.h"
#include "largeformat/LFpaper.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/entry/JobCustomer.h"
#include "records/AppState.h"

namespace kb {

namespace {

// The quantity goes into the job as a 32-bit whole number, so this is the upper end of the range
// buildJob allows.
constexpr std::int32_t kLargestQuantity = std::numeric_limits<std::int32_t>::max();
// The row order is the stored code: row 0, "up to 10%", is coverage 1 and row 4, "over 75%", is
// coverage 5. Reordering the bands would change what stored jobs mean. The texts also go word for
// word into the ink description.
constexpr const char* kCoverage[] = {"up to 10%", "10% - 25%", "25% - 50%", "50% - 75%", "over 75%"};

// Any number from 0 to below 3, fractions too.
bool bleedCountOk(const ui::TextField& f) {
    const double n = f.number();
    // A NaN fails both comparisons and is refused as well. 2.9 passes here and is stored as 2,
    // because buildJob cuts off the fraction.
    return n >= 0 && n < 3;
}

// The code of the window fills its controls: change handlers stay quiet.
class Filling {
public:
    // A depth and not a flag, because fills nest: showLF holds one Filling while fillSpeedPopup
    // opens another. The inner one ends at depth 1, so the handlers stay quiet until showLF itself
    // is done.
    explicit Filling(int& depth) : depth_(depth) { ++depth_; }
    ~Filling() { --depth_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    int& depth_;
};

} // namespace

largeFormat& largeFormatInstance() { return ui::Application::current().instance<largeFormat>(); }

void showLF(bool takeCustomer) {
    largeFormat& w = largeFormatInstance();
    // The controls are filled before the window is shown, so that it appears with the current
    // job's entries.
    w.showLF(takeCustomer);
    w.show();
}

void DefLargeFormatHelp(ModuleState& state) {
    // Each unit falls back to feet, foot or inches when the settings leave it empty. The
    // conditional makes a new string in either case, and the reference keeps that string alive to
    // the end of the function.
    const std::string& lengths = state.lengthUnits.empty() ? std::string("feet") : state.lengthUnits;
    const std::string& length = state.lengthUnit.empty() ? std::string("foot") : state.lengthUnit;
    const std::string& sizes = state.sizeUnits.empty() ? std::string("inches") : state.sizeUnits;
    // Each pair is a help entry's number and its text. Numbers missing from the table, such as 152
    // or 157, keep the text they had. SetHelp refers to these numbers: 151 is the one it gives to
    // twoSides.
    const std::pair<int, std::string> texts[] = {
        {151, "Click when printing on both sides of the media."},
        {153, "The total cost of a full box of media sheets."},
        {154, "Width of media (roll or sheets)."},
        {155, "Click to store media information in the scrolling list for use in other estimates."},
        {156, "The area of media cut from a roll or sheet and left unused."},
        {158, "The number of linear " + lengths + " to be cut from the media roll."},
        {159, "The number of finished sized sheets printed across the width of the media roll."},
        {160, "The color, finish, weight, brand and type of the media."},
        {161, "Use 1 for normal media ink requirement and higher numbers for media that requires more ink for the "
              "same coverage."},
        {162, "Use 1 for normal media speed and higher factors for media that slows the printing process for the "
              "same coverage."},
        {163, "Choose when using media from a roll."},
        {164, "For media in rolls, the length of the roll in " + lengths + ". For sheets the length in " + sizes +
                  "."},
        {165, "Width of the media in " + sizes + " (roll or sheet)."},
        {166, "The calculated price per square " + length + " for the unprinted media including markup."},
        {167, "Choose when using media in sheets."},
        {168, "For sheets this will show the cut instructions."},
        {169, "The number of finished pieces cut from a parent sheet."},
        {170, "For media purchased in sheets, the number of sheets in a box."},
        {172, "When using simplified pricing, this is the sell price per square " + length + "."},
        {174, "Choose a paper by clicking on it in the list. Sort by clicking any heading."},
    };
    for (const auto& [entry, text] : texts) state.helpTags(entry) = text;
}

// ---------------------------------------------------------------- building

void largeFormat::bindHandlers() {
    // The layout creates both limited fields with maxLength 0; the working limits of 50 and 15 are
    // set when the fields open.
    description->Open = [this] { description->maxLength = 50; };
    ponum->Open = [this] { ponum->maxLength = 15; };
    due->LostFocus = [this] { due_LostFocus(); };
    parts->LostFocus = [this] { parts_LostFocus(); };
    finPop->Change = [this] { finPop_Change(); };
    for (ui::TextField* f : {finishedWidth, finishedLength}) f->TextChange = [this] { sizeField_TextChange(); };
    // The lambda copies the pointer f, since the loop variable is gone by the time a key is
    // pressed. The copy also tells bleed_KeyDown which of the two fields is meant.
    for (ui::TextField* f : {bleedLR, bleedTB}) f->KeyDown = [this, f](const std::string&) { return bleed_KeyDown(*f); };
    printerPop->Change = [this] { printerPop_Change(); };
    twoSides->Action = [this] { twoSides_Action(); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    OKbtn1->Action = [this] { OKbtn1_Action(); };
    AddMenuHandlers();
}

void largeFormat::AddMenuHandlers() { bindEntryMenus(*this); }

// ---------------------------------------------------------------- showing

void largeFormat::Event_Open() {
    owner_.take();
    SetHelp();
}

void largeFormat::fillSpeedPopup(ui::PopupMenu& popup, int printer) {
    Filling quiet(filling_);
    popup.deleteAllRows();
    // The old rows are already gone here, so a job without a printer (0) doesn't keep the speeds
    // of the printer shown before. The check also keeps lfSpeedIndex to printers 1 to 10.
    if (printer < 1 || printer > kPrinters) return;
    const extraStdsRec& lf = AppInstance().extraStds;
    for (int s = 1; s <= kSpeeds; ++s) popup.addRow(lf.lfSpeedName(extraStdsRec::lfSpeedIndex(printer, s)));
}

void largeFormat::fillLists(bool customerLoaded) {
    const AppState& a = AppInstance();
    const extraStdsRec& lf = a.extraStds;
    fillContacts(*contact, customerLoaded);
    fillCategories(*catPop);
    for (ui::PopupMenu* p : {coveragePop, coveragePop1}) {
        p->deleteAllRows();
        for (const char* band : kCoverage) p->addRow(band);
    }
    fillFileTypes(*filePop);
    finPop->deleteAllRows();
    // The list ends at the first preset whose length value is below 2, even if later ones are
    // filled in. With preset 4 blank, rows 0 to 2 are presets 1 to 3 and preset 5 is not offered.
    // Because no preset is skipped, row r is always preset r + 1, which finPop_Change relies on;
    // the printer list below works the same way.
    for (int i = 1; i <= kPresets && lf.lfFinSizeLen(i) >= 2; ++i) finPop->addRow(lf.lfFinSizeName(i));
    printerPop->deleteAllRows();
    for (int i = 1; i <= kPrinters && lf.lfPrinterNameLen(i) >= 2; ++i) printerPop->addRow(lf.lfPrinterName(i));
}

void largeFormat::showLF(bool takeCustomer) {
    // Held for the whole fill: otherwise setting the sizes could clear the job's forced cut
    // through sizeField_TextChange, and selecting the printer could refill the speeds halfway.
    Filling quiet(filling_);
    owner_.take();
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    // Only a customer just chosen for this job becomes its customer; on every
    // other road the job is shown with its own.
    const bool customerLoaded = takeCustomer || loadJobsOwnCustomer(a);

    // The rows must exist before the selections below can find them.
    fillLists(customerLoaded);
    selectRow(*contact, g.contact());
    selectRow(*colorPop, g.lfColor(1) - 1);
    selectRow(*colorPop1, g.lfColor(2) - 1);
    // The job keeps the sizes but not the preset they came from, so none is shown as chosen.
    finPop->setListIndex(-1);
    selectRow(*printerPop, g.printer() - 1);
    // The speeds belong to the printer, so each popup is filled for the job's printer before its
    // speed is selected.
    fillSpeedPopup(*speedPop, g.printer());
    selectRow(*speedPop, g.digDifficulty(1) - 1);
    fillSpeedPopup(*speedPop1, g.printer());
    selectRow(*speedPop1, g.digDifficulty(2) - 1);
    selectRow(*coveragePop, g.coverage(1) - 1);
    selectRow(*coveragePop1, g.coverage(2) - 1);
    // Any ink mode from 1 up shows as two-sided. A job with mode 1 is therefore stored as mode 2
    // by the next successful save.
    twoSides->setValue(g.inkMode() >= 1);
    // Called directly so that the side 2 popups match the box just set, whether or not setting it
    // runs the handler.
    twoSides_Action();

    showCustomerLine(a, customerLoaded, *custno, *company);

    quantity->setText(Str(g.quantity(1)));
    // shownParts_ is filled here and handed to versionTenths at the store, together with the job's
    // own count; shownDue_ below does the same for the due date.
    showVersions(*parts, shownParts_, g);
    description->setText(g.description());
    finishedLength->showNumber(g.finishedLength());
    finishedWidth->showNumber(g.finishedWidth());
    ponum->setText(g.poNumber());
    shownDue_.fill(*due, dueDateText(g));
    salesmaker->setText(Str(g.salesmaker()));
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    rush->setText(Str(g.rush()));
    // The count across the width is kept in bleedsTB, the one along the
    // length in bleedsLR, as the large-format pricing reads them.
    bleedTB->setText(Str(g.bleedsLR(1)));
    bleedLR->setText(Str(g.bleedsTB(1)));

    selectRow(*catPop, g.category() - 1);
    showFileType(*filePop, g);
}

void largeFormat::SetHelp() {
    giveHelpTags({
        {bleedLR, 2},      {bleedTB, 3},   {catPop, 5},     {changeCust, 6},   {coveragePop, 106},
        {coveragePop1, 106}, {description, 11}, {due, 14}, {filePop, 108},    {finPop, 16},
        {numFiles, 24},    {parts, 22},    {ponum, 28},     {printerPop, 118}, {quantity, 120},
        {rush, 43},        {salesmaker, 44}, {twoSides, 151},
    });
}

// ---------------------------------------------------------------- handlers

bool largeFormat::_FileOtherQuantities_Action() {
    showOtherQuantities();
    return true;
}

bool largeFormat::_HelpToggleHelpTags_Action() { return toggleHelpTags([this] { SetHelp(); }); }

void largeFormat::printerPop_Change() {
    if (filling_) return;
    // The speed follows its place in the list, not its name.
    const int side1 = speedPop->listIndex();
    // Both rows are read before either refill, because fillSpeedPopup deletes the rows and the
    // selection with them.
    const int side2 = speedPop1->listIndex();
    // With nothing chosen the index is -1 and the printer becomes 0, which empties both speed
    // popups.
    const int printer = printerPop->listIndex() + 1;
    fillSpeedPopup(*speedPop, printer);
    selectRow(*speedPop, side1);
    fillSpeedPopup(*speedPop1, printer);
    selectRow(*speedPop1, side2);
}

void largeFormat::finPop_Change() {
    const int r = finPop->listIndex();
    if (r < 0 || r >= kPresets) return;
    // A preset chosen is no typing in the sizes: a forced media cut stays.
    Filling quiet(filling_);
    const AppState& a = AppInstance();
    const char* pattern = sizePattern(a);
    // Row 0 is preset 1. Both sizes are written in the pattern sizePattern picks from the
    // application's state.
    fillNumberAs(*finishedLength, a.extraStds.lfFinSizeLength(r + 1), pattern);
    fillNumberAs(*finishedWidth, a.extraStds.lfFinSizeWidth(r + 1), pattern);
}

void largeFormat::sizeField_TextChange() {
    // A size typed anew lets the media window work the cut out again; Tab
    // and the arrow keys change no size and keep a cut forced by hand.
    if (filling_) return;
    // This goes straight into the current job and does not wait for saveLF, whose copy then
    // carries the cleared flag along.
    AppInstance().grec.set_specialCut(1, false);
}

bool largeFormat::bleed_KeyDown(ui::TextField& field) {
    return refuseBleeds(field, &field == bleedLR, bleedCountOk(field));
}

void largeFormat::twoSides_Action() {
    const bool both = twoSides->value();
    // Disabling does not clear the popups: their choices are there again when the box is ticked
    // once more.
    for (ui::PopupMenu* p : {speedPop1, colorPop1, coveragePop1}) p->setEnabled(both);
}

void largeFormat::due_LostFocus() { warnBadDueDate(*due); }

void largeFormat::parts_LostFocus() {
    // Written as "not above 0" so that a NaN is caught along with zero and negative numbers. This
    // is a message alone; the store is refused in buildJob.
    if (!(parts->number() > 0)) important(kNoVersion);
}

bool largeFormat::changeCust_MouseDown(int, int) {
    // What was entered here is the job's before another customer is chosen:
    // showing the job again for that customer must not drop it.
    if (!owner_.mayStore(*this)) return true;
    // True means an entry was refused: the customer is not asked for and the window keeps what was
    // typed.
    if (saveLF()) return true;
    askForCustomer("LF");
    return false;
}

void largeFormat::OKbtn1_Action() {
    if (!owner_.mayStore(*this)) return;
    if (saveLF()) return;
    // Reached after a successful store; a refused entry leaves the window open for correction.
    close();
    showLFpaper();
}

// ---------------------------------------------------------------- storing

bool largeFormat::buildJob(njobRec& g) {
    EntryReader in;
    // Pricing reaches for the printer's speeds: a job needs a printer.
    if (printerPop->listIndex() < 0 || printerPop->listIndex() >= kPrinters) {
        in.fail("Choose a printer");
        return false;
    }
    // A large-format job keeps quantity 1 only; a fraction past the largest
    // number is dropped.
    const QuantityRange range{.fewest = 1, .most = kLargestQuantity, .fractionPastMost = true, .doubled = false};
    if (!readQuantity(in, *quantity, range, g)) return false;
    // Versions are kept in tenths, so 2.5 versions are 25. An empty result means there is no
    // usable count.
    const std::optional<std::int32_t> tenths = versionTenths(*parts, shownParts_, g.parts());
    if (!tenths) {
        in.fail(kNoVersion);
        return false;
    }
    // L-R is checked first, so when both counts are bad the message names that one.
    for (ui::TextField* f : {bleedLR, bleedTB}) {
        if (!bleedCountOk(*f)) {
            in.fail(bleedsMessage(f == bleedLR));
            return false;
        }
    }
    const double fl = finishedLength->number();
    const double fw = finishedWidth->number();
    // The job keeps the sizes as float. A number such as 1e39 is finite as a double but infinite
    // as a float, so the narrowed value is tested.
    if (!std::isfinite(static_cast<float>(fl)) || !std::isfinite(static_cast<float>(fw))) {
        in.fail("Please enter the finished size as two numbers.");
        return false;
    }
    const std::int16_t salesperson = in.whole<std::int16_t>(*salesmaker, "Salesmaker");
    if (!in.ok) return false;
    const std::int8_t files = in.whole<std::int8_t>(*numFiles, "# Files");
    if (!in.ok) return false;
    const std::int16_t rushPercent = in.whole<std::int16_t>(*rush, "Rush");
    if (!in.ok) return false;

    // The last argument is the number of the first row: 0 for the contact, which showLF selects
    // without subtracting, and 1 for the lists it selects with one less.
    g.set_contact(static_cast<std::int8_t>(chosenRow(*contact, g.contact(), 0)));
    g.set_parts(*tenths);
    g.set_description(description->text());
    g.set_finishedLength(static_cast<float>(fl));
    g.set_finishedWidth(static_cast<float>(fw));
    g.set_poNumber(ponum->text());
    // A due date that cannot be read is said and left as it was; the other
    // entries still go into the job.
    readDueDate(in, *due, &shownDue_, BadDueDate::KeepStored, g);
    g.set_salesmaker(salesperson);
    g.set_numFiles(files);
    g.set_rush(rushPercent);
    // Crossed in the same way as in showLF, so a count returns to the field it was typed in.
    // Changing one side alone would swap the two at each save.
    g.set_bleedsTB(1, static_cast<std::int16_t>(bleedLR->number()));
    g.set_bleedsLR(1, static_cast<std::int16_t>(bleedTB->number()));
    g.set_category(static_cast<std::int8_t>(chosenRow(*catPop, g.category(), 1)));
    g.set_printer(static_cast<std::int16_t>(printerPop->listIndex() + 1));
    g.set_fileType(static_cast<std::int8_t>(chosenRow(*filePop, g.fileType(), 1)));
    g.set_workAndTurn(false);
    g.set_digDifficulty(1, static_cast<std::int8_t>(chosenRow(*speedPop, g.digDifficulty(1), 1)));
    // Side 2's speed, coverage and colour are stored even for a one-sided job.
    g.set_digDifficulty(2, static_cast<std::int8_t>(chosenRow(*speedPop1, g.digDifficulty(2), 1)));
    g.set_coverage(1, static_cast<std::int8_t>(chosenRow(*coveragePop, g.coverage(1), 1)));
    g.set_coverage(2, static_cast<std::int8_t>(chosenRow(*coveragePop1, g.coverage(2), 1)));
    g.set_lfColor(1, static_cast<std::int8_t>(chosenRow(*colorPop, g.lfColor(1), 1)));
    g.set_lfColor(2, static_cast<std::int8_t>(chosenRow(*colorPop1, g.lfColor(2), 1)));
    // Joins the texts as the popups show them, for example "Color, up to 10% coverage." after the
    // speed's name.
    auto side = [](const ui::PopupMenu& speed, const ui::PopupMenu& colour, const ui::PopupMenu& coverage) {
        return speed.text() + ", " + colour.text() + ", " + coverage.text() + " coverage.";
    };
    if (twoSides->value()) {
        g.set_inkMode(2);
        g.set_inkSides(1, "Face: " + side(*speedPop, *colorPop, *coveragePop));
        g.set_inkSides(2, "Back: " + side(*speedPop1, *colorPop1, *coveragePop1));
    } else {
        // The back side's text stays as it was.
        g.set_inkMode(0);
        g.set_inkSides(1, "1 sided " + side(*speedPop, *colorPop, *coveragePop));
    }
    return true;
}

bool largeFormat::saveLF() {
    AppState& a = AppInstance();
    // buildJob writes the quantity before its later checks have run, so it must work on a copy.
    // The current job is replaced in one step once everything has passed.
    njobRec job = a.grec;
    if (!buildJob(job)) return true;
    a.grec = job;
    return false;
}

} // namespace kb
