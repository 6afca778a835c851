/*
 * Connects the entry windows' controls with the current job: popups are filled from the shop's
 * lists in AppInstance(), stored values become field text, and typed text is checked before it
 * reaches the job record. Refusals that must stop a store go through EntryReader::fail, which
 * clears the reader's ok flag; important() only tells the estimator and lets the work go on.
 * ShownText links showing with reading, so showVersions has to fill it before versionTenths can
 * tell an untouched field from a typed one.
 */
#include "quoting/entry/EntryFields.h"

#include <cmath>
#include <limits>

#include "app/App.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/styledtext/StyledText.h"
#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/entry/JobCustomer.h"
#include "quoting/entry/ShownText.h"
#include "records/AppState.h"

namespace kb {

const char* const kBadDueDate = "Bad start date format!";
const char* const kNoVersion = "There must be at least one version!";
const char* const kNoItems = "You must have at least 1 item per pressheet!";

// ---------------------------------------------------------------- lists

void fillContacts(ui::PopupMenu& contact, bool customerLoaded) {
    contact.deleteAllRows();
    if (!customerLoaded) return;
    const ncompanyRec& c = AppInstance().custdata;
    // The listing ends at the first contact shorter than two characters instead of skipping it, so
    // popup row i is always contact slot i.
    for (int i = 0; i < ncompanyRec::kSlots && c.contactLen(i) >= 2; ++i) contact.addRow(c.contact(i));
}

namespace {
// Fills a popup afresh with row(i) for i from `first` to `last`.
template <class Row>
void fillRows(ui::PopupMenu& popup, int first, int last, Row row) {
    // Emptying the popup first lets a window fill it again without doubling its rows.
    popup.deleteAllRows();
    for (int i = first; i <= last; ++i) popup.addRow(row(i));
}
} // namespace

void fillCategories(ui::PopupMenu& category) {
    fillRows(category, 1, 20, [](int i) { return AppInstance().mitem(1, i); });
}

void fillFileTypes(ui::PopupMenu& fileType) {
    fillRows(fileType, 1, 10, [](int i) { return AppInstance().dig.fileHand(i); });
}

void fillFinishedSizes(ui::PopupMenu& presets) {
    const AppState& a = AppInstance();
    presets.deleteAllRows();
    // Stopping at the first short name keeps popup row r equal to preset row r, the number
    // SheetSizes::takeFinishedPreset looks a preset up by.
    for (int r = 0; r < kSheetPresetRows && ui::utf8::length(a.mitem(17, r)) >= 3; ++r) presets.addRow(a.mitem(17, r));
}

void fillPrinters(ui::PopupMenu& printerPop, int printers) {
    fillRows(printerPop, 1, printers, [](int i) { return AppInstance().mitem(5, i); });
}

void fillRunSizes(ui::PopupMenu& runSizes) {
    fillRows(runSizes, 1, 7, [](int i) { return AppInstance().mitem(11, i); });
}

void fillDigitalProofs(ui::PopupMenu& proofPop) {
    const AppState& a = AppInstance();
    proofPop.deleteAllRows();
    // For job types D and X the additional piece follows five list entries, so it sits at row
    // index 5; for other jobs that index holds the list's sixth proof.
    const bool digital = a.grec.isJobType('D') || a.grec.isJobType('X');
    for (int i = 1; i <= (digital ? 5 : 9); ++i) proofPop.addRow(a.mitem(8, i));
    if (digital) proofPop.addRow("additional piece/set");
}

const char* sizePattern(const AppState& a) { return a.isMetric() ? "######" : "###.00"; }

// ---------------------------------------------------------------- the customer

void showCustomerLine(AppState& a, bool customerLoaded, ui::Label& number, ui::Label& company) {
    if (customerLoaded) {
        // This writes to the job as well as preparing the display, so the flag must be true only
        // when custdata really is the job's customer.
        giveJobCurrentCustomer(a);
        number.setText(Str(a.custdata.number()));
        company.setText(a.custdata.company(0));
    } else {
        number.setText(Str(a.grec.customerNumber()));
        company.setText(a.grec.companyName());
    }
}

void askForCustomer(const char* pendingAction) {
    // The action is set before the finder opens, so it is already in place when a customer is
    // chosen there.
    AppInstance().pendingAction = pendingAction;
    kb::showFindCustomer();
}

// ---------------------------------------------------------------- showing and reading

void showFileType(ui::PopupMenu& fileType, const njobRec& g) {
    if (g.fileType() >= 1) {
        // File types count from 1 and popup rows from 0, so type 3 selects row 2; a type beyond
        // the list selects nothing.
        selectRow(fileType, g.fileType() - 1);
    } else {
        const std::string flag = g.fileOrTaxFlag();
        // rfind with position 0 tests only the start of the text, so a C or N further in does not
        // count.
        selectRow(fileType, flag.rfind("C", 0) == 0 ? 0 : flag.rfind("N", 0) == 0 ? 9 : 1);
    }
}

int chosenRow(const ui::PopupMenu& p, int stored, int offset) {
    // With offset 1, row index 2 gives 3; an index of -1 means no choice and gives the stored
    // value.
    return p.listIndex() >= 0 ? p.listIndex() + offset : stored;
}

std::string dueDateText(const njobRec& g) { return Date::fromStored(g.dueDate()).shortDate(); }

void warnBadDueDate(const ui::TextField& due) {
    // Only reading as a date is tested here; readDueDate also requires that the date can be
    // converted to its stored form.
    if (!Date::parse(due.text())) important(kBadDueDate);
}

void readDueDate(EntryReader& in, const ui::TextField& due, const ShownText* shown, BadDueDate bad, njobRec& g) {
    // Leaving early also means an untouched date that would not parse brings no message.
    if (shown && shown->unchanged(due)) return;
    if (auto d = Date::parse(due.text()); d && d->toStored())
        g.set_dueDate(*d->toStored());
    else if (bad == BadDueDate::Refuse)
        in.fail(kBadDueDate);
    else
        important(kBadDueDate);
}

bool readQuantity(EntryReader& in, const ui::TextField& quantity, const QuantityRange& range, njobRec& g) {
    const double q = quantity.number();
    // With most at 1000 and fractionPastMost set, 1000.9 passes and is stored as 1000; without it,
    // 1000.9 is refused. NaN fails the first comparison and is refused too.
    const bool fits = q >= range.fewest &&
                      (range.fractionPastMost ? q < static_cast<double>(range.most) + 1 : q <= range.most);
    if (!fits) {
        in.fail(range.message + Str(range.fewest) + " to " + Str(range.most) + ".");
        return false;
    }
    g.set_quantity(1, static_cast<std::int32_t>(std::trunc(q)));
    // The doubling comes before the fraction is dropped: 10.5 stores 10 as quantity 1 and 21 as
    // quantity 6.
    if (range.doubled) g.set_quantity(6, static_cast<std::int32_t>(std::trunc(q * 2)));
    return true;
}

void showVersions(ui::TextField& parts, ShownText& shown, const njobRec& g) {
    // The pattern has no decimals, so 25 tenths cannot be shown exactly; remembering the shown
    // text lets versionTenths return the stored 25 if nobody edits the field.
    shown.fill(parts, Format(g.parts() / 10.0, "####"));
}

std::optional<std::int32_t> versionTenths(const ui::TextField& parts, const ShownText& shown, std::int32_t stored) {
    std::int64_t tenths = stored;
    if (!shown.unchanged(parts)) {
        const double v = parts.number();
        // A typed 2.5 becomes 25. An infinite number or NaN becomes 0, which the range test below
        // turns into nothing.
        tenths = std::isfinite(v) ? scaleToInt64(v, 10) : 0;
    }
    // The stored count passes this test as well, so an untouched field over a stored 0 also gives
    // nothing.
    if (tenths < 1 || tenths > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(tenths);
}

// ---------------------------------------------------------------- bleeds, number up, proofs

const char* bleedsMessage(bool leftRight) {
    return leftRight ? "Only 0, 1, or 2 edges can bleed Left and Right!"
                     : "Only 0, 1, or 2 edges can bleed Top and Bottom!";
}

bool bleedCountFits(const ui::TextField& bleeds) {
    // Dropping the fraction lets 2.9 count as 2 and -0.5 as 0, while 3 and -1 are refused.
    const std::int64_t n = wholeNumber(bleeds.number());
    return n >= 0 && n <= 2;
}

bool refuseBleeds(ui::TextField& bleeds, bool leftRight, bool fits) {
    if (fits) return false;
    important(bleedsMessage(leftRight));
    // The text is replaced before it is selected, so the next key typed overwrites the 0.
    bleeds.setText("0");
    bleeds.setFocus();
    bleeds.selectAll();
    return true;
}

void giveOneItem(ui::TextField& numberUp) {
    important(kNoItems);
    numberUp.setText("1");
}

void failNoItems(EntryReader& in) {
    in.fail(std::string(kNoItems) + "\r" + "Please check finished flat size, bleeds, gripper and press sheet run size.");
}

bool followProofKind(const ui::PopupMenu& kind, ui::TextField& qty) {
    if (kind.listIndex() == 0) {
        qty.setText("0");
        return false;
    }
    // Only a quantity of 0 is raised to 1; a count already typed, such as 3, stays when the proof
    // kind changes.
    if (qty.number() == 0) qty.setText("1");
    return true;
}

void dropProofWithoutCopies(ui::PopupMenu& kind, const ui::TextField& qty) {
    if (qty.number() == 0) selectRow(kind, 0);
}

// ---------------------------------------------------------------- help tags

void giveHelpTags(std::initializer_list<std::pair<ui::Control*, int>> tags) {
    const AppState& a = AppInstance();
    for (const auto& [control, entry] : tags) control->setHelpTag(a.helpTags(entry));
}

bool toggleHelpTags(const std::function<void()>& windowSetHelp) {
    // Without an application object only the window's own handler runs.
    if (hasApp()) kb::app().SetHelp();
    windowSetHelp();
    return true;
}

} // namespace kb
