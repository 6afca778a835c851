// The customer editor's controls: names, kinds, bounds, captions, limits,
// formats and focus order, created in the order the window has always made them.
// Every field and area holds text of the record, so each takes only what the
// data files can store. The keyboard order takes in the popups, the radio buttons and the check
// boxes as well as the fields, so the whole form can be filled from the keyboard.

#include "customers/customerData.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

// Shared by the make helpers and by the two radio buttons, which are built without a helper, so
// one change here resizes the text of the whole form. Bounds are fixed numbers, so a larger size
// also needs the label and field heights checked.
constexpr double kTextSize = 13;

// Right alignment is the default because most captions sit to the left of a field: a label at x 10
// and 120 wide ends at 130, five short of the field at 135. Text that follows something, such as a
// percent sign or a tax rate, passes Left instead.
ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                     ui::Alignment align = ui::Alignment::Right) {
    auto* l = w.add<ui::Label>(name, r);
    l->setText(text);
    l->setAlignment(align);
    l->setTextSize(kTextSize);
    return l;
}

// T cannot be deduced from the arguments, so each caller names the field class, and the typed
// pointer comes back for the member. The limit and tab index have no defaults, which forces a
// decision on both for a new field.
template <class T>
T* makeField(ui::Window& w, const std::string& name, ui::Rect r, int limit, int tab, const std::string& format = "") {
    auto* f = w.add<T>(name, r);
    f->setTextFont("smallSystem");
    f->setTextSize(kTextSize);
    f->setLimitText(limit);
    f->setTabIndex(tab);
    // An empty format means the setter is not called at all, leaving the control with whatever it
    // starts with.
    if (!format.empty()) f->setFormat(format);
    return f;
}

// The tab stop is switched on explicitly here, as it is for popups and radio buttons; the index
// alone gives the place in the order. No handler is attached, so a caller that needs one sets
// Action on the returned pointer.
ui::CheckBox* makeCheck(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab) {
    auto* c = w.add<ui::CheckBox>(name, r);
    c->setCaption(caption);
    c->setTextSize(kTextSize);
    c->setTabIndex(tab);
    c->setTabStop(true);
    return c;
}

ui::PopupMenu* makePopup(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* p = w.add<ui::PopupMenu>(name, r);
    p->setTextSize(kTextSize);
    p->setTabIndex(tab);
    p->setTabStop(true);
    return p;
}

// Takes no tab index, so the buttons have no assigned place in the keyboard order.
cursorBevBtn* makeButton(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r) {
    auto* b = w.add<cursorBevBtn>(name, r);
    b->setCaption(caption);
    b->setBold(true);
    b->setTextSize(kTextSize);
    return b;
}

// Builds a StoredTextArea but returns the base pointer, which is what the members hold. The limit
// of 120 is fixed here, so both instruction areas share it.
ui::TextArea* makeArea(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* a = w.add<StoredTextArea>(name, r);
    a->setTextFont("smallSystem");
    a->setTextSize(kTextSize);
    a->setLimitText(120);
    a->setTabIndex(tab);
    return a;
}

} // namespace

// Sets up the window itself, then hands over to CreateControls, which fills the control pointers.
// Those are null until this has run, so code that touches a control must come after it.
void customerData::layout() {
    setTitle("Customer Information");
    setBounds({80, 60, 715, 545});
    setResizable(false);
    setCloseBox(true);
    setMinimizeBox(true);
    setBackColor(ui::Color::rgb(0xD1CBCD));
    setHasBackColor(true);
    CreateControls();
}

// The three parts run in this order to keep the creation order, which is independent of the tab
// order: country is made in the last part yet has tab index 14, between zip at 13 and phone at 15.
// Move a control in the keyboard order by its index, not by moving its line.
void customerData::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void customerData::_CreateControls0() {
    StaticText1 = makeLabel(*this, "StaticText1", "Number:", {10, 8, 60, 20}, ui::Alignment::Left);
    StaticText4 = makeLabel(*this, "StaticText4", "Company:", {10, 128, 120, 20});
    StaticText5 = makeLabel(*this, "StaticText5", "Address line 1:", {10, 154, 120, 20});
    StaticText6 = makeLabel(*this, "StaticText6", "Address line 2:", {10, 180, 120, 20});
    StaticText7 = makeLabel(*this, "StaticText7", "City:", {10, 206, 120, 20});
    StaticText8 = makeLabel(*this, "StaticText8", "State:", {10, 232, 120, 20});
    StaticText9 = makeLabel(*this, "StaticText9", "Zip:", {255, 232, 45, 20});
    // A label rather than a field, so the number cannot be typed over; it starts empty.
    number = makeLabel(*this, "number", "", {75, 8, 100, 20}, ui::Alignment::Left);
    contact = makeField<StoredTextField>(*this, "contact", {145, 36, 220, 22}, 30, 2);
    company = makeField<StoredTextField>(*this, "company", {135, 126, 250, 22}, 45, 7);
    addressLine1 = makeField<StoredTextField>(*this, "addressLine1", {135, 152, 250, 22}, 45, 8);
    addressLine2 = makeField<StoredTextField>(*this, "addressLine2", {135, 178, 250, 22}, 45, 9);
    city = makeField<StoredTextField>(*this, "city", {135, 204, 200, 22}, 30, 11);
    st = makeField<StoredTextField>(*this, "st", {135, 230, 115, 22}, 30, 12);
    zip = makeField<SATextField>(*this, "zip", {305, 230, 80, 22}, 15, 13);
    custBtn = add<ui::RadioButton>("custBtn", {615, 100, 90, 20});
    custBtn->setCaption("Customer");
    custBtn->setTextSize(kTextSize);
    custBtn->setTabIndex(32);
    custBtn->setTabStop(true);
    // A new window starts on Customer, so one of the two choices is set before a record is shown.
    custBtn->setValue(true);
    prospectBtn = add<ui::RadioButton>("prospectBtn", {520, 100, 90, 20});
    prospectBtn->setCaption("Prospect");
    prospectBtn->setTextSize(kTextSize);
    // Prospect is created second but comes first by keyboard, 31 before 32, because it stands to
    // the left, at x 520 against 615.
    prospectBtn->setTabIndex(31);
    prospectBtn->setTabStop(true);
    StaticText19 = makeLabel(*this, "StaticText19", "Phone:", {395, 128, 70, 20});
    StaticText20 = makeLabel(*this, "StaticText20", "Email:", {375, 38, 60, 20});
    StaticText21 = makeLabel(*this, "StaticText21", "Discount Amt:", {10, 300, 120, 20});
    StaticText22 = makeLabel(*this, "StaticText22", "Fax:", {395, 154, 70, 20});
    StaticText23 = makeLabel(*this, "StaticText23", "Website:", {395, 180, 70, 20});
    StaticText24 = makeLabel(*this, "StaticText24", "Special instr. 1:", {10, 386, 120, 20});
    StaticText25 = makeLabel(*this, "StaticText25", "Special Instr. 2:", {10, 446, 120, 20});
    phone = makeField<StoredTextField>(*this, "phone", {470, 126, 150, 22}, 20, 15);
    fax = makeField<StoredTextField>(*this, "fax", {470, 152, 150, 22}, 20, 16);
    website = makeField<StoredTextField>(*this, "website", {470, 178, 235, 22}, 80, 17);
    // Created with the address fields but placed on the contact row at y 36, hence tab index 3,
    // straight after the contact name.
    email = makeField<StoredTextField>(*this, "email", {440, 36, 265, 22}, 70, 3);
    StaticText26 = makeLabel(*this, "StaticText26", "Entry date:", {480, 8, 90, 20});
    startdate = makeField<SATextField>(*this, "startdate", {575, 6, 100, 22}, 10, 30);
    // The handlers in this file are lambdas that capture this, so they must not be called once the
    // window is gone.
    startdate->LostFocus = [this] { startdate_LostFocus(); };
}

void customerData::_CreateControls1() {
    StaticText27 = makeLabel(*this, "StaticText27", "Salesman:", {395, 206, 70, 20});
    salesman = makeField<SATextField>(*this, "salesman", {470, 204, 60, 22}, 14, 18, "##");
    // The limit of three counts the minus sign: 100 and -15 fit, -100 does not. markupValue uses
    // the same limit and format.
    discount = makeField<SATextField>(*this, "discount", {135, 298, 50, 22}, 3, 19, "-###");
    StaticText28 = makeLabel(*this, "StaticText28", "%", {190, 300, 20, 20}, ui::Alignment::Left);
    StaticText29 = makeLabel(*this, "StaticText29", "Days before interest:", {215, 300, 150, 20});
    daysBeforeInterest = makeField<SATextField>(*this, "daysBeforeInterest", {370, 298, 50, 22}, 3, 20, "###");
    StaticText30 = makeLabel(*this, "StaticText30", "Days invoice due", {465, 300, 155, 20});
    daysDue = makeField<SATextField>(*this, "daysDue", {625, 298, 50, 22}, 14, 21, "###");
    salesTaxPop1 = makePopup(*this, "salesTaxPop1", {135, 326, 160, 20}, 22);
    salesTaxPop1->Change = [this] { salesTaxPop1_Change(); };
    StaticText31 = makeLabel(*this, "StaticText31", "Sales tax1:", {10, 328, 120, 20});
    StaticText32 = makeLabel(*this, "StaticText32", "Past due interest %:", {465, 328, 155, 20});
    myInterestRate = makeField<SATextField>(*this, "myInterestRate", {625, 326, 50, 22}, 14, 24, "##.0");
    salesTaxPop2 = makePopup(*this, "salesTaxPop2", {135, 354, 160, 20}, 23);
    salesTaxPop2->Change = [this] { salesTaxPop2_Change(); };
    StaticText33 = makeLabel(*this, "StaticText33", "Sales tax2:", {10, 356, 120, 20});
    applyTaxOnTax = makeCheck(*this, "applyTaxOnTax", "Applies to tax 1", {370, 354, 160, 20}, 33);
    statements = makeCheck(*this, "statements", "Uses statements", {470, 386, 200, 20}, 34);
    interestChkBox = makeCheck(*this, "interestChkBox", "No Interest charges", {470, 410, 200, 20}, 35);
    newsletter = makeCheck(*this, "newsletter", "Newsletter", {470, 434, 200, 20}, 36);
    instructions1 = makeArea(*this, "instructions1", {135, 384, 305, 55}, 25);
    instructions2 = makeArea(*this, "instructions2", {135, 444, 305, 55}, 26);
    // Starts empty at x 300, five past the right edge of its popup (135 + 160 = 295). The font is
    // set afterwards because makeLabel leaves it alone.
    tax1 = makeLabel(*this, "tax1", "", {300, 328, 60, 20}, ui::Alignment::Left);
    tax1->setTextFont("smallSystem");
    tax2 = makeLabel(*this, "tax2", "", {300, 356, 60, 20}, ui::Alignment::Left);
    tax2->setTextFont("smallSystem");
    // The buttons run right to left in steps of 90, an 80 wide button plus a gap of 10, ending at
    // 705 like the widest fields.
    saveBtn = makeButton(*this, "saveBtn", "Save", {625, 512, 80, 22});
    saveBtn->Action = [this] { saveBtn_Action(); };
    anotherBtn = makeButton(*this, "anotherBtn", "Another", {535, 512, 80, 22});
    anotherBtn->Action = [this] { anotherBtn_Action(); };
    deleteBtn = makeButton(*this, "deleteBtn", "Delete", {445, 512, 80, 22});
    deleteBtn->Action = [this] { deleteBtn_Action(); };
    // Index 73 puts this box after newsletter at 36 although it sits near the top, so tabbing
    // through the address does not stop on it.
    shippingSame = makeCheck(*this, "shippingSame", "Shipping same as billing", {170, 100, 220, 20}, 73);
    shippingSame->Action = [this] { shippingSame_Action(); };
    addressType = makePopup(*this, "addressType", {10, 100, 150, 20}, 6);
    addressType->Change = [this] { addressType_Change(); };
    // MouseDown returns a bool, unlike Change, so the lambda has to pass the handler's answer back
    // to the popup.
    addressType->MouseDown = [this](int x, int y) { return addressType_MouseDown(x, y); };
    contactType = makePopup(*this, "contactType", {10, 36, 130, 20}, 1);
    contactType->Change = [this] { contactType_Change(); };
    contactType->MouseDown = [this](int x, int y) { return contactType_MouseDown(x, y); };
    StaticText34 = makeLabel(*this, "StaticText34", "Address line 3:", {10, 206, 120, 20});
    // This label has exactly the bounds of the "City:" label, so showing it would draw one caption
    // over the other.
    StaticText34->setVisible(false);
    // The third address line passes through this hidden field, so a stored
    // line survives showing and saving.
    addressLine3 = makeField<StoredTextField>(*this, "addressLine3", {135, 204, 250, 22}, 60, 10);
    // The field starts at the same point as city (135, 204) and would cover it if shown. Its limit
    // is 60, against 45 for the first two lines, and its tab index 10 falls between addressLine2
    // and city.
    addressLine3->setVisible(false);
}

void customerData::_CreateControls2() {
    country = makeField<StoredTextField>(*this, "country", {470, 230, 200, 22}, 40, 14);
    StaticText35 = makeLabel(*this, "StaticText35", "Country:", {395, 232, 70, 20});
    cellPhone = makeField<StoredTextField>(*this, "cellPhone", {145, 62, 150, 22}, 20, 4);
    StaticText36 = makeLabel(*this, "StaticText36", "Cell phone:", {10, 64, 130, 20});
    Line2 = add<ui::Line>("Line2", {5, 92, 705, 2});
    // The end points repeat the bounds: 5 + 705 = 710. Change both together. This line parts the
    // contact rows, ending at y 84, from the address block starting at 100; Line1 does the same
    // between the address and the terms.
    Line2->setPoints(5, 92, 710, 92);
    Line2->setBorderWidth(2);
    Line1 = add<ui::Line>("Line1", {5, 262, 705, 2});
    Line1->setPoints(5, 262, 710, 262);
    Line1->setBorderWidth(2);
    markupPop = makePopup(*this, "markupPop", {135, 270, 20, 20}, 84);
    // The popup is 20 wide, room for the arrow alone, so the markup's text shows in markupDesc
    // beside it, at x 160.
    markupPop->setArrowOnly(true);
    markupPop->MouseDown = [this](int x, int y) { return markupPop_MouseDown(x, y); };
    markupPop->Change = [this] { markupPop_Change(); };
    StaticText38 = makeLabel(*this, "StaticText38", "Markup:", {10, 272, 120, 20});
    markupDesc = makeField<StoredTextField>(*this, "markupDesc", {160, 270, 220, 22}, 30, 85);
    StaticText39 = makeLabel(*this, "StaticText39", "%", {445, 272, 20, 20}, ui::Alignment::Left);
    markupValue = makeField<SATextField>(*this, "markupValue", {390, 270, 50, 22}, 3, 86, "-###");
}

} // namespace kb
