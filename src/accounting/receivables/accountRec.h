#pragma once
// The account ledger window: one customer's ledger, one entry at a time. The
// user steps through the entries, corrects one and saves it (every running
// balance is then recomputed), reprints an invoice or leaves for the report
// of the customer's entries. The ledger is read when the window fills and
// let go at once, so a statement, a payment or an invoice posted meanwhile
// (here or on another workstation) never waits for the window; a save reads
// the ledger again under its lock and writes only what the user changed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/nbillRec.h"

namespace kb {

namespace ui {
class Label;
class PopupMenu;
class RadioButton;
class Rectangle;
class TextField;
}

class accountRec : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Label* company = nullptr;
    ui::Label* phone = nullptr;
    SATextField* amount = nullptr;
    SATextField* date = nullptr;
    ui::Label* entry = nullptr;
    SATextField* tax1 = nullptr;
    ui::PopupMenu* salesTaxPop1 = nullptr;
    ui::Label* taxRate1 = nullptr;
    SATextField* tax2 = nullptr;
    ui::PopupMenu* salesTaxPop2 = nullptr;
    ui::Label* taxRate2 = nullptr;
    SATextField* invoiceNum = nullptr;
    StoredTextField* purchNum = nullptr;
    SATextField* paid = nullptr;
    SATextField* stillOwing = nullptr;
    ui::RadioButton* checkBtn = nullptr;
    ui::RadioButton* pdBtn = nullptr;
    ui::RadioButton* unpdBtn = nullptr;
    StoredTextField* jobNum[10] = {};
    StoredTextField* jobQty[10] = {};
    LimitEditField* jobDesc[10] = {};
    cursorBevBtn* lastBtn = nullptr;
    cursorBevBtn* nextBtn = nullptr;
    cursorBevBtn* prevBtn = nullptr;
    cursorBevBtn* firstBtn = nullptr;
    cursorBevBtn* printBtn = nullptr;
    cursorBevBtn* cancelBtn = nullptr;
    cursorBevBtn* saveBtn = nullptr;
    cursorBevBtn* doneBtn = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::TextField* balance = nullptr;
    cursorBevBtn* Reprint = nullptr;

    void layout() override;   // accountRecLayout.cpp

    void date_LostFocus();
    void salesTaxPop1_Change();
    void salesTaxPop2_Change();
    void jobDesc_Open(int index);
    void lastBtn_Action();
    void nextBtn_Action();
    void prevBtn_Action();
    void firstBtn_Action();
    void printBtn_Action();
    void cancelBtn_Action();
    void saveBtn_Action();
    void doneBtn_Action();
    void Reprint_Action();

    void initViewAcct();
    void showacct(const nbillRec& e);
    void isCheck();
    // Writes the entry shown (the stored entry, read again under the lock,
    // overlaid with what the user changed in the window) and recomputes every
    // running balance, as one posting. False when the ledger could not be
    // written (the user has been told). thenClose: the window closes once the
    // save goes through (Done), so the ledger it holds may go to the posting
    // as its image instead of being copied; it is left empty then.
    bool saveAcct(bool thenClose = false);

    std::int32_t entryIndex() const { return place; }
    std::int32_t entryCount() const { return numRec; }

private:
    void showAt(std::int32_t index);
    // Reads the customer's ledger into ledger_ and lets go of the file.
    // False when it could not be read (the opener has said why).
    bool readLedgerNow();
    int statusChoice() const;

    std::int32_t place = 0;
    std::int32_t numRec = 0;
    std::int32_t customer_ = 0;
    // The ledger as read when the window filled or last saved, as the file
    // holds it (see readLedgerImage).
    std::string ledger_;
    // The entry shown as it was read, the texts showacct put into each field
    // and the choices it made, to tell what the user changed.
    nbillRec shownEntry_;
    std::map<const ui::Control*, std::string> shown_;
    int shownStatus_ = -1, shownTax1_ = -1, shownTax2_ = -1;
};

accountRec& accountRecInstance();

} // namespace kb
