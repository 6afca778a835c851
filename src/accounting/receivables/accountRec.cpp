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
#include "platform/ui/Dialogs.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "records/store/AccountFiles.h"
#include "records/store/Posting.h"

namespace kb {

namespace {
constexpr int kTaxRows = 12;
}

accountRec& accountRecInstance() { return ui::Application::current().instance<accountRec>(); }

bool accountRec::openLedger() {
    bs = AccountFiles::open(customer_, true);
    if (!bs) return false;
    numRec = static_cast<std::int32_t>(AccountFiles::count(*bs));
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
    bs.reset();
    if (!openLedger()) {
        close();
        return;
    }
    if (numRec < 1) {
        bs.reset();
        close();
        ui::MsgBox("Customer number " + std::to_string(customer_) + " does not have any account entries.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    showAt(numRec - 1);
    show();
}

void accountRec::showAt(std::int32_t index) {
    if (!bs || index < 0 || index >= numRec) return;
    place = index;
    nbillRec e;
    readAccountRec(*bs, e, place);
    showacct(e);
}

void accountRec::showacct(const nbillRec& e) {
    const AppState& s = kb::app();
    shown_.clear();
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
}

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

bool accountRec::saveAcct() {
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
    f.taxRow1 = std::max(0, salesTaxPop1->listIndex());
    f.taxRow2 = salesTaxPop2->listIndex() < 0 ? kTaxRows : salesTaxPop2->listIndex();
    f.status = checkBtn->value() ? "P" : unpdBtn->value() ? "N" : pdBtn->value() ? "Y" : "N";

    // The window's own lock is handed to the posting for the write: the
    // entry and every balance reach the disk together or not at all.
    bs.reset();
    const auto path = AccountFiles::file(customer_);
    bool ok = false;
    {
        Posting posting("Ledger of customer " + std::to_string(customer_) + ", entry " + std::to_string(place + 1));
        if (posting.lock({path})) {
            std::vector<nbillRec> ledger = readLedger(posting.file(path));
            if (place < static_cast<std::int32_t>(ledger.size())) {
                overlayLedgerFields(ledger[static_cast<std::size_t>(place)], f);
                // The entry and the balances it moves, as one run of entries:
                // one step however many balances change.
                std::size_t lo = static_cast<std::size_t>(place), hi = lo;
                for (std::size_t i : recomputeBalances(ledger)) {
                    lo = std::min(lo, i);
                    hi = std::max(hi, i);
                }
                std::string image;
                image.reserve((hi - lo + 1) * nbillRec::kSize);
                for (std::size_t i = lo; i <= hi; ++i)
                    image.append(reinterpret_cast<const char*>(ledger[i].data()), nbillRec::kSize);
                posting.write(path, static_cast<std::int64_t>(lo * nbillRec::kSize), std::move(image));
                ok = posting.commit();
            }
        }
    }
    openLedger();
    return ok;
}

void accountRec::saveBtn_Action() {
    if (!saveAcct()) return;
    if (numRec > 0) showAt(std::min(place, numRec - 1));
}

void accountRec::leave() {
    bs.reset();
    close();
}

void accountRec::doneBtn_Action() {
    if (!saveAcct()) return;  // told; the window stays with the user's entries
    leave();
}

void accountRec::cancelBtn_Action() { leave(); }

void accountRec::Reprint_Action() {
    if (!bs || place < 0 || place >= numRec) return;
    nbillRec stored, before;
    readAccountRec(*bs, stored, place);
    if (place > 0) readAccountRec(*bs, before, place - 1);
    // The posted entry as it stands, not what the window shows unsaved.
    std::unique_ptr<ui::Graphics> page;
    reprintLedgerEntry(kb::app(), reprintOf(stored, place > 0 ? &before : nullptr), page);
}

void accountRec::printBtn_Action() {
    bs.reset();
    // The report reads the current customer: the ledger's own.
    showReport("PACCT");
    ui::Application::current().closeIfOpen<accountingMenu>();
    close();
}

} // namespace kb
