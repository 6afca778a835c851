#include "accounting/receivables/accountRec.h"

#include "accounting/receivables/Deposit.h"
#include "accounting/receivables/LedgerEntry.h"
#include "accounting/receivables/ReceivablesReports.h"
#include "accounting/invoicing/InvoiceDocument.h"
#include "accounting/receivables/accountingMenu.h"
#include "accounting/reports/report2.h"
#include "app/App.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Posting.h"

namespace kb {

namespace {
constexpr int kTaxRows = 12;

std::int32_t entryCountOf(const std::string& ledger) {
    return static_cast<std::int32_t>(ledgerEntries(ledger).size());
}

// The bytes [first, first + length) of an image, cut out of it in place.
std::string cutOut(std::string image, std::size_t first, std::size_t length) {
    image.resize(first + length);
    image.erase(0, first);
    return image;
}

// A save planned in the window's own ledger: unless kept, the entry at `at`
// and the balances the run moved are put back as they were read, so a save
// that does not go through leaves the window's ledger as it was. A ledger
// handed to the posting as its image is first taken back from the posting's
// step (a posting not committed keeps its planned steps), with the entries
// kept aside around it; should even that fail, the window is left holding no
// ledger, and its next save reads the ledger again.
class PlannedInPlace {
public:
    PlannedInPlace(std::string& ledger, std::size_t at, const BalanceRun& run)
        : ledger_(ledger), at_(at), entry_(ledgerEntries(ledger)[at]), run_(run) {}
    ~PlannedInPlace() {
        if (kept_) return;
        if (posting_ && !takeBack()) {
            ledger_.clear();
            return;
        }
        const std::span<nbillRec> entries = ledgerEntries(ledger_);
        for (std::size_t k = 0; k < run_.changed.size(); ++k) entries[run_.changed[k]].set_balance(run_.before[k]);
        entries[at_] = entry_;
    }
    PlannedInPlace(const PlannedInPlace&) = delete;
    PlannedInPlace& operator=(const PlannedInPlace&) = delete;

    // Plans the bytes [first, first + length) of the ledger as the posting's
    // one step, giving it the ledger itself.
    void handOver(Posting& posting, const std::filesystem::path& path, std::size_t first, std::size_t length) {
        before_ = ledger_.substr(0, first);
        after_ = ledger_.substr(first + length);
        first_ = first;
        length_ = length;
        posting_ = &posting;
        posting.write(path, static_cast<std::int64_t>(first), cutOut(std::move(ledger_), first, length));
        ledger_.clear();
    }
    void keep() { kept_ = true; }

private:
    bool takeBack() noexcept {
        try {
            const std::vector<Posting::Step>& steps = posting_->steps();
            if (steps.size() != 1 || steps[0].offset != static_cast<std::int64_t>(first_) ||
                steps[0].after.size() != length_)
                return false;
            std::string whole;
            whole.reserve(before_.size() + length_ + after_.size());
            whole.append(before_).append(steps[0].after).append(after_);
            ledger_ = std::move(whole);
            return true;
        } catch (...) {
            return false;
        }
    }

    std::string& ledger_;
    std::size_t at_;
    nbillRec entry_;
    const BalanceRun& run_;
    bool kept_ = false;
    Posting* posting_ = nullptr;  // handed over to it
    std::string before_, after_;
    std::size_t first_ = 0, length_ = 0;
};

} // namespace

accountRec& accountRecInstance() { return ui::Application::current().instance<accountRec>(); }

bool accountRec::readLedgerNow() {
    std::optional<DataStream> s = AccountFiles::open(customer_, false);
    if (!s) return false;
    ledger_ = readLedgerImage(*s);
    numRec = entryCountOf(ledger_);
    return true;
}

void accountRec::initViewAcct() {
    AppState& s = kb::app();
    salesTaxPop1->deleteAllRows();
    salesTaxPop2->deleteAllRows();
    for (int k = 1; k <= kTaxRows; ++k) {
        salesTaxPop1->addRow(s.mitem(6, k));
        salesTaxPop2->addRow(s.mitem(6, k));
    }
    salesTaxPop2->addRow("No second tax");
    if (s.custdata.number() <= 0) return;
    customer_ = s.custdata.number();
    if (!readLedgerNow()) {
        close();
        return;
    }
    if (numRec < 1) {
        close();
        ui::MsgBox("Customer number " + std::to_string(customer_) + " does not have any account entries.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    showAt(numRec - 1);
    show();
}

void accountRec::showAt(std::int32_t index) {
    if (index < 0 || index >= numRec || index >= entryCountOf(ledger_)) return;
    place = index;
    showacct(ledgerEntries(ledger_)[static_cast<std::size_t>(place)]);
}

void accountRec::showacct(const nbillRec& e) {
    const AppState& s = kb::app();
    shown_.clear();
    shownEntry_ = e;
    auto put = [this](ui::TextField* f, const std::string& text) {
        f->setText(text);
        shown_[f] = text;
    };
    company->setText(s.custdata.company(0));
    phone->setText(s.custdata.phone(0));
    entry->setText(std::to_string(place + 1));
    put(date, Date::fromStored(e.entryDate()).shortDate());
    put(invoiceNum, std::to_string(e.invoiceNumber()));
    balance->setText(Format(e.balance().toDouble(), "-######0.00"));
    put(amount, Format(e.amount().toDouble(), "-######0.00"));
    put(tax1, Format(e.taxAmount(1).toDouble(), "-#####0.00"));
    put(tax2, Format(e.taxAmount(2).toDouble(), "-#####0.00"));
    put(purchNum, e.poNumber());
    put(paid, Format(e.paidAmount().toDouble(), "-######0.00"));
    put(stillOwing, Format(e.dueAmount().toDouble(), "-######0.00"));
    for (int i = 0; i < 10; ++i) {
        put(jobNum[i], std::to_string(e.lineJob(i)));
        put(jobQty[i], std::to_string(e.lineQty(i)));
        put(jobDesc[i], e.lineDesc(i));
    }
    const int code1 = e.taxCode(1), code2 = e.taxCode(2);
    salesTaxPop1->setListIndex(code1 >= 1 && code1 <= kTaxRows ? code1 - 1 : 0);
    salesTaxPop2->setListIndex(code2 >= 1 && code2 <= kTaxRows ? code2 - 1 : kTaxRows);
    salesTaxPop1_Change();
    salesTaxPop2_Change();
    const std::string status = entryStatus(e);
    if (isPaymentStatus(status)) checkBtn->setValue(true);
    else if (isOpenStatus(status)) unpdBtn->setValue(true);
    else if (isPaidStatus(status)) pdBtn->setValue(true);
    isCheck();
    shownStatus_ = statusChoice();
    shownTax1_ = salesTaxPop1->listIndex();
    shownTax2_ = salesTaxPop2->listIndex();
}

// The status button chosen: 0 Payment, 1 Unpaid, 2 Paid (tested in that order).
int accountRec::statusChoice() const { return checkBtn->value() ? 0 : unpdBtn->value() ? 1 : pdBtn->value() ? 2 : 1; }

void accountRec::isCheck() {
    const bool payment = checkBtn->value();
    paid->setEnabled(!payment);
    stillOwing->setEnabled(!payment);
    Reprint->setEnabled(pdBtn->value() || unpdBtn->value());
}

void accountRec::salesTaxPop1_Change() {
    const int row = salesTaxPop1->listIndex();
    taxRate1->setText(row >= 0 && row < kTaxRows ? Str(kb::app().dig.salesTax(row) / 1000.0) : "");
}

void accountRec::salesTaxPop2_Change() {
    const int row = salesTaxPop2->listIndex();
    taxRate2->setText(row >= 0 && row < kTaxRows ? Str(kb::app().dig.salesTax(row) / 1000.0) : "");
}

void accountRec::date_LostFocus() {
    if (!Date::parse(date->text())) ui::MsgBox("Bad start date format!", ui::mb::OK | ui::mb::Caution, "Important");
}

void accountRec::jobDesc_Open(int index) { jobDesc[index]->maxLength = 50; }

void accountRec::firstBtn_Action() {
    if (numRec > 0) showAt(0);
}
void accountRec::prevBtn_Action() {
    if (place > 0) showAt(place - 1);
}
void accountRec::nextBtn_Action() {
    if (numRec - place > 1) showAt(place + 1);
}
void accountRec::lastBtn_Action() {
    if (numRec > 0) showAt(numRec - 1);
}

bool accountRec::saveAcct(bool thenClose) {
    if (numRec < 1) return true;
    LedgerFields f;
    auto changed = [this](ui::TextField* c) -> std::optional<std::string> {
        auto it = shown_.find(c);
        if (it != shown_.end() && it->second == c->text()) return std::nullopt;
        return c->text();
    };
    f.date = changed(date);
    f.invoiceNum = changed(invoiceNum);
    f.amount = changed(amount);
    f.tax1 = changed(tax1);
    f.tax2 = changed(tax2);
    f.purchNum = changed(purchNum);
    f.paid = changed(paid);
    f.stillOwing = changed(stillOwing);
    for (int i = 0; i < 10; ++i) {
        f.jobNum[i] = changed(jobNum[i]);
        f.jobQty[i] = changed(jobQty[i]);
        f.jobDesc[i] = changed(jobDesc[i]);
    }
    const int row1 = std::max(0, salesTaxPop1->listIndex());
    const int row2 = salesTaxPop2->listIndex() < 0 ? kTaxRows : salesTaxPop2->listIndex();
    static const char* const kLetters[] = {"P", "N", "Y"};
    const int choice = statusChoice();
    // A number the entry cannot hold is refused before the ledger is touched.
    {
        nbillRec trial = shownEntry_;
        if (const std::optional<std::string> refusal = overlayLedgerFields(trial, f)) {
            ui::MsgBox(*refusal, ui::mb::OK | ui::mb::Caution, "Important");
            return false;
        }
    }

    const auto path = AccountFiles::file(customer_);
    bool ok = false, lost = false;
    std::optional<std::size_t> tooLarge;
    std::int32_t tooLargeInvoice = 0;
    {
        Posting posting("Ledger of customer " + std::to_string(customer_) + ", entry " + std::to_string(place + 1));
        if (posting.lock({path})) {
            // Most often the ledger is still as the window read it: the save is
            // then planned in the window's own ledger (put back as it was should
            // it not go through), and the ledger is never held twice. One
            // changed meanwhile is read again whole.
            DataStream& file = posting.file(path);
            std::optional<std::string> reread;
            if (!ledgerHolds(file, ledger_)) reread = readLedgerImage(file);
            std::string& image = reread ? *reread : ledger_;
            const std::span<nbillRec> ledger = ledgerEntries(image);
            const std::optional<std::size_t> at = whereIsShownEntry(ledger, static_cast<std::size_t>(place), shownEntry_);
            if (!at) {
                lost = true;
                if (reread) ledger_ = std::move(*reread);
                numRec = entryCountOf(ledger_);
            } else {
                place = static_cast<std::int32_t>(*at);
                BalanceRun run;  // outlives the plan, which puts back what it moved
                std::optional<PlannedInPlace> planned;
                if (!reread) planned.emplace(ledger_, *at, run);
                const nbillRec& stored = ledger[*at];
                // A choice is written when the user made it, or when the entry
                // still holds what the window showed (so a stored "y" is saved
                // as "Y", a tax code 0 as the first row, as shown); a payment
                // posted meanwhile keeps the status it gave the entry.
                if (choice != shownStatus_ || entryStatus(stored) == entryStatus(shownEntry_)) f.status = kLetters[choice];
                if (row1 != shownTax1_ || stored.taxCode(1) == shownEntry_.taxCode(1)) f.taxRow1 = row1;
                if (row2 != shownTax2_ || stored.taxCode(2) == shownEntry_.taxCode(2)) f.taxRow2 = row2;
                overlayLedgerFields(ledger[*at], f);  // the same fields read without refusal above
                run = recomputeBalances(ledger);
                tooLarge = run.tooLarge;
                if (tooLarge) tooLargeInvoice = ledger[*tooLarge].invoiceNumber();
                if (!tooLarge) {
                    // The entry and the balances it moves, as one run of
                    // entries: one step however many balances change.
                    std::size_t lo = *at, hi = lo;
                    for (std::size_t i : run.changed) {
                        lo = std::min(lo, i);
                        hi = std::max(hi, i);
                    }
                    const std::size_t first = lo * nbillRec::kSize, length = (hi - lo + 1) * nbillRec::kSize;
                    // A window that closes after the save lets its ledger go:
                    // when the run is most of it, the ledger itself becomes the
                    // posting's image rather than a copy of it.
                    const bool handOver = thenClose && 2 * length > image.size();
                    if (!handOver) posting.write(path, static_cast<std::int64_t>(first), image.substr(first, length));
                    else if (planned) planned->handOver(posting, path, first, length);
                    else posting.write(path, static_cast<std::int64_t>(first), cutOut(std::move(*reread), first, length));
                    ok = posting.commit();
                    if (ok) {
                        if (planned) planned->keep();
                        if (handOver) ledger_.clear();
                        else if (reread) ledger_ = std::move(*reread);
                        numRec = entryCountOf(ledger_);
                    }
                }
            }
        }
    }
    if (tooLarge)
        ui::MsgBox(tooLargeBalanceText(customer_, *tooLarge, tooLargeInvoice, "Nothing was saved."), ui::mb::OK | ui::mb::Caution,
                   "Important");
    if (lost) {
        // Told once the ledger is let go again.
        ui::MsgBox("Entry " + std::to_string(place + 1) +
                       " was changed on another workstation since it was shown here, so your changes to it were "
                       "not saved. The ledger is shown again as it is now.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        if (numRec > 0) showAt(std::min(place, numRec - 1));
    }
    return ok;
}

void accountRec::saveBtn_Action() {
    if (!saveAcct()) return;
    if (numRec > 0) showAt(std::min(place, numRec - 1));
}

void accountRec::doneBtn_Action() {
    if (!saveAcct(true)) return;  // told; the window stays with the user's entries
    close();
}

void accountRec::cancelBtn_Action() { close(); }

void accountRec::Reprint_Action() {
    if (place < 0 || place >= numRec) return;
    // The posted entry as it stands now, not what the window shows unsaved.
    std::vector<nbillRec> ledger;
    {
        std::optional<DataStream> s = AccountFiles::open(customer_, false);
        if (!s) return;
        ledger = readLedger(*s);
    }
    if (place >= static_cast<std::int32_t>(ledger.size())) return;
    const auto at = static_cast<std::size_t>(place);
    std::unique_ptr<ui::Graphics> page;
    reprintLedgerEntry(kb::app(), reprintOf(ledger[at], at > 0 ? &ledger[at - 1] : nullptr), page);
}

void accountRec::printBtn_Action() {
    // The report reads the current customer: the ledger's own.
    showReport("PACCT");
    ui::Application::current().closeIfOpen<accountingMenu>();
    close();
}

} // namespace kb
