/*
 * Edits the customer or vendor record held in AppState's custdata and writes it to the record file
 * and the index, at the same position in both. showcustdata fills the window from the record;
 * savecust checks what was typed and puts it back. Saving runs savecust, copyBill2Ship and
 * StoreCust in that order, then closes. The address, contact and markup popups show one slot at a
 * time, so the shown slot must be stored before another takes its place. Three flags link the
 * steps: newCustomer while adding, importing_ while a web request supplies the details, ledOn_
 * once a save or delete is done.
 */
#include "customers/customerData.h"

#include <cstdlib>
#include <filesystem>

#include "app/PendingAction.h"
#include "controls/SharedControls.h"
#include "customers/CustomerDefaults.h"
#include "customers/findCustomer.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

// Entry sizes in bytes. A file's length divided by its size gives the number of whole entries: an
// index of 1160 bytes holds 10, and a partial entry at the end is not counted.
constexpr std::int64_t kIndexEntrySize = 116;
constexpr std::int64_t kJobRecordSize = 7184;
constexpr std::int64_t kLedgerEntrySize = 1002;
// The taxes both popups offer. The second popup has one more row after them, "No second tax", at
// row 12.
constexpr int kTaxRows = 12;

// A path set in AppState takes the place of the one in the data folder; the index path follows the
// same rule.
std::filesystem::path customersPath() {
    const AppState& a = AppInstance();
    return a.customersFile.empty() ? DataFolder::file("customers") : a.customersFile;
}

std::filesystem::path customersIndexPath() {
    const AppState& a = AppInstance();
    return a.customersIndexFile.empty() ? DataFolder::file("customersx") : a.customersIndexFile;
}

bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    // With an error code a path that cannot be examined counts as missing instead of throwing.
    return std::filesystem::is_regular_file(p, ec);
}

std::int32_t int32Of(const std::string& text) { return truncateTo<std::int32_t>(typedNumber(text)); }

// A customer's history and ledger files are named by the customer's number.
// They are built here rather than through the job store's file selector,
// where -1 and -2 name the quotes and jobs files: a vendor numbered -1 or -2
// must never reach those.
std::filesystem::path historyFile(std::int32_t n, std::string_view suffix = "") {
    return DataFolder::file("oldjobs", DataFolder::numbered("c", n, suffix));
}

void removeIfPresent(const std::filesystem::path& p) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) std::filesystem::remove(p, ec);
}

// An address or contact slot copied whole into another: every byte of each
// text and its length byte, as the record holds them.
void copyAddress(ncompanyRec& c, int from, int to) {
    c.set_company_bytes(to, c.company_bytes(from));
    c.set_companyLen(to, c.companyLen(from));
    c.set_addressLine1_bytes(to, c.addressLine1_bytes(from));
    c.set_addressLine1Len(to, c.addressLine1Len(from));
    c.set_addressLine2_bytes(to, c.addressLine2_bytes(from));
    c.set_addressLine2Len(to, c.addressLine2Len(from));
    c.set_addressLine3_bytes(to, c.addressLine3_bytes(from));
    c.set_addressLine3Len(to, c.addressLine3Len(from));
    c.set_city_bytes(to, c.city_bytes(from));
    c.set_cityLen(to, c.cityLen(from));
    c.set_st_bytes(to, c.st_bytes(from));
    c.set_stLen(to, c.stLen(from));
    c.set_zip_bytes(to, c.zip_bytes(from));
    c.set_zipLen(to, c.zipLen(from));
    c.set_country_bytes(to, c.country_bytes(from));
    c.set_countryLen(to, c.countryLen(from));
    c.set_phone_bytes(to, c.phone_bytes(from));
    c.set_phoneLen(to, c.phoneLen(from));
    c.set_fax_bytes(to, c.fax_bytes(from));
    c.set_faxLen(to, c.faxLen(from));
}

void copyContact(ncompanyRec& c, int from, int to) {
    c.set_contact_bytes(to, c.contact_bytes(from));
    c.set_contactLen(to, c.contactLen(from));
    c.set_email_bytes(to, c.email_bytes(from));
    c.set_emailLen(to, c.emailLen(from));
    c.set_cellPhone_bytes(to, c.cellPhone_bytes(from));
    c.set_cellPhoneLen(to, c.cellPhoneLen(from));
}

} // namespace

customerData& customerDataInstance() { return ui::Application::current().instance<customerData>(); }

// The record must already be in AppState's custdata: number does not load it. It serves for the
// number shown and, for a new customer, for the search in StoreCust.
void showcustdata(std::int32_t number) {
    customerData& w = customerDataInstance();
    w.showcustdata(number);
    w.show();
}

bool SyncCustx() {
    // Without a customer file there is nothing to rebuild, and that counts as success.
    if (!fileExists(customersPath())) return true;
    return CustomerStore::rebuildIndex();
}

// The qualifier picks the free function; without it the method would call itself.
void customerData::SyncCustx() { kb::SyncCustx(); }

void customerData::Event_Close() {
    // Closing the editor of a customer being added for a web job request
    // without saving abandons that request.
    if (!hasAppInstance()) return;   // the program is being torn down
    AppState& a = AppInstance();
    // Saving and deleting set ledOn_ before they call close, so the request stays pending after
    // them.
    if (importing_ && !ledOn_) a.webImportPending = 0;
}

// ---------------------------------------------------------------- showing

void customerData::showcustdata(std::int32_t number) {
    AppState& a = AppInstance();
    // Cleared at each showing, so that an earlier save or delete in this window does not count for
    // the present customer.
    ledOn_ = false;
    // Only the customer being added while a request is imported takes the
    // request's details; an existing customer shown later never does.
    importing_ = a.newCustomer && a.webImportPending > 0;
    // A new customer is written to the files here, before the fields are filled. This block clears
    // newCustomer, so importing_ has to be worked out first. What checkImport adds afterwards
    // reaches the files only with a later save.
    if (a.newCustomer) {
        StoreCust(number);
        a.newCustomer = false;
    }
    vendorFields();
    // Must come before the fields are filled, because it changes the record they are read from.
    checkImport();
    showVendorMarkup();
    fillTaxPopups();

    // The rows stand in the order of the record's slots, since the handlers use the row as the
    // slot: row 0 is Bill To, row 1 Ship To, and rows 2 to 6 are Other 1 to 5. The address popup
    // below is built the same way.
    contactType->deleteAllRows();
    contactType->addRow("Bill To Contact");
    contactType->addRow("Ship To Contact");
    for (int i = 1; i <= 5; ++i) contactType->addRow("Other Contact " + Str(i));
    contactType->setListIndex(0);

    addressType->deleteAllRows();
    addressType->addRow("Bill To Address");
    addressType->addRow("Ship To Address");
    for (int i = 1; i <= 5; ++i) addressType->addRow("Other Address " + Str(i));
    addressType->setListIndex(0);

    const ncompanyRec& c = a.custdata;
    // Vendors are stored with negative numbers and shown without the sign: -17 appears as 17, and
    // savecust restores the minus in vendor mode. Widening first keeps the lowest 32-bit number
    // from overflowing.
    std::int64_t shown = number < 0 ? -static_cast<std::int64_t>(number) : number;
    this->number->setText(Str(shown));
    website->setText(c.website());
    daysBeforeInterest->setText(Str(c.daysBeforeInterest()));
    daysDue->setText(Str(c.daysDue()));
    // A stored 15 shows as 1.5; savecust multiplies by 10 again.
    myInterestRate->setText(Str(static_cast<double>(c.interestRate()) / 10.0));
    startdate->setText(Date::fromStored(c.startDate()).shortDate());
    salesman->setText(Str(c.salesman()));
    discount->setText(Str(c.discount()));
    instructions1->setText(c.instructions1());
    instructions2->setText(c.instructions2());
    if (c.isCustomer() == 1)
        custBtn->setValue(true);
    else
        prospectBtn->setValue(true);
    newsletter->setValue(c.newsletter() == 1);
    statements->setValue(c.statements());
    interestChkBox->setValue(c.chargeInterest());
    applyTaxOnTax->setValue(c.applyTaxOnTax() >= 1);

    // A code beyond the popup's rows selects no row, and saving then keeps
    // the stored code instead of replacing it with the first tax.
    int row1 = c.tax1Code() > 0 ? c.tax1Code() - 1 : 0;
    // Codes count from 1 and rows from 0: code 3 picks row 2, and a code of 0 or less picks the
    // first row. Here code 13 picks row 12, "No second tax".
    int row2 = c.tax2Code() > 0 ? c.tax2Code() - 1 : 0;
    salesTaxPop1->setListIndex(row1 < salesTaxPop1->listCount() ? row1 : -1);
    salesTaxPop2->setListIndex(row2 < salesTaxPop2->listCount() ? row2 : -1);
    tax1->setText(taxRateText(salesTaxPop1->listIndex()));
    tax2->setText(taxRateText(salesTaxPop2->listIndex()));
}

// Both popups list the same taxes in the same order, so codes 1 to 12 mean the same tax in either.
void customerData::fillTaxPopups() {
    const AppState& a = AppInstance();
    salesTaxPop1->deleteAllRows();
    salesTaxPop2->deleteAllRows();
    for (int i = 1; i <= kTaxRows; ++i) {
        salesTaxPop1->addRow(a.mitem(6, i));
        salesTaxPop2->addRow(a.mitem(6, i));
    }
    salesTaxPop2->addRow("No second tax");
}

std::string customerData::taxRateText(int row) const {
    // No selection (-1) and "No second tax" (row 12) have no rate and give an empty text; the test
    // also keeps the lookup within the twelve taxes.
    if (row < 0 || row >= kTaxRows) return "";
    // The stored rate is in thousandths: 7250 shows as 7.25.
    return Str(static_cast<double>(AppInstance().dig.salesTax(row)) / 1000.0);
}

void customerData::salesTaxPop1_Change() {
    int row = salesTaxPop1->listIndex();
    if (row >= 0 && row < kTaxRows) tax1->setText(taxRateText(row));
}

// Unlike the first popup's handler, this one also passes on rows without a rate, so choosing "No
// second tax" empties tax2.
void customerData::salesTaxPop2_Change() { tax2->setText(taxRateText(salesTaxPop2->listIndex())); }

void customerData::vendorFields() {
    bool vendor = AppInstance().vendorMode;
    setTitle(vendor ? "Vendor Information" : "Customer Information");
    ui::Control* customerOnly[] = {custBtn,        prospectBtn,   discount,     StaticText21, StaticText28,
                                   daysBeforeInterest, StaticText29, daysDue,   StaticText30, myInterestRate,
                                   StaticText32,   salesTaxPop1,  StaticText31, tax1,         salesTaxPop2,
                                   StaticText33,   tax2,          applyTaxOnTax, statements,  interestChkBox,
                                   newsletter,     salesman,      StaticText27};
    ui::Control* vendorOnly[] = {markupPop, markupDesc, StaticText38, markupValue, StaticText39};
    // Hiding a control does not take it out of the save: savecust reads the customer fields for a
    // vendor and the markup for a customer as well. showcustdata therefore fills all of them in
    // both modes, and the hidden values go back as they came.
    for (ui::Control* c : customerOnly) c->setVisible(!vendor);
    for (ui::Control* c : vendorOnly) c->setVisible(vendor);
}

void customerData::showVendorMarkup() {
    const ncompanyRec& c = AppInstance().custdata;
    markupPop->deleteAllRows();
    for (int i = 0; i < ncompanyRec::kSlots; ++i) markupPop->addRow(c.markupDesc(i));
    markupDesc->setText(c.markupDesc(whichDisc));
    markupValue->setText(Str(c.markupValue(whichDisc)));
    markupPop->setListIndex(whichDisc);
}

void customerData::markupPop_Change() {
    int row = markupPop->listIndex();
    // showVendorMarkup selects row whichDisc itself; the comparison ends the matter there if that
    // selection raises Change again.
    if (row < 0 || row == whichDisc) return;
    whichDisc = row;
    showVendorMarkup();
}

// Stores the shown markup while the fields still belong to slot whichDisc. markupPop_Change then
// moves whichDisc and shows the new slot, so anything not stored by now would be overwritten on
// screen.
bool customerData::markupPop_MouseDown(int, int) {
    // A markup the record cannot hold keeps the list closed on it.
    EntryReader in(EntryReader::Tell::First);
    const std::int32_t markup = in.whole<std::int32_t>(*markupValue, "Markup");
    if (!in.ok) return true;
    ncompanyRec& c = AppInstance().custdata;
    c.set_markupDesc(whichDisc, markupDesc->text());
    c.set_markupValue(whichDisc, markup);
    // Filled again so that a description just typed appears in the list.
    markupPop->deleteAllRows();
    for (int i = 0; i < ncompanyRec::kSlots; ++i) markupPop->addRow(c.markupDesc(i));
    savecust();
    return false;
}

// ---------------------------------------------------------------- slots

void customerData::setaddress(int slot) {
    const ncompanyRec& c = AppInstance().custdata;
    company->setText(c.company(slot));
    addressLine1->setText(c.addressLine1(slot));
    addressLine2->setText(c.addressLine2(slot));
    addressLine3->setText(c.addressLine3(slot));
    city->setText(c.city(slot));
    st->setText(c.st(slot));
    zip->setText(c.zip(slot));
    country->setText(c.country(slot));
    phone->setText(c.phone(slot));
    fax->setText(c.fax(slot));
}

// Texts are cut to their field's width and the length byte counts what was
// stored, so no reader ever takes more than the field holds.
void customerData::saveAddress(int slot) {
    // This changes the record in memory; the files are written by StoreCust.
    ncompanyRec& c = AppInstance().custdata;
    c.set_company(slot, company->text());
    c.set_addressLine1(slot, addressLine1->text());
    c.set_addressLine2(slot, addressLine2->text());
    c.set_addressLine3(slot, addressLine3->text());
    c.set_city(slot, city->text());
    c.set_st(slot, st->text());
    c.set_zip(slot, zip->text());
    c.set_country(slot, country->text());
    c.set_phone(slot, phone->text());
    c.set_fax(slot, fax->text());
}

void customerData::showContact(int slot) {
    const ncompanyRec& c = AppInstance().custdata;
    contact->setText(c.contact(slot));
    email->setText(c.email(slot));
    cellPhone->setText(c.cellPhone(slot));
}

void customerData::saveContact(int slot) {
    ncompanyRec& c = AppInstance().custdata;
    c.set_contact(slot, contact->text());
    c.set_email(slot, email->text());
    c.set_cellPhone(slot, cellPhone->text());
}

// At the press the fields still hold the old slot's address, which is stored before
// addressType_Change fills them with the newly chosen one. Without a selected row there is no slot
// to store to.
bool customerData::addressType_MouseDown(int, int) {
    if (addressType->listIndex() >= 0) saveAddress(addressType->listIndex());
    return false;
}

void customerData::addressType_Change() {
    if (addressType->listIndex() >= 0) setaddress(addressType->listIndex());
}

// Keeps the shown contact in the same way, before contactType_Change replaces it.
bool customerData::contactType_MouseDown(int, int) {
    if (contactType->listIndex() >= 0) saveContact(contactType->listIndex());
    return false;
}

void customerData::contactType_Change() {
    if (contactType->listIndex() >= 0) showContact(contactType->listIndex());
}

void customerData::shippingSame_Action() {
    // Acts when the box is checked; clearing it stores nothing.
    if (!shippingSame->value()) return;
    // The shown address goes into its own slot, never over Bill To when
    // another slot is shown. Nothing is copied here: an empty Ship To is
    // filled from Bill To when the customer is saved, and a Ship To that
    // holds a company is never replaced.
    int shownSlot = addressType->listIndex();
    if (shownSlot >= 0) saveAddress(shownSlot);
}

// Only warns and leaves the text as typed; savecust is where a bad date stops the save.
void customerData::startdate_LostFocus() {
    if (!Date::parse(startdate->text()))
        ui::MsgBox("Bad start date format!", ui::mb::OK | ui::mb::Caution, "Important");
}

// ---------------------------------------------------------------- storing

bool customerData::savecust() {
    // Every check comes first: a bad entry date leaves the record as it was.
    std::optional<std::uint32_t> entered;
    // Both the parsing and the conversion to a stored date can fail, and either leaves entered
    // empty.
    if (auto d = Date::parse(startdate->text())) entered = d->toStored();
    if (!entered) {
        ui::MsgBox("Bad start date format!", ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    // A number the record cannot hold is refused, never held at the end of
    // its range.
    EntryReader in(EntryReader::Tell::First);
    // The six numbers are read into locals and the record is not touched until in.ok has been
    // tested after the last one, so a refused number cannot leave it half changed.
    const std::int16_t daysBefore = in.whole<std::int16_t>(*daysBeforeInterest, "Days before interest");
    const std::int16_t dueDays = in.whole<std::int16_t>(*daysDue, "Days invoice due");
    const std::int16_t tenthsPercent = in.scaled<std::int16_t>(*myInterestRate, 10, "Past due interest %");
    const std::int32_t salesperson = in.whole<std::int32_t>(*salesman, "Salesman");
    const std::int16_t discountAmount = in.whole<std::int16_t>(*discount, "Discount Amt");
    const std::int32_t markup = in.whole<std::int32_t>(*markupValue, "Markup");
    if (!in.ok) return false;
    AppState& a = AppInstance();
    ncompanyRec& c = a.custdata;
    std::int32_t n = int32Of(number->text());
    // In vendor mode a typed 17 becomes -17. A number already negative is kept, so the sign is not
    // turned twice.
    if (a.vendorMode && n > 0) n = -n;
    c.set_number(n);
    // Only the shown address and contact are stored here; the other slots were stored when the
    // user opened the popup to leave them.
    if (addressType->listIndex() >= 0) saveAddress(addressType->listIndex());
    if (contactType->listIndex() >= 0) saveContact(contactType->listIndex());
    c.set_website(website->text());
    c.set_daysBeforeInterest(daysBefore);
    c.set_daysDue(dueDays);
    c.set_interestRate(tenthsPercent);
    c.set_startDate(*entered);
    c.set_salesman(salesperson);
    c.set_discount(discountAmount);
    c.set_instructions1(instructions1->text());
    c.set_instructions2(instructions2->text());
    c.set_custCode_len(1);
    c.set_isCustomer(custBtn->value() ? 1 : 0);
    c.set_newsletter(newsletter->value() ? 1 : 0);
    c.set_statements(statements->value() ? 1 : 0);
    c.set_chargeInterest(interestChkBox->value() ? 1 : 0);
    c.set_applyTaxOnTax(applyTaxOnTax->value() ? 1 : 0);
    if (salesTaxPop1->listIndex() >= 0) c.set_tax1Code(static_cast<std::int16_t>(salesTaxPop1->listIndex() + 1));
    if (salesTaxPop2->listIndex() >= 0) c.set_tax2Code(static_cast<std::int16_t>(salesTaxPop2->listIndex() + 1));
    c.set_markupDesc(whichDisc, markupDesc->text());
    c.set_markupValue(whichDisc, markup);
    return true;
}

// Contact and address are decided separately, the first by the contact's name and the second by
// the company's. A copy replaces the whole slot: with no Ship To company, a street entered there
// gives way to the Bill To street.
void customerData::copyBill2Ship() {
    ncompanyRec& c = AppInstance().custdata;
    // Lengths 0 and 1 count as empty on both sides, so a one-character Bill To is not copied and a
    // one-character Ship To is replaced.
    if (c.contactLen(0) > 1 && c.contactLen(1) < 2) {
        copyContact(c, 0, 1);
    }
    if (c.companyLen(0) > 1 && c.companyLen(1) < 2) {
        copyAddress(c, 0, 1);
    }
}

// Writes custdata to the entry that carries number, which may differ from the number inside
// custdata: saveAction passes 0 while newCustomer is set. Returns false when a file is missing,
// cannot be opened or cannot be written.
bool customerData::StoreCust(std::int32_t number) {
    AppState& a = AppInstance();
    // Kept aside because the flag is cleared at once, whatever happens later, while the search
    // below still depends on it.
    bool adding = a.newCustomer;
    a.newCustomer = false;
    if (!fileExists(customersPath())) return false;
    // The records before the index: the order every posting locks them in.
    auto readcustfile = openDataStream(true, customersPath());
    if (!readcustfile) return false;
    auto xbs = openDataStream(true, customersIndexPath());
    if (!xbs) return false;

    std::int64_t n = xbs->length() / kIndexEntrySize;
    // Stays -1 until a place is found, which also ends the loop.
    std::int64_t position = -1;
    for (std::int64_t i = 0; i < n && position < 0; ++i) {
        // Positions count entries, not bytes: entry 3 starts at byte 3 * 116 = 348.
        xbs->setPosition(i * kIndexEntrySize);
        lxcustdata.setStringValue(false, xbs->read(kIndexEntrySize));
        std::int32_t entry = lxcustdata.number();
        if (entry == number)
            position = i;
        else if (adding && (entry == 0 || i == n - 1))
            position = n;
    }
    // Adding to an empty index also comes here, as the loop had nothing to read: the first
    // customer then goes to position 0 without a message.
    if (position < 0) {
        // A customer whose entry the index no longer holds is said so, then
        // added at the end of both files: it must never go over another
        // customer's record, and it must not be lost.
        if (!adding)
            ui::MsgBox("Customer number " + Str(number) + " could not be found!", ui::mb::OK | ui::mb::Caution,
                       "Important");
        position = n;
    }

    // The writers get a copy, so nothing they do to it can alter the record being edited.
    fakedata = a.custdata;
    // The chain stops at the first failure: the index entry is written only once the record has
    // been, and success needs both files flushed. The shared position is what ties an entry to its
    // record.
    bool ok = writeCustomer(*readcustfile, fakedata, static_cast<std::int32_t>(position)) &&
              writeCustIndexEntry(*xbs, fakedata, static_cast<std::int32_t>(position)) && readcustfile->flush() &&
              xbs->flush();
    if (!ok) {
        ui::MsgBox("Customer number " + Str(a.custdata.number()) + " could not be saved!",
                   ui::mb::OK | ui::mb::Stop, "Important");
    }
    return ok;
}

bool customerData::saveAction() {
    AppState& a = AppInstance();
    if (!savecust()) return false;
    std::int32_t n = a.newCustomer ? 0 : a.custdata.number();
    // Runs after savecust, so that a Ship To just typed is seen and kept, and before StoreCust, so
    // that the copy reaches the files.
    copyBill2Ship();
    // StoreCust also returns false when there is no customers file; the window stays open only if
    // the file exists and the save failed.
    if (!StoreCust(n) && fileExists(customersPath())) return false;
    a.newCustomer = false;
    ledOn_ = true;
    close();
    return true;
}

void customerData::saveBtn_Action() {
    if (!saveAction()) return;
    AppState& a = AppInstance();
    // "CUST" is dropped so that runPendingAction does not find it. "MISC" stays pending and first
    // gets the saved customer's number in grec.
    if (a.pendingAction == "CUST") a.pendingAction.clear();
    if (a.pendingAction == "MISC") a.grec.set_customerNumber(a.custdata.number());
    runPendingAction();
}

void customerData::anotherBtn_Action() {
    if (!saveAction()) return;
    kb::showFindCustomer();
}

void customerData::deleteBtn_Action() {
    AppState& a = AppInstance();
    // Puts the typed number, with a vendor's sign, into the record before it is read below. A
    // field that savecust refuses also stops the deletion, before any question is asked.
    if (!savecust()) return;
    std::int32_t n = a.custdata.number();

    // The question reads the files without creating any: a cancelled delete
    // leaves the data folder as it was.
    ainvoice = nbillRec{};
    // Only numbers above 0 have their ledger read. ainvoice was reset just before, so without a
    // ledger the question does not show an earlier customer's balance.
    if (n > 0 && fileExists(AccountFiles::file(n))) {
        if (auto ledger = AccountFiles::open(n, false)) {
            std::int64_t count = ledger->length() / kLedgerEntrySize;
            // The balance is that of the last ledger entry: with 3 entries, the one at position 2.
            if (count >= 1) readAccountRec(*ledger, ainvoice, static_cast<std::int32_t>(count - 1));
        }
    }
    std::int64_t history = 0;
    std::error_code ec;
    if (fileExists(historyFile(n))) {
        auto size = std::filesystem::file_size(historyFile(n), ec);
        // Jobs are counted from the file's size alone: 14368 / 7184 = 2. If the size cannot be
        // read, the count stays 0.
        if (!ec) history = static_cast<std::int64_t>(size) / kJobRecordSize;
    }
    std::string question = "Customer number " + Str(n) + " has a balance of " +
                           Format(ainvoice.balance().toDouble(), "-######0.00") + "\n and " + Str(history) +
                           " entries in job history.";
    // The editor stays open while the question is asked, whatever the ledger
    // holds: Cancel must give back the screen with its unsaved edits.
    if (ui::MsgBox(question, ui::mb::OKCancel | ui::mb::Caution, "Important") != ui::mb::AnswerOK) return;

    removeIfPresent(AccountFiles::file(n));
    removeIfPresent(historyFile(n));
    removeIfPresent(historyFile(n, "x"));
    // Number 0 marks the record as deleted. The old number lives on in n, which the search and the
    // failure message below still need.
    a.custdata.set_number(0);
    // A record numbered 0 has no place of its own to go back to: writing it
    // would land on the first free entry, another deleted customer's.
    if (n != 0 && fileExists(customersPath())) {
        auto readcustfile = openDataStream(true, customersPath());
        // The index is opened only if the records could be, and after them, in the same order as
        // in StoreCust.
        auto xbs = readcustfile ? openDataStream(true, customersIndexPath()) : std::nullopt;
        if (readcustfile && xbs) {
            std::int64_t count = xbs->length() / kIndexEntrySize;
            // Starts at the end of the file, so when no entry carries n the cleared record is
            // appended and no other customer's is overwritten.
            std::int64_t position = count;
            for (std::int64_t i = 0; i < count; ++i) {
                xbs->setPosition(i * kIndexEntrySize);
                lxcustdata.setStringValue(false, xbs->read(kIndexEntrySize));
                if (lxcustdata.number() == n) {
                    position = i;
                    break;
                }
            }
            // Only the number was cleared; the other fields are written back with the edits
            // savecust took in.
            fakedata = a.custdata;
            bool ok = writeCustomer(*readcustfile, fakedata, static_cast<std::int32_t>(position)) &&
                      writeCustIndexEntry(*xbs, fakedata, static_cast<std::int32_t>(position)) &&
                      readcustfile->flush() && xbs->flush();
            if (!ok) {
                ui::MsgBox("Customer number " + Str(n) + " could not be deleted!", ui::mb::OK | ui::mb::Stop,
                           "Important");
                return;
            }
            // Once both files are written, the shared record is replaced by an empty one dated
            // today, so the deleted customer's details do not linger in custdata.
            newcust = ncompanyRec{};
            newcust.set_startDate(Date::now().toStored().value_or(0));
            a.custdata = newcust;
        }
    }
    a.newCustomer = false;
    ledOn_ = true;
    close();
}

// ---------------------------------------------------------------- web import

void customerData::checkImport() {
    AppState& a = AppInstance();
    if (!importing_ || a.webImportPending <= 0) return;
    ncompanyRec& c = a.custdata;
    // Fields are picked by column number. The highest one used is 30, so webImportFields needs at
    // least 31 entries.
    auto col = [&a](int i) -> const std::string& { return a.webImportFields[i]; };
    // The two columns are joined with a space first and cut to 20 characters afterwards, so it is
    // the end of the joined text that is lost.
    c.set_contact(0, Left(col(7) + " " + col(8), 20));
    c.set_company(0, Left(col(1), 30));
    c.set_addressLine1(0, Left(col(12), 30));
    c.set_addressLine2(0, Left(col(13), 30));
    c.set_city(0, Left(col(16), 17));
    c.set_st(0, Left(col(17), 2));
    c.set_zip(0, Left(col(18), 10));
    c.set_phone(0, Left(col(21), 12));
    c.set_fax(0, Left(col(25), 12));
    c.set_email(0, Left(col(30), 81));
    // Ship To is taken from slot 0 after the cuts above. Phone, fax and email are not copied, and
    // copyBill2Ship will not add the phone and fax later if the company has two or more
    // characters.
    c.set_contact(1, c.contact(0));
    c.set_company(1, c.company(0));
    c.set_addressLine1(1, c.addressLine1(0));
    c.set_addressLine2(1, c.addressLine2(0));
    c.set_city(1, c.city(0));
    c.set_st(1, c.st(0));
    c.set_zip(1, c.zip(0));
    // Applied before showcustdata fills the fields, so the default terms, taxes and interest are
    // what the user sees.
    applyNewCustomerSettings(c, a.std);
}

} // namespace kb
