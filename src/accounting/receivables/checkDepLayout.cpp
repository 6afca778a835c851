// The Post Payments window's controls: the entry fields across the top, the
// customer list, the open invoices and the invoices this cheque pays, the
// three buttons and the blue bars along the bottom and right edges.

#include "accounting/receivables/checkDep.h"

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The values are the keyboard order, starting at 1, and not the order on screen: the customer list
// stands above both invoice lists but comes last, after the cheque has been entered and its
// invoices handled.
enum Tab { tAmount = 1, tCustomer, tCheck, tSearch, tOutstand, tPaying, tCustomers };

// The font is set after the label is made, and the label is returned so that the caller can keep
// it in a field and refine it, as the multi-line and bold captions below do.
ui::Label* caption(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, double size = 13) {
    auto* l = form::label(w, name, text, r, ui::Alignment::Left, size, 0);
    l->setTextFont("System");
    return l;
}

// Both invoice lists are built here, so a column number means the same in either. Column 0 has no
// width and no heading, so whatever a row holds there stays out of sight; the visible columns are
// 1 to 5, and click and sort handlers must count from the hidden one. The widths add up to 550 of
// the 567 given to each list.
ui::ListBox* invoiceList(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* l = w.add<ui::ListBox>(name, r);
    l->setColumnCount(6);
    l->setColumnWidths("0,110,85,103,120,132");
    l->setHasHeading(true);
    const char* heads[] = {"", "Date", "Inv#", "PO#", "Amount", "Due"};
    for (int c = 0; c < 6; ++c) l->setHeading(c, heads[c]);
    l->setTextSize(13);
    l->setTabIndex(tab);
    return l;
}

} // namespace

// Fills the control fields, which are null until this has run, and attaches the handlers last,
// when every control they could touch exists.
void checkDep::layout() {
    form::fixedWindow(*this, "Post Payments", {0, 0, 730, 588}, ui::Color::rgb(0xD1CBCD));
    setPlacedByWindowManager(true);
    StaticText8 = caption(*this, "StaticText8", "Entry #", {20, 15, 46, 20});
    entryNum = caption(*this, "entryNum", "", {74, 15, 38, 22});
    StaticText1 = caption(*this, "StaticText1", "Amount", {137, 16, 50, 20});
    amount = form::field<ui::TextField>(*this, "amount", {192, 15, 70, 22}, 13, tAmount);
    amount->setFormat("-######0.00");
    StaticText2 = caption(*this, "StaticText2", "Cust. #", {306, 16, 49, 20});
    customerNum = form::field<ui::TextField>(*this, "customerNum", {367, 15, 70, 22}, 13, tCustomer);
    StaticText3 = caption(*this, "StaticText3", "Method/Chk #", {480, 16, 89, 20});
    checkNum = add<ui::ComboBox>("checkNum", {573, 15, 137, 22});
    checkNum->setTextFont("smallSystem");
    checkNum->setTextSize(13);
    checkNum->setTabIndex(tCheck);
    // Row 0 is blank and is selected below, so a new window starts with no method named; the four
    // cards are rows 1 to 4, and a cheque number can be typed instead.
    for (const char* item : {"", "Mastercard", "Visa", "Amex", "Discover"}) checkNum->addRow(item);
    checkNum->setListIndex(0);
    StaticText4 = caption(*this, "StaticText4", "Search for customer", {125, 50, 131, 20});
    search = form::field<ui::TextField>(*this, "search", {260, 48, 265, 22}, 13, tSearch);
    vAcctBtn = form::bevel(*this, "vAcctBtn", "View Acct.", {623, 49, 87, 22}, 13, true);
    CustomerListBox1 = add<ui::ListBox>("CustomerListBox1", {37, 79, 673, 161});
    CustomerListBox1->setColumnCount(6);
    // Six widths for six columns, 658 in all, which leaves 15 of the list's 673 free. Count,
    // widths and headings must change together.
    CustomerListBox1->setColumnWidths("203,59,103,33,139,121");
    CustomerListBox1->setHasHeading(true);
    const char* heads[] = {"Company", "Acct.#", "City", "St.", "Contact", "Phone"};
    for (int c = 0; c < 6; ++c) CustomerListBox1->setHeading(c, heads[c]);
    CustomerListBox1->setTextSize(13);
    CustomerListBox1->setTabIndex(tCustomers);
    outstand = invoiceList(*this, "outstand", {143, 252, 567, 123}, tOutstand);
    StaticText9 = caption(*this, "StaticText9", "Outstanding Invoices", {45, 284, 83, 38});
    StaticText9->setMultiline(true);
    StaticText11 = caption(*this, "StaticText11", "click invoice to add to list below", {45, 320, 86, 39}, 11);
    StaticText11->setMultiline(true);
    // Same left edge and width as the list above it, so the columns of the two line up; 12 units
    // separate them (252 + 123 = 375, and this one starts at 387).
    paying = invoiceList(*this, "paying", {143, 387, 567, 123}, tPaying);
    StaticText10 = caption(*this, "StaticText10", "Pay with this check", {45, 420, 83, 32});
    StaticText10->setMultiline(true);
    StaticText12 = caption(*this, "StaticText12", "click invoice to remove", {45, 457, 86, 39}, 11);
    StaticText12->setMultiline(true);
    StaticText7 = caption(*this, "StaticText7", "Use invoice #1 for a payment that is a \"deposit on order\"",
                          {159, 515, 533, 16}, 11);
    StaticText7->setBold(true);
    StaticText7->setAlignment(ui::Alignment::Center);
    cancel = form::bevel(*this, "cancel", "Cancel", {338, 546, 80, 22}, 13, true);
    myNextBtn = form::bevel(*this, "myNextBtn", "Next", {487, 546, 80, 22}, 13, true);
    done = form::bevel(*this, "done", "Done", {630, 546, 80, 22}, 13, true);
    // The bars end exactly at the window's edges: 583 + 5 = 588 and 725 + 5 = 730. The right bar
    // runs down to 585, into the bottom one, so the corner shows no gap.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 583, 730, 5}, ui::Color::rgb(0x3D6A7D));
    Rectangle2 = form::bar(*this, "Rectangle2", {725, 0, 5, 585}, ui::Color::rgb(0x3D6A7D));

    customerNum->LostFocus = [this] { customerNum_LostFocus(); };
    search->TextChange = [this] { search_TextChange(); };
    myNextBtn->Action = [this] { myNextBtn_Action(); };
    done->Action = [this] { done_Action(); };
    cancel->Action = [this] { cancel_Action(); };
    vAcctBtn->Action = [this] { vAcctBtn_Action(); };
    // The event passes four values and the handler needs only row and column; the handler's bool
    // goes back to the list unchanged.
    CustomerListBox1->CellClick = [this](int r, int c, int, int) { return CustomerListBox1_CellClick(r, c); };
    // The outcome of the comparison travels through result, which must stay a reference here, or
    // the handler would write into a copy.
    CustomerListBox1->CompareRows = [this](int r1, int r2, int c, int& result) {
        return CustomerListBox1_CompareRows(r1, r2, c, result);
    };
    outstand->CellClick = [this](int r, int c, int, int) { return outstand_CellClick(r, c); };
    paying->CellClick = [this](int r, int c, int, int) { return paying_CellClick(r, c); };
    outstand->SortColumn = [this](int c) { return outstand_SortColumn(c); };
    paying->SortColumn = [this](int c) { return paying_SortColumn(c); };
}

} // namespace kb
