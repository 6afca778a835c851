/*
 * Carries a combined job between the record brec and the window's controls, and prices it as its
 * parts change. showbook fills the controls from brec and ends in priceParts, which looks up the
 * parts, adds their amounts to the binding price and sets the total; savebook goes the other way.
 * bmerge starts a job or resumes one after a part was viewed, while selectBtn_Action and chkBtn
 * work as a pair around the quote list, joined by the marks in gselbtn. The current record
 * app.grec is shared with the lookups, so what is needed from it has to be copied before the next
 * one.
 */
#include "quoting/combined/combineQuotes.h"

#include <algorithm>
#include <optional>

#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "controls/MenuBar1.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/combined/CombinedQuote.h"
#include "quoting/documents/WrittenQuote.h"
#include "quoting/summary/loadQuote.h"
#include "records/AppState.h"
#include "records/store/Counters.h"
#include "records/store/jobs/QuoteSaving.h"

namespace kb {

namespace {

void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

bool quoteKeyword(const std::string& action) {
    return equalsText(action, "QUOTE") || equalsText(action, "BQUOTE") || equalsText(action, "QSAVE");
}

// The binding menu's rows: entry 1 of the name table's row 15 (no binding),
// then the shop's five book bindings.
constexpr int kBindingRows = 6;
constexpr int kBindingNames = 15;
constexpr int kCategories = 20;

// The number a shown field holds, within what a record can store.
std::int32_t wholeNumber(const std::string& text) {
    // Converting a double beyond the 32-bit range is undefined in C++, so the value is held to the
    // ends first: "99999999999" gives 2147483647. A fraction is dropped, so 12.7 gives 12.
    return static_cast<std::int32_t>(std::clamp(Val(text), -2147483648.0, 2147483647.0));
}

} // namespace

combineQuotes& combineQuotesInstance() { return ui::Application::current().instance<combineQuotes>(); }

void combineQuotes::Event_Open() {
    AddMenuHandlers();
    cresaveBtn->setVisible(!quoteKeyword(AppInstance().pendingAction));
}

void combineQuotes::Event_Close() {
    // A view that is not come back from ends with the window: the next
    // "Combined qte" starts a new combined quote.
    AppInstance().combineViewFlag = 0;
}

void combineQuotes::AddMenuHandlers() {
    // The popup of bindings shares the name of the framework's binding call.
    ui::Window::bindMenu(menu::FileDeleteThisQuote, [this] { return _FileDeleteThisQuote_Action(); });
}

void combineQuotes::Event_EnableMenuItems() {
    if (ui::MenuItem* item = MenuBar1Instance().item(menu::FileDeleteThisQuote)) item->setEnabled(true);
}

void combineQuotes::description_Open(int index) { description[index]->maxLength = 55; }
void combineQuotes::bkltDesc_Open() { bkltDesc->maxLength = 55; }
void combineQuotes::POnumber1_Open() { POnumber1->maxLength = 15; }

Currency combineQuotes::combinedTotal() const {
    Currency sum = binding_;
    for (const Currency& a : amounts_) sum += a;
    return sum;
}

void combineQuotes::showAmount(int row, Currency a) {
    amounts_[row] = a;
    amount[row]->setText(Format(a.toDouble(), "#####0.00"));
}

void combineQuotes::showbook() {
    AppState& app = AppInstance();
    // Should selecting a row below fire bindMenu_Change, that handler does nothing while filling_
    // is set, so the parts are priced once, at the end, and not from a half-filled window.
    filling_ = true;
    dueDate1->setText(Date::fromStored(brec.dueDate()).shortDate());
    POnumber1->setText(brec.poNumber());
    bindMenu->deleteAllRows();
    for (int k = 1; k <= kBindingRows; ++k) bindMenu->addRow(app.mitem(kBindingNames, k));
    category1->deleteAllRows();
    for (int k = 1; k <= kCategories; ++k) category1->addRow(app.mitem(1, k));
    const int category = brec.category();
    // Categories count from 1 and rows from 0: category 3 selects row 2. A number outside 1 to 20
    // selects nothing, which savebook stores as 0.
    category1->setListIndex(category >= 1 && category <= kCategories ? category - 1 : -1);
    for (int k = 0; k < kParts; ++k) jobNum[k]->setText(std::to_string(brec.combinedJobNums(k)));
    bkltDesc->setText(brec.description());
    // A stored choice of 0 is no binding, as 1 is.
    const int row = brec.bindingChoice() - 1;
    // Choice 3 gives row 2; choices 0 and 1 and those above 6 give row 0, the row without binding.
    bindMenu->setListIndex(row >= 1 && row < kBindingRows ? row : 0);
    filling_ = false;
    priceParts();
}

void combineQuotes::priceParts() {
    AppState& app = AppInstance();
    std::array<std::optional<njobRec>, kParts> found;
    // Part 1 is looked up last so that, when it is on file, app.grec ends as its record.
    for (int row : {1, 2, 3, 0}) {
        const std::int32_t n = brec.combinedJobNums(row);
        // An empty slot, or a part not on file, shows nothing and adds
        // nothing: never the figures of whatever record was current.
        if (auto d = loadCombinePart(app, n)) {
            description[row]->setText(*d);
            showAmount(row, toCents(app.grec.price(1)));
            // A copy, because the next lookup replaces app.grec.
            found[row] = app.grec;
        } else {
            description[row]->setText("");
            amounts_[row] = Currency();
            amount[row]->setText("");
        }
    }
    const njobRec& first = found[0] ? *found[0] : brec;
    quantities_ = combinedQuantities(first);
    quantity->setText(std::to_string(first.quantity(1)));
    std::int32_t signatures = 0;
    // Worked out afresh from the parts found, so the flag of an earlier selection does not linger.
    // A copy job, or a part whose quantities differ from the first's, sets it.
    gOneQty = 0;
    for (const auto& part : found) {
        if (!part) continue;
        signatures += signatureCount(*part);
        if (part->isJobType('X') || quantitiesDiffer(*part, first)) gOneQty = 1;
    }
    bkbindCalc(signatures);
    brec.set_miscLineFirstPrice(1, binding_);
    bindEF->setText(Format(binding_.toDouble(), "######"));
    brec.set_price(1, combinedTotal());
    total->setText(Format(combinedTotal().toDouble(), "#######.00"));
}

double combineQuotes::bkbindCalc(std::int32_t signatures) {
    AppState& app = AppInstance();
    // Row 0 is no binding, so row - 1 turns rows 1 to 5 into bindings 0 to 4 and row 0 into -1,
    // for which bindingPrices returns zeros.
    const int row = bindMenu->listIndex();
    // Priced for part 1's own quantities, which the letter's lines show.
    const SlotPrices prices = bindingPrices(app.std, row - 1, signatures, quantities_);
    for (int slot = 1; slot <= 6; ++slot) app.combinePrices[slot] = prices[slot];
    binding_ = toCents(prices[6]);
    return prices[6];
}

void combineQuotes::bindMenu_Change() {
    if (filling_) return;
    priceParts();
}

void combineQuotes::savebook() {
    AppState& app = AppInstance();
    for (int k = 0; k < kParts; ++k) {
        brec.set_combinedJobNums(k, wholeNumber(jobNum[k]->text()));
    }
    brec.set_description(bkltDesc->text());
    const int row = bindMenu->listIndex();
    // Rows 0 to 5 become choices 1 to 6; with no row selected, -1 becomes 0, which showbook also
    // reads as no binding.
    brec.set_bindingChoice(static_cast<std::int16_t>(row + 1));
    brec.set_bindingDesc(row >= 0 ? app.mitem(kBindingNames, row + 1) : std::string());
    brec.set_price(1, combinedTotal());
    brec.set_quantity(1, wholeNumber(quantity->text()));
    brec.set_miscLineFirstPrice(1, binding_);
    brec.set_miscLineFirstPrice(2, amounts_[0]);
    brec.set_miscLineFirstPrice(3, amounts_[1]);
    brec.set_miscLineFirstPrice(4, amounts_[2]);
    brec.set_miscLineFirstPrice(0, amounts_[3]);
    brec.set_category(static_cast<std::int8_t>(category1->listIndex() + 1));
    // Text that is no date leaves the due date in brec as it was.
    if (auto d = Date::parse(dueDate1->text())) {
        if (auto stored = d->toStored()) brec.set_dueDate(*stored);
    }
    brec.set_poNumber(POnumber1->text());
}

void combineQuotes::chkBtn() {
    AppState& app = AppInstance();
    const njobRec& chosen = app.grec;
    int s = 0;
    for (int k = 1; k <= kParts && s == 0; ++k) {
        if (gselbtn[k] == 1) s = k;
    }
    if (chosen.isJobType('X')) {
        important("Digital booklets may contain up to 6 different papers, but only the first paper will be shown on "
                  "the written quote.");
    }
    if (chosen.isJobType('L')) {
        important("Large Format jobs may not be combined.");
        if (s != 0) gselbtn[s] = 0;
        return;
    }
    if (s == 0) return;
    if (quantitiesDiffer(chosen, brec)) {
        important("Selected quotes have different quantities. Combined quote will be for the combination of the "
                  "primary quantities only.");
        gOneQty = 1;
    }
    // The number must be read before showbook: chosen refers to app.grec, which the lookups there
    // replace.
    brec.set_combinedJobNums(s - 1, chosen.jobNumber());
    showbook();
    gselbtn[s] = 0;
}

void combineQuotes::bmerge() {
    AppState& app = AppInstance();
    if (app.combineViewFlag != 0) {
        // Back from viewing a part: brec still holds the job, so it is only shown again. The flag
        // is used up here, so it resumes the job once for each view.
        app.combineViewFlag = 0;
    } else {
        // Kept aside because this quote becomes part 1 of the new combined job.
        const std::int32_t old = app.grec.jobNumber();
        if (!nextJobNumber(app)) return;
        // The combined job starts as a full copy, so what is not reset below, such as the
        // quantities, carries over.
        brec = app.grec;
        brec.set_combinedJobNums(0, old);
        for (int k = 1; k <= 3; ++k) brec.set_combinedJobNums(k, 0);
        brec.set_jobType("C");
        brec.set_bindingChoice(1);
        brec.set_instructions("");
        brec.set_description("");
        brec.set_category(1);
        brec.set_status(9);
        gselbtn = {};
        gOneQty = 0;
        // A new combined quote is in no job file: there is nothing to
        // write back over.
        cresaveBtn->setVisible(false);
    }
    app.pendingAction = "QUOTE";
    showbook();
}

void combineQuotes::selectBtn_Action(int index) {
    gselbtn[index + 1] = 1;
    // Saved before the list opens, because choosing a quote leads through chkBtn to showbook,
    // which refills the fields from brec and would discard typed text.
    savebook();
    AppInstance().pendingAction = "BQUOTE";
    loadQuoteInstance().showQuotes();
}

void combineQuotes::View_Action(int index) {
    AppState& app = AppInstance();
    app.pendingAction = "QUOTE";
    // Set before the view opens, so that the next bmerge resumes this job instead of starting
    // another.
    app.combineViewFlag = 1;
    viewjj(app, wholeNumber(jobNum[index]->text()));
    app.pendingAction = "QUOTE";
}

bool combineQuotes::dueDate1_KeyDown(const std::string& key) {
    if (key == "\t" && !Date::parse(dueDate1->text())) {
        important("Bad date format!");
        return true;
    }
    return false;
}

void combineQuotes::combinedQuote_Action() {
    AppState& app = AppInstance();
    savebook();
    makeBquote(app, brec);
    // A document goes out only under a number that was stored.
    if (saveCombinedQuote(app)) makeWrittenQuote(app);
    close();
}

void combineQuotes::cresaveBtn_Action() {
    savebook();
    combResave(AppInstance(), brec);
    close();
}

bool combineQuotes::_FileDeleteThisQuote_Action() {
    // Kept as a copy, so the message after freeCombinedQuote can still name the quote, whatever
    // that call does to brec.
    const std::int32_t n = brec.jobNumber();
    const int answer = ui::MsgBox("Delete combined quote " + std::to_string(n) + "? Its parts stay as they are.",
                                  ui::mb::OKCancel | ui::mb::Caution, "Important");
    if (answer != ui::mb::AnswerOK) return true;
    if (!freeCombinedQuote(AppInstance(), brec)) important("Quote number " + std::to_string(n) + " could not be deleted!");
    close();
    MainMenuInstance().show();
    return true;
}

} // namespace kb
