// The controls of the customer finder and the customer editor, control by
// control: name, class, caption, the sizes the windows are drawn with, the
// order in which they are made, and the keyboard order. Then the keyboard
// order walked with real Tab keys, so a control that Tab skips shows.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "customers/CustomerTestSupport.h"

#include "controls/SharedControls.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

#include <string>
#include <vector>

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;

// The names of the window's controls in the order it made them.
std::vector<std::string> creationOrder(const kb::ui::Window& w) {
    std::vector<std::string> out;
    for (const kb::ui::Control* c : w.controls()) out.push_back(controlKey(*c));
    return out;
}

// Each named control is of the shared class T (a select-all field, a
// pointing-hand button), which its kind alone does not tell apart.
template <class T>
void expectClass(const kb::ui::Window& w, const std::vector<std::string>& names, const char* cls) {
    for (const std::string& n : names) EXPECT_NE(w.find<T>(n), nullptr) << n << " is not a " << cls;
}

// Tab from the first control of the keyboard order around the window: the
// controls that receive the focus, in order, until it comes back.
std::vector<std::string> walkTab(kb::headless::UiDriver& drv, kb::ui::Window& w) {
    std::vector<std::string> visited;
    kb::ui::Control* first = nullptr;
    for (kb::ui::Control* c : w.tabOrder())
        if (c->tabStop() && c->focusable() && c->visible() && c->enabled()) {
            first = c;
            break;
        }
    if (!first) return visited;
    w.setFocus(first);
    visited.push_back(controlKey(*first));
    for (int i = 0; i < 100; ++i) {
        drv.key(kb::ui::keys::Tab);
        kb::ui::Control* f = w.focus();
        if (!f || f == first) break;
        visited.push_back(controlKey(*f));
    }
    return visited;
}

class CustomerInventoryTest : public AppTest {
protected:
    void SetUp() override {
        appendCustomer({1234, "Acme Press"});
        app.pendingAction = "CUST";
    }
};

// ---------------------------------------------------------------- finder

TEST_F(CustomerInventoryTest, FinderControls) {
    kb::showFindCustomer();
    kb::findCustomer& f = kb::findCustomerInstance();
    EXPECT_EQ(f.title(), "Find Customer");
    EXPECT_EQ(f.width(), 685);
    EXPECT_EQ(f.height(), 550);
    EXPECT_FALSE(f.resizable());
    EXPECT_TRUE(f.hasCloseBox());

    expectInventory(f, {
                           {"companyName", K::TextField, std::nullopt},
                           {"find", K::PushButton, "Find"},
                           {"addNew", K::PushButton, "Add New"},
                           {"StaticText1", K::Label, "Search Company Name"},
                           {"StaticText2", K::Label, "Customer Number"},
                           {"customerNumber", K::TextField, std::nullopt},
                           {"Canvas1", K::Canvas, std::nullopt},
                           {"CustomerListBox", K::ListBox, std::nullopt},
                       });
    EXPECT_EQ(creationOrder(f), (std::vector<std::string>{"companyName", "find", "addNew", "StaticText1",
                                                          "StaticText2", "customerNumber", "Canvas1",
                                                          "CustomerListBox"}));
    expectClass<kb::CursorPushbutton>(f, {"find", "addNew"}, "CursorPushbutton");

    const kb::ui::ListBox& list = *f.CustomerListBox;
    EXPECT_EQ(list.columnCount(), 6);
    EXPECT_EQ(list.columnWidths(), "195,48,90,40,130,125");
    const char* headings[] = {"Company", "Acct.#", "City", "St.", "Contact", "Phone"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(list.heading(c), headings[c]) << c;
    EXPECT_TRUE(list.hasHeading());

    // Labels, the picture and the push buttons take no focus.
    expectTabOrder(f, {"companyName", "customerNumber", "CustomerListBox"});
    EXPECT_EQ(walkTab(drv, f), (std::vector<std::string>{"companyName", "customerNumber", "CustomerListBox"}));
}

// ---------------------------------------------------------------- editor

// Every control of the editor, in the order the window makes them, with the
// captions, classes and sizes it is drawn with.
const std::vector<ControlSpec>& editorControls() {
    static const std::vector<ControlSpec> specs = {
        {"StaticText1", K::Label, "Number:"},
        {"StaticText4", K::Label, "Company:"},
        {"StaticText5", K::Label, "Address line 1:"},
        {"StaticText6", K::Label, "Address line 2:"},
        {"StaticText7", K::Label, "City:"},
        {"StaticText8", K::Label, "State:"},
        {"StaticText9", K::Label, "Zip:"},
        {"number", K::Label, ""},
        {"contact", K::TextField, std::nullopt},
        {"company", K::TextField, std::nullopt},
        {"addressLine1", K::TextField, std::nullopt},
        {"addressLine2", K::TextField, std::nullopt},
        {"city", K::TextField, std::nullopt},
        {"st", K::TextField, std::nullopt},
        {"zip", K::TextField, std::nullopt},
        {"custBtn", K::RadioButton, "Customer"},
        {"prospectBtn", K::RadioButton, "Prospect"},
        {"StaticText19", K::Label, "Phone:"},
        {"StaticText20", K::Label, "Email:"},
        {"StaticText21", K::Label, "Discount Amt:"},
        {"StaticText22", K::Label, "Fax:"},
        {"StaticText23", K::Label, "Website:"},
        {"StaticText24", K::Label, "Special instr. 1:"},
        {"StaticText25", K::Label, "Special Instr. 2:"},
        {"phone", K::TextField, std::nullopt},
        {"fax", K::TextField, std::nullopt},
        {"website", K::TextField, std::nullopt},
        {"email", K::TextField, std::nullopt},
        {"StaticText26", K::Label, "Entry date:"},
        {"startdate", K::TextField, std::nullopt},
        {"StaticText27", K::Label, "Salesman:"},
        {"salesman", K::TextField, std::nullopt},
        {"discount", K::TextField, std::nullopt},
        {"StaticText28", K::Label, "%"},
        {"StaticText29", K::Label, "Days before interest:"},
        {"daysBeforeInterest", K::TextField, std::nullopt},
        {"StaticText30", K::Label, "Days invoice due"},
        {"daysDue", K::TextField, std::nullopt},
        {"salesTaxPop1", K::PopupMenu, std::nullopt},
        {"StaticText31", K::Label, "Sales tax1:"},
        {"StaticText32", K::Label, "Past due interest %:"},
        {"myInterestRate", K::TextField, std::nullopt},
        {"salesTaxPop2", K::PopupMenu, std::nullopt},
        {"StaticText33", K::Label, "Sales tax2:"},
        {"applyTaxOnTax", K::CheckBox, "Applies to tax 1"},
        {"statements", K::CheckBox, "Uses statements"},
        {"interestChkBox", K::CheckBox, "No Interest charges"},
        {"newsletter", K::CheckBox, "Newsletter"},
        {"instructions1", K::TextArea, std::nullopt, -1, -1, 305, 55},
        {"instructions2", K::TextArea, std::nullopt, -1, -1, 305, 55},
        {"tax1", K::Label, ""},
        {"tax2", K::Label, ""},
        {"saveBtn", K::BevelButton, "Save", -1, -1, 80, 22},
        {"anotherBtn", K::BevelButton, "Another", -1, -1, 80, 22},
        {"deleteBtn", K::BevelButton, "Delete", -1, -1, 80, 22},
        {"shippingSame", K::CheckBox, "Shipping same as billing"},
        {"addressType", K::PopupMenu, std::nullopt},
        {"contactType", K::PopupMenu, std::nullopt},
        {"StaticText34", K::Label, "Address line 3:"},
        {"addressLine3", K::TextField, std::nullopt},
        {"country", K::TextField, std::nullopt},
        {"StaticText35", K::Label, "Country:"},
        {"cellPhone", K::TextField, std::nullopt},
        {"StaticText36", K::Label, "Cell phone:"},
        {"Line2", K::Line, std::nullopt},
        {"Line1", K::Line, std::nullopt},
        {"markupPop", K::PopupMenu, std::nullopt, -1, -1, 20, 20},
        {"StaticText38", K::Label, "Markup:"},
        {"markupDesc", K::TextField, std::nullopt},
        {"StaticText39", K::Label, "%"},
        {"markupValue", K::TextField, std::nullopt},
    };
    return specs;
}

// The keyboard order: contact block, address block, terms and taxes, the
// entry date, the status buttons, the check boxes, the shipping box and the
// markup row last. The hidden third address line keeps its place.
const std::vector<std::string> kEditorTabOrder = {
    "contactType", "contact",      "email",        "cellPhone",          "addressType", "company",
    "addressLine1", "addressLine2", "addressLine3", "city",               "st",          "zip",
    "country",     "phone",        "fax",          "website",            "salesman",    "discount",
    "daysBeforeInterest", "daysDue", "salesTaxPop1", "salesTaxPop2",      "myInterestRate",
    "instructions1", "instructions2", "startdate",  "prospectBtn",        "custBtn",     "applyTaxOnTax",
    "statements",  "interestChkBox", "newsletter",  "shippingSame",       "markupPop",   "markupDesc",
    "markupValue"};

TEST_F(CustomerInventoryTest, EditorControls) {
    kb::customerData& w = kb::customerDataInstance();
    EXPECT_EQ(w.title(), "Customer Information");
    EXPECT_EQ(w.width(), 715);
    EXPECT_EQ(w.height(), 545);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor(), kb::ui::Color::rgb(0xD1CBCD));

    const auto& specs = editorControls();
    ASSERT_EQ(specs.size(), 71u);
    expectInventory(w, specs);
    std::vector<std::string> made;
    for (const ControlSpec& s : specs) made.push_back(s.name);
    EXPECT_EQ(creationOrder(w), made);

    expectClass<kb::SATextField>(w,
                                 {"zip", "startdate", "salesman", "discount", "daysBeforeInterest", "daysDue",
                                  "myInterestRate", "markupValue"},
                                 "SATextField");
    expectClass<kb::cursorBevBtn>(w, {"saveBtn", "anotherBtn", "deleteBtn"}, "cursorBevBtn");
    for (const char* plain : {"contact", "company", "addressLine1", "addressLine2", "city", "st", "phone", "fax",
                              "website", "email", "addressLine3", "country", "cellPhone", "markupDesc"})
        EXPECT_EQ(w.find<kb::SATextField>(plain), nullptr) << plain << " is a plain text field";
    // Every field and area holds text of the record and takes only what the files can store.
    expectClass<kb::StoredTextField>(w,
                                     {"contact", "company", "addressLine1", "addressLine2", "city", "st", "phone",
                                      "fax", "website", "email", "addressLine3", "country", "cellPhone",
                                      "markupDesc"},
                                     "StoredTextField");
    expectClass<kb::StoredTextArea>(w, {"instructions1", "instructions2"}, "StoredTextArea");

    // Text limits and number formats of the fields.
    struct Limit {
        const char* name;
        int limit;
        const char* format;
    };
    const Limit limits[] = {
        {"startdate", 10, ""},       {"contact", 30, ""},        {"email", 70, ""},
        {"cellPhone", 20, ""},       {"company", 45, ""},        {"addressLine1", 45, ""},
        {"addressLine2", 45, ""},    {"addressLine3", 60, ""},   {"city", 30, ""},
        {"st", 30, ""},              {"zip", 15, ""},            {"country", 40, ""},
        {"phone", 20, ""},           {"fax", 20, ""},            {"website", 80, ""},
        {"salesman", 14, "##"},      {"discount", 3, "-###"},    {"daysBeforeInterest", 3, "###"},
        {"daysDue", 14, "###"},      {"myInterestRate", 14, "##.0"}, {"markupDesc", 30, ""},
        {"markupValue", 3, "-###"},
    };
    for (const Limit& l : limits) {
        auto* f = w.find<kb::ui::TextField>(l.name);
        ASSERT_NE(f, nullptr) << l.name;
        EXPECT_EQ(f->limitText(), l.limit) << l.name;
        EXPECT_EQ(f->format(), l.format) << l.name;
    }
    for (const char* area : {"instructions1", "instructions2"})
        EXPECT_EQ(w.find<kb::ui::TextArea>(area)->limitText(), 120) << area;

    // Made hidden and never shown; the rest is visible when made.
    EXPECT_FALSE(w.addressLine3->visible());
    EXPECT_FALSE(w.StaticText34->visible());
    EXPECT_TRUE(w.custBtn->value());
    EXPECT_FALSE(w.prospectBtn->value());
    EXPECT_EQ(w.Line1->borderWidth(), 2);
    EXPECT_EQ(w.Line2->borderWidth(), 2);

    expectTabOrder(w, kEditorTabOrder);
}

// The same order walked with the Tab key on a customer (vendor-only and
// hidden controls are passed over) and on a vendor.
TEST_F(CustomerInventoryTest, EditorTabVisitsEveryControlOfTheFormInOrder) {
    kb::loadCustomerByNumber(app, 1234);
    kb::showcustdata(1234);
    kb::customerData& w = kb::customerDataInstance();
    std::vector<std::string> customerOrder;
    for (const std::string& n : kEditorTabOrder)
        if (n != "addressLine3" && n != "markupPop" && n != "markupDesc" && n != "markupValue")
            customerOrder.push_back(n);
    EXPECT_EQ(walkTab(drv, w), customerOrder);

    // Space on a check box reached by Tab ticks it.
    w.setFocus(w.statements);
    const bool before = w.statements->value();
    drv.key(" ");
    EXPECT_NE(w.statements->value(), before);
    w.close();

    app.vendorMode = true;
    kb::ncompanyRec v = makeCustomer({-44, "Ink Supplier"});
    appendCustomer(v);
    kb::loadCustomerByNumber(app, -44);
    kb::showcustdata(-44);
    kb::customerData& vw = kb::customerDataInstance();
    EXPECT_EQ(walkTab(drv, vw),
              (std::vector<std::string>{"contactType", "contact", "email", "cellPhone", "addressType", "company",
                                        "addressLine1", "addressLine2", "city", "st", "zip", "country", "phone",
                                        "fax", "website", "instructions1", "instructions2", "startdate",
                                        "shippingSame", "markupPop", "markupDesc", "markupValue"}));
}

} // namespace
} // namespace kbtest
