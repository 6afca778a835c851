#pragma once
// The customer editor: one customer, prospect or vendor record (App.custdata)
// with its seven addresses and seven contacts, terms, taxes, notes and, for a
// vendor, its seven markups. It edits the working record in place; the
// customers file and its index are written only by StoreCust (Save, Another,
// the first show of a customer being added), by a confirmed Delete and by
// SyncCustx.

#include <cstdint>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/xCompany.h"

namespace kb {

namespace ui {
class CheckBox;
class Label;
class Line;
class PopupMenu;
class RadioButton;
class TextArea;
class TextField;
}

class customerData : public ui::Window {
public:
    // --- controls (customerDataLayout.cpp), in creation order
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* number = nullptr;
    ui::TextField* contact = nullptr;
    ui::TextField* company = nullptr;
    ui::TextField* addressLine1 = nullptr;
    ui::TextField* addressLine2 = nullptr;
    ui::TextField* city = nullptr;
    ui::TextField* st = nullptr;
    SATextField* zip = nullptr;
    ui::RadioButton* custBtn = nullptr;
    ui::RadioButton* prospectBtn = nullptr;
    ui::Label* StaticText19 = nullptr;
    ui::Label* StaticText20 = nullptr;
    ui::Label* StaticText21 = nullptr;
    ui::Label* StaticText22 = nullptr;
    ui::Label* StaticText23 = nullptr;
    ui::Label* StaticText24 = nullptr;
    ui::Label* StaticText25 = nullptr;
    ui::TextField* phone = nullptr;
    ui::TextField* fax = nullptr;
    ui::TextField* website = nullptr;
    ui::TextField* email = nullptr;
    ui::Label* StaticText26 = nullptr;
    SATextField* startdate = nullptr;
    ui::Label* StaticText27 = nullptr;
    SATextField* salesman = nullptr;
    SATextField* discount = nullptr;
    ui::Label* StaticText28 = nullptr;
    ui::Label* StaticText29 = nullptr;
    SATextField* daysBeforeInterest = nullptr;
    ui::Label* StaticText30 = nullptr;
    SATextField* daysDue = nullptr;
    ui::PopupMenu* salesTaxPop1 = nullptr;
    ui::Label* StaticText31 = nullptr;
    ui::Label* StaticText32 = nullptr;
    SATextField* myInterestRate = nullptr;
    ui::PopupMenu* salesTaxPop2 = nullptr;
    ui::Label* StaticText33 = nullptr;
    ui::CheckBox* applyTaxOnTax = nullptr;
    ui::CheckBox* statements = nullptr;
    ui::CheckBox* interestChkBox = nullptr;
    ui::CheckBox* newsletter = nullptr;
    ui::TextArea* instructions1 = nullptr;
    ui::TextArea* instructions2 = nullptr;
    ui::Label* tax1 = nullptr;
    ui::Label* tax2 = nullptr;
    cursorBevBtn* saveBtn = nullptr;
    cursorBevBtn* anotherBtn = nullptr;
    cursorBevBtn* deleteBtn = nullptr;
    ui::CheckBox* shippingSame = nullptr;
    ui::PopupMenu* addressType = nullptr;
    ui::PopupMenu* contactType = nullptr;
    ui::Label* StaticText34 = nullptr;
    ui::TextField* addressLine3 = nullptr;
    ui::TextField* country = nullptr;
    ui::Label* StaticText35 = nullptr;
    ui::TextField* cellPhone = nullptr;
    ui::Label* StaticText36 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::PopupMenu* markupPop = nullptr;
    ui::Label* StaticText38 = nullptr;
    ui::TextField* markupDesc = nullptr;
    ui::Label* StaticText39 = nullptr;
    SATextField* markupValue = nullptr;

    // --- properties
    ncompanyRec fakedata;    // the copy written to the files
    nbillRec ainvoice;       // the customer's last ledger entry (the delete question)
    xCompany lxcustdata;     // the index entry read during a scan
    std::int32_t whichDisc = 0;   // the vendor markup (0..6) on screen

    void layout() override;   // customerDataLayout.cpp
    void Event_Close() override;

    // Fills the window from App.custdata for the customer numbered number
    // (negative for a vendor); a customer being added is written first.
    void showcustdata(std::int32_t number);
    // Writes App.custdata into "customers" and its entry into "customersx" at
    // the position the scan for number finds. False when nothing was written.
    bool StoreCust(std::int32_t number);
    // Copies the whole screen into App.custdata. False (and nothing copied)
    // when the entry date is no date: the user has been told.
    bool savecust();
    void setaddress(int slot);
    void saveAddress(int slot);
    void showContact(int slot);
    void saveContact(int slot);
    // Fills an empty Ship To contact and an empty Ship To address from Bill To.
    void copyBill2Ship();
    // savecust, copyBill2Ship, StoreCust, then closes. False when the window
    // stays open (bad entry date, or the record could not be written).
    bool saveAction();
    void vendorFields();
    // Fills a customer being added for an imported web job request from the request.
    void checkImport();
    void showVendorMarkup();
    void SyncCustx();

    // --- handlers
    void startdate_LostFocus();
    void salesTaxPop1_Change();
    void salesTaxPop2_Change();
    void saveBtn_Action();
    void anotherBtn_Action();
    void deleteBtn_Action();
    void shippingSame_Action();
    void addressType_Change();
    bool addressType_MouseDown(int x, int y);
    bool contactType_MouseDown(int x, int y);
    void contactType_Change();
    bool markupPop_MouseDown(int x, int y);
    void markupPop_Change();

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void fillTaxPopups();
    std::string taxRateText(int row) const;

    ncompanyRec newcust;     // blank record; the working record after a deletion
    // The record shown is a customer being added for an active web import.
    bool importing_ = false;
    // Set when Save or Another led on; closing otherwise abandons an import.
    bool ledOn_ = false;
};

customerData& customerDataInstance();
// Fills the editor (opening it when needed) for the customer in App.custdata.
void showcustdata(std::int32_t number);
// Rebuilds "customersx" from "customers", entry i from record i; nothing when
// the customers file is missing. False when the index could not be written.
bool SyncCustx();

} // namespace kb
