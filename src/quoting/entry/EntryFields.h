#pragma once
// What the job entry windows (the sheet-fed specs, the digital job, the
// digital booklet's first page and the large-format job) do alike with the
// fields they share: the lists they offer, the customer line and its
// "Customer :" road, the due date, the quantity and versions, the file type,
// the bleeding edges, the number up, the proofs, the menus and the help
// tags. Each window keeps its own handlers and calls these from them, so a
// rule changed here changes in every window at once; where the windows
// differ in a detail, the window passes its own.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "controls/MenuBar1.h"

namespace kb {

namespace ui {
class Control;
class Label;
class PopupMenu;
class TextField;
}

class AppState;
class EntryReader;
class ShownText;
class njobRec;

// The messages the windows share.
extern const char* const kBadDueDate;
extern const char* const kNoVersion;
extern const char* const kNoItems;

// ---------------------------------------------------------------- lists

// Rows of the shop's finished-size and press-sheet presets.
constexpr int kSheetPresetRows = 20;

// The current customer's contacts (the names of two characters or more);
// none when the job's own customer could not be loaded.
void fillContacts(ui::PopupMenu& contact, bool customerLoaded = true);
// The twenty job categories.
void fillCategories(ui::PopupMenu& category);
// The ten ways a job's files come in.
void fillFileTypes(ui::PopupMenu& fileType);
// The shop's finished-size presets: their names up to the first one shorter
// than three characters.
void fillFinishedSizes(ui::PopupMenu& presets);
// The first `printers` digital printers.
void fillPrinters(ui::PopupMenu& printerPop, int printers);
// The six standard run sheets and the name list's seventh entry, which sets
// no size.
void fillRunSizes(ui::PopupMenu& runSizes);
// The proofs of the current job: a digital job offers the first five and an
// additional piece or set, any other job all nine.
void fillDigitalProofs(ui::PopupMenu& proofPop);

// The pattern a preset size is shown with: millimetres whole, inches with
// two decimals.
const char* sizePattern(const AppState& a);

// ---------------------------------------------------------------- the customer

// The customer line. With the job's customer loaded the job takes the current
// customer (its number and company name) and the line shows it; otherwise no
// customer carries the job's number any more, the job keeps what it has, and
// the line shows the job's own number and name rather than another customer.
void showCustomerLine(AppState& a, bool customerLoaded, ui::Label& number, ui::Label& company);
// "Customer :": the finder opens, and the customer chosen there leads on by
// the window's pending action.
void askForCustomer(const char* pendingAction);

// ---------------------------------------------------------------- showing and reading

// Selects the job's file type. A job stored without one shows the file type
// its old flag names: "C..." the first, "N..." the tenth, any other the
// second.
void showFileType(ui::PopupMenu& fileType, const njobRec& g);

// The row chosen in a popup plus offset; a popup showing no choice (a stored
// value it has no row for) keeps the stored value.
int chosenRow(const ui::PopupMenu& p, int stored, int offset);

// The job's due date as a short date.
std::string dueDateText(const njobRec& g);
// Says so when the due date typed does not read as a date.
void warnBadDueDate(const ui::TextField& due);
// What becomes of a due date that does not read: the store is refused, or
// the job keeps its date and the rest is stored all the same.
enum class BadDueDate { Refuse, KeepStored };
// Reads the due date into the job. With shown given, a field still showing
// the date it was shown with leaves the stored date as it is.
void readDueDate(EntryReader& in, const ui::TextField& due, const ShownText* shown, BadDueDate bad, njobRec& g);

// The quantities a window takes.
struct QuantityRange {
    std::int32_t fewest = 1;
    std::int32_t most = 0;
    // The fraction of a number past `most` is dropped rather than refused.
    bool fractionPastMost = false;
    // Quantity 6 is twice quantity 1 (so `most` leaves room for it).
    bool doubled = true;
    // The message's opening, followed by "fewest to most.".
    const char* message = "Please enter a quantity from ";
};
// Reads quantity 1 (and 6 where doubled), fraction dropped; false, with the
// message and the quantities as they were, when the number is out of range.
bool readQuantity(EntryReader& in, const ui::TextField& quantity, const QuantityRange& range, njobRec& g);

// Shows the job's versions (stored in tenths) as a whole number.
void showVersions(ui::TextField& parts, ShownText& shown, const njobRec& g);
// The versions in tenths as the job takes them: the stored count while the
// field shows what it was shown with, else the number typed. Nothing when
// that is not at least one tenth of a version.
std::optional<std::int32_t> versionTenths(const ui::TextField& parts, const ShownText& shown, std::int32_t stored);

// ---------------------------------------------------------------- bleeds, number up, proofs

const char* bleedsMessage(bool leftRight);
// The bleeding edges of a side are 0, 1 or 2 (the fraction dropped).
bool bleedCountFits(const ui::TextField& bleeds);
// A count that does not fit is refused: the message, and the field gets "0",
// the focus and its text selected. True when refused.
bool refuseBleeds(ui::TextField& bleeds, bool leftRight, bool fits);

// Says there must be an item per press sheet and puts 1 in the field.
void giveOneItem(ui::TextField& numberUp);
// Refuses OK for a number up below 1, saying what to check.
void failNoItems(EntryReader& in);

// A proof kind chosen: "no proof" sets its quantity to 0, any other proof a
// quantity of 0 to 1. False for "no proof".
bool followProofKind(const ui::PopupMenu& kind, ui::TextField& qty);
// A proof of no copies is no proof.
void dropProofWithoutCopies(ui::PopupMenu& kind, const ui::TextField& qty);

// ---------------------------------------------------------------- menus and help tags

// File > Other Quantities and Help > Toggle Help Tags, bound to the entry
// window's own handlers of those names.
template <class EntryWindow>
void bindEntryMenus(EntryWindow& w) {
    w.bindMenu(menu::FileOtherQuantities, [&w] { return w._FileOtherQuantities_Action(); });
    w.bindMenu(menu::HelpToggleHelpTags, [&w] { return w._HelpToggleHelpTags_Action(); });
}

// Gives each control the program's help text of its entry.
void giveHelpTags(std::initializer_list<std::pair<ui::Control*, int>> tags);
// Help > Toggle Help Tags in front of an entry window: the program's tags
// flip once and the window's follow; the application's own handler must not
// run after this one (true).
bool toggleHelpTags(const std::function<void()>& windowSetHelp);

} // namespace kb
