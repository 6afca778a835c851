// The account ledger window's controls, in creation (and keyboard) order:
// the captions, the entry's fields and tax choices, the status buttons, the
// ten invoice lines, the column of buttons and the black frame bars.

#include "accounting/receivables/accountRec.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// Shared by the five frame bars that layout draws.
const ui::Color kBlack = ui::Color::rgb(0x000000);

// Takes the tab counter by reference and moves it on by one, so the order of the calls in layout
// becomes the tab order. Captions use up a tab number just as fields do. Size 13 and left
// alignment hold unless the caller says otherwise.
ui::Label* caption(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, int& tab,
                   ui::Alignment align = ui::Alignment::Left, double size = 13) {
    auto* l = form::label(w, name, text, r, align, size, tab++);
    l->setTextFont("System");
    return l;
}

// Starts with no text, because the value belongs to the entry or customer shown later. It differs
// from caption in its font, and its last two parameters come in the opposite order: size first,
// then alignment.
ui::Label* data(ui::Window& w, const std::string& name, ui::Rect r, int& tab, double size = 13,
                ui::Alignment align = ui::Alignment::Left) {
    auto* l = form::label(w, name, "", r, align, size, tab++);
    l->setTextFont("smallSystem");
    return l;
}

// T chooses the field class (SATextField, StoredTextField, LimitEditField or plain ui::TextField)
// and the pointer comes back with that type, so no cast is needed. An index of -1 marks a field
// that stands alone; the invoice lines pass 0 to 9, which lets ten controls share one name.
template <class T>
T* text(ui::Window& w, const std::string& name, ui::Rect r, int& tab, int index = -1) {
    auto* f = w.add<T>(name, r, index);
    f->setTextFont("smallSystem");
    f->setTextSize(13);
    f->setTabIndex(tab++);
    return f;
}

// Inside this function the parameter caption hides the helper of the same name above.
ui::RadioButton* radio(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int& tab) {
    auto* b = w.add<ui::RadioButton>(name, r);
    b->setCaption(caption);
    b->setTextSize(12);
    b->setTabIndex(tab++);
    return b;
}

} // namespace

// Creates the controls first and attaches nearly all handlers at the end. Inserting a control in
// the middle shifts the tab number of everything created after it.
void accountRec::layout() {
    setTitle("Account Record");
    setBounds({0, 0, 695, 505});
    setPlacedByWindowManager(true);
    setResizable(false);
    // The title bar offers no way to close the window, so leaving it depends on the window's own
    // buttons.
    setCloseBox(false);
    setMinimizeBox(true);
    setBackColor(ui::Color::rgb(0xD1CBCD));
    setHasBackColor(true);
    // Runs through the whole method. The helpers above advance it themselves, while the form::
    // calls are given tab++; passing tab++ to a helper would not compile, since it wants a
    // reference.
    int tab = 0;
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 500, 695, 5}, kBlack, tab++);
    Rectangle2 = form::bar(*this, "Rectangle2", {690, 0, 5, 505}, kBlack, tab++);
    StaticText1 = caption(*this, "StaticText1", "Customer", {15, 15, 65, 20}, tab);
    StaticText2 = caption(*this, "StaticText2", "Entry#", {395, 15, 60, 20}, tab, ui::Alignment::Right);
    StaticText3 = caption(*this, "StaticText3", "Total\rAmount", {15, 68, 60, 34}, tab);
    // Needed for the \r in the caption, which puts the text on two lines in a box 34 high.
    StaticText3->setMultiline(true);
    StaticText4 = caption(*this, "StaticText4", "Balance", {190, 77, 70, 20}, tab, ui::Alignment::Right);
    StaticText5 = caption(*this, "StaticText5", "Date", {375, 77, 50, 20}, tab, ui::Alignment::Right);
    StaticText6 = caption(*this, "StaticText6", "Tax 1", {15, 112, 60, 20}, tab);
    StaticText7 = caption(*this, "StaticText7", "Tax 1 Desc.", {185, 112, 85, 20}, tab, ui::Alignment::Right);
    StaticText8 = caption(*this, "StaticText8", "Invoice #", {488, 112, 72, 20}, tab, ui::Alignment::Right);
    StaticText9 = caption(*this, "StaticText9", "Tax 2", {15, 142, 60, 20}, tab);
    StaticText10 = caption(*this, "StaticText10", "Tax 2 Desc.", {185, 142, 85, 20}, tab, ui::Alignment::Right);
    StaticText11 = caption(*this, "StaticText11", "PO#", {488, 142, 72, 20}, tab, ui::Alignment::Right);
    StaticText12 = caption(*this, "StaticText12", "Amount paid on this invoice", {15, 174, 180, 20}, tab);
    StaticText13 = caption(*this, "StaticText13", "Due on this invoice", {400, 174, 150, 20}, tab, ui::Alignment::Right);
    // Stops at 690, where the bar on the right edge begins.
    Rectangle3 = form::bar(*this, "Rectangle3", {0, 204, 690, 3}, kBlack, tab++);
    StaticText14 = caption(*this, "StaticText14", "Job #", {15, 212, 70, 16}, tab, ui::Alignment::Center, 11);
    StaticText15 = caption(*this, "StaticText15", "Qty", {90, 212, 70, 16}, tab, ui::Alignment::Center, 11);
    StaticText16 = caption(*this, "StaticText16", "Description", {165, 212, 350, 16}, tab, ui::Alignment::Center, 11);
    company = data(*this, "company", {85, 15, 300, 20}, tab);
    phone = data(*this, "phone", {85, 36, 200, 20}, tab);
    amount = text<SATextField>(*this, "amount", {80, 75, 100, 22}, tab);
    date = text<SATextField>(*this, "date", {430, 75, 110, 22}, tab);
    entry = data(*this, "entry", {460, 15, 60, 20}, tab, 12);
    tax1 = text<SATextField>(*this, "tax1", {80, 110, 100, 22}, tab);
    salesTaxPop1 = form::popup(*this, "salesTaxPop1", {275, 110, 150, 22}, 13, tab++);
    taxRate1 = data(*this, "taxRate1", {428, 112, 42, 20}, tab, 13, ui::Alignment::Right);
    tax2 = text<SATextField>(*this, "tax2", {80, 140, 100, 22}, tab);
    salesTaxPop2 = form::popup(*this, "salesTaxPop2", {275, 140, 150, 22}, 13, tab++);
    taxRate2 = data(*this, "taxRate2", {428, 142, 42, 20}, tab, 13, ui::Alignment::Right);
    invoiceNum = text<SATextField>(*this, "invoiceNum", {565, 110, 110, 22}, tab);
    purchNum = text<StoredTextField>(*this, "purchNum", {565, 140, 110, 22}, tab);
    paid = text<SATextField>(*this, "paid", {200, 172, 100, 22}, tab);
    stillOwing = text<SATextField>(*this, "stillOwing", {555, 172, 120, 22}, tab);
    checkBtn = radio(*this, "checkBtn", "Payment", {570, 8, 110, 18}, tab);
    pdBtn = radio(*this, "pdBtn", "Paid", {570, 28, 110, 18}, tab);
    unpdBtn = radio(*this, "unpdBtn", "Unpaid", {570, 48, 110, 18}, tab);
    // Gives the status a starting choice before any entry has been shown.
    unpdBtn->setValue(true);
    for (int i = 0; i < 10; ++i) {
        // Rows lie 26 apart: row 0 is at 232 and row 9 at 466. With a height of 22 the last one
        // ends at 488, clear of the bottom bar at 500.
        const int y = 232 + i * 26;
        // Creating job, quantity and description together makes the Tab key go across a line
        // before it goes down to the next.
        jobNum[i] = text<StoredTextField>(*this, "jobNum", {15, y, 70, 22}, tab, i);
        jobQty[i] = text<StoredTextField>(*this, "jobQty", {90, y, 70, 22}, tab, i);
        jobDesc[i] = text<LimitEditField>(*this, "jobDesc", {165, y, 350, 22}, tab, i);
        // The row number is captured by value; a reference to i would dangle once the loop is
        // over, long before the field calls this.
        jobDesc[i]->Open = [this, i] { jobDesc_Open(i); };
    }
    lastBtn = form::bevel(*this, "lastBtn", "Last >>", {555, 232, 120, 22}, 13, true, tab++);
    nextBtn = form::bevel(*this, "nextBtn", "Next >", {555, 260, 120, 22}, 13, true, tab++);
    prevBtn = form::bevel(*this, "prevBtn", "< Prev.", {555, 288, 120, 22}, 13, true, tab++);
    firstBtn = form::bevel(*this, "firstBtn", "<< First", {555, 316, 120, 22}, 13, true, tab++);
    printBtn = form::bevel(*this, "printBtn", "Print Entries", {555, 354, 120, 22}, 13, true, tab++);
    cancelBtn = form::bevel(*this, "cancelBtn", "Cancel", {555, 392, 120, 22}, 13, true, tab++);
    saveBtn = form::bevel(*this, "saveBtn", "Save", {555, 420, 120, 22}, 13, true, tab++);
    doneBtn = form::bevel(*this, "doneBtn", "Done", {555, 448, 120, 22}, 13, true, tab++);
    // Lies in the gap between two button groups: the First button ends at 338 and Print Entries
    // starts at 354. Rectangle5 does the same between 376 and 392.
    Rectangle4 = form::bar(*this, "Rectangle4", {575, 344, 80, 2}, kBlack, tab++);
    Rectangle5 = form::bar(*this, "Rectangle5", {575, 382, 80, 2}, kBlack, tab++);
    // This percent sign stands beside the second tax rate (top 142), and StaticText18 beside the
    // first (top 112), the reverse of what their numbers suggest.
    StaticText17 = caption(*this, "StaticText17", "%", {472, 142, 15, 20}, tab);
    StaticText18 = caption(*this, "StaticText18", "%", {472, 112, 15, 20}, tab);
    // Created after the buttons, so it follows them in tab order although it stands in the top
    // part of the window. Read-only and painted in the window's own colour, it shows a figure that
    // the user cannot type over.
    balance = text<ui::TextField>(*this, "balance", {265, 75, 100, 22}, tab);
    balance->setReadOnly(true);
    balance->setBackColor(ui::Color::rgb(0xD1CBCD));
    Reprint = form::bevel(*this, "Reprint", "Reprint", {310, 172, 80, 22}, 13, true, tab++);
    // Stays disabled until other code finds it usable for the entry shown.
    Reprint->setEnabled(false);

    // Attached once every control exists, so none of these handlers can run against a null member,
    // and the Unpaid choice set above cannot reach isCheck.
    date->LostFocus = [this] { date_LostFocus(); };
    salesTaxPop1->Change = [this] { salesTaxPop1_Change(); };
    salesTaxPop2->Change = [this] { salesTaxPop2_Change(); };
    // All three status buttons share one handler without an argument, so it has to read the
    // buttons to learn which is chosen.
    checkBtn->Action = [this] { isCheck(); };
    pdBtn->Action = [this] { isCheck(); };
    unpdBtn->Action = [this] { isCheck(); };
    lastBtn->Action = [this] { lastBtn_Action(); };
    nextBtn->Action = [this] { nextBtn_Action(); };
    prevBtn->Action = [this] { prevBtn_Action(); };
    firstBtn->Action = [this] { firstBtn_Action(); };
    printBtn->Action = [this] { printBtn_Action(); };
    cancelBtn->Action = [this] { cancelBtn_Action(); };
    saveBtn->Action = [this] { saveBtn_Action(); };
    doneBtn->Action = [this] { doneBtn_Action(); };
    Reprint->Action = [this] { Reprint_Action(); };
}

} // namespace kb
